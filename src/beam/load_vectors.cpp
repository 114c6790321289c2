// Load items entered into the element cases, element load vectors, and the storage of
// solutions with end forces and end-state rows.
//
// Owns no state. Loads are entered in the first step of a solution only; later steps of
// an iteration reuse what the first step entered.
#include "beam/load_vectors.h"

#include <algorithm>

#include "beam/array_ops.h"
#include "beam/element_data.h"
#include "beam/iteration.h"
#include "beam/load_data.h"
#include "beam/problem.h"
#include "beam/setup.h"
#include "beam/truv_load.h"

namespace {

// The start half a and the end half b as one element vector.
void join(const TruvCaseArray& a, const TruvCaseArray& b, double* out) {
  std::copy(a.begin(), a.end(), out);
  std::copy(b.begin(), b.end(), out + a.size());
}

// The start half a and the end half b as one element vector; zeros when the case holds no
// load of the kind `flag`.
void join_loads(const TruvElementCase& c, int flag, const TruvCaseArray& a,
                const TruvCaseArray& b, double* out) {
  if (c.flags & flag)
    join(a, b, out);
  else
    std::fill(out, out + a.size() + b.size(), 0.0);
}

// q -= (A^T qa, B^T qb) for the halves qa and qb of an element vector and two n x n blocks.
void subtract_halves(const double* A, const double* B, const double* state, double* q, int n) {
  double qa[kDofCodes], qb[kDofCodes];
  MatT_Vec_Square(A, n, state, qa, n);
  MatT_Vec_Square(B, n, state + n, qb, n);
  for (int j = 0; j < n; ++j) q[j] -= qa[j], q[n + j] -= qb[j];
}

void temperature_strains(const double* values, const double* point, double factor,
                         TruvCaseArray target) {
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
      c.pre_deformation().empty())
    return nullptr;
  Ensure_Displacement_Transform(&c, Lc);
  return c.pre_deformation().data();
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
  // target += one end of the load moved to the element axis; in second-order mode the
  // geometric matrix of the case is built alongside.
  auto enter = [&](int at_end, double lever, double factor, int motion, TruvCaseArray target,
                   TruvCaseArray matrix) {
    if (matrix.empty())
      Add_Moved_Load(ld, at_end, lever, factor, motion, target.data());
    else
      Offset_Load_Vector(at_end ? ld->end.data() : ld->start.data(),
                         at_end ? ld->point_b : ld->point_a, target.data(), lever, factor,
                         matrix.data(), n, motion);
  };
  switch (ld->kind) {
    case 1:
      if (item->side != 1 && item->side != 2) return 0;
      Begin_Case_Loads(&r, kCaseNodalLoads);
      enter(end, end ? ld->lever_b : ld->lever_a, c, 0, end ? r.nodal_end() : r.nodal_start(),
            end ? r.nodal_matrix_end() : r.nodal_matrix_start());
      return 1;
    case 2:
      Begin_Case_Loads(&r, kCaseLineLoads);
      enter(0, ld->lever_a, c, 0, r.line_start(), r.line_matrix_start());
      enter(1, ld->lever_b, c, 0, r.line_end(), r.line_matrix_end());
      return 1;
    case 3:
      Begin_Case_Loads(&r, kCaseStrains);
      temperature_strains(ld->start.data(), ld->point_a, c * d->alphaT, r.strain_start());
      temperature_strains(ld->end.data(), ld->point_b, c * d->alphaT, r.strain_end());
      return 1;
    case 4:
      Begin_Case_Loads(&r, kCaseImposed);
      enter(end, 0, 0.001 * c, 1, end ? r.imposed_end() : r.imposed_start(),
            end ? r.imposed_matrix_end() : r.imposed_matrix_start());
      return 1;
    case 5:
      if (!end) return 0;
      Begin_Case_Loads(&r, kCaseImposed);
      enter(1, 0, -0.001 * c, 1, r.imposed_end(), r.imposed_matrix_end());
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
  const bool nonlinear = Truv_Iter_Mode & kIterNonlinearSection;
  constexpr int kLoadFlags = kCaseLineLoads | kCaseNodalLoads | kCaseImposed | kCaseStrains |
                             kCasePreDeformed;
  if (r.flags & kCasePreDeformed) Rotate_Work_Loads(&r, d->Lc);
  // The loads along the element: what the stored solution takes off the end forces.
  double* load = r.load_vector().data();
  const bool line = r.flags & kCaseLineLoads, strains = r.flags & kCaseStrains;
  if (line) Integrate_Distributed_Load(element, r.line_start().data(), r.line_end().data(), load);
  if (strains) {
    // The strain integrand reads no interpolated state.
    double part[kDofMaxOrder];
    Integrate_Element_Load(Imposed_Strain_Integrand, element, nullptr, r.strain_start().data(),
                           r.strain_end().data(), part);
    if (line)
      Add_Doubles(part, load, order);
    else
      Copy_Doubles(part, load, order);
  }
  if (!line && !strains) Zero_Doubles(load, order);
  if (!(r.flags & kLoadFlags) && !nonlinear) return 0;
  Copy_Doubles(load, f, order);
  if (r.flags & kCaseImposed) {
    double imposed[kDofMaxOrder];
    join(r.imposed_start(), r.imposed_end(), imposed);
    Element_Multiply(d->Ka.data(), imposed, order, true);
    Sub_Doubles(imposed, f, order);
  }
  if (r.flags & kCaseNodalLoads) {
    double nodal[kDofMaxOrder];
    join(r.nodal_start(), r.nodal_end(), nodal);
    Add_Doubles(nodal, f, order);
  }
  if (nonlinear) Sub_Doubles(d->work.data(), f, order);
  if (const double* P = pre_deformation(r, d->Lc)) Element_Multiply(P, f, order, false);
  if (d->geometry_flags & kElemTransformed) Element_Multiply(d->T.data(), f, order, false);
  return 1;
}

int Elem_LoadVector(TruvInterval* element, int column, double* f) {
  if (!element) return 0;
  Zero_Doubles(f, 2 * Truv_Dofs().count);
  return Compute_Element_Load_Vector(element, column, f);
}

void Build_End_State_Rows(TruvInterval* element, const TruvSectionValues* end, double sign,
                          const double* state, const double* forces, const double* q,
                          const double* m, int mode, double* rows, double* extra) {
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  Zero_Doubles(rows, 4 * n);
  TruvElementData* d = Element_Data(element);
  if (!d) return;
  const TruvSectionValues& sv = *end;
  const int flags = Get_Problem_Flags();
  const bool second = mode & kIterSecondOrder;
  const bool coefficient = second && (flags & 0x10000000);
  const double Lc = d->Lc;
  auto s = [&](const double* v, int code) {
    const int slot = t.index[code];
    return slot >= 0 && slot < n ? v[slot] : 0.0;
  };
  // The kinematic value and the force of a code in row 0 (values) or 1 (xi-derivatives).
  auto K = [&](int row, int code) -> double& { return rows[row * 2 * n + t.index[code]]; };
  auto F = [&](int row, int code) -> double& { return rows[row * 2 * n + n + t.index[code]]; };
  auto f = [&](int code) { return sign * s(forces, code); };
  const double N = f(0), Vy = f(1), Vz = f(2), Mx = f(3), My = f(4), Mz = f(5), Mw = f(6);
  const double phx = s(state, 3), phy = s(state, 4), phz = s(state, 5), psi = s(state, 6);
  if (flags & kDofAxial) {
    K(0, 0) = K(1, 0) = s(state, 0);
    F(0, 0) = N;
    F(1, 0) = -Lc * s(q, 0);
  }
  if (flags & kDofBending1) {
    K(0, 2) = K(1, 2) = s(state, 2);
    K(0, 4) = K(1, 4) = -Lc * phy;
    F(0, 2) = Vz;
    F(1, 2) = -Lc * s(q, 2);
    F(0, 4) = My;
    F(1, 4) = Lc * (Vz - s(q, 4) + (second ? N * phy : 0));
  }
  if (flags & kDofBending2) {
    K(0, 1) = K(1, 1) = s(state, 1);
    K(0, 5) = K(1, 5) = Lc * phz;
    F(0, 1) = Vy;
    F(1, 1) = -Lc * s(q, 1);
    F(0, 5) = Mz;
    F(1, 5) = Lc * (-(s(q, 5) + Vy) + (second ? N * phz : 0));
  }
  const double lever = ((flags & kDofAxial) ? sv.p * N : 0) +
                       ((flags & (kDofBending1 | kDofBending2)) ? sv.pz * My - sv.py * Mz : 0);
  const double torsion_slope = Lc * (-s(q, 3) - (second ? phz * Vz + phy * Vy : 0));
  if (flags & kDofWarping) {
    K(0, 3) = K(1, 3) = phx;
    K(0, 6) = K(1, 6) = -Lc * psi;
    F(0, 3) = Mx;
    F(1, 3) = torsion_slope;
    F(0, 6) = Mw;
    const double GIt = d->G * sv.IT + (coefficient ? *extra : 0);
    F(1, 6) = Lc * ((Mx - s(q, 6)) + (psi - s(m, 3)) * GIt);
    if (coefficient) *extra = sv.s25 * Mw + lever;
  } else if (flags & kDofTorsion) {
    K(0, 3) = K(1, 3) = phx;
    F(0, 3) = Mx;
    F(1, 3) = torsion_slope;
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
  const bool transformed = d->geometry_flags & kElemTransformed;
  TruvSectionValues ends[2] = {d->start_values, d->end_values};
  for (TruvSectionValues& sv : ends) Tilt_Section_Values(d, &sv);
  for (int i = 0; i < nrhs; ++i) {
    TruvElementCase& r = d->cases[i];
    if (mode) {
      if (!r.prev_state().empty()) r.prev_state() = r.state();
      if (!r.prev_end_forces().empty()) r.prev_end_forces() = r.end_forces();
    }
    const double* P = pre_deformation(r, d->Lc);
    double state[kDofMaxOrder];
    for (int j = 0; j < n; ++j) {
      state[j] = start[j * stride + i * step];
      state[n + j] = end[j * stride + i * step];
    }
    if (transformed) Element_Multiply(d->T.data(), state, order, true);
    if (P) Element_Multiply(P, state, order, true);
    double s0[kDofMaxOrder];
    std::copy(state, state + order, s0);
    if (r.flags & kCaseImposed) {
      double imposed[kDofMaxOrder];
      join(r.imposed_start(), r.imposed_end(), imposed);
      Add_Doubles(imposed, state, order);
    }
    std::copy(state, state + order, r.state().begin());
    MatT_Vec_Square(d->Ka.data(), order, state, r.end_forces().data(), order);
    if (mode & kIterNonlinearSection) Add_Doubles(d->work.data(), r.end_forces().data(), order);
    Sub_Doubles(r.load_vector().data(), r.end_forces().data(), order);
    double q[kDofMaxOrder];
    join_loads(r, kCaseLineLoads, r.line_start(), r.line_end(), q);
    if ((mode & kIterSecondOrder) && (r.flags & kCaseLineLoads) && !r.line_matrix_start().empty())
      subtract_halves(r.line_matrix_start().data(), r.line_matrix_end().data(), state, q, n);
    if (bedding) {
      const double* S = d->spring_matrices.data();
      double e[kDofMaxOrder];
      MatT_Vec_Square(S + 4 * n * n, order, s0, e, order);
      Add_Doubles(e, r.end_forces().data(), order);
      subtract_halves(S, S + n * n, s0, q, n);
    }
    double m[kDofMaxOrder];
    join_loads(r, kCaseStrains, r.strain_start(), r.strain_end(), m);
    double* rows = r.end_states();
    Build_End_State_Rows(element, &ends[0], -1, r.state().data(), r.end_forces().data(), q, m,
                         mode, rows, &r.end_extras[0]);
    Build_End_State_Rows(element, &ends[1], 1, r.state().data() + n, r.end_forces().data() + n,
                         q + n, m + n, mode, rows + 4 * n, &r.end_extras[1]);
  }
  return 1;
}

int Elem_StoreSolution(TruvInterval* element, int nrhs, const double* start, const double* end,
                       int stride, int step) {
  if (!element) return 0;
  return Store_Element_Solution(element, nrhs, start, end, stride, step);
}
