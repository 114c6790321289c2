// The object selection sheet of the check scopes, driven by scripted events.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "checkgen/nchw_objects.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

// The sheet opens around the screen centre (1050 x 750); its entry area starts 10 pixels
// in and 34 pixels down.
constexpr int kAreaX = 525 - 303 + 10, kAreaY = 375 - 214 + 34;

class NchwObjectSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Alloc_Nchw_Objects(2, 45);
    for (int i = 1; i <= 45; ++i) Add_Nchw_Object(2, 100 + i, ("W" + std::to_string(i)).c_str());
  }
  void TearDown() override { Reset_All_State(); }
  static void script(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) ASSERT_TRUE(Winlib_Queue(l)) << l;
  }
};

TEST_F(NchwObjectSheet, FortyFiveObjectsFillThreeColumnsOfTwenty) {
  script({"button 2"});
  Select_Nchw_Objects(2, "Wandteile", {});
  std::set<int> columns;
  int first_y = -1, twenty_first_y = -2, twentieth_y = -1;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) {
    if (t.text.find(": W") == std::string::npos) continue;
    columns.insert(t.x);
    if (t.text == "101: W1") first_y = t.y;
    if (t.text == "120: W20") twentieth_y = t.y;
    if (t.text == "121: W21") twenty_first_y = t.y;
  }
  EXPECT_EQ(columns.size(), 3u);
  EXPECT_EQ(first_y, twenty_first_y);
  EXPECT_EQ(twentieth_y - first_y, 19 * kNchwObjectRowStep);
}

TEST_F(NchwObjectSheet, OkGivesTheSelectionInTableOrderAndCancelTheOldList) {
  const std::vector<int> old{2, 145, 103};
  // Cancel after changing everything: the list comes back as it was.
  script({"button 3", "button 2"});
  EXPECT_EQ(Select_Nchw_Objects(2, "Wandteile", old), old);
  // Invert the two listed ones away, then click the second entry (row 1 of column 1).
  const std::string click = "click " + std::to_string(kAreaX + 28 + 5) + " " +
                            std::to_string(kAreaY + 14 + kNchwObjectRowStep - 4);
  script({"button 5", "button 4", click, "button 1"});
  EXPECT_EQ(Select_Nchw_Objects(2, "Wandteile", old), (std::vector<int>{1, 102}));
  // Nothing selected: no list.
  script({"button 4", "button 1"});
  EXPECT_TRUE(Select_Nchw_Objects(2, "Wandteile", old).empty());
  // The listed ones stay selected; the list comes out in table order.
  script({"button 1"});
  EXPECT_EQ(Select_Nchw_Objects(2, "Wandteile", old), (std::vector<int>{2, 103, 145}));
}

TEST_F(NchwObjectSheet, KindWithoutObjectsSaysSoAndGivesNoList) {
  EXPECT_TRUE(Select_Nchw_Objects(3, "Anker", {1, 5}).empty());
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_TRUE(Select_Nchw_Objects(10, "Anker", {1, 5}).empty());
}

}  // namespace
