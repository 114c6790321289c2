// Evaluating an element at a result point and adding its end forces to the nodes.
//
// Owns no state. Deformations go from element to beam axes with Tinv^T, forces with T; in
// second-order mode the section forces are corrected for the deformed position.
#include "beam/element_results.h"

#include <algorithm>
#include <vector>

#include "beam/array_ops.h"
#include "beam/element_data.h"
#include "beam/element_state.h"
#include "beam/element_stiffness.h"
#include "beam/fe_kernels.h"
#include "beam/iteration.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "beam/setup.h"
#include "beam/springs.h"

namespace {

using Vec = std::vector<double>;

// (1 - xi) of the start block plus xi of the end block of a 2n x 2n matrix.
Vec blend_blocks(const TruvCaseArray& M, int n, double xi) {
  const int order = 2 * n;
  Vec out(static_cast<std::size_t>(n * n));
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      out[r * n + c] = (1 - xi) * M[r * order + c] + xi * M[(n + r) * order + n + c];
  return out;
}

// Section forces at the deformed position (second-order mode), by code.
void deformed_forces(const double* D, double* F, double vL, double wL, double* tor, bool warping) {
  const double N = F[0], Vy = F[1], Vz = F[2];
  const double Mx = F[3] + Vy * wL - Vz * vL;
  const double My = F[4] - N * wL;
  const double Mz = F[5] + N * vL;
  const double Mw = F[6] - wL * Mz - vL * My;
  const double px = D[3], py = D[4], pz = D[5];
  F[0] = N + Vy * pz - Vz * py;
  F[1] = Vy + Vz * px - N * pz;
  F[2] = Vz + N * py - Vy * px;
  F[3] = Mx;
  F[4] = My + Mz * px - Mx * pz;
  F[5] = Mz + py * Mx - My * px;
  F[6] = Mw;
  if (warping) tor[1] = Mx - tor[0] - tor[2];
}

}  // namespace

int Elem_PointValues(TruvInterval* element, double x, double* out, int nrhs, int step,
                     int case_stride) {
  TruvElementData* d = Prepare_Element(element);
  if (!d || d->cases.empty()) return 0;
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count, order = 2 * n;
  const double L = element->xe - element->xa;
  const double xi = L != 0 ? (x - element->xa) / L : 0;
  const bool second = Truv_Iter_Mode & kIterSecondOrder;
  const int groups = std::min(5, (2 * n + Truv_Extra_Point_Values) / std::max(n, 1));
  for (int r = 0; r < nrhs && r < static_cast<int>(d->cases.size()); ++r) {
    TruvElementCase& c = d->cases[r];
    double e[kInterpValues] = {};
    FE_Eval_Element_Values(&Truv_Element_Desc().eval, xi, c.end_states, e);
    TruvSectionValues sv;
    Section_Values_Cached(element, 1, &sv, xi);
    Tilt_Section_Values(d, &sv);
    double def[7], frc[7], tor[4];
    Section_Results_At(element, &sv, e, Truv_Iter_Mode, def, nullptr, frc, tor);
    Vec P1(static_cast<std::size_t>(n)), P2(P1.size()), q0(P1.size(), 0.0);
    for (int j = 0; j < n; ++j) {
      P1[j] = def[t.order[j]];
      P2[j] = frc[t.order[j]];
    }
    const bool pre = c.flags & kCasePreDeformed;
    if (pre) Interpolate_Element_State(c.predeform_start.data(), c.predeform_end.data(), q0.data(), L, xi);

    Vec RA(P1.size(), 0.0), RB(P1.size(), 0.0);
    if ((d->spring_flags & 4) && !d->spring_matrices.empty() && L != 0) {
      Vec s = P1;
      Scale_Doubles(d->Lc / L, s.data(), n);
      RA = Mat_Vec_Square_Of(d->spring_matrices.data(), s, n, true);
      RB = Mat_Vec_Square_Of(d->spring_matrices.data() + n * n, s, n, true);
    }
    if (second && pre) {
      std::vector<double> scratch(static_cast<std::size_t>(order));
      Ensure_Displacement_Transform(&c, scratch.data(), d->Lc);
      if (!c.pre_deformation_inverse.empty())
        P1 = Mat_Vec_Square_Of(blend_blocks(c.pre_deformation_inverse, n, xi).data(), P1, n, true);
      if (!c.pre_deformation.empty())
        P2 = Mat_Vec_Square_Of(blend_blocks(c.pre_deformation, n, xi).data(), P2, n, false);
    }
    if (pre && !Truv_Omit_Load_Deformation) Add_Doubles(q0.data(), P1.data(), n);

    Vec G3 = P2;
    if (second) {
      double D[7] = {}, F[7] = {};
      for (int j = 0; j < n; ++j) D[t.order[j]] = P1[j], F[t.order[j]] = P2[j];
      const double vL = t.active[1] ? q0[t.index[1]] : 0;
      const double wL = t.active[2] ? q0[t.index[2]] : 0;
      deformed_forces(D, F, vL, wL, tor, Get_Problem_Flags() & kDofWarping);
      for (int j = 0; j < n; ++j) G3[j] = F[t.order[j]];
    }
    Vec G2 = P1;
    if (d->geometry_flags & kElemNodeTilt) {
      G2 = Mat_Vec_Square_Of(d->node_tilt.data(), G2, n, true);
      G3 = Mat_Vec_Square_Of(d->node_tilt.data(), G3, n, true);
      RA = Mat_Vec_Square_Of(d->node_tilt.data(), RA, n, true);
      RB = Mat_Vec_Square_Of(d->node_tilt.data(), RB, n, true);
    }
    Vec A(static_cast<std::size_t>(order)), B(A.size());
    std::copy(P1.begin(), P1.end(), A.begin());
    std::copy(P1.begin(), P1.end(), A.begin() + n);
    std::copy(P2.begin(), P2.end(), B.begin());
    std::copy(P2.begin(), P2.end(), B.begin() + n);
    if (d->geometry_flags & kElemTransformed) {
      A = Mat_Vec_Square_Of(d->Tinv.data(), A, order, true);
      B = Mat_Vec_Square_Of(d->T.data(), B, order, false);
    }
    double* o = out + static_cast<std::ptrdiff_t>(r) * case_stride;
    auto put = [&](int group, int k, double v) {
      if (group < groups) o[(group * n + k) * step] = v;
    };
    for (int k = 0; k < n; ++k) {
      put(0, k, (1 - xi) * A[k] + xi * A[n + k]);
      put(1, k, (1 - xi) * B[k] + xi * B[n + k]);
      put(2, k, G2[k]);
      put(3, k, G3[k]);
      put(4, k, (1 - xi) * RA[k] + xi * RB[k]);
    }
    for (int k = 0; k < 4; ++k) {
      const int index = ClcTruv_GetOwnValueIndex(k);
      if (index >= 0) o[index * step] = tor[k];
    }
  }
  return 1;
}

int Elem_EndForces(TruvInterval* element, int nrhs, double* node_a, double* node_b, int stride,
                   int step) {
  TruvElementData* d = element ? Prepare_Element(element) : nullptr;
  if (!d || d->cases.empty()) return 0;
  const int n = Truv_Dofs().count, order = 2 * n;
  const bool second = Truv_Iter_Mode & kIterSecondOrder;
  const int count = std::min(nrhs, static_cast<int>(d->cases.size()));
  for (int r = 0; r < count; ++r) {
    TruvElementCase& c = d->cases[r];
    Vec f(c.end_forces.begin(), c.end_forces.end());
    if (c.flags & kCaseNodalLoads) {
      Vec g(static_cast<std::size_t>(order));
      std::copy(c.nodal_start.begin(), c.nodal_start.end(), g.begin());
      std::copy(c.nodal_end.begin(), c.nodal_end.end(), g.begin() + n);
      if (second && !c.nodal_matrix_start.empty()) {
        Vec sa(c.state.begin(), c.state.begin() + n), sb(c.state.begin() + n, c.state.end());
        const Vec ga = Mat_Vec_Square_Of(c.nodal_matrix_start.data(), sa, n, true);
        const Vec gb = Mat_Vec_Square_Of(c.nodal_matrix_end.data(), sb, n, true);
        for (int j = 0; j < n; ++j) g[j] -= ga[j], g[n + j] -= gb[j];
      }
      Sub_Doubles(g.data(), f.data(), order);
    }
    if (second && (c.flags & kCasePreDeformed) && !c.pre_deformation.empty()) {
      std::vector<double> scratch(static_cast<std::size_t>(order));
      Ensure_Displacement_Transform(&c, scratch.data(), d->Lc);
      f = Mat_Vec_Square_Of(c.pre_deformation.data(), f, order, false);
    }
    if (d->geometry_flags & kElemTransformed) f = Mat_Vec_Square_Of(d->T.data(), f, order, false);
    for (int j = 0; j < n; ++j) {
      node_a[j * stride + r * step] += f[j];
      node_b[j * stride + r * step] += f[n + j];
    }
  }
  return 1;
}
