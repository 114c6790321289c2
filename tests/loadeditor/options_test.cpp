// The sheets "Darstellungsoptionen" and "Bezeichnungen der alternativen Gruppen" driven by
// scripted events: the allowed modes offered in their order, names of blanks, names cut to
// the width of a group button, and cancel changing nothing.
#include "loadeditor/einw_options.h"

#include <gtest/gtest.h>

#include <string>

#include "base/screen_text.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "screen_checks.h"
#include "structure.h"

namespace {

class EditorOptions : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  static void queue(std::initializer_list<const char*> events) {
    for (const char* e : events) ASSERT_TRUE(Winlib_Queue(e)) << e;
  }
};

TEST_F(EditorOptions, ViewOptionsOfferTheAllowedModesAndChooseTheFirstForAnOtherMode) {
  Einw_Mode = 0;
  queue({"button 2"});
  EXPECT_EQ(Edit_Einw_View_Options({2, 3}), 0);
  EXPECT_TRUE(Was_Drawn("DIN 18800"));
  EXPECT_TRUE(Was_Drawn("DIN 1045 (1988)"));
  EXPECT_FALSE(Was_Drawn("Eurocode"));
  EXPECT_EQ(Einw_Mode, 0);  // cancelled
  queue({"button 1"});
  EXPECT_EQ(Edit_Einw_View_Options({2, 3}), 1);
  EXPECT_EQ(Einw_Mode, 2);
  // The current mode is the chosen entry when it is allowed.
  Einw_Mode = 3;
  queue({"button 1"});
  EXPECT_EQ(Edit_Einw_View_Options({2, 3}), 1);
  EXPECT_EQ(Einw_Mode, 3);
}

TEST_F(EditorOptions, GroupNamesAreTrimmedAndCutToTheButtonWidth) {
  Set_Alt_Group_Name(0, "alt");
  Set_Alt_Group_Name(2, "bleibt");
  const std::string wide(40, 'W');
  queue({"type    ", ("type " + wide).c_str(), "button 1"});
  EXPECT_EQ(Edit_Alt_Group_Names(), 1);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)), "");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(2)), "bleibt");
  const std::string cut = Get_Alt_Group_Name(1);
  ASSERT_FALSE(cut.empty());
  ASSERT_LT(cut.size(), wide.size());
  EXPECT_EQ(wide.compare(0, cut.size(), cut), 0);
  // Cut from the end until "B: " and the name fit 250 pixels, and not one character more.
  EXPECT_LE(Get_Text_Width(("B: " + cut).c_str()), 250);
  EXPECT_GT(Get_Text_Width(("B: " + cut + "W").c_str()), 250);

  queue({"type neu", "button 2"});
  EXPECT_EQ(Edit_Alt_Group_Names(), 0);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)), "");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(1)), cut);
}

}  // namespace
