// Rounding, power, digit count, extremes and keyed-table interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/interpolate.h"
#include "base/numeric.h"

namespace {

TEST(NumRound, HalvesGoUpAlsoWhenNegative) {
  struct Case {
    double x;
    int n;
    double want;
  };
  // Expected values follow floor(x * 10^n + 0.5) / 10^n worked by hand.
  const Case cases[] = {
      {2.346, 2, 2.35},
      {1.5, 0, 2.0},
      {-2.5, 0, -2.0},
      {-2.51, 0, -3.0},
      {0.5, 0, 1.0},
      {-0.5, 0, 0.0},
      {1.005, 2, 1.00},  // 1.005 is stored as 1.00499999..., so it rounds down
      {-1.25, 1, -1.2},
      {123.456, 13, 123.456},
      {1234.0, -2, 1200.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Num_Round(c.x, c.n), c.want) << c.x << " " << c.n;
}

// The table powers round by floor(x * 10^n + 0.5) / 10^n to the bit, the sign of a zero
// included: around the halves of both signs, near 2^52 where the shifted value has no
// fraction left, beyond it, at the infinities and for a NaN.
TEST(NumRound, TablePowersRoundAsTheFloorOfTheShiftedValue) {
  const auto same = [](double x, int n) {
    const double p = std::pow(10.0, n);
    const double want = std::floor(x * p + 0.5) / p;
    const double got = Num_Round(x, n);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << x << " " << n;
      return;
    }
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << x << " " << n;
    EXPECT_EQ(got, want) << x << " " << n;
  };
  for (int n = 0; n <= 13; ++n) {
    const double p = std::pow(10.0, n);
    const double xs[] = {0.0,         -0.0,        0.5 / p, -0.5 / p, 1.5 / p,   -1.5 / p,
                         0x1p52 / p,  -0x1p52 / p, 0x1p53 / p, -0x1p53 / p, 1e300, -1e300,
                         HUGE_VAL,    -HUGE_VAL,   std::nan("")};
    for (double x : xs)
      for (double y = std::nextafter(x, -HUGE_VAL), k = 0; k < 3;
           ++k, y = std::nextafter(y, HUGE_VAL))
        same(y, n);
  }
  std::mt19937_64 random(271);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  for (int i = 0; i < 100000; ++i) {
    const int n = static_cast<int>(random() % 14);
    const double x = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
    same(x, n);
  }
}

TEST(NumRound, ManyDecimalsGoThroughText) {
  EXPECT_DOUBLE_EQ(Num_Round(0.1234567890123456, 14), 0.12345678901235);
  EXPECT_DOUBLE_EQ(Num_Round(-7.0, 20), -7.0);
  EXPECT_DOUBLE_EQ(Num_Round(1e300, 40), 1e300);  // longer than any fixed print buffer
}

// The comparisons answer as Num_Round(x, n) compared with 0 does, which is the
// reference: at the rounding edges of every table power, for the signed zeros, infinities,
// a NaN (false in all of them), decimals outside the table, and a sweep of depths.
TEST(NumRound, ComparisonsWithZeroAnswerAsTheRoundedValue) {
  const auto same = [](double x, int n) {
    const double r = Num_Round(x, n);
    EXPECT_EQ(Num_Round_Below_Zero(x, n), r < 0.0) << x << " " << n;
    EXPECT_EQ(Num_Round_Above_Zero(x, n), r > 0.0) << x << " " << n;
    EXPECT_EQ(Num_Round_Is_Zero(x, n), r == 0.0) << x << " " << n;
    EXPECT_EQ(Num_Round_At_Least_Zero(x, n), r >= 0.0) << x << " " << n;
    EXPECT_EQ(Num_Round_At_Most_Zero(x, n), r <= 0.0) << x << " " << n;
  };
  const double specials[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 1e300, -1e300, 4.9e-324};
  for (int n = -3; n <= 16; ++n) {
    for (double x : specials) same(x, n);
    const double half = n >= 0 && n <= 13 ? 0.5 * std::pow(10.0, -n) : 0.5;
    for (double edge : {half, -half, 3 * half, -3 * half})
      for (double x = std::nextafter(edge, -1e9), k = 0; k < 5; ++k, x = std::nextafter(x, 1e9))
        same(x, n);
  }
  std::mt19937_64 random(157);
  std::uniform_real_distribution<double> depth(-0.001, 0.001);
  for (int k = 0; k < 100000; ++k) same(depth(random), 2 + k % 7);
}

TEST(NumPower, NonPositiveBaseGivesZero) {
  EXPECT_EQ(Num_Power(-8.0, 1.0 / 3.0), 0.0);
  EXPECT_EQ(Num_Power(0.0, 2.0), 0.0);
  EXPECT_EQ(Num_Power(3.0, 2.0), 9.0);
  EXPECT_DOUBLE_EQ(Num_Power(8.0, 1.0 / 3.0), 2.0);
}

TEST(NumDigits, CountsDecimalDigits) {
  const int cases[][2] = {{0, 1},   {-5, 1},   {1, 1},    {9, 1},       {10, 2},
                          {99, 2},  {100, 3},  {1000, 4}, {999999, 6},  {2147483647, 10}};
  for (const auto& c : cases) EXPECT_EQ(Num_Digits(c[0]), c[1]) << c[0];
}

TEST(NumExtremes, ReturnOneEndAndLeaveBoth) {
  const double v[] = {3.0, -1.5, 7.25, 0.0};
  EXPECT_EQ(Num_Max_Of(4, v), 7.25);
  EXPECT_EQ(Num_Last_Min, -1.5);
  EXPECT_EQ(Num_Min_Of(4, v), -1.5);
  EXPECT_EQ(Num_Last_Max, 7.25);

  EXPECT_EQ(Num_Max_Of(0, v), -1e100);
  EXPECT_EQ(Num_Last_Min, 1e100);
  EXPECT_EQ(Num_Last_Max, -1e100);
  EXPECT_EQ(Num_Min_Of(-1, nullptr), 1e100);
}

TEST(NumSmall, SignAndTrapezoid) {
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Sign_Of(-1e-300), -1);
  // A resultant at the middle gives a constant load R/L; at L/3 a triangle 2R/L..0.
  double a = 0, b = 0;
  Trapezoid_From_Resultant(&a, &b, 10.0, 2.0, 4.0);
  EXPECT_DOUBLE_EQ(a, 2.5);
  EXPECT_DOUBLE_EQ(b, 2.5);
  Trapezoid_From_Resultant(&a, &b, 9.0, 1.0, 3.0);
  EXPECT_DOUBLE_EQ(a, 6.0);
  EXPECT_DOUBLE_EQ(b, 0.0);
  Trapezoid_From_Resultant(&a, &b, 9.0, 1.0, 0.0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
}

// Rows (key, value) stored row after row.
TEST(NumInterpolateColumn, AscendingAndDescendingKeys) {
  const double up[] = {0, 0, 10, 5, 20, 20};
  const double down[] = {20, 20, 10, 5, 0, 0};
  struct Case {
    double x;
    int extrapolate;
    double want;
  };
  const Case cases[] = {
      {15, 0, 12.5}, {5, 0, 2.5},  {25, 0, 20.0}, {25, 1, 27.5},
      {-10, 0, 0.0}, {-10, 1, -5.0}, {20.000001, 0, 20.0000015},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Num_Interpolate_Column(up, 3, 2, c.x, 0, 1, c.extrapolate), c.want) << c.x;
    EXPECT_DOUBLE_EQ(Num_Interpolate_Column(down, 3, 2, c.x, 0, 1, c.extrapolate), c.want) << c.x;
  }
}

TEST(NumInterpolateColumn, EqualKeysAndDegenerateTables) {
  const double step[] = {5, 1, 5, 2};
  EXPECT_EQ(Num_Interpolate_Column(step, 2, 2, 5.0, 0, 1, 0), 1e100);
  const double neg_step[] = {-5, 1, -5, 2};
  EXPECT_EQ(Num_Interpolate_Column(neg_step, 2, 2, -5.0, 0, 1, 0), -1e100);
  const double flat[] = {5, 3, 5, 3.000001};
  EXPECT_EQ(Num_Interpolate_Column(flat, 2, 2, 5.0, 0, 1, 0), 3.0);
  const double one[] = {1, 2, 42};
  EXPECT_EQ(Num_Interpolate_Column(one, 1, 3, 99.0, 1, 2, 1), 42.0);
  EXPECT_EQ(Num_Interpolate_Column(nullptr, 0, 3, 1.0, 0, 1, 1), 0.0);
}

TEST(NumInterpolate2D, BilinearInsideClampedOutside) {
  // f(r, c) = r + 10 c on row keys 0, 1 and column keys 0, 2: exact for a plane.
  const double t[] = {
      0, 0, 2,   // head: entry 0 unused, column keys 0 and 2
      0, 0, 20,  // row key 0
      1, 1, 21,  // row key 1
  };
  EXPECT_DOUBLE_EQ(Num_Interpolate2D(t, 2, 2, 0.5, 1.0, 0), 10.5);
  EXPECT_DOUBLE_EQ(Num_Interpolate2D(t, 2, 2, 2.0, 3.0, 0), 21.0);
  EXPECT_DOUBLE_EQ(Num_Interpolate2D(t, 2, 2, 2.0, 3.0, 1), 32.0);
  const double single[] = {0, 7, 0, 1, 1, 3};
  EXPECT_DOUBLE_EQ(Num_Interpolate2D(single, 2, 1, 0.5, 100.0, 0), 2.0);
}

}  // namespace
