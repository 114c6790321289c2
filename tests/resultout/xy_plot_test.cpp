// "#SHOWXYPLOT" blocks: a fake wall of four pieces along z = 0 … 4 whose values come from
// closed forms, written through small plot and curve formats (tests/fixtures/resultout/
// xy_plots.def).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "classlib/tool_error.h"
#include "feview/beam_table_formats.h"
#include "feview/line_cut.h"
#include "resultout/fake_wall.h"
#include "resultout/library.h"
#include "resultout/print_hooks.h"
#include "resultout/table_output.h"
#include "resultout/view_list.h"
#include "resultout/xy_plot.h"
#include "support/files.h"

namespace {

// The closed forms per value id; ids without one have no values (status 8). The moment
// curve writes its extremes with their depth: the minimum 0 at z = 0, the maximum 24 at z = 4.
const FakeWallLaws kLaws = {
    {11, [](float z) { return z * (10 - z); }},  // M(z) = z (10 - z): 0, 9, 16, 21, 24
    {12, [](float z) { return 2 + 0.75f * z; }},  // 2 … 5
    {13, [](float z) { return z - 3; }},          // -3 … 1
    {15, [](float z) { return 10 + 0.5f * z; }},  // 10 … 12
    {16, [](float z) { return -1 + 0.25f * z; }}, // -1 … 0
    {17, [](float z) { return (z - 2) * 1.2345678e8f + 1.5e-5f * z; }},  // -2.5e8 … 2.5e8
    // 3.75, 7.75, 9.75, 9.75, 7.75: the largest at z = 2 and 3 (and 10 at 2.5 between them).
    {18, [](float z) { return 10 - (z - 2.5f) * (z - 2.5f); }},
};

using WallPoint = FakeWallPoint;

// The wall of four pieces (or as many as asked) with the closed forms above.
class Wall : public FakeWall {
 public:
  explicit Wall(int pieces = 4) : FakeWall(&kLaws, pieces) {}
};

XYPlotCurve curve(std::int32_t id, std::uint32_t flags, const char* format = nullptr) {
  XYPlotCurve c;
  c.valueId = id;
  c.flags = flags;
  c.formatName = format;
  return c;
}

class XYPlots : public ::testing::Test {
 protected:
  void SetUp() override {
    toolLibInit();
    if (TableFormat::findTableFormat("T_XYPLOT") == nullptr) {
      ASSERT_EQ(TableFormat::addTableFormatFromFILE(
                    Fixture_Path("resultout", "xy_plots.def").c_str()),
                1);
    }
  }
  void TearDown() override { toolLibTerm(); }

  // The block of a plot with the curves, no plot format.
  std::string plot(Geometric* view, std::vector<XYPlotCurve*> curves, std::uint32_t plotFlags = 0,
                   int* result = nullptr) {
    XYPlotDescriptor d;
    d.curves = curves.data();
    d.curveCount = std::int32_t(curves.size());
    d.plotFlags = plotFlags;
    ViewSelectionListRow row;
    row.data = &d;
    MemoryFile out;
    const int r = writeXYPlot(out.get(), view, &row);
    if (result) *result = r;
    return out.text();
  }
  // The range lines of the written entries ("lo hi"), in order.
  static std::vector<std::string> ranges(const std::string& block, int entries) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t next; (next = block.find('\n', at)) != std::string::npos; at = next + 1)
      lines.push_back(block.substr(at, next - at));
    std::vector<std::string> out;
    // After the 4 + 4 fixed lines and the curve head: per single entry "0 0 0", style,
    // range, then the curve block of "0 0 0", flags and 4 value lines.
    std::size_t i = 9;
    for (int e = 0; e < entries && i + 2 < lines.size(); ++e, i += 9) out.push_back(lines[i + 2]);
    return out;
  }
  Wall wall;
};

TEST_F(XYPlots, PlainCurveWithoutFormatsIsTheBareBlock) {
  XYPlotCurve c = curve(11, 0);
  EXPECT_EQ(plot(&wall, {&c}, 0x12),
            "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n4 0 4\n65 0 0 1\n0 1 0 2\n0 2 0 3\n0 3 66 4\n"
            "0x12 1\n"
            "0 0 0\n0x38 1\n0 24\n"
            "0 0 0\n0x0\n0 9\n9 16\n16 21\n21 24\n");
}

// The values of the segments are written as "%.6g" writes them: the general form with its
// exponent, its sign and its trailing zeros left out, against the C library's own text.
TEST_F(XYPlots, SegmentValuesAreThoseOfTheGeneralFormat) {
  XYPlotCurve c = curve(17, 0);
  const std::string block = plot(&wall, {&c});
  std::string expected = "0x0\n";
  const auto law = kLaws.at(17);
  for (int k = 0; k < 4; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "%.6g %.6g\n", double(law(float(k))),
                  double(law(float(k + 1))));
    expected += line;
  }
  ASSERT_GE(block.size(), expected.size());
  EXPECT_EQ(block.substr(block.size() - expected.size()), expected);
  EXPECT_NE(expected.find("e+08"), std::string::npos);
  EXPECT_NE(expected.find("e-05"), std::string::npos);
}

TEST_F(XYPlots, RangesStyleCodesAndSharedScales) {
  struct Case {
    const char* what;
    std::vector<XYPlotCurve> curves;
    std::vector<std::string> expected;  // range line of each written entry
    std::vector<std::uint32_t> styles;
  } cases[] = {
      {"with zero", {curve(12, 0x40000)}, {"0 5"}, {0x38}},
      {"with zero, symmetric", {curve(12, 0x40000 | 0x80000)}, {"-5 5"}, {0x38}},
      {"symmetric alone", {curve(13, 0x80000)}, {"-3 3"}, {0x38}},
      {"negated magnitude (-0 kept)", {curve(13, 0x1000)}, {"-3 -0"}, {0x38}},
      {"from zero", {curve(13, 0x800)}, {"0 3"}, {0x38}},
      {"fixed bounds", {[] {
                          XYPlotCurve c = curve(12, 0x100000 | 0x200000);
                          c.lower = 1;
                          c.upper = 6;
                          return c;
                        }()},
       {"1 6"}, {0x38}},
      {"range union by groupId",
       {curve(12, 0), curve(15, 0x800000)}, {"2 12", "2 12"}, {0x38, 0x38}},
      {"other groupId is not shared",
       {curve(12, 0), [] {
          XYPlotCurve c = curve(15, 0x800000);
          c.groupId = 3;
          return c;
        }()},
       {"2 5", "10 12"}, {0x38, 0x38}},
      // spans: 3 (2 … 5) and 4 (-3 … 1): the leader takes span 4 about its centre 3.5,
      // the follower the leader's span about its own centre -1
      {"span shared by groupId", {curve(12, 0), curve(13, 0x1000000)}, {"1.5 5.5", "-3 1"},
       {0x38, 0x38}},
      {"style bits", {curve(12, 0x10000 | 0x20000 | 0x400000 | 0x20 | 0x40)}, {"2 5"},
       {0x38 | 0x1 | 0x2 | 0x4 | 0x2000 | 0x4000}},
      {"curve without values is left out", {curve(14, 0), curve(12, 0)}, {"2 5"}, {0x38}},
  };
  for (Case& k : cases) {
    std::vector<XYPlotCurve*> ptrs;
    for (XYPlotCurve& c : k.curves) ptrs.push_back(&c);
    const std::string block = plot(&wall, ptrs);
    EXPECT_EQ(ranges(block, int(k.expected.size())), k.expected) << k.what << "\n" << block;
    for (std::size_t e = 0; e < k.styles.size(); ++e) {
      char style[32];
      std::snprintf(style, sizeof style, "\n0 0 0\n0x%x 1\n", k.styles[e]);
      EXPECT_NE(block.find(style), std::string::npos) << k.what;
    }
    const std::size_t head = block.find("\n0x0 ");
    ASSERT_NE(head, std::string::npos) << k.what;
    EXPECT_EQ(std::stoi(block.substr(head + 5)), int(k.expected.size())) << k.what;
  }
  // 0x1000 negates the values written, -0 included
  XYPlotCurve neg = curve(13, 0x1000);
  const std::string block = plot(&wall, {&neg});
  EXPECT_NE(block.find("0x1000\n3 2\n2 1\n1 -0\n-0 -1\n"), std::string::npos) << block;
}

TEST_F(XYPlots, GroupsCountOnceAndEmptyGroupsAreLeftOut) {
  XYPlotCurve none = curve(14, 0), m = curve(11, 0), w = curve(12, 0);
  XYPlotCurve* firstEmpty[] = {&none, nullptr, &w};
  XYPlotCurve* allEmpty[] = {&none};
  XYPlotCurve g1 = curve(0, 0x40000000), g2 = curve(0, 0x40000000);
  g1.subCurves = firstEmpty;
  g1.subCount = 3;
  g2.subCurves = allEmpty;
  g2.subCount = 1;
  const std::string block = plot(&wall, {&g2, &g1, &m});
  // two entries: the group (range of its sub-curve with values, two curve blocks) and M
  EXPECT_NE(block.find("0x0 2\n0 0 0\n0x38 3\n2 5\n0 0 0\n0x0\n0 0\n0 0\n0 0\n0 0\n"
                       "0 0 0\n0x0\n2 2.75\n"),
            std::string::npos)
      << block;
  EXPECT_NE(block.find("0 0 0\n0x38 1\n0 24\n"), std::string::npos) << block;

  int result = -1;
  EXPECT_EQ(plot(&wall, {&g2, &none}, 0, &result), "");  // no curve with values
  EXPECT_EQ(result, 1);
}

TEST_F(XYPlots, NothingToDrawAlong) {
  XYPlotCurve m = curve(11, 0);
  XYPlotDescriptor d;
  XYPlotCurve* curves[] = {&m};
  d.curves = curves;
  d.curveCount = 1;
  ViewSelectionListRow row;
  row.data = &d;
  MemoryFile out;
  EXPECT_EQ(writeXYPlot(nullptr, &wall, &row), 0);
  EXPECT_EQ(writeXYPlot(out.get(), nullptr, &row), 0);
  WallPoint lone(&kLaws, 0, 0);  // no group
  EXPECT_EQ(writeXYPlot(out.get(), &lone, &row), 1);
  EXPECT_EQ(out.text(), "");

  Wall bare(0);  // values but no pieces
  EXPECT_EQ(writeXYPlot(out.get(), &bare, &row), 1);
  EXPECT_EQ(out.text(), "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0x0 1\n0 0 0\n0x38 1\n0 0\n"
                        "0 0 0\n0x0\n");
}

TEST_F(XYPlots, MomentPlotWithFormatsMatchesTheGoldenBlock) {
  XYPlotCurve m = curve(11, 0x1 | 0x2 | 0x4 | 0x8 | 0x40000 | 0x10000, "T_XYCURVE_M");
  // its format has no locator 0: the minimum goes nowhere, the maximum to its own line
  XYPlotCurve w = curve(12, 0x1 | 0x2, "T_XYCURVE_NOMIN");
  XYPlotCurve none = curve(14, 0);
  XYPlotCurve* subs[] = {&w, nullptr, &none};
  XYPlotCurve g = curve(0, 0x40000000 | 0x40000 | 0x20, "T_XYGROUP_UNKNOWN");
  g.subCurves = subs;
  g.subCount = 3;
  XYPlotCurve* curves[] = {&m, &g};
  XYPlotDescriptor d;
  d.formatName = "T_XYPLOT";
  d.curves = curves;
  d.curveCount = 2;
  d.plotFlags = 0x5;
  ViewSelectionListRow row;
  row.data = &d;

  // a curve format's value lines from an earlier plot are cleared first
  TableFormat* f = TableFormat::findTableFormat("T_XYCURVE_NOMIN");
  ASSERT_NE(f, nullptr);
  MemoryFile out;
  ASSERT_EQ(writeXYPlot(out.get(), &wall, &row), 1);
  EXPECT_EQ(out.text(), Read_File_Bytes(Fixture_Path("resultout", "xy_plot_moments.oli")));

  // a plot of the same formats without the fills shows none of the earlier values
  m.flags = 0x40000 | 0x10000;
  w.flags = 0;
  MemoryFile again;
  ASSERT_EQ(writeXYPlot(again.get(), &wall, &row), 1);
  EXPECT_EQ(again.text().find("max"), std::string::npos) << again.text();
  EXPECT_NE(again.text().find(" 1 0 0\n M [kNm/m]\n0x50000\n"), std::string::npos);

  // an object without a number has no object line: the earlier one is cleared
  wall.num = 0;
  MemoryFile unnumbered;
  ASSERT_EQ(writeXYPlot(unnumbered.get(), &wall, &row), 1);
  EXPECT_EQ(unnumbered.text().rfind("#SHOWXYPLOT\n 1 0 0\n Momentenlinie\n0 0.00", 0), 0u)
      << unnumbered.text();
}

// Where the print hooks know a curve's course between the points, the min and max lines give
// the extreme between them with its station, asked only of the pieces that end at the
// extreme point; without that knowledge, the extreme point's value and first station.
std::vector<std::pair<float, float>> asked_pieces;
bool bulge_between_2_and_3(const Point* start, const Point* end, std::int32_t key,
                           LinePieceExtremes* out) {
  const float a = static_cast<const WallPoint*>(start)->z;
  const float b = static_cast<const WallPoint*>(end)->z;
  asked_pieces.emplace_back(a, b);
  if (key != 18 || a != 2.0f || b != 3.0f) return false;
  *out = {9.75, 0.0, 10.0, 0.5};
  return true;
}

TEST_F(XYPlots, ValueLinesTakeTheExtremeBetweenThePointsWhereTheCourseIsKnown) {
  XYPlotCurve m = curve(18, 0x1 | 0x2, "T_XYCURVE_AT");
  auto lines = [&] {
    const std::string block = plot(&wall, {&m});
    const std::size_t at = block.find(" min = ");
    return at == std::string::npos ? block : block.substr(at, block.find("0x3\n") - at);
  };
  EXPECT_EQ(lines(), " min = 3.75 bei\xFFz\xFF=\xFF" "0.00\xFFm\n max = 9.75 bei\xFFz\xFF=\xFF" "2.00\xFFm\n");
  Register_Result_Print_Hooks({nullptr, nullptr, nullptr, bulge_between_2_and_3});
  asked_pieces.clear();
  EXPECT_EQ(lines(), " min = 3.75 bei\xFFz\xFF=\xFF" "0.00\xFFm\n max = 10.00 bei\xFFz\xFF=\xFF" "2.50\xFFm\n");
  // The minimum's piece [0, 1], the maximum's three pieces that end at 2 or 3.
  const std::vector<std::pair<float, float>> want = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
  EXPECT_EQ(asked_pieces, want);
  Reset_Result_Print_Hooks();
}

// A line cut as the view object: the object line of the plot's title is the cut's
// description (the installed XY_CUT_DESC; the cut from (0, 0) to (3, 4) is 5 long).
TEST_F(XYPlots, LineCutTitleIsTheCutDescription) {
  ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  FEViewLineCut cut(0, "", Vec3D{0, 0, 0}, Vec3D{3, 4, 0});
  for (int i = 0; i < 4; ++i)  // the cut deletes its pieces
    cut.addChild(new FakeWallPiece(wall.points[std::size_t(i)].get(),
                                   wall.points[std::size_t(i) + 1].get(), float(i), float(i + 1)));
  XYPlotCurve m = curve(11, 0);
  XYPlotCurve* curves[] = {&m};
  XYPlotDescriptor d;
  d.formatName = "T_XYPLOT";
  d.curves = curves;
  d.curveCount = 1;
  ViewSelectionListRow row;
  row.data = &d;
  for (Geometric* view : {static_cast<Geometric*>(&wall), static_cast<Geometric*>(&cut)}) {
    MemoryFile out;
    ASSERT_EQ(writeXYPlot(out.get(), view, &row), 1);
    const std::vector<std::string> lines = out.lines();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[3], view == &cut
                            ? "       0.000      0.000      3.000      4.000      5.000"
                            : " Wand W1 12.50");
    EXPECT_EQ(lines[5], "4 0 4");
  }
}

// The library's reset forgets the view object of the last plot: a curve block written
// afterwards asks nothing of it, even when it is gone.
TEST_F(XYPlots, ResetForgetsTheLastViewObject) {
  auto gone = std::make_unique<Wall>();
  XYPlotCurve m = curve(11, 0x1 | 0x2 | 0x4 | 0x8, "T_XYCURVE_M");
  XYPlotCurve* curves[] = {&m};
  XYPlotDescriptor d;
  d.curves = curves;
  d.curveCount = 1;
  ViewSelectionListRow row;
  row.data = &d;
  MemoryFile plot;
  ASSERT_EQ(writeXYPlot(plot.get(), gone.get(), &row), 1);
  EXPECT_NE(plot.text().find(" max 24.00\n"), std::string::npos);
  gone.reset();
  Reset_Resultout_State();
  XYPlotCollector none;
  MemoryFile out;
  writeXYPlotCurveBlock(out.get(), &m, &none, 0);
  EXPECT_EQ(out.text(), " 1 0 0\n M [kNm/m]\n0xf\n");
}

}  // namespace
