// Print tables of the DIN 1054 safety-factor sets: sentence or table, bold values (DIN 1054
// Tab. A 2.1 to A 2.3, Tab. 2 and 3 of 2005, the 1976 global factors), rows chosen by group
// flags and row switches, literature numbers, and tables that fit the page.
//
// On the 17 cm text area (94 table characters) the 2010 tables leave their texts 59 or 58
// characters: the GEO-2 and GEO-3 headings and the serviceability row of γQ go on in a
// second row, which the row counts below include.
#include "geotech/safety_factor_print.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "printlist/notation.h"
#include "platform/oliview/layout.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/reset_all.h"

namespace {

using golden::Count;

class SafetyFactorPrint : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  golden::Sink sink;
};

// The table's rows: the lines after the column headings up to the end of the table.
std::vector<std::string> Table_Rows(const std::string& text) {
  std::vector<std::string> rows;
  const size_t table = text.find("#SHOWTABLE");
  if (table == std::string::npos) return rows;
  size_t at = table;
  for (int skip = 0; skip < 5; ++skip) at = text.find('\n', at) + 1;  // record, 3 lines, titles
  for (size_t end = text.find('\n', at); text.compare(at, 12, "#END_OF_TEXT") != 0;
       at = end + 1, end = text.find('\n', at))
    rows.push_back(text.substr(at, end - at));
  return rows;
}

const std::string kBold = "\xCE" "b";

int Bold_Cells(const std::vector<std::string>& rows) {
  int n = 0;
  for (const std::string& r : rows) n += Count(r, kBold + " ");
  return n;
}

const std::string* Row_With(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& r : rows)
    if (r.find(text) != std::string::npos) return &r;
  return nullptr;
}

TEST_F(SafetyFactorPrint, StandardWallSetPrintsOneSentenceCitingTheSameNumber) {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2010(&s, 1, 1, kSbWallFlags);
  Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), -1, &s);
  const std::string low = sink.take();
  EXPECT_EQ(Count(low, "#SHOWPARA"), 1);
  EXPECT_EQ(Count(low, " Teilsicherheitsbeiwerte auf der Einwirkungsseite entsprechen [1] Tabelle A 2.1\n"), 1);
  EXPECT_EQ(Count(low, "#LAYOUT_BOOKMARK"), 0);

  Oli_Add_Literatur("EAB");  // another text in between keeps the number of the first
  Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), 1, &s);
  const std::string high = sink.take();
  EXPECT_EQ(Count(high, "Teilsicherheitsbeiwerte auf der Einwirkungsseite\n"), 1);
  EXPECT_EQ(Count(high, " Entsprechend [1] Tabelle A 2.1\n"), 1);
  EXPECT_EQ(Count(high, "#SHOWTABLE"), 0);
}

TEST_F(SafetyFactorPrint, ChangedActionFactorIsBoldInTheFullActionTable) {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2010(&s, 1, 1, kSbWallFlags);
  s.actions[4 * 3 + 0] = 1.40;   // GEO-2 γG, BS-P: Tab. A 2.1 has 1.35
  s.actions[4 * 3 + 1] = 1.203;  // 1.20 at two decimals: standard
  Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), -1, &s);
  const std::string text = sink.take();
  EXPECT_EQ(Count(text, "Die fettgedruckten Werte entsprechen nicht [1] Tabelle A 2.1\n"), 1);
  const auto rows = Table_Rows(text);
  ASSERT_EQ(rows.size(), 15u + 3);
  EXPECT_EQ(Bold_Cells(rows), 1);
  const std::string* geo2 = Row_With(rows, "Beanspruchungen aus ständige Einwirkungen allgemein"_cp);
  ASSERT_NE(geo2, nullptr);
  EXPECT_NE(geo2->find(kBold + " 1.40"), std::string::npos);
  EXPECT_NE(geo2->find(" 1.20 "), std::string::npos);
  // GEO-2 lists γE0g (Tab. A 2.1: 1.20, 1.10, 1.00, 1.00) before γG,inf.
  EXPECT_NE(Row_With(rows, "Erdruhedruck")->find("1.20  1.10  1.00  1.00"), std::string::npos);
  for (const char* heading : {"EQU:", "GEO-2:", "GEO-3:"})
    EXPECT_EQ(Count(*Row_With(rows, heading), "---"), 4) << heading;
  EXPECT_EQ(Count(*Row_With(rows, "SLS:"), "---"), 0);
  // The whole GEO-3 heading over two rows, both bold and underlined, the markers in the first.
  const std::string* geo3 = Row_With(rows, "\xCE" "b\xCE_GEO-3: Grenzzustand des Versagens durch Verlustes der\xCEr ");
  ASSERT_NE(geo3, nullptr);
  EXPECT_EQ(Count(geo3[1], "\xCE" "b\xCE_Gesamtstandsicherheit\xCEr "), 1) << geo3[1];
  EXPECT_EQ(Count(geo3[1], "---"), 0);
  EXPECT_NE(Row_With(rows, "\xC0\xCE\\G,dst\xCEr"), nullptr);
}

TEST_F(SafetyFactorPrint, GroupFlagsChooseTheActionRows) {
  struct Case {
    int32_t flags;
    double sls_g;
    size_t rows;  // 0: only the sentence
    int bold;
  };
  for (const Case c : {Case{0x4, 1.0, 5 + 1, 1}, Case{0, 1.0, 0, 0},
                       Case{kSbWallFlags, 1.353, 15 + 3, 0}, Case{0x4, 1.353, 5 + 1, 1}}) {
    Sicherheitsbeiwerte2010 s;
    Init_Sicherheitsbeiwerte_2010(&s, 1, 1, c.flags);
    s.sls[0] = c.sls_g;
    if (c.sls_g == 1.0) s.actions[4 * 3] = 1.40;
    else if (c.flags == 0x4) s.actions[4 * 6] = 1.60;  // GEO-2 γQ
    Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), -1, &s);
    const std::string text = sink.take();
    const auto rows = Table_Rows(text);
    EXPECT_EQ(rows.size(), c.rows) << c.flags;
    EXPECT_EQ(Bold_Cells(rows), c.bold) << c.flags;
    if (c.rows == 0) {
      EXPECT_EQ(Count(text, "entsprechen [1] Tabelle A 2.1"), 1);
    }
    if (c.flags == kSbWallFlags) {
      EXPECT_NE(Row_With(rows, "\xC0\xCE\\G\xCEr = 1.353 für ständige"_cp), nullptr);
    }
  }
}

TEST_F(SafetyFactorPrint, HugeServiceabilityFactorStaysInItsRow) {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2010(&s, 1, 1, kSbWallFlags);
  s.sls[0] = 123456;
  s.sls[1] = 1e300;
  Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), -1, &s);
  const auto rows = Table_Rows(sink.take());
  ASSERT_EQ(rows.size(), 15u + 4);  // both serviceability rows go on in a second row
  for (const char* text : {"= 123456.000 für ständige Einwirkungen bzw."_cp,
                           "= 1.000e+300 für veränderliche Einwirkungen bzw."_cp}) {
    const std::string* row = Row_With(rows, text);
    ASSERT_NE(row, nullptr) << text;
    EXPECT_EQ(row[1].find("  Beanspruchungen "), 0u) << row[1];
  }
}

TEST_F(SafetyFactorPrint, ResistanceRowsFollowFlagsAndSwitches) {
  struct Case {
    int32_t flags;
    int off_switch;  // 0: all on
    size_t rows;
  };
  // One more row for each of the GEO-2 and GEO-3 headings.
  for (const Case c : {Case{kSbPileFlags, 0, 19 + 1}, Case{0x4 | 0x8, 0, 29 + 2},
                       Case{0x4 | 0x8, 23, 28 + 2}}) {
    Sicherheitsbeiwerte2010 s;
    Init_Sicherheitsbeiwerte_2010(&s, 1, 1, c.flags);
    if (c.off_switch) s.row_switches[c.off_switch - 1] = 0;
    s.resistances[4 * 4] = 1.50;  // γR,e BS-P: Tab. A 2.2 has 1.40
    Print_Sicherheitsbeiwerte_2010_Widerstaende(sink.file(), 1, &s);
    const std::string text = sink.take();
    EXPECT_EQ(Count(text, "Die fettgedruckten Werte entsprechen nicht [1] Tabellen A 2.2 und A 2.3"), 1);
    const auto rows = Table_Rows(text);
    EXPECT_EQ(rows.size(), c.rows) << c.flags;
    EXPECT_EQ(Bold_Cells(rows), 1);
    EXPECT_NE(Row_With(rows, "Erdwiderstand und Grundbruchwiderstand")->find(kBold + " 1.50"),
              std::string::npos);
    EXPECT_EQ(Count(text, "Verpresskörper von Verpressankern"_cp), (c.flags & 0x8) && !c.off_switch ? 2 : 1);
  }
}

TEST_F(SafetyFactorPrint, EditionsCiteTheirOwnText) {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2021(&s, 1, 1, kSbWallFlags);
  Print_Sicherheitsbeiwerte_2021_Widerstaende(sink.file(), 1, &s);
  Print_Sicherheitsbeiwerte_2010_Widerstaende(sink.file(), 1, &s);  // 2021 BS-E differs
  const std::string text = sink.take();
  EXPECT_EQ(Count(text, " Entsprechend [1] Tabellen A 2.2 und A 2.3"), 1);
  EXPECT_EQ(Count(text, "entsprechen nicht [2] Tabellen A 2.2 und A 2.3"), 1);
}

TEST_F(SafetyFactorPrint, Edition2005Tables) {
  Sicherheitsbeiwerte2005 s;
  Init_Sicherheitsbeiwerte_2005(&s, 1, 1, 0x2 | 0x4 | 0x8);
  Print_Sicherheitsbeiwerte_2005_Einwirkungen(sink.file(), 1, &s);
  Print_Sicherheitsbeiwerte_2005_Widerstaende(sink.file(), 1, &s);
  std::string text = sink.take();
  EXPECT_EQ(Count(text, " Entsprechend [1] Tab.2, inklusive der Berichtigungen 1 bis 4.\n"), 1);
  EXPECT_EQ(Count(text, " Entsprechend [1] Tab.3.\n"), 1);

  s.actions[0] = 0.90;  // GZ 1A, hidden by the flags
  Print_Sicherheitsbeiwerte_2005_Einwirkungen(sink.file(), 1, &s);
  text = sink.take();
  EXPECT_EQ(Count(text, "nicht [1] Tab.2, inkl. Berichtigungen 1 bis 4."), 1);
  EXPECT_EQ(Table_Rows(text).size(), 11u);  // GZ 1B 5, GZ 1C 3, GZ 2 3
  EXPECT_EQ(Bold_Cells(Table_Rows(text)), 0);

  s.actions[0] = 0.95;
  s.gz2[1] = 1.25;
  Print_Sicherheitsbeiwerte_2005_Einwirkungen(sink.file(), 1, &s);
  const auto rows = Table_Rows(sink.take());
  EXPECT_EQ(Bold_Cells(rows), 0);
  EXPECT_NE(Row_With(rows, "\xC0\xCE\\Q\xCEr = 1.250 für veränderliche"_cp), nullptr);

  struct Case {
    int32_t flags;
    size_t rows;
  };
  for (const Case c : {Case{0x6, 21}, Case{0x6 | 0x200, 17}, Case{0x6 | 0x400, 18}}) {
    Init_Sicherheitsbeiwerte_2005(&s, 1, 1, c.flags);
    s.resistances[3 * 7] = 1.30;  // γφ LF 1: Tab. 3 has 1.25
    Print_Sicherheitsbeiwerte_2005_Widerstaende(sink.file(), 1, &s);
    const std::string t = sink.take();
    const auto r = Table_Rows(t);
    EXPECT_EQ(r.size(), c.rows) << c.flags;
    EXPECT_EQ(Bold_Cells(r), 1);
    EXPECT_EQ(Count(t, "Pfahlwiderstände"_cp), (c.flags & 0x200) ? 0 : 1);
    EXPECT_EQ(Count(t, "Verpressankerwiderstände"_cp), (c.flags & 0x400) ? 0 : 1);
    EXPECT_NE(Row_With(r, "\xC0\xCE\\\xDA\xCEr,\xC0\xCE\\yu\xCEr"), nullptr);
  }
}

TEST_F(SafetyFactorPrint, Edition1976PrintsOnlyAChangedSet) {
  Sicherheitsbeiwerte1976 s;
  Init_Sicherheitsbeiwerte_1976(&s);
  EXPECT_EQ(Print_Sicherheitsbeiwerte_1976(sink.file(), 1, &s), 1);
  EXPECT_EQ(sink.take(), "");
  EXPECT_EQ(Oli_Add_Literatur("EAB"), 1);  // nothing registered either

  s.values[3 * 3 + 1] = 1.40;  // sliding LF 2: 1.35
  EXPECT_EQ(Print_Sicherheitsbeiwerte_1976(sink.file(), 1, &s), 0);
  const std::string text = sink.take();
  EXPECT_EQ(Count(text, "Erforderlich Sicherheiten\n"), 1);
  EXPECT_EQ(Count(text, "Die fettgedruckten Werte entsprechen nicht dem Standard nach [2]."), 1);
  const auto rows = Table_Rows(text);
  EXPECT_EQ(rows.size(), 9u);
  EXPECT_EQ(Bold_Cells(rows), 1);
  EXPECT_NE(Row_With(rows, kBold + " 1.40"), nullptr);
}

// The widest tables in a print list as the reader gets it: the non-standard 2010 action table
// with every group (the full GEO-3 heading), the resistance table with GEO-2, GEO-3 and piles,
// and both 2005 tables. Every word of the PDF, the last value column BS-E or LF 3 included,
// ends inside the text area of the A4 page (left margin 2.2 cm, 17 cm wide).
TEST_F(SafetyFactorPrint, WidestTablesFitTheRenderedPage) {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2010(&s, 1, 1, kSbWallFlags & ~kSbFlagHidePiles);
  s.actions[4 * 3 + 3] = 1.10;      // GEO-2 γG, BS-E: Tab. A 2.1 has 1.00
  s.resistances[4 * 4 + 3] = 1.20;  // γR,e BS-E: Tab. A 2.2 has 1.00
  s.sls[1] = 1e300;                 // the longest serviceability row text
  Print_Sicherheitsbeiwerte_2010_Einwirkungen(sink.file(), 1, &s);
  Print_Sicherheitsbeiwerte_2010_Widerstaende(sink.file(), 1, &s);
  Sicherheitsbeiwerte2005 old;
  Init_Sicherheitsbeiwerte_2005(&old, 1, 1, 0x1 | 0x2 | 0x4 | 0x8);
  old.actions[3 * 5 + 2] = 1.20;      // GZ 1B γG, LF 3: Tab. 2 has 1.10
  old.resistances[3 * 7 + 2] = 1.20;  // γφ LF 3: Tab. 3 has 1.10
  Print_Sicherheitsbeiwerte_2005_Einwirkungen(sink.file(), 1, &old);
  Print_Sicherheitsbeiwerte_2005_Widerstaende(sink.file(), 1, &old);
  TempDir dir("tarno-factorpdf");
  const PdfText pdf = Print_List_Pdf_Text(dir.write("liste.oli", sink.take()));
  ASSERT_TRUE(pdf.ok);
  ASSERT_NEAR(pdf.pageWidth, kOliPageWidth / 2.54 * 72, 1.0);
  const double right = (kOliPageLeft + kOliTextWidth) / 2.54 * 72;
  std::string outside;
  for (const PdfWord& w : pdf.boxes)
    if (w.right > right + 0.5) outside += w.text + " ";
  EXPECT_EQ(outside, "") << pdf.text;
  EXPECT_GE(pdf.boxes.size(), 400u);
  for (const char* text :
       {"GEO-3: Grenzzustand des Versagens durch Verlustes der --- --- --- ---\n Gesamtstandsicherheit\n",
        "Beanspruchungen aus ständige Einwirkungen allgemein γG 1.35 1.20 1.10 1.10\n",
        "γQ = 1.000e+300 für veränderliche Einwirkungen bzw.\n Beanspruchungen\n",
        "Erdwiderstand und Grundbruchwiderstand γR,e/v 1.40 1.30 1.20 1.20\n",
        "Beanspruchungen aus ständige Einwirkungen allgemein γG 1.35 1.20 1.20\n",
        "Reibungsbeiwert tan φ' des dränierten Bodens γφ,γyu 1.25 1.15 1.20\n"})
    EXPECT_NE(pdf.words.find(text), std::string::npos) << text << "\n" << pdf.text;
}

}  // namespace
