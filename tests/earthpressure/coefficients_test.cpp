// Earth-pressure coefficient formulas against closed forms from the literature, and the
// citations they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/citations.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/earth_side.h"
#include "platform/text/cp850.h"

namespace {

constexpr double kRad = 0.017453292519943295;

// Rankine: Ka = tan^2(45 - phi/2), Kp = tan^2(45 + phi/2) for a smooth vertical wall
// behind level ground.
double rankine_ka(double phi) { return std::pow(std::tan((45.0 - phi / 2.0) * kRad), 2); }
double rankine_kp(double phi) { return std::pow(std::tan((45.0 + phi / 2.0) * kRad), 2); }

struct Case {
  const char* what;
  std::function<double()> value;
  double expected;
  double tolerance;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.what;
}

TEST(ErddruckBeiwerte, PlaneSlipSurfacesMatchCoulombAndRankine) {
  expect_cases({
      // Coulomb/Mueller-Breslau, vertical wall, level ground:
      // Kah = cos^2(phi) / [1 + sqrt(sin(phi + delta) sin(phi) / cos(delta))]^2.
      {"Kah phi 30 delta 0 (Rankine)", [] { return Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 30); },
       rankine_ka(30), 1e-12},
      {"Kah phi 30 delta 0 = 1/3", [] { return Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 30); },
       1.0 / 3.0, 1e-12},
      {"Kah phi 30 delta 20", [] { return Calc_Kgh_MuellerBreslau(1, 0, 0, 20, 30); }, 0.27938,
       5e-6},
      {"Kah phi 40 delta 0", [] { return Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 40); }, 0.21744,
       5e-6},
      {"Kah takes |delta|", [] { return Calc_Kgh_MuellerBreslau(1, 0, 0, -20, 30); }, 0.27938,
       5e-6},
      // Passive with plane slip surfaces: Kph = cos^2(phi) / [1 - sqrt(...)]^2.
      {"Kph phi 30 delta 0 (Rankine)", [] { return Calc_Kgh_MuellerBreslau(0, 0, 0, 0, 30); },
       rankine_kp(30), 1e-12},
      {"Kph phi 30 delta -20", [] { return Calc_Kgh_MuellerBreslau(0, 0, 0, -20, 30); }, 5.7372,
       5e-5},
      {"Kph phi 30 delta +20", [] { return Calc_Kgh_MuellerBreslau(0, 0, 0, 20, 30); }, 5.7372,
       5e-5},
      // Surcharge of a vertical wall behind level ground: Kaq = Kagh.
      {"Kaq = Kagh", [] { return Calc_Kaq_MuellerBreslau(1, 0, 0, 20, 30); }, 0.27938, 5e-6},
      // Rankine slip surfaces: 45 + phi/2 active, 45 - phi/2 passive.
      {"slip angle active", [] { return Calc_Gleitflaechenwinkel(1, 0, 0, 0, 30); }, 60.0, 1e-9},
      {"slip angle passive", [] { return Calc_Gleitflaechenwinkel(0, 0, 0, 0, 30); }, 30.0, 1e-9},
      // Line loads on a vertical wall, delta 0 (DIN 4085:2017 Gl.(15) and (17)): the
      // vertical one is tan(theta - phi) = tan(45 - phi/2), the horizontal one 1.
      {"vertical line load", [] { return Calc_Beiwert_Linienlast_Vertikal(1, 1, 0, 0, 0, 30); },
       std::tan(30.0 * kRad), 1e-12},
      {"vertical line load, textbook",
       [] { return Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(1, 0, 0, 0, 30); },
       std::tan(30.0 * kRad), 1e-12},
      {"horizontal line load", [] { return Calc_Beiwert_Linienlast_Horizontal(1, 0, 0, 0, 30); },
       1.0, 1e-12},
      // Force direction: K / cos(alpha - delta').
      {"force direction", [] { return Calc_Beiwert_Kraftrichtung(0.3, 1, 0, 20); },
       0.3 / std::cos(20.0 * kRad), 1e-12},
  });
}

// Coulomb's coefficient of the force inclined by delta on a vertical wall behind ground
// rising at beta (s = +1 active, -1 passive), Ka = cos^2(phi) / (cos(delta) [1 +- sqrt(
// sin(phi + delta) sin(phi -+ beta) / (cos(delta) cos(beta)))]^2); its horizontal part is
// Ka cos(delta).
double coulomb_horizontal(double s, double beta, double delta, double phi) {
  const double r = std::sqrt(std::sin((phi + delta) * kRad) * std::sin((phi - s * beta) * kRad) /
                             (std::cos(delta * kRad) * std::cos(beta * kRad)));
  const double k = std::pow(std::cos(phi * kRad), 2) /
                   (std::cos(delta * kRad) * std::pow(1 + s * r, 2));
  return k * std::cos(delta * kRad);
}

TEST(ErddruckBeiwerte, PlaneSlipSurfacesBehindInclinedGround) {
  for (double beta : {-10.0, 10.0, 20.0}) {
    EXPECT_NEAR(Calc_Kgh_MuellerBreslau(1, 0, beta, 20, 30), coulomb_horizontal(1, beta, 20, 30),
                1e-12)
        << beta;
    EXPECT_NEAR(Calc_Kgh_MuellerBreslau(0, 0, beta, -20, 30), coulomb_horizontal(-1, beta, 20, 30),
                1e-12)
        << beta;
  }
}

// Inclined walls against Coulomb's trial wedge, solved independently: a rigid wedge between
// the wall face (x = -tan(alpha) z, the soil at x > 0) and a plane slip surface through the
// wall's foot, with the force polygon of its weight, the wall force inclined by delta and the
// reaction inclined by phi; the horizontal wall force of a wall of height 1 and unit weight 1
// is maximised (active) or minimised (passive) over the slip angle, sampled every 0.01
// degrees. K = 2 E_h, theta the governing slip angle.
TEST(ErddruckBeiwerte, InclinedWallsMatchCoulombsTrialWedge) {
  struct Wedge {
    int aktiv;
    double alpha, beta, delta, phi, k, theta;
  };
  constexpr Wedge kWedges[] = {
      {1, 10, 15, 20, 30, 0.27951, 48.47},  {1, -10, 15, 20, 30, 0.41601, 53.25},
      {1, 10, 0, 15, 25, 0.29703, 49.47},   {1, -10, 0, 15, 25, 0.39955, 57.02},
      {1, 10, -10, 15, 25, 0.26746, 51.62}, {1, -5, 10, 10, 25, 0.45869, 51.88},
      {0, 10, 0, 15, 25, 4.78658, 18.25},   {0, -10, 0, 15, 25, 3.08217, 26.46},
      {0, 10, -10, 15, 25, 2.94488, 9.67},  {0, -5, 10, 10, 25, 4.19918, 35.00},
  };
  for (const Wedge& w : kWedges) {
    const double delta = w.aktiv ? w.delta : -w.delta;
    EXPECT_NEAR(Calc_Kgh_MuellerBreslau(w.aktiv, w.alpha, w.beta, delta, w.phi), w.k, 5e-5)
        << w.aktiv << " alpha " << w.alpha << " beta " << w.beta;
    EXPECT_NEAR(Calc_Gleitflaechenwinkel(w.aktiv, w.alpha, w.beta, delta, w.phi), w.theta, 0.01)
        << w.aktiv << " alpha " << w.alpha << " beta " << w.beta;
  }
}

// A soil without friction (undrained clay, phi 0): the formulas take their limits as phi
// goes to 0 instead of 0/0. Rankine: slip surfaces at 45 +- phi/2 = 45 (on an inclined wall
// the formula's own limit 45 - alpha/2), the vertical line load tan(45 - phi/2) = 1, and the
// at-rest coefficient 1 - sin(phi) = 1 (Jaky) with the pressure normal to the wall.
TEST(ErddruckBeiwerte, SoilWithoutFrictionTakesTheLimits) {
  double delta0 = -1.0;
  expect_cases({
      {"slip angle active", [] { return Calc_Gleitflaechenwinkel(1, 0, 0, 0, 0); }, 45.0, 1e-9},
      {"slip angle passive", [] { return Calc_Gleitflaechenwinkel(0, 0, 0, 0, 0); }, 45.0, 1e-9},
      {"slip angle, wall 10", [] { return Calc_Gleitflaechenwinkel(1, 10, 0, 0, 0); }, 40.0, 1e-9},
      {"vertical line load", [] { return Calc_Beiwert_Linienlast_Vertikal(1, 1, 0, 0, 0, 0); },
       1.0, 1e-9},
      {"vertical line load, textbook",
       [] { return Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(0, 0, 0, 0, 0); }, 1.0, 1e-9},
      {"horizontal line load", [] { return Calc_Beiwert_Linienlast_Horizontal(1, 0, 0, 0, 0); },
       1.0, 1e-9},
      {"K0 2011", [] { return Calc_Erdruhedruckbeiwert(0, 0, 0, 0, 0, nullptr); }, 1.0, 1e-12},
      {"K0 2011 of a surcharge", [] { return Calc_Erdruhedruckbeiwert_Last(0, 0, 0, 0, 0); }, 1.0,
       1e-12},
      {"K0 2017, inclined wall", [] { return Calc_Erdruhedruckbeiwert(1, 10, 0, 0, 0, nullptr); },
       1.0, 1e-12},
      {"K0 Goldscheider, rising ground",
       [] {
         double d = 0.0;
         return Calc_Erdruhedruck_Goldscheider(-10, 5, 0, &d);
       },
       1.0, 1e-12},
  });
  EXPECT_NEAR(Calc_Erdruhedruck_Neigung_Goldscheider(10, 0, 0), 0.0, 1e-12);
  Calc_Erdruhedruckbeiwert(1, 10, 0, 0, 0, &delta0);
  EXPECT_NEAR(delta0, 0.0, 1e-12);
}

TEST(ErddruckBeiwerte, SlipAngleStaysFiniteWithGroundAtPhi) {
  // beta = phi on the active side makes sin(beta - phi) 0; the substitute sine keeps it
  // finite.
  EXPECT_TRUE(std::isfinite(Calc_Gleitflaechenwinkel(1, 0, 30, 0, 30)));
}

TEST(ErddruckBeiwerte, CurvedSlipSurfacesFollowDin4085_2017) {
  const double kp = rankine_kp(30);
  expect_cases({
      // DIN 4085:2017 Gl.(41): Kpgh = Kp (1 - 0.53 delta)^(0.26 + 5.96 phi) cos(delta),
      // radians, vertical wall and level ground.
      {"Kpgh phi 30 delta -20", [] { return Calc_Kpgh_Gekruemmt(0, 0, -20, 30); },
       kp * std::pow(1 + 0.53 * 20 * kRad, 0.26 + 5.96 * 30 * kRad) * std::cos(20 * kRad), 1e-12},
      {"Kpgh phi 30 delta -20 = 5.004", [] { return Calc_Kpgh_Gekruemmt(0, 0, -20, 30); }, 5.004,
       5e-4},
      {"Kpgh takes -|delta|", [] { return Calc_Kpgh_Gekruemmt(0, 0, 20, 30); }, 5.004, 5e-4},
      {"Kpgh delta 0 = Kp", [] { return Calc_Kpgh_Gekruemmt(0, 0, 0, 30); }, 3.0, 1e-12},
      // Gl.(42): the surcharge coefficient at delta 0 is Kp as well.
      {"Kpph delta 0 = Kp", [] { return Calc_Kpph_Gekruemmt(0, 0, 0, 30); }, 3.0, 1e-12},
      // Gl.(43): Kpch = (Kp - 1) cot(phi) at delta 0.
      {"Kpch delta 0", [] { return Calc_Kpch_Gekruemmt(0, 0, 0, 30); },
       (kp - 1) / std::tan(30 * kRad), 1e-12},
      {"Kpch delta 0 = 3.4641", [] { return Calc_Kpch_Gekruemmt(0, 0, 0, 30); }, 3.4641, 5e-5},
      // Without friction only the direction factors remain.
      {"Kpgh phi 0", [] { return Calc_Kpgh_Gekruemmt(0, 0, -10, 0); }, std::cos(10 * kRad), 1e-12},
  });
  // A wall leaning 0.4 rad toward the soil (alpha -0.4 rad here, +0.4 in the standard's
  // count of alpha) takes the alpha > 0 row of the wall factor:
  // (1 - 0.0012 alpha tan(phi))^(2910 - 1958 phi).
  const double a = 0.4, phi = 30 * kRad;
  const double expected = kp * std::pow(1 - 0.0012 * a * std::tan(phi), 2910 - 1958 * phi) *
                          std::cos(a);
  EXPECT_NEAR(Calc_Kpgh_Gekruemmt(-a / kRad, 0, 0, 30), expected, 1e-12);
}

TEST(ErddruckBeiwerte, TunnellingHandbookAtZeroWallFriction) {
  // At delta 0 the handbook gives Rankine's Kp, and for cohesion its square root (the
  // handbook's convention; the cohesion is doubled where it is applied).
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 30), 3.0, 1e-12);
  EXPECT_NEAR(Calc_Kpch_Tunnelbau(0, 30), std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 35), rankine_kp(35), 1e-12);
  // Wall friction raises the coefficient, whatever its sign.
  EXPECT_GT(Calc_Kpgh_Tunnelbau(-20, 30), 3.0);
  EXPECT_DOUBLE_EQ(Calc_Kpgh_Tunnelbau(-20, 30), Calc_Kpgh_Tunnelbau(20, 30));
}

TEST(ErddruckBeiwerte, SimmerTable) {
  // Simmer, Grundbau T.1, Tafel 241.2.
  expect_cases({
      {"phi 30, delta/phi -2/3", [] { return Calc_Kpgh_Simmer(-20, 30); }, 5.17, 1e-12},
      {"sign of delta is ignored", [] { return Calc_Kpgh_Simmer(20, 30); }, 5.17, 1e-12},
      {"phi 31.25, delta/phi -2/3", [] { return Calc_Kpgh_Simmer(-31.25 * 2 / 3, 31.25); }, 5.695,
       1e-9},
      {"phi 30, delta/phi -1/2", [] { return Calc_Kpgh_Simmer(-15, 30); }, (5.17 + 4.09) / 2,
       1e-9},
      {"phi 45, delta/phi -1", [] { return Calc_Kpgh_Simmer(-45, 45); }, 23.71, 1e-9},
  });
}

// The table read only inside its rows (Simmer, Grundbau T.1, Tafel 241.2, rows delta/phi
// -1, -2/3, -1/3 over phi 10 ... 45): every cell as printed; at delta = 0 the exact plane
// value of the smooth wall, Rankine's (1 + sin phi) / (1 - sin phi) (Das, Principles of
// Foundation Engineering, Example 14.7: 3.0 at phi 30); the coefficient rises with phi and
// with |delta|. The smooth wall's value is a lower bound for any wall friction, so the one
// cell below it (phi 10, -1/3: 1.40 < 1.4203) reads as the bound.
TEST(ErddruckBeiwerte, SimmerTableIsReadOnlyInsideItsRows) {
  constexpr double rows[3][15] = {
      {1.62, 1.85, 2.12, 2.44, 2.83, 3.3, 3.89, 4.63, 5.56, 6.77, 8.36, 10.49, 13.44, 17.61,
       23.71},
      {1.59, 1.8, 2.05, 2.36, 2.71, 3.15, 3.68, 4.35, 5.17, 6.22, 7.59, 9.26, 11.74, 15.03, 19.66},
      {1.4, 1.7, 1.95, 2.2, 2.5, 3.0, 3.5, 3.8, 4.09, 4.75, 5.58, 6.6, 7.89, 9.56, 11.8},
  };
  constexpr double ratios[3] = {1.0, 2.0 / 3.0, 1.0 / 3.0};
  for (int c = 0; c < 15; ++c) {
    const double phi = 10.0 + 2.5 * c;
    SCOPED_TRACE(phi);
    for (int r = 0; r < 3; ++r)
      EXPECT_NEAR(Calc_Kpgh_Simmer(-ratios[r] * phi, phi), std::fmax(rows[r][c], rankine_kp(phi)),
                  1e-12);
    EXPECT_NEAR(Calc_Kpgh_Simmer(0, phi), rankine_kp(phi), 1e-12);
  }
  // Rankine's plane values at delta 0, (1 + sin phi) / (1 - sin phi) for phi 30 to 45, not
  // 3.010 / 3.570 / 4.040 / 3.940 from a line beyond the rows.
  for (const auto& [phi, kp] : {std::pair{30.0, 3.000}, {35.0, 3.690}, {40.0, 4.599},
                                {45.0, 5.828}})
    EXPECT_NEAR(Calc_Kpgh_Simmer(0, phi), kp, 5e-4) << phi;
  // Rising with phi (every 0.5 degree, also outside the table) and with |delta| (every
  // twelfth of phi).
  for (int j = 0; j <= 12; ++j) {
    double before = 0.0;
    for (double phi = 0.0; phi <= 50.0; phi += 0.5) {
      const double k = Calc_Kpgh_Simmer(-phi * j / 12.0, phi);
      // Beyond phi 45 the column stays; the ratio may differ in its last bit.
      EXPECT_GE(k, before - 1e-12) << "phi " << phi << ", delta/phi -" << j << "/12";
      before = k;
    }
  }
  for (double phi = 10.0; phi <= 45.0; phi += 2.5) {
    double before = 0.0;
    for (int j = 0; j <= 12; ++j) {
      const double k = Calc_Kpgh_Simmer(-phi * j / 12.0, phi);
      EXPECT_GE(k, before) << "phi " << phi << ", delta/phi -" << j << "/12";
      before = k;
    }
  }
  // Halfway between the smooth wall and the row -1/3: halfway between their values.
  EXPECT_NEAR(Calc_Kpgh_Simmer(-5, 30), (3.0 + 4.09) / 2, 1e-12);
  // Outside the columns: below phi 10 the smooth wall's bound without wall friction (1 for a
  // soil without friction), beyond phi 45 the values of phi 45.
  EXPECT_NEAR(Calc_Kpgh_Simmer(-5, 5), rankine_kp(5), 1e-12);
  EXPECT_NEAR(Calc_Kpgh_Simmer(0, 0), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Kpgh_Simmer(-50, 50), 23.71);
  EXPECT_DOUBLE_EQ(Calc_Kpgh_Simmer(0, 50), Calc_Kpgh_Simmer(0, 45));
}

TEST(ErddruckBeiwerte, AtRestCoefficientAfterJaky) {
  // Jaky: K0 = 1 - sin(phi) for a vertical wall behind level ground, both editions.
  for (int edition : {0, 1}) {
    double delta0 = -1;
    EXPECT_NEAR(Calc_Erdruhedruckbeiwert(edition, 0, 0, 20, 30, &delta0), 0.5, 1e-12) << edition;
    EXPECT_DOUBLE_EQ(delta0, 0.0);
    EXPECT_NEAR(Calc_Erdruhedruckbeiwert(edition, 0, 0, 20, 40), 1 - std::sin(40 * kRad), 1e-12);
  }
  // DIN 4085:2017 Gl.(55) and (60), ground rising from the wall:
  // K0 = (1 - sin phi)(1 + sin phi * beta/phi) for phi 30: 0.5 (1 + 0.5 * 10/30).
  double delta0 = 0;
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert(1, 0, 10, 20, 30, &delta0), 0.5 * (1 + 0.5 * 10 / 30.0),
              1e-12);
  EXPECT_DOUBLE_EQ(delta0, 10.0);
  // Ground falling away, after Weissenbach: the same straight line.
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert(1, 0, -10, 20, 30), 0.41667, 5e-6);
  // Goldscheider on an inclined wall reduces to Jaky for alpha = beta = 0.
  EXPECT_NEAR(Calc_Erdruhedruck_Goldscheider(0, 0, 30, &delta0), 0.5, 1e-12);
  EXPECT_NEAR(delta0, 0.0, 1e-12);
  // Ground at or above the friction angle counts as beta = phi: on a vertical wall the
  // at-rest pressure of the limiting infinite slope, K0 = cos^2(phi) inclined by phi.
  for (double beta : {30.0, 40.0}) {
    EXPECT_NEAR(Calc_Erdruhedruck_Goldscheider(0, beta, 30, &delta0), 0.75, 1e-12) << beta;
    EXPECT_NEAR(delta0, 30.0, 1e-9) << beta;
  }
  EXPECT_NEAR(Calc_Erdruhedruck_Neigung_Goldscheider(0, 30, 30), 30.0, 1e-9);
  // Surcharge: K0 / cos(beta) (2017), K0 cos(beta) cos(alpha) / cos(alpha - beta) (2011).
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert_Last(1, 0, 0, 20, 30), 0.5, 1e-12);
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert_Last(0, 0, 0, 20, 30), 0.5, 1e-12);
}

TEST(ErddruckBeiwerte, AtRestCoefficientWithoutFrictionIsOne) {
  // A soil without friction has K0 = 1 - sin 0 = 1 on a vertical wall, also when the
  // ground falls away or rises (the straight line of the 2017 edition is flat there).
  for (double beta : {-10.0, 0.0, 10.0})
    EXPECT_DOUBLE_EQ(Calc_Erdruhedruckbeiwert(1, 0, beta, 0, 0), 1.0) << beta;
}

TEST(ErddruckBeiwerte, BlendOfAtRestAndLimitPressure) {
  struct Row {
    int aktiv;
    double k0, k, m, expected, k0_after;
  };
  const Row rows[] = {
      {0, 0.5, 3.0, 0.0004, 0.5, 0.5},   // m 0 at 3 decimals: K0
      {0, 0.5, 3.0, 0.9996, 3.0, 0.5},   // m 1 at 3 decimals: K
      {0, 0.5, 3.0, 0.5, 1.75, 0.5},     // the mean
      {1, 0.5, 0.3, 0.5, 0.4, 0.5},      // active, K0 above K: blended
      {1, 0.2, 0.3, 0.0, 0.3, 0.3},      // active, K0 below K: raised to K for every m
      {1, 0.2, 0.3, 0.5, 0.3, 0.3},
  };
  for (const Row& r : rows) {
    double k0 = r.k0;
    EXPECT_DOUBLE_EQ(Calc_Erddruck_Mischbeiwert(r.aktiv, &k0, r.k, r.m), r.expected) << r.m;
    EXPECT_DOUBLE_EQ(k0, r.k0_after);
  }
}

TEST(ErddruckBeiwerte, NarrowPressureAreas) {
  // 1.826 K (0.6 tan phi + 0.3) sqrt(b/t) and 1.826 K (0.9 tan phi + 1.2) sqrt(b/t).
  EXPECT_NEAR(Calc_Beiwert_Schmal_Gewicht(2.0, 45, 1.0, 4.0), 1.826 * 2 * 0.9 * 0.5, 1e-12);
  EXPECT_NEAR(Calc_Beiwert_Schmal_Kohaesion(2.0, 45, 1.0, 4.0), 1.826 * 2 * 2.1 * 0.5, 1e-12);
}

struct Citation {
  const char* what;
  std::function<void()> run;
  int slot;
  std::string abschnitt;
  std::string werk;
};

const std::string kDin2011 = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";
const std::string kDin2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";

TEST(ErddruckBeiwerte, EveryFormulaCitesItsSource) {
  const Citation cases[] = {
      {"K0 2011", [] { Calc_Erdruhedruckbeiwert(0, 0, 0, 0, 30); }, QUELLE_K0,
       "Abschn. 6.4.1, Gl.(52)", kDin2011},
      {"K0 2017 level", [] { Calc_Erdruhedruckbeiwert(1, 0, 0, 0, 30); }, QUELLE_K0,
       "Abschn. 8.1, Gl.(55)", kDin2017},
      {"K0 2017 rising", [] { Calc_Erdruhedruckbeiwert(1, 0, 10, 0, 30); }, QUELLE_K0,
       "Abschn. 8.1.1, Gl.(55 und 60)", kDin2017},
      {"K0 2017 falling", [] { Calc_Erdruhedruckbeiwert(1, 0, -10, 0, 30); }, QUELLE_K0,
       "Abschn. 2.1, Gl.(2132)",
       "Weißenbach: Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, 1.Nachdruck, 1985"_cp},
      {"K0 alpha 0.004 counts as vertical", [] { Calc_Erdruhedruckbeiwert(1, 0.004, 0, 0, 30); },
       QUELLE_K0, "Abschn. 8.1, Gl.(55)", kDin2017},
      {"K0 alpha 0.01 is inclined", [] { Calc_Erdruhedruckbeiwert(1, 0.01, 0, 0, 30); }, QUELLE_K0,
       "S.103-118",
       "Goldscheider: Berechnung des Erdruhedrucks bei geneigtem Gelände und geneigter "
       "Schnittfläche, Geotechnik 40 (2017), Heft 2"_cp},
      {"K0 surcharge 2011", [] { Calc_Erdruhedruckbeiwert_Last(0, 0, 0, 0, 30); }, QUELLE_K0Q,
       "Abschn. 6.4.2, Gl.(59)", kDin2011},
      {"K0 surcharge 2017", [] { Calc_Erdruhedruckbeiwert_Last(1, 0, 0, 0, 30); }, QUELLE_K0Q,
       "Abschn. 8.2", kDin2017},
      {"Mueller-Breslau", [] { Calc_Kgh_MuellerBreslau(1, 0, 0, 0, 30); }, QUELLE_KG,
       "Abschn. 6.2.1, Gl.(7) (Ansatz nach Müller-Breslau)"_cp, kDin2017},
      // The surcharge and the vertical line load are one rule in both editions: the 2011
      // edition is not cited beside the 2017 one that the soil weight's K_agh cites.
      {"Kaq 2011", [] { Calc_Kaq_MuellerBreslau(0, 0, 0, 0, 30); }, QUELLE_KQ,
       "Abschn. 6.2.1, Gl.(9)", kDin2017},
      {"Kaq 2017", [] { Calc_Kaq_MuellerBreslau(1, 0, 0, 0, 30); }, QUELLE_KQ,
       "Abschn. 6.2.1, Gl.(9)", kDin2017},
      {"line load 2011", [] { Calc_Beiwert_Linienlast_Vertikal(0, 1, 0, 0, 0, 30); }, QUELLE_KQ,
       "Abschn. 6.2.6, Gl.(15)", kDin2017},
      {"line load 2017", [] { Calc_Beiwert_Linienlast_Vertikal(1, 1, 0, 0, 0, 30); }, QUELLE_KQ,
       "Abschn. 6.2.6, Gl.(15)", kDin2017},
      {"line load textbook", [] { Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(1, 0, 0, 0, 30); },
       QUELLE_KQ, "Abschn. 6.02.4.3, Gl.(6.08)",
       "Dörken/Dehne/Kliesch: Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013"_cp},
      {"horizontal line load", [] { Calc_Beiwert_Linienlast_Horizontal(1, 0, 0, 0, 30); },
       QUELLE_KH, "Abschn. 6.2.8, Gl.(17)", kDin2017},
      {"Kpgh curved", [] { Calc_Kpgh_Gekruemmt(0, 0, 0, 30); }, QUELLE_KG, "Abschn. 7.1, Gl.(41)",
       kDin2017},
      {"Kpph curved", [] { Calc_Kpph_Gekruemmt(0, 0, 0, 30); }, QUELLE_KQ, "Abschn. 7.1, Gl.(42)",
       kDin2017},
      {"Kpch curved", [] { Calc_Kpch_Gekruemmt(0, 0, 0, 30); }, QUELLE_KC, "Abschn. 7.1, Gl.(43)",
       kDin2017},
      {"Kpgh handbook", [] { Calc_Kpgh_Tunnelbau(0, 30); }, QUELLE_KG,
       "Abschnitt C (Baugruben), Gl.(25)", "Tunnelbau, 1985"},
      {"Kpch handbook", [] { Calc_Kpch_Tunnelbau(0, 30); }, QUELLE_KC,
       "Abschnitt C (Baugruben), Gl.(26)", "Tunnelbau, 1985"},
      {"Simmer", [] { Calc_Kpgh_Simmer(-20, 30); }, QUELLE_KG, "Tafel 241.2",
       "Simmer, K.: Grundbau, T.1, 18.Aufl."},
  };
  for (const Citation& c : cases) {
    Reset_Erddruck_Quellen_Boden();
    Reset_Erddruck_Quelle_Kohaesion();
    Reset_Erddruck_Quellen_Last();
    c.run();
    EXPECT_EQ(Get_Erddruck_Quelle_Abschnitt(c.slot), c.abschnitt) << c.what;
    EXPECT_EQ(Get_Erddruck_Quelle_Werk(c.slot), c.werk) << c.what;
  }
}

TEST(ErddruckQuellen, SlotsCutLongTextsAndEmptyInGroups) {
  Set_Erddruck_Quelle_Abschnitt(QUELLE_KC, std::string(150, 'a').c_str());
  Set_Erddruck_Quelle_Werk(QUELLE_KC, std::string(150, 'w').c_str());
  EXPECT_EQ(std::string(Get_Erddruck_Quelle_Abschnitt(QUELLE_KC)), std::string(100, 'a'));
  EXPECT_EQ(std::string(Get_Erddruck_Quelle_Werk(QUELLE_KC)), std::string(130, 'w'));

  for (int slot = 1; slot <= 7; ++slot) Set_Erddruck_Quelle_Abschnitt(slot, "x");
  Reset_Erddruck_Quellen_Last();
  EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KC), "x");
  for (int slot = 4; slot <= 7; ++slot) EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(slot), "");
  Reset_Erddruck_Quellen_Boden();
  EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_K0), "");
  EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KG), "");
  EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KC), "x");
  Reset_Erddruck_Quelle_Kohaesion();
  EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KC), "");
  // No slot 0 or 8: nothing is written and the getters answer empty.
  Set_Erddruck_Quelle_Werk(8, "y");
  EXPECT_STREQ(Get_Erddruck_Quelle_Werk(8), "");
  EXPECT_STREQ(Get_Erddruck_Quelle_Werk(0), "");
}

}  // namespace

namespace {

TEST(ErddruckQuellen, ResultsKeepTheirTexts) {
  ErddruckSchichtErgebnis r;
  Init_Erddruck_Schichtergebnisse(1, &r);
  Reset_Erddruck_Quellen_Last();
  Calc_Kpgh_Simmer(-20, 30);
  Store_Erddruck_Quelle(&r, 0, QUELLE_KG);
  Store_Erddruck_Quelle(&r, 2, QUELLE_6);  // a slot no formula wrote: empty, not absent
  Calc_Kpgh_Gekruemmt(0, 0, -20, 30);
  EXPECT_STREQ(r.quelle[0], "Tafel 241.2");
  EXPECT_STREQ(r.quelle[5], "Simmer, K.: Grundbau, T.1, 18.Aufl.");
  ASSERT_NE(r.quelle[2], nullptr);
  EXPECT_STREQ(r.quelle[2], "");
  EXPECT_STREQ(r.quelle[7], "");
  EXPECT_EQ(r.quelle[1], nullptr);
  Store_Erddruck_Quelle(&r, 0, QUELLE_KG);  // replaces the pair
  EXPECT_STREQ(r.quelle[0], "Abschn. 7.1, Gl.(41)");
  Free_Erddruck_Schichtergebnis_Texte(&r);
}

// Every record points into one store of texts: equal texts are one text, and a text stays
// where it is however many texts the run adds later.
TEST(ErddruckQuellen, StoreKeepsEachTextOnceAndInPlace) {
  Set_Erddruck_Quelle_Abschnitt(QUELLE_KG, std::string(150, 'k').c_str());
  const char* cut = Get_Erddruck_Quelle_Abschnitt(QUELLE_KG);
  const std::string kurz = "Gl.(7)";  // short enough to sit inside the string itself
  const char* gl7 = Erddruck_Quelle_Text(kurz.c_str());
  EXPECT_EQ(Erddruck_Quelle_Text(std::string(100, 'k').c_str()), cut);
  EXPECT_EQ(Erddruck_Quelle_Text(nullptr), nullptr);
  Set_Erddruck_Quelle_Werk(QUELLE_KQ, "Gl.(7)");
  EXPECT_EQ(Get_Erddruck_Quelle_Werk(QUELLE_KQ), gl7);
  for (int i = 0; i < 5000; ++i) Erddruck_Quelle_Text(("Text " + std::to_string(i)).c_str());
  EXPECT_STREQ(gl7, "Gl.(7)");
  EXPECT_EQ(Erddruck_Quelle_Text("Gl.(7)"), gl7);
  EXPECT_EQ(std::string(cut), std::string(100, 'k'));
  Reset_Erddruck_Quellen_Boden();
  Reset_Erddruck_Quellen_Last();
}

// A slot takes the text it is given now, also from an address that gave another text
// before (the texts found for an address are remembered): a buffer written anew between two
// calls, cut to the slot's length or not.
TEST(ErddruckQuellen, ABufferWrittenAnewGivesItsNewText) {
  struct Fall {
    const char* before;
    const char* now;
  };
  for (const Fall& f : {Fall{"Gl.(7)", "Gl.(8)"}, Fall{"Gl.(7)", "Gl.(7) Satz 2"},
                        Fall{"Gl.(7) Satz 2", "Gl.(7)"}, Fall{"Gl.(7)", ""}}) {
    SCOPED_TRACE(std::string(f.before) + " -> " + f.now);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", f.before);
    Set_Erddruck_Quelle_Abschnitt(QUELLE_KG, buffer);
    Set_Erddruck_Quelle_Abschnitt(QUELLE_KQ, buffer);
    EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KG), f.before);
    std::snprintf(buffer, sizeof buffer, "%s", f.now);
    Set_Erddruck_Quelle_Abschnitt(QUELLE_KG, buffer);
    EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KG), f.now);
    EXPECT_EQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KG), Erddruck_Quelle_Text(f.now));
    EXPECT_STREQ(Get_Erddruck_Quelle_Abschnitt(QUELLE_KQ), f.before);
  }
  std::string lang(150, 'a');
  Set_Erddruck_Quelle_Werk(QUELLE_K0, lang.c_str());
  lang.replace(0, 130, 130, 'b');
  Set_Erddruck_Quelle_Werk(QUELLE_K0, lang.c_str());
  EXPECT_EQ(std::string(Get_Erddruck_Quelle_Werk(QUELLE_K0)), std::string(130, 'b'));
  Reset_Erddruck_Quellen_Boden();
  Reset_Erddruck_Quellen_Last();
}

}  // namespace
