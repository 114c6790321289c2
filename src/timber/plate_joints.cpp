// Pin fasteners with steel and aluminium plates by the simplified method of DIN 1052:2008
// (see plate_joints.h).
#include "timber/plate_joints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "timber/diameter_values.h"
#include "timber/embedding_formulas.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"
#include "timber/joint_thickness.h"

namespace {

constexpr double kUnendlich = std::numeric_limits<double>::infinity();
// The cube root of 3 and twice it: an aluminium plate counts as thick from this multiple of
// d, and for the special nails 22-24 from this thickness.
constexpr double kAluFaktor = 1.4422495703074083;
constexpr double kAluSondernagel = 2.8844991406148166;
// The side-member formula with β = 1.
constexpr double kSeitenGleich = 3.926345596729059;

bool ring_duebel(int typ) { return typ >= 25 && typ <= 28; }

struct Blech {
  int klasse = 0;  // 0 thin, 1 between, 2 thick
  double lambda = 0;
};

Blech einordnen(int typ, int art, double d, double tp) {
  const bool alu = art == 16;
  if (typ >= 22 && typ <= 24 && tp >= (alu ? kAluSondernagel : 2.0)) return {2, 1};
  if (typ == 45 || typ == 46) return {2, -1};
  const double w = (alu ? kAluFaktor : 1.0) * d;
  if (tp + 0.0005 >= w) return {2, 1};
  if (tp - 0.0005 <= w / 2) return {0, 0};
  return {1, 2 * tp / w - 1};
}

// The yield moment of the capacity, or with erforderlich the one of the required thickness.
double fliessmoment(const VmMittel& m, int variante, double fu, bool erforderlich) {
  const double d = m.d;
  if (Is_SPAX_Schraube(m.typ))
    return variante ? Get_Fliessmoment_SPAX_Variante(d) : Get_Fliessmoment_SPAX(d);
  if (Is_ASSY_Schraube(m.typ))
    return variante ? Get_Fliessmoment_ASSY_Variante(d) : Get_Fliessmoment_ASSY(d);
  if (m.typ == 46) return Get_Fliessmoment_Verbinderschraube(d, 0);
  if (m.typ == 30 && m.gewinde) return Calc_Fliessmoment_fu(Get_Gewinde_Durchmesser(d), fu);
  if (Is_Holzschraube(m.typ) && !erforderlich) return Calc_Fliessmoment_fu_Halb(d, fu);
  return Calc_Fliessmoment_fu(d, fu);
}

struct Winkelfestigkeit {
  double k90 = 0;
  double fh0 = 0;
  double fha = 0;
};

Winkelfestigkeit winkelfestigkeit(const VmMittel& m, const VmGlied& holz) {
  Winkelfestigkeit f;
  f.k90 = m.typ == 29 && m.d <= 8 ? 1 : Get_k90(m.d, holz.art);
  f.fh0 = Calc_Lochleibung_Bolzen(m.d, holz.rho);
  const double s = std::sin(holz.alpha);
  const double c = std::cos(holz.alpha);
  const double n = c * c + f.k90 * s * s;
  f.fha = n > 0 ? std::max(f.fh0, 0.0) / n : 0;
  return f;
}

// Member 2's embedding strength of the required thickness: the timber member on both sides,
// member 1 with grade -1 where asked; a bolt that is not fitted bears on a hole of d + 1.
double lochleibung_2(const VmMittel& m, const VmGlied& holz, bool ohneGuete1,
                     const Lochleibungsformel* formel1, const Lochleibungsformel* formel2) {
  VmMittel loch = m;
  if (m.typ == 30 && !m.passgenau) loch.d += 1;
  VmGlied g1 = holz;
  if (ohneGuete1) g1.guete = -1;
  double fh2 = 0;
  Calc_Lochleibungsfestigkeiten(nullptr, &fh2, loch, g1, holz, formel1, formel2);
  return fh2;
}

// faktor · √(M_y / (f_h · d)), infinite where f_h or d is not positive: no capacity then.
double erforderlich(double faktor, double my, double fh, double d) {
  if (!(fh > 0) || !(d > 0)) return kUnendlich;
  return faktor * std::sqrt(std::max(my, 0.0) / (fh * d));
}

double anteil(double t, double tErf) { return tErf <= t ? 1.0 : t / tErf; }

void kapazitaet_schreiben(VmErgebnis* e, double fu, double my, double kt,
                          const Winkelfestigkeit& f, double tErf) {
  e->fukVerwendet = fu;
  e->MyRk = my;
  e->kEindring = kt;
  e->k90 = f.k90;
  e->fh0k = f.fh0;
  e->fh2k = f.fha;
  e->tMin1 = std::max(e->tMin1, tErf);
  e->tMin2 = std::max(e->tMin2, tErf);
}

double duenn(int n, const VmMittel& m, int variante, const VmGlied& holz, double fu,
             VmErgebnis* ergebnis) {
  double tErf = 24;
  if (n == 2) {
    tErf = Calc_Mindestdicke_Mittenholz_Gleich(m, variante, 0, fu, holz, nullptr, nullptr);
  } else if (!ring_duebel(m.typ)) {
    const double fh = lochleibung_2(m, holz, false, nullptr, nullptr);
    tErf = erforderlich(kSeitenGleich, fliessmoment(m, variante, fu, true), fh, m.d);
  }
  const double my = fliessmoment(m, variante, fu, false);
  const Winkelfestigkeit f = winkelfestigkeit(m, holz);
  const double kt = anteil(holz.t, tErf);
  if (ergebnis) kapazitaet_schreiben(ergebnis, fu, my, kt, f, tErf);
  return kt * std::sqrt(2 * m.d * my * f.fha);
}

}  // namespace

int Get_Blechklasse(int typ, int art, double d, double tp, double* lambda) {
  const Blech b = einordnen(typ, art, d, tp);
  if (lambda) *lambda = b.lambda;
  return b.klasse;
}

double Calc_Stahlblech_Dick(const VmMittel& mittel, int variante, const VmGlied& holz, double fu,
                            const Lochleibungsformel* formel1, const Lochleibungsformel* formel2,
                            VmErgebnis* ergebnis) {
  double tErf = 24;
  if (!ring_duebel(mittel.typ)) {
    const double fh = lochleibung_2(mittel, holz, true, formel1, formel2);
    tErf = erforderlich(4.6, fliessmoment(mittel, variante, fu, true), fh, mittel.d);
  }
  const double my = fliessmoment(mittel, variante, fu, false);
  const Winkelfestigkeit f = winkelfestigkeit(mittel, holz);
  const double kt = anteil(holz.t, tErf);
  if (ergebnis) {
    kapazitaet_schreiben(ergebnis, fu, my, kt, f, tErf);
    ergebnis->fh1k = f.fha;
  }
  return std::sqrt(2.0) * kt * std::sqrt(2 * mittel.d * my * f.fha);
}

double Calc_Stahlblech_Aussen(int n, const VmMittel& mittel, double d2, int variante,
                              const VmGlied& blech, const VmGlied& holz, double fu,
                              VmErgebnis* ergebnis) {
  const Blech b = einordnen(mittel.typ, blech.art, d2, blech.t);
  double F = 0;
  if (b.klasse == 2) {
    F = Calc_Stahlblech_Dick(mittel, variante, holz, fu, nullptr, nullptr, ergebnis);
  } else {
    F = duenn(n, mittel, variante, holz, fu, ergebnis);
    if (b.klasse == 1) {
      const double dick = Calc_Stahlblech_Dick(mittel, variante, holz, fu, nullptr, nullptr,
                                               ergebnis);
      F = b.lambda * dick + (1 - b.lambda) * F;
    }
  }
  if (ergebnis) {
    ergebnis->FvRk = F;
    ergebnis->blechFall = b.klasse;
    ergebnis->blechAnteil = b.lambda;
  }
  return F;
}

double Calc_Stahlblech_Nagel(int n, const VmMittel& mittel, double l, double psi, int variante,
                             const VmGlied& blech, const VmGlied& holz, double fu,
                             VmErgebnis* ergebnis) {
  const double d = mittel.d;
  const Blech b = einordnen(mittel.typ, blech.art, d, blech.t);
  // Plate factor: 1.0 thin to 1.4 thick; the connector nails and screws 0.6.
  const double kB = b.lambda < 0 ? 0.6 : 1 + 0.4 * b.lambda;
  const double my = fliessmoment(mittel, variante, fu, false);

  // The penetration check always sees a steel plate of density 0 at 600 N/mm².
  VmMittel nagel;
  nagel.typ = mittel.typ;
  nagel.d = d;
  nagel.vorgebohrt = mittel.vorgebohrt;
  VmGlied platte;
  platte.t = blech.t;
  platte.art = 12;
  platte.guete = blech.guete;
  VmEinschlagtiefe e;
  Calc_Dicke_Einschlagtiefe(nagel, 600, n, l, psi, variante, platte, holz, nullptr, nullptr, &e);

  VmGlied ohne;
  ohne.art = -1;
  ohne.guete = -1;
  double fh2 = 0;
  Calc_Lochleibungsfestigkeiten(nullptr, &fh2, nagel, ohne, holz, nullptr, nullptr);
  const double F = e.faktor * kB * std::sqrt(2 * my * std::max(fh2, 0.0) * d);
  if (ergebnis) {
    ergebnis->blechFall = b.klasse;
    ergebnis->fukVerwendet = fu;
    ergebnis->MyRk = my;
    ergebnis->kEindring = e.faktor;
    ergebnis->blechFaktor = kB;
    ergebnis->fh2k = fh2;
    ergebnis->FvRk = F;
    ergebnis->blechAnteil = b.lambda;
    ergebnis->tMin2 = Calc_Nagel_Blech_Einschlagtiefe(mittel.typ, blech.art, d, blech.t);
  }
  return F;
}
