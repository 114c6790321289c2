// The check engine's result records: one per collective, extremisation and collective group
// of a check, the total of a check, and the result context of a check-group run.
//
// Every record is one allocation: the record, its values (doubles, zeroed) and its point
// flags; every view on the values is a strided ResultArray, so the kernels of the
// superposition write into a record without copying. Each record holds at least one value
// slot, so an empty record still has a valid values array. Provenance pools are separate
// pools, made only while the provenance switch is on and null otherwise.
//
// Per point, with a components and d check values (stride in brackets):
//   Lastkollektiv_Result        the state (a), its check values (d)               [a + d]
//   Extremierung_Result         a min and a max state vectors (2a²), their check
//                               values (2ad), d min and d max check-value vectors [2a² + 2ad + 2d²]
//   LastkollektivGruppe_Result  m collective states (ma), the component extremes
//                               (2a²), the m rows' check values (md), the
//                               check-value extremes (2d²)               [(a + d)m + 2a² + 2d²]
//                               m: the group's collectives with flag bit 0, else 2a
//   Nachweis_Result             component extremes (2a²), check-value extremes (2d²)
//                                                                                 [2a² + 2d²]
//
// Module state (nw_results.cpp): the provenance switch (off at start) and the check published
// as the running check of the provenance copy (none at start). Reset_Nw_Results drops both.
#pragma once

#include <cstdint>
#include <memory>

#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/result_array.h"

struct Lastkollektiv_Result {
  int32_t done;
  ResultArray states;        // {values, n, a, a + d}
  ResultArray check_values;  // {values + a, n, d, a + d}
  int32_t* point_flags;      // n
  ExtrInfo* pool;            // n rows, no columns, one extra column
};

struct Extremierung_Result {
  int32_t done;
  ResultArray extremes;        // {values, n, a, e, 0, a²}
  ResultArray extreme_checks;  // {values + 2a², n, d, e}: a rows for the min, a for the max
  ResultArray check_extremes;  // {values + 2a² + 2ad, n, d, e, 0, d²}
  int32_t* point_flags;
  ExtrInfo* pool;        // n × a
  ExtrInfo* check_pool;  // n × d
};

struct LastkollektivGruppe_Result {
  int32_t done;
  int32_t flags;  // of the group's type, copied at creation
  int32_t rows;   // m
  // The group store of the superposition: collective i at columns i·a … (i + 1)·a − 1.
  ResultArray states;          // {values, n, a, s}
  ResultArray extremes;        // {values + ma, n, a, s, 0, a²}
  ResultArray state_checks;    // {values + ma + 2a², n, d, s}: the m rows' check values
  ResultArray check_extremes;  // {values + ma + 2a² + md, n, d, s, 0, d²}
  int32_t* point_flags;
  ExtrInfo* pool;
  ExtrInfo* check_pool;
};

struct Nachweis_Result {
  int32_t done;
  ResultArray extremes;        // {values, n, a, t, 0, a²}
  ResultArray check_extremes;  // {values + 2a², n, d, t, 0, d²}
  int32_t* point_flags;
  ExtrInfo* pool;
  ExtrInfo* check_pool;
};

struct NachweisGruppe_Result {
  int32_t done;
  double* values;  // points × per_point, zeroed
  int32_t points;
  int32_t per_point;
  int32_t stride;  // = per_point
  int32_t* point_flags;
  ExtrInfo* pool;  // points rows, no columns, per_point extra columns
};

// A selector of -1 takes the check's layout, k >= 0 node layout k (no check values). Null
// when the check, its NwData or its layout is missing or memory is short; nothing is left
// allocated then.
Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* check, int32_t selector);
void Free_Lastkollektiv_Result(Lastkollektiv_Result* result);
Extremierung_Result* Create_Extremierung_Result(Nachweis* check, int32_t selector);
void Free_Extremierung_Result(Extremierung_Result* result);
// The group is the engine's collective group (a check model Extremierung); its owning check
// gives the layout. A group too large for one block is reported to the engine's error list.
// With `states` false the record has no room for the kept states (their view has no data),
// for a caller that hands each collective's states over as they are made.
LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(Extremierung* gruppe,
                                                              int32_t selector,
                                                              bool states = true);
void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result* result);
Nachweis_Result* Create_Nachweis_Result(Nachweis* check, int32_t selector);
void Free_Nachweis_Result(Nachweis_Result* result);
// Negative counts count as 0.
NachweisGruppe_Result* Create_NachweisGruppe_Result(int32_t points, int32_t per_point);
void Free_NachweisGruppe_Result(NachweisGruppe_Result* result);

// Owns a record of a step, so that it is freed on every path (a callback may throw the
// restart exception).
struct Nw_Result_Deleter {
  void operator()(Lastkollektiv_Result* r) const { Free_Lastkollektiv_Result(r); }
  void operator()(Extremierung_Result* r) const { Free_Extremierung_Result(r); }
  void operator()(LastkollektivGruppe_Result* r) const { Free_LastkollektivGruppe_Result(r); }
  void operator()(Nachweis_Result* r) const { Free_Nachweis_Result(r); }
};
template <class Record>
using Nw_Result_Ptr = std::unique_ptr<Record, Nw_Result_Deleter>;

// The provenance switch; Set answers the previous state.
int Set_Nachweis_Provenance(int on);
int Get_Nachweis_Provenance();

// The check published as the running check of the provenance copy (extr_info.h); Set
// answers the previous one, which the caller puts back when it is done.
Nachweis* Set_Current_Nachweis(Nachweis* check);
Nachweis* Get_Current_Nachweis();

// Publishes a check (or none) for its lifetime and puts the previous one back.
class Current_Nachweis_Scope {
 public:
  explicit Current_Nachweis_Scope(Nachweis* check) : previous_(Set_Current_Nachweis(check)) {}
  ~Current_Nachweis_Scope() { Set_Current_Nachweis(previous_); }
  Current_Nachweis_Scope(const Current_Nachweis_Scope&) = delete;
  Current_Nachweis_Scope& operator=(const Current_Nachweis_Scope&) = delete;

 private:
  Nachweis* previous_;
};

void Reset_Nw_Results();
