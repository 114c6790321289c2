// Print-list renderer: the page layout. Positions are checked against the page geometry
// (A4, text area of 17 cm from 2.2 cm) and against the character grid of the table writer
// (0.18 cm a character), in which the writers align their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"
#include "support.h"

namespace {


OliPages lay_out(const std::string& text) {
  return Oli_Layout_Document(Oli_Read_Document_Text(text, ".", OliReadOptions{}), "Bauteil");
}

// The text items of a page whose text equals `utf8`.
std::vector<const OliItem*> texts(const OliPage& page, const std::string& utf8) {
  std::vector<const OliItem*> out;
  for (const OliItem& it : page.items)
    if (it.kind == OliItemKind::Text && it.text == utf8) out.push_back(&it);
  return out;
}

const OliItem& text(const OliPage& page, const std::string& utf8) {
  const std::vector<const OliItem*> found = texts(page, utf8);
  if (found.empty()) ADD_FAILURE() << "no text " << utf8;
  static const OliItem none;
  return found.empty() ? none : *found.front();
}

std::string rows(int n, const char* prefix) {
  std::string s;
  for (int k = 1; k <= n; ++k) s += std::string(" ") + prefix + std::to_string(k) + "\n";
  return s;
}

// A code page 850 text is measured without being converted, to the very width its display
// text has: every byte (the symbol glyphs and the NUL, which ends a text for the graphics
// library, included), in every font, alone and in a text of mixed bytes.
TEST(Layout, CodePageTextMeasuresAsItsDisplayText) {
  OliMeasure m;
  std::vector<std::string> texts = {"Sand, \xC0 = 19 kN/m\xFA", "\xE0\xBC \x06 \xF2 5",
                                    std::string("vor\0nach", 8)};
  for (int b = 1; b < 256; ++b) texts.push_back(std::string(1, static_cast<char>(b)) + "x");
  for (const std::string& t : texts)
    for (unsigned font = 0; font < 8; ++font) {
      const double direct = m.width_cp850(t, font, 0.3);
      const double converted = m.width(Cp850_To_Display_Utf8(t), font, 0.3);
      EXPECT_EQ(direct, converted) << t << " font " << font;
    }
}

TEST(Layout, FixtureOnOnePageInReadingOrderWithOutline) {
  const OliPages pages =
      Oli_Layout_Document(Oli_Read_Document(Fixture_Path("oliview", "liste.oli"), OliReadOptions{}), "Baugrube");
  ASSERT_EQ(pages.pages.size(), 1u);
  const OliPage& page = pages.pages[0];
  EXPECT_EQ(text(page, "Seite 1").y, text(page, "Baugrube").y);

  // Outline: the contents entry, the level-1 headings at the top, level 2 below them.
  std::vector<std::pair<std::string, int>> outline;
  for (const OliOutlineEntry& e : pages.outline) outline.push_back({e.text, e.parent});
  EXPECT_EQ(outline, (std::vector<std::pair<std::string, int>>{{"Baugrube Nord", -1},
                                                               {"1. Eingabedaten", -1},
                                                               {"1.1. Bodenkennwerte", 1},
                                                               {"2. Systemskizze", -1},
                                                               {"2.1. Ergebnisse", 3}}));

  // Reading order down the page.
  const double order[] = {text(page, "Eingabedaten").y,
                          text(page, "Bodenkennwerte").y,
                          text(page, "Schichten und Wasserstände").y,
                          text(page, "    55.75").y,
                          text(page, "Systemskizze").y,
                          text(page, "Ergebnisse").y};
  EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));

  // Heading texts stand at their tab (1.14 cm); the text below starts under them.
  EXPECT_NEAR(text(page, "Eingabedaten").x, kOliPageLeft + 1.14, 1e-9);
  EXPECT_NEAR(text(page, "Wichte des Bodens γ = 19,0 kN/m").x, kOliPageLeft + 1.14, 1e-9);

  // Table cells in the character grid: the bold cell of row 4 begins after 23 characters.
  const OliItem& row4 = text(page, "   4    -7.50    n.e.  ");
  const OliItem& bold = text(page, "    55.75");
  EXPECT_EQ(bold.font, kOliFontMono | kOliFontBold);
  EXPECT_NEAR(bold.x - row4.x, 23 * kOliCharWidth, 1e-3);
  EXPECT_DOUBLE_EQ(bold.y, row4.y);

  // "!!" of the failed check: on the line of its text, at the right edge of the text area.
  const OliItem& check = text(page, "Nachweis der Einbindetiefe: 0,95 ≤ 1,00");
  const OliItem& mark = text(page, "!!");
  EXPECT_NEAR(mark.y, check.y, 1e-9);
  EXPECT_NEAR(mark.x, kOliPageLeft + kOliTextWidth, 1e-9);

  // The figure (window 8 cm by 7 cm at scale 1) between its heading and the next heading.
  const double top = text(page, "Systemskizze").y, bottom = text(page, "Ergebnisse").y;
  double ymin = 1e9, ymax = -1e9, xmin = 1e9, xmax = -1e9;
  for (const OliItem& it : page.items) {
    if (it.kind == OliItemKind::Text || it.points.empty()) continue;
    for (std::size_t k = 0; k + 1 < it.points.size(); k += 2) {
      if (it.points[k + 1] <= top || it.points[k + 1] >= bottom) continue;
      xmin = std::min(xmin, it.points[k]);
      xmax = std::max(xmax, it.points[k]);
      ymin = std::min(ymin, it.points[k + 1]);
      ymax = std::max(ymax, it.points[k + 1]);
    }
  }
  EXPECT_NEAR(xmin, kOliPageLeft + 1.14, 1e-9);
  EXPECT_NEAR(xmax - xmin, 8, 1e-9);
  EXPECT_NEAR(ymax - ymin, 7.15, 1e-9);  // the ticks of the dimension reach 0.15 below
  EXPECT_LT(ymax, bottom - 0.2);
  // The rotated text of the figure and its anchor: centred on (2.3, -2.5).
  const OliItem& wall = text(page, "Spundwand");
  EXPECT_NEAR(wall.angle, 90, 1e-4);
}

TEST(Layout, RecordsMoveKeepRoomAndBreakPages) {
  const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  // 70 lines of 0.38 cm are more than the 25.9 cm of a page.
  OliPages p = lay_out(para + rows(70, "Zeile ") + end);
  ASSERT_EQ(p.pages.size(), 2u);
  EXPECT_EQ(texts(p.pages[1], "Zeile 1").size(), 0u);
  EXPECT_NEAR(text(p.pages[0], "Zeile 2").y - text(p.pages[0], "Zeile 1").y, 0.38, 1e-9);

  // Keeping room: 3 cm are not left after 62 lines (23.56 cm), one line would be.
  p = lay_out(para + rows(62, "Zeile ") + end + "#LAYOUT_RESERVE 3.000\n" + para + " Kopf\n" + end);
  ASSERT_EQ(p.pages.size(), 2u);
  EXPECT_EQ(texts(p.pages[1], "Kopf").size(), 1u);
  p = lay_out(para + rows(10, "Zeile ") + end + "#LAYOUT_RESERVE 3.000\n" + para + " Kopf\n" + end);
  EXPECT_EQ(p.pages.size(), 1u);

  // A page break asked for, an empty page is not started twice.
  p = lay_out(para + " a\n" + end + "#NEWPAGE\n#NEWPAGE\n" + para + " b\n" + end);
  EXPECT_EQ(p.pages.size(), 2u);

  // Moving the position by a distance, upwards at most to the top of the text area.
  p = lay_out(para + " a\n" + end + "#LAYOUT_YPOS 1 1.000\n" + para + " b\n" + end +
              "#LAYOUT_YPOS 1 -50.000\n" + para + " c\n" + end);
  EXPECT_NEAR(text(p.pages[0], "b").y - text(p.pages[0], "a").y, 1.38, 1e-9);
  EXPECT_NEAR(text(p.pages[0], "c").y, text(p.pages[0], "a").y, 1e-9);
}

TEST(Layout, HeadingStaysWithWhatFollowsIt) {
  const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  const std::string heading =
      "#LAYOUT_RESERVE 3.000\n#LAYOUT_BOOKMARK 16 \xAE"
      "Kapitel\xAF\n" +
      para + " Kapitel\n" + end;
  const std::string figure = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n -1\n";
  // After 60 lines (24.8 cm) the 3 cm kept are there, but not the 5 cm of the figure.
  const OliPages p =
      lay_out(para + rows(60, "Text ") + end + heading + "#LAYOUT_YPOS 1 0.500\n" + figure);
  ASSERT_EQ(p.pages.size(), 2u);
  EXPECT_TRUE(texts(p.pages[0], "Kapitel").empty());
  const OliItem& title = text(p.pages[1], "Kapitel");
  EXPECT_NEAR(title.y, kOliPageTop + 0.75 * 0.38, 1e-9);
  // The distance the list asked for stays between the heading and the figure.
  const OliItem& line = p.pages[1].items.back();
  ASSERT_EQ(line.kind, OliItemKind::Line);
  EXPECT_NEAR(line.points[3], kOliPageTop + 0.38 + 0.5, 1e-9);
  ASSERT_EQ(p.outline.size(), 1u);
  EXPECT_EQ(p.outline[0].page, 1);
  EXPECT_NEAR(p.outline[0].y, kOliPageTop, 1e-9);
}

// The page index holding a text, -1 when none does.
int page_of(const OliPages& p, const std::string& utf8) {
  for (std::size_t k = 0; k < p.pages.size(); ++k)
    if (!texts(p.pages[k], utf8).empty()) return static_cast<int>(k);
  return -1;
}

// A heading that would stay alone at the foot of the page moves on with the first line of
// what follows it (the page filled with 66 or 67 lines of 0.38 cm to 27.08 or 27.46 cm of
// the 27.9 cm where the text area ends).
TEST(Layout, HeadingsCaptionsAndTitlesMoveOnWithTheFirstLineAfterThem) {
  const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  auto fill = [&](int n) { return para + rows(n, "Text ") + end; };
  const std::string kept = "#LAYOUT_RESERVE 0.500\n";
  const std::string table =
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n  z   e\n  m   kN\n" + rows(8, "   ") +
      "#END_OF_TEXT\n";
  const std::string titled =
      "#SHOWTABLE\n 1 0 0\n Titel der Tabelle\n 1 1 -1 -1 1\n 5.000000\n  z   e\n  m   kN\n" +
      rows(8, "   ") + "#END_OF_TEXT\n";
  struct Case {
    const char* what;
    int filled;
    std::string list;
    std::vector<std::string> moved;  // on the second page
  } cases[] = {
      // A chapter heading before its first section heading: both move with the table.
      {"chain", 66, kept + para + " Kapitel\n" + end + "#LAYOUT_YPOS 1 0.100\n" + kept +
                    para + " \xCEH\xCE@Abschnitt\xCEr\n" + end + table,
       {"Kapitel", "Abschnitt", " z   e"}},
      // A heading marked as one, without kept room, before a paragraph.
      {"marked", 67, para + " \xCEH\xCE@" "Abschnitt\xCEr\n" + end + para + rows(4, "Satz ") + end,
       {"Abschnitt", "Satz 1"}},
      // A single line before a table is its caption.
      {"caption", 67, para + " LK 5, Aktivseite\n" + end + "#LAYOUT_YPOS 1 0.100\n" + table,
       {"LK 5, Aktivseite", " z   e"}},
      // A table's title stays with its column head.
      {"title", 66, titled, {"Titel der Tabelle", " z   e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OliPages p = lay_out(fill(c.filled) + c.list);
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(page_of(p, "Text " + std::to_string(c.filled)), 0);
    for (const std::string& t : c.moved) EXPECT_EQ(page_of(p, t), 1) << t;
  }
  // A chain's bookmark goes with it.
  const OliPages p = lay_out(fill(66) + kept + "#LAYOUT_BOOKMARK 16 \xAE" "Kapitel\xAF\n" + para +
                             " Kapitel\n" + end + kept + para + " Abschnitt\n" + end + table);
  ASSERT_EQ(p.outline.size(), 1u);
  EXPECT_EQ(p.outline[0].page, 1);
  // A single line before text is no caption: it stays, and the text runs on.
  const OliPages q = lay_out(fill(67) + para + " Eine Zeile\n" + end + para + rows(8, "Satz ") + end);
  EXPECT_EQ(page_of(q, "Eine Zeile"), 0);
  EXPECT_EQ(page_of(q, "Satz 1"), 1);
}

// The min/max lines never start a page alone: the last row goes with them, under the
// repeated column head.
TEST(Layout, MinMaxLinesStayWithTheLastRowUnderTheHead) {
  const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  // Text to 25.56 cm: the head and 4 rows fit (2.16 cm), not the rule and the two foot
  // lines after them (0.82 cm); text to 26.32 cm: the head and the one row fit, not the foot.
  for (int filled : {62, 64}) {
    SCOPED_TRACE(filled);
    const OliPages p =
        lay_out(para + rows(filled, "Text ") + end +
                "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1 0 0 0 0 0 0 2 2\n 5.000000\n  z   e\n  m   kN\n" +
                (filled == 62 ? rows(4, "   ") : rows(1, "   ")) + " min 1\n max 4\n#END_OF_TEXT\n");
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(page_of(p, filled == 62 ? "   3" : "Text 64"), 0);
    EXPECT_EQ(page_of(p, filled == 62 ? "   4" : "   1"), 1);
    EXPECT_EQ(page_of(p, "min 1"), 1);
    EXPECT_EQ(page_of(p, "max 4"), 1);
    EXPECT_LT(text(p.pages[1], " z   e").y, text(p.pages[1], "min 1").y);
  }
}

// The lines of text right under a table (the resultants under an earth-pressure table) never
// open a page alone: the last row goes with them under the repeated column head, or a table
// of a single row goes whole. A text that fits below the table stays where it is.
TEST(Layout, TextUnderATableTakesItsLastRowAlong) {
  const std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  const std::string results = para + " Horizontale Erddruckkraft\n Vertikale Erddruckkraft\n"
                              " Erddruckkraft\n Angriffspunkt\n" + end;
  auto table = [](int n) {
    return "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n  z   e\n  m   kN\n" +
           rows(n, "   ") + "#END_OF_TEXT\n";
  };
  struct Case {
    int filled, rows;
    bool moves;               // the resultants go to the second page
    const char* stays;        // the last text on the first page
  } cases[] = {
      // Text to 25.18 cm, the head and 4 rows to 27.34 cm: 4 lines of text do not fit.
      {61, 4, true, "   3"},
      // One row only: the table goes whole.
      {64, 1, true, "Text 64"},
      // Text to 22.14 cm: the table and the 4 lines fit.
      {53, 4, false, "Angriffspunkt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filled);
    const OliPages p = lay_out(para + rows(c.filled, "Text ") + end + table(c.rows) +
                               "#LAYOUT_YPOS 1 -0.300\n" + results);
    ASSERT_EQ(p.pages.size(), c.moves ? 2u : 1u);
    EXPECT_EQ(page_of(p, c.stays), 0);
    if (!c.moves) continue;
    EXPECT_EQ(page_of(p, "   " + std::to_string(c.rows)), 1);
    EXPECT_EQ(page_of(p, "Horizontale Erddruckkraft"), 1);
    // Under the column head, the row above the text.
    EXPECT_LT(text(p.pages[1], " z   e").y, text(p.pages[1], "   " + std::to_string(c.rows)).y);
    EXPECT_LT(text(p.pages[1], "   " + std::to_string(c.rows)).y,
              text(p.pages[1], "Horizontale Erddruckkraft").y);
    EXPECT_EQ(texts(p.pages[1], " z   e").size(), 1u);
  }
}

TEST(Layout, TwoTablesSideBySideThenBelowBoth) {
  const std::string a = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + rows(3, "links ") + "#END_OF_TEXT\n";
  const std::string b = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + rows(6, "rechts ") + "#END_OF_TEXT\n";
  for (const char* store : {"#LAYOUT_STOREY 4\n", "#SETYPOS\n768 1\n"}) {
    const bool older = store[1] == 'S';
    const OliPages p = lay_out(std::string(store) + a +
                               (older ? "#SETMARGINS\n257 9.5 0\n#SETYPOS\n1024 1\n"
                                      : "#LAYOUT_RESTOREY 4\n#LAYOUT_MARGINS 65537 9.500 0.000\n") +
                               b +
                               (older ? "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"
                                      : "#LAYOUT_YPOS 4 0.000\n#LAYOUT_MARGINS 1 0.000 0.000\n") +
                               "#SHOWTEXT\n darunter\n#END_OF_TEXT\n");
    ASSERT_EQ(p.pages.size(), 1u);
    const OliPage& page = p.pages[0];
    EXPECT_DOUBLE_EQ(text(page, "rechts 1").y, text(page, "links 1").y) << store;
    EXPECT_NEAR(text(page, "rechts 1").x, kOliPageLeft + 9.5, 1e-9) << store;
    EXPECT_GT(text(page, "darunter").y, text(page, "rechts 6").y) << store;
    EXPECT_NEAR(text(page, "darunter").x, kOliPageLeft, 1e-9) << store;
  }
}

// Margins in characters: mode 0x80001 sets the second table beside the widest one since the
// stored position (its 10 characters of 0.18 cm and a gap of 1.5), mode 1 goes back.
TEST(Layout, MarginsInCharactersPlaceATableBesideTheWidest) {
  const std::string a = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 1234567890\n kurz\n#END_OF_TEXT\n";
  const std::string b = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n rechts\n#END_OF_TEXT\n";
  const OliPages p = lay_out("#LAYOUT_MARGINSCHAR 1 2.000 0 0 0\n#LAYOUT_STOREY 8\n" + a +
                             "#LAYOUT_RESTOREY 8\n#LAYOUT_MARGINSCHAR 524289 1.500 7 0 7\n" + b +
                             "#LAYOUT_MARGINSCHAR 1 0.000 0 0 0\n#LAYOUT_YPOS 4 0.000\n"
                             "#SHOWTEXT\n darunter\n#END_OF_TEXT\n");
  ASSERT_EQ(p.pages.size(), 1u);
  const OliPage& page = p.pages[0];
  EXPECT_NEAR(text(page, "1234567890").x, kOliPageLeft + 2 * kOliCharWidth, 1e-9);
  EXPECT_DOUBLE_EQ(text(page, "rechts").y, text(page, "1234567890").y);
  EXPECT_NEAR(text(page, "rechts").x, kOliPageLeft + (2 + 10 + 1.5) * kOliCharWidth, 1e-9);
  EXPECT_NEAR(text(page, "darunter").x, kOliPageLeft, 1e-9);
  EXPECT_GT(text(page, "darunter").y, text(page, "kurz").y);
}

// A table that would not fit beside the widest one (here its long title line) goes below
// everything written since the stored position, at the margin it had before.
TEST(Layout, ATableWithoutRoomBesideGoesBelow) {
  const std::string title(80, 'T');
  const std::string a = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n links\n#END_OF_TEXT\n"
                        "#SHOWTABLE\n 0 0 1\n " + title + "\n 0 0 -1 -1\n#END_OF_TEXT\n";
  const std::string b = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n rechts " + std::string(30, 'r') +
                        "\n#END_OF_TEXT\n";
  const OliPages p = lay_out("#LAYOUT_STOREY 8\n" + a +
                             "#LAYOUT_RESTOREY 8\n#LAYOUT_MARGINSCHAR 524289 1.500 7 0 7\n" + b);
  ASSERT_EQ(p.pages.size(), 1u);
  const OliPage& page = p.pages[0];
  const OliItem& right = text(page, "rechts " + std::string(30, 'r'));
  EXPECT_NEAR(right.x, kOliPageLeft, 1e-9);
  EXPECT_GT(right.y, text(page, title).y);
}

// The summary of a wall with 20 stages: a first column of 34 characters and 20 columns of 8,
// 194 characters where the text area holds 94. It is shown in bands of whole columns, each
// starting with the row names, and nothing runs past the right edge of the text area.
TEST(Layout, TableWiderThanTheColumnIsShownInBandsOfWholeColumns) {
  std::string tabs, head = std::string(34, ' '), row = "  Nachweis" + std::string(24, ' ');
  for (int j = 1; j <= 20; ++j) {
    char cell[16];
    tabs += " " + std::to_string(26 + 8 * j) + ".000000";
    std::snprintf(cell, sizeof cell, "%8s", ("A" + std::to_string(j)).c_str());
    head += cell;
    std::snprintf(cell, sizeof cell, "%8d", 1000 + j);
    row += cell;
  }
  const OliPages p = lay_out("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 20\n" + tabs + "\n" + head + "\n" +
                             row + "\n#END_OF_TEXT\n");
  ASSERT_EQ(p.pages.size(), 1u);
  const OliPage& page = p.pages[0];
  double right = 0;
  std::string all;
  int names = 0;
  for (const OliItem& it : page.items) {
    if (it.kind != OliItemKind::Text || it.y < kOliPageTop) continue;
    right = std::max(right, it.x + kOliCharWidth * static_cast<double>(it.text.size()));
    all += it.text + "|";
    names += it.text.find("Nachweis") != std::string::npos;
  }
  EXPECT_LE(right, kOliPageLeft + kOliTextWidth + 1e-6) << all;
  EXPECT_GE(names, 2) << all;  // the row names start every band
  for (int j = 1; j <= 20; ++j) {
    EXPECT_NE(all.find(std::to_string(1000 + j)), std::string::npos) << j << " " << all;
    EXPECT_NE(all.find("A" + std::to_string(j)), std::string::npos) << j << " " << all;
  }
}

TEST(Layout, LongTableRepeatsItsHeadOnTheNextPage) {
  const OliPages p = lay_out(
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n  Nr   Wert\n"
      "       kN\n" +
      rows(120, "   ") + "#END_OF_TEXT\n");
  ASSERT_EQ(p.pages.size(), 2u);
  const OliItem& head = text(p.pages[1], " Nr   Wert");
  const OliItem& unit = text(p.pages[1], "      kN");
  EXPECT_NEAR(head.y, kOliPageTop + 0.27, 1e-9);
  EXPECT_NEAR(unit.y - head.y, 0.36, 1e-9);
  // Every row is there exactly once.
  int found = 0;
  for (int k = 1; k <= 120; ++k)
    found += static_cast<int>(texts(p.pages[0], "   " + std::to_string(k)).size() +
                              texts(p.pages[1], "   " + std::to_string(k)).size());
  EXPECT_EQ(found, 120);
}

TEST(Layout, ParagraphsWrapInsideTheColumnAndTabsJumpToTheirStops) {
  std::string words;
  for (int k = 0; k < 60; ++k) words += "Wort" + std::to_string(k) + " ";
  const OliPages p =
      lay_out("#LAYOUT_MARGINS 1 2.000 3.000\n\n#SHOWPARA\n0x40\n4\n0x0 1\n1 6\n-1\n " + words +
              "\n A\xCEtB\n#END_OF_TEXT\n0x0\n-1\n");
  ASSERT_EQ(p.pages.size(), 1u);
  OliMeasure m;
  double lowest = 0;
  for (const OliItem& it : p.pages[0].items) {
    if (it.kind != OliItemKind::Text || it.y < kOliPageTop) continue;
    EXPECT_GE(it.x, kOliPageLeft + 2 - 1e-9) << it.text;
    EXPECT_LE(it.x + m.width(it.text, it.font, it.size), kOliPageLeft + kOliTextWidth - 3 + 1e-6)
        << it.text;
    lowest = std::max(lowest, it.y);
  }
  EXPECT_GT(lowest, kOliPageTop + 3 * 0.38);  // wrapped over several lines
  EXPECT_NEAR(text(p.pages[0], "B").x, kOliPageLeft + 2 + 6, 1e-9);

  // A paragraph's own margins (1.5 cm; 10 characters of 0.18 cm) add to the page's.
  const OliPages q =
      lay_out("#LAYOUT_MARGINS 1 2.000 3.000\n\n#SHOWPARA\n0x20\n4\n1 1.5 2 10\n-1\n " + words +
              "\n#END_OF_TEXT\n0x0\n-1\n");
  for (const OliItem& it : q.pages[0].items) {
    if (it.kind != OliItemKind::Text || it.y < kOliPageTop) continue;
    EXPECT_NEAR(it.x, kOliPageLeft + 3.5, 1e-9) << it.text;
    EXPECT_LE(it.x + m.width(it.text, it.font, it.size), kOliPageLeft + kOliTextWidth - 4.8 + 1e-6);
  }
}

// The text block of the literature list ("#SHOWTABLE 0 0 n", its lines as title lines)
// wraps at the margin: every word is on the page inside the column, in order, and a line
// after the first starts under the text after its mark "[n]"; a word wider than the column
// is broken between characters. A line that fits stays one item, its blanks kept.
TEST(Layout, TextBlockLinesWrapAtTheMarginWithoutLosingText) {
  // As shown: the reader takes the blank that starts every line of the list away.
  const std::string long_entry =
      " [1] DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende "
      "Regelungen zu DIN EN 1997-1, Ausgabe Dezember 2010";
  const std::string long_word(120, 'x');
  const OliPages p = lay_out("#LAYOUT_MARGINS 1 2.000 1.000\n#SHOWTABLE\n 0 0 3\n " +
                             Utf8_To_Cp850(long_entry) + "\n  [2]   kurz\n " + long_word +
                             "\n0 0 -1 -1\n#END_OF_TEXT\n");
  ASSERT_EQ(p.pages.size(), 1u);
  OliMeasure m;
  std::string joined;
  std::vector<const OliItem*> lines;
  for (const OliItem& it : p.pages[0].items) {
    if (it.kind != OliItemKind::Text || it.y < kOliPageTop) continue;
    EXPECT_GE(it.x, kOliPageLeft + 2 - 1e-9) << it.text;
    EXPECT_LE(it.x + m.width(it.text, it.font, it.size), kOliPageLeft + kOliTextWidth - 1 + 1e-6)
        << it.text;
    if (!lines.empty()) {
      EXPECT_GT(it.y, lines.back()->y) << it.text;
    }
    lines.push_back(&it);
    joined += (joined.empty() || (it.text.front() == 'x' && joined.back() == 'x') ? "" : " ") + it.text;
  }
  ASSERT_GE(lines.size(), 5u);
  const std::string expected = long_entry + " " + " [2]   kurz" + " " + long_word;
  EXPECT_EQ(joined, expected);
  EXPECT_NEAR(lines[1]->x, kOliPageLeft + 2 + m.width(" [1] ", lines[0]->font, lines[0]->size),
              1e-9);
  EXPECT_EQ(texts(p.pages[0], " [2]   kurz").size(), 1u);
}

TEST(Layout, NotesAreShownWhereTheyStand) {
  const OliPages p = lay_out("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile 1\n Zeile 2");
  const OliItem& row = text(p.pages[0], "Zeile 2");
  const OliItem* note = nullptr;
  for (const OliItem& it : p.pages[0].items)
    if (it.kind == OliItemKind::Text && it.text.find("beschädigt") != std::string::npos) note = &it;
  ASSERT_NE(note, nullptr);
  EXPECT_GT(note->y, row.y);
  EXPECT_GT(note->colour.r, 0.5);
}

}  // namespace
