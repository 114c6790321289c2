// Line crossings, projections, distances, extents and segment offsets (see lines_2d.h).
// Owns no state.
#include "concrete/lines_2d.h"

#include <cmath>

#include "concrete/tolerance_2d.h"

using namespace concrete_2d;

namespace {

struct Unit {
  double x, y, length;  // length 0 for a segment without length
};

Unit unit_of(double x1, double y1, double x2, double y2) {
  if (coincide(x1, y1, x2, y2)) return {1.0, 0.0, 0.0};
  const double l = std::hypot(x2 - x1, y2 - y1);
  return {(x2 - x1) / l, (y2 - y1) / l, l};
}

// Crossing of P1 + lambda u1 with line 2 from the cross products of the unit directions:
// s is the sine of the angle between the lines, w the signed distance of P1 from line 2
// (times -1), so lambda = w / s.
int intersect(double* x, double* y, const double xs1[2], const double ys1[2],
              const double xs2[2], const double ys2[2], double* t1, double* t2) {
  const Unit u1 = unit_of(xs1[0], ys1[0], xs1[1], ys1[1]);
  const Unit u2 = unit_of(xs2[0], ys2[0], xs2[1], ys2[1]);
  const double s = u1.y * u2.x - u1.x * u2.y;
  const double w = u2.x * (ys2[0] - ys1[0]) - u2.y * (xs2[0] - xs1[0]);
  if (is_zero(s)) return is_zero(w) ? -1 : 0;
  const double lambda = w / s;
  const double sx = xs1[0] + lambda * u1.x;
  const double sy = ys1[0] + lambda * u1.y;
  *x = sx;
  *y = sy;
  if (t1 != nullptr) {
    *t1 = u1.length > 0 ? lambda / u1.length : 0.0;
    *t2 = u2.length > 0 ? (u2.x * (sx - xs2[0]) + u2.y * (sy - ys2[0])) / u2.length : 0.0;
  }
  return 1;
}

}  // namespace

int Intersect_Lines_2D(double* x, double* y, const double xs1[2], const double ys1[2],
                       const double xs2[2], const double ys2[2]) {
  return intersect(x, y, xs1, ys1, xs2, ys2, nullptr, nullptr);
}

int Intersect_Lines_2D_Param(double* x, double* y, const double xs1[2], const double ys1[2],
                             const double xs2[2], const double ys2[2], double* t1,
                             double* t2) {
  return intersect(x, y, xs1, ys1, xs2, ys2, t1, t2);
}

double Project_Segment_2D(double x1, double y1, double x2, double y2, double angle) {
  if (coincide(x1, y1, x2, y2)) return 0.0;
  const double theta = std::atan2(y2 - y1, x2 - x1);
  return std::hypot(x2 - x1, y2 - y1) * std::cos(theta - angle * kDegToRad);
}

double Distance_Point_Line_2D(double x1, double y1, double x2, double y2, double px,
                              double py) {
  if (coincide(x1, y1, px, py)) return 0.0;
  const double phi = std::atan2(y2 - y1, x2 - x1);
  const double psi = std::atan2(py - y1, px - x1);
  return std::fabs(std::hypot(px - x1, py - y1) * std::sin(psi - phi));
}

double Extent_In_Direction_2D(const double x[], const double y[], int n, double angle,
                              int* index_min, int* index_max) {
  if (n <= 1) return 0.0;
  double lo = 0.0, hi = 0.0;
  *index_min = 0;
  *index_max = 0;
  for (int i = 1; i < n; ++i) {
    const double v = Project_Segment_2D(x[0], y[0], x[i], y[i], angle);
    if (v < lo) {
      lo = v;
      *index_min = i;
    }
    if (v > hi) {
      hi = v;
      *index_max = i;
    }
  }
  return hi - lo;
}

double Interpolate_In_Direction_2D(const double x[], const double y[], double angle, int i,
                                   double a, int, double b, double dist, double px,
                                   double py) {
  if (is_zero(dist)) return 0.0;
  return a + (b - a) * Project_Segment_2D(x[i], y[i], px, py, angle) / dist;
}

void Offset_Segment_2D(double xs[2], double ys[2], double d) {
  if (is_zero(d)) return;
  const Unit u = unit_of(xs[0], ys[0], xs[1], ys[1]);
  // The left normal of (ux, uy) is (-uy, ux); a segment without length moves in x instead.
  const double dx = u.length > 0 ? -u.y * d : d;
  const double dy = u.length > 0 ? u.x * d : 0.0;
  xs[0] += dx;
  xs[1] += dx;
  ys[0] += dy;
  ys[1] += dy;
}

void Offset_Segment_2D_Atan(double* x1, double* y1, double* x2, double* y2, double d) {
  if (is_zero(d)) return;
  double dx = 0.0, dy = d;
  if (!coincide(*x1, *y1, *x2, *y2)) {
    const double a = std::atan2(*y2 - *y1, *x2 - *x1);
    dx = -std::sin(a) * d;
    dy = std::cos(a) * d;
  }
  *x1 += dx;
  *x2 += dx;
  *y1 += dy;
  *y2 += dy;
}

double Interpolate_Linear(double x, double x1, double y1, double x2, double y2) {
  if (x2 == x1) return (y1 + y2) / 2.0;
  return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}
