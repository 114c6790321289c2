// The shear table of a section calculated by the outline method: its records against the
// shear flow of thin-walled beam theory (Jourawski, τ = V·S/(I·t), so q = V·S/I), its totals
// made the unit shear forces, its growth, order and release.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/memory.h"
#include "dwqb_fixture.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_shear_table.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using DwqbShearTableTest = DwqbOutlineFixture;

// I h 300, b 150, t_f 10, t_w 6 on centre lines (flanges at z = ±150, web at y = 0), the
// lines numbered downwards so that the table's order differs from the line numbers: 50, 40
// the upper flange halves, 30 the web, 20, 10 the lower flange halves.
void numbered_i_section() {
  int k = 1;
  for (const Pt& p : std::vector<Pt>{{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}})
    Dwqb_Add_Node(k++, p.y, p.z);
  Dwqb_Add_Line_Uniform(50, 1, 2, 10);
  Dwqb_Add_Line_Uniform(40, 2, 3, 10);
  Dwqb_Add_Line_Uniform(30, 2, 4, 6);
  Dwqb_Add_Line_Uniform(20, 5, 4, 10);
  Dwqb_Add_Line_Uniform(10, 4, 6, 10);
}

const ShearTableRecord& record_of(const ShearTable& t, int line) {
  for (int i = 0; i < t.list.count; ++i)
    if (t.list.records[i].line == line) return t.list.records[i];
  static const ShearTableRecord none{};
  ADD_FAILURE() << "no record of line " << line;
  return none;
}

TEST_F(DwqbShearTableTest, ISectionRecordsFollowJourawskiAndTheTotalsAreTheUnitForces) {
  numbered_i_section();
  ASSERT_EQ(calc(), 0);
  const int blocks = Get_Block_Count();
  ShearTable* t = nullptr;
  ASSERT_EQ(Build_Shear_Table(&t, 0), 1);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->list.count, 5);
  EXPECT_EQ(t->list.capacity, 5);
  EXPECT_EQ(t->cells, 0);
  EXPECT_EQ(t->list.records[0].line, 50) << "in the order of the shear entries";
  // The flows are divided by the moment of the outline (the centre lines give 8.1e7).
  const double I = Dwqb_Results().outline->c.I_y;
  // A half flange carries q = V·t_f·s·(h/2)/I from its tip, so along the flange
  // F = ∫q ds = V·t_f·h·b²/(16·I) for V_z = 1; the halves of a flange point opposite ways.
  const double F = 10.0 * 300 * 150 * 150 / (16 * I);
  for (int line : {50, 40, 20, 10}) {
    EXPECT_NEAR(std::fabs(record_of(*t, line).flows[1]), F, 1e-9 * F) << "line " << line;
    EXPECT_NEAR(record_of(*t, line).flows[3], (1 - 81e6 / I) * record_of(*t, line).A / t->area,
                1e-12)
        << "a flange carries no vertical flow, only its share of the correction";
  }
  EXPECT_NEAR(record_of(*t, 50).flows[1] + record_of(*t, 40).flows[1], 0, 1e-12);
  // The web carries the whole V_z on the centre lines: ∫q dz = (b·t_f·h²/2 + t_w·h³/12)/I =
  // 8.1e7/I; the table adds the rest up to 1 in proportion to the areas.
  const ShearTableRecord& web = record_of(*t, 30);
  EXPECT_NEAR(web.flows[3], 81e6 / I + (1 - 81e6 / I) * web.A / t->area, 1e-12);
  EXPECT_NEAR(web.flows[1], 0, 1e-12);
  const ShearTotals& s = t->totals;
  EXPECT_NEAR(s.f1_y, 1, 1e-12);
  EXPECT_NEAR(s.f2_z, 1, 1e-12);
  EXPECT_NEAR(s.f1_z, 0, 1e-12);
  EXPECT_NEAR(s.f2_y, 0, 1e-12);
  EXPECT_NEAR(s.m1, 0, 1e-9);
  EXPECT_NEAR(s.m2, 0, 1e-9);
  EXPECT_NEAR(t->y_M, Dwqb_Results().centroidal->y_s, 1e-9);

  Sort_Shear_Table(t);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t->list.records[i].line, 10 * (i + 1));
  // A larger minimum grows the table, a smaller one keeps it.
  ASSERT_EQ(Build_Shear_Table(&t, 8), 1);
  EXPECT_EQ(t->list.capacity, 8);
  EXPECT_EQ(t->list.count, 5);
  ShearTable* grown = t;
  ASSERT_EQ(Build_Shear_Table(&t, 2), 1);
  EXPECT_EQ(t, grown);
  EXPECT_EQ(t->list.capacity, 8);
  EXPECT_NEAR(t->totals.f2_z, 1, 1e-12);
  Free_Shear_Table(&t);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(Get_Block_Count(), blocks);
}

TEST_F(DwqbShearTableTest, TubeOfArcsKeepsItsPiecesAndFreesThem) {
  // Tube r 100, t 5 of four quarter arcs: one cell; each arc (|θ| = π/4) has four pieces.
  const double r = 100, rise = r * (1 - std::cos(kPi / 4));
  nodes({{r, 0}, {0, r}, {-r, 0}, {0, -r}});
  const DwqbLineProps p{5, 5, -rise, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, 0, i, i % 4 + 1, &p);
  ASSERT_EQ(calc(), 0);
  const int blocks = Get_Block_Count();
  ShearTable* t = nullptr;
  ASSERT_EQ(Build_Shear_Table(&t, 0), 1);
  ASSERT_EQ(t->list.count, 4);
  EXPECT_EQ(t->cells, 1);
  double area = 0;
  for (int i = 0; i < 4; ++i) {
    const ShearTableRecord& rec = t->list.records[i];
    ASSERT_NE(rec.sub, nullptr);
    EXPECT_EQ(rec.sub->count, 4);
    area += rec.A;
  }
  EXPECT_NEAR(t->area, area, 1e-9);
  EXPECT_NEAR(t->totals.f1_y, 1, 1e-12);
  EXPECT_NEAR(t->totals.f2_z, 1, 1e-12);
  // Refilling frees the old pieces before the new ones are made.
  ASSERT_EQ(Build_Shear_Table(&t, 0), 1);
  EXPECT_EQ(Get_Block_Count(), blocks + 1 + 4);
  // One record made on its own, with its pieces, and freed.
  ShearTableRecord one;
  ASSERT_EQ(Make_Shear_Record(Dwqb_Find_Line(2), &one), 1);
  ASSERT_NE(one.sub, nullptr);
  Free_Shear_Record(&one);
  EXPECT_EQ(one.sub, nullptr);
  Free_Shear_Table(&t);
  EXPECT_EQ(Get_Block_Count(), blocks);
}

TEST_F(DwqbShearTableTest, NothingWithoutTheOutlineMethodOrACalculation) {
  ShearTable* t = nullptr;
  EXPECT_EQ(Build_Shear_Table(&t, 4), 0) << "no calculation";
  EXPECT_EQ(t, nullptr);
  Dwqb_I_Section();
  ASSERT_EQ(calc(), 0);
  Seko_Import_Done()[0] = 0;
  EXPECT_EQ(Build_Shear_Table(&t, 4), 0) << "classical method";
  EXPECT_EQ(t, nullptr);
  ShearTableRecord r;
  r.line = 7;
  EXPECT_EQ(Make_Shear_Record(nullptr, &r), 0);
  EXPECT_EQ(r.line, 0);
  Sort_Shear_Table(nullptr);
  Free_Shear_Table(&t);
  Free_Shear_Table(nullptr);
  Free_Shear_Record(nullptr);
}

}  // namespace
