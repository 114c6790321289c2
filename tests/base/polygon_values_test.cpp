// Polygon section values against closed forms of elementary sections, the sign rule of
// the point order, the equivalent rectangle and the prismatoid.
#include "base/polygon_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Poly {
  std::vector<double> x, y;
  int n() const { return static_cast<int>(x.size()); }
  Poly reversed() const { return {{x.rbegin(), x.rend()}, {y.rbegin(), y.rend()}}; }
};

struct Values {
  double cx, cy, area, perimeter, sx, sy, ix, iy, ixy;
};

Values values_of(const Poly& p) {
  Values v{};
  Calc_Polygon_Centroid(p.n(), p.x.data(), p.y.data(), &v.cx, &v.cy);
  v.area = Calc_Polygon_Area(p.n(), p.x.data(), p.y.data());
  v.perimeter = Calc_Polygon_Perimeter(p.n(), p.x.data(), p.y.data());
  v.sx = Calc_Static_Moment_X(p.n(), p.x.data(), p.y.data());
  v.sy = Calc_Static_Moment_Y(p.n(), p.x.data(), p.y.data());
  v.ix = Calc_Inertia_X(p.n(), p.x.data(), p.y.data());
  v.iy = Calc_Inertia_Y(p.n(), p.x.data(), p.y.data());
  v.ixy = Calc_Product_Moment(p.n(), p.x.data(), p.y.data());
  return v;
}

// Expected values from the closed forms of any textbook of strength of materials
// (e.g. Gere/Goodno, Mechanics of Materials, appendix "Properties of plane areas"):
// rectangle b x h with a corner at the origin: A = bh, Sx = bh^2/2, Ix = bh^3/3 (about the
// edge), Ixy = b^2 h^2/4; right triangle with legs b (x) and h (y) at the origin:
// A = bh/2, centroid (b/3, h/3), Ix = bh^3/12, Iy = hb^3/12, Ixy = b^2 h^2/24; L-shape by
// composition of its two rectangles with the parallel-axis theorem.
TEST(PolygonValues, ClosedFormsOfElementarySections) {
  struct Case {
    const char* name;
    Poly p;
    Values v;
  } const cases[] = {
      {"unit square", {{0, 1, 1, 0}, {0, 0, 1, 1}},
       {0.5, 0.5, 1, 4, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25}},
      // b = 3, h = 2: Ix = 3*8/3 = 8, Iy = 2*27/3 = 18, Ixy = 9*4/4 = 9.
      {"rectangle 3 x 2 at the origin", {{0, 3, 3, 0}, {0, 0, 2, 2}},
       {1.5, 1, 6, 10, 6, 9, 8, 18, 9}},
      // The same rectangle centred: Ix = bh^3/12 = 2, Iy = hb^3/12 = 4.5, no product moment.
      {"rectangle 3 x 2 centred", {{-1.5, 1.5, 1.5, -1.5}, {-1, -1, 1, 1}},
       {0, 0, 6, 10, 0, 0, 2, 4.5, 0}},
      // b = 4, h = 3: Ix = 4*27/12 = 9, Iy = 3*64/12 = 16, Ixy = 16*9/24 = 6,
      // perimeter 4 + 3 + 5.
      {"right triangle 4 x 3", {{0, 4, 0}, {0, 0, 3}},
       {4.0 / 3, 1, 6, 12, 6, 8, 9, 16, 6}},
      // L of the rectangles [0,4]x[0,1] and [0,1]x[1,3]: A = 4 + 2 = 6;
      // Sx = 4*0.5 + 2*2 = 6, Sy = 4*2 + 2*0.5 = 9;
      // Ix = 4*1/3 + (1*8/12 + 2*4) = 4/3 + 26/3 = 10;
      // Iy = 1*64/3 + 2*1/3 = 22; Ixy = 4*2*0.5 + 2*0.5*2 = 6.
      {"L-shape", {{0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}},
       {1.5, 1, 6, 14, 6, 9, 10, 22, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Values v = values_of(c.p);
    EXPECT_NEAR(v.cx, c.v.cx, 1e-12);
    EXPECT_NEAR(v.cy, c.v.cy, 1e-12);
    EXPECT_NEAR(v.area, c.v.area, 1e-12);
    EXPECT_NEAR(v.perimeter, c.v.perimeter, 1e-12);
    EXPECT_NEAR(v.sx, c.v.sx, 1e-12);
    EXPECT_NEAR(v.sy, c.v.sy, 1e-12);
    EXPECT_NEAR(v.ix, c.v.ix, 1e-12);
    EXPECT_NEAR(v.iy, c.v.iy, 1e-12);
    EXPECT_NEAR(v.ixy, c.v.ixy, 1e-12);

    // Clockwise order: same centroid, area and perimeter, negated moments.
    const Values w = values_of(c.p.reversed());
    EXPECT_NEAR(w.cx, c.v.cx, 1e-12);
    EXPECT_NEAR(w.cy, c.v.cy, 1e-12);
    EXPECT_NEAR(w.area, c.v.area, 1e-12);
    EXPECT_NEAR(w.perimeter, c.v.perimeter, 1e-12);
    EXPECT_NEAR(w.sx, -c.v.sx, 1e-12);
    EXPECT_NEAR(w.sy, -c.v.sy, 1e-12);
    EXPECT_NEAR(w.ix, -c.v.ix, 1e-12);
    EXPECT_NEAR(w.iy, -c.v.iy, 1e-12);
    EXPECT_NEAR(w.ixy, -c.v.ixy, 1e-12);
  }
}

TEST(PolygonValues, NoPoints) {
  double cx = 1, cy = 1;
  EXPECT_EQ(Calc_Polygon_Centroid(0, nullptr, nullptr, &cx, &cy), 0);
  EXPECT_TRUE(std::isnan(cx));
  EXPECT_TRUE(std::isnan(cy));
  EXPECT_TRUE(std::isnan(Calc_Polygon_Centroid_Pair(0, nullptr, nullptr).first));
  EXPECT_EQ(Calc_Polygon_Area(0, nullptr, nullptr), 0);
  EXPECT_EQ(Calc_Polygon_Perimeter(0, nullptr, nullptr), 0);
  EXPECT_EQ(Calc_Inertia_X(0, nullptr, nullptr), 0);
  double w = 0, h = 0, a = 0;
  EXPECT_EQ(Calc_Equivalent_Rectangle(0, nullptr, nullptr, &w, &h, &a), 0);
  EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
}

TEST(EquivalentRectangle, RectanglesGiveTheirSidesAndDirection) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    double b, h, turn, width, height, angle;
  } const cases[] = {
      {4, 2, 0, 4, 2, 0},
      {2, 4, 0, 2, 4, 0},
      // A square has no preferred axis: the given axes are kept (no 0/0 angle).
      {2, 2, 0, 2, 2, 0},
      // Turned by 20 degrees the rectangle is found again along its own axes.
      {4, 2, kPi / 9, 4, 2, -kPi / 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " x " << c.h << " turned " << c.turn);
    // Corners around (10, 5), turned about that point.
    double x[4], y[4];
    const double u[4] = {-c.b / 2, c.b / 2, c.b / 2, -c.b / 2};
    const double v[4] = {-c.h / 2, -c.h / 2, c.h / 2, c.h / 2};
    for (int i = 0; i < 4; ++i) {
      x[i] = 10 + u[i] * std::cos(c.turn) - v[i] * std::sin(c.turn);
      y[i] = 5 + u[i] * std::sin(c.turn) + v[i] * std::cos(c.turn);
    }
    double width = 0, height = 0, angle = 1;
    EXPECT_EQ(Calc_Equivalent_Rectangle(4, x, y, &width, &height, &angle), 0);
    EXPECT_NEAR(width, c.width, 1e-12);
    EXPECT_NEAR(height, c.height, 1e-12);
    EXPECT_NEAR(std::fabs(angle), std::fabs(c.angle), 1e-12);
    // The points are left centred on the origin.
    EXPECT_NEAR(x[0] + x[2], 0, 1e-12);
    EXPECT_NEAR(y[1] + y[3], 0, 1e-12);
  }
}

// Frustum of a square pyramid with the sides a (first section) and b (second) at the
// distance h: V = h (A1 + A2 + sqrt(A1 A2)) / 3 and the centroid's distance from the
// smaller base h (b^2 + 2ab + 3a^2) / (4 (a^2 + ab + b^2)) (Bronstein/Semendjajew,
// Taschenbuch der Mathematik, Pyramidenstumpf); b = 0 is the pyramid with 3h/4 from the apex.
TEST(Prismatoid, SquareFrustaAndPrisms) {
  struct Case {
    double a, b, h, hole;  // hole: side of a square prism hole through both sections
    double zc, volume;
  } const cases[] = {
      {2, 2, 3, 0, 1.5, 12},       // equal sections: zc = h/2, V = A h
      {2, 2, 3, 1, 1.5, 9},        // with a hole of 1 x 1: V = (4 - 1) h
      {2, 1, 3, 0, 3.0 * (1 + 4 + 12) / (4 * 7), 7},
      {1, 2, 3, 0, 3 - 3.0 * (1 + 4 + 12) / (4 * 7), 7},
      {2, 0, 3, 0, 2.25, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " hole " << c.hole);
    auto square = [](double s, double* x, double* y) {
      const double u[4] = {-1, 1, 1, -1}, v[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        x[i] = u[i] * s / 2;
        y[i] = v[i] * s / 2;
      }
    };
    double xa[4], ya[4], xb[4], yb[4], xc[4], yc[4];
    square(c.a, xa, ya);
    square(c.b, xb, yb);
    square(c.hole, xc, yc);
    const int m = c.hole > 0 ? 4 : 0;
    double zc = 0, volume = 0;
    Calc_Prismatoid_Values(4, xa, ya, xb, yb, m, xc, yc, xc, yc, c.h, &zc, &volume);
    EXPECT_NEAR(zc, c.zc, 1e-12);
    EXPECT_NEAR(volume, c.volume, 1e-12);
  }
}

}  // namespace
