// The calculation documents read on paper: every page of the three examples and of the large
// wall's stages laid out as printed, and each text looked at with its size and place
// (support/page_legibility.h): none below the least size (6 pt, an index 5.9 pt), none
// crossed by a drawn line or covered by a drawn area. The check itself is tried first on
// small pages that hold each fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/oliview/layout.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/page_legibility.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;
constexpr double kPoint = 2.54 / 72.0;

OliItem text_item(const std::string& t, double x, double y, double points, unsigned font = 0) {
  OliItem it;
  it.kind = OliItemKind::Text;
  it.text = t;
  it.x = x;
  it.y = y;
  it.size = points * kPoint;
  it.font = font;
  return it;
}

OliItem line_item(std::vector<double> points, double width = 0.02) {
  OliItem it;
  it.kind = OliItemKind::Line;
  it.points = std::move(points);
  it.width = width;
  return it;
}

OliItem area_item(double x0, double y0, double x1, double y1, OliColour colour) {
  OliItem it;
  it.kind = OliItemKind::Fill;
  it.points = {x0, y0, x1, y0, x1, y1, x0, y1};
  it.colour = colour;
  return it;
}

PageLegibility checked(const OliPage& page) {
  OliMeasure m;
  PageLegibility p;
  Check_Page_Legibility(page, 1, &m, &p);
  return p;
}

// Lays the list out page by page and checks each page.
PageLegibility checked_list(const std::string& list, const std::vector<std::string>& roots,
                            std::size_t shown = 12) {
  OliReadOptions options;
  options.roots = roots;
  OliMeasure m;
  PageLegibility p;
  p.shown = shown;
  int number = 0;
  OliLayoutStream layout("Prüfung", [&](OliPage&& page) {
    Check_Page_Legibility(page, ++number, &m, &p);
    return true;
  });
  Oli_Read_Document_Blocks(list, options, [&](OliBlock&& b) { return layout.block(b); });
  layout.finish();
  EXPECT_GT(number, 0) << list;
  return p;
}

}  // namespace

// A text "6.38 m" of 7 pt with its baseline at y = 5 cm: about 1 cm wide, its capitals up to
// 0.16 cm above the baseline.
TEST(PageLegibility, FindsSmallCrossedAndCoveredTexts) {
  struct Case {
    const char* what;
    std::vector<OliItem> items;
    long small, crossed, covered;
  };
  const OliColour white{1, 1, 1}, black{0, 0, 0};
  const std::vector<Case> cases = {
      {"clear", {text_item("6.38 m", 5, 5, 7)}, 0, 0, 0},
      {"6 pt is read", {text_item("6.38 m", 5, 5, 6)}, 0, 0, 0},
      {"5.3 pt is not", {text_item("6.38 m", 5, 5, 5.3)}, 1, 0, 0},
      // 70 % of the table grid's 8.47 pt.
      {"an index of 5.93 pt", {text_item("ah", 5, 5, 5.93, kOliFontScript)}, 0, 0, 0},
      {"an index of 4.4 pt", {text_item("1", 5, 5, 4.4, kOliFontScript)}, 1, 0, 0},
      {"a line through the middle",
       {line_item({4, 4.92, 7, 4.92}), text_item("6.38 m", 5, 5, 7)}, 0, 1, 0},
      {"a line drawn after, upright through the digits",
       {text_item("6.38 m", 5, 5, 7), line_item({5.3, 4, 5.3, 6})}, 0, 1, 0},
      {"a line under the baseline (an underline)",
       {text_item("6.38 m", 5, 5, 7), line_item({5, 5.03, 6, 5.03})}, 0, 0, 0},
      {"a line ending before the text", {line_item({2, 4.92, 4.9, 4.92}), text_item("6.38 m", 5, 5, 7)},
       0, 0, 0},
      {"a thick line whose edge reaches in",
       {line_item({4, 5.08, 7, 5.08}, 0.2), text_item("6.38 m", 5, 5, 7)}, 0, 1, 0},
      {"the blanks before a text are no ink",
       {line_item({5.05, 4, 5.05, 6}), text_item("   6.38", 5, 5, 7)}, 0, 0, 0},
      {"a line under the text's white field",
       {line_item({4, 4.92, 7, 4.92}), area_item(4.9, 4.7, 6.3, 5.05, white),
        text_item("6.38 m", 5, 5, 7)},
       0, 0, 0},
      {"a symbol drawn over the text",
       {text_item("-2.50", 5, 5, 7), area_item(4.9, 4.7, 5.2, 5.05, black)}, 0, 0, 1},
      {"black text on a black mark",
       {area_item(4.9, 4.7, 6.3, 5.05, black), text_item("-2.50", 5, 5, 7)}, 0, 0, 1},
      {"an outline's closing edge",
       [] {
         OliItem frame = line_item({4, 4.92, 4, 6, 7, 6, 7, 4.92});
         frame.kind = OliItemKind::Stroke;
         return std::vector<OliItem>{frame, text_item("6.38 m", 5, 5, 7)};
       }(),
       0, 1, 0},
      {"a turned text crossed along its length",
       [] {
         OliItem t = text_item("13.77 m", 5, 5, 7);
         t.angle = 90;  // runs upwards from (5, 5)
         return std::vector<OliItem>{t, line_item({4.95, 3, 4.95, 6})};
       }(),
       0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OliPage page;
    page.items = c.items;
    const PageLegibility p = checked(page);
    EXPECT_EQ(p.small, c.small) << Legibility_Faults(p);
    EXPECT_EQ(p.crossed, c.crossed) << Legibility_Faults(p);
    EXPECT_EQ(p.covered, c.covered) << Legibility_Faults(p);
  }
}

// Each example calculated and printed headless by its own script; its list of all lists (every
// chapter and figure) read on paper. No text is smaller than its least size, and the depth
// texts (the slip body's and the diagrams' "6.38 m") and the level texts of the figures stand
// clear of every line and area, also of their own triangles. What is still crossed is named
// here, as many as there are at most; the counts may only go down:
// - the values at the extremes of the earth-pressure diagrams (11 pt) reach the curve's edge
//   where they are wider than the room between the curve and the value column;
// - the system plot's axis labels y and z stand in the area load's arrows and on the wall's
//   axis, and the area load's value in its arrows (the soldier-pile wall's later stage);
// - the anchored example's air-side water level at the excavation level (stage 2, "+8.00") is
//   drawn under the wall.
TEST(PageLegibility, TheExamplesAreReadableOnPaper) {
  struct Case {
    const char* name;
    long crossed, covered;
  };
  for (const Case& c : {Case{"spundwand_verankert", 33, 1}, Case{"traegerbohlwand_eab", 3, 0},
                        Case{"bohrpfahlwand_kragarm", 7, 0}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    TempDir dir("tarno-lesbar");
    const std::string folder = kExamples + "/" + name + "/" + name;
    dir.write(name + ".INP", Read_File_Bytes(folder + ".INP"));
    const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PageLegibility p = checked_list(dir.file(name + "_all.oli"), {dir.path()}, 40);
    EXPECT_GT(p.texts, 1000);
    EXPECT_EQ(p.small, 0) << Legibility_Faults(p);
    EXPECT_GE(p.smallest, kLeastTextPoints);
    EXPECT_LE(p.crossed, c.crossed) << Legibility_Faults(p);
    EXPECT_LE(p.covered, c.covered) << Legibility_Faults(p);
    for (const LegibilityFault& f : p.found) {
      const bool depth = f.text.size() > 2 && f.text.compare(f.text.size() - 2, 2, " m") == 0;
      const bool level = std::regex_match(f.text, std::regex(R"([+-][0-9]+\.[0-9]{2})"));
      const bool named = f.text == "+0.00" || (name == "spundwand_verankert" && f.text == "+8.00");
      if (depth || (level && !named))
        ADD_FAILURE() << "Seite " << f.page << ": \"" << f.text << "\" " << f.kind;
    }
  }
}

// A list named by hand (TARNO_LEGIBILITY_LIST, its includes followed in its directory), e.g.
// the whole large wall's list of all lists, which takes too long for every test run; the
// first TARNO_LEGIBILITY_SHOWN faults are described (default 12).
TEST(PageLegibility, AListNamedByHand) {
  const char* list = std::getenv("TARNO_LEGIBILITY_LIST");
  if (!list || !*list) GTEST_SKIP() << "TARNO_LEGIBILITY_LIST nicht gesetzt";
  const std::string path = list;
  const std::string directory = path.substr(0, path.find_last_of('/') + 1);
  const char* shown = std::getenv("TARNO_LEGIBILITY_SHOWN");
  const PageLegibility p =
      checked_list(path, {directory.empty() ? "." : directory},
                   shown ? static_cast<std::size_t>(std::atol(shown)) : 12);
  std::printf("kleinste Schrift %.2f pt\n", p.smallest);
  EXPECT_EQ(p.faults(), 0) << Legibility_Faults(p);
}
