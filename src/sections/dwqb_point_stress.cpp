#include "sections/dwqb_point_stress.h"

#include <cmath>

#include "sections/dwqb_flows.h"
#include "sections/dwqb_integrals.h"
#include "sections/dwqb_results.h"

int Dwqb_To_Absolute(int kind, double y, double z, double* y_out, double* z_out) {
  const DwqbResults& r = Dwqb_Results();
  double dy = 0.0, dz = 0.0;
  switch (kind) {
    case 0:
      break;
    case 1:
      if (r.centroidal != nullptr) {
        dy = r.centroidal->y_s;
        dz = r.centroidal->z_s;
      }
      break;
    case 2:
      if (r.shear_centre != nullptr) {
        dy = r.shear_centre->y_M;
        dz = r.shear_centre->z_M;
      }
      break;
    default:
      *y_out = y;
      *z_out = z;
      return 0;
  }
  *y_out = y + dy;
  *z_out = z + dz;
  return 1;
}

int Dwqb_To_Absolute_Angle(int kind, double angle, double* out) {
  if (kind == 0) {
    *out = angle;
    return 1;
  }
  if (kind == 1) {
    const CentroidalValues* c = Dwqb_Results().centroidal;
    *out = angle + (c != nullptr ? c->alpha : 0.0);
    return 1;
  }
  *out = angle;
  return 0;
}

int Line_Shear_Flow_At(const DwqbLine* line, double tau, int angle_kind, double angle, double* out) {
  if (out == nullptr || line == nullptr) return 0;
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  Flow_At(line, out, tau, angle_kind, angle, 0);
  out[3] = 0.0;
  return 1;
}

int Normal_Stress_Factors(double, double, int reference_kind, double y, double z, int angle_kind,
                          double angle, double* out) {
  if (out == nullptr) return 0;
  out[0] = out[1] = out[2] = 0.0;
  const CentroidalValues* s = Dwqb_Results().centroidal;
  if (s == nullptr) return 1;
  double ya = y, za = z;
  Dwqb_To_Absolute(reference_kind, y, z, &ya, &za);
  const double a = s->alpha + (angle_kind != 1 ? angle : 0.0);
  const double dy = ya - s->y_s, dz = za - s->z_s;
  const double ca = std::cos(a), sa = std::sin(a);
  const double p1 = dy * ca + dz * sa, p2 = dz * ca - dy * sa;
  out[0] = s->A != 0 ? 1.0 / s->A : 0.0;
  out[1] = s->I_1 != 0 ? p2 / s->I_1 : 0.0;
  out[2] = s->I_2 != 0 ? -p1 / s->I_2 : 0.0;
  return 1;
}

int Equivalent_Stress(const PointStressState* st, const double* loads, double* point) {
  if (st == nullptr || loads == nullptr || point == nullptr) return 0;
  double sigma = 0.0, tau = 0.0;
  if (!(st->flags & 1))
    sigma = st->normal[0] * loads[0] + st->normal[1] * loads[1] + st->normal[2] * loads[2];
  if (!(st->flags & 2))
    tau = st->shear[0] * loads[3] + st->shear[1] * loads[4] + st->torsion * loads[5];
  if (!(st->flags & 4)) {
    sigma += st->omega_n * loads[6];
    tau += st->warping_shear * loads[7];
  }
  point[0] = sigma;
  point[1] = tau;
  point[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
  return 1;
}
