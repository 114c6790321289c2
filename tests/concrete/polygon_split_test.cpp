// Splitting a polygon by a line: the parts' areas against the areas of the pieces of
// simple figures (rectangles and trapezoids, the sum equal to the polygon's shoelace area),
// the crossings appended along the line, the caller's points turned back on every result,
// and the limits of 20 crossings and of the room behind the points.
#include <gtest/gtest.h>

#include <vector>

#include "concrete/polygon_split.h"
#include "concrete/polygons_2d.h"

namespace {

struct Split {
  std::vector<double> x, y;  // polygon points, room for `capacity`
  int n;
  double lx[2], ly[2];
  int result = -9, parts = -9;
  int counts[kMaxSplitCrossings] = {};
  std::vector<int> indices;

  Split(std::vector<double> px, std::vector<double> py, int capacity, double x0, double y0,
        double x1, double y1)
      : x(std::move(px)), y(std::move(py)), n(static_cast<int>(x.size())), lx{x0, x1},
        ly{y0, y1}, indices(n + 2 * kMaxSplitCrossings, -1) {
    x.resize(capacity, -99);
    y.resize(capacity, -99);
  }
  int run(int capacity) {
    result = Split_Polygon_By_Line_2D(x.data(), y.data(), n, capacity, lx, ly, &parts,
                                      counts, indices.data());
    return result;
  }
  // Signed area of each part: negative for the parts right of the line.
  std::vector<double> part_areas() const {
    std::vector<double> areas;
    int at = 0;
    for (int p = 0; p < parts; ++p) {
      const int len = counts[p] < 0 ? -counts[p] : counts[p];
      std::vector<double> px, py;
      for (int i = 0; i < len; ++i) {
        px.push_back(x[indices[at + i]]);
        py.push_back(y[indices[at + i]]);
      }
      at += len;
      double area = 0;
      Polygon_Area_Centroid_2D(px.data(), py.data(), len, nullptr, nullptr, &area);
      areas.push_back(counts[p] < 0 ? -area : area);
    }
    return areas;
  }
};

void expect_unchanged(const Split& s, const std::vector<double>& x, const std::vector<double>& y,
                      const double lx[2], const double ly[2]) {
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_NEAR(s.x[i], x[i], 1e-12) << "point " << i;
    EXPECT_NEAR(s.y[i], y[i], 1e-12) << "point " << i;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(s.lx[i], lx[i], 1e-12) << "line point " << i;
    EXPECT_NEAR(s.ly[i], ly[i], 1e-12) << "line point " << i;
  }
}

// A comb of `teeth` teeth 1 wide and 2 high on a base 1 high, teeth at x = 2t .. 2t + 1:
// area (2 teeth - 1) * 1 + teeth * 2.
void comb(int teeth, std::vector<double>* x, std::vector<double>* y) {
  const double right = 2.0 * teeth - 1;
  *x = {0, right};
  *y = {0, 0};
  for (int t = teeth - 1; t >= 0; --t) {
    x->insert(x->end(), {2.0 * t + 1, 2.0 * t});
    y->insert(y->end(), {3, 3});
    if (t > 0) {
      x->insert(x->end(), {2.0 * t, 2.0 * t - 1});
      y->insert(y->end(), {1, 1});
    }
  }
}

TEST(SplitPolygonByLine2D, PartsOnBothSides) {
  const std::vector<double> sqx = {0, 1, 1, 0}, sqy = {0, 0, 1, 1};
  const std::vector<double> ux = {0, 3, 3, 2, 2, 1, 1, 0}, uy = {0, 0, 2, 2, 1, 1, 2, 2};
  struct Case {
    const char* what;
    std::vector<double> x, y;
    double x0, y0, x1, y1;
    std::vector<double> areas;  // negative: right of the line
  } cases[] = {
      // The square halved by x = 0.5 running upward: right half first.
      {"square, vertical line", sqx, sqy, 0.5, -1, 0.5, 2, {-0.5, 0.5}},
      // y = 0.5 x + 0.1 cuts trapezoids of heights 0.1, 0.6 (area 0.35) and 0.9, 0.4 (0.65).
      {"square, slanted line", sqx, sqy, 0, 0.1, 1, 0.6, {-0.35, 0.65}},
      {"square clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, 0, 0.1, 1, 0.6, {-0.35, 0.65}},
      // The U (area 5) cut across both arms at y = 1.5: the bottom 3 x 1.5 less the notch
      // 1 x 0.5 (area 4), and the tops of the two arms (0.5 each).
      {"U across its arms", ux, uy, -1, 1.5, 5, 1.5, {-4, 0.5, 0.5}},
      // Through two corners of the diamond |x| + |y| = 1 (area 2): two triangles of 1; the
      // corners on the line belong to the side the walk came from.
      {"diamond through two corners", {0, 1, 0, -1}, {-1, 0, 1, 0}, -2, 0, 2, 0, {-1, 1}},
      // Point 0 on the line and the walk ending right of it: the closing edge still
      // crosses, so the diamond is halved rather than missed.
      {"point 0 on the line", {0, 1, 2, 1}, {0, 1, 0, -1}, -1, 0, 3, 0, {-1, 1}},
      {"point 0 on the line, walk ending left", {0, 1, 2, 1}, {0, -1, 0, 1}, -1, 0, 3, 0,
       {-1, 1}},
      // The same line run the other way round: the arms lie to the right.
      {"U, line reversed", ux, uy, 5, 1.5, -1, 1.5, {-0.5, -0.5, 4}},
  };
  for (const Case& c : cases) {
    const int capacity = static_cast<int>(c.x.size()) + 10;
    Split s(c.x, c.y, capacity, c.x0, c.y0, c.x1, c.y1);
    ASSERT_EQ(s.run(capacity), 0) << c.what;
    ASSERT_EQ(s.parts, static_cast<int>(c.areas.size())) << c.what;
    const std::vector<double> areas = s.part_areas();
    for (size_t p = 0; p < areas.size(); ++p)
      EXPECT_NEAR(areas[p], c.areas[p], 1e-12) << c.what << " part " << p;
    const double l0[2] = {c.x0, c.x1}, l1[2] = {c.y0, c.y1};
    expect_unchanged(s, c.x, c.y, l0, l1);
  }
}

TEST(SplitPolygonByLine2D, CrossingsAppendedAlongTheLine) {
  Split s({0, 1, 1, 0}, {0, 0, 1, 1}, 8, 0.5, -1, 0.5, 2);
  ASSERT_EQ(s.run(8), 0);
  // From the line's first point towards its second: (0.5, 0), then (0.5, 1).
  EXPECT_NEAR(s.x[4], 0.5, 1e-12);
  EXPECT_NEAR(s.y[4], 0.0, 1e-12);
  EXPECT_NEAR(s.x[5], 0.5, 1e-12);
  EXPECT_NEAR(s.y[5], 1.0, 1e-12);
  EXPECT_EQ(s.x[6], -99);  // nothing written behind them
  // Each part starts at a crossing and lists its side's corners in the polygon's order.
  const int right[] = {4, 1, 2, 5}, left[] = {5, 3, 0, 4};
  ASSERT_EQ(s.counts[0], -4);
  ASSERT_EQ(s.counts[1], 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.indices[i], right[i]) << i;
    EXPECT_EQ(s.indices[4 + i], left[i]) << i;
  }
}

TEST(SplitPolygonByLine2D, TwentyCrossingsAndNoMore) {
  std::vector<double> x, y;
  comb(10, &x, &y);  // 20 crossings of y = 2
  Split ten(x, y, static_cast<int>(x.size()) + 30, -1, 2, 30, 2);
  ASSERT_EQ(ten.run(static_cast<int>(x.size()) + 30), 0);
  ASSERT_EQ(ten.parts, 11);
  const std::vector<double> areas = ten.part_areas();
  EXPECT_NEAR(areas[0], -(19 + 10), 1e-12);  // base and the teeth up to y = 2
  for (int p = 1; p < 11; ++p) EXPECT_NEAR(areas[p], 1, 1e-12) << p;

  comb(11, &x, &y);  // 22 crossings: stops at the 21st
  const double lx[2] = {-1, 30}, ly[2] = {2, 2};
  Split eleven(x, y, static_cast<int>(x.size()) + 30, -1, 2, 30, 2);
  EXPECT_EQ(eleven.run(static_cast<int>(x.size()) + 30), 2);
  EXPECT_EQ(eleven.parts, 0);
  expect_unchanged(eleven, x, y, lx, ly);
  for (int k = 0; k < 20; ++k) EXPECT_NEAR(eleven.y[x.size() + k], 2, 1e-12) << k;
  EXPECT_EQ(eleven.x[x.size() + 20], -99);

  // Room for only 3 crossings behind the points.
  Split small(x, y, static_cast<int>(x.size()) + 3, -1, 2, 30, 2);
  EXPECT_EQ(small.run(static_cast<int>(x.size()) + 3), 2);
  expect_unchanged(small, x, y, lx, ly);
}

TEST(SplitPolygonByLine2D, RefusedAndMissed) {
  const std::vector<double> x = {0, 1, 1, 0}, y = {0, 0, 1, 1};
  // The line y = 5 misses: 3, the caller's points and line turned back.
  Split miss(x, y, 8, 0.3, 5, 2.7, 5.4);
  EXPECT_EQ(miss.run(8), 3);
  EXPECT_EQ(miss.parts, 0);
  const double lx[2] = {0.3, 2.7}, ly[2] = {5, 5.4};
  expect_unchanged(miss, x, y, lx, ly);

  Split full(x, y, 4, 0.5, -1, 0.5, 2);  // no room behind the points
  full.counts[0] = 7;
  EXPECT_EQ(full.run(4), 1);
  EXPECT_EQ(full.parts, 0);
  EXPECT_EQ(full.counts[0], 0);
  Split two({0, 1}, {0, 0}, 8, 0.5, -1, 0.5, 2);
  EXPECT_EQ(two.run(8), 1);
}

}  // namespace
