// Services of the check engine around a check set, called by the check-group run, the
// check-input reader and the wall program: a visitor that walks a check set with a table of
// callbacks, operations on the result context of a check-group run, the selection of check
// objects, a binary search over object ids, row views of application results, and two
// index tables. The keyed-block copy lives with the keyed-block files (loads/keyed_blocks.h).
//
// Owns no state.
#pragma once

#include <cstdint>

#include "checkengine/nw_calc.h"
#include "checkengine/nw_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/result_array.h"

// Frees the check data (NwData) of every check of the set through its check type and
// leaves the data pointers empty; the checks and their lists stay. Null set: nothing.
void Free_Nachweis_Data(Nachweisgruppe* set);

// The visitor's slots keep the engine's words: an "extremisation" is a check model
// Lastkollektiv, a "collective" a LastkollektivGruppe, a "collective group" an Extremierung.
// Every callback is required (a missing one ends the walk like an answer 0); each answers
// non-zero to go on.
struct NwVisitor {
  int (*check_start)(Nachweisgruppe* set, Nachweis* check, void* user);
  int (*extremisation)(Nachweisgruppe* set, Nachweis* check, Lastkollektiv* extremisation,
                       void* user);
  int (*collective)(Nachweisgruppe* set, Nachweis* check, LastkollektivGruppe* collective,
                    void* user);
  int (*group_start)(Nachweisgruppe* set, Nachweis* check, Extremierung* group, void* user);
  int (*group_collective)(Nachweisgruppe* set, Nachweis* check, Extremierung* group,
                          LastkollektivGruppe* collective, void* user);
  int (*group_end)(Nachweisgruppe* set, Nachweis* check, Extremierung* group, void* user);
  int (*check_end)(Nachweisgruppe* set, Nachweis* check, void* user);
  void* user;
};

// Every check of the set that the filter admits (no filter: all), in list order: 1 when each
// was walked to its end (also for an empty set), 0 for a null set or at the first 0.
int Visit_Nachweisgruppe(Nachweisgruppe* set, const NwVisitor* visitor, NwCheckFilter filter,
                         int32_t filter_value);
// Check start, its extremisations, its collectives, its groups, check end; 0 for a null
// check or table or at the first 0, else the check end's answer as 0 or 1.
int Visit_Nachweis(Nachweisgruppe* set, Nachweis* check, const NwVisitor* visitor);
// Group start, the collectives its type yields in order, group end.
int Visit_Nachweis_LastkollektivGruppe(Nachweisgruppe* set, Nachweis* check, Extremierung* group,
                                       const NwVisitor* visitor);

// Per point i of the context: flags[i] |= callback(the context's done flag before the walk,
// i, its value row, its pool or null, user); then the context is done. No check is
// published meanwhile. 0 for a null context or callback.
using NwContextVisitFn = int (*)(int32_t done, int32_t point, double* row, ExtrInfo* pool,
                                 void* user);
int Visit_NachweisGruppe_Result(NachweisGruppe_Result* context, NwContextVisitFn callback,
                                void* user);

// Source point i into target point offset + i, for the source's points that fit behind the
// offset: target flags |= callback(source flags, target flags, i, offset + i, source row,
// target row, and both pools when both exist, else null twice). The target is done when a
// point was merged. No check is published meanwhile. 0 for a null context or callback or a
// negative offset.
using NwContextMergeFn = int (*)(int32_t source_flags, int32_t target_flags, int32_t source_point,
                                 int32_t target_point, double* source_row, double* target_row,
                                 ExtrInfo* source_pool, ExtrInfo* target_pool);
int Merge_NachweisGruppe_Result(NachweisGruppe_Result* source, NachweisGruppe_Result* target,
                                int32_t offset, NwContextMergeFn callback);

// 1 when a result page must tell several results apart: always for kind 1; else when the
// check has more than one result set (collectives, groups, extremisations, the variants
// beyond the first) or its collective groups (the engine's word; Extremierung records of
// the check model) hold more than one collective in all. 0 without check.
int Has_Several_Results(int kind, int flag, Nachweis* check);

// Bit 0 of every object's selection word; 0 when the data have no selection words or no
// layout.
int Select_All_Nachweis_Objects(NwData* data);

// The index of the key in an ascending array, -1 when absent or without array.
int32_t Find_Sorted_Int(int32_t key, const int32_t* array, int32_t count);

// The getter fills the view of the application's result named by the two keys.
using NwViewGetter = int (*)(void* user, int32_t first_key, int32_t second_key, ResultArray* view);
// 1 with the view narrowed to the row (rows 1, data at the row); 0 with the view cleared
// when there is no getter, the getter fails or the row lies outside its rows.
int Get_Source_View_Row(NwViewGetter getter, void* user, int32_t first_key, int32_t row,
                        int32_t second_key, ResultArray* view);
// The same for a min/max view (the offsets stay).
int Get_Source_MinMax_Row(NwViewGetter getter, void* user, int32_t first_key, int32_t row,
                          int32_t second_key, ResultArray* view);

// The numbers 1 … count.
struct NwNumberList {
  int32_t count;
  int32_t* numbers;
};
// 1, also for count <= 0 (an empty list); 0 when memory is short (the list is then empty).
int Init_Number_List(int32_t count, NwNumberList* list);
void Free_Number_List(NwNumberList* list);

// m zeroed item flags, the numbers 1 … n and the indices 0 … n − 1.
struct NwOrderTable {
  int32_t items;
  int32_t* flags;
  int32_t count;
  int32_t* numbers;
  int32_t* indices;
};
// 1; 0 when memory is short (all arrays freed, counts 0).
int Init_Result_Order_Table(int32_t items, int32_t count, NwOrderTable* table);
void Free_Result_Order_Table(NwOrderTable* table);
