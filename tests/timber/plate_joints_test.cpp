// Pin fasteners with steel and aluminium plates by the simplified method of DIN 1052:2008,
// against the closed forms worked out by hand: f_h,0 = 0.082·(1 - 0.01·d)·ρk (dowels and
// bolts), f_h = 0.082·ρk·d^-0.3 (nails), k90 = 1.35 + 0.015·d (softwood), M_y = 0.3·f_u·d^2.6,
// R_thin = √(2·M_y·f_h·d), R_thick = √2 · R_thin.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annex_fixture.h"
#include "timber/fastener_records.h"
#include "timber/plate_joints.h"

namespace {

class PlateJoints : public AnnexFixture {};

constexpr double kRad = std::numbers::pi / 180;

VmMittel mittel(int typ, double d, int gewinde = 0) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  m.gewinde = gewinde;
  return m;
}

VmGlied holz(double t, double rho, double alphaGrad = 0, int art = 0) {
  VmGlied g;
  g.t = t;
  g.rho = rho;
  g.art = art;
  g.alpha = alphaGrad * kRad;
  return g;
}

VmGlied blech(double tp, int art = 12) {
  VmGlied g;
  g.t = tp;
  g.art = art;
  return g;
}

double my(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double fh0(double rho, double d) { return 0.082 * (1 - 0.01 * d) * rho; }

TEST_F(PlateJoints, PlateClass) {
  struct Case {
    const char* what;
    int typ, art;
    double d, tp;
    int klasse;
    double lambda;
  };
  const Case cases[] = {
      {"steel tp = d: thick", 0, 12, 6, 6, 2, 1},
      {"steel tp = d/2: thin", 0, 12, 6, 3, 0, 0},
      {"steel between", 0, 12, 6, 4.5, 1, 0.5},
      // w = 1.4422·6 = 8.6535: λ = 12 / 8.6535 - 1.
      {"aluminium tp = d: between", 0, 16, 6, 6, 1, 12 / (1.4422495703074083 * 6) - 1},
      {"special nail 22 in 3 mm aluminium", 22, 16, 6, 3, 2, 1},
      {"special nail 22 in 2.8 mm aluminium", 22, 16, 6, 2.8, 0, 0},
      {"connector nail 45", 45, 12, 6, 1, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double lambda = 9;
    EXPECT_EQ(Get_Blechklasse(c.typ, c.art, c.d, c.tp, &lambda), c.klasse);
    EXPECT_NEAR(lambda, c.lambda, 1e-12);
    EXPECT_EQ(Get_Blechklasse(c.typ, c.art, c.d, c.tp, nullptr), c.klasse);
  }
  double lambda = 0;
  Get_Blechklasse(0, 16, 6, 6, &lambda);
  EXPECT_NEAR(lambda, 0.387, 5e-4);
}

TEST_F(PlateJoints, ThickPlate) {
  // Dowel d 12 across the grain in softwood ρk 350, f_u 360: k90 = 1.35 + 0.18 = 1.53.
  const double d = 12;
  const double fha = fh0(350, d) / 1.53;
  VmErgebnis r;
  const double F = Calc_Stahlblech_Dick(mittel(29, d), 0, holz(200, 350, 90), 360, nullptr,
                                        nullptr, &r);
  EXPECT_NEAR(r.k90, 1.53, 1e-12);
  EXPECT_NEAR(r.fh0k, fh0(350, d), 1e-12);
  EXPECT_NEAR(r.fh1k, fha, 1e-12);
  EXPECT_NEAR(r.fh2k, fha, 1e-12);
  EXPECT_EQ(r.kEindring, 1);
  EXPECT_NEAR(F, std::sqrt(2.0) * std::sqrt(2 * d * my(360, d) * fha), 1e-9);
  // Required thickness 4.6 · √(M_y / (f_h,2·d)), f_h,2 at the member's angle.
  const double tErf = 4.6 * std::sqrt(my(360, d) / (fha * d));
  EXPECT_NEAR(r.tMin1, tErf, 1e-9);
  EXPECT_NEAR(r.tMin2, tErf, 1e-9);
  r = {};
  EXPECT_NEAR(Calc_Stahlblech_Dick(mittel(29, d), 0, holz(40, 350, 90), 360, nullptr, nullptr, &r),
              40 / tErf * F, 1e-9);
  EXPECT_NEAR(r.kEindring, 40 / tErf, 1e-12);
  EXPECT_NEAR(Calc_Stahlblech_Dick(mittel(29, d), 0, holz(40, 350, 90), 360, nullptr, nullptr,
                                   nullptr),
              40 / tErf * F, 1e-9);

  // Ring dowels need 24 mm.
  r = {};
  Calc_Stahlblech_Dick(mittel(25, d), 0, holz(20, 350), 360, nullptr, nullptr, &r);
  EXPECT_EQ(r.tMin2, 24);
  EXPECT_NEAR(r.kEindring, 20.0 / 24, 1e-12);
  // No density, no embedding strength: no capacity.
  EXPECT_EQ(Calc_Stahlblech_Dick(mittel(29, d), 0, holz(200, 0), 360, nullptr, nullptr, nullptr), 0);
}

TEST_F(PlateJoints, YieldMomentAndK90) {
  VmErgebnis r;
  // Wood screw d 6, f_u 400: 0.15·f_u·d^2.6 in the capacity, 0.3·f_u·d^2.6 in the required
  // thickness with the nail-rule embedding strength 0.082·ρk·d^-0.3.
  Calc_Stahlblech_Dick(mittel(5, 6), 0, holz(10, 350), 400, nullptr, nullptr, &r);
  EXPECT_NEAR(r.MyRk, 0.15 * 400 * std::pow(6, 2.6), 1e-9);
  EXPECT_NEAR(r.tMin2, 4.6 * std::sqrt(my(400, 6) / (0.082 * 350 * std::pow(6, -0.3) * 6)), 1e-9);
  // Bolt M16 with its thread in the shear plane: d_s = 14.8, d_s^2.6 = 1103.2665729832754.
  r = {};
  Calc_Stahlblech_Dick(mittel(30, 16, 1), 0, holz(100, 350), 480, nullptr, nullptr, &r);
  EXPECT_NEAR(r.MyRk, 0.3 * 480 * 1103.2665729832754, 1e-9);
  // With the EC5 block k90 counts from every d, except for a dowel up to 8 mm.
  Use_EC5();
  Calc_Stahlblech_Dick(mittel(29, 8), 0, holz(100, 350, 90), 360, nullptr, nullptr, &r);
  EXPECT_EQ(r.k90, 1);
  Calc_Stahlblech_Dick(mittel(30, 8), 0, holz(100, 350, 90), 360, nullptr, nullptr, &r);
  EXPECT_NEAR(r.k90, 1.35 + 0.015 * 8, 1e-12);
}

TEST_F(PlateJoints, PlateAsSideMember) {
  // Dowel d 12 along the grain, f_u 360, timber 200 thick: thin R = √(2·d·M_y·f_h,0), thick
  // √2 times that, between the mean by λ.
  const double d = 12;
  const double thin = std::sqrt(2 * d * my(360, d) * fh0(350, d));
  struct Case {
    const char* what;
    double tp;
    int klasse;
    double lambda, F;
  };
  const Case cases[] = {
      {"thin", 4, 0, 0, thin},
      {"between", 9, 1, 0.5, 0.5 * std::sqrt(2.0) * thin + 0.5 * thin},
      {"thick", 12, 2, 1, std::sqrt(2.0) * thin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmErgebnis r;
    const double F = Calc_Stahlblech_Aussen(1, mittel(29, d), d, 0, blech(c.tp), holz(200, 350),
                                            360, &r);
    EXPECT_NEAR(F, c.F, 1e-9);
    EXPECT_EQ(r.FvRk, F);
    EXPECT_EQ(r.blechFall, c.klasse);
    EXPECT_EQ(r.blechAnteil, c.lambda);
  }
  // A thin plate: the timber needs 3.9263·√(M_y/(f_h·d)) with one shear plane, the
  // middle-member value 3.2527·√… with two.
  const double w = std::sqrt(my(360, d) / (fh0(350, d) * d));
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    VmErgebnis r;
    const double F = Calc_Stahlblech_Aussen(n, mittel(29, d), d, 0, blech(4), holz(30, 350), 360,
                                            &r);
    const double tErf = (n == 1 ? 3.926345596729059 : 3.2526911934581184) * w;
    EXPECT_NEAR(r.tMin2, tErf, 1e-9);
    EXPECT_NEAR(F, 30 / tErf * thin, 1e-9);
  }
}

TEST_F(PlateJoints, NailsThroughPlate) {
  // Nail d 4, l 100, through a 5 mm steel plate (thick) into 95 mm of softwood ρk 350,
  // f_u 600: k_E = 1, k_B = 1.4, f_h,2 = 0.082·350·4^-0.3, penetration 10·d.
  const double d = 4;
  const double fh2 = 0.082 * 350 * std::pow(d, -0.3);
  struct Case {
    const char* what;
    int typ;
    double tp;
    double kB, tMin2, lambda;
  };
  const Case cases[] = {
      {"thick", 0, 5, 1.4, 40, 1},
      {"between", 0, 3, 1.2, 38, 0.5},
      {"thin", 0, 2, 1.0, 36, 0},
      {"connector nail", 45, 5, 0.6, 32, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmMittel m = mittel(c.typ, d);
    VmErgebnis r;
    const double F = Calc_Stahlblech_Nagel(1, m, 100, 90, 0, blech(c.tp), holz(95, 350), 600, &r);
    EXPECT_EQ(r.kEindring, 1);
    EXPECT_NEAR(r.blechFaktor, c.kB, 1e-12);
    EXPECT_NEAR(r.tMin2, c.tMin2, 1e-12);
    EXPECT_EQ(r.blechAnteil, c.lambda);
    EXPECT_NEAR(r.fh2k, fh2, 1e-12);
    EXPECT_NEAR(F, c.kB * std::sqrt(2 * my(600, d) * fh2 * d), 1e-9);
    EXPECT_EQ(r.FvRk, F);
  }
  // Too short a nail carries nothing.
  EXPECT_EQ(Calc_Stahlblech_Nagel(1, mittel(0, d), 12, 90, 0, blech(5), holz(95, 350), 600,
                                  nullptr),
            0);
}

}  // namespace
