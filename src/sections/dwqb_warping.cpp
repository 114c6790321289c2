// Warping ordinates, warping constant and shear centre (see dwqb_warping.h).
#include "sections/dwqb_warping.h"

#include <algorithm>
#include <cmath>

#include "base/console.h"
#include "sections/dwqb_flows.h"
#include "sections/dwqb_integrals.h"
#include "sections/dwqb_line_integration.h"
#include "sections/dwqb_section_values.h"
#include "sections/dwqb_walker.h"

namespace {

double* omega(DwqbLine* l) { return l->result->extra + kExtraOmega; }

// The cells' circulating flow of the line. The shear-flow stage scales the torsion flows to
// a unit torque once the cells are solved; the ordinate needs the cell's own flow, the one
// that ω_e was corrected with, so the scaling is undone by the section's cell torsion.
double circulating_flow(const DwqbLine& l) {
  const double q = l.result->extra[kExtraTorsionFlow + 1];
  const DwqbResultGroup* s = Dwqb_Results().section;
  const double T = s != nullptr ? s->values[kValTorsion + 1] : 0;
  return T > 0 ? q * T : q;
}

// ∫ds/t from the line's start to τ.
double flexibility_to(const DwqbLine& l, double tau) {
  const DwqbCurve& c = l.course;
  const double covered = (tau + 1) / 2;
  double sum = 0;
  for (int i = 0; i < 5; ++i) {
    const double p = covered * (1 + kDwqbGaussNode[i]) - 1;
    const double t = 2 * (c.h_mean + c.h_slope * p);
    if (t != 0) sum += kDwqbGaussWeight[i] * covered * c.length / t;
  }
  return sum;
}

DwqbLineResult* member(DwqbResultGroup* g, int i) {
  void* m = g->members[i];
  if (m == nullptr || *static_cast<int32_t*>(m) == kDwqbGroupKind) return nullptr;
  return static_cast<DwqbLineResult*>(m);
}

// Moves the line's pair so that its ordinate at one end takes the node's.
void match(DwqbLine* l, bool at_start, double node_omega) {
  double* w = omega(l);
  const double d = node_omega - w[at_start ? 0 : 1];
  w[0] += d;
  w[1] += d;
}

bool known(const DwqbNode* n) { return (n->mark & kNodeOmegaKnown) != 0; }

void make_known(DwqbNode* n, double w) {
  n->mark |= kNodeOmegaKnown;
  n->work1 = w;
}

// The seed of the propagation: the node of the first entry whose line has one.
void seed(DwqbResultGroup* part) {
  for (int i = 0; i < part->shear_count; ++i) {
    const DwqbShearEntry& e = part->shear[i];
    DwqbLine* l = e.line;
    if (l == nullptr || l->result == nullptr || (l->start == nullptr && l->end == nullptr)) continue;
    bool at_start;
    if (e.flags & kShearCellCut)
      at_start = (e.flags & kShearBackward) != 0;
    else
      at_start = l->start != nullptr;
    if ((at_start ? l->start : l->end) == nullptr) at_start = !at_start;
    make_known(at_start ? l->start : l->end, omega(l)[at_start ? 0 : 1]);
    return;
  }
}

// One sweep over the entries not yet placed; the number placed.
int sweep(DwqbResultGroup* part) {
  int placed = 0;
  for (int i = 0; i < part->shear_count; ++i) {
    DwqbShearEntry& e = part->shear[i];
    DwqbLine* l = e.line;
    if ((e.flags & kShearPlaced) || l == nullptr || l->result == nullptr || l->start == nullptr ||
        l->end == nullptr)
      continue;
    if (e.flags & kShearCellCut) {
      // The cut through a cell is matched at one end only: the jump of ω round the cell
      // stays at the cut.
      const bool at_start = (e.flags & kShearBackward) != 0;
      DwqbNode* n = at_start ? l->start : l->end;
      if (!known(n)) continue;
      match(l, at_start, n->work1);
    } else {
      const bool s = known(l->start), t = known(l->end);
      if (s == t) continue;
      match(l, s, s ? l->start->work1 : l->end->work1);
      if (s)
        make_known(l->end, omega(l)[1]);
      else
        make_known(l->start, omega(l)[0]);
    }
    e.flags |= kShearPlaced;
    ++placed;
  }
  return placed;
}

// Values 28 … 34 of a straight strip of nearly constant thickness, ω linear along it.
void straight_integrals(const DwqbLine& l, double* v) {
  const DwqbCurve& c = l.course;
  const double* w = l.result->extra + kExtraOmega;
  const double d = w[1] - w[0], wm = (w[0] + w[1]) / 2;
  const double t = 2 * c.h_mean, B = 4 * c.h_slope, L = c.length;
  const double y = (c.y_a + c.y_e) / 2, z = (c.z_a + c.z_e) / 2;
  const double dy = c.y_e - c.y_a, dz = c.z_e - c.z_a;
  v[0] = L * (d * B / 12 + wm * t);
  v[1] = L * ((B * (d * y + wm * dy) + d * dy * t) / 12 + wm * y * t);
  v[2] = L * ((B * (d * z + wm * dz) + d * dz * t) / 12 + wm * z * t);
  v[3] = L * ((2 * B * wm + d * t) * d / 12 + t * wm * wm);
  v[4] = L * ((B * (d * y * y + 2 * wm * y * dy) + (wm * dy * dy + 2 * d * y * dy) * t) / 12 +
              t * wm * y * y + dy * dy * d * B / 80);
  v[5] = L * ((B * (d * y * z + wm * (y * dz + z * dy)) + t * (wm * dy * dz + d * (y * dz + z * dy))) / 12 +
              t * wm * y * z + dy * dz * d * B / 80);
  v[6] = L * ((B * (d * z * z + 2 * wm * z * dz) + (wm * dz * dz + 2 * d * z * dz) * t) / 12 +
              t * wm * z * z + dz * dz * d * B / 80);
}

void gauss_integrals(const DwqbLine& l, double* v) {
  const DwqbCurve& c = l.course;
  Dwqb_Gauss(-1, 1, Dwqb_Line_Parts(&l), [&](double tau, double weight) {
    double y, z;
    Curve_Point(&c, tau, &y, &z);
    const double w = Warping_At(&l, tau);
    const double f = weight * 2 * (c.h_mean + c.h_slope * tau) * c.length / 2;
    v[0] += f * w;
    v[1] += f * y * w;
    v[2] += f * z * w;
    v[3] += f * w * w;
    v[4] += f * w * y * y;
    v[5] += f * w * y * z;
    v[6] += f * w * z * z;
  });
}

void line_integrals(DwqbLineResult& r) {
  const DwqbLine& l = *r.line;
  double* v = r.values + kValOmega;
  std::fill(v, v + 7, 0.0);
  const DwqbCurve& c = l.course;
  if (c.half_angle == 0 && std::fabs(c.h_slope) <= 0.0001 * std::fabs(c.h_mean))
    straight_integrals(l, v);
  else
    gauss_integrals(l, v);
}

int correction_step(DwqbResultGroup* part, void* state) {
  return Part_Warping_Correction_Step(part, state);
}

int section_shear_centre(DwqbResultGroup* section, void* record) {
  auto& r = *static_cast<WarpingFlowRecord*>(record);
  Section_Shear_Centre(section, &r.section);
  return 1;
}

int group_shear_centre(DwqbResultGroup* part, void* record) {
  auto& r = *static_cast<WarpingFlowRecord*>(record);
  Group_Shear_Centre(part, &r.part);
  r.started = 0;
  r.omega_min = r.omega_max = 0;
  return 1;
}

}  // namespace

double Warping_At(const DwqbLine* line, double tau) {
  if (line == nullptr || line->result == nullptr) return 0;
  const DwqbCurve& c = line->course;
  double w = line->result->extra[kExtraOmega];
  if (c.half_angle == 0) {
    w += (c.y_a * (c.z_e - c.z_a) - c.z_a * (c.y_e - c.y_a)) * (tau + 1) / 2;
  } else {
    double y, z;
    Curve_Point(&c, tau, &y, &z);
    w += c.y_m * (z - c.z_a) - c.z_m * (y - c.y_a) - (tau + 1) * c.half_angle * c.radius * c.radius;
  }
  const double q = circulating_flow(*line);
  if (q != 0) w -= q * flexibility_to(*line, tau);
  return w;
}

void _Calc_Part_Warping(DwqbResultGroup* part) {
  if (part == nullptr || part->shear == nullptr) return;
  for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next) {
    n->mark &= ~kNodeOmegaKnown;
    n->work1 = 0;
  }
  for (int i = 0; i < part->shear_count; ++i) part->shear[i].flags &= ~kShearPlaced;
  seed(part);
  int placed = 0;
  for (int more = sweep(part); more > 0; more = sweep(part)) placed += more;
  if (placed != part->shear_count)
    Console_Printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", placed, part->shear_count);
  // The mark is a working flag of this walk; the entries keep the flags of their sequences.
  for (int i = 0; i < part->shear_count; ++i) part->shear[i].flags &= ~kShearPlaced;
}

int Shift_Line_Warping(DwqbShearEntry* entry, void* shift) {
  if (entry == nullptr || entry->line == nullptr || entry->line->result == nullptr) return 1;
  const WarpingShift& k = *static_cast<const WarpingShift*>(shift);
  DwqbLineResult& r = *entry->line->result;
  const double s = k.s;
  r.extra[kExtraOmega] -= s;
  r.extra[kExtraOmega + 1] -= s;
  r.extra[kExtraReference] = k.y_P;
  r.extra[kExtraReference + 1] = k.z_P;
  Shift_Warping_Sums(r.values, r.values, s);
  return 1;
}

void Shift_Warping_Sums(double* values, const double* basis, double s) {
  const double* c = basis + kValCentreArea;  // A, ∫y, ∫z, ∫y², ∫yz, ∫z²
  double* w = values + kValOmega;            // ∫ω, ∫yω, ∫zω, ∫ω², ∫ωy², ∫ωyz, ∫ωz²
  w[3] += s * (s * c[0] - 2 * basis[kValOmega]);
  w[0] -= s * c[0];
  w[1] -= s * c[1];
  w[2] -= s * c[2];
  w[4] -= s * c[3];
  w[5] -= s * c[4];
  w[6] -= s * c[5];
}

int Part_Warping_Flows(DwqbShearEntry* entry, void* record) {
  if (entry == nullptr || entry->line == nullptr || entry->line->result == nullptr) return 1;
  auto& rec = *static_cast<WarpingFlowRecord*>(record);
  DwqbLine& l = *entry->line;
  DwqbLineResult& r = *l.result;
  const double y_M = rec.section.y_M, z_M = rec.section.z_M;
  const int n = Dwqb_Line_Parts(&l);
  // ∫ω·t ds from the line's start to τ, ω about the shear centre.
  auto moment_to = [&](double tau) {
    double sum = 0;
    Dwqb_Gauss(-1, tau, n, [&](double p, double weight) {
      double v[5] = {0, 0, 0, 0, 0};
      Stress_At(&l, 0, v, p, y_M, z_M, 0);
      const double t = 2 * (l.course.h_mean + l.course.h_slope * p);
      sum += weight * t * v[0] * l.course.length / 2;
    });
    return sum;
  };
  const double e = moment_to(1);
  double* q = r.extra + kExtraWarpingFlow;
  constexpr double kInterior[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int i = 0; i < 4; ++i) q[2 + i] = moment_to(kInterior[i]) - (kInterior[i] + 1) / 2 * e;
  const bool backward = (entry->flags & kShearBackward) != 0;
  DwqbNode* from = backward ? l.end : l.start;
  DwqbNode* to = backward ? l.start : l.end;
  const double S = (entry->flags & kShearCellCut) || from == nullptr ? 0 : from->work2;
  if (backward) {
    q[0] = -(S + e);
    q[1] = -S;
  } else {
    q[0] = S;
    q[1] = S + e;
  }
  if (from != nullptr) from->mark |= kNodePassed;
  if (to != nullptr) {
    to->mark |= kNodePassed;
    to->work2 += S + e;
  }
  bool first = true;
  double lo = 0, hi = 0;
  for (int k = -11; k <= 11; k += 2) {
    double v[5] = {0, 0, 0, 0, 0};
    Stress_At(&l, 0, v, k / 11.0, y_M, z_M, 0);
    lo = first ? v[0] : std::min(lo, v[0]);
    hi = first ? v[0] : std::max(hi, v[0]);
    first = false;
  }
  r.values[kValOmegaExtremes] = lo;
  r.values[kValOmegaExtremes + 1] = hi;
  rec.omega_min = rec.started ? std::min(rec.omega_min, lo) : lo;
  rec.omega_max = rec.started ? std::max(rec.omega_max, hi) : hi;
  rec.started = 1;
  return 1;
}

void Shear_Centre_Values(const double* sums, ShearCentreValues* out) {
  ShearCentreValues& o = *out;
  o = ShearCentreValues{};
  const double* v = sums;
  const double A = v[18], Sy = v[19], Sz = v[20], Syy = v[21], Syz = v[22], Szz = v[23];
  if (A == 0) return;
  const double Sw = v[28], Syw = v[29], Szw = v[30], Sww = v[31];
  const double ys = Sy / A, zs = Sz / A, wm = Sw / A;
  double I_yy = Szz - zs * Sz, I_zz = Syy - ys * Sy, P = ys * Sz - Syz;
  const double I_zw = Szw - zs * Sw, N = ys * Sw - Syw;
  o.D = zs * Syz + Szw - wm * Sz - ys * Szz - zs * Sw;
  o.E = zs * Syy + Syw - wm * Sy - ys * Syz - ys * Sw;
  double q;
  double G = 0, H = 0;
  if (Principal_Values(&I_yy, &I_zz, &P, &q) == 1) {
    o.y_M = q * (I_zw * I_zz - P * N);
    o.z_M = q * (N * I_yy - I_zw * P);
    G = o.D * (o.y_M - ys);
    H = o.E * (zs - o.z_M);
  } else {
    o.y_M = ys;
    o.z_M = zs;
  }
  o.I_w = Sww - A * wm * wm - o.y_M * I_zw - o.z_M * N;
  if (o.I_w < (v[kValTorsion] + v[kValTorsion + 1]) * A * 1e-6) {
    o.I_w = 0;
    o.I_w_total = G + H;
  } else {
    o.I_w_total = o.I_w + G + H;
    const double y_r2 = v[25] + v[24], z_r2 = v[26] + v[27], r2 = Syy + Szz;
    const double w_r2 = v[32] + v[34];
    o.r_w = (w_r2 - o.y_M * z_r2 - (ys * o.z_M + wm - o.y_M * zs) * r2 + o.z_M * y_r2) / o.I_w;
  }
  o.omega_min = v[kValOmegaExtremes];
  o.omega_max = v[kValOmegaExtremes + 1];
}

void Group_Shear_Centre(DwqbResultGroup* group, ShearCentreValues* out) {
  *out = ShearCentreValues{};
  if (group != nullptr) Shear_Centre_Values(group->values, out);
}

void Section_Shear_Centre(DwqbResultGroup* group, ShearCentreValues* out) {
  Group_Shear_Centre(group, out);
  if (group != nullptr) {
    const double A = group->values[kValCentreArea];
    if (1e-6 * std::fabs(A * A * A) > std::fabs(out->I_w)) out->I_w = 0;
  }
  for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next) {
    n->count = n->degree;
    n->mark = 0;
    n->work1 = n->flow_a = n->flow_b = n->work2 = 0;
  }
}

int Warping_Integral_Stage() {
  DwqbResults& results = Dwqb_Results();
  DwqbResultGroup* all = results.lines;
  DwqbResultGroup* section = results.section;
  if (all == nullptr || section == nullptr) return 1;
  for (int i = 0; i < all->count; ++i)
    if (DwqbLineResult* r = member(all, i); r != nullptr && r->line != nullptr) line_integrals(*r);
  Sum_Group_Totals(section);

  WarpingCorrectionState state{};
  state.reference = section;
  ResultVisitor v;
  v.group = correction_step;
  v.user_g = &state;
  v.entry = Shift_Line_Warping;
  v.user_e = &state.shift;
  Walk_Result_Buffer(&v);
  if (section->count >= 2) {
    // Parts warp each on their own but twist together: their ordinates are made mean-free
    // about the one pole they share.
    Common_Warping_Pole(&state);
    state.mode = 1;
    Walk_Result_Buffer(&v);
  }
  if (results.shear_centre != nullptr) Shear_Centre_Values(section->values, results.shear_centre);
  // The line ordinates as the caller reads them.
  for (int i = 0; i < all->count; ++i)
    if (DwqbLineResult* r = member(all, i); r != nullptr && r->line != nullptr) {
      r->line->omega_start = r->extra[kExtraOmega];
      r->line->omega_end = r->extra[kExtraOmega + 1];
    }
  return 1;
}

int Warping_Flow_Stage() {
  DwqbResults& results = Dwqb_Results();
  DwqbResultGroup* section = results.section;
  if (section == nullptr) return 1;
  WarpingFlowRecord record{};
  ResultVisitor v;
  v.start = section_shear_centre;
  v.user = &record;
  v.group = group_shear_centre;
  v.user_g = &record;
  v.entry = Part_Warping_Flows;
  v.user_e = &record;
  v.group_end = Warping_Flow_Part;
  Walk_Result_Buffer(&v);
  double* s = section->values;
  s[kValWarpingFlow] = record.f_y;
  s[kValWarpingFlow + 1] = record.f_z;
  s[kValWarpingWork] = (s[kValTorsion] + s[kValTorsion + 1]) * record.flow_squared_over_t;
  if (results.shear_centre != nullptr) Shear_Centre_Values(s, results.shear_centre);
  return 1;
}
