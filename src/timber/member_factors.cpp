// Member design factors and design strengths (see member_factors.h).
#include "timber/member_factors.h"

#include <algorithm>

#include "timber/fastener_groups.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One output of Get_Holz_Kennwerte (0 where the category gives none): 1 bending, 2 tension,
// 3 compression, 4 shear.
double kennwert(int which, int category, int grade, int serviceClass, int kind, double s1,
                double s2, double* kh) {
  double out[4] = {};
  Get_Holz_Kennwerte(category, grade, serviceClass, kind, s1, s2, &out[0], &out[1], &out[2],
                     &out[3], nullptr, kh);
  return out[which - 1];
}

double design(double f, double kmod, double gammaM) { return gammaM != 0 ? f * kmod / gammaM : 0; }

}  // namespace

double Get_kc90(int category, double l1, double h) {
  const bool lang = l1 >= 2 * h;
  if (category == 0) return lang ? 1.25 : 1;
  if (category == 2 || category == 3 || category == 17) return lang ? 1.5 : 1;
  if (category == 19) return lang && h < 80 ? 1.25 : 1;
  return 1;
}

double Get_kcr(int category, double fvk) {
  if (!Holz_NAD_EC5) return 1;
  if (Holz_NAD_EC5->crack_rule == 1)
    return (in(category, 0, 3) || category == 17 || category == -10) ? Holz_NAD_EC5->kcr_solid
                                                                     : Holz_NAD_EC5->kcr_other;
  // 2.0/f_v,k and 2.5/f_v,k; without a shear strength no crack factor can be formed.
  if (category == 1) return 0.67;
  if (category == 0) return fvk > 0 ? 2.0 / fvk : 1;
  if (category == 2 || category == 3 || category == 17) return fvk > 0 ? 2.5 / fvk : 1;
  return 1;
}

double Get_k_fi(int category) {
  if (in(category, -13, -11)) return 1.1;
  if (in(category, -10, -1)) return 1.0;
  if (category == 0 || category == 1) return 1.25;
  if (in(category, 2, 11)) return 1.15;
  if (in(category, 12, 16)) return 1.0;
  if (in(category, 17, 19)) return 1.1;
  return 1.0;
}

double Get_k0(int geschuetzt, double t, double tch) {
  if (geschuetzt && tch >= 20) return t < tch ? t / tch : 1;
  return t < 20 ? 0.05 * t : 1;
}

double Calc_Abbrandtiefe_ef(double beta, double t, double tf, double tch, double ka, double kb) {
  if (tch <= 0.01) return beta * t + 7 * std::min(t / 20, 1.0);
  const double k0 = Get_k0(1, t, tch);
  if (tch < tf - 0.001) {
    const double nenner = kb * beta;
    const double phase = nenner != 0 ? (ka * beta * (tch - tf) + 25) / nenner : 0;
    return 7 * k0 + beta * (phase + (tf - tch));
  }
  return 7 * k0 + 25;
}

double Calc_Restflaeche_Faktor(int art, double dEf, double b, double h) {
  const double br = b - 2 * dEf;
  const double hr = h - 2 * dEf;
  double p = 0;
  double A = b * h;
  switch (art) {
    case 0:
      p = 2 * (br + hr);
      A = br * hr;
      break;
    case 1:
    case 3: {
      const double h1 = h - dEf;
      p = br + 2 * h1;
      A = br * h1;
      break;
    }
    case 2:
    case 4: {
      const double b1 = b - dEf;
      p = hr + 2 * b1;
      A = b1 * hr;
      break;
    }
    default: break;
  }
  return A > 0 ? 1 - p / (225 * A) : 0.001;
}

int Get_Kategorie_Klasse(int category, double x) {
  switch (category) {
    case -11: case 7: case 8: case 9: case 10: case 11: case 18: case 19: return 5;
    case 0: case 1: case 2: case 3: case 17: return x > -1 && x < 1 ? 6 : 7;
    case 4: case 5: case 6: return x > -1 && x < 1 ? 2 : 3;
    default: return -1;
  }
}

double Calc_Bemessungswert_1(int category, int grade, int kind, double size1, double size2,
                             double kmod, double gammaM, double* kh) {
  return design(kennwert(1, category, grade, 2, kind, size1, size2, kh) * 0.001, kmod, gammaM);
}

double Calc_Bemessungswert_2(int category, int grade, int kind, double size1, double size2,
                             double kmod, double gammaM, double* kh) {
  return design(kennwert(2, category, grade, 2, kind, size1, size2, kh) * 0.001, kmod, gammaM);
}

double Calc_Bemessungswert_3(int category, int grade, int serviceClass, double size, double kmod,
                             double gammaM) {
  return design(kennwert(3, category, grade, serviceClass, 6, size, size, nullptr) * 0.001, kmod,
                gammaM);
}

double Calc_Bemessungswert_Schub(int category, int grade, int kind, double size, double kmod,
                                 double gammaM) {
  const double fvk = kennwert(4, category, grade, 2, kind, size, size, nullptr);
  const bool holz = category == 0 || category == 2 || category == 3 || category == 17;
  double f = fvk * 0.001;
  if (Holz_NAD_EC5 && Holz_NAD_EC5->variant != 0) {
    if (category == 0) f = 4.0;
    else if (category == 2 || category == 3 || category == 17) f = 3.5;
  } else if (Holz_NAD_EC5 && holz) {
    f = fvk * 0.00067;  // the crack factor 0.67 folded in
  }
  return design(f, kmod, gammaM);
}

double Calc_Wert_Verbindung(int typ, int vorgebohrt, int category, int grade, int kind,
                            double size1, double size2, double* kh) {
  const double ft = kennwert(2, category, grade, 2, kind, size1, size2, kh);
  double faktor = 2.0 / 3.0;
  if (Holz_NAD_EC5 && !Holz_NAD_EC5->na_8_1_6)
    faktor = 1;
  else if (typ == 1 || typ == 29 || (vorgebohrt && Is_Nagel(typ)))
    faktor = 0.4;
  return ft * faktor * 0.001;
}

double Calc_Bemessungswert_Verbindung(int typ, int vorgebohrt, int category, int grade, int kind,
                                      double size1, double size2, double* kh, double kmod,
                                      double gammaM) {
  return design(Calc_Wert_Verbindung(typ, vorgebohrt, category, grade, kind, size1, size2, kh),
                kmod, gammaM);
}

double Get_Eins() { return 1; }
