// The classical method's warping stage on centre lines (each case with the formula of
// thin-walled theory it meets) and the walk along the classical cell chains.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_cells.h"
#include "sections/dwqb_classical_warping.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"

namespace {

class ClassicalWarpingTest : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    Seko_Import_Done()[0] = 0;  // the classical method; its stages stay empty here
  }
  void TearDown() override {
    Dwqb_Cell_Chains().clear();
    DwqbFixture::TearDown();
  }

  // Lengths and areas of the lines, as the driver sets them before the classical stages.
  static void prepare() { ASSERT_EQ(Dwqb_Calc(), 0); }

  static DwqbNode* node(int number) {
    for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next)
      if (n->number == number) return n;
    return nullptr;
  }

  // A chain round the nodes, one item per line, in this order.
  std::vector<DwqbCellItem> chain(const std::vector<int>& nodes, const std::vector<int>& lines) {
    std::vector<DwqbCellItem> items(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
      items[i] = DwqbCellItem{node(nodes[i]), node(nodes[(i + 1) % nodes.size()]),
                              Dwqb_Find_Line(lines[i]), i > 0 ? &items[i - 1] : nullptr,
                              nullptr};
    for (size_t i = 0; i + 1 < items.size(); ++i) items[i].next = &items[i + 1];
    return items;
  }
};

TEST_F(ClassicalWarpingTest, OpenSectionsMeetTheirWarpingConstants) {
  struct Case {
    const char* name;
    std::vector<Pt> nodes;
    std::vector<std::vector<int>> lines;  // number, start, end, thickness
    double y_P, y_M, I_w;
  };
  const double channel_y_s = 2 * 750 * 37.5 / 3500;
  const Case cases[] = {
      // I h 300, b 150, t_f 10, t_w 6: I_w = t_f·b³·h²/24.
      {"I", {{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}},
       {{1, 1, 2, 10}, {2, 2, 3, 10}, {3, 2, 4, 6}, {4, 5, 4, 10}, {5, 4, 6, 10}}, 0, 0, 1.265625e11},
      // Channel h 200, b 75, t 10: e = 3b²t/(6bt + ht) behind the web,
      // I_w = t·b³·h²·(3bt + 2ht)/(12·(6bt + ht)).
      {"channel", {{75, 100}, {0, 100}, {0, -100}, {75, -100}},
       {{1, 1, 2, 10}, {2, 2, 3, 10}, {3, 3, 4, 10}}, channel_y_s, -168750.0 / 6500,
       10 * 421875.0 * 40000 * 6250 / (12 * 6500)},
  };
  for (const Case& k : cases) {
    Reset_All_State();
    nodes(k.nodes);
    double A = 0;
    for (const auto& l : k.lines) Dwqb_Add_Line_Uniform(l[0], l[1], l[2], l[3]);
    prepare();
    for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) A += l->area;
    ClassicalWarpingInput in{};
    in.y_P = in.y_S = k.y_P;
    in.y_M = k.y_M;
    in.A = A;
    ClassicalWarpingValues out;
    Classical_Warping(&in, &out);
    EXPECT_NEAR(out.I_w, k.I_w, 1e-9 * k.I_w) << k.name;
    EXPECT_EQ(out.flow_min, 0) << k.name;
    EXPECT_EQ(out.flow_max, 0) << k.name;
  }
  // The I: ω about the shear centre ±b·h/4 at the flange tips; symmetric, so r_w = 0.
  ClassicalWarpingValues out;
  Reset_All_State();
  nodes(cases[0].nodes);
  for (const auto& l : cases[0].lines) Dwqb_Add_Line_Uniform(l[0], l[1], l[2], l[3]);
  prepare();
  ClassicalWarpingInput in{};
  in.A = 2 * 1500 + 1800;
  in.flags = 1 << 3;  // a given warping constant four times as large doubles the ordinates
  in.I_given = 4 * 1.265625e11;
  Classical_Warping(&in, &out);
  EXPECT_NEAR(out.omega_min, -2 * 11250, 1e-6);
  EXPECT_NEAR(out.omega_max, 2 * 11250, 1e-6);
  EXPECT_EQ(out.I_w, 4 * 1.265625e11);
  EXPECT_NEAR(out.r_w, 0, 1e-9);
}

TEST_F(ClassicalWarpingTest, BoxCellKeepsTheOrdinatesSingleValued) {
  // Box 200 × 100, t 10: torsion flow of the cell x = 2·A_m/∮ds/t = 40000/60, I_T = Bredt
  // 2.6667e7 + 2e5; I_w = t·b²·h²·(b − h)²/(24·(b + h)) = 5.5556e9.
  nodes({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line_Uniform(i, i, i % 4 + 1, 10);
  prepare();
  std::vector<DwqbCellItem> cell = chain({1, 2, 3, 4}, {1, 2, 3, 4});
  Dwqb_Cell_Chains() = {&cell[0]};
  ClassicalWarpingInput in{};
  in.y_P = in.y_S = in.y_M = 100;
  in.z_P = in.z_S = in.z_M = 50;
  in.A = 6000;
  in.I_T = 4 * 20000.0 * 20000 / 60 + 2e5;
  in.cell_flows = {40000.0 / 60};
  ClassicalWarpingValues out;
  Classical_Warping(&in, &out);
  EXPECT_NEAR(out.I_w, 10.0 * 4e4 * 1e4 * 1e4 / (24 * 300), 1e-9 * 5.5556e9);
  EXPECT_NEAR(Dwqb_Find_Line(4)->omega_end, Dwqb_Find_Line(1)->omega_start, 1e-9);
  for (int i = 1; i < 4; ++i)
    EXPECT_NEAR(Dwqb_Find_Line(i)->omega_end, Dwqb_Find_Line(i + 1)->omega_start, 1e-9);
  // Every wall carries the cell's flow per unit of the torsion constant.
  EXPECT_NEAR(Dwqb_Find_Line(2)->extra, 40000.0 / 60 / in.I_T, 1e-15);
}

TEST_F(ClassicalWarpingTest, CellLinesComeWithTheirSenseAndSharedLinesOnRequest) {
  // Two cells side by side sharing line 7 (2 → 5); line 6 runs 1 → 6, against cell 0.
  nodes({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}});
  const int lines[][3] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}, {6, 1, 6}, {7, 2, 5}};
  for (const auto& l : lines) Dwqb_Add_Line_Uniform(l[0], l[1], l[2], 10);
  std::vector<DwqbCellItem> left = chain({1, 2, 5, 6}, {1, 7, 5, 6});
  std::vector<DwqbCellItem> right = chain({2, 3, 4, 5}, {2, 3, 4, 7});
  Dwqb_Cell_Chains() = {&left[0], &right[0]};

  Start_Cell_Lines(&left[0], -1);
  std::vector<std::pair<int, int>> got;
  int sign = 0;
  while (const DwqbLine* l = Next_Cell_Line(&sign)) got.push_back({l->number, sign});
  const std::vector<std::pair<int, int>> all = {{1, 1}, {7, 1}, {5, 1}, {6, -1}};
  EXPECT_EQ(got, all);

  // Shared with cell 1: line 7 alone, passed the other way round by that cell.
  Start_Cell_Lines(&left[0], 1);
  const DwqbLine* shared = Next_Cell_Line(&sign);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->number, 7);
  EXPECT_EQ(sign, -1);
  EXPECT_EQ(Next_Cell_Line(&sign), nullptr);
  // A cell without a chain shares nothing.
  Start_Cell_Lines(&left[0], 5);
  EXPECT_EQ(Next_Cell_Line(&sign), nullptr);
}

}  // namespace
