// Embedding-strength formulas, k90 and displacement modulus (see embedding_formulas.h).
// The embedding strengths are EN 1995-1-1 (8.15), (8.20), (8.22), (8.23), (8.32) and their
// DIN 1052 twins; k90 is (8.33); K_ser is Table 7.1 (with ρ_k and d/20 under DIN 1052).
#include "timber/embedding_formulas.h"

#include <algorithm>
#include <cmath>

#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_values.h"
#include "timber/timber_grades.h"

namespace {

// k90 = basis + 0.015·d by category.
double k90_basis(int category) {
  switch (category) {
    case 0:
    case 2:
    case 3:
    case -10: return 1.35;
    case 1:
    case 17: return 0.90;
    case 10:
    case 11:
    case 13:
    case 18:
    case 19:
    case -13:
    case -12:
    case -11: return 1.30;
    default: return -1;
  }
}

// K_ser of the type at density ρ with the linear factor of d; -1 for a type without a rule.
double kser(int typ, int predrilled, double d, double rho, double faktor) {
  const bool ec5 = Holz_NAD_EC5 != nullptr;
  const double r15 = std::pow(rho, 1.5);
  if (typ == 29 || typ == 30) return r15 * faktor;
  if (typ == 0 || (typ >= 2 && typ <= 24) || (typ >= 34 && typ <= 46)) {
    if (predrilled) return r15 * faktor;
    return ec5 ? r15 * std::pow(d, 0.8) / 30 : r15 * std::pow(d, 0.8) * 0.04;
  }
  if (typ == 1) return ec5 ? r15 * std::pow(d, 0.8) * 0.025 : r15 * std::pow(d, 0.8) / 30;
  if (typ == 25 || typ == 31) return (ec5 ? 0.5 : 0.6) * rho * d;
  if (typ == 26 || typ == 27 || typ == 32) return (ec5 ? 0.375 : 0.3) * rho * d;
  if (typ == 28 || typ == 33) return (ec5 ? 0.5 : 0.45) * rho * d;
  return 0;
}

}  // namespace

double Calc_Lochleibung_Holz(double d, double rho, int predrilled) {
  return predrilled ? 0.082 * rho * (1 - 0.01 * d) : 0.082 * rho * std::pow(d, -0.3);
}

double Calc_Lochleibung_Sperrholz(double d, double rho, int predrilled) {
  return predrilled ? 0.11 * rho * (1 - 0.01 * d) : 0.11 * rho * std::pow(d, -0.3);
}

double Calc_Lochleibung_Spanplatte(double d, double t, int predrilled) {
  return predrilled ? 50 * std::pow(d, -0.6) * std::pow(t, 0.2)
                    : 65 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

double Calc_Lochleibung_Faserplatte(double d, double t) {
  return 30 * std::pow(d, -0.3) * std::pow(t, 0.6);
}

double Calc_Lochleibung_Gipsplatte(double d, double t) {
  return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7);
}

double Calc_Lochleibung_37(double d) { return 37 * (1 - 0.01 * d); }

double Calc_Lochleibung_Winkel(double d, double rho, double alpha, double beta,
                               double epsilon) {
  auto sin2 = [](double a) { return std::sin(a) * std::sin(a); };
  auto cos2 = [](double a) { return std::cos(a) * std::cos(a); };
  const double nenner = ((0.5 + 0.024 * d) * sin2(alpha) + cos2(alpha)) *
                        (1.2 * cos2(beta) + sin2(beta)) * (2.5 * cos2(epsilon) + sin2(epsilon));
  return 0.082 * rho * std::pow(d, -0.15) / nenner;
}

double Get_Mindestwert_3d(double d) { return std::max(3 * d, 24.0); }

double Get_Mindestwert_5d(double d) { return std::max(5 * d, 24.0); }

double Get_k90(double d, int category) {
  if (!Holz_NAD_EC5 && d <= 8) return 1;  // DIN 1052: no reduction for thin fasteners
  const double basis = k90_basis(category);
  return basis < 0 ? 0 : basis + 0.015 * d;
}

double Calc_Verschiebungsmodul(const VmMittel& mittel, const VmGlied& glied1,
                               const VmGlied& glied2, const VmMaterialFrei* user) {
  double rho1 = 0;
  double rho2 = 0;
  Get_Holz_Rohdichte(glied1.art, glied1.guete, glied1.t, &rho1, user);
  Get_Holz_Rohdichte(glied2.art, glied2.guete, glied2.t, &rho2, user);
  const bool blech1 = Is_Blech(glied1.art);
  const bool blech2 = Is_Blech(glied2.art);
  double rho = blech1 ? rho2 : blech2 ? rho1 : std::sqrt(rho1 * rho2);
  double faktor = 0.05 * mittel.d;
  if (Holz_NAD_EC5) {
    rho *= 1.2;  // ρ_m = 1.2·ρ_k
    faktor = mittel.d / 23;
  }
  const double k = kser(mittel.typ, mittel.vorgebohrt, mittel.d, rho, faktor);
  return blech1 || blech2 ? 2 * k : k;
}
