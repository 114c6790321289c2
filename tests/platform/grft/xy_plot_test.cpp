// The simple XY plot on the screen: frame, curves in their colours, the zero line and the
// label numbers of row -1, all through the frame's getter.
#include "platform/grft/xy_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"

namespace {

// Three samples at x 0, 1, 2; curve 1 constant 5, curve 2 constant 8; label numbers 1, 1, 2.
int values(int row, int a, void*, double* first, double* second) {
  static const double x[] = {0, 1, 2}, numbers[] = {1, 1, 2};
  const double* v = row == -1 ? numbers : row == 0 ? x : nullptr;
  if (v) {
    *first = v[a];
    *second = v[a + 1];
  } else {
    *first = *second = row == 1 ? 5 : 8;
  }
  return 1;
}

class XYPlotFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(MGREY_CI);
    pxRect(0, 0, 300, 200);
  }
  void TearDown() override { Winlib_Reset(); }

  // Plot area (10, 10)-(110, 60) for x 0..2 and values min..max.
  static XYPlotFrame frame(float min, float max, int flags) {
    XYPlotFrame f{};
    f.x0 = 10;
    f.y0 = 10;
    f.x1 = 110;
    f.y1 = 60;
    f.last = 2;
    f.curve_count = 2;
    f.getter = values;
    f.x_start = 0;
    f.x_end = 2;
    f.value_min = min;
    f.value_max = max;
    f.flags = flags;
    return f;
  }
};

TEST_F(XYPlotFrameTest, DrawsFrameCurvesAndLabelNumbers) {
  XYPlotFrame f = frame(0, 10, 0x20);
  pxFgc(RED_CI);
  EXPECT_EQ(drawXYPlotSimpleFrame(&f), 1);
  EXPECT_EQ(pxQFgc(), RED_CI);
  EXPECT_EQ(Winlib_Pixel(10, 10), 0x000000u);
  EXPECT_EQ(Winlib_Pixel(110, 60), 0x000000u);
  // 5 of 0..10 on rows 60..10 is row 35; 8 is row 20.
  EXPECT_EQ(Winlib_Pixel(60, 35), 0x0000FFu);
  EXPECT_EQ(Winlib_Pixel(60, 20), 0xFF0000u);
  EXPECT_EQ(Winlib_Pixel(60, 36), 0x787878u);
  // A new number gets a label at its sample: 1 at x 0 (pixel 10), 2 at x 2 (pixel 110).
  std::vector<std::string> texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "2"}));
  EXPECT_NEAR(Winlib_Drawn_Texts()[1].x, 110, 6);

  // Without flag 0x20 no labels; a range round 0 gets the dashed zero line on row 35.
  SetUp();
  f = frame(-10, 10, 0);
  f.curve_count = 0;
  drawXYPlotSimpleFrame(&f);
  EXPECT_TRUE(Winlib_Drawn_Texts().empty());
  int black = 0;
  for (int x = 11; x < 110; ++x) black += Winlib_Pixel(x, 35) == 0x000000u;
  EXPECT_GT(black, 30);
  EXPECT_LT(black, 70);
  // Lines are solid again afterwards.
  pxFgc(BLACK_CI);
  pxLine(10, 150, 40, 150);
  for (int x = 10; x <= 40; ++x) EXPECT_EQ(Winlib_Pixel(x, 150), 0x000000u) << x;

  f.getter = nullptr;
  EXPECT_EQ(drawXYPlotSimpleFrame(&f), 0);
  EXPECT_EQ(drawXYPlotSimpleFrame(nullptr), 0);
}

}  // namespace
