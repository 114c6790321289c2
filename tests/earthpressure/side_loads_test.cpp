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
