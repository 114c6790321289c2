// Print-list renderer: strip figures drawn row by row (the load-structure tree). The rows
// are read with their windows and commands, a damaged strip is cut with its note while the
// blocks after it are read, and the layout reduces the strip of 2200 units to the text
// column of 17 cm, draws the tree symbols as built-in symbols and keeps an action row with
// the rows below it.
#include <gtest/gtest.h>

#include <string>

#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"
#include "support.h"

namespace {

OliDocument read_text(const std::string& text) {
  return Oli_Read_Document_Text(text, ".", OliReadOptions{});
}

const std::string kHead =
    "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n Erste Zeile\n zweite\n"
    "0 0 0\n-2\n0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n"
    "27 500 89 %FONT%\\EINWIRKUNG.OCM\n 1 0 15 2200 15\n0\n";
const std::string kAction =
    "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 \xAE"
    "1: G\xAF\n 2 900 16 \xAE"
    "additiv\xAF\n0\n";
const std::string kLoadCase =
    "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 135 16 \xAE"
    "2: L\xAF\n 1 25 30 25 58\n"
    " 1 25 30 45 30\n0\n";
const std::string kAfter = "\n#SHOWPARA\n0x0\n4\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";

TEST(Strip, RowsAreReadWithTheirWindowsAndTheBlockAfterThem) {
  const OliDocument doc = read_text(kHead + kAction + kLoadCase + kAfter);
  ASSERT_EQ(doc.blocks.size(), 2u);
  const OliFigure& f = doc.blocks[0].figure;
  EXPECT_FALSE(doc.blocks[0].cut);
  EXPECT_TRUE(f.strip);
  EXPECT_TRUE(f.headTitle);
  EXPECT_EQ(f.head.size(), 4u);
  ASSERT_EQ(f.rows.size(), 3u);
  // Legend row: its window; the others: height and the height kept with them.
  EXPECT_EQ(std::vector<double>(f.rows[0].window, f.rows[0].window + 4),
            (std::vector<double>{0, 2200, 0, 85}));
  EXPECT_EQ(f.rows[0].keep, 85);
  EXPECT_EQ(f.rows[1].window[3], 65);
  EXPECT_EQ(f.rows[1].keep, 260);
  ASSERT_EQ(f.rows[2].commands.size(), 5u);
  EXPECT_EQ(f.rows[2].commands[0].code, 27);
  EXPECT_EQ(f.rows[2].commands[0].text, "%FONT%\\LOADCASE.OCM");
  EXPECT_EQ(f.rows[2].commands[2].text, "2: L");
  EXPECT_EQ(doc.blocks[1].kind, OliBlockKind::Paragraph);
}

TEST(Strip, DamagedStripIsCutAndTheNextBlockRead) {
  // A row that breaks off before its "0", and a row line that is neither form.
  const std::string broken[] = {kHead + kAction + "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n 1 25",
                                kHead + "58 58 58\n 1 0 0 1 1\n0\n"};
  for (const std::string& s : broken) {
    const OliDocument doc = read_text(s + kAfter);
    ASSERT_EQ(doc.blocks.size(), 3u) << s;
    EXPECT_TRUE(doc.blocks[0].cut);
    EXPECT_EQ(doc.blocks[1].kind, OliBlockKind::Note);
    EXPECT_EQ(doc.blocks[2].kind, OliBlockKind::Paragraph);
  }
}

TEST(Strip, LayoutScalesRowsToTheColumnAndDrawsTheTreeSymbols) {
  const OliPages pages = Oli_Layout_Document(read_text(kHead + kAction + kLoadCase), "Bauteil");
  ASSERT_EQ(pages.pages.size(), 1u);
  const OliPage& page = pages.pages[0];
  const double scale = kOliTextWidth / 2200;
  const OliItem* legend_rule = nullptr;
  const OliItem* g = nullptr;
  const OliItem* kind = nullptr;
  const OliItem* title = nullptr;
  int fills = 0;
  for (const OliItem& it : page.items) {
    if (it.kind == OliItemKind::Line && it.points.size() == 4 && it.points[1] == it.points[3] &&
        std::abs(it.points[2] - it.points[0] - kOliTextWidth) < 1e-9)
      legend_rule = &it;
    if (it.kind == OliItemKind::Text && it.text == "1: G") g = &it;
    if (it.kind == OliItemKind::Text && it.text == "additiv") kind = &it;
    if (it.kind == OliItemKind::Text && it.text == "Beschreibung der Belastungsstruktur")
      title = &it;
    fills += it.kind == OliItemKind::Fill ? 1 : 0;
  }
  ASSERT_TRUE(legend_rule && g && kind && title);
  // The title is bold; the head's two text lines run together into one paragraph line.
  EXPECT_EQ(title->font, kOliFontBold);
  int joined = 0;
  for (const OliItem& it : page.items) joined += it.text == "Erste Zeile zweite" ? 1 : 0;
  EXPECT_EQ(joined, 1);
  // The rule at y 15 of the 85-unit legend row (y upwards); the action row follows the
  // legend, its texts on their baseline 16 units above the row's bottom, 810 units apart.
  const double legend_top = legend_rule->points[1] - (85 - 15) * scale;
  EXPECT_NEAR(g->y, legend_top + 85 * scale + (65 - 16) * scale, 1e-9);
  EXPECT_NEAR(g->x, kOliPageLeft + 90 * scale, 1e-9);
  EXPECT_NEAR(kind->x - g->x, 810 * scale, 1e-9);
  EXPECT_NEAR(kind->y, g->y, 1e-9);
  // Built-in symbols, not frames: the arrowheads of two action symbols and the sheet of the
  // load case are filled.
  EXPECT_EQ(fills, 3 + 3 + 1 + 1);
}

TEST(Strip, ActionRowKeepsItsFollowingRowsOnTheNextPage) {
  // An action row (65 units) stays on a page only with 260 units of room; with less it
  // moves to the next page although it would fit alone.
  const double scale = kOliTextWidth / 2200;
  bool moved = false;
  std::string rows;
  for (int n = 0; n < 70; ++n, rows += kLoadCase) {
    const OliPages pages = Oli_Layout_Document(read_text(kHead + rows + kAction), "Bauteil");
    const OliItem* action = nullptr;
    int cases = 0;
    for (const OliItem& it : pages.pages[0].items) {
      if (it.text == "1: G") action = &it;
      cases += it.text == "2: L" ? 1 : 0;
    }
    if (action != nullptr)
      EXPECT_LE(action->y - (65 - 16) * scale + 260 * scale, kOliPageBottom + 1e-9) << n;
    else if (cases == n)
      moved = true;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
