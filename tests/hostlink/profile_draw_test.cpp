// Pictures of profiles: the screen drawing (scale, view, ruler, edges hidden at joints),
// the ruler transforms, the colour settings and the figure records of print lists, with a
// stand-in of the thin-walled analysis giving the outlines.
#include "hostlink/profile_draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "tests/hostlink/profile_fixture.h"
#include "tests/hostlink/profil_data.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

constexpr unsigned kFill = 0x819DBA;  // (129, 157, 186)
constexpr unsigned kEdge = 0x000000;
constexpr unsigned kRuler = 0xEDE4CB;  // (237, 228, 203)

class ProfilePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
    Use_Dwqb_Fake();
  }
  void TearDown() override { Reset_All_State(); }
  // What a plot of the model writes.
  std::string plot(ProfilModell* m, double x0, double y0, double x1, double y1) {
    const std::string path = dir.file("figure");
    std::FILE* f = std::fopen(path.c_str(), "w");
    Plot_ProfilModell(f, m, x0, y0, x1, y1);
    std::fclose(f);
    return Read_File_Bytes(path);
  }
  TempDir dir{"profile"};
};

TEST_F(ProfilePicture, TeeIsScaledByItsHeightAndClosedOnlyAtFreeEnds) {
  // 10 high and 2 wide into 200 x 200 pixels: the height decides, 20 pixels a unit.
  // Screen x = 100 + (2 - y) 20, screen y = 100 + z 20.
  ProfilModell* tee = Create_Tee_Model(10, 2, 1, 0.5);
  Draw_ProfilModell(tee, 100, 100, 300, 300);
  EXPECT_TRUE(Winlib_Save_Png(dir.file("profile_tee.png").c_str()));
  const ProfileView& v = Profile_View();
  EXPECT_EQ(v.scale, 20);
  EXPECT_EQ(v.x_origin, 100);
  EXPECT_EQ(v.y_max, 2);
  EXPECT_EQ(v.z_min, 0);
  EXPECT_EQ(Winlib_Pixel(110, 110), kFill);  // inside the flange
  EXPECT_EQ(Winlib_Pixel(100, 105), kEdge);  // flange tip closed
  EXPECT_EQ(Winlib_Pixel(140, 115), kEdge);  // the other tip
  EXPECT_EQ(Winlib_Pixel(120, 300), kEdge);  // web foot closed
  EXPECT_EQ(Winlib_Pixel(120, 105), kFill);  // no edge where the flanges meet the web
  EXPECT_EQ(Winlib_Pixel(122, 110), kFill);  // nor across the web's top
  EXPECT_EQ(Winlib_Pixel(115, 200), kEdge);  // the web's faces
  EXPECT_EQ(Winlib_Pixel(81, 81), kRuler);   // ruler band 20 pixels around the picture
  // Without the ruler the band stays empty.
  pxFgc(WHITE_CI);
  pxRect(0, 0, 399, 399);
  Set_Profile_Draw_Colours(kProfileDefaultColour, kProfileDefaultColour, 0, kProfileDefaultColour,
                           kProfileDefaultColour);
  Draw_ProfilModell_If(tee, 100, 100, 300, 300);
  EXPECT_EQ(Winlib_Pixel(81, 81), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(110, 110), kFill);
  Free_ProfilModell(tee);
  Draw_ProfilModell_If(nullptr, 100, 100, 300, 300);
}

TEST_F(ProfilePicture, RulerTransformsReadTheLastView) {
  Profile_View() = {100, 50, 10, -2, 5};
  EXPECT_EQ(Ruler_Y_To_Screen_X(10), 100);
  EXPECT_EQ(Ruler_Y_To_Screen_X(-10), 200);  // y grows to the left
  EXPECT_EQ(Ruler_Z_To_Screen_Y(-2), 50);
  EXPECT_EQ(Ruler_Z_To_Screen_Y(8), 100);
  // Back from whole pixels: y itself or less than a pixel (1/scale) above it.
  for (float y : {10.0f, 3.3f, 0.0f, -7.71f}) {
    const float back = Ruler_Screen_X_To_Y(Ruler_Y_To_Screen_X(y));
    EXPECT_GE(back, y) << y;
    EXPECT_LT(back - y, 1 / 5.0f) << y;
  }
  for (float z : {-2.0f, 0.05f, 7.9f}) {
    const float back = Ruler_Screen_Y_To_Z(Ruler_Z_To_Screen_Y(z));
    EXPECT_LE(back, z) << z;
    EXPECT_GT(back - z, -1 / 5.0f) << z;
  }
}

TEST_F(ProfilePicture, DefaultColoursAreTakenForTheMarkerValue) {
  Set_Profile_Draw_Colours(kProfileDefaultColour, kProfileDefaultColour, 1, kProfileDefaultColour,
                           kProfileDefaultColour);
  const ProfileDrawSettings& s = Profile_Draw_Settings();
  struct Case {
    int colour, r, g, b;
  } cases[] = {{s.fill, 129, 157, 186},
               {s.edge, 0, 0, 0},
               {s.ruler_colour_1, 237, 228, 203},
               {s.ruler_colour_2, 168, 137, 57}};
  for (const Case& c : cases) {
    int r, g, b;
    pxQCR(c.colour, &r, &g, &b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
  Set_Profile_Draw_Colours(RED_CI, BLUE_CI, 0, 3, 4);
  EXPECT_EQ(s.fill, RED_CI);
  EXPECT_EQ(s.edge, BLUE_CI);
  EXPECT_EQ(s.ruler, 0);
}

TEST_F(ProfilePicture, FigureRecordsOfAFlatBar) {
  // Flat 10 x 2: outline (1, 0) (2, 0) (2, 10) (1, 10) (0, 10) (0, 0); into 4 x 10 the
  // scale is 1, X = 2 - y and Y = 10 - z (the figure's y axis points upwards).
  ProfilModell* flat = Create_Flat_Model(10, 2);
  const std::string points[] = {"1.000000 10.000000", "0.000000 10.000000", "0.000000 0.000000",
                                "1.000000 0.000000",  "2.000000 0.000000",  "2.000000 10.000000"};
  std::string expected = "  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 6\n";
  for (const std::string& p : points) expected += " " + p + "\n";
  expected += " 61\n 50 0 0 0\n 60\n";
  for (int k = 0; k < 6; ++k) expected += "1 " + points[k] + " " + points[(k + 1) % 6] + "\n";
  EXPECT_EQ(plot(flat, 0, 0, 4, 10), expected);
  Set_Profile_Plot_Colours(1, 2, 3, 4, 5, 6, 7, 8);
  const std::string coloured = plot(flat, 0, 0, 4, 10);
  EXPECT_EQ(coloured.substr(0, 18), "  4 7\n 20 8\n 61\n 5");
  EXPECT_EQ(Count_Of(coloured, " 50 1 2 3\n"), 1);
  EXPECT_EQ(Count_Of(coloured, " 50 4 5 6\n"), 1);
  Free_ProfilModell(flat);
}

TEST_F(ProfilePicture, FigureLeavesOutJointEdgesAndEmptyModels) {
  ProfilModell* tee = Create_Tee_Model(10, 2, 1, 0.5);
  // Each of the three lines loses the two edges at the joint: 3 x 4 edges are written.
  EXPECT_EQ(Count_Of(plot(tee, 0, 0, 4, 10), "\n1 "), 12);
  EXPECT_EQ(plot(nullptr, 0, 0, 4, 10), "");
  Register_Profile_Library_Hooks({nullptr});  // no analysis: no outline, no width
  ProfilModell* flat = Create_Flat_Model(10, 2);
  EXPECT_EQ(plot(flat, 0, 0, 4, 10), "");
  Free_ProfilModell(flat);
  Free_ProfilModell(tee);
}

TEST_F(ProfilePicture, SolidBarsAreDrawnDirectlyWithFixedFigureColours) {
  ProfilEintrag round;
  round.kind = 'O';
  round.values[0] = 20;
  Set_Profile_Plot_Colours(1, 2, 3, 4, 5, 6, 7, 8);
  const std::string path = dir.file("bar");
  std::FILE* f = std::fopen(path.c_str(), "w");
  Plot_Bar_Profile(f, &round, 0, 0, 10, 10);
  std::fclose(f);
  const std::string bar = Read_File_Bytes(path);
  const std::string head = " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n";
  EXPECT_EQ(bar.substr(0, head.size()), head);
  EXPECT_EQ(Count_Of(bar, " 50 0 0 0\n"), 1);
  EXPECT_EQ(Count_Of(bar, "\n1 "), 60);  // every edge
  // On screen: the diameter 20 into 100 x 100 pixels, centre (150, 150).
  Draw_Bar_Profile(&round, 100, 100, 200, 200);
  EXPECT_EQ(Profile_View().scale, 5);
  EXPECT_EQ(Winlib_Pixel(150, 150), kFill);
  EXPECT_EQ(Winlib_Pixel(150, 100), kEdge);
  ProfilEintrag other = round;
  other.kind = 'D';
  pxFgc(WHITE_CI);
  pxRect(0, 0, 399, 399);
  Draw_Bar_Profile(&other, 100, 100, 200, 200);
  EXPECT_EQ(Winlib_Pixel(150, 150), 0xFFFFFFu);
}

TEST_F(ProfilePicture, LibraryProfilesByName) {
  TempDir data{"data"};
  data.write("ProfilData.bin",
             Library_File({{"FL 100X10", "", 8, 1, 0, {10, 100}}, {"RD 20", "", 9, 1, 0, {20}}}));
  setenv("ZEP_DATA", data.path().c_str(), 1);
  EXPECT_EQ(Draw_Profile_By_Name("nicht da", 100, 100, 200, 200), 0);
  EXPECT_EQ(Winlib_Pixel(150, 150), 0xFFFFFFu);
  EXPECT_EQ(Draw_Profile_By_Name("RD 20", 100, 100, 200, 200), 1);  // a round bar, no model
  EXPECT_EQ(Winlib_Pixel(150, 150), kFill);
  const std::string path = dir.file("named");
  std::FILE* f = std::fopen(path.c_str(), "w");
  Plot_Profile_By_Name(f, "FL 100X10", 0, 0, 10, 10);  // a flat bar by its model
  Plot_Profile_By_Name(f, "nicht da", 0, 0, 10, 10);
  std::fclose(f);
  EXPECT_EQ(Read_File_Bytes(path).substr(0, 12), "  4 2\n 20 0\n");
  unsetenv("ZEP_DATA");
}

}  // namespace
