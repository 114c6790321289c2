// The fixture of the concrete tests that need a fresh window library and module state.
#pragma once

#include <gtest/gtest.h>

#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

class FreshProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
  }
  void TearDown() override {
    Winlib_Reset();
    Reset_All_State();
  }
};

// A full-screen sheet on the headless layer with one white view area from (20, 20) to
// (520, bottom) for an option page; answers its slot.
inline int Define_Option_Page_Area(int bottom) {
  Init_Grafik_Mode();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
  Activate_Prop_Sheet();
  const int slot = Define_Scrollable_View_Area(20, 20, 520, bottom, 0, 1);
  if (slot >= 0) Set_View_Area_Colour(slot, Nearest_RGB_Color(255, 255, 255));
  return slot;
}
