// Lateral capacity between timber members by the failure modes of EN 1995-1-1 (8.6) and
// (8.7) (see failure_modes.h). Both routines run the same steps: embedding strengths, yield
// moment, the penetration check of nails, staples and wood screws, the mode values of one or
// two shear planes, and the governing mode.
#include "timber/failure_modes.h"

#include <algorithm>
#include <cmath>

#include "timber/diameter_values.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"
#include "timber/penetration.h"
#include "timber/timber_grades.h"

namespace {

// γ_M of the failure modes 1 to 29: 1.3 embedding only, 1.2 one plastic hinge, 1.1 two.
constexpr double kGammaModus[29] = {
    1.3, 1.3, 1.3, 1.2, 1.2, 1.1, 1.3, 1.3, 1.2, 1.1,  // 1-10 timber to timber
    1.3, 1.1, 1.3, 1.2, 1.1, 1.3, 1.2, 1.1, 1.3, 1.1,  // 11-20 plates
    1.3, 1.1, 1.3, 1.1, 1.3, 1.1, 1.3, 1.2, 1.1,       // 21-29
};

// Nails, staples and wood screws: their point may end inside member 2.
bool eindringend(int typ) { return typ == 1 || Is_Nagel(typ) || Is_Holzschraube(typ); }

// Which modes apply after the penetration check, and member 2's effective thickness.
struct Stoss {
  int schnitte = 0;  // 1 modes 1-6, 2 modes 7-10, 0 none (value 0 with mode 7)
  double s = 0;
};

Stoss stoss(int n, const VmMittel& m, double l, double psi, const VmGlied& g1,
            const VmGlied& g2) {
  double s = g2.t;
  int o = 0;
  if (eindringend(m.typ)) Calc_Eindringtiefe(n, m.d, l, psi, g1.t, g2.t, &s, &o);
  // A point that reaches only the first shear plane carries as in single shear.
  if (n == 1 || o == 1) return {1, s};
  if (n == 2) return {2, o == 2 ? g2.t : s};
  return {0, s};
}

struct Lochleibung {
  double f1 = 0;
  double f2 = 0;
  int code = 0;
};

// The modes keep d where the embedding takes a larger hole.
Lochleibung lochleibung(const VmMittel& m, const VmGlied& g1, const VmGlied& g2,
                        const Lochleibungsformel* u1, const Lochleibungsformel* u2) {
  VmMittel e = m;
  e.d = Get_Lochleibung_Durchmesser(m);
  Lochleibung f;
  f.code = Calc_Lochleibungsfestigkeiten(&f.f1, &f.f2, e, g1, g2, u1, u2);
  return f;
}

// The values of the modes of one joint, the first mode numbered `erster`.
struct Modi {
  int erster = 7;
  int anzahl = 0;
  double wert[6] = {};
};

// The mode values with the thickness terms taken under the roots, so that a thickness or
// embedding strength of 0 gives 0 rather than 0/0. dF comes off the embedding modes.
Modi modi(int schnitte, double f1, double f2, double M, double d, double t1, double s,
          double dF) {
  Modi r;
  if (schnitte == 0) {
    r.anzahl = 1;
    return r;
  }
  f1 = std::max(f1, 0.0);
  f2 = std::max(f2, 0.0);
  M = std::max(M, 0.0);
  const double b = f1 > 0 ? f2 / f1 : 0;
  const double A = f1 * t1 * d;
  const double S = f1 * s * d;
  const double m4 = (std::sqrt(2 * b * (1 + b) * A * A + 4 * b * (2 + b) * M * f1 * d) - b * A) /
                    (2 + b) * Get_EC5_Faktor_Versagensmodus(4);
  const double m6 =
      std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d) * Get_EC5_Faktor_Versagensmodus(6);
  if (schnitte == 2) {
    r.erster = 7;
    r.anzahl = 4;
    r.wert[0] = A - dF;
    r.wert[1] = 0.5 * f2 * s * d - dF;
    r.wert[2] = m4;
    r.wert[3] = m6;
    return r;
  }
  r.erster = 1;
  r.anzahl = 6;
  r.wert[0] = A - dF;
  r.wert[1] = f2 * s * d - dF;
  r.wert[2] = f1 * d / (1 + b) *
              (std::sqrt(b * t1 * t1 + 2 * b * b * (t1 * t1 + t1 * s + s * s) + b * b * b * s * s) -
               b * (t1 + s));
  r.wert[3] = m4;
  r.wert[4] = (std::sqrt(2 * b * b * (1 + b) * S * S + 4 * b * (1 + 2 * b) * M * f1 * d) - b * S) /
              (1 + 2 * b) * Get_EC5_Faktor_Versagensmodus(5);
  r.wert[5] = m6;
  return r;
}

struct Wahl {
  int modus = 0;
  double wert = 0;
};

// The smallest value, the lower mode on equal values. With `gestaffelt` the modes are
// compared by their design values and the governing one is multiplied back by its factor.
Wahl choose(const Modi& m, bool gestaffelt, int norm) {
  Wahl w;
  double best = 0;
  for (int i = 0; i < m.anzahl; ++i) {
    const int modus = m.erster + i;
    const double g = gestaffelt ? Get_GammaM_Versagensmodus(modus, norm) : 1;
    const double v = m.wert[i] / g;
    if (i == 0 || v < best) {
      best = v;
      w.modus = modus;
    }
  }
  w.wert = gestaffelt ? best * Get_GammaM_Versagensmodus(w.modus, norm) : best;
  return w;
}

// Staples through a Fermacell side member carry as a leg of 1.5 mm at most.
double fermacell(double wert, const VmMittel& m, const VmGlied& g1) {
  return m.typ == 1 && g1.art == 9 && m.d > 1.5 ? wert * 1.5 / m.d : wert;
}

}  // namespace

double Get_GammaM_Versagensmodus(int modus, int norm) {
  if (norm == 2) return 1.0;
  if (Holz_NAD_EC5) return Holz_NAD_EC5->gamma_connections;
  if (modus >= 1 && modus <= 29) return kGammaModus[modus - 1];
  return -1.0;
}

double Get_EC5_Faktor_Versagensmodus(int modus) {
  if (!Holz_NAD_EC5) return 1;
  switch (modus) {
    case 4: case 5: case 9: return 1.05;
    case 6: case 10: case 12: case 15: case 18: case 20: case 22: return 1.15;
    default: return 1;
  }
}

double Get_Lochleibung_Durchmesser(const VmMittel& mittel) {
  return mittel.typ == 30 && !mittel.passgenau ? mittel.d + 1 : mittel.d;
}

double Calc_Fliessmoment_Versagensmodi(const VmMittel& mittel, int variante, double fuk,
                                       double holzschraube) {
  const int typ = mittel.typ;
  const double d = mittel.d;
  if (typ == 30 && mittel.gewinde) return Calc_Fliessmoment_fu(Get_Gewinde_Durchmesser(d), fuk);
  if (Is_SPAX_Schraube(typ))
    return variante ? Get_Fliessmoment_SPAX_Variante(d) : Get_Fliessmoment_SPAX(d);
  if (Is_ASSY_Schraube(typ))
    return variante ? Get_Fliessmoment_ASSY_Variante(d) : Get_Fliessmoment_ASSY(d);
  if (typ == 46) return Get_Fliessmoment_Verbinderschraube(d, 0);
  if (Is_Holzschraube(typ)) return holzschraube;
  return Calc_Fliessmoment_fu(d, fuk);
}

int Calc_Versagensmodi_Holz(int norm, int n, const VmMittel& mittel, double l, double psi,
                            int variante, const VmGlied& glied1, const VmGlied& glied2,
                            double fuk, const Lochleibungsformel* formel1,
                            const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const Lochleibung f = lochleibung(mittel, glied1, glied2, formel1, formel2);
  ergebnis->hinweis = f.code;
  const double M = Calc_Fliessmoment_Versagensmodi(mittel, variante, fuk,
                                                   Calc_Fliessmoment_fu_Halb(d, fuk));
  const Stoss st = stoss(n, mittel, l, psi, glied1, glied2);
  const Modi m = modi(st.schnitte, f.f1, f.f2, M, d, glied1.t, st.s, ergebnis->dFvSeil);
  const Wahl w = choose(m, norm != 2, norm);

  ergebnis->gammaM = Get_GammaM_Versagensmodus(w.modus, norm);
  ergebnis->modusRk = w.modus;
  ergebnis->kEindring = 1.0;
  ergebnis->MyRk = M;
  ergebnis->fukVerwendet = fuk;
  ergebnis->fh1k = f.f1;
  ergebnis->fh2k = f.f2;
  ergebnis->beta = f.f1 > 0 ? f.f2 / f.f1 : 0;
  ergebnis->FvRk = fermacell(w.wert, mittel, glied1);
  return 0;
}

int Calc_Versagensmodi_Holz_Rd(const VmBemessungsbeiwerte& beiwerte, int n,
                               const VmMittel& mittel, double l, double psi, int variante,
                               const VmGlied& glied1, const VmGlied& glied2, double fuk,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const Lochleibung f = lochleibung(mittel, glied1, glied2, formel1, formel2);
  const double f1 = f.f1 * beiwerte.kmod1 / beiwerte.gammaM1;
  const double f2 = f.f2 * beiwerte.kmod2 / beiwerte.gammaM2;
  const double M = Calc_Fliessmoment_Versagensmodi(mittel, variante, fuk,
                                                   60 * std::pow(d, 2.6)) /
                   beiwerte.gammaM3;
  if (ergebnis) {
    ergebnis->MyRd = M;
    ergebnis->fukVerwendet = fuk;
    ergebnis->fh1d = f1;
    ergebnis->fh2d = f2;
  }
  if (std::fabs(f1) < 0.00001) {
    if (ergebnis) ergebnis->FvRd = 0;
    return 0;
  }
  const Stoss st = stoss(n, mittel, l, psi, glied1, glied2);
  const Modi m = modi(st.schnitte, f1, f2, M, d, glied1.t, st.s, 0);
  const Wahl w = choose(m, false, 2);
  if (ergebnis) {
    ergebnis->modusRd = w.modus;
    ergebnis->kEindring = 1.0;
    ergebnis->beta = f2 / f1;
    ergebnis->FvRd = fermacell(w.wert, mittel, glied1);
  }
  return 0;
}
