// The screen picture of imported sections from their "PICTURE" block, on the headless
// screen.
#include "sections/section_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "import_fixture.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"

namespace {

constexpr unsigned kBackground = 0xFFFBF0;  // (255, 251, 240)
constexpr unsigned kWall = 0x80C0C0;        // (128, 192, 192)
constexpr unsigned kWallEdge = 0x406080;    // (64, 96, 128)
constexpr unsigned kSolid = 0xC8C8AA;       // (200, 200, 170)
constexpr unsigned kBlack = 0x000000;

class SectionPicture : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxSCR(BLACK_CI, 0, 0, 0);
    pxSCR(WHITE_CI, 255, 255, 255);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
    pxView(0, 0, 300, 300);
  }
  // The viewport is the one set up before the drawing.
  static void expect_viewport_kept() {
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 300);
    EXPECT_EQ(v[3], 300);
  }
};

// A plate across the picture: 200 x 200 pixels less a 10 pixel margin give 180 pixels a
// unit about the centre (100, 100); the plate from y -0.4 to 0.4 of thickness 0.1 covers
// x 28..172, y 91..109.
TEST_F(SectionPicture, ThinWalledWallsFilledAndOutlinedInsideTheRectangle) {
  const ImportedSection* s =
      put(1, "Platte", Thin_Text("Platte", "\nPICTURE 2\n-0.4 0 0.4 0 0.1\n0 0 0 0 0.1\n"));
  Draw_Section_Picture(s, 0, 0, 200, 200, 10, 3);
  EXPECT_TRUE(Winlib_Save_Png(temp.file("section_picture_thin.png").c_str()));
  EXPECT_EQ(Winlib_Pixel(5, 5), kBackground);
  EXPECT_EQ(Winlib_Pixel(200, 200), kBackground);
  EXPECT_EQ(Winlib_Pixel(201, 201), 0xFFFFFFu);  // outside the rectangle
  EXPECT_EQ(Winlib_Pixel(100, 100), kWall);
  EXPECT_EQ(Winlib_Pixel(100, 91), kWallEdge);
  EXPECT_EQ(Winlib_Pixel(100, 109), kWallEdge);
  EXPECT_EQ(Winlib_Pixel(28, 100), kWallEdge);
  EXPECT_EQ(Winlib_Pixel(172, 100), kWallEdge);
  EXPECT_EQ(Winlib_Pixel(100, 88), kBackground);
  expect_viewport_kept();
}

// The first polygon is the solid outline, the next one a hole in the background colour;
// every polygon edged in black.
TEST_F(SectionPicture, ThickWalledOutlineWithHole) {
  const ImportedSection* s = put(2, "Block",
                                 "\nOBJECT\n2 0 1\n" + Framed24("Block") +
                                     "\nPICTURE 1\n4\n-0.5 -0.5\n0.5 -0.5\n0.5 0.5\n-0.5 0.5\n"
                                     "4\n-0.2 -0.2\n0.2 -0.2\n0.2 0.2\n-0.2 0.2\n");
  Draw_Section_Picture(s, 0, 0, 200, 200, 10, 3);
  EXPECT_EQ(Winlib_Pixel(30, 30), kSolid);
  EXPECT_EQ(Winlib_Pixel(100, 100), kBackground);
  EXPECT_EQ(Winlib_Pixel(10, 100), kBlack);
  EXPECT_EQ(Winlib_Pixel(64, 100), kBlack);
  expect_viewport_kept();
}

TEST_F(SectionPicture, OtherKindsAndMissingPicturesOnlyFillTheRectangle) {
  const std::string picture = "\nPICTURE 1\n-0.4 0 0.4 0 0.1\n";
  const ImportedSection* cases[] = {
      put(1, "Platte", Thin_Text("Platte", picture)),  // filter 2 below
      put(1, "Platte", Thin_Text("Platte")),           // no picture
      put(1, "Platte", Thin_Text("Platte", "\nPICTURE -1\n-0.4 0 0.4 0 0.1\n")),
  };
  for (const ImportedSection* s : cases) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, 300, 300);
    Draw_Section_Picture(s, 0, 0, 200, 200, 10, 2);
    EXPECT_EQ(Winlib_Pixel(100, 100), kBackground);
    EXPECT_EQ(Winlib_Pixel(5, 5), kBackground);
    expect_viewport_kept();
  }
  pxFgc(WHITE_CI);
  pxRect(0, 0, 300, 300);
  Draw_Section_Picture(cases[1], 0, 0, 200, 200, 10, 3);
  EXPECT_EQ(Winlib_Pixel(100, 100), kBackground);
  Draw_Section_Picture(cases[2], 0, 0, 200, 200, 10, 1);
  EXPECT_EQ(Winlib_Pixel(100, 100), kBackground);
}

}  // namespace
