// The outline store's builders and readers (see profile_outline.h): outlines of an analysed
// model, a solid circle, the hand entry ring by ring, and the counts, extent and vertices.
//
// Hand entry: open ring k lives in slot k - 1 until it is closed; closing repeats its first
// point, takes its area with the exact arcs, turns it as asked, resolves its arcs into
// points in modes 0 and 1 and moves the chain into outline k - 1. Owns no state beyond the
// store of profile_outline_join.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#include "hostlink/profile_outline.h"
#include "hostlink/profile_outline_shared.h"

namespace {

constexpr double kTwoPi = 6.283185307;
constexpr double kQuarterPi = 0.785398;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Ring k of outer outline i, or null when either index is out of range.
const Umriss* ring(int i, int k) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  if (i < 0 || i >= static_cast<int>(s.outer.size())) return nullptr;
  const Aussenumriss& a = s.outer[i];
  if (k < 0 || k > static_cast<int>(a.holes.size())) return nullptr;
  return &s.outlines[k == 0 ? a.outline : a.holes[k - 1]];
}

// The open ring's chain, or null outside an open ring.
UmrissKette* open_ring() {
  UmrissSpeicher& s = Profile_Outline_Store();
  if (s.manual_ring < 1 || s.manual_ring > s.manual_rings) return nullptr;
  return &s.slots[s.manual_ring - 1];
}

// Runs the chain backwards; each rise stays on its edge, so it moves to the edge's new
// start point with its sign changed. The chain is closed (last point = first point).
void reverse_ring(UmrissKette& chain) {
  const std::size_t m = chain.size() - 1;
  UmrissKette back(chain.rbegin(), chain.rend());
  for (std::size_t j = 0; j < m; ++j) back[j].third = -chain[m - j - 1].third;
  back[m].third = back[0].third;
  chain = std::move(back);
}

// The points that replace the arc from a to b with the rise a.third: the circle through both
// ends with that rise, n points at equal steps of its central angle. False (nothing added)
// for a straight edge or a chord of length 0.
bool resolve_arc(const UmrissPunkt& a, const UmrissPunkt& b, int mode, UmrissKette* out) {
  const double s = a.third;
  const double cy = b.y - a.y, cz = b.z - a.z, c = std::hypot(cy, cz);
  if (s == 0 || c == 0) return false;
  const double o = std::fabs(s), r = (o * o + c * c / 4) / (2 * o);
  // The centre lies R behind the arc's midpoint, which is at the rise along the left normal.
  const double ny = -cz / c, nz = cy / c, back = s > 0 ? s - r : s + r;
  const double oy = (a.y + b.y) / 2 + back * ny, oz = (a.z + b.z) / 2 + back * nz;
  const double theta = 2 * std::atan2(c / 2, r - o);
  const double degrees = theta * kDegreesPerRadian;
  const int n = std::max(1, static_cast<int>(mode == 0 ? degrees / 15 + 1 : degrees / 6 + 1));
  // A rise to the left turns clockwise from a to b, one to the right counter-clockwise.
  const double step = (s > 0 ? -theta : theta) / (n + 1);
  const double start = std::atan2(a.z - oz, a.y - oy);
  for (int i = 1; i <= n; ++i)
    out->push_back({oy + r * std::cos(start + i * step), oz + r * std::sin(start + i * step), 0});
  return true;
}

// Every arc becomes points; its start point becomes the start of a straight edge. The
// closing point keeps repeating the first.
void resolve_arcs(UmrissKette& chain, int mode) {
  UmrissKette out;
  for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
    out.push_back(chain[j]);
    const std::size_t at = out.size() - 1;
    if (resolve_arc(chain[j], chain[j + 1], mode, &out)) out[at].third = 0;
  }
  out.push_back(out.front());
  chain = std::move(out);
}

}  // namespace

int Build_Profile_Outlines(const ProfilModell* model, int mode) {
  Free_Profile_Outlines();
  if (!model) return 0;
  try {
    if (Collect_Profile_Outline_Pieces(model, mode) == 0) return 0;
    return Join_Profile_Outlines(model, mode);
  } catch (const std::bad_alloc&) {
    Free_Profile_Outlines();
    return 0;
  }
}

void Free_Profile_Outlines() { Profile_Outline_Store() = UmrissSpeicher{}; }

int Count_Outer_Outlines() { return static_cast<int>(Profile_Outline_Store().outer.size()); }

int Get_Outline_Extent(double* y_min, double* y_max, double* z_min, double* z_max) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  if (s.outer.empty()) return 0;
  if (y_min) *y_min = s.y_min;
  if (y_max) *y_max = s.y_max;
  if (z_min) *z_min = s.z_min;
  if (z_max) *z_max = s.z_max;
  return 1;
}

int Get_Outline_Hole_Count(int i) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  if (i < 0 || i >= static_cast<int>(s.outer.size())) return 0;
  return static_cast<int>(s.outer[i].holes.size());
}

int Get_Outline_Point_Count(int i, int k) {
  const Umriss* u = ring(i, k);
  return u ? u->vertex_count : 0;
}

int Get_Outline_Point(int i, int k, int n, double* y, double* z, double* third) {
  const Umriss* u = ring(i, k);
  if (!u || n < 0 || n >= u->vertex_count || n >= static_cast<int>(u->chain.size())) return 0;
  const UmrissPunkt& p = u->chain[n];
  if (y) *y = p.y;
  if (z) *z = p.z;
  if (third) *third = p.third;
  return 1;
}

const Umriss* Build_Circle_Outline(double diameter, int mode) {
  Free_Profile_Outlines();
  UmrissSpeicher& s = Profile_Outline_Store();
  const double r = diameter / 2;
  const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
  const double step = kTwoPi / n, third = mode == 2 ? -r : 0;
  try {
    Umriss circle;
    for (int i = 0; i < n; ++i)
      circle.chain.push_back({r * std::cos(i * step), r * std::sin(i * step), third});
    circle.chain.push_back({r, 0, third});
    circle.vertex_count = n;
    circle.area = diameter * diameter * kQuarterPi;
    s.outlines.push_back(std::move(circle));
    s.outer.push_back({0, s.outlines[0].area, {}});
  } catch (const std::bad_alloc&) {
    Free_Profile_Outlines();
    return nullptr;
  }
  s.total_area = s.outlines[0].area;
  s.y_min = s.z_min = -r;
  s.y_max = s.z_max = r;
  return &s.outlines[0];
}

int Begin_Manual_Outlines(int rings, int mode) {
  Free_Profile_Outlines();
  UmrissSpeicher& s = Profile_Outline_Store();
  const int n = std::max(rings, 0);
  try {
    s.slots.resize(n);
    s.outlines.resize(n);
  } catch (const std::exception&) {  // bad_alloc or length_error
    Free_Profile_Outlines();
    return 0;
  }
  s.manual_rings = n;
  s.manual_mode = mode;
  return 1;
}

int Next_Manual_Ring() {
  UmrissSpeicher& s = Profile_Outline_Store();
  s.manual_ring = std::abs(s.manual_ring) + 1;
  return s.manual_ring;
}

void Add_Manual_Point(double y, double z, double rise) {
  UmrissKette* chain = open_ring();
  if (!chain) return;
  try {
    chain->push_back({y, z, rise});
  } catch (const std::bad_alloc&) {
    // The point is left out; the ring stays open.
  }
}

void Close_Manual_Ring(int orientation) {
  UmrissSpeicher& s = Profile_Outline_Store();
  UmrissKette* chain = open_ring();
  if (!chain || chain->empty()) return;
  try {
    chain->push_back(chain->front());
    double area = Chain_Area(*chain);
    if ((orientation >= 1 && area < 0) || (orientation < 0 && area > 0)) {
      reverse_ring(*chain);
      area = -area;
    }
    if (s.manual_mode < 2) resolve_arcs(*chain, s.manual_mode < 0 ? 1 : s.manual_mode);
    Umriss& u = s.outlines[s.manual_ring - 1];
    u.vertex_count = static_cast<int32_t>(chain->size() - 1);
    u.area = area;
    u.chain = std::move(*chain);
  } catch (const std::bad_alloc&) {
    // The ring is closed without an outline.
  }
  chain->clear();
  s.manual_ring = -s.manual_ring;
}

int Finish_Manual_Outlines() {
  UmrissSpeicher& s = Profile_Outline_Store();
  if (s.manual_rings <= 0) return 0;
  bool first = true;
  for (const Umriss& u : s.outlines) Widen_Outline_Extent(u.chain, &first);
  s.slots.clear();
  return Sort_Outer_Outlines();
}
