// Section values of solid shapes against closed forms (A = bh, I = bh³/12, parallel axes,
// circle and annulus) and the torsion of solid rectangles against the tabulated β, α of
// the Saint-Venant solution.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "sections/simple_sections.h"

namespace {

constexpr double kPi = 3.141592653589793;

SimpleSectionInput input(std::initializer_list<std::pair<int, float>> dims) {
  SimpleSectionInput in;
  for (const auto& [i, v] : dims) in.d[i] = v;
  return in;
}

std::vector<double> values_of(int code, const SimpleSectionInput& in, int n = 17) {
  std::vector<double> v(static_cast<size_t>(std::max(n, 4)), -7.0);
  EXPECT_EQ(Simple_Section_Values(code, &in, v.data(), n), 0);
  return v;
}

TEST(RectTorsion, MatchesTheTabulatedSaintVenantCoefficients) {
  struct Case {
    double a, b, it, wt, table_it, table_wt;
  };
  // Tables for h/t = 2: β = 0.229, α = 0.246; for h/t = 1: β = 0.141, α = 0.208
  // (I_T = β·h·t³, W_T = α·h·t²); the series is exact, the tables are rounded.
  const Case cases[] = {{10, 20, 4573.65, 491.758, 4580, 492},
                        {20, 10, 4573.65, 491.758, 4580, 492},
                        {10, 10, 1405.78, 208.167, 1410, 208}};
  for (const Case& c : cases) {
    double it = -1;
    const double wt = Rect_Torsion_Values(&it, c.a, c.b);
    EXPECT_NEAR(it, c.it, 0.005) << c.a << " x " << c.b;
    EXPECT_NEAR(wt, c.wt, 0.001) << c.a << " x " << c.b;
    EXPECT_NEAR(it, c.table_it, 0.005 * c.table_it);
    EXPECT_NEAR(wt, c.table_wt, 0.005 * c.table_wt);
  }
}

// The six terms i = 1, 3, … 11 of the series, with no stopping rule.
std::pair<double, double> six_term_series(double h, double t) {
  const double x = h * kPi / (2 * t);
  double s1 = 0, s2 = 0;
  for (int i = 1; i <= 11; i += 2) {
    s1 += std::tanh(i * x) / std::pow(i, 5);
    s2 += 1 / (i * i * std::cosh(i * x));
  }
  const double it = h * t * t * t * (1 - 192 * t * s1 / (std::pow(kPi, 5) * h)) / 3;
  return {it, it / t / (1 - s2 * 8 / (kPi * kPi))};
}

TEST(RectTorsion, SeriesEndsAtTheEleventhTermForEveryAspectRatio) {
  // Summing on to i = 29 would change the square's I_T by 0.012, well above the tolerance.
  for (double ratio : {1.0, 1.5, 2.0, 10.0, 1000.0}) {
    const auto [it_ref, wt_ref] = six_term_series(ratio, 1.0);
    double it = 0;
    const double wt = Rect_Torsion_Values(&it, 1.0, ratio);
    EXPECT_NEAR(it, it_ref, 1e-12 * it_ref) << "h/t " << ratio;
    EXPECT_NEAR(wt, wt_ref, 1e-12 * wt_ref) << "h/t " << ratio;
  }
}

TEST(RectTorsion, SideWithoutExtentGivesNothing) {
  for (auto [a, b] : {std::pair{0.0, 10.0}, {10.0, -1.0}}) {
    double it = 5;
    EXPECT_EQ(Rect_Torsion_Values(&it, a, b), 0.0);
    EXPECT_EQ(it, 0.0);
  }
}

struct ShapeCase {
  const char* name;
  int code;
  SimpleSectionInput in;
  std::vector<std::pair<int, double>> expected;  // index, value
};

TEST(SimpleSectionValues, ShapesGiveTheirClosedFormValues) {
  double rect_it = 0;
  const double rect_wt = Rect_Torsion_Values(&rect_it, 10, 20);
  const double tube_i = (std::pow(10.0, 4) - std::pow(5.0, 4)) * kPi / 4;
  const double tube_a = (100.0 - 25.0) * kPi;
  const double bar_a = 100.0 * kPi;
  const ShapeCase cases[] = {
      // b 10, h 20: A = bh, I_y = h²A/12, I_z = b²A/12, moduli bh²/6 and hb²/6.
      {"rectangle",
       1,
       input({{0, 10}, {1, 20}}),
       {{0, 200},
        {1, rect_wt},
        {2, 666.6667},
        {3, -666.6667},
        {4, 333.3333},
        {5, -333.3333},
        {6, 133.3333},
        {7, 133.3333},
        {8, 400.0 * 200 / 12},
        {9, 100.0 * 200 / 12},
        {10, rect_it},
        {11, 0},
        {12, 10},
        {13, -5},
        {14, 5},
        {15, 0},
        {16, 20}}},
      // T: flange 20 x 2 above a web 2 x 10; centroid 3 below the upper edge,
      // I_y = 20·(4² + 10²/12) + 40·(2² + 2²/12) = 660, I_z = (40·20² + 20·2²)/12.
      {"two rectangles",
       2,
       input({{0, 20}, {3, 2}, {1, 10}, {2, 2}}),
       {{0, 60},
        {2, 660.0 / 9},
        {3, -220},
        {8, 660},
        {9, 16080.0 / 12},
        {12, 3},
        {13, -10},
        {14, 10},
        {15, 0},
        {16, 12}}},
      // Flange 20 x 2 on top, web 2 x 10, flange 10 x 4 below; centroid 8.6 above the
      // lower edge, I_y = Σ A·(d² + h²/12) = 40·(6.4² + 1/3) + 20·(0.4² + 100/12)
      // + 40·(6.6² + 16/12) = 3617.333.
      {"three rectangles",
       3,
       input({{0, 2}, {1, 20}, {2, 10}, {3, 2}, {4, 4}, {5, 10}}),
       {{0, 100},
        {2, 3617.3333 / 8.6},
        {3, -3617.3333 / 7.4},
        {8, 3617.3333},
        {12, 8.6},
        {13, -10},
        {14, 10},
        {15, 0},
        {16, 16}}},
      // Tube D 20, d 10: A = π(R² − r²), I = π(R⁴ − r⁴)/4, I_T = 2I, thin-ring shear area A/2.
      {"tube",
       4,
       input({{0, 20}, {1, 10}}),
       {{0, tube_a},
        {1, 2 * tube_i / 10},
        {2, tube_i / 10},
        {3, -tube_i / 10},
        {6, tube_a / 2},
        {7, tube_a / 2},
        {8, tube_i},
        {9, tube_i},
        {10, 2 * tube_i},
        {12, 10},
        {13, -10},
        {16, 20}}},
      // Solid round bar D 20: shear area 3A/4.
      {"round bar",
       4,
       input({{0, 20}}),
       {{0, bar_a}, {6, 0.75 * bar_a}, {7, 0.75 * bar_a}, {10, kPi * 1e4 / 2}}},
      // Given in SI: A 0.01 m², I_y 1e-4 m⁴, I_z 5e-5 m⁴, I_T 2e-5 m⁴, 0.1 x 0.2 m;
      // W_y lower 1250 cm³ gives e = 8, the other moduli 0 give the half extents.
      {"given values",
       99,
       input({{0, 0.01f}, {1, 1e-4f}, {2, 5e-5f}, {3, 2e-5f}, {4, 0.1f}, {5, 0.2f},
              {9, 1.25e-3f}}),
       {{0, 100},
        {1, 0},
        {2, 1250},
        {3, -1000},
        {4, 1000},
        {5, -1000},
        {6, 66.6667},
        {8, 1e4},
        {9, 5000},
        {10, 2000},
        {12, 10},
        {13, -5},
        {16, 20}}},
      // Any other code: area and the two moduli, swapped into slots 2 and 3.
      {"area and moduli",
       7,
       input({{0, 0.01f}, {2, 2e-4f}, {3, 3e-4f}}),
       {{0, 100}, {1, 0}, {2, 300}, {3, 200}, {4, 0}, {16, 0}}},
  };
  for (const ShapeCase& c : cases) {
    const std::vector<double> v = values_of(c.code, c.in);
    for (const auto& [i, want] : c.expected)
      EXPECT_NEAR(v[static_cast<size_t>(i)], want, 1e-4 * std::max(1.0, std::fabs(want)))
          << c.name << " value " << i;
  }
}

TEST(SimpleSectionValues, CountOfValuesBoundsWhatIsWritten) {
  const SimpleSectionInput rect = input({{0, 10}, {1, 20}});
  const std::vector<double> none = values_of(1, rect, 0);
  for (double x : none) EXPECT_EQ(x, -7.0);

  const std::vector<double> three = values_of(1, rect, 3);
  EXPECT_EQ(three[0], 200.0);
  EXPECT_EQ(three[3], -7.0);

  const std::vector<double> twenty = values_of(4, input({{0, 20}}), 20);
  EXPECT_EQ(twenty[16], 20.0);
  for (size_t i = 17; i < 20; ++i) EXPECT_EQ(twenty[i], 0.0) << i;

  // Codes outside the shapes write their four values even with n 0.
  const std::vector<double> other = values_of(5, input({{0, 0.01f}}), 0);
  EXPECT_NEAR(other[0], 100.0, 1e-4);
}

}  // namespace
