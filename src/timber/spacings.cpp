// Minimum spacings and edge distances of fasteners (see spacings.h). The rule sets follow
// EN 1995-1-1 Table 8.2 (nails), 8.3 (staples), 8.4 (bolts), 8.5 (dowels), 8.6 and 8.7
// (ring, disc and toothed-plate dowels) and their DIN 1052:2008 twins; the Kerto tables come
// from the approvals of the two products. Each rule set fills all six values at once.
#include "timber/spacings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/timber_grades.h"

namespace {

using Werte = std::array<double, kAbstandWerte>;  // a1, a2, a3,t, a3,c, a4,t, a4,c

// The angle between force and grain as the formulas take it: c and s of the acute angle,
// the signed sine, and the angle in degrees for the ranges of the end distances.
struct Winkel {
  double c = 0;
  double s = 0;
  double sinA = 0;
  double grad = 0;
};

// In degrees, rounded to 1e-9: an angle typed in whole degrees and turned into radians must
// land on the range limits (90° at 89.99999999999999 would lose a3,c = 7·d of a bolt).
double grad(double rad) { return std::round(rad * (180 / std::numbers::pi) * 1e9) / 1e9; }

Winkel winkel(double alpha) {
  return {std::fabs(std::cos(alpha)), std::fabs(std::sin(alpha)), std::sin(alpha), grad(alpha)};
}

bool ec5() { return Holz_NAD_EC5 != nullptr; }

struct Regel {
  Werte a{};
  int code = 0;
};

// The unloaded end of a bolt after EN 1995-1-1 Table 8.4.
double a3c_bolzen_ec5(double d, const Winkel& w) {
  if ((w.grad >= 90 && w.grad < 150) || (w.grad > 30 && w.grad < 60)) return (1 + 6 * w.sinA) * d;
  if (w.grad >= 210 && w.grad < 270) return (1 + 6 * w.s) * d;
  return 4 * d;
}

double a4t_ec5(double d, const Winkel& w) { return std::max(2 * d * (1 + w.sinA), 3 * d); }

Regel bolzen(double d, const Winkel& w) {
  if (ec5())
    return {{(4 + w.c) * d, 4 * d, std::max(7 * d, 80.0), a3c_bolzen_ec5(d, w), a4t_ec5(d, w),
             3 * d},
            4};
  const double a3c = 7 * d * w.s;
  return {{std::max((3 + 2 * w.c) * d, 4 * d), 4 * d, std::max(7 * d, 80.0),
           a3c > 3 * d ? a3c : 4 * d, 3 * d, 3 * d},
          9};
}

Regel stabduebel(double d, const Winkel& w) {
  const double a3c = std::max(7 * d * w.s, 3 * d);
  Regel r{{(3 + 2 * w.c) * d, 3 * d, std::max(7 * d, 80.0), a3c, 3 * d, 3 * d}, 8};
  if (ec5()) {
    const double g = w.grad < 90 ? w.grad + 180 : w.grad;
    const bool entlastet = (g >= 90 && g < 150) || (g >= 210 && g < 270);
    r.a[3] = entlastet ? a3c : 3 * d;
    r.a[4] = a4t_ec5(d, w);
    r.code = 5;
  }
  return r;
}

// Nails and screws of rule N; vorgebohrt picks the predrilled column, else the density
// decides. nagelRand applies to the density columns only.
Regel naegel(double d, const Winkel& w, int art, double rho, bool vorgebohrt, int nagelRand) {
  const bool gross = d >= 5;
  const bool e = ec5();
  Regel r;
  if (vorgebohrt) {
    r.a = {e ? (4 + w.c) * d : (3 + 2 * w.c) * d, e ? (3 + w.s) * d : 3 * d, (7 + 5 * w.c) * d,
           7 * d, gross ? (3 + 4 * w.s) * d : (3 + 2 * w.s) * d, 3 * d};
  } else if (rho <= 420) {
    const bool weit = gross || e;
    r.a = {gross ? (5 + 7 * w.c) * d : 5 * (1 + w.c) * d, 5 * d,
           weit ? (10 + 5 * w.c) * d : (7 + 5 * w.c) * d, weit ? 10 * d : 7 * d,
           gross ? 5 * (1 + w.s) * d : (5 + 2 * w.s) * d, 5 * d};
  } else {
    const bool platte = (art == 4 || art == 7) && e && Holz_NAD_EC5->variant;
    r.a = {art == 5 ? 10 * d : (7 + 8 * w.c) * d, 7 * d, (15 + 5 * w.c) * d, 15 * d,
           gross ? (7 + 5 * w.s) * d : (7 + 2 * w.s) * d, platte ? 3 * d : 7 * d};
  }
  if (!vorgebohrt && nagelRand) r.a[4] = r.a[5] = (rho > 420 ? 14 : 10) * d;
  return r;
}

// The last step of rule N: nails in a metal plate member, panels after EC5.
void naegel_blech(Regel* r, int typ, double d, int art, bool vorgebohrt) {
  if (!ec5()) {
    if (Is_Blech(art) && !vorgebohrt) r->a[0] = std::max(5 * d, 0.5 * r->a[0]);
    r->code = 10;
    return;
  }
  if (Is_Blech(art) && !(Is_Holzschraube(typ) && d > 6)) {
    r->a[0] *= 0.7;
    r->a[1] *= 0.7;
  }
  if (Is_Plattenwerkstoff(art)) {
    r->a[0] *= 0.85;
    r->a[1] *= 0.85;
  }
  r->code = 2;
}

Regel klammern(double d, const Winkel& w, int art, double theta) {
  const bool steil = grad(theta) >= 30;
  const double sinT = std::sin(theta);
  Regel r;
  if (ec5()) {
    r = {{steil ? (10 + 5 * w.c) * d : (15 + 5 * w.c) * d, 15 * d, (15 + 5 * w.c) * d, 15 * d,
          (15 + 5 * w.s) * d, 10 * d},
         3};
    if (Is_Plattenwerkstoff(art)) {
      r.a[0] *= 0.85;
      r.a[1] *= 0.85;
    }
    return r;
  }
  return {{steil ? (10 + 5 * w.c) * d : (15 + 5 * w.c) * d, steil ? (10 * sinT + 5) * d : 10 * d,
           (15 + 5 * w.c) * d, 15 * d, (10 + 5 * w.s) * d, 5 * (1 + sinT) * d},
          13};
}

// Ring, disc and toothed-plate dowels: multiples of the connector diameter dc. a1 and a3,c
// vary with the angle: a1 = (1.2 + k1·c)·dc, a3,c = (c3 + k3·s)·dc above 30°, else 1.2·dc.
struct Duebelzeile {
  int typen[2];
  double k1;
  double a3tDin;
  double a3tEc5;
  double c3;
  double k3;
  int codeDin;
  int codeEc5;
};
constexpr Duebelzeile kDuebel[] = {
    {{25, 31}, 0.8, 2.0, 2.0, 0.4, 1.6, 18, 7},
    {{26, 32}, 0.3, 1.5, 1.5, 0.9, 0.6, 20, 8},
    {{27, 27}, 0.3, 1.5, 2.0, 0.9, 0.6, 20, 8},
    {{28, 33}, 0.8, 2.0, 2.0, 0.4, 1.6, 21, 9},
};

// Each value is at least the bolt's own value of rule B.
Regel duebel(int typ, double dc, double dBolzen, const Winkel& w) {
  for (const Duebelzeile& z : kDuebel) {
    if (typ != z.typen[0] && typ != z.typen[1]) continue;
    const bool e = ec5();
    const Werte eigen = {(1.2 + z.k1 * w.c) * dc,
                         1.2 * dc,
                         (e ? z.a3tEc5 : z.a3tDin) * dc,
                         w.grad > 30 ? (z.c3 + z.k3 * w.s) * dc : 1.2 * dc,
                         (0.6 + 0.2 * w.s) * dc,
                         0.6 * dc};
    Regel r = bolzen(dBolzen, w);
    for (int i = 0; i < kAbstandWerte; ++i) r.a[i] = std::max(r.a[i], eigen[i]);
    r.code = e ? z.codeEc5 : z.codeDin;
    return r;
  }
  return {};
}

// Kerto: K-N nails, K-B bolts, K-D dowels; codes 10 / 2 and 9 / 4.
Regel kerto_naegel(double d, const Winkel& w, bool kertoS) {
  const int code = ec5() ? 2 : 10;
  if (kertoS)
    return {{d >= 5 ? (5 + 7 * w.c) * d : 5 * (1 + w.c) * d, 5 * d, (10 + 5 * w.c) * d, 10 * d,
             d >= 5 ? 5 * (1 + w.s) * d : (5 + 2 * w.s) * d, 5 * d},
            code};
  return {{(5 + 2 * w.c) * d, 5 * d, (4 + 3 * w.c) * d, 5 * d, (3 + 4 * w.s) * d, 3 * d}, code};
}

Regel kerto_bolzen(double d, const Winkel& w, bool kertoS) {
  const int code = ec5() ? 4 : 9;
  if (kertoS)
    return {{(4 + 3 * w.c) * d, 4 * d, std::max(7 * d, 105.0), a3c_bolzen_ec5(d, w), a4t_ec5(d, w),
             3 * d},
            code};
  return {{4 * d, 4 * d, std::max(4 * d, 60.0), 4 * d, a4t_ec5(d, w), 3 * d}, code};
}

// Dowels in Kerto-S follow the bolts except at the unloaded end, which takes the loaded end
// distance times |sin α| (at least 3·d) where EN 1995-1-1 Table 8.5 lets the angle count.
Regel kerto_duebel(double d, const Winkel& w, bool kertoS) {
  if (!kertoS)
    return {{(3 + w.c) * d, 3 * d, std::max(4 * d, 60.0), (3 + w.s) * d, a4t_ec5(d, w), 3 * d},
            ec5() ? 4 : 9};
  Regel r = kerto_bolzen(d, w, true);
  const bool winkelig = (w.grad >= 90 && w.grad < 150) || (w.grad > 30 && w.grad < 60) ||
                        (w.grad >= 210 && w.grad < 270);
  r.a[3] = winkelig ? std::max(r.a[2] * w.s, 3 * d) : 3 * d;
  return r;
}

bool zugelassen(int typ) { return Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ); }

// The connector screw between 4.1 and 5.1 mm takes the spacings of d = 4.
double verbinder_d(int typ, double d) { return typ == 46 && d > 4.1 && d < 5.1 ? 4 : d; }

Regel auswahl(const VmMittel& m, int duebelRegel, int nagelRand, const VmGlied& g, double dBolzen,
              double theta) {
  const int typ = m.typ;
  const double d = m.d;
  const Winkel w = winkel(g.alpha);
  const bool kerto = g.art == 10 || g.art == 11;
  const bool kertoS = g.art == 10;

  if (Is_Holzschraube(typ) && d > 6.01) {
    if (kerto) return kerto_bolzen(d, w, kertoS);
    return duebelRegel ? stabduebel(d, w) : bolzen(d, w);
  }
  if (Is_Ring_Scheibenduebel(typ)) return duebel(typ, d, dBolzen, w);
  if (typ == 29) return kerto ? kerto_duebel(d, w, kertoS) : stabduebel(d, w);
  if (typ == 30) {
    if (kerto) return kerto_bolzen(d, w, kertoS);
    return duebelRegel ? stabduebel(d, w) : bolzen(d, w);
  }
  if (typ == 1) return klammern(d, w, g.art, theta);
  if (!Is_Nagel_oder_Schraube(typ)) return {};
  const double dn = verbinder_d(typ, d);
  if (kerto) {
    if (zugelassen(typ) && d > 6.1) return kerto_bolzen(d, w, kertoS);
    if (typ == 43 || typ == 44) return {};
    return kerto_naegel(dn, w, kertoS);
  }
  const bool vorgebohrt = Is_Holzschraube(typ) || zugelassen(typ) || m.vorgebohrt;
  Regel r = naegel(dn, w, g.art, g.rho, vorgebohrt, nagelRand);
  naegel_blech(&r, typ, dn, g.art, vorgebohrt);
  return r;
}

}  // namespace

int Calc_Mindestabstaende(const VmMittel& mittel, int duebelRegel, int nagelRand,
                          const VmGlied& glied, double dBolzen, double theta, double* abstaende) {
  const Regel r = auswahl(mittel, duebelRegel, nagelRand, glied, dBolzen, theta);
  if (r.code != 0 && abstaende) std::copy(r.a.begin(), r.a.end(), abstaende);
  return r.code;
}

int Calc_Mindestabstaende_Schraube_Frei(const VmSchraubeFrei& schraube, int kennung,
                                        const VmGlied& glied, double* abstaende) {
  if (kennung != 0 || !Is_Vollholz_oder_Brettschichtholz(glied.art)) return 0;
  if (schraube.zulassungsAbstand != 1 && schraube.zulassungsAbstand != 2) return 0;
  const double d = schraube.d;
  const Winkel w = winkel(glied.alpha);
  const Werte a = {5 * d,
                   (3 + w.s) * d,
                   12 * d,
                   12 * d,
                   d >= 4.01 ? (3 + 4 * w.sinA) * d : (3 + 2 * w.sinA) * d,
                   3 * d};
  if (abstaende) std::copy(a.begin(), a.end(), abstaende);
  return 1;
}
