// The special-character chooser: choosing by click, press and release, keys and typed
// text; what closes it and what stays queued for the program; the bytes it leaves out; its
// place at the mouse and on the screen; how it looks and that the screen beneath comes back.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kX = 300, kY = 200;  // the mouse, and so the chooser's top left corner

class Chooser : public ::testing::Test {
 protected:
  void SetUp() override { Winlib_Reset(); }
  void TearDown() override { Winlib_Reset(); }

  static void queue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  // Where the last drawing of a text put its base line start; null when never drawn.
  static const WinlibDrawnText* find(const std::string& text) {
    const std::vector<WinlibDrawnText>& all = Winlib_Drawn_Texts();
    for (auto t = all.rbegin(); t != all.rend(); ++t)
      if (t->text == text) return &*t;
    return nullptr;
  }
  static WinlibDrawnText drawn(const std::string& text) {
    const WinlibDrawnText* t = find(text);
    if (!t) ADD_FAILURE() << "not drawn: " << text;
    return t ? *t : WinlibDrawnText{};
  }
  // A point in the middle of a character's cell.
  static std::string on_cell(const char* verb, int code) {
    const WinlibDrawnText t = drawn(std::string(1, static_cast<char>(code)));
    return std::string(verb) + " " + std::to_string(t.x + 3) + " " + std::to_string(t.y - 5);
  }
  // Opens the chooser at the mouse once with nothing to do, so that its cells are known.
  static void learn_places() {
    msStCu(kX, kY);
    EXPECT_LT(Get_UserSelected_SpecialCharacter(1, 0), 0);
  }
};

TEST_F(Chooser, UserChoosesOrClosesAndOnlyTheChoosersEventsAreTaken) {
  learn_places();
  const WinlibDrawnText title = drawn("Sonderzeichen");
  const WinlibDrawnText first = drawn("\x80");
  const WinlibDrawnText last = drawn("\xFE");
  // The cells are squares in rows of 16: the pitch is the distance of two rows. The cell
  // where 0xCE would be lies one row below 0xBE.
  const int cell = drawn("\x90").y - first.y;
  const WinlibDrawnText above_ce = drawn("\xBE");
  const std::string empty_cell = "click " + std::to_string(above_ce.x + 3) + " " +
                                 std::to_string(above_ce.y - 5 + cell);
  // The close box lies at the right end of the title bar, above the last column.
  const std::string close_box = "click " + std::to_string(drawn("\x8F").x + 6) + " " +
                                std::to_string(title.y - 5);
  struct Case {
    const char* what;
    std::vector<std::string> events;
    int want;  // code page 850 code, -1 none
    int left;  // events still queued afterwards
  };
  const Case cases[] = {
      {"click on a cell", {on_cell("click", 0xF8)}, 0xF8, 0},
      {"click on a symbol glyph (gamma)", {on_cell("click", 0xC0)}, 0xC0, 0},
      {"click on the last cell", {on_cell("click", 0xFE)}, 0xFE, 0},
      {"press and release on a cell", {on_cell("press", 0xFD), on_cell("release", 0xFD)},
       0xFD, 0},
      {"press, dragged onto another cell", {on_cell("press", 0xFD), on_cell("move", 0xE6),
                                            on_cell("release", 0xE6)}, 0xE6, 0},
      {"click on the left-out cell does nothing", {empty_cell, on_cell("click", 0x9E)}, 0x9E, 0},
      {"click on the title does nothing",
       {"click " + std::to_string(title.x + 5) + " " + std::to_string(title.y - 5), "type µ"},
       0xE6, 0},
      {"the close box", {close_box, "button 1"}, -1, 1},
      {"click outside closes and is the chooser's", {"click 10 10", "button 1"}, -1, 1},
      {"right click outside closes", {"rightclick 10 10", "button 1"}, -1, 1},
      {"right click on a cell does nothing", {on_cell("rightclick", 0xF8), "key esc"}, -1, 0},
      {"closing the window", {"close", "button 1"}, -1, 1},
      {"typed: its first character", {"type ²m"}, 0xFD, 0},
      {"typed: a plain letter", {"type a"}, 'a', 0},
      {"typed: not in the code page", {"type €"}, -1, 0},
      {"typed: the mark-up byte is not offered", {"type ╬"}, -1, 0},
      {"right, enter: from none the first cell", {"key right", "key enter"}, 0x80, 0},
      {"left goes round to the last cell", {"key left", "key left", "key enter"}, 0xFE, 0},
      {"down the column", {"key down", "key down", "key enter"}, 0x90, 0},
      {"up round the end skips 0xF0", {"key down", "key up", "key enter"}, 0xE0, 0},
      {"down skips 0xCE", {on_cell("move", 0xBE), "key down", "key enter"}, 0xDE, 0},
      {"the mouse highlights, enter chooses", {on_cell("move", 0xB5), "key enter"}, 0xB5, 0},
      {"enter with nothing highlighted", {"key enter"}, -1, 0},
      {"esc", {"key esc", "button 1"}, -1, 1},
      {"another key stays for the program", {"key 65"}, -1, 1},
      {"a sheet button stays for the program", {"button 1"}, -1, 1},
      {"the wheel stays for the program", {"wheel -1"}, -1, 1},
      {"a pause passes", {"pause", on_cell("click", 0xF1)}, 0xF1, 0},
      {"the script used up", {}, -1, 0},
  };
  for (const Case& c : cases) {
    while (Winlib_Take_Event(nullptr)) {
    }
    msStCu(kX, kY);
    queue(c.events);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(1, 0), c.want) << c.what;
    EXPECT_EQ(Winlib_Queued_Events(), c.left) << c.what;
    EXPECT_EQ(M_LEFT, 0) << c.what;
    EXPECT_EQ(M_RIGHT, 0) << c.what;
  }
  EXPECT_EQ(last.y, first.y + 7 * cell) << "eight rows";
  EXPECT_NEAR(drawn("\x8F").x, first.x + 15 * cell, cell / 2) << "sixteen columns";
}

// The offered set: the whole upper half but the mark-up byte and the two that show nothing.
TEST_F(Chooser, EveryPrintableByteOfTheUpperHalfIsOfferedButTheMarkUpByte) {
  learn_places();
  for (int code = 0x80; code <= 0xFF; ++code) {
    const bool left_out = code == 0xCE || code == 0xF0 || code == 0xFF;
    EXPECT_EQ(find(std::string(1, static_cast<char>(code))) == nullptr, left_out) << code;
  }
}

// With a user at the window the button that chose the menu entry may still be down where
// the chooser comes up: letting it go there chooses nothing, dragging onto a cell and
// letting go there chooses it.
TEST_F(Chooser, ReleaseOfTheOpeningPressChoosesOnlyAfterADrag) {
  Winlib_Use_Watched_Backend();
  learn_places();
  for (const bool drag : {false, true}) {
    queue({"press " + std::to_string(kX) + " " + std::to_string(kY)});
    WinlibEvent press;
    ASSERT_TRUE(Winlib_Take_Event(&press));
    winlib_detail::Apply_Mouse_Event(press);  // the press that opened the chooser
    if (drag) queue({on_cell("move", 0x81)});
    queue({drag ? on_cell("release", 0x81) : "release " + std::to_string(kX) + " " +
                                                 std::to_string(kY),
           "key esc"});
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(1, 0), drag ? 0x81 : -1) << drag;
    EXPECT_EQ(M_LEFT, 0) << drag;
  }
}

TEST_F(Chooser, PlacedAtTheMouseAndKeptOnTheScreenWhateverTheTwoValues) {
  struct Case {
    const char* what;
    int mouse_x, mouse_y;
    int a, b;
  };
  const Case cases[] = {
      {"at the mouse", 300, 200, 1, 0},
      {"the two values change nothing", 300, 200, 640, 7},
      {"mouse in the bottom right corner", NPIXEL_X - 2, NPIXEL_Y - 2, 1, 0},
      {"mouse in the top left corner", 0, 0, 1, 0},
  };
  int first_x = 0, first_y = 0;
  for (const Case& c : cases) {
    Winlib_Reset();
    msStCu(c.mouse_x, c.mouse_y);
    EXPECT_LT(Get_UserSelected_SpecialCharacter(c.a, c.b), 0) << c.what;
    const WinlibDrawnText title = drawn("Sonderzeichen");
    const WinlibDrawnText first = drawn("\x80");
    const WinlibDrawnText last = drawn("\xFE");
    EXPECT_GE(title.x, 0) << c.what;
    EXPECT_GE(title.y - 14, 0) << c.what;
    EXPECT_LT(last.x + 20, NPIXEL_X - 3) << c.what;
    EXPECT_LT(last.y + 10, NPIXEL_Y - 3) << c.what;
    if (c.mouse_x == 300) {
      EXPECT_GT(title.x, c.mouse_x) << c.what;
      EXPECT_LT(title.x, c.mouse_x + 12) << c.what;
      EXPECT_GT(title.y, c.mouse_y) << c.what;
      EXPECT_LT(title.y, c.mouse_y + 20) << c.what;
      if (first_x) {
        EXPECT_TRUE(first.x == first_x && first.y == first_y) << c.what;
      }
      first_x = first.x;
      first_y = first.y;
    }
  }
}

TEST_F(Chooser, ShowsItsGridAndTheScreenBeneathComesBack) {
  // Something under the chooser that must come back pixel for pixel.
  for (int i = 0; i < 60; ++i) {
    pxFgc(i % 2 ? RED_CI : BLUE_CI);
    pxLine(kX - 20 + 8 * i, kY - 10, kX + 5 * i, kY + 260);
  }
  pxFgc(BLACK_CI);
  pxText(kX + 10, kY + 30, "darunter", -1);
  const auto pixels = [] {
    std::vector<unsigned> all;
    for (int y = kY - 5; y < kY + 260; ++y)
      for (int x = kX - 5; x < kX + 450; ++x) all.push_back(Winlib_Pixel(x, y));
    return all;
  };
  const std::vector<unsigned> before = pixels();

  const std::string shot = ::testing::TempDir() + "winlib_chooser.png";
  learn_places();
  queue({on_cell("move", 0xF8), "shot " + shot, "key esc"});
  msStCu(kX, kY);
  EXPECT_LT(Get_UserSelected_SpecialCharacter(1, 0), 0);
  EXPECT_TRUE(before == pixels()) << "the screen under the chooser changed";

  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  const auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const unsigned*>(data + y * stride + x * 4) & 0xFFFFFF;
  };
  // Whether some pixel of a character's cell is as dark as ink.
  const auto inked = [&](int code) {
    const WinlibDrawnText t = drawn(std::string(1, static_cast<char>(code)));
    for (int x = t.x - 2; x < t.x + 12; ++x)
      for (int y = t.y - 12; y <= t.y + 2; ++y)
        if ((pixel(x, y) >> 8 & 0xFF) < 80) return true;
    return false;
  };
  const WinlibDrawnText degree = drawn("\xF8");
  const WinlibDrawnText plain = drawn("\xF7");
  const WinlibDrawnText title = drawn("Sonderzeichen");
  EXPECT_EQ(pixel(kX, kY), 0x808080u) << "frame at the chooser's corner";
  EXPECT_EQ(pixel(title.x - 3, title.y - 5), 0x316AC5u) << "title bar";
  EXPECT_EQ(pixel(degree.x - 3, degree.y + 2), 0x316AC5u) << "highlight under the mouse";
  EXPECT_EQ(pixel(plain.x - 3, plain.y + 2), 0xFFFFFFu) << "a cell";
  const WinlibDrawnText last = drawn("\xFE");
  const int cell = drawn("\x90").y - drawn("\x80").y;
  EXPECT_EQ(pixel(last.x + cell, last.y + 2), 0xF0F0F0u) << "the empty cell of 0xFF";
  for (const int code : {0x80, 0xC0, 0xC4, 0xE1, 0xF1, 0xFD})
    EXPECT_TRUE(inked(code)) << "character drawn in its cell: " << code;
  cairo_surface_destroy(png);
  std::remove(shot.c_str());
}

}  // namespace
