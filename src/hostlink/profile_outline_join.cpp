// Closed outlines from an analysed profile model (see profile_outline.h): the outline pieces
// of every wall line are sampled into chains, one per side of a line, and the chains are
// joined around the nodes into closed outlines with their areas, outer outlines and holes.
// Also the store itself, the area of a chain with circular segments and the sorting into
// outer outlines and holes that the other builders share.
//
// Module state: the one outline store (Profile_Outline_Store).
#include <algorithm>
#include <cmath>
#include <utility>

#include "hostlink/profile_library.h"
#include "hostlink/profile_outline.h"
#include "hostlink/profile_outline_shared.h"

namespace {

constexpr double kPi = 3.141592654;
constexpr double kJoinDistance2 = 1e-6;        // 0.001 squared: chains meet at a joint
constexpr double kCoincidentDistance2 = 1e-10;  // 1e-5 squared: one point twice
constexpr double kMinChord2 = 1e-8;            // shorter chords carry no segment

double distance2(const UmrissPunkt& a, const UmrissPunkt& b) {
  const double dy = b.y - a.y, dz = b.z - a.z;
  return dy * dy + dz * dz;
}

// Points a used piece gives and the parameter step between them (Collect step 5).
struct Sampling {
  int n;
  double d;
};

Sampling sampling(const ProfileOutlinePiece& p, int index, int mode) {
  if (!(p.flags & kProfilePieceCurved) || p.points < 2) return {1, 0};
  const int c = p.points;
  if (index == 2 || index == 7) {
    if (mode == 1) return {2 * c, 2.0 / (2 * c)};
    if (mode == 2) return {6, 1.0 / 3};
    return {c, 2.0 / c};
  }
  if (mode == 0 || mode == 2) return {2, 1};
  return {c, 2.0 / c};
}

// The angle at which line l leaves node n: towards its other node, or along the tangent of
// its arc at n.
double leaving_angle(const ProfilModell* m, const ProfilLinie* l, int n) {
  const ProfilKnoten* at = m->nodes[n];
  const ProfilKnoten* other = m->nodes[l->start == n ? l->end : l->start];
  double dy = other->y - at->y, dz = other->z - at->z;
  const double h = l->rise;
  const ProfilKnoten* s = m->nodes[l->start];
  const ProfilKnoten* e = m->nodes[l->end];
  const double cy = e->y - s->y, cz = e->z - s->z, c = std::hypot(cy, cz);
  if (h != 0 && c > 0) {
    // The arc's midpoint lies at the rise along the left normal of the chord, its centre
    // R - h behind it; the tangent at n is normal to the radius, turned towards the arc.
    const double r = (h * h + c * c / 4) / (2 * h);
    const double ny = -cz / c, nz = cy / c;
    const double my = (s->y + e->y) / 2 + h * ny, mz = (s->z + e->z) / 2 + h * nz;
    const double oy = my - r * ny, oz = mz - r * nz;
    double ty = -(at->z - oz), tz = at->y - oy;
    if (ty * (my - at->y) + tz * (mz - at->z) < 0) ty = -ty, tz = -tz;
    dy = ty, dz = tz;
  }
  return std::atan2(dz, dy);
}

// The slot that continues the outline arriving at the end of the chain in slot `slot`, or
// -1 when the node holds nothing to turn to.
int continuation(const ProfilModell* m, int slot) {
  const int k = slot / 2;
  const ProfilLinie* arriving = m->lines[k];
  const int node = slot % 2 == 0 ? arriving->end : arriving->start;
  auto known = [m](int n) { return n >= 0 && n < m->node_count; };
  if (!known(node)) return -1;
  struct Leaving {
    double angle;
    int line, ends_here;
  };
  std::vector<Leaving> at;
  const int count = m->nodes[node]->line_count;
  for (int i = 0; i < m->line_count && static_cast<int>(at.size()) < count; ++i) {
    const ProfilLinie* l = m->lines[i];
    if ((l->start != node && l->end != node) || !known(l->start) || !known(l->end)) continue;
    at.push_back({leaving_angle(m, l, node), i, l->start == node ? 0 : 1});
  }
  std::stable_sort(at.begin(), at.end(),
                   [](const Leaving& a, const Leaving& b) { return a.angle < b.angle; });
  for (std::size_t j = 0; j < at.size(); ++j)
    if (at[j].line == k) {
      const Leaving& next = at[(j + 1) % at.size()];
      return 2 * next.line + next.ends_here;
    }
  return -1;
}

// Walks from the chain of start slot i around the nodes until the outline closes or no
// chain continues it. Every step empties a slot, so the walk ends.
void join_from(const ProfilModell* m, std::vector<UmrissKette>& slots, int i) {
  UmrissKette& chain = slots[i];
  int last = i;
  for (;;) {
    const int next = continuation(m, last);
    if (next < 0 || next >= static_cast<int>(slots.size()) || slots[next].empty()) return;
    UmrissKette& more = slots[next];
    const UmrissPunkt q = more.front();
    if (next == i) {
      if (distance2(chain.back(), q) >= kJoinDistance2) chain.push_back({q.y, q.z, 0});
      return;
    }
    const bool meets = distance2(chain.back(), q) < kJoinDistance2;
    chain.insert(chain.end(), more.begin() + (meets ? 1 : 0), more.end());
    const bool single = more.size() == 1;
    more.clear();
    if (meets && single) return;
    last = next;
  }
}

void drop_coincident_points(UmrissKette& chain) {
  if (chain.empty()) return;
  UmrissKette kept{chain.front()};
  for (std::size_t j = 1; j < chain.size(); ++j)
    if (distance2(kept.back(), chain[j]) >= kCoincidentDistance2) kept.push_back(chain[j]);
  chain = std::move(kept);
}

// Mode 2: every arc marker between two points is replaced by the rise of the arc through
// the three points, kept on the point before it.
void markers_to_rises(UmrissKette& chain) {
  if (chain.size() < 3) return;
  UmrissKette kept{chain.front()};
  for (std::size_t j = 1; j < chain.size(); ++j) {
    const UmrissPunkt& p = chain[j];
    if (p.third > 0 && j + 1 < chain.size()) {
      UmrissPunkt& before = kept.back();
      const UmrissPunkt& after = chain[j + 1];
      const double cy = after.y - before.y, cz = after.z - before.z;
      const double c = std::sqrt(cy * cy + cz * cz);
      before.third = c > 0 ? (cy * (p.z - before.z) - cz * (p.y - before.y)) / c : 0;
      continue;
    }
    kept.push_back(p);
  }
  chain = std::move(kept);
}

}  // namespace

UmrissSpeicher& Profile_Outline_Store() {
  static UmrissSpeicher s;
  return s;
}

void Widen_Outline_Extent(const UmrissKette& chain, bool* first) {
  UmrissSpeicher& s = Profile_Outline_Store();
  for (const UmrissPunkt& p : chain) {
    if (*first) {
      s.y_min = s.y_max = p.y;
      s.z_min = s.z_max = p.z;
      *first = false;
      continue;
    }
    s.y_min = std::min(s.y_min, p.y);
    s.y_max = std::max(s.y_max, p.y);
    s.z_min = std::min(s.z_min, p.z);
    s.z_max = std::max(s.z_max, p.z);
  }
}

double Circular_Segment_Term(double chord, double rise) {
  if (rise == 0 || chord * chord < kMinChord2) return 0;
  const double o = std::fabs(rise);
  double twice;
  if (std::fabs(chord - 2 * o) / chord < 1e-4) {
    twice = kPi * o * o;
  } else {
    const double l = chord / 2, r = (o * o + l * l) / (2 * o);
    const double d = std::sqrt(std::max(0.0, r * r - l * l));
    const double cut = r * r * std::asin(std::min(1.0, l / r)) - l * d;
    twice = chord > 2 * o ? 2 * cut : 2 * (kPi * r * r - cut);
  }
  return rise > 0 ? -twice : twice;
}

double Chain_Area(const UmrissKette& chain) {
  double sum = 0;
  for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
    const UmrissPunkt& q = chain[j];
    const UmrissPunkt& r = chain[j + 1];
    sum += q.y * r.z - q.z * r.y;
    sum += Circular_Segment_Term(std::hypot(r.y - q.y, r.z - q.z), q.third);
  }
  return sum / 2;
}

int Sort_Outer_Outlines() {
  UmrissSpeicher& s = Profile_Outline_Store();
  s.outer.clear();
  s.total_area = 0;
  for (std::size_t i = 0; i < s.outlines.size(); ++i)
    if (s.outlines[i].area > 0) {
      s.outer.push_back({static_cast<int32_t>(i), s.outlines[i].area, {}});
      s.total_area += s.outlines[i].area;
    }
  for (Aussenumriss& a : s.outer) {
    const UmrissKette& around = s.outlines[a.outline].chain;
    for (std::size_t i = 0; i < s.outlines.size(); ++i) {
      const Umriss& hole = s.outlines[i];
      if (!(hole.area < 0) || hole.chain.empty()) continue;
      if (!Point_In_Outline(around, hole.chain.front().y, hole.chain.front().z)) continue;
      a.holes.push_back(static_cast<int32_t>(i));
      a.net_area += hole.area;
      s.total_area += hole.area;
    }
  }
  return static_cast<int>(s.outer.size());
}

int Collect_Profile_Outline_Pieces(const ProfilModell* model, int mode) {
  UmrissSpeicher& s = Profile_Outline_Store();
  const ProfileLibraryHooks& h = Profile_Library_Hooks();
  if (!model || !h.dwqb_get_values || !h.dwqb_get_line_result || !h.dwqb_line_point) return 0;
  if (!Describe_ProfilModell(model)) return 0;
  double yc = 0, zc = 0;
  if (!h.dwqb_get_values(&yc, &zc) || model->line_count <= 0) return 0;
  s.slots.assign(2 * static_cast<std::size_t>(model->line_count), {});
  int counter = 0;
  for (int k = 0; k < model->line_count; ++k) {
    ProfileOutlinePiece pieces[kProfileOutlinePieces] = {};
    if (!h.dwqb_get_line_result(k, pieces)) {
      ++counter;
      continue;
    }
    // Pieces 1 to 4 run along the first side, 6 to 9 along the second; piece 0 is left out.
    int slot = counter;
    for (int p = 1; p < kProfileOutlinePieces; ++p) {
      if (p == 5) {
        ++slot;
        continue;
      }
      if (!Profile_Piece_Used(pieces[p])) continue;
      const Sampling smp = sampling(pieces[p], p, mode);
      for (int j = 0; j < smp.n; ++j) {
        double y = 0, z = 0;
        h.dwqb_line_point(-1 + j * smp.d, pieces[p].piece, &y, &z);
        const double third = mode == 2 && j % 2 == 1 ? 1.0 : 0.0;
        s.slots[slot].push_back({y - yc, z - zc, third});
      }
    }
    counter = slot + 1;
  }
  return counter;
}

int Join_Profile_Outlines(const ProfilModell* model, int mode) {
  UmrissSpeicher& s = Profile_Outline_Store();
  std::vector<UmrissKette>& slots = s.slots;
  if (model && slots.size() >= 2 && slots.size() <= 2 * static_cast<std::size_t>(model->line_count))
    for (std::size_t i = 0; i + 1 < slots.size(); ++i)
      if (!slots[i].empty()) join_from(model, slots, static_cast<int>(i));
  bool first = true;
  for (UmrissKette& chain : slots) {
    drop_coincident_points(chain);
    Widen_Outline_Extent(chain, &first);
    if (mode == 2) markers_to_rises(chain);
  }
  s.outlines.clear();
  for (UmrissKette& chain : slots) {
    if (chain.empty()) continue;
    const double area = Chain_Area(chain);
    s.outlines.push_back({static_cast<int32_t>(chain.size() - 1), area, std::move(chain)});
  }
  s.slots.clear();
  return Sort_Outer_Outlines();
}

int Point_In_Outline(const UmrissKette& chain, double y, double z) {
  if (chain.empty()) return 0;
  const double py = std::trunc(y * 1000), pz = std::trunc(z * 1000), scan = pz + 0.5;
  for (const UmrissPunkt& p : chain)
    if (std::fabs(std::trunc(p.y * 1000) - py) <= 1 && std::fabs(std::trunc(p.z * 1000) - pz) <= 1)
      return 0;
  int crossings = 0;
  for (std::size_t j = 0; j < chain.size(); ++j) {
    const UmrissPunkt& a = chain[j];
    const UmrissPunkt& b = chain[(j + 1) % chain.size()];
    const double ay = std::trunc(a.y * 1000), az = std::trunc(a.z * 1000);
    const double by = std::trunc(b.y * 1000), bz = std::trunc(b.z * 1000);
    if (!((az < scan && bz > scan) || (az > scan && bz < scan))) continue;
    if (ay + (scan - az) * (by - ay) / (bz - az) < py) ++crossings;
  }
  return crossings % 2;
}
