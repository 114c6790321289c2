// Section values of simple solid shapes (see simple_sections.h).
#include "sections/simple_sections.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiPow5 = 306.01968478528136;
constexpr double kEightOverPiSquared = 0.8105694691387022;
constexpr double kTwelfth = 0.08333333333333333;

// The terms of the series fall below this bound from i = 11 on for every aspect ratio; the
// bound on the terms is a guard only.
constexpr double kSeriesBound = 1e-5;
constexpr int kSeriesTerms = 15;

using Values = std::array<double, kSimpleSectionValueCount>;

// Extents and edge distances common to every shape; e_upper and e_minus_y are negative.
struct Shape {
  double a = 0, wt = 0, iy = 0, iz = 0, it = 0;
  double e_lower = 0, e_upper = 0, e_plus_y = 0, e_minus_y = 0;
  double az = 0, ay = 0, zc = 0, width = 0, height = 0;
};

// A shape without extent (a dimension of 0) gets 0 instead of a division by 0.
double ratio(double num, double den) { return den != 0 ? num / den : 0.0; }

Values to_values(const Shape& s) {
  return {s.a,
          s.wt,
          ratio(s.iy, s.e_lower),
          ratio(s.iy, s.e_upper),
          ratio(s.iz, s.e_plus_y),
          ratio(s.iz, s.e_minus_y),
          s.az,
          s.ay,
          s.iy,
          s.iz,
          s.it,
          0.0,
          s.zc,
          -s.width / 2,
          s.width / 2,
          0.0,
          s.height};
}

Shape rectangle(const float* d) {
  Shape s;
  const double b = d[0], h = d[1];
  s.a = b * h;
  s.iy = h * h * s.a * kTwelfth;
  s.iz = b * b * s.a * kTwelfth;
  s.wt = Rect_Torsion_Values(&s.it, b, h);
  s.zc = h / 2;
  s.e_lower = h / 2;
  s.e_upper = -h / 2;
  s.e_plus_y = b / 2;
  s.e_minus_y = -b / 2;
  s.az = s.ay = 2 * s.a / 3;
  s.width = b;
  s.height = h;
  return s;
}

Shape two_rectangles(const float* d) {
  Shape s;
  const double h1 = d[3], b1 = d[0], h2 = d[1], b2 = d[2];
  const double a1 = b1 * h1, a2 = b2 * h2;
  s.a = a1 + a2;
  s.height = h1 + h2;
  s.zc = ratio(a2 * (h1 + h2 / 2) + a1 * h1 / 2, s.a);
  s.iy = a2 * (std::pow(s.zc - h1 - h2 / 2, 2) + h2 * h2 * kTwelfth) +
         a1 * (std::pow(s.zc - h1 / 2, 2) + h1 * h1 * kTwelfth);
  s.iz = (a1 * b1 * b1 + a2 * b2 * b2) * kTwelfth;
  s.wt = Rect_Torsion_Values(&s.it, s.height, b1);
  s.width = std::max(b1, b2);
  s.e_lower = s.height - s.zc;
  s.e_upper = -s.zc;
  s.e_plus_y = s.width / 2;
  s.e_minus_y = -s.width / 2;
  const double u = ratio(a2 * h2 + a1 * (2 * h2 + h1), 2 * s.a);
  s.az = ratio(2 * s.iy, u * u);
  s.ay = 2 * s.a / 3;
  return s;
}

Shape three_rectangles(const float* d) {
  Shape s;
  const double h[3] = {d[0], d[2], d[4]}, b[3] = {d[1], d[3], d[5]};
  const double a[3] = {b[0] * h[0], b[1] * h[1], b[2] * h[2]};
  const double c[3] = {h[2] + h[1] + h[0] / 2, h[2] + h[1] / 2, h[2] / 2};
  s.a = a[0] + a[1] + a[2];
  s.height = h[0] + h[1] + h[2];
  s.zc = ratio(a[0] * c[0] + a[1] * c[1] + a[2] * c[2], s.a);
  for (int i = 0; i < 3; ++i) {
    s.iy += a[i] * (std::pow(s.zc - c[i], 2) + h[i] * h[i] * kTwelfth);
    s.iz += a[i] * b[i] * b[i];
  }
  s.iz *= kTwelfth;
  s.wt = Rect_Torsion_Values(&s.it, b[1], s.height);
  s.width = std::max({b[0], b[1], b[2]});
  s.e_lower = s.zc;
  s.e_upper = s.zc - s.height;
  s.e_plus_y = s.width / 2;
  s.e_minus_y = -s.width / 2;
  const double u = ratio(a[1] * h[1] + a[0] * (2 * h[1] + h[0]) - a[2] * h[2], 2 * s.a);
  s.az = ratio(2 * s.iy, u * u + ratio(a[2], a[1]) * h[1] * (2 * u + h[2]));
  s.ay = 2 * s.a / 3;
  return s;
}

Shape round_bar(const float* d) {
  Shape s;
  const bool tube = d[1] > 0;
  const double r_out = d[0] / 2.0, r_in = tube ? d[1] / 2.0 : 0.0;
  s.iy = s.iz = (std::pow(r_out, 4) - std::pow(r_in, 4)) * kPi / 4;
  s.it = 2 * s.iy;
  s.a = (r_out * r_out - r_in * r_in) * kPi;
  s.wt = ratio(s.it, r_out);
  s.zc = r_out;
  s.e_lower = s.e_plus_y = r_out;
  s.e_upper = s.e_minus_y = -r_out;
  s.az = s.ay = tube ? s.a / 2 : 3 * s.a / 4;
  s.width = s.height = d[0];
  return s;
}

// An edge distance from a given modulus (cm³ from m³), or half the extent without one.
double edge_distance(double moment, float modulus, double extent) {
  return modulus != 0 ? std::fabs(moment * 1e-6 / modulus) : extent / 2;
}

Shape given_values(const float* d) {
  Shape s;
  s.a = d[0] * 1e4;
  s.iy = d[1] * 1e8;
  s.iz = d[2] * 1e8;
  s.it = d[3] * 1e8;
  s.width = d[4] * 100.0;
  s.height = d[5] * 100.0;
  s.zc = s.height / 2;
  s.e_lower = edge_distance(s.iy, d[9], s.height);
  s.e_upper = -edge_distance(s.iy, d[10], s.height);
  s.e_plus_y = edge_distance(s.iz, d[11], s.width);
  s.e_minus_y = -edge_distance(s.iz, d[12], s.width);
  s.az = s.ay = 2 * s.a / 3;
  return s;
}

}  // namespace

double Rect_Torsion_Values(double* it, double a, double b) {
  if (a <= 0 || b <= 0) {
    *it = 0;
    return 0;
  }
  const double h = std::max(a, b), t = std::min(a, b);
  const double x = h * kHalfPi / t;
  double s1 = 0, s2 = 0;
  for (int k = 0; k < kSeriesTerms; ++k) {
    const double i = 2 * k + 1;
    const double term1 = std::tanh(i * x) / std::pow(i, 5);
    const double term2 = 1 / (i * i * std::cosh(i * x));
    s1 += term1;
    s2 += term2;
    if (std::fabs(term1) < kSeriesBound && term2 < kSeriesBound) break;
  }
  *it = h * t * t * t * (1 - 192 * t * s1 / (kPiPow5 * h)) / 3;
  return (*it / t) / (1 - s2 * kEightOverPiSquared);
}

int Simple_Section_Values(int code, const SimpleSectionInput* input, double* values, int n) {
  const float* d = input->d;
  Shape shape;
  switch (code) {
    case 1:
      shape = rectangle(d);
      break;
    case 2:
      shape = two_rectangles(d);
      break;
    case 3:
      shape = three_rectangles(d);
      break;
    case 4:
      shape = round_bar(d);
      break;
    case 99:
      shape = given_values(d);
      break;
    default:
      values[0] = d[0] * 1e4;
      values[1] = 0;
      values[2] = d[3] * 1e6;
      values[3] = d[2] * 1e6;
      std::fill(values + 4, values + std::max(n, 4), 0.0);
      return 0;
  }
  const Values v = to_values(shape);
  const int filled = std::clamp(n, 0, kSimpleSectionValueCount);
  std::copy_n(v.begin(), filled, values);
  if (n > filled) std::fill(values + filled, values + n, 0.0);
  return 0;
}
