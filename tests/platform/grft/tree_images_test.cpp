// Tree-view pictures of the program's own: drawn centred from their pattern and palette,
// transparent where the pattern says so, and refused when the pattern does not fit.
#include <gtest/gtest.h>

#include "platform/grft/tree_images.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"

namespace {

class TreeImages : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Init_Grafik_Mode();
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
  }
  void TearDown() override { Winlib_Reset(); }
};

TEST_F(TreeImages, ADefinedPictureIsDrawnCentredWithItsPalette) {
  const int palette[2] = {Nearest_Color_Index(255, 0, 0), Nearest_Color_Index(0, 0, 255)};
  // 4 x 2: red, transparent, blue, red / blue four times.
  Define_TreeViewImage(700, 4, 2, "0.10" "1111", palette, 2);
  Draw_TreeViewImage(700, 50, 50, -1);  // top left corner at (48, 49)
  struct Pixel {
    int x, y;
    unsigned rgb;
  };
  const Pixel pixels[] = {{48, 49, 0xFF0000}, {49, 49, 0xFFFFFF}, {50, 49, 0x0000FF},
                          {51, 49, 0xFF0000}, {48, 50, 0x0000FF}, {51, 50, 0x0000FF},
                          {47, 49, 0xFFFFFF}, {52, 50, 0xFFFFFF}};
  for (const Pixel& p : pixels) EXPECT_EQ(Winlib_Pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

TEST_F(TreeImages, APatternThatDoesNotFitLeavesTheNumberAsItWas) {
  const int palette[1] = {Nearest_Color_Index(255, 0, 0)};
  struct Case {
    const char* what;
    int width, height;
    const char* pixels;
    int colours;
  };
  const Case cases[] = {
      {"pattern too short", 4, 2, "0000", 1},
      {"palette entry missing", 2, 1, "01", 1},
      {"too wide", 65, 1, "0", 1},
  };
  for (const Case& c : cases) {
    Define_TreeViewImage(701, c.width, c.height, c.pixels, palette, c.colours);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
    Draw_TreeViewImage(701, 50, 50, -1);
    // The built-in box of an odd number: black frame from (44, 44) to (55, 55).
    EXPECT_EQ(Winlib_Pixel(44, 44), 0x000000u) << c.what;
    EXPECT_EQ(Winlib_Pixel(50, 50), 0x000000u) << c.what;  // the tick
  }
}

}  // namespace
