// Boundary geometry of imported special sections (see
// section_outline_queries.h).
//
// Counts read from a section's text are bounded to the section builder's limit
// before they drive a loop, and every loop ends when the text has no more
// lines, so a damaged text fails the load instead of reading past its block.
#include "sections/section_outline_queries.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "sections/imported_sections.h"
#include "sections/section_lines.h"

namespace {

constexpr int kCountMax = 100;    // points per polygon as read
constexpr int kPolygonLast = 99;  // the highest polygon index
constexpr double kHalfRoot2 = 0.7071067811865475;

struct LineCache {
  const ImportedSection* section = nullptr;
  std::vector<SectionLine> lines;
};

struct Point {
  double y, z, f;
};

struct PolygonCache {
  const ImportedSection* section = nullptr;
  std::vector<std::vector<Point>> polygons;
};

LineCache line_cache;
PolygonCache polygon_cache;

void centroid(const ImportedSection* s, double* ey, double* ez) {
  *ey = 0.0;
  *ez = 0.0;
  Get_Section_Value(s, ".EY_", ey);
  Get_Section_Value(s, ".EZ_", ez);
}

// The lines with their nodes relative to the centroid.
bool read_lines(const ImportedSection* s, std::vector<SectionLine>* lines) {
  double ey, ez;
  centroid(s, &ey, &ez);
  std::vector<SectionNode> nodes;
  if (!Read_Section_Nodes(s, &nodes)) return false;
  for (SectionNode& node : nodes) {
    node.y -= ey;
    node.z -= ez;
  }
  return Read_Section_Lines(s, nodes, lines);
}

const SectionLine* line_of(const ImportedSection* s, int line) {
  if (!s || s != line_cache.section || line < 0 ||
      line >= static_cast<int>(line_cache.lines.size()))
    return nullptr;
  return &line_cache.lines[static_cast<std::size_t>(line)];
}

void put_vector(double* v, double y, double z) {
  v[0] = 0.0;
  v[1] = y;
  v[2] = z;
}

// Turns `p` about `c` by the angle (in the y-z plane).
Point turned(const Point& p, double cy, double cz, double angle) {
  const double cs = std::cos(angle);
  const double sn = std::sin(angle);
  const double dy = p.y - cy;
  const double dz = p.z - cz;
  return {cy + dy * cs - dz * sn, cz + dy * sn + dz * cs, 0.0};
}

// Points between p and q along the arc whose rise is p.f times the chord.
void insert_arc(const Point& p, const Point& q, double c, std::vector<Point>* out) {
  double h = p.f * c;
  if (std::fabs(h) < 1e-5 * c) h = 1e-5 * c;
  const double d = h / 2.0 - c * c / (8.0 * h);
  const double cy = (p.y + q.y) / 2.0 - d * (q.z - p.z) / c;
  const double cz = (p.z + q.z) / 2.0 - d * (p.y - q.y) / c;
  const double phi = h <= 0.0 ? std::atan2(c, 2.0 * d) : std::atan2(c, -2.0 * d);
  int n = static_cast<int>(std::lround(10.0 * phi));
  if (n < 3) n = 3;
  double step = 2.0 * phi / (n + 1);
  if (h > 0.0) step = -step;
  for (int k = 1; k <= n; ++k) out->push_back(turned(p, cy, cz, k * step));
}

std::vector<Point> with_arcs(const std::vector<Point>& points) {
  const std::size_t n = points.size();
  std::vector<Point> out;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = points[i];
    out.push_back(p);
    if (p.f == 0.0) continue;
    const Point& q = points[(i + 1) % n];
    const double c = std::hypot(q.y - p.y, q.z - p.z);
    if (c == 0.0) {
      // A zero chord ends the arcs of this polygon; its remaining points stay
      // as read.
      out.insert(out.end(), points.begin() + static_cast<std::ptrdiff_t>(i + 1), points.end());
      break;
    }
    insert_arc(p, q, c, &out);
  }
  return out;
}

bool read_polygons(const ImportedSection* s, std::vector<std::vector<Point>>* polygons) {
  double ey, ez;
  centroid(s, &ey, &ez);
  int last = -1;
  if (!Find_Section_Line(s, "POLYS", &last)) return false;
  if (last > kPolygonLast) last = kPolygonLast;
  for (int p = 0; p <= last; ++p) {
    const char* text = Next_Section_Line();
    int k;
    if (!text || std::sscanf(text, "%d", &k) != 1 || k < 0 || k > kCountMax) return false;
    std::vector<Point> points;
    for (int i = 0; i < k; ++i) {
      text = Next_Section_Line();
      int number;
      Point point;
      if (!text || std::sscanf(text, "%d%lf%lf%lf", &number, &point.y, &point.z, &point.f) != 4)
        return false;
      point.y -= ey;
      point.z -= ez;
      points.push_back(point);
    }
    polygons->push_back(with_arcs(points));
  }
  return true;
}

const std::vector<Point>* polygon_of(const ImportedSection* s, int polygon) {
  if (!s || s != polygon_cache.section || polygon < 0 ||
      polygon >= static_cast<int>(polygon_cache.polygons.size()))
    return nullptr;
  return &polygon_cache.polygons[static_cast<std::size_t>(polygon)];
}

}  // namespace

int Load_Line_Geometry(const ImportedSection* section) {
  if (section && section == line_cache.section) return static_cast<int>(line_cache.lines.size());
  line_cache = LineCache{};
  if (!section) return 0;
  std::vector<SectionLine> lines;
  if (!read_lines(section, &lines)) return 0;
  line_cache.section = section;
  line_cache.lines = std::move(lines);
  return static_cast<int>(line_cache.lines.size());
}

int Get_Line_Corner_Count(const ImportedSection* section, int line) {
  return line_of(section, line) ? 4 : 0;
}

int Get_Line_Direction(const ImportedSection* section, int line, int type, double* vector) {
  const SectionLine* l = line_of(section, line);
  if (!l || type < 0 || type > 4 || !vector) return 0;
  const double dy = l->b.y - l->a.y;
  const double dz = l->b.z - l->a.z;
  const double length = std::hypot(dy, dz);
  if (length == 0.0) return 0;
  const double y = dy / length;
  const double z = dz / length;
  switch (type) {
    case 1:
      put_vector(vector, y, z);
      break;
    case 2:
      put_vector(vector, -z, y);
      break;
    case 3:
      put_vector(vector, -y, -z);
      break;
    default:
      put_vector(vector, z, -y);
      break;
  }
  return 1;
}

int Get_Line_Corner(const ImportedSection* section, int line, int type, int* flag, double* point,
                    double* vector) {
  const SectionLine* l = line_of(section, line);
  if (!l || type < 0 || type > 4 || !flag || !point || !vector) return 0;
  const double dy = l->b.y - l->a.y;
  const double dz = l->b.z - l->a.z;
  const double length = std::hypot(dy, dz);
  if (length == 0.0) return 0;
  const double m = dz / length * l->t / 2.0;
  const double o = dy / length * l->t / 2.0;
  const double a = (dy / length + dz / length) * kHalfRoot2;
  const double b = (dy / length - dz / length) * kHalfRoot2;
  switch (type) {
    case 1:
      put_vector(point, l->b.y + m, l->b.z - o);
      put_vector(vector, a, -b);
      break;
    case 2:
      put_vector(point, l->b.y - m, l->b.z + o);
      put_vector(vector, b, a);
      break;
    case 3:
      put_vector(point, l->a.y - m, l->a.z + o);
      put_vector(vector, -a, b);
      break;
    default:
      put_vector(point, l->a.y + m, l->a.z - o);
      put_vector(vector, -b, -a);
      break;
  }
  *flag = 1;
  return 1;
}

int Load_Polygon_Geometry(const ImportedSection* section) {
  if (section && section == polygon_cache.section)
    return static_cast<int>(polygon_cache.polygons.size());
  polygon_cache = PolygonCache{};
  if (!section) return 0;
  std::vector<std::vector<Point>> polygons;
  if (!read_polygons(section, &polygons)) return 0;
  polygon_cache.section = section;
  polygon_cache.polygons = std::move(polygons);
  return static_cast<int>(polygon_cache.polygons.size());
}

int Get_Polygon_Point_Count(const ImportedSection* section, int polygon) {
  const std::vector<Point>* points = polygon_of(section, polygon);
  return points ? static_cast<int>(points->size()) : 0;
}

int Get_Polygon_Edge_Normal(const ImportedSection* section, int polygon, int k, double* vector) {
  const std::vector<Point>* points = polygon_of(section, polygon);
  if (!points || !vector || k < 0 || k >= static_cast<int>(points->size())) return 0;
  const std::size_t n = points->size();
  const Point& p = (*points)[static_cast<std::size_t>(k)];
  const Point& q = (*points)[(static_cast<std::size_t>(k) + 1) % n];
  const double dy = q.y - p.y;
  const double dz = q.z - p.z;
  const double length = std::hypot(dy, dz);
  if (length == 0.0) return 0;
  put_vector(vector, dz / length, -dy / length);
  return 1;
}

int Get_Polygon_Corner(const ImportedSection* section, int polygon, int k, int* flag, double* point,
                       double* vector) {
  const std::vector<Point>* points = polygon_of(section, polygon);
  if (!points || !flag || !point || !vector || k < 0 || k > static_cast<int>(points->size()))
    return 0;
  const std::size_t n = points->size();
  const std::size_t at = static_cast<std::size_t>(k) % n;
  const Point& r = (*points)[at];
  const Point& q = (*points)[(at + n - 1) % n];
  const Point& s = (*points)[(at + 1) % n];
  const double lu = std::hypot(r.y - q.y, r.z - q.z);
  const double lw = std::hypot(r.y - s.y, r.z - s.z);
  if (lu == 0.0 || lw == 0.0) return 0;
  const double uy = (r.y - q.y) / lu, uz = (r.z - q.z) / lu;
  const double wy = (r.y - s.y) / lw, wz = (r.z - s.z) / lw;
  const double vy = uy + wy, vz = uz + wz;
  const int turn = vz * (uy - wy) - vy * (uz - wz) > 0.0 ? -1 : 1;
  const double v2 = vy * vy + vz * vz;
  if (v2 > 0.04) {
    const double length = turn * std::sqrt(v2);
    put_vector(vector, vy / length, vz / length);
    *flag = turn;
  } else {
    *flag = 0;
  }
  put_vector(point, r.y, r.z);
  return 1;
}

void Reset_Section_Outline_Queries() {
  line_cache = LineCache{};
  polygon_cache = PolygonCache{};
}
