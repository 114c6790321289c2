// Capacity of ring, disc and toothed-plate dowels against EN 1995-1-1 8.9 (ring and disc
// dowels: (8.61) min(35·dc^1.5, 31.5·dc·he) times k_t, k_ρ = ρ/350, k_α) and 8.10 (toothed
// plates: 18·dc^1.5 or 25·dc^1.5), worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_fixture.h"
#include "timber/connectors.h"
#include "timber/fastener_records.h"

namespace {

class Connectors : public AnnexFixture {};

VmGlied dicke(double t) {
  VmGlied g;
  g.t = t;
  return g;
}

VmMittel zahn(int typ, double dBolzen = 12) {
  VmMittel m;
  m.typ = typ;
  m.d = dBolzen;
  return m;
}

TEST_F(Connectors, AngleFactor) {
  // 1 along the grain, 1 / (1.3 + 0.001·100) across it.
  EXPECT_DOUBLE_EQ(Get_Duebel_Winkelfaktor(100, 0), 1);
  EXPECT_NEAR(Get_Duebel_Winkelfaktor(100, 90), 1 / 1.4, 1e-12);
  EXPECT_NEAR(Get_Duebel_Winkelfaktor(65, 30), 1 / (1.365 * 0.25 + 0.75), 1e-12);
}

TEST_F(Connectors, RingDowel) {
  // dc 65, he 15, members 100 thick, ρ 350: min(35·65^1.5, 31.5·65·15) = min(18341.6,
  // 30712.5); the members need 3·15 = 45 and 5·15 = 75.
  const double F0 = 35 * std::pow(65, 1.5);
  VmErgebnis r;
  EXPECT_NEAR(Calc_Ringduebel(65, 15, 0, dicke(100), dicke(100), 350, &r), 18341.6, 0.05);
  EXPECT_NEAR(Calc_Ringduebel(65, 15, 0, dicke(100), dicke(100), 350, &r), F0, 1e-9);
  EXPECT_EQ(r.kEindring, 1.0);
  EXPECT_EQ(r.kAlpha, 1.0);
  EXPECT_EQ(r.kRho, 1.0);
  EXPECT_EQ(r.kDicke, 1.0);
  EXPECT_EQ(r.tMin1, 45);
  EXPECT_EQ(r.tMin2, 75);

  struct Case {
    const char* what;
    double he, t1, t2, rho, alpha;
    double kt, kRho, tMin1, tMin2;
  };
  const Case cases[] = {
      {"shallow: 24 mm floor", 4, 12, 100, 350, 0, 0.5, 1, 24, 24},
      {"thin side member", 15, 20, 100, 350, 0, 20.0 / 45, 1, 45, 75},
      {"thin middle member", 15, 100, 50, 350, 0, 50.0 / 75, 1, 45, 75},
      {"dense: k_ρ up to 1.75", 15, 100, 100, 700, 0, 1, 1.75, 45, 75},
      {"across the grain", 15, 100, 100, 350, 90, 1, 1, 45, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r = {};
    const double F = Calc_Ringduebel(65, c.he, c.alpha, dicke(c.t1), dicke(c.t2), c.rho, &r);
    const double kA = Get_Duebel_Winkelfaktor(65, c.alpha);
    EXPECT_NEAR(r.kDicke, c.kt, 1e-12);
    EXPECT_NEAR(r.kRho, c.kRho, 1e-12);
    EXPECT_EQ(r.tMin1, c.tMin1);
    EXPECT_EQ(r.tMin2, c.tMin2);
    EXPECT_NEAR(F, c.kt * c.kRho * kA * std::min(F0, 31.5 * 65 * c.he), 1e-9);
    EXPECT_DOUBLE_EQ(Calc_Ringduebel(65, c.he, c.alpha, dicke(c.t1), dicke(c.t2), c.rho, nullptr), F);
  }
  // Required thicknesses already larger are kept.
  r = {};
  r.tMin1 = 80;
  Calc_Ringduebel(65, 15, 0, dicke(100), dicke(100), 350, &r);
  EXPECT_EQ(r.tMin1, 80);
}

TEST_F(Connectors, DiscDowel) {
  // he 15: R2 = 75, the plate needs a tenth of it, 7.5; t2 6 gives k_t = 0.8. tMin2 is set,
  // not compared.
  VmErgebnis r;
  r.tMin2 = 100;
  const double F0 = 35 * std::pow(65, 1.5);
  EXPECT_NEAR(Calc_Scheibenduebel(65, 15, 0, dicke(6), 350, &r), 0.8 * F0, 1e-9);
  EXPECT_NEAR(r.kDicke, 0.8, 1e-12);
  EXPECT_EQ(r.tMin2, 7.5);
  EXPECT_DOUBLE_EQ(Calc_Scheibenduebel(65, 15, 0, dicke(6), 350, nullptr), 0.8 * F0);
  // With the EC5 block 35·dc^1.5 × 1.1, still below 31.5·65·15.
  Use_EC5();
  EXPECT_NEAR(Calc_Scheibenduebel(65, 15, 0, dicke(10), 350, &r), 1.1 * F0, 1e-9);
}

TEST_F(Connectors, ToothedPlates) {
  const double D = std::pow(62, 1.5);
  VmErgebnis r;
  // Type 28 without the EC5 block: no end-distance factor, k_ρ = 700/350 = 2 without a cap.
  EXPECT_NEAR(Calc_Einpressduebel(zahn(28), 62, 15, dicke(100), dicke(100), 700, &r), 25 * 2 * D,
              1e-9);
  EXPECT_EQ(r.kRand, 1);
  EXPECT_EQ(r.a3tDuebel, 0);
  EXPECT_EQ(r.kRho, 2);
  EXPECT_EQ(r.tMin1, 45);
  EXPECT_EQ(r.tMin2, 75);
  // Type 26, side member 30 of 45: k_t = 2/3.
  EXPECT_NEAR(Calc_Einpressduebel(zahn(26), 62, 15, dicke(30), dicke(100), 350, &r),
              18 * (30.0 / 45) * D, 1e-9);
  for (int typ : {25, 29, 30, 31}) {
    SCOPED_TRACE(typ);
    EXPECT_EQ(Calc_Einpressduebel(zahn(typ), 62, 15, dicke(100), dicke(100), 350, nullptr), 0);
    EXPECT_EQ(Calc_Einpressduebel_Stahlblech(zahn(typ), 62, 15, dicke(100), 350, nullptr), 0);
  }

  // EC5: k_ρ at most 1.5; type 28 on an M12 bolt: a3 = max(1.5·62, 7·12, 80) = 93, k_a =
  // 93 / (2·62) = 0.75; type 32: a3 = max(1.1·62, 84) = 84, k_a = 84 / (1.5·62); with dc 50
  // 84 / 75 is capped at 1.
  Use_EC5();
  r = {};
  EXPECT_NEAR(Calc_Einpressduebel(zahn(28), 62, 15, dicke(100), dicke(100), 700, &r), 25 * 1.5 * D,
              1e-9);
  EXPECT_EQ(r.a3tDuebel, 93);
  EXPECT_NEAR(r.kRand, 0.75, 1e-12);
  Calc_Einpressduebel(zahn(32), 62, 15, dicke(100), dicke(100), 350, &r);
  EXPECT_EQ(r.a3tDuebel, 84);
  EXPECT_NEAR(r.kRand, 84 / 93.0, 1e-12);
  Calc_Einpressduebel(zahn(32), 50, 15, dicke(100), dicke(100), 350, &r);
  EXPECT_EQ(r.kRand, 1);
}

TEST_F(Connectors, ToothedPlateOnSteel) {
  // Member 2 needs max(5·15, 24) = 75: t2 30 gives k_t = 0.4; tMin2 is lowered to 75, a
  // smaller value stays.
  const double D = std::pow(62, 1.5);
  VmErgebnis r;
  r.tMin2 = 100;
  EXPECT_NEAR(Calc_Einpressduebel_Stahlblech(zahn(33), 62, 15, dicke(30), 350, &r), 25 * D * 0.4,
              1e-9);
  EXPECT_NEAR(r.kDicke, 0.4, 1e-12);
  EXPECT_EQ(r.tMin2, 75);
  r.tMin2 = 50;
  EXPECT_NEAR(Calc_Einpressduebel_Stahlblech(zahn(27), 62, 15, dicke(100), 350, &r), 18 * D, 1e-9);
  EXPECT_EQ(r.tMin2, 50);
  EXPECT_EQ(r.kDicke, 1);
}

}  // namespace
