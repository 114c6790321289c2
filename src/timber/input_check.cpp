// Input check of a fastener design (see input_check.h). One routine per fastener family,
// each returning the first code it finds or 0; the nail rules leave a pending code that the
// final DIN thickness rules may replace.
#include "timber/input_check.h"

#include <algorithm>

#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/fastener_sizes.h"
#include "timber/joint_values.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Timber of the spruce rule: the DIN group, and the wider group of the EC5 annex block.
bool fichteDin(int art) { return art == 0 || art == 1 || art == 3 || art == -10; }
bool fichteEc5(int art) { return fichteDin(art) || art == 2 || art == 17; }
// The members a ring or disc dowel may join under DIN 1052.
bool duebelHolz(int art) { return fichteEc5(art); }

struct Pruefung {
  explicit Pruefung(const VmEingabe& eingabe)
      : e(eingabe),
        din(Holz_NAD_EC5 == nullptr),
        vorgebohrt(eingabe.vorgebohrt != 0),
        platte1(Is_Plattenwerkstoff(eingabe.art1)),
        platte2(Is_Plattenwerkstoff(eingabe.art2)),
        blech1(Is_Blech(eingabe.art1)),
        blech2(Is_Blech(eingabe.art2)),
        ohneFurnier1(Is_Platte_ohne_Furnier(eingabe.art1)),
        ohneFurnier2(Is_Platte_ohne_Furnier(eingabe.art2)) {
    Get_Holz_Rohdichte(e.art1, e.guete1, e.t1, &rho1, &e.materialFrei);
    Get_Holz_Rohdichte(e.art2, e.guete2, e.t2, &rho2, &e.materialFrei);
  }

  const VmEingabe& e;
  bool din;  // no EC5 annex block
  bool vorgebohrt;
  bool platte1;  // wood-based panel
  bool platte2;
  bool blech1;  // metal plate
  bool blech2;
  bool ohneFurnier1;  // panel without veneer
  bool ohneFurnier2;
  double rho1 = 0;
  double rho2 = 0;

  bool beide(int art) const { return e.art1 == art || e.art2 == art; }
  bool klasse3() const { return e.nutzungsklasse1 == 3 || e.nutzungsklasse2 == 3; }
};

// Minimum thickness of approved screws: from the diameter ab (above it when strikt) a
// member thinner than t gives the code.
struct Mindestdicke {
  double ab;
  bool strikt;
  double t;
  int code;
};
constexpr Mindestdicke kAssyGlied1[] = {
    {12, false, 80, 51}, {10, false, 40, 50}, {7.99, true, 30, 49}, {0, false, 24, 47}};
constexpr Mindestdicke kAssyGlied2[] = {
    {12, false, 80, 55}, {10, false, 40, 54}, {7.9, true, 30, 53}, {0, false, 24, 48}};

template <int N>
int mindestdicke(const Mindestdicke (&rows)[N], double d, double t) {
  for (const Mindestdicke& m : rows) {
    const bool gilt = m.strikt ? d > m.ab : d >= m.ab;
    if (gilt && t < m.t) return m.code;
  }
  return 0;
}

// Two-shear with a plate outside, too thin and too short a screw.
int schraubenEnde(const Pruefung& p, double lMin) {
  if (p.e.schnittigkeit == 2 && p.blech1) return 10;
  if (p.e.d < 3) return 4;
  if (p.e.l < lMin) return 5;
  return 0;
}

int spax(const Pruefung& p) {
  const VmEingabe& e = p.e;
  const double d = e.d;
  if (p.ohneFurnier2) return 64;
  if (p.ohneFurnier1 && e.t1 < 1.2 * d) return 65;
  if ((e.art1 == 6 || e.art1 == 8 || e.art1 == 9) && e.t1 < 6) return 65;
  if ((e.art1 == 4 || e.art1 == 7) && e.t1 < 8) return 65;
  if (!p.blech1 && !p.platte1 && e.t1 < 12) return 65;
  if (p.beide(5)) return 27;
  if (p.beide(9)) return 28;
  if (p.platte1 && e.dScheibe < e.dKopf && d > 11.9) return 34;
  if (p.platte1 && e.t1 < 1.2 * d) return 33;
  if (p.platte2 && e.t2 < 1.2 * d) return 33;
  if (e.typ == 13 && !p.vorgebohrt) {
    // The member-2 rules 39 and 40 do not apply behind a panel as member 1; rule 41 does.
    const bool holz1 = !p.platte1 && !p.blech1;
    if (holz1 && e.t1 < 30) return 36;
    if (!p.platte1 && !p.blech2 && e.t2 < 30) return 39;
    if (!p.blech1 && d >= 12 && e.t1 < 80) return 38;
    if (holz1 && d >= 10 && e.t1 < 40) return 37;
    if (!p.blech2 && d >= 12 && e.t2 < 80) return 41;
    if (!p.platte1 && !p.blech2 && d >= 10 && e.t2 < 40) return 40;
  }
  if (!p.vorgebohrt) {
    if (p.beide(1)) return 63;
    if (d >= 8 && (fichteEc5(e.art1) || fichteEc5(e.art2)) && e.holzartFTK == 0) return 58;
  }
  return schraubenEnde(p, 10);
}

int assy(const Pruefung& p) {
  const VmEingabe& e = p.e;
  const double d = e.d;
  if (p.beide(5)) return 29;
  if (p.beide(9)) return 31;
  if (e.typ == 14 && p.blech1) return 32;
  if (p.platte1 && e.t1 < 1.2 * d) return 35;
  if (!p.blech1 && !p.ohneFurnier1)
    if (const int c = mindestdicke(kAssyGlied1, d, e.t1)) return c;
  if (!p.blech2 && !p.ohneFurnier2)
    if (const int c = mindestdicke(kAssyGlied2, d, e.t2)) return c;
  auto fichte = p.din ? fichteDin : fichteEc5;
  if (d >= 8 && (fichte(e.art1) || fichte(e.art2)) && e.holzartFTK == 0 && !p.vorgebohrt)
    return 57;
  if (!p.din && e.art2 == 8) return 30;
  if (e.schraubenVariante == 0) {
    if (d > 4 && p.klasse3()) return 59;
    if (d < 4.001 && !(e.nutzungsklasse1 == 1 && e.nutzungsklasse2 == 1)) return 60;
  }
  return schraubenEnde(p, 20);
}

int ringDuebel(const Pruefung& p) {
  const VmEingabe& e = p.e;
  if (p.din) {
    if (p.beide(1) && in(e.typ, 26, 28)) return 97;
    if (p.rho2 >= 500) return 44;
    if (p.rho1 >= 500 && !p.blech1) return 44;
    if (!duebelHolz(e.art1) && !duebelHolz(e.art2)) return 45;
  }
  if ((e.typ == 25 || e.typ == 31) && (p.din || Holz_NAD_EC5->variant != 0) && p.klasse3())
    return 81;
  // The thickness rules below and the design read the connector's row (he, d3, dc):
  // without it nothing can be designed.
  if (e.groesse < 0 || e.groesse >= Get_Vm_Anzahl_Durchmesser(e.typ)) return 5;
  if (!in(e.typ, 26, 28) && e.typ != 32 && e.typ != 33) return 0;
  const double he = Get_Duebel_Wert(e.typ, e.groesse, "he");
  const int n = e.schnittigkeit;
  if (!p.blech1 && !p.blech2) {
    if (n == 1) {
      if (e.t1 < 2.25 * he || e.t2 < 2.25 * he || e.t1 < 3 * he) return 25;
    } else {
      if (e.t1 < 3 * he) return 25;
      if (n == 2 && e.t2 < 3.75 * he) return 26;
    }
    return 0;
  }
  // The timber member beside the plate.
  const double t = p.blech2 ? e.t1 : e.t2;
  if (n == 1 && t < 2.25 * he) return 25;
  if (n == 2 && t < 3.75 * he) return 26;
  return 0;
}

// The splitting thicknesses of nails: t_min = max(k·d, (13·d - 30)·ρ / teiler), with k 14
// and teiler 200 (EN 1995-1-1 (8.19)), or 7 and 400 with kennungD ((8.18)).
double tMin(const Pruefung& p, double rho) {
  const double d = p.e.d;
  return p.e.kennungD == 0 ? std::max(14 * d, (13 * d - 30) * rho / 200)
                           : std::max(7 * d, (13 * d - 30) * rho / 400);
}

// The nail rules; -1 when neither member is solid timber (nothing further to check).
int naegel(const Pruefung& p) {
  const VmEingabe& e = p.e;
  const bool voll1 = Is_Vollholz(e.art1);
  const bool voll2 = Is_Vollholz(e.art2);
  const bool relaxed = e.kennungD != 0;
  const bool duenn1 = voll1 && tMin(p, p.rho1) > e.t1 && !p.vorgebohrt;
  if (!voll2) {
    if (!voll1) return -1;
    return duenn1 ? (relaxed ? 18 : 14) : 0;
  }
  if (tMin(p, p.rho2) > e.t2 && !p.vorgebohrt) {
    if (relaxed) return e.schnittigkeit == 1 ? 19 : 20;
    return e.schnittigkeit == 1 ? 15 : 16;
  }
  if (!duenn1) return 0;
  if (relaxed) return 18;
  if (p.din && e.t1 < 24) return 21;
  if (p.din && e.t2 < 24) return 24;
  return 14;
}

// The type's own rules; -1 stops the check with 0, skipping the final thickness rules.
int typRegeln(const Pruefung& p) {
  const int typ = p.e.typ;
  if (Is_SPAX_Schraube(typ)) return spax(p);
  if (Is_ASSY_Schraube(typ)) return assy(p);
  if (Is_Ring_Scheibenduebel(typ)) return ringDuebel(p);
  if (Is_Sondernagel(typ) && !p.din && Holz_NAD_EC5->variant == 0) return 89;
  if (typ == 0 || typ == 1 || Is_Sondernagel(typ)) return naegel(p);
  return 0;
}

}  // namespace

int Vm_Eingabepruefung(VmEingabe e) {
  if (e.typ == -2 || e.typ == -1) return 0;
  if (e.fuk < 10 && (e.typ == 1 || Is_Holzschraube(e.typ) || Is_Sondernagel(e.typ))) return 82;
  const bool din = Holz_NAD_EC5 == nullptr;
  if (din && Is_Vollholz(e.art1) && e.t1 < 24) return 21;
  if (Is_Blech(e.art1) && Is_Blech(e.art2)) return 12;

  const Pruefung p(e);
  const int code = typRegeln(p);
  if (code < 0) return 0;
  // A fault of a screw or a ring dowel stands; a nail's code waits for the DIN minimum
  // thicknesses below.
  const bool naegelTyp = e.typ == 0 || e.typ == 1 || Is_Sondernagel(e.typ);
  if (code != 0 && !naegelTyp) return code;
  if (din) {
    if (Is_Vollholz(e.art1) && e.t1 < 24) return 21;
    if (Is_Vollholz(e.art2) && e.t2 < 24) return 24;
  }
  return code;
}
