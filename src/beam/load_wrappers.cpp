// Building TruvLoad records for the current problem and defining them in the solver.
//
// Owns no state. Each record keeps its four arrays in one storage vector; the solver's
// items share it by reference count, and a record that no item took is freed at once.
#include "beam/load_wrappers.h"

#include <cmath>
#include <new>

#include "beam/core.h"
#include "beam/element_state.h"
#include "beam/load_data.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/truv_load.h"

namespace {

// The record's storage is written as far as the problem's slots reach (two value arrays of
// n, two points), and no further: a beam run makes thousands of loads, and the rest of the
// storage (room for every component) is never read. Set_Load_Component_Values writes every
// slot of both arrays and both points.
TruvLoad* make_load(int kind, const double* start_values, const double* start_point,
                    const double* end_values, const double* end_point) {
  const int n = Truv_Core().nc;
  TruvLoad* load = nullptr;
  try {
    load = new TruvLoad;  // default-initialised: the storage is not cleared
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  load->state = 0;
  load->kind = kind;
  load->refs = 0;
  double* p = load->storage.data();
  load->start = p;
  load->end = p + n;
  load->point_a = p + 2 * n;
  load->point_b = p + 2 * n + 3;
  static const double kNone[11] = {};
  Set_Load_Component_Values(load, start_values ? start_values : kNone, start_point,
                            end_values ? end_values : kNone, end_point);
  return load;
}

// Only this calculation's Load_Update counts the items of a load.
void forget_unused(TruvLoad* load) {
  if (load->refs == 0 && Truv_Core().ops.Load_Update == Load_Update) delete load;
}

bool long_enough(double xa, double xe) { return std::fabs(xe - xa) > 3 * Truv_Eps(); }

}  // namespace

void Add_Stuev_Load(const void* loadcase, double x, const double* values, const double* point) {
  TruvLoad* load = make_load(4, values, point, values, point);
  ClcTruv_DefineStuev(loadcase, x, load);
  forget_unused(load);
}

void Add_Point_Load(const void* loadcase, double x, int side, const double* values,
                    const double* point) {
  TruvLoad* load = make_load(1, values, point, values, point);
  ClcTruv_DefineLoad_Point(loadcase, x, side, load);
  forget_unused(load);
}

void Add_Stuev_Item_Load(const void* loadcase, double x, int side, const double* values,
                         const double* point) {
  TruvLoad* load = make_load(5, values, point, values, point);
  ClcTruv_DefineLoad_Stuev(loadcase, x, side, load);
  forget_unused(load);
}

void Add_Line_Load(const void* loadcase, double xa, double xe, const double* start_values,
                   const double* start_point, const double* end_values, const double* end_point) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(2, start_values, start_point, end_values, end_point);
  // What ClcTruv_DefineLoad_Line does with a load of this length (a beam run defines
  // thousands of them).
  ClcTruv_DefineLoad(loadcase, 1, 1, xa, xe, load);
  forget_unused(load);
}

void Add_Area_Load(const void* loadcase, double xa, double xe, const double* values) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(10, values, nullptr, values, nullptr);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}

void Add_Temperature_Load(const void* loadcase, double xa, double xe, const double* start_values,
                          const double* end_values) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(3, start_values, nullptr, end_values, nullptr);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}

void Add_Predeformation_Load(const void* loadcase, double xa, double xe,
                             const double* start_values, const double* start_point,
                             const double* end_values, const double* end_point) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(6, start_values, start_point, end_values, end_point);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}
