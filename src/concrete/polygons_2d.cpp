// Duplicate removal, point in polygon, polyline offsets, area, centroid, perimeter and
// circle polygons (see polygons_2d.h). Owns no state; the offsets work on fixed local
// buffers of at most 100 points.
#include "concrete/polygons_2d.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/polygon_values.h"
#include "concrete/lines_2d.h"
#include "concrete/tolerance_2d.h"

using namespace concrete_2d;

namespace {

constexpr int kWork = kMaxPoints2D + 1;

// Shifts every segment of the m points (closed: also the closing segment m-1 -> 0) by its
// distance seg_d[i] and puts each vertex at the crossing of its two shifted segments, or
// at the midpoint of its two shifted copies where they are parallel. Open ends (and both
// points of a single segment) keep their plain shifts.
void offset_vertices(double x[], double y[], int m, bool closed, const double seg_d[]) {
  double sx[kWork][2];
  double sy[kWork][2];
  if (m == 2) closed = false;
  const int segs = closed ? m : m - 1;
  for (int i = 0; i < segs; ++i) {
    const int j = i + 1 < m ? i + 1 : 0;
    sx[i][0] = x[i];
    sx[i][1] = x[j];
    sy[i][0] = y[i];
    sy[i][1] = y[j];
    Offset_Segment_2D(sx[i], sy[i], seg_d[i]);
  }
  const auto corner = [&](int i, int in, int out) {
    if (Intersect_Lines_2D(&x[i], &y[i], sx[in], sy[in], sx[out], sy[out]) != 1) {
      x[i] = (sx[in][1] + sx[out][0]) / 2.0;
      y[i] = (sy[in][1] + sy[out][0]) / 2.0;
    }
  };
  if (closed) {
    for (int i = 0; i < m; ++i) corner(i, i > 0 ? i - 1 : m - 1, i);
    return;
  }
  x[0] = sx[0][0];
  y[0] = sy[0][0];
  x[m - 1] = sx[m - 2][1];
  y[m - 1] = sy[m - 2][1];
  for (int i = 1; i < m - 1; ++i) corner(i, i - 1, i);
}

bool offset_count_valid(int m) { return m >= 2 && m <= kMaxPoints2D; }

}  // namespace

void Remove_Duplicate_Points_2D(const double x[], const double y[], int n, double out_x[],
                                double out_y[], int* out_count) {
  const int m = std::abs(n);
  *out_count = 0;
  if (m > kMaxPoints2D) return;
  for (int i = 0; i < m; ++i) {
    if (i > 0 && coincide(x[i - 1], y[i - 1], x[i], y[i])) continue;
    out_x[*out_count] = x[i];
    out_y[*out_count] = y[i];
    ++*out_count;
  }
}

int Point_In_Polygon_2D(const double x[], const double y[], int n, double px, double py) {
  if (n < 3) return -1;
  // Slightly off the point and slanted, so that the ray seldom runs through a vertex.
  const double rx[2] = {px + 1.2345678e-6, px + 10.0};
  const double ry[2] = {py - 1.2345678e-6, py + 10.0};
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const int a = i > 0 ? i - 1 : n - 1;  // the closing edge first
    const double ex[2] = {x[a], x[i]};
    const double ey[2] = {y[a], y[i]};
    double sx = 0, sy = 0, t_edge = 0, t_ray = 0;
    if (Intersect_Lines_2D_Param(&sx, &sy, ex, ey, rx, ry, &t_edge, &t_ray) == 1 &&
        t_edge >= 0.0 && t_edge <= 1.0 && t_ray >= 0.0)
      ++crossings;
  }
  return crossings % 2;
}

void Offset_Polyline_2D(double x[], double y[], int count, double d) {
  const int m = std::abs(count);
  if (!offset_count_valid(m)) return;
  double seg_d[kWork];
  for (int i = 0; i < m; ++i) seg_d[i] = d;
  offset_vertices(x, y, m, count > 0, seg_d);
}

void Offset_Polyline_2D_Var(double x[], double y[], int count, const double d[], int flags[]) {
  const int m = std::abs(count);
  if (!offset_count_valid(m)) return;
  if (count > 0)
    for (int i = 0; i < m; ++i) flags[i] = 1;
  double wx[kWork], wy[kWork], wd[kWork];
  int working_of[kWork];
  int w = 0;
  for (int i = 0; i < m; ++i) {
    if (i > 0 && coincide(x[i - 1], y[i - 1], x[i], y[i])) {
      working_of[i] = w - 1;
      continue;
    }
    wx[w] = x[i];
    wy[w] = y[i];
    wd[w] = d[i];  // a segment shifts by its start point's distance, the closing one too
    working_of[i] = w++;
  }
  if (w < 3) return;
  offset_vertices(wx, wy, w, count > 0, wd);
  for (int i = 0; i < m; ++i) {
    x[i] = wx[working_of[i]];
    y[i] = wy[working_of[i]];
  }
}

int Polygon_Area_Centroid_2D(const double x[], const double y[], int n, double* cx,
                             double* cy, double* area) {
  double own_area = 0;
  if (area == nullptr) area = &own_area;
  *area = 0;
  if (cx != nullptr) *cx = 0;
  if (cy != nullptr) *cy = 0;
  if (n <= 0) return 1;
  if (n == 2) return 0;
  if (n == 1) {
    if (cx != nullptr) *cx = x[0];
    if (cy != nullptr) *cy = y[0];
    return 2;
  }
  // Shoelace sums over all edges including the closing one; the signed area makes the
  // centroid right for either orientation.
  double s = 0, sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const double c = x[i] * y[j] - x[j] * y[i];
    s += c;
    sx += (x[i] + x[j]) * c;
    sy += (y[i] + y[j]) * c;
  }
  if (is_zero(s)) {
    *area = s;
    return 1;
  }
  const double a = s / 2.0;
  if (cx != nullptr) *cx = sx / (6.0 * a);
  if (cy != nullptr) *cy = sy / (6.0 * a);
  *area = std::fabs(a);
  return 1;
}

double Polygon_Perimeter_2D(const double x[], const double y[], int n) {
  if (n < 3 || n > kMaxPoints2D) return 0.0;
  return Calc_Polygon_Perimeter(n, x, y);
}

int Circle_Polygon_2D(int n, double diameter, double cx, double cy, double out_x[],
                      double out_y[]) {
  if (n < 3 || diameter < 0.1) return 0;
  const double r = diameter / 2.0;
  for (int i = 0; i < n; ++i) {
    const double theta = std::numbers::pi / 2.0 + i * 2.0 * std::numbers::pi / n;
    out_x[i] = cx + r * std::cos(theta);
    out_y[i] = cy + r * std::sin(theta);
  }
  return 1;
}
