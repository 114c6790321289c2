// The classical method's warping stage (see dwqb_classical_warping.h).
#include "sections/dwqb_classical_warping.h"

#include <algorithm>
#include <cmath>

#include "sections/dwqb_cells.h"
#include "sections/dwqb_model.h"

namespace {

struct Range {
  bool started = false;
  double min = 0, max = 0;
  void take(double v) {
    min = started ? std::min(min, v) : v;
    max = started ? std::max(max, v) : v;
    started = true;
  }
};

// Step 2: the ordinate at the other end of a line leaving the expanded node u, with the cell
// corrections; the line's torsion flow grows with them.
void spread_line(DwqbLine* l, DwqbNode* u, const ClassicalWarpingInput& in) {
  const bool from_start = l->start == u;
  const DwqbNode* v = from_start ? l->end : l->start;
  double w = u->work1;
  if (Dwqb_Curved(l)) {
    // Along the arc: the doubled area its radius from the pole sweeps.
    double swept = 0;
    Dwqb_Course_Pieces(l, [&](double y1, double z1, double y2, double z2) {
      swept += (in.z_P - z1) * (y2 - y1) - (in.y_P - y1) * (z2 - z1);
    });
    w += from_start ? swept : -swept;
  } else {
    w += (in.z_P - u->z) * (v->y - u->y) - (in.y_P - u->y) * (v->z - u->z);
  }
  const std::vector<DwqbCellItem*>& chains = Dwqb_Cell_Chains();
  for (std::size_t k = 0; k < chains.size() && k < in.cell_flows.size(); ++k)
    for (const DwqbCellItem* i = chains[k]; i != nullptr; i = i->next) {
      if (i->line != l) continue;
      const double s = i->first == l->start ? 1 : -1;
      const double x = in.cell_flows[k];
      // omega_end − omega_start shrinks by s·x·L/t.
      w += (from_start ? -1 : 1) * s * x * l->length / l->t_mean;
      if (in.I_T != 0) l->extra += s * x / in.I_T;
      break;
    }
  if (from_start) {
    l->omega_start = u->work1;
    l->omega_end = w;
  } else {
    l->omega_end = u->work1;
    l->omega_start = w;
  }
  DwqbNode* other = from_start ? l->end : l->start;
  other->count = 1;
  other->work1 = w;
}

// Steps 1 and 2: the ordinates about the pole, node by node from the first node.
void spread(const ClassicalWarpingInput& in) {
  for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next) {
    n->count = 0;
    n->work1 = 0;
  }
  std::vector<const DwqbLine*> marked;
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) l->extra = 0;
  if (Dwqb_First_Node() == nullptr) return;
  Dwqb_First_Node()->count = 1;
  auto is_marked = [&](const DwqbLine* l) {
    return std::find(marked.begin(), marked.end(), l) != marked.end();
  };
  for (bool expanded = true; expanded;) {
    expanded = false;
    for (DwqbNode* u = Dwqb_First_Node(); u != nullptr; u = u->next) {
      if (u->count != 1) continue;
      // The lines that start at u, then those that end there.
      for (bool starting : {true, false})
        for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
          if (is_marked(l) || l->start == nullptr || l->end == nullptr) continue;
          if ((starting ? l->start : l->end) != u) continue;
          spread_line(l, u, in);
          marked.push_back(l);
        }
      u->count = 2;
      expanded = true;
    }
  }
}

// The pole the ordinates are taken about.
struct Pole {
  double y, z;
};

// Takes the area-weighted mean off all ordinates about the pole; their range afterwards
// (along an arc the ends of its pieces count too).
Range remove_mean(double A, Pole p) {
  double sum = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    if (!Dwqb_Curved(l)) {
      sum += l->length * l->t_mean * (l->omega_start + l->omega_end) / 2;
      continue;
    }
    Dwqb_Omega_Pieces(l, p.y, p.z, 1, 0, 1,
                      [&](double y1, double z1, double y2, double z2, double w1, double w2) {
                        sum += std::hypot(y2 - y1, z2 - z1) * l->t_mean * (w1 + w2) / 2;
                      });
  }
  const double mean = A != 0 ? sum / A : 0;
  Range r;
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    l->omega_start -= mean;
    l->omega_end -= mean;
    r.take(l->omega_start);
    r.take(l->omega_end);
    if (Dwqb_Curved(l))
      Dwqb_Omega_Pieces(l, p.y, p.z, 1, 0, 1,
                        [&](double, double, double, double, double, double w2) { r.take(w2); });
  }
  return r;
}

// The pieces over which a line's ordinate is linear: the line itself, or its arc's chords.
template <class Piece>
void linear_pieces(const DwqbLine* l, Pole p, Piece piece) {
  if (!Dwqb_Curved(l)) {
    piece(l->length * l->t_mean, l->start->y, l->start->z, l->end->y, l->end->z, l->omega_start,
          l->omega_end);
    return;
  }
  Dwqb_Omega_Pieces(l, p.y, p.z, 1, 0, 1,
                    [&](double y1, double z1, double y2, double z2, double w1, double w2) {
                      piece(std::hypot(y2 - y1, z2 - z1) * l->t_mean, y1, z1, y2, z2, w1, w2);
                    });
}

struct Integrals {
  double yw, zw, ww;
};

// Step 4: ∫yω, ∫zω about the pole and ∫ω², the pieces being linear in ω.
Integrals integrals(const ClassicalWarpingInput& in) {
  Integrals s{0, 0, 0};
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
    linear_pieces(l, {in.y_P, in.z_P},
                  [&](double a, double y1, double z1, double y2, double z2, double ws, double we) {
                    const double ys = y1 - in.y_P, ye = y2 - in.y_P;
                    const double zs = z1 - in.z_P, ze = z2 - in.z_P;
                    s.yw += a * (ys * we + ye * ws + 2 * (ys * ws + ye * we)) / 6;
                    s.zw += a * (zs * we + ze * ws + 2 * (zs * ws + ze * we)) / 6;
                    s.ww += a * (we * we + (we + ws) * ws) / 3;
                  });
  return s;
}

// Step 7: Σ a·[(r_s + r_e)²·(ω_s + ω_e) + 2·(r_s²·ω_s + r_e²·ω_e)], twelve times ∫ω·r² in the
// principal frame about the pole.
double wagner_sum(const ClassicalWarpingInput& in, Pole ordinates) {
  const double c = std::cos(in.alpha), s = std::sin(in.alpha);
  double W = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
    linear_pieces(l, ordinates,
                  [&](double a, double y1, double z1, double y2, double z2, double ws, double we) {
                    const double dys = y1 - in.y_P, dzs = z1 - in.z_P;
                    const double dye = y2 - in.y_P, dze = z2 - in.z_P;
                    const double ys = c * dys + s * dzs, zs = -s * dys + c * dzs;
                    const double ye = c * dye + s * dze, ze = -s * dye + c * dze;
                    W += a * (((ys + ye) * (ys + ye) + (zs + ze) * (zs + ze)) * (ws + we) +
                              2 * ((ys * ys + zs * zs) * ws + (ye * ye + ze * ze) * we));
                  });
  return W;
}

}  // namespace

void Classical_Warping(const ClassicalWarpingInput* input, ClassicalWarpingValues* out) {
  const ClassicalWarpingInput& in = *input;
  ClassicalWarpingValues& o = *out;
  o = ClassicalWarpingValues{};
  spread(in);
  remove_mean(in.A, {in.y_P, in.z_P});
  Range flows;
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) flows.take(l->extra);
  o.flow_min = flows.min;
  o.flow_max = flows.max;

  Integrals s = integrals(in);
  o.I_w = s.ww + (in.y_P - in.y_M) * s.zw + (in.z_M - in.z_P) * s.yw;
  if (std::fabs(o.I_w) < 1e-6) o.I_w = 0;
  auto centre_pole = [&] { return o.I_w + (in.z_S - in.z_M) * s.yw + (in.y_M - in.y_S) * s.zw; };
  o.I_w_centre = centre_pole();

  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    const double dz = in.z_M - in.z_P, dy = in.y_M - in.y_P;
    l->omega_start += (l->start->y - in.y_P) * dz - (l->start->z - in.z_P) * dy;
    l->omega_end += (l->end->y - in.y_P) * dz - (l->end->z - in.z_P) * dy;
  }
  const Range w = remove_mean(in.A, {in.y_M, in.z_M});
  o.omega_min = w.min;
  o.omega_max = w.max;
  o.omega_scale = 1;

  double W = wagner_sum(in, {in.y_M, in.z_M});
  if (std::fabs(o.I_w) > 0.001) o.r_w = W / (12 * o.I_w);
  if ((in.flags & (1 << 3)) && in.I_given > 0 && std::fabs(o.I_w) > 0.001) {
    const double f = std::sqrt(std::fabs(in.I_given / o.I_w));
    for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
      l->omega_start *= f;
      l->omega_end *= f;
    }
    o.omega_min *= f;
    o.omega_max *= f;
    s.yw *= f;
    s.zw *= f;
    W *= f;
    o.I_w = in.I_given;
    o.omega_scale = f;
    o.I_w_centre = centre_pole();
    o.r_w = W / (12 * in.I_given);
  }
  if (std::fabs(in.A) > 0.001) o.i_p2 = (in.I_1 + in.I_2) / in.A;
}
