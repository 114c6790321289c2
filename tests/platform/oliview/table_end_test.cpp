// Print-list renderer: the writing position after a table block. The table writer moves up
// 0.4 cm after every table, the single-line form 0.85 cm, and the earth-pressure table 0.3
// lines more before its force lines; these moves take back the white space the viewer sets
// below such a block, so the text after a table must start below its last row.
#include <gtest/gtest.h>

#include <string>

#include "platform/oliview/layout.h"
#include "support.h"

namespace {

OliPages lay_out(const std::string& text) {
  return Oli_Layout_Document(Oli_Read_Document_Text(text, ".", OliReadOptions{}), "Bauteil");
}

const OliItem* find(const OliPage& page, const std::string& utf8) {
  for (const OliItem& it : page.items)
    if (it.kind == OliItemKind::Text && it.text == utf8) return &it;
  ADD_FAILURE() << "no text " << utf8;
  return nullptr;
}

const std::string kPara = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kEnd = "#END_OF_TEXT\n0x0\n-1\n";
const std::string kTable =
    "#LAYOUT_YPOS 1 0.100\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n Schicht\n -\n"
    " Schicht1\n Schicht2\n Schicht3\n#END_OF_TEXT\n";

TEST(TableEnd, UpwardMovesAfterATableStopAtItsLastRow) {
  // Baseline of a table row: 0.75 of its 0.36 cm pitch below the row's top.
  struct Case {
    const char* name;
    std::string between;
  } cases[] = {
      {"table writer", "#LAYOUT_YPOS 1 -0.400\n"},
      {"table writer and force lines", "#LAYOUT_YPOS 1 -0.400\n#LAYOUT_YPOS 1 -0.150\n"},
      {"older position block", "#SETYPOS\n256 -0.4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OliPages p = lay_out(kTable + c.between + kPara + " Danach\n" + kEnd);
    ASSERT_EQ(p.pages.size(), 1u);
    const OliItem* row = find(p.pages[0], "Schicht3");
    const OliItem* after = find(p.pages[0], "Danach");
    ASSERT_TRUE(row && after);
    const double row_bottom = row->y + 0.25 * 0.36;
    // The paragraph's first line (pitch 0.38, baseline at 0.75 of it) starts at the bottom.
    EXPECT_NEAR(after->y - 0.75 * 0.38, row_bottom, 1e-9);
  }
  // The single-line form of a table (a title line without rows) and its 0.85 cm.
  const OliPages p = lay_out("#SHOWTABLE\n 0 0 1\n Einzeile\n 0 0 0 0\n#LAYOUT_YPOS 1 -0.850\n" +
                             kPara + " Danach\n" + kEnd);
  const OliItem* line = find(p.pages[0], "Einzeile");
  const OliItem* after = find(p.pages[0], "Danach");
  ASSERT_TRUE(line && after);
  EXPECT_GT(after->y - 0.75 * 0.38, line->y);
}

TEST(TableEnd, MovesElsewhereAreUnchanged) {
  // Downward moves after a table keep their full length.
  OliPages p = lay_out(kTable + "#LAYOUT_YPOS 1 0.500\n" + kPara + " Danach\n" + kEnd);
  EXPECT_NEAR(find(p.pages[0], "Danach")->y - find(p.pages[0], "Schicht3")->y,
              0.25 * 0.36 + 0.5 + 0.75 * 0.38, 1e-9);
  // Once a paragraph follows the table, a move up reaches back into that paragraph (the
  // emphasis line of the text writer moves up 0.38 cm over its own text block).
  p = lay_out(kTable + "#LAYOUT_YPOS 1 -0.400\n" + kPara + " a\n b\n" + kEnd +
              "#LAYOUT_YPOS 1 -0.380\n" + kPara + " c\n" + kEnd);
  EXPECT_NEAR(find(p.pages[0], "c")->y, find(p.pages[0], "b")->y, 1e-9);
  // A figure is not a table: its window holds its own white space to move back into.
  p = lay_out("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 0 2\n 1 0 0 2 2\n -1\n"
              "#LAYOUT_YPOS 1 -0.300\n" + kPara + " x\n" + kEnd);
  EXPECT_NEAR(find(p.pages[0], "x")->y, kOliPageTop + 2 - 0.3 + 0.75 * 0.38, 1e-9);
}

}  // namespace
