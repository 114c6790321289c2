// The profile manager link with the window library's tool stand-in: the argument vectors of
// both generations, the answer file, the busy box and the refusals.
#include "hostlink/profile_manager.h"

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "hostlink/profile_library.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

class ProfileManager : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZEP_EXEC", exec.path().c_str(), 1);
    setenv("ZEP_TEMP", temp.path().c_str(), 1);
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    for (const char* tool : {"Stabrix.exe", "PROFILE"}) install(tool);
  }
  void TearDown() override {
    Reset_All_State();
    unsetenv("ZEP_EXEC");
    unsetenv("ZEP_TEMP");
  }
  void install(const char* name) { chmod(exec.write(name, "#!/bin/sh\n").c_str(), 0755); }
  // A tool that shows the window of the title for a few polls and answers the line.
  void tool_answers(const std::string& line, const char* title) {
    const std::string answer = temp.file("PROFIL");
    Winlib_Set_Tool_Stand_In([line, title, answer](int, const char*, const char* const*) {
      Write_File_Bytes(answer, line);
      Winlib_Set_Tool_Window(title, 3);
      return 0;
    });
  }
  bool answer_left() const { return std::ifstream(temp.file("PROFIL")).good(); }

  TempDir exec{"exec"};
  TempDir temp{"temp"};
};

constexpr const char* kTitle20 = "ZEP - Profilmanager 2.0";
constexpr const char* kTitleOld = "ZEP - Profilmanager";

TEST_F(ProfileManager, ArgumentVectorsOfBothGenerations) {
  struct Case {
    bool newer;
    const char* default_name;
    const char* filter;
    std::vector<std::string> after_path;
  } const cases[] = {
      {true, "IPE 300", "I", {"TRANSFER", "DEFAULT=IPE~300", "FILTER=I"}},
      {true, nullptr, "I", {"TRANSFER", "FILTER=I"}},
      {true, "HE 200 \"B\"", nullptr, {"TRANSFER", "DEFAULT=HE~200~\"B\""}},
      {true, nullptr, "I; rm x", {"TRANSFER", "FILTER=I; rm x"}},
      {true, nullptr, nullptr, {"TRANSFER"}},
      {false, "IPE 300", "I", {"TRANSFER"}},  // the older tool gets neither
  };
  for (const Case& c : cases) {
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    if (c.newer) Enable_Profile_Manager();
    Set_Profile_Manager_Default(c.default_name);
    Set_Profile_Manager_Filter(c.filter);
    tool_answers("  HEB 200  \n", c.newer ? kTitle20 : kTitleOld);
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "HEB 200");
    EXPECT_FALSE(answer_left());
    ASSERT_EQ(Winlib_Tool_Calls().size(), 1u);
    const WinlibToolCall& call = Winlib_Tool_Calls()[0];
    EXPECT_EQ(call.mode, 1);
    EXPECT_EQ(call.path, exec.file(c.newer ? "Stabrix.exe" : "PROFILE"));
    std::vector<std::string> expected = {call.path};
    expected.insert(expected.end(), c.after_path.begin(), c.after_path.end());
    EXPECT_EQ(call.argv, expected) << (c.default_name ? c.default_name : "-");
    EXPECT_EQ(FindZEPWindow(c.newer ? kTitle20 : kTitleOld, 19), 0) << "waited it out";
    EXPECT_EQ(Winlib_Saved_Rectangles(), 0);
    EXPECT_TRUE(Winlib_Boxes().empty());
    bool busy_box = false;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      busy_box |= t.text == "des Profilmanagers" && t.x == NPIXEL_X / 2 - 25 &&
                  t.y == NPIXEL_Y / 2 + 13;
    EXPECT_TRUE(busy_box);
  }
  EXPECT_EQ(Set_Profile_Manager_Default("HE 200 A"), 8);
  EXPECT_EQ(Set_Profile_Manager_Default(nullptr), 0);
}

TEST_F(ProfileManager, AnswerLineLosesOnlyItsLineEndAndOuterBlanks) {
  struct Case {
    std::string line;
    const char* chosen;
  } const cases[] = {
      {"  HEB 200  \n", "HEB 200"}, {"IPE 300\r\nzweite Zeile\n", "IPE 300"},
      {"IPE 300", "IPE 300"},        {"", ""},
      {std::string(120, 'X'), nullptr},  // the first 100 characters
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    tool_answers(c.line, kTitleOld);
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr) << c.line;
    EXPECT_EQ(std::string(chosen), c.chosen ? c.chosen : std::string(100, 'X'));
    EXPECT_FALSE(answer_left());
  }
}

TEST_F(ProfileManager, RefusalsAndMissingAnswers) {
  // A window of the tool is open: the box, no start.
  Winlib_Set_Tool_Window(kTitleOld, 5);
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Der Profilmanager ist bereits aktiv.",
                                      "Bitte schlie\xE1" "en Sie das Fenster",
                                      "und versuchen es erneut."}));
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);

  // A control character in the filter: nothing starts.
  Enable_Profile_Manager();
  tool_answers("IPE 300\n", kTitle20);
  Set_Profile_Manager_Filter("I\nX");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
  Set_Profile_Manager_Filter(nullptr);

  // The tool wrote no answer, or a link in its place: null, and the link is not followed.
  Winlib_Set_Tool_Stand_In([](int, const char*, const char* const*) { return 0; });
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  const std::string elsewhere = temp.write("elsewhere", "IPE 300\n");
  const std::string answer = temp.file("PROFIL");
  Winlib_Set_Tool_Stand_In([elsewhere, answer](int, const char*, const char* const*) {
    return symlink(elsewhere.c_str(), answer.c_str());
  });
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_TRUE(std::ifstream(elsewhere).good());

  // The tool is missing, or not an executable file.
  ASSERT_EQ(unlink(exec.file("Stabrix.exe").c_str()), 0);
  exec.write("Stabrix.exe", "");
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  tool_answers("IPE 300\n", kTitle20);
  EXPECT_EQ(Use_Profile_Manager(), 1) << "installed when first tested";
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  ASSERT_EQ(unlink(exec.file("PROFILE").c_str()), 0);
  Reset_All_State();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  tool_answers("IPE 300\n", kTitleOld);
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_EQ(Run_Profile_Manager(0), nullptr);
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
}

TEST_F(ProfileManager, WithoutWaitingOnlyTheOlderProgramStarts) {
  Enable_Profile_Manager();
  Set_Profile_Manager_Default("IPE 300");
  tool_answers("IPE 300\n", kTitle20);
  EXPECT_EQ(Run_Profile_Manager(0), nullptr);
  ASSERT_EQ(Winlib_Tool_Calls().size(), 1u);
  EXPECT_EQ(Winlib_Tool_Calls()[0].path, exec.file("PROFILE"));
  EXPECT_EQ(Winlib_Tool_Calls()[0].argv, std::vector<std::string>{exec.file("PROFILE")});
  EXPECT_EQ(Winlib_Saved_Rectangles(), 0);
}

}  // namespace
