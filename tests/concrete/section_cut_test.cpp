// The outline of a concrete section below a cut and the circular segment, against the
// areas of the rectangles, trapezoids and triangles the cut leaves, and against the
// circular segment of an engineering handbook: with theta = 2 acos((R - x) / R),
// A = R^2 (theta - sin theta) / 2, chord 2 R sin(theta / 2) and the centroid's distance
// from the centre 4 R sin^3(theta / 2) / (3 (theta - sin theta)).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "concrete/section_cut.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Rectangle 0.3 x 0.5 (type 0).
const double kRectX[] = {0, 0.3, 0.3, 0}, kRectY[] = {0, 0, 0.5, 0.5};
// T-beam (type 1), y downward: flange 1.0 x 0.2, haunches 0.1 x 0.1, web 0.3 wide down to
// 0.8. Area 0.2 + 0.3 * 0.6 + 2 * 0.005 = 0.39.
const double kTX[] = {0, 1, 1, 0.75, 0.65, 0.65, 0.35, 0.35, 0.25, 0};
const double kTY[] = {0, 0, 0.2, 0.2, 0.3, 0.8, 0.8, 0.3, 0.2, 0.2};
// I-like section (type 2): flange 1.0 x 0.2, web 0.2 wide from 0.2 to 0.6, widening to 0.6
// at 0.8, bottom flange 0.6 x 0.2. Area 0.2 + 0.08 + 0.08 + 0.12 = 0.48.
const double kIX[] = {0, 1, 1, 0.6, 0.6, 0.8, 0.8, 0.2, 0.2, 0.4, 0.4, 0};
const double kIY[] = {0, 0, 0.2, 0.2, 0.6, 0.8, 1.0, 1.0, 0.8, 0.6, 0.2, 0.2};

struct CutCase {
  const char* what;
  int type;
  const double *x, *y;
  double depth;
  int result;
  double width, area;
  std::vector<double> ex, ey;  // expected out points (empty: not checked)
};

TEST(CutUmrissPolygon, OutlineBelowTheCutAndItsArea) {
  const CutCase cases[] = {
      {"rectangle", 0, kRectX, kRectY, 0.2, 4, 0.3, 0.15, {0, 0.3, 0.3, 0}, {0, 0, 0.5, 0.5}},
      {"rectangle below its bottom", 0, kRectX, kRectY, 0.7, 4, 0.3, 0.15, {}, {}},
      {"rectangle, no depth", 0, kRectX, kRectY, 0.5e-5, 1, 0.3, 0, {0.3, 0}, {0.5, 0.5}},
      // In the flange: everything below y = 0.1, 0.39 - 0.1.
      {"T in the flange", 1, kTX, kTY, 0.1, 10, 1.0, 0.29,
       {0, 1, 1, 0.75, 0.65, 0.65, 0.35, 0.35, 0.25, 0},
       {0.1, 0.1, 0.2, 0.2, 0.3, 0.8, 0.8, 0.3, 0.2, 0.2}},
      // In the haunches: width 0.4 at 0.25; trapezoid 0.05 (0.4 + 0.3) / 2 + web 0.3 x 0.5.
      {"T in the haunch", 1, kTX, kTY, 0.25, 6, 0.4, 0.1675,
       {0.3, 0.7, 0.65, 0.65, 0.35, 0.35}, {0.25, 0.25, 0.3, 0.8, 0.8, 0.3}},
      {"T in the web", 1, kTX, kTY, 0.5, 4, 0.3, 0.09, {0.35, 0.65, 0.65, 0.35},
       {0.5, 0.5, 0.8, 0.8}},
      {"T at the bottom", 1, kTX, kTY, 0.8, 1, 0.3, 0, {0.65, 0.35}, {0.8, 0.8}},
      {"T at the top", 1, kTX, kTY, 0.5e-5, 1, 1.0, 0, {0, 1}, {0, 0}},
      {"T below the bottom", 1, kTX, kTY, 0.9, 0, -7, 0, {}, {}},
      {"I in the flange", 2, kIX, kIY, 0.1, 12, 1.0, 0.38, {}, {}},
      // In the widening: trapezoid 0.1 (0.4 + 0.6) / 2 and the bottom flange 0.12.
      {"I in the widening", 2, kIX, kIY, 0.7, 6, 0.4, 0.17, {0.3, 0.7, 0.8, 0.8, 0.2, 0.2},
       {0.7, 0.7, 0.8, 1.0, 1.0, 0.8}},
      {"I at the bottom", 2, kIX, kIY, 1.0, 1, 0.6, 0, {0.8, 0.2}, {1.0, 1.0}},
      {"unknown type", 3, kIX, kIY, 0.5, 0, -7, 0, {}, {}},
  };
  for (const CutCase& c : cases) {
    double ox[kMaxCutPoints + 1], oy[kMaxCutPoints + 1], width = -7;
    for (int i = 0; i <= kMaxCutPoints; ++i) ox[i] = oy[i] = -99;
    EXPECT_EQ(Cut_Umriss_Polygon(c.type, c.depth, c.x, c.y, ox, oy, &width), c.result) << c.what;
    EXPECT_NEAR(width, c.width, 1e-12) << c.what;
    for (size_t i = 0; i < c.ex.size(); ++i) {
      EXPECT_NEAR(ox[i], c.ex[i], 1e-12) << c.what << " point " << i;
      EXPECT_NEAR(oy[i], c.ey[i], 1e-12) << c.what << " point " << i;
    }
    EXPECT_EQ(ox[kMaxCutPoints], -99) << c.what;
    EXPECT_NEAR(Calc_Umriss_Teilflaeche(c.type, c.depth, c.x, c.y), c.area, 1e-12) << c.what;
  }
}

TEST(CutUmrissPolygon, ThirteenPointsAtMost) {
  // Type 2 with a sloping top edge (point 1 at 0.1): a cut at 0.05 crosses the top edge, so
  // all eleven points 1..11 follow the two crossings.
  double y[12];
  for (int i = 0; i < 12; ++i) y[i] = kIY[i];
  y[1] = 0.1;
  double ox[kMaxCutPoints + 1], oy[kMaxCutPoints + 1], width = 0;
  ox[kMaxCutPoints] = -99;
  ASSERT_EQ(Cut_Umriss_Polygon(2, 0.05, kIX, y, ox, oy, &width), 13);
  EXPECT_EQ(ox[kMaxCutPoints], -99);
  EXPECT_NEAR(ox[0], 0.0, 1e-12);  // on the left edge (11, 0)
  EXPECT_NEAR(ox[1], 0.5, 1e-12);  // halfway along the top edge (0, 1)
  EXPECT_NEAR(width, 0.5, 1e-12);
  for (int i = 1; i < 12; ++i) EXPECT_EQ(ox[i + 1], kIX[i]) << i;
  // The sloped top takes the triangle (0,0), (1,0), (1,0.1) of area 0.05 off the section
  // (0.43 left); above the cut lies the triangle (0,0), (0.5,0.05), (0,0.05) of 0.0125.
  EXPECT_NEAR(Calc_Umriss_Teilflaeche(2, 0.05, kIX, y), 0.48 - 0.05 - 0.0125, 1e-12);
}

TEST(CutUmrissPolygon, SlopingBottomEdge) {
  // The T with its bottom edge falling from 0.8 (point 5) to 0.7 (point 6): a cut at 0.75
  // misses side B and crosses the bottom edge, leaving the triangle (0.5, 0.75),
  // (0.65, 0.75), (0.65, 0.8) of area 0.15 * 0.05 / 2.
  double y[10];
  for (int i = 0; i < 10; ++i) y[i] = kTY[i];
  y[6] = 0.7;
  double ox[kMaxCutPoints], oy[kMaxCutPoints], width = 0;
  ASSERT_EQ(Cut_Umriss_Polygon(1, 0.75, kTX, y, ox, oy, &width), 3);
  EXPECT_NEAR(ox[0], 0.5, 1e-12);
  EXPECT_NEAR(ox[1], 0.65, 1e-12);
  EXPECT_NEAR(width, 0.15, 1e-12);
  EXPECT_NEAR(Calc_Umriss_Teilflaeche(1, 0.75, kTX, y), 0.15 * 0.05 / 2, 1e-12);
}

struct Segment {
  double area, chord, centroid;
};

// Handbook circular segment of radius r at the depth x.
Segment handbook(double r, double x) {
  const double theta = 2 * std::acos((r - x) / r);
  const double s = std::sin(theta / 2);
  return {r * r * (theta - std::sin(theta)) / 2, 2 * r * s,
          4 * r * s * s * s / (3 * (theta - std::sin(theta)))};
}

TEST(CalcKreisabschnitt, CircularAndAnnularSegments) {
  const Segment outer_18 = handbook(1, 1.8);
  struct Case {
    const char* what;
    double r_outer, r_inner, x;
    int result;
    Segment expected;
  } cases[] = {
      {"half circle", 1, 0, 1, 1, {kPi / 2, 2, 4 / (3 * kPi)}},
      {"half circle (rounded)", 1, 0, 1, 1, {1.570796, 2.0, 0.424413}},
      {"x = R / 2", 1, 0, 0.5, 1, {0.614185, 1.732051, 0.705020}},
      {"beyond the centre", 2, 0, 3, 1, handbook(2, 3)},
      {"shallow", 0.6, 0, 0.05, 1, handbook(0.6, 0.05)},
      // Annulus through the centre: outer half less inner half, chord 2 - 1, centroid
      // (4/(3 pi) * pi/2 - 2/(3 pi) * pi/8) / (3 pi / 8) = 14 / (9 pi).
      {"annulus half", 1, 0.5, 1, 1, {kPi / 2 - kPi / 8, 1.0, 14 / (9 * kPi)}},
      {"annulus half (rounded)", 1, 0.5, 1, 1, {1.178097, 1.0, 0.495149}},
      // The cut above the hole: the full segment.
      {"annulus above the hole", 1, 0.5, 0.3, 1, handbook(1, 0.3)},
      // The cut past the hole: the whole hole (centroid at the centre) is taken off.
      {"annulus past the hole", 1, 0.5, 1.8, 1,
       {outer_18.area - kPi / 4, outer_18.chord,
        outer_18.centroid * outer_18.area / (outer_18.area - kPi / 4)}},
      {"no depth", 1, 0, 0, 0, {0, 0, 0}},
      {"full depth", 1, 0, 2, 0, {0, 0, 0}},
      {"negative depth", 1, 0.5, -1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    double area = -1, chord = -1, centroid = -1;
    EXPECT_EQ(Calc_Kreisabschnitt(c.r_outer, c.r_inner, c.x, &area, &chord, &centroid),
              c.result)
        << c.what;
    EXPECT_NEAR(area, c.expected.area, 5e-7) << c.what;
    EXPECT_NEAR(chord, c.expected.chord, 5e-7) << c.what;
    EXPECT_NEAR(centroid, c.expected.centroid, 5e-7) << c.what;
  }
  // The cut crossing the hole at a general depth: the outer segment less the hole's
  // segment at x - R + r, moments taken about the centre.
  const Segment o = handbook(1, 0.9), h = handbook(0.5, 0.4);
  double area = 0, chord = 0, centroid = 0;
  ASSERT_EQ(Calc_Kreisabschnitt(1, 0.5, 0.9, &area, &chord, &centroid), 1);
  EXPECT_NEAR(area, o.area - h.area, 1e-12);
  EXPECT_NEAR(chord, o.chord - h.chord, 1e-12);
  EXPECT_NEAR(centroid, (o.centroid * o.area - h.centroid * h.area) / (o.area - h.area), 1e-12);
}

}  // namespace
