// Stress-strain evaluation (see stress_strain.h). Owns no state.
#include "xsection/stress_strain.h"

#include <cmath>

#include "base/check.h"
#include "xsection/materials.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"

namespace {

struct Law {
  double f, df;
};

Law shape(int art, double F, double n) {
  switch (art) {
    case 0:
      return {0, 0};
    case 1:
      return {F, 1};
    case 2:
      return {F * (2 - F), 2 * (1 - F)};
    default:
      break;
  }
  if (F >= 1) return {1, 0};
  switch (art) {
    case 4: {
      const double d = 1 + (n - 2) * F;
      return {(n * F - F * F) / d, (n - (2 + (n - 2) * F) * F) / (d * d)};
    }
    case 5: {
      const double d = F * F * F + 2;
      return {3 * F / d, 6 * (1 - F * F * F) / (d * d)};
    }
    case 6: {
      // The builder's segment 0 starts where this quarter circle does; a strain further down
      // would leave the circle (F < −1).
      TARNO_ASSERT(F >= -1);
      const double r = std::sqrt(std::fmax(1 - F * F, 0.0));
      return {1 - r, r > 0 ? F / r : 0};
    }
    default:  // 3 and every art above 6
      return {1 - std::pow(1 - F, n), n * std::pow(1 - F, n - 1)};
  }
}

}  // namespace

const Dehnungssegment* Find_Dehnungssegment(const Spannungsdehnungslinie* line, double strain) {
  for (int i = 0; i < line->segment_count && i < kDehnungssegmente; ++i)
    if (strain <= line->segmente[i].epsBis) return &line->segmente[i];
  return nullptr;
}

void Eval_Dehnungssegment(const Dehnungssegment& g, double strain, double* stress,
                          double* tangent) {
  if (g.art < 0) {
    *stress = *tangent = 0;
    return;
  }
  const Law law = shape(g.art, (strain - g.eps0) * g.faktor, g.parameter);
  *stress = g.sigma0 + g.skala * law.f;
  *tangent = g.skala * g.faktor * law.df;
}

int Calc_Dehnung_Spannung(const Querschnitt*, const Querschnittsgruppe* group,
                          const Dehnungsebene* plane, double y, double z, double* strain,
                          double* stress) {
  const Dehnungsebene p = plane != nullptr ? *plane : Dehnungsebene{};
  double eps = p.eps0 + p.kappa * (y * std::cos(p.winkel) + z * std::sin(p.winkel));
  const Spannungsdehnungslinie* line = group != nullptr ? group->material : nullptr;
  if (group != nullptr) {
    const double* own = line != nullptr ? line->eigen_ebene : nullptr;  // winkel, eps0, kappa
    if (own != nullptr && (own[1] != 0 || own[2] != 0))
      eps += Get_Materialebenenfaktor() *
             (own[1] + own[2] * (y * std::cos(own[0]) + z * std::sin(own[0])));
    const Vordehnungsebene& v = group->vordehnung;
    eps -= p.lambda * (v.eps0 + v.ky * y + v.kz * z);
  }
  if (strain != nullptr) *strain = eps;
  if (stress == nullptr) return 1;
  double sigma = 0, tangent = 0;
  const Dehnungssegment* g = line != nullptr ? Find_Dehnungssegment(line, eps) : nullptr;
  if (g != nullptr)
    Eval_Dehnungssegment(*g, eps, &sigma, &tangent);
  *stress = sigma;
  return 1;
}

int Get_Spannung_Dehnung(const Spannungsdehnungslinie* line, double strain, double* stress) {
  if (stress != nullptr) *stress = 0;
  if (line == nullptr) return 0;
  Spannungsdehnungslinie copy = *line;  // shares the name pointer, which the setup never touches
  const Materialoptionen defaults{0, 0.0};
  if (!Setup_Spannungsdehnungslinie_Checked(&copy, &defaults)) return 0;
  double sigma = 0, tangent = 0;
  if (const Dehnungssegment* g = Find_Dehnungssegment(&copy, strain))
    Eval_Dehnungssegment(*g, strain, &sigma, &tangent);
  if (stress != nullptr) *stress = sigma;
  return 1;
}

int Calc_Spannung_Tangente(const Spannungsdehnungslinie* line, double weight, double strain,
                           double* stress, double* tangent) {
  const Dehnungssegment* g = Find_Dehnungssegment(line, strain);
  if (g == nullptr) return 1;
  double sigma = 0, e = 0;
  Eval_Dehnungssegment(*g, strain, &sigma, &e);
  if (stress != nullptr) *stress = sigma * weight;
  if (tangent != nullptr) *tangent = e * weight;
  return 1;
}
