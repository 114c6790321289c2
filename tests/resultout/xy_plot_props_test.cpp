// The settings record of an XY plot and the count of a plot descriptor's curves that have
// values on a geometry.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "classlib/tool_error.h"
#include "geometry/point.h"
#include "resultout/view_list.h"
#include "resultout/view_tree.h"
#include "resultout/xy_plot_props.h"

namespace {

// A point that has values for the keys in `withData` only.
class KeyedPoint : public Point3D {
 public:
  explicit KeyedPoint(std::set<std::int32_t> keys) : Point3D(0, 0, 0), withData(std::move(keys)) {}
  Interval1D valueRange(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    *status = withData.count(key) ? 1 : 8;
    Interval1D r;
    r.min = 0;
    r.max = 1;
    r.empty = withData.count(key) ? 0 : 1;
    return r;
  }
  std::set<std::int32_t> withData;
};

XYPlotCurve plain(std::int32_t id) {
  XYPlotCurve c;
  c.valueId = id;
  return c;
}

TEST(XYPlotCurveCount, CurvesAndGroupsWithData) {
  KeyedPoint geo({2, 5});
  XYPlotCurve a = plain(1), b = plain(2), c = plain(3), d = plain(5);
  XYPlotCurve* firstEmpty[] = {&a, nullptr, &b};  // null entries are passed over
  XYPlotCurve* allEmpty[] = {&a, &c};
  XYPlotCurve g1 = plain(2);  // a group's own value id is not asked
  g1.flags = kXYCurveGroup;
  g1.subCurves = firstEmpty;
  g1.subCount = 3;
  XYPlotCurve g2 = plain(5);
  g2.flags = kXYCurveGroup;
  g2.subCurves = allEmpty;
  g2.subCount = 2;

  struct Case {
    const char* what;
    const XYPlotCurve* curve;
    bool has;
  } cases[] = {
      {"plain curve with values", &b, true},
      {"plain curve without values", &a, false},
      {"group whose second sub-curve has values", &g1, true},
      {"group whose sub-curves have none", &g2, false},
      {"no curve", nullptr, false},
  };
  for (const Case& k : cases) EXPECT_EQ(curveHasData(&geo, k.curve), k.has) << k.what;
  EXPECT_FALSE(curveHasData(nullptr, &b));

  // The group with one sub-curve with values counts once; the empty group and the curve
  // without values count nothing.
  XYPlotCurve* curves[] = {&g1, &g2, nullptr, &a, &d};
  XYPlotDescriptor desc;
  desc.curves = curves;
  desc.curveCount = 5;
  EXPECT_EQ(countDescriptorCurvesWithData(&geo, &desc), 2);
  EXPECT_EQ(countDescriptorCurvesWithData(nullptr, &desc), 0);
  EXPECT_EQ(countDescriptorCurvesWithData(&geo, nullptr), 0);

  ViewSelectionListRow row;
  row.data = &desc;
  EXPECT_EQ(countCurvesWithData(&geo, &row), 2);
  ViewSelectionListRow bare;  // a row without a descriptor
  EXPECT_EQ(countCurvesWithData(&geo, &bare), 0);
  EXPECT_EQ(countCurvesWithData(&geo, nullptr), 0);
  EXPECT_EQ(countCurvesWithData(nullptr, &row), 0);
}

class XYPlotSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    toolLibInit();
    for (ViewSelectionList* l : {&source, &other}) {
      l->init("Werte", nullptr, 20, 0, 0);
      ViewSelectionListRow::init(l, "M", "Moment", 1, 1, 0, nullptr, -1);
    }
  }
  void TearDown() override { toolLibTerm(); }
  ViewSelectionList source, other;
  KeyedPoint geo{{}};
};

TEST_F(XYPlotSettings, ChangesClearThePendingBitAndANewValueSourceDropsTheTree) {
  XYPlotProps p("", 1 | 0x10, 7);
  EXPECT_EQ(p.selectionTree(), nullptr);  // no value source yet
  p.refresh(true);                        // no collection and source: nothing happens
  EXPECT_EQ(p.flags, 0x11);

  p.update(&geo, &source);
  EXPECT_EQ(p.flags, 0x10);  // the other bits are kept
  ViewTree* tree = p.selectionTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(p.selectionTree(), tree);  // kept
  EXPECT_NE(tree->findByData(&source, -1, nullptr, 0), nullptr);

  p.flags |= kXYPlotPropsPending;
  p.update(&source);  // the same source keeps the tree
  EXPECT_EQ(p.selectionTree(), tree);
  EXPECT_EQ(p.flags, 0x10);

  p.flags |= kXYPlotPropsPending;
  p.update(&geo);
  EXPECT_EQ(p.flags, 0x10);
  EXPECT_EQ(p.selectionTree(), tree);

  p.flags |= kXYPlotPropsPending;
  p.refresh(false);
  EXPECT_EQ(p.flags, 0x10);
  p.flags |= kXYPlotPropsPending;
  p.clearFlag();
  EXPECT_EQ(p.flags, 0x10);

  p.update(&other);  // another source drops it
  EXPECT_EQ(p.valueSource, &other);
  ViewTree* fresh = p.selectionTree();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->findByData(&other, -1, nullptr, 0), nullptr);
  EXPECT_EQ(fresh->findByData(&source, -1, nullptr, 0), nullptr);
}

int below(int argument, void* data) { return argument < *static_cast<int*>(data); }

TEST_F(XYPlotSettings, CopiesTakeEverySettingButTheTree) {
  XYPlotProps p("Biegelinie", 0x10, 3);
  EXPECT_EQ(p.applyFilter(99), 1);  // no filter
  int limit = 5;
  p.filter = below;
  p.filterData = &limit;
  EXPECT_EQ(p.applyFilter(4), 1);
  EXPECT_EQ(p.applyFilter(5), 0);
  p.update(&geo, &source);
  ViewTree* tree = p.selectionTree();

  XYPlotProps copy(p);
  EXPECT_EQ(copy.name, "Biegelinie");
  EXPECT_EQ(copy.userValue, 3);
  EXPECT_EQ(copy.collection, &geo);
  EXPECT_EQ(copy.applyFilter(5), 0);
  ViewTree* own = copy.selectionTree();
  EXPECT_NE(own, tree);  // built anew: each record frees only its own

  XYPlotProps target("Ziel", 0, 0);
  target.update(&geo, &other);
  ASSERT_NE(target.selectionTree(), nullptr);
  target = p;  // the target's tree is freed (the sanitizer sees a leak otherwise)
  EXPECT_EQ(target.valueSource, &source);
  EXPECT_EQ(target.name, "Biegelinie");
  EXPECT_NE(target.selectionTree(), tree);
  target.setName("Momente");
  EXPECT_EQ(target.name, "Momente");
  EXPECT_EQ(p.name, "Biegelinie");
}

TEST(XYPlotSettingsDeathTest, NullArgumentOfUpdateIsTheNullPointerError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ViewSelectionList source;
  EXPECT_EXIT(
      {
        toolLibInit();
        XYPlotProps p("", 1, 0);
        p.update(nullptr, &source);
      },
      ::testing::ExitedWithCode(3),
      "TOOLERR: \\[NULL\\] Unzulaessiger Null-Pointer: XYPlotProps::update\\(\\.\\.\\.\\)");
}

TEST(XYPlotModule, HooksWithoutCallers) {
  XYPlot_Module_Open();
  XYPlot_Module_Close();
  EXPECT_EQ(XYPlot_Module_State(), 0);
}

}  // namespace
