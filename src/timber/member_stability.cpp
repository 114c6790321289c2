// Stability, splitting and effective-number routines (see member_stability.h).
#include "timber/member_stability.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/axial_parameters.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Linear between the row value g along the grain and n across it.
double nach_winkel(double g, int n, double winkel) { return (g * (90 - winkel) + n * winkel) / 90; }

// An angle to the grain reduced into 0…90° by symmetry.
double winkel_0_90(double winkel) {
  double a = std::fmod(std::fabs(winkel), 360.0);
  if (a > 180) a = 360 - a;
  if (a > 90) a = 180 - a;
  return a;
}

}  // namespace

double Calc_Sigma_m_crit(double a, double b, double c, double d) { return std::sqrt(c * b) * a / d; }

double Get_Beta_c(unsigned category) { return category <= 1 ? 0.2 : 0.1; }

double Calc_Lambda_rel(double lambda, double fc, double E) {
  return lambda / std::numbers::pi * std::sqrt(fc / E);
}

double Calc_k_Knick(double betaC, double lambdaRel) {
  return 0.5 * ((lambdaRel - 0.3) * betaC + lambdaRel * lambdaRel + 1);
}

double Calc_kc(double k, double lambdaRel) {
  return std::min(1.0, 1 / (k + std::sqrt(k * k - lambdaRel * lambdaRel)));
}

double Calc_Lambda_rel_m(double fm, double sigmaCrit) {
  return std::fabs(sigmaCrit) > 1e-17 ? std::sqrt(fm / sigmaCrit) : 0;
}

double Calc_tMin_Spalten_819(double d, double rhok) {
  return std::max((13 * d - 30) * rhok * 0.005, 14 * d);
}

double Calc_tMin_Spalten_818(double d, double rhok) {
  return std::max((13 * d - 30) * rhok * 0.0025, 7 * d);
}

double Calc_kv_Ausklinkung(double kn, double i, double h, double alpha, double x) {
  const double sh = std::sqrt(h);
  const double nenner =
      sh * (std::sqrt(alpha * (1 - alpha)) + 0.8 * x / h * std::sqrt(1 / alpha - alpha * alpha));
  return std::min(1.0, kn * (1 + 1.1 * std::pow(i, 1.5) / sh) / nenner);
}

double Calc_n_hoch_09(int n) { return n < 2 ? n : std::pow(n, 0.9); }

double Calc_nef_Stabduebel(double d, int n, double a1, double winkel) {
  const double a = winkel_0_90(winkel);
  if (n < 2) return n;
  const double teiler = (Holz_NAD_EC5 ? 13 : 10) * d;
  const double g = std::pow(n, 0.9) * std::pow(a1 / teiler, 0.25);
  return nach_winkel(std::min(static_cast<double>(n), g), n, a);
}

double Calc_nef_Duebel(int n, double winkel) {
  if (n <= 1) return n;
  // EN 1995-1-1 (8.71): 10 above 20 connectors (the quadratic turns negative from 22 on).
  const double r = n > 20 ? 10 : 2 + (1 - 0.05 * n) * (n - 2);
  if (Holz_NAD_EC5) return r;
  return std::min(nach_winkel(r, n, winkel), 10.0);
}

double Calc_nef_Nagel(double d, int vorgebohrt, int n, double a1, double winkel) {
  if (n < 2) return n;
  const double k = Calc_kef_Nagelreihe(d, a1, vorgebohrt);
  return nach_winkel(std::pow(n, k), n, winkel);
}

double Calc_nef_Variante(double a, int n, double c, double d, double winkel) {
  if (n < 2) return n;
  const double g = std::pow(n, 0.9) * std::pow(0.02 * c * d / (a * a), 0.25);
  return nach_winkel(std::min(g, static_cast<double>(n)), n, winkel);
}

double Calc_nef(int typ, double d, int vorgebohrt, int n, double a1, double winkel) {
  if (typ == 1) return Calc_nef_Nagel(d, vorgebohrt, n, a1, winkel);
  if (typ == 0 || in(typ, 16, 24) || in(typ, 34, 42) || typ == 45 || typ == 46)
    return n > 1 ? Calc_nef_Nagel(d, vorgebohrt, n, a1, winkel) : n;
  if (in(typ, 2, 15) || typ == 43 || typ == 44)
    return d <= 6.001 ? Calc_nef_Nagel(d, vorgebohrt, n, a1, winkel)
                      : Calc_nef_Stabduebel(d, n, a1, winkel);
  if (typ == 29 || typ == 30) return Calc_nef_Stabduebel(d, n, a1, winkel);
  if (in(typ, 25, 28) || in(typ, 31, 33)) return Calc_nef_Duebel(n, winkel);
  return n;
}

int Ist_Stiftfoermig(int typ) { return in(typ, 0, 24) || in(typ, 34, 46) ? 1 : 0; }

double Get_Lochdurchmesser(double d) {
  if (d < 15.99) return d + 1;
  if (d < 24.001) return d + 2;
  return d + 3;
}

int Pruefe_Abstand_4d(double a, double b, double c, double d) { return c - b + d >= 4 * a ? 1 : 0; }

int Pruefe_Abstand_4d_B(double a, double b, double c) { return a - c >= 4 * b ? 1 : 0; }

double Get_Abminderung_Rand(double a, double b, int flag) {
  if (Holz_NAD_EC5 || a <= b / 2) return 1;
  return flag ? 0.67 : 0.75;
}

double Get_Faktor_Seitenverhaeltnis(int flag, double a, double b) {
  if (flag) return 1.2;
  const double klein = std::min(a, b);
  if (!(klein > 0)) return 2;
  return std::min(1 + 0.15 * std::max(a, b) / klein, 2.0);
}

double Get_Faktor_Stufen(double x) {
  if (x <= 250) return 4;
  if (x <= 500) return 5.25 - 0.005 * x;
  if (x <= 1000) return 3.5 - 0.0015 * x;
  return 2;
}

double Calc_Faktor_450(double x) {
  if (x <= 0.001) return -1;
  return 450 / x <= 1 ? std::sqrt(450 / x) : 1;
}
