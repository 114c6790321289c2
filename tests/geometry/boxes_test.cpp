// Boxes, intervals and interval arrays: the empty-state rules, the hull of a rotated box
// against the corners of the unit square turned by 45° (x = (cos 45° − sin 45°)·t …, i.e.
// ±√2/2 and √2), the exact sizes of the binary forms, and reads of damaged streams.
#include <gtest/gtest.h>

#include <numbers>
#include <sstream>
#include <string>

#include "classlib/persist.h"
#include "geometry/boxes.h"
#include "geometry/interval_array.h"
#include "geometry/value_stream.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void ExpectBox(const Box3D& b, float x0, float y0, float z0, float x1, float y1, float z1,
               int empty, float tol = 0) {
  EXPECT_NEAR(b.xmin, x0, tol);
  EXPECT_NEAR(b.ymin, y0, tol);
  EXPECT_NEAR(b.zmin, z0, tol);
  EXPECT_NEAR(b.xmax, x1, tol);
  EXPECT_NEAR(b.ymax, y1, tol);
  EXPECT_NEAR(b.zmax, z1, tol);
  EXPECT_EQ(b.empty, empty);
}

template <class T>
std::string BinaryOf(const T& value) {
  std::stringbuf sb;
  PersistStreamOk = 1;
  value.writeBinary(&sb);
  return sb.str();
}

TEST(Boxes, EmptyStateRules) {
  const Box3D unit{0, 0, 0, 1, 1, 1, 0};
  const Box3D far{2, 2, 2, 3, 3, 3, 0};
  const Box3D junk_empty{5, 5, 5, 9, 9, 9, 1};  // bounds set, flag decides

  Box3D b = Box3D::emptyBox;
  b.unite(unit);
  ExpectBox(b, 0, 0, 0, 1, 1, 1, 0);
  b.unite(junk_empty);
  ExpectBox(b, 0, 0, 0, 1, 1, 1, 0);
  ExpectBox(Box3D::unionOf(junk_empty, unit), 0, 0, 0, 1, 1, 1, 0);

  // A failed intersection keeps crossed bounds; one with an empty box is the zero box.
  ExpectBox(Box3D::intersection(unit, far), 2, 2, 2, 1, 1, 1, 1);
  ExpectBox(Box3D::intersection(unit, junk_empty), 0, 0, 0, 0, 0, 0, 1);
  b = unit;
  b.intersect(junk_empty);
  ExpectBox(b, 0, 0, 0, 0, 0, 0, 1);
  b = junk_empty;
  b.intersect(unit);  // an empty box stays as it is
  ExpectBox(b, 5, 5, 5, 9, 9, 9, 1);

  b = Box3D::emptyBox;
  b.extend({5, 6, 7});
  ExpectBox(b, 5, 6, 7, 5, 6, 7, 0);
  EXPECT_TRUE(b.contains({5, 6, 7}));  // a single point is a valid box
  EXPECT_TRUE(unit.contains({1, 0.5f, 0}));
  EXPECT_FALSE(junk_empty.contains({6, 6, 6}));
  EXPECT_FALSE(unit.contains({1.01f, 0.5f, 0}));

  ExpectBox(Box3D::intersection(unit, Vec3D{0.5f, 0.5f, 1}), 0.5f, 0.5f, 1, 0.5f, 0.5f, 1, 0);
  EXPECT_EQ(Box3D::intersection(unit, Vec3D{2, 0, 0}).empty, 1);

  EXPECT_FLOAT_EQ((Box3D{0, 0, 0, 1, 2, 3, 0}.maxExtent()), 3);
  EXPECT_EQ(junk_empty.maxExtent(), 0);

  ExpectBox(Box3D::scaled({1, 2, 3, 4, 5, 6, 0}, -1), -4, -5, -6, -1, -2, -3, 0);
  ExpectBox(Box3D::scaled(junk_empty, 2), 0, 0, 0, 0, 0, 0, 1);
  b = junk_empty;
  b.scale(-1);
  b.rotateZ(1);
  ExpectBox(b, 5, 5, 5, 9, 9, 9, 1);

  Box3D crossed{3, 0, 0, 1, 1, 1, 0};
  EXPECT_EQ(crossed.computeEmpty(), 1);
  crossed.normalize();
  ExpectBox(crossed, 1, 0, 0, 3, 1, 1, 1);  // normalize leaves the flag alone
}

TEST(Boxes, TransformsGiveTheHullOfTheMappedCorners) {
  Box3D b{0, 0, 0, 1, 1, 0, 0};
  b.rotateZ(kPi / 4);
  ExpectBox(b, -0.70711f, 0, 0, 0.70711f, 1.41421f, 0, 0, 1e-5f);

  Box2D p{0, 0, 1, 1, 0};
  p.rotate(kPi / 4);
  EXPECT_NEAR(p.xmin, -0.70711f, 1e-5);
  EXPECT_NEAR(p.ymax, 1.41421f, 1e-5);

  Interval1D iv{1, 2, 0};
  iv.rotate(-0.5f);
  EXPECT_EQ(iv.min, -2);
  EXPECT_EQ(iv.max, -1);
  iv = {1, 2, 0};
  iv.rotate(0.5f);
  EXPECT_EQ(iv.min, 1);
  EXPECT_EQ(iv.max, 2);
  iv.transform(Affine1D{-3, 1});  // images -2 and -5, ordered
  EXPECT_EQ(iv.min, -5);
  EXPECT_EQ(iv.max, -2);

  IBox2D px{1, 2, 3, 4, 0};
  px.scale(-2);
  EXPECT_EQ(px.xmin, -6);
  EXPECT_EQ(px.ymin, -8);
  EXPECT_EQ(px.xmax, -2);
  EXPECT_EQ(px.ymax, -4);
  IBox2D big{0, 0, 20000, 1, 0};
  big.scaleX(2);  // products stay 16 bits wide
  EXPECT_EQ(big.xmax, static_cast<int16_t>(40000));
}

TEST(Boxes, StreamFormsSizesAndRoundTrips) {
  const Box3D b3{1.5f, -2, 3, 4, 5.25f, 6, 0};
  const Box2D b2{1, 2, 3, 4, 0};
  const IBox2D ib{-7, 2, 300, 400, 0};
  const Interval1D iv{-1.5f, 2.5f, 1};
  EXPECT_EQ(BinaryOf(b3).size(), 25u);
  EXPECT_EQ(BinaryOf(b2).size(), 17u);
  EXPECT_EQ(BinaryOf(ib).size(), 9u);
  EXPECT_EQ(BinaryOf(iv).size(), 9u);

  std::stringbuf sb(BinaryOf(b3));
  PersistStreamOk = 1;
  auto back = geometry_stream::newFromBinary<Box3D>(&sb);
  ASSERT_TRUE(back);
  ExpectBox(*back, 1.5f, -2, 3, 4, 5.25f, 6, 0);

  std::ostringstream os;
  ib.writeText(os);
  EXPECT_EQ(os.str(), "-7 2\n300 400\n0\n");
  std::istringstream is(os.str());
  auto ib_back = geometry_stream::newFromText<IBox2D>(is);
  ASSERT_TRUE(ib_back);
  EXPECT_EQ(ib_back->xmax, 300);

  std::ostringstream ivs;
  iv.writeText(ivs);
  EXPECT_EQ(ivs.str(), "-1.5\n2.5\n1\n");

  std::istringstream flag7("0 0 0\n1 1 1\n7\n");
  auto read7 = geometry_stream::newFromText<Box3D>(flag7);
  ASSERT_TRUE(read7);
  EXPECT_EQ(read7->empty, 1);

  std::stringbuf short_sb(BinaryOf(b2).substr(0, 10));
  PersistStreamOk = 1;
  EXPECT_FALSE(geometry_stream::newFromBinary<Box2D>(&short_sb));
}

TEST(IntervalArrays, ConstructionCountAndReading) {
  IntervalArray a;
  a.init(3, 0);
  EXPECT_EQ(a.capacity, 3);
  EXPECT_EQ(a.count, 3);
  EXPECT_EQ(a.allEmpty, 1);
  EXPECT_EQ(a.notOwned, 0);
  a.init(0, 0);
  EXPECT_TRUE(a.isEmptyRep());

  const float v[2] = {4, -1};
  IntervalArray e(2, 0);
  e.extend(v);
  EXPECT_EQ(e.allEmpty, 0);
  EXPECT_EQ(e.items[0].min, 4);
  EXPECT_EQ(e.items[1].max, -1);
  EXPECT_EQ(e.items[1].empty, 0);

  const float mins[3] = {1, 2, 3}, maxs[3] = {5, 0, 7};
  IntervalArray m(3, mins, maxs, 3);
  EXPECT_EQ(m.items[1].min, 0);  // the pair is ordered
  EXPECT_EQ(m.items[1].max, 2);
  float out[5] = {9, 9, 9, 9, 9};
  m.getMins(out, 5, 1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 3);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(out[i], 0);

  EXPECT_EQ(m.setCount(4), 0);
  EXPECT_EQ(m.setCount(1), 1);
  EXPECT_EQ(m.count, 1);
  EXPECT_EQ(m.items[1].empty, 1);
  EXPECT_EQ(m.items[2].empty, 1);
  EXPECT_EQ(m.items[2].min, 0);

  IntervalArray copy(m);
  EXPECT_TRUE(copy.equals(m));
  EXPECT_NE(copy.items, m.items);
  copy = copy;  // self-assignment keeps the data
  EXPECT_EQ(copy.count, 1);
}

TEST(IntervalArrays, CombiningKeepsTheSummaryFlag) {
  const float lo[1] = {0}, hi[1] = {2}, lo2[1] = {3}, hi2[1] = {4};
  IntervalArray a(1, lo, hi, 1), b(1, lo2, hi2, 1);
  a.intersect(b);  // [0, 2] ∩ [3, 4]
  EXPECT_EQ(a.items[0].empty, 1);
  EXPECT_EQ(a.allEmpty, 1);

  IntervalArray empty2(2, 0), fresh(2, 0);
  const float vals[2] = {1, 2};
  IntervalArray filled(2, vals, 2);
  filled.unite(empty2);
  EXPECT_EQ(filled.items[0].min, 1);
  EXPECT_EQ(filled.allEmpty, 0);

  fresh.unitePairs(vals, nullptr);
  EXPECT_EQ(fresh.allEmpty, 0);
  EXPECT_EQ(fresh.items[1].min, 2);
  EXPECT_EQ(fresh.items[1].empty, 0);

  // All-empty arrays of one count are equal whatever their bounds hold.
  IntervalArray x(2, 0), y(2, 0);
  y.items[0].min = 5;
  EXPECT_TRUE(x.equals(y));
  EXPECT_FALSE(x.differs(y));
  EXPECT_TRUE(filled.equals(fresh));
  EXPECT_TRUE(filled.differs(x));
  fresh.items[1].max = 2.5f;
  EXPECT_TRUE(filled.differs(fresh));

  filled.uniteAt(1, Interval1D{-3, -2, 0});
  EXPECT_EQ(filled.items[1].min, -3);
  filled.uniteAt(7, Interval1D{-9, 9, 0});  // outside: ignored
  filled.intersectAt(0, Interval1D{5, 6, 0});
  EXPECT_EQ(filled.items[0].empty, 1);
  EXPECT_EQ(filled.allEmpty, 0);
}

TEST(IntervalArrays, StreamFormsAndDamagedStreams) {
  const float mins[2] = {1, -2}, maxs[2] = {3, 4};
  IntervalArray a(2, mins, maxs, 5);
  EXPECT_EQ(BinaryOf(a).size(), 27u);

  for (int flag : {0, 1}) {
    IntervalArray t(2, mins, maxs, 2);
    if (flag) t = IntervalArray(2, 2);
    std::ostringstream os;
    t.writeText(os);
    std::istringstream is(os.str());
    auto back = geometry_stream::newFromText<IntervalArray>(is);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->allEmpty, flag);
    EXPECT_TRUE(back->equals(t));
  }

  std::stringbuf sb(BinaryOf(a));
  PersistStreamOk = 1;
  auto back = geometry_stream::newFromBinary<IntervalArray>(&sb);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->capacity, 5);
  EXPECT_TRUE(back->equals(a));

  // Damaged streams: cut short, an absurd count, an absurd spare capacity, a negative count.
  auto header = [](int32_t n, int32_t cap) {
    std::stringbuf s;
    PersistStreamOk = 1;
    const uint8_t f = 0;
    writeBinUChar(&s, &f);
    writeBinLong(&s, &n);
    writeBinLong(&s, &cap);
    return s.str();
  };
  const std::string damaged[] = {BinaryOf(a).substr(0, 20), header(1000000000, 1000000000),
                                 header(1, 1000000000), header(-5, 3)};
  for (const std::string& bytes : damaged) {
    std::stringbuf d(bytes);
    PersistStreamOk = 1;
    IntervalArray r(3, 3);
    r.readBinary(&d);
    EXPECT_TRUE(r.isEmptyRep()) << bytes.size();
    EXPECT_EQ(PersistStreamOk, 0);
  }
  std::istringstream cut("0 3 3\n1\n2\n0\n");
  auto none = geometry_stream::newFromText<IntervalArray>(cut);
  EXPECT_FALSE(none);
  PersistStreamOk = 1;
}

}  // namespace
