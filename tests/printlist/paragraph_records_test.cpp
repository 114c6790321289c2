// Paragraph back end: the fields of the current format that reach the format record, the
// interval form of the tab table, and the record writers for chains built by the caller.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "printlist/golden.h"
#include "printlist/paragraph.h"

namespace {

using golden::Sink;

class ParagraphRecords : public ::testing::Test {
 protected:
  void SetUp() override { OliPara_Reset_State(); }
  void TearDown() override { OliPara_Reset_State(); }
  Sink sink;
};

TEST_F(ParagraphRecords, CurrentFormatFieldsReachTheFormatRecord) {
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
TEST_F(ParagraphRecords, CallerBuiltChainMatchesTheBackEnd) {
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

TEST_F(ParagraphRecords, TabRecordsInBothForms) {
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
