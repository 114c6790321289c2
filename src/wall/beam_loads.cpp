// The loads of the wall beam as the calculation driver asks for them, item by item: the
// earth-pressure rows of a load case (its layer records, or its collected rows) as
// distributed loads, the wall's weight after them, and the line loads of the user's load
// cases as single loads (beam_model.h).
//
// Owns no state. An item reads the load model of its record (WallErddrucklast) as it stands
// when the driver defines the loads; the order of the items is the order in which the solver
// sums them, so it must not change. Every earth-pressure item runs down the wall over finite
// depths, and the collected rows follow one another down it (checked in the test build).
#include "wall/beam_model.h"

#include <cmath>
#include <cstddef>

#include "base/check.h"
#include "loads/load_model.h"
#include "wall/check_defs.h"
#include "wall/load_model.h"

namespace {

// A layer record as a distributed load: transverse the horizontal, axial the vertical
// ordinates (code 0 axial, 2 transverse), each times its factor.
void layer_item(const ErddruckSchichtErgebnis& e, double horizontal, double vertical, double* xa,
                double* va, double* xe, double* ve) {
  // Every load runs down the wall over finite depths.
  TARNO_ASSERT(std::isfinite(e.tiefe_oben) && std::isfinite(e.tiefe_unten) &&
               e.tiefe_oben <= e.tiefe_unten);
  *xa = e.tiefe_oben;
  *xe = e.tiefe_unten;
  va[2] = horizontal * e.e_h_oben;
  ve[2] = horizontal * e.e_h_unten;
  va[0] = vertical * e.e_v_oben;
  ve[0] = vertical * e.e_v_unten;
}

// The two record lists of a row and the factors their horizontal and vertical ordinates
// enter the load with.
struct ItemRows {
  int n1 = 0, n2 = 0;
  const ErddruckSchichtErgebnis* first = nullptr;
  const ErddruckSchichtErgebnis* second = nullptr;
  double h1 = 1, v1 = 1, h2 = -1, v2 = 1;
  bool in_depth_order = false;  // each list's rows follow one another down the wall
};

// Row c of a list in depth order begins where the row before it ends, or below.
bool follows(const ErddruckSchichtErgebnis* rows, int c) {
  return c == 0 || rows[c - 1].tiefe_unten <= rows[c].tiefe_oben + 1e-5;
}

int load_item(void* record, int* kind, double* xa, double* va, double* xe, double* ve, int c,
              ItemRows (*rows_of_row)(const LoadModel*, std::size_t)) {
  const auto* load = static_cast<const WallErddrucklast*>(record);
  if (!load || !load->model || load->row < 0) return 0;
  const LoadModel* m = load->model;
  const ItemRows rows = rows_of_row(m, static_cast<std::size_t>(load->row));
  *kind = 0;
  // The driver asks for the items one after the other, each defined in the beam before the
  // next: the layer records are large and their depths and ordinates lie apart, so the lines
  // an item reads are fetched two items ahead (the first call fetches the next one too).
  for (int next = c == 0 ? 1 : c + 2; next <= c + 2; ++next) {
    const ErddruckSchichtErgebnis* ahead = next < rows.n1 ? &rows.first[next]
                                           : next < rows.n1 + rows.n2
                                               ? &rows.second[next - rows.n1]
                                               : nullptr;
    if (!ahead) break;
    __builtin_prefetch(&ahead->tiefe_oben);
    __builtin_prefetch(&ahead->e_h_oben);
    __builtin_prefetch(&ahead->e_v_unten);
  }
  if (c < rows.n1) {
    TARNO_ASSERT(!rows.in_depth_order || follows(rows.first, c));
    layer_item(rows.first[c], rows.h1, rows.v1, xa, va, xe, ve);
    return 1;
  }
  if (c < rows.n1 + rows.n2) {
    TARNO_ASSERT(!rows.in_depth_order || follows(rows.second, c - rows.n1));
    layer_item(rows.second[c - rows.n1], rows.h2, rows.v2, xa, va, xe, ve);
    return 1;
  }
  if (c == rows.n1 + rows.n2 && m->wall_weight != 0) {
    *xa = m->wall_weight_top;
    *xe = m->wall_weight_bottom;
    va[0] = ve[0] = m->wall_weight;
    return 1;
  }
  return 0;
}

// The active and the passive layer records; the passive pressure acts against the active.
ItemRows layer_rows(const LoadModel* m, std::size_t r) {
  ItemRows rows;
  if (r < m->active_results.size()) {
    rows.n1 = m->active_counts[r];
    rows.first = m->active_results[r];
  }
  if (r < m->passive_results.size()) {
    rows.n2 = m->passive_counts[r];
    rows.second = m->passive_results[r];
  }
  return rows;
}

// The collected rows: the horizontal set already holds the net horizontal ordinate and the
// vertical set the sum of both sides' vertical ordinates. Each set carries the other's pair
// too (Swap_Sammel_Ordinaten), so each gives only its own direction.
ItemRows collected_rows(const LoadModel* m, std::size_t r) {
  ItemRows rows;
  rows.h1 = 1, rows.v1 = 0, rows.h2 = 0, rows.v2 = 1;
  rows.in_depth_order = true;
  if (r < m->collected_active.size()) {
    rows.n1 = m->collected_active_counts[r];
    rows.first = m->collected_active[r];
  }
  if (r < m->collected_vertical.size()) {
    rows.n2 = m->collected_vertical_counts[r];
    rows.second = m->collected_vertical[r];
  }
  return rows;
}

}  // namespace

int Get_Wall_Load_Item(void* record, int* kind, double* xa, double*, double* va, double* xe,
                       double*, double* ve, int item) {
  return load_item(record, kind, xa, va, xe, ve, item, layer_rows);
}

int Get_Wall_Load_Item_Sammel(void* record, int* kind, double* xa, double*, double* va,
                              double* xe, double*, double* ve, int item) {
  return load_item(record, kind, xa, va, xe, ve, item, collected_rows);
}

int Get_Wall_Point_Load(void* record, int* kind, double* x, int* type, double*, double* values) {
  const auto* load = static_cast<const WallEinzellast*>(record);
  if (!load) return 0;
  const auto& v = load->load.values;
  *kind = 0;
  *type = 2;  // a single load
  *x = v[3];
  values[0] = v[1] * load->factor;
  values[2] = -v[0] * load->factor;
  values[4] = -v[2] * load->factor;
  return 1;
}
