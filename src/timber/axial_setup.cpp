// Rope effect and the axial set-up of a fastener design (see axial_setup.h).
#include "timber/axial_setup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/axial_capacity.h"
#include "timber/axial_parameters.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_thickness.h"
#include "timber/joint_values.h"
#include "timber/message_lists.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool metall(int art) { return art == 12 || art == 16; }
bool schraube(int typ) { return in(typ, 2, 15) || typ == 43 || typ == 44; }

// Share of the lateral capacity by type: first and last type, with the EC5 block, without.
struct Anteil {
  int von, bis;
  double ec5, din;
};
constexpr Anteil kAnteile[] = {
    {2, 15, 1.0, 1.0},    {43, 44, 1.0, 1.0},   {0, 1, 0.15, 0.5},    {16, 24, 0.5, 0.5},
    {34, 42, 0.5, 0.5},   {45, 45, 0.0, 0.5},   {46, 46, 0.4, 0.5},   {26, 28, 0.25, 0.25},
    {32, 33, 0.25, 0.25}, {30, 30, 0.25, 0.25}, {25, 25, 0.5, 0.5},   {29, 29, 0.5, 0.5},
    {31, 31, 0.5, 0.5},
};

double anteil(int typ) {
  for (const Anteil& a : kAnteile)
    if (in(typ, a.von, a.bis)) return Holz_NAD_EC5 ? a.ec5 : a.din;
  return 0.0;
}

// The loading kind whose third value is the member value of a category.
int belastung(int art) {
  if (in(art, 0, 3) || art == 17) return 7;
  if (in(art, 4, 6) || art == 10 || art == 11 || art == 18 || art == 19 || art == -11) return 1;
  if (in(art, 7, 9)) return 4;
  return 0;
}

bool sondernagel(int typ) { return Is_Sondernagel(typ) || typ == 45 || typ == 46; }

}  // namespace

double Calc_Vm_Ausziehtragfaehigkeit(const VmEingabe& e, double s, double K, VmErgebnis* r) {
  return Holz_NAD_EC5 ? Calc_Ausziehtragfaehigkeit_EC5(e, s, K, r)
                      : Calc_Ausziehtragfaehigkeit_DIN(e, s, K, r);
}

double Calc_Einhaengeeffekt(VmEingabe e, double F, double s, double K, VmErgebnis* r) {
  if (!r) return 0.0;
  if (!Check_Einhaengeeffekt(e.typ, e.beharzt, e.vorgebohrt, e.art1, e.art2, r->modusRk))
    return 0.0;
  double seil = 0.0;
  if (e.typ == 45 && Holz_NAD_EC5) {
    seil = 0.6 * Calc_Ausziehtragfaehigkeit_EC5(e, s, K, r);
  } else {
    const double Fax = Calc_Vm_Ausziehtragfaehigkeit(e, s, K, r);
    seil = std::min(anteil(e.typ) * F, 0.25 * Fax);
  }
  r->dFvSeil = seil;
  return seil;
}

void Set_Vm_kmod(const VmEingabe& e, VmErgebnis* r) {
  if (!e.kmodBerechnen && e.kmod >= 1e-7) {
    r->kmod1 = r->kmod2 = e.kmod;
    return;
  }
  double k1 = 0.0;
  double k2 = 0.0;
  if (!metall(e.art1)) Get_Holz_kmod(e.art1, e.guete1, e.nutzungsklasse1, e.kled, &k1, &e.materialFrei);
  if (!metall(e.art2)) Get_Holz_kmod(e.art2, e.guete2, e.nutzungsklasse2, e.kled, &k2, &e.materialFrei);
  if (metall(e.art1)) k1 = k2;
  if (metall(e.art2)) k2 = k1;
  r->kmod1 = k1;
  r->kmod2 = k2;
}

double Get_Vm_Gliedwert(const VmEingabe& e, int glied) {
  const int art = glied == 1 ? e.art1 : e.art2;
  const int guete = glied == 1 ? e.guete1 : e.guete2;
  if (metall(art)) return 0.0;
  if (glied == 1 && (guete == -999 || guete == 14)) return 1000 * e.materialFrei.kennwert;
  const double t = glied == 1 ? e.t1 : e.t2;
  double wert = 0.0;
  Get_Holz_Kennwerte(art, guete, glied == 1 ? e.nutzungsklasse1 : e.nutzungsklasse2,
                     belastung(art), t, t, nullptr, nullptr, &wert, nullptr, nullptr, nullptr);
  return wert;
}

double Calc_Vm_Eindringtiefe(const VmEingabe& e, int vorgebohrt, const VmErgebnis& r,
                             VmEinschlagtiefe* out, int* fall) {
  if (!Is_Nagel_Klammer_Schraube(e.typ)) return e.t2;
  const VmMittel mittel{e.typ, e.d, vorgebohrt, e.passgenau, e.bolzenGewinde};
  const VmGlied g1{e.t1, r.rhok1, e.art1, e.guete1, 0.0, 0.0};
  const VmGlied g2{e.t2, r.rhok2, e.art2, e.guete2, 0.0, 0.0};
  VmEinschlagtiefe p;
  const int f = Calc_Dicke_Einschlagtiefe(mittel, e.fuk, e.schnittigkeit, e.l, e.einschraubWinkel,
                                          e.schraubenVariante, g1, g2, &e.lochleibungsFormel,
                                          nullptr, &p);
  if (out) *out = p;
  if (fall) *fall = f;
  return p.lEf;
}

int Calc_Axialtragfaehigkeit(VmEingabe e, VmErgebnis* r) {
  *r = VmErgebnis{};
  Clear_Vm_Codelisten();
  Get_Holz_Rohdichte(e.art1, e.guete1, e.t1, &r->rhok1, &e.materialFrei);
  Get_Holz_Rohdichte(e.art2, e.guete2, e.t2, &r->rhok2, &e.materialFrei);
  r->gammaM = r->gammaMDuebel = 1.0;
  Set_Vm_kmod(e, r);
  if (!schraube(e.typ)) e.einschraubWinkel = 90;

  if (Is_Nagel_Klammer_Schraube(e.typ) && e.d > 0 && e.l > 0) {
    VmEinschlagtiefe p;
    const double s = Calc_Vm_Eindringtiefe(e, 0, *r, &p, nullptr);
    r->eindringTiefe = s;
    r->schnitte = p.schnitte;
    e.dKopf = std::max(e.dKopf, e.d);
    const double sinPsi = std::sin(e.einschraubWinkel * std::numbers::pi / 180);
    double w = e.l;
    if (e.schnittigkeit == 1) {
      w = std::min(e.t2, s);
      if (sondernagel(e.typ) && w > e.l) {
        w = e.l;
      } else {
        w += e.t1;
        if (w < e.l * sinPsi) e.l = w / sinPsi;
        else w = e.l;
      }
    } else if (e.schnittigkeit == 2 && !(sondernagel(e.typ) && e.l < e.t2)) {
      if (e.t1 / sinPsi > s) e.l = e.l + s - e.t1 / sinPsi;
      w = e.l;
    }
    e.lGewinde = std::min(e.lGewinde, w);
  }

  // With one shear plane the weaker member bears the washer, with two the side member.
  double K = Get_Vm_Gliedwert(e, 1);
  if (e.schnittigkeit == 1)
    K = metall(e.art1) ? Get_Vm_Gliedwert(e, 2) : std::min(K, Get_Vm_Gliedwert(e, 2));
  K *= 0.001;

  const double lEf = Calc_Vm_Eindringtiefe(e, 0, *r, nullptr, nullptr);
  r->FaxRk = Calc_Vm_Ausziehtragfaehigkeit(e, lEf, K, r);
  if (e.ausgabeKN) {
    r->FaxRk *= 0.001;
    r->FaxRd *= 0.001;
  }
  return 0;
}
