// The load record that the element calculation hands to the solver for one load of one
// load case.
//
// The value arrays hold one value per component slot of the problem (n = the problem's
// component count); the points hold x, y, z of the point of application. The record and its
// arrays are made by the load wrappers and shared, by reference count, by every load item
// that uses the load. The wrappers' records belong to the current problem (below); a record
// made elsewhere goes with its last item.
#pragma once

#include <array>

#include "beam/pool.h"

struct TruvLoad {
  int state;
  int kind;            // 1-6 or 10: how the values act along the element
  int refs;            // load items that use the load
  double* start;       // n values at the load's start
  double* end;         // n values at the load's end
  double* point_a;     // 3 values
  double* point_b;     // 3 values
  // The four arrays when the load wrappers made the record (at most 11 values per end).
  std::array<double, 2 * 11 + 6> storage;
  TRUV_POOLED(TruvLoad)
};

// The records the load wrappers make for the current problem lie one after the other in the
// order they are made, and all go together when the problem is freed: freeing its items then
// reads none of them (they lie far apart from the items' lists) and counts none down.
// Truv_Is_Problem_Load tells a record of the current problem (by its address);
// Truv_Free_Problem_Loads ends them all, once no item refers to any of them.
bool Truv_Is_Problem_Load(const TruvLoad* load);
void Truv_Free_Problem_Loads();
