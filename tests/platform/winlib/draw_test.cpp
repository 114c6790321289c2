// Drawing on the virtual screen: exact pixel coverage, palette, buffering state, saved
// rectangles, fonts, pictures, and a rendered sheet with German texts and symbol glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "support/files.h"

namespace {

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void TearDown() override { Winlib_Reset(); }
};

TEST_F(Drawing, BoxesAndLinesCoverExactlyTheirPixels) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 99, 99);
  pxFgc(RED_CI);
  pxRect(20, 10, 10, 20);  // corners in any order, both inclusive
  EXPECT_EQ(Winlib_Pixel(10, 10), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(20, 20), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(21, 20), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(9, 15), 0xFFFFFFu);
  pxFgc(BLUE_CI);
  pxLine(30, 50, 60, 50);
  EXPECT_EQ(Winlib_Pixel(30, 50), 0x0000FFu);
  EXPECT_EQ(Winlib_Pixel(60, 50), 0x0000FFu);
  EXPECT_EQ(Winlib_Pixel(61, 50), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(45, 51), 0xFFFFFFu);
  // The viewport clips.
  pxView(0, 0, 49, 99);
  pxFgc(GREEN_CI);
  pxRect(40, 60, 60, 70);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  EXPECT_EQ(Winlib_Pixel(49, 65), 0x1C7C1Cu);
  EXPECT_EQ(Winlib_Pixel(50, 65), 0xFFFFFFu);
}

TEST_F(Drawing, UserFillPatternsLeaveTheClearBitsAndThickLinesCoverTheirWidth) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 99, 99);
  // Every other pixel of every other row, as the dotted soil hatch.
  unsigned short dots[16];
  for (int i = 0; i < 16; ++i) dots[i] = i % 2 ? 0 : 0x5555;
  pxFgc(RED_CI);
  pxSUFA(dots);
  pxRect(0, 0, 31, 31);
  EXPECT_EQ(Winlib_Pixel(17, 16), 0xD20000u);  // bit 14 of an even row
  EXPECT_EQ(Winlib_Pixel(16, 16), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(17, 17), 0xFFFFFFu);
  pxSFA(0);
  pxRect(40, 0, 41, 1);
  EXPECT_EQ(Winlib_Pixel(40, 0), 0xD20000u);
  // Four pixels wide across the line y = 60.
  pxFgc(BLUE_CI);
  pxTkLn(10, 60, 90, 60, 4);
  for (int y = 59; y <= 61; ++y) EXPECT_EQ(Winlib_Pixel(50, y), 0x0000FFu) << y;
  EXPECT_EQ(Winlib_Pixel(50, 64), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(50, 56), 0xFFFFFFu);
}

TEST_F(Drawing, PaletteGivesExactColoursWhileEntriesAreFree) {
  pxSCR(3, 195, 195, 195);
  EXPECT_EQ(Nearest_RGB_Color(195, 195, 195), 3);
  const int shade = Nearest_RGB_Color(255, 251, 240);
  EXPECT_GE(shade, 16);
  EXPECT_EQ(Nearest_Color_Index(255, 251, 240), shade);  // no second entry for it
  int r, g, b;
  pxQCR(shade, &r, &g, &b);
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xFFFBF0);
  EXPECT_EQ(GetZEPColor(5), 5);
  EXPECT_NE(GetZEPColor(-1), GetZEPColor(-15));
}

// A colour looked up again answers from what the last lookups found, as long as the palette
// stands: an entry set anew, or an entry the lookup itself took, is seen by the next answer.
TEST_F(Drawing, ColoursLookedUpAgainFollowThePalette) {
  const int brown = Nearest_RGB_Color(166, 117, 68);
  EXPECT_EQ(Nearest_RGB_Color(166, 117, 68), brown);
  int r, g, b;
  // The entry is given another colour: the brown is no longer there and takes a new entry.
  pxSCR(brown, 10, 20, 30);
  const int again = Nearest_RGB_Color(166, 117, 68);
  EXPECT_NE(again, brown);
  pxQCR(again, &r, &g, &b);
  EXPECT_EQ((r << 16) | (g << 8) | b, (166 << 16) | (117 << 8) | 68);
  EXPECT_EQ(Nearest_RGB_Color(10, 20, 30), brown);
  // The palette full: a colour without its own entry takes the nearest, and once an entry
  // is set to it exactly, that entry.
  for (int i = 16; i < 256; ++i) pxSCR(i, 0, 0, 0);
  const int nearest = Nearest_RGB_Color(250, 250, 250);
  EXPECT_EQ(Nearest_RGB_Color(250, 250, 250), nearest);
  pxSCR(200, 250, 250, 250);
  EXPECT_EQ(Nearest_RGB_Color(250, 250, 250), 200);
}

TEST_F(Drawing, BufferStateIsHandedBack) {
  const int outer = pxBuff(-1);
  EXPECT_EQ(outer, 0);
  const int inner = pxBuff(-1);
  EXPECT_EQ(inner, 1);
  pxBuff(inner);
  EXPECT_EQ(pxBuff(-1), 1);  // still on after handing back the inner state
  pxBuff(outer);
  EXPECT_EQ(pxBuff(-1), 0);
}

TEST_F(Drawing, SavedRectangleComesBackOnceAndFontsStack) {
  pxFgc(YELLOW_CI);
  pxRect(0, 0, 50, 50);
  const int saved = Save_Screen_Rectangle(10, 10, 30, 30);
  ASSERT_NE(saved, 0);
  pxFgc(BLACK_CI);
  pxRect(0, 0, 50, 50);
  Restore_Screen_Rectangle(saved);
  EXPECT_EQ(Winlib_Pixel(20, 20), 0xFFFF00u);
  EXPECT_EQ(Winlib_Pixel(40, 40), 0x000000u);
  Restore_Screen_Rectangle(saved);  // a handle is used once; again is harmless

  pxSFnt(4096);
  Pop_RFont(0x11000);
  Pop_RFont(0);
  EXPECT_EQ(pxQTxX("abcd", -1, nullptr, nullptr), 32);  // fixed font: 8 pixels a character
  Push_RFont();
  EXPECT_EQ(pxQFnt(), 0x11000);
  Push_RFont();
  EXPECT_EQ(pxQFnt(), 4096);
  Push_RFont();  // more pops than pushes change nothing
  EXPECT_EQ(pxQFnt(), 4096);
}

TEST_F(Drawing, BoxedTextIsPlacedByItsCode) {
  pxSFnt(4096);
  const int w = pxQTxX("Erddruck", -1, nullptr, nullptr);
  struct Case {
    int placement, want_x;
  };
  const Case cases[] = {
      {192 + 8 + 1, 100},                // top, left
      {192 + 16 + 2, 100 + (200 - w) / 2},  // middle, centred (the form 210)
      {192 + 32 + 4, 300 - w},           // bottom, right
  };
  for (const Case& c : cases) {
    pxBTxt(100, 50, 299, 89, "Erddruck", -1, c.placement);
    EXPECT_NEAR(Winlib_Drawn_Texts().back().x, c.want_x, 1) << c.placement;
  }
  const int top = Winlib_Drawn_Texts()[0].y, middle = Winlib_Drawn_Texts()[1].y;
  EXPECT_LT(top, middle);
  EXPECT_LT(middle, Winlib_Drawn_Texts()[2].y);
  EXPECT_LE(Winlib_Drawn_Texts()[2].y, 89);
}

// Graphic texts: the width grows with the character height and the width factor, each gap
// between characters adds spacing x height, and a text turned by 90 degrees runs down
// the screen from its base point.
TEST_F(Drawing, GraphicTextsScaleSpaceAndTurn) {
  const double plain = pxQGTX("2.125", -1);
  EXPECT_GT(plain, 0);
  pxChH(24);
  EXPECT_NEAR(pxQGTX("2.125", -1), 2 * plain, 0.5);
  pxExpF(0.5);
  EXPECT_NEAR(pxQGTX("2.125", -1), plain, 0.5);
  pxSpac(0.1);  // four gaps of 0.1 x 24
  EXPECT_NEAR(pxQGTX("2.125", -1), plain + 4 * 2.4, 0.5);
  EXPECT_NEAR(pxQGTX("2.125", 1), pxQGTX("2", -1), 1e-9);
  EXPECT_EQ(pxQGTX("", -1), 0);

  pxFgc(WHITE_CI);
  pxRect(0, 0, 299, 299);
  pxFgc(BLACK_CI);
  pxChH(20);
  pxExpF(1);
  pxSpac(0);
  pxGBTt(100, 100, "MMMM", -1, M_PI / 2);
  const auto inked = [](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Winlib_Pixel(x, y) != 0xFFFFFF;
    return n;
  };
  // Turned clockwise: the letters stand to the right of the base line, which runs down.
  EXPECT_GT(inked(100, 100, 125, 170), 20);
  EXPECT_EQ(inked(80, 60, 200, 97), 0);  // nothing along the screen's x
  EXPECT_EQ(inked(60, 100, 97, 170), 0);
  EXPECT_EQ(Winlib_Drawn_Texts().back().text, "MMMM");

  Winlib_Reset();  // back to 12 pixels, factor 1, no spacing
  EXPECT_NEAR(pxQGTX("2.125", -1), plain, 1e-9);
}

// A 24-bit BMP of 2 x 2 pixels: red, green on top; the transparent colour and blue below.
std::string write_bmp(const std::string& dir) {
  const std::string path = dir + "/Bild.BMP";
  std::vector<unsigned char> b(54 + 16, 0);
  const auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<std::uint32_t>(b.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 2, 4);
  put(22, 2, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  const unsigned char rows[16] = {192, 192, 192, 255, 0, 0, 0, 0,   // bottom: grey, blue
                                  0,   0,   255, 0,   255, 0, 0, 0};  // top: red, green
  std::copy(rows, rows + 16, b.begin() + 54);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
  return path;
}

TEST_F(Drawing, PicturesDrawAtNaturalSizeAndMissingOnesDrawNothing) {
  TempDir temp("winlib_pic");
  const char* dir = temp.path().c_str();
  write_bmp(dir);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 20, 20);
  // Looked up case-insensitively, with the program's backslash.
  const std::string name = std::string(dir) + "\\bild.bmp";
  pxDrawTransparentDIB(name.c_str(), 5, 5, 100, 100, 201, -1, 192, 192, 192);
  EXPECT_EQ(Winlib_Pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(Winlib_Pixel(6, 5), 0x00FF00u);
  EXPECT_EQ(Winlib_Pixel(5, 6), 0xFFFFFFu);  // transparent
  EXPECT_EQ(Winlib_Pixel(6, 6), 0x0000FFu);
  EXPECT_EQ(Winlib_Pixel(7, 7), 0xFFFFFFu);
  pxDrawPartialTransparentDIB(name.c_str(), 1, 1, -1, -1, 10, 10, 10, 10, 201, -1, 0, 0, 0);
  EXPECT_EQ(Winlib_Pixel(10, 10), 0x0000FFu);
  EXPECT_EQ(Winlib_Pixel(11, 10), 0xFFFFFFu);  // clipped to the one-pixel target
  pxDrawDIB("80\\gibtsnicht.bmp", 0, 0, 20, 20);
  EXPECT_EQ(Winlib_Pixel(0, 0), 0xFFFFFFu);
}

// Renders a sheet with every common element; the PNG is kept in the test's working
// directory for looking at it.
TEST_F(Drawing, SheetWithGermanTextsAndSymbolsIsRendered) {
  int check = 1, choice = 2;
  double height = 12.5;
  char name[40];
  std::snprintf(name, sizeof name, "%s", "Baugrube Süd"_cp);
  Define_Prop_Sheet(100, 80, 700, 460, 1, 0, "Bodenschichten und Böschungen"_cp, 16, 1);
  Draw_Funny_Text_to_PS(120, 130, "Wichte \xC0 [kN/m\xFD]  Reibungswinkel \xDA  \xF3 \xEC"_cp, 4096,
                        2);
  Draw_Funny_Text_to_PS(120, 160, "Schichthöhe [m]"_cp, 4096, 2);
  Add_Float_to_PS(300, 145, 8, 1, 0, &height, "%8.2f");
  Draw_Funny_Text_to_PS(120, 190, "Bezeichnung"_cp, 4096, 2);
  Add_Text_to_PS(300, 175, 20, 1, 0, name, sizeof name);
  Draw_Funny_Text_to_PS(120, 220, "Grundwasser berücksichtigen"_cp, 4096, 2);
  Add_Logical_Button_to_PS(330, 207, 1, 0, &check, nullptr, nullptr);
  const int list = Add_Stringlist_to_PS(120, 240, 1, 5, 30, 6, 10, &choice);
  for (const char* row : {"Auffüllung"_cp, "Sand, mitteldicht"_cp, "Geschiebemergel"_cp,
                          "Ton, steif \xA3\xBA = 5\xF8"_cp})
    Fill_Stringlist_of_PS(list, BLACK_CI, row);
  Add_Single_Button_to_PS(560, 420, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(610, 420, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(420, 420, 1, 3, "Übernehmen"_cp, nullptr, 0);
  Add_Help_to_PS(660, 420, 1, 0, 0, "Boden");
  Activate_Prop_Sheet();
  ASSERT_TRUE(Winlib_Save_Png("winlib_sheet.png"));

  bool title = false, symbols = false, row = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) {
    title |= t.text == "Bodenschichten und B\x94schungen";
    symbols |= t.text.find("\xC0 [kN/m\xFD]") != std::string::npos;
    row |= t.text == "Auff\x81llung";
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(symbols);
  EXPECT_TRUE(row);
  Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// The program looks up its colours before it starts the graphics mode.
TEST(GraphicsMode, ColoursLookedUpBeforeTheStartKeepTheirIndices) {
  Winlib_Reset();
  const int chooser = Nearest_RGB_Color(231, 242, 245);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  int r, g, b;
  pxQCR(chooser, &r, &g, &b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 231 * 65536 + 242 * 256 + 245);
  EXPECT_NE(Nearest_RGB_Color(10, 0, 160), chooser);
  Winlib_Reset();
}

}  // namespace

namespace {

TEST_F(Drawing, NumberLabelsAndPointTextsStandBesideTheirPoint) {
  struct Case {
    double value;
    int flags, min_decimals, decimals;
    const char* text;
  };
  const Case cases[] = {
      {3.0, 864, 3, 3, "3.000"},  // the bar labels: flags 864, as many decimals as asked
      {2.5, 0x20, 0, 3, "2.5"},   // trailing zeros dropped
      {2.0, 0x20, 0, 3, "2"},     // and the point with them
      {2.0, 0x20, 1, 3, "2.0"},   // down to the minimum
      {-0.0001, 0, 0, 2, "0.00"},  // no minus zero
      {-1.26, 0, 0, 1, "-1.3"},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Draw_Aligned_Float(100, 100, c.value, c.flags, 8, c.min_decimals, c.decimals, YELLOW_CI,
                       BLACK_CI, 226);
    ASSERT_EQ(Winlib_Drawn_Texts().size(), 1u);
    EXPECT_EQ(Winlib_Drawn_Texts()[0].text, c.text);
  }
  // 226: centred above the point on yellow paper, the point's row left free; 202 below.
  pxFgc(RED_CI);
  pxRect(0, 0, 299, 299);
  Draw_Aligned_Float(100, 100, 12.5, 0, 8, 1, 1, YELLOW_CI, BLACK_CI, 226);
  Draw_Aligned_Float(200, 100, -12.5, 0, 8, 1, 1, YELLOW_CI, BLACK_CI, 202);
  EXPECT_EQ(pxQFgc(), RED_CI);
  EXPECT_EQ(Winlib_Pixel(100, 100), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(100, 99), 0xFFFF00u);
  EXPECT_EQ(Winlib_Pixel(200, 100), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(200, 101), 0xFFFF00u);

  // Point texts: 225 starts at the point, 228 ends there; both stand on its row.
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxRotBTxt(50, 80, "links", -1, 225);
  pxRotBTxt(250, 80, "rechts", -1, 228);
  ASSERT_EQ(Winlib_Drawn_Texts().size(), 2u);
  EXPECT_EQ(Winlib_Drawn_Texts()[0].x, 50);
  EXPECT_NEAR(Winlib_Drawn_Texts()[1].x + pxQTxX("rechts", -1, nullptr, nullptr), 251, 1);
  EXPECT_LE(Winlib_Drawn_Texts()[0].y, 80);
  EXPECT_GE(Winlib_Drawn_Texts()[0].y, 75);
}

// The box of the pixels a test holds for, as x1, y1, x2, y2 (x1 > x2 when there are none).
struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};
template <typename Test>
Box pixels_box(int x1, int y1, int x2, int y2, Test test) {
  Box b;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (test(Winlib_Pixel(x, y))) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}
bool inked(unsigned c) { return (c & 0xFF) < 128; }

void turn_the_pane() {
  PxRotation r;
  pxUnitRotation(&r);
  r.flags |= 0x1400;
  pxSRotation(&r);
}

// The rotation the program sets around its panes (flags 0x1400) exchanges the axes: points,
// rectangles (corner by corner, in their order) and back again; the unit rotation leaves
// everything as it is.
TEST_F(Drawing, TurnedPaneExchangesTheAxesAndTurningBackUndoesIt) {
  struct Case {
    bool turned;
    int x1, y1, x2, y2;  // what a rectangle (10, 200)-(30, 150) becomes
  };
  for (const Case& c : {Case{false, 10, 200, 30, 150}, Case{true, 200, 10, 150, 30}}) {
    SCOPED_TRACE(c.turned);
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    if (c.turned) turn_the_pane();
    PxRotation kept;
    pxQRotation(&kept);
    EXPECT_EQ(kept.flags, c.turned ? 0x1400 : 0);
    int x = 10, y = 200;
    pxRotate(&x, &y);
    EXPECT_EQ(x, c.x1);
    EXPECT_EQ(y, c.y1);
    int r[4] = {10, 200, 30, 150};
    pxRotateRect(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[0], c.x1);
    EXPECT_EQ(r[1], c.y1);
    EXPECT_EQ(r[2], c.x2);
    EXPECT_EQ(r[3], c.y2);
    pxInvRotateRect(&r[0], &r[1], &r[2], &r[3]);
    EXPECT_EQ(r[0], 10);
    EXPECT_EQ(r[1], 200);
    EXPECT_EQ(r[2], 30);
    EXPECT_EQ(r[3], 150);
    // The turned primitives draw where the turned coordinates say.
    pxFgc(WHITE_CI);
    pxRect(0, 0, 299, 299);
    pxFgc(RED_CI);
    pxRotRect(10, 200, 30, 150);
    pxFgc(BLUE_CI);
    pxRotLine(40, 250, 80, 250);
    EXPECT_EQ(Winlib_Pixel(c.x1, c.y1), 0xD20000u);
    EXPECT_EQ(Winlib_Pixel(c.x2, c.y2), 0xD20000u);
    EXPECT_EQ(Winlib_Pixel(c.turned ? 250 : 40, c.turned ? 40 : 250), 0x0000FFu);
    EXPECT_EQ(Winlib_Pixel(c.turned ? 250 : 80, c.turned ? 80 : 250), 0x0000FFu);
    EXPECT_EQ(Winlib_Pixel(c.turned ? 40 : 250, c.turned ? 250 : 40), 0xFFFFFFu);
  }
}

// Placement codes on a turned pane: left becomes top, centre middle, right bottom, and the
// other way round; the text turns with the pane (256). The bits above stay.
TEST_F(Drawing, TurnedPanePlacesTextsAsTheUnturnedPaneWithTheAxesExchanged) {
  struct Code {
    int unturned, turned;
  };
  const Code codes[] = {{225, 204 + 256}, {228, 228 + 256}, {226, 212 + 256},
                        {202, 209 + 256}, {210, 210 + 256}, {9, 9 + 256}};
  EXPECT_EQ(pxRotTextAlign(225), 225);
  turn_the_pane();
  for (const Code& c : codes) EXPECT_EQ(pxRotTextAlign(c.unturned), c.turned) << c.unturned;

  // A text at an unturned point reads upwards in the box the unturned text would take with
  // the axes exchanged: 225 (left end and bottom at the point) at (50, 200) runs from row
  // 50 down to row 50 + its length, left of column 200.
  const char* text = "eah: horizontaler Erddruck";
  const int w = pxQTxX(text, -1, nullptr, nullptr), h = pxQTxH();
  pxFgc(WHITE_CI);
  pxRect(0, 0, 399, 399);
  pxFgc(BLACK_CI);
  pxRotBTxt(50, 200, text, -1, 225);
  const Box ink = pixels_box(0, 0, 399, 399, inked);
  EXPECT_GE(ink.x1, 200 + 1 - h);
  EXPECT_LE(ink.x2, 200);
  EXPECT_GE(ink.y1, 50);
  EXPECT_LE(ink.y2, 50 + w);
  EXPECT_GT(ink.y2 - ink.y1, w - 10);  // the length runs down the screen
  EXPECT_LT(ink.x2 - ink.x1, h);
  // The text begins at the box's bottom: it reads upwards.
  ASSERT_FALSE(Winlib_Drawn_Texts().empty());
  EXPECT_NEAR(Winlib_Drawn_Texts().back().y, 50 + w, 1);

  // A number label right of a point (turned 202: below the unturned point) leaves the
  // point's column free and is centred on its row, on its paper.
  pxFgc(RED_CI);
  pxRect(0, 0, 399, 399);
  Draw_Aligned_Float(100, 300, -12.5, 0, 8, 1, 1, YELLOW_CI, BLACK_CI, pxRotTextAlign(202));
  const Box paper = pixels_box(0, 0, 399, 399, [](unsigned c) { return c == 0xFFFF00u; });
  EXPECT_EQ(paper.x1, 101);
  EXPECT_EQ(paper.x2, 100 + h);
  EXPECT_NEAR((paper.y1 + paper.y2) / 2.0, 300, 1.5);
  EXPECT_EQ(paper.y2 - paper.y1, pxQTxX("-12.5", -1, nullptr, nullptr) + 1);
  EXPECT_EQ(Winlib_Pixel(100, 300), 0xD20000u);
}

}  // namespace
