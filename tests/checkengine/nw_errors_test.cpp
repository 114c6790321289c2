// The engine's error list: off until a reset, the print-list text block it writes, the
// showing on close, the deletion on reset, and a list that cannot be written.
#include "checkengine/nw_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "component_dir.h"
#include "platform/winlib/testing.h"
#include "printlist/viewer.h"

namespace {

constexpr const char* kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

std::vector<std::pair<std::string, std::string>> g_shown;

int record_shown(const char* path, const char* title) {
  g_shown.emplace_back(path, title);
  return 1;
}

class NwErrorsTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_shown.clear();
    Set_Table_File_Viewer(record_shown);
  }
};

TEST_F(NwErrorsTest, ListIsOffUntilTheFirstReset) {
  EXPECT_EQ(Has_Nachweis_Error_List(), 0);
  Log_Nachweis_Error("Extremierung %d", 1);
  EXPECT_FALSE(exists("QUAVNWER.TMP"));
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);
  EXPECT_TRUE(g_shown.empty());
  Reset_Nachweis_Error_List();
  EXPECT_EQ(Has_Nachweis_Error_List(), 1);
  EXPECT_FALSE(exists("QUAVNWER.TMP")) << "the file is made by the first message";
  EXPECT_EQ(Close_Nachweis_Error_List(), 0) << "nothing written, nothing shown";
  EXPECT_TRUE(g_shown.empty());
}

TEST_F(NwErrorsTest, MessagesAreLinesOfATextBlockShownOnClose) {
  Reset_Nachweis_Error_List();
  // A user name with a percent sign is a value, never a format.
  Log_Nachweis_Error("Nachweis %s: Extremierung %d", "50%d Last", 3);
  EXPECT_EQ(bytes("QUAVNWER.TMP"), std::string(kHead) + " Nachweis 50%d Last: Extremierung 3\n");
  EXPECT_EQ(std::string(kHead).size(), 27u);
  Log_Nachweis_Error("zweite");
  EXPECT_EQ(Close_Nachweis_Error_List(), 1);
  EXPECT_EQ(bytes("QUAVNWER.TMP"), std::string(kHead) +
                                       " Nachweis 50%d Last: Extremierung 3\n zweite\n"
                                       "#END_OF_TEXT\n");
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].first, path("QUAVNWER.TMP"));
  EXPECT_EQ(g_shown[0].second, "Fehlermeldungen und Warnungen");
  // After the close and before the next reset a message has no list to go to.
  Log_Nachweis_Error("verloren");
  EXPECT_EQ(bytes("QUAVNWER.TMP").find("verloren"), std::string::npos);
}

TEST_F(NwErrorsTest, ResetDeletesTheOldListAndStartsAFreshOne) {
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("alt");
  Reset_Nachweis_Error_List();
  EXPECT_FALSE(exists("QUAVNWER.TMP"));
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("neu");
  EXPECT_EQ(bytes("QUAVNWER.TMP"), std::string(kHead) + " neu\n");
}

TEST_F(NwErrorsTest, UnwritableListShowsOneBoxAndThenStaysSilent) {
  Set_Component_Path((temp_.path() + "/missing/W1").c_str());
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("eins");
  Log_Nachweis_Error("zwei");
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  ASSERT_FALSE(Winlib_Boxes()[0].lines.empty());
  EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Fehler beim Schreiben der Fehlermeldung !!!");
  EXPECT_EQ(Has_Nachweis_Error_List(), 1);
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);
  EXPECT_TRUE(g_shown.empty());
  // A reset gives the list another chance, with its own box.
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("drei");
  EXPECT_EQ(Winlib_Boxes().size(), 2u);
}

}  // namespace
