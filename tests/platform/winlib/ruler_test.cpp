// The ruler: bands along the chosen edges and ticks placed through the caller's transforms.
#include <gtest/gtest.h>

#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"

namespace {

// Ten pixels a unit from x = 100 to the right and from y = 100 downwards.
int to_x(float v) { return static_cast<int>(100 + 10 * v); }
int to_y(float v) { return static_cast<int>(100 + 10 * v); }
float from_x(int x) { return (x - 100) / 10.0f; }
float from_y(int y) { return (y - 100) / 10.0f; }

class Ruler : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
    band = Nearest_RGB_Color(237, 228, 203);
    Set_Lineal_Type(1 | 4);  // top and left
    Set_Lineal_Color(band, RED_CI, 4);
    Set_Lineal_Viewport(17, 80, 80, 300, 300);
  }
  void TearDown() override { Winlib_Reset(); }
  int band = 0;
};

TEST_F(Ruler, TicksEveryHalfStepThroughTheTransforms) {
  Set_Lineal_Transform(to_x, to_y, from_x, from_y);
  Draw_Lineal();
  // Inner span 97..283 pixels is -0.3..18.3 units, three labels: step 10, ticks every 5 at
  // x 100, 150, 200, 250; the top band's inner row is 96, half steps reach 4 pixels up.
  EXPECT_EQ(Winlib_Pixel(81, 81), 0xEDE4CBu);    // corner square of the band
  EXPECT_EQ(Winlib_Pixel(150, 93), 0xD20000u);   // half step
  EXPECT_EQ(Winlib_Pixel(150, 90), 0xEDE4CBu);   // ... is short
  EXPECT_EQ(Winlib_Pixel(200, 90), 0xD20000u);   // whole step, twice as long
  EXPECT_EQ(Winlib_Pixel(125, 94), 0xEDE4CBu);   // no tick between
  EXPECT_EQ(Winlib_Pixel(93, 150), 0xD20000u);   // the left band measures y the same way
  EXPECT_EQ(Winlib_Pixel(150, 290), 0xFFFFFFu);  // no bottom band was asked for
}

TEST_F(Ruler, MirroredTransformsGiveAMirroredScaleAndNoneDrawNothing) {
  Draw_Lineal();
  EXPECT_EQ(Winlib_Pixel(81, 81), 0xFFFFFFu);
  // x = 300 - 10 v: the ticks of 0 and 5 land at 300 (beyond the span) and 250.
  Set_Lineal_Transform([](float v) { return static_cast<int>(300 - 10 * v); }, to_y,
                       [](int x) { return (300 - x) / 10.0f; }, from_y);
  Draw_Lineal();
  EXPECT_EQ(Winlib_Pixel(250, 93), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(200, 90), 0xD20000u);  // 10, a whole step
  EXPECT_EQ(Winlib_Pixel(150, 90), 0xEDE4CBu);  // 15, a half step
}

}  // namespace
