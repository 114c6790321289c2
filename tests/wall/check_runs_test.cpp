// The steel, deflection and merge evaluations of the wall's check runs, the maximum record
// and the column selections of the result blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "checkengine/pvw_writer.h"
#include "wall/check_runs.h"
#include "wall_support.h"

namespace {

// Wall components as the engine passes them: 1 deflection (mm), 3 N, 4 V, 5 M.
std::array<double, 18> state(double n, double v, double m, double w = 0) {
  std::array<double, 18> s{};
  s[1] = w;
  s[3] = n;
  s[4] = v;
  s[5] = m;
  return s;
}

NwData data_of(int32_t type, double* factor) {
  return NwData{type, 1, factor, 0, nullptr, nullptr, nullptr, nullptr};
}

class CheckRunsTest : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    c.standard = 1;  // DIN 1054:2005
    c.wall.wall_kind = 0;
    c.wall.steel_grade = 5;  // S235 of DIN 18800-1, f_y,k = 240 N/mm²
    c.wall.section_area = 150;
    c.wall.modulus_y = 1000;
    c.wall.shear_area = 0;
    Begin_Wall_Nachweis_Run(&max_);
  }
  void TearDown() override {
    End_Wall_Nachweis_Run();
    WallTest::TearDown();
  }
  WallMaximum max_{};
};

}  // namespace

TEST(StahlPunkt, StressesAndUtilisation) {
  struct Case {
    StahlPunkt p;
    double s_min, s_max, tau, s_v, u;
    int32_t flags;
  };
  // Hand calculation: sigma = N/A -+ M/W, tau = V/A_s, sigma_v = sqrt(sigma² + 3 tau²).
  // The last field: the check after DIN 18800 (true) or DIN EN 1993-1 (false).
  const double tau_rd = 100 / std::sqrt(3.0);
  const Case cases[] = {
      {{-100, 80, 150, 150, 1500, 60, 355, true}, -106.667, 93.333, 13.333, 109.138, 0.30047,
       0x2f00},
      {{-100, 80, 150, 150, 1500, 0, 355, true}, -106.667, 93.333, 0.0, 106.667, 0.30047, 0x2d00},
      // Moderate sigma and tau: sigma_v may reach 1.1 sigma_Rd (DIN 18800-1 (749)).
      {{0, 40, 70, 0, 1000, 10, 100, true}, -70, 70, 40, 98.489, 98.489 / 110, 0x2f00},
      // Above 0.8 sigma_Rd the limit is sigma_Rd itself.
      {{0, 35, 85, 0, 1000, 10, 100, true}, -85, 85, 35, 104.403, 104.403 / 100, 0x2f00},
      // Small sigma: the larger ratio, whatever sigma_v is.
      {{0, 50, 40, 0, 1000, 10, 100, true}, -40, 40, 50, 95.394, 50 / tau_rd, 0x2f00},
      // High shear by hand, sigma = 0.8 sigma_Rd and tau = 0.755 tau_Rd = 43.589 MN/m2:
      // sigma_v = sqrt(80^2 + 3 x 43.589^2) = 110.0 MN/m2. DIN 18800-1 (749) allows 1.1
      // sigma_Rd (u 1.00); DIN EN 1993-1-1 6.2.1 (5) has no allowance (u 1.10).
      {{0, 43.589, 80, 0, 1000, 10, 100, true}, -80, 80, 43.589, 110.0, 110.0 / 110, 0x2f00},
      {{0, 43.589, 80, 0, 1000, 10, 100, false}, -80, 80, 43.589, 110.0, 110.0 / 100, 0x2f00},
      // DIN EN 1993-1-1 with a small bending stress: above half the shear resistance the
      // equivalent stress counts still, sqrt(40^2 + 3 x 50^2) = 95.394 against 100 (6.2.8).
      {{0, 50, 40, 0, 1000, 10, 100, false}, -40, 40, 50, 95.394, 95.394 / 100, 0x2f00},
      // Below half the shear resistance the shear is neglected: sigma / sigma_Rd under both.
      {{0, 25, 95, 0, 1000, 10, 100, false}, -95, 95, 25, 104.403, 0.95, 0x2f00},
      {{0, 25, 95, 0, 1000, 10, 100, true}, -95, 95, 25, 104.403, 0.95, 0x2f00},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "sigma_v " << k.s_v << " DIN 18800 " << k.p.din18800);
    double v[kStahlWerte];
    EXPECT_EQ(Calc_Stahl_Punkt(k.p, v), k.flags);
    EXPECT_NEAR(v[kSwSigmaMin], k.s_min, 1e-3);
    EXPECT_NEAR(v[kSwSigmaMax], k.s_max, 1e-3);
    EXPECT_NEAR(v[kSwTau], k.tau, 1e-3);
    EXPECT_NEAR(v[kSwSigmaV], k.s_v, 1e-3);
    EXPECT_NEAR(v[kSwU], k.u, 1e-5);
    EXPECT_EQ(v[kSwU2], v[kSwU]);
    EXPECT_NEAR(v[kSwSigmaRdU], k.p.sigma_rd * k.u, 1e-3);
  }
}

// The check's own partial factor is lost on the way through the editors, so the standard's
// applies: DIN 18800-1 with gamma_M = 1.1 gives sigma_Rd = 240 / 1.1 = 218.18 MN/m².
TEST_F(CheckRunsTest, FallbackFactorAndMaximumRecord) {
  double factor = 0.0;
  NwData data = data_of(11, &factor);
  double v[kStahlWerte];
  auto s = state(0, 0, 100);
  EXPECT_EQ(Eval_Stahl_Punkt(&data, 0, s.data(), v, nullptr, nullptr), 0x2d00);
  EXPECT_NEAR(v[kSwU], 100 / (240 / 1.1), 1e-9);
  EXPECT_NEAR(v[kSwU], 0.4583, 1e-4);
  EXPECT_NEAR(max_.utilisation, 0.4583, 1e-4);
  EXPECT_EQ(max_.moment, 100);

  s = state(-20, 5, 50);  // smaller: the record keeps the first point
  Eval_Stahl_Punkt(&data, 1, s.data(), v, nullptr, nullptr);
  EXPECT_EQ(max_.moment, 100);
  s = state(-20, 5, 150);
  Eval_Stahl_Extremierung(&data, 2, 5, 1, s.data(), v, nullptr, nullptr);
  EXPECT_EQ(max_.moment, 150);
  EXPECT_EQ(max_.normal_force, -20);
  EXPECT_EQ(max_.shear_force, 5);
  EXPECT_NEAR(max_.sigma_min, -0.02 * 1e4 / 150 * 1e3 * 1e-3 - 150.0, 1e-9);
  // Extremisation selectors outside N, V, M step only.
  EXPECT_EQ(Eval_Stahl_Extremierung(&data, 2, 1, 0, s.data(), v, nullptr, nullptr), 0);

  factor = 1.0;  // a factor of its own wins
  s = state(0, 0, 100);
  Eval_Stahl_Punkt(&data, 0, s.data(), v, nullptr, nullptr);
  EXPECT_NEAR(v[kSwU], 100.0 / 240.0, 1e-9);
}

// The check type chooses the rule of a high-shear point: S235 with gamma_M 1.0 gives
// sigma_Rd = 240 and tau_Rd = 240 / sqrt(3) = 138.56 MN/m2; M = 192 kNm on W = 1000 cm3 is
// sigma = 192 = 0.8 sigma_Rd, V = 313.85 kN on A_s = 30 cm2 is tau = 104.62 = 0.755 tau_Rd.
// By hand sigma_v = sqrt(192^2 + 3 x 104.62^2) = 264.0 MN/m2: u = 264.0 / (1.1 x 240) = 1.00
// after DIN 18800-1 (749) (check 11), u = 264.0 / 240 = 1.10 after DIN EN 1993-1-1 6.2.1 (5)
// (check 211).
TEST_F(CheckRunsTest, HighShearPointAfterEitherSteelStandard) {
  c.wall.shear_area = 30;
  double factor = 1.0;
  const auto s = state(0, 313.85, 192);
  for (const auto& [type, u] : {std::pair{11, 1.0}, std::pair{211, 1.1}}) {
    NwData data = data_of(type, &factor);
    double v[kStahlWerte];
    EXPECT_EQ(Eval_Stahl_Punkt(&data, 0, s.data(), v, nullptr, nullptr), 0x2f00);
    EXPECT_NEAR(v[kSwSigmaV], 264.0, 0.05) << type;
    EXPECT_NEAR(v[kSwU], u, 2e-4) << type;
  }
}

// A grade the catalogue does not know leaves no design stress: the point and the record
// carry "n.e." instead of a division by zero.
TEST_F(CheckRunsTest, UnknownGradeIsNotMade) {
  c.wall.steel_grade = 60;
  double factor = 0.0;
  NwData data = data_of(11, &factor);
  double v[kStahlWerte];
  const auto s = state(0, 0, 100);
  Eval_Stahl_Punkt(&data, 0, s.data(), v, nullptr, nullptr);
  EXPECT_EQ(v[kSwU], kNichtErmittelt);
  EXPECT_EQ(max_.utilisation, kNichtErmittelt);
}

// A run that reached no point (no collective with results, a failed beam calculation)
// checked nothing: the record says "n.e.", not a utilisation of 0 that reads as fulfilled.
// One point, even with zero forces, is a real 0.
TEST_F(CheckRunsTest, RunWithoutPointsIsNotMade) {
  End_Wall_Nachweis_Run();
  EXPECT_EQ(max_.utilisation, kNichtErmittelt);

  Begin_Wall_Nachweis_Run(&max_);
  EXPECT_EQ(max_.utilisation, 0.0);  // the previous run's record is cleared
  NwData data = data_of(11, nullptr);
  data.double_count = 0;
  double v[kStahlWerte];
  const auto s = state(0, 0, 0);
  Eval_Stahl_Punkt(&data, 0, s.data(), v, nullptr, nullptr);
  End_Wall_Nachweis_Run();
  EXPECT_EQ(max_.utilisation, 0.0);

  Begin_Wall_Nachweis_Run(&max_);
  NwData deformation = data_of(474, nullptr);
  deformation.double_count = 0;
  const auto bent = state(0, 0, 0, -3.5);
  Eval_Verformung_Punkt(&deformation, 0, bent.data(), nullptr, nullptr, nullptr);
  End_Wall_Nachweis_Run();
  EXPECT_EQ(max_.utilisation, 3.5);
  Begin_Wall_Nachweis_Run(&max_);  // for TearDown
}

TEST_F(CheckRunsTest, DeflectionOnlyForDeformationChecks) {
  for (int32_t type : {409, 439, 474, 31, 11}) {
    max_ = WallMaximum{};
    NwData data = data_of(type, nullptr);
    data.double_count = 0;
    const auto s = state(0, 0, 0, -12.5);
    EXPECT_EQ(Eval_Verformung_Punkt(&data, 0, s.data(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(max_.utilisation, type == 31 || type == 11 ? 0.0 : 12.5) << type;
  }
}

// The merge keeps the larger value, and a negative value always replaces what is there (as
// the engine's merge has always done, so a negative stress overwrites a larger positive one).
TEST(StahlMerge, LargerAndNegativeReplace) {
  double target[4] = {};
  const double a[9] = {1, 2, 3, 4};
  EXPECT_EQ(Merge_Stahl_Extrema(0, nullptr, 0, a, target, nullptr, nullptr), 256);
  EXPECT_EQ(target[3], 4);
  const double b[9] = {0.5, 5, -1, 4};
  Merge_Stahl_Extrema(1, nullptr, 0, b, target, nullptr, nullptr);
  EXPECT_EQ(target[0], 1);
  EXPECT_EQ(target[1], 5);
  EXPECT_EQ(target[2], -1);
  const double d[9] = {0, 0, 7, 0};
  Merge_Stahl_Extrema(1, nullptr, 0, d, target, nullptr, nullptr);
  EXPECT_EQ(target[2], -1);  // a negative current value is kept against larger ones
}

TEST(CheckKinds, KindsAndColumns) {
  struct Kind {
    int32_t type;
    int kind;
  };
  const Kind kinds[] = {{11, 0}, {211, 0}, {401, 1}, {408, 1}, {409, 2}, {410, 1},
                        {439, 2}, {440, 1}, {456, 2}, {459, 1}, {474, 2}, {475, 1}, {999, 2}};
  for (const Kind& k : kinds) EXPECT_EQ(Get_Wall_Check_Kind(k.type), k.kind) << k.type;

  struct Columns {
    int support, extremes;
    int32_t type;
    int count;
  };
  const Columns columns[] = {{0, 0, 11, 27}, {0, 0, 409, 18}, {0, 1, 12, 45},
                             {0, 1, 401, 36}, {1, 0, 11, 6},  {1, 1, 11, 12}};
  for (const Columns& k : columns) {
    int n = 0;
    const PVWSpalte* c = Get_Result_Columns(k.support, k.extremes, k.type, &n);
    EXPECT_EQ(n, k.count);
    EXPECT_EQ(c[0].selector, k.extremes ? 2 : 0);
  }
  int n = 0;
  const PVWSpalte* steel = Get_Result_Columns(0, 1, 13, &n);
  EXPECT_EQ(steel[36].selector, 4);
  EXPECT_EQ(steel[36].index, 0);
  EXPECT_EQ(steel[37].selector, 5);
  EXPECT_EQ(steel[37].index, 1);
  EXPECT_EQ(steel[44].index, 8);
  const PVWSpalte* values = Get_Result_Columns(0, 0, 13, &n);
  EXPECT_EQ(values[18].selector, 1);
  EXPECT_EQ(values[26].index, 8);
}
