// Required member thicknesses and the thickness and penetration factor of nailed and screwed
// joints (see joint_thickness.h).
#include "timber/joint_thickness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "timber/diameter_values.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"
#include "timber/penetration.h"
#include "timber/plate_joints.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

constexpr double kUnendlich = std::numeric_limits<double>::infinity();
constexpr double kRechterWinkel = std::numbers::pi / 2;
// Side-member and middle-member formulas with β = 1.
constexpr double kSeitenGleich = 3.926345596729059;
constexpr double kMitteGleich = 3.2526911934581184;

bool ring_duebel(int typ) { return in(typ, 25, 28); }

bool spax(int typ) { return in(typ, 11, 13) || typ == 44; }
bool assy(int typ) { return typ == 14 || typ == 15 || typ == 43; }
bool zugelassene_schraube(int typ) { return spax(typ) || assy(typ); }

// Yield moment; holzschraube60: the wood screws take 60·d^2.6 (the thickness formulas) or
// 0.3·f_u,k·d^2.6 (the penetration rule beside a metal plate).
double fliessmoment(const VmMittel& m, int screwTable, double fuk, bool holzschraube60) {
  const double d = m.d;
  if (spax(m.typ)) return screwTable ? Get_Fliessmoment_SPAX_Variante(d) : Get_Fliessmoment_SPAX(d);
  if (assy(m.typ)) return screwTable ? Get_Fliessmoment_ASSY_Variante(d) : Get_Fliessmoment_ASSY(d);
  if (holzschraube60 && in(m.typ, 2, 10)) return 60 * std::pow(d, 2.6);
  if (holzschraube60 && m.typ == 30 && m.gewinde) return Calc_Fliessmoment_fu(Get_Gewinde_Durchmesser(d), fuk);
  if (m.typ == 46) return Get_Fliessmoment_Verbinderschraube(d, 0);
  return Calc_Fliessmoment_fu(d, fuk);
}

// Both embedding strengths; a bolt without fitted holes bears on a hole of d + 1 mm.
void lochleibung(const VmMittel& m, const VmGlied& g1, const VmGlied& g2,
                 const Lochleibungsformel* f1, const Lochleibungsformel* f2, double* fh1,
                 double* fh2) {
  VmMittel mm = m;
  if (mm.typ == 30 && !mm.passgenau) mm.d += 1;
  Calc_Lochleibungsfestigkeiten(fh1, fh2, mm, g1, g2, f1, f2);
}

// √(M_y,k / (f_h · d)), infinite for an embedding strength or diameter that is not positive.
double wurzel(double my, double fh, double d) {
  if (!(fh > 0) || !(d > 0)) return kUnendlich;
  return std::sqrt(std::max(my, 0.0) / (fh * d));
}

double beta(double fh1, double fh2) { return fh2 / fh1; }

bool gueltig(double fh1, double fh2) { return fh1 > 0 && fh2 > 0; }

double seitenformel(double my, double fh1, double fh2, double d) {
  if (!gueltig(fh1, fh2)) return kUnendlich;
  const double b = beta(fh1, fh2);
  return 1.15 * (2 * std::sqrt(b / (1 + b)) + 2) * wurzel(my, fh1, d);
}

double einschnittig_formel(double my, double fh1, double fh2, double d) {
  if (!gueltig(fh1, fh2)) return kUnendlich;
  const double b = beta(fh1, fh2);
  return 1.15 * (2 * std::sqrt(1 / (1 + b)) + 2) * wurzel(my, fh2, d);
}

double mitteformel(double my, double fh1, double fh2, double d) {
  if (!gueltig(fh1, fh2)) return kUnendlich;
  const double b = beta(fh1, fh2);
  return 1.15 * 4 / std::sqrt(1 + b) * wurzel(my, fh2, d);
}

// The middle-member value; a plain nail whose point ends in member 2 (penetration cases 1 and
// 2) takes the single-shear form.
double mittenholz_formel(int typ, int fall, double my, double fh1, double fh2, double d) {
  if (typ == 0 && (fall == 1 || fall == 2)) {
    if (!gueltig(fh1, fh2)) return kUnendlich;
    return 1.15 * (2 + 2 / std::sqrt(1 + beta(fh1, fh2))) * wurzel(my, fh2, d);
  }
  return mitteformel(my, fh1, fh2, d);
}

double platten_minimum(int typ, int art, double d, double t) {
  if (zugelassene_schraube(typ) && Is_Plattenwerkstoff(art)) return std::max(t, 1.2 * d);
  return t;
}

double seitenholz(const VmMittel& m, int screwTable, double h, double fuk, const VmGlied& g1,
                  const VmGlied& g2, const Lochleibungsformel* f1, const Lochleibungsformel* f2) {
  if (ring_duebel(m.typ)) return std::max(3 * h, 24.0);
  const double my = fliessmoment(m, screwTable, fuk, true);
  double fh1 = 0;
  double fh2 = 0;
  lochleibung(m, g1, g2, f1, f2, &fh1, &fh2);
  return platten_minimum(m.typ, g1.art, m.d, seitenformel(my, fh1, fh2, m.d));
}

// The value of both members of one material, member 2's embedding strength.
double gleich(const VmMittel& m, int screwTable, double h, double fuk, const VmGlied& g,
              const Lochleibungsformel* f1, const Lochleibungsformel* f2, double faktor) {
  if (ring_duebel(m.typ)) return std::max(5 * h, 24.0);
  const double my = fliessmoment(m, screwTable, fuk, true);
  double fh2 = 0;
  lochleibung(m, g, g, f1, f2, nullptr, &fh2);
  return faktor * wurzel(my, fh2, m.d);
}

VmGlied quer(VmGlied g) {
  g.alpha = kRechterWinkel;
  return g;
}

}  // namespace

// The panel minimum of the side member by its category; Fermacell takes 7·d outright.
double Get_Seitenholz_Mindestdicke(int typ, const VmGlied& g1, double d, double t,
                                   int schraubenregel) {
  if (g1.art == 9) return 7 * d;
  double minimum = 0;
  switch (g1.art) {
    case 4: case 7: minimum = 7 * d; break;
    case 6: {
      const int q = g1.guete;
      minimum = (q == 0 || q == 1 || q == 2 || q == 14 || q == -999) ? 7 * d : 6 * d;
      break;
    }
    case 8: minimum = 6 * d; break;
    case 5: minimum = 10 * d; break;
    default: return t;
  }
  if (schraubenregel && (in(typ, 11, 15) || typ == 43 || typ == 44)) minimum = 1.2 * d;
  return std::max(t, minimum);
}

// The reduction factor by the penetration case; lEf may be replaced in case 3.
double Calc_Eindring_Faktor(int fall, double d, double t1, double t2, double tErf, double lErf,
                           int blech1, double* lEf) {
  double kt = (blech1 || t1 >= tErf) ? 1.0 : t1 / tErf;
  const auto anteil = [](double a, double b) { return b > 0 ? std::min(a / b, 1.0) : 1.0; };
  switch (fall) {
    case 0: return 0;
    case 1:
    case 2:
      if (*lEf < 4 * d) return 0;
      return std::min(kt, anteil(*lEf, lErf));
    case 3: {
      const double kl = anteil(t2, lErf);
      if (*lEf < 4 * d)
        *lEf = t2;
      else if (*lEf < tErf)
        kt = *lEf / tErf;
      return std::min(kt, kl);
    }
    default: return 1;
  }
}

// The required penetration beside a metal plate as member 1 for the nail types: 9·d in a thin
// plate, 10·d in a thick one, linear between.
double Calc_Nagel_Blech_Einschlagtiefe(int typ, int art, double d, double t1) {
  double lambda = 0;
  Get_Blechklasse(typ, art, d, t1, &lambda);
  return (lambda < 0 ? 8 : 9 + lambda) * d;
}

double Calc_Fliessmoment_Mindestdicke(const VmMittel& mittel, int screwTable, double fuk) {
  return fliessmoment(mittel, screwTable, fuk, true);
}

double Calc_Mindestdicke_Seitenholz(const VmMittel& mittel, int screwTable, double h, double fuk,
                                    const VmGlied& glied1, const VmGlied& glied2,
                                    const Lochleibungsformel* formel1,
                                    const Lochleibungsformel* formel2) {
  return seitenholz(mittel, screwTable, h, fuk, glied1, glied2, formel1, formel2);
}

double Calc_Mindestdicke_Seitenholz_Blech(const VmMittel& mittel, int screwTable, double h,
                                          double fuk, const VmGlied& glied1,
                                          const VmGlied& glied2,
                                          const Lochleibungsformel* formel1,
                                          const Lochleibungsformel* formel2) {
  if (Is_Blech(glied1.art)) return 0.1;
  return seitenholz(mittel, screwTable, h, fuk, glied1, glied2, formel1, formel2);
}

double Calc_Mindestdicke_Mittenholz_Einschnittig(const VmMittel& mittel, int screwTable, double h,
                                                 double fuk, const VmGlied& glied1,
                                                 const VmGlied& glied2,
                                                 const Lochleibungsformel* formel1,
                                                 const Lochleibungsformel* formel2) {
  if (ring_duebel(mittel.typ)) return std::max(3 * h, 24.0);
  const double my = fliessmoment(mittel, screwTable, fuk, true);
  double fh1 = 0;
  double fh2 = 0;
  lochleibung(mittel, glied1, glied2, formel1, formel2, &fh1, &fh2);
  double t = einschnittig_formel(my, fh1, fh2, mittel.d);
  t = platten_minimum(mittel.typ, glied1.art, mittel.d, t);
  return platten_minimum(mittel.typ, glied2.art, mittel.d, t);
}

double Calc_Mindestdicke_Mittenholz(int n, const VmMittel& mittel, double l, double winkel,
                                    int screwTable, double h, double fuk, const VmGlied& glied1,
                                    const VmGlied& glied2, const Lochleibungsformel* formel1,
                                    const Lochleibungsformel* formel2) {
  if (ring_duebel(mittel.typ)) return std::max(5 * h, 24.0);
  const double my = fliessmoment(mittel, screwTable, fuk, true);
  double fh1 = 0;
  double fh2 = 0;
  lochleibung(mittel, glied1, glied2, formel1, formel2, &fh1, &fh2);
  int fall = -1;
  if (mittel.typ == 0)
    fall = Calc_Eindringtiefe(n, mittel.d, l, winkel, glied1.t, glied2.t, nullptr, nullptr);
  return mittenholz_formel(mittel.typ, fall, my, fh1, fh2, mittel.d);
}

double Calc_Mindestdicke_Mittenholz_Gleich(const VmMittel& mittel, int screwTable, double h,
                                           double fuk, const VmGlied& glied,
                                           const Lochleibungsformel* formel1,
                                           const Lochleibungsformel* formel2) {
  return gleich(mittel, screwTable, h, fuk, glied, formel1, formel2, kMitteGleich);
}

double Calc_Mindestdicke_Seitenholz_Gleich(const VmMittel& mittel, int screwTable, double h,
                                           double fuk, const VmGlied& glied,
                                           const Lochleibungsformel* formel1,
                                           const Lochleibungsformel* formel2) {
  return gleich(mittel, screwTable, h, fuk, glied, formel1, formel2, kSeitenGleich);
}

int Calc_Dicke_Einschlagtiefe(const VmMittel& mittel, double fuk, int n, double l, double winkel,
                              int screwTable, const VmGlied& glied1, const VmGlied& glied2,
                              const Lochleibungsformel* formel1,
                              const Lochleibungsformel* formel2, VmEinschlagtiefe* out) {
  const int typ = mittel.typ;
  if (!(in(typ, 0, 24) || in(typ, 34, 46))) return 0;
  const double d = mittel.d;
  const VmGlied g1 = quer(glied1);
  const VmGlied g2 = quer(glied2);
  VmEinschlagtiefe e;
  const int fall = Calc_Eindringtiefe(n, d, l, winkel, g1.t, g2.t, &e.lEf, &e.schnitte);
  const bool blech1 = Is_Blech(g1.art);

  VmMittel gewinde = mittel;
  gewinde.gewinde = 1;
  e.tErf = blech1 ? 0.1 : seitenholz(gewinde, screwTable, 0, fuk, g1, g2, formel1, formel2);

  if (!blech1) {
    // The middle-member value with the penetration case found above (asking the penetration
    // check again would list its notes twice).
    double fh1 = 0;
    double fh2 = 0;
    lochleibung(gewinde, g1, g2, formel1, formel2, &fh1, &fh2);
    e.lErf = mittenholz_formel(typ, fall, fliessmoment(gewinde, screwTable, fuk, true), fh1, fh2, d);
  } else if (Is_Nagel(typ)) {
    e.lErf = Calc_Nagel_Blech_Einschlagtiefe(typ, g1.art, d, g1.t);
  } else {
    const double my = fliessmoment(mittel, screwTable, fuk, false);
    double fh2 = 0;
    lochleibung(mittel, g2, g2, formel2, formel2, nullptr, &fh2);
    e.lErf = 4.6 * wurzel(my, fh2, d);
  }

  e.tErf = Get_Seitenholz_Mindestdicke(typ, g1, d, e.tErf, 1);
  e.faktor = Calc_Eindring_Faktor(fall, d, g1.t, g2.t, e.tErf, e.lErf, blech1, &e.lEf);
  if (out) *out = e;
  return fall;
}

void Calc_Nagel_Rk_DIN(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                       const VmGlied& glied2, const Lochleibungsformel* formel1,
                       const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  VmMittel nagel = mittel;
  nagel.typ = 0;
  const double d = nagel.d;
  const double my = Calc_Fliessmoment_fu(d, fuk);
  double fh1 = 0;
  double fh2 = 0;
  int hinweis = Calc_Lochleibungsfestigkeiten(&fh1, &fh2, nagel, glied1, glied2, formel1, formel2);

  const VmGlied g1 = quer(glied1);
  const VmGlied g2 = quer(glied2);
  double q1 = 0;
  double q2 = 0;
  Calc_Lochleibungsfestigkeiten(&q1, &q2, nagel, g1, g2, formel1, formel2);
  const bool blech1 = Is_Blech(glied1.art);
  double tErf = blech1 ? 0.1 : seitenformel(my, q1, q2, d);

  // The penetration check adds note 137 below 8·d itself while the EC5 annex block is set.
  double lEf = 0;
  const int fall = Calc_Eindringtiefe(n, d, l, 90, glied1.t, glied2.t, &lEf, nullptr);

  double lErf = 0;
  if (blech1)
    lErf = Calc_Nagel_Blech_Einschlagtiefe(0, glied1.art, d, glied1.t);
  else if (fall == 1 || fall == 2)
    lErf = gueltig(q1, q2) ? 1.15 * (2 / std::sqrt(1 + beta(q1, q2)) + 2) * wurzel(my, q2, d)
                           : kUnendlich;
  else
    lErf = mitteformel(my, q1, q2, d);

  tErf = Get_Seitenholz_Mindestdicke(0, glied1, d, tErf, 0);
  double faktor = Calc_Eindring_Faktor(fall, d, glied1.t, glied2.t, tErf, lErf, blech1, &lEf);
  if (fall == 0) {
    hinweis = 6;
    faktor = 0;
  } else if (fall > 3) {
    hinweis = 11;
    faktor = 1;
  }

  if (!ergebnis) return;
  ergebnis->MyRk = my;
  ergebnis->fukVerwendet = fuk;
  ergebnis->fh1k = fh1;
  ergebnis->fh2k = fh2;
  ergebnis->kEindring = faktor;
  ergebnis->FvRk = std::sqrt(2 * std::max(fh1, 0.0) * d * my) * faktor;
  ergebnis->hinweis = hinweis;
}
