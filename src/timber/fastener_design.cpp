// The fastener design dispatcher (see fastener_design.h).
#include "timber/fastener_design.h"

#include <algorithm>
#include <cmath>

#include "timber/axial_parameters.h"
#include "timber/axial_setup.h"
#include "timber/design_steps.h"
#include "timber/embedding_formulas.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/input_check.h"
#include "timber/joint_values.h"
#include "timber/message_lists.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool metall(int art) { return art == 12 || art == 16; }
bool schraube(int typ) { return in(typ, 2, 15) || typ == 43 || typ == 44; }

// The member value (N/mm²) that the withdrawal routines take under a washer: member 2's
// beside a metal plate, else member 1's; a single-shear bolt between two non-metal members
// takes the weaker one.
double gliedwert(const VmEingabe& e) {
  const double w2 = Get_Vm_Gliedwert(e, 2);
  if (metall(e.art1)) return 0.001 * w2;
  double w = Get_Vm_Gliedwert(e, 1);
  if (e.typ == 30 && e.schnittigkeit == 1 && !metall(e.art2)) w = std::min(w, w2);
  return 0.001 * w;
}

// Withdrawal capacity of the copy as it stands, and the rope effect measured against F
// (nullptr: against the withdrawal capacity just computed).
void axial(const VmEingabe& e, const double* F, VmErgebnis* r) {
  const double K = gliedwert(e);
  const double s = Calc_Vm_Eindringtiefe(e, 0, *r, nullptr, nullptr);
  r->FaxRk = Calc_Vm_Ausziehtragfaehigkeit(e, s, K, r);
  r->dFvSeil = 0.0;
  if (e.einhaengeeffekt == 1 &&
      Check_Einhaengeeffekt(e.typ, e.beharzt, e.vorgebohrt, e.art1, e.art2, r->modusRk))
    Calc_Einhaengeeffekt(e, F ? *F : r->FaxRk, s, K, r);
}

void kombinieren(const VmEingabe& e, bool ruecken, VmErgebnis* r) {
  const double kmod = std::sqrt(r->kmod1 * r->kmod2);
  if (e.typ == 1 && ruecken) r->dFvSeil *= 0.7;
  r->FvRk += r->dFvSeil;
  r->FvRkGesamt = r->FvRk + r->FvRkDuebel;
  if (e.norm == 0 || e.norm == 1)
    r->FvRd = r->gammaM > 0 ? kmod * r->FvRk / r->gammaM : kmod * r->FvRd;
  else if (e.norm == 2)
    r->FvRd += r->gammaM > 0 ? kmod * r->dFvSeil / r->gammaM : 0.0;
  r->FvRdDuebel = r->gammaMDuebel > 0 ? kmod * r->FvRkDuebel / r->gammaMDuebel : 0.0;
  r->FvRdGesamt = r->FvRd + r->FvRdDuebel;
}

void in_kN(VmErgebnis* r) {
  for (double* v : {&r->FvRk, &r->FvRkDuebel, &r->FvRd, &r->FvRdDuebel, &r->FvRkGesamt,
                    &r->FvRdGesamt, &r->FaxRk, &r->FaxRd, &r->dFvSeil})
    *v *= 0.001;
}

}  // namespace

int Vm_Bemessung(VmEingabe e, VmErgebnis* r) {
  Take_Over_VmSchraubeFrei(&e);
  if (const int code = Vm_Eingabepruefung(e); code != 0) return code;

  *r = VmErgebnis{};
  Clear_Vm_Codelisten();
  Get_Holz_Rohdichte(e.art1, e.guete1, e.t1, &r->rhok1, &e.materialFrei);
  Get_Holz_Rohdichte(e.art2, e.guete2, e.t2, &r->rhok2, &e.materialFrei);
  if (e.typ == 45 || e.typ == 46) {
    e.norm = 1;
    e.fuk = 600;
  }
  Calc_Vm_Mindestabstaende(e, r);
  const VmMittel mittel{e.typ, e.d, e.vorgebohrt, e.passgenau, e.bolzenGewinde};
  const VmGlied g1{e.t1, r->rhok1, e.art1, e.guete1, 0.0, 0.0};
  const VmGlied g2{e.t2, r->rhok2, e.art2, e.guete2, 0.0, 0.0};
  r->Kser = Calc_Verschiebungsmodul(mittel, g1, g2, &e.materialFrei);
  r->gammaM = r->gammaMDuebel = 1.0;
  Set_Vm_kmod(e, r);
  if (!schraube(e.typ)) e.einschraubWinkel = 90;

  // First axial pass: the failure modes of the lateral step take this rope effect off their
  // embedding modes.
  axial(e, nullptr, r);
  if (const int code = Calc_Vm_Tragfaehigkeit(&e, r); code != 0) return code;

  if ((e.randErhoehung1 || e.randErhoehung2) && e.art1 != 9 && Is_Nagel_Klammer_Schraube(e.typ)) {
    r->FvRk *= 1.2;
    r->FvRd *= 1.2;
  }

  // Second axial pass on the copy as the lateral step left it (length, thread, head).
  const bool ruecken = std::min(e.rueckenWinkel1, e.rueckenWinkel2) < 30;
  if (e.typ == 1 && ruecken) {
    r->FvRk *= 0.7;
    r->FvRd *= 0.7;
  }
  const double F = r->FvRk;
  axial(e, &F, r);

  kombinieren(e, ruecken, r);
  if (e.ausgabeKN) in_kN(r);
  return 0;
}
