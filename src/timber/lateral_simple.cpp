// Lateral capacity of nails, staples, screws and bolts by the simplified method of DIN 1052
// (see lateral_simple.h).
#include "timber/lateral_simple.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/diameter_values.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"
#include "timber/joint_thickness.h"
#include "timber/penetration.h"

namespace {

constexpr double kRechterWinkel = std::numbers::pi / 2;

bool metall(int art) { return art == 12 || art == 16; }

VmGlied mit_winkel(VmGlied g, double alpha) {
  g.alpha = alpha;
  return g;
}

struct Fh {
  double f1 = 0;
  double f2 = 0;
  int code = 0;
};

Fh lochleibung(int typ, double d, int vorgebohrt, const VmGlied& g1, const VmGlied& g2,
               const Lochleibungsformel* u1, const Lochleibungsformel* u2) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  m.vorgebohrt = vorgebohrt;
  Fh f;
  f.code = Calc_Lochleibungsfestigkeiten(&f.f1, &f.f2, m, g1, g2, u1, u2);
  return f;
}

// √(M / (f · d)), 0 when the embedding strength is not positive: no requirement can be
// worked out and the capacity, which carries the same strength, is 0 anyway.
double wurzel(double M, double f, double d) {
  return f > 0 && d > 0 ? std::sqrt(std::max(M, 0.0) / (f * d)) : 0;
}

// How a routine forms its required thicknesses and which embedding calls it makes.
struct Regel {
  int typ0 = 0;          // type code of the capacity call
  bool winkel = false;   // the capacity call takes the members' angles (else 0)
  int vorgebohrt0 = 0;   // predrilled flag of the capacity call
  int typ90 = 0;         // type code of the calls at π/2
  int vorgebohrt90 = 0;
  bool zweiseitig = false;  // two-sided form of member 2 when the point ends in it
  bool klammer_blech = false;  // staple rule (4.6) beside a metal plate, else the nail rule
};

// The thickness and penetration reduction (the common steps 3 to 6).
struct Reduktion {
  Fh fh;          // capacity values
  double k = 0;
  int klasse = 0;
};

// M1 enters the side member's requirement, M2 member 2's; n shear planes; l the length.
Reduktion reduktion(const Regel& regel, int n, double d, double l, double M1, double M2,
                    const VmGlied& g1, const VmGlied& g2, const Lochleibungsformel* u1,
                    const Lochleibungsformel* u2) {
  Reduktion r;
  const VmGlied a1 = regel.winkel ? g1 : mit_winkel(g1, 0);
  const VmGlied a2 = regel.winkel ? g2 : mit_winkel(g2, 0);
  r.fh = lochleibung(regel.typ0, d, regel.vorgebohrt0, a1, a2, u1, u2);

  const bool blech = metall(g1.art);
  double t1req = 0.1;
  double s = 0;
  double t2req = 0;
  if (blech) {
    r.klasse = Calc_Eindringtiefe(n, d, l, 90, g1.t, g2.t, &s, nullptr);
    if (regel.klammer_blech) {
      const VmGlied q2 = mit_winkel(g2, kRechterWinkel);
      const Fh f = lochleibung(regel.typ90, d, regel.vorgebohrt90, q2, q2, u2, u2);
      t2req = 4.6 * wurzel(M2, f.f2, d);
    } else {
      t2req = Calc_Nagel_Blech_Einschlagtiefe(0, g1.art, d, g1.t);
    }
  } else {
    const Fh q = lochleibung(regel.typ90, d, regel.vorgebohrt90, mit_winkel(g1, kRechterWinkel),
                             mit_winkel(g2, kRechterWinkel), u1, u2);
    const double b = q.f1 > 0 ? q.f2 / q.f1 : 0;
    t1req = 2.3 * (1 + std::sqrt(b / (1 + b))) * wurzel(M1, q.f1, d);
    r.klasse = Calc_Eindringtiefe(n, d, l, 90, g1.t, g2.t, &s, nullptr);
    const bool zwei = regel.zweiseitig && (r.klasse == 1 || r.klasse == 2);
    t2req = zwei ? 1.15 * (2 + 2 / std::sqrt(1 + b)) * wurzel(M2, q.f2, d)
                 : 1.15 * 4 / std::sqrt(1 + b) * wurzel(M2, q.f2, d);
  }
  const double tmin = Get_Seitenholz_Mindestdicke(0, g1, d, t1req, 0);
  r.k = Calc_Eindring_Faktor(r.klasse, d, g1.t, g2.t, tmin, t2req, blech ? 1 : 0, &s);
  return r;
}

double grund(double M, double fh, double d) { return std::sqrt(2 * M * std::max(fh, 0.0) * d); }

double beta_faktor(const Fh& f) {
  if (!(f.f1 > 0)) return 0;
  const double b = f.f2 / f.f1;
  return std::sqrt(2 * b / (1 + b));
}

void ergebnis_schreiben(VmErgebnis* e, double k, double fuk, double M, const Fh& f) {
  if (!e) return;
  e->kEindring = k;
  e->fukVerwendet = fuk;
  e->MyRk = M;
  e->fh1k = f.f1;
  e->fh2k = f.f2;
}

// A0 of a panel member: gypsum 1.1, plywood 0.9 or 0.8 by grade, OSB and particleboard 0.8,
// fibreboard 0.7; 0 for every other category.
double platten_faktor(int art, int guete) {
  switch (art) {
    case 5: return 1.1;
    case 6: return (guete == 0 || guete == 1 || guete == 2 || guete == 14 || guete == -999) ? 0.9 : 0.8;
    case 4: case 7: return 0.8;
    case 8: return 0.7;
    default: return 0;
  }
}

}  // namespace

double Calc_Nagel_Fermacell(const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                            const VmGlied& glied2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double M = 0.3 * fuk * std::pow(d, 2.6);
  Regel regel;
  regel.vorgebohrt0 = mittel.vorgebohrt;
  regel.vorgebohrt90 = mittel.vorgebohrt;
  regel.zweiseitig = true;
  Reduktion r = reduktion(regel, 1, d, l, M, M, glied1, glied2, nullptr, nullptr);
  if (glied1.t < 7 * d) r.k *= glied1.t / (7 * d);
  if (glied1.t <= 12.5 && d > 2.5) r.k *= 2.5 / d;
  ergebnis_schreiben(ergebnis, r.k, fuk, M, r.fh);
  return 0.7 * r.k * grund(M, r.fh.f1, d);
}

double Calc_Klammer_Fermacell(const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                              const VmGlied& glied2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double M = 0.3 * fuk * std::pow(d, 2.6);
  Regel regel;
  regel.typ90 = 1;
  regel.klammer_blech = true;
  Reduktion r = reduktion(regel, 1, d, l, M, M, glied1, glied2, nullptr, nullptr);
  if (glied1.t < 7 * d) r.k *= glied1.t / (7 * d);
  ergebnis_schreiben(ergebnis, r.k, fuk, M, r.fh);
  return 1.4 * r.k * grund(M, r.fh.f1, d);
}

double Calc_Nagel_Platte(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                         const VmGlied& glied2, const Lochleibungsformel* formel1,
                         const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double M = 0.3 * fuk * std::pow(d, 2.6);
  Regel regel;
  regel.winkel = true;
  regel.vorgebohrt0 = mittel.vorgebohrt;
  regel.vorgebohrt90 = mittel.vorgebohrt;
  regel.zweiseitig = true;
  const Reduktion r = reduktion(regel, n, d, l, M, M, glied1, glied2, formel1, formel2);

  double A = platten_faktor(glied1.art, glied1.guete);
  double fh = r.fh.f1;
  const int art2 = glied2.art;
  if (art2 == 4 || art2 == 5 || art2 == 6 || art2 == 7 || art2 == 8) {
    A = platten_faktor(art2, glied2.guete);
    fh = r.fh.f2;
  } else if (Is_Plattenwerkstoff(art2)) {
    A = 0;
    fh = r.fh.f2;
  }
  ergebnis_schreiben(ergebnis, r.k, fuk, M, r.fh);
  if (ergebnis) ergebnis->faktorA = A;
  return r.k * A * grund(M, fh, d);
}

double Calc_Klammer(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                    const VmGlied& glied2, const Lochleibungsformel* formel1,
                    const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double M = 0.3 * fuk * std::pow(d, 2.6);
  Regel regel;
  regel.typ90 = 1;
  regel.klammer_blech = true;
  const Reduktion r = reduktion(regel, n, d, l, M, M, glied1, glied2, formel1, formel2);
  ergebnis_schreiben(ergebnis, r.k, fuk, M, r.fh);

  const double k2 = r.klasse == 0 ? 0 : (r.klasse <= 3 ? 2 * r.k : 2);
  const int a1 = glied1.art;
  double wert = 0;
  double A = 0;
  if (a1 == 0 && glied2.art == 0) {
    wert = k2 * grund(M, r.fh.f1, d);
  } else if (a1 == -10 || (a1 >= 0 && a1 <= 3) || a1 == 17) {
    wert = k2 * grund(M, r.fh.f1, d) * beta_faktor(r.fh);
  } else if (a1 >= 4 && a1 <= 8) {
    A = platten_faktor(a1, glied1.guete);
    wert = r.k * 2 * A * grund(M, r.fh.f1, d);
  }
  if (ergebnis) ergebnis->faktorA = A;
  return wert;
}

double Calc_Nagel_Holz(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                       const VmGlied& glied2, const Lochleibungsformel* formel1,
                       const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double M = 0.3 * fuk * std::pow(d, 2.6);
  Regel regel;
  regel.vorgebohrt0 = mittel.vorgebohrt;
  regel.zweiseitig = true;
  const Reduktion r = reduktion(regel, n, d, l, M, M, glied1, glied2, formel1, formel2);
  const double wert = r.k * beta_faktor(r.fh) * grund(M, r.fh.f1, d);
  ergebnis_schreiben(ergebnis, r.k, fuk, M, r.fh);
  if (ergebnis) {
    ergebnis->beta = r.fh.f1 > 0 ? r.fh.f2 / r.fh.f1 : 0;
    ergebnis->FvRk = wert;
  }
  return wert;
}

double Get_Wert_Gipskarton(double x, int category) {
  if (category != 5) return 800;
  if (x >= 1 && x <= 1.25) return 950;
  if (x > 1.25 && x <= 1.6) return 680;
  return 0;
}

double Calc_Holzschraube(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                         const VmGlied& glied2, const Lochleibungsformel* formel1,
                         const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const double D = std::pow(d, 2.6);
  const double My = 0.15 * fuk * D;
  Regel regel;
  regel.typ0 = 2;
  regel.typ90 = 2;
  regel.winkel = true;
  regel.vorgebohrt0 = mittel.vorgebohrt;
  regel.vorgebohrt90 = mittel.vorgebohrt;
  regel.klammer_blech = true;  // 4.6 · √(M_2 / (d · f''_h,2)) beside a metal plate
  const Reduktion r = reduktion(regel, n, d, l, 60 * D, 0.3 * fuk * D, glied1, glied2, formel1,
                                formel2);
  const double wert = r.k * beta_faktor(r.fh) * grund(My, r.fh.f1, d);
  ergebnis_schreiben(ergebnis, r.k, fuk, My, r.fh);
  if (ergebnis) {
    ergebnis->beta = r.fh.f1 > 0 ? r.fh.f2 / r.fh.f1 : 0;
    ergebnis->FvRk = wert;
  }
  return wert;
}

double Calc_Zulassungsschraube(int n, const VmMittel& mittel, double l, double psi, int variante,
                               const VmGlied& glied1, const VmGlied& glied2,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  const int typ = mittel.typ;
  const double d = mittel.d;
  double My = 0;
  if ((typ >= 11 && typ <= 13) || typ == 44)
    My = variante ? Get_Fliessmoment_SPAX_Variante(d) : Get_Fliessmoment_SPAX(d);
  else if (typ == 14 || typ == 15 || typ == 43)
    My = variante ? Get_Fliessmoment_ASSY_Variante(d) : Get_Fliessmoment_ASSY(d);

  const Fh f = lochleibung(typ, d, mittel.vorgebohrt, glied1, glied2, formel1, formel2);
  VmMittel m = mittel;
  m.passgenau = 0;
  VmEinschlagtiefe e;
  Calc_Dicke_Einschlagtiefe(m, 400, n, l, psi, variante, glied1, glied2, formel1, formel2, &e);
  const double k = e.faktor;
  double wert = 0;
  if (f.f1 > 0) {
    const double b = f.f2 / f.f1;
    wert = k * std::sqrt(2 * b / (1 + b) * 2 * My * d * f.f1);
  }
  ergebnis_schreiben(ergebnis, k, 400, My, f);
  if (ergebnis) {
    ergebnis->beta = f.f1 > 0 ? f.f2 / f.f1 : 0;
    ergebnis->FvRk = wert;
  }
  return wert;
}

double Calc_Bolzen_Vereinfacht(int n, const VmMittel& mittel, int variante, double fuk,
                               const VmGlied& glied1, const VmGlied& glied2,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis) {
  if (!ergebnis) return 0;
  const double d = mittel.d;
  VmMittel duebel = mittel;
  duebel.typ = 29;
  duebel.vorgebohrt = 0;

  const double t1req = metall(glied1.art) ? 0.1
                                          : Calc_Mindestdicke_Seitenholz(duebel, variante, 0, fuk,
                                                                         glied1, glied2, formel1,
                                                                         formel2);
  double t2req = 0;
  if (n == 1) {
    t2req = Calc_Mindestdicke_Mittenholz_Einschnittig(duebel, variante, 0, fuk, glied1, glied2,
                                                      formel1, formel2);
  } else {
    const Fh f = lochleibung(29, d, 0, glied1, glied2, formel1, formel2);
    t2req = f.f1 > 0 && f.f2 > 0
                ? 1.15 * 4 / std::sqrt(f.f2 / f.f1 + 1) * wurzel(0.3 * fuk * std::pow(d, 2.6), f.f2, d)
                : 0;
  }

  const double X = mittel.gewinde ? std::pow(Get_Gewinde_Durchmesser(d), 2.6) : std::pow(d, 2.6);
  const double My = 0.3 * fuk * X;
  const Fh f = lochleibung(29, mittel.passgenau ? d : d + 1, 1, glied1, glied2, formel1, formel2);
  ergebnis->hinweis = f.code;

  double k = 1;
  if (t1req > glied1.t || t2req > glied2.t) {
    const double k1 = t1req > 0 ? glied1.t / t1req : 1;
    const double k2 = t2req > 0 ? glied2.t / t2req : 1;
    k = std::min(k1, k2);
  }
  ergebnis->tMin1 = std::max(ergebnis->tMin1, t1req);
  ergebnis->tMin2 = std::max(ergebnis->tMin2, t2req);
  const double wert = k * beta_faktor(f) * std::sqrt(2 * std::max(f.f1, 0.0) * My * d);
  ergebnis_schreiben(ergebnis, k, fuk, My, f);
  ergebnis->beta = f.f1 > 0 ? f.f2 / f.f1 : 0;
  ergebnis->FvRk = wert;
  return wert;
}
