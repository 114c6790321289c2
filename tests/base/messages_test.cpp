// Message layer: output modes, framing, the channels with their repeat rule and bounds,
// showing a channel, and the seam of the notice window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    Msg_Reset_State();
    Winlib_Reset();
  }
  void TearDown() override {
    Msg_Reset_State();
    Winlib_Reset();
  }
  static std::vector<std::string> lines(int slot) {
    std::vector<std::string> out;
    for (int i = 0; i < Msg_Channel_Count(slot); ++i) out.emplace_back(Msg_Channel_Line(slot, i));
    return out;
  }
};

// What the fake notice window saw.
struct Drawn {
  int x, y, flags;
  std::string text;
};
std::vector<Drawn> drawn;
std::vector<int> shown;
int tick_box = 0;
MsgNoticeState seen;

void fake_draw(int x, int y, int flags, char* text) { drawn.push_back({x, y, flags, text}); }
void fake_show(int slot) {
  shown.push_back(slot);
  seen = *Msg_Notice_State();
  Msg_Notice_State()->check_state = tick_box;
}

void register_fake_notice() {
  drawn.clear();
  shown.clear();
  tick_box = 0;
  const MsgNoticeHooks hooks{fake_draw, fake_show};
  Msg_Set_Notice_Hooks(&hooks);
}

TEST_F(Messages, CollectingDropsRepeatsOfMoreThanTwoCharacters) {
  struct Case {
    std::vector<const char*> collected;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{"Pfahl 1", "Pfahl 1"}, {"Pfahl 1\n"}},
      {{"ab", "ab"}, {"ab\n", "ab\n"}},  // two characters are never a repeat
      {{"Pfahl 1", "Pfahl"}, {"Pfahl 1\n"}},  // an earlier line begins with it
      {{"Pfahl 1", "Pfahl 12"}, {"Pfahl 1\n", "Pfahl 12\n"}},
      {{"100% Last", "100%"}, {"100% Last\n"}},  // a percent sign is text, not format
  };
  for (const Case& c : cases) {
    const int slot = Msg_Channel_Open();
    ASSERT_EQ(slot, 0);
    for (const char* m : c.collected) Msg_Collect("%s", m);
    EXPECT_EQ(lines(slot), c.kept) << c.collected[0] << " / " << c.collected[1];
    Msg_Channel_Close(slot);
  }
  EXPECT_EQ(Msg_Get_Mode(), kMsgBox);  // collecting leaves the mode alone
}

TEST_F(Messages, ChannelSlotsAndTheirResults) {
  for (int i = 0; i < kMsgChannels; ++i) EXPECT_EQ(Msg_Channel_Open(), i);
  EXPECT_EQ(Msg_Channel_Open(), -1);  // the eleventh
  Msg_Channel_Close(3);
  EXPECT_EQ(Msg_Channel_Open(), 3);  // the lowest free slot, now current
  EXPECT_EQ(Msg_Current_Channel(), 3);

  Msg_Channel_Close(5);
  EXPECT_EQ(Msg_Channel_Set_Title(5, "frei"), 1);
  EXPECT_EQ(Msg_Channel_Set_Title(10, "zu hoch"), 2);
  EXPECT_EQ(Msg_Channel_Set_Title(-1, "zu tief"), 2);
  EXPECT_EQ(Msg_Channel_Select(5), 1);
  EXPECT_EQ(Msg_Channel_Select(12), 2);
  EXPECT_EQ(Msg_Current_Channel(), 3);  // failed selections keep the current channel
  EXPECT_EQ(Msg_Channel_Select(7), 0);
  EXPECT_EQ(Msg_Channel_Count(11), 0);

  const std::string long_title(250, 'T');
  EXPECT_EQ(Msg_Channel_Set_Title(7, long_title.c_str()), 0);
  EXPECT_EQ(std::string(Msg_Channel_Title(7)), long_title.substr(0, 199));

  // The current channel free: collected messages are dropped silently.
  Msg_Channel_Close(7);
  Msg_Collect("verloren");
  EXPECT_EQ(Msg_Current_Count(), 0);
  EXPECT_EQ(Msg_Channel_Open(), 5);
  EXPECT_EQ(std::string(Msg_Channel_Title(5)), "");
}

TEST_F(Messages, ChannelLinesFitTheirSlotWithLineFeed) {
  Msg_Channel_Open();
  const std::string huge(700, 'x');
  Msg_Collect("%s", huge.c_str());
  ASSERT_EQ(Msg_Current_Count(), 1);
  EXPECT_EQ(std::string(Msg_Channel_Line(0, 0)), std::string(498, 'x') + "\n");
  EXPECT_EQ(Msg_Channel_Line(0, 1), nullptr);
}

TEST_F(Messages, ErrorsWarningsAndHintsAreFramed) {
  Msg_Error("Datei %s fehlt", "x");
  Msg_Warning("%s", "Wert zu groß"_cp);
  Msg_Hint_Mode(-1, "%d %s", 3, "Pfähle"_cp);
  const auto& boxes = Winlib_Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].lines, std::vector<std::string>{"FEHLER: Datei x fehlt!"});
  EXPECT_EQ(boxes[1].lines, std::vector<std::string>{"WARNUNG: Wert zu groß!"_cp});
  EXPECT_EQ(boxes[2].lines, std::vector<std::string>{"HINWEIS: 3 Pfähle."_cp});

  // A message at the bound keeps its closing mark; it is cut before it is framed.
  Msg_Channel_Open();
  const std::string huge(600, 'y');
  Msg_Error_Mode(kMsgCollect, "%s", huge.c_str());
  const std::string line = Msg_Channel_Line(0, 0);
  EXPECT_EQ(line.substr(0, 10), "^bFEHLER: ");
  EXPECT_EQ(line.size(), 498u + 1u);
  EXPECT_EQ(line.substr(496), "y!\n");  // the closing mark survives the line slot too
  EXPECT_EQ(Msg_Get_Mode(), kMsgBox);
}

TEST_F(Messages, ModesSendAMessageToBoxConsoleChannelOrNowhere) {
  Msg_Channel_Open();
  CaptureStdout();
  Msg_Set_Mode(kMsgConsole);
  EXPECT_EQ(Msg_Printf("^b^pFett %d%%", 5), 11);
  Msg_Set_Mode(kMsgCollect);
  Msg_Printf("gesammelt");
  Msg_Set_Mode(kMsgDiscard);
  Msg_Printf("verworfen");
  Msg_Set_Mode(7);  // unknown modes show a box
  Msg_Printf("Kasten");
  Msg_Disable();
  EXPECT_EQ(Msg_Printf("still"), 0);
  Msg_Enable();
  const char* empty = "";
  EXPECT_EQ(Msg_Printf(empty), 0);
  EXPECT_EQ(GetCapturedStdout(), "Fett 5%\n");
  EXPECT_EQ(lines(0), std::vector<std::string>{"gesammelt\n"});
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{"Kasten"});
}

TEST_F(Messages, ConsoleHookTurnsBoxesIntoConsoleLinesForGood) {
  int hook = 0;
  Msg_Set_Console(&hook);
  CaptureStdout();
  Msg_Printf("eins");
  EXPECT_EQ(Msg_Get_Mode(), kMsgConsole);
  Msg_Printf_Mode(kMsgNotice, "zwei");
  EXPECT_EQ(GetCapturedStdout(), "eins\nzwei\n");
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(Messages, NoticeModeDrawsWithTheFontAndStepOfItsCaretPairs) {
  register_fake_notice();
  Msg_Set_Mode(kMsgNotice);
  Msg_Printf("^2^bZeile eins\n");
  Msg_Printf("^pZeile zwei");
  Msg_Printf("^xdrei");
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].x, 15);
  EXPECT_EQ(drawn[0].y, 20);
  EXPECT_EQ(drawn[0].flags, 4096 | 0x10000);
  EXPECT_EQ(drawn[0].text, "Zeile eins");  // the line feed is cut
  EXPECT_EQ(drawn[1].y, 28);  // "^2": the next line only 8 pixels lower
  EXPECT_EQ(drawn[1].flags, 0);  // "^p" switches from font 4096 to 0
  EXPECT_EQ(drawn[2].y, 44);
  EXPECT_EQ(drawn[2].flags, 4096);
  Msg_Set_Mode(kMsgNotice);
  EXPECT_EQ(Msg_Notice_State()->y, 20);  // selecting mode 4 puts the position back

  // Without a notice window the lines are not lost: they show in a box.
  Msg_Set_Notice_Hooks(nullptr);
  Msg_Printf("ohne Fenster");
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{"ohne Fenster"});
}

TEST_F(Messages, ShowingAChannelLeavesItsModeInForce) {
  const int slot = Msg_Channel_Open();
  Msg_Collect("^bFEHLER: eins!");
  Msg_Collect("zwei");
  Msg_Channel_Set_Symbol(slot, 2);
  Msg_Channel_Output(slot, kMsgBox);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, (std::vector<std::string>{"FEHLER: eins!", "zwei"}));
  EXPECT_EQ(Winlib_Boxes()[0].symbol, 2);

  CaptureStdout();
  Msg_Current_Output(kMsgConsole);
  EXPECT_EQ(GetCapturedStdout(), "FEHLER: eins!\nzwei\n");
  EXPECT_EQ(Msg_Get_Mode(), kMsgConsole);

  // The notice window: the check box is asked for while it is shown, and the mode stays 4.
  register_fake_notice();
  tick_box = 1;
  EXPECT_EQ(Msg_Show_Notice(), 0);  // ticked: do not show again
  EXPECT_EQ(shown, std::vector<int>{slot});
  EXPECT_EQ(seen.check_box, 1);
  EXPECT_EQ(seen.shown_channel, slot);
  EXPECT_EQ(Msg_Notice_State()->check_box, 0);
  EXPECT_EQ(Msg_Get_Mode(), kMsgNotice);
  Msg_Printf("danach");
  EXPECT_EQ(drawn.size(), 1u);  // a later message draws into the notice page

  EXPECT_EQ(Msg_Show_Question("Speichern?"), 1);
  EXPECT_STREQ(seen.question, "Speichern?");
  EXPECT_EQ(Msg_Notice_State()->question, nullptr);
  tick_box = 0;
  EXPECT_EQ(Msg_Show_Notice(), 1);

  // Disabled or free: nothing is shown, and the answers say "show again" / "not ticked".
  Msg_Disable();
  tick_box = 1;
  EXPECT_EQ(Msg_Show_Notice(), 1);
  EXPECT_EQ(Msg_Show_Question("x"), 0);
  Msg_Enable();
  Msg_Channel_Close(slot);
  EXPECT_EQ(Msg_Show_Notice(), 1);
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(Messages, QuestionsOnAChannel) {
  Msg_Channel_Open();
  Msg_Collect("Weiterrechnen?");
  EXPECT_EQ(Msg_Ask_Yes(), 1);  // the preselection answers
  EXPECT_EQ(Msg_Ask_No(), 0);
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Msg_Ask_No(), 1);
  ASSERT_EQ(Winlib_Boxes().size(), 3u);
  EXPECT_TRUE(Winlib_Boxes()[0].question);
  EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{"Weiterrechnen?"});

  Msg_Set_Mode(kMsgConsole);  // no box to answer on a console
  EXPECT_EQ(Msg_Ask_Yes(), 0);
  Msg_Set_Mode(kMsgBox);
  Msg_Disable();
  EXPECT_EQ(Msg_Ask_Yes(), 0);
  EXPECT_EQ(Winlib_Boxes().size(), 3u);
}

}  // namespace
