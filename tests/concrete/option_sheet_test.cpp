// The member option sheet and its selective confirmation, driven like a user on the
// headless window library: the registers the flag word gives, the masks the selection makes,
// what breaking off and confirming leave in the record, and the sheet's title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "concrete/copy_selection.h"
#include "concrete/design_options.h"
#include "concrete/option_sheet.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class OptionSheet : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  // A new screen for the next opening; the sheet's own memory stays.
  static void fresh_screen() {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Stab_Bemessungsoptionen(r, 3);
  }
  static const WinlibDrawnText* drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return &t;
    return nullptr;
  }
  // Where the selection dialog lies: its title is drawn 8 and 17 pixels into its frame.
  void find_selection() {
    fresh_screen();
    run({"button 6", "button 2", "button 2"});
    const WinlibDrawnText* title = drawn("Auswahl");
    ASSERT_NE(title, nullptr);
    sel_x = title->x - 8;
    sel_y = title->y - 17;
    fresh_screen();
  }
  // A click on the check box at (x, y) of the selection's view area (5, 35 into the dialog).
  std::string box(int x, int y) const {
    return "click " + std::to_string(sel_x + 5 + x + 5) + " " + std::to_string(sel_y + 35 + y - 4);
  }
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  int sel_x = 0, sel_y = 0;
};

TEST_F(OptionSheet, SelectionMasksFromTheBoxes) {
  // Boxes as the dialog opens on a mask; then the boxes changed; the mask made of them.
  struct Case {
    const char* what;
    uint32_t opened_on;
    void (*change)(CopySelection&);
    uint32_t mask;
  } const cases[] = {
      {"all on", 0, [](CopySelection&) {}, 0x3FFFFFF},
      {"Allgemeines alone, no member: all three", 0,
       [](CopySelection& s) {
         s.group[1] = s.group[2] = s.group[3] = 0;
         s.member[0][0] = s.member[0][1] = s.member[0][2] = 0;
       },
       0x1F},
      {"DIN 1045-1 alone, no member: the group and its carried bits",
       0x1 | 0x400 | 0x800 | 0x400000,
       [](CopySelection& s) {
         s.group[0] = s.group[1] = s.group[3] = 0;
         for (int& m : s.member[2]) m = 0;
       },
       0x401 | 0x400000},
      {"a group box off adds nothing", 0,
       [](CopySelection& s) { s.group[0] = s.group[1] = s.group[2] = s.group[3] = 0; }, 0x1},
      {"EC 2 hidden but on keeps its bits", 0x1 | 0x10000 | 0x20000 | 0x800000,
       [](CopySelection&) {}, 0x1 | 0x10000 | 0x20000 | 0x800000},
  };
  for (const Case& c : cases) {
    CopySelection s = Copy_Selection_From_Mask(c.opened_on);
    c.change(s);
    EXPECT_EQ(Copy_Mask_From_Selection(s), c.mask) << c.what;
  }
  // A stored code group without members opens with all five members on.
  const CopySelection again = Copy_Selection_From_Mask(0x401 | 0x400000);
  EXPECT_EQ(again.group[2], 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(again.member[2][k], 1) << k;
  EXPECT_EQ(again.group[0], 0);
  EXPECT_EQ(again.member[0][0], 0);
}

TEST_F(OptionSheet, RegistersFollowTheFlagWord) {
  EXPECT_EQ(run({"button 10002", "button 2"}), 0);
  for (const char* text : {"Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2"})
    EXPECT_NE(drawn(text), nullptr) << text;
  EXPECT_NE(drawn("Nachweise nach DIN 1045 (7.88)"), nullptr) << "register 2 is the old code";

  // Register 4 is remembered; with two registers left the sheet opens on the first.
  fresh_screen();
  run({"button 10004", "button 2"});
  fresh_screen();
  Set_Bemop_Flags(0x3);
  EXPECT_EQ(run({"button 2"}), 0);
  EXPECT_EQ(drawn("Eurocode 2"), nullptr);
  EXPECT_EQ(drawn("DIN 1045-1"), nullptr);
  EXPECT_NE(drawn("Der Stab soll bemessen werden"), nullptr);

  fresh_screen();
  Set_Bemop_Flags(23);
  Winlib_Set_Application_Number(114);
  run({"button 2"});
  EXPECT_NE(drawn("DIN-Fb 102"), nullptr);
  EXPECT_EQ(drawn("DIN 1045-1"), nullptr);
}

TEST_F(OptionSheet, BreakLeavesTheRecordAndOkResetsTheMask) {
  r->copy_mask = 0x1F;
  r->d88_crack_width = 0.3;
  const Bemessungsoptionen before = *r;
  EXPECT_EQ(run({"button 6", "button 2", "button 2"}), 0);
  EXPECT_EQ(std::memcmp(&before, r, sizeof *r), 0);

  fresh_screen();
  EXPECT_EQ(run({"button 1"}), 1);
  EXPECT_EQ(r->copy_mask, 0) << "a full confirmation stores everything";
  fresh_screen();
  EXPECT_EQ(run({"button 3"}), 2) << "on to the material sheet";

  // A click on the selective confirmation (the sheet's lower edge lies at 674 on a 1050 x 750
  // screen, the button 450 into it): application 80 offers none.
  const std::string selective = "click 725 655";
  fresh_screen();
  EXPECT_EQ(run({selective, "button 2", "button 2"}), 0);
  EXPECT_NE(drawn("Auswahl"), nullptr);
  fresh_screen();
  Winlib_Set_Application_Number(80);
  EXPECT_EQ(run({selective, "button 2"}), 0);
  EXPECT_EQ(drawn("Auswahl"), nullptr);
}

TEST_F(OptionSheet, SelectiveConfirmationStoresTheChosenMask) {
  find_selection();
  // Allgemeines on without its members, every other group off: the three general groups.
  r->copy_mask = 0;
  EXPECT_EQ(run({"button 6", box(80, 36), box(80, 52), box(80, 68), box(70, 88), box(70, 172),
                 box(70, 272), "button 1"}),
            1);
  EXPECT_EQ(r->copy_mask, 0x1F);

  // DIN 1045-1 on without members: the group bit with the carried bits that were set.
  fresh_screen();
  r->copy_mask = 0x1 | 0x400 | 0x800 | 0x400000;
  EXPECT_EQ(run({"button 6", box(80, 188), "button 1"}), 1);
  EXPECT_EQ(r->copy_mask, 0x401 | 0x400000);
  EXPECT_NE(drawn("EC 2"), nullptr) << "the flag word 23 shows the EC 2 box";
}

TEST_F(OptionSheet, WithoutEurocode2TheSelectionKeepsItsBits) {
  Set_Bemop_Flags(0x7);
  find_selection();
  r->copy_mask = 0x1 | 0x2 | 0x4 | 0x10000 | 0x40000;
  EXPECT_EQ(run({"button 6", "button 1"}), 1);
  EXPECT_EQ(r->copy_mask, 0x1 | 0x2 | 0x4 | 0x10000 | 0x40000);
  EXPECT_EQ(drawn("EC 2"), nullptr) << "no EC 2 box";
  EXPECT_EQ(drawn("Eurocode 2"), nullptr);
}

TEST_F(OptionSheet, TitleTakesAtMost79Characters) {
  const std::string long_title(80, 'x');
  Set_Option_Sheet_Title(long_title.c_str());
  EXPECT_STREQ(Option_Sheet_Title(), "Stabbezogene Bemessungsoptionen");
  const std::string taken(79, 'y');
  Set_Option_Sheet_Title(taken.c_str());
  EXPECT_EQ(Option_Sheet_Title(), taken);
  run({"button 2"});
  EXPECT_NE(drawn(taken), nullptr);
}

TEST_F(OptionSheet, ScrollOriginSurvivesTheClosing) {
  Winlib_Set_Application_Number(105);
  r->d88_crack_on = r->d88_shear_on = r->d88_fatigue_on = 1;
  // Where the last section's heading was drawn last.
  const auto heading_y = [] {
    int y = -1;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == "Schwingbreitennachweis") y = t.y;
    return y;
  };
  run({"button 10002", "button 2"});
  const int top = heading_y();
  fresh_screen();
  run({"click 762 610", "button 2"});  // the track below the slider's thumb: one page down
  const int scrolled = heading_y();
  EXPECT_LT(scrolled, top);
  fresh_screen();
  run({"button 2"});
  EXPECT_EQ(heading_y(), scrolled) << "the page opens where it was left";
}


TEST_F(OptionSheet, HelpFileHoldsBothTopics) {
  const char* home = std::getenv("TARNO_HOME");
  ASSERT_NE(home, nullptr);
  std::ifstream in(std::string(home) + "/NW_BEAM_1.HLP", std::ios::binary);
  ASSERT_TRUE(in) << "the installation's help file of the sheet";
  std::vector<std::string> topics;
  int text_lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() == '[')
      topics.push_back(line);
    else if (!topics.empty() && !line.empty())
      ++text_lines;
  }
  EXPECT_EQ(topics, (std::vector<std::string>{"[_BEAM_1_BEMEOPS]", "[_BEAM_2_BEMEOPS]"}));
  EXPECT_GE(text_lines, 4);
}
}  // namespace
