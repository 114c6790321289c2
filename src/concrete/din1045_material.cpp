// Tables, initialisers and formulas of the DIN 1045 (7.88) and DIN 1045-1 material records
// (see din1045_material.h). The record files are in din1045_material_file.cpp.
//
// The tables hold the values of the two codes in kN/m²; moduli are given in MN/m² as the
// codes print them and stored times 1000.
#include "concrete/din1045_material.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/console.h"
#include "base/numeric.h"
#include "concrete/material_rules.h"
#include "platform/text/cp850.h"

namespace {

constexpr double kKiloPerMega = 1000.0;
constexpr double kNormalDensity = 2200.0;

// DIN 1045 (7.88) concrete grades, kN/m² (E_b in MN/m²).
struct OldConcreteRow {
  const char* name;
  double beta_wn, beta_r, tau_011, tau_012, tau_02, bond_good, bond_moderate, e_b;
};
constexpr OldConcreteRow kOldConcrete[] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000},
};
constexpr int kOldConcreteLast = 4;
constexpr int kOldConcreteFree = 1;  // "B25" stands in for a free concrete

// DIN 1045 (7.88) reinforcing steels; all of them E_s = 210000 MN/m².
struct OldSteelRow {
  const char* name;
  double beta_s, eps_limit, grade_factor;
};
constexpr OldSteelRow kOldSteel[] = {
    {"BSt 220/340", 220000, 0.005, 1.01},
    {"BSt 420 S", 420000, 0.005, 1.3},
    {"BSt 500 S", 500000, 0.005, 1.4},
};
constexpr int kOldSteelLast = 2;
constexpr double kOldSteelModulus = 210000;
// The old steels as DIN 1045-1 steels: f_tk per grade and one ultimate strain.
constexpr double kOldSteelFtk[] = {340000, 420000, 500000};
constexpr double kOldSteelEpsUk = 0.005;

// DIN 1045-1 concrete classes (Tab. 9 and 10): normal and lightweight names, f_ck and the
// strains of the parabola-rectangle and of the nonlinear law.
struct ClassRow {
  const char* normal;
  const char* light;
  double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
constexpr ClassRow kClasses[] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};
constexpr int kClassLast = 14;

// DIN 1045-1 reinforcing steel BSt 500 (Tab. 11): f_tk = 1.05·f_yk for both ductilities.
constexpr const char* kBSt500Names[] = {"BSt 500 (A)", "BSt 500 (B)"};
constexpr double kBSt500Fyk = 500000;
constexpr double kBSt500FtkRatio = 1.05;
constexpr double kBSt500EpsUk = 0.025;
constexpr double kBSt500Modulus = 200000;

// DIN 1045-1 partly replaces an old grade B by a class of f_ck = 0.78125·beta_WN.
constexpr double kOldToFck = 0.78125;
constexpr const char kNoLongerStandard[] = "%s (nicht mehr genormt!)";

void put_name(char* target, int size, const char* name) {
  std::snprintf(target, static_cast<std::size_t>(size), "%s", name);
}

// f_cm in MN/m² of a strength f_ck in kN/m².
double fcm_mega(double fck) { return fck / kKiloPerMega + 8.0; }

}  // namespace

// DIN 1045 (7.88) ------------------------------------------------------------------------

int Init_Beton_DIN1045_88(BetonDIN1045_88* record, int index) {
  index = std::clamp(index, 0, kOldConcreteLast);
  const OldConcreteRow& r = kOldConcrete[index];
  put_name(record->name, kDin88NameSize, r.name);
  record->beta_wn = r.beta_wn;
  record->beta_r = r.beta_r;
  record->tau_011 = r.tau_011;
  record->tau_012 = r.tau_012;
  record->tau_02 = r.tau_02;
  record->bond_good = r.bond_good;
  record->bond_moderate = r.bond_moderate;
  record->e_b = r.e_b * kKiloPerMega;
  return index + 5;
}

int Init_Free_Beton_DIN1045_88(BetonDIN1045_88* record) {
  Console_Printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                 "DIN 1045 (7.88)", kOldConcrete[kOldConcreteFree].name);
  Init_Beton_DIN1045_88(record, kOldConcreteFree);
  return 1;
}

void Init_Betonstahl_DIN1045_88(StahlDIN1045_88* record, int index) {
  index = std::clamp(index, 0, kOldSteelLast);
  const OldSteelRow& r = kOldSteel[index];
  put_name(record->name, kDin88NameSize, r.name);
  record->beta_s = r.beta_s;
  record->eps_limit = r.eps_limit;
  record->grade_factor = r.grade_factor;
  record->e_s = kOldSteelModulus * kKiloPerMega;
}

int Init_Free_Betonstahl_DIN1045_88(StahlDIN1045_88* record) {
  Console_Printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                 "DIN 1045 (7.88)", kOldSteel[kOldSteelLast].name);
  Init_Betonstahl_DIN1045_88(record, kOldSteelLast);
  return 1;
}

int Check_Beton_DIN1045_88(const BetonDIN1045_88*) { return 1; }
int Check_Betonstahl_DIN1045_88(const StahlDIN1045_88*) { return 1; }

// DIN 1045-1 -----------------------------------------------------------------------------

void Init_Beton_DIN1045_1(BetonDIN1045_1* record, int index, int lightweight, double rho) {
  record->lightweight = lightweight;
  record->rho = lightweight ? rho : kNormalDensity;
  if (index < 0 || index > kClassLast) return;
  const ClassRow& r = kClasses[index];
  put_name(record->name, kDin1NameSize, lightweight ? r.light : r.normal);
  record->alpha = lightweight ? 0.8 : 0.85;
  record->fck = r.fck;
  if (!lightweight) {
    record->eps_c1 = r.eps_c1;
    record->eps_c1u = r.eps_c1u;
  }
  record->eps_c2 = r.eps_c2;
  record->eps_c2u = r.eps_c2u;
  record->n = r.n;
  record->valid = 1;
  const double ec0m = Calc_Beton_Ec0m(r.fck);
  record->ecm = Calc_Beton_Ecm(r.fck);
  if (lightweight) {
    // eps_lc1 = -1.2·f_lcm/E_c0m with f_lcm = f_ck + 8 MN/m²: the 8 is taken in the units
    // of f_ck (8000 kN/m²), so that the ratio is a strain whatever the stress unit.
    const double eps =
        std::fabs(ec0m) < 0.00001 ? 0.0 : -1.2 * fcm_mega(r.fck) * kKiloPerMega / ec0m;
    record->eps_c1 = record->eps_c1u = eps;
    const double scale = rho / kNormalDensity;
    record->ecm *= scale * scale;
  }
}

int Interpolate_Beton_Eps_C1(double* eps_c1, double* eps_c1u, double fck) {
  if (fck <= kClasses[0].fck) {
    *eps_c1 = kClasses[0].eps_c1;
    *eps_c1u = kClasses[0].eps_c1u;
    return 0;
  }
  if (fck > kClasses[kClassLast].fck) {
    *eps_c1 = kClasses[kClassLast].eps_c1;
    *eps_c1u = kClasses[kClassLast].eps_c1u;
    return kClassLast + 1;
  }
  int k = 1;
  while (kClasses[k].fck < fck) ++k;
  const ClassRow& a = kClasses[k - 1];
  const ClassRow& b = kClasses[k];
  const double t = (fck - a.fck) / (b.fck - a.fck);
  *eps_c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
  *eps_c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
  return k;
}

int Init_Beton_DIN1045_1_From_B(BetonDIN1045_1* record, int old_index) {
  old_index = std::clamp(old_index, 0, kOldConcreteLast);
  const OldConcreteRow& old = kOldConcrete[old_index];
  std::snprintf(record->name, kDin1NameSize, kNoLongerStandard, old.name);
  record->fck = old.beta_wn * kOldToFck;
  record->alpha = 0.85;
  const int interval = Interpolate_Beton_Eps_C1(&record->eps_c1, &record->eps_c1u, record->fck);
  record->lightweight = 0;
  record->valid = 1;
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2.0;
  record->rho = kNormalDensity;
  record->ecm = old.e_b * kKiloPerMega;
  return interval;
}

void Copy_Beton_DIN1045_1(BetonDIN1045_1* target, const BetonDIN1045_1* source) {
  if (target == source) return;
  put_name(target->name, kDin1NameSize, source->name);
  target->fck = source->fck;
  target->alpha = source->alpha;
  target->eps_c1 = source->eps_c1;
  target->eps_c1u = source->eps_c1u;
  target->eps_c2 = source->eps_c2;
  target->eps_c2u = source->eps_c2u;
  target->n = source->n;
  target->lightweight = source->lightweight;
  target->rho = source->rho;
  target->valid = source->valid;
  target->ecm = source->ecm;
}

void Init_Betonstahl_BSt500(BetonstahlDIN1045_1* record, int index) {
  if (index < 0 || index > 1) return;
  put_name(record->name, kDin1NameSize, kBSt500Names[index]);
  record->fyk = kBSt500Fyk;
  record->ftk = kBSt500Fyk * kBSt500FtkRatio;
  record->eps_uk = kBSt500EpsUk;
  record->es = kBSt500Modulus * kKiloPerMega;
}

void Init_Betonstahl_From_Old(BetonstahlDIN1045_1* record, int old_index) {
  old_index = std::clamp(old_index, 0, kOldSteelLast);
  std::snprintf(record->name, kDin1NameSize, kNoLongerStandard, kOldSteel[old_index].name);
  record->fyk = kOldSteel[old_index].beta_s;
  record->ftk = kOldSteelFtk[old_index];
  record->eps_uk = kOldSteelEpsUk;
  record->es = kOldSteelModulus * kKiloPerMega;
}

// Formulas -------------------------------------------------------------------------------

double Calc_Beton_Ec0m(double fck) { return 9500.0 * kKiloPerMega * std::cbrt(fcm_mega(fck)); }

double Calc_Beton_Ecm(double fck) {
  const double share = fcm_mega(fck) / 440.0;
  const double alpha_i = share < 0.2 ? 0.8 + share : 1.0;
  return alpha_i * Calc_Beton_Ec0m(fck);
}

double Calc_LC_Eta1(double rho) {
  return Is_Leichtbeton(rho) ? 0.4 + 0.6 * rho / kNormalDensity : 1.0;
}

namespace {

// f_ctm in MN/m² of a normal concrete, rounded to one decimal as Tab. 9 prints it.
double fctm_table(double fck) {
  const double h = std::round(fck) < 55000
                       ? 0.3 * std::pow(fck / kKiloPerMega, 2.0 / 3.0)
                       : 2.12 * std::log(1.0 + fcm_mega(fck) / 10.0);
  return Num_Round(h, 1);
}

}  // namespace

double Calc_Beton_Fctm(double fck, double rho) {
  return fctm_table(fck) * Calc_LC_Eta1(rho) * kKiloPerMega;
}

double Calc_Beton_Fctk005(double fck, double rho) {
  return fctm_table(fck) * Calc_LC_Eta1(rho) * 700.0;
}

double Calc_Beton_Beta_cc(double t, double, int cement_type) {
  if (t <= 1.0) return 1.0;
  constexpr double kS[] = {0.38, 0.25, 0.20};
  const double s = cement_type >= 1 && cement_type <= 3 ? kS[cement_type - 1] : 0.21;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Calc_Gamma_C(double fck, int situation) {
  const double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
  return gamma * std::max(1.0, 1.0 / (1.1 - fck * 0.000002));
}

double Calc_Gamma_S(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Calc_Neg_Ratio(double a, double b, double c) {
  return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0;
}
