// Drawing tests of the result diagrams: a fresh process with the graphics mode on and the
// screen painted grey, so that white backgrounds, black frames and coloured bars show.
#pragma once

#include <gtest/gtest.h>

#include "platform/winlib/draw.h"
#include "support/reset_all.h"

// Screen colours as Winlib_Pixel gives them.
inline constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x787878;
inline constexpr unsigned kBlue = 0x0000FF, kRed = 0xFF0000;

class GreyScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(MGREY_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  void TearDown() override { Reset_All_State(); }
};
