// Section values of plane polygons (see polygon_values.h).
//
// Owns no state. Every value is one pass over the edges (i, i+1), the last point joined to
// the first, weighting a term of the edge's end points with the cross term
// c = x_i*y_j - x_j*y_i. The signed sums are what make the centroid independent of the
// point order and the moments follow it; only the area takes the absolute value.
#include "base/polygon_values.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The factors are applied as multipliers, as stored results were computed with them.
constexpr double kSixth = 0.16666666666666666;
constexpr double kTwelfth = 0.08333333333333333;
constexpr double kTwentyFourth = 0.041666666666666664;

// Sum over the closed outline of c * term(xi, yi, xj, yj).
template <typename Term>
double edge_sum(int n, const double x[], const double y[], Term term) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const double c = x[i] * y[j] - x[j] * y[i];
    sum += c * term(x[i], y[i], x[j], y[j]);
  }
  return sum;
}

double signed_double_area(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y, [](double, double, double, double) { return 1.0; });
}

}  // namespace

int Calc_Polygon_Centroid(int n, const double x[], const double y[], double* cx, double* cy) {
  *cx = 0;
  *cy = 0;
  if (n < 1) {
    *cx = kNaN;
    *cy = kNaN;
    return 0;
  }
  const double a2 = signed_double_area(n, x, y);
  const double sx = edge_sum(n, x, y, [](double xi, double, double xj, double) { return xi + xj; });
  const double sy = edge_sum(n, x, y, [](double, double yi, double, double yj) { return yi + yj; });
  *cx = sx / (3 * a2);
  *cy = sy / (3 * a2);
  return 0;
}

std::pair<double, double> Calc_Polygon_Centroid_Pair(int n, const double x[], const double y[]) {
  std::pair<double, double> c;
  Calc_Polygon_Centroid(n, x, y, &c.first, &c.second);
  return c;
}

double Calc_Polygon_Area(int n, const double x[], const double y[]) {
  if (n < 1) return 0;
  return std::fabs(edge_sum(n, x, y, [](double, double, double, double) { return 0.5; }));
}

double Calc_Polygon_Perimeter(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    sum += std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]));
  }
  return sum;
}

double Calc_Static_Moment_X(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y, [](double, double yi, double, double yj) { return yi + yj; }) *
         kSixth;
}

double Calc_Static_Moment_Y(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y, [](double xi, double, double xj, double) { return xi + xj; }) *
         kSixth;
}

double Calc_Inertia_X(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y,
                  [](double, double yi, double, double yj) {
                    return yi * yi + yi * yj + yj * yj;
                  }) *
         kTwelfth;
}

double Calc_Inertia_Y(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y,
                  [](double xi, double, double xj, double) {
                    return xi * xi + xi * xj + xj * xj;
                  }) *
         kTwelfth;
}

double Calc_Product_Moment(int n, const double x[], const double y[]) {
  return edge_sum(n, x, y,
                  [](double xi, double yi, double xj, double yj) {
                    return 2 * xi * yi + xi * yj + xj * yi + 2 * xj * yj;
                  }) *
         kTwentyFourth;
}

int Calc_Equivalent_Rectangle(int n, double x[], double y[], double* width, double* height,
                              double* angle) {
  if (n < 1) {
    *width = *height = *angle = kNaN;
    return 0;
  }
  double cx, cy;
  Calc_Polygon_Centroid(n, x, y, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    x[i] -= cx;
    y[i] -= cy;
  }
  const double area = std::fabs(signed_double_area(n, x, y) / 2);
  const double ix = Calc_Inertia_X(n, x, y);
  const double iy = Calc_Inertia_Y(n, x, y);
  const double ixy = Calc_Product_Moment(n, x, y);
  // With equal moments and no product moment (a square, a regular polygon) every axis is
  // a principal axis; the quotient would be 0/0, so the axes as given are kept.
  const double phi = (ixy == 0 && ix == iy) ? 0 : std::atan(2 * ixy / (ix - iy)) / 2;
  *angle = phi;
  const double c2 = std::cos(2 * phi);
  const double s2 = std::sin(2 * phi);
  const double i1 = ((ix - iy) * c2 + (ix + iy)) / 2 + ixy * s2;
  const double i2 = ((ix + iy) + (iy - ix) * c2) / 2 - ixy * s2;
  *height = std::sqrt(area * std::sqrt(i1 / i2));
  *width = area / *height;
  return 0;
}

void Calc_Prismatoid_Values(int n, const double xa[], const double ya[], const double xb[],
                            const double yb[], int m, const double xc[], const double yc[],
                            const double xd[], const double yd[], double h, double* zc,
                            double* volume) {
  const double a1 = Calc_Polygon_Area(n, xa, ya) - Calc_Polygon_Area(m, xc, yc);
  const double a2 = Calc_Polygon_Area(n, xb, yb) - Calc_Polygon_Area(m, xd, yd);
  // The mixed sections (x of one section with y of the other) weigh the middle of the
  // solid, as the mean section does in the prismoidal formula.
  const double mixed = Calc_Polygon_Area(n, xa, yb) + Calc_Polygon_Area(n, xb, ya) -
                       (Calc_Polygon_Area(m, xc, yd) + Calc_Polygon_Area(m, xd, yc));
  *zc = h / 2 + (h / 2) * (a1 - a2) / (mixed + 2 * (a1 + a2));
  *volume = (a1 + a2 + std::sqrt(a1 * a2)) * h / 3;
}
