// Course of a wall line (see dwqb_curve.h).
#include "sections/dwqb_curve.h"

#include <cmath>

namespace {

double half_thickness(const DwqbCurve& c, double tau) { return c.h_mean + c.h_slope * tau; }

void place(const DwqbCurve& c, double a, double b, double* y, double* z) {
  if (y != nullptr) *y = c.y_m + a * c.cos - b * c.sin;
  if (z != nullptr) *z = c.z_m + a * c.sin + b * c.cos;
}

}  // namespace

void Build_Curve(double y_a, double z_a, double y_e, double z_e, double rise, double t_a, double t_e,
                 double tolerance, DwqbCurve* curve) {
  if (curve == nullptr) return;
  DwqbCurve& c = *curve;
  c = DwqbCurve{};
  c.tolerance = tolerance;
  c.cos = 1;
  c.y_a = y_a;
  c.z_a = z_a;
  c.y_e = y_e;
  c.z_e = z_e;
  c.rise = rise;
  c.y_m = (y_a + y_e) / 2;
  c.z_m = (z_a + z_e) / 2;
  c.h_mean = (t_a + t_e) / 4;
  c.h_slope = (t_e - t_a) / 4;
  const double dy = y_e - y_a, dz = z_e - z_a;
  const double d2 = dy * dy + dz * dz;
  const double D = std::sqrt(d2);
  c.length = D;
  if (!(d2 > 0)) return;
  c.angle = std::atan2(dz, dy);
  c.cos = dy / D;
  c.sin = dz / D;
  if (std::fabs(rise) <= D * tolerance) {
    c.half_chord = D / 2;
    return;
  }
  const double r2 = 4 * rise * rise;
  const double a = (d2 - r2) / (d2 + r2);
  double theta = std::atan2(std::sqrt(1 - a * a), a);
  if (rise < 0) theta = -theta;
  c.half_angle = theta;
  c.radius = (d2 + r2) / (8 * rise);
  c.y_m += (rise - c.radius) / D * -dz;
  c.z_m += (rise - c.radius) / D * dy;
  const int n = static_cast<int>(std::fabs(theta) * 0.5 / std::sqrt(6 * tolerance));
  c.segments = n > 0 ? 2 * n : 1;
  c.length = std::fabs(theta * 2 * c.radius);
}

void Curve_Point(const DwqbCurve* curve, double tau, double* y, double* z) {
  if (curve == nullptr) return;
  const DwqbCurve& c = *curve;
  if (c.half_angle == 0)
    place(c, tau * c.half_chord, c.radius, y, z);
  else
    place(c, c.radius * std::sin(tau * c.half_angle), c.radius * std::cos(tau * c.half_angle), y, z);
}

void Curve_Face_Point(double tau, double cf, const DwqbCurve* curve, double* y, double* z) {
  if (curve == nullptr) return;
  const DwqbCurve& c = *curve;
  const double g = cf == 0 ? c.radius : c.radius + cf * half_thickness(c, tau);
  if (c.half_angle == 0)
    place(c, tau * c.half_chord, g, y, z);
  else
    place(c, g * std::sin(tau * c.half_angle), g * std::cos(tau * c.half_angle), y, z);
}

void Curve_Face_Tangent(double tau, double cf, const DwqbCurve* curve, double* dy, double* dz) {
  if (curve == nullptr) return;
  const DwqbCurve& c = *curve;
  double a, b;
  if (c.half_angle == 0) {
    a = c.half_chord;
    b = cf * c.h_slope;
  } else {
    const double g = c.radius + cf * half_thickness(c, tau);
    const double s = std::sin(tau * c.half_angle), k = std::cos(tau * c.half_angle);
    a = cf * c.h_slope * s + g * c.half_angle * k;
    b = cf * c.h_slope * k - g * c.half_angle * s;
  }
  if (dy != nullptr) *dy = a * c.cos - b * c.sin;
  if (dz != nullptr) *dz = a * c.sin + b * c.cos;
}

void Curve_Parameter(double y, double z, const DwqbCurve* curve, double* tau, double* cf) {
  if (curve == nullptr) return;
  const DwqbCurve& c = *curve;
  const double dy = y - c.y_m, dz = z - c.z_m;
  double t = 0, f = 0;
  if (c.half_angle == 0) {
    if (c.half_chord != 0) t = (dy * c.cos + dz * c.sin) / c.half_chord;
    const double h = half_thickness(c, t);
    if (h != 0) f = (dz * c.cos - dy * c.sin) / h;
  } else {
    double along = dy * c.cos + dz * c.sin;
    double normal = dz * c.cos - dy * c.sin;
    double dist = std::sqrt(dy * dy + dz * dz);
    if (c.radius < 0) {
      along = -along;
      normal = -normal;
      dist = -dist;
    }
    if (c.half_angle != 0 && (along != 0 || normal != 0)) t = std::atan2(along, normal) / c.half_angle;
    const double h = half_thickness(c, t);
    if (h != 0) f = (dist - c.radius) / h;
  }
  if (tau != nullptr) *tau = t;
  if (cf != nullptr) *cf = f;
}

int Walk_Curve_Segments(const DwqbCurve* curve, int n, DwqbSegmentFn fn, void* user) {
  if (curve == nullptr || fn == nullptr) return 0;
  if (n < 0) n = curve->segments;
  if (n < 1) n = 1;
  double y_prev = curve->y_a, z_prev = curve->z_a, t_prev = -1;
  int result = 0;
  for (int i = 1; i <= n; ++i) {
    double y = curve->y_e, z = curve->z_e;
    const double t = i == n ? 1.0 : -1.0 + 2.0 * i / n;
    if (i < n) Curve_Point(curve, t, &y, &z);
    result = fn(y_prev, z_prev, y, z, t_prev, t, user);
    if (result == 0) return 0;
    y_prev = y;
    z_prev = z;
    t_prev = t;
  }
  return result;
}
