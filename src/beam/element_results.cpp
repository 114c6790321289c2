// Evaluating an element at a result point and adding its end forces to the nodes.
//
// Owns no state. Deformations go from element to beam axes with Tinv^T, forces with T; in
// second-order mode the section forces are corrected for the deformed position. Between the
// nodes the deformations take in the particular solution of the element's line load.
#include "beam/element_results.h"

#include <algorithm>
#include <cstring>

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

// The particular solution of the element's line load at a point: the deflection of the
// element clamped at both ends under the load (EI w'''' = q with w = w' = 0 at both ends),
// which the interpolated end states lack. For q = qa (1 - xi) + qb xi over the length h,
// with c(xi) = xi^2 (1 - xi)^2,
//   w = h^4 / (120 EI) c(xi) (qa (3 - xi) + qb (2 + xi))
// (the fixed-fixed beam under a uniform and a triangular load, Roark's Formulas for Stress
// and Strain, table 8.1), and the rotations phi-y = -w', phi-z = +v'. A line moment m acts
// as the load dm/dx in w (-dm/dx in v). With both bending planes the loads are divided by
// the section's bending stiffness [[EIy, EIyz], [EIyz, EIz]] together. Element axes; zero
// at the element's ends.
class Particular {
 public:
  Particular(const TruvElementData& d, const TruvSectionValues& sv, double xi) {
    const TruvDofTables& t = Truv_Dofs();
    const int flags = Get_Problem_Flags();
    const double h = d.Lc;
    if (xi <= 0 || xi >= 1 || h <= 0) return;
    w_ = flags & kDofBending1 ? t.index[2] : -1;
    phi_y_ = flags & kDofBending1 ? t.index[4] : -1;
    v_ = flags & kDofBending2 ? t.index[1] : -1;
    phi_z_ = flags & kDofBending2 ? t.index[5] : -1;
    // The compliance of the planes that take part.
    if (w_ >= 0 && v_ >= 0) {
      const double det = d.E * (sv.Iy * sv.Iz - sv.Iyz * sv.Iyz);
      if (det == 0) return;
      cww_ = sv.Iz / det, cvv_ = sv.Iy / det, cwv_ = -sv.Iyz / det;
    } else if (w_ >= 0) {
      if (d.E * sv.Iy == 0) return;
      cww_ = 1 / (d.E * sv.Iy);
    } else if (v_ >= 0) {
      if (d.E * sv.Iz == 0) return;
      cvv_ = 1 / (d.E * sv.Iz);
    } else {
      return;
    }
    const double c = xi * xi * (1 - xi) * (1 - xi);
    const double dc = 2 * xi * (1 - xi) * (1 - 2 * xi);  // c'(xi)
    const double h3 = h * h * h / 120, h4 = h3 * h;
    wa_ = h4 * c * (3 - xi);
    wb_ = h4 * c * (2 + xi);
    sa_ = h3 * (dc * (3 - xi) - c);  // the slopes d/dx
    sb_ = h3 * (dc * (2 + xi) + c);
    inv_h_ = 1 / h;
    active_ = true;
  }

  // Adds the particular solution of the case's line load to the deformations P (by slot).
  void add(const TruvElementCase& c, double* P) const {
    if (!active_) return;
    const TruvCaseArray a = c.line_start(), b = c.line_end();
    auto at = [](const TruvCaseArray& q, int slot) { return slot >= 0 ? q[slot] : 0.0; };
    // The loads in w and v at both ends, a line moment's slope included.
    const double dm_y = (at(b, phi_y_) - at(a, phi_y_)) * inv_h_;
    const double dm_z = (at(b, phi_z_) - at(a, phi_z_)) * inv_h_;
    const double qwa = at(a, w_) + dm_y, qwb = at(b, w_) + dm_y;
    const double qva = at(a, v_) - dm_z, qvb = at(b, v_) - dm_z;
    // Divided by the bending stiffness: the fourth derivatives of w and v at both ends.
    const double wa = cww_ * qwa + cwv_ * qva, wb = cww_ * qwb + cwv_ * qvb;
    const double va = cwv_ * qwa + cvv_ * qva, vb = cwv_ * qwb + cvv_ * qvb;
    if (w_ >= 0) {
      P[w_] += wa_ * wa + wb_ * wb;
      P[phi_y_] -= sa_ * wa + sb_ * wb;
    }
    if (v_ >= 0) {
      P[v_] += wa_ * va + wb_ * vb;
      P[phi_z_] += sa_ * va + sb_ * vb;
    }
  }

 private:
  bool active_ = false;
  int w_ = -1, phi_y_ = -1, v_ = -1, phi_z_ = -1;
  double cww_ = 0, cvv_ = 0, cwv_ = 0;
  double wa_ = 0, wb_ = 0, sa_ = 0, sb_ = 0, inv_h_ = 0;
};

// n values zeroed in place, four at a time in stores of a known size: the dozen or so past a
// point's groups, where a call to clear them would cost more than the stores.
void zero_values(double* p, int n) {
  int k = 0;
  for (; k + 4 <= n; k += 4) __builtin_memset(p + k, 0, 4 * sizeof(double));
  if (k < n) p[k] = 0.0;
  if (k + 1 < n) p[k + 1] = 0.0;
  if (k + 2 < n) p[k + 2] = 0.0;
}

// The groups of a point's vector at step 1 (as point_values writes them): deformations and
// forces in beam axes interpolated between the ends' values, in element axes as they are,
// the bedding reactions interpolated.
template <int N>
void write_groups(double* to, int groups, double xi, const double* a0, const double* a1,
                  const double* b0, const double* b1, const double* g2, const double* g3,
                  const double* RA, const double* RB) {
  // Two values at a time in the lanes of a vector, each rounded as on its own.
  using Lanes = double __attribute__((vector_size(16)));
  const double u = 1 - xi;
  const Lanes u2 = {u, u}, xi2 = {xi, xi};
  auto lerp = [&](const double* a, const double* b) {
    int k = 0;
    for (; k + 2 <= N; k += 2) {
      Lanes va, vb;
      std::memcpy(&va, a + k, sizeof va);
      std::memcpy(&vb, b + k, sizeof vb);
      const Lanes r = u2 * va + xi2 * vb;
      std::memcpy(to + k, &r, sizeof r);
    }
    for (; k < N; ++k) to[k] = u * a[k] + xi * b[k];
    to += N;
  };
  auto copy = [&](const double* a) {
    for (int k = 0; k < N; ++k) to[k] = a[k];
    to += N;
  };
  if (groups > 0) lerp(a0, a1);
  if (groups > 1) lerp(b0, b1);
  if (groups > 2) copy(g2);
  if (groups > 3) copy(g3);
  if (groups > 4) lerp(RA, RB);
}

// The point's values of every case. `whole` > 0: the point's vectors have `whole` values
// each, one after the other (step 1), and every one of them is written, with zeros where
// the element has none (the values past its groups, the cases past its own), so that the
// caller need not clear them first.
template <bool kWhole>
int point_values(TruvInterval* element, double x, double* out, int nrhs, int step,
                 int case_stride, int whole) {
  TruvElementData* d = Prepare_Element(element);
  if (!d || d->cases.empty()) {
    if (kWhole)
      for (int r = 0; r < nrhs; ++r)
        std::fill_n(out + static_cast<std::ptrdiff_t>(r) * case_stride, whole, 0.0);
    return 0;
  }
  if (kWhole) step = 1;
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count, order = 2 * n;
  const double L = element->xe - element->xa;
  const double xi = L != 0 ? (x - element->xa) / L : 0;
  const int mode = Truv_Iter_Mode;
  const bool second = mode & kIterSecondOrder;
  const bool warping = Get_Problem_Flags() & kDofWarping;
  const int groups = std::min(5, (2 * n + Truv_Extra_Point_Values) / std::max(n, 1));
  // What the point is, whatever the load case: its shape-function values, its section
  // values, the shape of the particular solution and where the torsion values go.
  FE_EvalPoint shapes;
  FE_Eval_Shapes(&Truv_Element_Desc().eval, xi, &shapes);
  TruvSectionValues sv;
  Section_Values_Cached(element, 1, &sv, xi);
  Tilt_Section_Values(d, &sv);
  const Particular particular(*d, sv, xi);
  // Without torsion and second-order terms the deformations and forces are the evaluated
  // fields themselves, the rotations scaled from slopes per unit xi (as Section_Results_At
  // does: phi-y = -e / Lc, phi-z = +e / Lc).
  const bool direct = !second && !(Get_Problem_Flags() & (kDofTorsion | kDofWarping));
  double factor[kDofCodes];
  for (int j = 0; j < n; ++j)
    factor[j] = t.order[j] == 4 ? -d->inverse_Lc : t.order[j] == 5 ? d->inverse_Lc : 1;
  int own[4];
  bool any_own = false;
  for (int k = 0; k < 4; ++k) any_own |= (own[k] = ClcTruv_GetOwnValueIndex(k)) >= 0;
  const bool bedding = (d->spring_flags & 4) && !d->spring_matrices.empty() && L != 0;
  const double* S = d->spring_matrices.data();
  const double bedding_scale = bedding ? d->Lc / L : 0;
  const Element_Columns bedding_a(S, bedding ? n : 0);
  const Element_Columns bedding_b(bedding ? S + n * n : S, bedding ? n : 0);
  const bool tilted = d->geometry_flags & kElemNodeTilt;
  const bool transformed = d->geometry_flags & kElemTransformed;
  const int count = std::min(nrhs, static_cast<int>(d->cases.size()));
  // Every case writes the same entries of the evaluated fields: the others stay zero.
  // Two cases' fields at a time: case r's are pair[r % 2].
  double pair[2][kInterpValues];
  Zero_Doubles(pair[0], shapes.nout);
  Zero_Doubles(pair[1], shapes.nout);
  // Without bedding and tilt the bedding reactions are zero in every case.
  double RA[kDofCodes], RB[kDofCodes];
  const bool zero_reactions = !bedding && !tilted;
  if (zero_reactions)
    for (int j = 0; j < n; ++j) RA[j] = RB[j] = 0;
  const int written = groups * n;
  for (int r = 0; r < count; ++r) {
    TruvElementCase& c = d->cases[r];
    if (r % 2 == 0 && r + 1 < count)
      FE_Eval_Element_Values_Pair(&shapes, c.end_states(), d->cases[r + 1].end_states(), pair[0],
                                  pair[1]);
    else if (r % 2 == 0)
      FE_Eval_Element_Values_From(&shapes, c.end_states(), pair[0]);
    const double* e = pair[r % 2];
    // P1, P2: deformations and section forces in element axes; q0: the pre-deformation.
    double P1[kDofCodes], P2[kDofCodes], q0[kDofCodes];
    double tor[4] = {};
    if (direct) {
      for (int j = 0; j < n; ++j) {
        P1[j] = factor[j] * e[t.order[j]];
        P2[j] = e[7 + t.order[j]];
      }
    } else {
      double def[7], frc[7];
      Section_Results_At(element, &sv, e, mode, def, nullptr, frc, tor);
      for (int j = 0; j < n; ++j) {
        P1[j] = def[t.order[j]];
        P2[j] = frc[t.order[j]];
      }
    }
    if (c.flags & kCaseLineLoads) particular.add(c, P1);
    const bool pre = c.flags & kCasePreDeformed;
    if (pre)
      Interpolate_Element_State(c.predeform_start().data(), c.predeform_end().data(), q0, L, xi);
    else if (second)
      for (int j = 0; j < n; ++j) q0[j] = 0;

    // RA, RB: the bedding reactions of the deformations at both ends' springs.
    if (bedding) {
      double s[kDofCodes];
      for (int j = 0; j < n; ++j) s[j] = P1[j] * bedding_scale;
      bedding_a.times(s, RA);
      bedding_b.times(s, RB);
    } else if (tilted) {
      for (int j = 0; j < n; ++j) RA[j] = RB[j] = 0;
    }
    if (second && pre) {
      Ensure_Displacement_Transform(&c, d->Lc);
      if (!c.pre_deformation_inverse().empty())
        turn_by_blend(c.pre_deformation_inverse(), n, xi, P1, true);
      if (!c.pre_deformation().empty()) turn_by_blend(c.pre_deformation(), n, xi, P2, false);
    }
    if (pre && !Truv_Omit_Load_Deformation) Add_Doubles(q0, P1, n);

    // G2, G3: the same at the nodes' axes, the forces at the deformed position.
    double G2[kDofCodes], G3[kDofCodes];
    const double* g2 = P1;
    const double* g3 = P2;
    if (second) {
      double D[7] = {}, F[7] = {};
      for (int j = 0; j < n; ++j) D[t.order[j]] = P1[j], F[t.order[j]] = P2[j];
      const double vL = t.active[1] ? q0[t.index[1]] : 0;
      const double wL = t.active[2] ? q0[t.index[2]] : 0;
      deformed_forces(D, F, vL, wL, tor, warping);
      for (int j = 0; j < n; ++j) G3[j] = F[t.order[j]];
      g3 = G3;
    }
    if (tilted) {
      Copy_Doubles(P1, G2, n);
      if (g3 != G3) Copy_Doubles(P2, G3, n);
      g2 = G2;
      g3 = G3;
      for (double* v : {G2, G3, RA, RB}) Element_Multiply(d->node_tilt.data(), v, n, true);
    }
    // A, B: both ends' deformations and forces in beam axes, interpolated to the point; the
    // same as the point's own values when the element lies in the beam axes.
    double A[kDofMaxOrder], B[kDofMaxOrder];
    const double* a0 = P1;
    const double* a1 = P1;
    const double* b0 = P2;
    const double* b1 = P2;
    if (transformed) {
      Copy_Doubles(P1, A, n);
      Copy_Doubles(P1, A + n, n);
      Copy_Doubles(P2, B, n);
      Copy_Doubles(P2, B + n, n);
      Element_Multiply(d->Tinv.data(), A, order, true);
      Element_Multiply(d->T.data(), B, order, false);
      a0 = A, a1 = A + n, b0 = B, b1 = B + n;
    }
    double* o = out + static_cast<std::ptrdiff_t>(r) * case_stride;
    if (kWhole && n == 3) {
      // The usual plane problem, its three values per group known here: written in one run.
      write_groups<3>(o, groups, xi, a0, a1, b0, b1, g2, g3, RA, RB);
    } else {
      for (int g = 0; g < groups; ++g) {
        double* to = o + g * n * step;
        switch (g) {
          case 0:
            for (int k = 0; k < n; ++k) to[k * step] = (1 - xi) * a0[k] + xi * a1[k];
            break;
          case 1:
            for (int k = 0; k < n; ++k) to[k * step] = (1 - xi) * b0[k] + xi * b1[k];
            break;
          case 2:
            for (int k = 0; k < n; ++k) to[k * step] = g2[k];
            break;
          case 3:
            for (int k = 0; k < n; ++k) to[k * step] = g3[k];
            break;
          default:
            for (int k = 0; k < n; ++k) to[k * step] = (1 - xi) * RA[k] + xi * RB[k];
            break;
        }
      }
    }
    if (kWhole) zero_values(o + written, whole - written);
    if (any_own)
      for (int k = 0; k < 4; ++k)
        if (own[k] >= 0) o[own[k] * step] = tor[k];
  }
  if (kWhole)
    for (int r = count; r < nrhs; ++r)
      std::fill_n(out + static_cast<std::ptrdiff_t>(r) * case_stride, whole, 0.0);
  return 1;
}

}  // namespace

int Elem_PointValues(TruvInterval* element, double x, double* out, int nrhs, int step,
                     int case_stride) {
  return point_values<false>(element, x, out, nrhs, step, case_stride, 0);
}

int Elem_PointValues_Whole(TruvInterval* element, double x, double* out, int nrhs,
                           int case_stride, int per_point) {
  return point_values<true>(element, x, out, nrhs, 1, case_stride, per_point);
}

int Elem_EndForces(TruvInterval* element, int nrhs, double* node_a, double* node_b, int stride,
                   int step) {
  TruvElementData* d = element ? Prepare_Element(element) : nullptr;
  if (!d || d->cases.empty()) return 0;
  const int n = Truv_Dofs().count, order = 2 * n;
  const bool second = Truv_Iter_Mode & kIterSecondOrder;
  const int count = std::min(nrhs, static_cast<int>(d->cases.size()));
  const bool transformed = d->geometry_flags & kElemTransformed;
  for (int r = 0; r < count; ++r) {
    TruvElementCase& c = d->cases[r];
    const bool pre = second && (c.flags & kCasePreDeformed) && !c.pre_deformation().empty();
    // The stored end forces as they are, or a copy where the case changes them.
    const double* stored = c.end_forces().data();
    if (!(c.flags & kCaseNodalLoads) && !pre && !transformed) {
      for (int j = 0; j < n; ++j) {
        node_a[j * stride + r * step] += stored[j];
        node_b[j * stride + r * step] += stored[n + j];
      }
      continue;
    }
    double f[kDofMaxOrder];
    Copy_Doubles(stored, f, order);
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
    if (pre) {
      Ensure_Displacement_Transform(&c, d->Lc);
      Element_Multiply(c.pre_deformation().data(), f, order, false);
    }
    if (transformed) Element_Multiply(d->T.data(), f, order, false);
    for (int j = 0; j < n; ++j) {
      node_a[j * stride + r * step] += f[j];
      node_b[j * stride + r * step] += f[n + j];
    }
  }
  return 1;
}
