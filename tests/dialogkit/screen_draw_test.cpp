// Screen drawing: the blank picture, colour shading, the world transform and its line
// rule, and the texts of dimension values.
#include <cmath>
#include <string>

#include "base/screen_text.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

using ScreenDraw = DialogTest;

TEST_F(ScreenDraw, ABlankPictureHasOneZeroedRow) {
  struct Case {
    int width, bytes;
  };
  for (const Case c : {Case{40, 5}, Case{1, 1}, Case{9, 2}}) {
    BlankPicture picture{};
    EXPECT_EQ(Init_Blank_Picture(&picture, c.width, 30), 0);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, 30);
    EXPECT_EQ(picture.row_bytes, 0);
    ASSERT_NE(picture.bits, nullptr);
    for (int i = 0; i < c.bytes; ++i) EXPECT_EQ(picture.bits[i], 0) << c.width;
    Free_Blank_Picture(&picture);
    EXPECT_EQ(picture.bits, nullptr);
  }
}

TEST_F(ScreenDraw, ShadingChangesTheLightnessInTheHslModel) {
  // Expected channels from the HSL conversion by hand: red (210, 0, 0) has L = 0.41176,
  // S = 1, hue 0; L' = 1.4 L = 0.57647, v = 1, m = 2 L' - v = 0.15294 -> (255, 39, 39).
  // Grey 128: S = 0, L' = 1.4 * 128 / 255 -> 179.2 -> 179. White lightened is not clamped.
  struct Case {
    int r, g, b;
    double percent;
    int er, eg, eb;
  };
  const Case cases[] = {
      {210, 0, 0, 40, 255, 39, 39},     {128, 128, 128, 40, 179, 179, 179},
      {0, 0, 0, 40, 0, 0, 0},           {255, 255, 255, 40, 357, 357, 357},
      {100, 150, 200, 0, 100, 150, 200}, {128, 128, 128, -50, 64, 64, 64},
  };
  for (const Case& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    Shade_RGB(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(g, c.eg) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(b, c.eb) << c.r << "," << c.g << "," << c.b;
  }
  // Shade_Colour works on palette indices.
  Init_Grafik_Mode();
  pxSCR(RED_CI, 210, 0, 0);
  EXPECT_EQ(Shade_Colour(RED_CI, 40), Nearest_RGB_Color(255, 39, 39));
  EXPECT_EQ(Shade_Colour(BLACK_CI, 75), Nearest_RGB_Color(0, 0, 0));
  EXPECT_EQ(Shade_Colour(RED_CI, 0), Nearest_RGB_Color(210, 0, 0));
}

TEST_F(ScreenDraw, TheWorldTransformMapsPointsAndLengths) {
  Set_World_Transform(10, 20, 0, 2, 3);
  double x = 5;
  World_To_Screen(&x, nullptr);  // a length: only scaled, the origin left out
  EXPECT_EQ(x, 10);
  double y = 5;
  World_To_Screen(nullptr, &y);
  EXPECT_EQ(y, 15);
  x = 12;
  y = 21;
  World_To_Screen(&x, &y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 3);
  // A quarter turn, and back.
  Set_World_Transform(1, 2, M_PI / 2, 2, 2);
  x = 2;
  y = 2;
  World_To_Screen(&x, &y);  // dx = 1, dy = 0: x = (c + 0) 2, y = (0 - s) 2
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -2, 1e-12);
  Screen_To_World(&x, &y);
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  EXPECT_NEAR(Calc_Screen_Length(0, 0, 3, 4), 10, 1e-12);
}

TEST_F(ScreenDraw, WideDashedFlatLinesAreCopiesOnePixelApartInY) {
  pxFgc(BLACK_CI);
  const unsigned black = 0x000000;
  // Width 2, a dashed style, right to left and flatter than 45 degrees: copies at y + 1
  // and y, nothing at y - 1.
  Set_Line_Width(2);
  Set_Line_Style(1);
  Draw_World_Line(300, 200, 100, 210);
  EXPECT_EQ(Winlib_Pixel(200, 206), black);
  EXPECT_EQ(Winlib_Pixel(200, 205), black);
  EXPECT_NE(Winlib_Pixel(200, 204), black);
  EXPECT_EQ(Get_Line_Style(), 1);
  // Steeper than 45 degrees: the copies lie side by side in x.
  Draw_World_Line(500, 100, 500, 300);
  EXPECT_EQ(Winlib_Pixel(501, 200), black);
  EXPECT_EQ(Winlib_Pixel(500, 200), black);
  EXPECT_NE(Winlib_Pixel(499, 200), black);
  // Width 0 draws nothing.
  Set_Line_Width(0);
  Draw_World_Line(600, 100, 700, 100);
  EXPECT_NE(Winlib_Pixel(650, 100), black);
}

TEST_F(ScreenDraw, BandsAndArrowHeadsAreFilledAroundTheirSegments) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(BLACK_CI);
  const unsigned black = 0x000000, white = 0xFFFFFF;
  struct Probe {
    int x, y;
    unsigned colour;
  };
  // A flat band 20 wide, a vertical one 10 wide (its sine taken as 1).
  Draw_World_Band(100, 400, 300, 400, 20, nullptr);
  Draw_World_Band(500, 100, 500, 200, 10, nullptr);
  // A head of 20 x 10 at (200, 300); a head longer than its shaft is cut to the shaft.
  Draw_World_Arrow(100, 300, 200, 300, 20, 10, 1);
  Draw_World_Arrow(600, 300, 640, 300, 500, 10, 0);
  const Probe probes[] = {
      {200, 395, black}, {200, 415, white}, {497, 150, black}, {490, 150, white},
      {185, 303, black}, {185, 306, white}, {150, 300, black},
      {620, 302, black},  // the open head's side: 40 long, 10 wide
  };
  for (const Probe& p : probes) EXPECT_EQ(Winlib_Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  // With the dotted pattern only every other pixel of every other row is painted.
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(BLACK_CI);
  unsigned short dots[16];
  for (int i = 0; i < 16; ++i) dots[i] = i % 2 ? 0 : 0x5555;
  Draw_World_Band(100, 400, 300, 400, 20, dots);
  EXPECT_EQ(Winlib_Pixel(201, 396), black);
  EXPECT_EQ(Winlib_Pixel(200, 396), white);
  EXPECT_EQ(Winlib_Pixel(201, 397), white);
  // Solid again afterwards.
  pxRect(10, 10, 11, 11);
  EXPECT_EQ(Winlib_Pixel(10, 10), black);
}

TEST_F(ScreenDraw, DimensionValuesShowHalfCentimetresAsARaisedFive) {
  struct Case {
    double d;
    bool drawn;
    const char* text;
    const char* superscript;
  };
  const Case cases[] = {
      {0.875, true, "87", "5"},   {2.125, true, "2.12", "5"}, {2.128, true, "2.13", ""},
      {0.005, false, "", ""},     {0.878, true, "88", ""},    {1.0, true, "1.00", ""},
      {0.0094, false, "", ""},    {0.01, true, "1", ""},
      // Beyond an int's range of centimetres, and a length that is no number.
      {3e7, true, "30000000.00", ""}, {std::nan(""), false, "", ""},
  };
  for (const Case& c : cases) {
    std::string text, superscript;
    EXPECT_EQ(Dimension_Value_Text(c.d, &text, &superscript), c.drawn) << c.d;
    EXPECT_EQ(text, c.text) << c.d;
    EXPECT_EQ(superscript, c.superscript) << c.d;
  }
}

// Dimension lines on a plan at 1:1 with 100 pixels a metre (y down the screen): the
// label is the length along the dimension's direction, a raised "5" sits after the text
// and above it in the reading direction, and 0.005 m draws nothing.
TEST_F(ScreenDraw, DimensionsAreLabelledAlongTheirDirection) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(BLACK_CI);
  Set_World_Transform(0, 0, 0, 100, 100);
  const auto texts = [] { return Winlib_Drawn_Texts(); };
  // Horizontal: points 2.125 m apart in x at different heights; the line clears the lower
  // point (larger y) by 0.5 m: y = 3.0 m, 300 pixels.
  Draw_Dimension_Value(0, 1.0, 2.0, 3.125, 2.5, 0.5);
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0].text, "2.12");
  EXPECT_EQ(texts()[1].text, "5");
  EXPECT_GT(texts()[1].x, texts()[0].x);
  EXPECT_LT(texts()[1].y, texts()[0].y);
  EXPECT_LT(texts()[0].y, 300);  // above the line
  EXPECT_EQ(Winlib_Pixel(200, 300), 0x000000u);  // the dimension line
  EXPECT_EQ(Winlib_Pixel(100, 250), 0x000000u);  // extension line from (1, 2)
  EXPECT_EQ(Winlib_Pixel(313, 280), 0x000000u);  // extension line from (3.125, 2.5)
  EXPECT_EQ(Winlib_Pixel(313, 240), 0xFFFFFFu);  // nothing above that point
  // The text is centred on the line: 1.0 ... 3.125 m, the middle at 206 pixels.
  const double wt = [] {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    return pxQGTX("2.12", -1);
  }();
  EXPECT_NEAR(texts()[0].x + wt / 2, 206, 6);
  // Vertical: 0.875 m reads "87" with a raised "5", from the bottom up (the superscript
  // further up the screen than the text).
  Draw_Dimension_Value(1, 5.0, 1.0, 5.5, 1.875, 0.25);
  ASSERT_EQ(texts().size(), 4u);
  EXPECT_EQ(texts()[2].text, "87");
  EXPECT_EQ(texts()[3].text, "5");
  EXPECT_LT(texts()[3].y, texts()[2].y);
  EXPECT_LT(texts()[3].x, texts()[2].x);  // raised: towards the top of the letters
  // Too short to dimension.
  Draw_Dimension_Value(2, 0.0, 0.0, 0.003, 0.004, 0.5);
  EXPECT_EQ(texts().size(), 4u);
}

TEST_F(ScreenDraw, AxesEndInFilledHeadsWithTheirLabels) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(BLACK_CI);
  // 2 pixels a world unit: axes of 50 and 30 units from (100, 100) are 100 and 60 pixels
  // long; the heads stay 10 pixels long and 6 wide.
  Set_World_Transform(0, 0, 0, 2, 2);
  Draw_World_Axes(50, 50, "x", "z", 50, 30, 0, 1);
  const struct {
    int x, y;
    unsigned colour;
  } probes[] = {
      {150, 100, 0x000000}, {193, 101, 0x000000}, {185, 103, 0xFFFFFF},  // x axis, its head
      {100, 140, 0x000000}, {101, 153, 0x000000}, {103, 145, 0xFFFFFF},  // y axis, its head
  };
  for (const auto& p : probes) EXPECT_EQ(Winlib_Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  ASSERT_EQ(Winlib_Drawn_Texts().size(), 2u);
  EXPECT_EQ(Winlib_Drawn_Texts()[0].text, "x");
  EXPECT_EQ(Winlib_Drawn_Texts()[0].x, 204);  // 4 pixels beyond the tip
  EXPECT_EQ(Winlib_Drawn_Texts()[1].text, "z");
  EXPECT_EQ(Winlib_Drawn_Texts()[1].y, 164);
}

TEST_F(ScreenDraw, TextsInAFontLeaveColourAndFontAsTheyWere) {
  pxFgc(RED_CI);
  const int font = pxQFnt();
  Draw_Text_In_Font(100, 100, "Aushub", 0x11000, BLUE_CI);
  EXPECT_EQ(pxQFgc(), RED_CI);
  EXPECT_EQ(pxQFnt(), font);
  EXPECT_EQ(Winlib_Drawn_Texts().back().text, "Aushub");
  EXPECT_EQ(Calc_Text_Width_In_Font("Aushub", 0x11000),
            Get_Text_Width_In_Font("Aushub", 0x1000) + 5);
  EXPECT_EQ(Calc_Text_Width_In_Font("Aushub", 0x1000),
            Get_Text_Width_In_Font("Aushub", 0x1000) + 3);
}

}  // namespace
