// The classical method through the calculation driver, on sections whose values are known in
// closed form: a single wall, a closed box (Bredt), a channel and an I (thin-walled theory).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"

namespace {

struct Wall {
  int start, end;
  double t;
};

class DwqbClassicalTest : public DwqbFixture {
 protected:
  static int calc(const std::vector<Pt>& points, const std::vector<Wall>& walls,
                  int32_t flags = 0) {
    nodes(points);
    int k = 1;
    for (const Wall& w : walls) Dwqb_Add_Line_Uniform(k++, w.start, w.end, w.t);
    Dwqb_Exchange().flags = flags;
    return Quiet_Dwqb_Calc();
  }
  static const double* values() { return Dwqb_Exchange().values; }
};

TEST_F(DwqbClassicalTest, SingleWallIsOpenWithFlowsFromItsFreeEnd) {
  // Wall from (0, 0) to (60, 80), t 2: A 200, centroid (30, 40). The half from the start has
  // area 100 and its centroid 20 below and 15 left of the section's.
  ASSERT_EQ(calc({{0, 0}, {60, 80}}, {{1, 2, 2}}), 0);
  const DwqbLine* l = Dwqb_Find_Line(1);
  EXPECT_EQ(Dwqb_Exchange().cells, 0);
  EXPECT_NEAR(values()[0], 200, 1e-9);
  EXPECT_NEAR(values()[1], 30, 1e-9);
  EXPECT_NEAR(values()[2], 40, 1e-9);
  EXPECT_NEAR(values()[8], 8.0 * 100 / 3, 1e-9);  // t³L/3
  EXPECT_EQ(l->s_y[0], 0);
  EXPECT_EQ(l->s_z[0], 0);
  EXPECT_NEAR(l->s_y[5], -100 * 20.0, 1e-9);
  EXPECT_NEAR(l->s_z[5], -100 * 15.0, 1e-9);
  for (int k : {0, 10}) {
    EXPECT_NEAR(l->q_vz[k], 0, 1e-12) << k;
    EXPECT_NEAR(l->q_vy[k], 0, 1e-12) << k;
  }
}

TEST_F(DwqbClassicalTest, ClosedBoxFollowsBredt) {
  // 200 × 100, t 10: A_m 20000, ∮ds/t 60; I_T = 4A_m²/∮ds/t + Σt³L/3.
  ASSERT_EQ(calc({{0, 0}, {200, 0}, {200, 100}, {0, 100}},
                 {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 1, 10}}),
            0);
  EXPECT_EQ(Dwqb_Exchange().cells, 1);
  EXPECT_NEAR(values()[8], 4 * 20000.0 * 20000 / 60 + 1000.0 * 600 / 3, 1e-3);
  EXPECT_NEAR(values()[8], 2.6867e7, 1e3);
  // Doubly symmetric: the shear centre is the centroid. I_w = t·b²h²(b − h)²/(24(b + h)).
  EXPECT_NEAR(values()[22], 100, 1e-6);
  EXPECT_NEAR(values()[23], 50, 1e-6);
  EXPECT_NEAR(values()[29], 10.0 * 4e4 * 1e4 * 1e4 / (24 * 300), 1e-6 * 5.5556e9);
}

TEST_F(DwqbClassicalTest, ChannelAndIGetShearCentreTorsionAndWarping) {
  // Channel h 200, b 75, t 10: shear centre 3b²t/(6bt + ht) behind the web.
  ASSERT_EQ(calc({{75, 100}, {0, 100}, {0, -100}, {75, -100}},
                 {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}}),
            0);
  EXPECT_NEAR(values()[22], -3 * 75.0 * 75 * 10 / (6 * 75 * 10 + 200 * 10), 1e-6);
  EXPECT_NEAR(values()[22], -25.96, 0.005);
  EXPECT_NEAR(values()[23], 0, 1e-9);

  Dwqb_Clear();
  // I h 300, b 150, t_f 10, t_w 6: I_T = Σbt³/3, I_w = t_f·b³·h²/24.
  ASSERT_EQ(calc({{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}},
                 {{1, 2, 10}, {2, 3, 10}, {2, 4, 6}, {5, 4, 10}, {4, 6, 10}}),
            0);
  EXPECT_NEAR(values()[8], 121600, 1e-6);
  EXPECT_NEAR(values()[29], 1.265625e11, 1e-6 * 1.265625e11);
  EXPECT_NEAR(values()[22], 0, 1e-9);
  EXPECT_NEAR(values()[23], 0, 1e-9);
}

TEST_F(DwqbClassicalTest, GivenAreaCentroidAndTorsionStay) {
  Dwqb_Exchange().values[0] = 123;
  Dwqb_Exchange().values[1] = 4;
  Dwqb_Exchange().values[2] = 5;
  Dwqb_Exchange().values[8] = 999;
  ASSERT_EQ(calc({{0, 0}, {100, 0}}, {{1, 2, 10}}, 2 | 4), 0);
  EXPECT_EQ(values()[8], 999);
  EXPECT_EQ(values()[0], 123);
  EXPECT_EQ(values()[1], 4);
  EXPECT_EQ(values()[2], 5);
  EXPECT_EQ(values()[3], 123 * 4);
  EXPECT_EQ(values()[4], 123 * 5);
}

TEST_F(DwqbClassicalTest, SeparatePartsAreNotCalculated) {
  Dwqb_Exchange().values[0] = 7;
  EXPECT_EQ(calc({{0, 0}, {100, 0}, {0, 50}, {100, 50}}, {{1, 2, 10}, {3, 4, 10}}), 4);
  EXPECT_EQ(Dwqb_Status(), 4);
  EXPECT_EQ(values()[0], 7);
}

TEST_F(DwqbClassicalTest, NodeWithManyLinesAndCells) {
  // 60 spokes from a hub, and a ring of 60 cells: a spoke of length 100, t 2 adds
  // t³L/3 to the open part of I_T; the ring's cells are found, however many lines meet.
  std::vector<Pt> points{{0, 0}};
  std::vector<Wall> walls;
  const int spokes = 60;
  for (int i = 0; i < spokes; ++i) {
    const double a = 2 * 3.141592653589793 * i / spokes;
    points.push_back({100 * std::cos(a), 100 * std::sin(a)});
    walls.push_back({1, i + 2, 2});
  }
  ASSERT_EQ(calc(points, walls), 0);
  EXPECT_EQ(Dwqb_Exchange().cells, 0);
  EXPECT_NEAR(values()[8], spokes * 8.0 * 100 / 3, 1e-6);

  Dwqb_Clear();
  for (int i = 0; i < spokes; ++i) walls.push_back({i + 2, (i + 1) % spokes + 2, 2});
  ASSERT_EQ(calc(points, walls), 0);
  EXPECT_EQ(Dwqb_Exchange().cells, spokes);
  EXPECT_NEAR(values()[22], 0, 1e-6);
  EXPECT_NEAR(values()[23], 0, 1e-6);
}

}  // namespace
