// Message blocks: the line forms of the print types, blank lines, the bounds of a block,
// the framed block with its box, the column modes, and a message channel printed as a
// block.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "printlist/figure.h"
#include "printlist/golden.h"
#include "printlist/message_block.h"
#include "printlist/paragraph.h"
#include "printlist/writer.h"
#include "support/reset_all.h"

namespace {

using golden::Sink;

constexpr char kHead[] = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
constexpr char kEnd[] = "#END_OF_TEXT\n";

class MessageBlock : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() { Reset_All_State(); }
  // Opens the slot and adds the lines; an empty line is added as an empty format.
  static void fill(unsigned slot, const std::vector<const char*>& lines) {
    Oli_Open_Message_Block(slot);
    for (const char* line : lines) {
      if (line[0] == '\0') Oli_Add_Message_Line(slot, line);
      else Oli_Add_Message_Line(slot, "%s", line);
    }
  }
  // What a writer call writes on its own (with the writer's state reset around it).
  static std::string rec(const std::function<void(FILE*)>& call) {
    Sink s;
    call(s.file());
    std::string text = s.take();
    OliPara_Reset_State();
    OliPlot_Reset_State();
    return text;
  }
  // The box of a framed block as the figure writer draws it.
  static std::string box(double w, double h) {
    return rec([&](FILE* f) {
             OliPlot_Open(f, 0, 0, w, h, 1, 0, nullptr);
             OliPlot_Rectangle(0, 0, w, h);
           }) +
           " -1\n";
  }
  Sink sink;
};

TEST_F(MessageBlock, EachTypeWritesItsLineForm) {
  // A '+' line continues the line before it; "" is blank by its format, "+ " by its text.
  const std::vector<const char*> lines = {"eins", "+weiter", "", "+ ", "drei"};
  struct Case {
    int type;
    std::string written;
  };
  const std::string line_eins = rec([](FILE* f) { Oli_Line(f, "%s", "eins"); });
  const std::string line_drei = rec([](FILE* f) { Oli_Line(f, "%s", "drei"); });
  const Case cases[] = {
      {0, kHead + std::string(" eins\n weiter\n \n \n drei\n") + kEnd},
      {1, kHead + std::string(" \xCE/o\xCEr eins\n   weiter\n \n \n \xCE/o\xCEr drei\n") + kEnd},
      {2, kHead + std::string("  0 eins\n    weiter\n \n \n  4 drei\n") + kEnd},
      {3, kHead + std::string(" >>> eins !\n     weiter !\n \n \n >>> drei !\n") + kEnd},
      {4, line_eins + " \n \n" + line_drei},
      {7, " eins\n weiter\n \n \n drei\n"},  // other types: plain lines without the block
  };
  for (const Case& c : cases) {
    fill(2, lines);
    Oli_Print_Message_Block(2, c.type, sink.file());
    EXPECT_BYTES(sink.take(), c.written) << "type " << c.type;
    EXPECT_EQ(Oli_Message_Block_Open(2), 0);  // printing closes the slot
  }
  // An empty block writes the text block's frame only.
  Oli_Open_Message_Block(2);
  Oli_Print_Message_Block(2, 0, sink.file());
  EXPECT_BYTES(sink.take(), kHead + std::string(kEnd));
}

TEST_F(MessageBlock, SlotsThatAreNotOpenWriteNothing) {
  Oli_Add_Message_Line(3, "%s", "zu früh"_cp);
  Oli_Print_Message_Block(3, 0, sink.file());
  Oli_Write_Message_Block(sink.file(), 3, -1);
  fill(3, {"gedruckt"});
  Oli_Print_Message_Block(3, 0, nullptr);  // without a file the slot is only closed
  Oli_Print_Message_Block(3, 0, sink.file());
  Oli_Open_Message_Block(11);
  Oli_Add_Message_Line(11, "%s", "zu hoch");
  Oli_Print_Message_Block(11, 0, sink.file());
  EXPECT_EQ(sink.take(), "");
  EXPECT_STREQ(Oli_Message_Line(3, 0), "?????");
  EXPECT_STREQ(Oli_Message_Line(11, 0), "?????");
  EXPECT_EQ(Oli_Message_Block_Lines(11), 0);
}

TEST_F(MessageBlock, LinesAreBoundedInLengthAndNumber) {
  Oli_Open_Message_Block(0);
  const std::string long_line(400, 'L');
  Oli_Add_Message_Line(0, "%s", long_line.c_str());
  EXPECT_EQ(std::string(Oli_Message_Line(0, 0)), long_line.substr(0, 299));
  for (int i = 1; i <= 100; ++i) Oli_Add_Message_Line(0, "Zeile %d", i);
  EXPECT_EQ(Oli_Message_Block_Lines(0), 100);  // the 101st line is dropped
  EXPECT_STREQ(Oli_Message_Line(0, 99), "Zeile 99");
  EXPECT_STREQ(Oli_Message_Line(0, 100), "?????");

  // A format that begins with 99 blanks makes a blank line, whatever its arguments add.
  Oli_Open_Message_Block(1);
  const std::string blank_format = std::string(99, ' ') + "%s";
  Oli_Add_Message_Line(1, blank_format.c_str(), "Text");
  Oli_Print_Message_Block(1, 0, sink.file());
  EXPECT_BYTES(sink.take(), kHead + std::string(" \n") + kEnd);
}

TEST_F(MessageBlock, FramedBlockHasTheHeightOfItsLines) {
  // Three lines, the second empty: (2 + 0.8) * 0.38 + 0.38 = 1.444 cm high; the widest
  // line has 4 characters of 0.18 cm: 0.72 cm wide.
  fill(5, {"eins", "", "drei"});
  Oli_Write_Message_Block(sink.file(), 5, -1);
  const std::string written = sink.take();
  EXPECT_NE(written.find("0.000000 0.720000 0.000000 1.444000\n"), std::string::npos);
  const double h = (2 + 0.8) * 0.38 + 0.38;
  EXPECT_BYTES(written, "#LAYOUT_RESERVE 1.944\n#LAYOUT_STOREY 0\n" + box(0.72, h) +
                            "#LAYOUT_RESTOREY 0\n#LAYOUT_YPOS 1 0.190\n"
                            "#LAYOUT_MARGINS 1 0.300 0.000\n" +
                            kHead + " eins\n \n drei\n" + kEnd +
                            "#LAYOUT_MARGINS 1 0.000 0.000\n");
  EXPECT_EQ(Oli_Message_Block_Open(5), 0);

  // The compact form: 0.286 cm lines, compact line paragraphs, an own width.
  fill(5, {"eins", "", "drei"});
  Oli_Write_Message_Block_Lines(sink.file(), 5, 3.0);
  // (2 + 0.8) * 0.286 + 0.38 = 1.1808: the blank line keeps its full 0.38 cm.
  EXPECT_NE(sink.take().find("0.000000 3.000000 0.000000 1.180800\n"), std::string::npos);
}

TEST_F(MessageBlock, FramedBlockWithoutAFreePositionSlot) {
  Sink other;
  for (int i = 0; i < 10; ++i) Oli_Store_Y_Position(other.file());
  fill(5, {"eins"});
  ::testing::internal::CaptureStdout();
  Oli_Write_Message_Block(sink.file(), 5, 2.0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
  const std::string written = sink.take();
  EXPECT_EQ(written.find("#LAYOUT_STOREY"), std::string::npos);
  EXPECT_EQ(written.find("#LAYOUT_RESTOREY"), std::string::npos);
  EXPECT_NE(written.find(" -1\n#LAYOUT_YPOS 1 0.190\n"), std::string::npos);
}

TEST_F(MessageBlock, ColumnBlocksAreWrittenAsColumnTexts) {
  // Two columns at 0 and 20 characters: the width counts the second column of each pair
  // from its tab, 4 + 20 characters = 4.32 cm; four lines and one blank line are
  // (4 / 2 + 0.8) * 0.38 + 0.19 = 1.254 cm high.
  Oli_Open_Message_Block2(1, 0, 20);
  for (const char* line : {"Name", "Wert", "", "Last", "5 kN"}) {
    if (line[0] == '\0') Oli_Add_Message_Line(1, line);
    else Oli_Add_Message_Line(1, "%s", line);
  }
  Oli_Write_Message_Block(sink.file(), 1, -1);
  const std::string written = sink.take();
  EXPECT_NE(written.find("0.000000 4.320000 0.000000 1.254000\n"), std::string::npos);
  EXPECT_NE(written.find(" Name\xCEtWert\n"), std::string::npos);
  EXPECT_NE(written.find(" Last\xCEt" "5 kN\n"), std::string::npos);
  EXPECT_EQ(written.find(kHead), std::string::npos);

  // Printing in column form ends the column mode: the next block is a plain one.
  fill(1, {"danach"});
  Oli_Print_Message_Block(1, 0, sink.file());
  EXPECT_BYTES(sink.take(), kHead + std::string(" danach\n") + kEnd);
}

TEST_F(MessageBlock, ChannelIsPrintedAsABoldFramedBlock) {
  Msg_Channel_Open();
  Msg_Collect("Pfahl 1 zu kurz");
  Msg_Collect("%s", "Mantelreibung 100% angesetzt");
  Msg_Channel_Print(sink.file());
  const std::string written = sink.take();
  // The longest line has 28 visible characters (the bold mark does not count): 5.04 cm.
  EXPECT_NE(written.find("0.000000 5.040000 0.000000 1.064000\n"), std::string::npos);
  EXPECT_NE(written.find(kHead + std::string(" \xCE" "bPfahl 1 zu kurz\n"
                                             " \xCE" "bMantelreibung 100% angesetzt\n") +
                         kEnd),
            std::string::npos);
  EXPECT_EQ(Msg_Current_Count(), 2);  // the channel itself is left as it was
}

TEST_F(MessageBlock, ChannelLinesCannotBreakTheListsLineFormat) {
  // A message quoting a name typed by the user: an inner line feed and the framing bytes.
  Msg_Channel_Open();
  Msg_Collect("Schicht \xAE" "Ton\nweich\xAF" " ohne Wichte");
  Msg_Channel_Print(sink.file());
  EXPECT_NE(sink.take().find(" \xCE" "bSchicht <Ton weich> ohne Wichte\n"), std::string::npos);
}

TEST_F(MessageBlock, ScaleTooCoarseIsReportedInABox) {
  Msg_Set_Mode(kMsgDiscard);
  EXPECT_EQ(OliPlot_Choose_Scale(15, 20, 1000, 10), -1);
  EXPECT_EQ(Msg_Get_Mode(), kMsgBox);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{
                "Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp,
                "  -> Geometriedaten überprüfen und korrigieren."_cp}));
}

}  // namespace
