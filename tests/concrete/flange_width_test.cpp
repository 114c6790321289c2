// Effective flange widths: the rule of EN 1992-1-1, 5.3.2.1 (eq. (5.7): b_eff,i =
// 0.2 b_i + 0.1 l0 <= 0.2 l0 and <= b_i; Figure 5.2: l0 = 0.85 l in an end span and
// 0.15 (l1 + l2) over an interior support, 0.7 l in an interior span) worked by hand, and
// the tabulated rule against hand interpolation between its table rows.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/flange_width.h"

namespace {

struct Widths {
  double g, field, support, at_s;
};

Widths breite(int type, double l, double s, double b, double h) {
  Widths w{-1, -1, -1, -1};
  Calc_Mitwirkende_Breite(type, l, s, b, 0.0, h, &w.g, &w.field, &w.support, &w.at_s);
  return w;
}

TEST(CalcMitwirkendeBreite, En1992Equation57) {
  struct Case {
    const char* what;
    int type;
    double l, s, b, h;
    Widths expected;
  } cases[] = {
      // Single span, l0 = l = 10: min(3, 2, 0.6 + 1.0) = 1.6.
      {"single span", 0, 10, 4, 3, 0, {0, 1.6, 1.6, 1.6}},
      {"single span, b_i governs", 0, 10, 4, 1, 0, {0, 1, 1, 1}},
      {"single span, 0.2 l0 governs", 0, 10, 4, 20, 0, {0, 2, 2, 2}},
      // End span l = 10, b = 3: field l0 = 8.5: min(3, 1.7, 1.45); over the interior support
      // l0 = 0.15 (10 + 10) = 3: min(3, 0.6, 0.9). Linear over the last 1.5.
      {"end span, field", 1, 10, 5, 3, 0, {0, 1.45, 0.6, 1.45}},
      {"end span, mid transition", 1, 10, 9.25, 3, 0, {0, 1.45, 0.6, 1.025}},
      {"end span, at the support", 1, 10, 10, 3, 0, {0, 1.45, 0.6, 0.6}},
      // Interior span l = 10, b = 3: field l0 = 7: min(3, 1.4, 1.3); the supports with
      // l0 = 0.15 l = 1.5: min(3, 0.3, 0.75). Linear over the first and last 1.5.
      {"interior span, field", 2, 10, 5, 3, 0, {0, 1.3, 0.3, 1.3}},
      {"interior span, start", 2, 10, 0, 3, 0, {0, 1.3, 0.3, 0.3}},
      {"interior span, first transition", 2, 10, 0.75, 3, 0, {0, 1.3, 0.3, 0.8}},
      {"interior span, end", 2, 10, 10, 3, 0, {0, 1.3, 0.3, 0.3}},
      // Cantilever l = 2: l0 = 3: min(3, 0.6, 0.9).
      {"cantilever", 3, 2, 1, 3, 0, {0, 0.6, 0.6, 0.6}},
      // A haunch 0.2 deep spreads 0.2 at 45 degrees; the width stays at most b.
      {"haunch", 0, 10, 4, 3, 0.2, {0.2, 1.8, 1.8, 1.8}},
      {"haunch, capped by b", 0, 10, 4, 1, 0.2, {0.2, 1, 1, 1}},
      {"no flange", 1, 10, 4, 0, 0.2, {0, 0, 0, 0}},
      {"other span type: only g", 7, 10, 4, 3, 0.2, {0.2, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    const Widths w = breite(c.type, c.l, c.s, c.b, c.h);
    EXPECT_NEAR(w.g, c.expected.g, 1e-12) << c.what;
    EXPECT_NEAR(w.field, c.expected.field, 1e-12) << c.what;
    EXPECT_NEAR(w.support, c.expected.support, 1e-12) << c.what;
    EXPECT_NEAR(w.at_s, c.expected.at_s, 1e-12) << c.what;
  }
}

struct Table {
  double field, support, at_s, left, right, ratio;
};

TEST(CalcMitwirkendeBreiteTabelle, TableRowsAndTransitions) {
  struct Case {
    const char* what;
    int type;
    double l, s, b, t;
    Table expected;
  } cases[] = {
      // Single span l = 10, b = 1: l0 = 10, q = 0.1 exactly -> row 0.10 (0.94, 0.72);
      // transitions min(b, 0.25 l) = 1 at both ends.
      {"q = 0.10, field", 0, 10, 5, 1, 0.1, {0.94, 0.72, 0.94, 1, 1, 0.1}},
      {"q = 0.10, left", 0, 10, 0.5, 1, 0.1, {0.94, 0.72, 0.83, 1, 1, 0.1}},
      {"q = 0.10, right", 0, 10, 9.5, 1, 0.1, {0.94, 0.72, 0.83, 1, 1, 0.1}},
      // l = 8: q = 0.125 halfway between rows 0.10 and 0.15: (0.94 + 0.85) / 2,
      // (0.72 + 0.55) / 2.
      {"q = 0.125", 0, 8, 4, 1, 0.1, {0.895, 0.635, 0.895, 1, 1, 0.125}},
      // End span l = 10: l0 = 8, b = 6: q = 0.75 -> 0.173 l0, 0.104 l0; left min(6, 2.5),
      // right 0.1 l = 1; at s = 9.5 halfway through the right transition.
      {"q >= 0.7", 1, 10, 9.5, 6, 0.1,
       {1.384, 0.832, 0.832 + 0.5 * (1.384 - 0.832), 2.5, 1, 0.75}},
      // Interior span l = 10: l0 = 6, b = 0.3: q = 0.05 -> b itself.
      {"q <= 0.05", 2, 10, 5, 0.3, 0.5, {0.3, 0.3, 0.3, 0.3, 1, 0.05}},
      // Cantilever l = 2: l0 = 3, q = 1/3, two thirds from row 0.30 to 0.35; the support
      // width everywhere and no transitions.
      {"cantilever", 3, 2, 1, 1, 0.1,
       {0.548 + (0.47 - 0.548) * 2 / 3, 0.324 + (0.28 - 0.324) * 2 / 3,
        0.324 + (0.28 - 0.324) * 2 / 3, 0, 0, 1.0 / 3}},
      {"thin flange: b <= 0.3 t", 1, 10, 5, 0.3, 1, {0.3, 0.3, 0.3, 1, 1, 1}},
      {"no flange", 1, 10, 5, 0, 1, {0, 0, 0, 0, 0, 0}},
      {"no span: nothing written", 1, 0.01, 5, 1, 0.1, {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    Table w{-1, -1, -1, -1, -1, -1};
    Calc_Mitwirkende_Breite_Tabelle(c.type, c.l, c.s, c.b, c.t, &w.field, &w.support, &w.at_s,
                                    &w.left, &w.right, &w.ratio);
    EXPECT_NEAR(w.field, c.expected.field, 1e-12) << c.what;
    EXPECT_NEAR(w.support, c.expected.support, 1e-12) << c.what;
    EXPECT_NEAR(w.at_s, c.expected.at_s, 1e-12) << c.what;
    EXPECT_NEAR(w.left, c.expected.left, 1e-12) << c.what;
    EXPECT_NEAR(w.right, c.expected.right, 1e-12) << c.what;
    EXPECT_NEAR(w.ratio, c.expected.ratio, 1e-12) << c.what;
  }
  // Exactly on a row the factors are the row's own.
  Table w{};
  Calc_Mitwirkende_Breite_Tabelle(0, 10, 5, 1, 0.1, &w.field, &w.support, &w.at_s, &w.left,
                                  &w.right, &w.ratio);
  EXPECT_EQ(w.field, 0.94);
  EXPECT_EQ(w.support, 0.72);
  // An unknown span type has no effective span: the widths vanish.
  Calc_Mitwirkende_Breite_Tabelle(5, 10, 5, 1, 0.1, &w.field, &w.support, &w.at_s, &w.left,
                                  &w.right, &w.ratio);
  EXPECT_EQ(w.field, 0.0);
  EXPECT_EQ(w.support, 0.0);
  EXPECT_TRUE(std::isinf(w.ratio));
}

TEST(MapFeldtypCode, CodesOfTheSpanTypes) {
  const int with_flag[] = {1, 2, 1, 2}, without_flag[] = {0, 1, 1, 1};
  for (int type = 0; type < 4; ++type) {
    EXPECT_EQ(Map_Feldtyp_Code(type, 1), with_flag[type]) << type;
    EXPECT_EQ(Map_Feldtyp_Code(type, 0), without_flag[type]) << type;
  }
}

}  // namespace
