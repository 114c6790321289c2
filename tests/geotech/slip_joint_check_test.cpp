// Deep slip joint: one slip body against a hand computation, the order of the bodies of
// several anchors, the effectiveness of unselected anchors, and the cases without a body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "geotech/slip_joint_check.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "printlist/writer.h"
#include "slip_joint_fixture.h"

namespace {

TEST_F(GleitfugeTest, SingleAnchorMatchesHandComputation) {
  // Hand computation: anchoring point (9 - 2/2, 3) = (8, 3); joint from (0, 5) to (8, 3):
  // theta = atan(2/8) = 14.036 deg; G = 18 * 8 * 4 = 576 (mean height 4 m);
  // E_1h = 1/2 * 18 * 3^2 * K_a, K_a = tan^2(30) = 1/3 (delta 0) -> 27.0;
  // Q_h = tan(30 - 14.036) * 576 = 164.77; mögl A_h = 50 - 27 + 164.77 = 187.77 kN/m;
  // eta = 187.77 / 100 = 1.878; eta / 1.5 = 1.252; utilisation 1 / eta = 0.533 and the
  // result 1 / 1.252 = 0.799; partial factor 1.4: 187.77 / 1.4 / 100 = 1.341 -> 0.746.
  anlegen(1);
  const double theta = std::atan(2.0 / 8.0) * 57.29577951308232;
  const double q_h = std::tan((30.0 - theta) * 0.017453292519943295) * 576.0;
  EXPECT_NEAR(theta, 14.036, 5e-4);
  EXPECT_NEAR(q_h, 164.77, 5e-3);

  struct Fall {
    int norm;
    double faktor;
    double verhaeltnis, norm_verhaeltnis, ergebnis;
  };
  for (const Fall f : {Fall{0, 1.5, 1.878, 1.252, 0.799}, Fall{2, 1.4, 1.341, 1.341, 0.746}}) {
    SCOPED_TRACE(f.norm);
    d.norm = f.norm;
    d.sicherheit[0] = f.faktor;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 0);
    ASSERT_TRUE(k.gueltig);
    double g = 0.0;
    for (const Lamelle& s : k.lamellen) {
      g += s.g;
      EXPECT_NEAR(s.theta, theta, 1e-9);
    }
    EXPECT_NEAR(g, 576.0, 1e-6);
    EXPECT_NEAR(k.e_1h, 27.0, 1e-6);
    EXPECT_NEAR(k.e_1v, 0.0, 1e-9);
    EXPECT_NEAR(k.summe_q_h, q_h, 1e-6);
    EXPECT_NEAR(k.moegl_a_h, 187.77, 5e-3);
    EXPECT_NEAR(k.summe_vorh_a_h, 100.0, 1e-9);
    EXPECT_NEAR(k.verhaeltnis, f.verhaeltnis, 5e-4);
    EXPECT_NEAR(k.verhaeltnis_norm, f.norm_verhaeltnis, 5e-4);
    EXPECT_NEAR(ergebnis, f.ergebnis, 5e-4);
  }
}

TEST_F(GleitfugeTest, ThreeAnchorsGiveSevenBodiesInCountingOrder) {
  // Anchoring points (8, 3), (10, 3.5), (6, 4): a slip line through (10, 3.5) and then
  // (8, 3) would turn back towards the wall, so {0,1} and {0,1,2} do not form; they keep
  // their place without a running number.
  anlegen(3);
  d.anker[1].laenge = 11.0;
  d.anker[2].laenge = 7.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  const GleitfugeKollektiv* kol = nullptr;
  ASSERT_EQ(Get_Gleitfuge_Kollektive(&kol), 1);
  ASSERT_EQ(kol[0].koerper.size(), 7u);
  const unsigned char auswahl[7][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1},
                                       {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  const int nummer[7] = {1, 2, 0, 3, 4, 5, 0};
  double kleinste = 1e100;
  int massgebend = -1;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const Gleitkoerper& b = kol[0].koerper[k];
    EXPECT_EQ(std::memcmp(b.auswahl.data(), auswahl[k], 3), 0);
    EXPECT_EQ(b.gueltig, nummer[k] > 0 ? 1 : 0);
    EXPECT_EQ(b.nummer, nummer[k]);
    if (b.gueltig && b.verhaeltnis_norm < kleinste) {
      kleinste = b.verhaeltnis_norm;
      massgebend = k;
    }
  }
  int c = 0, b = 0;
  EXPECT_EQ(Find_Gleitfuge_Massgebend(&c, &b), kleinste);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(b, massgebend);
  EXPECT_NEAR(ergebnis, 1.0 / kleinste, 1e-12);
}

TEST_F(GleitfugeTest, UnselectedAnchorCountsByItsShareOnlyInProportionalMode) {
  // Anchor 1 (head depth 3.5, length 8, grouted 4) crosses the slip line of body {0},
  // y = 5 - x/4, at x = 6, the middle of its minimum anchoring length 4..8: f = 0.5.
  anlegen(2);
  d.anker[1].laenge = 8.0;
  d.anker[1].verpresslaenge = 4.0;
  for (const int modus : {0, 1}) {
    SCOPED_TRACE(modus);
    d.anteil_modus = modus;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 0);
    // The share belongs to the body's geometry, whichever mode counts it.
    ASSERT_EQ(k.wirksamkeit.size(), 2u);
    EXPECT_EQ(k.wirksamkeit[0], 1.0);
    EXPECT_NEAR(k.wirksamkeit[1], 0.5, 1e-9);
    EXPECT_NEAR(k.anker[1].f_a, modus == 0 ? 0.0 : 0.5, 1e-9);
    EXPECT_NEAR(k.summe_vorh_a_h, modus == 0 ? 100.0 : 150.0, 1e-9);
  }
}

TEST_F(GleitfugeTest, LongSpacingReducesThePossibleAnchorForce) {
  // r = min(1, (l_r / 2) / a): spacing 3 with l_r 4 gives 2/3, spacing 2 gives 1.
  struct Fall {
    double abstand, r;
  };
  for (const Fall f : {Fall{3.0, 2.0 / 3.0}, Fall{2.0, 1.0}}) {
    SCOPED_TRACE(f.abstand);
    anlegen(1);
    d.anker[0].abstand = f.abstand;
    d.anker[0].verpresslaenge = 4.0;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    EXPECT_NEAR(Get_Gleitfuge_Ankergeometrie(0)->r, f.r, 1e-12);
    const Gleitkoerper& k = koerper(0, 0);
    EXPECT_NEAR(k.f_ma_red, f.r, 1e-12);
    EXPECT_NEAR(k.moegl_a_h_red, f.r * k.moegl_a_h, 1e-9);
    Reset_Gleitfuge_Modul();
    Free_Gleitfuge_Daten(&d);
  }
}

TEST_F(GleitfugeTest, SinglePlatesMoveTheSubstituteWallTowardsTheWall) {
  // Plate of height 1 at the end of a 8 m rod at depth 3: lower edge (8, 3.5). Single
  // plates of width 1 at spacing 2.5 stand in for a wall (2.5 - 1) / 2 = 0.75 m closer.
  anlegen(1);
  d.anker[0].art = 1;
  d.anker[0].laenge = 8.0;
  d.anker[0].platte_hoehe = 1.0;
  d.anker[0].platte_breite = 1.0;
  d.anker[0].abstand = 2.5;
  for (const int durchgehend : {0, 1}) {
    SCOPED_TRACE(durchgehend);
    d.anker[0].durchgehend = durchgehend;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 0);
    const double x_sw = durchgehend ? 8.0 : 7.25;
    ASSERT_EQ(k.x.size(), 3u);
    EXPECT_NEAR(k.x[1], x_sw, 1e-9);
    EXPECT_NEAR(k.y[1], 5.0 - 1.5 * x_sw / 8.0, 1e-9);  // on the line (0, 5) - (8, 3.5)
    EXPECT_NEAR(k.x[2], x_sw, 1e-9);
    EXPECT_NEAR(k.y[2], 0.0, 1e-9);
  }
}

TEST_F(GleitfugeTest, SlicesReachFromTheZeroShearPointToTheSubstituteWall) {
  // Kranz's formula slice by slice, Q_h = tan(phi - theta) * G with the inclination 0:
  // - ground falling 1 m over the first 4 m: joint (0, 5) - (8, 3), theta = atan(2/8);
  //   G = 18 * (4.5 - 0.5) * 4 + 18 * (3.5 - 1) * 4 = 288 + 180 = 468,
  //   E_1h = 1/2 * 18 * 2^2 / 3 = 12, Q_h = tan(15.964 deg) * 468 = 133.877,
  //   mögl A_h = 50 - 12 + 133.877 = 171.877;
  // - wall inclined by atan(0.1): zero-shear point (-0.5, 5), head (-0.3, 3), anchoring
  //   point (8, 3), theta = atan(2/8.5) = 13.2405 deg; the triangle in front of x = 0 weighs
  //   18 * (5 + 4.88235)/2 * 0.5/2 = 22.235, the rest 18 * 3.94118 * 8 = 567.529,
  //   Q_h = tan(16.7595 deg) * 589.765 = 177.605, mögl A_h = 50 - 27 + 177.605 = 200.605.
  struct Fall {
    const char* name;
    double dx, dy, wandneigung, laenge, x_null, g, moegl;
  };
  const Fall faelle[] = {
      {"falling ground", 4.0, 1.0, 0.0, 9.0, 0.0, 468.0, 171.877},
      {"inclined wall", 20.0, 0.0, 5.710593137499643, 9.3, -0.5, 589.765, 200.605},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    anlegen(1);
    d.dx[0] = f.dx;
    d.dy[0] = f.dy;
    d.wandneigung = f.wandneigung;
    d.anker[0].laenge = f.laenge;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 0);
    ASSERT_EQ(k.lamellen.size(), 2u);
    EXPECT_NEAR(k.lamellen.front().x_links, f.x_null, 1e-9);
    EXPECT_NEAR(k.lamellen.back().x_rechts, 8.0, 1e-9);
    EXPECT_NEAR(k.lamellen[0].g + k.lamellen[1].g, f.g, 5e-3);
    EXPECT_NEAR(k.moegl_a_h, f.moegl, 5e-3);
    Reset_Gleitfuge_Modul();
    Free_Gleitfuge_Daten(&d);
  }
}

TEST_F(GleitfugeTest, LayeredGroundWithWaterAndWallFrictionMatchesAnIndependentRecomputation) {
  // Rising ground (0 -> -1 m between x 3 and 5), two layers (19/10, 32.5 deg over 20/11,
  // 27.5 deg from 5 m), water at 2.5 m, two grouted anchors inclined 20 deg with wall
  // friction 2/3 phi behind the substitute wall, a permanent and a variable surcharge.
  // Body {1} (joint (0, 7) - (5.6382, 6.5521)): E_1h and E_1v from Coulomb's closed form for
  // a vertical wall and level ground, K_agh = cos^2 phi / (1 + sqrt(sin(phi + delta) sin phi
  // / cos delta))^2 = 0.25064 and 0.31094, over the layer and water steps: 126.949 and
  // 47.252; the wedge angle from maximising Coulomb's wedge force (54.498 deg in the lower,
  // 57.466 deg in the upper layer) ends the wedge at x 6.7454 and 10.5729. The rest of the
  // body follows from a step-by-step recomputation of the method written apart from this code:
  // anchor 0 keeps 0.59569 of its minimum anchoring length inside, f_mA,red 0.87432,
  // ΣQ_h 221.984, mögl A_h 215.035 and mögl A_h,d / Σ vorh A_h = 0.66035.
  Init_Gleitfuge_Daten(&d, 3, 2, 2, 1);
  const double dx[3] = {3.0, 2.0, 20.0}, dy[3] = {0.0, -1.0, 0.0};
  std::copy(dx, dx + 3, d.dx);
  std::copy(dy, dy + 3, d.dy);
  d.schichten[0] = GleitfugeSchicht{5.0, 19.0, 10.0, 32.5, 0.0, 2.0 / 3.0};
  d.schichten[1] = GleitfugeSchicht{1.0, 20.0, 11.0, 27.5, 0.0, 2.0 / 3.0};
  d.wasserstand = 2.5;
  d.tiefe_querkraft_null[0] = 7.0;
  d.anker[0] = GleitfugeAnker{0, 2.0, 2.0, 10.0, 0, 20.0, 5.0, 0.5, 4.0, 0, 1.0, 1.0};
  d.anker[1] = GleitfugeAnker{0, 2.5, 2.5, 8.0, 0, 20.0, 2.5, 0.0, 4.0, 0, 1.0, 1.0};
  d.e_ah[0] = 120.0;
  d.e_av[0] = 25.0;
  const double kraft_d[2] = {270.0, 340.0};
  std::copy(kraft_d, kraft_d + 2, d.ankerkraft_d);
  d.norm = 2;
  d.sicherheit[0] = 1.4;
  Create_Gleitfuge_Auflasten(2, &d.kollektive[0].auflasten);
  d.kollektive[0].n_auflasten = 2;
  d.kollektive[0].auflasten[0] = GleitfugeAuflast{1, 0.0, 3.0, 0.0, 0.0, 10.0};
  d.kollektive[0].auflasten[1] = GleitfugeAuflast{0, 3.0, 5.0, 0.0, -1.0, 20.0};
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  const Gleitkoerper& k = koerper(0, 1);
  ASSERT_TRUE(k.gueltig);
  EXPECT_NEAR(k.e_1h, 126.949, 1e-3);
  EXPECT_NEAR(k.e_1v, 47.252, 1e-3);
  ASSERT_EQ(k.x_erw.size(), 4u);
  EXPECT_NEAR(k.x_erw[2], 6.7454, 1e-4);
  EXPECT_NEAR(k.x_erw[3], 10.5729, 1e-4);
  EXPECT_NEAR(k.anker[0].f_a, 0.59569, 1e-5);
  EXPECT_NEAR(k.f_ma_red, 0.87432, 1e-5);
  EXPECT_NEAR(k.summe_q_h, 221.984, 1e-3);
  EXPECT_NEAR(k.moegl_a_h, 215.035, 1e-3);
  EXPECT_NEAR(k.verhaeltnis_norm, 0.66035, 1e-5);
  // The permanent load counts in both sums, the variable one (joint flatter than phi) only
  // in P_v: the whole 10 * 3 + 20 * 2 lies inside the body.
  double p_v = 0.0, p_v_cal = 0.0;
  for (const Lamelle& s : k.lamellen) {
    p_v += s.p_v;
    p_v_cal += s.p_v_cal;
  }
  EXPECT_NEAR(p_v, 70.0, 1e-9);
  EXPECT_NEAR(p_v_cal, 30.0, 1e-9);
}

TEST_F(GleitfugeTest, SurchargeInTheGroundCountsOnlyAboveTheJoint) {
  // One slice over the joint y = 5 - x/4 (0..8 m); a surcharge of 10 kN/m² on a line in the
  // ground that crosses the joint at (4, 4) acts only on its 4 m above the joint: 40 kN/m,
  // whether the part below lies at the far end or at the start. A load wholly below the
  // joint adds nothing.
  struct Fall {
    const char* name;
    double y1, y2, p_v;
  };
  for (const Fall f : {Fall{"level at 4 m", 4.0, 4.0, 40.0},
                       Fall{"rising 6 -> 2 m", 6.0, 2.0, 40.0},
                       Fall{"below the joint", 6.0, 4.0, 0.0}}) {
    SCOPED_TRACE(f.name);
    anlegen(1);
    Create_Gleitfuge_Auflasten(1, &d.kollektive[0].auflasten);
    d.kollektive[0].n_auflasten = 1;
    d.kollektive[0].auflasten[0] = GleitfugeAuflast{1, 0.0, 8.0, f.y1, f.y2, 10.0};
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 0);
    ASSERT_EQ(k.lamellen.size(), 1u);
    EXPECT_NEAR(k.lamellen[0].p_v, f.p_v, 1e-9);
    EXPECT_NEAR(k.lamellen[0].p_v_cal, f.p_v, 1e-9);
    Reset_Gleitfuge_Modul();
    Free_Gleitfuge_Daten(&d);
  }
}

TEST_F(GleitfugeTest, InclinedAnchorAndCohesionMatchAnIndependentRecomputation) {
  // Wall inclined 5 deg, zero-shear point (-0.6124, 7), one anchor at 2 m inclined 15 deg
  // (anchoring point (7.0695, 3.9411)), sand (18, 30 deg) over clay (20, 25 deg, c 10) from
  // 5 m, E_ah 90, E_av 10, standard 0 with eta_erf 1.5. The joint lies in the clay from the
  // wall to x 4.4103, so ΣC_h = c * Σb = 10 * (4.4103 + 0.6124) = 50.227; E_1h =
  // 1/2 * 18 * 3.9411^2 / 3 = 46.598 (no wall friction). ΣG 755.171, ΣQ_h 58.547 (with the
  // sin(alpha_cal) terms of C_h and E_h), mögl A_h 152.176 and eta / eta_erf 1.05030 from the
  // step-by-step recomputation written apart from this code.
  Init_Gleitfuge_Daten(&d, 1, 2, 1, 1);
  d.dx[0] = 30.0;
  d.schichten[0] = GleitfugeSchicht{5.0, 18.0, 10.0, 30.0, 0.0, 2.0 / 3.0};
  d.schichten[1] = GleitfugeSchicht{1.0, 20.0, 11.0, 25.0, 10.0, 2.0 / 3.0};
  d.wandneigung = 5.0;
  d.tiefe_querkraft_null[0] = 7.0;
  d.anker[0] = GleitfugeAnker{0, 2.0, 1.5, 9.0, 1, 15.0, 2.5, 0.0, 3.0, 0, 1.0, 1.0};
  d.e_ah[0] = 90.0;
  d.e_av[0] = 10.0;
  d.ankerkraft_k[0] = 150.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  const Gleitkoerper& k = koerper(0, 0);
  ASSERT_TRUE(k.gueltig);
  double g = 0.0;
  for (const Lamelle& s : k.lamellen) g += s.g;
  EXPECT_NEAR(g, 755.171, 1e-3);
  EXPECT_NEAR(k.summe_c_h, 50.227, 1e-3);
  EXPECT_NEAR(k.e_1h, 46.598, 1e-3);
  EXPECT_NEAR(k.summe_q_h, 58.547, 1e-3);
  EXPECT_NEAR(k.moegl_a_h, 152.176, 1e-3);
  EXPECT_NEAR(k.verhaeltnis_norm, 1.05030, 1e-5);
  EXPECT_NEAR(ergebnis, 1.0 / 1.05030, 1e-5);
}

TEST_F(GleitfugeTest, BodyOfAnchorsOfDifferentInclinationTakesTheirResultantDirection) {
  // Zero-shear point (0, 8); anchor 0 from a head at 2 m with 8 m to the middle of its grouted
  // length and 20 kN, anchor 1 from 4 m with 6 m and 200 kN (spacing 1, no wall friction,
  // standard 0). Hand computation of body {0, 1}, Kranz's slices with
  // Q_h,i = sin(phi - theta_i) / cos(phi - theta_i - alpha) * [G_i cos alpha - E_h,i sin alpha]
  // (E_h,1 = E_ah = 50, E_h,2 = -E_1h, E_1h = 1/2 * 18 * y_P0^2 / 3):
  // - anchor 0 at 15 deg, anchor 1 at 25 deg: P0 (7.7274, 4.0706), P1 (5.4378, 6.5357);
  //   vorh A_h 19.319 + 181.262 = 200.580, resultant tan alpha = (19.319 tan 15 + 181.262
  //   tan 25) / 200.580: alpha 24.094 deg; G 711.387 and 218.553, theta 15.071 and 47.115 deg,
  //   E_1h 49.708: Q_h 164.138 and -85.984, mögl A_h 78.446, eta 0.39110. In the direction of
  //   the first anchor (15 deg) it would be 0.47942, 23 % too safe.
  // - anchor 0 at 25 deg, anchor 1 at 15 deg: P0 (7.2505, 5.3809), P1 (5.7956, 5.5529);
  //   vorh A_h 18.126 + 193.185 = 211.311, alpha 15.906 deg; G 706.920 and 143.170, theta
  //   22.891 and 6.741 deg, E_1h 86.864: Q_h 83.421 and 64.301, mögl A_h 110.858, eta 0.52462
  //   (0.51806 at the first anchor's 25 deg).
  struct Fall {
    double neigung_0, neigung_1;
    double alpha, moegl_a_h, eta;
  };
  for (const Fall f : {Fall{15.0, 25.0, 24.094342, 78.44612, 0.391096},
                       Fall{25.0, 15.0, 15.905658, 110.85762, 0.524618}}) {
    SCOPED_TRACE(f.neigung_0);
    Free_Gleitfuge_Daten(&d);
    anlegen(2);
    d.tiefe_querkraft_null[0] = 8.0;
    d.anker[0].tiefe_schritt = 2.0;
    d.anker[1].tiefe_schritt = 2.0;
    d.anker[0].laenge = 9.0;
    d.anker[1].laenge = 7.0;
    d.anker[0].neigung = f.neigung_0;
    d.anker[1].neigung = f.neigung_1;
    d.ankerkraft_k[0] = d.ankerkraft_d[0] = 20.0;
    d.ankerkraft_k[1] = d.ankerkraft_d[1] = 200.0;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const Gleitkoerper& k = koerper(0, 2);
    ASSERT_TRUE(k.gueltig);
    ASSERT_EQ(k.lamellen.size(), 2u);
    EXPECT_NEAR(k.alpha_cal, f.alpha, 1e-6);
    EXPECT_NEAR(k.moegl_a_h, f.moegl_a_h, 1e-4);
    EXPECT_NEAR(k.verhaeltnis, f.eta, 1e-6);
  }
}

TEST_F(GleitfugeTest, CollectivesWithTheSameSurchargesShareTheSubstituteWall) {
  // Collectives 0 and 2 carry the same surcharge, collective 1 a larger one; all reach far
  // behind the substitute wall at x 8. E_1h = 1/2 * 18 * 3^2 / 3 + q * 3 / 3 (K_a = 1/3,
  // no wall friction): 37 for q 10, 47 for q 20. Collective 2 differs from 0 only in its
  // anchor force, which must not change the earth pressure on the substitute wall.
  anlegen(1, 3);
  const double q[3] = {10.0, 20.0, 10.0};
  for (int c = 0; c < 3; ++c) {
    GleitfugeLastkollektiv& lk = d.kollektive[c];
    Create_Gleitfuge_Auflasten(1, &lk.auflasten);
    lk.n_auflasten = 1;
    lk.auflasten[0] = GleitfugeAuflast{1, 0.0, 100.0, 0.0, 0.0, q[c]};
  }
  d.ankerkraft_d[2] = d.ankerkraft_k[2] = 150.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  const Gleitkoerper& k0 = koerper(0, 0);
  const Gleitkoerper& k1 = koerper(1, 0);
  const Gleitkoerper& k2 = koerper(2, 0);
  EXPECT_NEAR(k0.e_1h, 37.0, 1e-6);
  EXPECT_NEAR(k1.e_1h, 47.0, 1e-6);
  EXPECT_EQ(k2.e_1h, k0.e_1h);
  EXPECT_EQ(k2.ergebnisse, k0.ergebnisse);
  EXPECT_NE(k1.ergebnisse, k0.ergebnisse);
  EXPECT_NEAR(k2.summe_vorh_a_h, 150.0, 1e-9);
  EXPECT_NEAR(k2.verhaeltnis, k0.verhaeltnis * 100.0 / 150.0, 1e-12);
}

TEST_F(GleitfugeTest, EachZeroShearPointGivesItsOwnSlipLine) {
  // Collectives 0 and 2 turn at the zero-shear point (0, 5), collective 1 at (0, 4): its
  // joint to the anchoring point (8, 3) falls by 1 m instead of 2 m, theta = atan(1/8),
  // G = 18 * 8 * 3.5 = 504 against 576. The wall stands upright, so every collective has the
  // same x of the zero-shear point; only the depth tells them apart.
  anlegen(1, 3);
  d.tiefe_querkraft_null[1] = 4.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  struct Fall {
    int c;
    double y_null, theta, g;
  };
  for (const Fall f : {Fall{0, 5.0, std::atan(2.0 / 8.0), 576.0},
                       Fall{1, 4.0, std::atan(1.0 / 8.0), 504.0},
                       Fall{2, 5.0, std::atan(2.0 / 8.0), 576.0}}) {
    SCOPED_TRACE(f.c);
    const Gleitkoerper& k = koerper(f.c, 0);
    ASSERT_TRUE(k.gueltig);
    ASSERT_FALSE(k.lamellen.empty());
    EXPECT_NEAR(k.y.front(), f.y_null, 1e-12);
    EXPECT_NEAR(k.lamellen.front().tiefe_links, f.y_null, 1e-9);
    double g = 0.0;
    for (const Lamelle& s : k.lamellen) {
      g += s.g;
      EXPECT_NEAR(s.theta, f.theta * 57.29577951308232, 1e-9);
    }
    EXPECT_NEAR(g, f.g, 1e-6);
  }
}

TEST_F(GleitfugeTest, OnlyThePrintedCollectivesKeepTheirSlices) {
  // Two anchors, three collectives; collective 2 shares the zero-shear point of collective
  // 0 and governs with the largest anchor forces. Printing every collective keeps every
  // body whole; printing the governing one keeps the others' results alone, and the
  // governing bodies and all results are those of the first run to the bit.
  anlegen(2, 3);
  d.tiefe_querkraft_null[1] = 4.0;
  d.ankerkraft_d[4] = d.ankerkraft_k[4] = 180.0;
  d.ankerkraft_d[5] = d.ankerkraft_k[5] = 160.0;
  d.alle_kollektive = 1;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  std::vector<GleitfugeKollektiv> alle(3);
  for (int c = 0; c < 3; ++c) {
    alle[c].koerper.assign(3, Gleitkoerper{});
    for (int k = 0; k < 3; ++k) {
      alle[c].koerper[k] = koerper(c, k);
      ASSERT_EQ(koerper(c, k).lamellen.empty(), !koerper(c, k).gueltig);
    }
  }
  int c_alle = -1, k_alle = -1;
  const double r_alle = Find_Gleitfuge_Massgebend(&c_alle, &k_alle);
  ASSERT_EQ(c_alle, 2);

  d.alle_kollektive = 0;
  double nur_massgebend = -7.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &nur_massgebend);
  EXPECT_EQ(nur_massgebend, ergebnis);
  int c = -1, k = -1;
  EXPECT_EQ(Find_Gleitfuge_Massgebend(&c, &k), r_alle);
  EXPECT_EQ(c, c_alle);
  EXPECT_EQ(k, k_alle);
  for (int kc = 0; kc < 3; ++kc) {
    for (int kb = 0; kb < 3; ++kb) {
      SCOPED_TRACE(testing::Message() << "LK " << kc << ", Gleitkoerper " << kb);
      const Gleitkoerper& vorher = alle[kc].koerper[kb];
      const Gleitkoerper& jetzt = koerper(kc, kb);
      EXPECT_EQ(jetzt.gueltig, vorher.gueltig);
      EXPECT_EQ(jetzt.nummer, vorher.nummer);
      EXPECT_EQ(jetzt.verhaeltnis_norm, vorher.verhaeltnis_norm);
      EXPECT_EQ(jetzt.moegl_a_h_d, vorher.moegl_a_h_d);
      if (kc != c_alle) {
        EXPECT_TRUE(jetzt.lamellen.empty() && jetzt.x_erw.empty() && jetzt.anker.empty());
        continue;
      }
      if (!vorher.gueltig) continue;
      ASSERT_EQ(jetzt.lamellen.size(), vorher.lamellen.size());
      for (std::size_t i = 0; i < jetzt.lamellen.size(); ++i) {
        EXPECT_EQ(jetzt.lamellen[i].q_h, vorher.lamellen[i].q_h);
        EXPECT_EQ(jetzt.lamellen[i].p_v, vorher.lamellen[i].p_v);
      }
      ASSERT_EQ(jetzt.anker.size(), 2u);
      EXPECT_EQ(jetzt.anker[1].vorh_a_h, vorher.anker[1].vorh_a_h);
      EXPECT_EQ(jetzt.x_erw, vorher.x_erw);
    }
  }
}

TEST_F(GleitfugeTest, TheGoverningBodiesAreThoseOfTheFullPrintWhereverTheCollectiveStands) {
  // Two anchors, the second inclined, so each collective's anchor forces turn the bodies'
  // equilibrium direction; collectives 0 and 1 turn at 5 m, 2 and 3 at 5.5 m, 1 and 3 carry
  // a surcharge. Whichever collective governs, printing it alone must give its bodies as
  // printing every collective does, to the bit, though the bodies of its zero-shear point
  // were checked for another collective after it.
  const auto anlegen_mit = [&](int massgebend, int alle) {
    Free_Gleitfuge_Daten(&d);
    d = GleitfugeDaten{};
    anlegen(2, 4);
    d.anker[1].neigung = 10.0;
    for (int c = 0; c < 4; ++c) {
      d.tiefe_querkraft_null[c] = c < 2 ? 5.0 : 5.5;
      if (c % 2) {
        Init_Gleitfuge_Lastkollektiv(&d.kollektive[c], 1, 0);
        d.kollektive[c].auflasten[0] = GleitfugeAuflast{0, 2.0, 9.0, 0.0, 0.0, 35.0};
      }
      for (int a = 0; a < 2; ++a)
        d.ankerkraft_d[c * 2 + a] = d.ankerkraft_k[c * 2 + a] =
            c == massgebend ? 300.0 - 60.0 * a : 90.0 + 7 * c + 20 * a;
    }
    d.alle_kollektive = alle;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  };
  for (int massgebend = 0; massgebend < 4; ++massgebend) {
    SCOPED_TRACE(testing::Message() << "LK " << massgebend << " governs");
    anlegen_mit(massgebend, 1);
    std::vector<Gleitkoerper> alle;
    for (int k = 0; k < 3; ++k) alle.push_back(koerper(massgebend, k));
    int c = -1, k = -1;
    const double r = Find_Gleitfuge_Massgebend(&c, &k);
    ASSERT_EQ(c, massgebend);
    const double ergebnis_alle = ergebnis;

    anlegen_mit(massgebend, 0);
    EXPECT_EQ(ergebnis, ergebnis_alle);
    int c0 = -1, k0 = -1;
    EXPECT_EQ(Find_Gleitfuge_Massgebend(&c0, &k0), r);
    EXPECT_EQ(c0, c);
    EXPECT_EQ(k0, k);
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(testing::Message() << "Gleitkoerper " << b);
      const Gleitkoerper& vorher = alle[b];
      const Gleitkoerper& jetzt = koerper(massgebend, b);
      ASSERT_EQ(jetzt.gueltig, vorher.gueltig);
      ASSERT_TRUE(jetzt.gueltig);
      EXPECT_EQ(jetzt.nummer, vorher.nummer);
      EXPECT_EQ(jetzt.alpha_cal, vorher.alpha_cal);
      EXPECT_EQ(jetzt.e_1h, vorher.e_1h);
      EXPECT_EQ(jetzt.verhaeltnis_norm, vorher.verhaeltnis_norm);
      EXPECT_EQ(jetzt.x_erw, vorher.x_erw);
      ASSERT_EQ(jetzt.lamellen.size(), vorher.lamellen.size());
      for (std::size_t i = 0; i < jetzt.lamellen.size(); ++i) {
        EXPECT_EQ(jetzt.lamellen[i].p_v, vorher.lamellen[i].p_v);
        EXPECT_EQ(jetzt.lamellen[i].p_v_cal, vorher.lamellen[i].p_v_cal);
        EXPECT_EQ(jetzt.lamellen[i].q_h, vorher.lamellen[i].q_h);
      }
      ASSERT_EQ(jetzt.anker.size(), 2u);
      for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(jetzt.anker[a].vorh_a_h, vorher.anker[a].vorh_a_h);
        EXPECT_EQ(jetzt.anker[a].a_h_k_m, vorher.anker[a].a_h_k_m);
        EXPECT_EQ(jetzt.anker[a].f_a, vorher.anker[a].f_a);
      }
      EXPECT_NEAR(jetzt.anker[0].a_h_k_m, 300.0, 1e-9);
    }
  }
}

TEST_F(GleitfugeTest, EveryCollectiveGivesTheBodiesOfItsOwnRun) {
  // Four collectives at one zero-shear point whose surcharges run A, A, B, A (the first
  // without any) and whose anchor forces all differ: the slip bodies they share are checked
  // in turn, keeping the slice loads and the substitute wall of the collective before. Each
  // collective's bodies must be those of a run with that collective alone, to the bit.
  const GleitfugeAuflast b{1, 2.0, 9.0, 0.0, 0.0, 35.0};
  const auto auflast = [&](int c, bool mit_b) {
    if (!mit_b) return;
    Init_Gleitfuge_Lastkollektiv(&d.kollektive[c], 1, 0);
    d.kollektive[c].auflasten[0] = b;
  };
  const bool muster[4] = {false, false, true, false};
  anlegen(2, 4);
  for (int c = 0; c < 4; ++c) {
    auflast(c, muster[c]);
    for (int a = 0; a < 2; ++a) d.ankerkraft_d[c * 2 + a] = d.ankerkraft_k[c * 2 + a] = 90.0 + 7 * c + a;
  }
  d.alle_kollektive = 1;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  std::vector<std::vector<Gleitkoerper>> gemeinsam;
  for (int c = 0; c < 4; ++c) {
    gemeinsam.emplace_back();
    for (int k = 0; k < 3; ++k) gemeinsam.back().push_back(koerper(c, k));
  }
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(testing::Message() << "LK " << c);
    Free_Gleitfuge_Daten(&d);
    d = GleitfugeDaten{};
    anlegen(2, 1);
    auflast(0, muster[c]);
    for (int a = 0; a < 2; ++a) d.ankerkraft_d[a] = d.ankerkraft_k[a] = 90.0 + 7 * c + a;
    d.alle_kollektive = 1;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    for (int k = 0; k < 3; ++k) {
      const Gleitkoerper& allein = koerper(0, k);
      const Gleitkoerper& geteilt = gemeinsam[c][k];
      ASSERT_EQ(geteilt.gueltig, allein.gueltig);
      if (!allein.gueltig) continue;
      EXPECT_EQ(geteilt.e_1h, allein.e_1h);
      EXPECT_EQ(geteilt.summe_c_h, allein.summe_c_h);
      EXPECT_EQ(geteilt.summe_q_h, allein.summe_q_h);
      EXPECT_EQ(geteilt.summe_vorh_a_h, allein.summe_vorh_a_h);
      EXPECT_EQ(geteilt.verhaeltnis_norm, allein.verhaeltnis_norm);
      ASSERT_EQ(geteilt.lamellen.size(), allein.lamellen.size());
      for (std::size_t i = 0; i < allein.lamellen.size(); ++i) {
        EXPECT_EQ(geteilt.lamellen[i].p_v_cal, allein.lamellen[i].p_v_cal);
        EXPECT_EQ(geteilt.lamellen[i].q_h, allein.lamellen[i].q_h);
      }
    }
  }
  // The surcharge of B weighs on the bodies: without it the check would not see B at all.
  EXPECT_NE(gemeinsam[2][0].summe_q_h, gemeinsam[3][0].summe_q_h);
}

TEST_F(GleitfugeTest, SurchargesOverTheBodyAloneShareTheWallAndEveryCollectiveMatchesItsOwnRun) {
  // One anchor: the substitute wall stands at x 8 from the ground down to 3 m. A lies over
  // the body alone (x 1 to 4); W reaches from x 2 far behind the wall (given from right to
  // left), so the wall carries it from its face: E_1h = 1/2 * 18 * 3^2 / 3 + q_W * 3 / 3 =
  // 27 + q_W (K_a = 1/3, no wall friction). The slice carries each load over its length in
  // the body: p_v = 3 q_A + 6 q_W; p_v_cal only the permanent ones, the joint being flatter
  // than phi. Collectives that differ in A alone share the wall; every collective's body must
  // be that of a run with the collective alone, to the bit, also where it takes the slice
  // load of a surcharge over from an earlier collective.
  const GleitfugeAuflast a{1, 1.0, 4.0, 0.0, 0.0, 20.0};
  const GleitfugeAuflast a_40{1, 1.0, 4.0, 0.0, 0.0, 40.0};
  const GleitfugeAuflast a_veraenderlich{0, 1.0, 4.0, 0.0, 0.0, 20.0};
  const GleitfugeAuflast w{1, 100.0, 2.0, 0.0, 0.0, 10.0};
  const GleitfugeAuflast w_25{1, 2.0, 100.0, 0.0, 0.0, 25.0};
  struct Fall {
    std::vector<GleitfugeAuflast> auflasten;
    double e_1h, p_v, p_v_cal;
    int wand_von;  // the collective whose substitute wall it shares
  };
  const std::vector<Fall> faelle = {
      {{a, w}, 37.0, 120.0, 120.0, 0},  {{a_40, w}, 37.0, 180.0, 180.0, 0},
      {{a, w_25}, 52.0, 210.0, 210.0, 2}, {{a, w}, 37.0, 120.0, 120.0, 0},
      {{a_veraenderlich, w}, 37.0, 120.0, 60.0, 0}};
  const int n = static_cast<int>(faelle.size());
  const auto belegen = [&](int c, const Fall& f) {
    Init_Gleitfuge_Lastkollektiv(&d.kollektive[c], static_cast<int>(f.auflasten.size()), 0);
    std::copy(f.auflasten.begin(), f.auflasten.end(), d.kollektive[c].auflasten);
    d.ankerkraft_d[c] = d.ankerkraft_k[c] = 90.0 + 7 * c;
  };
  for (const int alle : {1, 0}) {
    SCOPED_TRACE(alle ? "all collectives printed" : "the governing one printed");
    Free_Gleitfuge_Daten(&d);
    d = GleitfugeDaten{};
    anlegen(1, n);
    for (int c = 0; c < n; ++c) belegen(c, faelle[c]);
    d.alle_kollektive = alle;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    std::vector<Gleitkoerper> gemeinsam;
    for (int c = 0; c < n; ++c) gemeinsam.push_back(koerper(c, 0));
    for (int c = 0; c < n; ++c) {
      SCOPED_TRACE(testing::Message() << "LK " << c);
      const Fall& f = faelle[c];
      const Gleitkoerper& k = gemeinsam[c];
      ASSERT_TRUE(k.gueltig);
      EXPECT_NEAR(k.e_1h, f.e_1h, 1e-6);
      EXPECT_EQ(k.ergebnisse, gemeinsam[f.wand_von].ergebnisse);
      if (!k.lamellen.empty()) {
        ASSERT_EQ(k.lamellen.size(), 1u);
        EXPECT_NEAR(k.lamellen[0].p_v, f.p_v, 1e-9);
        EXPECT_NEAR(k.lamellen[0].p_v_cal, f.p_v_cal, 1e-9);
      }
    }
    EXPECT_NE(gemeinsam[2].ergebnisse, gemeinsam[0].ergebnisse);

    for (int c = 0; c < n; ++c) {
      SCOPED_TRACE(testing::Message() << "LK " << c << " alone");
      Free_Gleitfuge_Daten(&d);
      d = GleitfugeDaten{};
      anlegen(1, 1);
      belegen(0, faelle[c]);
      d.ankerkraft_d[0] = d.ankerkraft_k[0] = 90.0 + 7 * c;
      d.alle_kollektive = 1;
      Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
      const Gleitkoerper& allein = koerper(0, 0);
      const Gleitkoerper& geteilt = gemeinsam[c];
      EXPECT_EQ(geteilt.e_1h, allein.e_1h);
      EXPECT_EQ(geteilt.summe_q_h, allein.summe_q_h);
      EXPECT_EQ(geteilt.moegl_a_h_d, allein.moegl_a_h_d);
      EXPECT_EQ(geteilt.verhaeltnis_norm, allein.verhaeltnis_norm);
      if (geteilt.lamellen.empty()) continue;
      EXPECT_EQ(geteilt.lamellen[0].p_v, allein.lamellen[0].p_v);
      EXPECT_EQ(geteilt.lamellen[0].p_v_cal, allein.lamellen[0].p_v_cal);
      EXPECT_EQ(geteilt.lamellen[0].q_h, allein.lamellen[0].q_h);
    }
  }
}

TEST_F(GleitfugeTest, CollectivesThatDifferInEarthPressureOrForceDirectionAloneGetTheirOwnReactions) {
  // One run of collectives with the same (no) surcharges at one zero-shear point, the second
  // anchor inclined: each collective differs from the one before in one input of the
  // slices' reactions (E_ah, E_av, the direction of the anchor forces) or in nothing but
  // the size of its forces. Each must get the bodies of a run with that collective alone.
  struct Fall {
    double e_ah, e_av, a_1, a_2;
  };
  const Fall faelle[] = {{50.0, 0.0, 100.0, 100.0}, {50.0, 0.0, 120.0, 120.0},
                         {60.0, 0.0, 120.0, 120.0}, {60.0, 15.0, 120.0, 120.0},
                         {60.0, 15.0, 100.0, 160.0}, {60.0, 15.0, 100.0, 160.0}};
  const int n = static_cast<int>(std::size(faelle));
  const auto belegen = [&](int c, const Fall& f) {
    d.e_ah[c] = f.e_ah;
    d.e_av[c] = f.e_av;
    d.ankerkraft_d[2 * c] = d.ankerkraft_k[2 * c] = f.a_1;
    d.ankerkraft_d[2 * c + 1] = d.ankerkraft_k[2 * c + 1] = f.a_2;
  };
  anlegen(2, n);
  d.anker[1].neigung = 10.0;
  for (int c = 0; c < n; ++c) belegen(c, faelle[c]);
  d.alle_kollektive = 1;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  std::vector<std::vector<Gleitkoerper>> gemeinsam(n);
  for (int c = 0; c < n; ++c)
    for (int k = 0; k < 3; ++k) gemeinsam[c].push_back(koerper(c, k));
  // The last body holds both anchors: its direction follows their forces.
  EXPECT_NE(gemeinsam[4][2].alpha_cal, gemeinsam[3][2].alpha_cal);

  for (int c = 0; c < n; ++c) {
    SCOPED_TRACE(testing::Message() << "LK " << c);
    Free_Gleitfuge_Daten(&d);
    d = GleitfugeDaten{};
    anlegen(2, 1);
    d.anker[1].neigung = 10.0;
    belegen(0, faelle[c]);
    d.alle_kollektive = 1;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    for (int k = 0; k < 3; ++k) {
      const Gleitkoerper& allein = koerper(0, k);
      const Gleitkoerper& geteilt = gemeinsam[c][k];
      ASSERT_EQ(geteilt.gueltig, allein.gueltig);
      if (!allein.gueltig) continue;
      EXPECT_EQ(geteilt.alpha_cal, allein.alpha_cal);
      EXPECT_EQ(geteilt.summe_q_h, allein.summe_q_h);
      EXPECT_EQ(geteilt.moegl_a_h_d, allein.moegl_a_h_d);
      EXPECT_EQ(geteilt.verhaeltnis_norm, allein.verhaeltnis_norm);
      ASSERT_EQ(geteilt.lamellen.size(), allein.lamellen.size());
      for (std::size_t i = 0; i < allein.lamellen.size(); ++i) {
        EXPECT_EQ(geteilt.lamellen[i].e_h, allein.lamellen[i].e_h);
        EXPECT_EQ(geteilt.lamellen[i].e_v, allein.lamellen[i].e_v);
        EXPECT_EQ(geteilt.lamellen[i].q_h, allein.lamellen[i].q_h);
      }
    }
  }
}

TEST_F(GleitfugeTest, InputRecordIsUnchangedAfterTheRun) {
  // The run thickens the last layer, raises the top level to the highest ground point,
  // copies characteristic into design forces (standard 0) and lengthens the minimum
  // anchoring length; none of it may reach the caller's record.
  anlegen(2);
  d.dy[0] = -1.0;
  d.anker[0].verankerung_min = 1.0;
  d.ankerkraft_d[0] = 77.0;
  GleitfugeDaten vorher{};
  Init_Gleitfuge_Daten(&vorher, 0, 0, 0, 0);
  Copy_Gleitfuge_Daten(&vorher, &d);
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  EXPECT_EQ(d.oberkante, vorher.oberkante);
  EXPECT_EQ(d.schichten[0].dicke, vorher.schichten[0].dicke);
  EXPECT_EQ(d.ankerkraft_d[0], 77.0);
  for (int a = 0; a < 2; ++a)
    EXPECT_EQ(d.anker[a].verankerung_min, vorher.anker[a].verankerung_min);
  EXPECT_EQ(Get_Gleitfuge_Arbeitskopie()->anker[0].verankerung_min, 2.0);
  EXPECT_EQ(Get_Gleitfuge_Arbeitskopie()->ankerkraft_d[0], 100.0);
  Free_Gleitfuge_Daten(&vorher);
}

// An anchoring point below the zero-shear point forms its body with a falling joint (theta
// < 0), by the same force polygon. Hand computation: point (8, 6), joint from (0, 5): theta
// = -atan(1/8) = -7.125 deg; G = 18 * 8 * 5.5 = 792 (mean height 5.5 m); E_1h = 1/2 * 18 *
// 6^2 / 3 = 108; Q_h = tan(30 + 7.125) * 792 = 599.53; mögl A_h = 50 - 108 + 599.53 =
// 541.53 kN/m. The possible force runs on through theta = 0 without a step (anchoring
// depth 4.9 to 5.1 m in steps of 5 cm) and grows as the joint falls; rough ground above
// the layers' top does the same and never gives NaN.
TEST_F(GleitfugeTest, AnchoringPointBelowTheZeroShearPointFormsAFallingJoint) {
  anlegen(1);
  d.anker[0].tiefe_schritt = 6.0;
  Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
  const Gleitkoerper& k = koerper(0, 0);
  ASSERT_TRUE(k.gueltig);
  ASSERT_EQ(k.lamellen.size(), 1u);
  EXPECT_NEAR(k.lamellen[0].theta, -std::atan(1.0 / 8.0) * 57.29577951308232, 1e-9);
  EXPECT_NEAR(k.lamellen[0].g, 792.0, 1e-6);
  EXPECT_NEAR(k.e_1h, 108.0, 1e-6);
  EXPECT_NEAR(k.moegl_a_h, 541.53, 5e-3);
  EXPECT_NEAR(ergebnis, 1.0 / (541.53 / 100.0 / 1.5), 5e-4);

  double vorher = 0.0, schritt = 0.0;
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    d.anker[0].tiefe_schritt = 4.9 + 0.05 * i;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    const double moegl = koerper(0, 0).moegl_a_h;
    ASSERT_TRUE(koerper(0, 0).gueltig);
    if (i > 0) {
      EXPECT_GT(moegl, vorher);
      // Steps of 5 cm: no step more than a tenth larger than the one before.
      if (i > 1) {
        EXPECT_LT(moegl - vorher, 1.1 * schritt);
      }
      schritt = moegl - vorher;
    }
    vorher = moegl;
  }

  for (int art : {1, 0}) {
    SCOPED_TRACE(art);
    Reset_Gleitfuge_Modul();
    Free_Gleitfuge_Daten(&d);
    anlegen(1);
    d.anker[0].tiefe_schritt = 6.0;
    d.anker[0].art = art;
    if (art == 0) {  // more ground points than layers, rising above the layers' top
      d.n_gelaende = 4;
      for (int i = 0; i < 4; ++i) {
        d.dx[i] = 2.0;
        d.dy[i] = i % 2 ? 0.5 : -1.0;
      }
    }
    ergebnis = -7.0;
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    EXPECT_TRUE(koerper(0, 0).gueltig);
    EXPECT_GT(ergebnis, 0.0);
    EXPECT_FALSE(std::isnan(ergebnis));
  }
}

TEST_F(GleitfugeTest, WithoutSlipBodyOrAnchorForceTheResultStaysAndIsNeverNaN) {
  struct Fall {
    const char* name;
    void (*aendern)(GleitfugeDaten*);
    const char* text;
    int n_anker = 1;
  };
  const Fall faelle[] = {
      {"no anchors", [](GleitfugeDaten* g) { g->n_anker = 0; }, "nicht erforderlich!"},
      // The body forms but no anchor force acts in it: 0/0, the check is not made.
      {"no force", [](GleitfugeDaten* g) { g->ankerkraft_d[0] = g->ankerkraft_k[0] = 0.0; },
       "Nachweis nicht gef"},
      // Single plates so far apart that the substitute wall would stand behind the wall.
      {"plates far apart", [](GleitfugeDaten* g) {
         g->anker[0].art = 1;
         g->anker[0].laenge = 8.0;
         g->anker[0].abstand = 20.0;
       }, "nicht erforderlich!"},
      // The anchoring point (1, 3) so far below the zero-shear point (0, 0.5) that the
      // joint falls at 68.2 degrees: phi - theta - alpha = 98.2 >= 90, no force polygon.
      {"no polygon", [](GleitfugeDaten* g) {
         g->tiefe_querkraft_null[0] = 0.5;
         g->anker[0].laenge = 2.0;
       }, "(LK 1) bildet kein Krafteck: in Lamelle 1 ist"},
      // One anchor beyond the count of slip bodies the check forms: not made, and never
      // "not needed" for a reason that does not hold.
      {"too many anchors", [](GleitfugeDaten*) {},
       "Nachweis nicht geführt (n.e.)\xCEr: bei mehr als 30 Ankern"_cp, kGleitfugeMaxAnker + 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    anlegen(f.n_anker);
    const int n_anker = d.n_anker;
    f.aendern(&d);
    ergebnis = -7.0;
    golden::Sink sink;
    Check_Tiefe_Gleitfuge(sink.file(), nullptr, 2, 1, &d, &ergebnis);
    EXPECT_EQ(ergebnis, -7.0);
    const std::string text = sink.take();
    EXPECT_NE(text.find(f.text), std::string::npos) << text;
    // A body left without its polygon leaves the check not made, never fulfilled.
    EXPECT_EQ(text.find("ausreichend"), std::string::npos) << text;
    if (std::string(f.name) == "no polygon") {
      EXPECT_NE(text.find("Nachweis nicht gef"), std::string::npos) << text;
    }
    if (f.n_anker > kGleitfugeMaxAnker) {
      EXPECT_EQ(text.find("erforderlich"), std::string::npos) << text;
    }
    const GleitfugeKollektiv* kol = nullptr;
    for (int c = Get_Gleitfuge_Kollektive(&kol); c-- > 0;)
      for (const Gleitkoerper& k : kol[c].koerper) EXPECT_FALSE(std::isnan(k.verhaeltnis_norm));
    d.n_anker = n_anker;
    Reset_Gleitfuge_Modul();
    Free_Gleitfuge_Daten(&d);
  }
}

}  // namespace
