// Progress bars: the filled length for a fraction, the band colours, growing and
// shrinking, the seventh bar, the delay, and what the screen shows after closing.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "dialogkit/progress_bar.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

// The colours of the track as the screen shows them (0xRRGGBB).
constexpr unsigned kEmpty = 0xEBF5E1;  // 235, 245, 225
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kLight = 0xFFFBF0;  // 255, 251, 240
constexpr unsigned kSheet = 0xD4D0C8;  // the environment's colour -1

class ProgressBar : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_Progress_Bars();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(Nearest_Color_Index(0x10, 0x20, 0x30));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(RED_CI);
    for (int x = 0; x < NPIXEL_X; x += 7) pxLine(x, 0, x, NPIXEL_Y - 1);  // a pattern to keep
  }
  void TearDown() override {
    Reset_Progress_Bars();
    Winlib_Reset();
  }

  static std::vector<unsigned> pixels(int x1, int y1, int x2, int y2) {
    std::vector<unsigned> p;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) p.push_back(Winlib_Pixel(x, y));
    return p;
  }
  // The filled length as the screen shows it: where the black end line of row 0 stands.
  static int shown_length(int x, int y, int width) {
    for (int n = width; n > 0; --n)
      if (Winlib_Pixel(x + n, y) == kBlack) return n;
    return 0;
  }
};

TEST_F(ProgressBar, FractionGivesTheFilledLengthCutTowardsZeroAndKeptOnTheTrack) {
  struct Case {
    double fraction;
    int length;
  };
  const Case cases[] = {
      {0.499, 99},  // 99.8 pixels of a 200-pixel track: cut, not rounded
      {0.25, 50},      {1.0, 200}, {1.5, 200},  // above 1: the whole track
      {-0.5, 0},                                // below 0: nothing
      {NAN, 0},                                 // not a number: nothing
  };
  for (const Case& c : cases) {
    Reset_Progress_Bars();
    const int bar = Open_Progress_Bar(100, 300, 200, 0);
    ASSERT_EQ(bar, 0);
    Set_Progress_Bar(bar, c.fraction);
    EXPECT_EQ(shown_length(100, 300, 200), c.length) << c.fraction;
    EXPECT_EQ(Winlib_Pixel(100 + c.length + (c.length < 200 ? 1 : 0), 303),
              c.length < 200 ? kEmpty : kBlack)
        << c.fraction;
    Close_Progress_Bar(bar);
  }
}

TEST_F(ProgressBar, TrackIsSunkenAndTheFilledPartShowsItsBands) {
  const int x = 50, y = 60, width = 120;
  const int bar = Open_Progress_Bar(x, y, width, 0);
  EXPECT_EQ(Winlib_Pixel(x - 1, y - 1), kBlack);      // upper and left edge
  EXPECT_EQ(Winlib_Pixel(x + width, y - 1), kBlack);
  EXPECT_EQ(Winlib_Pixel(x - 1, y + 7), kBlack);
  EXPECT_EQ(Winlib_Pixel(x, y + 8), kLight);          // lower and right edge
  EXPECT_EQ(Winlib_Pixel(x + width + 1, y + 7), kLight);
  EXPECT_EQ(Winlib_Pixel(x + width, y + 7), kEmpty);  // the track, both corners included
  Set_Progress_Bar(bar, 0.5);
  // Rows 0 to 7 of the filled part: bands 1, 2, 3, 4, 3, 2, 1 and the shadow.
  const unsigned rows[8] = {0x2060C0, 0x007FCF, 0x71AFE5, 0xA6CAF0,
                            0x71AFE5, 0x007FCF, 0x2060C0, 0x204080};
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(Winlib_Pixel(x, y + row), rows[row]) << row;
    EXPECT_EQ(Winlib_Pixel(x + 59, y + row), rows[row]) << row;
    EXPECT_EQ(Winlib_Pixel(x + 60, y + row), kBlack) << row;  // the end line
    EXPECT_EQ(Winlib_Pixel(x + 61, y + row), kEmpty) << row;
  }
}

TEST_F(ProgressBar, ShrinkingRefillsTheStretchAndMovesTheEndLine) {
  const int x = 100, y = 200;
  const int bar = Open_Progress_Bar(x, y, 200, 0);
  Set_Progress_Bar(bar, 0.75);
  Set_Progress_Bar(bar, 0.5);
  EXPECT_EQ(shown_length(x, y, 200), 100);
  for (int px : {x + 101, x + 125, x + 150}) EXPECT_EQ(Winlib_Pixel(px, y + 4), kEmpty) << px;
  EXPECT_EQ(Winlib_Pixel(x + 99, y + 3), 0xA6CAF0u);
  Set_Progress_Bar(bar, 0.6);  // growing again continues from the shorter end
  EXPECT_EQ(shown_length(x, y, 200), 120);
  EXPECT_EQ(Winlib_Pixel(x + 100, y + 3), 0xA6CAF0u);
  Set_Progress_Bar(bar, 0.0);  // an empty bar has no end line
  EXPECT_EQ(shown_length(x, y, 200), 0);
  EXPECT_EQ(Winlib_Pixel(x, y), kEmpty);
}

TEST_F(ProgressBar, SeventhBarIsRefusedAndDrawsNothing) {
  for (int i = 0; i < kProgressBars; ++i) EXPECT_EQ(Open_Progress_Bar(10, 20 + 20 * i, 50, 0), i);
  const std::vector<unsigned> before = pixels(295, 495, 410, 510);
  EXPECT_EQ(Open_Progress_Bar(300, 500, 100, 1), -1);
  EXPECT_EQ(pixels(295, 495, 410, 510), before);
  Close_Progress_Bar(3);  // a slot that became free is taken again
  EXPECT_EQ(Open_Progress_Bar(300, 500, 100, 0), 3);
}

TEST_F(ProgressBar, SlotsThatAreNotOpenAreIgnored) {
  const std::vector<unsigned> before = pixels(0, 0, 200, 40);
  for (int slot : {-1, 0, 5, 6}) {
    Set_Progress_Bar(slot, 0.5);
    Set_Progress_Bar_Delay(slot, 10.0);
    Close_Progress_Bar(slot);
  }
  EXPECT_EQ(pixels(0, 0, 200, 40), before);
}

TEST_F(ProgressBar, FramedBarPutsTheScreenBackUnframedLeavesTheSheetColour) {
  const std::vector<unsigned> before = pixels(80, 80, 330, 130);
  const int framed = Open_Progress_Bar(100, 100, 200, 1);
  EXPECT_EQ(Winlib_Pixel(100 + 215, 120), kSheet);  // the panel reaches x + width + 20
  Set_Progress_Bar(framed, 0.7);
  Close_Progress_Bar(framed);
  EXPECT_EQ(pixels(80, 80, 330, 130), before);

  const int plain = Open_Progress_Bar(100, 300, 200, 0);
  Set_Progress_Bar(plain, 0.3);
  Close_Progress_Bar(plain);
  for (const auto& [px, py] : {std::pair{99, 299}, {301, 308}, {200, 303}})
    EXPECT_EQ(Winlib_Pixel(px, py), kSheet) << px << "," << py;
  EXPECT_NE(Winlib_Pixel(302, 303), kSheet);  // outside the bar the screen is untouched
}

TEST_F(ProgressBar, SaveAndClearPutsTheSameScreenBack) {
  const std::vector<unsigned> before = pixels(10, 10, 60, 40);
  Save_And_Clear_Screen_Rectangle(10, 10, 60, 40);
  EXPECT_EQ(pixels(10, 10, 60, 40), std::vector<unsigned>(51 * 31, kSheet));
  Restore_Saved_Screen_Rectangle();
  EXPECT_EQ(pixels(10, 10, 60, 40), before);
  Restore_Saved_Screen_Rectangle();  // nothing saved any more: nothing happens
  EXPECT_EQ(pixels(10, 10, 60, 40), before);
}

// The saved rectangle is shared: a second save (or a framed bar opened over it) gives the
// first one up instead of keeping its pixels for the rest of the process, and the one
// restore puts back what the last save found.
TEST_F(ProgressBar, ASecondSaveGivesTheFirstUp) {
  Save_And_Clear_Screen_Rectangle(10, 10, 60, 40);
  const std::vector<unsigned> cleared = pixels(10, 10, 60, 40);
  const int framed = Open_Progress_Bar(100, 100, 200, 1);
  EXPECT_EQ(Winlib_Saved_Rectangles(), 1);
  Save_And_Clear_Screen_Rectangle(10, 10, 60, 40);
  EXPECT_EQ(Winlib_Saved_Rectangles(), 1);
  Close_Progress_Bar(framed);  // puts back the last saved rectangle
  EXPECT_EQ(Winlib_Saved_Rectangles(), 0);
  EXPECT_EQ(pixels(10, 10, 60, 40), cleared);
}

// The delay waits after a visible change only; the same fraction again neither draws nor
// waits.
TEST_F(ProgressBar, DelayWaitsOnlyAfterAVisibleChange) {
  Winlib_Use_Watched_Backend();
  const int bar = Open_Progress_Bar(100, 100, 200, 0);
  Set_Progress_Bar_Delay(bar, 0.08);
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  };
  auto start = Clock::now();
  Set_Progress_Bar(bar, 0.5);
  EXPECT_GE(seconds(start), 0.075);
  pxFgc(RED_CI);
  pxDot(150, 103);  // a mark inside the filled part shows whether it is redrawn
  start = Clock::now();
  Set_Progress_Bar(bar, 0.5);
  EXPECT_LT(seconds(start), 0.05);
  EXPECT_EQ(Winlib_Pixel(150, 103), 0xD20000u);
}

}  // namespace
