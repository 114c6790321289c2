// Type-dependent steps of the fastener design: minimum spacings and lateral capacity (see
// design_steps.h).
#include "timber/design_steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sections/steel_grades.h"
#include "timber/aluminium_bearing.h"
#include "timber/aluminium_grades.h"
#include "timber/axial_setup.h"
#include "timber/connectors.h"
#include "timber/failure_modes.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/fastener_sizes.h"
#include "timber/joint_thickness.h"
#include "timber/lateral_simple.h"
#include "timber/plate_joints.h"
#include "timber/plate_modes.h"
#include "timber/spacings.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool metall(int art) { return art == 12 || art == 16; }
bool ec5_form(int norm) { return norm == 1 || norm == 2; }
double rad(double grad) { return grad * std::numbers::pi / 180; }

bool sondernagel(int typ) { return Is_Sondernagel(typ) || typ == 45 || typ == 46; }
bool holzschraube(int typ) { return in(typ, 2, 10); }
bool zulassungsschraube(int typ) { return in(typ, 11, 15) || typ == 43 || typ == 44; }
bool zahnplatte(int typ) { return in(typ, 26, 28) || typ == 32 || typ == 33; }

// Panel and solid classes of the simplified nail routine's choice.
bool platte(int art) { return in(art, -13, -10) || in(art, 4, 11) || art == 18 || art == 19; }
bool vollholz(int art) { return in(art, -9, 3) || in(art, 12, 17); }

// γ_M2 of aluminium plates; the recommended value of EN 1999-1-1 while the block is null.
double gamma_alu() { return Alu_NAD_EC9 ? Alu_NAD_EC9->gamma_m2 : 1.25; }

double lochdurchmesser(const VmEingabe& e) {
  if (e.typ == 30 && e.bolzenLochspiel) return e.d + 1;
  return e.passgenau == 0 ? e.d + 1 : e.d;
}

double stahlfestigkeit(const VmEingabe& e) {
  if (e.stahlGuete < 0) return e.fuk;
  const Stahlguete* g = Get_Stahlguete(e.stahlGuete);
  return g ? g->fu : 0.0;
}

void blechabstaende(double h, double* a) {
  a[0] = a[1] = 2.4 * h;
  a[2] = a[3] = a[4] = a[5] = 1.2 * h;
}

VmGlied glied(const VmEingabe& e, int m, double t, const VmErgebnis& r) {
  if (m == 1) return {t, r.rhok1, e.art1, e.guete1, rad(e.alpha1), 0.0};
  return {t, r.rhok2, e.art2, e.guete2, rad(e.alpha2), 0.0};
}

VmMittel mittel(int typ, double d, int vorgebohrt, const VmEingabe& e, int gewinde) {
  return {typ, d, vorgebohrt, e.passgenau, gewinde};
}

VmBemessungsbeiwerte beiwerte(const VmEingabe& e, const VmErgebnis& r) {
  return {e.gammaM1, e.gammaM2, e.gammaM3, r.kmod1, r.kmod2};
}

// A user-defined SPAX screw without predrilling in solid timber or glulam whose approval
// gives its spacings.
bool zulassungsabstand(const VmEingabe& e, int art) {
  const int z = e.schraubeSpax.zulassungsAbstand;
  return e.typ == 44 && e.vorgebohrt == 0 && (art == 17 || art == -10 || in(art, 0, 3)) &&
         (z == 1 || z == 2);
}

// The spacings of one member that is not a metal plate; the member's category as given.
int abstaende(const VmEingabe& e, const VmGlied& g, double dBolzen, double ruecken,
              bool zulassung, double* a) {
  if (zulassung) {
    Calc_Mindestabstaende_Schraube_Frei(e.schraubeSpax, 0, g, a);
    return 0;
  }
  return Calc_Mindestabstaende(mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde), e.passgenau,
                               e.kennungD, g, dBolzen, rad(ruecken), a);
}

void alu_pruefung(const VmEingabe& e, int m, VmErgebnis* r) {
  const double t = m == 1 ? e.t1 : e.t2;
  r->gammaAlu = gamma_alu();
  r->fAlu = Get_Aluguete_fu(m == 1 ? e.guete1 : e.guete2);
  const double k = Calc_Alu_Lochleibung_Faktor(e.d, e.passgenau, r->fAlu, &r->aluWert1,
                                               &r->aluWert2);
  r->FbRkAlu = k * e.d * t;
  r->FbRdAlu = r->FbRkAlu / r->gammaAlu;
  if (r->FbRkAlu < r->FvRk) {
    r->FvRk = r->FbRkAlu;
    r->modusRk = 30;
    r->gammaM = r->gammaAlu;
  }
  if (r->FbRdAlu < r->FvRd) {
    r->FvRd = r->FbRdAlu;
    r->modusRd = 30;
  }
}

void set_gamma(const VmEingabe& e, VmErgebnis* r) { r->gammaM = Get_Vm_GammaM(e, *r); }

int schnitte(const VmEingabe& e) { return e.schnittigkeit == 2 ? 2 : 1; }

// Ring dowel and disc dowel B: the connector alone.
void ringduebel(const VmEingabe& e, VmErgebnis* r) {
  const double he = Get_Duebel_Wert(e.typ, e.groesse, "he");
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  const VmGlied g2 = glied(e, 2, e.t2, *r);
  if (e.typ == 25) {
    // The angle with the smaller factor counts, member 2's when both are equal.
    const double k1 = Get_Duebel_Winkelfaktor(e.d, e.alpha1);
    const double k2 = Get_Duebel_Winkelfaktor(e.d, e.alpha2);
    const double alpha = k2 <= k1 ? e.alpha2 : e.alpha1;
    r->FvRkDuebel = Calc_Ringduebel(e.d, he, alpha, g1, g2, std::min(r->rhok1, r->rhok2), r);
  } else {
    r->FvRkDuebel = Calc_Scheibenduebel(e.d, he, e.alpha2, g2, r->rhok2, r);
  }
  r->gammaMDuebel = e.gammaM1;
  r->schnitte = schnitte(e);
}

// The failure-mode pair between two non-metal members; the design-value routine's code.
int modi_holz(const VmEingabe& e, const VmMittel& m, double l, const VmGlied& g1,
              const VmGlied& g2, double fu, VmErgebnis* r) {
  Calc_Versagensmodi_Holz(e.norm, e.schnittigkeit, m, l, e.einschraubWinkel, e.schraubenVariante,
                          g1, g2, fu, &e.lochleibungsFormel, nullptr, r);
  return Calc_Versagensmodi_Holz_Rd(beiwerte(e, *r), e.schnittigkeit, m, l, e.einschraubWinkel,
                                    e.schraubenVariante, g1, g2, fu, &e.lochleibungsFormel,
                                    nullptr, r);
}

int modi_blech_innen(const VmEingabe& e, double fu, VmErgebnis* r) {
  const VmMittel m = mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde);
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  Calc_Versagensmodi_Stahlblech_innen(e.norm, m, e.schraubenVariante, g1, fu, r);
  return Calc_Versagensmodi_Stahlblech_innen_Rd(beiwerte(e, *r), m, e.schraubenVariante, g1, fu,
                                                r);
}

int modi_blech_aussen(const VmEingabe& e, VmErgebnis* r) {
  Calc_Versagensmodi_Stahlblech(e, r);
  return Calc_Versagensmodi_Stahlblech_Rd(e, r);
}

// Toothed-plate dowels: the bolt (type 30 of diameter dBolzen), then the connector.
int zahnplatten(const VmEingabe& e, VmErgebnis* r) {
  const double fu = stahlfestigkeit(e);
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  const VmGlied g2 = glied(e, 2, e.t2, *r);
  const VmMittel bolzen = mittel(30, e.dBolzen, 0, e, e.bolzenGewinde);
  if (!metall(e.art1)) {
    if (ec5_form(e.norm)) {
      if (const int code = modi_holz(e, bolzen, e.l, g1, g2, fu, r); code > 0) return code;
    } else {
      r->FvRk = Calc_Bolzen_Vereinfacht(e.schnittigkeit, bolzen, e.schraubenVariante, fu, g1, g2,
                                        &e.lochleibungsFormel, nullptr, r);
      set_gamma(e, r);
    }
  } else {
    if (ec5_form(e.norm)) {
      if (const int code = modi_blech_aussen(e, r); code > 0) return code;
    } else {
      const VmMittel m = mittel(30, e.dBolzen, e.vorgebohrt, e, e.bolzenGewinde);
      r->FvRk = Calc_Stahlblech_Aussen(e.schnittigkeit, m, e.dRechen, e.schraubenVariante, g1, g2,
                                       fu, r);
      set_gamma(e, r);
    }
    if (e.art1 == 16) alu_pruefung(e, 1, r);
  }
  r->schnitte = schnitte(e);
  const double he = Get_Duebel_Wert(e.typ, e.groesse, "he");
  const double dc = Get_Vm_Durchmesser(e.typ, e.groesse);
  const VmMittel duebel = mittel(e.typ, e.dBolzen, e.vorgebohrt, e, e.bolzenGewinde);
  r->FvRkDuebel = metall(e.art1)
                      ? Calc_Einpressduebel_Stahlblech(duebel, dc, he, g2, r->rhok2, r)
                      : Calc_Einpressduebel(duebel, dc, he, g1, g2, std::min(r->rhok1, r->rhok2), r);
  r->gammaMDuebel = std::max(e.gammaM1, e.gammaM2);
  return 0;
}

// Dowel (29) and bolt (30).
int stabduebel_bolzen(VmEingabe* k, VmErgebnis* r) {
  k->dRechen = k->d;
  const VmEingabe& e = *k;
  const double fu = stahlfestigkeit(e);
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  const VmGlied g2 = glied(e, 2, e.t2, *r);
  if (!metall(e.art1) && !metall(e.art2)) {
    if (ec5_form(e.norm)) {
      const VmMittel m = mittel(e.typ, e.d, 0, e, e.bolzenGewinde);
      if (const int code = modi_holz(e, m, e.l, g1, g2, fu, r); code > 0) return code;
    } else {
      VmMittel m = mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde);
      if (e.typ == 29) m.passgenau = 1;  // a dowel always sits in a fitted hole
      r->FvRk = Calc_Bolzen_Vereinfacht(e.schnittigkeit, m, e.schraubenVariante, fu, g1, g2,
                                        &e.lochleibungsFormel, nullptr, r);
      set_gamma(e, r);
    }
  } else if (!metall(e.art1)) {
    if (ec5_form(e.norm)) {
      if (const int code = modi_blech_innen(e, fu, r); code > 0) return code;
    } else {
      r->FvRk = Calc_Stahlblech_Dick(mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde),
                                     e.schraubenVariante, g1, fu, &e.lochleibungsFormel, nullptr, r);
      set_gamma(e, r);
    }
    if (e.art2 == 16) alu_pruefung(e, 2, r);
  } else {
    if (ec5_form(e.norm)) {
      if (const int code = modi_blech_aussen(e, r); code > 0) return code;
    } else {
      r->FvRk = Calc_Stahlblech_Aussen(e.schnittigkeit,
                                       mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde), e.d,
                                       e.schraubenVariante, g1, g2, fu, r);
      set_gamma(e, r);
    }
    if (e.art1 == 16) alu_pruefung(e, 1, r);
  }
  r->FvRkGesamt = r->FvRk;
  r->schnitte = schnitte(e);
  return 0;
}

// Nails, staples and screws by the simplified methods (rule set 0).
void stift_vereinfacht(const VmEingabe& e, double L, double T2, VmErgebnis* r) {
  const int typ = e.typ;
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  const VmGlied g2 = glied(e, 2, T2, *r);
  const Lochleibungsformel* f = &e.lochleibungsFormel;
  const int n = e.schnittigkeit;
  if (e.art1 == 9) {
    const VmMittel m = mittel(typ, e.d, e.vorgebohrt, e, 0);
    r->FvRk = typ == 1 ? Calc_Klammer_Fermacell(mittel(typ, e.d, 0, e, 0), L, e.fuk, g1, g2, r)
                       : Calc_Nagel_Fermacell(m, L, e.fuk, g1, g2, r);
  } else if (!metall(e.art1) && !metall(e.art2)) {
    if (typ == 1) {
      r->FvRk = Calc_Klammer(n, mittel(typ, e.d, 0, e, 0), L, e.fuk, g1, g2, f, nullptr, r);
    } else if (holzschraube(typ)) {
      r->FvRk = Calc_Holzschraube(n, mittel(typ, e.d, 0, e, 0), L, e.fuk, g1, g2, f, nullptr, r);
    } else if (zulassungsschraube(typ)) {
      r->FvRk = Calc_Zulassungsschraube(n, mittel(typ, e.d, e.vorgebohrt, e, 0), L,
                                        e.einschraubWinkel, e.schraubenVariante, g1, g2, f,
                                        nullptr, r);
    } else {
      const VmMittel m = mittel(typ, e.d, e.vorgebohrt, e, 0);
      const bool p1 = platte(e.art1), p2 = platte(e.art2);
      const bool v1 = vollholz(e.art1), v2 = vollholz(e.art2);
      // A panel against solid timber, or a panel against a material of neither class.
      if ((p1 && v2) || (v1 && p2) || (p1 && !p2 && !v2) || (!p1 && !v1 && p2)) {
        r->FvRk = Calc_Nagel_Platte(n, m, L, e.fuk, g1, g2, f, nullptr, r);
      } else {
        Calc_Nagel_Rk_DIN(n, m, L, e.fuk, g1, g2, f, nullptr, r);
      }
    }
  } else if (!metall(e.art1)) {
    r->FvRk = Calc_Stahlblech_Dick(mittel(typ, e.d, e.vorgebohrt, e, e.bolzenGewinde),
                                   e.schraubenVariante, g1, stahlfestigkeit(e), f, nullptr, r);
    if (e.art2 == 16) alu_pruefung(e, 2, r);
  } else {
    r->FvRk = Calc_Stahlblech_Nagel(n, mittel(typ, e.d, e.vorgebohrt, e, 0), L,
                                    e.einschraubWinkel, e.schraubenVariante, g1, g2, e.fuk, r);
    if (e.art1 == 16) alu_pruefung(e, 1, r);
  }
  set_gamma(e, r);
}

// Nails, staples and screws by the failure modes (rule sets 1 and 2).
int stift_modi(const VmEingabe& e, double L, double T2, VmErgebnis* r) {
  const VmGlied g1 = glied(e, 1, e.t1, *r);
  const VmGlied g2 = glied(e, 2, T2, *r);
  int code = 0;
  if (e.typ == 1) {
    // A staple counts as two nails of its wire, one per leg.
    const VmMittel m = mittel(0, e.d, 0, e, 0);
    Calc_Versagensmodi_Holz(e.norm, e.schnittigkeit, m, L, e.einschraubWinkel,
                            e.schraubenVariante, g1, g2, e.fuk, &e.lochleibungsFormel, nullptr, r);
    r->FvRk *= 2;
    code = Calc_Versagensmodi_Holz_Rd(beiwerte(e, *r), e.schnittigkeit, m, L, e.einschraubWinkel,
                                      e.schraubenVariante, g1, g2, e.fuk, &e.lochleibungsFormel,
                                      nullptr, r);
    r->FvRd *= 2;
    return code > 0 ? code : 0;
  }
  if (!metall(e.art1) && !metall(e.art2)) {
    code = modi_holz(e, mittel(e.typ, e.d, e.vorgebohrt, e, e.bolzenGewinde), L, g1, g2, e.fuk, r);
  } else if (metall(e.art1)) {
    code = modi_blech_aussen(e, r);
  } else {
    code = modi_blech_innen(e, stahlfestigkeit(e), r);
    if (e.art2 == 16) alu_pruefung(e, 2, r);
  }
  if (code > 0) return code;
  if (e.art1 == 16) alu_pruefung(e, 1, r);
  return 0;
}

// Nails, staples and screws: penetration, length checks, effective length, capacity.
int stift(VmEingabe* k, VmErgebnis* r) {
  if (k->typ == 1) k->fuk = std::max(k->fuk, 800.0);
  if (!(k->d > 0 && k->l > 0)) return 0;
  const double d = k->d;
  VmEinschlagtiefe p;
  int fall = 0;
  r->eindringTiefe = Calc_Vm_Eindringtiefe(*k, k->vorgebohrt, *r, &p, &fall);
  r->schnitte = p.schnitte;
  r->tMin1 = p.tErf;
  r->tMin2 = p.lErf;
  k->dRechen = d;
  const double s = r->eindringTiefe;
  if (k->schnittigkeit == 1) {
    if (r->schnitte == 0 && s < 4 * d) return 8;
  } else if (k->schnittigkeit == 2) {
    if (r->schnitte <= 0) return 7;
    if (r->schnitte == 1) return s < 4 * d ? 8 : 7;
  }
  if (fall == 0) return 6;
  k->dKopf = std::max(k->dKopf, d);

  double T2 = k->schnittigkeit == 1 ? std::min(k->t2, s) : k->t2;
  if (sondernagel(k->typ)) T2 = std::min(T2, k->l);
  double L = k->l;
  const double sinPsi = std::sin(rad(k->einschraubWinkel));
  if (k->schnittigkeit == 1) {
    if (!(sondernagel(k->typ) && T2 >= k->l) && k->t1 + T2 < k->l * sinPsi) {
      L = (k->t1 + T2) / sinPsi;
      k->l = L;
    }
  } else if (k->schnittigkeit == 2) {
    if (sondernagel(k->typ) && k->t2 > k->l) {
      T2 = k->l;
    } else if (k->t1 / sinPsi > s) {
      L = s + k->l - k->t1 / sinPsi;
      k->l = L;
    }
  }
  k->lGewinde = std::min(k->lGewinde, L);

  if (ec5_form(k->norm)) {
    if (const int code = stift_modi(*k, L, T2, r); code > 0) return code;
  } else {
    stift_vereinfacht(*k, L, T2, r);
  }
  r->FvRkGesamt = r->FvRk;
  return 0;
}

}  // namespace

double Get_Vm_GammaM(const VmEingabe& e, const VmErgebnis& r) {
  if (r.modusRk == 30) return gamma_alu();
  if (e.norm == 0) return 1.1;
  return Holz_NAD_EC5 ? Holz_NAD_EC5->gamma_connections : 1.3;
}

void Calc_Vm_Mindestabstaende(const VmEingabe& e, VmErgebnis* r) {
  VmGlied g1 = glied(e, 1, e.t1, *r);
  VmGlied g2 = glied(e, 2, e.t2, *r);
  if (metall(e.art1)) g2.art = 12;
  if (e.typ == 25 || e.typ == 31 || zahnplatte(e.typ)) {
    if (!metall(e.art1)) {
      r->abstandCode1 = abstaende(e, g1, e.dBolzen, e.rueckenWinkel1, false, r->abstaende1);
    } else {
      double h = e.typ == 31 ? Get_Duebel_Wert(31, e.groesse, "d3") : e.dBolzen;
      if (e.passgenau == 0) h += 1;
      blechabstaende(h, r->abstaende1);
    }
    r->abstandCode2 = abstaende(e, g2, e.dBolzen, e.rueckenWinkel2, false, r->abstaende2);
    return;
  }
  if (!metall(e.art1)) {
    r->abstandCode1 = abstaende(e, g1, e.d, e.rueckenWinkel1, zulassungsabstand(e, e.art1),
                                r->abstaende1);
  } else {
    blechabstaende(lochdurchmesser(e), r->abstaende1);
    if (metall(e.art2)) {
      blechabstaende(lochdurchmesser(e), r->abstaende2);
      return;
    }
  }
  // Beside a metal plate member 1 the spacing tables take member 2 as category 12; the
  // approval's rule reads member 2's own category.
  const bool zulassung = zulassungsabstand(e, e.art2);
  r->abstandCode2 = abstaende(e, zulassung ? glied(e, 2, e.t2, *r) : g2, e.d, e.rueckenWinkel2,
                              zulassung, r->abstaende2);
}

int Calc_Vm_Tragfaehigkeit(VmEingabe* k, VmErgebnis* r) {
  const int typ = k->typ;
  if (typ == 25 || typ == 31) {
    ringduebel(*k, r);
    return 0;
  }
  if (zahnplatte(typ)) return zahnplatten(*k, r);
  if (typ == 29 || typ == 30) return stabduebel_bolzen(k, r);
  if (Is_Nagel_Klammer_Schraube(typ)) return stift(k, r);
  return 0;
}
