// Line crossings, projections, distances, extents and segment offsets against closed forms
// of analytic geometry (crossings of axis-parallel lines, the Hesse normal form, the
// projection L cos(theta - alpha)).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "concrete/lines_2d.h"

namespace {

struct LineCase {
  const char* what;
  double xs1[2], ys1[2], xs2[2], ys2[2];
  int result;
  double x, y, t1, t2;  // read for result 1
};

TEST(IntersectLines2D, CrossingsAndRelativePositions) {
  const LineCase cases[] = {
      // x = 0.5 meets y = 0 at (0.5, 0): halfway along both segments.
      {"cross", {0, 1}, {0, 0}, {0.5, 0.5}, {-1, 1}, 1, 0.5, 0.0, 0.5, 0.5},
      // y = x meets x + y = 4 at (2, 2); line 1 from (0,0) to (4,4), line 2 from (4,0) to (0,4).
      {"diagonals", {0, 4}, {0, 4}, {4, 0}, {0, 4}, 1, 2.0, 2.0, 0.5, 0.5},
      // The crossing beyond the segments: y = 1 meets x = 3 at t1 = 3 on (0,1)-(1,1) and
      // t2 = -1 on (3,2)-(3,3).
      {"beyond the segments", {0, 1}, {1, 1}, {3, 3}, {2, 3}, 1, 3.0, 1.0, 3.0, -1.0},
      // Line 1 of no length takes the x direction: y = 2 through (1, 2) meets x = 5.
      {"line 1 without length", {1, 1}, {2, 2}, {5, 5}, {0, 4}, 1, 5.0, 2.0, 0.0, 0.5},
      // Parallel: y = 0 and y = 1; coincident: y = 0 and the line through (5,0), (7,0).
      {"parallel", {0, 1}, {0, 0}, {0, 1}, {1, 1}, 0, 0, 0, 0, 0},
      {"coincident", {0, 1}, {0, 0}, {5, 7}, {0, 0}, -1, 0, 0, 0, 0},
      // Sine 0.5e-5 is below the tolerance: parallel; P1 on line 2 -> coincident.
      {"sine below tol", {0, 1}, {0, 0}, {0, 1e5}, {1, 1 + 0.5}, 0, 0, 0, 0, 0},
      {"sine below tol, P1 on line 2", {0, 1}, {0, 0}, {0, 1e5}, {0, 0.5}, -1, 0, 0, 0, 0},
  };
  for (const LineCase& c : cases) {
    double x = -7, y = -8, t1 = -9, t2 = -10;
    EXPECT_EQ(Intersect_Lines_2D_Param(&x, &y, c.xs1, c.ys1, c.xs2, c.ys2, &t1, &t2), c.result)
        << c.what;
    double x0 = -7, y0 = -8;
    EXPECT_EQ(Intersect_Lines_2D(&x0, &y0, c.xs1, c.ys1, c.xs2, c.ys2), c.result) << c.what;
    if (c.result == 1) {
      EXPECT_NEAR(x, c.x, 1e-12) << c.what;
      EXPECT_NEAR(y, c.y, 1e-12) << c.what;
      EXPECT_NEAR(t1, c.t1, 1e-12) << c.what;
      EXPECT_NEAR(t2, c.t2, 1e-12) << c.what;
      EXPECT_EQ(x0, x) << c.what;
      EXPECT_EQ(y0, y) << c.what;
    } else {  // the outputs keep their old values
      EXPECT_EQ(x, -7) << c.what;
      EXPECT_EQ(y, -8) << c.what;
      EXPECT_EQ(t1, -9) << c.what;
      EXPECT_EQ(t2, -10) << c.what;
      EXPECT_EQ(x0, -7) << c.what;
      EXPECT_EQ(y0, -8) << c.what;
    }
  }
}

TEST(ProjectSegment2D, ProjectionIsLengthTimesCosine) {
  // (0,0)-(3,4): L = 5, theta = atan(4/3); L cos(theta - alpha).
  EXPECT_NEAR(Project_Segment_2D(0, 0, 3, 4, 0), 3.0, 1e-12);
  EXPECT_NEAR(Project_Segment_2D(0, 0, 3, 4, 90), 4.0, 1e-12);
  EXPECT_NEAR(Project_Segment_2D(0, 0, 3, 4, 180), -3.0, 1e-12);
  EXPECT_NEAR(Project_Segment_2D(0, 0, 3, 4, std::atan2(4.0, 3.0) * 180 / std::numbers::pi),
              5.0, 1e-12);
  // (1,1)-(-3,4) at 45 degrees: the dot product with (1,1)/sqrt(2) is (-4 + 3)/sqrt(2).
  EXPECT_NEAR(Project_Segment_2D(1, 1, -3, 4, 45), -1 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Project_Segment_2D(2, 2, 2 + 0.5e-5, 2 - 0.5e-5, 30), 0.0);  // points coincide
}

TEST(DistancePointLine2D, HesseNormalForm) {
  // Line y = x: distance |py - px| / sqrt(2).
  EXPECT_NEAR(Distance_Point_Line_2D(0, 0, 1, 1, 0, 5), 5 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Distance_Point_Line_2D(0, 0, 1, 1, 7, 2), 5 / std::sqrt(2.0), 1e-12);
  // Line 3x + 4y = 12 through (4,0) and (0,3): distance |3px + 4py - 12| / 5.
  EXPECT_NEAR(Distance_Point_Line_2D(4, 0, 0, 3, 0, 0), 12.0 / 5.0, 1e-12);
  EXPECT_NEAR(Distance_Point_Line_2D(4, 0, 0, 3, 10, 10), 58.0 / 5.0, 1e-12);
  EXPECT_NEAR(Distance_Point_Line_2D(0, 0, 1, 1, 3, 3), 0.0, 1e-12);  // on the line
  EXPECT_EQ(Distance_Point_Line_2D(0, 0, 1, 1, 0.5e-5, 0), 0.0);       // P at P1
}

TEST(ExtentInDirection2D, WidthAndExtremeIndices) {
  struct Case {
    const char* what;
    double x[3], y[3];
    int n;
    double angle, extent;
    int imin, imax;
  } cases[] = {
      {"along x", {0, 3, -1}, {0, 0, 0}, 3, 0, 4, 2, 1},
      {"along y", {0, 0, 0}, {0, 2, -3}, 3, 90, 5, 2, 1},
      // Point 0 is the largest: the maximum index stays 0.
      {"point 0 extreme", {5, 1, 2}, {0, 0, 0}, 3, 0, 4, 1, 0},
      // At 45 degrees the points (1,1), (-2,-2) project to sqrt(2) and -2 sqrt(2).
      {"diagonal", {0, 1, -2}, {0, 1, -2}, 3, 45, 3 * std::sqrt(2.0), 2, 1},
      // Equal projections keep the first index (strict comparison).
      {"ties keep first", {0, 2, 2}, {0, 0, 1}, 3, 0, 2, 0, 1},
  };
  for (const Case& c : cases) {
    int imin = -1, imax = -1;
    EXPECT_NEAR(Extent_In_Direction_2D(c.x, c.y, c.n, c.angle, &imin, &imax), c.extent, 1e-12)
        << c.what;
    EXPECT_EQ(imin, c.imin) << c.what;
    EXPECT_EQ(imax, c.imax) << c.what;
  }
  const double x[] = {1}, y[] = {2};
  int imin = 17, imax = 18;
  EXPECT_EQ(Extent_In_Direction_2D(x, y, 1, 0, &imin, &imax), 0.0);
  EXPECT_EQ(imin, 17);
  EXPECT_EQ(imax, 18);
}

TEST(InterpolateInDirection2D, GrowsLinearlyAlongTheDirection) {
  const double x[] = {9, 1}, y[] = {9, 1};
  // a = 10 at point 1, b = 20 after 4 along x: (3, 7) lies 2 along -> 15; along y 6 -> 25.
  EXPECT_NEAR(Interpolate_In_Direction_2D(x, y, 0, 1, 10, 0, 20, 4, 3, 7), 15.0, 1e-12);
  EXPECT_NEAR(Interpolate_In_Direction_2D(x, y, 90, 1, 10, 0, 20, 4, 3, 7), 25.0, 1e-12);
  EXPECT_NEAR(Interpolate_In_Direction_2D(x, y, 0, 1, 10, 0, 20, 4, 1, 1), 10.0, 1e-12);
  EXPECT_EQ(Interpolate_In_Direction_2D(x, y, 0, 1, 10, 0, 20, 0.5e-5, 3, 7), 0.0);
}

TEST(OffsetSegment2D, MovesToTheLeftOfTheDirection) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2, d;
    double ex1, ey1, ex2, ey2;  // Offset_Segment_2D
    double ax1, ay1, ax2, ay2;  // Offset_Segment_2D_Atan
  } cases[] = {
      // Left of +x is +y; left of (3,4)/5 is (-4,3)/5.
      {"along x", 0, 0, 2, 0, 1, 0, 1, 2, 1, 0, 1, 2, 1},
      {"slanted", 0, 0, 3, 4, 5, -4, 3, -1, 7, -4, 3, -1, 7},
      {"along y", 0, 0, 0, 2, 2, -2, 0, -2, 2, -2, 0, -2, 2},
      {"negative distance: to the right", 0, 0, 2, 0, -1, 0, -1, 2, -1, 0, -1, 2, -1},
      {"below tol", 0, 0, 2, 0, 0.5e-5, 0, 0, 2, 0, 0, 0, 2, 0},
      // No length: the plain routine moves in x, the atan routine in y.
      {"no length", 1, 1, 1, 1, 2, 3, 1, 3, 1, 1, 3, 1, 3},
  };
  for (const Case& c : cases) {
    double xs[2] = {c.x1, c.x2}, ys[2] = {c.y1, c.y2};
    Offset_Segment_2D(xs, ys, c.d);
    EXPECT_NEAR(xs[0], c.ex1, 1e-12) << c.what;
    EXPECT_NEAR(ys[0], c.ey1, 1e-12) << c.what;
    EXPECT_NEAR(xs[1], c.ex2, 1e-12) << c.what;
    EXPECT_NEAR(ys[1], c.ey2, 1e-12) << c.what;
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    Offset_Segment_2D_Atan(&x1, &y1, &x2, &y2, c.d);
    EXPECT_NEAR(x1, c.ax1, 1e-12) << c.what;
    EXPECT_NEAR(y1, c.ay1, 1e-12) << c.what;
    EXPECT_NEAR(x2, c.ax2, 1e-12) << c.what;
    EXPECT_NEAR(y2, c.ay2, 1e-12) << c.what;
  }
}

TEST(InterpolateLinear, LineThroughTwoPointsOrTheirMean) {
  EXPECT_DOUBLE_EQ(Interpolate_Linear(1.5, 1, 10, 2, 20), 15.0);
  EXPECT_DOUBLE_EQ(Interpolate_Linear(3, 1, 10, 2, 20), 30.0);  // beyond: extrapolates
  EXPECT_DOUBLE_EQ(Interpolate_Linear(7, 2, 10, 2, 20), 15.0);  // x1 == x2: the mean
}

}  // namespace
