// Shared fixture of the view-area tests: a fresh window library with one open sheet that
// covers the screen, a private user-settings directory, and helpers that act as the user.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "dialogkit/view_area.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "support/files.h"

class ViewAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dram_.empty());
    setenv("ZEP_DRAM", dram_.c_str(), 1);
    Winlib_Reset();
    View_Areas_Reset();
    Init_Grafik_Mode();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
    Set_Windows_Break_Button(99);
    Activate_Prop_Sheet();
  }

  void TearDown() override {
    View_Areas_Reset();
    Winlib_Reset();
    unsetenv("ZEP_DRAM");
  }

  // Writes the user settings before the first area is defined.
  void settings(const std::string& lines) { std::ofstream(dram_ + "/settings.txt") << lines; }

  static void queue(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }

  // The user clicks at (x, y) and then does what the script lines say: the sheet reports
  // the area's code 1 and the dialog answers it with the event handler.
  static int click(int slot, int x, int y, std::initializer_list<const char*> then = {}) {
    Winlib_Queue("click " + std::to_string(x) + " " + std::to_string(y));
    queue(then);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    return Handle_View_Area_Event(slot);
  }

  TempDir dram_dir_{"viewarea"};
  std::string dram_ = dram_dir_.path();
};
