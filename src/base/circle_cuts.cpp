// Circles in the plane: cut points, point location, the lens of two circles and the
// polygon of equal area.
//
// Owns no state. A line is cut in its own frame: turned by its direction angle it runs
// along the u axis, so the cut points are the centre's u plus and minus the half chord at
// the line's v, which keeps them in the line's direction. Touching is judged at 5 decimals.
#include "base/circle_cuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/plane_rules.h"

using namespace plane_rules;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPolylineLimit = 10;

// Circular segment cut off by a chord with the central angle theta.
double circular_segment(double r, double theta) { return r * r * (theta - std::sin(theta)) / 2; }

// Appends the cut points of the segment (i-1, i) of the polyline to xo, yo from index k;
// returns the new count.
int cut_polyline_segment(const double x[], const double y[], int i, double xc, double yc,
                         double r, double* xo, double* yo, int k) {
  const double xs[2] = {x[i - 1], x[i]};
  const double ys[2] = {y[i - 1], y[i]};
  double cx[2], cy[2];
  const int cuts = Cut_Circle_Segment(xc, yc, r, xs, ys, cx, cy);
  for (int j = 0; j < cuts; ++j) {
    xo[k] = cx[j];
    yo[k] = cy[j];
    ++k;
  }
  return k;
}

}  // namespace

int Cut_Circle_Line(double xc, double yc, double r, const double xl[2], const double yl[2],
                    double xs[2], double ys[2]) {
  const double a = Calc_Line_Angle(xl[0], yl[0], xl[1], yl[1]);
  const double c = std::cos(a), s = std::sin(a);
  const double ua = xl[0] * c + yl[0] * s, va = yl[0] * c - xl[0] * s;
  const double ub = xl[1] * c + yl[1] * s, vb = yl[1] * c - xl[1] * s;
  const double uc = xc * c + yc * s, vc = yc * c - xc * s;
  // The turned line is parallel to the u axis up to rounding; its own angle takes the rest.
  const double b = Calc_Line_Angle(ua, va, ub, vb);
  const double h = (vc - vb) * std::cos(b) - (uc - ub) * std::sin(b);
  if (!le_at(std::fabs(h), r, 5)) return 0;

  int count;
  double u1, u2;
  if (equal_at(std::fabs(h), r, 5)) {
    count = 1;
    u1 = u2 = uc;
  } else {
    count = 2;
    const double half = std::sqrt(r * r - h * h);
    u1 = uc - half;
    u2 = uc + half;
  }
  xs[0] = u1 * c - va * s;
  ys[0] = u1 * s + va * c;
  xs[1] = u2 * c - va * s;
  ys[1] = u2 * s + va * c;
  return count;
}

int Cut_Circle_Segment_Ex(double xc, double yc, double r, const double xs[2],
                          const double ys[2], int with_ends, double xo[2], double yo[2]) {
  xo[0] = xo[1] = yo[0] = yo[1] = 0;
  double cx[2], cy[2];
  if (Cut_Circle_Line(xc, yc, r, xs, ys, cx, cy) < 2) return 0;
  if (!with_ends && ((equal_at(cx[0], xs[0], 5) && equal_at(cy[0], ys[0], 5)) ||
                     (equal_at(cx[1], xs[1], 5) && equal_at(cy[1], ys[1], 5))))
    return 0;
  int k = 0;
  for (int j = 0; j < 2; ++j) {
    if (!in_range(cx[j], xs[0], xs[1], 5) || !in_range(cy[j], ys[0], ys[1], 5)) continue;
    xo[k] = cx[j];
    yo[k] = cy[j];
    ++k;
  }
  return k;
}

int Cut_Circle_Segment(double xc, double yc, double r, const double xs[2], const double ys[2],
                       double xo[2], double yo[2]) {
  return Cut_Circle_Segment_Ex(xc, yc, r, xs, ys, 1, xo, yo);
}

int Cut_Circle_Ray(double xc, double yc, double r, const double xl[2], const double yl[2],
                   double xo[2], double yo[2]) {
  const double far = 1000 * std::max({xl[0], xl[1], yl[0], yl[1], 1000.0});
  double xs[2] = {xl[0], 0}, ys[2] = {yl[0], 0};
  Calc_Point_On_Line(xl[0], yl[0], xl[1], yl[1], far, 0, &xs[1], &ys[1]);
  return Cut_Circle_Segment(xc, yc, r, xs, ys, xo, yo);
}

int Cut_Circle_Polyline_Alloc(int n, const double x[], const double y[], double xc, double yc,
                              double r, double** xo, double** yo) {
  const int room = 2 * segment_count(n, 0);
  fit_block(xo, room);
  fit_block(yo, room);
  int k = 0;
  for (int i = 1; i < n; ++i) k = cut_polyline_segment(x, y, i, xc, yc, r, *xo, *yo, k);
  fit_block(xo, k);
  fit_block(yo, k);
  return k;
}

int Cut_Circle_Polyline(int n, const double x[], const double y[], double xc, double yc,
                        double r, double xo[11], double yo[11]) {
  int k = 0;
  for (int i = 1; i < n && k < kPolylineLimit; ++i)
    k = cut_polyline_segment(x, y, i, xc, yc, r, xo, yo, k);
  return k;
}

int Locate_Point_Circle(double xc, double yc, double r, double xp, double yp) {
  const double d = std::hypot(xp - xc, yp - yc) - r;
  if (Num_Round(std::fabs(d), 5) == 0) return 2;
  return Num_Round(d, 5) < 0 ? 1 : 0;
}

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* width,
                        double* chord) {
  *area = *width = *chord = 0;
  if (r1 + r2 - d < 0) return 0;
  // The smaller circle lies inside the larger one whenever its far side does, whether or not
  // it covers the larger one's centre; a circle of radius 0 (and equal circles at distance 0)
  // end here too, before the chord formula divides by d.
  const double small = std::min(r1, r2), big = std::max(r1, r2);
  if (small + d <= big) {
    *area = kPi * small * small;
    *width = *chord = 2 * small;
    return 1;
  }
  // Heron's formula for the triangle of the two centres and a chord end gives its height,
  // the half chord.
  const double s = (r1 + r2 + d) / 2;
  const double c = (4 / d) * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
  const double t1 = 2 * std::asin(std::min(1.0, c / (2 * r1)));
  const double t2 = 2 * std::asin(std::min(1.0, c / (2 * r2)));
  double a1 = circular_segment(r1, t1), a2 = circular_segment(r2, t2);
  // When the chord lies beyond the smaller circle's centre, the lens holds the larger part
  // of that circle. The width along the centre line stays r1 + r2 - d in every case.
  const double reach = std::sqrt(d * d + c * c / 4);
  if (r2 < r1 && reach < r1) a2 = kPi * r2 * r2 - a2;
  if (r1 < r2 && reach < r2) a1 = kPi * r1 * r1 - a1;
  *chord = c;
  *width = r1 + r2 - d;
  *area = a1 + a2;
  return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
  double area, width, chord;
  Calc_Circle_Overlap(r1, r2, d, &area, &width, &chord);
  return area;
}

int Make_Equal_Area_Polygon(double r, double xc, double yc, int n, double x[], double y[]) {
  if (n < 1) return 0;
  const double phi = 2 * kPi / n;
  const double big_r = r * std::sqrt(phi / std::sin(phi));
  for (int i = 0; i < n; ++i) {
    x[i] = xc + big_r * std::cos(i * phi);
    y[i] = yc + big_r * std::sin(i * phi);
  }
  return 0;
}
