// Formula routines of the fastener library (see formula_routines.h).
#include "timber/formula_routines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/member_factors.h"
#include "timber/timber_grades.h"

namespace {

void put(double* p, double v) {
  if (p) *p = v;
}

// The end-distance term: base + 30 + min(x, 30).
double W(double base, double x) { return base + 30 + std::min(x, 30.0); }

// The fastener rows beyond the outer two add 60 each.
double zusatz(double faktor, int anzahl) { return anzahl >= 3 ? faktor * 60 * (anzahl - 2) : 0; }

int fall_von(double first, double second, double third) {
  if (first < std::min(second, third)) return 2;
  return second > third ? 0 : 1;
}

// Support coefficients of a continuous batten by its number of spans.
struct Latte {
  double r_rand, t_rand, r_innen, t_innen;
};
constexpr Latte kLatten[] = {{0.4, 0, 1.141, 0},
                             {0.5, 0.3333333333333333, 0.0, 0},
                             {0.375, 0.354166, 1.25, 0.625},
                             {0.4, 0.3663, 1.099, 0.7992},
                             {0.392, 0.37352, 1.141, 0.884},
                             {0.395, 0.37765, 1.132, 0.934},
                             {0.4, 0.38118, 1.141, 0.969}};

Latte latte(double b, double c) {
  const int o = c > 0 ? static_cast<int>(std::floor(std::floor(b) / c)) : 0;
  if (o > 6) return {0.4, o * 0.0546333, 1.141, o * 0.1415882};
  if (o < 1) return kLatten[0];
  return kLatten[o];
}

double auflager(bool innen, double a, double b, double c, double d, double e, double f, double g,
                double h, double l) {
  const Latte k = latte(b, c);
  const double r = innen ? k.r_innen : k.r_rand;
  const double t = innen ? k.t_innen : k.t_rand;
  const double A = e * 0.001;
  const double B = std::fabs(h - l) < 0.00001 ? 0 : A * (l - h) * t;
  const double feld = innen ? d * std::fabs(a * f) / b : d * a * std::fabs(f) / b;
  return g + feld + c * (B + r * h * A);
}

}  // namespace

double Calc_Minimum_Drei_Modi(double a, double b, double c, double d, double e, double f, double g,
                              double h, double l, double m, int* fall, double* w, double* r,
                              double* v) {
  const double o = Holz_NAD_EC5 && l < m / 2 ? l / (m / 2) : 1;
  const double vv = b * d * d * 35 * e * f / h;
  const double rr = std::min(c, b) * d * e * f;
  const double ww = o * a * e / g;
  put(v, vv);
  put(r, rr);
  put(w, ww);
  if (fall) *fall = fall_von(vv, rr, ww);
  return std::min({vv, rr, ww});
}

double Calc_Minimum_Drei_Modi_B(double a, double b, double c, double d, double e, double f,
                                int* fall, double* l, double* g, double* h) {
  const double gg = c * b * d;
  const double hh = gg * 20 * c / f;
  const double ll = a / e;
  put(g, gg);
  put(h, hh);
  put(l, ll);
  if (fall) *fall = fall_von(hh, gg, ll);
  return std::min({hh, gg, ll});
}

double timber::Calc_Ausnutzung(double a, double b, double c, double* prozent) {
  const double p = std::fabs(a) / b * 100;
  put(prozent, p);
  return p / c;
}

double Calc_Randsumme_Produkt(int category, double a, double b, double c, double d, double e,
                              double f, double g, int h) {
  return Get_kc90(category, b, c) * a * (g * (W(f, e) + W(f, d)) + zusatz(g, h));
}

double Calc_Randsumme_Verhaeltnis(int category, double a, double b, double c, double d, double e,
                                  double f, int g, double h, double l, double m, double o,
                                  double* F) {
  const double E = f * (W(e, c) + W(e, d)) + zusatz(f, g);
  const double FF = m * h / (m * l + E * Get_kc90(category, a, b) * o);
  put(F, FF);
  return FF / m;
}

double Calc_Randsumme_Anteil(int category, double a, double b, double c, double d, double e,
                             double f, int g, double h, double l, double m) {
  if (Holz_NAD_EC5) return 1;
  const double O = Get_kc90(category, a, b) * m * (f * (W(e, c) + W(e, d)) + zusatz(f, g));
  return O / (O + h * l);
}

void Calc_Randsummen(double a, double b, double c, double d, double e, double* out1, double* out2,
                     double* out3) {
  put(out1, e * W(c, a));
  put(out2, e * W(c, b));
  put(out3, e * (d + 60));
}

double Calc_Auflagerkraft_Rand(double a, double b, double c, double d, double e, double f,
                               double g, double h, double l) {
  return auflager(false, a, b, c, d, e, f, g, h, l);
}

double Calc_Auflagerkraft_Innen(double a, double b, double c, double d, double e, double f,
                                double g, double h, double l) {
  return auflager(true, a, b, c, d, e, f, g, h, l);
}

double Calc_Zwei_Anteile_Quotient(double a, double b, double c, double d, double e, double f,
                                  double g) {
  return (a * (c + 2) + (d + 2) * b) * e / (a * a * f) * g;
}

double Calc_Doppelquotient(double a, double b, double c, double d, double e) {
  return e / (d * c) * b / a;
}

double Calc_Kubik_Anteil(double a, double b, double c, double d, double e) {
  return (a + b * b * b / (a * a)) * (e * 2 / 3 / (d * c));
}

double Calc_Schub_Faktor(double a, double b, double c, double d, double e, double f, double g) {
  return 2 * b * c / a * (d * 5 / 6) / (g * f * e);
}

double Calc_Eigenfrequenz(double l, double b, double c) {
  return std::numbers::pi / 2 / (l * l) * std::sqrt(b / c);
}

double Calc_Eigenfrequenz_Orthotrop(double l, double b, double c, double d, double e) {
  return std::numbers::pi / 2 / (l * l) * std::sqrt((1 + std::pow(l / b, 4) * d / c) * c / e);
}

double Calc_Viertelwurzel_Verhaeltnis(double a, double b, double c, double d) {
  return std::pow(c / d, 0.25) * a / b;
}

double Calc_Wurzel_Eins_Plus(double x) { return std::sqrt(1 / std::pow(x, 4) + 1); }

double Calc_Verhaeltnis_Abminderung(double a, double b, double c) {
  if (b <= c) return 1;
  return (c * (b - a) / (a * b) + 1) * a / b;
}

double Calc_Faktor_Wurzel_Vier_Drittel(double a, double b, double c, double d) {
  const double x = 4.0 / 3.0 * d * a / b;
  const double y = d * d * a / c;
  return std::min(1.0, 1 / std::sqrt(x * x + y * y + 1));
}

double Calc_Faktor_Wurzel_Zwei_Drittel(double a, double b, double c, double d) {
  const double x = 2.0 / 3.0 * d * a / b;
  const double y = d * d * a / c;
  return 1 / std::sqrt(x * x + y * y + 1);
}

double Calc_Polynom_Lage(double a, double b, double c, double* e, double* s) {
  const double ee = (a - c) / a;
  const double ss = (a - b - c) / (a - c);
  put(e, ee);
  put(s, ss);
  return (2 * (1 - ss) * (1 - ss) + 1) * ss * (2 - ee);
}

double Calc_Polynom_Kubisch(double a, double b, double c, double* s) {
  const double ss = b / a;
  put(s, ss);
  return (2 * ss * ss * ss - 3 * ss * ss + 1) * c;
}

double Calc_Polynom_13(double a, double b, double c, double* s) {
  const double ss = b / a;
  put(s, ss);
  return 1.3 * c * (1 - ss) * (1 - ss) * (2 * (ss - 1) + 3);
}

double Calc_Polynom5(double a, double b) {
  const double s = a / b;
  return 1.55743 - 1.763639 * s + 5.954181 * s * s - 11.35562 * s * s * s +
         10.29283 * std::pow(s, 4) - 3.685897 * std::pow(s, 5);
}

double Calc_Mittel_Gewichtet(int flag, double a, double b) {
  if (flag == 0) return (a + b) / 2;
  if (flag == 1) return 0.353 * a + 0.5 * b;
  return -1;
}

double Calc_Minimum_Zuschlag(int flag, double b, double c, double d) {
  if (flag == 0) return std::min(b, c);
  if (flag == 1) return std::min(b, c) + 0.15 * d;
  return -1;
}

double Calc_Ausdruck_Drei(double a, double b, double c) {
  if (c <= 0.001) return -1;
  return (3 - b * b / (c * c)) * a * b / 4 / c;
}

double Calc_Quotient_0008(double a, double b) { return b <= 0.001 ? -1 : a * 0.008 / b; }

double Calc_Produkt_Halb(double a, double b, double c, double d) {
  if (!(a > 0.001 && b > 0.001 && c > 0.001 && d > 0.001)) return -1;
  return a * d / 2 * b * c;
}

double Calc_Faktor_184(double a, double b, double c) {
  if (b <= 0.001) return 1;
  return std::pow(c / b, 0.2) * (a / b + 1) * 1.84;
}

double Calc_Mittelwert_Begrenzt(int flag, double a, double b, double c, double d, double e,
                                double f) {
  if (flag == 0) return a + (c + (b - a) * d * e) / (d * f);
  return std::min(a + c / (d * f), 2 * a);
}

double Calc_Winkel_Interaktion(double alpha, double b, double c, double d) {
  if (!(b > 0 && c > 0 && d > 0)) return 0;
  const double sc = std::sin(alpha) * std::cos(alpha);
  const double c2 = std::cos(alpha) * std::cos(alpha);
  const double x = 0.5 * b * sc / c;
  const double y = 0.5 * b * sc / d;
  return b / std::sqrt(c2 * c2 + x * x + y * y);
}

double Calc_Winkelfaktor_Festigkeit(double a, double b, double c, double alpha) {
  if (std::fabs(b) < 1e-8 || std::fabs(c) < 1e-8) return 1e-7;
  const double s = std::sin(alpha);
  const double co = std::cos(alpha);
  return 1 / ((a / b) * s * s + (a / c) * s * co + co * co);
}

double Get_Grenzwert_Verhaeltnis(double x) {
  if (x >= 0.499 && x < 1) return 150 + 60 * (0.5 - x);
  if (x >= 0.999 && x < 2) return 120 + 40 * (1 - x);
  if (x >= 1.999 && x < 4.001) return 80 + 15 * (2 - x);
  return -1;
}

double Get_Faktor_Tabelle(double x) {
  static constexpr double kWerte[] = {0.912, 0.918, 0.927, 0.934, 0.951, 0.969, 1.0, 1.05, 1.15};
  if (x >= 0.9) return 2;
  if (x >= 0.8) return 1.15 + 2.5 * (x - 0.8);
  const int i = std::clamp(static_cast<int>(std::floor(x / 0.1)), 0, 7);
  const double x0 = 0.1 * i;
  return kWerte[i] + (kWerte[i + 1] - kWerte[i]) * (x - x0) / 0.1;
}
