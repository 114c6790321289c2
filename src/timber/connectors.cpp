// Capacity of ring, disc and toothed-plate dowels (see connectors.h): EN 1995-1-1 8.9 (base
// value (8.61)) for ring and disc dowels and 8.10 for toothed plates, with the DIN 1052:2008
// factors.
#include "timber/connectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/fastener_records.h"
#include "timber/timber_grades.h"

namespace {

double mindest(double faktor, double he) { return std::max(faktor * he, 24.0); }

double hoch15(double dc) { return std::pow(std::max(dc, 0.0), 1.5); }

// t / erforderlich, at most 1; a required thickness of 0 asks nothing.
double anteil(double t, double erforderlich) {
  return erforderlich > 0 ? std::min(t / erforderlich, 1.0) : 1.0;
}

double k_rho(double rhok, double grenze) { return std::min(rhok / 350, grenze); }

// The toothed plates' share that neither the member pair nor the plate changes: k_ρ, the end
// distance a3 and k_a, and the factor of dc^1.5 by type (0 for a type without one).
struct Zahn {
  double kRho = 0;
  double a3 = 0;
  double kA = 1;
  double faktor = 0;
};

Zahn zahnplatte(int typ, double dc, double d, double rhok) {
  Zahn z;
  const bool rund = typ == 28 || typ == 33;
  if (rund)
    z.faktor = 25;
  else if (typ == 26 || typ == 27 || typ == 32)
    z.faktor = 18;
  if (!Holz_NAD_EC5) {
    z.kRho = rhok / 350;
    return z;
  }
  z.kRho = k_rho(rhok, 1.5);
  const double a = std::max(7 * d, 80.0);
  z.a3 = std::max((rund ? 1.5 : 1.1) * dc, a);
  z.kA = std::min(z.a3 / ((rund ? 2 : 1.5) * dc), 1.0);
  return z;
}

void zahn_schreiben(VmErgebnis* e, const Zahn& z, double kt) {
  e->kRho = z.kRho;
  e->kDicke = kt;
  e->kRand = z.kA;
  e->a3tDuebel = z.a3;
}

}  // namespace

double Get_Duebel_Winkelfaktor(double dc, double alpha) {
  const double a = alpha * std::numbers::pi / 180;
  const double s = std::sin(a);
  const double c = std::cos(a);
  const double n = (1.3 + 0.001 * dc) * s * s + c * c;
  return n > 0 ? 1 / n : 0;
}

double Calc_Ringduebel(double dc, double he, double alpha, const VmGlied& glied1,
                       const VmGlied& glied2, double rhok, VmErgebnis* ergebnis) {
  const double R1 = mindest(3, he);
  const double R2 = mindest(5, he);
  const double F0 = std::min(35 * hoch15(dc), 31.5 * dc * he);
  const double kAlpha = Get_Duebel_Winkelfaktor(dc, alpha);
  const double kRho = k_rho(rhok, 1.75);
  const double kt = std::min(anteil(glied1.t, R1), anteil(glied2.t, R2));
  if (ergebnis) {
    ergebnis->kEindring = 1.0;
    ergebnis->kAlpha = kAlpha;
    ergebnis->kRho = kRho;
    ergebnis->kDicke = kt;
    ergebnis->tMin1 = std::max(ergebnis->tMin1, R1);
    ergebnis->tMin2 = std::max(ergebnis->tMin2, R2);
  }
  return kt * kRho * kAlpha * F0;
}

double Calc_Scheibenduebel(double dc, double he, double alpha, const VmGlied& glied2, double rhok,
                           VmErgebnis* ergebnis) {
  const double t2erf = 0.1 * mindest(5, he);
  const double kt = anteil(glied2.t, t2erf);
  const double Fa = 35 * hoch15(dc) * (Holz_NAD_EC5 ? 1.1 : 1.0);
  const double F0 = std::min(Fa, 31.5 * dc * he);
  const double kAlpha = Get_Duebel_Winkelfaktor(dc, alpha);
  const double kRho = k_rho(rhok, 1.75);
  if (ergebnis) {
    ergebnis->kEindring = 1.0;
    ergebnis->kAlpha = kAlpha;
    ergebnis->kRho = kRho;
    ergebnis->kDicke = kt;
    ergebnis->tMin2 = t2erf;
  }
  return F0 * kt * kRho * kAlpha;
}

double Calc_Einpressduebel(const VmMittel& mittel, double dc, double he, const VmGlied& glied1,
                           const VmGlied& glied2, double rhok, VmErgebnis* ergebnis) {
  const Zahn z = zahnplatte(mittel.typ, dc, mittel.d, rhok);
  const double T1 = mindest(3, he);
  const double T2 = mindest(5, he);
  const double kt = std::min(anteil(glied1.t, T1), anteil(glied2.t, T2));
  if (ergebnis) {
    zahn_schreiben(ergebnis, z, kt);
    ergebnis->tMin1 = std::max(ergebnis->tMin1, T1);
    ergebnis->tMin2 = std::max(ergebnis->tMin2, T2);
  }
  return z.faktor * kt * z.kRho * hoch15(dc);
}

double Calc_Einpressduebel_Stahlblech(const VmMittel& mittel, double dc, double he,
                                      const VmGlied& glied2, double rhok, VmErgebnis* ergebnis) {
  const Zahn z = zahnplatte(mittel.typ, dc, mittel.d, rhok);
  const double T2 = mindest(5, he);
  const double kt = anteil(glied2.t, T2);
  if (ergebnis) {
    zahn_schreiben(ergebnis, z, kt);
    ergebnis->tMin2 = std::min(ergebnis->tMin2, T2);
  }
  return z.faktor * hoch15(dc) * z.kRho * kt;
}
