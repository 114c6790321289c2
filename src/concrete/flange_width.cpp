// Effective flange widths of T-beams (see flange_width.h). Owns no state.
#include "concrete/flange_width.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "concrete/lines_2d.h"

namespace {

// Width factors of the tabulated rule over q = b / l0: in the field and over the support.
struct FactorRow {
  double q, field, support;
};
constexpr FactorRow kFactors[] = {
    {0.05, 1.0, 1.0},     {0.10, 0.94, 0.72},   {0.15, 0.85, 0.55},  {0.20, 0.746, 0.45},
    {0.25, 0.631, 0.375}, {0.30, 0.548, 0.324}, {0.35, 0.47, 0.28},  {0.40, 0.42, 0.25},
    {0.45, 0.373, 0.22},  {0.50, 0.34, 0.2},    {0.55, 0.309, 0.182}, {0.60, 0.278, 0.17},
    {0.65, 0.261, 0.159}, {0.70, 0.249, 0.15}};
constexpr FactorRow kLastFactors = kFactors[std::size(kFactors) - 1];

// Effective span over span for the span types 0..3 of the tabulated rule.
constexpr double kSpanFactor[] = {1.0, 0.8, 0.6, 1.5};

// Linear change of the width from `from` to `to`, at the fraction u of the transition.
double transition(double from, double to, double u) { return from + u * (to - from); }

}  // namespace

void Calc_Mitwirkende_Breite_Tabelle(int span_type, double l, double s, double b, double t,
                                     double* field, double* support, double* at_s,
                                     double* left, double* right, double* ratio) {
  if (b <= 0.0) {
    *field = *support = *at_s = *left = *right = *ratio = 0.0;
    return;
  }
  if (b <= 0.3 * t) {
    *field = *support = *at_s = b;
    *left = *right = *ratio = 1.0;
    return;
  }
  if (l <= 0.01) return;
  const double l0 = span_type >= 0 && span_type <= 3 ? l * kSpanFactor[span_type] : 0.0;
  const double q = l0 > 0.0 ? b / l0 : std::numeric_limits<double>::infinity();
  *ratio = q;
  if (q <= kFactors[0].q) {
    *field = *support = b;
  } else if (q < kLastFactors.q) {
    int k = 1;
    while (kFactors[k].q < q) ++k;
    const FactorRow& lo = kFactors[k - 1];
    const FactorRow& hi = kFactors[k];
    *field = b * Interpolate_Linear(q, lo.q, lo.field, hi.q, hi.field);
    *support = b * Interpolate_Linear(q, lo.q, lo.support, hi.q, hi.support);
  } else {
    *field = 0.173 * l0;
    *support = 0.104 * l0;
  }
  if (span_type == 3) {
    *at_s = *support;
    *left = *right = 0.0;
    return;
  }
  *left = std::min(b, 0.25 * l);
  *right = span_type == 0 ? *left : 0.1 * l;
  *at_s = *field;
  if (s < *left) *at_s = transition(*support, *field, s / *left);
  if (s > l - *right) *at_s = transition(*support, *field, (l - s) / *right);
}

void Calc_Mitwirkende_Breite(int span_type, double l, double s, double b, double, double h,
                             double* g, double* field, double* support, double* at_s) {
  if (b <= 0.0) {
    *g = *field = *support = *at_s = 0.0;
    return;
  }
  *g = h > 0.0 ? h : 0.0;
  const auto width = [&](double l0) {
    return std::min(*g + std::min({b, 0.2 * l0, 0.2 * b + 0.1 * l0}), b);
  };
  switch (span_type) {
    case 0:
      *field = *support = *at_s = width(l);
      return;
    case 3:
      *field = *support = *at_s = width(1.5 * l);
      return;
    case 1:
    case 2:
      break;
    default:
      return;
  }
  const bool end_span = span_type == 1;
  *support = width(end_span ? 0.3 * l : 0.15 * l);
  *field = width(end_span ? 0.85 * l : 0.7 * l);
  *at_s = *field;
  if (l <= 0.0) return;  // no length to turn over
  if (s > 0.85 * l) *at_s = transition(*field, *support, (s - l) / (0.15 * l) + 1.0);
  if (!end_span && s < 0.15 * l) *at_s = transition(*support, *field, s / (0.15 * l));
}

int Map_Feldtyp_Code(int span_type, int flag) {
  if (flag != 0) return span_type == 1 || span_type == 3 ? 2 : 1;
  return span_type == 0 ? 0 : 1;
}
