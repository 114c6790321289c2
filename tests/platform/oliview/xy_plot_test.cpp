// Print-list renderer: XY plots ("#SHOWXYPLOT"). The result writer's moment plot
// (tests/fixtures/resultout/xy_plot_moments.oli: a filled single curve and a group whose
// null sub-curve the writer left out) is read with its pieces, entries and curves; a damaged
// or cut block keeps its complete curves, is followed by the note, and the table after it is
// still read; the layout draws each entry's strip with the stations down the page, the
// range across, the zero line and the values linear along the pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"
#include "support.h"
#include "support/pdf_text.h"

namespace {

const std::string kTable = "#SHOWTABLE\n 1 0 0\n Tabelle danach\n0 0 0 0\n Zeile 1\n#END_OF_TEXT\n";

std::string moments() { return Read_File_Bytes(Fixture_Path("resultout", "xy_plot_moments.oli")); }

OliDocument read_text(const std::string& text) {
  return Oli_Read_Document_Text(text, ".", OliReadOptions{});
}

TEST(XYPlot, WritersBlockIsReadWithItsPiecesEntriesAndCurves) {
  const OliDocument doc = read_text(moments() + kTable);
  ASSERT_EQ(doc.blocks.size(), 2u);
  ASSERT_EQ(doc.blocks[0].kind, OliBlockKind::XYPlot);
  EXPECT_FALSE(doc.blocks[0].cut);
  const OliXYPlot& p = doc.blocks[0].plot;
  ASSERT_EQ(p.titles[0].size(), 1u);
  EXPECT_EQ(Oli_Plain_Text(p.titles[0][0]), "Momentenlinie");
  EXPECT_EQ(Oli_Plain_Text(p.titles[1][0]), "Wand W1 12.50");
  EXPECT_EQ(p.stations, (std::vector<double>{0, 1, 1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(p.start, 0);
  EXPECT_EQ(p.end, 4);
  EXPECT_EQ(p.flags, 0x5u);
  ASSERT_EQ(p.entries.size(), 2u);

  const OliXYEntry& m = p.entries[0];
  EXPECT_EQ(m.style, 0x39u);
  EXPECT_EQ(m.lo, 0);
  EXPECT_EQ(m.hi, 24);
  ASSERT_EQ(m.curves.size(), 1u);
  EXPECT_EQ(m.curves[0].flags, 0x5000fu);
  EXPECT_EQ(Oli_Plain_Text(m.curves[0].titles[0][0]), "M [kNm/m]");
  EXPECT_EQ(m.curves[0].titles[2].size(), 4u);
  EXPECT_EQ(m.curves[0].values, (std::vector<double>{0, 9, 9, 16, 16, 21, 21, 24}));

  // The group counts three sub-curves; the writer left out the null one.
  const OliXYEntry& g = p.entries[1];
  EXPECT_EQ(g.style, 0x2038u);
  EXPECT_EQ(g.hi, 5);
  ASSERT_EQ(g.curves.size(), 2u);
  EXPECT_EQ(g.curves[0].values.back(), 5);
  EXPECT_EQ(g.curves[1].flags, 0u);
  EXPECT_EQ(g.curves[1].values, std::vector<double>(8, 0.0));

  EXPECT_EQ(doc.blocks[1].kind, OliBlockKind::Table);
  EXPECT_EQ(Oli_Plain_Text(doc.blocks[1].table.body[0]), "Zeile 1");
}

TEST(XYPlot, DamagedOrCutBlockKeepsItsWholeCurvesAndTheTableAfterIt) {
  const std::string block = moments();
  const auto cut_at = [&](const char* marker) { return block.substr(0, block.find(marker)); };
  const auto replace = [&](const char* from, const char* to) {
    std::string s = block;
    s.replace(s.find(from), std::string(from).size(), to);
    return s;
  };
  const struct {
    const char* what;
    std::string text;
    std::size_t entries;  // kept
    std::size_t curves;   // of the last kept entry
  } cases[] = {
      {"cut in the title", "#SHOWXYPLOT\n 1 1 0\n Momentenlinie\n", 0, 0},
      {"cut in the pieces", cut_at("0 2 0 3"), 0, 0},
      {"no curve head", cut_at("0x5 2"), 0, 0},
      {"cut in the first curve's values", cut_at("16 21\n21 24"), 0, 0},
      {"cut in the group's second curve", cut_at("0x0\n0 0"), 2, 1},
      {"piece count out of bounds", replace("4 0 4\n", "200000 0 4\n"), 0, 0},
      {"title count out of bounds", replace(" 1 1 0\n", " 1 1 999\n"), 0, 0},
      {"style is no word", replace("0x39 1", "A 1"), 0, 0},
      {"value is no number", replace("9 16\n", "9 x\n"), 0, 0},
  };
  for (const auto& c : cases) {
    const OliDocument doc = read_text(c.text + kTable);
    ASSERT_EQ(doc.blocks.size(), 3u) << c.what;
    EXPECT_EQ(doc.blocks[0].kind, OliBlockKind::XYPlot) << c.what;
    EXPECT_TRUE(doc.blocks[0].cut) << c.what;
    const std::vector<OliXYEntry>& e = doc.blocks[0].plot.entries;
    ASSERT_EQ(e.size(), c.entries) << c.what;
    if (!e.empty()) {
      EXPECT_EQ(e.back().curves.size(), c.curves) << c.what;
    }
    EXPECT_EQ(doc.blocks[1].kind, OliBlockKind::Note) << c.what;
    EXPECT_EQ(Cp850_To_Utf8(doc.blocks[1].text),
              "XY-Diagramm unvollständig: die Druckliste ist hier beschädigt.")
        << c.what;
    EXPECT_EQ(doc.blocks[2].kind, OliBlockKind::Table) << c.what;
  }
}

bool same_colour(const OliColour& a, const OliColour& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(XYPlot, StripsRunDownThePageWithTheirRangeAcrossAndTheZeroLine) {
  const OliPages pages = Oli_Layout_Document(read_text(moments()), "Bauteil");
  ASSERT_EQ(pages.pages.size(), 1u);
  const std::vector<OliItem>& items = pages.pages[0].items;
  std::vector<const OliItem*> frames, curves, fills, zeros;
  const OliColour first{0.0, 0.25, 0.7};  // the first curve's colour
  for (const OliItem& it : items) {
    if (it.kind == OliItemKind::Stroke && it.points.size() == 8) frames.push_back(&it);
    if (it.kind == OliItemKind::Fill) fills.push_back(&it);
    if (it.kind == OliItemKind::Line && same_colour(it.colour, first) && it.width > 0.02)
      curves.push_back(&it);
    if (it.kind == OliItemKind::Line && same_colour(it.colour, {}) && it.points.size() == 4 &&
        it.points[0] == it.points[2])
      zeros.push_back(&it);
  }
  ASSERT_EQ(frames.size(), 2u);  // one strip per entry
  const auto box = [](const OliItem* f, int k) { return f->points[std::size_t(k)]; };
  const double left = box(frames[0], 0), top = box(frames[0], 1);
  const double right = box(frames[0], 2), bottom = box(frames[0], 5);
  ASSERT_GT(right, left);
  ASSERT_GT(bottom, top);
  // M along the pieces: 0 at z = 0 on the left edge (range 0 … 24), 24 at z = 4 on the
  // right edge at the bottom; M(2) = 16 two thirds across, half way down.
  ASSERT_GE(curves.size(), 2u);
  const std::vector<double>& m = curves[0]->points;
  ASSERT_EQ(m.size(), 16u);  // four joined pieces, both ends of each
  const double w = right - left, h = bottom - top;
  const double expected[] = {left,  top,           left + 9.0 / 24 * w, top + h / 4,
                             left + 9.0 / 24 * w,  top + h / 4,         left + 16.0 / 24 * w,
                             top + h / 2,          left + 16.0 / 24 * w, top + h / 2,
                             left + 21.0 / 24 * w, top + 3 * h / 4,     left + 21.0 / 24 * w,
                             top + 3 * h / 4,      right,               bottom};
  for (std::size_t k = 0; k < m.size(); ++k) EXPECT_NEAR(m[k], expected[k], 1e-9) << k;
  // Style 0x39 fills the area of M against the zero line; the group (0x2038) is not filled.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(fills[0]->points[0], left, 1e-9);
  // The zero line of each strip stands at its value 0: here both ranges start at 0.
  ASSERT_EQ(zeros.size(), 2u);
  EXPECT_NEAR(zeros[0]->points[0], left, 1e-9);
  EXPECT_NEAR(zeros[0]->points[3] - zeros[0]->points[1], h, 1e-9);
  // The range under each strip and the stations at the left.
  std::vector<std::string> texts;
  for (const OliItem& it : items)
    if (it.kind == OliItemKind::Text) texts.push_back(it.text);
  for (const char* t : {"0", "24", "5", "1", "2", "3", "4", "max 24.00", "Mittel 14.50"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

// The range labels under a strip: the rounding rest of a sum at one end of a range of
// hundreds reads 0, as does a negative zero; a small range keeps its small values.
TEST(XYPlot, RangeLabelsShowNoRoundingRest) {
  const std::string head =
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n1 0 1\n0 0 0 1\n0x0 1\n0 0 0\n0x38 1\n";
  const struct {
    const char* range;
    const char* lo;
    const char* hi;
  } cases[] = {{"-283.5 3.859e-13", "-283.5", "0"},
               {"-4 -0", "-4", "0"},
               {"0.00002 0.00005", "2e-05", "5e-05"}};
  for (const auto& c : cases) {
    const OliPages pages = Oli_Layout_Document(
        read_text(head + c.range + "\n0 0 0\n0x0\n3 4\n"), "Bauteil");
    std::vector<std::string> texts;
    for (const OliItem& it : pages.pages[0].items)
      if (it.kind == OliItemKind::Text) texts.push_back(it.text);
    for (const char* t : {c.lo, c.hi})
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << c.range << ": " << t;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "3.859e-13"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "-0"), texts.end());
  }
}

// A range that holds 0 inside puts the zero line there; a range without 0 has none.
TEST(XYPlot, ZeroLineStandsAtTheValueZeroOfTheRange) {
  const std::string head =
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n1 0 1\n0 0 0 1\n0x0 1\n0 0 0\n0x38 1\n";
  const struct {
    const char* range;
    double at;  // of the strip's width; < 0: no zero line
  } cases[] = {{"-5 15", 0.25}, {"15 -5", 0.75}, {"2 6", -1}, {"-4 -0", 1}};
  for (const auto& c : cases) {
    const OliPages pages = Oli_Layout_Document(
        read_text(head + c.range + "\n0 0 0\n0x0\n3 4\n"), "Bauteil");
    const OliItem* frame = nullptr;
    const OliItem* zero = nullptr;
    for (const OliItem& it : pages.pages[0].items) {
      if (it.kind == OliItemKind::Stroke && it.points.size() == 8) frame = &it;
      if (it.kind == OliItemKind::Line && same_colour(it.colour, {}) && it.points.size() == 4 &&
          it.points[0] == it.points[2])
        zero = &it;
    }
    ASSERT_NE(frame, nullptr) << c.range;
    if (c.at < 0) {
      EXPECT_EQ(zero, nullptr) << c.range;
      continue;
    }
    ASSERT_NE(zero, nullptr) << c.range;
    const double left = frame->points[0], right = frame->points[2];
    EXPECT_NEAR(zero->points[0], left + c.at * (right - left), 1e-9) << c.range;
  }
}

TEST(XYPlot, PdfShowsTheTitlesAndValueLinesAndTheTableAfter) {
  TempDir dir("tarno-xyplot");
  const std::string list = dir.file("XY_0.oli");
  ASSERT_TRUE(Write_File_Bytes(list, moments() + kTable));
  const PdfText pdf = Print_List_Pdf_Text(list);
  ASSERT_TRUE(pdf.ok);
  for (const char* text : {"Momentenlinie", "Wand W1 12.50", "M [kNm/m]", "min 0.00",
                           "max 24.00", "Integral 58.00", "w [mm]", "max 5.00", "Tabelle danach",
                           "Zeile 1"})
    EXPECT_NE(pdf.words.find(text), std::string::npos) << text << "\n" << pdf.text;
}

}  // namespace
