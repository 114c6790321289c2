// The outline integration of the line results (see dwqb_line_integration.h).
#include "sections/dwqb_line_integration.h"

#include <algorithm>
#include <cmath>

#include "sections/dwqb_section_values.h"
#include "sections/dwqb_topology.h"

namespace {

bool curved(const DwqbOutlinePiece& p) { return (p.flags & kPieceCurved) != 0; }
int piece_code(const DwqbOutlinePiece& p) { return p.flags & 0xFFFF; }

bool neighbours_at(const DwqbLine& l, bool at_start) {
  return at_start ? (l.start_next != nullptr || l.start_prev != nullptr)
                  : (l.end_next != nullptr || l.end_prev != nullptr);
}

double distance(double y1, double z1, double y2, double z2) { return std::hypot(y2 - y1, z2 - z1); }

void polygon_sums(const DwqbLine& l, double* v) {
  MomentSums sums{};
  for (const DwqbOutlinePiece& p : l.outline) {
    if (!Dwqb_Piece_Used(p)) continue;
    if (curved(p))
      Dwqb_Walk_Outline_Piece(&p, 2 * p.segments, Moments_Segment, &sums);
    else
      Accumulate_Moments(&sums, p.y0, p.z0, p.y1, p.z1);
  }
  std::copy(&sums.A, &sums.A + 14, v);
}

// Face A (pieces 1 to 3) is the line's right side, face B (6 to 8) its left; the pieces at a
// node count only at a free end, as part of the face they close.
void perimeter(const DwqbLine& l, double* v) {
  for (const DwqbOutlinePiece& p : l.outline) {
    if (!Dwqb_Piece_Used(p)) continue;
    const int code = piece_code(p);
    bool right;
    if (code >= 10) {
      v[kValPerimeterOutside] += Outline_Piece_Length(&p);
      continue;
    }
    if (code == 0 || code == 9) {
      if (neighbours_at(l, true)) continue;
      right = true;
    } else if (code == 4 || code == 5) {
      if (neighbours_at(l, false)) continue;
      right = false;
    } else {
      right = code <= 3;
    }
    const DwqbLine* owner = right ? l.right_owner : l.left_owner;
    const int32_t flags = right ? l.right_flags : l.left_flags;
    const bool cell = owner != nullptr && (flags & kSideCell) != 0;
    v[cell ? kValPerimeterCell : kValPerimeterOutside] += Outline_Piece_Length(&p);
  }
}

// Five-point Gauss–Legendre rule on [−1, 1].
constexpr struct {
  double x, w;
} kGauss[] = {{0, 0.5688888888888889},
              {-0.5384693101056831, 0.4786286704993665},
              {0.5384693101056831, 0.4786286704993665},
              {-0.9061798459386640, 0.2369268850561891},
              {0.9061798459386640, 0.2369268850561891}};

// ∫t·y·z², ∫t·y³, ∫t·y²·z, ∫t·z³ over the centre-line strip, on k equal parts of the course
// (k its segment count, 1 to 4).
void third_order(const DwqbLine& l, double* v) {
  const DwqbCurve& c = l.course;
  const int k = std::clamp(c.segments, 1, 4);
  const double t_m = (l.t_start + l.t_end) / 2, dt = l.t_end - l.t_start;
  const double ds = c.length / 2;  // length per unit of τ
  for (int j = 0; j < k; ++j) {
    const double middle = -1 + (2.0 * j + 1) / k;
    for (const auto& g : kGauss) {
      const double tau = middle + g.x / k;
      double y, z;
      Curve_Point(&c, tau, &y, &z);
      const double f = g.w / k * ds * (t_m + dt / 2 * tau);
      v[0] += f * y * z * z;
      v[1] += f * y * y * y;
      v[2] += f * y * y * z;
      v[3] += f * z * z * z;
    }
  }
}

// The torsion share of the wall round a rounding at a connected end: the wall between the
// node and the rounding's tangent point, taken as a strip whose width runs from the width at
// the rounding's midpoint to that at the tangent point.
double rounding_torsion(const DwqbLine& l, int piece) {
  const DwqbOutlinePiece& p = l.outline[piece];
  const bool at_start = piece == 1 || piece == 8;
  const bool tangent_at_end = piece == 1 || piece == 6;
  const double s = tangent_at_end ? p.s1 : p.s0;
  const double ty = tangent_at_end ? p.y1 : p.y0, tz = tangent_at_end ? p.z1 : p.z0;
  const double my = tangent_at_end ? p.y0 : p.y1, mz = tangent_at_end ? p.z0 : p.z1;
  const double L = l.course.length;
  const double F = L / 2 * std::fabs(at_start ? s + 1 : s - 1);
  double cy, cz;
  Curve_Point(&l.course, s, &cy, &cz);
  const double W_tan = 2 * distance(ty, tz, cy, cz);
  // The two rounding midpoints at the node: piece 1's start and piece 8's end, or piece 3's
  // end and piece 6's start.
  const DwqbOutlinePiece& a = l.outline[at_start ? 1 : 3];
  const DwqbOutlinePiece& b = l.outline[at_start ? 8 : 6];
  const double mid_gap = at_start ? distance(a.y0, a.z0, b.y1, b.z1) : distance(a.y1, a.z1, b.y0, b.z0);
  const DwqbNode& node = at_start ? *l.start : *l.end;
  const double W_mid = std::min(mid_gap, 2 * distance(node.y, node.z, my, mz));
  const double N = Outline_Piece_Length(&p);
  const double R = (W_mid + W_tan) / 2, S = W_tan - W_mid;
  double share = R * (S * S / 4 + R * R) * (N + F) / 12;
  if (piece == 6) {
    const double X = (W_tan + l.t_end) / 2, Y = W_tan - l.t_end;
    share -= X * (Y * Y / 4 + X * X) * F / 6;
  }
  return share;
}

void integrate_line(DwqbLineResult& r) {
  const DwqbLine& l = *r.line;
  double* v = r.values;
  polygon_sums(l, v);
  if (r.kind == 1) perimeter(l, v);
  v[kValThickness] = std::min(l.t_start, l.t_end);
  v[kValThickness + 1] = std::max(l.t_start, l.t_end);
  double* s = v + kValCentreArea;  // A, ∫y, ∫z, ∫y², ∫yz, ∫z²
  Line_Partial_Values(&l, &s[0], &s[1], 1, &s[2], &s[3], &s[5], &s[4]);
  third_order(l, v + kValThirdOrder);
  const double t_m = (l.t_start + l.t_end) / 2, dt = l.t_end - l.t_start;
  v[kValTorsion] = t_m * (dt * dt / 4 + t_m * t_m) * l.course.length / 3;
  v[kValTorsionJoints] = v[kValTorsion];
  for (int piece : {1, 8, 3, 6}) {
    const bool at_start = piece == 1 || piece == 8;
    if (neighbours_at(l, at_start) && (l.outline[piece].flags & kPieceExists))
      v[kValTorsionJoints] += rounding_torsion(l, piece);
  }
}

// Twice the area swept by the course about the origin: the chord's triangle, less twice the
// circular segment for an arc bulging to the left.
double swept_area(const DwqbLine& l) {
  const DwqbCurve& c = l.course;
  double twice = c.y_a * c.z_e - c.y_e * c.z_a;
  if (c.half_angle != 0) twice -= c.radius * c.radius * (2 * c.half_angle - std::sin(2 * c.half_angle));
  return twice;
}

constexpr double kInterior[] = {-0.6, -0.2, 0.2, 0.6};

}  // namespace

double Outline_Piece_Length(const DwqbOutlinePiece* piece) {
  if (piece == nullptr) return 0;
  if (!curved(*piece)) return distance(piece->y0, piece->z0, piece->y1, piece->z1);
  double length = 0;
  Dwqb_Walk_Outline_Piece(piece, 2 * piece->segments, Segment_Length, &length);
  return length;
}

int Integrate_Line_Results() {
  DwqbResults& results = Dwqb_Results();
  DwqbResultGroup* all = results.lines;
  if (all == nullptr || all->members == nullptr) return 1;
  for (int i = 0; i < all->count; ++i) {
    auto* r = static_cast<DwqbLineResult*>(all->members[i]);
    if (r == nullptr) continue;
    std::fill(r->values, r->values + kDwqbResultValues, 0.0);
    if ((r->kind == 1 || r->kind == 2) && r->count == 1 && r->line != nullptr) integrate_line(*r);
  }
  DwqbResultGroup* section = results.section;
  Sum_Group_Values(section);
  if (section != nullptr) {
    if (results.outline != nullptr) Build_Section_Values(section, section->values, results.outline);
    if (results.centroidal != nullptr) Centroidal_Values(section->values, results.centroidal);
  }
  return 1;
}

int Line_Open_Shear_Flow(const DwqbShearEntry* entry, const CentroidalValues* section) {
  if (entry == nullptr || entry->line == nullptr || entry->line->result == nullptr) return 1;
  DwqbLine& l = *entry->line;
  double* x = l.result->extra;
  std::fill(x, x + kDwqbLineExtras, 0.0);
  const CentroidalValues s = section != nullptr ? *section : CentroidalValues{};
  const double* v = l.result->values + kValCentreArea;
  const double Sy = v[1] - s.y_s * v[0], Sz = v[2] - s.z_s * v[0];
  x[kExtraOmega + 1] = swept_area(l);
  const double c = std::cos(s.alpha), sn = std::sin(s.alpha);
  for (int i = 0; i < 4; ++i) {
    const double tau = kInterior[i], share = (tau + 1) / 2;
    double A, sy, sz;
    Line_Partial_Values(&l, &A, &sy, tau, &sz, nullptr, nullptr, nullptr);
    const double dy = sy - s.y_s * A - share * Sy, dz = sz - s.z_s * A - share * Sz;
    x[kExtraFlow1 + 2 + i] = c * dy + sn * dz;
    x[kExtraFlow2 + 2 + i] = -sn * dy + c * dz;
  }
  const double d1 = c * Sy + sn * Sz, d2 = -sn * Sy + c * Sz;
  const bool backward = (entry->flags & kShearBackward) != 0;
  DwqbNode* from = backward ? l.end : l.start;
  DwqbNode* to = backward ? l.start : l.end;
  const bool cut = (entry->flags & kShearCellCut) != 0;
  const double q1 = cut ? 0 : from->flow_a, q2 = cut ? 0 : from->flow_b;
  // Stored along the line; a backward entry runs against it.
  const double sign = backward ? -1 : 1;
  x[kExtraFlow1 + (backward ? 1 : 0)] = sign * q1;
  x[kExtraFlow1 + (backward ? 0 : 1)] = sign * (q1 + d1);
  x[kExtraFlow2 + (backward ? 1 : 0)] = sign * q2;
  x[kExtraFlow2 + (backward ? 0 : 1)] = sign * (q2 + d2);
  from->mark |= kNodePassed;
  to->mark |= kNodePassed;
  to->flow_a += q1 + d1;
  to->flow_b += q2 + d2;
  return 1;
}
