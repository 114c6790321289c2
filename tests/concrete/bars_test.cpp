// Reinforcing-bar arithmetic against hand values (areas π d²/4, chords 2 r sin(π/n)) and
// the annex factor cache against the EC2 block of the active annex set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "annex/active_set.h"
#include "annex/ec2_params.h"
#include "concrete/bars.h"
#include "concrete/din1045_material.h"
#include "concrete/ec2_factors.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Bars, DiametersDistancesAndSpacings) {
  struct Case {
    const char* what;
    double got, expected;
  };
  const Case cases[] = {
      {"below 28", Next_Smaller_Bar_Diameter(0.028), 0.025},
      {"below 28.1", Next_Smaller_Bar_Diameter(0.0281), 0.028},
      {"below 50", Next_Smaller_Bar_Diameter(0.05), 0.032},
      {"below 7", Next_Smaller_Bar_Diameter(0.007), 0.006},
      {"below 6", Next_Smaller_Bar_Diameter(0.006), -1},
      // 0.035 + 0.01 + 0.02 for a bundle, + 0.02/2 for a single bar.
      {"axis bundle", Calc_Axis_Distance(0.035, 0.01, 2, 0.02), 0.065},
      {"axis single", Calc_Axis_Distance(0.035, 0.01, 1, 0.02), 0.055},
      {"spacing 5 bars", Calc_Bar_Spacing(5, 1.0), 0.25},
      {"spacing 1 bar", Calc_Bar_Spacing(1, 1.0), 1e100},
      // 2·0.5·sin(π/6) = 0.5.
      {"chord 6 bars", Calc_Circle_Bar_Spacing(6, 0.5), 0.5},
      {"chord no bar", Calc_Circle_Bar_Spacing(0, 0.5), 1e100},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.what;
}

TEST(Bars, Counts) {
  struct Case {
    const char* what;
    int got, expected;
  };
  const Case cases[] = {
      {"1.0 at 0.3", Count_Bars_Over_Length(1.0, 0.3), 4},  // ⌊1/0.3 + 1⌋
      {"0.1 at 0.3", Count_Bars_Over_Length(0.1, 0.3), 2},
      {"no spacing", Count_Bars_Over_Length(1.0, 0), 2},
      // π/arcsin(0.4) = 7.63.
      {"circle 0.4 on 0.5", Count_Bars_On_Circle(0.4, 0.5), 7},
      {"circle diameter", Count_Bars_On_Circle(1.0, 0.5), 2},  // π/arcsin 1
      {"circle wider than it", Count_Bars_On_Circle(1.2, 0.5), 0},
      {"circle no spacing", Count_Bars_On_Circle(0, 0.5), 0},
      {"circle negative", Count_Bars_On_Circle(-0.1, 0.5), 0},
      // 3.39e-4 / (π·0.012²/4 = 1.131e-4) = 2.997.
      {"bars for area", Count_Bars_For_Area(0.000339, 0.012), 3},
      {"bars of no diameter", Count_Bars_For_Area(0.000339, 0), 0},
      {"bars of a huge area", Count_Bars_For_Area(1e300, 0.006), std::numeric_limits<int>::max()},
      // (10 - 1) cm² in pairs of 12 mm: 9e-4 / 2.262e-4 = 3.98.
      {"groups", Count_Bar_Groups_For_Area(10e-4, 0.012, 2, 1e-4), 4},
      {"groups negative n", Count_Bar_Groups_For_Area(10e-4, 0.012, -2, 1e-4), 4},
      {"groups of no diameter", Count_Bar_Groups_For_Area(10e-4, 0, 2, 0), 0},
      {"groups of no bars", Count_Bar_Groups_For_Area(10e-4, 0.012, 0, 0), 0},
      // (0.5 - 0.1 - 0.02) / (0.02 + 0.05) = 5.43.
      {"extra bars", Count_Extra_Bars_In_Width(0.5, 0.05, 0.05, 0.02), 5},
      {"no room", Count_Extra_Bars_In_Width(0.1, 0.05, 0.05, 0.02), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Bars, Areas) {
  struct Case {
    const char* what;
    double got, expected;
  };
  const Case cases[] = {
      // 3·π·0.012²/4 = 3.3929e-4, rounded to 6 decimals.
      {"three 12 mm", Calc_Bars_Area(3, 0.012), 0.000339},
      // Two bundles of three 20 mm: 2·3·π·0.02²/4 = 1.88496e-3.
      {"bundles", Calc_Bundle_Area(2, 3, 0.02), 6 * kPi * 0.0004 / 4},
      {"negative bundles", Calc_Bundle_Area(-2, 3, 0.02), 0},
      // π·0.012²/4 / 0.15 = 7.54e-4.
      {"per metre", Calc_Bar_Area_Per_Length(0.15, 0.012), 0.000754},
      {"per metre no spacing", Calc_Bar_Area_Per_Length(0, 0.012), 0},
      // cm and cm²: v = 100·1.131/15 = 7.54 -> 7.5 hundredths; 100·0.785/15 = 5.24 -> 5.
      {"rounded up to a half", Calc_Bar_Area_Per_Length_Rounded(15, 1.2), 0.075},
      {"rounded down", Calc_Bar_Area_Per_Length_Rounded(15, 1.0), 0.05},
      {"rounded no spacing", Calc_Bar_Area_Per_Length_Rounded(1e-9, 1.0), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.what;
}

TEST(Bars, SearchesForAnArea) {
  // 12 cm² in four bars: 4·π·d²/4 >= 12e-4 first for 20 mm (12.57 cm²).
  EXPECT_EQ(Find_Bar_Diameter_For_Area(12e-4, 4, 1), 6);
  EXPECT_EQ(Find_Bar_Diameter_For_Area(Calc_Bars_Area(4, 0.020), 4, 1), 6) << "exactly reached";
  EXPECT_EQ(Find_Bar_Diameter_For_Area(12e-4, 2, 2), 6) << "two groups of two";
  EXPECT_EQ(Find_Bar_Diameter_For_Area(1.0, 4, 1), -1);

  // 10 cm² from two bars, 12 to 20 mm: three 20 mm give 9.42 cm², four 20 mm 12.57 cm².
  int n = -5, i = -5;
  EXPECT_EQ(Find_Bar_Count_And_Diameter(10e-4, 2, 3, 6, 1, &n, &i), 0);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(i, 6);
  EXPECT_EQ(Find_Bar_Count_And_Diameter(10e-4, 2, 3, 6, 2, &n, &i), 0);
  EXPECT_EQ(n, 2) << "two groups of two 20 mm";
  EXPECT_EQ(i, 6);

  // Searches that would never end are refused.
  struct Refused {
    const char* what;
    double area;
    int first, last, groups;
  };
  const Refused refused[] = {
      {"first above last", 10e-4, 6, 3, 1},
      {"no groups", 10e-4, 3, 6, 0},
      {"negative groups", 10e-4, 3, 6, -1},
      {"no area", 0, 3, 6, 1},
      {"negative area", -1e-4, 3, 6, 1},
      {"not a number", std::nan(""), 3, 6, 1},
      {"infinite", std::numeric_limits<double>::infinity(), 3, 6, 1},
      {"index beyond the table", 10e-4, 3, 10, 1},
      {"beyond the count bound", 1e6, 0, 9, 1},
  };
  for (const Refused& r : refused) {
    n = i = 7;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(r.area, 1, r.first, r.last, r.groups, &n, &i), 1)
        << r.what;
    EXPECT_EQ(n, 0) << r.what;
    EXPECT_EQ(i, -1) << r.what;
  }
}

TEST(Bars, B500TakesTheValuesOfBSt500) {
  BetonstahlDIN1045_1 s{};
  Init_Betonstahl_B500(&s, 1);
  EXPECT_STREQ(s.name, "B500B");
  EXPECT_EQ(s.fyk, 500000);
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_EQ(s.eps_uk, 0.025);
  EXPECT_EQ(s.es, 200000000);
  Init_Betonstahl_B500(&s, 0);
  EXPECT_STREQ(s.name, "B500A");
  Init_Betonstahl_B500(&s, 2);
  EXPECT_STREQ(s.name, "B500A") << "an unknown index leaves the record";
}

class EC2Factors : public ::testing::Test {
 protected:
  TempDir dram{"dram"};
  void SetUp() override {
    setenv("ZEP_DRAM", dram.path().c_str(), 1);
    Winlib_Reset();
    Reset_All_State();
  }
  void TearDown() override {
    unsetenv("ZEP_DRAM");
    Winlib_Reset();
    Reset_All_State();
  }
};

TEST_F(EC2Factors, CacheFollowsTheActiveBlockAtEveryRefill) {
  NadEC2* block = Get_NAD_EC2();
  ASSERT_NE(block, nullptr);
  // The block's situations: persistent, fatigue, earthquake, accidental.
  const double gc[4] = {1.51, 1.52, 1.53, 1.54}, gs[4] = {1.11, 1.12, 1.13, 1.14};
  for (int k = 0; k < 4; ++k) {
    block->gamma_c[k] = gc[k];
    block->gamma_s[k] = gs[k];
  }
  block->alpha_cc = 0.85;
  block->variant = 3;
  EXPECT_EQ(Load_EC2_Factors(), block);
  const EC2FactorCache* cache = Get_EC2_Factor_Cache();
  // Cache indexes: persistent, accidental, earthquake, fatigue, accidental.
  const double want_c[5] = {1.51, 1.54, 1.53, 1.52, 1.54}, want_s[5] = {1.11, 1.14, 1.13, 1.12, 1.14};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Get_EC2_Gamma_C(i), want_c[i]) << i;
    EXPECT_EQ(Get_EC2_Gamma_S(i), want_s[i]) << i;
  }
  EXPECT_EQ(cache->variant, 3);
  EXPECT_EQ(cache->alpha_cc, 0.85);
  EXPECT_EQ(cache->gamma_c_sls, block->gamma_c_sls);
  EXPECT_EQ(cache->alpha_lct, block->alpha_lct);
  EXPECT_EQ(Get_EC2_Gamma_C(7), 1.51) << "an unknown situation counts as persistent";

  // A changed block is seen at the next refill only.
  block->gamma_c[0] = 1.6;
  block->variant = 0;
  EXPECT_EQ(Get_EC2_Gamma_C(0), 1.51);
  // 30·0.85/1.6.
  EXPECT_NEAR(Calc_EC2_Design_Strength(30, 0), 30 * 0.85 / 1.6, 1e-12);
  EXPECT_EQ(Get_EC2_Gamma_C(0), 1.6);
  EXPECT_EQ(Get_EC2_Variant(), 0);
}

}  // namespace
