// Load items entered into the element cases, element load vectors, and the storage of
// solutions with end forces and end-state rows.
//
// Owns no state. Loads are entered in the first step of a solution only; later steps of
// an iteration reuse what the first step entered.
#include "beam/load_vectors.h"

#include <algorithm>
#include <vector>

#include "beam/array_ops.h"
#include "beam/element_data.h"
#include "beam/iteration.h"
#include "beam/load_data.h"
#include "beam/problem.h"
#include "beam/setup.h"
#include "beam/truv_load.h"

namespace {

using Vec = std::vector<double>;

double* or_null(TruvCaseArray& v) { return v.empty() ? nullptr : v.data(); }

Vec joined(const TruvCaseArray& a, const TruvCaseArray& b) {
  Vec v(a.begin(), a.end());
  v.insert(v.end(), b.begin(), b.end());
  return v;
}

void temperature_strains(const double* values, const double* point, double factor, TruvCaseArray& target) {
  const TruvDofTables& t = Truv_Dofs();
  double v[11] = {};
  for (int j = 0; j < t.count; ++j) v[t.order[j]] = values[j] * factor;
  v[0] -= v[4] * point[2] + v[5] * point[1];
  for (int code = 0; code < 11; ++code) {
    const int s = t.index[code];
    if (s >= 0 && s < t.count) target[s] += v[code];
  }
}

// The pre-deformation matrix of a case in second-order mode, built once.
const double* pre_deformation(TruvElementCase& c, double Lc) {
  if (!(Truv_Iter_Mode & kIterSecondOrder) || !(c.flags & kCasePreDeformed) ||
      c.pre_deformation.empty())
    return nullptr;
  Vec scratch(static_cast<std::size_t>(2 * Truv_Dofs().count));
  Ensure_Displacement_Transform(&c, scratch.data(), Lc);
  return c.pre_deformation.data();
}

}  // namespace

int Load_Scale(TruvLoadItem* item, int column, double factor) {
  if (!item || column < 0 || Truv_Iter_Step[0] != 0) return 0;
  TruvElementData* d = Element_Data(item->owner);
  if (!d || d->state != 1 || column >= static_cast<int>(d->cases.size())) return 0;
  TruvLoadData* ld = Prepare_Element_Load(item);
  if (!ld) return 0;
  TruvElementCase& r = d->cases[column];
  const int n = Truv_Dofs().count;
  const double c = factor;
  const bool end = item->side == 2;
  switch (ld->kind) {
    case 1:
      if (item->side != 1 && item->side != 2) return 0;
      Offset_Load_Vector(end ? ld->end.data() : ld->start.data(), end ? ld->point_b : ld->point_a,
                         end ? r.nodal_end.data() : r.nodal_start.data(),
                         end ? ld->lever_b : ld->lever_a, c,
                         or_null(end ? r.nodal_matrix_end : r.nodal_matrix_start), n, 0);
      r.flags |= kCaseNodalLoads;
      return 1;
    case 2:
      Offset_Load_Vector(ld->start.data(), ld->point_a, r.line_start.data(), ld->lever_a, c,
                         or_null(r.line_matrix_start), n, 0);
      Offset_Load_Vector(ld->end.data(), ld->point_b, r.line_end.data(), ld->lever_b, c,
                         or_null(r.line_matrix_end), n, 0);
      r.flags |= kCaseLineLoads;
      return 1;
    case 3:
      temperature_strains(ld->start.data(), ld->point_a, c * d->alphaT, r.strain_start);
      temperature_strains(ld->end.data(), ld->point_b, c * d->alphaT, r.strain_end);
      r.flags |= kCaseStrains;
      return 1;
    case 4:
      Offset_Load_Vector(end ? ld->end.data() : ld->start.data(), end ? ld->point_b : ld->point_a,
                         end ? r.imposed_end.data() : r.imposed_start.data(), 0, 0.001 * c,
                         or_null(end ? r.imposed_matrix_end : r.imposed_matrix_start), n, 1);
      r.flags |= kCaseImposed;
      return 1;
    case 5:
      if (!end) return 0;
      Offset_Load_Vector(ld->end.data(), ld->point_b, r.imposed_end.data(), 0, -0.001 * c,
                         or_null(r.imposed_matrix_end), n, 1);
      r.flags |= kCaseImposed;
      return 1;
    case 6:
      return Offset_Load_Ends(ld, &r, 0.001 * c);
    default:
      return 0;
  }
}

int Compute_Element_Load_Vector(TruvInterval* element, int a, double* f) {
  TruvElementData* d = Element_Data(element);
  if (!d || d->state != 1 || a < 0 || a >= static_cast<int>(d->cases.size())) return 0;
  TruvElementCase& r = d->cases[a];
  const int n = Truv_Dofs().count, order = 2 * n;
  std::fill(r.load_vector.begin(), r.load_vector.end(), 0.0);
  Vec b(static_cast<std::size_t>(order), 0.0);
  const bool nonlinear = Truv_Iter_Mode & kIterNonlinearSection;
  constexpr int kLoadFlags = kCaseLineLoads | kCaseNodalLoads | kCaseImposed | kCaseStrains |
                             kCasePreDeformed;
  if (r.flags & kLoadFlags) {
    if (r.flags & kCasePreDeformed) Rotate_Work_Loads(&r, d->Lc);
    Vec part(static_cast<std::size_t>(order));
    if (r.flags & kCaseLineLoads) {
      Integrate_Element_Load(Distributed_Load_Integrand, element, r.end_states, r.line_start.data(),
                             r.line_end.data(), part.data());
      Add_Doubles(part.data(), r.load_vector.data(), order);
    }
    if (r.flags & kCaseStrains) {
      Integrate_Element_Load(Imposed_Strain_Integrand, element, r.end_states,
                             r.strain_start.data(), r.strain_end.data(), part.data());
      Add_Doubles(part.data(), r.load_vector.data(), order);
    }
    b.assign(r.load_vector.begin(), r.load_vector.end());
    if (r.flags & kCaseImposed) {
      const Vec imposed =
          Mat_Vec_Square_Of(d->Ka.data(), joined(r.imposed_start, r.imposed_end), order, true);
      Sub_Doubles(imposed.data(), b.data(), order);
    }
    if (r.flags & kCaseNodalLoads) {
      const Vec nodal = joined(r.nodal_start, r.nodal_end);
      Add_Doubles(nodal.data(), b.data(), order);
    }
    if (nonlinear) Sub_Doubles(d->work.data(), b.data(), order);
  } else if (nonlinear) {
    for (int i = 0; i < order; ++i) b[i] = -d->work[i];
  } else {
    return 0;
  }
  if (const double* P = pre_deformation(r, d->Lc)) b = Mat_Vec_Square_Of(P, b, order, false);
  if (d->geometry_flags & kElemTransformed) b = Mat_Vec_Square_Of(d->T.data(), b, order, false);
  Copy_Doubles(b.data(), f, order);
  return 1;
}

int Elem_LoadVector(TruvInterval* element, int column, double* f) {
  if (!element) return 0;
  Zero_Doubles(f, 2 * Truv_Dofs().count);
  return Compute_Element_Load_Vector(element, column, f);
}

void Build_End_State_Rows(TruvInterval* element, int side, double sign, const double* state,
                          const double* forces, const double* q, const double* m, int mode,
                          double* rows, double* extra) {
  Zero_Doubles(rows, 28);
  TruvElementData* d = Element_Data(element);
  if (!d) return;
  const TruvDofTables& t = Truv_Dofs();
  const int flags = Get_Problem_Flags();
  const bool second = mode & kIterSecondOrder;
  const bool coefficient = second && (flags & 0x10000000);
  const double Lc = d->Lc;
  TruvSectionValues sv = side ? d->end_values : d->start_values;
  Tilt_Section_Values(d, &sv);
  auto s = [&](const double* v, int code) {
    const int slot = t.index[code];
    return slot >= 0 && slot < t.count ? v[slot] : 0.0;
  };
  auto f = [&](int code) { return sign * s(forces, code); };
  const double N = f(0), Vy = f(1), Vz = f(2), Mx = f(3), My = f(4), Mz = f(5), Mw = f(6);
  const double phx = s(state, 3), phy = s(state, 4), phz = s(state, 5), psi = s(state, 6);
  if (flags & kDofAxial) {
    rows[0] = rows[14] = s(state, 0);
    rows[7] = N;
    rows[21] = -Lc * s(q, 0);
  }
  if (flags & kDofBending1) {
    rows[2] = rows[16] = s(state, 2);
    rows[4] = rows[18] = -Lc * phy;
    rows[9] = Vz;
    rows[23] = -Lc * s(q, 2);
    rows[11] = My;
    rows[25] = Lc * (Vz - s(q, 4) + (second ? N * phy : 0));
  }
  if (flags & kDofBending2) {
    rows[1] = rows[15] = s(state, 1);
    rows[5] = rows[19] = Lc * phz;
    rows[8] = Vy;
    rows[22] = -Lc * s(q, 1);
    rows[12] = Mz;
    rows[26] = Lc * (-(s(q, 5) + Vy) + (second ? N * phz : 0));
  }
  const double lever = ((flags & kDofAxial) ? sv.p * N : 0) +
                       ((flags & (kDofBending1 | kDofBending2)) ? sv.pz * My - sv.py * Mz : 0);
  const double torsion_slope = Lc * (-s(q, 3) - (second ? phz * Vz + phy * Vy : 0));
  if (flags & kDofWarping) {
    rows[3] = rows[17] = phx;
    rows[6] = rows[20] = -Lc * psi;
    rows[10] = Mx;
    rows[24] = torsion_slope;
    rows[13] = Mw;
    const double GIt = d->G * sv.IT + (coefficient ? *extra : 0);
    rows[27] = Lc * ((Mx - s(q, 6)) + (psi - s(m, 3)) * GIt);
    if (coefficient) *extra = sv.s25 * Mw + lever;
  } else if (flags & kDofTorsion) {
    rows[3] = rows[17] = phx;
    rows[10] = Mx;
    rows[24] = torsion_slope;
    if (coefficient) *extra = lever;
  }
}

int Store_Element_Solution(TruvInterval* element, int nrhs, const double* start,
                           const double* end, int stride, int step) {
  TruvElementData* d = Element_Data(element);
  if (!d || d->state != 1 || nrhs != static_cast<int>(d->cases.size())) return 0;
  const int n = Truv_Dofs().count, order = 2 * n;
  const int mode = Truv_Iter_Mode;
  const bool bedding = (d->spring_flags & 4) && !d->spring_matrices.empty();
  for (int i = 0; i < nrhs; ++i) {
    TruvElementCase& r = d->cases[i];
    if (mode) {
      if (!r.prev_state.empty()) r.prev_state = r.state;
      if (!r.prev_end_forces.empty()) r.prev_end_forces = r.end_forces;
    }
    const double* P = pre_deformation(r, d->Lc);
    Vec u(static_cast<std::size_t>(order));
    for (int j = 0; j < n; ++j) {
      u[j] = start[j * stride + i * step];
      u[n + j] = end[j * stride + i * step];
    }
    Vec state = (d->geometry_flags & kElemTransformed)
                    ? Mat_Vec_Square_Of(d->T.data(), u, order, true)
                    : u;
    if (P) state = Mat_Vec_Square_Of(P, state, order, true);
    const Vec s0 = state;
    if (r.flags & kCaseImposed) {
      const Vec imposed = joined(r.imposed_start, r.imposed_end);
      Add_Doubles(imposed.data(), state.data(), order);
    }
    r.state = state;
    r.end_forces = Mat_Vec_Square_Of(d->Ka.data(), state, order, true);
    if (mode & kIterNonlinearSection) Add_Doubles(d->work.data(), r.end_forces.data(), order);
    Sub_Doubles(r.load_vector.data(), r.end_forces.data(), order);
    Vec q = joined(r.line_start, r.line_end);
    if ((mode & kIterSecondOrder) && (r.flags & kCaseLineLoads) && !r.line_matrix_start.empty()) {
      const Vec sa(state.begin(), state.begin() + n), sb(state.begin() + n, state.end());
      const Vec qa = Mat_Vec_Square_Of(r.line_matrix_start.data(), sa, n, true);
      const Vec qb = Mat_Vec_Square_Of(r.line_matrix_end.data(), sb, n, true);
      for (int j = 0; j < n; ++j) q[j] -= qa[j], q[n + j] -= qb[j];
    }
    if (bedding) {
      const double* S = d->spring_matrices.data();
      const Vec e = Mat_Vec_Square_Of(S + 4 * n * n, s0, order, true);
      Add_Doubles(e.data(), r.end_forces.data(), order);
      const Vec sa(s0.begin(), s0.begin() + n), sb(s0.begin() + n, s0.end());
      const Vec qa = Mat_Vec_Square_Of(S, sa, n, true);
      const Vec qb = Mat_Vec_Square_Of(S + n * n, sb, n, true);
      for (int j = 0; j < n; ++j) q[j] -= qa[j], q[n + j] -= qb[j];
    }
    const Vec m = joined(r.strain_start, r.strain_end);
    Build_End_State_Rows(element, 0, -1, r.state.data(), r.end_forces.data(), q.data(), m.data(),
                         mode, r.end_states, &r.end_extras[0]);
    Build_End_State_Rows(element, 1, 1, r.state.data() + n, r.end_forces.data() + n, q.data() + n,
                         m.data() + n, mode, r.end_states + 28, &r.end_extras[1]);
  }
  return 1;
}

int Elem_StoreSolution(TruvInterval* element, int nrhs, const double* start, const double* end,
                       int stride, int step) {
  if (!element) return 0;
  return Store_Element_Solution(element, nrhs, start, end, stride, step);
}
