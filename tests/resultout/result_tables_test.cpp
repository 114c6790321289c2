// Result tables: the row writer's pieces and placeholders, the extreme lines, the node table
// (limits, range, foot lines, status 2) with the print hooks and the busy callback, and the
// parts table of a beam view's supports.
#include "resultout/result_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feview/beam_table_formats.h"
#include "feview/beam_view.h"
#include "feview/library.h"
#include "feview/line_cut.h"
#include "feview/table_format.h"
#include "feview/view_part.h"
#include "geometry/point.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/testing.h"
#include "resultout/print_hooks.h"
#include "support/reset_all.h"
#include "resultout/table_output.h"

namespace {

class ResultTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    FEView_Register_Classes();
  }
  void TearDown() override {
    Reset_All_State();
    Winlib_Reset();
  }
};

std::string row_of(const char* format, std::vector<std::int32_t> ints, std::vector<double> values,
                   std::vector<std::int32_t> statuses) {
  TableFormat f;
  f.rowFormats.emplace_back();
  EXPECT_TRUE(f.rowFormats.back().define(format));
  f.rowFormatCount = 1;
  MemoryFile file;
  EXPECT_EQ(writeTableRow(file.get(), &f, 0, ints.data(), static_cast<int>(ints.size()),
                          values.data(), static_cast<int>(values.size()), statuses.data()),
            1);
  return file.text();
}

TEST_F(ResultTablesTest, RowWriterPiecesAndPlaceholders) {
  const std::string sect(5, '\xA7');
  struct Case {
    const char* format;
    std::vector<std::int32_t> ints;
    std::vector<double> values;
    std::vector<std::int32_t> statuses;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"%8.3f", {}, {1.0}, {0x8}, "   -----\n"},
      {"%f", {}, {1.0}, {0}, "????\n"},
      {"%8.3f", {}, {1.0}, {0x4}, "   " + sect + "\n"},
      {"%8.3f", {}, {1.0}, {0x2000000}, "        \n"},
      // Width w of a missing value: blanks and placeholder characters.
      {"%1f", {}, {0}, {0}, "?\n"},
      {"%2.0f", {}, {0}, {0}, "??\n"},
      {"%3f", {}, {0}, {0}, " ??\n"},
      {"%4f", {}, {0}, {0}, " ???\n"},
      {"%5f", {}, {0}, {0}, "  ???\n"},
      {"%6f", {}, {0}, {0}, "  ????\n"},
      {"%7f", {}, {0}, {0}, "   ????\n"},
      {"%-+ #8.2f", {}, {0}, {0}, "   ?????\n"},
      {"%12.4e", {}, {0}, {0}, "      ??????\n"},
      // Highlighted value: only the conversion is enclosed, the rest of the piece follows.
      {"a%6.2f|", {}, {1.5}, {0x1000001}, "a\xCE(\xCEu  1.50\xCE)|\n"},
      // Integers take the first pieces; "%%" is text.
      {" %3c%5.1f%%", {65}, {2.5}, {1}, "   A  2.5%\n"},
      {"x%%%d:%4.1f", {7}, {-1.0}, {1}, "x%7:-1.0\n"},
      // More conversions than values: placeholders of status 0; extra values dropped.
      {"%5.1f%5.1f", {}, {1.0}, {1}, "  1.0  ???\n"},
      {"%5.1f", {}, {1.0, 2.0}, {1, 1}, "  1.0\n"},
      {"no conversion", {}, {1.0}, {1}, "no conversion\n"},
      // A string conversion never takes a number.
      {"%4s", {}, {1.0}, {1}, " ???\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(row_of(c.format, c.ints, c.values, c.statuses), c.expected);
  }
  TableFormat f;
  MemoryFile file;
  EXPECT_EQ(writeTableRow(file.get(), &f, 0, nullptr, 0, nullptr, 0, nullptr), 0);
}

// A number as wide as its column keeps a blank from the column before it, in the rows and in
// the extreme lines; a number that leaves room, or follows text that is no figure, is unmoved.
TEST_F(ResultTablesTest, ColumnsKeepABlankWhateverTheNumbersWidth) {
  const std::string mark = "\xCE(\xCEu";
  struct Case {
    std::vector<double> values;
    std::vector<std::int32_t> statuses;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{7.95, -1159.91, -612.62}, {1, 1, 1}, "     7.95 -1159.91  -612.62\n"},
      {{7.95, -11159.91, -6612.62}, {1, 1, 1}, "     7.95 -11159.91 -6612.62\n"},
      // The row's first column has no column before it.
      {{-11159.91, -11159.91, 1.0}, {1, 1, 1}, "-11159.91 -11159.91     1.00\n"},
      // After a highlighted value the blank goes outside the mark-up.
      {{-11159.91, -11159.91, 1.0}, {0x1000001, 1, 1},
       mark + "-11159.91\xCE) -11159.91     1.00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(row_of("%9.2f%9.2f%9.2f", {}, c.values, c.statuses), c.expected);
  }
  TableFormat* f = Test_Format("T_NODE0");
  ASSERT_NE(f, nullptr);
  const float lo[4] = {1, -12345.5f, 3, 4}, hi[4] = {5, 6, 7, 8};
  fillExtremeLines(f, 4, lo, hi);
  EXPECT_STREQ(f->footLines[1][0].text, " min   1.00 -12345.50   3.00   4.00");
  EXPECT_STREQ(f->footLines[1][1].text, " max   5.00   6.00   7.00   8.00");
}

TEST_F(ResultTablesTest, ExtremeLinesAreClearedForACountTheyCannotHold) {
  TableFormat* f = Test_Format("T_NODE0");
  ASSERT_NE(f, nullptr);
  const float lo[4] = {1, 2, 3, 4}, hi[4] = {5, 6, 7, 8};
  fillExtremeLines(f, 4, lo, hi);
  ASSERT_NE(f->footLines[1][0].text, nullptr);
  EXPECT_STREQ(f->footLines[1][0].text, " min   1.00   2.00   3.00   4.00");
  EXPECT_STREQ(f->footLines[1][1].text, " max   5.00   6.00   7.00   8.00");
  // A previous table's extremes must not survive a table the lines cannot describe.
  for (int count : {25, -1, 2}) {
    fillExtremeLines(f, 4, lo, hi);
    fillExtremeLines(f, count, lo, hi);
    EXPECT_EQ(f->footLines[1][0].text, nullptr) << count;
    EXPECT_EQ(f->footLines[1][1].text, nullptr) << count;
  }
}

TEST_F(ResultTablesTest, ExtremeLinesShowNoDataWhereNoRowHadAValue) {
  // A column no row gave a value (the rows print "----" there) must not show a minimum and
  // maximum of 0 at the foot.
  TableFormat* f = Test_Format("T_NODE0");
  ASSERT_NE(f, nullptr);
  const float lo[4] = {1, 0, 3, 0}, hi[4] = {5, 0, 7, 0};
  const bool given[4] = {true, false, true, false};
  fillExtremeLines(f, 4, lo, hi, given);
  EXPECT_STREQ(f->footLines[1][0].text, " min   1.00   ----   3.00   ----");
  EXPECT_STREQ(f->footLines[1][1].text, " max   5.00   ----   7.00   ----");
  const bool all[4] = {true, true, true, true};
  fillExtremeLines(f, 4, lo, hi, all);
  EXPECT_STREQ(f->footLines[1][0].text, " min   1.00   0.00   3.00   0.00");
  fillExtremeLines(f, 25, lo, hi, given);
  EXPECT_EQ(f->footLines[1][0].text, nullptr);
}

TEST_F(ResultTablesTest, CutDescriptionsByReferenceAndNumber) {
  ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  TableFormat* f = Test_Format("T_LINE0");
  FEViewPart wall(5, "Wand");
  struct Case {
    int number;
    Geometric* reference;
    const char* expected;
  };
  const Case cases[] = {
      {0, nullptr, "       0.000      0.000      3.000      4.000      5.000"},
      {3, nullptr, " Schnitt 3"},  // the title line's own format takes the type name
      {0, &wall, " 5 Wand      0.000      0.000      3.000      4.000      5.000"},
      {3, &wall, " Schnitt 3  5 Wand      0.000      0.000      3.000      4.000      5.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    FEViewLineCut cut(c.number, "", Vec3D{0, 0, 0}, Vec3D{3, 4, 0});
    cut.referenceObject = c.reference;
    fillCutDescription(f, 1, 0, &cut);
    ASSERT_NE(f->titleLines[1][0].text, nullptr);
    EXPECT_STREQ(f->titleLines[1][0].text, c.expected);
  }
  f->flags |= 0x2000;
  fillCutDescription(f, 1, 0, nullptr);
  EXPECT_STREQ(f->titleLines[1][0].text, cases[3].expected);  // left alone
  f->flags &= ~0x2000;
  fillCutDescription(f, 1, 0, nullptr);
  EXPECT_EQ(f->titleLines[1][0].text, nullptr);
}

// A node with fixed values for the keys 11 and 12 (status per key, 1 by default).
class TestNode : public Point3D {
 public:
  TestNode(int n, float x, float y, std::vector<float> v, std::vector<std::int32_t> s = {1, 1})
      : Point3D(x, y, 0), num(n), values(std::move(v)), statuses(std::move(s)) {}
  int number() const override { return num; }
  float nodeScalarValue(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    const std::size_t k = static_cast<std::size_t>(key - 11);
    *status = k < values.size() ? statuses[k] : 8;
    return k < values.size() ? values[k] : 0.0f;
  }
  int num;
  std::vector<float> values;
  std::vector<std::int32_t> statuses;
};

Point* node_of(Geometric* object) { return dynamic_cast<TestNode*>(object); }

std::int32_t kNodeKeys[] = {11, 12};
const ValueKeyList kNodeIds{kNodeKeys, 2};

int begun = 0, ended = 0, busy = 0;
std::string begin_text;
void on_begin(const char* text, int steps) {
  begun = steps;
  begin_text = text;
}
void on_end(double value) { ended = value == 0.0 ? 1 : -1; }
int on_busy() { return ++busy; }

TEST_F(ResultTablesTest, NodeTableLimitsRangeAndFootLines) {
  FEViewPart part(1, "Teil");
  part.addChild(new TestNode(1, 0, 0, {10, -4}));
  part.addChild(new TestNode(2, 1, -1, {0.5f, 0.2f}));  // below a tenth of 10 and of 4
  auto* inner = new FEViewPart(2, "Gruppe");
  inner->addChild(new TestNode(3, 2, 5, {-8, 3}));
  part.addChild(inner);
  part.addChild(new TestNode(4, 50, 0, {100, 100}));   // outside the range
  part.addChild(new TestNode(5, 3, 9, {0, 0}, {8, 8}));  // no valid value
  TableFormat* f = Test_Format("T_NODE0");
  ASSERT_NE(f, nullptr);
  Box2D range;
  range.xmin = range.ymin = -10;
  range.xmax = range.ymax = 10;
  range.empty = 0;

  Register_Result_Print_Hooks({on_begin, on_end, nullptr, nullptr});
  IsBusyFct = on_busy;
  busy = 0;
  {
    MemoryFile file;
    ASSERT_EQ(writeNodeTable(file.get(), f, kNodeIds, &part, range, node_of, 0, 0), 1);
    EXPECT_EQ(file.linesStartingWith("  ").size(), 3u);
    EXPECT_EQ(file.linesStartingWith("   2   1.00  -1.00   0.50   0.20").size(), 1u);
    EXPECT_EQ(busy, 3);
    EXPECT_EQ(begun, 20);
    EXPECT_EQ(begin_text, "");
    EXPECT_EQ(ended, 1);
    // No limits: the limit line is cleared.
    EXPECT_EQ(file.linesStartingWith(" Grenze").size(), 0u);
  }
  {
    MemoryFile file;
    ASSERT_EQ(writeNodeTable(file.get(), f, kNodeIds, &part, range, node_of, 10, 0), 1);
    const auto rows = file.linesStartingWith("  ");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "   1   0.00   0.00  10.00  -4.00");
    EXPECT_EQ(rows[1], "   3   2.00   5.00  -8.00   3.00");
    EXPECT_EQ(file.linesStartingWith(" Grenze im Ausdruck: 10.0 %, absolut 0.000").size(), 1u);
    // Node 2 is left out but still counts: its y is the smallest.
    EXPECT_EQ(file.linesStartingWith(" min   0.00  -1.00  -8.00  -4.00").size(), 1u);
    EXPECT_EQ(file.linesStartingWith(" max   2.00   5.00  10.00   3.00").size(), 1u);
  }
  {
    MemoryFile file;
    ASSERT_EQ(writeNodeTable(file.get(), f, kNodeIds, &part, Box2D{}, node_of, 0, 0), 1);
    EXPECT_EQ(file.linesStartingWith("  ").size(), 0u);
    EXPECT_EQ(file.linesStartingWith(" min   0.00   0.00   0.00   0.00").size(), 1u);
    EXPECT_EQ(file.linesStartingWith(" max   0.00   0.00   0.00   0.00").size(), 1u);
  }
  // Status 2 stops the walk; the rows before it stay.
  static_cast<TestNode*>(inner->childAt(0))->statuses = {1, 2};
  part.addChild(new TestNode(6, 4, 4, {1, 1}));
  {
    MemoryFile file;
    ASSERT_EQ(writeNodeTable(file.get(), f, kNodeIds, &part, range, node_of, 0, 0), 1);
    const auto rows = file.linesStartingWith("  ");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, 4), "   2");
    EXPECT_EQ(file.linesStartingWith(" max").size(), 1u);
  }
  MemoryFile file;
  EXPECT_EQ(writeNodeTable(file.get(), nullptr, kNodeIds, &part, range, node_of, 0, 0), 0);
  EXPECT_EQ(writeNodeTable(file.get(), f, kNodeIds, &part, range, nullptr, 0, 0), 0);
  EXPECT_EQ(writeNodeTable(file.get(), f, {nullptr, 0}, &part, range, node_of, 0, 0), 0);
  EXPECT_EQ(file.text(), "");
}

TEST_F(ResultTablesTest, PairedNodeTableSharesColumns) {
  FEViewPart part(1, "Teil");
  part.addChild(new TestNode(1, 0, 0, {-3, 7}));
  part.addChild(new TestNode(2, 1, 1, {2, 1}));
  TableFormat* f = Test_Format("T_NODE0");
  Box2D range;
  range.xmax = range.ymax = 10;
  range.empty = 0;
  MemoryFile file;
  ASSERT_EQ(writeNodeTablePaired(file.get(), f, kNodeIds, &part, range, node_of, 0, 0), 1);
  // Two ids, one column: its extremes cover both ids; all ids are still written per row.
  EXPECT_EQ(file.linesStartingWith("   1   0.00   0.00  -3.00   7.00").size(), 1u);
  EXPECT_EQ(f->footLines[1][0].text, nullptr);  // three values do not fill four conversions
}

// The supports of a beam view: values 1000 + index * 10 + k for key 1000 + k, key 100 the
// coordinate; with `least_at_top` key 1003 is least at the first support.
bool least_at_top = false;
double support_values(int kind, int index, int* status, int key) {
  *status = 8;
  if (kind != 1 || index < 0 || index > 2) return 0.0;
  *status = 1;
  if (key == 100) return index * 2.0;
  if (least_at_top && key == 1003 && index == 0) return -200.0;
  if (key >= 1000 && key < 1006) return (index == 1 ? -1.0 : 1.0) * (100 + index * 10 + key - 1000);
  *status = 8;
  return 0.0;
}
int one_point(int i, double* x, double* rel, int*) {
  *x = i * 2.0;
  *rel = i / 2.0;
  return i <= 2 ? 1 : 0;
}
int section_one(int) { return 1; }
bool constraint_only(Geometric* object) {
  return object->castTo(&TRUV3DConstraintNode::desc) != nullptr;
}

// Without an option the coordinate column's foot lines give its own range; with the first
// column a position they give the depth of the extremes where every column has its extreme
// there (all minima at the second support, all maxima at the third), blank where one column's
// minimum lies elsewhere.
TEST_F(ResultTablesTest, PartsTableOfTheBeamSupports) {
  TRUV3DBeamDesc desc = TRUV3D_Default_Desc;
  desc.name = "Wand";
  desc.valueSource = support_values;
  desc.pointCount = 3;
  desc.pointAt = one_point;
  desc.sectionNumber = section_one;
  desc.supportCount = 3;
  desc.supportAt = one_point;
  ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  TRUV3DView* view = Build_TRUV3D_View(&desc);
  ASSERT_NE(view, nullptr);
  TableFormat* f = TableFormat::findTableFormat("C_XREACT3");
  ASSERT_NE(f, nullptr);
  std::int32_t keys[] = {100, 1000, 1001, 1002, 1003, 1004, 1005};
  struct Case {
    std::int32_t options;
    bool least_at_top;
    const char* min;
    const char* max;
  };
  const Case cases[] = {
      {0, false, " min     0.00  -110.00  -111.00  -112.00  -113.00  -114.00  -115.00",
       " max     4.00   120.00   121.00   122.00   123.00   124.00   125.00"},
      {kPartsPositionColumn, false,
       " min     2.00  -110.00  -111.00  -112.00  -113.00  -114.00  -115.00",
       " max     4.00   120.00   121.00   122.00   123.00   124.00   125.00"},
      {kPartsPositionColumn, true,
       " min           -110.00  -111.00  -112.00  -200.00  -114.00  -115.00",
       " max     4.00   120.00   121.00   122.00   123.00   124.00   125.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.options << " " << c.least_at_top);
    least_at_top = c.least_at_top;
    MemoryFile file;
    ASSERT_EQ(writePartsTable(file.get(), f, {keys, 7}, view, constraint_only, c.options), 1);
    const auto lines = file.lines();
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("          [m]", 0) == 0;
    });
    ASSERT_GE(lines.end() - head, 6);
    // Start of section 1 'A', end 'B', between them a blank label; then the foot lines.
    const std::vector<std::string> rows(head + 1, head + 6);
    EXPECT_EQ(rows[0], c.least_at_top
                           ? "   A     0.00   100.00   101.00   102.00  -200.00   104.00   105.00"
                           : "   A     0.00   100.00   101.00   102.00   103.00   104.00   105.00");
    EXPECT_EQ(rows[1], "         2.00  -110.00  -111.00  -112.00  -113.00  -114.00  -115.00");
    EXPECT_EQ(rows[2], "   B     4.00   120.00   121.00   122.00   123.00   124.00   125.00");
    EXPECT_EQ(rows[3], c.min);
    EXPECT_EQ(rows[4], c.max);
  }
  least_at_top = false;
  Delete_TRUV3D_View(view);
}

}  // namespace
