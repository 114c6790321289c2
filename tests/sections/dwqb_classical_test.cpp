// The classical method through the calculation driver, on sections whose values are known in
// closed form: a single wall, a closed box (Bredt), a channel and an I (thin-walled theory).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_plastic.h"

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

// A thin ring of centre-line radius R = 100 and t = 5, drawn with arcs: four quarter arcs
// between the poles, or two half arcs as the library's round tube is. Closed forms of the
// thin ring: A = 2πRt, I = πR³t about every axis, W_pl = 4R²t, I_T = 2πR³t (Bredt) plus the
// open walls' t³·2πR/3. Each arc bulges away from the centre, to the right of its course.
// The cells are found by node pairs, so two lines between the same two nodes close no cell:
// the two halves get no Bredt share of I_T.
TEST_F(DwqbClassicalTest, RingDrawnWithArcsHasTheClosedFormsOfARing) {
  constexpr double kPi = 3.14159265358979323846, R = 100, t = 5;
  struct Arc {
    int start, end;
    double rise;
  };
  const double quarter = -R * (1 - std::cos(kPi / 4));
  struct Case {
    const char* what;
    std::vector<Pt> points;
    std::vector<Arc> arcs;
    bool cell;
  } cases[] = {
      {"four quarters", {{R, 0}, {0, R}, {-R, 0}, {0, -R}},
       {{1, 2, quarter}, {2, 3, quarter}, {3, 4, quarter}, {4, 1, quarter}}, true},
      {"two halves", {{R, 0}, {-R, 0}}, {{1, 2, -R}, {2, 1, -R}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    nodes(c.points);
    int k = 1;
    for (const Arc& a : c.arcs) {
      const DwqbLineProps props{t, t, a.rise, 0, 0, 0, 0, 0, 0};
      Dwqb_Add_Line(k++, 0, a.start, a.end, &props);
    }
    ASSERT_EQ(Quiet_Dwqb_Calc(), 0);
    EXPECT_NEAR(values()[0], 2 * kPi * R * t, 1e-4 * 2 * kPi * R * t);
    EXPECT_NEAR(values()[1], 0, 1e-6);
    EXPECT_NEAR(values()[2], 0, 1e-6);
    EXPECT_NEAR(values()[14], kPi * R * R * R * t, 1e-4 * kPi * R * R * R * t);
    EXPECT_NEAR(values()[15], kPi * R * R * R * t, 1e-4 * kPi * R * R * R * t);
    if (c.cell) {
      EXPECT_NEAR(values()[8], 2 * kPi * R * R * R * t + t * t * t * 2 * kPi * R / 3,
                  1e-4 * 2 * kPi * R * R * R * t);
    }
    EXPECT_NEAR(Dwqb_Plastic_Values().W_pl_y, 4 * R * R * t, 1e-4 * 4 * R * R * t);
    EXPECT_NEAR(Dwqb_Plastic_Values().W_pl_z, 4 * R * R * t, 1e-4 * 4 * R * R * t);
  }
}

}  // namespace
