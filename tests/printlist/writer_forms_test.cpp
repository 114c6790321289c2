// Print-list writer, the less used forms: heading variants and counters, large and version
// lines, trimmed numbers, the tolerant comparison sign, inline line and shade objects and the
// position slots kept or freed without a call.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/grft/page_layout.h"
#include "platform/winlib/testing.h"
#include "printlist/figure.h"
#include "printlist/golden.h"
#include "printlist/paragraph.h"
#include "printlist/writer.h"

namespace {

using golden::Record;
using golden::Sink;

std::string ypos(int mode, float d) {
  return Record([&](FILE* f) { OLI_setYPositionCM(f, mode, d); });
}
std::string margins(float left, float right) {
  return Record([&](FILE* f) { OLI_setMarginsCM(f, 1, left, right); });
}
std::string bookmark(int kind, const char* text) {
  return Record([&](FILE* f) { OLI_setBookmark(f, kind, text); });
}

class WriterForms : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    Oli_Reset_Writer_State();
    OliPara_Reset_State();
    OliPlot_Reset_State();
    Winlib_Reset();
  }
  Sink sink;
};

TEST_F(WriterForms, InlineObjectsKeepTheirExactForms) {
  const struct {
    const char* name;
    void (*write)(FILE*);
    const char* bytes;
  } cases[] = {
      {"line, y limited", [](FILE* f) { Oli_Inline_Line(f, 1, 2, -0.5, 1.5); },
       " \xCE{\xCEL 0 1.000000 2.000000 0.000000 1.000000 } "},
      {"full-width line, no trailing blank", [](FILE* f) { Oli_Inline_HLine(f, 1.7); },
       " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"},
      {"double line around y limited first", [](FILE* f) { Oli_Inline_Double_Line(f, 1.4); },
       " \xCE{\xCEL 0 -1 -1 0.900000 0.900000 }  \xCE{\xCEL 0 -1 -1 1.100000 1.100000 } "},
      {"light shade above 64, y ordered",
       [](FILE* f) { Oli_Inline_Shade(f, 1, 70, 0.5, 3, 2.0, 0.25); },
       " \xCE{\xCER 3840 0.500000 3.000000 0.250000 1.000000 } "},
      {"shade keeps a colour up to 64", [](FILE* f) { Oli_Inline_Shade(f, 0, 64, 0, 1, 0, 1); },
       " \xCE{\xCER 64 0.000000 1.000000 0.000000 1.000000 } "},
      {"shaded line, no blank before the brace", [](FILE* f) { Oli_Inline_Shade_Line(f, 1, 5); },
       " \xCE{\xCER 3845 -1 -1 -1 -1} "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(sink.file());
    EXPECT_BYTES(sink.take(), c.bytes);
    c.write(nullptr);  // a null file writes nothing and does not fail
  }
}

TEST_F(WriterForms, LargeLineInBothForms) {
  Oli_Large_Line(sink.file(), "%s", "Ergebnis");
  EXPECT_BYTES(sink.take(), "\n#SHOWPARA\n0x0\n5\n-1\n Ergebnis\n#END_OF_TEXT\n0x0\n-1\n");
  Oli_Set_Format_Version(334);
  Oli_Large_Line(sink.file(), "%s\n", "Ergebnis");
  EXPECT_BYTES(sink.take(), "#SHOWTABLE\n 1 0 0\n Ergebnis\n 0 0 0 0\n" + ypos(1, -0.9f));
  Oli_Line_Always(sink.file(), "%s", "kurz");
  EXPECT_BYTES(sink.take(), "#SHOWTABLE\n 0 0 1\n kurz\n 0 0 0 0\n" + ypos(1, -0.85f));
}

TEST_F(WriterForms, UnnumberedHeadingsAndTheLastNumber) {
  Oli_Init_Headings(3, 1, 0);
  EXPECT_STREQ(Oli_Last_Heading_Number(), "???");
  Oli_Heading(sink.file(), 1, "%s", "Eins");
  Oli_Heading(sink.file(), 2, "%s", "Zwei");
  EXPECT_STREQ(Oli_Last_Heading_Number(), "1.1.");
  sink.take();

  Oli_Numbering_Off();
  EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
  Oli_Heading(sink.file(), 2, "%s", "Ohne");
  const std::string written = sink.take();
  EXPECT_NE(written.find("\n \xCEHOhne\xCEr\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("\xCE@"), std::string::npos);
  EXPECT_EQ(Oli_Get_Heading_Counter(2), 2);  // still counted

  Oli_Numbering_On();
  Oli_Heading(sink.file(), 2, "%s", "Drei");
  EXPECT_STREQ(Oli_Last_Heading_Number(), "1.3.");
}

TEST_F(WriterForms, BookmarkOnlyHeadingCountsButPrintsNothing) {
  Oli_Init_Headings(3, 2, 1);
  Oli_Heading_Bookmark_Only(sink.file(), 1, "%s", "Verborgen");
  EXPECT_BYTES(sink.take(), bookmark(16, "\xCE@1. Verborgen") + ypos(1, -0.19f));
  EXPECT_EQ(Oli_Get_Heading_Counter(1), 1);
  Oli_Heading_Bookmark_Only(sink.file(), 3, "%s", "tief");  // below the bookmark depth
  EXPECT_EQ(sink.take(), "");
  EXPECT_EQ(Oli_Get_Heading_Counter(3), 1);
  // The switch is back on: the next heading prints.
  Oli_Heading(sink.file(), 2, "%s", "Sichtbar");
  EXPECT_NE(sink.take().find("\xCE@1.1. Sichtbar"), std::string::npos);
}

TEST_F(WriterForms, HeadingsWithoutOrWithTheirOwnBookmark) {
  Oli_Init_Headings(3, 2, 1);
  Oli_Heading(sink.file(), 1, "%s", "A");  // opens a nesting level
  sink.take();
  Oli_Heading_No_Bookmark(sink.file(), 1, "%s", "B");
  std::string written = sink.take();
  EXPECT_EQ(written.find(bookmark(17, nullptr)), std::string::npos);
  EXPECT_EQ(written.find(bookmark(16, "\xCE@2. B")), std::string::npos);
  EXPECT_EQ(written.find(bookmark(0, "\xCE@2. B")), std::string::npos);

  Oli_Heading_With_Bookmark_Kind(sink.file(), 2, 5, "%s", "C");
  written = sink.take();
  EXPECT_NE(written.find(bookmark(5, "\xCE@2.1. C")), std::string::npos);
  EXPECT_EQ(written.find(bookmark(17, nullptr)), std::string::npos);
}

TEST_F(WriterForms, CountersDigitsAndBookmarkDepths) {
  Oli_Init_Headings(2, 1, 0);
  const int flags[] = {2, 1, 2, 2, 2, 2};
  Oli_Set_Heading_Digits(flags);  // depth 2: levels 1 and 2 take 0.48 and 0.28 cm
  Oli_Heading(sink.file(), 1, "%s", "T");
  // Tab position: 0.48 + 0.28 + 0.35 (depth 2).
  EXPECT_NEAR(Oli_Get_Left_Margin(), 1.11, 1e-6);
  sink.take();

  Oli_Set_Heading_Counter(2, 6);
  Oli_Inc_Heading_Counter(2);
  Oli_Set_Heading_Counter(9, 4);  // counts as level 6
  EXPECT_EQ(Oli_Get_Heading_Counter(2), 7);
  EXPECT_EQ(Oli_Get_Heading_Counter(6), 4);
  EXPECT_EQ(Oli_Get_Heading_Counter(0), 1);  // counts as level 1

  Oli_Set_Bookmark_Depth(0);
  Oli_Heading(sink.file(), 1, "%s", "ohne Lesezeichen");
  EXPECT_EQ(sink.take().find(bookmark(16, "\xCE@2. ohne Lesezeichen")), std::string::npos);
  Oli_Set_Bookmark_Depth(3);
  Oli_Set_Bookmark_Nesting(2);  // levels 1 and 2 now open nesting levels
  Oli_Heading(sink.file(), 2, "%s", "U");
  EXPECT_NE(sink.take().find(bookmark(16, "\xCE@2.1. U")), std::string::npos);
}

TEST_F(WriterForms, VersionLineThroughTheHook) {
  FILE* f = sink.file();
  Oli_Version_Line(f, "tarno");
  std::string written = sink.take();
  EXPECT_NE(written.find(" TARNO Version: ???\n"), std::string::npos) << written;
  // Left margin 0 - 0.13333 * 18 + 17 + 1, restored afterwards.
  EXPECT_EQ(written.find(margins(static_cast<float>(18 - 0.13333 * 18), 0)), 0u);
  EXPECT_EQ(Oli_Get_Left_Margin(), 0);

  Oli_Set_Version_Hook([](const char*) -> const char* { return "tarno 2.4 (7.3.2026)"; });
  Oli_Version_Line(f, "tarno");
  EXPECT_NE(sink.take().find(" tarno 2.4 (7.3.2026)\n"), std::string::npos);
  Oli_Set_Version_Hook([](const char*) -> const char* { return ""; });
  Oli_Version_Line(f, "tarno");
  EXPECT_EQ(sink.take(), "");
  Oli_Reset_Writer_State();  // the reset clears the hook
  Oli_Version_Line(f, "x");
  EXPECT_NE(sink.take().find(" X Version: ???\n"), std::string::npos);
}

TEST_F(WriterForms, TrimmedZerosAndTrimmedLength) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"1.500 m", "1.5 m"}, {"2.000", "2"},      {"3.25", "3.25"},
               {"4. x", "4 x"},      {"Nr. 5.", "Nr. 5."}, {"0.0 10.010", "0 10.01"}};
  Oli_Set_Trim_Zeros(1);
  EXPECT_EQ(Oli_Get_Trim_Zeros(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    Oli_Text(sink.file(), "%s", c.in);
    EXPECT_BYTES(sink.take(),
                 std::string("\n#SHOWPARA\n0x0\n7\n-1\n ") + c.out + "\n#END_OF_TEXT\n0x0\n-1\n");
  }
  EXPECT_EQ(Text_Length_Trimmed("ab  "), 2u);
  EXPECT_EQ(Text_Length_Trimmed("   "), 0u);
  EXPECT_EQ(Text_Length_Trimmed(" a"), 2u);
  EXPECT_EQ(Text_Length_Trimmed(nullptr), 0u);
}

TEST_F(WriterForms, ToleratedComparisonSign) {
  EXPECT_EQ(Comparison_Sign_Tol(1.0, 1.05, 2, 0.1), -9);  // below, within the tolerance
  EXPECT_EQ(Comparison_Sign_Tol(1.0, 1.2, 2, 0.1), '<');
  EXPECT_EQ(Comparison_Sign_Tol(1.3, 1.2, 2, 0.1), '>');
  EXPECT_EQ(Comparison_Sign_Tol(1.2, 1.2, 2, 0.1), '=');
  EXPECT_EQ(Comparison_Sign_Tol(1.0, 1.1, 2, 0.1), -9);  // exactly at the tolerance
}

TEST_F(WriterForms, MarkupQueriesPerAttribute) {
  const std::string text = "a\xCE" "bfett\xCE/hoch\xCEr x\xCE\\t";
  EXPECT_EQ(In_Bold(text, 6), 1);
  EXPECT_EQ(In_Superscript(text, 10), 1);
  EXPECT_EQ(In_Bold(text, 16), 0);  // the reset closed it
  EXPECT_EQ(In_Subscript(text, text.size()), 1);
  EXPECT_EQ(In_Emphasis(text, text.size()), 0);
  EXPECT_EQ(In_S_Attribute(text, text.size()), 0);
}

TEST_F(WriterForms, PositionsMarginsAndSlotsWithoutCalls) {
  FILE* f = sink.file();
  Oli_Reserve_Small_Lines(f, 2);
  Oli_Skip_CM(f, -0.5);
  Oli_Set_Left_Margin(f, 1);
  Oli_Set_Right_Margin(f, 2.5);
  EXPECT_BYTES(sink.take(),
               Record([](FILE* g) { OLI_reserveSpaceCM(g, 0.572f); }) + ypos(1, -0.5f) +
                   margins(1, 0) + margins(1, 2.5f));
  EXPECT_EQ(Oli_Get_Right_Margin(), 2.5);

  EXPECT_EQ(Oli_Store_Y_Position(f), 0);
  EXPECT_EQ(Oli_Store_Y_Position(f), 1);
  sink.take();
  Oli_Restore_Y_Position_Keep(f, 0);
  Oli_Restore_Y_Position_Keep(f, 0);
  const std::string restore0 = Record([](FILE* g) { OLI_restoreYPosition(g, 0); });
  EXPECT_BYTES(sink.take(), restore0 + restore0);
  Oli_Free_Y_Position(1);
  EXPECT_EQ(Oli_Store_Y_Position(f), 1);
  Oli_Free_All_Y_Positions();
  sink.take();
  EXPECT_EQ(Oli_Store_Y_Position(f), 0);
  Oli_Restore_Y_Position_Keep(f, 5);  // not in use: no call
  Oli_Free_Y_Position(12);
  EXPECT_EQ(sink.take(), Record([](FILE* g) { OLI_storeYPosition(g, 0); }));
}

TEST_F(WriterForms, StylesWidthsAndNColumns) {
  Oli_Set_Text_Style(3);
  EXPECT_EQ(Oli_Get_Text_Style(), 3);
  Oli_Text_Tab(sink.file(), 12, "a\tb %d");  // not a format
  std::string written = sink.take();
  EXPECT_NE(written.find("\n3\n"), std::string::npos) << written;
  EXPECT_NE(written.find("a\tb %d"), std::string::npos);
  Oli_Set_Text_Width(20);
  EXPECT_EQ(Oli_Get_Text_Width(), 20);

  Oli_Set_Column_Text_Style(6);
  EXPECT_EQ(Oli_Get_Column_Text_Style(), 6);
  const double stops[] = {0, 10, 20, 30};
  Oli_Begin_Columns(4, stops);
  for (const char* t : {"a", "b", "c", "d"}) Oli_Column_Text(sink.file(), "%s", t);
  Oli_End_Columns(sink.file());
  written = sink.take();
  EXPECT_NE(written.find(" a\xCEtb\xCEtc\xCEtd\n"), std::string::npos) << written;
  Oli_Begin_Columns(0, nullptr);  // switched off
  EXPECT_EQ(Oli_Column_Text(sink.file(), "%s", "x"), 0);
}

// Units and names are texts: a "%" in them must be printed, never read as a conversion.
TEST_F(WriterForms, ComparisonWithUnitsTakesThemAsText) {
  char buffer[120];
  EXPECT_STREQ(Oli_Compare_Text_Unit("%s", 12.5, 10, 2, 0, 2, "%n", buffer, sizeof buffer),
               "12.50 %n > 10.00 %n  \x88 %s = 12.50 %n");
  EXPECT_STREQ(Oli_Compare_Text_Unit("x", 9.96, 10, 1, 0.1, 2, nullptr, buffer, sizeof buffer),
               "10.0 = 10.0");  // rounds equal: no conclusion
  EXPECT_STREQ(Oli_Compare_Text_Unit("x", 9.95, 10, 2, 0.1, 3, "m", buffer, sizeof buffer),
               "9.95 m \xF7 10.00 m  \x88 x = 10.00 m");  // within the tolerance, yet below
  EXPECT_STREQ(Oli_Compare_Text_Unit("x", 11, 10, 0, 0, 4, "", buffer, sizeof buffer),
               "11 > 10  \x88 x = 10 ");
  EXPECT_STREQ(Oli_Compare_Text_Unit("x", 11, 10, 0, 0, 3, "", buffer, sizeof buffer),
               "11 > 10");
  char small[6];
  EXPECT_STREQ(Oli_Compare_Text_Unit("x", 11, 10, 0, 0, 4, "kN", small, sizeof small), "11 kN");

  EXPECT_EQ(Oli_Compare_Line(sink.file(), "Vorh.", "zul", 1, 2, 1, 0, 2, "%", "ok"), 1);
  EXPECT_NE(sink.take().find(" Vorh. 1.0 % < 2.0 %\xCEr ok \n"), std::string::npos);
  EXPECT_EQ(Oli_Compare_Line(sink.file(), "Vorh.", "zul", 3, 2, 1, 0, 2, "%", "ok"), 0);
  const std::string written = sink.take();
  EXPECT_NE(written.find(" Vorh. \xCE" "b3.0 % > 2.0 %\xCEr ok \xCE" "b  \x88 zul = 3.0 %\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find(margins(17, 0)), std::string::npos);  // the "!!" mark
}

TEST_F(WriterForms, ColumnComparisonAndCheck) {
  Oli_Begin_Columns3(0, 20, 40);
  Oli_Column_Comparison(sink.file(), "Moment", "M", "%.1f", 12.34, '<', "%.1f kNm", 20);
  Oli_Column_Check(sink.file(), "Quer", "V", "%.2f", 3, '>', "%.2f", 2, 0, "nicht erfuellt");
  Oli_End_Columns(sink.file());
  const std::string written = sink.take();
  EXPECT_NE(written.find(" Moment\xCEtM\xCEt" "12.3 < 20.0 kNm\n"), std::string::npos) << written;
  EXPECT_NE(written.find(" Quer\xCEtV\xCEt\xCE" "b3.00 > 2.00\xCE" "b  nicht erfuellt\n"),
            std::string::npos);
  // The mark: the row's paragraph ends 0.38 up, a paragraph at the text width holds "!!".
  EXPECT_NE(written.find("#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find(" \xCE" "b!!\n"), std::string::npos);
}

}  // namespace
