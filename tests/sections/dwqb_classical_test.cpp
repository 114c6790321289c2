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
  // Walls of thickness t between the nodes at the points, each an arc of its rise (0:
  // straight), calculated afresh.
  struct ArcWall {
    int start, end;
    double rise;
  };
  static int calc_arcs(const std::vector<Pt>& points, const std::vector<ArcWall>& walls,
                       double t) {
    Reset_All_State();
    nodes(points);
    int k = 1;
    for (const ArcWall& w : walls) {
      const DwqbLineProps props{t, t, w.rise, 0, 0, 0, 0, 0, 0};
      Dwqb_Add_Line(k++, 0, w.start, w.end, &props);
    }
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
  const double quarter = -R * (1 - std::cos(kPi / 4));
  struct Case {
    const char* what;
    std::vector<Pt> points;
    std::vector<ArcWall> arcs;
    bool cell;
  } cases[] = {
      {"four quarters", {{R, 0}, {0, R}, {-R, 0}, {0, -R}},
       {{1, 2, quarter}, {2, 3, quarter}, {3, 4, quarter}, {4, 1, quarter}}, true},
      {"two halves", {{R, 0}, {-R, 0}}, {{1, 2, -R}, {2, 1, -R}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(calc_arcs(c.points, c.arcs, t), 0);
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

// The flows of unit shear forces and the warping of walls drawn with arcs, against the
// closed forms of thin-walled theory (t = 5, centre-line radius R = 100):
// - closed ring: q = V·cos θ/(πR), so q_max = V/(πR) and τ_max = V/(πRt); a circular tube
//   does not warp (r⊥ = R equals the cell's 2A/∮ds), I_w = 0, its shear centre its centre;
// - half ring (open, bulging to +y from (0, −R) to (0, R)): q(θ) = V·R²t·cos θ/I with
//   I = πR³t/2, q_max = 2V/(πR) at its middle; shear centre at y_M = 4R/π from the centre;
//   ω = R²θ − y_M·R·sin θ about it, I_w = tR⁵(π³/12 − 8/π);
// - square box of straight parts a = 200 joined by quarter arcs ρ = 50, centre lines at
//   c = a/2 + ρ from the centre: for V_z the flow is zero where the z axis crosses the walls,
//   so q_max = V·S/I with S the first moment of one quarter of the wall, from there to z = 0.
//   Its ordinate about the centre grows by (r⊥ − ψ)·ds with ψ = 2A_m/∮ds; on one eighth of
//   the wall, from the middle of a side: (c − ψ)·s along the straight half, then
//   ω(φ) = (c − ψ)a/2 + ρ·[(ρ − ψ)φ + (a/2)(sin φ + 1 − cos φ)] round the corner up to its
//   diagonal (φ = π/4, where ω returns to 0), and I_w = 8t·[(c − ψ)²(a/2)³/3 + ρ∫ω² dφ].
// The arcs are walked by chords of at most 1°, so the values agree to a few 1e-4.
TEST_F(DwqbClassicalTest, ShearFlowAndWarpingOfArcWallsFollowTheirClosedForms) {
  constexpr double kPi = 3.14159265358979323846, R = 100, t = 5, a = 200, rho = 50;
  constexpr double c = a / 2 + rho;
  const double quarter = -R * (1 - std::cos(kPi / 4)), corner = -rho * (1 - std::cos(kPi / 4));
  const double I_box = 2 * a * t * c * c + 2 * t * a * a * a / 12 +
                       4 * t * rho * (a * a / 4 * kPi / 2 + a * rho + rho * rho * kPi / 4);
  const double S_box = a / 2 * t * c + t * rho * (a * kPi / 4 + rho) + t * a / 2 * a / 4;
  const double psi = 2 * ((2 * c) * (2 * c) - (4 - kPi) * rho * rho) / (4 * a + 2 * kPi * rho);
  auto omega_corner = [&](double phi) {
    return (c - psi) * a / 2 + rho * ((rho - psi) * phi + a / 2 * (std::sin(phi) + 1 - std::cos(phi)));
  };
  double corner_integral = 0;  // ∫ω² dφ over 0 … π/4 by Simpson's rule
  constexpr int kSteps = 2000;
  for (int i = 0; i <= kSteps; ++i) {
    const double w = omega_corner(kPi / 4 * i / kSteps);
    corner_integral += (i == 0 || i == kSteps ? 1 : i % 2 == 1 ? 4 : 2) * w * w;
  }
  corner_integral *= kPi / 4 / kSteps / 3;
  const double I_w_box = 8 * t * ((c - psi) * (c - psi) * std::pow(a / 2, 3) / 3 + rho * corner_integral);
  const double I_w_half = t * std::pow(R, 5) * (kPi * kPi * kPi / 12 - 8 / kPi);
  struct Case {
    const char* what;
    std::vector<Pt> points;
    std::vector<ArcWall> lines;
    double q_max, y_M, I_w;
  } cases[] = {
      {"ring of four quarter arcs", {{R, 0}, {0, R}, {-R, 0}, {0, -R}},
       {{1, 2, quarter}, {2, 3, quarter}, {3, 4, quarter}, {4, 1, quarter}}, 1 / (kPi * R), 0, 0},
      {"half ring of two quarter arcs", {{0, -R}, {R, 0}, {0, R}},
       {{1, 2, quarter}, {2, 3, quarter}}, 2 / (kPi * R), 4 * R / kPi, I_w_half},
      {"half ring of one half arc", {{0, -R}, {0, R}}, {{1, 2, -R}}, 2 / (kPi * R), 4 * R / kPi,
       I_w_half},
      {"square box with rounded corners",
       {{c, -a / 2}, {c, a / 2}, {a / 2, c}, {-a / 2, c}, {-c, a / 2}, {-c, -a / 2}, {-a / 2, -c}, {a / 2, -c}},
       {{1, 2, 0}, {2, 3, corner}, {3, 4, 0}, {4, 5, corner}, {5, 6, 0}, {6, 7, corner},
        {7, 8, 0}, {8, 1, corner}},
       S_box / I_box, 0, I_w_box},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(calc_arcs(k.points, k.lines, t), 0);
    const double* v = values();
    double q = 0;  // of V_z alone: the half ring's V_y flow peaks higher
    for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
      for (const double f : l->q_vz) q = std::max(q, std::fabs(f));
    EXPECT_NEAR(q, k.q_max, 1e-4 * k.q_max);
    if (k.y_M == 0) {  // doubly symmetric: the extremes over both forces are those of V_z
      EXPECT_NEAR(std::max(std::fabs(v[40]), std::fabs(v[41])), k.q_max, 1e-4 * k.q_max);
      EXPECT_NEAR(std::max(std::fabs(v[42]), std::fabs(v[43])), k.q_max / t, 1e-4 * k.q_max / t);
    }
    EXPECT_NEAR(v[22], k.y_M, 1e-4 * R);
    EXPECT_NEAR(v[23], 0, 1e-4 * R);
    EXPECT_NEAR(v[29], k.I_w, 3e-4 * (k.I_w != 0 ? k.I_w : I_w_half)) << "I_w";
  }
}

}  // namespace
