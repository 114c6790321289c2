// Terrain values of the layers (unit weights, slopes, cohesion, shares of the overburden)
// and the depths of the friction and slip lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "earthpressure/coefficients.h"
#include "earthpressure/work_state.h"
#include "side_fixture.h"
#include "support/time_limit.h"

namespace {

constexpr double kRad = 0.017453292519943295;

class ErddruckGelaende : public ErddruckSeitenTest {
 protected:
  ErddruckArbeitsstand* a() { return Get_Erddruck_Arbeitsstand(); }
  const ErddruckGelaendewert& wert(int i) { return a()->gelaendewerte[i]; }
};

TEST_F(ErddruckGelaende, LevelGroundKeepsDefaultsAndGroundwaterCutsTheLayer) {
  side.wasserstand = 4.0;
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  ASSERT_EQ(a()->seite.n_schichten, 2);
  EXPECT_DOUBLE_EQ(a()->seite.schichten[0].dicke, 4.0);
  EXPECT_DOUBLE_EQ(a()->seite.schichten[1].dicke, 6.0);
  EXPECT_DOUBLE_EQ(wert(0).wichte_wirksam, 20.0);
  EXPECT_DOUBLE_EQ(wert(1).wichte_wirksam, 10.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(wert(i).neigung, 0.0);
    EXPECT_EQ(wert(i).faktor, 1.0);
    EXPECT_EQ(wert(i).auflast, 0.0);
  }
  // The caller's side keeps its one layer.
  EXPECT_EQ(side.n_schichten, 1);
  EXPECT_DOUBLE_EQ(side.schichten[0].dicke, 10.0);
}

// A water level that is no number cuts no layer; before, every cut left a piece of no number
// behind, the walk cut it again, and the table grew until the memory ran out.
TEST_F(ErddruckGelaende, WaterLevelThatIsNoNumberCutsNothing) {
  side.wasserstand = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Ends_Within(30, [&] {
    Calc_Erddruck_Gelaendewerte(1, &side, &params);
    return a()->seite.n_schichten == 1 && a()->seite.schichten[0].dicke == 10.0;
  }));
}

TEST_F(ErddruckGelaende, FallingSlopeAndBermSetOnlyTheInclination) {
  make({4.0, 6.0}, 2);
  side.schichten[1].phi = 20.0;
  side.gelaende[0].laenge = 2.0;  // a berm: no rise
  side.gelaende[1].laenge = 5.0;
  side.gelaende[1].hoehe = -5.0;  // falling at 45 degrees
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  ASSERT_EQ(a()->seite.n_schichten, 2);
  EXPECT_DOUBLE_EQ(wert(0).neigung, -30.0);  // -min(|beta|, phi)
  EXPECT_DOUBLE_EQ(wert(1).neigung, -20.0);
  EXPECT_EQ(wert(0).abschnitt, 1);
  EXPECT_EQ(wert(1).auflast, 0.0);
}

TEST_F(ErddruckGelaende, RisingSlopeAtTheWallActsFromTheCulmannDepth) {
  // An infinite-looking slope rising at 20 degrees from the wall's top, 2 m high. Its
  // influence starts at the wall (d = 0); below z2 the whole slope acts as surcharge. z2
  // follows from K2 z gamma = K1 (S + z gamma), with Coulomb's Kah for level and sloping
  // ground (delta 0, phi 30): Kah = cos^2 phi / (1 + sqrt(sin phi sin(phi - beta) / cos beta))^2.
  make({10.0}, 1);
  side.gelaende[0].hoehe = 2.0;
  side.gelaende[0].laenge = 2.0 / std::tan(20 * kRad);
  side.gelaende[0].wichte = 20.0;
  const double phi = 30 * kRad, beta = 20 * kRad;
  const double k1 = 1.0 / 3.0;
  const double k2 = std::pow(std::cos(phi), 2) /
                    std::pow(1 + std::sqrt(std::sin(phi) * std::sin(phi - beta) / std::cos(beta)), 2);
  const double z2 = k1 * 40.0 / ((k2 - k1) * 20.0);
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  ASSERT_EQ(a()->seite.n_schichten, 2);
  EXPECT_NEAR(a()->seite.schichten[0].dicke, z2, 1e-9);
  EXPECT_NEAR(wert(0).neigung, 20.0, 1e-9);
  EXPECT_EQ(wert(0).abschnitt, 0);
  EXPECT_DOUBLE_EQ(wert(0).auflast, 0.0);
  EXPECT_DOUBLE_EQ(wert(1).auflast, 40.0);
  EXPECT_EQ(wert(1).neigung, 0.0);
}

// A slope rising at 20 degrees beyond a 3 m berm: its influence begins at the depth d where
// the line from its foot at phi reaches the wall, and its pressure line crosses that of the
// level ground at z1 below d, where the layer is cut. A wall whose foot (the bottom of the
// cut layer) lies within half a millimetre below z1 has the layer of a deeper wall above the
// crossing, not the regime below it from its top down: that took the pressure of the whole
// layer a third lower for that millimetre of foot depth, and a search on the foot met it.
TEST_F(ErddruckGelaende, ACrossingAtTheLayersBottomLeavesTheLayerAboveIt) {
  auto slope = [&](double foot) {
    make({foot}, 2);  // the layer cut at the foot, as the coefficients' walk cuts it
    params.tiefe_bis = foot;
    side.gelaende[0].laenge = 3.0;  // the berm: no rise
    side.gelaende[1].laenge = 10.0;
    side.gelaende[1].hoehe = 10.0 * std::tan(20 * kRad);
    for (int j = 0; j < 2; ++j) side.gelaende[j].wichte = 20.0;
    Calc_Erddruck_Gelaendewerte(1, &side, &params);
  };
  slope(20.0);
  const ErddruckSeite& s = a()->seite;
  ASSERT_GE(s.n_schichten, 2);
  const double z1 = s.schichten[0].dicke;
  // The crossing lies below the slope's influence depth, 3 tan 30 = 1.73 m, within the wall.
  ASSERT_GT(z1, 3.0 * std::tan(30 * kRad));
  ASSERT_LT(z1, 19.0);
  const ErddruckGelaendewert above = wert(0);
  for (const double foot : {z1 + 0.0004, z1 + 0.0001, z1 + 0.002}) {
    SCOPED_TRACE(foot);
    slope(foot);
    ASSERT_GE(s.n_schichten, 1);
    EXPECT_NEAR(s.schichten[0].dicke, foot < z1 + 0.001 ? foot : z1, 1e-9);
    EXPECT_EQ(wert(0).abschnitt, above.abschnitt);
    EXPECT_DOUBLE_EQ(wert(0).neigung, above.neigung);
    EXPECT_DOUBLE_EQ(wert(0).faktor, above.faktor);
    EXPECT_DOUBLE_EQ(wert(0).auflast, above.auflast);
  }
}

TEST_F(ErddruckGelaende, CohesionOfThePassiveNarrowBody) {
  side.schichten[0].kohaesion = 10.0;
  params.breite_schmal = 1.0;
  side.verfahren_kohaesion = 3;
  Calc_Erddruck_Gelaendewerte(0, &side, &params);
  EXPECT_DOUBLE_EQ(wert(0).kohaesion_wirksam, 10.0);  // halved, then doubled
  side.verfahren_kohaesion = 1;
  Calc_Erddruck_Gelaendewerte(0, &side, &params);
  EXPECT_DOUBLE_EQ(wert(0).kohaesion_wirksam, 5.0);
  // Active side, delta 0, phi 30: Kach = 2 cos phi / (1 + sin phi) = 1.1547.
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  EXPECT_NEAR(wert(0).kch, 2 * std::cos(30 * kRad) / 1.5, 1e-9);
}

TEST_F(ErddruckGelaende, LineDepthsAtAVerticalWall) {
  // Friction line from (x0, top) meets a vertical wall at top + x0 tan phi, the slip line
  // at top + x0 tan theta with theta = 45 + phi/2 (vertical wall, level ground, delta 0).
  side.wand_senkrecht = 1;
  struct Row {
    double oberkante, x0;
  };
  for (Row r : {Row{0.0, 3.0}, Row{1.5, 2.0}}) {
    side.oberkante = r.oberkante;
    Calc_Erddruck_Gelaendewerte(1, &side, &params);
    const double zr = Calc_Tiefe_Reibungslinie(1, 0, nullptr, r.x0, 0.0);
    const double zg = Calc_Tiefe_Gleitlinie(1, 0, r.x0, 0.0);
    EXPECT_NEAR(zr, r.oberkante + r.x0 * std::tan(30 * kRad), 1e-9);
    EXPECT_NEAR(zg, r.oberkante + r.x0 * std::tan(60 * kRad), 1e-9);
  }
  // A point below the last layer.
  EXPECT_EQ(Calc_Tiefe_Reibungslinie(1, -1, nullptr, 1.0, 20.0), 1e100);
  EXPECT_EQ(Calc_Tiefe_Gleitlinie(1, -1, 1.0, 20.0), 1e100);
}

TEST_F(ErddruckGelaende, ReferencePointSharesTheOverburden) {
  side.wand_senkrecht = 1;
  params.bezugsabstand = 0.004;  // rounds to 0: no shares
  params.bezugstiefe = 1.0;
  EXPECT_EQ((Calc_Erddruck_Gelaendewerte(1, &side, &params), Calc_Erddruck_Bezugsanteile()), 0);

  // From (2, 1): z1 = 1 + 2 tan 30, z2 = 1 + 2 tan 60; no share between 1 and z1, a share
  // growing from 0 to 1 between z1 and z2.
  params.bezugsabstand = 2.0;
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  const double z1 = 1 + 2 * std::tan(30 * kRad), z2 = 1 + 2 * std::tan(60 * kRad);
  const ErddruckSeite& s = a()->seite;
  ASSERT_EQ(s.n_schichten, 4);
  EXPECT_NEAR(s.schichten[0].dicke, 1.0, 1e-9);
  EXPECT_NEAR(s.schichten[1].dicke, z1 - 1.0, 1e-9);
  EXPECT_NEAR(s.schichten[2].dicke, z2 - z1, 1e-9);
  EXPECT_EQ(wert(0).anteil_oben, 1.0);
  EXPECT_EQ(wert(1).anteil_oben, 0.0);
  EXPECT_EQ(wert(1).anteil_unten, 0.0);
  EXPECT_NEAR(wert(2).anteil_oben, 0.0, 1e-9);
  EXPECT_NEAR(wert(2).anteil_unten, 1.0, 1e-9);
  EXPECT_EQ(wert(3).anteil_oben, 1.0);
}

TEST_F(ErddruckGelaende, FrictionlessSoilGivesFiniteValues) {
  make({5.0}, 1);
  side.schichten[0].phi = 0.0;
  side.gelaende[0].hoehe = 1.0;
  side.gelaende[0].laenge = 2.0;
  side.gelaende[0].reibungswinkel = 0.0;
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  for (int i = 0; i < a()->seite.n_schichten; ++i) {
    EXPECT_TRUE(std::isfinite(wert(i).faktor));
    EXPECT_TRUE(std::isfinite(wert(i).auflast));
  }
  EXPECT_TRUE(std::isfinite(Calc_Tiefe_Reibungslinie(1, 1, nullptr, 3.0, 0.0)));
}

TEST_F(ErddruckGelaende, MoreSlopesThanLayersStayInBounds) {
  make({20.0}, 3);
  params.tiefe_bis = 20.0;
  for (int j = 0; j < 3; ++j) {
    side.gelaende[j].laenge = 2.0;
    side.gelaende[j].hoehe = 0.5;
    side.gelaende[j].abstand = 1.0;
  }
  Calc_Erddruck_Gelaendewerte(1, &side, &params);
  const double z = Calc_Tiefe_Gleitlinie(1, 3, 8.0, 0.0);
  // The slip line (theta 60) passes the slopes close to their feet and reaches the
  // level ground near x = 7.
  EXPECT_GT(z, 6.0 * std::tan(60 * kRad));
  EXPECT_LT(z, 8.0 * std::tan(60 * kRad));
}

}  // namespace

namespace {

TEST_F(ErddruckGelaende, DepthOfAGivenPassiveResistance) {
  // Rankine, delta 0: Kp = tan^2(45 + phi/2) = 3 (phi 30); e = Kp gamma z reaches 100 at
  // z = 100 / 60 inside the 10 m layer.
  int count = side.n_schichten;
  EXPECT_NEAR(Calc_Tiefe_Erdwiderstand(&count, &side.schichten, 0, 100.0), 100.0 / 60.0, 1e-9);
  // Far below the layers the means fall with depth and the depth runs off.
  const double z = Calc_Tiefe_Erdwiderstand(&count, &side.schichten, 0, 1e6);
  EXPECT_TRUE(z > 10.0 || std::isinf(z));
}

}  // namespace
