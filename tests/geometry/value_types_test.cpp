// The geometry value types against closed forms: quaternion rotation
// v' = (2w² − 1)v + 2(q·v)q + 2w(q × v) with q = (cos θ/2, sin θ/2 · axis), the half-angle
// form of the plane rotation, the affine inverse M⁻¹ = adj(M)/det with t' = −M⁻¹t, angles
// atan2(a × b, a · b) and the signed area ½ (p1 − p0) × (p2 − p0).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "geometry/garray.h"
#include "geometry/transforms.h"
#include "geometry/value_stream.h"
#include "geometry/vectors.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

::testing::AssertionResult Near(const Vec3D& a, const Vec3D& b, float tol = 1e-5f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

void ExpectRot(const Rot3D& r, float w, float x, float y, float z) {
  EXPECT_NEAR(r.w, w, 1e-5);
  EXPECT_NEAR(r.x, x, 1e-5);
  EXPECT_NEAR(r.y, y, 1e-5);
  EXPECT_NEAR(r.z, z, 1e-5);
}

TEST(Vectors, AnglesAreasAndNormalisation) {
  struct Case {
    Vec2D a, b;
    float angle;
  } const cases[] = {{{1, 0}, {0, 1}, kPi / 2},
                     {{0, 1}, {1, 0}, -kPi / 2},
                     {{1, 0}, {-1, 0}, kPi},
                     {{0, 0}, {0, 0}, 0}};
  for (const Case& c : cases) EXPECT_NEAR(Vec2D::angle(c.a, c.b), c.angle, 1e-6);
  EXPECT_EQ(Vec3D::angle(Vec3D::zero, Vec3D::zero), 0);
  EXPECT_NEAR(Vec3D::angle({1, 0, 0}, {0, 0, 2}), kPi / 2, 1e-6);
  EXPECT_EQ(Vec2D::triangleArea({0, 0}, {1, 0}, {0, 1}), 0.5f);
  EXPECT_EQ(Vec2D::triangleArea({0, 0}, {0, 1}, {1, 0}), -0.5f);
  EXPECT_EQ(Vec3D::triangleArea({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5f);
  EXPECT_EQ(Vec3D::triangleArea({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0.5f);
  EXPECT_EQ(Vec3D::triangleArea({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 0.0f);
  Vec3D zero;
  zero.normalize();
  EXPECT_TRUE(Near(zero, Vec3D::unitX));
  Vec3D nan{NAN, 0, 0};
  nan.normalize();
  EXPECT_TRUE(Near(nan, Vec3D::unitX));
  EXPECT_EQ(Vec2D{}.unit().x, 1.0f);
  EXPECT_TRUE(Near(Vec3D{0, 3, 4}.unit(), {0, 0.6f, 0.8f}));
  EXPECT_EQ(Vec1D{0}.direction().x, 1.0f);
  EXPECT_EQ(Vec1D{-2}.direction().x, -1.0f);
  Vec3D v{1, 0, 0};
  v.rotateZ(0, 1);
  EXPECT_TRUE(Near(v, {0, 1, 0}));
}

TEST(Rotations, QuaternionsAgainstTheirClosedForms) {
  const Rot3D quarter = Rot3D::fromAxisAngle(Vec3D::unitZ, kPi / 2);
  ExpectRot(quarter, 0.70711f, 0, 0, 0.70711f);
  EXPECT_TRUE(Near(quarter.apply({1, 0, 0}), {0, 1, 0}));
  const Affine3D m = quarter.toAffine();
  const float want[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR((&m.m00)[i], want[i], 1e-6) << i;
  ExpectRot(Rot3D::fromAxisAngle(Vec3D::zero, 1), 1, 0, 0, 0);

  ExpectRot(Rot3D::fromVectors({2, 0, 0}, {0, 3, 0}), 0.70711f, 0, 0, 0.70711f);
  ExpectRot(Rot3D::fromVectors({1, 0, 0}, {-1, 0, 0}), 0, 0, 0, -1);
  ExpectRot(Rot3D::fromVectors(Vec3D::zero, {1, 0, 0}), 1, 0, 0, 0);
  const Rot3D arc = Rot3D::fromVectors({1, 2, 3}, {-2, 0.5f, 1});
  EXPECT_TRUE(Near(arc.apply(Vec3D{1, 2, 3}.unit()), Vec3D{-2, 0.5f, 1}.unit()));

  ExpectRot(Rot3D::power(quarter, 0.5f), std::cos(kPi / 8), 0, 0, std::sin(kPi / 8));
  const Rot3D a = Rot3D::fromAxisAngle({1, 1, 0}, 0.7f), b = Rot3D::fromAxisAngle({0, 1, 2}, -1.1f);
  const Vec3D p{0.3f, -1, 2};
  EXPECT_TRUE(Near(Rot3D::compose(a, b).apply(p), b.apply(a.apply(p))));
  Rot3D c = a;
  c.append(b);
  EXPECT_TRUE(Near(c.apply(p), b.apply(a.apply(p))));
  Rot3D inverse;
  inverse.setInverse(a);
  EXPECT_TRUE(Near(inverse.apply(a.apply(p)), p));
  EXPECT_TRUE(Near(Rot3D::identity.axis(), Vec3D::unitX));
  EXPECT_NEAR(quarter.angle(), kPi / 2, 1e-6);
  // A frame turned onto the axes.
  const Rot3D frame = Rot3D::fromFrame(quarter.apply(Vec3D::unitX), quarter.apply(Vec3D::unitY),
                                       quarter.apply(Vec3D::unitZ));
  EXPECT_TRUE(Near(frame.apply(quarter.apply(Vec3D::unitX)), Vec3D::unitX));
  EXPECT_TRUE(Near(frame.apply(quarter.apply(Vec3D::unitY)), Vec3D::unitY));

  const Rot2D r = Rot2D::fromAngle(kPi / 2);
  EXPECT_NEAR(r.c, 0.7071, 1e-4);
  EXPECT_NEAR(r.s, 0.7071, 1e-4);
  Vec2D x{1, 0};
  x.transform(r);
  EXPECT_NEAR(x.x, 0, 1e-6);
  EXPECT_NEAR(x.y, 1, 1e-6);
  EXPECT_NEAR(r.angle(), kPi / 2, 1e-6);
  EXPECT_NEAR(Rot2D::compose(r, r).angle(), kPi, 1e-5);
  EXPECT_NEAR(Rot2D::power(r, 0.5f).angle(), kPi / 4, 1e-6);
}

TEST(AffineMaps, InversesAndPointFrames) {
  Affine2D f{2, 0, 0, 4, 2, 4}, g;
  g.setInverse(f);
  EXPECT_TRUE(g.equals({0.5f, 0, 0, 0.25f, -1, -1}));
  g.setInverse(Affine2D{1, 2, 2, 4, 3, 3});
  EXPECT_TRUE(g.equals({0, 0, 0, 0, 0, 0})) << "a singular map inverts to the zero map";
  Affine1D h;
  h.setInverse({0, 5});
  EXPECT_EQ(h.a, 0);
  EXPECT_EQ(h.b, 0);
  Similarity3D s{Rot3D::identity, {2, 0, 0}, 2}, si;
  si.setInverse(s);
  EXPECT_EQ(si.scale, 0.5f);
  EXPECT_TRUE(Near(si.translation, {-1, 0, 0}));
  EXPECT_TRUE(Near(si.apply(s.apply({1, 2, 3})), {1, 2, 3}));

  const Affine2D pts = Affine2D::fromPoints({1, 1}, {1, 0});
  EXPECT_EQ(pts.apply({1, 1}).x, 0);
  EXPECT_EQ(pts.apply({1, 1}).y, 0);
  EXPECT_EQ(pts.apply({1, 2}).x, 0);
  EXPECT_EQ(pts.apply({1, 2}).y, 1);

  const Vec3D p0{1, 2, 3}, p1{2, 2, 1}, p2{0, 5, 4};
  const Affine3D frame = Affine3D::fromPoints(p0, p1, p2);
  EXPECT_TRUE(Near(frame.apply(p0), Vec3D::zero));
  const Vec3D q1 = frame.apply(p1), q2 = frame.apply(p2);
  EXPECT_NEAR(q1.x, 0, 1e-5);
  EXPECT_NEAR(q1.y, 0, 1e-5);
  EXPECT_LT(q1.z, 0);
  EXPECT_NEAR(q2.x, 0, 1e-5);
  EXPECT_GT(q2.y, 0);
  Affine3D back;
  back.setInverse(frame);
  EXPECT_TRUE(Near(back.apply(q2), p2, 1e-4f));
  // compose(f, g) is f first, then g.
  const Affine3D r = Affine3D::fromAxisAngle({0, 0, 1}, kPi / 2);
  EXPECT_TRUE(Near(Affine3D::compose(frame, r).apply(p2), r.apply(frame.apply(p2)), 1e-4f));
  Affine3D id = Affine3D::identity;
  id.append(Affine3D::identity);
  EXPECT_TRUE(id.equals(Affine3D::identity));
  EXPECT_TRUE((Affine3D::identity * 2 - Affine3D::identity).equals(Affine3D::identity));
}

TEST(ValueStreams, TextAndBinaryRoundTrips) {
  const Vec3D v{1.5f, -2.25f, 1234567};
  std::stringbuf binary;
  PersistStreamOk = 1;
  v.writeBinary(&binary);
  EXPECT_EQ(binary.str().size(), 12u);
  Vec3D back;
  back.readBinary(&binary);
  EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);

  std::ostringstream text;
  v.writeText(text);
  EXPECT_EQ(text.str(), "1.5 -2.25 1.23457e+06\n");
  std::istringstream in(text.str());
  auto read = geometry_stream::newFromText<Vec3D>(in);
  ASSERT_TRUE(read);
  EXPECT_NEAR(read->z, 1234570, 1);

  const Affine3D f = Affine3D::fromPoints({1, 2, 3}, {2, 2, 1}, {0, 5, 4}) + Vec3D{1, 2, 3};
  std::stringbuf fb;
  f.writeBinary(&fb);
  EXPECT_EQ(fb.str().size(), 48u);
  Affine3D fr;
  fr.readBinary(&fb);
  EXPECT_TRUE(fr.equals(f));
  std::ostringstream ft;
  f.writeText(ft);
  std::istringstream fi(ft.str());
  auto ftr = geometry_stream::newFromText<Affine3D>(fi);
  ASSERT_TRUE(ftr);
  EXPECT_NEAR(ftr->m21, f.m21, 1e-5) << "the third matrix row comes back";
  const Similarity3D s{Rot3D::fromAxisAngle({0, 1, 0}, 0.3f), {1, 2, 3}, 2};
  std::stringbuf sb;
  s.writeBinary(&sb);
  EXPECT_EQ(sb.str().size(), 32u);

  // A stream cut after 8 of 12 bytes: no value, the flag cleared.
  std::stringbuf cut(binary.str().substr(0, 8));
  PersistStreamOk = 1;
  EXPECT_FALSE(geometry_stream::newFromBinary<Vec3D>(&cut));
  EXPECT_EQ(PersistStreamOk, 0);
  PersistStreamOk = 1;
  std::istringstream bad("1 2 x");
  EXPECT_FALSE(geometry_stream::newFromText<Vec3D>(bad));
}

inline constexpr char kTestName[] = "GArray(int)";
using IntArray = GArray<int, kTestName>;

TEST(GenericArrays, ResizeSortAndAssignment) {
  IntArray a(5, 7);
  EXPECT_EQ(a.count(), 5);
  const int* storage = a.items();
  a.resize(5);
  EXPECT_EQ(a.items(), storage) << "the same count keeps the storage";
  for (int i = 0; i < 5; ++i) a[i] = 5 - i;
  a.resize(3);
  EXPECT_EQ(a.count(), 3);
  EXPECT_EQ(a[0] * 100 + a[1] * 10 + a[2], 543);
  auto ascending = [](const int* x, const int* y, void* user) {
    ++*static_cast<int*>(user);
    return *x - *y;
  };
  int calls = 0;
  EXPECT_EQ(a.sort(1, ascending, &calls), 1);
  EXPECT_EQ(a.sort(3, nullptr, &calls), 3);
  EXPECT_EQ(a[0], 5) << "n = 1 or no comparator keeps the order";
  a.sort(99, ascending, &calls);
  EXPECT_EQ(a[0] * 100 + a[1] * 10 + a[2], 345);
  EXPECT_GT(calls, 0) << "the user value reaches the comparator";
  IntArray b(a);
  b = b;
  EXPECT_EQ(b.count(), 3);
  EXPECT_EQ(b[2], 5);
  a.resize(0);
  EXPECT_EQ(a.count(), 0);
}

TEST(GenericArraysDeathTest, IndexErrorEndsWithCode3) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GArrayPointGrid2DPointPtr grid(2, nullptr);
  EXPECT_EXIT(
      {
        toolLibInit();
        grid.indexError();
      },
      ::testing::ExitedWithCode(3),
      "TOOLERR: \\[GENCLASS\\] Fehler in Klasse GArray\\(PointGrid2DPointPtr\\); Unzulaessiger Index");
}

}  // namespace
