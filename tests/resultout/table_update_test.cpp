// Table properties tied to a part: the value range and the automatic spacing recomputed by
// the updates, the zero-spacing rule, the null part, the selection list with its tree and
// the value callbacks.
#include <gtest/gtest.h>

#include <cstdarg>
#include <vector>

#include "classlib/tool_error.h"
#include "geometry/geo_group.h"
#include "geometry/point.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "support/reset_all.h"

namespace {

class TableUpdate : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override {
    setToolErrorHandler(nullptr);
    Reset_All_State();
  }

  // A part whose children are the points.
  GeoGroup& part_of(std::vector<Point2D>& points, GeoGroup& group) {
    for (Point2D& p : points) group.addChild(&p);
    return group;
  }
};

void expect_range(const Box2D& r, float x0, float y0, float x1, float y1) {
  EXPECT_FLOAT_EQ(r.xmin, x0);
  EXPECT_FLOAT_EQ(r.ymin, y0);
  EXPECT_FLOAT_EQ(r.xmax, x1);
  EXPECT_FLOAT_EQ(r.ymax, y1);
  EXPECT_EQ(r.empty, 0);
}

// Range: the value box grown by g = max(1e-4 x extent, 0.01) on every side; spacing: the
// tidy step (1, 2, 2.5, 5 x 10^k) of a twentieth of the box's diagonal.
TEST_F(TableUpdate, RangeAndSpacingFollowTheValues) {
  struct Case {
    const char* what;
    std::vector<Point2D> points;
    float x0, y0, x1, y1;
    float spacing;
  };
  std::vector<Case> cases = {
      {"no values", {}, 0, 0, 1, 1, 1.0f},
      // d = 0.05 x 10 = 0.5; g = 0.01 (1e-4 x 10 is less)
      {"0 to 10 in x", {{0, 0}, {10, 0}}, -0.01f, -0.01f, 10.01f, 0.01f, 0.5f},
      // d = 50; g = 0.1
      {"0 to 1000 in x", {{0, 0}, {1000, 0}}, -0.1f, -0.1f, 1000.1f, 0.1f, 50.0f},
      // d = 0.05 x 5 = 0.25 (3-4-5); g = 0.01
      {"3 by 4", {{1, 2}, {4, 6}}, 0.99f, 1.99f, 4.01f, 6.01f, 0.25f},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeoGroup group;
    TableProps p("", 0x1, 1, 0);
    p.spacingX = p.spacingY = 7;
    p.update(&part_of(c.points, group));
    expect_range(p.range, c.x0, c.y0, c.x1, c.y1);
    EXPECT_FLOAT_EQ(p.spacingX, c.spacing);
    EXPECT_FLOAT_EQ(p.spacingY, c.spacing);
    EXPECT_EQ(p.flags & kTableNew, 0u);
    EXPECT_EQ(p.part, &group);
    EXPECT_EQ(p.subPart, &group) << "no sub-part: the part itself";
    EXPECT_EQ(p.valuePart, &group);
  }
}

TEST_F(TableUpdate, FixedValuesStayAndZeroSpacingsBecomeOne) {
  std::vector<Point2D> points = {{0, 0}, {10, 0}};
  GeoGroup group;
  part_of(points, group);

  // Line tables fix their spacing: their deviation spacingY stays 0, "Abstand" 0 becomes 1.
  TableProps line("", 0x8, 0, 0);
  line.spacingX = 0;
  line.update(&group);
  EXPECT_EQ(line.spacingY, 0.0f);
  EXPECT_EQ(line.spacingX, 1.0f);
  expect_range(line.range, -0.01f, -0.01f, 10.01f, 0.01f);

  // Any other properties with a fixed spacing of 0 get 1.
  TableProps grid("", 0x2 | 0x4, 1, 0);
  grid.spacingX = 0;
  grid.spacingY = 0;
  grid.range = Box2D{-5, -5, 5, 5, 0};
  grid.update(&group);
  EXPECT_EQ(grid.spacingX, 1.0f);
  EXPECT_EQ(grid.spacingY, 1.0f);
  expect_range(grid.range, -5, -5, 5, 5);

  // A fixed range with an automatic spacing: only the spacing follows.
  TableProps ranged("", 0x4, 1, 0);
  ranged.range = Box2D{-5, -5, 5, 5, 0};
  ranged.update(&group);
  EXPECT_FLOAT_EQ(ranged.spacingX, 0.5f);
  expect_range(ranged.range, -5, -5, 5, 5);
}

TEST_F(TableUpdate, ValueKindOneTakesTheSubPart) {
  std::vector<Point2D> all = {{0, 0}, {1000, 0}};
  std::vector<Point2D> some = {{0, 0}, {10, 0}};
  GeoGroup whole, selected;
  part_of(all, whole);
  part_of(some, selected);
  TableProps p("", 0, 0, 1);
  p.update(&whole, &selected);
  EXPECT_EQ(p.valuePart, &selected);
  expect_range(p.range, -0.01f, -0.01f, 10.01f, 0.01f);
}

std::vector<std::uint16_t> raised;
void record_raise(ErrorRaise* r) { raised.push_back(r->code); }

TEST_F(TableUpdate, NullPartRaisesTheNullErrorAndKeepsTheValues) {
  raised.clear();
  setToolErrorHandler(record_raise);
  std::vector<Point2D> points = {{0, 0}, {10, 0}};
  GeoGroup group;
  TableProps p("", 0x1, 1, 0);
  p.update(&part_of(points, group));
  const Box2D before = p.range;
  p.update(nullptr);
  EXPECT_EQ(raised, std::vector<std::uint16_t>{kErrNull});
  EXPECT_EQ(p.part, nullptr);
  EXPECT_EQ(p.valuePart, nullptr);
  expect_range(p.range, before.xmin, before.ymin, before.xmax, before.ymax);
  EXPECT_FLOAT_EQ(p.spacingX, 0.5f);
}

TEST_F(TableUpdate, SettingsAndRefreshRecomputeOnlyWithAPartAndAList) {
  std::vector<Point2D> points = {{0, 0}, {10, 0}};
  GeoGroup group;
  part_of(points, group);
  ViewSelectionList list;
  list.init("Ergebnisse", nullptr, 5, 0, 0);

  TableProps p("", 0x1, 1, 0);
  TableSettings s;
  p.getSettings(&s);
  // Without a part nothing is recomputed and the new flag stays.
  ASSERT_EQ(p.setSettings(&s), 1);
  EXPECT_EQ(p.flags & kTableNew, kTableNew);
  EXPECT_EQ(p.refresh(true) & kTableNew, kTableNew);

  p.part = p.subPart = &group;
  ASSERT_EQ(p.setSettings(&s), 1);
  EXPECT_EQ(p.valuePart, &group);
  EXPECT_EQ(p.flags & kTableNew, kTableNew) << "a part without a list";
  EXPECT_EQ(p.range.xmax, 1.0f);

  p.setSelectionList(&list);
  EXPECT_EQ(p.flags & kTableNew, 0u);
  EXPECT_FLOAT_EQ(p.range.xmax, 10.01f);

  // setSettings with both: the record's range is recomputed at once.
  p.flags |= kTableNew;
  ASSERT_EQ(p.setSettings(&s), 1);
  EXPECT_EQ(p.flags & kTableNew, 0u);
  EXPECT_FLOAT_EQ(p.range.xmax, 10.01f);

  // recalculate leaves the new flag alone.
  p.flags |= kTableNew;
  p.range = Box2D{0, 0, 1, 1, 0};
  p.recalculate();
  EXPECT_FLOAT_EQ(p.range.xmax, 10.01f);
  EXPECT_EQ(p.flags & kTableNew, kTableNew);
  EXPECT_EQ(p.refresh(false) & kTableNew, 0u);
}

TEST_F(TableUpdate, SelectionTreeIsMadeOnDemandAndDroppedWithItsList) {
  ViewSelectionList first, second;
  first.init("erste", nullptr, 5, 0, 0);
  second.init("zweite", nullptr, 5, 0, 0);
  ViewSelectionListRow::init(&first, "M", "Momente", 1, 1, 0, nullptr, -1);

  TableProps p("", 0x1, 0, 0);
  EXPECT_EQ(p.selectionTree(), nullptr);
  std::vector<Point2D> points = {{0, 0}};
  GeoGroup group;
  p.updateWithList(&part_of(points, group), &first, nullptr);
  ViewTree* tree = p.selectionTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(p.selectionTree(), tree);
  p.updateWithList(&group, &first, nullptr);
  EXPECT_EQ(p.selectionTree(), tree) << "the same list keeps its tree";

  const TableProps copy(p);
  EXPECT_EQ(copy.selectionList, &first);
  TableProps assigned("", 0, 0, 0);
  assigned.selectionList = &first;
  ASSERT_NE(assigned.selectionTree(), nullptr);
  assigned.assign(copy);  // its own tree is dropped (the sanitizer sees a leak otherwise)

  p.setSelectionList(&second);
  ViewTree* other = p.selectionTree();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(p.selectionTree(), nullptr);
}

bool right_half(Geometric* element, void* data) {
  return static_cast<Point2D*>(static_cast<Point*>(element))->x >= *static_cast<float*>(data);
}
void widened(Box3D* out, Geometric* element, void*) {
  *out = element->boundingBox();
  out->ymax += 4;
}

TEST_F(TableUpdate, FilterAndElementRangeDecideTheValueBox) {
  std::vector<Point2D> points = {{-100, 0}, {0, 0}, {10, 0}};
  GeoGroup group;
  part_of(points, group);
  float from = 0;
  TableProps p("", 0x1, 1, 0);
  p.setValueCallbacks(nullptr, nullptr, nullptr, right_half, nullptr, nullptr, &from);
  EXPECT_EQ(p.nodeGetter, Standard_Node_Getter);
  p.update(&group);
  expect_range(p.range, -0.01f, -0.01f, 10.01f, 0.01f);

  p.setValueCallbacks(nullptr, nullptr, nullptr, right_half, widened, nullptr, &from);
  p.update(&group);
  expect_range(p.range, -0.01f, -0.01f, 10.01f, 4.01f);

  Box3D b;
  p.elementBox(&b, &points[2]);
  EXPECT_EQ(b.ymax, 4.0f);
  p.setValueCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  p.elementBox(&b, &points[2]);
  EXPECT_EQ(b.ymax, 0.0f);
  EXPECT_EQ(b.xmax, 10.0f);
}

}  // namespace
