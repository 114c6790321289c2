// Helpers of the main-sheet and start-up tests: a component in a fresh directory, the
// window library and every module of the frame in the state of a fresh process, and fake
// services that record what the main sheet asked of them.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "dialogkit/view_area.h"
#include "component/component.h"
#include "component/input_blocks.h"
#include "component/input_file.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"
#include "frame/program.h"
#include "platform/winlib/winlib.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

// Load-case flags of a fake load structure: flags[case][stage].
struct FakeLoadCases {
  std::vector<std::vector<int>> flags;
};
inline FakeLoadCases fake_load_cases;

inline int Fake_Lastfall_Count() { return static_cast<int>(fake_load_cases.flags.size()); }
inline int Fake_Get_Flag(int lc, int stage) { return fake_load_cases.flags[lc][stage]; }
inline int Fake_Set_Flag(int lc, int stage, int value) {
  fake_load_cases.flags[lc][stage] = value;
  return 1;
}

class MainTest : public ::testing::Test {
 protected:
  // The start-up installs the program's signal handlers; the tests' process gets its own
  // back afterwards.
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGABRT};

  void SetUp() override {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], nullptr, &saved[i]);
    Reset_All_State();
    fake_load_cases = {};
    ASSERT_FALSE(dir.empty());
    Set_Component_Path((dir + "/WAND").c_str());
    CurOb_Set_Component(Get_Component_Path());
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &saved[i], nullptr);
    Reset_All_State();
  }

  static void queue(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  std::string input_path() const { return dir + "/WAND.INP"; }

  // The screen, colours and fonts as the start-up leaves them.
  static void start_screen() {
    NPIXEL_X = Main_Screen_Width;
    NPIXEL_Y = Main_Screen_Height;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    Init_Screen_Settings();
  }

  // The last box shown, its lines joined by " / ".
  static std::string last_box() {
    const auto& boxes = Winlib_Boxes();
    if (boxes.empty()) return "";
    std::string text;
    for (const std::string& line : boxes.back().lines) text += (text.empty() ? "" : " / ") + line;
    return text;
  }

  TempDir temp_dir{"tarno_main"};
  std::string dir = temp_dir.path();
  struct sigaction saved[std::size(kSignals)] = {};
};
