// Space geometry: inclination against the vertical, rotations, planes and their crossings.
#include "base/space_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(SpaceGeometry, InclinationAgainstTheVertical) {
  struct Case {
    double p[3], q[3], angle;
  } const cases[] = {
      {{0, 0, 0}, {0, 0, 5}, 0},
      {{0, 0, 0}, {3, 4, 0}, kPi / 2},
      {{0, 0, 5}, {0, 0, 0}, 0},                    // independent of the order
      {{0, 0, 0}, {1, 0, 1}, kPi / 4},
      {{0, 0, 0}, {1, 0, -std::sqrt(3.0)}, kPi / 6},
      {{1, 1, 1}, {1.000001, 1, 1.000002}, 0},      // closer than 0.000005: no direction
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Inclination_Angle(c.p, c.q), c.angle, 1e-12) << c.q[0] << " " << c.q[2];
}

TEST(SpaceGeometry, DistanceAndPointTowards) {
  const double p[3] = {1, 2, 3}, q[3] = {4, 6, 3};
  EXPECT_DOUBLE_EQ(Calc_Distance_3D(p, q), 5);
  double r[3];
  Calc_Point_Towards_3D(r, p, q, 10);
  EXPECT_DOUBLE_EQ(r[0], 7);
  EXPECT_DOUBLE_EQ(r[1], 10);
  EXPECT_DOUBLE_EQ(r[2], 3);
}

TEST(SpaceGeometry, RotationsAboutEachAxis) {
  struct Case {
    double a1, a2, a3, x, y, z;
  } const cases[] = {
      {0, 0, kPi / 2, 0, 1, 0},   // about z: x axis to y axis
      {0, kPi / 2, 0, 0, 0, -1},  // about y by the rule z' = cos a2 z - sin a2 x
      {kPi / 2, 0, 0, 1, 0, 0},   // about x leaves the x axis
  };
  for (const Case& c : cases) {
    double r[3];
    Rotate_Point_3D_Array(r, 1, 0, 0, c.a1, c.a2, c.a3);
    EXPECT_NEAR(r[0], c.x, 1e-15);
    EXPECT_NEAR(r[1], c.y, 1e-15);
    EXPECT_NEAR(r[2], c.z, 1e-15);
  }
  // All three in turn; null out-parameters are skipped.
  double y = 0;
  Rotate_Point_3D(1, 0, 0, kPi / 2, 0, kPi / 2, nullptr, &y, nullptr);
  EXPECT_NEAR(y, 0, 1e-15);  // z turned it onto y, x then turns y into z
}

TEST(SpaceGeometry, PlaneThroughThreePoints) {
  const double p1[3] = {0, 0, 2}, p2[3] = {1, 0, 2}, p3[3] = {0, 1, 2};
  double n[3], d;
  EXPECT_EQ(Calc_Plane_From_Points(p1, p2, p3, n, &d), 0);
  EXPECT_DOUBLE_EQ(n[0], 0);
  EXPECT_DOUBLE_EQ(n[1], 0);
  EXPECT_DOUBLE_EQ(n[2], 1);
  EXPECT_DOUBLE_EQ(d, 2);
}

TEST(SpaceGeometry, LineAgainstPlane) {
  // The plane x + y + z = 3 through its axis points; the z axis meets it at (0, 0, 3).
  double x = -1, y = -1, z = -1;
  EXPECT_EQ(Intersect_Line_Plane(0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 3, 0, 0, 0, 3, &x, &y, &z), 0);
  EXPECT_NEAR(x, 0, 1e-15);
  EXPECT_NEAR(y, 0, 1e-15);
  EXPECT_NEAR(z, 3, 1e-15);
  // A line in the parallel plane z = 1 against the plane z = 0: parallel, nothing written.
  x = y = z = -1;
  EXPECT_EQ(Intersect_Line_Plane(0, 0, 1, 2, 5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, &x, &y, &z), 1);
  EXPECT_EQ(x, -1);

  SpacePoint r{};
  const SpaceLine line{{1, 1, 0}, {1, 1, 4}};
  const SpacePlane plane{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}};
  Intersect_Line_Plane_Rec(&r, &line, &plane);
  EXPECT_NEAR(r.x, 1, 1e-15);
  EXPECT_NEAR(r.y, 1, 1e-15);
  EXPECT_NEAR(r.z, 1, 1e-15);
}

TEST(SpaceGeometry, CrossingOfTwoPlanes) {
  struct Case {
    SpacePlane a, b;
    int result;
    SpacePoint r1, r2;
  } const cases[] = {
      // z = 1 and x = 2 meet along the line x = 2, z = 1 (direction y).
      {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {{2, 0, 0}, {2, 1, 0}, {2, 0, 1}}, 1,
       {2, 0, 1}, {2, 1, 1}},  // direction (0, 0, 1) x (1, 0, 0) = (0, 1, 0)
      // x = 0 and y = 0 meet along the z axis.
      {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, 1,
       {0, 0, 0}, {0, 0, 1}},
      // z = 0 and z = 5 do not meet.
      {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, 0,
       {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SpacePoint r1{9, 9, 9}, r2{9, 9, 9};
    EXPECT_EQ(Intersect_Planes(&c.a, &c.b, &r1, &r2), c.result);
    EXPECT_NEAR(r1.x, c.r1.x, 1e-12);
    EXPECT_NEAR(r1.y, c.r1.y, 1e-12);
    EXPECT_NEAR(r1.z, c.r1.z, 1e-12);
    EXPECT_NEAR(r2.x, c.r2.x, 1e-12);
    EXPECT_NEAR(r2.y, c.r2.y, 1e-12);
    EXPECT_NEAR(r2.z, c.r2.z, 1e-12);
  }
}

}  // namespace
