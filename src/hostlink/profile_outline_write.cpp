// The outline store written out (see profile_outline.h): as figure commands of a print-list
// picture, and as the faces of a member extruded between two points in space. Both walk the
// outer outlines and their rings (ring 0 the outline, then its holes); an edge runs from
// vertex k to vertex k + 1, the last back to vertex 0. Owns no state.
#include <cmath>
#include <vector>

#include "base/console.h"
#include "hostlink/profile_outline.h"

namespace {

// The rings of outer outline i in writing order.
std::vector<const Umriss*> rings_of(const Aussenumriss& a) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  std::vector<const Umriss*> rings{&s.outlines[a.outline]};
  for (int32_t h : a.holes) rings.push_back(&s.outlines[h]);
  return rings;
}

const UmrissPunkt& vertex(const Umriss& u, int k) { return u.chain[k % u.vertex_count]; }

void plot_ring(std::FILE* f, const Umriss& u, bool hole, double x0, double y0, double scale) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  auto fx = [&](const UmrissPunkt& p) { return x0 + scale * (s.y_max - p.y); };
  auto fy = [&](const UmrissPunkt& p) { return y0 + scale * (s.z_max - p.z); };
  Fprintf_If_File(f, " 61\n");
  Fprintf_If_File(f, hole ? " 50 255 255 255\n" : " 50 104 156 104\n");
  Fprintf_If_File(f, " 59\n");
  Fprintf_If_File(f, hole ? " 20  0\n" : " 20 33\n");
  Fprintf_If_File(f, " 60\n");
  Fprintf_If_File(f, " 18 %d\n", u.vertex_count);
  for (int k = 0; k < u.vertex_count; ++k)
    Fprintf_If_File(f, " %f %f\n", fx(u.chain[k]), fy(u.chain[k]));
  Fprintf_If_File(f, " 61\n");
  Fprintf_If_File(f, " 50 0 0 0\n");
  Fprintf_If_File(f, " 60\n");
  for (int k = 0; k < u.vertex_count; ++k) {
    const UmrissPunkt& a = vertex(u, k);
    const UmrissPunkt& b = vertex(u, k + 1);
    Fprintf_If_File(f, "1 %f %f", fx(a), fy(a));
    Fprintf_If_File(f, " %f %f\n", fx(b), fy(b));
  }
}

struct Vec {
  double x, y, z;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }

// The member between two end points with its axes; section points in hundredths.
struct Member {
  Vec start, end, ex, ey, ez;

  Vec at(const UmrissPunkt& p, const Vec& s) const { return s + 0.01 * (p.y * ey + p.z * ez); }
  // The unit normal of the section edge a -> b, as a direction in space (unscaled when the
  // edge has no length).
  Vec normal(const UmrissPunkt& a, const UmrissPunkt& b) const {
    double ny = b.z - a.z, nz = a.y - b.y;
    const double len = std::hypot(ny, nz);
    if (len > 0) ny /= len, nz /= len;
    return ny * ey + nz * ez;
  }
};

void vertex_line(std::FILE* f, int flag, const Vec& p, const Vec& n) {
  Fprintf_If_File(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p.x, p.y, p.z, n.x, n.y, n.z);
}

void side_faces(std::FILE* f, int id, const Member& m, const Umriss& u) {
  const Vec none{0, 0, 0};
  for (int k = 0; k < u.vertex_count; ++k) {
    const UmrissPunkt& a = vertex(u, k);
    const UmrissPunkt& b = vertex(u, k + 1);
    const Vec n = 0.01 * m.normal(a, b);
    Fprintf_If_File(f, "4 %d 1\n", id);
    Fprintf_If_File(f, "%.5f %.5f %.5f\n", n.x, n.y, n.z);
    vertex_line(f, 0, m.at(a, m.start), none);
    vertex_line(f, 0, m.at(b, m.start), none);
    vertex_line(f, 0, m.at(b, m.end), none);
    vertex_line(f, 0, m.at(a, m.end), none);
  }
}

// One cap at the end point s (side -1 at the start, +1 at the end): every ring's vertices,
// and with holes the lines that lead from ring to ring.
void cap(std::FILE* f, int id, const Member& m, const Aussenumriss& a, const Vec& s, double side) {
  struct Line {
    int flag;
    Vec at, normal;
  };
  const std::vector<const Umriss*> rings = rings_of(a);
  const bool holes = rings.size() > 1;
  const Vec none{0, 0, 0};
  const Umriss& outer = *rings[0];
  std::vector<Line> lines;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Umriss& u = *rings[r];
    for (int k = 0; k < u.vertex_count; ++k) {
      const Vec edge = m.normal(vertex(u, k), vertex(u, k + 1));
      lines.push_back({k == 0 && r > 0 ? 999 : 1, m.at(u.chain[k], s),
                       (0.01 / std::sqrt(2.0)) * (side * m.ex + edge)});
    }
    if (!holes || u.chain.empty()) continue;
    lines.push_back({0, m.at(u.chain[0], s), none});
    if (r > 0 && !outer.chain.empty()) lines.push_back({999, m.at(outer.chain[0], s), none});
  }
  const Vec axis = (0.01 * side) * m.ex;
  Fprintf_If_File(f, "%d %d 0\n", static_cast<int>(lines.size()), id);
  Fprintf_If_File(f, "%.5f %.5f %.5f\n", axis.x, axis.y, axis.z);
  for (const Line& l : lines) vertex_line(f, l.flag, l.at, l.normal);
}

}  // namespace

void Plot_Profile_Outlines(std::FILE* file, double x0, double y0, double x1, double y1) {
  const UmrissSpeicher& s = Profile_Outline_Store();
  if (!file || s.outer.empty()) return;
  const double w = s.y_max - s.y_min, h = s.z_max - s.z_min;
  if (!(w > 0) || !(h > 0)) return;
  const double scale = std::fmin((x1 - x0) / w, (y1 - y0) / h);
  Fprintf_If_File(file, " 4 2\n");
  for (const Aussenumriss& a : s.outer) {
    const std::vector<const Umriss*> rings = rings_of(a);
    for (std::size_t r = 0; r < rings.size(); ++r) plot_ring(file, *rings[r], r > 0, x0, y0, scale);
  }
}

void Write_Extruded_Profile(const ProfilModell* model, std::FILE* file, int id, int mode,
                            const double start[3], const double end[3], const double axes[9]) {
  if (model) Build_Profile_Outlines(model, mode);
  const UmrissSpeicher& s = Profile_Outline_Store();
  if (!file || !start || !end || !axes || s.outer.empty()) return;
  const Member m{{start[0], start[1], start[2]},
                 {end[0], end[1], end[2]},
                 {axes[0], axes[1], axes[2]},
                 {axes[3], axes[4], axes[5]},
                 {axes[6], axes[7], axes[8]}};
  for (const Aussenumriss& a : s.outer)
    for (const Umriss* u : rings_of(a)) side_faces(file, id, m, *u);
  for (const Aussenumriss& a : s.outer) cap(file, id, m, a, m.start, -1);
  for (const Aussenumriss& a : s.outer) cap(file, id, m, a, m.end, 1);
}
