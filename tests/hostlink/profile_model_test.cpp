// Mid-line models of profiles: making and setting them, the parametric shapes against
// their node and line tables, and the analysis through a stand-in of the thin-walled
// section analysis.
#include "hostlink/profile_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "hostlink/profile_builders.h"
#include "tests/hostlink/profile_fixture.h"
#include "tests/support/reset_all.h"

namespace {

struct NodeRow {
  double y, z;
  int lines;
};
struct LineRow {
  int start, end;
  double t, rise;
};

void expect_shape(const ProfilModell* m, const std::vector<NodeRow>& nodes,
                  const std::vector<LineRow>& lines, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->node_count, static_cast<int>(nodes.size()));
  ASSERT_EQ(m->line_count, static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_NEAR(m->nodes[i]->y, nodes[i].y, 1e-12) << "node " << i;
    EXPECT_NEAR(m->nodes[i]->z, nodes[i].z, 1e-12) << "node " << i;
    EXPECT_EQ(m->nodes[i]->line_count, nodes[i].lines) << "node " << i;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ProfilLinie* l = m->lines[i];
    EXPECT_EQ(l->start, lines[i].start) << "line " << i;
    EXPECT_EQ(l->end, lines[i].end) << "line " << i;
    EXPECT_EQ(l->t_start, lines[i].t) << "line " << i;
    EXPECT_EQ(l->t_end, lines[i].t) << "line " << i;
    EXPECT_NEAR(l->rise, lines[i].rise, 1e-12) << "line " << i;
    EXPECT_EQ(l->point_count, 0);
    EXPECT_EQ(l->outline_y, nullptr);
  }
  // All nodes and all lines in one block each, as Free_ProfilModell releases them.
  for (int i = 1; i < m->node_count; ++i) EXPECT_EQ(m->nodes[i], m->nodes[0] + i);
  for (int i = 1; i < m->line_count; ++i) EXPECT_EQ(m->lines[i], m->lines[0] + i);
}

TEST(ProfilModell, SettersCountLineEndsAndRefuseWhatIsOutOfRange) {
  EXPECT_EQ(New_ProfilModell(-1, 2), nullptr);
  Model m(New_ProfilModell(3, 2));
  ASSERT_NE(m.p, nullptr);
  EXPECT_EQ(m->y_min, 0);
  EXPECT_EQ(Set_ProfilKnoten(nullptr, 0, 1, 1), 0);
  EXPECT_EQ(Set_ProfilKnoten(m.p, -1, 1, 1), 0);
  EXPECT_EQ(Set_ProfilKnoten(m.p, 3, 1, 1), 0);
  EXPECT_EQ(Set_ProfilKnoten(m.p, 2, 4, 5), 1);
  EXPECT_EQ(m->nodes[2]->y, 4);
  EXPECT_EQ(m->nodes[2]->line_count, 0);
  struct Case {
    ProfilModell* model;
    int index, start, end, result;
  } cases[] = {
      {nullptr, 0, 0, 1, 0}, {m.p, 2, 0, 1, 0},  {m.p, -1, 0, 1, 0},
      {m.p, 0, 0, 3, 0},     {m.p, 0, -1, 1, 0}, {m.p, 0, 1, 1, 1},  // a loop counts twice
  };
  for (const Case& c : cases)
    EXPECT_EQ(Set_ProfilLinie(c.model, c.index, c.start, c.end, 0, 1, 1, 0, 0, 0, 0, 0, 0),
              c.result)
        << c.index << " " << c.start << " " << c.end;
  EXPECT_EQ(m->nodes[0]->line_count, 0);
  EXPECT_EQ(m->nodes[1]->line_count, 2);
  EXPECT_EQ(m->lines[0]->t_start, 1);
  EXPECT_EQ(m->lines[1]->t_start, 0);  // refused lines stored nothing
  Free_ProfilModell(nullptr);
}

TEST(ProfilModell, ParametricShapesFollowTheirTables) {
  // h 10, b 6, flanges 1, web 0.5.
  Model channel(Create_Channel_Model(10, 6, 1, 0.5));
  expect_shape(channel.p, {{5.75, 0.5, 2}, {0, 0.5, 1}, {5.75, 9.5, 2}, {0, 9.5, 1}},
               {{0, 1, 1, 0}, {0, 2, 0.5, 0}, {2, 3, 1, 0}}, "channel");
  Model tee(Create_Tee_Model(10, 6, 1, 0.5));
  expect_shape(tee.p, {{6, 0.5, 1}, {3, 0.5, 3}, {0, 0.5, 1}, {3, 10, 1}},
               {{0, 1, 1, 0}, {1, 2, 1, 0}, {1, 3, 0.5, 0}}, "tee");
  Model angle(Create_Angle_Model(10, 6, 1, 0.5));
  expect_shape(angle.p, {{5.75, 0, 1}, {5.75, 9.5, 2}, {0, 9.5, 1}}, {{0, 1, 0.5, 0}, {1, 2, 1, 0}},
               "angle");
  Model zed(Create_Zed_Model(10, 6, 1, 0.5));
  expect_shape(zed.p, {{6, 0.5, 1}, {3, 0.5, 2}, {3, 9.5, 2}, {0, 9.5, 1}},
               {{0, 1, 1, 0}, {1, 2, 0.5, 0}, {2, 3, 1, 0}}, "zed");
  Model flat(Create_Flat_Model(10, 6));
  expect_shape(flat.p, {{3, 0, 1}, {3, 10, 1}}, {{0, 1, 6, 0}}, "flat");
  // A circle of mid-line radius 14: two half circles whose rise is the radius.
  Model circle(Create_Tube_Model(30, 30, 2));
  expect_shape(circle.p, {{29, 15, 2}, {1, 15, 2}}, {{0, 1, 2, -14}, {1, 0, 2, -14}}, "circle");
  // Any difference of b and h gives the oval of four arcs.
  double x, r, dy, dz;
  Solve_Ellipse_Arcs(14, 9, &x, &r, &dy, &dz);
  Model oval(Create_Tube_Model(30, 20, 2));
  expect_shape(oval.p,
               {{10 + x, 15 + r, 2}, {10 - x, 15 + r, 2}, {10 - x, 15 - r, 2}, {10 + x, 15 - r, 2}},
               {{0, 1, 2, -dz}, {1, 2, 2, -dy}, {2, 3, 2, -dz}, {3, 0, 2, -dy}}, "oval");
  Model near_circle(Create_Tube_Model(30, 30.000001, 2));
  EXPECT_EQ(near_circle->line_count, 4);
}

class ProfileAnalysis : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(ProfileAnalysis, LinesGetTheirPiecesInOrderAndTheModelItsExtent) {
  DwqbFake& fake = Use_Dwqb_Fake();
  Model tee(Create_Tee_Model(10, 2, 1, 0.5));
  Analyse_ProfilModell(tee.p);
  EXPECT_EQ(fake.calculations, 1);
  EXPECT_EQ(fake.nodes, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(fake.lines.size(), 3u);
  EXPECT_EQ(fake.lines[2].start, 1);
  EXPECT_EQ(fake.lines[2].end, 3);
  EXPECT_EQ(fake.lines[2].type, 0);
  // Flange 0 -> 1 from (2, 0.5) to (1, 0.5): face A is towards (dz, -dy) = (0, 1).
  // Pieces 0, 2, 4, 5, 7, 9 give their start points; piece 1, present but unset, none.
  const ProfilLinie* l = tee->lines[0];
  ASSERT_EQ(l->point_count, 6);
  const double ys[] = {2, 2, 1, 1, 1, 2}, zs[] = {0.5, 1, 1, 0.5, 0, 0};
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(l->outline_y[k], ys[k]) << k;
    EXPECT_DOUBLE_EQ(l->outline_z[k], zs[k]) << k;
  }
  EXPECT_EQ(tee->y_min, 0);
  EXPECT_EQ(tee->y_max, 2);
  EXPECT_EQ(tee->z_min, 0);
  EXPECT_EQ(tee->z_max, 10);
  // A second analysis replaces the outlines.
  Analyse_ProfilModell(tee.p);
  EXPECT_EQ(tee->lines[0]->point_count, 6);
}

TEST_F(ProfileAnalysis, CurvedMainFacesAreSampledTwiceAsDensely) {
  DwqbFake& fake = Use_Dwqb_Fake();
  fake.curve_points = 3;
  Model circle(Create_Tube_Model(30, 30, 2));
  Analyse_ProfilModell(circle.p);
  // Pieces 0, 4, 5, 9 one point each, the curved pieces 2 and 7 2 x 3 each.
  const ProfilLinie* l = circle->lines[0];
  ASSERT_EQ(l->point_count, 4 + 2 * 6);
  // Piece 2 at t = -1, -2/3, ... 2/3 of its chord from (29, 16) to (1, 16).
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(l->outline_y[1 + i], 29 - 28.0 * i / 6, 1e-12) << i;
}

TEST_F(ProfileAnalysis, PropertiesGoOverInRadiansWithSideABeforeSideB) {
  DwqbFake& fake = Use_Dwqb_Fake();
  Model m(New_ProfilModell(3, 1));
  Set_ProfilKnoten(m.p, 0, 0, 0);
  Set_ProfilKnoten(m.p, 2, 10, 0);
  Set_ProfilLinie(m.p, 0, 0, 2, 0.5, 1, 2, 90, -45, 11, 12, 13, 14);
  Analyse_ProfilModell(m.p);
  EXPECT_EQ(fake.nodes, (std::vector<int>{0, 2}));  // node 1 has no line
  ASSERT_EQ(fake.lines.size(), 1u);
  const ProfileLineProps& p = fake.lines[0].props;
  EXPECT_EQ(p.t_start, 1);
  EXPECT_EQ(p.t_end, 2);
  EXPECT_EQ(p.rise, 0.5);
  EXPECT_DOUBLE_EQ(p.angle_start, std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(p.angle_end, -std::numbers::pi / 4);
  // Side A (left of start -> end) is the analysis's face B, whose radius it takes first.
  EXPECT_EQ(p.radius_1, 11);  // A at the start
  EXPECT_EQ(p.radius_2, 13);  // B at the start
  EXPECT_EQ(p.radius_3, 12);  // A at the end
  EXPECT_EQ(p.radius_4, 14);  // B at the end
}

TEST_F(ProfileAnalysis, UnusedNodesAndMissingResultsLeaveLinesWithoutOutline) {
  Model flat(Create_Flat_Model(10, 2));
  // Without the analysis registered nothing gets an outline and the extent stays.
  Analyse_ProfilModell(flat.p);
  EXPECT_EQ(flat->lines[0]->point_count, 0);
  EXPECT_EQ(flat->y_max, 0);
  DwqbFake& fake = Use_Dwqb_Fake();
  Analyse_ProfilModell(flat.p);
  EXPECT_EQ(flat->lines[0]->point_count, 6);
  EXPECT_EQ(flat->y_max, 2);
  // A node whose line count is 0 is not handed over; the line on it gets no result.
  flat->nodes[1]->line_count = 0;
  Analyse_ProfilModell(flat.p);
  EXPECT_EQ(fake.nodes, (std::vector<int>{0}));
  EXPECT_EQ(flat->lines[0]->point_count, 0);
  EXPECT_EQ(flat->lines[0]->outline_y, nullptr);
  EXPECT_EQ(flat->y_max, 2);
}

}  // namespace
