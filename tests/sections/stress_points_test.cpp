// Section forces moved to the centroid and shear centre, combined by mode, and
// the stress points with their extremes and plate elements.
#include <gtest/gtest.h>

#include <cmath>

#include "checkengine/beam_driver.h"
#include "sections/library.h"
#include "sections/stress_points.h"

namespace {

class StressPointsTest : public ::testing::Test {
protected:
  void SetUp() override { Reset_Stress_Points(); }
  void TearDown() override {
    Reset_Stress_Points();
    Set_Transform_Section_Forces(nullptr);
  }
  // One point per entry with σ = k1·F1 and τ = k6·F3.
  static void points(std::initializer_list<std::pair<double, double>> k,
                     int mode) {
    StressPointTables &t = Stress_Points();
    t.mode = mode;
    t.point_count = 0;
    for (const auto &[k1, k6] : k) {
      t.k[t.point_count][0] = k1;
      t.k[t.point_count][5] = k6;
      ++t.point_count;
    }
  }
};

TEST_F(StressPointsTest, CombineByMode) {
  struct Case {
    int mode;
    double angle;
    double in[8], out[8];
  };
  const double s = std::sin(0.5), k = std::cos(0.5);
  const Case cases[] = {
      {5, 0.0, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 0, 5, 2, 5, 6, 7, 8}},
      {1, 0.5, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 3, 4, -2, 5, 6, 7, 8}},
      {2,
       0.5,
       {1, 3, 4, -2, 5, 6, 7, 8},
       {1, k * 3 + s * 4, k * 4 - s * 3, -2, k * 5 + s * 6, k * 6 - s * 5, 7,
        8}},
      {6,
       0.5,
       {1, 3, 4, -2, 5, 6, 7, 8},
       {1, 0, 5, 2, k * 5 + s * 6, k * 6 - s * 5, 7, 8}},
      {7, 0.0, {1, 3, 4, -2, 6, -8, 7, 8}, {1, 0, 5, 2, 10, 0, 7, 8}},
      {0, 0.0, {1, 3, 4, -2, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {9, 0.0, {1, 3, 4, -2, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    double f[8];
    std::copy(c.in, c.in + 8, f);
    EXPECT_EQ(Combine_Section_Forces(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5],
                                     &f[6], &f[7], c.angle, c.mode),
              1);
    for (int i = 0; i < 8; ++i)
      EXPECT_NEAR(f[i], c.out[i], 1e-12) << "mode " << c.mode << " F" << i + 1;
  }
}

TEST_F(StressPointsTest, TransformMovesToCentroidAndShearCentreAndBack) {
  // Reference (1, 2), c 0.5, α 0.3, centroid (4, 6), shear centre (-1, 5).
  const double start[8] = {10, 3, 4, -2, 5, 6, 7, 8};
  double f[8];
  std::copy(start, start + 8, f);
  EXPECT_EQ(Transform_Section_Forces(1, 2, 0.5, 0.3, 4, 6, -1, 5, &f[0], &f[1],
                                     &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]),
            0);
  // By hand: dym −2, dzm 3, dys 3, dzs 4.
  const double f7 = 7 - 4 * -2.0 + 3 * 3.0;              // 24
  const double f8 = 8 - (-2.0) * 5 - 3.0 * 6 + 0.5 * 10; // 5
  const double m5 = 5 - 4.0 * 10, m6 = 6 + 3.0 * 10;     // −35, 36
  const double s = std::sin(0.3), k = std::cos(0.3);
  EXPECT_NEAR(f[0], 10, 1e-12);
  EXPECT_NEAR(f[1], k * 3 + s * 4, 1e-12);
  EXPECT_NEAR(f[2], k * 4 - s * 3, 1e-12);
  EXPECT_NEAR(f[3], -2, 1e-12);
  EXPECT_NEAR(f[4], k * m5 + s * m6, 1e-12);
  EXPECT_NEAR(f[5], k * m6 - s * m5, 1e-12);
  EXPECT_NEAR(f[6], f7, 1e-12);
  EXPECT_NEAR(f[7], f8, 1e-12);

  EXPECT_EQ(Transform_Section_Forces_Back(1, 2, 0.5, 0.3, 4, 6, -1, 5, &f[0],
                                          &f[1], &f[2], &f[3], &f[4], &f[5],
                                          &f[6], &f[7]),
            0);
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(f[i], start[i], 1e-12) << "F" << i + 1;
}

TEST_F(StressPointsTest, PointStressesAndExtremes) {
  // σ = k1·F1, τ = k6·F3; points 1 and 3 share the largest σ.
  points({{2, 0}, {-1, 1}, {2, 0}, {0.5, -3}}, 1);
  ASSERT_EQ(Calc_Point_Stresses(1, 0, 1, 0, 0, 0, 0, 0), 0);
  const StressPointTables &t = Stress_Points();
  EXPECT_DOUBLE_EQ(t.sigma_v[3], std::sqrt(0.25 + 27));
  const StressExtremes &s = t.extremes[0];
  EXPECT_EQ(s.max_point, 0); // the first of the two
  EXPECT_EQ(s.min_point, 1);
  EXPECT_DOUBLE_EQ(s.abs, 2);
  EXPECT_EQ(s.abs_point, 0);
  const StressExtremes &tau = t.extremes[1];
  EXPECT_DOUBLE_EQ(tau.min, -3);
  EXPECT_EQ(tau.abs_point, 3); // |min| > |max| takes the minimum's point

  // Mode 0: every point unloaded.
  Stress_Points().mode = 0;
  ASSERT_EQ(Calc_Point_Stresses_Reduced(1, 2, 3, 4, 5, 6, 8), 0);
  for (int i = 0; i < t.point_count; ++i) {
    EXPECT_EQ(t.sigma[i], 0.0);
    EXPECT_EQ(t.tau[i], 0.0);
    EXPECT_EQ(t.sigma_v[i], 0.0);
  }

  // Mode 4 couples: F2 := q·F3 and F6 := −q·F5 before the turn by the principal
  // angle (0 here).
  StressPointTables &w = Stress_Points();
  w.mode = 4;
  w.coupling = 1.0;
  w.coupling_ratio = 0.5;
  w.k[0][0] = 0;
  w.k[0][2] = 1; // σ = F6
  w.k[0][4] = 1; // τ = F2
  w.k[0][5] = 0;
  ASSERT_EQ(Calc_Point_Stresses(0, 9, 4, 0, 6, 9, 0, 0), 0);
  EXPECT_DOUBLE_EQ(w.sigma[0], -3);
  EXPECT_DOUBLE_EQ(w.tau[0], 2);
}

TEST_F(StressPointsTest, PlateElementEnds) {
  points({{1, 0}, {-2, 0}}, 1);
  StressPointTables &t = Stress_Points();
  t.element_count = 2;
  t.element_kind[0] = 3;
  t.element_ratio[0] = 0.4;
  t.element_point[0][0] = 0;
  t.element_point[0][1] = 1;
  t.element_cut[0][0] = 0.25;
  t.element_kind[1] = kUnusedPlateElement;
  t.element_ratio[1] = 5;
  ASSERT_EQ(Calc_Point_Stresses(2, 0, 0, 0, 0, 0, 0, 0), 0); // σ: 2, −4 kN/cm²

  double ratio = -1, start = -1, end = -1;
  EXPECT_EQ(Get_Plate_Element_Stresses(0, &ratio, &start, &end), 3);
  EXPECT_DOUBLE_EQ(ratio, 1.0); // at least 1
  EXPECT_DOUBLE_EQ(start, 20 * 0.75 +
                              (-40) * 0.25); // N/mm², moved inward by a quarter
  EXPECT_DOUBLE_EQ(end, -40);
  EXPECT_EQ(Get_Plate_Element_Stresses(0, nullptr, nullptr, nullptr), 3);

  for (int element : {1, 2, -1}) {
    ratio = start = end = -1;
    EXPECT_EQ(Get_Plate_Element_Stresses(element, &ratio, &start, &end),
              kUnusedPlateElement);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 0.0);
  }
}

TEST_F(StressPointsTest, ResetClearsTablesAndKeepsAnUnturnedAngle) {
  points({{1, 1}}, 5);
  Stress_Points().element_count = 1;
  Stress_Points().sin_angle = 1;
  EXPECT_EQ(Reset_Stress_Points(), 0);
  const StressPointTables &t = Stress_Points();
  EXPECT_EQ(t.mode, 0);
  EXPECT_EQ(t.point_count, 0);
  EXPECT_EQ(t.element_count, 0);
  EXPECT_EQ(t.k[0][0], 0.0);
  EXPECT_EQ(t.cos_angle, 1.0);
  EXPECT_EQ(t.sin_angle, 0.0);
  // No points: extremes 0.
  Stress_Points().extremes[0].max = 7;
  ASSERT_EQ(Calc_Point_Stresses(1, 1, 1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(t.extremes[0].max, 0.0);
}

TEST_F(StressPointsTest, CheckEngineHookMovesForcesAfterRegistration) {
  double f[7] = {10, 3, 4, -2, 5, 6, 8};
  const double from[2] = {1, 2}, to[2] = {4, 6};
  Transform_Section_Forces(from, to, 0.0, &f[0], &f[1], &f[2], &f[3], &f[4],
                           &f[5], &f[6], 0.5);
  EXPECT_EQ(f[4], 5.0); // no transformation before the library registers it

  Register_Sections();
  Transform_Section_Forces(from, to, 0.0, &f[0], &f[1], &f[2], &f[3], &f[4],
                           &f[5], &f[6], 0.5);
  // Centroid and shear centre at (4, 6) from (1, 2): M_y −= 4·N, M_z += 3·N,
  // and the warping component F8 −= 3·M_y + 4·M_z (moments before the shift)
  // and += 0.5·N.
  EXPECT_DOUBLE_EQ(f[4], 5 - 40.0);
  EXPECT_DOUBLE_EQ(f[5], 6 + 30.0);
  EXPECT_DOUBLE_EQ(f[6], 8 - 15.0 - 24.0 + 5.0);
  EXPECT_DOUBLE_EQ(f[1], 3.0);
}

} // namespace
