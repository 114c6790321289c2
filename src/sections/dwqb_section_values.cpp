// The section-value record (see dwqb_section_values.h).
#include "sections/dwqb_section_values.h"

#include <cmath>

namespace {

double reciprocal(double x) { return x != 0 ? 1 / x : 0; }
double over(double a, double b) { return b != 0 ? a / b : 0; }

void walk_line(const DwqbLine& l, ExtentsFrame* frame) {
  for (const DwqbOutlinePiece& p : l.outline) {
    if (!Dwqb_Piece_Used(p)) continue;
    if (p.flags & kPieceCurved)
      Dwqb_Walk_Outline_Piece(&p, 2 * p.segments, Extents_Segment, frame);
    else
      Accumulate_Extents(frame, p.y0, p.z0, p.y1, p.z1);
  }
}

}  // namespace

DwqbResultGroup* Walk_Group_Outline(DwqbResultGroup* group, ExtentsFrame* frame) {
  if (group == nullptr || group->kind != kDwqbGroupKind || group->members == nullptr) return group;
  for (int i = 0; i < group->count; ++i) {
    void* m = group->members[i];
    if (m == nullptr) continue;
    if (*static_cast<int32_t*>(m) == kDwqbGroupKind) {
      Walk_Group_Outline(static_cast<DwqbResultGroup*>(m), frame);
      continue;
    }
    const auto* r = static_cast<const DwqbLineResult*>(m);
    if (r->kind == 1 && r->count == 1 && r->line != nullptr) walk_line(*r->line, frame);
  }
  return group;
}

// The two projections are the stresses per unit bending moment about y and about z:
// σ = (I_z·z − I_yz·y)/D for M_y = 1 and (I_yz·z − I_y·y)/D for M_z = 1, D = I_y·I_z − I_yz².
int Build_Section_Values(DwqbResultGroup* group, const double* sums, OutlineValues* out) {
  OutlineValues& o = *out;
  Outline_Section_Values(sums, &o);
  if (group == nullptr) return 0;
  const CentroidalValues& c = o.c;
  ExtentsFrame f{};
  f.y_ref = c.y_s;
  f.z_ref = c.z_s;
  if (std::fabs(c.alpha) > 1e-6) {  // into the principal frame
    f.rotated = 1;
    f.c = std::cos(c.alpha);
    f.s = -std::sin(c.alpha);
  }
  const double D = c.I_y * c.I_z - c.I_yz * c.I_yz;
  if (D != 0) {
    f.e1 = -c.I_yz / D;
    f.f1 = c.I_z / D;
    f.e2 = -c.I_y / D;
    f.f2 = c.I_yz / D;
  }
  Walk_Group_Outline(group, &f);
  o.W_skew_y_min = reciprocal(f.min[2]);
  o.W_skew_y_max = reciprocal(f.max[2]);
  o.W_skew_z_min = reciprocal(f.min[3]);
  o.W_skew_z_max = reciprocal(f.max[3]);
  o.p1_min = f.min[0];
  o.p1_max = f.max[0];
  o.p2_min = f.min[1];
  o.p2_max = f.max[1];
  o.W_1_min = over(c.I_1, o.p2_min);
  o.W_1_max = over(c.I_1, o.p2_max);
  o.W_2_min = over(c.I_2, o.p1_min);
  o.W_2_max = over(c.I_2, o.p1_max);
  return 0;
}

void Part_Warping_Correction(DwqbResultGroup* part, WarpingCorrectionState* state) {
  WarpingCorrectionState& st = *state;
  const double* v = part->values;
  const double A = v[kValCentreArea];
  const double y = over(v[kValCentreArea + 1], A), z = over(v[kValCentreArea + 2], A);
  double s = over(v[kValOmega], A);
  st.shift.y_P = y;
  st.shift.z_P = z;
  if (st.mode == 1) {
    const double* r = st.reference != nullptr ? st.reference->values : nullptr;
    const double y_R = r != nullptr ? over(r[kValCentreArea + 1], r[kValCentreArea]) : 0;
    const double z_R = r != nullptr ? over(r[kValCentreArea + 2], r[kValCentreArea]) : 0;
    s += (z_R - z) * st.c1 + (y - y_R) * st.c2;
    st.shift.y_P = y_R;
    st.shift.z_P = z_R;
  }
  st.shift.s = s;
  // The reference group first: its shift is reckoned from the part's values before they move.
  if (st.reference != nullptr && st.reference != part) Shift_Warping_Sums(st.reference->values, v, s);
  Shift_Warping_Sums(part->values, v, s);
  if (st.mode == 1) return;
  const double* c = v + kValCentreArea;  // A, ∫y, ∫z, ∫y², ∫yz, ∫z²
  st.I_zz += c[3] - y * c[1];
  st.I_yy += c[5] - z * c[2];
  st.I_yz += c[4] - y * c[2];
  st.S_yw += v[kValOmega + 1];
  st.S_zw += v[kValOmega + 2];
}

// With ω mean-free per part, the pole M moves each part's ordinates by −y_M·(z − z̄) +
// z_M·(y − ȳ); M is the pole for which the section's ordinates are orthogonal to y and z:
// Σ I_zz·z_M − Σ I_yz·y_M = −Σ∫yω and Σ I_yz·z_M − Σ I_yy·y_M = −Σ∫zω.
void Common_Warping_Pole(WarpingCorrectionState* state) {
  WarpingCorrectionState& st = *state;
  double I_yy = st.I_yy, I_zz = st.I_zz, I_yz = st.I_yz, q;
  Principal_Values(&I_yy, &I_zz, &I_yz, &q);
  st.c1 = q * (I_zz * st.S_zw - I_yz * st.S_yw);
  st.c2 = q * (I_yz * st.S_zw - I_yy * st.S_yw);
}

int Part_Warping_Correction_Step(DwqbResultGroup* part, void* state) {
  Part_Warping_Correction(part, static_cast<WarpingCorrectionState*>(state));
  return 1;
}
