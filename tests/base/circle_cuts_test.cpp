// Circle cuts, point location against a circle, the lens of two circles and the polygon
// of equal area, checked against closed forms of circle geometry.
#include "base/circle_cuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/memory.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(CircleCuts, LineCutsInTheLinesDirection) {
  struct Case {
    double x1, y1, x2, y2;
    int count;
    double xa, ya, xb, yb;
  } const cases[] = {
      {-2, 1, 2, 1, 1, 0, 1, 0, 1},        // touching: the point twice
      {-2, 0, 2, 0, 2, -1, 0, 1, 0},       // through the centre
      {2, 0, -2, 0, 2, 1, 0, -1, 0},       // reversed line, reversed order
      {0, -5, 0, 5, 2, 0, -1, 0, 1},       // vertical
      {-2, 1.5, 2, 1.5, 0, 0, 0, 0, 0},    // misses
  };
  for (const Case& c : cases) {
    const double xl[2] = {c.x1, c.x2}, yl[2] = {c.y1, c.y2};
    double xs[2] = {0, 0}, ys[2] = {0, 0};
    ASSERT_EQ(Cut_Circle_Line(0, 0, 1, xl, yl, xs, ys), c.count) << c.x1 << "," << c.y1;
    EXPECT_NEAR(xs[0], c.xa, 1e-12) << c.x1 << "," << c.y1;
    EXPECT_NEAR(ys[0], c.ya, 1e-12) << c.x1 << "," << c.y1;
    EXPECT_NEAR(xs[1], c.xb, 1e-12) << c.x1 << "," << c.y1;
    EXPECT_NEAR(ys[1], c.yb, 1e-12) << c.x1 << "," << c.y1;
  }
  // Off the origin: circle (3, 4) r 5 against y = 4 gives x = 3 -+ 5.
  const double xl[2] = {0, 10}, yl[2] = {4, 4};
  double xs[2], ys[2];
  ASSERT_EQ(Cut_Circle_Line(3, 4, 5, xl, yl, xs, ys), 2);
  EXPECT_NEAR(xs[0], -2, 1e-12);
  EXPECT_NEAR(xs[1], 8, 1e-12);
}

TEST(CircleCuts, SegmentsRaysAndEnds) {
  double xo[2], yo[2];
  const double touch_x[2] = {-2, 2}, touch_y[2] = {1, 1};
  EXPECT_EQ(Cut_Circle_Segment(0, 0, 1, touch_x, touch_y, xo, yo), 0);

  // A segment from the centre outwards holds one cut point, written at index 0.
  const double half_x[2] = {0, 3}, half_y[2] = {0, 0};
  ASSERT_EQ(Cut_Circle_Segment(0, 0, 1, half_x, half_y, xo, yo), 1);
  EXPECT_NEAR(xo[0], 1, 1e-12);
  EXPECT_EQ(xo[1], 0);

  // A chord ending on the circle: kept with the ends, dropped whole without them.
  const double chord_x[2] = {-1, 1}, chord_y[2] = {0, 0};
  EXPECT_EQ(Cut_Circle_Segment_Ex(0, 0, 1, chord_x, chord_y, 1, xo, yo), 2);
  EXPECT_EQ(Cut_Circle_Segment_Ex(0, 0, 1, chord_x, chord_y, 0, xo, yo), 0);
  const double inner_x[2] = {-3, 3}, inner_y[2] = {0, 0};
  EXPECT_EQ(Cut_Circle_Segment_Ex(0, 0, 1, inner_x, inner_y, 0, xo, yo), 2);

  // The ray runs on beyond its second point, never backwards.
  const double ray_x[2] = {-5, -4}, ray_y[2] = {0, 0};
  ASSERT_EQ(Cut_Circle_Ray(0, 0, 1, ray_x, ray_y, xo, yo), 2);
  EXPECT_NEAR(xo[0], -1, 1e-9);
  EXPECT_NEAR(xo[1], 1, 1e-9);
  const double back_x[2] = {-5, -6}, back_y[2] = {0, 0};
  EXPECT_EQ(Cut_Circle_Ray(0, 0, 1, back_x, back_y, xo, yo), 0);
}

TEST(CircleCuts, PolylineCapAndTrackedBlocks) {
  // A zigzag across the unit circle: every segment cuts it twice.
  double x[8], y[8];
  for (int i = 0; i < 8; ++i) {
    x[i] = -0.7 + 0.2 * i;
    y[i] = i % 2 ? 3 : -3;
  }
  double xo[11], yo[11];
  xo[10] = 99;
  // Six segments reach 10 after the fifth, whose two points fill entries 8 and 9; a count
  // that passes 10 needs the eleventh entry.
  EXPECT_EQ(Cut_Circle_Polyline(8, x, y, 0, 0, 1, xo, yo), 10);
  EXPECT_EQ(xo[10], 99);
  y[0] = 0.5;  // the first segment now starts inside: one cut, then pairs to 11
  x[0] = -0.6;
  EXPECT_EQ(Cut_Circle_Polyline(8, x, y, 0, 0, 1, xo, yo), 11);
  EXPECT_NEAR(xo[10] * xo[10] + yo[10] * yo[10], 1, 1e-9);

  double* ax = nullptr;
  double* ay = nullptr;
  EXPECT_EQ(Cut_Circle_Polyline_Alloc(8, x, y, 0, 0, 1, &ax, &ay), 13);
  EXPECT_NEAR(ax[12] * ax[12] + ay[12] * ay[12], 1, 1e-9);
  const double far_x[2] = {5, 6}, far_y[2] = {5, 6};
  EXPECT_EQ(Cut_Circle_Polyline_Alloc(2, far_x, far_y, 0, 0, 1, &ax, &ay), 0);
  EXPECT_EQ(ax, nullptr);
  EXPECT_EQ(ay, nullptr);
}

TEST(CircleCuts, LocatePointAtFiveDecimals) {
  struct Case {
    double x, y;
    int where;
  } const cases[] = {
      {1, 0, 2}, {0.5, 0, 1}, {2, 0, 0}, {0, 1.000004, 2}, {0, 1.00001, 0}, {0, 0.99999, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Locate_Point_Circle(0, 0, 1, c.x, c.y), c.where) << c.y;
}

TEST(CircleCuts, LensOfTwoCircles) {
  // Lens of two equal circles at distance d: chord sqrt(4r^2 - d^2), area
  // 2 r^2 acos(d / 2r) - (d / 2) sqrt(4r^2 - d^2); for r = 1, d = 1: 2pi/3 - sqrt(3)/2.
  struct Case {
    double r1, r2, d;
    int overlap;
    double area, width, chord;
  } const cases[] = {
      {1, 1, 1, 1, 2 * kPi / 3 - std::sqrt(3.0) / 2, 1, std::sqrt(3.0)},
      {1, 1, 2, 1, 0, 0, 0},    // touching from outside
      {1, 1, 2.1, 0, 0, 0, 0},  // apart
      {1, 3, 0.5, 1, kPi, 2, 2},  // inside: the small circle whole, its diameter as chord
      {1, 3, 1.5, 1, kPi, 2, 2},  // inside without covering the large centre: the same
      {3, 1, 2, 1, kPi, 2, 2},    // inside, touching from within: still the whole circle
      {0, 3, 1, 1, 0, 0, 0},      // a circle of radius 0 inside the other: nothing
      {2, 0, 2, 1, 0, 0, 0},      // ... on its rim
      {0, 1, 1.5, 0, 0, 0, 0},    // ... outside
      {2, 2, 0, 1, 4 * kPi, 4, 4},  // equal circles on one centre
      // Chord beyond the small circle's centre: the width along the centre line is the
      // overlap of [-2, 2] and [0.5, 2.5]; the area by the general lens formula
      // r1^2 acos((d^2 + r1^2 - r2^2) / 2 d r1) + r2^2 acos((d^2 + r2^2 - r1^2) / 2 d r2)
      // - 0.5 sqrt((-d + r1 + r2)(d + r1 - r2)(d - r1 + r2)(d + r1 + r2)).
      {2, 1, 1.5, 1,
       4 * std::acos((2.25 + 3) / 6) + std::acos((2.25 - 3) / 3) -
           0.5 * std::sqrt(1.5 * 2.5 * 0.5 * 4.5),
       1.5, std::sqrt(1.5 * 2.5 * 0.5 * 4.5) / 1.5},
  };
  for (const Case& c : cases) {
    double area = -1, width = -1, chord = -1;
    EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.overlap) << c.d;
    EXPECT_NEAR(area, c.area, 1e-9) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(width, c.width, 1e-9) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(chord, c.chord, 1e-7) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-9);
    // The same lens seen from the other circle.
    EXPECT_NEAR(Calc_Circle_Overlap_Area(c.r2, c.r1, c.d), c.area, 1e-9);
  }
  EXPECT_NEAR(Calc_Circle_Overlap_Area(1, 1, 1), 1.22837, 5e-6);
}

TEST(CircleCuts, EqualAreaPolygon) {
  // A square of the unit circle's area pi has the half diagonal sqrt(pi / 2).
  double x[4], y[4];
  EXPECT_EQ(Make_Equal_Area_Polygon(1, 0, 0, 4, x, y), 0);
  EXPECT_NEAR(x[0], std::sqrt(kPi / 2), 1e-12);
  EXPECT_NEAR(x[0], 1.25331, 5e-6);
  EXPECT_NEAR(y[1], std::sqrt(kPi / 2), 1e-12);
  // Any n: the polygon's area (n/2) R^2 sin(2pi/n) equals pi r^2.
  double px[12], py[12];
  Make_Equal_Area_Polygon(2, 1, -1, 12, px, py);
  double area = 0;
  for (int i = 0; i < 12; ++i) {
    const int j = (i + 1) % 12;
    area += (px[i] * py[j] - px[j] * py[i]) / 2;
  }
  EXPECT_NEAR(area, 4 * kPi, 1e-9);
}

}  // namespace
