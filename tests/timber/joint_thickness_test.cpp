// Required member thicknesses of dowel-type joints and the thickness and penetration factor
// of nails and screws, against the DIN 1052:2008 formulas worked out by hand:
//   t1,req = 1.15 · (2·√(β/(1+β)) + 2) · √(M_y,k / (f_h,1,k · d))   (side member)
//   t2,req = 1.15 · 4/√(1+β) · √(M_y,k / (f_h,2,k · d))            (middle member)
//   M_y,k = 0.3 · f_u,k · d^2.6, f_h,k = 0.082 · ρk · d^-0.3 (nails, not predrilled)
//   R_k = √(2 · M_y,k · f_h,1,k · d) (simplified formula of nails)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "annex_fixture.h"
#include "timber/fastener_records.h"
#include "timber/joint_thickness.h"
#include "timber/message_lists.h"

namespace {

class JointThickness : public AnnexFixture {};

VmMittel mittel(int typ, double d) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  return m;
}

VmGlied glied(double t, double rho, int art = 0, int guete = 0) {
  VmGlied g;
  g.t = t;
  g.rho = rho;
  g.art = art;
  g.guete = guete;
  return g;
}

double nagel_fh(double rho, double d) { return 0.082 * rho * std::pow(d, -0.3); }

TEST_F(JointThickness, RequiredThicknessesAgainstTheFormulasByHand) {
  const VmGlied fichte = glied(24, 350);
  // Nail d 4, f_u,k 600, ρk 350: M_y,k = 6616.50 Nmm, f_h,k = 18.9349 N/mm², β = 1.
  const VmMittel nagel = mittel(0, 4);
  EXPECT_NEAR(Calc_Fliessmoment_Mindestdicke(nagel, 0, 600), 6616.50, 0.01);
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz(nagel, 0, 0, 600, fichte, fichte, nullptr, nullptr),
              36.698, 0.001);

  // Wood screw type 5, d 6: M_y,k = 60·d^2.6; the constants with β = 1.
  const VmMittel schraube = mittel(5, 6);
  const double wurzel = std::sqrt(60 * std::pow(6, 2.6) / (nagel_fh(350, 6) * 6));
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz(schraube, 0, 0, 0, fichte, fichte, nullptr, nullptr),
              3.926345596729059 * wurzel, 1e-9);
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz_Gleich(schraube, 0, 0, 0, fichte, nullptr, nullptr),
              3.926345596729059 * wurzel, 1e-9);
  EXPECT_NEAR(Calc_Mindestdicke_Mittenholz_Gleich(schraube, 0, 0, 0, fichte, nullptr, nullptr),
              3.2526911934581184 * wurzel, 1e-9);
  EXPECT_NEAR(Calc_Mindestdicke_Mittenholz(2, schraube, 60, 90, 0, 0, 0, fichte, fichte, nullptr,
                                           nullptr),
              3.2526911934581184 * wurzel, 1e-9);
  EXPECT_NEAR(Calc_Mindestdicke_Mittenholz_Einschnittig(schraube, 0, 0, 0, fichte, fichte, nullptr,
                                                        nullptr),
              1.15 * (2 * std::sqrt(0.5) + 2) * wurzel, 1e-9);

  // Unequal members: ρ 350 and 450 give β = 450/350 for nails.
  const VmGlied buche = glied(40, 450, 17);
  const double b = 450.0 / 350.0;
  EXPECT_NEAR(Calc_Mindestdicke_Mittenholz(2, mittel(2, 4), 60, 90, 0, 0, 600, fichte, buche,
                                           nullptr, nullptr),
              1.15 * 4 / std::sqrt(1 + b) *
                  std::sqrt(60 * std::pow(4, 2.6) / (nagel_fh(450, 4) * 4)),
              1e-9);
}

TEST_F(JointThickness, BoltsDowelsPlatesAndPanels) {
  const VmGlied holz = glied(60, 380);
  // Bolt M16, thread in the shear plane, f_u,k 400: M_y,k = 0.3 · 400 · 14.8^2.6; without
  // fitted holes the embedding strength is the 17 mm hole's, 0.082·(1 - 0.01·17)·ρk
  // (force along the grain).
  VmMittel bolzen = mittel(30, 16);
  bolzen.gewinde = 1;
  const double my = 0.3 * 400 * 1103.2665729832754;
  EXPECT_NEAR(Calc_Fliessmoment_Mindestdicke(bolzen, 0, 400), my, 1e-6);
  const double fh17 = 0.082 * (1 - 0.01 * 17) * 380;
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz(bolzen, 0, 0, 400, holz, holz, nullptr, nullptr),
              3.926345596729059 * std::sqrt(my / (fh17 * 16)), 1e-9);
  bolzen.passgenau = 1;
  const double fh16 = 0.082 * (1 - 0.01 * 16) * 380;
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz(bolzen, 0, 0, 400, holz, holz, nullptr, nullptr),
              3.926345596729059 * std::sqrt(my / (fh16 * 16)), 1e-9);

  // Ring dowel h 6: side member max(3·6, 24), middle member max(5·6, 24).
  const VmMittel ring = mittel(25, 65);
  EXPECT_EQ(Calc_Mindestdicke_Seitenholz(ring, 0, 6, 0, holz, holz, nullptr, nullptr), 24);
  EXPECT_EQ(Calc_Mindestdicke_Mittenholz_Einschnittig(ring, 0, 6, 0, holz, holz, nullptr, nullptr),
            24);
  EXPECT_EQ(Calc_Mindestdicke_Mittenholz(2, ring, 0, 90, 0, 6, 0, holz, holz, nullptr, nullptr), 30);
  EXPECT_EQ(Calc_Mindestdicke_Seitenholz_Gleich(ring, 0, 6, 0, holz, nullptr, nullptr), 30);
  EXPECT_EQ(Calc_Mindestdicke_Seitenholz(ring, 0, 10, 0, holz, holz, nullptr, nullptr), 30);

  // A metal plate as member 1 needs no thickness of its own.
  EXPECT_EQ(Calc_Mindestdicke_Seitenholz_Blech(mittel(0, 4), 0, 0, 600, glied(3, 0, 16), holz,
                                               nullptr, nullptr),
            0.1);

  // Screw type 11 in OSB: the second yield-moment table without the annex block gives
  // M_y,k 0, so the formula gives 0 and the panel minimum 1.2·d holds.
  const VmGlied osb = glied(15, 550, 4);
  EXPECT_NEAR(Calc_Mindestdicke_Seitenholz(mittel(11, 6), 1, 0, 0, osb, holz, nullptr, nullptr),
              7.2, 1e-12);
  EXPECT_NEAR(Calc_Mindestdicke_Mittenholz_Einschnittig(mittel(11, 6), 1, 0, 0, holz, osb, nullptr,
                                                        nullptr),
              7.2, 1e-12);
}

TEST_F(JointThickness, NoEmbeddingStrengthCreditsNoCapacity) {
  // A member without density has no embedding strength (code 158/159): the required
  // thickness is infinite and the reduction factor 0, never a NaN that compares as passed.
  const VmGlied leer = glied(24, 0);
  const VmGlied holz = glied(60, 350);
  EXPECT_TRUE(std::isinf(
      Calc_Mindestdicke_Seitenholz(mittel(0, 4), 0, 0, 600, leer, holz, nullptr, nullptr)));
  EXPECT_TRUE(std::isinf(Calc_Mindestdicke_Mittenholz(1, mittel(0, 4), 60, 90, 0, 0, 600, leer,
                                                      holz, nullptr, nullptr)));
  VmEinschlagtiefe e;
  EXPECT_EQ(Calc_Dicke_Einschlagtiefe(mittel(0, 4), 600, 1, 60, 90, 0, leer, holz, nullptr, nullptr,
                                      &e),
            1);
  EXPECT_EQ(e.faktor, 0);
}

TEST_F(JointThickness, PenetrationBesideAMetalPlateAndPanelMinima) {
  struct Case {
    const char* what;
    int typ;
    double d, t1;
    int art1, guete1;
    double fuk;
    double lErf, tErf;  // lErf < 0: not checked
  };
  const double nan = -1;
  const Case cases[] = {
      // X = d: x = 2·3/4 - 1 = 0.5, l_req = 9.5·d
      {"nail d 4, steel plate 3 mm", 0, 4, 3, 12, 0, 600, 38, 0.1},
      // X = 1.4422·4 = 5.77: 2 mm is below X/2, 9·d
      {"nail d 4, aluminium plate 2 mm", 0, 4, 2, 16, 0, 600, 36, 0.1},
      {"nail d 4, steel plate 4 mm", 0, 4, 4, 12, 0, 600, 40, 0.1},
      {"special nail 23, steel plate 2 mm", 23, 4, 2, 12, 0, 600, 40, 0.1},
      {"connector nail 45, steel plate", 45, 4, 2, 12, 0, 600, 32, 0.1},
      // f_u,k 1 makes the formula small, so that the panel minimum shows.
      {"plywood grade 3: 6·d", 0, 4, 30, 6, 3, 1, nan, 24},
      {"plywood grade 1: 7·d", 0, 4, 30, 6, 1, 1, nan, 28},
      {"OSB: 7·d", 0, 4, 30, 4, 0, 1, nan, 28},
      {"gypsum board: 10·d", 0, 4, 50, 5, 0, 1, nan, 40},
      {"Fermacell: 7·d outright", 0, 4, 30, 9, 0, 600, nan, 28},
      {"screw 11 in OSB: 1.2·d", 11, 6, 30, 4, 0, 1, nan, 7.2},
  };
  const VmGlied holz = glied(80, 350);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmEinschlagtiefe e;
    Calc_Dicke_Einschlagtiefe(mittel(c.typ, c.d), c.fuk, 1, 100, 90, 1, glied(c.t1, 600, c.art1,
                              c.guete1), holz, nullptr, nullptr, &e);
    if (c.lErf >= 0) {
      EXPECT_NEAR(e.lErf, c.lErf, 1e-9);
    }
    EXPECT_NEAR(e.tErf, c.tErf, 1e-9);
  }
  // Dowels and bolts are not served.
  VmEinschlagtiefe e;
  e.faktor = 7;
  EXPECT_EQ(Calc_Dicke_Einschlagtiefe(mittel(30, 12), 400, 1, 100, 90, 0, holz, holz, nullptr,
                                      nullptr, &e),
            0);
  EXPECT_EQ(e.faktor, 7);
}

TEST_F(JointThickness, ReductionFactorByPenetrationCase) {
  // Nail d 4, f_u,k 600, spruce ρk 350: t_req = l_req = 36.698 (β = 1).
  const double treq = 36.698;
  struct Case {
    const char* what;
    int n;
    double l, t1, t2;
    int fall;
    double faktor;
  };
  const Case cases[] = {
      {"ends in member 1", 1, 20, 24, 60, 0, 0},
      {"point 36 in member 2, side member 24 thin", 1, 60, 24, 60, 1, 24 / treq},
      {"point 12 below 4·d", 1, 36, 24, 20, 1, 0},
      {"passes through both: 1 even with a thin side member", 1, 100, 24, 40, 4, 1},
      // l_ef 16 is below t_req: k_t = 16 / t_req; k_l = t2 / l_req is 1.
      {"point 16 in member 3 of a double-shear joint", 2, 80, 24, 40, 3, 16 / treq},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmEinschlagtiefe e;
    const int fall = Calc_Dicke_Einschlagtiefe(mittel(0, 4), 600, c.n, c.l, 90, 0,
                                               glied(c.t1, 350), glied(c.t2, 350), nullptr,
                                               nullptr, &e);
    EXPECT_EQ(fall, c.fall);
    EXPECT_NEAR(e.faktor, c.faktor, 1e-4);
  }
}

TEST_F(JointThickness, NailCapacityBySimplifiedFormula) {
  const double my = 0.3 * 600 * std::pow(4, 2.6);
  const double fh = nagel_fh(350, 4);
  const double rk = std::sqrt(2 * my * fh * 4);
  const double treq = 3.926345596729059 * std::sqrt(my / (fh * 4));  // 36.698
  struct Case {
    const char* what;
    double l, t1, t2;
    int hinweis;
    double faktor;
  };
  const Case cases[] = {
      {"point 36 in member 2: factor t1/t_req", 60, 24, 60, 0, 24 / treq},
      {"too short", 20, 24, 60, 6, 0},
      {"passes through: code 11, factor 1", 100, 24, 40, 11, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmErgebnis r;
    Calc_Nagel_Rk_DIN(1, mittel(0, 4), c.l, 600, glied(c.t1, 350), glied(c.t2, 350), nullptr,
                      nullptr, &r);
    EXPECT_NEAR(r.MyRk, my, 1e-9);
    EXPECT_NEAR(r.fh1k, fh, 1e-9);
    EXPECT_EQ(r.fukVerwendet, 600);
    EXPECT_EQ(r.hinweis, c.hinweis);
    EXPECT_NEAR(r.kEindring, c.faktor, 1e-12);
    EXPECT_NEAR(r.FvRk, rk * c.faktor, 1e-9);
  }

  // With the EC5 annex block a penetration below 8·d is noted once (137).
  Use_EC5();
  Clear_Vm_Codelisten();
  VmErgebnis r;
  Calc_Nagel_Rk_DIN(1, mittel(0, 4), 50, 600, glied(24, 350), glied(60, 350), nullptr, nullptr, &r);
  const std::vector<int> hinweise(Vm_Hinweisliste.codes,
                                  Vm_Hinweisliste.codes + Vm_Hinweisliste.anzahl);
  EXPECT_EQ(std::count(hinweise.begin(), hinweise.end(), 137), 1);
}

}  // namespace
