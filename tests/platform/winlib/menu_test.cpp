// The pop-up menu: choosing by script button, click, press and release and keys; what
// closes it and what stays queued for the program; its place on the screen and its font;
// how it looks (highlight, grey entry, tick) and that the screen beneath comes back.
// Also the right button, which opens the text editor's menu and closes a menu.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"
#include "support/window_cases.h"
#include "platform/winlib/winlib.h"

namespace {

struct Call {
  int entry, second;
};
std::vector<Call>& calls() {
  static std::vector<Call> c;
  return c;
}
void record(int entry, int second) { calls().push_back({entry, second}); }

// Entry 2 is grey, entry 3 carries a tick.
const ZEPMenuEntry kEntries[] = {
    {"Spalte sortieren", 1, 0, "_SORT", 0, record},
    {"Spalte belegen", 0, 0, "_FILL", 0, record},
    {"Überschrift"_cp, 1, 1, "_HEAD", 0, record},
};
constexpr int kX = 300, kY = 200;
const ZEPMenu kMenu = {3, 13, kX, kY, 0, kEntries};

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    calls().clear();
  }
  void TearDown() override { Winlib_Reset(); }

  static void queue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  // Where the last drawing of the text put its base line start.
  static WinlibDrawnText drawn(const std::string& text) {
    const std::vector<WinlibDrawnText>& all = Winlib_Drawn_Texts();
    for (auto t = all.rbegin(); t != all.rend(); ++t)
      if (t->text == text) return *t;
    ADD_FAILURE() << "not drawn: " << text;
    return {};
  }
  // A point in the middle height of an entry's line, a little into its text.
  static std::string on_entry(const char* verb, const char* text) {
    const WinlibDrawnText t = drawn(text);
    return std::string(verb) + " " + std::to_string(t.x + 5) + " " + std::to_string(t.y - 4);
  }
  // Opens the menu once with nothing to do, so that the places of its entries are known.
  static void learn_places() {
    EXPECT_EQ(Menue_Manager(&kMenu), 0);
  }
};

TEST_F(Menu, UserChoosesOrClosesAndOnlyTheMenusEventsAreTaken) {
  learn_places();
  const std::string sort = on_entry("click", "Spalte sortieren");
  const std::string fill = on_entry("click", "Spalte belegen");
  const std::string head = on_entry("click", "Überschrift"_cp);
  struct Case {
    const char* what;
    std::vector<std::string> events;
    int want;
    int left;  // events still queued afterwards
  };
  const Case cases[] = {
      {"script button", {"button 1"}, 1, 0},
      {"script button of a grey entry", {"button 2"}, 0, 0},
      {"script button out of range", {"button 4"}, 0, 0},
      {"click on an entry", {head}, 3, 0},
      {"click on the grey entry does nothing", {fill, sort}, 1, 0},
      {"click on the frame does nothing", {"click 300 200", head}, 3, 0},
      {"click outside closes and is the menu's", {"click 10 10", "button 1"}, 0, 1},
      {"right click outside closes", {"rightclick 10 10", "button 1"}, 0, 1},
      {"right click on the menu does nothing", {on_entry("rightclick", "Spalte sortieren"),
                                                "button 3"}, 3, 0},
      {"press and release on an entry", {on_entry("press", "Überschrift"_cp),
                                         on_entry("release", "Überschrift"_cp)}, 3, 0},
      {"press, dragged onto the grey entry", {on_entry("press", "Überschrift"_cp),
                                              on_entry("release", "Spalte belegen"),
                                              "key esc"}, 0, 0},
      {"down, enter: the first", {"key down", "key enter"}, 1, 0},
      {"up, enter: the last", {"key up", "key enter"}, 3, 0},
      {"down skips the grey entry", {"key down", "key down", "key enter"}, 3, 0},
      {"down goes round the end", {"key down", "key down", "key down", "key enter"}, 1, 0},
      {"the mouse highlights, enter chooses", {on_entry("move", "Überschrift"_cp),
                                               "key enter"}, 3, 0},
      {"enter with nothing highlighted", {"key enter"}, 0, 0},
      {"esc", {"key esc", "button 1"}, 0, 1},
      {"another key stays for the program", {"key 65"}, 0, 1},
      {"typed text stays for the program", {"type Ä"}, 0, 1},
      {"closing the window stays for the sheet", {"close"}, 0, 1},
      {"a pause passes", {"pause", "button 3"}, 3, 0},
      {"the script used up", {}, 0, 0},
  };
  for (const Case& c : cases) {
    calls().clear();
    while (Winlib_Take_Event(nullptr)) {
    }
    msStCu(0, 0);
    queue(c.events);
    EXPECT_EQ(Menue_Manager(&kMenu), c.want) << c.what;
    EXPECT_EQ(Winlib_Queued_Events(), c.left) << c.what;
    if (c.want) {
      ASSERT_EQ(calls().size(), 1u) << c.what;
      EXPECT_EQ(calls()[0].entry, c.want) << c.what;
      EXPECT_EQ(calls()[0].second, 0) << c.what;
    } else {
      EXPECT_TRUE(calls().empty()) << c.what;
    }
    EXPECT_EQ(M_LEFT, 0) << c.what;
    EXPECT_EQ(M_RIGHT, 0) << c.what;
  }
}

// With a user at the window the button that opened the menu may still be down: letting
// it go where the menu has come up chooses nothing, dragging onto an entry and letting go
// there chooses it.
TEST_F(Menu, ReleaseOfTheOpeningPressChoosesOnlyAfterADrag) {
  Winlib_Use_Watched_Backend();
  learn_places();
  const std::string at_sort = on_entry("press", "Spalte sortieren");
  for (const bool drag : {false, true}) {
    calls().clear();
    queue({at_sort});
    WinlibEvent press;
    ASSERT_TRUE(Winlib_Take_Event(&press));
    winlib_detail::Apply_Mouse_Event(press);  // the press that opens the menu
    if (drag) queue({on_entry("move", "Überschrift"_cp)});
    queue({on_entry("release", drag ? "Überschrift"_cp : "Spalte sortieren")});
    EXPECT_EQ(Menue_Manager(&kMenu), drag ? 3 : 0) << drag;
    EXPECT_EQ(M_LEFT, 0) << drag;
  }
}

TEST_F(Menu, MenuShowsItsEntriesAndTheScreenBeneathComesBack) {
  // Something under the menu that must come back pixel for pixel.
  for (int i = 0; i < 40; ++i) {
    pxFgc(i % 2 ? RED_CI : BLUE_CI);
    pxLine(kX - 20 + 7 * i, kY - 10, kX + 3 * i, kY + 120);
  }
  pxFgc(BLACK_CI);
  pxText(kX + 10, kY + 30, "darunter", -1);
  std::vector<unsigned> before;
  for (int y = kY - 5; y < kY + 110; ++y)
    for (int x = kX - 5; x < kX + 200; ++x) before.push_back(Winlib_Pixel(x, y));

  const std::string shot = ::testing::TempDir() + "winlib_menu.png";
  learn_places();
  const WinlibDrawnText sort = drawn("Spalte sortieren");
  const WinlibDrawnText fill = drawn("Spalte belegen");
  const WinlibDrawnText head = drawn("Überschrift"_cp);
  queue({on_entry("move", "Spalte sortieren"), "shot " + shot, "key esc"});
  EXPECT_EQ(Menue_Manager(&kMenu), 0);

  std::vector<unsigned> after;
  for (int y = kY - 5; y < kY + 110; ++y)
    for (int x = kX - 5; x < kX + 200; ++x) after.push_back(Winlib_Pixel(x, y));
  EXPECT_TRUE(before == after) << "the screen under the menu changed";

  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  const auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const unsigned*>(data + y * stride + x * 4) & 0xFFFFFF;
  };
  // The darkest of the three components along the middle of a text's line.
  const auto darkest = [&](const WinlibDrawnText& t) {
    int dark = 255;
    for (int x = t.x; x < t.x + 60; ++x)
      for (int y = t.y - 8; y <= t.y; ++y) {
        const unsigned p = pixel(x, y);
        dark = std::min({dark, int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)});
      }
    return dark;
  };
  EXPECT_EQ(pixel(sort.x - 15, sort.y - 4), 0x316AC5u) << "highlight under the mouse";
  EXPECT_EQ(pixel(fill.x - 15, fill.y - 4), 0xF0F0F0u) << "face";
  EXPECT_EQ(pixel(kX, kY), 0x808080u) << "frame at the menu's corner";
  EXPECT_LT(darkest(head), 60) << "enabled text is black";
  EXPECT_GT(darkest(fill), 120) << "grey text of the disabled entry";
  bool white = false;  // the text on the highlight
  for (int x = sort.x; x < sort.x + 60; ++x) white = white || pixel(x, sort.y - 4) == 0xFFFFFF;
  EXPECT_TRUE(white) << "white text on the highlight";
  bool ticked = false;  // the tick left of the checked entry's text
  for (int x = head.x - 18; x < head.x - 2; ++x)
    for (int y = head.y - 12; y <= head.y; ++y) ticked = ticked || (pixel(x, y) & 0xFF) < 0x60;
  EXPECT_TRUE(ticked);
  cairo_surface_destroy(png);
  std::remove(shot.c_str());
}

TEST_F(Menu, PlacedAtTheMouseOrItsCornerAndKeptOnTheScreen) {
  struct Case {
    const char* what;
    int x, y;  // record; both 0: at the mouse
    int mouse_x, mouse_y;
    bool right_edge, bottom_edge;  // pushed back from the screen's edge
  };
  const Case cases[] = {
      {"its corner", 120, 80, 500, 500, false, false},
      {"at the mouse", 0, 0, 640, 410, false, false},
      {"mouse in the bottom right corner", 0, 0, NPIXEL_X - 2, NPIXEL_Y - 2, true, true},
      {"corner beyond the right edge", NPIXEL_X + 100, 30, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    msStCu(c.mouse_x, c.mouse_y);
    const ZEPMenu menu = {3, 13, c.x, c.y, 0, kEntries};
    EXPECT_EQ(Menue_Manager(&menu), 0);
    const WinlibDrawnText first = drawn("Spalte sortieren");
    const WinlibDrawnText last = drawn("Überschrift"_cp);
    const int want_x = c.x || c.y ? c.x : c.mouse_x, want_y = c.x || c.y ? c.y : c.mouse_y;
    Pop_RFont(0x1001);
    const int width = pxQTxX("Spalte sortieren", -1, nullptr, nullptr);
    Push_RFont();
    if (c.right_edge) {
      EXPECT_LT(first.x + width, NPIXEL_X - 3) << c.what;
    } else {
      EXPECT_EQ(first.x, want_x + 21) << c.what;
    }
    if (c.bottom_edge) {
      EXPECT_LT(last.y, NPIXEL_Y - 6) << c.what;
      EXPECT_LT(first.y, want_y) << c.what;
    } else {
      EXPECT_GT(first.y, want_y + 3) << c.what;
      EXPECT_LT(first.y, want_y + 25) << c.what;
    }
  }
}

// The font number is a size in points, the nearest the library has (DejaVu Sans at 10, 12,
// 13, 14, 16, 18 points); from 0x1000 it is a font word.
TEST_F(Menu, FontGivesTheSizeOfTheLines) {
  struct Case {
    double points;
    int want;
  };
  for (const Case c : {Case{13, 0x1001}, Case{10, 0x1002}, Case{9, 0x1002}, Case{15.2, 0x1005},
                       Case{40, 0x1006}})
    EXPECT_EQ(winlib_detail::Font_Of_Size(c.points), c.want) << c.points;

  const auto line_height = [](int font) {
    Winlib_Reset();
    const ZEPMenu menu = {3, font, 100, 100, 0, kEntries};
    Menue_Manager(&menu);
    return drawn("Spalte belegen").y - drawn("Spalte sortieren").y;
  };
  EXPECT_LT(line_height(10), line_height(13));
  EXPECT_LT(line_height(13), line_height(18));
  EXPECT_EQ(line_height(13), line_height(0x1001));
  EXPECT_EQ(line_height(0), line_height(0x1000));  // none given: the sheet font
}

// The column menu opens its sort menu from an entry's action, where the user clicked.
TEST_F(Menu, ActionMayOpenAMenuAtTheClick) {
  static const ZEPMenuEntry order[] = {
      {"aufsteigend", 1, 0, "_ASC", 0, record},
      {"absteigend", 1, 0, "_DESC", 0, record},
  };
  static int inner = -1;
  const ZEPMenuEntry outer[] = {{"Spalte sortieren", 1, 0, "_SORT", 0, [](int, int) {
                                   const ZEPMenu sub = {2, 13, M_XPOS, M_YPOS, 0, order};
                                   inner = Menue_Manager(&sub);
                                 }}};
  const ZEPMenu menu = {1, 13, kX, kY, 0, outer};
  const unsigned under = Winlib_Pixel(kX + 10, kY + 10);
  learn_places();
  queue({on_entry("click", "Spalte sortieren"), "button 2"});
  EXPECT_EQ(Menue_Manager(&menu), 1);
  EXPECT_EQ(inner, 2);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].entry, 2);
  EXPECT_GT(drawn("absteigend").x, kX);  // the sort menu came up at the click
  EXPECT_EQ(Winlib_Pixel(kX + 10, kY + 10), under);
}

TEST_F(Menu, RightClickIsDownForTheOneWaitThatReportsIt) {
  queue({"rightclick 30 40", "key 65"});
  EXPECT_EQ(GetZEPMessage(0x1400A, nullptr), ZEP_MSG_RIGHT_DOWN);
  EXPECT_EQ(M_RIGHT, 1);
  EXPECT_EQ(M_XPOS, 30);
  EXPECT_EQ(M_YPOS, 40);
  EXPECT_EQ(GetZEPMessage(0x1400A, nullptr), ZEP_MSG_KEY);
  EXPECT_EQ(M_RIGHT, 0);

  // Nobody watches the right button: the click is lost and the key ends the wait.
  queue({"rightclick 5 5", "key 66"});
  EXPECT_EQ(GetZEPMessage(ZEP_MSG_KEY, nullptr), ZEP_MSG_KEY);
  EXPECT_EQ(M_RIGHT, 0);
  EXPECT_EQ(M_XPOS, 30);

  // A sheet has no use for it either.
  while (hitkey() != -1) getkey();
  Define_Prop_Sheet(0, 0, 200, 200, 0, 0, nullptr, 10, 1);
  Activate_Prop_Sheet();
  queue({"rightclick 20 20", "button 7"});
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  Undefine_Prop_Sheet();
}

}  // namespace

// In the window: what the user does with mouse and keys in the window reaches the menu.
TEST(MenuInWindow, UserChoosesWithMouseAndKeys) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  Winlib_Set_Backend(std::move(window));
  calls().clear();
  const auto push_button = [](Uint32 type, Uint8 button, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
  };
  const auto push_key = [](SDL_Keycode key) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = key;
    SDL_PushEvent(&ev);
  };
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
  ASSERT_EQ(w, NPIXEL_X) << "the window shows the screen one to one";

  // The places of the entries; Esc closes the first showing.
  push_key(SDLK_ESCAPE);
  EXPECT_EQ(Menue_Manager(&kMenu), 0);
  int head_x = 0, head_y = 0;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == std::string("Überschrift"_cp)) head_x = t.x + 5, head_y = t.y - 4;

  // What the menu left over goes; so a stray event of one showing cannot end the next.
  const auto drop_rest = [] {
    Winlib_Backend().Pump(false);
    while (Winlib_Take_Event(nullptr)) {
    }
  };
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, head_x, head_y);  // on the menu: nothing
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, head_x, head_y);
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, head_x, head_y);
  push_key(SDLK_ESCAPE);  // only reached when the click went astray
  EXPECT_EQ(Menue_Manager(&kMenu), 3);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(M_LEFT, 0);
  drop_rest();

  push_key(SDLK_DOWN);
  push_key(SDLK_RETURN);
  EXPECT_EQ(Menue_Manager(&kMenu), 1);

  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 30);  // elsewhere: closes
  push_key(SDLK_RETURN);
  EXPECT_EQ(Menue_Manager(&kMenu), 0);
  EXPECT_EQ(hitkey(), KEY_ENTER);  // the key after it was not the menu's
  Winlib_Reset();
}

// --- the sheet menu ---

int shown_with_data = 0;
void* data_in_action = nullptr;
void note_data(int, int) { data_in_action = MENUE_EXEC_DATA; }
const ZEPMenuEntry kSheetEntries[] = {{"Ende", 1, 0, "_END", 0, note_data}};
const ZEPMenu kSheetMenu = {1, 13, 0, 0, 0, kSheetEntries};
int show_sheet_menu(void* data) {
  shown_with_data = *static_cast<int*>(data);
  return Menue_Manager(&kSheetMenu);
}

TEST_F(Menu, SheetTakesTheInstalledMenuAndRunsItsActionWithItsData) {
  int data = 42;
  int outer = 7;
  MENUE_EXEC_DATA = &outer;
  PROP_SHEET_MENUE = {show_sheet_menu, &data};
  Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Tabelle", 4, 1);
  EXPECT_EQ(PROP_SHEET_MENUE.show, nullptr) << "used up by the sheet";
  const int ok = Add_Single_Button_to_PS(300, 360, 1, 1, "OK", nullptr, 0);
  EXPECT_EQ(ok, 1) << "the program's handles stay";
  Activate_Prop_Sheet();
  const WinlibDrawnText menu = drawn("Menü"_cp);
  EXPECT_LT(menu.x, 200);
  EXPECT_GT(menu.y, 340);
  // The script presses the menu button, then chooses entry 1 of the menu.
  queue({"button 32100", "button 1", "button 1"});
  EXPECT_EQ(Edit_Prop_Sheet(), kSheetMenuCode);
  EXPECT_EQ(shown_with_data, 42);
  EXPECT_EQ(data_in_action, &data);
  EXPECT_EQ(MENUE_EXEC_DATA, &outer) << "restored after the action";
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Undefine_Prop_Sheet();

  // A sheet defined without an installed menu has no menu button.
  const auto menu_buttons = [] {
    int n = 0;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) n += t.text == "Menü"_cp;
    return n;
  };
  const int before = menu_buttons();
  Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Ohne", 4, 1);
  Activate_Prop_Sheet();
  EXPECT_EQ(menu_buttons(), before);
  Undefine_Prop_Sheet();
}
