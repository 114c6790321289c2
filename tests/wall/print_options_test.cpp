// The sheet "Darstellungsoptionen (Drucker)" on the installed print definition: a check box
// switched in the list reaches the print selection when the sheet closes, and the copy
// button runs the save/load dialog and comes back to the list.
#include "wall/print_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/component_files.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "resultout/output_selection.h"
#include "resultout/table_props.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "wall/result_views.h"

namespace {

class PrintOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Set_Component_Path(dir_.file("WAND").c_str());
    ASSERT_NE(Read_Output_Control_File(), 0);
    Build_Output_Selections();
    Read_Output_Selection_Files(0);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void TearDown() override { Reset_All_State(); }
  TempDir dir_{"tarno-print-options"};
};

TEST_F(PrintOptions, ClickedBoxReachesTheSelectionWhenTheSheetCloses) {
  EXPECT_EQ(Is_Output_Selected(0, 1003), 1);
  Winlib_Queue("button 20");  // the copy button: the save/load dialog, broken off
  Winlib_Queue("button 3");
  Winlib_Queue("shot " + dir_.file("options.png"));
  Winlib_Queue("button 8");
  EXPECT_EQ(Edit_Drucklistensteuerung(), 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  if (const char* shots = std::getenv("TARNO_SHOTS"))
    Write_File_Bytes(std::string(shots) + "/print_options.png", Read_File_Bytes(dir_.file("options.png")));

  // The check box left of the label drawn in the list.
  std::string bodenparameter;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == "Bodenparameter") bodenparameter = std::to_string(t.x - 14) + " " + std::to_string(t.y - 4);
  ASSERT_FALSE(bodenparameter.empty());
  Winlib_Queue("click " + bodenparameter);
  Winlib_Queue("button 9");
  EXPECT_EQ(Edit_Drucklistensteuerung(), 1);
  EXPECT_EQ(Is_Output_Selected(0, 1003), 0);
  EXPECT_EQ(Is_Output_Selected(0, 1004), 1);
}

// A node's selector in the real sheet shows that node's section at once: the list answers
// its own events (it did nothing until another redraw).
TEST_F(PrintOptions, NodeSelectorShowsItsSectionAtOnce) {
  Winlib_Queue("button 9");
  ASSERT_EQ(Edit_Drucklistensteuerung(), 1);
  // The selector is the first "Nachweise" drawn (its section's heading follows).
  std::string selector;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (selector.empty() && t.text == "Nachweise")
      selector = std::to_string(t.x + 2) + " " + std::to_string(t.y - 4);
  ASSERT_FALSE(selector.empty());
  Winlib_Queue("click " + selector);
  Winlib_Queue("button 8");
  const std::size_t before = Winlib_Drawn_Texts().size();
  ASSERT_EQ(Edit_Drucklistensteuerung(), 1);
  // The texts of the list's last full paint, which starts with its first selector.
  const auto& all = Winlib_Drawn_Texts();
  std::size_t start = before;
  for (std::size_t i = before; i < all.size(); ++i)
    if (all[i].text == "ALLES ANZEIGEN") start = i;
  bool checks = false, soil = false;
  for (std::size_t i = start; i < all.size(); ++i) {
    checks = checks || all[i].text == "Faktorisierungen der Lastfallkombinationen";
    soil = soil || all[i].text == "Bodenparameter";
  }
  EXPECT_TRUE(checks);
  EXPECT_FALSE(soil);
}

// The button beside "Linientabellen" opens the line-table settings of the beam view; what
// the user confirms there stays with the view, next to the wall's own switch.
TEST_F(PrintOptions, MoreButtonEditsTheBeamViewsLineTables) {
  Init_Wall_Result_Views();
  const TableProps* beam = Get_Result_View(0);
  ASSERT_NE(beam, nullptr);
  ASSERT_NE(beam->options & kLineIntermediateValues, 0u);
  Winlib_Queue("button 10");
  Winlib_Queue("button 23");  // "Zwischenwerte" off
  Winlib_Queue("button 4");   // OK of the line-table sheet
  Winlib_Queue("button 8");
  EXPECT_EQ(Edit_Drucklistensteuerung(), 1);
  EXPECT_EQ(beam->options & kLineIntermediateValues, 0u);
  EXPECT_NE(beam->options & kWallLineTableSwitch, 0u);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

}  // namespace
