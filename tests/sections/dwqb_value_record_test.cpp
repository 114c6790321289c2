// The section-value record of a calculated thin-walled section and its export into the
// exchange block: the record against thin-walled theory on an I-section (each value names its
// formula), the guards of a section without area, and the given values of the import, each
// flag replacing exactly its group of exported values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_plastic.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_value_record.h"

namespace {

class DwqbValueRecordTest : public DwqbOutlineFixture {
 protected:
  // I h 300, b 150, t_f 10, t_w 6 on centre lines: flanges at z = ±150, web at y = 0.
  static void i_section() {
    nodes({{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}});
    Dwqb_Add_Line_Uniform(1, 1, 2, 10);
    Dwqb_Add_Line_Uniform(2, 2, 3, 10);
    Dwqb_Add_Line_Uniform(3, 2, 4, 6);
    Dwqb_Add_Line_Uniform(4, 5, 4, 10);
    Dwqb_Add_Line_Uniform(5, 4, 6, 10);
  }

  // Channel h 200, b 75, t 10, web at y = 0, flanges towards +y: shear centre off the centroid.
  static void channel() {
    nodes({{75, 100}, {0, 100}, {0, -100}, {75, -100}});
    Dwqb_Add_Line_Uniform(1, 1, 2, 10);
    Dwqb_Add_Line_Uniform(2, 2, 3, 10);
    Dwqb_Add_Line_Uniform(3, 3, 4, 10);
  }

  static std::vector<double> value_area() {
    const double* v = Dwqb_Exchange().values;
    return std::vector<double>(v, v + kDwqbValueSlots);
  }
};

TEST_F(DwqbValueRecordTest, BeforeAnyCalculationTheRecordIsZeroed) {
  DwqbValues v;
  std::memset(&v, 0x5A, sizeof v);
  EXPECT_EQ(Dwqb_Get_Values(&v), 0);
  const DwqbValues zero{};
  EXPECT_EQ(std::memcmp(&v, &zero, sizeof v), 0);
  EXPECT_EQ(Dwqb_Get_Values(nullptr), 0);
}

TEST_F(DwqbValueRecordTest, ISectionRecordHoldsItsShearCentreWarpingAndTorsion) {
  i_section();
  ASSERT_EQ(calc(), 0);
  DwqbValues v;
  ASSERT_EQ(Dwqb_Get_Values(&v), 1);
  EXPECT_EQ(v.parts, 1);
  EXPECT_EQ(v.cells, 0);
  // Doubly symmetric: α = 0, I_yz = 0, M = S, m_1 = m_2 = 0 and I_M = I_p.
  EXPECT_EQ(v.alpha, 0);
  EXPECT_NEAR(v.I_yz, 0, 1e-3);
  EXPECT_NEAR(v.y_M, v.y_S, 1e-9);
  EXPECT_NEAR(v.z_M, v.z_S, 1e-9);
  EXPECT_NEAR(v.m_1, 0, 1e-9);
  EXPECT_NEAR(v.m_2, 0, 1e-9);
  EXPECT_NEAR(v.I_M, v.I_p, 1e-6 * v.I_p);
  // I_w = t_f·b³·h²/24; I_T = Σ t³·L/3 of the centre-line strips.
  EXPECT_NEAR(v.I_w, 1.265625e11, 1e-6 * 1.265625e11);
  EXPECT_NEAR(v.I_T, 121600, 1e-6);
  EXPECT_EQ(v.I_T_cells, 0);
  // ω at a flange tip ±(b/2)·(h/2): W_ω = I_w/11250.
  EXPECT_NEAR(v.W_w, 1.265625e11 / 11250, 1e-3);
  // The outline: 150 wide, 310 high, walls 6 and 10; area 2·150·10 + 290·6 = 4740 and
  // I_y = 150·310³/12 − 144·290³/12.
  EXPECT_NEAR(v.width, 150, 1e-9);
  EXPECT_NEAR(v.height, 310, 1e-9);
  EXPECT_EQ(v.t_min, 6);
  EXPECT_EQ(v.t_max, 10);
  EXPECT_NEAR(v.A, 4740, 1e-6);
  const double I_y = (150 * 310.0 * 310 * 310 - 144 * 290.0 * 290 * 290) / 12;
  EXPECT_NEAR(v.I_y, I_y, 1e-6 * I_y);
  EXPECT_NEAR(v.I_1, I_y, 1e-6 * I_y);
  EXPECT_NEAR(v.i_y, std::sqrt(I_y / 4740), 1e-6);
  EXPECT_NEAR(v.W_y_top, I_y / 155, 1e-6 * I_y);
  EXPECT_NEAR(v.W_y_bottom, I_y / 155, 1e-6 * I_y);
  EXPECT_NEAR(v.W_1, I_y / 155, 1e-6 * I_y);
  EXPECT_NEAR(v.dz_max, 155, 1e-9);
  EXPECT_NEAR(v.p2_max, 155, 1e-9);
  // Each flange 150 outside, 144 inside and two ends of 10; the web 290 on either side; all
  // of it faces the outside.
  EXPECT_NEAR(v.perimeter, 2 * (150 + 144 + 2 * 10) + 2 * 290, 1e-9);
  EXPECT_EQ(v.perimeter_cells, 0);
}

TEST_F(DwqbValueRecordTest, BoxHandsOutItsCellCount) {
  nodes({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
  for (int k = 1; k <= 4; ++k) Dwqb_Add_Line_Uniform(k, k, k % 4 + 1, 10);
  ASSERT_EQ(calc(), 0);
  DwqbValues v;
  ASSERT_EQ(Dwqb_Get_Values(&v), 1);
  EXPECT_EQ(v.cells, 1);
  EXPECT_EQ(Dwqb_Exchange().cells, 1);
  // Bredt: 4·A_m²/∮ds/t = 4·20000²/60 from the cell, and Σ t³·L/3 from the walls.
  EXPECT_NEAR(v.I_T_cells, 4 * 20000.0 * 20000 / 60, 1e-6 * 2.6667e7);
  EXPECT_NEAR(v.I_T, v.I_T_cells + 200000, 1e-6 * 2.6667e7);
  EXPECT_GT(v.perimeter_cells, 0);
}

TEST_F(DwqbValueRecordTest, SectionWithoutAreaGivesZerosNeverNaN) {
  // Hand-made result: no area, but moments and a shear centre, so every guard is tried.
  DwqbResultGroup group{};
  group.kind = kDwqbGroupKind;
  group.values[10] = -1;
  group.values[13] = 2;
  OutlineValues o{};
  o.c.y_s = o.c.z_s = 0;
  o.c.I_y = o.c.I_1 = 5;
  o.c.I_z = o.c.I_2 = 3;
  ShearCentreValues m{};
  m.y_M = 1;
  DwqbResults& r = Dwqb_Results();
  r.section = &group;
  r.outline = &o;
  r.shear_centre = &m;
  DwqbValues v;
  ASSERT_EQ(Dwqb_Get_Values(&v), 1);
  r = DwqbResults{};
  const double* d = &v.y_min;
  for (int k = 0; k <= 84; ++k) EXPECT_TRUE(std::isfinite(d[k])) << "slot " << k;
  EXPECT_EQ(v.y_S, 0);
  EXPECT_EQ(v.z_S, 0);
  for (double radius : {v.i_y, v.i_z, v.i_yz, v.i_1, v.i_2, v.i_p, v.i_M}) EXPECT_EQ(radius, 0);
  EXPECT_EQ(v.W_y, 0);  // no extents: no moduli
  EXPECT_EQ(v.i_w, 0);  // I_w = 0 over I_M = 8
  EXPECT_EQ(v.W_w, 0);  // ω = 0
  EXPECT_EQ(v.A_y, 0);  // K = 0: the area itself
  EXPECT_EQ(v.height, 2);  // z_max − z_min of the group
}

TEST_F(DwqbValueRecordTest, WithoutAResultBufferTheExportZeroesItsSlots) {
  i_section();
  DwqbExchange& e = Dwqb_Exchange();
  std::fill(e.values, e.values + kDwqbValueSlots, 7.0);
  e.cells = 3;
  EXPECT_EQ(Export_Section_Values(), 0);
  for (int k = 0; k < kDwqbValueSlots; ++k)
    EXPECT_EQ(e.values[k], k == 30 || k == 31 ? 7.0 : 0.0) << "slot " << k;
  EXPECT_EQ(e.cells, 0);
  EXPECT_EQ(e.node_count, 6);  // the model is exported all the same
}

// Given values written into the value area before the calculation, with the flags word, and
// the slots the export must then hold; every other slot keeps its computed value.
struct GivenCase {
  const char* name;
  int32_t flags;
  std::vector<std::pair<int, double>> given;     // slot, value
  std::vector<std::pair<int, double>> expected;  // slot, value
};

std::vector<double> export_with(int32_t flags, const std::vector<std::pair<int, double>>& given) {
  DwqbExchange& e = Dwqb_Exchange();
  std::fill(e.values, e.values + kDwqbValueSlots, 0.0);
  for (const auto& [slot, value] : given) e.values[slot] = value;
  e.flags = flags;
  EXPECT_EQ(Quiet_Dwqb_Calc(), 0);
  return std::vector<double>(e.values, e.values + kDwqbValueSlots);
}

void expect_only(const std::vector<double>& v, const std::vector<double>& computed,
                 const std::vector<std::pair<int, double>>& expected) {
  std::set<int> replaced;
  for (const auto& [slot, value] : expected) {
    replaced.insert(slot);
    EXPECT_NEAR(v[slot], value, 1e-9 * (1 + std::fabs(value))) << "slot " << slot;
  }
  for (int k = 0; k < kDwqbValueSlots; ++k) {
    if (k == 30 || k == 31 || replaced.count(k)) continue;
    EXPECT_NEAR(v[k], computed[k], 1e-9 * (1 + std::fabs(computed[k]))) << "slot " << k;
  }
}

TEST_F(DwqbValueRecordTest, EachGivenFlagReplacesExactlyItsGroup) {
  channel();
  const std::vector<double> c = export_with(0, {});
  ASSERT_GT(std::fabs(c[22] - c[1]), 1) << "the channel's shear centre lies off its centroid";
  EXPECT_EQ(c[34], 0);
  EXPECT_EQ(c[35], 0);
  // With a given warping constant the one about the centroid adds the pole transfer,
  // (y_M − y_S)·D + (z_S − z_M)·E, but never falls below the given value.
  const double I_w_total = std::max(5e8, 5e8 + (c[22] - c[1]) * c[26] + (c[2] - c[23]) * c[27]);
  const GivenCase cases[] = {
      {"torsion", 4, {{8, 777}}, {{8, 777}}},
      {"torsion not above 0", 4, {{8, -1}}, {}},
      {"warping", 8, {{29, 5e8}}, {{29, 5e8}, {28, I_w_total}}},
      {"shear values", 16, {{34, 1.5}, {35, 2.5}}, {{34, 1.5}, {35, 2.5}}},
      {"one shear value 0", 16, {{34, 1.5}}, {}},
      {"shear centre", 32,
       {{28, 6e8}, {22, -30}, {23, 1}, {25, 7}, {26, 8}, {27, 9}},
       {{28, 6e8}, {22, -30}, {23, 1}, {25, 7}, {26, 8}, {27, 9}}},
      {"given but not flagged", 0, {{8, 777}, {29, 5e8}, {22, -30}}, {}},
  };
  for (const GivenCase& k : cases) {
    SCOPED_TRACE(k.name);
    expect_only(export_with(k.flags, k.given), c, k.expected);
  }
}

TEST_F(DwqbValueRecordTest, GivenAreaAndPrincipalValuesGiveTheMomentsAboutCentroidAndOrigin) {
  channel();
  const std::vector<double> c = export_with(0, {});
  // Centroid and angle 0: the principal moments are the moments about the centroid and the
  // origin alike.
  std::vector<double> v = export_with(
      2, {{0, 3000}, {14, 2e7}, {15, 4e6}, {16, 1.5e5}, {17, -1.4e5}, {18, 9e4}, {19, -8e4}});
  expect_only(v, c,
              {{0, 3000}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 2e7}, {6, 4e6}, {7, 0}, {9, 2e7},
               {10, 4e6}, {11, 0}, {12, 2.4e7}, {13, 0}, {14, 2e7}, {15, 4e6}, {16, 1.5e5},
               {17, -1.4e5}, {18, 9e4}, {19, -8e4}, {24, 2.4e7 / 3000}});
  // Off the origin and turned: the tensor about the centroid keeps the invariants
  // I_y + I_z = I_1 + I_2 and I_y·I_z − I_yz² = I_1·I_2 and has its principal axis at
  // α = atan2(−2·I_yz, I_y − I_z)/2; the origin moments add A·z², A·y², A·y·z (Steiner).
  const double A = 3000, y = 12, z = -4, alpha = 0.25, I1 = 2e7, I2 = 4e6;
  v = export_with(2, {{0, A}, {1, y}, {2, z}, {13, alpha}, {14, I1}, {15, I2}});
  EXPECT_EQ(v[0], A);
  EXPECT_NEAR(v[3], A * y, 1e-9);
  EXPECT_NEAR(v[4], A * z, 1e-9);
  EXPECT_NEAR(v[9] + v[10], I1 + I2, 1e-6);
  EXPECT_NEAR(v[9] * v[10] - v[11] * v[11], I1 * I2, 1e-9 * I1 * I2);
  EXPECT_NEAR(std::atan2(-2 * v[11], v[9] - v[10]) / 2, alpha, 1e-12);
  EXPECT_NEAR(v[5] - v[9], A * z * z, 1e-6);
  EXPECT_NEAR(v[6] - v[10], A * y * y, 1e-6);
  EXPECT_NEAR(v[7] - v[11], A * y * z, 1e-6);
}

TEST_F(DwqbValueRecordTest, ExportWritesTheModelTheExtremeFlowsAndThePlasticModuli) {
  i_section();
  const std::vector<double> v = export_with(0, {});
  const DwqbExchange& e = Dwqb_Exchange();
  EXPECT_EQ(e.node_count, 6);
  EXPECT_EQ(e.line_count, 5);
  EXPECT_EQ(e.cells, 0);
  const double I_y = v[9], I_z = v[10];
  // Jourawski: the flow of V_y = 1 in a flange next to the web, t_f·(b/2)·(b/4)/I_z, is the
  // largest (positive along these lines); the flow of V_z = 1 in the middle of the web,
  // (b·t_f·h/2 + t_w·(h/2)²/2)/I_y, the smallest (negative along the web). Divided by the
  // wall they are the extreme stresses. The export turns each pair round and negates it; the
  // open section carries no torsion flow.
  const double flange = 10 * 75 * 37.5 / I_z, web = 292500 / I_y;
  EXPECT_NEAR(v[40], -flange, 1e-6 * flange);
  EXPECT_NEAR(v[41], web, 1e-6 * web);
  EXPECT_NEAR(v[42], -flange / 10, 1e-6 * flange);
  EXPECT_NEAR(v[43], web / 6, 1e-6 * web);
  EXPECT_EQ(v[38], 0);
  EXPECT_EQ(v[39], 0);
  // Extents and the thickest wall.
  EXPECT_NEAR(v[44], -75, 1e-9);
  EXPECT_NEAR(v[47], 155, 1e-9);
  EXPECT_EQ(v[48], 10);
  // W_pl,y = b·t_f·h + t_w·h²/4 of the centre lines.
  EXPECT_NEAR(Dwqb_Plastic_Values().W_pl_y, 585000, 0.005 * 585000);
  EXPECT_NEAR(Dwqb_Plastic_Values().z_pl, 0, 0.04);
}

}  // namespace
