// Print-list renderer: reading the mark-up into the document model. The fixture liste.oli
// was written by the program's own print-list writers (headings, paragraphs, the table
// writer, the figure writer and the page-layout calls), with a few figure lines in the
// shapes other subsystems write (no leading blank, a polygon over several lines, symbols).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oliview/document.h"
#include "platform/oliview/reader_internal.h"
#include "platform/text/cp850.h"
#include "support.h"

namespace {


// Parses mark-up held in memory with default options, so a case can be written as a literal and
// needs no file of its own.
OliDocument read_text(const std::string& text) {
  return Oli_Read_Document_Text(text, ".", OliReadOptions{});
}

// Gives one entry per block in document order, notes included, so a comparison with an expected
// list fixes both the number and the order of the blocks.
std::vector<OliBlockKind> kinds(const OliDocument& doc) {
  std::vector<OliBlockKind> out;
  for (const OliBlock& b : doc.blocks) out.push_back(b.kind);
  return out;
}

// The reader reports trouble as Note blocks inside the document, so an empty result here is how a
// test states that nothing was reported.
std::vector<std::string> notes(const OliDocument& doc) {
  std::vector<std::string> out;
  for (const OliBlock& b : doc.blocks)
    if (b.kind == OliBlockKind::Note) out.push_back(b.text);
  return out;
}

// The pointer leads into doc.blocks and holds only while the document lives and its blocks stay
// unchanged. The result is null when the document has no block of that kind.
const OliBlock* first(const OliDocument& doc, OliBlockKind kind) {
  for (const OliBlock& b : doc.blocks)
    if (b.kind == kind) return &b;
  return nullptr;
}

// In CP850 the lead character ╬ is the byte 0xCE, so the cases written with _cp and those with a
// raw \xCE exercise the same mark-up. Each case compares the runs one by one but of the inline
// objects only their number.
TEST(InlineMarkup, PairsSwitchStylesTabsAndObjects) {
  struct Case {
    std::string line;
    std::vector<OliRun> runs;
    std::size_t objects;
  };
  // Switches without text between them add up on one run: "╬b╬_GZ 1A" gives a single run that is
  // bold and emphasised. A tab starts a new run that carries the tab flag itself, as "Boden" does
  // after "1.1.". An object leaves its neighbours joined: the blanks around the two objects in the
  // "a … b" case meet as three.
  const Case cases[] = {
      {"╬bNachweis erfüllt╬r ok"_cp,
       {{"Nachweis erfüllt"_cp, kOliBold, false}, {" ok", 0, false}},
       0},
      {"cm╬/2"_cp, {{"cm", 0, false}, {"2", kOliRaised, false}}, 0},
      {"A╬\\b╬r"_cp, {{"A", 0, false}, {"b", kOliLowered, false}}, 0},
      {"©╬Tdom╬r"_cp, {{"©"_cp, 0, false}, {"dom", kOliLowered, false}}, 0},
      {"╬b╬_GZ 1A╬r"_cp, {{"GZ 1A", kOliBold | kOliEmphasis, false}}, 0},
      {"╬H╬@1.1.╬tBoden╬r"_cp, {{"1.1.", kOliHeading, false}, {"Boden", kOliHeading, true}}, 0},
      {"╬u╬s x╬r"_cp, {{" x", kOliUnderline, false}}, 0},
      // Inline objects show nothing; the blank before them stays text.
      {" 139.50 ╬{╬L 0 -1 -1 0.000000 0.000000 }"_cp, {{" 139.50 ", 0, false}}, 1},
      {"a ╬{╬R 5 1.0 3.0 0.2 0.8 } ╬{╬R0xf00} b"_cp, {{"a   b", 0, false}}, 2},
      // A pair cut at the end of the line and an unclosed object end the text quietly.
      {"abc\xCE", {{"abc", 0, false}}, 0},
      {"abc\xCE{\xCEL 0 -1", {{"abc", 0, false}}, 1},
  };
  for (const Case& c : cases) {
    // The parser carries the style on through this variable, so it starts at 0 for each case.
    // Otherwise a line without ╬r, such as "cm╬/2", would hand its raised style to the next case.
    unsigned style = 0;
    const OliTextLine line = Oli_Parse_Text_Line(c.line, &style);
    // This has to be an ASSERT: with fewer runs than expected the loop below would index past the
    // end of line.runs.
    ASSERT_EQ(line.runs.size(), c.runs.size()) << Cp850_To_Utf8(c.line);
    for (std::size_t k = 0; k < c.runs.size(); ++k) {
      EXPECT_EQ(line.runs[k].text, c.runs[k].text) << Cp850_To_Utf8(c.line);
      EXPECT_EQ(line.runs[k].style, c.runs[k].style) << Cp850_To_Utf8(c.line);
      EXPECT_EQ(line.runs[k].tab, c.runs[k].tab) << Cp850_To_Utf8(c.line);
    }
    EXPECT_EQ(line.objects.size(), c.objects) << Cp850_To_Utf8(c.line);
  }
  unsigned style = 0;
  // An object's number may follow its letter without a blank and in hexadecimal: 0xf00 is 15 * 256
  // = 3840.
  const OliTextLine shading = Oli_Parse_Text_Line(" \xCE{\xCER0xf00} ", &style);
  ASSERT_EQ(shading.objects.size(), 1u);
  EXPECT_EQ(shading.objects[0].kind, 'R');
  EXPECT_EQ(shading.objects[0].values, std::vector<double>{3840});
}

// Both calls share one style variable, which is the only link between the two lines. The first
// line leaves it bold, the second starts bold and sets it back to 0 at its ╬r.
TEST(InlineMarkup, AttributesCarryOverLinesUntilReset) {
  unsigned style = 0;
  // The literal is split after \xCE because b, f and e are hexadecimal digits, and a hexadecimal
  // escape takes in every such digit that follows it.
  Oli_Parse_Text_Line(
      "\xCE"
      "bfett",
      &style);
  EXPECT_EQ(style, kOliBold);
  const OliTextLine next = Oli_Parse_Text_Line("weiter\xCEr normal", &style);
  // The reset stands behind "weiter", so this run still has the style brought over from the line
  // before, while the variable already holds the state at the line's end.
  EXPECT_EQ(next.runs[0].style, kOliBold);
  EXPECT_EQ(style, 0u);
}

TEST(Reader, FixtureOfTheWritersReadsBlockByBlock) {
  const OliDocument doc = Oli_Read_Document(Fixture_Path("oliview", "liste.oli"), OliReadOptions{});
  EXPECT_TRUE(notes(doc).empty());
  const OliBlock* contents = first(doc, OliBlockKind::Contents);
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->text, "Baugrube Nord");

  // Headings: a paragraph with the number and a tab, and a bookmark record before it.
  std::vector<std::string> bookmarks, headings;
  // A heading is told from other paragraphs by its single tab stop, so any paragraph added to the
  // fixture with exactly one tab stop would turn up in this list too.
  for (const OliBlock& b : doc.blocks) {
    if (b.kind == OliBlockKind::Layout && b.what == "BOOKMARK" && !b.text.empty())
      bookmarks.push_back(b.text);
    if (b.kind == OliBlockKind::Paragraph && b.paragraph.tabs.size() == 1)
      headings.push_back(Oli_Plain_Text(b.paragraph.lines.at(0)));
  }
  // Four bookmarks face five headings: the third-level heading 1.1.1 has none. Bookmark texts keep
  // their mark-up bytes, while the headings are compared as plain text.
  EXPECT_EQ(bookmarks, (std::vector<std::string>{"\xCE@1. Eingabedaten", "\xCE@1.1. Bodenkennwerte",
                                                 "\xCE@2. Systemskizze", "\xCE@2.1. Ergebnisse"}));
  EXPECT_EQ(headings, (std::vector<std::string>{"1. Eingabedaten", "1.1. Bodenkennwerte",
                                                "1.1.1. Schichten und Wasserstände"_cp,
                                                "2. Systemskizze", "2.1. Ergebnisse"}));
  // The first paragraph of the list is the heading "1. Eingabedaten", so these values are the
  // format of a top-level heading.
  const OliBlock* level1 = first(doc, OliBlockKind::Paragraph);
  EXPECT_EQ(level1->paragraph.style, 5);
  EXPECT_DOUBLE_EQ(level1->paragraph.spaceAfter, 0.1);
  EXPECT_EQ(level1->paragraph.tabs[0].unit, 1);
  EXPECT_DOUBLE_EQ(level1->paragraph.tabs[0].position, 1.14);

  // The table: tab line, one heading and one unit line, four rows and the sum row.
  const OliBlock* table = first(doc, OliBlockKind::Table);
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->cut);
  EXPECT_EQ(table->table.tabs, (std::vector<double>{5, 14, 23}));
  ASSERT_EQ(table->table.headings.size(), 1u);
  ASSERT_EQ(table->table.units.size(), 1u);
  ASSERT_EQ(table->table.body.size(), 5u);
  EXPECT_EQ(Oli_Plain_Text(table->table.body[2]), "   3    -5.00      \xEC       41.00");
  // Index 4 is the sum row, the last of the five. Its object is counted apart and is no part of
  // the row's text.
  EXPECT_EQ(table->table.body[4].objects.size(), 1u);
  EXPECT_EQ(table->table.body[4].runs[0].text.substr(0, 5), "   \xB2 ");

  // The figure: its window and the commands as the writers put them.
  const OliBlock* figure = first(doc, OliBlockKind::Figure);
  ASSERT_NE(figure, nullptr);
  EXPECT_FALSE(figure->cut);
  const OliFigure& f = figure->figure;
  EXPECT_EQ(f.size, -1);
  // The window is a plain array of four values; the pointer pair turns it into a vector so that
  // all four are compared at once.
  EXPECT_EQ(std::vector<double>(f.window, f.window + 4), (std::vector<double>{0, 8, -6, 1}));
  std::vector<int> codes;
  for (const OliFigureCommand& c : f.commands) codes.push_back(c.code);
  // The checks below address commands by their index in this list: 1 and 25 are code 18, 11 is
  // code 38, 13 is code 2, and 26 and 27 are code 34. A command added to the fixture shifts all
  // indices behind it.
  EXPECT_EQ(codes, (std::vector<int>{20, 18, 50, 1,  50, 1,  1, 1, 1, 38, 1,  38, 13, 2,
                                     9,  14, 10, 6,  16, 23, 4, 1, 1, 1,  9,  18, 34, 34,
                                     13, 30, 52, 20, 24, 1,  1, 1, 1, 14, 10, 31, 53}));
  // at() throws on an index beyond the list, which fails the test. That matters because the
  // comparison of the codes above is only an EXPECT and lets the test run on with a shorter list.
  auto command = [&](std::size_t k) { return f.commands.at(k); };
  auto numbers = [&](std::size_t k) {
    const OliNumbers& n = f.commands.at(k).numbers;
    return std::vector<double>(n.begin(), n.end());
  };
  // The point count is kept as the first number, so four points give 1 + 4 * 2 = 9 numbers.
  // Command 25 with its three points has 1 + 3 * 2 = 7 in the same way.
  EXPECT_EQ(command(1).numbers.size(), 9u);  // " 18 4" and four points
  EXPECT_EQ(numbers(25),
            (std::vector<double>{3, 5, -1, 6, -1, 5.5, -0.2}));  // over 4 lines
  EXPECT_EQ(command(13).text, "Sand, \xC0 = 19 kN/m\xFA");
  EXPECT_EQ(command(26).text, "Okay_Box");
  EXPECT_EQ(command(27).text, "Unbekannt");
  EXPECT_EQ(numbers(11), (std::vector<double>{0, 0}));  // the solid dash "0   0"
}

TEST(Reader, FigureLinesReadAsTokensWhateverTheirShape) {
  // This is the shortest head of a figure: no titles or captions, the size -1 and the window 0 10
  // 0 5. The commands follow directly behind it.
  const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n";
  // All three shapes hold the same three commands and differ only in blanks and line breaks. The 3
  // after code 18 announces three points, so six more numbers belong to it on whichever lines they
  // stand. A text lies between the bytes 0xAE and 0xAF and keeps its inner blanks.
  const std::string shapes[] = {
      " 1  1.0 2.0 3.0 4.0\n 9 1 1 1 1 210 \xAEtext mit Blanks\xAF\n 18 3 0 0 1 0 1 1 \n -1\n",
      "1 1.0 2.0 3.0 4.0\n9 1 1 1 1 210 \xAEtext mit Blanks\xAF\n18 3\n0 0\n1 0\n1 1\n-1\n",
      "  1 1.0 2.0\n 3.0 4.0\n 9 1 1\n 1 1 210 \xAEtext mit Blanks\xAF\n 18 3 0 0  1 0  1 1\n\n "
      "-1\n",
  };
  for (const std::string& s : shapes) {
    const OliDocument doc = read_text(head + s);
    ASSERT_EQ(doc.blocks.size(), 1u) << s;
    const OliFigure& f = doc.blocks[0].figure;
    ASSERT_EQ(f.commands.size(), 3u) << s;
    const auto numbers = [&](std::size_t k) {
      return std::vector<double>(f.commands[k].numbers.begin(), f.commands[k].numbers.end());
    };
    EXPECT_EQ(numbers(0), (std::vector<double>{1, 2, 3, 4})) << s;
    EXPECT_EQ(f.commands[1].text, "text mit Blanks") << s;
    EXPECT_EQ(numbers(2), (std::vector<double>{3, 0, 0, 1, 0, 1, 1})) << s;
  }
  // Unknown codes are passed over with their line; code 0 ends a figure as " -1" does.
  const OliDocument doc = read_text(head +
                                    " 99 1 2 3 \xAE"
                                    "x\xAF\n 21 1\n 2 1 1 \xAE"
                                    "a\xAF\n0\n#NEWPAGE\n");
  ASSERT_EQ(doc.blocks.size(), 2u);
  // Code 99 goes with its numbers and its text, so 21 and 2 are the two commands left. Had the
  // skipping run beyond the line, 21 would be missing too.
  EXPECT_EQ(doc.blocks[0].figure.commands.size(), 2u);
  EXPECT_FALSE(doc.blocks[0].cut);
  EXPECT_EQ(doc.blocks[1].what, "NEWPAGE");
}

// The two "Lastfall" lines belong to the head and the title to the captions. The 1234 after the
// last count line is the size, then comes the window line, and only " 1 0 0 1 1" is a command.
TEST(Reader, CaptionsStripHeadAndSizeOfAFigure) {
  const OliDocument doc = read_text(
      "#STRIPEGRAFIC\n1 0 4\n Lastfall 1\n Lastfall 2\n 0 1 0\n \xCEH\xCE_Titel\xCEr\n 0 0 0\n"
      "1234\n20.0 -20.0 30.0 -30.0\n 1 0 0 1 1\n -1\n");
  ASSERT_EQ(doc.blocks.size(), 1u);
  const OliFigure& f = doc.blocks[0].figure;
  EXPECT_EQ(f.head.size(), 2u);
  ASSERT_EQ(f.captions.size(), 1u);
  EXPECT_EQ(f.captions[0].runs[0].style, kOliHeading | kOliEmphasis);
  EXPECT_EQ(f.size, 1234);
  EXPECT_EQ(f.commands.size(), 1u);
}

TEST(Reader, ParagraphChainKeepsEachFormat) {
  // Two paragraphs of one chain: the second with a space, margins and an interval tab.
  const OliDocument doc = read_text(
      "\n#SHOWPARA\n0x0\n7\n-1\n erste Zeile\n zweite\xCEt Zeile\n#END_OF_TEXT\n0x1004\n2 0.25\n"
      "0x470\n3\n2 0.5\n1 1.5 1 0.5\n0x2\n1 2.5\n1.5\n-1\n kurz\n#END_OF_TEXT\n0x0\n-1\n");
  // Exactly two blocks are expected, so neither the blank line in front nor the closing "0x0" and
  // "-1" may produce a paragraph of their own.
  ASSERT_EQ(kinds(doc),
            (std::vector<OliBlockKind>{OliBlockKind::Paragraph, OliBlockKind::Paragraph}));
  const OliParagraph& a = doc.blocks[0].paragraph;
  EXPECT_EQ(a.style, 7);
  ASSERT_EQ(a.lines.size(), 2u);
  // The tab flag sits on the run behind the tab: " Zeile" is run 1, "zweite" run 0.
  EXPECT_TRUE(a.lines[1].runs[1].tab);
  // This value comes from the "2 0.25" that stands after the first paragraph's #END_OF_TEXT, so
  // the reader has to go back to a paragraph whose text is already complete.
  EXPECT_DOUBLE_EQ(a.spaceAfter, 0.25);
  // The second format is read in the order of its lines: style 3, space before from "2 0.5", left
  // margin from "1 1.5 1 0.5", tab interval from "1 2.5" and the line spacing 1.5. A value skipped
  // or read twice would shift all that follow.
  const OliParagraph& b = doc.blocks[1].paragraph;
  EXPECT_EQ(b.style, 3);
  EXPECT_DOUBLE_EQ(b.spaceBefore, 0.5);
  EXPECT_DOUBLE_EQ(b.leftMargin, 1.5);
  EXPECT_DOUBLE_EQ(b.tabInterval, 2.5);
  EXPECT_DOUBLE_EQ(b.lineSpacing, 1.5);
  // The blank that begins the line in the mark-up does not reach the text.
  EXPECT_EQ(Oli_Plain_Text(b.lines.at(0)), "kurz");
}

TEST(Reader, TableFormsOfTheWritersAndOtherSubsystems) {
  struct Case {
    const char* text;
    std::size_t titles[3];
    std::size_t body;
  };
  // The first line after #SHOWTABLE counts the lines of the three titles: " 1 0 1" takes "Titel"
  // and "Untertitel". The next line begins with the number of heading lines, so its 1 takes "Kopf"
  // and leaves one line for the body. With "-1 -1" rows follow up to #END_OF_TEXT, with "0 0" none
  // do. #SHOWTEXT has no count lines and puts its text straight into a table body.
  const Case cases[] = {
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile 1\n Zeile 2\n#END_OF_TEXT\n", {0, 0, 0}, 2},
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n#END_OF_TEXT\n", {0, 0, 0}, 1},
      // The one-line forms have no end line; the next keyword closes them.
      {"#SHOWTABLE\n 0 0 1\n kompakt\n 0 0 0 0\n#SHOWTABLE\n 1 0 0\n gross\n 0 0 0 0\n",
       {0, 0, 1},
       0},
      {"#SHOWTABLE\n 0 0 2\n  [1] Norm A\n  [2] Norm B\n0 0 -1 -1\n#END_OF_TEXT\n", {0, 0, 2}, 0},
      {"#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n", {0, 1, 0}, 0},
      {"#SHOWTABLE\n 1 0 1\n Titel\n Untertitel\n 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n Kopf\n "
       "1\n#END_OF_TEXT\n",
       {1, 0, 1},
       1},
      {"#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht gef\x81hrt.\n#END_OF_TEXT\n\n",
       {0, 0, 0},
       2},
  };
  for (const Case& c : cases) {
    const OliDocument doc = read_text(c.text);
    ASSERT_FALSE(doc.blocks.empty()) << c.text;
    // The one-line forms without an end line must pass here as well, so a missing #END_OF_TEXT may
    // not be reported as damage for them.
    EXPECT_TRUE(notes(doc).empty()) << c.text;
    const OliTable& t = doc.blocks[0].table;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t.titles[k].size(), c.titles[k]) << c.text;
    EXPECT_EQ(t.body.size(), c.body) << c.text;
  }
}

TEST(Reader, OlderPositionBlocksAndLayoutRecords) {
  const OliDocument doc = read_text(
      "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SETMARGINS\n257 8.500000 0\n#NEWPAGE\n"
      "#LIBMASK\n%FONT%\\NISIMASK.OLI\n#LAYOUT_YPOS 4 0.200\n#LAYOUT_BOOKMARK 16 \xAE"
      "Kapitel \xCE@1.\xAF\n"
      "#LAYOUT_UNKNOWN 1 2\n");
  std::vector<std::string> what;
  for (const OliBlock& b : doc.blocks) what.push_back(b.what);
  // The names are not shortened alike: SETFLAGS becomes FLAGS and the prefix LAYOUT_ goes, but
  // SETYPOS and SETMARGINS stay whole. A layout record with an unknown name still gives a block.
  EXPECT_EQ(what, (std::vector<std::string>{"FLAGS", "SETYPOS", "SETMARGINS", "NEWPAGE", "LIBMASK",
                                            "YPOS", "BOOKMARK", "UNKNOWN"}));
  EXPECT_EQ(doc.blocks[0].numbers, std::vector<double>{4295});
  EXPECT_EQ(doc.blocks[2].numbers, (std::vector<double>{257, 8.5, 0}));
  EXPECT_EQ(doc.blocks[4].text, "%FONT%\\NISIMASK.OLI");
  // A record with both numbers and a quoted text is split: 16 goes to numbers, the part between
  // 0xAE and 0xAF to text, with its mark-up untouched.
  EXPECT_EQ(doc.blocks[6].numbers, std::vector<double>{16});
  EXPECT_EQ(doc.blocks[6].text, "Kapitel \xCE@1.");
}

TEST(Reader, CutBlocksKeepWhatWasReadAndMarkWhereTheyStopped) {
  const std::string table = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.0\n Kopf\n Einheit\n Zeile 1\n";
  // The figure breaks off inside its polygon: " 18 3" announces six coordinates and only three
  // follow. The unfinished command is dropped, so just the code 1 before it counts as kept.
  const std::string figure = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 1 1\n 18 3 0 0 1";
  const std::string next = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n danach\n#END_OF_TEXT\n";
  struct Case {
    std::string text;
    OliBlockKind kind;
    std::size_t kept;  // rows of the table or commands of the figure
    bool next_read;
  };
  const Case cases[] = {
      {table, OliBlockKind::Table, 1, false},
      {table + next, OliBlockKind::Table, 1, true},
      {figure, OliBlockKind::Figure, 1, false},
      {figure + "\n" + next, OliBlockKind::Figure, 1, true},
      {figure.substr(0, 30), OliBlockKind::Figure, 0, false},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 x 1\n 1 0 0 1 1\n -1\n" + next,
       OliBlockKind::Figure, 0, true},
      {"\n#SHOWPARA\n0x0\n7\n-1\n halber Absatz", OliBlockKind::Paragraph, 1, false},
  };
  for (const Case& c : cases) {
    const OliDocument doc = read_text(c.text);
    // A cut block brings a note directly behind it, so two blocks are the least that may come out,
    // and blocks[1] below relies on that.
    ASSERT_GE(doc.blocks.size(), 2u) << c.text;
    const OliBlock& b = doc.blocks[0];
    EXPECT_EQ(b.kind, c.kind) << c.text;
    EXPECT_TRUE(b.cut) << c.text;
    const std::size_t kept = b.kind == OliBlockKind::Table    ? b.table.body.size()
                             : b.kind == OliBlockKind::Figure ? b.figure.commands.size()
                                                              : b.paragraph.lines.size();
    EXPECT_EQ(kept, c.kept) << c.text;
    EXPECT_EQ(doc.blocks[1].kind, OliBlockKind::Note) << c.text;
    // The literal is split because the d after \x84 would otherwise be taken into the hexadecimal
    // escape.
    EXPECT_NE(doc.blocks[1].text.find("besch\x84"
                                      "digt"),
              std::string::npos);
    // Without a following table the last block is the note, so this is false. It is true only if
    // the table behind the damage came through with its row.
    const bool next_read = doc.blocks.back().kind == OliBlockKind::Table &&
                           !doc.blocks.back().table.body.empty() &&
                           Oli_Plain_Text(doc.blocks.back().table.body[0]) == "danach";
    EXPECT_EQ(next_read, c.next_read) << c.text;
  }
}

TEST(Reader, IncludesAreFollowedOnlyInsideTheAllowedDirectories) {
  // The foreign file does exist, so the refusals below come from where it lies and not from its
  // being missing.
  TempDir outside;
  outside.write("fremd.oli", "#SHOWTEXT\n fremder Text\n#END_OF_TEXT\n");
  TempDir dir;
  dir.write("STUFE_1.OLI", "#SHOWTEXT\n Stufe 1\n#END_OF_TEXT\n");
  dir.write("unter/stufe_2.oli", "#SHOWTEXT\n Stufe 2\n#END_OF_TEXT\n");
  dir.write("kreis.oli", "#INCLUDE\n kreis.oli\n");
  // The include lines go from allowed to refused: another case of the name, a backslash path, an
  // absolute path outside, the same directory reached through "../" and its last path component, a
  // missing file, and a list that includes itself.
  const std::string list = dir.write("alle.oli",
                                     "#SHOWTEXT\n Anfang\n#END_OF_TEXT\n"
                                     "#INCLUDE\n stufe_1.oli\n"         // case-insensitive name
                                     "#INCLUDE\n unter\\stufe_2.oli\n"  // backslashes
                                     "#INCLUDE\n " +
                                         outside.path() +
                                         "/fremd.oli\n"  // outside: refused
                                         "#INCLUDE\n ../" +
                                         outside.path().substr(outside.path().rfind('/') + 1) +
                                         "/fremd.oli\n"
                                         "#INCLUDE\n fehlt.oli\n"
                                         "#INCLUDE\n kreis.oli\n"
                                         "#SHOWTEXT\n Ende\n#END_OF_TEXT\n");
  OliReadOptions options;
  options.roots = {dir.path()};
  const OliDocument doc = Oli_Read_Document(list, options);
  std::vector<std::string> texts;
  for (const OliBlock& b : doc.blocks) {
    if (b.kind == OliBlockKind::Table) texts.push_back(Oli_Plain_Text(b.table.body.at(0)));
    // Only the part before the colon is compared. A note without a colon is kept whole, since
    // find() then gives npos.
    if (b.kind == OliBlockKind::Note) texts.push_back("NOTE " + b.text.substr(0, b.text.find(':')));
  }
  // Included text appears at the place of its #INCLUDE, and a failed include leaves one note there
  // and does not stop the list: "Ende" is still read. The self-including list gives a single note,
  // as its second opening is refused.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Anfang", "Stufe 1", "Stufe 2",
                       "NOTE Einbinden abgelehnt, die Datei liegt au\xE1"
                       "erhalb des Bauteil- und "
                       "Programmverzeichnisses",
                       "NOTE Einbinden abgelehnt, die Datei liegt au\xE1"
                       "erhalb des Bauteil- und "
                       "Programmverzeichnisses",
                       "NOTE Eingebundene Druckliste nicht gefunden",
                       "NOTE Einbinden abgelehnt, die Druckliste bindet sich selbst ein", "Ende"}));
}

TEST(Reader, MissingListGivesANote) {
  // A list that cannot be opened yields a document with one note, so the caller has something to
  // show and no separate error path.
  const OliDocument doc = Oli_Read_Document("/nicht/da.oli", OliReadOptions{});
  ASSERT_EQ(doc.blocks.size(), 1u);
  EXPECT_EQ(doc.blocks[0].kind, OliBlockKind::Note);
}

}  // namespace

namespace {

// The numbers of a list are read as strtod reads them, in every form it takes, and refused
// beyond 1e9 or when anything follows them.
TEST(Reader, NumbersReadAsStrtodReadsThem) {
  // The value of a refused token is a mere filler and is not compared. 1e10 is refused for lying
  // beyond 1e9, while 1e-400, too small for a double, counts as read and gives 0.
  const struct {
    const char* token;
    bool ok;
    double value;
  } cases[] = {{"0.850", true, 0.85},   {"-12.5", true, -12.5},    {"+1.5", true, 1.5},
               {"1e3", true, 1000},      {".25", true, 0.25},       {"0x10", true, 16},
               {"1e-400", true, 0},      {"1e10", false, 0},        {"inf", false, 0},
               {"nan", false, 0},        {"1.5x", false, 0},        {"", false, 0},
               {"-", false, 0},          {"0.1", true, 0.1},
               // The bytes beside the digits ('/' and ':') end no number.
               {"1234567:9", false, 0},  {"0.1234/67", false, 0}, {"12345678.5", true, 12345678.5}};
  for (const auto& c : cases) {
    // The start value -1 is none of the expected results. Starting at 0 would let 1e-400 pass even
    // if To_Number never wrote to v.
    double v = -1;
    EXPECT_EQ(oliview_detail::To_Number(c.token, &v), c.ok) << c.token;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.token;
    }
  }
  // The empty token the figure reader's cursor gives at a keyword line or the file's end.
  double v = 0;
  // Unlike the "" in the table above, a default string_view has a null data pointer, which must
  // not be read.
  EXPECT_FALSE(oliview_detail::To_Number(std::string_view(), &v));
}


// Lines end at LF, a CR before it is dropped, the last line needs no end, and a line end
// is found wherever it stands (the text is searched in blocks of sixteen bytes).
TEST(Reader, TextSplitsIntoItsLines) {
  using Lines = std::vector<std::string>;
  // Forty characters reach over two blocks of sixteen into a third. In the last case the LF is
  // byte 16 of the text, the end of the first block, and the sixteen z fill the second, so that CR
  // and LF open the third.
  const std::string long_line(40, 'x');
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
      {long_line + "\n" + long_line.substr(0, 13) + "\n\n" + long_line,
       {long_line, long_line.substr(0, 13), "", long_line}},
      {std::string(15, 'y') + "\n" + std::string(16, 'z') + "\r\n",
       {std::string(15, 'y'), std::string(16, 'z')}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string_view> lines = oliview_detail::Split_Lines(c.text);
    EXPECT_EQ(Lines(lines.begin(), lines.end()), c.lines) << c.text;
  }
}

// The decimal forms the writers print ("%.3f", "%.6f", "%g", integers) read to the very
// double strtod gives, bit for bit and sign of zero included, also at 15 and more
// significant digits and beyond 22 decimals, where the reading must not take a short cut.
TEST(Reader, DecimalNumbersReadBitForBitAsStrtod) {
  // The fixed seed gives the same tokens on each run with the same standard library, so a mismatch
  // can be reproduced.
  std::mt19937_64 random(20261219);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> scale(-12, 9), decimals(0, 25);
  // These tokens cover the edges by hand: negative zero, a point with no digits after it, leading
  // zeros, and more digits or decimals than exact arithmetic allows. 10^22 is the largest power of
  // ten a double holds exactly.
  std::vector<std::string> tokens = {"-0.000", "-0",    "1.",     "000123.4500",
                                     "0.1",    "0.3",   "2.675",  "999999999.999999",
                                     "1234567.89012345", "12345678.9012345678",
                                     "0.0000000000000000000001", "0.00000000000000000000001",
                                     "0.123456789012345678901234567"};
  char buf[64];
  for (int k = 0; k < 200000; ++k) {
    const double v = mantissa(random) * std::pow(10.0, scale(random));
    // To_Number refuses such values, and they would be counted as failures here.
    if (std::fabs(v) > 1e9) continue;
    // The longest output is a sign, ten digits, the point and 25 decimals, 37 characters, so the
    // buffer of 64 holds it with its end mark.
    std::snprintf(buf, sizeof buf, "%.*f", decimals(random), v);
    tokens.push_back(buf);
  }
  int mismatches = 0;
  for (const std::string& t : tokens) {
    double got = 0;
    if (!oliview_detail::To_Number(t, &got)) {
      ADD_FAILURE() << t << " not read";
      continue;
    }
    const double want = std::strtod(t.c_str(), nullptr);
    // The bit patterns are compared because == takes -0.0 and 0.0 for equal.
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, &got, sizeof a);
    std::memcpy(&b, &want, sizeof b);
    // Only the first nine mismatches are printed, but the counter runs on for the check after the
    // loop.
    if (a != b && ++mismatches < 10) ADD_FAILURE() << t << ": " << got << " instead of " << want;
  }
  EXPECT_EQ(mismatches, 0);
  // The same numbers one after the other on lines, as the figure reader scans them: each
  // ends at its blank, wherever it stands in a word of eight bytes.
  std::string line;
  // Two blanks, a tab and one blank take turns as separators, which together with the varying
  // token lengths shifts where each number starts.
  for (std::size_t k = 0; k < 2000; ++k) line += tokens[k] + (k % 3 == 0 ? "  " : k % 3 == 1 ? "\t" : " ");
  const char* p = line.data();
  const char* const last = p + line.size();
  for (std::size_t k = 0; k < 2000; ++k) {
    while (p < last && (*p == ' ' || *p == '\t')) ++p;
    double got = 0;
    const char* end = oliview_detail::Scan_Short_Decimal(p, last, &got);
    const std::size_t length = tokens[k].size();
    // A null result means the scan did not take the number, which is allowed here. What it does
    // accept must end exactly at the token's end and have the value strtod gives.
    if (end) {
      EXPECT_EQ(end, p + length) << tokens[k];
      EXPECT_EQ(got, std::strtod(tokens[k].c_str(), nullptr)) << tokens[k];
      EXPECT_EQ(std::signbit(got), std::signbit(std::strtod(tokens[k].c_str(), nullptr)));
    }
    // The step uses the known token length and not end, so the walk stays in step with the tokens
    // even where the scan returned null.
    p += length;
  }
}

}  // namespace
