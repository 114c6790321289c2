// Section forces and stress points (see stress_points.h).
#include "sections/stress_points.h"

#include <cmath>
#include <cstring>

namespace {

StressPointTables &tables() {
  static StressPointTables *t = [] {
    auto *fresh = new StressPointTables{};
    fresh->cos_angle = 1.0;
    return fresh;
  }();
  return *t;
}

// (a, b) := (k·a + s·b, k·b − s·a)
void turn(double s, double k, double *a, double *b) {
  const double x = *a, y = *b;
  *a = k * x + s * y;
  *b = k * y - s * x;
}

void resultant_shear(double *f) {
  f[2] = std::sqrt(f[1] * f[1] + f[2] * f[2]);
  f[1] = 0.0;
  f[3] = std::fabs(f[3]);
}

// f: F1 to F8 (0-based). The angle enters as its sine and cosine.
void combine(double *f, double s, double k, int mode) {
  switch (mode) {
  case 1:
  case 3:
  case 4:
    return;
  case 2:
    turn(s, k, &f[1], &f[2]);
    turn(s, k, &f[4], &f[5]);
    return;
  case 5:
    resultant_shear(f);
    return;
  case 6:
    turn(s, k, &f[4], &f[5]);
    resultant_shear(f);
    return;
  case 7:
    f[4] = std::sqrt(f[4] * f[4] + f[5] * f[5]);
    f[5] = 0.0;
    resultant_shear(f);
    return;
  default:
    for (int i = 0; i < 8; ++i)
      f[i] = 0.0;
    return;
  }
}

void extremes_of(const double *v, int n, StressExtremes *e) {
  *e = StressExtremes{v[0], v[0], 0.0, 0, 0, 0};
  for (int i = 1; i < n; ++i) {
    if (v[i] < e->min) {
      e->min = v[i];
      e->min_point = i;
    }
    if (v[i] > e->max) {
      e->max = v[i];
      e->max_point = i;
    }
  }
  if (std::fabs(e->min) > std::fabs(e->max)) {
    e->abs = std::fabs(e->min);
    e->abs_point = e->min_point;
  } else {
    e->abs = std::fabs(e->max);
    e->abs_point = e->max_point;
  }
}

} // namespace

StressPointTables &Stress_Points() { return tables(); }

int Reset_Stress_Points() {
  StressPointTables &t = tables();
  std::memset(&t, 0, sizeof t);
  t.cos_angle = 1.0;
  return 0;
}

int32_t Get_Plate_Element_Stresses(int element, double *ratio, double *start,
                                   double *end) {
  const StressPointTables &t = tables();
  double r = 0.0, a = 0.0, b = 0.0;
  int32_t kind = kUnusedPlateElement;
  if (element >= 0 && element < t.element_count &&
      element < kMaxPlateElements) {
    kind = t.element_kind[element];
    if (kind != kUnusedPlateElement) {
      r = std::fmax(t.element_ratio[element], 1.0);
      const auto stress_at = [&t](int32_t point) {
        return point >= 0 && point < t.point_count ? 10.0 * t.sigma[point]
                                                   : 0.0;
      };
      a = stress_at(t.element_point[element][0]);
      b = stress_at(t.element_point[element][1]);
      const double f1 = t.element_cut[element][0],
                   f2 = t.element_cut[element][1];
      if (f1 != 0.0 || f2 != 0.0) {
        const double a0 = a, b0 = b;
        a = a0 * (1.0 - f1) + b0 * f1;
        b = b0 * (1.0 - f2) + a0 * f2;
      }
    }
  }
  if (ratio != nullptr)
    *ratio = r;
  if (start != nullptr)
    *start = a;
  if (end != nullptr)
    *end = b;
  return kind;
}

int Transform_Section_Forces(double y0, double z0, double c, double alpha,
                             double ys, double zs, double ym, double zm,
                             double *f1, double *f2, double *f3, double *f4,
                             double *f5, double *f6, double *f7, double *f8) {
  (void)f4; // the torsional moment does not change
  const double dys = ys - y0, dzs = zs - z0, dym = ym - y0, dzm = zm - z0;
  if (dym != 0.0) {
    *f7 -= *f3 * dym;
    *f8 -= dym * *f5;
  }
  if (dzm != 0.0) {
    *f7 += *f2 * dzm;
    *f8 -= dzm * *f6;
  }
  if (c != 0.0)
    *f8 += c * *f1;
  if (dys != 0.0)
    *f6 += dys * *f1;
  if (dzs != 0.0)
    *f5 -= dzs * *f1;
  if (alpha != 0.0) {
    const double s = std::sin(alpha), k = std::cos(alpha);
    turn(s, k, f2, f3);
    turn(s, k, f5, f6);
  }
  return 0;
}

int Transform_Section_Forces_Back(double y0, double z0, double c, double alpha,
                                  double ys, double zs, double ym, double zm,
                                  double *f1, double *f2, double *f3,
                                  double *f4, double *f5, double *f6,
                                  double *f7, double *f8) {
  (void)f4;
  const double dys = ys - y0, dzs = zs - z0, dym = ym - y0, dzm = zm - z0;
  if (alpha != 0.0) {
    const double s = std::sin(-alpha), k = std::cos(-alpha);
    turn(s, k, f2, f3);
    turn(s, k, f5, f6);
  }
  if (dzs != 0.0)
    *f5 += dzs * *f1;
  if (dys != 0.0)
    *f6 -= dys * *f1;
  if (c != 0.0)
    *f8 -= c * *f1;
  if (dzm != 0.0) {
    *f7 -= dzm * *f2;
    *f8 += dzm * *f6;
  }
  if (dym != 0.0) {
    *f7 += dym * *f3;
    *f8 += dym * *f5;
  }
  return 0;
}

int Combine_Section_Forces(double *f1, double *f2, double *f3, double *f4,
                           double *f5, double *f6, double *f7, double *f8,
                           double angle, int mode) {
  double f[8] = {*f1, *f2, *f3, *f4, *f5, *f6, *f7, *f8};
  combine(f, std::sin(angle), std::cos(angle), mode);
  double *out[8] = {f1, f2, f3, f4, f5, f6, f7, f8};
  for (int i = 0; i < 8; ++i)
    *out[i] = f[i];
  return 1;
}

int Calc_Point_Stresses(double f1, double f2, double f3, double f4, double f5,
                        double f6, double f7, double f8) {
  StressPointTables &t = tables();
  const int n =
      t.point_count < kMaxStressPoints ? t.point_count : kMaxStressPoints;
  if (n <= 0) {
    for (StressExtremes &e : t.extremes)
      e = StressExtremes{};
    return 0;
  }
  double f[8] = {f1, f2, f3, f4, f5, f6, f7, f8};
  if (t.mode == 4) {
    if (std::fabs(t.coupling) > 0.001) {
      f[1] = t.coupling_ratio * f[2];
      f[5] = -t.coupling_ratio * f[4];
      turn(t.sin_angle, t.cos_angle, &f[1], &f[2]);
      turn(t.sin_angle, t.cos_angle, &f[4], &f[5]);
    }
  } else {
    combine(f, t.sin_angle, t.cos_angle, t.mode);
  }
  for (int i = 0; i < n; ++i) {
    const double *k = t.k[i];
    const double s = k[0] * f[0] + k[1] * f[4] + k[2] * f[5] + k[3] * f[7];
    const double tau = k[4] * f[1] + k[5] * f[2] + k[6] * f[3] + k[7] * f[6];
    t.sigma[i] = s;
    t.tau[i] = tau;
    t.sigma_v[i] = std::sqrt(s * s + 3.0 * tau * tau);
  }
  extremes_of(t.sigma, n, &t.extremes[0]);
  extremes_of(t.tau, n, &t.extremes[1]);
  extremes_of(t.sigma_v, n, &t.extremes[2]);
  return 0;
}

int Calc_Point_Stresses_Reduced(double f1, double f2, double f3, double f4,
                                double f5, double f6, double f8) {
  return Calc_Point_Stresses(f1, f2, f3, f4, f5, f6, 0.0, f8);
}

int Section_Force_Hook(const double *from, const double *to, double angle,
                       double *n, double *vy, double *vz, double *mt,
                       double *my, double *mz, double *mw, double warping) {
  if (from == nullptr || to == nullptr)
    return 0;
  double f7 = 0.0;
  return Transform_Section_Forces(from[0], from[1], warping, angle, to[0],
                                  to[1], to[0], to[1], n, vy, vz, mt, my, mz,
                                  &f7, mw);
}
