// The state of the solver's one beam problem, shared by the solver's own modules.
//
// One record for the whole process: the copied element callbacks, the x grid, the
// component tables, the interval list and the load-case table. Only the solver's modules
// include this header; callers go through the ClcTruv_ functions.
//
// Invariants: first and end are both null (no problem) or both set; loadcase_count never
// exceeds loadcase_limit (at most kTruvMaxLoadcases); loadcases_cut is set once the problem
// turned a load case away; elements_cut once its subdivision stopped at its bound; slot_of_code and code_of_slot are inverse on the codes used;
// last_loadcase is only a hint, trusted when its slot lies in the table and holds the handle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "beam/calc_log.h"
#include "beam/loads.h"
#include "beam/problem.h"

struct LastkollektivGruppe;

inline constexpr int kTruvCodes = 11;
inline constexpr int kTruvUnusedSlot = 99999;
// Indexes of the three reserved load cases, which never enter the table.
inline constexpr int kTruvReservedFirst = kTruvMaxLoadcases;
inline constexpr int kTruvReservedCount = 3;

struct TruvCore {
  TruvElementOps ops{};
  int problem_counter = 0;
  double length = 0.001;       // E = max(L, 0.001)
  double grid_factor = 1e8;    // G = 100000 / E
  double eps = 1e-8;           // length tolerance 0.00001 * E
  int grid_tol = 1;
  // The grid units within which a load's end takes a node already there instead of making
  // one (at least grid_tol; see ClcTruv_SetLoadNodeTolerance).
  int load_grid_tol = 1;
  int nc = 0;
  std::array<int, kTruvCodes> slot_of_code{};
  std::array<int, kTruvCodes> code_of_slot{};
  std::array<int, kTruvCodes> code_used{};
  int own_values = 0;
  TruvNode* first = nullptr;
  TruvNode* end = nullptr;
  // The node the last position was looked up in: the loads of a load case come in the order
  // of their positions, so the next lookup starts there when it lies no further up.
  TruvNode* node_hint = nullptr;
  int loadcase_count = 0;
  int loadcase_limit = kTruvMaxLoadcases;
  bool loadcases_cut = false;  // a load case was turned away: its loads are missing
  bool elements_cut = false;   // the subdivision stopped at kTruvMaxElements
  std::array<const void*, kTruvMaxLoadcases> loadcases{};
  // The slot of the last handle looked up: the loads of a load case come one after
  // another, each asking for its index more than once.
  int last_loadcase = 0;
  // The slots of the entered handles by a hash of their addresses, for the lookups the hint
  // does not answer (open addressing; an entry holds slot + 1, 0 is empty). Twice the
  // table's size, so that a probe ends soon at an empty entry.
  static constexpr int kLoadcaseHashBits = 10;
  std::array<std::uint16_t, std::size_t{1} << kLoadcaseHashBits> loadcase_hash{};
  // The load collective being solved, null in the solution of all load cases.
  const LastkollektivGruppe* current_collective = nullptr;
};

TruvCore& Truv_Core();
// Frees the problem and brings every field back to its initial value (tests).
void Reset_Truv_Core();

// x on the problem's grid: trunc(x * G + 0.5), held inside the range of int.
int Truv_Grid(double x);

// The collective being solved (null when none).
const LastkollektivGruppe* ClcTruv_GetCurrentCollective();

// Allocation inside the solver: a failure ends the program through the out-of-memory stop.
template <class T>
std::unique_ptr<T> Truv_Make() {
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

// A new zeroed item appended to a list; returns it.
template <class T>
T* Truv_Append(std::vector<std::unique_ptr<T>>& list) {
  try {
    list.push_back(std::make_unique<T>());
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  return list.back().get();
}

// A new zeroed item appended to a list held by value; returns it (valid until the list
// changes).
template <class T>
T* Truv_Append(std::vector<T>& list) {
  try {
    list.emplace_back();
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  return &list.back();
}

// A definition error of the solver: one line on standard output, "<operation>: <reason>".
void Truv_Report(const char* line);

// Element callbacks through the table; an empty slot is skipped.
void Truv_Elem_Update(TruvInterval* interval);
void Truv_Load_Update(TruvLoadItem* item);
void Truv_Spring_Update(TruvSpringItem* item);

// True when node b follows node a in the list (or is a).
bool Truv_Node_Reaches(const TruvNode* a, const TruvNode* b);
