// Lateral capacity of joints with steel or aluminium plates by the failure modes of
// EN 1995-1-1 (8.9) to (8.13) (see plate_modes.h). The four routines share the fastener data
// (type, f_u, yield moments, embedding strength), the mode values and the choice between
// them; they differ in the material values they start from.
#include "timber/plate_modes.h"

#include <algorithm>
#include <cmath>

#include "sections/steel_grades.h"
#include "timber/diameter_values.h"
#include "timber/failure_modes.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"
#include "timber/timber_grades.h"

namespace {

constexpr double kGrad = 0.017453292519944444;
constexpr double kWurzel2Minus1 = 0.41421356237309515;
constexpr double kKubikwurzel3 = 1.4422495703074083;  // aluminium plates compare with ∛3·d
// 2·√(M·f·d) / 1.1 written as √(2·M·f·d) · √2/1.1, the design value of modes 15 and 22.
constexpr double kWurzel2Durch11 = 1.2856486930664501;

bool scheibenduebel(int typ) {
  return typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33;
}

// The fastener the modes take: disc dowels as their bolt.
VmMittel mittel_aus(const VmEingabe& e) {
  VmMittel m;
  m.typ = scheibenduebel(e.typ) ? 30 : e.typ;
  m.d = scheibenduebel(e.typ) ? e.dBolzen : e.d;
  m.vorgebohrt = e.vorgebohrt;
  m.passgenau = e.passgenau;
  m.gewinde = e.bolzenGewinde;
  return m;
}

double zugfestigkeit(const VmEingabe& e) {
  const bool stahl =
      e.typ == 29 || ((e.typ == 30 || Is_Ring_Scheibenduebel(e.typ)) && e.stahlGuete >= 0);
  return stahl ? Get_Stahlguete(e.stahlGuete)->fu : e.fuk;
}

// The yield moment M_y and the M_2 of modes 14 and 15 (they differ for wood screws only);
// wood screws take f_u = fuSchraube.
struct Fliessmoment {
  double M = 0;
  double M2 = 0;
};

Fliessmoment fliessmoment(const VmMittel& m, int variante, double fu, double fuSchraube) {
  const double M = Calc_Fliessmoment_Versagensmodi(m, variante, fu,
                                                   Calc_Fliessmoment_fu_Halb(m.d, fuSchraube));
  return {M, Is_Holzschraube(m.typ) ? Calc_Fliessmoment_fu(m.d, fuSchraube) : M};
}

// The embedding strength of the timber member; the plate side takes zero data and the
// category `blechArt`. The code is the embedding routine's.
double lochleibung(const VmMittel& m, const VmGlied& holz, bool holzIstGlied1, int blechArt,
                   int* code) {
  VmMittel e = m;
  e.d = Get_Lochleibung_Durchmesser(m);
  VmGlied blech;
  blech.art = blechArt;
  double f1 = 0;
  double f2 = 0;
  const VmGlied& g1 = holzIstGlied1 ? holz : blech;
  const VmGlied& g2 = holzIstGlied1 ? blech : holz;
  const int c = Calc_Lochleibungsfestigkeiten(&f1, &f2, e, g1, g2, nullptr, nullptr);
  if (code) *code = c;
  return holzIstGlied1 ? f1 : f2;
}

// One mode: its number, the value it is compared by (the design value under rule set 1) and
// the factor that turns that back into the characteristic value.
struct Modus {
  int nr = 0;
  double rd = 0;
  double g = 1;
};

// How the routine compares: `norm` 2 (and the design routines) by the plain values.
Modus modus(int nr, double wert, int norm) {
  const double g = Get_GammaM_Versagensmodus(nr, norm);
  return {nr, wert / g, g};
}

// b when its value is at most a's (the higher mode on equal values), else a.
Modus hoechstens(const Modus& a, const Modus& b) { return b.rd <= a.rd ? b : a; }

struct Wahl {
  int nr = 0;
  double rd = 0;
  double rk = 0;
};

Wahl einzeln(const Modus& m) { return {m.nr, m.rd, m.rd * m.g}; }

// Between thin and thick: each part weighted with its own factor.
Wahl zwischen(double x, const Modus& duenn, const Modus& dick, int nr) {
  return {nr, (1 - x) * duenn.rd + x * dick.rd,
          (1 - x) * duenn.rd * duenn.g + x * dick.rd * dick.g};
}

struct Blech {
  int fall = 2;  // 0 thin, 1 between, 2 thick
  double x = 1;
};

Blech blechfall(int typ, int art, double tp, double dRechen) {
  const bool alu = art == 16;
  const double dp = alu ? dRechen * kKubikwurzel3 : dRechen;
  if (typ == 45 || typ == 46) return {2, 1};
  if (typ >= 22 && typ <= 24 && tp >= (alu ? 2 * kKubikwurzel3 : 2)) return {2, 1};
  if (tp + 0.0005 >= dp) return {2, 1};
  if (tp - 0.0005 <= 0.5 * dp) return {0, 0};
  return {1, 2 * tp / dp - 1};
}

// Everything the outer-plate modes read, from characteristic or design values.
struct Aussen {
  int norm = 2;     // rule set; 2 (plain values) in the design routine
  bool bemessung = false;
  const VmEingabe* e = nullptr;
  VmMittel m;
  double f = 0;     // embedding strength of the timber member
  Fliessmoment my;
  double dF = 0;    // rope-effect addition, characteristic routine only
  double t = 0;     // effective thickness in single shear
};

double wurzel(double a) { return std::sqrt(std::max(a, 0.0)); }

// f·t·d·[√(2 + 4·M/(f·d·t²)) − 1] with t under the root.
double modus14(double f, double t, double d, double M) {
  const double A = f * t * d;
  return wurzel(2 * A * A + 4 * M * f * d) - A;
}

// Mode 15 of wood screws: the smallest of the three forms of the screw's unthreaded part.
double modus15_schraube(const Aussen& a) {
  const double f = a.f;
  const double d = a.m.d;
  const double M = a.my.M;
  const double M2 = a.my.M2;
  const double le = a.e->l - a.e->t1 - a.e->lGewinde;
  double w = 2 * wurzel(M2 * f * d);
  const double b = std::sqrt(2.0) * wurzel((M2 + M) * f * d);
  if (f * d > 0 && le <= b / (f * d)) w = std::min(w, b);
  const double c = le * f * d + (a.bemessung ? std::sqrt(2.0) : 2.0) * wurzel(M * f * d);
  return std::min(w, c);
}

// Mode 15 or 22: 2·√(M·f·d), compared under rule set 1 by √(2·M·f·d)·√2/1.1.
Modus zwei_gelenke(int nr, const Aussen& a) {
  const double wert = 2 * wurzel(a.my.M * a.f * a.m.d);
  Modus r = modus(nr, wert * Get_EC5_Faktor_Versagensmodus(nr), a.norm);
  if (a.norm != 2 && !Holz_NAD_EC5) r.rd = wurzel(2 * a.my.M * a.f * a.m.d) * kWurzel2Durch11;
  return r;
}

Wahl einschnittig(const Aussen& a, const Blech& b) {
  const double f = a.f;
  const double t = a.t;
  const double d = a.m.d;
  const double M = a.my.M;
  const Modus m11 = modus(11, kWurzel2Minus1 * f * t * d - a.dF, a.norm);
  const Modus m12 = modus(12, wurzel(2 * M * f * d) * Get_EC5_Faktor_Versagensmodus(12), a.norm);
  const Modus m13 = modus(13, f * t * d - a.dF, a.norm);
  const Modus m14 = modus(14, modus14(f, t, d, a.my.M2), a.norm);
  const Modus m15 = Is_Holzschraube(a.m.typ)
                        ? modus(15, modus15_schraube(a) * Get_EC5_Faktor_Versagensmodus(15), a.norm)
                        : zwei_gelenke(15, a);
  const Modus duenn = hoechstens(m11, m12);
  Modus dick = hoechstens(m13, m14);
  if (m15.rd < dick.rd) dick = m15;
  if (b.fall == 0) return einzeln(duenn);
  if (b.fall == 2) return einzeln(dick);
  return zwischen(b.x, duenn, dick, dick.nr + 14);
}

Wahl zweischnittig(const Aussen& a, const Blech& b) {
  const double f = a.f;
  const double d = a.m.d;
  const double M = a.my.M;
  const double halb = 0.5 * f * a.e->t2 * d - a.dF;
  const Modus duenn = hoechstens(
      modus(19, halb, a.norm),
      modus(20, wurzel(2 * M * f * d) * Get_EC5_Faktor_Versagensmodus(20), a.norm));
  const Modus dick = hoechstens(modus(21, halb, a.norm), zwei_gelenke(22, a));
  if (b.fall == 0) return einzeln(duenn);
  if (b.fall == 2) return einzeln(dick);
  return zwischen(b.x, duenn, dick, dick.nr + 2);
}

Wahl aussen(const Aussen& a, const Blech& b) {
  switch (a.e->schnittigkeit) {
    case 1: return einschnittig(a, b);
    case 2: return zweischnittig(a, b);
    default: return {19, 0, 0};
  }
}

// The timber member of the outer-plate joints (member 2).
VmGlied holz2(const VmEingabe& e, double rho) {
  VmGlied g;
  g.t = e.t2;
  g.rho = rho;
  g.art = e.art2;
  g.guete = e.guete2;
  g.alpha = e.alpha2 * kGrad;
  return g;
}

// Modes 16 to 18; the smallest governs, the lower mode on equal values.
Wahl innen(int norm, double f, double t1, double d, double M, double dF) {
  const Modus m16 = modus(16, f * t1 * d - dF, norm);
  const Modus m17 = modus(17, modus14(f, t1, d, M), norm);
  const Modus m18 = modus(18, 2 * wurzel(M * f * d) * Get_EC5_Faktor_Versagensmodus(18), norm);
  Modus w = m16;
  if (m17.rd < w.rd) w = m17;
  if (m18.rd < w.rd) w = m18;
  return einzeln(w);
}

VmMittel als_bolzen(VmMittel m) {
  if (scheibenduebel(m.typ)) m.typ = 30;
  return m;
}

}  // namespace

int Calc_Versagensmodi_Stahlblech(VmEingabe eingabe, VmErgebnis* ergebnis) {
  Aussen a;
  a.norm = eingabe.norm;
  a.e = &eingabe;
  a.m = mittel_aus(eingabe);
  const double fu = zugfestigkeit(eingabe);
  a.my = fliessmoment(a.m, eingabe.schraubenVariante, fu, fu);
  int code = 0;
  a.f = lochleibung(a.m, holz2(eingabe, ergebnis->rhok2), false, 12, &code);
  a.dF = ergebnis->dFvSeil;
  a.t = eingabe.t2;
  if (Is_Nagel_Klammer_Schraube(eingabe.typ)) a.t = std::min(a.t, ergebnis->eindringTiefe);
  const Blech b = blechfall(eingabe.typ, eingabe.art1, eingabe.t1, eingabe.dRechen);
  const Wahl w = aussen(a, b);

  ergebnis->blechFall = b.fall;
  ergebnis->gammaM = Get_GammaM_Versagensmodus(w.nr, eingabe.norm);
  ergebnis->modusRk = w.nr;
  ergebnis->FvRk = w.rk;
  ergebnis->FvRd = w.rd;
  ergebnis->MyRk = a.my.M;
  ergebnis->fukVerwendet = fu;
  ergebnis->fh2k = a.f;
  ergebnis->hinweis = code;
  return 0;
}

int Calc_Versagensmodi_Stahlblech_Rd(VmEingabe eingabe, VmErgebnis* ergebnis) {
  Aussen a;
  a.bemessung = true;
  a.e = &eingabe;
  a.m = mittel_aus(eingabe);
  const double fu = zugfestigkeit(eingabe);
  const Fliessmoment my = fliessmoment(a.m, eingabe.schraubenVariante, fu, 400);
  a.my = {my.M / eingabe.gammaM3, my.M2 / eingabe.gammaM3};
  a.f = lochleibung(a.m, holz2(eingabe, ergebnis->rhok2), false, -1, nullptr) *
        ergebnis->kmod2 / eingabe.gammaM2;
  a.t = eingabe.t2;
  if (Is_Nagel_Klammer_Schraube(eingabe.typ)) a.t = std::min(a.t, ergebnis->eindringTiefe);
  const Blech b = blechfall(eingabe.typ, eingabe.art1, eingabe.t1, eingabe.dRechen);
  const Wahl w = aussen(a, b);

  ergebnis->FvRd = w.rd;
  ergebnis->modusRd = w.nr;
  ergebnis->blechFall = b.fall;
  ergebnis->MyRd = a.my.M;
  ergebnis->fukVerwendet = fu;
  ergebnis->fh2d = a.f;
  return 0;
}

int Calc_Versagensmodi_Stahlblech_innen(int norm, const VmMittel& mittel, int variante,
                                        const VmGlied& glied1, double fuk,
                                        VmErgebnis* ergebnis) {
  const VmMittel m = als_bolzen(mittel);
  const double M = fliessmoment(m, variante, fuk, fuk).M;
  int code = 0;
  const double f = lochleibung(m, glied1, true, 12, &code);
  const Wahl w = innen(norm, f, glied1.t, m.d, M, ergebnis->dFvSeil);

  ergebnis->gammaM = Get_GammaM_Versagensmodus(w.nr, norm);
  ergebnis->modusRk = w.nr;
  ergebnis->FvRk = w.rk;
  ergebnis->FvRd = w.rd;
  ergebnis->MyRk = M;
  ergebnis->fukVerwendet = fuk;
  ergebnis->fh1k = f;
  ergebnis->hinweis = code;
  return 0;
}

int Calc_Versagensmodi_Stahlblech_innen_Rd(const VmBemessungsbeiwerte& beiwerte,
                                           const VmMittel& mittel, int variante,
                                           const VmGlied& glied1, double fuk,
                                           VmErgebnis* ergebnis) {
  const VmMittel m = als_bolzen(mittel);
  // Wood screws take M_y = 0.15·400·d^2.6 here as in the outer-plate routine; without it
  // mode 18 would be 0 and the joint would carry nothing.
  const double M = fliessmoment(m, variante, fuk, 400).M / beiwerte.gammaM3;
  const double f = lochleibung(m, glied1, true, -1, nullptr) * beiwerte.kmod1 / beiwerte.gammaM1;
  const Wahl w = innen(2, f, glied1.t, m.d, M, 0);
  if (ergebnis) {
    ergebnis->FvRd = w.rd;
    ergebnis->modusRd = w.nr;
    ergebnis->MyRd = M;
    ergebnis->fukVerwendet = fuk;
    ergebnis->fh1d = f;
  }
  return 0;
}
