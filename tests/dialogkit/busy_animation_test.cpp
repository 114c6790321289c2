// The busy animation, driven from the window library's event loop, and the sand clock,
// both timed by a clock the tests set.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dialogkit/busy_animation.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

double fake_now = 1000.0;
double fake_clock() { return fake_now; }

class BusySigns : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_Busy_Animation();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    fake_now = 1000.0;
    Set_Busy_Clock(fake_clock);
    pxFgc(GREEN_CI);
    for (int y = 0; y < NPIXEL_Y; y += 5) pxLine(0, y, NPIXEL_X - 1, y);  // a pattern to keep
  }
  void TearDown() override {
    Reset_Busy_Animation();
    Winlib_Reset();
  }

  static std::vector<unsigned> pixels(int x1, int y1, int x2, int y2) {
    std::vector<unsigned> p;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) p.push_back(Winlib_Pixel(x, y));
    return p;
  }
};

using Square = std::vector<unsigned>;

TEST_F(BusySigns, AnimationPlaysTwelveFramesFromTheEventLoopAndPutsTheScreenBack) {
  // Centred on the 1050 x 750 screen: 525 - 41, 375 - 41.
  const int x = 484, y = 334;
  const auto square = [&] { return pixels(x, y, x + 83, y + 83); };
  const Square before = square();
  EXPECT_EQ(Stop_Busy_Animation(), 0);
  EXPECT_EQ(Start_Busy_Animation(-1, 100), 1);
  const Square first = square();
  EXPECT_NE(first, before);

  hitkey();  // not yet due: the same frame
  EXPECT_EQ(square(), first);
  std::vector<Square> frames{first};
  for (int k = 1; k <= 12; ++k) {
    fake_now += 0.1;
    hitkey();  // a calculation's key poll moves the animation on
    frames.push_back(square());
  }
  EXPECT_EQ(frames[12], frames[0]);  // after frame 11 comes frame 0
  EXPECT_EQ(std::set<Square>(frames.begin(), frames.end() - 1).size(), 12u);

  // A sheet waiting for the user moves it on as well.
  Define_Prop_Sheet(10, 10, 200, 100, 1, 0, nullptr, 8, 1);
  Set_Windows_Break_Button(1);
  fake_now += 0.1;
  Edit_Prop_Sheet();
  EXPECT_EQ(square(), frames[1]);
  Undefine_Prop_Sheet();

  EXPECT_EQ(Stop_Busy_Animation(), 1);
  EXPECT_EQ(square(), before);
  fake_now += 0.1;
  hitkey();  // stopped: nothing is drawn any more
  EXPECT_EQ(square(), before);
  EXPECT_EQ(Stop_Busy_Animation(), 0);
}

TEST_F(BusySigns, StartingAgainTakesTheRunningAnimationAwayFirst) {
  const Square left_before = pixels(100, 100, 183, 183);
  const Square right_before = pixels(400, 100, 483, 183);
  Start_Busy_Animation(100, 100);
  Start_Busy_Animation(400, 100);
  EXPECT_EQ(pixels(100, 100, 183, 183), left_before);
  EXPECT_NE(pixels(400, 100, 483, 183), right_before);
  Stop_Busy_Animation();
  EXPECT_EQ(pixels(400, 100, 483, 183), right_before);
}

// Polled every millisecond for 0.7 s the clock changes its picture at most every 50 ms,
// and its 12 pictures come round again.
TEST_F(BusySigns, SandClockShowsAtMostTwentyFramesASecondAndCycles) {
  const int x = 600, y = 50;
  const auto clock_face = [&] { return pixels(x, y, x + 31, y + 61); };
  const Square before = clock_face();
  Step_Sand_Clock();  // not started: nothing
  EXPECT_EQ(clock_face(), before);

  Start_Sand_Clock(x, y, WHITE_CI);
  EXPECT_EQ(Sand_Clock_Due(), 1);
  std::vector<Square> shown;
  std::vector<int> changed_at;
  for (int ms = 0; ms <= 700; ++ms) {
    fake_now = 1000.0 + ms * 0.001;
    Step_Sand_Clock();
    Square face = clock_face();
    if (shown.empty() || face != shown.back()) {
      shown.push_back(face);
      changed_at.push_back(ms);
    }
  }
  ASSERT_GE(shown.size(), 13u);
  for (std::size_t i = 1; i < changed_at.size(); ++i)
    EXPECT_GE(changed_at[i] - changed_at[i - 1], 50) << i;
  EXPECT_EQ(shown[12], shown[0]);
  EXPECT_EQ(std::set<Square>(shown.begin(), shown.begin() + 12).size(), 12u);
  EXPECT_EQ(Winlib_Pixel(x + 31, y + 61), 0xFFFFFFu);  // the background colour under it

  Set_Sand_Clock_Pause(0.5);
  EXPECT_EQ(Sand_Clock_Due(), 0);
  const Square paused = clock_face();
  fake_now += 0.49;
  Step_Sand_Clock();
  EXPECT_EQ(clock_face(), paused);
  fake_now += 0.01;
  EXPECT_EQ(Sand_Clock_Due(), 1);
  Step_Sand_Clock();
  EXPECT_NE(clock_face(), paused);
}

}  // namespace
