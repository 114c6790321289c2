// The outline integration of the thin-walled section and the section-value record built from
// it, and the open shear flows of a line. Independent checks: the integrals ∫∫y^a·z^b dA of
// a rectangle, (y1^(a+1) − y0^(a+1))/(a+1)·(z1^(b+1) − z0^(b+1))/(b+1); the moduli b·t²/6 and
// t·b²/6 of a thin rectangle; the perimeters 4(a + t) and 4(a − t) of a square tube of mid-line
// side a; ∫z³ ds = 4R³/3 and ∫y²z ds = 2R³/3 over a half circle of radius R; twice the area
// swept by a half circle about its centre, πR²; the first moment t·s·(s/2 − c) of a strip.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_line_integration.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"

namespace {

constexpr double kPi = std::numbers::pi;

using DwqbIntegrationTest = DwqbOutlineFixture;

// ∫∫ y^a·z^b over [y0, y1] × [z0, z1].
double box(int a, int b, double y0, double y1, double z0, double z1) {
  return (std::pow(y1, a + 1) - std::pow(y0, a + 1)) / (a + 1) *
         (std::pow(z1, b + 1) - std::pow(z0, b + 1)) / (b + 1);
}

TEST_F(DwqbIntegrationTest, FreeRectangularStripGivesTheRectangleIntegrals) {
  const double y0 = 2, z0 = 3, b = 40, t = 4;
  nodes({{y0, z0}, {y0 + b, z0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, t);
  ASSERT_EQ(calc(), 0);
  const double* v = Dwqb_First_Line()->result->values;
  const double y1 = y0 + b, za = z0 - t / 2, zb = z0 + t / 2;
  const int powers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(v[k], box(powers[k][0], powers[k][1], y0, y1, za, zb), 1e-9 * std::fabs(box(3, 0, y0, y1, za, zb)))
        << "value " << k;
  EXPECT_DOUBLE_EQ(v[10], y0);
  EXPECT_DOUBLE_EQ(v[11], y1);
  EXPECT_DOUBLE_EQ(v[12], za);
  EXPECT_DOUBLE_EQ(v[13], zb);
  EXPECT_EQ(v[kValThickness], t);
  EXPECT_EQ(v[kValThickness + 1], t);
  // The centre-line strip and its third-order integrals (no term across the wall).
  EXPECT_NEAR(v[kValCentreArea], b * t, 1e-9);
  EXPECT_NEAR(v[kValCentreArea + 3], t * (y1 * y1 * y1 - y0 * y0 * y0) / 3, 1e-6);
  EXPECT_NEAR(v[kValThirdOrder + 1], t * (std::pow(y1, 4) - std::pow(y0, 4)) / 4, 1e-6);
  EXPECT_NEAR(v[kValThirdOrder + 3], t * b * z0 * z0 * z0, 1e-9);
  EXPECT_DOUBLE_EQ(v[kValTorsion], b * t * t * t / 3);
  EXPECT_EQ(v[kValTorsionJoints], v[kValTorsion]);
  EXPECT_NEAR(v[kValPerimeterOutside], 2 * (b + t), 1e-9);
  EXPECT_EQ(v[kValPerimeterCell], 0);

  // The whole section is this strip.
  const OutlineValues& o = *Dwqb_Results().outline;
  EXPECT_NEAR(o.c.A, b * t, 1e-9);
  EXPECT_NEAR(o.c.y_s, y0 + b / 2, 1e-9);
  EXPECT_NEAR(o.c.z_s, z0, 1e-9);
  EXPECT_NEAR(o.c.I_y, b * t * t * t / 12, 1e-6);
  EXPECT_NEAR(o.c.I_z, t * b * b * b / 12, 1e-6);
  EXPECT_NEAR(o.p1_min, -b / 2, 1e-9);
  EXPECT_NEAR(o.p2_max, t / 2, 1e-9);
  EXPECT_NEAR(o.W_1_max, b * t * t / 6, 1e-6);
  EXPECT_NEAR(o.W_2_min, -t * b * b / 6, 1e-6);
  // Skew bending without a product moment: the plain moduli, signed.
  EXPECT_NEAR(o.W_skew_y_min, -b * t * t / 6, 1e-6);
  EXPECT_NEAR(o.W_skew_y_max, b * t * t / 6, 1e-6);
  EXPECT_NEAR(o.W_skew_z_min, -t * b * b / 6, 1e-6);
  EXPECT_NEAR(o.W_skew_z_max, t * b * b / 6, 1e-6);
  const CentroidalValues& c = *Dwqb_Results().centroidal;
  EXPECT_NEAR(c.A, b * t, 1e-9);
  EXPECT_NEAR(c.y_s, y0 + b / 2, 1e-9);
}

TEST_F(DwqbIntegrationTest, SharpCornerAddsTheWallRoundTheNodeToTheTorsionConstant) {
  // An L of thickness 10: line 1 from (0, 100) down to the corner (0, 0), line 2 on to
  // (100, 0). At the corner each face of a line ends 5 beyond the node (F = 5), the wall is
  // 10 wide there (W_tan) and the two corner points lie 10·√2 apart (W_mid); the rounding
  // pieces have no length. Each piece adds R·(S²/4 + R²)·F/12 with R = (W_mid + W_tan)/2 and
  // S = W_tan − W_mid; line 1's piece 6 gives back X³·F/6 with X = (W_tan + t)/2 = 10.
  nodes({{0, 100}, {0, 0}, {100, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  ASSERT_EQ(calc(), 0);
  const double W_mid = 10 * std::sqrt(2.0), R = (W_mid + 10) / 2, S = 10 - W_mid;
  const double share = R * (S * S / 4 + R * R) * 5 / 12;
  const DwqbLine* l1 = Dwqb_First_Line();
  const DwqbLine* l2 = l1->next;
  for (const DwqbLine* l : {l1, l2}) EXPECT_NEAR(l->result->values[kValTorsion], 100 * 1000 / 3.0, 1e-6);
  EXPECT_NEAR(l1->result->values[kValTorsionJoints] - l1->result->values[kValTorsion],
              2 * share - 1000 * 5 / 6.0, 1e-6);
  EXPECT_NEAR(l2->result->values[kValTorsionJoints] - l2->result->values[kValTorsion], 2 * share, 1e-6);
}

TEST_F(DwqbIntegrationTest, PrincipalExtentsOfAStripAt30DegreesAreItsHalfSides) {
  const double b = 40, t = 2, a = kPi / 6;
  nodes({{5, 5}, {5 + b * std::cos(a), 5 + b * std::sin(a)}});
  Dwqb_Add_Line_Uniform(1, 1, 2, t);
  ASSERT_EQ(calc(), 0);
  const OutlineValues& o = *Dwqb_Results().outline;
  EXPECT_NEAR(o.c.alpha, a, 1e-9);  // the axis along the strip is the first
  EXPECT_NEAR(o.c.I_1, b * t * t * t / 12, 1e-6);
  EXPECT_NEAR(o.p1_min, -b / 2, 1e-9);
  EXPECT_NEAR(o.p1_max, b / 2, 1e-9);
  EXPECT_NEAR(o.p2_min, -t / 2, 1e-9);
  EXPECT_NEAR(o.p2_max, t / 2, 1e-9);
  EXPECT_NEAR(o.W_1_max, b * t * t / 6, 1e-6);
  EXPECT_NEAR(o.W_2_max, t * b * b / 6, 1e-6);
}

TEST_F(DwqbIntegrationTest, AuxiliaryLineAddsItsPolygonButNoPerimeterOrArea) {
  nodes({{10, 20}, {30, 20}});
  DwqbLineProps p{};
  p.t_start = p.t_end = 2;
  DwqbLine* aux = Dwqb_Add_Line(1, 1, 1, 2, &p);
  ASSERT_EQ(calc(), 0);
  ASSERT_EQ(aux->result->kind, 2);
  const double* v = aux->result->values;
  EXPECT_NEAR(v[0], 40, 1e-9);
  EXPECT_NEAR(v[1], 40 * 20, 1e-9);
  EXPECT_EQ(v[kValPerimeterOutside], 0);
  EXPECT_EQ(v[kValPerimeterCell], 0);
  // The section has no area: its centroid stays at 0.
  const OutlineValues& o = *Dwqb_Results().outline;
  EXPECT_EQ(o.c.A, 0);
  EXPECT_EQ(o.c.y_s, 0);
  EXPECT_EQ(o.c.z_s, 0);
}

TEST_F(DwqbIntegrationTest, SquareTubePutsItsInnerOutlineIntoTheCellPerimeter) {
  const double a = 100, t = 6;
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    Reset_All_State();
    Seko_Import_Done()[0] = 1;
    nodes({{0, 0}, {a, 0}, {a, a}, {0, a}});
    for (int i = 1; i <= 4; ++i)
      if (clockwise)
        Dwqb_Add_Line_Uniform(i, i % 4 + 1, i, t);
      else
        Dwqb_Add_Line_Uniform(i, i, i % 4 + 1, t);
    ASSERT_EQ(calc(), 0);
    const double* s = Dwqb_Results().section->values;
    EXPECT_NEAR(s[0], 4 * a * t, 1e-6);
    EXPECT_NEAR(s[kValPerimeterOutside], 4 * (a + t), 1e-9);
    EXPECT_NEAR(s[kValPerimeterCell], 4 * (a - t), 1e-9);
    for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
      EXPECT_NEAR(l->result->values[kValPerimeterCell], a - t, 1e-9) << "line " << l->number;
  }
}

TEST_F(DwqbIntegrationTest, ArcStripIsIntegratedOnAtMostFourParts) {
  // A half circle of radius R over z > 0, from (R, 0) to (−R, 0): its rise lies to the right
  // of the chord direction −y.
  const double R = 50, t = 2;
  nodes({{R, 0}, {-R, 0}});
  DwqbLineProps p{};
  p.t_start = p.t_end = t;
  p.rise = -R;
  Dwqb_Add_Line(1, 0, 1, 2, &p);
  ASSERT_EQ(calc(), 0);
  DwqbLine* l = Dwqb_First_Line();
  auto third_order = [&](int segments) {
    l->course.segments = segments;
    Integrate_Line_Results();
    const double* v = l->result->values + kValThirdOrder;
    return std::vector<double>(v, v + 4);
  };
  const std::vector<double> four = third_order(4), seven = third_order(7);
  const std::vector<double> one = third_order(1), none = third_order(0);
  EXPECT_EQ(seven, four);
  EXPECT_EQ(none, one);
  const double scale = t * R * R * R * R;
  EXPECT_NEAR(four[3], scale * 4 / 3, 1e-9 * scale);  // ∫t·z³ ds
  EXPECT_NEAR(four[2], scale * 2 / 3, 1e-9 * scale);  // ∫t·y²·z ds
  EXPECT_GT(std::fabs(one[3] - scale * 4 / 3), 1e-4 * scale);
}

TEST(DwqbPieceLength, ChordsOfAStraightAndACurvedPiece) {
  DwqbOutlinePiece straight{};
  straight.flags = kPieceExists;
  straight.y1 = 3;
  straight.z1 = 4;
  EXPECT_DOUBLE_EQ(Outline_Piece_Length(&straight), 5);
  // A free-standing half circle of radius 10 in 2·3 chords of 30°.
  DwqbOutlinePiece arc{};
  arc.flags = kPieceExists | kPieceCurved;
  arc.y0 = 10;
  arc.y1 = -10;
  arc.rise = -10;
  arc.segments = 3;
  EXPECT_NEAR(Outline_Piece_Length(&arc), 6 * 2 * 10 * std::sin(kPi / 12), 1e-9);
  EXPECT_EQ(Outline_Piece_Length(nullptr), 0);
}

// ---- open shear flows -------------------------------------------------------------------

TEST_F(DwqbIntegrationTest, OpenFlowsOfAStripStartFromTheNodeAndArriveAtTheOther) {
  // A strip of length s = 10 and thickness 2 along y from (0, 5), the section's centroid at
  // the origin: ∫(y − 0) dA = 2·s²/2 = 100, ∫(z − 0) dA = 5·2·s = 100. From the start to the
  // fraction u the first moment is 2·(u·s)²/2, which deviates from the straight line u·100
  // by 100·(u² − u); the second flow grows linearly.
  nodes({{0, 5}, {10, 5}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 2);
  ASSERT_EQ(calc(), 0);
  DwqbLine* l = Dwqb_First_Line();
  const CentroidalValues section{};
  struct {
    const char* what;
    int32_t flags;
    double at_start[2], at_end[2];  // flows gathered at the nodes before
    double start[2], end[2];        // the line's flows
    double arrived[2];              // at the node where the entry arrives
  } cases[] = {
      {"forward", kShearForward, {1, 2}, {7, 7}, {1, 2}, {101, 102}, {108, 109}},
      {"backward", kShearBackward, {7, 7}, {3, 4}, {-103, -104}, {-3, -4}, {110, 111}},
      {"cut through a cell", kShearForward | kShearStartCell, {1, 2}, {0, 0}, {0, 0}, {100, 100}, {100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    l->start->flow_a = c.at_start[0];
    l->start->flow_b = c.at_start[1];
    l->end->flow_a = c.at_end[0];
    l->end->flow_b = c.at_end[1];
    l->start->mark = l->end->mark = 0;
    const DwqbShearEntry e{c.flags, l};
    EXPECT_EQ(Line_Open_Shear_Flow(&e, &section), 1);
    const double* x = l->result->extra;
    EXPECT_NEAR(x[kExtraFlow1], c.start[0], 1e-9);
    EXPECT_NEAR(x[kExtraFlow1 + 1], c.end[0], 1e-9);
    EXPECT_NEAR(x[kExtraFlow2], c.start[1], 1e-9);
    EXPECT_NEAR(x[kExtraFlow2 + 1], c.end[1], 1e-9);
    const double u[] = {0.2, 0.4, 0.6, 0.8};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(x[kExtraFlow1 + 2 + i], 100 * (u[i] * u[i] - u[i]), 1e-9) << "point " << i;
      EXPECT_NEAR(x[kExtraFlow2 + 2 + i], 0, 1e-9) << "point " << i;
    }
    EXPECT_NEAR(x[kExtraOmega + 1], -50, 1e-9);  // 0·5 − 10·5
    const DwqbNode* to = (c.flags & kShearBackward) ? l->start : l->end;
    EXPECT_NEAR(to->flow_a, c.arrived[0], 1e-9);
    EXPECT_NEAR(to->flow_b, c.arrived[1], 1e-9);
    EXPECT_EQ(l->start->mark, kNodePassed);
    EXPECT_EQ(l->end->mark, kNodePassed);
  }
  // Turned by a right angle, the principal axes exchange the two flows.
  CentroidalValues turned{};
  turned.alpha = kPi / 2;
  l->start->flow_a = l->start->flow_b = 0;
  const DwqbShearEntry e{kShearForward, l};
  Line_Open_Shear_Flow(&e, &turned);
  EXPECT_NEAR(l->result->extra[kExtraFlow1 + 1], 100, 1e-9);
  EXPECT_NEAR(l->result->extra[kExtraFlow2 + 1], -100, 1e-9);
  EXPECT_EQ(Line_Open_Shear_Flow(nullptr, &section), 1);
}

TEST_F(DwqbIntegrationTest, HalfCircleSweepsTwiceItsArea) {
  const double R = 50;
  nodes({{R, 0}, {-R, 0}});
  DwqbLineProps p{};
  p.t_start = p.t_end = 2;
  p.rise = -R;
  Dwqb_Add_Line(1, 0, 1, 2, &p);
  ASSERT_EQ(calc(), 0);
  const CentroidalValues section{};
  const DwqbShearEntry e{kShearForward, Dwqb_First_Line()};
  Line_Open_Shear_Flow(&e, &section);
  EXPECT_NEAR(Dwqb_First_Line()->result->extra[kExtraOmega + 1], kPi * R * R, 1e-9 * R * R);
}

}  // namespace
