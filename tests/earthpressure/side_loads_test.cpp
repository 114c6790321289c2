// Earth pressure of surface loads and of pressures over a depth range, against the
// closed forms of a surcharge (e = K q) and of a linear water pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "earthpressure/side_loads.h"
#include "platform/text/cp850.h"
#include "side_fixture.h"

namespace {

class ErddruckLasten : public ErddruckSeitenTest {
 protected:
  void SetUp() override {
    ErddruckSeitenTest::SetUp();
    make({10.0}, 0, 1);
    last().q1 = 10.0;
    last().verfahren = 1;
  }
  ErddruckLastelement& last() { return side.lasten[0]; }
  void rechne(int aktiv) {
    Free_Erddruck_Schichtergebnisse(n, &results);
    n = Calc_Erddruck_Last(aktiv, 0, &side, &params, &results);
  }
  double flaeche_q() const {
    double a = 0.0;
    for (int i = 0; i < n; ++i)
      a += (results[i].e_q_h_oben + results[i].e_q_h_unten) / 2.0 *
           (results[i].tiefe_unten - results[i].tiefe_oben);
    return a;
  }
};

TEST_F(ErddruckLasten, UnboundedSurchargeGivesKTimesQ) {
  // e = K q = 10/3 over the whole wall (phi 30, delta 0, Rankine K = 1/3). With the
  // default share of the limit pressure 1 and the load switch set the three load
  // coefficients agree.
  side.anteil_aktiv = 0.5;
  rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(results[0].tiefe_oben, 0.0, 1e-12);
  EXPECT_NEAR(results[0].tiefe_unten, 10.0, 1e-12);
  EXPECT_NEAR(results[0].e_q_h_oben, 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(results[0].e_q_h_unten, 10.0 / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(results[0].k_p_cal, results[0].k_p);
  EXPECT_DOUBLE_EQ(results[0].k_0p, results[0].k_p);
  EXPECT_NEAR(results[0].angriffspunkt, 5.0, 1e-9);
  // The caller's load and side are unchanged.
  EXPECT_EQ(last().x_anfang, -1.0);
  EXPECT_EQ(side.n_schichten, 1);
  EXPECT_DOUBLE_EQ(side.schichten[0].dicke, 10.0);
  EXPECT_DOUBLE_EQ(side.anteil_aktiv, 0.5);
}

TEST_F(ErddruckLasten, SurchargeMethodTwoBlendsAtRestAndActive) {
  // Method 2 with the load switch off: K = K0q + mu (Kaq - K0q), e = q K; the active share
  // q mu Kaq acts at delta, the at-rest share at delta0 = min(alpha + beta, |delta|) (DIN
  // 4085:2011-05 Gl.(52)), here alpha, so it adds no vertical ordinate: e_v = q mu Kaq
  // tan(delta - alpha). Sand phi 30, delta 20 given, level ground, mu 0.5, q 10. By hand:
  // - vertical wall: Kaq = cos^2 30 / (1 + sqrt(sin 50 sin 30 / cos 20))^2 = 0.279384,
  //   K0q = 1 - sin 30 = 0.5 (both editions), K = 0.389692, e_v = q mu Kaq tan 20;
  // - wall at alpha 10, 2011 edition: Kaq = Kagh = cos^2 40 / (cos^2 10 (1 + sqrt(sin 50
  //   sin 30 / (cos 10 cos 10)))^2) = 0.228173; K0q by Gl.(52) with delta0 = -10:
  //   0.5 / (1 + sqrt(0.5) tan(-10)) = 0.571221 (times cos 10 / cos 10 for the
  //   surcharge); K = 0.399697, e_v = q mu Kaq tan 10.
  struct Row {
    int edition;
    double alpha, k_q, k_0q, k, tan_v;
  };
  const Row rows[] = {{1, 0.0, 0.279384, 0.5, 0.389692, std::tan(20 * 0.017453292519943295)},
                      {0, 0.0, 0.279384, 0.5, 0.389692, std::tan(20 * 0.017453292519943295)},
                      {0, 10.0, 0.228173, 0.571221, 0.399697, std::tan(10 * 0.017453292519943295)}};
  last().verfahren = 2;
  side.lastschalter = 0;
  side.anteil_aktiv = 0.5;
  side.schichten[0].delta = 20.0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.alpha);
    side.k0_variante = r.edition;
    side.schichten[0].wandneigung = r.alpha;
    rechne(1);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(results[0].k_p, r.k_q, 1e-6);
    EXPECT_NEAR(results[0].k_0p, r.k_0q, 1e-6);
    EXPECT_NEAR(results[0].k_p_cal, r.k, 1e-6);
    EXPECT_NEAR(results[0].e_q_h_oben, 10 * r.k, 1e-5);
    EXPECT_NEAR(results[0].e_q_h_unten, 10 * r.k, 1e-5);
    EXPECT_NEAR(results[0].e_q_v_unten, 10 * 0.5 * r.k_q * r.tan_v, 1e-5);
  }
}

TEST_F(ErddruckLasten, LineLoadCoefficientsOfAVerticalWall) {
  // Vertical line load, vertical wall, delta 0: K = tan(45 - phi/2) = 0.57735 (phi 30);
  // horizontal line load K = 1.0. The railway kind takes K_H = 1 with its own citation
  // and no vertical part of the horizontal load.
  side.wand_senkrecht = 1;
  last().x_anfang = 2.0;
  last().x_ende = 2.5;
  last().art = 1;
  last().verfahren = 3;
  last().q2 = 5.0;
  last().verteilen = 1;
  rechne(1);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(results[i].k_p, std::tan(30 * 0.017453292519943295), 1e-9);
    EXPECT_NEAR(results[i].k_h, 1.0, 1e-9);
  }
  last().art = 5;
  rechne(1);
  ASSERT_GT(n, 0);
  EXPECT_DOUBLE_EQ(results[0].k_h, 1.0);
  EXPECT_EQ(results[0].e_hl_v_oben, 0.0);
  EXPECT_GT(results[0].e_hl_h_unten, 0.0);
  ASSERT_NE(results[0].quelle[3], nullptr);
  EXPECT_STREQ(results[0].quelle[3], "Bild 2");
  EXPECT_EQ(std::string(results[0].quelle[8]).rfind("Richtlinie 836", 0), 0u);
}

TEST_F(ErddruckLasten, LineLoadOnUndrainedClay) {
  // phi 0: the slip surface of a vertical wall lies at 45 degrees, so the vertical line
  // load takes K = tan(45 - phi/2) = 1 (not the 1e16 of a slip surface at 90 degrees), and
  // the inclination of the at-rest pressure of both editions is 0 (no NaN).
  side.schichten[0].phi = 0.0;
  side.schichten[0].kohaesion = 20.0;
  side.wand_senkrecht = 1;
  last().x_anfang = 2.0;
  last().x_ende = 2.5;
  last().art = 1;
  last().verteilen = 1;
  for (int edition : {0, 1}) {
    for (int verfahren : {3, 4}) {
      side.k0_variante = edition;
      last().verfahren = verfahren;
      rechne(1);
      ASSERT_GT(n, 0);
      for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(results[i].k_p, 1.0, 1e-9) << edition << " " << verfahren;
        EXPECT_NEAR(results[i].k_0p, 1.0, 1e-9) << edition << " " << verfahren;
        EXPECT_NEAR(results[i].delta_k0, 0.0, 1e-12) << edition << " " << verfahren;
        EXPECT_NEAR(results[i].theta, 45.0, 1e-9) << edition << " " << verfahren;
      }
    }
  }
}

TEST_F(ErddruckLasten, StripInsideTheSlipWedgeMatchesCoulomb) {
  // A strip q 10 from 2 m to 4 m lies inside the active wedge of the 10 m sand (phi 30,
  // delta 0; the wedge reaches 10 / tan 60 = 5.77 m). Coulomb's wedge with the strip's
  // weight V = q B = 20 kN/m added gives Delta E_h = V tan(theta - phi) = 20 tan 30
  // = 11.547 kN/m. With the default method the figure (a triangle between the friction
  // and slip lines, or the rectangle of a line load) carries exactly that total.
  last().x_anfang = 2.0;
  last().x_ende = 4.0;
  last().verfahren = 0;
  last().verteilen = 1;
  for (int art : {0, 1}) {
    last().art = art;
    rechne(1);
    ASSERT_GT(n, 0) << art;
    EXPECT_NEAR(flaeche_q(), 20.0 * std::tan(30 * 0.017453292519943295), 1e-9) << art;
    EXPECT_NEAR(results[0].tiefe_oben, 2.0 * std::tan(30 * 0.017453292519943295), 1e-9) << art;
    EXPECT_NEAR(results[n - 1].tiefe_unten, 4.0 * std::tan(60 * 0.017453292519943295), 1e-9)
        << art;
  }
}

// A strip 2 m wide (q 10) at the distance a from the wall of the 10 m sand (phi 30, delta 0).
// Hand value: Coulomb's plane wedge at theta = 45 + phi/2 = 60 degrees with the whole strip
// inside it, Delta E_h = V tan(theta - phi) = q B tan 30 = 11.547 kN/m, as long as the slip
// surface from the strip's far edge reaches the wall above the foot ((a + 2) tan 60 < 10).
// For a narrow strip far from the wall (the slip line from its near edge reaches the wall
// below the friction line from its far edge, a > 1 m here) the line-load rule carries that
// total; a wide strip near the wall takes DIN 4085's figure of area loads, whose ordinate
// never exceeds the unbounded load's K q = 10/3 (the line-load rule's triangle would exceed
// it by 2 tan 60 / (tan 30 + tan 60) = 1.5 times): it starts as DIN 4085's figure of a load
// at a distance (0 at the friction line a tan 30, K q from the slip line a tan 60 down) and
// carries the wedge's total as well. The two rules meet where one takes over from the other
// and the strip loads the wall no less as it moves towards it. (The earlier trapezoid of two
// loads at a distance, K q B (tan 30 + tan 60) / 2 = 7.698, fell by a third at a = 1 m.)
TEST_F(ErddruckLasten, StripNearTheWallLoadsItAsTheWedgeWithTheStripInside) {
  const double tan30 = std::tan(30 * 0.017453292519943295);
  const double tan60 = std::tan(60 * 0.017453292519943295);
  last().x_ende = 2.0;
  last().verfahren = 0;
  last().verteilen = 1;
  last().art = 0;
  auto resultant = [&](double a) {
    last().x_anfang = a;
    last().x_ende = a + 2.0;
    rechne(1);
    return flaeche_q();
  };
  for (double a : {0.0, 0.5, 0.99, 1.01, 2.0}) {
    SCOPED_TRACE(a);
    EXPECT_NEAR(resultant(a), 20.0 * tan30, 1e-6);
    if (a > 0.0 && a < 1.0) {
      // The start: 0 at a tan 30, K q at a tan 60, and never more than K q.
      ASSERT_GT(n, 0);
      EXPECT_NEAR(results[0].tiefe_oben, a * tan30, 1e-9);
      EXPECT_NEAR(results[0].e_q_h_oben, 0.0, 1e-9);
      for (int i = 0; i < n; ++i) {
        EXPECT_LE(results[i].e_q_h_oben, 10.0 / 3.0 + 1e-9);
        EXPECT_LE(results[i].e_q_h_unten, 10.0 / 3.0 + 1e-9);
        if (std::fabs(results[i].tiefe_unten - a * tan60) < 1e-9) {
          EXPECT_NEAR(results[i].e_q_h_unten, 10.0 / 3.0, 1e-9);
        }
      }
      EXPECT_NEAR(results[n - 1].tiefe_unten, (a + 2.0) * tan60, 1e-9);
    }
  }
  // Moving the strip towards the wall never lowers its resultant, past the foot included.
  double farther = resultant(6.0);
  for (int k = 119; k >= 0; --k) {
    const double here = resultant(0.05 * k);
    EXPECT_GE(here, farther - 1e-9) << "a = " << 0.05 * k;
    farther = here;
  }
}

// A block load of width b = 1 m from 1 m to 2 m spreads sideways at the entered angle on its
// way to the wall: its intensity there is q b / (b + 2 x_e tan angle), by hand 10 / 5 = 2 at
// 45 degrees and 10 / (1 + 4 tan 30) = 3.0217 at 30 degrees; as a narrow strip its resultant
// is that intensity times B tan 30 (the Coulomb wedge of the strip above). Angles outside
// the 30 to 45 degrees the setting allows are taken at the nearer limit.
TEST_F(ErddruckLasten, BlockLoadSpreadsAtTheEnteredAngle) {
  const double tan30 = std::tan(30 * 0.017453292519943295);
  last().x_anfang = 1.0;
  last().x_ende = 2.0;
  last().breite = 1.0;
  last().verfahren = 0;
  last().verteilen = 1;
  last().art = 0;
  struct Row {
    double angle, intensity;
  };
  const double tan40 = std::tan(40 * 0.017453292519943295);
  const Row rows[] = {{45.0, 2.0},
                      {30.0, 10.0 / (1.0 + 4.0 * tan30)},
                      {40.0, 10.0 / (1.0 + 4.0 * tan40)},
                      {0.0, 10.0 / (1.0 + 4.0 * tan30)},
                      {60.0, 2.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.angle);
    last().ausbreitungswinkel = r.angle;
    rechne(1);
    EXPECT_NEAR(flaeche_q(), r.intensity * 1.0 * tan30, 1e-9);
  }
}

// The same block, 2 m deep from the wall's face and 1 m long along the wall, at the distance a
// from the wall (45 degrees: q' = 10 / (1 + 2 x_e)): with the whole block inside the wedge
// Coulomb's wedge gives q' B tan 30 wherever it starts, at the wall as 5 mm from it. At the
// wall the figure took the unbounded load's coefficient 1/3 instead of the line load's tan 30
// and gave q' B / 3, 42 % less than a centimetre further out.
TEST_F(ErddruckLasten, BlockLoadAtTheWallCarriesTheWedgesTotal) {
  const double tan30 = std::tan(30 * 0.017453292519943295);
  last().breite = 1.0;
  last().ausbreitungswinkel = 45.0;
  last().verfahren = 0;
  last().art = 0;
  for (int verteilen : {1, 0}) {
    last().verteilen = verteilen;
    for (double a : {0.0, 0.004, 0.006, 0.01, 0.5}) {
      SCOPED_TRACE(std::to_string(verteilen) + " " + std::to_string(a));
      last().x_anfang = a;
      last().x_ende = a + 2.0;
      rechne(1);
      const double q = 10.0 / (1.0 + 2.0 * (a + 2.0));
      EXPECT_NEAR(flaeche_q(), q * 2.0 * tan30, 1e-6);
    }
  }
}

// EAB's rectangle (kind 4) of the same 2 m strip from 2 m to 4 m: the strip's load V = q B =
// 20 kN/m spread over the depths from the start's friction line to the end's slip line, so its
// resultant is the Coulomb wedge's V tan 30 = 11.547 kN/m as with the rectangle of kind 1,
// with the shares 1 / 1 and 0.75 / 0.25 alike (they only set the slope); an unbounded load
// keeps K q. Redistributed ("mitteln"), the vertical ordinates follow the horizontal ones:
// with wall friction 20 degrees each record's e_v is e_h tan 20 (vertical wall, one layer),
// none where e_h is 0.
TEST_F(ErddruckLasten, EabRectangleOfAStripCarriesTheStripsLoad) {
  const double tan30 = std::tan(30 * 0.017453292519943295);
  last().x_anfang = 2.0;
  last().x_ende = 4.0;
  last().verfahren = 0;
  last().verteilen = 1;
  last().art = 4;
  const double shares[][2] = {{1.0, 1.0}, {0.75, 0.25}};
  for (const auto& sh : shares) {
    SCOPED_TRACE(sh[0]);
    last().anteil_1 = sh[0];
    last().anteil_2 = sh[1];
    rechne(1);
    ASSERT_GT(n, 0);
    EXPECT_NEAR(flaeche_q(), 20.0 * tan30, 1e-9);
    EXPECT_NEAR(results[0].e_q_h_oben / results[n - 1].e_q_h_unten, sh[0] / sh[1], 1e-9);
  }
  last().anteil_1 = last().anteil_2 = 1.0;
  last().x_anfang = last().x_ende = -1.0;
  last().verfahren = 1;
  rechne(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(results[0].e_q_h_oben, 10.0 / 3.0, 1e-9);

  last().x_anfang = 2.0;
  last().x_ende = 4.0;
  last().verfahren = 0;
  last().verteilen = 0;
  side.schichten[0].delta = 20.0;
  rechne(1);
  ASSERT_GT(n, 0);
  const double t20 = std::tan(20 * 0.017453292519943295);
  bool zero_seen = false;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(results[i].e_v_oben, results[i].e_h_oben * t20, 1e-9) << i;
    EXPECT_NEAR(results[i].e_v_unten, results[i].e_h_unten * t20, 1e-9) << i;
    zero_seen |= results[i].e_h_oben == 0.0;
  }
  EXPECT_TRUE(zero_seen);
}

// A load in front of the wall on the passive side of 10 m sand (phi 35, delta 0): the passive
// wedge from depth z reaches the surface at z / tan(45 - phi/2) = z / tan 27.5, so a load
// from the wall over B adds K_p q between the surface and B tan 27.5 (hand value: the
// surcharge coefficient of an unbounded load, K_p = tan^2(45 + phi/2) = 3.6902 for delta 0,
// K_p q = 73.80 for q 20) and nothing deeper, and a load from a adds it from a tan 27.5 on.
// Never more than the unbounded load's K_p q, though the friction lines (tan 35) cross the
// slip lines there; an unbounded load adds K_p q all the way down.
TEST_F(ErddruckLasten, LoadInFrontAddsAtMostTheUnboundedLoadsResistance) {
  side.schichten[0].phi = 35.0;
  last().q1 = 20.0;
  last().verfahren = 0;
  last().verteilen = 0;
  last().art = 1;
  const double kp = std::pow(std::tan((45.0 + 17.5) * 0.017453292519943295), 2.0);
  const double t = std::tan(27.5 * 0.017453292519943295);
  struct Row {
    double a, b;            // start and end (-0.01 unbounded)
    double z_oben, z_unten;
  };
  const Row rows[] = {{0.0, 3.0, 0.0, 3.0 * t}, {1.0, 3.0, 1.0 * t, 3.0 * t},
                      {0.0, -0.01, 0.0, 10.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.a);
    SCOPED_TRACE(r.b);
    last().x_anfang = r.a;
    last().x_ende = r.b;
    rechne(0);
    ASSERT_GT(n, 0);
    EXPECT_NEAR(results[0].tiefe_oben, r.z_oben, 1e-9);
    EXPECT_NEAR(results[n - 1].tiefe_unten, r.z_unten, 1e-9);
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(results[i].e_q_h_oben, kp * 20.0, 1e-3 * kp);
      EXPECT_NEAR(results[i].e_q_h_unten, kp * 20.0, 1e-3 * kp);
    }
    EXPECT_NEAR(flaeche_q(), kp * 20.0 * (r.z_unten - r.z_oben), 1e-2);
  }
}

// A horizontal load H (kN/m of wall) on a surface load acts towards the wall as the traction
// H/B over the load's width B. Coulomb's wedge takes the traction on the part of the load it
// reaches, with the coefficient of a horizontal force, DIN 4085:2017 Gl.(17): K_h =
// cos(theta - phi) cos delta / cos(theta - phi - delta), 1 for delta 0, and 0.849333 for
// phi 30, delta 20 with theta_a = 55.98 degrees (the angle that maximises the wedge's
// sin(theta - phi) / (tan theta cos(theta - phi - delta)), where K_agh = 0.2794, the
// textbook value). So a bounded load adds K_h H in total, with q or without it, and an
// unbounded one (H spread over an unbounded width) adds nothing: H never lowers the
// pressure, and more H never gives less.
TEST_F(ErddruckLasten, HorizontalLoadAddsKhTimesHOverTheLoadsWidth) {
  auto flaeche_hl = [&]() {
    double a = 0.0;
    for (int i = 0; i < n; ++i)
      a += (results[i].e_hl_h_oben + results[i].e_hl_h_unten) / 2.0 *
           (results[i].tiefe_unten - results[i].tiefe_oben);
    return a;
  };
  auto flaeche_h = [&]() { return summe_eh(); };
  struct Row {
    const char* what;
    double x_anfang, x_ende, q1, delta;
    int art;
    double k_h;  // the hand value of K_h; 0 where H adds nothing
  };
  const Row rows[] = {
      {"strip 2 m to 4 m, triangle of the line-load rule", 2.0, 4.0, 10.0, 0.0, 0, 1.0},
      {"strip 2 m to 4 m, rectangle", 2.0, 4.0, 10.0, 0.0, 1, 1.0},
      {"strip from the wall to 3 m", -1.0, 3.0, 10.0, 0.0, 0, 1.0},
      {"strip 2 m to 4 m without q", 2.0, 4.0, 0.0, 0.0, 0, 1.0},
      {"strip 2 m to 4 m, wall friction 20", 2.0, 4.0, 10.0, 20.0, 1, 0.849333},
      {"unbounded from the wall", -1.0, -1.0, 10.0, 0.0, 0, 0.0},
      {"unbounded from 2 m", 2.0, -1.0, 10.0, 20.0, 0, 0.0},
  };
  last().verteilen = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    last().x_anfang = r.x_anfang;
    last().x_ende = r.x_ende;
    last().q1 = r.q1;
    last().art = r.art;
    last().verfahren = r.x_ende < 0.0 ? 1 : 0;
    side.schichten[0].delta = r.delta;
    last().q2 = 0.0;
    rechne(1);
    const double ohne = flaeche_h();
    double vorher = ohne;
    for (double h : {0.5, 2.67, 3.0, 6.0, 20.0}) {
      last().q2 = h;
      rechne(1);
      ASSERT_GT(n, 0) << h;
      EXPECT_NEAR(flaeche_hl(), r.k_h * h, 1e-6 * (1.0 + h)) << h;
      EXPECT_NEAR(flaeche_h(), ohne + r.k_h * h, 1e-6 * (1.0 + h)) << h;
      EXPECT_GE(flaeche_h(), vorher - 1e-9) << h;
      vorher = flaeche_h();
      for (int i = 0; i < n; ++i) {
        EXPECT_GE(results[i].e_hl_h_oben, 0.0) << h;
        EXPECT_GE(results[i].e_hl_h_unten, 0.0) << h;
      }
    }
    // A negative H is no load.
    last().q2 = -5.0;
    rechne(1);
    EXPECT_NEAR(flaeche_hl(), 0.0, 1e-12);
  }
  // In front of the wall H alone keeps the total it has with q: K_h H over the figure.
  last().x_anfang = 0.0;
  last().x_ende = 3.0;
  last().art = 1;
  last().q2 = 6.0;
  side.schichten[0].delta = 0.0;
  last().q1 = 10.0;
  rechne(0);
  const double mit_q = flaeche_hl();
  last().q1 = 0.0;
  rechne(0);
  EXPECT_GT(mit_q, 0.0);
  EXPECT_NEAR(flaeche_hl(), mit_q, 1e-9);
  EXPECT_NEAR(flaeche_q(), 0.0, 1e-12);
}

// An unbounded surcharge from a distance a reaches the wall between its friction line
// (a tan 30) and its slip line (a tan 60, phi 30, delta 0). Where the slip line reaches the
// wall within a millimetre of the layer boundary at 5 m, the figure takes the boundary: no
// piece thinner than a millimetre is left (two beam nodes that close make the wall's system
// singular), and the resultant moves by no more than the figure did.
TEST_F(ErddruckLasten, FigureDepthsWithinAMillimetreOfALayerBoundaryTakeIt) {
  make({5.0, 5.0}, 0, 1);
  last().q1 = 10.0;
  last().verfahren = 1;
  last().verteilen = 1;
  last().x_ende = -1.0;
  const double tan60 = std::tan(60 * 0.017453292519943295);
  last().x_anfang = 5.0 / tan60;
  rechne(1);
  const double at_boundary = flaeche_q();
  for (double d : {-0.0009, -0.0005, 0.0005, 0.0009, 0.002}) {
    SCOPED_TRACE(d);
    last().x_anfang = (5.0 + d) / tan60;
    rechne(1);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
      const double h = results[i].tiefe_unten - results[i].tiefe_oben;
      EXPECT_TRUE(h <= 0.0 || h >= 0.001 - 1e-12) << i << " " << h;
    }
    EXPECT_NEAR(flaeche_q(), at_boundary, 10.0 / 3.0 * std::fabs(d) + 1e-9);
  }
}

// A strip 2 m wide (q 10) moved away from the wall in 1 cm steps across the place where the
// wide strip's figure near the wall hands over to the line-load rule (a = 1 m for phi 30,
// delta 0, where the start's slip line a tan 60 meets the end's friction line (a + 2) tan
// 30), in the 10 m sand, with wall friction 0 and 20 degrees: the two rules meet in the same
// trapezoid, so the resultant (Coulomb's V tan(theta - phi) = 11.547 kN/m for delta 0) and
// its moment about the foot move by under 2 % per centimetre. Lengthened from 1 m behind the
// wall, a strip never loads the wall less, averaged over the layers ("mitteln") or layer by
// layer, in one layer or in two (sand phi 30 over sand phi 35), its slip line past the foot
// included: averaging keeps the resultant of the layer-by-layer figure and spreads it as the
// whole figure's trapezoid, of which the part above the foot stays.
TEST_F(ErddruckLasten, StripsAcrossTheirRulesMoveLittleAndGrowWithTheirLength) {
  auto resultant = [&](double* moment) {
    double e = 0.0, m = 0.0;
    for (int i = 0; i < n; ++i) {
      const double a = (results[i].e_h_oben + results[i].e_h_unten) / 2.0 *
                       (results[i].tiefe_unten - results[i].tiefe_oben);
      e += a;
      m += a * (10.0 - results[i].angriffspunkt);
    }
    *moment = m;
    return e;
  };
  last().verfahren = 0;
  last().art = 0;
  last().verteilen = 1;
  for (double delta : {0.0, 20.0}) {
    SCOPED_TRACE(delta);
    side.schichten[0].delta = delta;
    double e_vorher = 0.0, m_vorher = 0.0;
    for (int k = 50; k <= 200; ++k) {
      last().x_anfang = 0.01 * k;
      last().x_ende = 0.01 * k + 2.0;
      rechne(1);
      double m = 0.0;
      const double e = resultant(&m);
      if (delta == 0.0) {
        EXPECT_NEAR(e, 20.0 * std::tan(30 * 0.017453292519943295), 1e-6) << k;
      }
      if (k > 50) {
        EXPECT_NEAR(e, e_vorher, 0.02 * e_vorher) << k;
        EXPECT_NEAR(m, m_vorher, 0.02 * m_vorher) << k;
      }
      e_vorher = e;
      m_vorher = m;
    }
  }
  side.schichten[0].delta = 0.0;
  for (int layers : {1, 2}) {
    if (layers == 2) {
      make({4.0, 6.0}, 0, 1);
      last().q1 = 10.0;
      last().verfahren = 0;
      last().art = 0;
      side.schichten[1].phi = 35.0;
    }
    for (int verteilen : {1, 0}) {
      SCOPED_TRACE(layers);
      SCOPED_TRACE(verteilen);
      last().verteilen = verteilen;
      double e_vorher = 0.0, m_vorher = 0.0;
      for (int k = 10; k <= 80; ++k) {
        last().x_anfang = 1.0;
        last().x_ende = 1.0 + 0.1 * k;
        rechne(1);
        double m = 0.0;
        const double e = resultant(&m);
        EXPECT_GE(e, e_vorher - 1e-9) << k;
        // Averaged over two layers of different coefficients, the load that grows into the
        // lower layer (the smaller K) lowers the mean coefficient, so the moment may give up
        // its last digits (0.04 % here) while the resultant grows.
        if (layers == 1 || verteilen == 1) {
          EXPECT_GE(m, m_vorher - 1e-9) << k;
        } else {
          EXPECT_GE(m, m_vorher * (1.0 - 1e-3)) << k;
        }
        e_vorher = e;
        m_vorher = m;
        if (verteilen == 0) {
          // The same load layer by layer: the averaging keeps its resultant.
          last().verteilen = 1;
          rechne(1);
          double m1 = 0.0;
          EXPECT_NEAR(resultant(&m1), e, 1e-9 * (1.0 + e)) << k;
          // In one layer (one coefficient) the average is the figure itself, past the foot
          // too.
          if (layers == 1) {
            EXPECT_NEAR(m1, m, 1e-9 * (1.0 + m)) << k;
          }
          last().verteilen = 0;
        }
      }
    }
  }
}

TEST_F(ErddruckLasten, RedistributionKeepsTheTotal) {
  // A bounded surcharge 2 m to 4 m from the wall: spread as a trapezoid of the same area.
  last().x_anfang = 2.0;
  last().x_ende = 4.0;
  last().verteilen = 1;
  rechne(1);
  ASSERT_GT(n, 0);
  const double figur = flaeche_q();
  last().verteilen = 0;
  rechne(1);
  ASSERT_GT(n, 0);
  EXPECT_NEAR(flaeche_q(), figur, 1e-9 * figur);
  EXPECT_GT(figur, 0.0);
}

TEST_F(ErddruckLasten, LoadsThatCannotAct) {
  struct Row {
    const char* what;
    double x_anfang, x_ende, q1, q2;
  };
  const Row rows[] = {{"equal bounded start and end", 3.0, 3.0, 10.0, 0.0},
                      {"no load", -1.0, -1.0, 0.0, 0.004}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    last().x_anfang = r.x_anfang;
    last().x_ende = r.x_ende;
    last().q1 = r.q1;
    last().q2 = r.q2;
    rechne(1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(results, nullptr);
  }
}

TEST_F(ErddruckLasten, StripLoadSetsItsFlag) {
  last().x_anfang = 1.0;
  last().x_ende = 2.0;
  last().breite = 1.0;
  rechne(1);
  EXPECT_EQ(Get_Erddruck_Streifen(), 1);
  EXPECT_EQ(Get_Erddruck_Bereich(), 0);
  EXPECT_DOUBLE_EQ(Calc_Streifen_Ersatzbreite(10.0, 2.0, 1.0), 5.0);
  EXPECT_DOUBLE_EQ(Calc_Streifen_Intensitaet(10.0, 2.0, 1.0), 2.0);
}

TEST_F(ErddruckLasten, PressureOverADepthRange) {
  struct Row {
    const char* what;
    double z_a, z_b, s_1, s_2;
    int n;
    double e_oben, e_unten;  // at the top of the first and the bottom of the last piece
  };
  const Row rows[] = {
      {"water from 2 m", 2.0, 10.0, 10.0, 0.0, 1, 0.0, 80.0},
      {"limits reversed: -s_2 between, s_1 - s_2 below", 6.0, 2.0, 10.0, 4.0, 2, 0.0,
       -16.0 + 6.0 * 4.0},
      {"below the foot", 12.0, 14.0, 10.0, 0.0, 0, 0.0, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Free_Erddruck_Schichtergebnisse(n, &results);
    n = Calc_Erddruck_Tiefenbereich(&side, &params, r.z_a, r.z_b, r.s_1, r.s_2, &results);
    ASSERT_EQ(n, r.n);
    if (n == 0) continue;
    EXPECT_NEAR(results[0].tiefe_oben, 2.0, 1e-12);
    EXPECT_NEAR(results[0].e_w_oben, r.e_oben, 1e-9);
    EXPECT_NEAR(results[n - 1].tiefe_unten, 10.0, 1e-12);
    EXPECT_NEAR(results[n - 1].e_w_unten, r.e_unten, 1e-9);
  }
}

TEST_F(ErddruckLasten, AppendingNothingKeepsTheArray) {
  EXPECT_EQ(Append_Erddruck_Ergebnisse(0, &results, 0, nullptr), 0);
  n = Calc_Erddruck_Tiefenbereich(&side, &params, 2.0, 10.0, 10.0, 0.0, &results);
  ErddruckSchichtErgebnis* alt = results;
  EXPECT_EQ(Append_Erddruck_Ergebnisse(n, &results, 0, nullptr), n);
  EXPECT_EQ(results, alt);
  ErddruckSchichtErgebnis* more = nullptr;
  const int m = Calc_Erddruck_Tiefenbereich(&side, &params, 2.0, 10.0, 10.0, 0.0, &more);
  n = Append_Erddruck_Ergebnisse_Skaliert(n, &results, m, more, 2.0);
  Free_Erddruck_Schichtergebnisse(m, &more);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(results[1].e_w_unten, 160.0, 1e-9);
  EXPECT_NEAR(results[0].e_w_unten, 80.0, 1e-9);
}

}  // namespace
