// Plane geometry: the shared tolerance rules (vertical, parallel, rounded ranges) and the
// routines the figure writer and the earth-pressure model rely on.
#include "base/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/memory.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(LineAngle, DirectionsAndVerticalTolerance) {
  struct Case {
    double x1, y1, x2, y2, angle;
  } const cases[] = {
      {0, 0, 0, 0, 3 * kPi / 2},             // equal points count as vertical, not upward
      {1, 1, 0, 0, 5 * kPi / 4},             // atan(1) + pi
      {0, 0, 1, -1, -kPi / 4},               // not normalised
      {0, 0, 0, 1, kPi / 2},
      {0, 0, 0.0000099, -1, 3 * kPi / 2},    // |dx| just below 0.00001: vertical
      {0, 0, 0.00001, -1, std::atan(-1 / 0.00001)},  // exactly 0.00001: not vertical
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Calc_Line_Angle(c.x1, c.y1, c.x2, c.y2), c.angle)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(Frames, LocalFrameValuesAndRoundTrip) {
  // (1, 0) seen from a frame turned by a quarter turn lies on its negative y axis.
  double x[3] = {1, 3.5, -2}, y[3] = {0, 1.25, 7};
  Map_Points_To_Local(x, y, 1, 0, 0, kPi / 2, 1);
  EXPECT_NEAR(x[0], 0, 1e-15);
  EXPECT_DOUBLE_EQ(y[0], -1);

  double u[3] = {1, 3.5, -2}, v[3] = {0, 1.25, 7};
  Map_Points_To_Local(u, v, 3, 2, -1, 0.7, 2.5);
  EXPECT_NEAR(std::hypot(u[1] - u[2], v[1] - v[2]), 2.5 * std::hypot(3.5 + 2, 1.25 - 7),
              1e-12);  // distances scale
  Map_Points_To_Global(u, v, 3, 2, -1, 0.7, 2.5);
  const double x0[3] = {1, 3.5, -2}, y0[3] = {0, 1.25, 7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(u[i], x0[i], 1e-12);
    EXPECT_NEAR(v[i], y0[i], 1e-12);
  }
  Map_Points_To_Local(u, v, 0, 5, 5, 1, 3);  // a count below 1 changes nothing
  EXPECT_NEAR(u[0], 1, 1e-12);
}

TEST(PointOnLine, AlongTheDirectionKeepingTheOffset) {
  struct Case {
    double x1, y1, x2, y2, d;
    int from_second;
    double x, y;
  } const cases[] = {
      {0, 1, 1, 1, 2, 0, 2, 1},     // line off the origin keeps its y
      {0, 1, 1, 1, 2, 1, 3, 1},     // measured from the second point
      {0, 1, 1, 1, -0.5, 0, -0.5, 1},
      {0, 0, 3, 4, 10, 0, 6, 8},    // 3-4-5 triangle
      {5, 5, 5, 1, 1, 0, 5, 4},     // downward vertical line
  };
  for (const Case& c : cases) {
    double x, y;
    Calc_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.d, c.from_second, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(IntersectLines, ParallelAndCrossing) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double x, y;
  } const cases[] = {
      {0, 0, 0, 1, 2, 0, 2, 5, 1, 0, 0},          // two vertical lines: parallel, (0, 0)
      {1, -3, 1, 3, -5, 2, 5, 2, 0, 1, 2},        // vertical and horizontal: the corner
      {-5, 2, 5, 2, 1, -3, 1, 3, 0, 1, 2},        // the same, second line vertical
      {0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1},
      {0, 0, 1, 1, 0, 1, 1, 2.000009, 1, 0, 0},   // slopes 1 and 1.000009: parallel
      {0, 0, 1, 10000, 0, 1, 1, 10002, 0, -1, -10000},  // steep: slopes differ by 1
  };
  for (const Case& c : cases) {
    double x = -7, y = -7;
    EXPECT_EQ(Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
              c.result);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

TEST(IntersectSegments, EndPointsBelongWithHalfAUnitOfTheFifthDecimal) {
  struct Case {
    double x2;  // end of the first segment from (0, 0) along the x axis
    int result;
  } const cases[] = {
      {1, 1},          // touches the second segment at its end point
      {0.999996, 1},   // 4e-6 short of the crossing: rounds to 0 at 5 decimals
      {0.999994, 0},   // 6e-6 short: outside
      {2, 1},
  };
  for (const Case& c : cases) {
    double x, y;
    EXPECT_EQ(Intersect_Segments(0, 0, c.x2, 0, 1, -1, 1, 1, &x, &y), c.result) << c.x2;
    EXPECT_DOUBLE_EQ(x, 1);  // the crossing of the lines is written either way
  }
  double x = -7, y = -7;
  EXPECT_EQ(Intersect_Segments(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 0);  // parallel
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(IntersectSegmentsEx, LineAgainstSegment) {
  const double xs[2] = {0, 0.001}, ys[2] = {0, 0.001};  // short pair, unbounded line
  const double xb[2] = {10, 10}, yb[2] = {-100, 100};
  double x, y;
  EXPECT_EQ(Intersect_Segments_Ex(&x, &y, xs, ys, xb, yb), 1);
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 10, 1e-9);

  const double short_b[2] = {-1, 9};
  EXPECT_EQ(Intersect_Segments_Ex(&x, &y, xs, ys, xb, short_b), 0);  // beyond its end

  const double cx[2] = {5, 7}, cy[2] = {5, 7};
  EXPECT_EQ(Intersect_Segments_Ex(&x, &y, xs, ys, cx, cy), 2);  // collinear
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  const double px[2] = {5, 7}, py[2] = {6, 8};
  EXPECT_EQ(Intersect_Segments_Ex(&x, &y, xs, ys, px, py), 0);  // parallel, apart
}

TEST(IntersectLinePolyline, VerticesOnceParallelSegmentsNeverAndTenAtMost) {
  const double xl[2] = {0, 10}, yl[2] = {1, 1};  // the horizontal line y = 1
  double xs[10], ys[10];

  // A tent whose apex (5, 1) lies on the line: shared by two segments, counted once.
  const double tx[3] = {0, 5, 10}, ty[3] = {0, 1, 0};
  ASSERT_EQ(Intersect_Line_Polyline(3, tx, ty, 0, xl, yl, xs, ys), 1);
  EXPECT_NEAR(xs[0], 5, 1e-12);
  EXPECT_NEAR(ys[0], 1, 1e-12);

  // A square with its top side on the line: the top contributes nothing, the sides meet
  // the line at its corners; only the closed polyline has the left side.
  const double qx[4] = {0, 4, 4, 0}, qy[4] = {-1, -1, 1, 1};
  EXPECT_EQ(Intersect_Line_Polyline(4, qx, qy, 0, xl, yl, xs, ys), 1);
  EXPECT_EQ(Intersect_Line_Polyline(4, qx, qy, 1, xl, yl, xs, ys), 2);
  EXPECT_NEAR(xs[0], 4, 1e-12);
  EXPECT_NEAR(xs[1], 0, 1e-12);

  // A zig-zag crossing the line fifteen times stops at ten.
  double zx[16], zy[16];
  for (int i = 0; i < 16; ++i) {
    zx[i] = i;
    zy[i] = i % 2 ? 2 : 0;
  }
  EXPECT_EQ(Intersect_Line_Polyline(16, zx, zy, 0, xl, yl, xs, ys), 10);
  EXPECT_NEAR(xs[9], 9.5, 1e-12);
}

TEST(FurtherMembers, AnglesOfTheSameFamily) {
  struct Case {
    double got, expected;
  } const cases[] = {
      {Calc_Direction_Angle(0, 0, -1, -1), 5 * kPi / 4},
      {Calc_Direction_Angle(0, 0, 1, -1), 7 * kPi / 4},
      {Calc_Direction_Angle(0, 0, -1, 0.000001), kPi},
      {Calc_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 5, 9), kPi / 2},
      {Calc_Angle_Between_Lines(0, 0, 3, 0.1, 0, 0, 6, 0.2), 0},  // parallel: 0, not NaN
      {Calc_Bisector_Angle_Deg(350, 10), 0},     // the shorter arc runs over 0
      {Calc_Bisector_Angle_Deg(90, 0), 45},
      {Calc_Bisector_Angle_Deg(-90, -720), 315},
      {Calc_Bisector_Angle(kPi / 2, kPi), 3 * kPi / 4},
      {Normalize_Angle(-kPi / 2), 3 * kPi / 2},
      {Normalize_Angle(9), 9},  // above 2 pi stays
      {Normalize_Angle(-1e300) >= 0 ? 1.0 : 0.0, 1},  // ends for huge angles
      // Huge angles whose rounded multiple of a turn misses by far more than a turn;
      // the remainders are exact (rational arithmetic): -9.1e123 mod 360 = 288 and
      // -9.1e123 mod 2 pi = 2.153767539229314.
      {Calc_Bisector_Angle_Deg(-9.1e123, 0), 324},
      {Normalize_Angle(-9.1e123), 2.153767539229314},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NEAR(cases[i].got, cases[i].expected, 1e-9) << "case " << i;
}

TEST(FurtherMembers, PointsLinesAndOverlaps) {
  double x, y;
  EXPECT_EQ(Calc_Point_On_Segment(0, 0, 4, 0, -1, &x, &y), 0);  // from point 2 backwards
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_EQ(Calc_Point_On_Segment(0, 0, 4, 0, 5, &x, &y), 1);  // beyond the segment

  EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 1, 1, 0.500004, 5), 1);
  EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 1, 1, 0.50001, 5), 0);

  double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
  Offset_Segment(&x1, &y1, &x2, &y2, 1.5);  // left of a rightward segment is up
  EXPECT_NEAR(y1, 1.5, 1e-12);
  EXPECT_NEAR(y2, 1.5, 1e-12);

  const double px[3] = {0, 3, 1}, py[3] = {0, 4, -2};
  EXPECT_NEAR(Calc_Extent_In_Direction(3, px, py, kPi / 2), 6, 1e-12);
  EXPECT_EQ(Calc_Extent_In_Direction(0, px, py, 0), 2e100);
  EXPECT_NEAR(Calc_Point_Line_Distance(3, 4, 0, 1, 10, 1), 3, 1e-12);

  double fx[2] = {3, -1}, fy[2] = {7, 2};
  Project_Points_On_Line(2, fx, fy, 0, 0, 1, 1);
  EXPECT_NEAR(fx[0], 5, 1e-12);
  EXPECT_NEAR(fy[0], 5, 1e-12);
  EXPECT_NEAR(fx[1], 0.5, 1e-12);

  double xa, ya, xb, yb;
  EXPECT_EQ(Overlap_Collinear_Segments(0, 0, 4, 2, 6, 3, 2, 1, &xa, &ya, &xb, &yb), 1);
  EXPECT_EQ(xa, 2);
  EXPECT_EQ(ya, 1);
  EXPECT_EQ(xb, 4);
  EXPECT_EQ(yb, 2);
  EXPECT_EQ(Overlap_Collinear_Segments(0, 0, 1, 1, 2, 2, 3, 3, &xa, &ya, &xb, &yb), 0);

  // The ray from (0, 0) through (1, 0) reaches a segment far beyond its second point.
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 500, -1, 500, 1, &x, &y), 1);
  EXPECT_NEAR(x, 500, 1e-9);
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);  // behind it
}

TEST(FurtherMembers, PolylineCrossingsInTrackedBlocks) {
  Reset_Block_Count();
  const double sx[4] = {0, 4, 4, 0}, sy[4] = {0, 0, 4, 4};  // square, closed
  double* xs = nullptr;
  double* ys = nullptr;

  const double xl[2] = {-1, 5}, yl[2] = {2, 2};
  ASSERT_EQ(Intersect_Line_Polyline_Alloc(4, sx, sy, 1, xl, yl, &xs, &ys), 2);
  EXPECT_EQ(xs[0], 4);
  EXPECT_EQ(xs[1], 0);
  EXPECT_EQ(Get_Block_Count(), 2);

  // The diagonal runs through two corners; each corner is on two sides. Without a
  // duplicate test both sides report it, except the walk's last, equal to its first.
  ASSERT_EQ(Intersect_Segment_Polyline_Alloc(4, sx, sy, 1, -1, -1, 5, 5, &xs, &ys), 3);
  EXPECT_EQ(xs[0], 0);
  EXPECT_EQ(xs[1], 4);
  EXPECT_EQ(xs[2], 4);

  double fixed_x[10], fixed_y[10];
  EXPECT_EQ(Intersect_Segment_Polyline(4, sx, sy, 1, -1, -1, 5, 5, fixed_x, fixed_y), 3);

  // A path whose joint lies on the square's right side: the crossing found again at the
  // start of the second segment is stored once.
  const double px[3] = {5, 4, -1}, py[3] = {1, 1, 1};
  ASSERT_EQ(Intersect_Polylines(3, px, py, 0, 4, sx, sy, 1, &xs, &ys), 2);
  EXPECT_EQ(xs[0], 4);
  EXPECT_EQ(xs[1], 0);

  const double far_x[2] = {10, 20}, far_y[2] = {10, 20};
  EXPECT_EQ(Intersect_Polylines(2, far_x, far_y, 0, 4, sx, sy, 1, &xs, &ys), 0);
  EXPECT_EQ(xs, nullptr);  // released when nothing was found
  EXPECT_EQ(ys, nullptr);
  EXPECT_EQ(Get_Block_Count(), 0);
}

}  // namespace
