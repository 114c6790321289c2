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
