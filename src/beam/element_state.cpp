// Interpolation of the element state, the node result vector of a boundary-condition node,
// and the filling of a load's value arrays by component code.
//
// Owns no state; reads the slot tables of the problem set-up.
#include "beam/element_state.h"

#include "beam/array_ops.h"
#include "beam/setup.h"
#include "beam/truv_load.h"

namespace {

// Hermite shape values at xi and their slopes per unit xi.
struct Hermite {
  double h1, h2, h3, h4;
  double d1, d2, d3, d4;

  explicit Hermite(double x)
      : h1(1 - 3 * x * x + 2 * x * x * x),
        h2(x * (1 - x) * (1 - x)),
        h3(3 * x * x - 2 * x * x * x),
        h4(x * x * (x - 1)),
        d1(6 * x * (x - 1)),
        d2(1 - 4 * x + 3 * x * x),
        d3(6 * x * (1 - x)),
        d4(3 * x * x - 2 * x) {}
};

}  // namespace

void Interpolate_Element_State(const double* a, const double* b, double* out, double length,
                               double xi) {
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  Zero_Doubles(out, n);
  auto at = [&](const double* v, int code) {
    const int slot = t.index[code];
    return slot >= 0 && slot < n ? v[slot] : 0.0;
  };
  auto put = [&](int code, double value) {
    const int slot = t.index[code];
    if (slot >= 0 && slot < n) out[slot] = value;
  };
  const Hermite h(xi);
  const double L = length;
  // The slope terms divide by L; a zero length keeps only the rotations' own values.
  const double inv = L != 0 ? 1 / L : 0;
  put(0, (1 - xi) * at(a, 0) + xi * at(b, 0));
  if (t.active[1])
    put(1, h.h1 * at(a, 1) + h.h3 * at(b, 1) + L * h.h2 * at(a, 5) + L * h.h4 * at(b, 5));
  if (t.active[5])
    put(5, h.d2 * at(a, 5) + h.d4 * at(b, 5) + (h.d1 * at(a, 1) + h.d3 * at(b, 1)) * inv);
  if (t.active[2])
    put(2, h.h1 * at(a, 2) + h.h3 * at(b, 2) - L * h.h2 * at(a, 4) - L * h.h4 * at(b, 4));
  if (t.active[4])
    put(4, h.d2 * at(a, 4) + h.d4 * at(b, 4) - (h.d1 * at(a, 2) + h.d3 * at(b, 2)) * inv);
  if (Get_Problem_Flags() & kDofWarping) {
    put(3, h.h1 * at(a, 3) + h.h3 * at(b, 3) - L * h.h2 * at(a, 6) - L * h.h4 * at(b, 6));
    put(6, h.d2 * at(a, 6) + h.d4 * at(b, 6) - (h.d1 * at(a, 3) + h.d3 * at(b, 3)) * inv);
  } else {
    put(3, (1 - xi) * at(a, 3) + xi * at(b, 3));
    put(6, (at(a, 3) - at(b, 3)) * inv);
  }
}

void Set_Load_Component_Values(TruvLoad* load, const double* start_values,
                               const double* start_point, const double* end_values,
                               const double* end_point) {
  const TruvDofTables& t = Truv_Dofs();
  // Slot p holds the code order[p], and no other code has a slot: the walk over the slots
  // sets what a walk over the codes would. (The arrays are the load's own, apart from the
  // values given: a beam run sets them for thousands of loads.)
  double* const start = load->start;
  double* const end = load->end;
  const int count = t.count;
  for (int p = 0; p < count; ++p) {
    const int k = t.order[p];
    start[p] = start_values[k];
    end[p] = end_values[k];
  }
  double* const a = load->point_a;
  double* const b = load->point_b;
  if (start_point)
    a[0] = start_point[0], a[1] = start_point[1], a[2] = start_point[2];
  else
    a[0] = a[1] = a[2] = 0;
  if (end_point)
    b[0] = end_point[0], b[1] = end_point[1], b[2] = end_point[2];
  else
    b[0] = b[1] = b[2] = 0;
}

int Node_Reactions(TruvInterval* interval, int nrhs, const double* state, int state_stride,
                   int state_step, const double* node_forces, int force_stride, int force_step,
                   double* out, int out_step, int case_stride) {
  if (!interval) return 0;
  const int n = Truv_Dofs().count;
  for (int r = 0; r < nrhs; ++r)
    for (int j = 0; j < n; ++j) {
      out[r * case_stride + j * out_step] = state[r * state_step + j * state_stride];
      out[r * case_stride + (n + j) * out_step] = node_forces[r * force_step + j * force_stride];
    }
  return 1;
}

int Stuev_Values(int, TruvLoad* load, double* values) {
  if (!load || !values || load->kind != 4) return 0;
  const int n = Truv_Dofs().count;
  for (int j = 0; j < n; ++j) values[j] += 0.001 * load->start[j];
  return 1;
}
