// Paragraph back end: the bytes of "#SHOWPARA" chains, the format and tab records, and
// the failure of a stream that refuses writes.
#include "printlist/paragraph.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "printlist/golden.h"

namespace {

using golden::Sink;

class Paragraph : public ::testing::Test {
 protected:
  void SetUp() override { OliPara_Reset_State(); }
  void TearDown() override { OliPara_Reset_State(); }
  Sink sink;
};

TEST_F(Paragraph, ChainOfThreeFormatsWithSpaceAndLines) {
  FILE* f = sink.file();
  OliPara_Add_Space_After(0.1);  // before the first text: the space line of its format
  OliPara_Set_Style(7);
  EXPECT_EQ(OliPara_Printf(f, "%s", "erste"), 0);
  EXPECT_EQ(OliPara_Printf(f, "\n"), 0);  // ends the same output line
  EXPECT_EQ(OliPara_Printf(f, "a\n\nb"), 0);  // two line feeds inside: three lines
  OliPara_Set_Style(3);  // a style change inside the chain starts the next paragraph
  EXPECT_EQ(OliPara_Printf(f, "%d\n", 2), 0);
  const double tab = 12;
  OliPara_Set_Tabs(50, nullptr, &tab, 1);  // so does a change of the tab table
  EXPECT_EQ(OliPara_Printf(f, "x"), 0);
  OliPara_Add_Space_After(0.25);
  EXPECT_EQ(OliPara_End(f), 0);
  EXPECT_BYTES(sink.take(),
               "\n#SHOWPARA\n0x10\n7\n2 0.1\n-1\n"
               " erste\n a\n \n b\n"
               "#END_OF_TEXT\n0x4\n0x0\n3\n-1\n 2\n"
               "#END_OF_TEXT\n0x4\n0x40\n3\n0x0 1\n2 12\n-1\n x\n"
               "#END_OF_TEXT\n0x1000\n2 0.25\n-1\n");
  // The end reset the format: the next chain starts with the default record.
  EXPECT_EQ(OliPara_Get_Style(), 4);
}

TEST_F(Paragraph, EndWithoutOpenParagraphWritesNothing) {
  EXPECT_EQ(OliPara_End(sink.file()), -1);
  EXPECT_EQ(OliPara_Printf(sink.file(), "%s", ""), 0);  // an empty text opens, writes no line
  EXPECT_EQ(OliPara_End(sink.file()), 0);
  EXPECT_BYTES(sink.take(), "\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(OliPara_End(sink.file()), -1);
  EXPECT_EQ(OliPara_Printf(nullptr, "x"), -1);
  EXPECT_EQ(sink.take(), "");
}

// A text handed over as it stands makes the bytes of the same text through "%s": cut at a
// null character, output lines cut at line feeds, the chain opened and changed alike.
TEST_F(Paragraph, TextAsItStandsAsThroughPercentS) {
  const std::string text("a\nb\0c", 5);
  const auto chain = [&](bool direct) {
    OliPara_Reset_State();
    FILE* f = sink.file();
    for (int style : {7, 7, 3}) {
      OliPara_Set_Style(style);
      EXPECT_EQ(direct ? OliPara_Text(f, text) : OliPara_Printf(f, "%s", text.c_str()), 0);
    }
    EXPECT_EQ(OliPara_End(f), 0);
    return sink.take();
  };
  const std::string printed = chain(false);
  EXPECT_BYTES(chain(true), printed);
  EXPECT_EQ(golden::Count(printed, "c"), 0) << printed;
  EXPECT_EQ(OliPara_Text(nullptr, "x"), -1);
}

TEST_F(Paragraph, TabTableKeepsAtMostHundredStops) {
  double positions[150];
  for (int i = 0; i < 150; ++i) positions[i] = i + 0.5;
  OliPara_Set_Tabs(17, nullptr, positions, 150);
  OliPara_Printf(sink.file(), "t\n");
  OliPara_End(sink.file());
  std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
  for (int i = 0; i < 100; ++i) expected += "1 " + std::to_string(i) + ".5\n";
  expected += "-1\n t\n#END_OF_TEXT\n0x0\n-1\n";
  EXPECT_BYTES(sink.take(), expected);
}

TEST_F(Paragraph, FormatRecordOfEveryFieldAndUnitCodes) {
  struct Case {
    int unit_word;
    int code;
  };
  // Bit 0x2 wins over bit 0x1; neither gives 4.
  for (const Case c : {Case{2, 2}, Case{3, 2}, Case{17, 1}, Case{50, 2}, Case{0, 4}, Case{8, 4}})
    EXPECT_EQ(OliPara_Unit_Code(c.unit_word), c.code) << c.unit_word;

  OliParaFormat f;
  f.flags = 0x80 | 0x8 | 0x1 | 0x40;  // 0x1 and 0x40 are cleared: no writer, no tabs
  f.style = 5;
  f.space = 0.1;
  f.spaceUnit = 1;
  f.leftMargin = 1.5;
  f.rightUnit = 4;
  f.lineSpacing = 1.25;
  f.offset = -0.38;
  f.pair1 = 3;
  f.writer2 = [](FILE* file, void* data) {
    return std::fprintf(file, "W %d\n", *static_cast<int*>(data)) > 0 ? 1 : 0;
  };
  int data = 7;
  f.userData = &data;
  EXPECT_EQ(OliPara_Write_Format(sink.file(), &f, 1), 0);
  EXPECT_BYTES(sink.take(),
               "\n#SHOWPARA\n0xeba\nW 7\n5\n1 0.1\n2 1.5 4 0\n1.25\n2 -0.38\n3 0\n");
  f.writer2 = [](FILE*, void*) { return 0; };  // a failing writer fails the record
  EXPECT_EQ(OliPara_Write_Format(sink.file(), &f, 0), -1);
}

TEST_F(Paragraph, RefusedWriteReturnsMinusOne) {
  FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(OliPara_Printf(read_only, "x"), -1);
  std::fclose(read_only);
}

TEST_F(Paragraph, CurrentFormatFieldsReachTheFormatRecord) {
  OliPara_Set_Offset(0.5);
  OliPara_Set_Line_Spacing(1.5);
  OliPara_Set_Left_Margin(2);
  OliPara_Set_Right_Margin(1);
  OliPara_Set_Flag_Bits(0xFFFF);  // only 0x8, 0x80 and 0x100 are kept
  EXPECT_EQ(OliPara_Get_Offset(), 0.5);
  EXPECT_EQ(OliPara_Get_Line_Spacing(), 1.5);
  EXPECT_EQ(OliPara_Get_Left_Margin(), 2);
  EXPECT_EQ(OliPara_Get_Right_Margin(), 1);
  OliPara_Set_Tab_Interval(1, 2.5);  // a stop every 2.5 cm
  EXPECT_EQ(OliPara_Printf(sink.file(), "x\n"), 0);
  EXPECT_EQ(OliPara_End(sink.file()), 0);
  // Flags 0x8|0x80|0x100, margins 0x20, tabs 0x40, line spacing 0x400, offset 0x800; the
  // end record gets 0x100 as both formats carry 0x80.
  EXPECT_BYTES(sink.take(),
               "\n#SHOWPARA\n0xde8\n4\n2 2 2 1\n0x2\n1 2.5\n1.5\n2 0.5\n-1\n x\n"
               "#END_OF_TEXT\n0x100\n-1\n");
  // The end resets the format: the next chain is plain again.
  EXPECT_EQ(OliPara_Get_Offset(), 0);
  OliPara_Set_Tab_Interval(1, 0);  // no distance: the (empty) table stays empty
  EXPECT_EQ(OliPara_Printf(sink.file(), "y\n"), 0);
  OliPara_End(sink.file());
  EXPECT_BYTES(sink.take(), "\n#SHOWPARA\n0x0\n4\n-1\n y\n#END_OF_TEXT\n0x0\n-1\n");
}

// A chain built from the record writers alone has the bytes of the back end's own chain.
TEST_F(Paragraph, CallerBuiltChainMatchesTheBackEnd) {
  OliPara_Set_Style(7);
  OliPara_Printf(sink.file(), "a\n");
  OliPara_Set_Style(3);
  OliPara_Add_Space_After(0.2);
  OliPara_Printf(sink.file(), "b\n");
  OliPara_Add_Space_After(0.1);
  OliPara_End(sink.file());
  const std::string chain = sink.take();

  FILE* f = sink.file();
  OliParaFormat first;
  first.style = 7;
  OliParaFormat second;
  second.style = 3;
  EXPECT_EQ(OliPara_Write_Format_Keyword(f, &first), 0);
  EXPECT_EQ(OliPara_Write_End_Marker(f), 0);
  std::fputs(" a\n", f);
  EXPECT_EQ(OliPara_Write_End_Of_Text(f), 0);
  OliParaEndRecord end;
  end.space = 0.2;
  EXPECT_EQ(OliPara_Write_Head(f, &end, &second), 0);
  EXPECT_EQ(OliPara_Write_End_Marker(f), 0);
  std::fputs(" b\n", f);
  EXPECT_EQ(OliPara_Write_End_Of_Text(f), 0);
  end.space = 0.1;
  end.flags = kParaNextFollows | kParaSpaceLine;  // the writers decide these two bits
  EXPECT_EQ(OliPara_Write_End_Record(f, &end), 0);
  EXPECT_BYTES(sink.take(), chain);
}

TEST_F(Paragraph, TabRecordsInBothForms) {
  const double positions[] = {1, 2.25, 3};
  const int units[] = {1, 2, 0};
  EXPECT_EQ(OliPara_Write_Tab_List(sink.file(), 2, units, positions, 3), 0);
  EXPECT_BYTES(sink.take(), "0x0 3\n1 1\n2 2.25\n4 3\n");
  EXPECT_EQ(OliPara_Write_Tab_List(sink.file(), 2, nullptr, positions, -4), 0);
  EXPECT_BYTES(sink.take(), "0x0 0\n");
  EXPECT_EQ(OliPara_Write_Tab_Interval(sink.file(), 2, 0.75), 0);
  EXPECT_BYTES(sink.take(), "0x2\n2 0.75\n");
}

}  // namespace
