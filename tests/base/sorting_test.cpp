// Sorting with the key tolerance, unique values, pairs and extremes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/numeric.h"
#include "base/sorting.h"

namespace {

using V = std::vector<double>;

TEST(SortDoubles, BothDirectionsAndNan) {
  V v = {3, -1, 2, 2.000001, 0};
  Sort_Doubles(5, v.data(), 1);
  EXPECT_EQ(v, (V{-1, 0, 2, 2.000001, 3}));
  Sort_Doubles(5, v.data(), 0);
  EXPECT_EQ(v, (V{3, 2.000001, 2, 0, -1}));

  // Values a tolerance comparison cannot order must neither crash nor be lost.
  V w(40);
  for (int i = 0; i < 40; ++i) w[i] = (i % 7) * 4e-6;
  w[13] = std::numeric_limits<double>::quiet_NaN();
  Sort_Doubles(40, w.data(), 1);
  for (int i = 0; i + 2 < 40; ++i) EXPECT_LE(w[i], w[i + 1]);
  EXPECT_TRUE(std::isnan(w[39]));
}

TEST(SortIndex, ValuesStayEqualOnesKeepIndexOrder) {
  const double v[] = {5, 1, 3, 1};
  int idx[4];
  Sort_Index(4, v, idx, 1);
  EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 3, 2, 0}));
  Sort_Index(4, v, idx, 0);
  EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{0, 2, 1, 3}));
  Sort_Index_Ascending(v, idx, 4);
  EXPECT_EQ(idx[0], 1);
  const int iv[] = {2, -7, 9};
  Sort_Index_Int(3, iv, idx, 1);
  EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 0, 2}));
}

TEST(SortUniqueDoubles, ComparesWithSortedPredecessor) {
  struct Case {
    V in;
    int ascending;
    int decimals;
    V want;
  };
  const Case cases[] = {
      {{3.0, 1.0, 1.004, 2.0}, 1, 2, {1.0, 2.0, 3.0}},
      // Each small step rounds to zero, so the chain collapses onto its first value.
      {{1.0, 1.004, 1.008, 1.012}, 1, 2, {1.0}},
      {{1.0, 1.004, 1.008, 1.012}, 1, 3, {1.0, 1.004, 1.008, 1.012}},
      {{2.0, 5.0, 2.0}, 0, 0, {5.0, 2.0}},
      {{7.0}, 1, 2, {7.0}},
  };
  for (const Case& c : cases) {
    V v = c.in;
    const int n = Sort_Unique_Doubles(static_cast<int>(v.size()), v.data(), c.ascending, c.decimals);
    EXPECT_EQ(V(v.begin(), v.begin() + n), c.want);
  }
  EXPECT_EQ(Sort_Unique_Doubles(0, nullptr, 1, 2), 0);
}

// What the insertion stands in for: each value tested against every value taken before,
// the taken ones sorted at the end.
template <class Same>
V taken_then_sorted(const V& in, Same same) {
  V taken;
  for (double z : in) {
    bool found = false;
    for (double t : taken) found = found || same(t, z);
    if (!found) taken.push_back(z);
  }
  Sort_Doubles(static_cast<int>(taken.size()), taken.data(), 1);
  return taken;
}

TEST(InsertSortedUnlessSame, TakesWhatTestingEveryValueTakes) {
  // Rounded differences, one-sided as the side ordinates ask and in magnitude as the
  // collected ordinates ask: a value 0.4e-5 away is the same, 0.5e-5 away (and beyond) not
  // for the magnitude, and in the one-sided test it depends on the direction.
  const auto one_sided = [](double t, double z) { return Num_Round_Is_Zero(t - z, 5); };
  const auto magnitude = [](double t, double z) { return Num_Round_Is_Zero(std::fabs(t - z), 5); };
  std::vector<V> inputs = {
      {3.0, 1.0, 2.0, 1.0, 0.0},
      // Chains of small steps: which value stays depends on the order of arrival.
      {0.0, 4e-6, 8e-6, 12e-6},
      {4e-6, 0.0, 8e-6, 12e-6},
      {8e-6, 12e-6, 4e-6, 0.0},
      {1.0, 1.000005, 0.999995, 1.0000049, 0.9999951},
      {5.0, 5.0, -5.0, 5.0000001, 4.9999999},
  };
  // Depths of many records, close ones among them, in a scrambled order.
  V many;
  for (int i = 0; i < 300; ++i) many.push_back(((i * 37) % 101) * 0.25 + ((i % 3) - 1) * 3e-6);
  inputs.push_back(many);
  for (const V& in : inputs) {
    V a, b;
    for (double z : in) {
      Insert_Sorted_Unless_Same(a, z, one_sided);
      Insert_Sorted_Unless_Same(b, z, magnitude);
    }
    EXPECT_EQ(a, taken_then_sorted(in, one_sided));
    EXPECT_EQ(b, taken_then_sorted(in, magnitude));
  }
}

TEST(SortPairs, CarriesYAndGroupsNearlyEqualX) {
  V x = {2.0, 1.0, 1.0001, 0.0};
  V y = {5.0, 9.0, 3.0, 1.0};
  Sort_Pairs(4, x.data(), 1, y.data(), 0, 2);
  EXPECT_EQ(x, (V{0.0, 1.0, 1.0001, 2.0}));
  EXPECT_EQ(y, (V{1.0, 9.0, 3.0, 5.0}));

  x = {2.0, 1.0, 1.0001, 0.0};
  y = {5.0, 9.0, 3.0, 1.0};
  Sort_Pairs(4, x.data(), 1, y.data(), 1, 2);
  EXPECT_EQ(x, (V{0.0, 1.0001, 1.0, 2.0}));
  EXPECT_EQ(y, (V{1.0, 3.0, 9.0, 5.0}));
}

TEST(Extremes, FirstIndexWins) {
  const double v[] = {1, 5, 5, 2, 1};
  EXPECT_EQ(Index_Of_Extreme(5, v, 1), 1);
  EXPECT_EQ(Index_Of_Extreme(5, v, 0), 0);
  EXPECT_EQ(Index_Of_Extreme(1, v + 3, 1), 0);

  int lo = -1, hi = -1;
  Index_Of_Min_Max(5, v, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 1);
  Index_Of_Min_Max(5, v, nullptr, &hi);
  lo = hi = -1;
  Index_Of_Min_Max(0, v, &lo, &hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, -1);

  int i = -1;
  EXPECT_EQ(Max_With_Index(v, 5, &i), 5.0);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(Min_With_Index(v + 1, 4, &i), 1.0);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(Min_With_Index(v, 0, &i), 1e31);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(Max_With_Index(v, 0, &i), -1e31);

  double a = 1, b = 2;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(b, 1.0);
}

}  // namespace
