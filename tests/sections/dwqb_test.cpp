// The thin-walled section model and the course of a wall line: the arc against the circle
// through its ends and midpoint (chord D, rise f: R = (D² + 4f²)/8f, half angle
// atan2(√(1 − a²), a) with a = (D² − 4f²)/(D² + 4f²)), the inverse course routine, and the
// model's lists, status, cache, placement and export.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sections/dwqb_curve.h"
#include "sections/dwqb_model.h"
#include "support/reset_all.h"

namespace {

constexpr double kPi = std::numbers::pi;

int count_chords(double, double, double, double, double, double, void* user) {
  ++*static_cast<int*>(user);
  return 1;
}
int stop_at_once(double, double, double, double, double, double, void* user) {
  ++*static_cast<int*>(user);
  return 0;
}

TEST(DwqbCourse, ArcsAgainstTheirCircle) {
  DwqbCurve semi;
  // Chord from (−1, 0) to (1, 0), rise 1 to the left: the upper half circle about the origin.
  Build_Curve(-1, 0, 1, 0, 1, 0.2, 0.2, kDwqbTolerance, &semi);
  EXPECT_NEAR(semi.half_angle, kPi / 2, 1e-12);
  EXPECT_NEAR(semi.radius, 1, 1e-12);
  EXPECT_NEAR(semi.y_m, 0, 1e-12);
  EXPECT_NEAR(semi.z_m, 0, 1e-12);
  EXPECT_EQ(semi.segments, 20);  // trunc(π/2 · 0.5/√0.006) = trunc(10.14) = 10
  EXPECT_NEAR(semi.length, kPi, 1e-12);
  double y, z;
  Curve_Point(&semi, 0, &y, &z);
  EXPECT_NEAR(y, 0, 1e-12);
  EXPECT_NEAR(z, 1, 1e-12);
  Curve_Point(&semi, -1, &y, &z);
  EXPECT_NEAR(y, -1, 1e-12);
  EXPECT_NEAR(z, 0, 1e-12);
  Curve_Face_Point(0, 1, &semi, &y, &z);  // face B lies left of the course: outside the arc
  EXPECT_NEAR(z, 1.1, 1e-12);  // half thickness (0.2 + 0.2)/4
  Curve_Face_Point(0.5, -1, &semi, &y, &z);
  EXPECT_NEAR(std::hypot(y, z), 0.9, 1e-12);
  // The face tangent against a difference quotient.
  double dy, dz, y2, z2;
  Curve_Face_Tangent(0.3, 1, &semi, &dy, &dz);
  Curve_Face_Point(0.3 + 1e-6, 1, &semi, &y2, &z2);
  Curve_Face_Point(0.3 - 1e-6, 1, &semi, &y, &z);
  EXPECT_NEAR(dy, (y2 - y) / 2e-6, 1e-6);
  EXPECT_NEAR(dz, (z2 - z) / 2e-6, 1e-6);

  int calls = 0;
  EXPECT_EQ(Walk_Curve_Segments(&semi, -1, count_chords, &calls), 1);
  EXPECT_EQ(calls, 20);
  calls = 0;
  EXPECT_EQ(Walk_Curve_Segments(&semi, -1, stop_at_once, &calls), 0);
  EXPECT_EQ(calls, 1);

  DwqbCurve flat;
  Build_Curve(0, 0, 10, 0, 0.01, 1, 1, kDwqbTolerance, &flat);  // |rise| = 0.001·D
  EXPECT_EQ(flat.half_angle, 0);
  EXPECT_EQ(flat.segments, 0);
  EXPECT_EQ(flat.half_chord, 5);
}

TEST(DwqbCourse, ParameterInvertsTheFacePoint) {
  DwqbCurve straight, arc, left;
  Build_Curve(1, 2, 4, 6, 0, 0.2, 0.4, kDwqbTolerance, &straight);
  Build_Curve(0, 0, 3, 1, 0.8, 0.3, 0.1, kDwqbTolerance, &arc);
  Build_Curve(0, 0, 3, 1, -0.8, 0.3, 0.1, kDwqbTolerance, &left);  // negative radius
  for (const DwqbCurve* c : {&straight, &arc, &left})
    for (double tau : {-1.0, -0.4, 0.0, 0.7})
      for (double f : {-1.0, 0.5, 1.0}) {
        double y, z, t, g;
        Curve_Face_Point(tau, f, c, &y, &z);
        Curve_Parameter(y, z, c, &t, &g);
        EXPECT_NEAR(t, tau, 1e-9);
        EXPECT_NEAR(g, f, 1e-9);
      }
}

class DwqbModel : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(DwqbModel, NodesLinesStatusAndCache) {
  DwqbNode* first = Dwqb_Add_Node(1, 0, 0);
  DwqbNode* second = Dwqb_Add_Node(1, 5, 0);  // the same number: lines take the last one
  DwqbNode* third = Dwqb_Add_Node(2, 5, 10);
  DwqbLine* a = Dwqb_Add_Line_Uniform(10, 1, 2, 0.01);
  EXPECT_EQ(a->start, second);
  EXPECT_EQ(first->degree, 1);
  EXPECT_EQ(second->degree, 1);
  EXPECT_EQ(a->t_mean, 0.01);
  EXPECT_NEAR(a->course.length, 10, 1e-12);
  for (const DwqbOutlinePiece& p : a->outline) EXPECT_EQ(p.flags, kPieceUnset);
  DwqbLine* self = Dwqb_Add_Line_Uniform(11, 2, 2, 0.01);
  EXPECT_EQ(self->start, self->end);
  EXPECT_EQ(self->start->degree, 3);  // one end of line 10 and both of line 11
  EXPECT_EQ(Dwqb_Status(), 0);
  DwqbLine* lost = Dwqb_Add_Line_Uniform(12, 2, 99, 0.01);
  EXPECT_EQ(lost->end, nullptr);
  EXPECT_EQ(Dwqb_Status(), 6);

  EXPECT_EQ(Dwqb_Get_Line_Result(10), a->outline);
  EXPECT_EQ(Dwqb_Get_Line_Result(77), nullptr);
  EXPECT_EQ(Dwqb_Find_Line(10), a);  // still cached
  double w0 = 1, w1 = 1;
  EXPECT_EQ(Dwqb_Get_Line_Omega(10, &w0, &w1), 1);
  EXPECT_EQ(w0, 0);
  EXPECT_EQ(Dwqb_Get_Line_Omega(77, &w0, &w1), 0);

  // A straight piece gives its end points exactly.
  DwqbOutlinePiece piece{kPieceExists, 0, 0.1, 0.2, 7.3, -1.9, 0, -1, 1, 0, 0, nullptr};
  double y, z;
  Dwqb_Line_Point(-1, &piece, &y, &z);
  EXPECT_EQ(y, 0.1);
  EXPECT_EQ(z, 0.2);
  Dwqb_Line_Point(1, &piece, &y, &z);
  EXPECT_EQ(y, 7.3);
  EXPECT_EQ(z, -1.9);
  Dwqb_Line_Point(0, nullptr, &y, &z);
  EXPECT_EQ(y + z, 0);

  // Clearing reuses the records.
  Dwqb_Clear();
  EXPECT_EQ(Dwqb_Status(), 0);
  EXPECT_EQ(Dwqb_First_Line(), nullptr);
  DwqbNode* reused = Dwqb_Add_Node(5, 1, 1);
  EXPECT_TRUE(reused == first || reused == second || reused == third);
  EXPECT_EQ(reused->degree, 0);
  EXPECT_EQ(Dwqb_Find_Line(10), nullptr);
}

TEST_F(DwqbModel, ResetPlacementAndExport) {
  DwqbExchange& e = Dwqb_Exchange();
  e.kind = 3;
  e.values[48] = 2.5;
  e.node_count = 7;
  Dwqb_Reset();
  EXPECT_STREQ(e.name, " ");
  EXPECT_EQ(e.kind, -1);
  EXPECT_EQ(e.reference_1, -1);
  EXPECT_EQ(e.reference_2, -1);
  EXPECT_EQ(e.node_count + e.line_count + e.flags + e.cells, 0);
  EXPECT_EQ(e.values[48], 0);

  DwqbNode* origin = Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 4, 0);
  DwqbLine* l = Dwqb_Add_Line_Uniform(1, 1, 2, 0.02);
  const DwqbPlacement move{1, 2, kPi / 2};
  Dwqb_Move_Rotate(&move);
  EXPECT_NEAR(origin->y, -2, 1e-12);
  EXPECT_NEAR(origin->z, 1, 1e-12);
  EXPECT_NEAR(l->course.y_a, -2, 1e-12);
  EXPECT_NEAR(l->course.angle, kPi / 2, 1e-12);

  Dwqb_Clear();
  for (int i = 0; i < 101; ++i) Dwqb_Add_Node(i + 1, i, 0);
  Dwqb_Add_Line_Uniform(1, 1, 2, 0.01);
  EXPECT_EQ(Dwqb_Export_Model(), 1);
  EXPECT_EQ(e.node_count, 100);
  EXPECT_EQ(e.line_count, 0);

  Dwqb_Clear();
  for (int i = 0; i < 100; ++i) Dwqb_Add_Node(i + 1, i, 0.5 * i);
  for (int i = 0; i < 101; ++i) Dwqb_Add_Line_Uniform(i + 1, i % 100 + 1, (i + 1) % 100 + 1, 0.01);
  EXPECT_EQ(Dwqb_Export_Model(), 1);
  EXPECT_EQ(e.node_count, 100);
  EXPECT_EQ(e.line_count, 100);
  EXPECT_EQ(e.node_numbers[99], 100);
  EXPECT_EQ(e.node_z[99], 49.5f);
  EXPECT_EQ(e.line_start[99], 99);
  EXPECT_EQ(e.line_end[99], 0);
  int k = 0;
  for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next) EXPECT_EQ(n->count, k++);

  Dwqb_Clear();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 1, 0);
  Dwqb_Add_Line_Uniform(1, 1, 2, 0.01);
  EXPECT_EQ(Dwqb_Export_Model(), 0);
  EXPECT_EQ(e.line_count, 1);
  EXPECT_EQ(e.line_t[0], 0.01f);
}

TEST_F(DwqbModel, WallPointsAndCallbacks) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  DwqbLine* l = Dwqb_Add_Line_Uniform(1, 1, 2, 0.4);
  double y, z;
  // Before the outlines exist the faces stand in: half the thickness is 0.2.
  Dwqb_Wall_Point(l, 0, 0.5, &y, &z);
  EXPECT_NEAR(y, 5, 1e-12);
  EXPECT_NEAR(z, 0.1, 1e-12);
  Dwqb_Wall_Point(l, 0.5, -1, &y, &z);
  EXPECT_NEAR(y, 7.5, 1e-12);
  EXPECT_NEAR(z, -0.2, 1e-12);
  double t, c;
  EXPECT_EQ(Dwqb_Course_Parameter(l, 7.5, -0.2, &t, &c), 1);
  EXPECT_NEAR(t, 0.5, 1e-12);
  EXPECT_NEAR(c, -1, 1e-12);
  EXPECT_EQ(Dwqb_Course_Point(nullptr, 0, &y, &z), 0);
  EXPECT_EQ(y + z, 0);

  static const DwqbCallbacks table{nullptr, nullptr, nullptr, nullptr};
  EXPECT_EQ(Dwqb_Set_Callbacks(&table), nullptr);
  EXPECT_EQ(Dwqb_Get_Callbacks(), &table);
  Seko_Import_Done()[0] = 1;
  Reset_All_State();
  EXPECT_EQ(Dwqb_Get_Callbacks(), nullptr);
  EXPECT_EQ(Seko_Import_Done()[0], 0);
}

}  // namespace
