// Evaluating an element at a result point and adding its end forces to the nodes.
//
// Owns no state. Deformations go from element to beam axes with Tinv^T, forces with T; in
// second-order mode the section forces are corrected for the deformed position.
#include "beam/element_results.h"

#include <algorithm>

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

// (1 - xi) of the start block plus xi of the end block of a 2n x 2n matrix, as n x n.
void blend_blocks(const TruvCaseArray& M, int n, double xi, double* out) {
  const int order = 2 * n;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      out[r * n + c] = (1 - xi) * M[r * order + c] + xi * M[(n + r) * order + n + c];
}

// v := blend^T v (transposed) or blend v of the case matrix M at xi.
void turn_by_blend(const TruvCaseArray& M, int n, double xi, double* v, bool transposed) {
  double B[kDofCodes * kDofCodes];
  blend_blocks(M, n, xi, B);
  Element_Multiply(B, v, n, transposed);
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
  const int mode = Truv_Iter_Mode;
  const bool second = mode & kIterSecondOrder;
  const bool warping = Get_Problem_Flags() & kDofWarping;
  const int groups = std::min(5, (2 * n + Truv_Extra_Point_Values) / std::max(n, 1));
  // What the point is, whatever the load case: its shape-function values, its section
  // values and where the torsion values go.
  const FE_EvalSet& eval = Truv_Element_Desc().eval;
  double shapes[kFeMaxEvalShapes];
  FE_Eval_Shapes(&eval, xi, shapes);
  TruvSectionValues sv;
  Section_Values_Cached(element, 1, &sv, xi);
  Tilt_Section_Values(d, &sv);
  int own[4];
  for (int k = 0; k < 4; ++k) own[k] = ClcTruv_GetOwnValueIndex(k);
  const bool bedding = (d->spring_flags & 4) && !d->spring_matrices.empty() && L != 0;
  const bool tilted = d->geometry_flags & kElemNodeTilt;
  const bool transformed = d->geometry_flags & kElemTransformed;
  const int count = std::min(nrhs, static_cast<int>(d->cases.size()));
  for (int r = 0; r < count; ++r) {
    TruvElementCase& c = d->cases[r];
    double e[kInterpValues] = {};
    FE_Eval_Element_Values_From(&eval, shapes, c.end_states(), e);
    double def[7], frc[7], tor[4];
    Section_Results_At(element, &sv, e, mode, def, nullptr, frc, tor);
    double P1[kDofCodes], P2[kDofCodes], q0[kDofCodes] = {};
    for (int j = 0; j < n; ++j) {
      P1[j] = def[t.order[j]];
      P2[j] = frc[t.order[j]];
    }
    const bool pre = c.flags & kCasePreDeformed;
    if (pre) Interpolate_Element_State(c.predeform_start().data(), c.predeform_end().data(), q0, L, xi);

    double RA[kDofCodes] = {}, RB[kDofCodes] = {};
    if (bedding) {
      double s[kDofCodes];
      Copy_Doubles(P1, s, n);
      Scale_Doubles(d->Lc / L, s, n);
      MatT_Vec_Square(d->spring_matrices.data(), n, s, RA, n);
      MatT_Vec_Square(d->spring_matrices.data() + n * n, n, s, RB, n);
    }
    if (second && pre) {
      Ensure_Displacement_Transform(&c, d->Lc);
      if (!c.pre_deformation_inverse().empty()) turn_by_blend(c.pre_deformation_inverse(), n, xi, P1, true);
      if (!c.pre_deformation().empty()) turn_by_blend(c.pre_deformation(), n, xi, P2, false);
    }
    if (pre && !Truv_Omit_Load_Deformation) Add_Doubles(q0, P1, n);

    double G3[kDofCodes];
    Copy_Doubles(P2, G3, n);
    if (second) {
      double D[7] = {}, F[7] = {};
      for (int j = 0; j < n; ++j) D[t.order[j]] = P1[j], F[t.order[j]] = P2[j];
      const double vL = t.active[1] ? q0[t.index[1]] : 0;
      const double wL = t.active[2] ? q0[t.index[2]] : 0;
      deformed_forces(D, F, vL, wL, tor, warping);
      for (int j = 0; j < n; ++j) G3[j] = F[t.order[j]];
    }
    double G2[kDofCodes];
    Copy_Doubles(P1, G2, n);
    if (tilted) {
      for (double* v : {G2, G3, RA, RB}) Element_Multiply(d->node_tilt.data(), v, n, true);
    }
    double A[kDofMaxOrder], B[kDofMaxOrder];
    Copy_Doubles(P1, A, n);
    Copy_Doubles(P1, A + n, n);
    Copy_Doubles(P2, B, n);
    Copy_Doubles(P2, B + n, n);
    if (transformed) {
      Element_Multiply(d->Tinv.data(), A, order, true);
      Element_Multiply(d->T.data(), B, order, false);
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
    for (int k = 0; k < 4; ++k)
      if (own[k] >= 0) o[own[k] * step] = tor[k];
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
    double f[kDofMaxOrder];
    Copy_Doubles(c.end_forces().data(), f, order);
    if (c.flags & kCaseNodalLoads) {
      double g[kDofMaxOrder];
      Copy_Doubles(c.nodal_start().data(), g, n);
      Copy_Doubles(c.nodal_end().data(), g + n, n);
      if (second && !c.nodal_matrix_start().empty()) {
        double ga[kDofCodes], gb[kDofCodes];
        MatT_Vec_Square(c.nodal_matrix_start().data(), n, c.state().data(), ga, n);
        MatT_Vec_Square(c.nodal_matrix_end().data(), n, c.state().data() + n, gb, n);
        for (int j = 0; j < n; ++j) g[j] -= ga[j], g[n + j] -= gb[j];
      }
      Sub_Doubles(g, f, order);
    }
    if (second && (c.flags & kCasePreDeformed) && !c.pre_deformation().empty()) {
      Ensure_Displacement_Transform(&c, d->Lc);
      Element_Multiply(c.pre_deformation().data(), f, order, false);
    }
    if (d->geometry_flags & kElemTransformed) Element_Multiply(d->T.data(), f, order, false);
    for (int j = 0; j < n; ++j) {
      node_a[j * stride + r * step] += f[j];
      node_b[j * stride + r * step] += f[n + j];
    }
  }
  return 1;
}
