// Line tables along a beam view: shared end points, owner changes and headings, the row
// selection (node rows, extremes with their highlight, the straight-line reduction checked
// against the course it replaces), limits, foot lines, bad formats and the run with the
// beam view's own format.
#include "resultout/line_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "feview/beam_table_formats.h"
#include "feview/beam_view.h"
#include "feview/library.h"
#include "feview/table_format.h"
#include "geometry/point.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "resultout/print_hooks.h"
#include "resultout/table_output.h"
#include "support/reset_all.h"

namespace {

// A stand-in for the wall: beam points at z with a section identifier each, section numbers
// per identifier, and values w(point, k) for key 2000 + k.
struct Wall {
  std::vector<double> z;
  std::vector<int> ids;
  std::vector<int> numbers;  // of identifier 1, 2, ...; -1: unnumbered
  std::function<double(int, int)> w;
  std::vector<double> supports;  // z of the supports and anchors, in an unnumbered section
};
Wall* wall = nullptr;

int support_at(int i, double* x, double* rel, int*) {
  if (i < 0 || i >= static_cast<int>(wall->supports.size())) return 0;
  *x = wall->supports[static_cast<std::size_t>(i)];
  *rel = *x / wall->z.back();
  return 1;
}

int point_at(int i, double* x, double* rel, int*) {
  if (i < 0 || i >= static_cast<int>(wall->z.size())) return 0;
  *x = wall->z[static_cast<std::size_t>(i)];
  *rel = *x / wall->z.back();
  return wall->ids.empty() ? 1 : wall->ids[static_cast<std::size_t>(i)];
}
int section_number(int id) {
  return id >= 1 && id <= static_cast<int>(wall->numbers.size()) ? wall->numbers[id - 1] : -1;
}
double values(int kind, int index, int* status, int key) {
  *status = 8;
  if (kind != 0 || index < 0 || index >= static_cast<int>(wall->z.size())) return 0.0;
  if (key == 100) {
    *status = 1;
    return wall->z[static_cast<std::size_t>(index)];
  }
  if (key < 2000 || key >= 2045) return 0.0;
  *status = 1;
  return wall->w(index, key - 2000);
}

Point* self(Geometric* object) { return dynamic_cast<Point*>(object); }

std::int32_t kW[] = {2000, 2001};
const ValueKeyList kIds{kW, 2};

// The rows of the test format: (label, station, value 1, value 2) where a row of format 1
// has the label ' ', and the highlighted texts (in mark-up) as they stand.
struct Row {
  char label;
  double station, a, b;
  std::string text;
};

std::vector<Row> rows_of(const MemoryFile& file) {
  std::vector<Row> rows;
  bool inside = false;
  for (const std::string& l : file.lines()) {
    if (l == " Einheiten") {
      inside = true;
      continue;
    }
    if (!inside || l.rfind(" min", 0) == 0 || l.rfind(" max", 0) == 0) {
      inside = inside && l.rfind(" min", 0) != 0;
      continue;
    }
    if (l.find('\xCE') != std::string::npos && l.find("{") != std::string::npos) continue;
    std::string plain;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i] == '\xCE') {  // a mark-up pair: 0xCE and one byte
        ++i;
        continue;
      }
      plain.push_back(l[i]);
    }
    Row r{plain.size() > 3 ? plain[3] : ' ', 0, 0, 0, l};
    if (std::sscanf(plain.c_str() + 4, "%lf%lf%lf", &r.station, &r.a, &r.b) >= 2)
      rows.push_back(r);
  }
  return rows;
}

class LineTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    FEView_Register_Classes();
    wall = &fake;
    format = Test_Format("T_LINE0");
    ASSERT_NE(format, nullptr);
  }
  void TearDown() override {
    if (view != nullptr) Delete_TRUV3D_View(view);
    wall = nullptr;
    Reset_All_State();
    Winlib_Reset();
  }

  void build() {
    TRUV3DBeamDesc desc = TRUV3D_Default_Desc;
    desc.name = "Wand";
    desc.valueSource = values;
    desc.pointCount = static_cast<std::int32_t>(fake.z.size());
    desc.pointAt = point_at;
    desc.sectionNumber = section_number;
    desc.supportCount = static_cast<std::int32_t>(fake.supports.size());
    desc.supportAt = support_at;
    view = Build_TRUV3D_View(&desc);
    ASSERT_NE(view, nullptr);
  }
  std::vector<Row> write(const LineTableParams* params, FEViewPart* part = nullptr) {
    EXPECT_EQ(writeLineValueTable(out.get(), format, kIds, part ? part : FEView_Cur_Position,
                                  self, params, nullptr, nullptr, nullptr),
              1);
    return rows_of(out);
  }

  Wall fake;
  TRUV3DView* view = nullptr;
  TableFormat* format = nullptr;
  MemoryFile out;
};

LineTableParams params_of(std::int32_t options, std::int32_t flags = 0) {
  return {options, flags, nullptr, 0, 0, 0, 0, 0, 0};
}

TEST_F(LineTablesTest, SharedEndPointsOnceUnlessTheOwnerChanges) {
  fake.z = {0, 1, 2, 2, 3};
  fake.ids = {1, 1, 1, 2, 2};
  fake.numbers = {-1, -1};
  fake.w = [](int i, int k) { return k == 0 ? i < 3 ? 1.0 : 2.0 : 0.5; };
  build();
  // Unnumbered sections: no headings, no node rows; z = 1 is shared by two pieces of the
  // first beam, z = 2 ends the first beam and starts the second (the owner changes).
  const auto rows = write(nullptr);
  std::vector<double> stations;
  for (const Row& r : rows) stations.push_back(r.station);
  EXPECT_EQ(stations, (std::vector<double>{0, 1, 2, 2, 3}));
  EXPECT_EQ(out.text().find("\xCE{"), std::string::npos);

  // Numbered sections: node rows at their ends and one heading per beam.
  fake.numbers = {1, 2};
  Delete_TRUV3D_View(view);
  build();
  MemoryFile second;
  ASSERT_EQ(writeLineValueTable(second.get(), format, kIds, FEView_Cur_Position, self, nullptr,
                                nullptr, nullptr, nullptr),
            1);
  const std::string heading = " ╬{╬R0xf00} ╬bStab 1: ╬rAbschnitt 1"_cp;
  EXPECT_EQ(second.linesStartingWith(heading).size(), 1u) << second.text();
  const auto numbered = rows_of(second);
  ASSERT_EQ(numbered.size(), 5u);
  EXPECT_EQ(numbered[0].label, 'A');
  EXPECT_EQ(numbered[2].label, 'B');
  EXPECT_EQ(numbered[3].label, 'B');  // start of section 2: 64 + 2
  EXPECT_EQ(numbered[4].label, 'C');
  EXPECT_EQ(numbered[1].label, ' ');
}

TEST_F(LineTablesTest, ReductionKeepsNodeRowsAndEnds) {
  fake.z = {0, 1, 2, 3, 4};
  fake.w = [](int i, int) { return 2.0 * i; };
  fake.numbers = {1};
  build();
  const LineTableParams mode1 = params_of(0x105);
  auto rows = write(&mode1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].label, 'A');
  EXPECT_EQ(rows[1].label, 'B');

  // The wall itself has no node rows: the ends of the course stand in for them.
  fake.numbers = {-1};
  Delete_TRUV3D_View(view);
  build();
  const LineTableParams plain = params_of(0x104);
  MemoryFile again;
  ASSERT_EQ(writeLineValueTable(again.get(), format, kIds, FEView_Cur_Position, self, &plain,
                                nullptr, nullptr, nullptr),
            1);
  rows = rows_of(again);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[0].station, 0.0);
  EXPECT_DOUBLE_EQ(rows[1].station, 4.0);
  EXPECT_EQ(again.linesStartingWith(" min   0.000   0.000   0.000").size(), 1u);
  EXPECT_EQ(again.linesStartingWith(" max   4.000   8.000   8.000").size(), 1u);
}

TEST_F(LineTablesTest, ExtremeRowsSurviveTheReductionAndAreHighlighted) {
  fake.z = {0, 1, 2, 3, 4};
  fake.numbers = {-1};
  fake.w = [](int i, int k) {
    const double w[] = {0, 0.5, 0.8, 0.5, 0};
    return k == 0 ? w[i] : 0.0;
  };
  build();
  LineTableParams p = params_of(0x104);
  // The peak deviates less than this from the chord, but the course turns there: the
  // optimised rows keep it.
  p.spacingY = 1.0f;
  auto rows = write(&p);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_DOUBLE_EQ(rows[1].station, 2.0);

  p.options = 0x106;
  p.formatFlags = 0x4;
  MemoryFile marked;
  ASSERT_EQ(writeLineValueTable(marked.get(), format, kIds, FEView_Cur_Position, self, &p,
                                nullptr, nullptr, nullptr),
            1);
  rows = rows_of(marked);
  ASSERT_EQ(rows.size(), 3u) << marked.text();
  EXPECT_DOUBLE_EQ(rows[1].station, 2.0);
  EXPECT_NEAR(rows[1].a, 0.8, 1e-6);
  EXPECT_NE(rows[1].text.find("\xCE(\xCEu   0.800\xCE)"), std::string::npos) << rows[1].text;
  EXPECT_EQ(rows[0].text.find('\xCE'), std::string::npos);
}

// A wall without numbered sections, anchored at z = 2, foot at 8: the cantilever moment
// rises to the anchor, the field moment -4 sin(pi (z - 2) / 6) has its extreme at z = 5,
// between the anchor and the foot, and the table's global extremes are elsewhere (column
// b). "Randwerte" alone prints the head, the anchor and the foot; the optimised rows
// (allowed deviation twice the range, so the reduction alone keeps no row) keep the field
// extreme as well, with and without the extreme rows of the columns.
TEST_F(LineTablesTest, BoundaryRowsAndTheFieldExtremeBetweenTheSupports) {
  for (int k = 0; k <= 16; ++k) fake.z.push_back(0.5 * k);
  fake.numbers = {-1};
  fake.supports = {2.0};
  fake.w = [](int i, int k) {
    const double z = 0.5 * i;
    if (k == 1) return 10.0 - z;
    return z <= 2.0 ? 0.5 * z : 1.0 - 4.0 * std::sin(M_PI * (z - 2.0) / 6.0);
  };
  build();
  struct Case {
    std::int32_t options;
    std::vector<double> stations;
  };
  const Case cases[] = {
      {0x1, {0, 2, 8}},           // "Randwerte" alone
      {0x105, {0, 2, 5, 8}},      // boundary and optimised intermediate rows
      {0x107, {0, 2, 5, 8}},      // and the extreme rows of the columns
      {0x104, {0, 2, 5, 8}},      // optimised alone: the course's ends and its turns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    LineTableParams p = params_of(c.options);
    p.originY = 200.0f;
    MemoryFile file;
    ASSERT_EQ(writeLineValueTable(file.get(), format, kIds, FEView_Cur_Position, self, &p,
                                  nullptr, nullptr, nullptr),
              1);
    std::vector<double> stations;
    for (const Row& r : rows_of(file)) stations.push_back(r.station);
    EXPECT_EQ(stations, c.stations) << file.text();
  }
}

TEST_F(LineTablesTest, DirectPiecesBelowTheLimitsWriteNothing) {
  fake.z = {0, 1, 2};
  fake.numbers = {-1};
  fake.w = [](int i, int) { return 0.1 * i; };
  build();
  // A beam's edges are its own pieces: walked directly, each row written at once.
  auto* beam = static_cast<FEViewPart*>(FEView_Cur_Position->childAt(0)->asGroup());
  ASSERT_NE(beam, nullptr);
  LineTableParams p = params_of(0x7);
  p.limitAbsolute = 1.0f;
  EXPECT_TRUE(write(&p, beam).empty());
  EXPECT_EQ(out.linesStartingWith(" min   0.000   0.000   0.000").size(), 1u);
  EXPECT_EQ(out.linesStartingWith(" max   0.000   0.000   0.000").size(), 1u);
  EXPECT_EQ(out.linesStartingWith(" Grenze im Ausdruck: 0.0 %, absolut 1.000").size(), 1u);
  // Without limits the same pieces write every end once.
  MemoryFile all;
  ASSERT_EQ(writeLineValueTable(all.get(), format, kIds, beam, self, nullptr, nullptr, nullptr,
                                nullptr),
            1);
  EXPECT_EQ(rows_of(all).size(), 3u);
}

// w(z) = z (10 - z) at 201 points, reduced with 10 % of the range (25) as allowed
// deviation: every dropped point lies within 2.5 of the chord between the rows written
// around it, recomputed here from the written rows.
TEST_F(LineTablesTest, ReductionStaysWithinTheAllowedDeviation) {
  for (int i = 0; i <= 200; ++i) fake.z.push_back(i * 0.05);
  fake.numbers = {-1};
  fake.w = [](int i, int k) {
    const double z = i * 0.05;
    return k == 0 ? z * (10 - z) : 0.0;
  };
  build();
  LineTableParams p = params_of(0x107);
  p.originY = 10.0f;
  const auto rows = write(&p);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_LT(rows.size(), 20u);
  EXPECT_DOUBLE_EQ(rows.front().station, 0.0);
  EXPECT_DOUBLE_EQ(rows.back().station, 10.0);
  bool peak = false;
  for (const Row& r : rows) peak = peak || std::fabs(r.a - 25.0) < 1e-3;
  EXPECT_TRUE(peak);  // the extreme row
  std::size_t k = 0;
  for (int i = 0; i <= 200; ++i) {
    const double z = i * 0.05, w = z * (10 - z);
    while (k + 1 < rows.size() && rows[k + 1].station < z - 1e-4) ++k;
    const Row& a = rows[k];
    const Row& b = rows[std::min(k + 1, rows.size() - 1)];
    const double span = b.station - a.station;
    const double chord = span == 0 ? a.a : a.a + (b.a - a.a) * (z - a.station) / span;
    EXPECT_LE(std::fabs(w - chord), 2.5 + 0.01) << "z = " << z;  // 0.01: three printed decimals
  }
}

TEST_F(LineTablesTest, BadFormatsAndEmptyParts) {
  fake.z = {0, 1};
  fake.numbers = {-1};
  fake.w = [](int, int k) { return k + 1.0; };
  build();
  // 45 ids: only 30 values per row; the format's 32nd conversion has no value left.
  std::int32_t keys[45];
  for (int k = 0; k < 45; ++k) keys[k] = 2000 + k;
  format = Test_Format("T_WIDE0");
  ASSERT_EQ(writeLineValueTable(out.get(), format, {keys, 45}, FEView_Cur_Position, self, nullptr,
                                nullptr, nullptr, nullptr),
            1);
  const auto wide = out.linesStartingWith("       0.0");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].size(), 4u + 32 * 6);
  EXPECT_EQ(wide[0].substr(4 + 30 * 6), "  30.0  ????");

  // A part without line pieces: head, no rows, zero foot lines.
  format = Test_Format("T_LINE0");
  FEViewPart empty(1, "Leer");
  MemoryFile none;
  ASSERT_EQ(writeLineValueTable(none.get(), format, kIds, &empty, self, nullptr, nullptr,
                                nullptr, nullptr),
            1);
  EXPECT_EQ(none.linesStartingWith("#SHOWTABLE").size(), 1u);
  EXPECT_TRUE(rows_of(none).empty());
  EXPECT_EQ(none.linesStartingWith(" min   0.000   0.000   0.000").size(), 1u);
  EXPECT_EQ(writeLineValueTable(none.get(), format, kIds, &empty, nullptr, nullptr, nullptr,
                                nullptr, nullptr),
            0);
}

int deform_table(std::FILE* file, void*) {
  static std::int32_t keys[] = {2006, 2008, 2024, 2026};
  TableFormat* f = TableFormat::findTableFormat("B_XgDEFORM0");
  return writeLineValueTable(file, f, {keys, 4}, FEView_Cur_Position, self, nullptr, nullptr,
                             nullptr, nullptr);
}

TEST_F(LineTablesTest, BeamViewRunWritesOneDeformationTable) {
  for (int i = 0; i <= 10; ++i) fake.z.push_back(i * 0.5);
  fake.numbers = {0};
  fake.w = [](int i, int k) { return (k + 1) * std::sin(i * 0.3); };
  TRUV3DBeamDesc desc = TRUV3D_Default_Desc;
  desc.name = "Wand";
  desc.valueSource = values;
  desc.pointCount = 11;
  desc.pointAt = point_at;
  desc.sectionNumber = section_number;
  ASSERT_EQ(Run_With_TRUV3D_View(out.get(), &desc, deform_table, nullptr), 1);
  EXPECT_EQ(out.linesStartingWith("#SHOWTABLE").size(), 1u);
  EXPECT_EQ(out.text().find("\xCE{"), std::string::npos);  // no owner heading
  const auto lines = out.lines();
  int rows = 0;
  for (const std::string& l : lines)
    if (l.rfind("    ", 0) == 0 && l.find('.') != std::string::npos &&
        l.find('[') == std::string::npos)
      ++rows;
  EXPECT_EQ(rows, 11);
  // The z column of the min and max lines holds the depth of the extremes: every column
  // is (k + 1) sin(0.3 i) at z = 0.5 i, least at i = 0 (0), largest at i = 5 (sin 1.5).
  EXPECT_EQ(out.linesStartingWith(" min     0.00").size(), 1u);
  EXPECT_EQ(out.linesStartingWith(" max     2.50").size(), 1u);
}

// The depth of the extremes in the z column: the depth where the columns' extremes lie at
// one depth (as a single column's always do), a blank where they lie apart.
TEST_F(LineTablesTest, TheExtremeLinesGiveTheDepthOfTheExtremes) {
  for (int i = 0; i <= 10; ++i) fake.z.push_back(i * 0.5);
  fake.numbers = {0};
  // Columns 0 and 2 peak at i = 5 (z 2.5) and are least at i = 9 (z 4.5), column 1 the
  // other way round.
  fake.w = [](int i, int k) {
    const double a = -std::fabs(i - 5.0) + (i == 9 ? -10.0 : 0.0);
    return k == 1 ? -a : a;
  };
  build();
  struct Case {
    std::vector<std::int32_t> keys;
    std::string min, max;
  };
  const Case cases[] = {
      {{2000, 2002}, " min   4.500 -14.000 -14.000", " max   2.500   0.000   0.000"},
      {{2000, 2001}, " min         -14.000   0.000", " max           0.000  14.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys[1]);
    MemoryFile file;
    std::vector<std::int32_t> keys = c.keys;
    ASSERT_EQ(writeLineValueTable(file.get(), format, {keys.data(), 2}, FEView_Cur_Position, self,
                                  nullptr, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(file.linesStartingWith(c.min).size(), 1u) << file.text();
    EXPECT_EQ(file.linesStartingWith(c.max).size(), 1u) << file.text();
  }
}

// Where the print hooks know the course between two points, the min and max lines give the
// extreme between them with its station: the pieces that end in a row holding a column's
// extreme are asked, no other. Columns 0 and 2 peak at z = 2 and 3 (9.75) and are least at
// z = 0 (3.75); the course known gives 10 at z = 2.5 to both, and 3 at z = 0.5 to column 0.
std::vector<std::pair<double, std::int32_t>> asked;
bool known_course(const Point* start, const Point* end, std::int32_t key, LinePieceExtremes* out) {
  const double a = static_cast<const TRUV3DBeamVertex*>(start)->lineParam;
  const double b = static_cast<const TRUV3DBeamVertex*>(end)->lineParam;
  asked.emplace_back(a, key);
  if (a == 2.0 && b == 3.0) *out = {9.75, 0.0, 10.0, 0.5};
  else if (a == 0.0 && key == 2000) *out = {3.0, 0.5, 7.75, 1.0};
  else return false;
  return true;
}

TEST_F(LineTablesTest, TheExtremeLinesTakeTheExtremeBetweenThePointsWhereTheCourseIsKnown) {
  for (int i = 0; i <= 4; ++i) fake.z.push_back(i);
  fake.numbers = {0};
  fake.w = [](int i, int) { return 10.0 - (i - 2.5) * (i - 2.5); };
  build();
  std::vector<std::int32_t> keys = {2000, 2002};
  auto table = [&](MemoryFile& file) {
    EXPECT_EQ(writeLineValueTable(file.get(), format, {keys.data(), 2}, FEView_Cur_Position,
                                  self, nullptr, nullptr, nullptr, nullptr),
              1);
  };
  MemoryFile points;
  table(points);
  EXPECT_EQ(points.linesStartingWith(" min   0.000   3.750   3.750").size(), 1u) << points.text();
  EXPECT_EQ(points.linesStartingWith(" max   2.000   9.750   9.750").size(), 1u) << points.text();
  Register_Result_Print_Hooks({nullptr, nullptr, nullptr, known_course});
  asked.clear();
  MemoryFile between;
  table(between);
  EXPECT_EQ(between.linesStartingWith(" min           3.000   3.750").size(), 1u) << between.text();
  EXPECT_EQ(between.linesStartingWith(" max   2.500  10.000  10.000").size(), 1u) << between.text();
  // Per column: the minimum's piece [0, 1], the maximum's pieces [1, 2], [2, 3], [3, 4].
  const std::vector<std::pair<double, std::int32_t>> want = {
      {0, 2000}, {1, 2000}, {2, 2000}, {3, 2000}, {0, 2002}, {1, 2002}, {2, 2002}, {3, 2002}};
  EXPECT_EQ(asked, want);
}

}  // namespace

// A column headed "-" that no row fills is left out of the table (heading, rows, extremes,
// column positions), and the format is whole again for the next table; a column without
// values under a real heading stays with its "------".
TEST_F(LineTablesTest, ColumnsHeadedDashWithoutValuesAreLeftOut) {
  for (int i = 0; i <= 4; ++i) fake.z.push_back(i * 1.0);
  fake.numbers = {0};
  fake.w = [](int i, int k) { return (k + 1) * i; };
  build();
  TableFormat* dash = Test_Format("T_DASH0");
  ASSERT_NE(dash, nullptr);
  const auto table = [&](std::vector<std::int32_t> keys) {
    MemoryFile file;
    EXPECT_EQ(writeLineValueTable(file.get(), dash, {keys.data(), 3}, FEView_Cur_Position, self,
                                  nullptr, nullptr, nullptr, nullptr),
              1);
    return file.text();
  };
  // Key 1999 has no value at any point.
  const std::string left_out = table({2000, 1999, 2002});
  EXPECT_NE(left_out.find("\n           z       a       b\n         [m]    [kN]    [kN]\n"),
            std::string::npos)
      << left_out;
  EXPECT_NE(left_out.find("\n 4.000000 12.000000 20.000000\n"), std::string::npos) << left_out;
  EXPECT_NE(left_out.find("\n       4.000   4.000  12.000\n"), std::string::npos) << left_out;
  EXPECT_NE(left_out.find("\n max   4.000   4.000  12.000\n"), std::string::npos) << left_out;
  EXPECT_EQ(left_out.find("----"), std::string::npos) << left_out;

  const std::string filled = table({2000, 2001, 2002});
  EXPECT_NE(filled.find("\n           z       a       -       b\n"), std::string::npos) << filled;
  EXPECT_NE(filled.find("\n       4.000   4.000   8.000  12.000\n"), std::string::npos) << filled;
  EXPECT_NE(filled.find("\n max   4.000   4.000   8.000  12.000\n"), std::string::npos) << filled;

  const std::string named = table({1999, 2001, 2002});
  EXPECT_NE(named.find("\n           z       a       -       b\n"), std::string::npos) << named;
  EXPECT_NE(named.find("   -----   8.000  12.000\n"), std::string::npos) << named;
}
