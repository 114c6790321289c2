// Plastic neutral axes and plastic moduli of thin-walled sections, checked against the
// plastic moduli of thin strips on centre-line dimensions (each case gives its formula).
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_plastic.h"

namespace {

using DwqbPlasticTest = DwqbFixture;

// Every search ends by one of its three stops.
void expect_bounded(const PlasticValues& v) {
  EXPECT_GE(v.balances_y, 1);
  EXPECT_LE(v.balances_y, kPlasticMaxBalances);
  EXPECT_GE(v.balances_z, 1);
  EXPECT_LE(v.balances_z, kPlasticMaxBalances);
}

TEST_F(DwqbPlasticTest, SymmetricRectangleIsBalancedAtItsCentroidAtOnce) {
  // Closed rectangle 200 × 100, t 4, centred on the origin.
  nodes({{-100, -50}, {100, -50}, {100, 50}, {-100, 50}});
  for (int k = 1; k <= 4; ++k) Dwqb_Add_Line_Uniform(k, k, k % 4 + 1, 4);
  Plastic_Moduli(2400, 0, 0);
  const PlasticValues& v = Dwqb_Plastic_Values();
  EXPECT_EQ(v.y_pl, 0);
  EXPECT_EQ(v.z_pl, 0);
  EXPECT_EQ(v.balances_y, 1);
  EXPECT_EQ(v.balances_z, 1);
  // W_pl,y = 2·b·t·(h/2) + 4·(t·h/2)·(h/4) = 80000 + 20000;
  // W_pl,z = 2·h·t·(b/2) + 4·(t·b/2)·(b/4) = 80000 + 80000.
  EXPECT_NEAR(v.W_pl_y, 100000, 1e-9);
  EXPECT_NEAR(v.W_pl_z, 160000, 1e-9);
}

TEST_F(DwqbPlasticTest, ISectionGivesTheClosedFormModulus) {
  // I h 300, b 150, t_f 10, t_w 6 on centre lines, flanges at z = 0 and 300, started off
  // the centroid so that the search has to move.
  nodes({{-75, 300}, {0, 300}, {75, 300}, {0, 0}, {-75, 0}, {75, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 2, 4, 6);
  Dwqb_Add_Line_Uniform(4, 5, 4, 10);
  Dwqb_Add_Line_Uniform(5, 4, 6, 10);
  Plastic_Moduli(4800, 20, 180);
  const PlasticValues& v = Dwqb_Plastic_Values();
  expect_bounded(v);
  // The search stops at a balance within 0.0001·A = 0.48; near the axis only the web
  // (12 per unit of z) moves it, so the level is within 0.04.
  EXPECT_NEAR(v.z_pl, 150, 0.04);
  EXPECT_NEAR(v.y_pl, 0, 0.04);
  // W_pl,y = b·t_f·h + t_w·h²/4 = 450000 + 135000.
  EXPECT_NEAR(v.W_pl_y, 585000, 0.005 * 585000);
  // W_pl,z = 2·t_f·b²/4 (the web lies on the axis) = 112500.
  EXPECT_NEAR(v.W_pl_z, 112500, 0.005 * 112500);
}

TEST_F(DwqbPlasticTest, UnsymmetricTeeMovesTheLevelIntoTheFlange) {
  // Flange b 150, t 10 along z = 0; web t 6 down to z = −200. A = 1500 + 1200, centroid
  // z_S = −1200·100/2700. The flange lies along the level within its thickness, so the
  // balance at c in (−5, 0) is (5 − c)·150 − 6c = (5 + c)·150 + 1200 + 6c: c = −1200/312.
  nodes({{-75, 0}, {0, 0}, {75, 0}, {0, -200}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 2, 4, 6);
  const double z_S = -1200.0 * 100 / 2700;
  Plastic_Moduli(2700, 0, z_S);
  const PlasticValues& v = Dwqb_Plastic_Values();
  expect_bounded(v);
  EXPECT_GT(v.balances_z, 1);
  const double c = -1200.0 / 312;
  EXPECT_NEAR(v.z_pl, c, 0.001);
  EXPECT_EQ(v.y_pl, 0);
  // Thin strips about z = c: the flange at |c|, the web cut at the level.
  const double W = 1500 * -c + 6 * (c * c / 2 + (200 + c) * (200 + c) / 2);
  EXPECT_NEAR(v.W_pl_y, W, 1e-3 * W);
}

TEST_F(DwqbPlasticTest, WithoutLinesTheLevelsStayAndTheModuliAreZero) {
  nodes({{3, 4}, {5, 6}});
  Plastic_Moduli(100, 3.5, 4.5);
  const PlasticValues& v = Dwqb_Plastic_Values();
  EXPECT_EQ(v.y_pl, 3.5);
  EXPECT_EQ(v.z_pl, 4.5);
  EXPECT_EQ(v.W_pl_y, 0);
  EXPECT_EQ(v.W_pl_z, 0);
  EXPECT_EQ(v.balances_y, 1);
}

}  // namespace
