// The wall's XY plots on a fake wall of four pieces along z = 0 … 4 whose values come from
// closed forms: each plot writes one block through the installed formats, its curve titles
// show the minimum and maximum, and the print list renders with the plots' titles and
// value lines and a table after them.
#include "wall/xy_plots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "classlib/tool_error.h"
#include "feview/beam_table_formats.h"
#include "platform/text/cp850.h"
#include "resultout/fake_wall.h"
#include "resultout/view_list.h"
#include "resultout/xy_plot.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/reset_all.h"

namespace {

// The beam view's value ids of the five plots with closed forms on z = 0 … 4; the
// extremes at the ends of the pieces are the values at z = 0 and z = 4. The falling forms
// are written "0 - …" so that z = 0 gives 0, not -0.
const FakeWallLaws kLaws = {
    {2006, [](float z) { return 0 - 0.5f * z * z; }},     // w min: 0 … -8
    {2024, [](float z) { return 2 * z; }},                // w max: 0 … 8
    {2008, [](float z) { return 0 - z; }},                // phi min: 0 … -4
    {2026, [](float z) { return 0.25f * z * z; }},        // phi max: 0 … 4
    {2011, [](float z) { return 0 - z * (10 - z) / 2; }}, // M min: 0 … -12
    {2029, [](float z) { return z * (10 - z); }},         // M max: 0, 9, 16, 21, 24
    {2009, [](float z) { return -10 + 2 * z; }},          // V min: -10 … -2
    {2027, [](float z) { return 10 - 2 * z; }},           // V max: 10 … 2
    {2010, [](float z) { return 0 - 5 * z; }},            // N min: 0 … -20
    {2028, [](float) { return 0.0f; }},                   // N max: 0
    {2016, [](float z) { return 3 * z; }},                // eh min: 0 … 12
    {2034, [](float z) { return 5 * z; }},                // eh max: 0 … 20
    {2015, [](float z) { return z * z; }},                // ev min: 0 … 16
    {2033, [](float z) { return 2 * z * z; }},            // ev max: 0 … 32
    {2036, [](float z) { return -50 - 25 * z; }},         // sigma min: -50 … -150
    {2037, [](float z) { return 50 + 25 * z; }},          // sigma max: 50 … 150
    {2039, [](float) { return 10.0f; }},                  // tau: 10
    {2040, [](float z) { return 60 + 30 * z; }},          // sigma v: 60 … 180
    {2000, [](float z) { return 0.1f * z; }},             // U: 0 … 0.4
    {2001, [](float z) { return 0.2f * z; }},             // 0 … 0.8
    {2002, [](float z) { return 0.05f * z * z; }},        // 0 … 0.8
    {2003, [](float z) { return 0.15f + 0.1f * z; }},     // 0.15 … 0.55
};

// An extreme with its depth, as the curve formats of the internal forces write it (the
// blanks of "bei z = … m" non-breaking, 0xFF).
std::string at(const char* value, const char* z) {
  return std::string(value) + " bei\xFFz\xFF=\xFF" + z + "\xFFm";
}

struct PlotCase {
  int menu, row;
  const char* title;                  // UTF-8
  std::vector<std::string> extremes;  // "min = … / max = …" of each curve block, in order
  std::vector<std::string> ranges;    // the range line of each entry
};

// Ranges: a pair shares the union of its two ranges, each widened to show 0; the
// utilisations run from 0 to at least 1.
const PlotCase kPlots[] = {
    {7, 1, "Verformungen der Trägerachse (Extremwerte)",
     // the deflection with the depth of its extreme, the rotation without
     {at("-8.00", "4.00") + "/" + at("0.00", "0.00"), at("0.00", "0.00") + "/" + at("8.00", "4.00"),
      "-4.00/0.00", "0.00/4.00"},
     {"-8 8", "-8 8", "-4 4", "-4 4"}},
    {7, 3, "Schnittgrößen der Trägerachse (Extremwerte)",
     // each extreme at the depth where its closed form reaches it (the first of equal ones)
     {at("-12.00", "4.00") + "/" + at("0.00", "0.00"), at("0.00", "0.00") + "/" + at("24.00", "4.00"),
      at("-10.00", "0.00") + "/" + at("-2.00", "4.00"), at("2.00", "4.00") + "/" + at("10.00", "0.00"),
      at("-20.00", "4.00") + "/" + at("0.00", "0.00"), at("0.00", "0.00") + "/" + at("0.00", "0.00")},
     {"-12 24", "-12 24", "-10 10", "-10 10", "-20 0", "-20 0"}},
    {7, 6, "Resultierende Erddrucklasten (Extremwerte)",
     {"0.00/12.00", "0.00/20.00", "0.00/16.00", "0.00/32.00"},
     {"0 20", "0 20", "0 32", "0 32"}},
    {7, 7, "Stahlnachweisergebnisse",
     {"-150.00/-50.00", "50.00/150.00", "10.00/10.00", "60.00/180.00"},
     {"-150 150", "-150 150", "0 10", "0 180"}},
    {10, 1, "Ausnutzungen",
     {"0.00/0.40", "0.00/0.80", "0.00/0.80", "0.15/0.55"},
     {"0 1"}},
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find('\n', at)) != std::string::npos; at = next + 1)
    out.push_back(text.substr(at, next - at));
  return out;
}

class WallXYPlots : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    toolLibInit();
    ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  }
  void TearDown() override {
    toolLibTerm();
    Reset_All_State();
  }

  // Writes the plot of a row into the file.
  int write(std::FILE* file, int menu, int row) {
    ViewSelectionListRow r;
    r.data = Wall_XY_Plot(menu, row);
    return writeXYPlot(file, &wall_, &r);
  }

  FakeWall wall_{&kLaws, 4};
  TempDir dir_{"tarno-xyplots"};
};

TEST_F(WallXYPlots, EachPlotWritesOneBlockWithItsExtremes) {
  EXPECT_EQ(Wall_XY_Plot(7, 2), nullptr);
  EXPECT_EQ(Wall_XY_Plot(1, 1), nullptr);
  const std::string list = dir_.file("XY_0.oli");
  std::FILE* out = std::fopen(list.c_str(), "w");
  ASSERT_NE(out, nullptr);
  for (const PlotCase& p : kPlots) {
    SCOPED_TRACE(p.title);
    ASSERT_NE(Wall_XY_Plot(p.menu, p.row), nullptr);
    const long before = std::ftell(out);
    ASSERT_EQ(write(out, p.menu, p.row), 1);
    std::fflush(out);
    const std::string block = Read_File_Bytes(list).substr(std::size_t(before));
    const std::vector<std::string> l = lines_of(block);
    ASSERT_GT(l.size(), 3u);
    EXPECT_EQ(l[0], "#SHOWXYPLOT");
    EXPECT_EQ(block.find("#SHOWXYPLOT", 1), std::string::npos);
    EXPECT_EQ(l[1], " 1 1 0");  // no result set: its line stays hidden
    EXPECT_EQ(l[2], " " + Utf8_To_Cp850(p.title));
    EXPECT_EQ(l[3], " Wand W1, L\x84nge 12.50 m");
    std::vector<std::string> extremes, ranges;
    for (std::size_t k = 0; k + 1 < l.size(); ++k) {
      if (l[k].rfind(" min = ", 0) == 0 && l[k + 1].rfind(" max = ", 0) == 0)
        extremes.push_back(l[k].substr(7) + "/" + l[k + 1].substr(7));
      // an entry: its style line "0x38 <curves>" and then its range
      if (l[k].rfind("0x38 ", 0) == 0) ranges.push_back(l[k + 1]);
    }
    EXPECT_EQ(extremes, p.extremes);
    EXPECT_EQ(ranges, p.ranges);
  }
  std::fclose(out);
  // The whole list, as the renderer's tests draw it.
  const std::string written = Read_File_Bytes(list);
  if (!Bytes_Equal(written, Read_File_Bytes(Fixture_Path("wall", "xy_plots.oli")))) {
    Write_File_Bytes("xy_plots.oli.new", written);
    ADD_FAILURE() << "tests/fixtures/wall/xy_plots.oli differs; see xy_plots.oli.new";
  }
}

// The list of the five plots and a table after them, rendered: the PDF shows the plots'
// titles, the object line and every curve's caption with its minimum and maximum, and the
// table.
TEST_F(WallXYPlots, PlotsAndATableAfterThemRender) {
  const std::string list = dir_.file("XY_0.oli");
  std::FILE* out = std::fopen(list.c_str(), "w");
  ASSERT_NE(out, nullptr);
  for (const PlotCase& p : kPlots) ASSERT_EQ(write(out, p.menu, p.row), 1);
  std::fputs("#SHOWTABLE\n 1 0 0\n Tabelle nach den Diagrammen\n0 0 0 0\n Zeile 1 der Tabelle\n"
             "#END_OF_TEXT\n",
             out);
  ASSERT_EQ(std::fclose(out), 0);
  const PdfText pdf = Print_List_Pdf_Text(list);
  ASSERT_TRUE(pdf.ok);
  std::vector<std::string> expected = {"Wand W1, Länge 12.50 m",
                                       "Verschiebung w [mm]",
                                       "Verdrehung φ [mrad]",
                                       "Moment M [kNm/m]",
                                       "Erddrucklast ev [kN/m²]",
                                       // Too wide for its strip at 6 pt: broken at a blank.
                                       "Vergleichsspannung σv", "[MN/m²]",
                                       "Schubspannung τ [MN/m²]",
                                       "Ausnutzung U [-]",
                                       "Tabelle nach den Diagrammen",
                                       "Zeile 1 der Tabelle"};
  for (const PlotCase& p : kPlots) {
    expected.push_back(p.title);
    for (const std::string& e : p.extremes) {
      // The value as the page shows it; the depth follows on the next line of a narrow strip.
      const std::string lo = e.substr(0, e.find('/')), hi = e.substr(e.find('/') + 1);
      expected.push_back("min = " + lo.substr(0, lo.find(" bei")));
      expected.push_back("max = " + hi.substr(0, hi.find(" bei")));
    }
  }
  for (const std::string& e : expected)
    EXPECT_NE(pdf.words.find(e), std::string::npos) << e << "\n" << pdf.words;
  EXPECT_EQ(pdf.words.find("besch\xC3\xA4" "digt"), std::string::npos) << pdf.words;
}

}  // namespace
