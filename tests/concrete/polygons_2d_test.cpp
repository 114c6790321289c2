// Point lists and polygons: duplicate removal, point in polygon, offsets, area and
// centroid, perimeter and circle polygons, against closed forms (shoelace areas and
// centroids of composed rectangles, the regular polygon) and hand-built offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "concrete/polygons_2d.h"

namespace {

// Unit square counter-clockwise and clockwise.
const double kSqX[] = {0, 1, 1, 0}, kSqY[] = {0, 0, 1, 1};
const double kSqCwX[] = {0, 0, 1, 1}, kSqCwY[] = {0, 1, 1, 0};

TEST(RemoveDuplicatePoints2D, ComparesWithThePreviousInputPoint) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int n;
    std::vector<double> ex, ey;
  } cases[] = {
      {"near twin dropped", {0, 0, 1}, {0, 0.5e-5, 0}, 3, {0, 1}, {0, 0}},
      // Each point lies within 1e-5 of the one before it, though the third is 1.2e-5 from
      // the first: only the first stays.
      {"chain of near twins", {0, 0.6e-5, 1.2e-5}, {0, 0, 0}, 3, {0}, {0}},
      {"apart by the tolerance", {0, 1e-5}, {0, 0}, 2, {0, 1e-5}, {0, 0}},
      {"open count", {0, 1, 1, 2}, {0, 0, 0, 0}, -4, {0, 1, 2}, {0, 0, 0}},
      {"no points", {}, {}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    double ox[4] = {-1, -1, -1, -1}, oy[4] = {-1, -1, -1, -1};
    int count = -5;
    Remove_Duplicate_Points_2D(c.x.data(), c.y.data(), c.n, ox, oy, &count);
    ASSERT_EQ(count, static_cast<int>(c.ex.size())) << c.what;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(ox[i], c.ex[i]) << c.what << " point " << i;
      EXPECT_EQ(oy[i], c.ey[i]) << c.what << " point " << i;
    }
  }
  // More than 99 points: nothing copied, count 0 (no point for the caller to read).
  std::vector<double> x(100), y(100);
  for (int i = 0; i < 100; ++i) x[i] = i;
  double ox[1] = {-1}, oy[1] = {-1};
  int count = -5;
  Remove_Duplicate_Points_2D(x.data(), y.data(), 100, ox, oy, &count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ox[0], -1);
}

TEST(PointInPolygon2D, InsideOutsideAndOnTheOutline) {
  // L polygon: the unit notch [1,2] x [1,2] is outside.
  const double lx[] = {0, 2, 2, 1, 1, 0}, ly[] = {0, 0, 1, 1, 2, 2};
  EXPECT_EQ(Point_In_Polygon_2D(kSqX, kSqY, 4, 0.5, 0.5), 1);
  EXPECT_EQ(Point_In_Polygon_2D(kSqCwX, kSqCwY, 4, 0.5, 0.5), 1);
  EXPECT_EQ(Point_In_Polygon_2D(kSqX, kSqY, 4, 2, 2), 0);
  EXPECT_EQ(Point_In_Polygon_2D(kSqX, kSqY, 4, -0.5, 0.5), 0);
  EXPECT_EQ(Point_In_Polygon_2D(lx, ly, 6, 1.5, 1.5), 0);
  EXPECT_EQ(Point_In_Polygon_2D(lx, ly, 6, 0.5, 1.5), 1);
  EXPECT_EQ(Point_In_Polygon_2D(lx, ly, 6, 1.5, 0.5), 1);
  EXPECT_EQ(Point_In_Polygon_2D(kSqX, kSqY, 2, 0.5, 0.5), -1);
  // On a vertex or an edge the answer is one of the two, never a fault.
  const double on[][2] = {{0, 0}, {1, 1}, {1, 0}, {0.5, 0}, {1, 0.5}, {0, 0.5}};
  for (const auto& p : on) {
    const int r = Point_In_Polygon_2D(kSqX, kSqY, 4, p[0], p[1]);
    EXPECT_TRUE(r == 0 || r == 1) << p[0] << ", " << p[1];
  }
}

void expect_points(const double* x, const double* y, const std::vector<double>& ex,
                   const std::vector<double>& ey, const char* what) {
  for (size_t i = 0; i < ex.size(); ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-12) << what << " point " << i;
    EXPECT_NEAR(y[i], ey[i], 1e-12) << what << " point " << i;
  }
}

TEST(OffsetPolyline2D, ShiftsToTheLeftAndMeetsAtTheCorners) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int count;
    double d;
    std::vector<double> ex, ey;
  } cases[] = {
      // Left of a counter-clockwise outline is inside, of a clockwise one outside.
      {"square ccw", {0, 1, 1, 0}, {0, 0, 1, 1}, 4, 0.25, {0.25, 0.75, 0.75, 0.25},
       {0.25, 0.25, 0.75, 0.75}},
      {"square cw", {0, 0, 1, 1}, {0, 1, 1, 0}, 4, 0.25, {-0.25, -0.25, 1.25, 1.25},
       {-0.25, 1.25, 1.25, -0.25}},
      // Open: the ends keep their plain shifts, the corner the crossing x = 1, y = 1.
      {"open corner", {0, 2, 2}, {0, 0, 2}, -3, 1, {0, 1, 1}, {1, 1, 2}},
      // Collinear segments are parallel: the vertex takes the midpoint of its two shifts.
      {"open straight", {0, 1, 2}, {0, 0, 0}, -3, 1, {0, 1, 2}, {1, 1, 1}},
      {"single segment", {0, 2}, {0, 0}, 2, 1, {0, 2}, {1, 1}},
      // A distance below the tolerance moves nothing and the corners stay where they are.
      {"distance below tol", {0, 1, 1, 0}, {0, 0, 1, 1}, 4, 0.5e-5, {0, 1, 1, 0},
       {0, 0, 1, 1}},
      {"count 1 untouched", {3, 4}, {5, 6}, 1, 1, {3, 4}, {5, 6}},
      {"count -1 untouched", {3, 4}, {5, 6}, -1, 1, {3, 4}, {5, 6}},
  };
  for (Case& c : cases) {
    Offset_Polyline_2D(c.x.data(), c.y.data(), c.count, c.d);
    expect_points(c.x.data(), c.y.data(), c.ex, c.ey, c.what);
  }
  std::vector<double> x(100, 1.0), y(100, 2.0);
  x[1] = 5;
  Offset_Polyline_2D(x.data(), y.data(), 100, 1);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(y[0], 2.0);
}

TEST(OffsetPolyline2DVar, DistancePerPointAndTwinsFollow) {
  // Square with point 1 doubled; distances 0.1 (bottom), 0.2 (right), 0.3 (top) and 0.4
  // (closing left edge, the last point's): bottom y = 0.1, right x = 0.8, top y = 0.7,
  // left x = 0.4. The doubled point's own distance (9) is not used.
  double x[] = {0, 1, 1, 1, 0}, y[] = {0, 0, 0, 1, 1};
  const double d[] = {0.1, 0.2, 9, 0.3, 0.4};
  int flags[5] = {0, 0, 0, 0, 0};
  Offset_Polyline_2D_Var(x, y, 5, d, flags);
  expect_points(x, y, {0.4, 0.8, 0.8, 0.8, 0.4}, {0.1, 0.1, 0.1, 0.7, 0.7}, "square");
  for (int f : flags) EXPECT_EQ(f, 1);

  // Open polyline: flags stay; the ends shift by the distance of their segment.
  double ox[] = {0, 2, 2}, oy[] = {0, 0, 2};
  const double od[] = {1, 0.5, 7};
  int oflags[3] = {0, 0, 0};
  Offset_Polyline_2D_Var(ox, oy, -3, od, oflags);
  expect_points(ox, oy, {0, 1.5, 1.5}, {1, 1, 2}, "open");
  for (int f : oflags) EXPECT_EQ(f, 0);

  // Two distinct points left: nothing written back.
  double tx[] = {0, 0, 1}, ty[] = {0, 0, 0};
  const double td[] = {1, 1, 1};
  Offset_Polyline_2D_Var(tx, ty, -3, td, oflags);
  expect_points(tx, ty, {0, 0, 1}, {0, 0, 0}, "too few");
}

TEST(PolygonAreaCentroid2D, ShoelaceForEitherOrientation) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int n, result;
    double area, cx, cy;
  } cases[] = {
      {"unit square ccw", {0, 1, 1, 0}, {0, 0, 1, 1}, 4, 1, 1, 0.5, 0.5},
      {"unit square cw", {0, 0, 1, 1}, {0, 1, 1, 0}, 4, 1, 1, 0.5, 0.5},
      // Two rectangles 2 x 1 at (1, 0.5) and 1 x 1 at (0.5, 1.5): area 3, centroid
      // ((2 * 1 + 0.5) / 3, (2 * 0.5 + 1.5) / 3) = (5/6, 5/6).
      {"L ccw", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, 6, 1, 3, 5.0 / 6, 5.0 / 6},
      {"L cw", {0, 1, 1, 2, 2, 0}, {2, 2, 1, 1, 0, 0}, 6, 1, 3, 5.0 / 6, 5.0 / 6},
      // Triangle: area b h / 2, centroid the mean of the corners.
      {"triangle", {0, 4, 0}, {0, 0, 3}, 3, 1, 6, 4.0 / 3, 1},
      // Doubled area 0.5e-5 below the tolerance: the area output holds it, centroid 0.
      {"no area", {0, 1, 0}, {0, 0, 0.5e-5}, 3, 1, 0.5e-5, 0, 0},
      {"one point", {3}, {4}, 1, 2, 0, 3, 4},
      {"two points", {0, 1}, {0, 1}, 2, 0, 0, 0, 0},
      {"no points", {}, {}, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double cx = -1, cy = -1, area = -1;
    EXPECT_EQ(Polygon_Area_Centroid_2D(c.x.data(), c.y.data(), c.n, &cx, &cy, &area), c.result)
        << c.what;
    EXPECT_NEAR(area, c.area, 1e-15) << c.what;
    EXPECT_NEAR(cx, c.cx, 1e-12) << c.what;
    EXPECT_NEAR(cy, c.cy, 1e-12) << c.what;
  }
  double area = 0;
  EXPECT_EQ(Polygon_Area_Centroid_2D(kSqX, kSqY, 4, nullptr, nullptr, &area), 1);
  EXPECT_EQ(area, 1.0);
  EXPECT_EQ(Polygon_Area_Centroid_2D(kSqX, kSqY, 4, nullptr, nullptr, nullptr), 1);
}

TEST(PolygonPerimeter2D, ClosedOutlineOfThreeTo99Points) {
  const double tx[] = {0, 3, 0}, ty[] = {0, 0, 4};  // 3-4-5 triangle
  EXPECT_DOUBLE_EQ(Polygon_Perimeter_2D(kSqX, kSqY, 4), 4.0);
  EXPECT_DOUBLE_EQ(Polygon_Perimeter_2D(tx, ty, 3), 12.0);
  EXPECT_EQ(Polygon_Perimeter_2D(kSqX, kSqY, 2), 0.0);
  // Regular polygon of 99 corners on a circle of radius 1: 99 * 2 sin(pi / 99).
  double x[100], y[100];
  ASSERT_EQ(Circle_Polygon_2D(99, 2, 0, 0, x, y), 1);
  EXPECT_NEAR(Polygon_Perimeter_2D(x, y, 99), 99 * 2 * std::sin(std::numbers::pi / 99), 1e-12);
  ASSERT_EQ(Circle_Polygon_2D(100, 2, 0, 0, x, y), 1);
  EXPECT_EQ(Polygon_Perimeter_2D(x, y, 100), 0.0);
}

TEST(CirclePolygon2D, CounterClockwiseFromTheTop) {
  double x[6], y[6];
  ASSERT_EQ(Circle_Polygon_2D(4, 2, 0, 0, x, y), 1);
  const double ex[] = {0, -1, 0, 1}, ey[] = {1, 0, -1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-15) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-15) << i;
  }
  // Regular hexagon of radius 1 about (1, 1): area 3 sqrt(3) / 2, centroid the centre.
  ASSERT_EQ(Circle_Polygon_2D(6, 2, 1, 1, x, y), 1);
  double cx = 0, cy = 0, area = 0;
  Polygon_Area_Centroid_2D(x, y, 6, &cx, &cy, &area);
  EXPECT_NEAR(area, 3 * std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(cx, 1, 1e-12);
  EXPECT_NEAR(cy, 1, 1e-12);

  x[0] = -7;
  EXPECT_EQ(Circle_Polygon_2D(4, 0.05, 0, 0, x, y), 0);
  EXPECT_EQ(Circle_Polygon_2D(2, 2, 0, 0, x, y), 0);
  EXPECT_EQ(x[0], -7);
}

}  // namespace
