// The interactive window: closing it, boxes and help as sheets, showing the screen only
// when it changed, the letterbox and mouse scaling, key codes, and (when an X server is
// there) the translation of window events into the library's events.
#include <SDL.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/wait.h"
#include "support/window_cases.h"
#include "tests/platform/winlib/number_sheet.h"
#include "tests/platform/winlib/x_server.h"

namespace {

// A backend with a user in front of it whose events are the queued ones; counts what it
// is asked to show.
class Watching final : public WinlibBackend {
 public:
  explicit Watching(int* presents) : presents_(presents) {}
  bool Pump(bool) override { return false; }
  void Present(const unsigned char*, int, int, int) override { ++*presents_; }
  void Show_Box(WinlibBox* box) override { winlib_detail::Run_Box_Sheet(box); }
  void Show_Help(const char* topic) override { winlib_detail::Run_Help_Sheet(topic); }
  bool Watched() const override { return true; }

 private:
  int* presents_;
};

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Winlib_Set_Backend(std::make_unique<Watching>(&presents_));
  }
  void TearDown() override { Winlib_Reset(); }

  static void queue(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  static bool drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }

  int presents_ = 0;
};

TEST_F(Window, ClosingTheWindowEndsTheSheetWithItsCloseCodeOnly) {
  struct Case {
    const char* what;
    int break_code;  // 0: not set
    const RasterPicture* button;
    int want;  // 5: the close was ignored and the next event fired
  };
  const Case cases[] = {
      {"close code", 28, SYMBOLIC_OK_RASTER, 28},
      {"cancel button", 0, SYMBOLIC_BREAK_RASTER, 21},
      {"neither: the sheet stays", 0, SYMBOLIC_OK_RASTER, 5},
  };
  for (const Case& c : cases) {
    Define_Prop_Sheet(10, 10, 300, 200, 1, 0, "x", 12, 1);
    Add_Single_Button_to_PS(20, 150, 1, 21, nullptr, c.button, 0);
    if (c.break_code) Set_Windows_Break_Button(c.break_code);
    Activate_Prop_Sheet();
    queue({"close", "button 5"});
    EXPECT_EQ(Edit_Prop_Sheet(), c.want) << c.what;
    while (Winlib_Take_Event(nullptr)) {
    }
    Undefine_Prop_Sheet();
  }
}

// With a user in front of the window the button is down only between a press and its
// release; a button the program marked down itself (to edit the next table row) is up.
TEST_F(Window, TheMouseButtonIsDownOnlyWhileAPressIsHeld) {
  M_LEFT = 1;
  EXPECT_EQ(Get_Mouse_Event() & 1, 0);
  EXPECT_EQ(M_LEFT, 0);
  queue({"press 10 10"});
  WinlibEvent press;
  ASSERT_TRUE(Winlib_Take_Event(&press));
  winlib_detail::Apply_Mouse_Event(press);
  queue({"move 12 12", "release 12 12"});
  EXPECT_EQ(Get_Mouse_Event() & 1, 1);  // follows the move, still held
  EXPECT_EQ(M_XPOS, 12);
  EXPECT_EQ(Get_Mouse_Event() & 1, 0);
  EXPECT_EQ(Get_Mouse_Event() & 1, 0);
}

TEST_F(Window, ClosedWindowLeavesAKeyWaitWithEscAndStaysForTheSheet) {
  queue({"close"});
  EXPECT_EQ(getkey(), KEY_ESC);
  EXPECT_EQ(Winlib_Queued_Events(), 1);
}

TEST_F(Window, QuestionBoxIsASheetAnsweredByButtonsKeysAndClosing) {
  struct Case {
    const char* what;
    int preselected;
    const char* event;
    int want;
  };
  const Case cases[] = {
      {"Enter takes the preselected yes", 1, "key enter", 1},
      {"Enter takes the preselected no", 0, "key enter", 0},
      {"Esc answers no", 1, "key esc", 0},
      {"closing answers no", 1, "close", 0},
      {"the yes button", 0, "button 1", 1},
      {"the no button", 1, "button 2", 0},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    Winlib_Set_Backend(std::make_unique<Watching>(&presents_));
    Init_Message();
    Set_Message_Title("Ende");
    Fill_Message("Eingaben sichern?");
    queue({c.event});
    EXPECT_EQ(Answer_is_Yes(c.preselected) ? 1 : 0, c.want) << c.what;
    EXPECT_TRUE(drawn("Eingaben sichern?")) << c.what;
    ASSERT_EQ(Winlib_Boxes().size(), 1u);
    EXPECT_FALSE(Winlib_Boxes()[0].scripted);
  }
}

TEST_F(Window, BoxLeavesTheScreenAndSheetStackAsItWas) {
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 10, 1);
  Set_Windows_Break_Button(28);
  Activate_Prop_Sheet();
  const unsigned before = Winlib_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2);
  queue({"button 1", "button 7"});
  PrintMessage("Fehler passiert");
  EXPECT_EQ(Winlib_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2), before);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);  // the main sheet is the innermost again
  Undefine_Prop_Sheet();
}

TEST_F(Window, HelpShowsTheTopicFromTheHelpFileElseABox) {
  queue({"key enter"});
  Helpview("Allgemeines");
  EXPECT_TRUE(drawn("Es ist keine Hilfe installiert."));

  const std::string path = ::testing::TempDir() + "winlib_help.hlp";
  {
    std::ofstream out(path, std::ios::binary);
    out << "[Verbau]\r\nnicht diese Zeile\r\n[allgemeines]\r\n" << "Bedienung der Oberfläche"_cp
        << "\r\nzweite Zeile\r\n[Anker]\r\nauch nicht\r\n";
  }
  Init_Helpview(nullptr, path.c_str());
  queue({"key enter", "key enter"});
  Helpview("Allgemeines");
  EXPECT_TRUE(drawn("Bedienung der Oberfläche"_cp));
  EXPECT_TRUE(drawn("zweite Zeile"));
  EXPECT_FALSE(drawn("nicht diese Zeile"));
  EXPECT_FALSE(drawn("auch nicht"));
  Helpview("Aushub");
  EXPECT_TRUE(drawn("ist keine Hilfe vorhanden."));
  EXPECT_EQ(Winlib_Queued_Events(), 0);
  std::remove(path.c_str());
}

TEST_F(Window, SheetIsDraggedByItsTitleBarAndItsElementsGoAlong) {
  constexpr unsigned kTitleBlue = 0x0A246A, kWhite = 0xFFFFFF;
  Define_Prop_Sheet(100, 100, 300, 250, 1, 0, "Lage", 8, 1);
  Add_Single_Button_to_PS(120, 200, 1, 11, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_MoveButton_ReturnCode(9);
  Activate_Prop_Sheet();
  int dx = -1, dy = -1;
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  queue({"press 150 110", "move 200 160", "release 250 210", "click 130 210", "click 230 310"});
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(dx, 100);
  EXPECT_EQ(dy, 100);
  EXPECT_EQ(Winlib_Pixel(260, 210), kTitleBlue);
  EXPECT_EQ(Winlib_Pixel(160, 110), kWhite);  // the screen beneath came back
  EXPECT_EQ(Edit_Prop_Sheet(), 11);  // the button went along; its old place is empty
  EXPECT_EQ(Winlib_Queued_Events(), 0);

  queue({"press 250 210", "release 5000 5000"});  // kept whole on the screen
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(dx, NPIXEL_X - 1 - 300);
  EXPECT_EQ(dy, NPIXEL_Y - 1 - 250);
  queue({"press 20 20", "release 300 300"});  // not on the title bar: nothing moves
  EXPECT_EQ(Edit_Prop_Sheet(), 11);  // no move: the used-up script gives the OK code
  EXPECT_EQ(dx, NPIXEL_X - 1 - 300);
  Undefine_Prop_Sheet();
  EXPECT_EQ(Winlib_Pixel(NPIXEL_X - 50, NPIXEL_Y - 140), kWhite);
}

// Waiting shows the screen again only when something was drawn: an idle program must
// not copy the screen to the window on every turn of its wait (Present_Now is what every
// wait calls first).
TEST_F(Window, UnchangedScreenIsNotShownAgain) {
  pxLine(1, 1, 10, 10);
  winlib_detail::Present_Now();
  const int first = presents_;
  EXPECT_GE(first, 1);
  winlib_detail::Present_Now();
  pxFlsh();
  EXPECT_EQ(presents_, first);
  const int saved = Save_Screen_Rectangle(0, 0, 20, 20);
  winlib_detail::Present_Now();
  EXPECT_EQ(presents_, first);
  pxRect(0, 0, 20, 20);
  winlib_detail::Present_Now();
  Restore_Screen_Rectangle(saved);
  winlib_detail::Present_Now();
  EXPECT_EQ(presents_, first + 2);
}

// A calculation draws its log row by row and flushes each: the window shows one screen in
// each spacing of the presents, not one for each row, and the wait that follows shows the
// last row. Right after the user acted, nothing is shown before the spacing has passed
// (a short calculation is shown once, when it is done).
TEST_F(Window, DrawingShowsTheScreenOncePerSpacingAndTheWaitShowsTheLast) {
  const auto draw_rows = [](int rows) {
    for (int i = 0; i < rows; ++i) {
      pxLine(1, i, 10, i);
      pxFlsh();
    }
  };
  winlib_detail::Present_Now();
  queue({"key 66"});
  ASSERT_EQ(hitkey(), 66);
  getkey();
  const int idle = presents_;
  draw_rows(200);
  EXPECT_EQ(presents_, idle) << "shown before the spacing after the key";
  usleep(static_cast<useconds_t>(winlib_detail::kPresentSpacing * 1.2e6));
  draw_rows(200);
  EXPECT_EQ(presents_, idle + 1);
  winlib_detail::Present_Now();
  EXPECT_EQ(presents_, idle + 2) << "the last row not shown by the wait";
  usleep(static_cast<useconds_t>(winlib_detail::kPresentSpacing * 1.2e6));
  draw_rows(1);
  EXPECT_EQ(presents_, idle + 3);
}

TEST(WindowArithmetic, ScreenFitsTheWindowWithItsAspectRatio) {
  struct Case {
    int window_w, window_h;
    winlib_detail::Letterbox want;
  };
  const Case cases[] = {
      {1050, 750, {0, 0, 1050, 750}},
      {2100, 1500, {0, 0, 2100, 1500}},
      {2100, 750, {525, 0, 1050, 750}},   // bars left and right
      {1050, 1500, {0, 375, 1050, 750}},  // bars above and below
      {800, 600, {0, 14, 800, 571}},      // 800 / 1.4 = 571.4
  };
  for (const Case& c : cases) {
    const winlib_detail::Letterbox box = winlib_detail::Fit_Screen(c.window_w, c.window_h, 1050, 750);
    EXPECT_EQ(box.x, c.want.x) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(box.y, c.want.y) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(box.w, c.want.w) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(box.h, c.want.h) << c.window_w << "x" << c.window_h;
  }
}

TEST(WindowArithmetic, WindowPositionsScaleBackToVirtualPixels) {
  struct Case {
    int window_w, window_h, wx, wy, x, y;
  };
  const Case cases[] = {
      {1050, 750, 300, 200, 300, 200},
      {2100, 1500, 0, 0, 0, 0},
      {2100, 1500, 2099, 1499, 1049, 749},  // the last window pixel is the last screen pixel
      {2100, 1500, 601, 401, 300, 200},
      {2100, 750, 525, 10, 0, 10},   // first pixel right of the bar
      {2100, 750, 524, 10, -1, 10},  // on the bar: outside the screen
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    winlib_detail::Window_To_Screen(winlib_detail::Fit_Screen(c.window_w, c.window_h, 1050, 750),
                                    1050, 750, c.wx, c.wy, &x, &y);
    EXPECT_EQ(x, c.x) << c.wx << "," << c.wy << " in " << c.window_w << "x" << c.window_h;
    EXPECT_EQ(y, c.y) << c.wx << "," << c.wy << " in " << c.window_w << "x" << c.window_h;
  }
}

TEST(WindowArithmetic, KeysBecomeTheLibrarysKeyCodes) {
  struct Case {
    SDL_Keycode key;
    int modifiers;
    int want;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, 0, 27},     {SDLK_RETURN, 0, 13},   {SDLK_KP_ENTER, 0, 13},
      {SDLK_BACKSPACE, 0, 8},   {SDLK_TAB, 0, 9},       {SDLK_F1, 0, 315},
      {SDLK_F10, 0, 324},       {SDLK_UP, 0, 328},      {SDLK_DOWN, 0, 336},
      {SDLK_LEFT, 0, 331},      {SDLK_RIGHT, 0, 333},   {SDLK_PAGEUP, 0, 329},
      {SDLK_PAGEDOWN, 0, 337},  {SDLK_HOME, 0, 327},    {SDLK_END, 0, 335},
      {SDLK_DELETE, 0, 339},    {SDLK_a, KMOD_LCTRL, 1}, {SDLK_c, KMOD_RCTRL, 3},
      {SDLK_v, KMOD_LCTRL, 22}, {SDLK_x, KMOD_LCTRL, 24},
      {SDLK_a, 0, 0},           // typed letters arrive as text
      {SDLK_a, KMOD_SHIFT, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(winlib_detail::Window_Key(c.key, c.modifiers), c.want) << SDL_GetKeyName(c.key);
}

// A window system that can only draw off the screen (what it falls back to while it cannot
// reach the display) gives no window: nobody would see it.
TEST(WindowBackend, DrawingOffTheScreenIsNoWindow) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string kept = before ? before : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(Winlib_Make_Window_Backend(), nullptr);
  if (before) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

TEST(EventsInWindow, WindowEventsBecomeLibraryEvents) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  SDL_Window* sdl = SDL_GetWindowFromID(1);
  ASSERT_NE(sdl, nullptr);
  SDL_SetWindowSize(sdl, 2100, 1500);
  pxRect(0, 0, 10, 10);
  winlib_detail::Present_Now();
  // What the X server makes of the new size comes before the user's events, not among
  // them: wait until it has done the resize and its events are taken, then drop them.
  ASSERT_TRUE(X_Window_Settled(sdl));
  int w = 0, h = 0;
  for (int waited = 0; (w != 2100 || h != 1500) && waited <= 10000; waited += 20) {
    ASSERT_TRUE(X_Window_Settled(sdl));
    SDL_GetWindowSize(sdl, &w, &h);
  }
  window->Pump(false);
  while (Winlib_Take_Event(nullptr)) {
  }
  SDL_GetWindowSize(sdl, &w, &h);
  const winlib_detail::Letterbox box = winlib_detail::Fit_Screen(w, h, 1050, 750);

  SDL_Event ev{};
  ev.type = SDL_MOUSEBUTTONDOWN;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.x = box.x + box.w / 2;
  ev.button.y = box.y + box.h / 2;
  SDL_PushEvent(&ev);
  ev.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&ev);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  SDL_PushEvent(&wheel);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F1;
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ä€");  // € is not in 850
  SDL_PushEvent(&text);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  ASSERT_TRUE(window->Pump(true));

  // The real pointer may cross the window meanwhile: its moves are not what is looked at.
  std::vector<WinlibEvent> got;
  WinlibEvent e;
  while (Winlib_Take_Event(&e))
    if (e.kind != WinlibEvent::Move) got.push_back(e);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].kind, WinlibEvent::Press);
  EXPECT_NEAR(got[0].x, 525, 1);
  EXPECT_NEAR(got[0].y, 375, 1);
  EXPECT_EQ(got[1].kind, WinlibEvent::Release);
  EXPECT_EQ(got[2].kind, WinlibEvent::Wheel);
  EXPECT_EQ(got[2].code, -2);
  EXPECT_EQ(got[3].kind, WinlibEvent::Key);
  EXPECT_EQ(got[3].code, KEY_F1);
  EXPECT_EQ(got[4].kind, WinlibEvent::Key);
  EXPECT_EQ(got[4].code, 0x84);  // ä in code page 850
  EXPECT_EQ(got[5].kind, WinlibEvent::Close);
  window.reset();
  Winlib_Reset();
}

// What a user does in the window, as the window system reports it.
void user_clicks(int x, int y) {
  SDL_Event ev{};
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.x = x;
  ev.button.y = y;
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    ev.type = type;
    SDL_PushEvent(&ev);
  }
}

void user_presses(SDL_Keycode key) {
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.keysym.sym = key;
  SDL_PushEvent(&ev);
}

void user_types(const char* utf8) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  std::snprintf(ev.text.text, sizeof ev.text.text, "%s", utf8);
  SDL_PushEvent(&ev);
}

TEST(SheetInWindow, NumberFieldTakesWhatTheUserTypes) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  Winlib_Set_Backend(std::move(window));
  NumberSheet sheet;
  Open_Number_Sheet(&sheet, 41);
  // The window shows the screen one to one (MenuInWindow checks it).
  user_clicks(15, 45);
  user_types("2,57");
  user_presses(SDLK_BACKSPACE);
  user_presses(SDLK_RETURN);
  EXPECT_EQ(Edit_Prop_Sheet(), 41);
  EXPECT_DOUBLE_EQ(sheet.number, 2.5);

  user_clicks(15, 45);
  user_types("abc");
  user_presses(SDLK_RETURN);
  user_presses(SDLK_RETURN);  // acknowledges the message
  user_presses(SDLK_ESCAPE);
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
  EXPECT_DOUBLE_EQ(sheet.number, 2.5);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "\"abc\" ist keine Zahl");

  // The clicked text field takes the first key as the number field does: it replaces.
  user_clicks(15, 75);
  user_types("x");
  user_presses(SDLK_ESCAPE);
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
  EXPECT_STREQ(sheet.text, "x");
  Undefine_Prop_Sheet();
  Winlib_Reset();
}

// One thing the user does while a field is being edited: a key, typed text or a move of
// the mouse (to x, y).
struct UserStep {
  SDL_Keycode key = 0;
  const char* text = nullptr;
  int x = -1, y = -1;
};

void user_does(const std::vector<UserStep>& steps) {
  for (const UserStep& step : steps) {
    if (step.text) {
      user_types(step.text);
    } else if (step.key) {
      user_presses(step.key);
    } else {
      SDL_Event ev{};
      ev.type = SDL_MOUSEMOTION;
      ev.motion.x = step.x;
      ev.motion.y = step.y;
      SDL_PushEvent(&ev);
    }
  }
}

// A one-line editor of a view area opens on the user's click, and the user types after it
// opened: the edit waits for the keys. The first character replaces the value shown,
// Backspace, Delete and the cursor keys edit it, a move of the mouse changes nothing, and
// a text that is no number leaves the value as it was and tells the user so.
TEST(ShortEditInWindow, TakesWhatTheUserTypesAfterTheFieldOpened) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  Winlib_Set_Backend(std::move(window));
  struct Case {
    const char* what;
    std::vector<UserStep> steps;
    double want;
    int result;
    const char* box;  // null: none
  };
  const Case cases[] = {
      {"typed text replaces the value", {{0, "33"}, {0, nullptr, 300, 300}, {SDLK_RETURN}}, 33.0,
       0, nullptr},
      {"Backspace edits the value, Tab moves on",
       {{SDLK_BACKSPACE}, {SDLK_BACKSPACE}, {0, "7"}, {SDLK_TAB}}, 12.7, 1, nullptr},
      {"Home, Delete and End edit the value",
       {{SDLK_HOME}, {SDLK_DELETE}, {0, "3"}, {SDLK_END}, {0, "1"}, {SDLK_RETURN}}, 32.501, 0,
       nullptr},
      {"Esc keeps the value", {{0, "9"}, {SDLK_ESCAPE}}, 12.5, 0, nullptr},
      {"not a number", {{0, "abc"}, {SDLK_RETURN}, {SDLK_RETURN}}, 12.5, 0,
       "\"abc\" ist keine Zahl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t boxes = Winlib_Boxes().size();
    double value = 12.5;
    user_does(c.steps);  // in the window system's queue until the edit waits for it
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.2f", &value), c.result);
    EXPECT_DOUBLE_EQ(value, c.want);
    ASSERT_EQ(Winlib_Boxes().size(), boxes + (c.box ? 1 : 0));
    if (c.box) {
      EXPECT_EQ(Winlib_Boxes().back().lines.at(0), c.box);
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    while (Winlib_Take_Event(nullptr)) {
    }
  }
  char name[16] = "Sand";
  user_does({{0, "Ton"}, {SDLK_RETURN}});
  EXPECT_EQ(Short_Edit_Text(100, 100, name, 10, 0), 0);
  EXPECT_STREQ(name, "Ton");
  Winlib_Reset();
}

// A name typed into a sheet's text field that has a code is reported with that code when
// the user leaves the field, as a script's typed text is: Enter, Tab or a click on another
// element; the click then does what it does.
TEST(SheetInWindow, NameTypedIntoATextFieldIsReportedWhenTheUserLeavesIt) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  Winlib_Set_Backend(std::move(window));
  struct Case {
    const char* what;
    std::vector<UserStep> steps;  // after the name
    bool click_button;
    std::vector<int> codes;  // what the edits return, in order
  };
  const Case cases[] = {
      {"Enter", {{SDLK_RETURN}, {SDLK_ESCAPE}}, false, {7, 99}},
      {"Tab", {{SDLK_TAB}, {SDLK_ESCAPE}}, false, {7, 99}},
      {"a click on a button", {}, true, {7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char name[16] = "neu";
    Define_Prop_Sheet(0, 0, 400, 200, 1, 0, "Namen", 16, 1);
    const int field = Add_Text_to_PS(10, 40, 10, 1, 7, name, sizeof name);
    const int button = Add_Single_Button_to_PS(200, 40, 1, 5, "OK", nullptr, 0);
    Set_Windows_Break_Button(99);
    Activate_Prop_Sheet();
    Mark_Text_of_PS(field);
    user_does({{0, "Wind"}});
    user_does(c.steps);
    if (c.click_button) {
      const WinlibElementBox b = Winlib_Element_Boxes().at(static_cast<std::size_t>(button - 1));
      user_clicks((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }
    // After a wrong code the next edit would wait for a user who does nothing more.
    for (const int code : c.codes) {
      const int got = Edit_Prop_Sheet();
      EXPECT_EQ(got, code);
      if (got != code) break;
      if (code == 7) {
        EXPECT_STREQ(name, "Wind");
      }
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    while (Winlib_Take_Event(nullptr)) {
    }
    Undefine_Prop_Sheet();
  }
  Winlib_Reset();
}

// The window entry runs alone (RUN_SERIAL) on a server of its own, but the machine may be
// loaded: every step waits for what it needs, the window mapped at its place and the
// pointer arrived, as the X server reports them, and asks again what the server may not
// have done at first (a pointer shape, a move of the pointer).
TEST(PointerInWindow, ShapesAndMovesReachTheRealPointer) {
  Winlib_Reset();
  TARNO_OPEN_TEST_WINDOW(window);
  Winlib_Set_Backend(std::move(window));
  pxRect(0, 0, 10, 10);
  winlib_detail::Present_Now();
  SDL_Window* sdl = SDL_GetWindowFromID(1);
  ASSERT_NE(sdl, nullptr);
  ASSERT_TRUE(X_Window_Settled(sdl));

  // The shape the program asks for, asked again while the window system has none for it.
  const auto shape = [&](int number, int restore) {
    setMouseCursor(number, restore);
    for (int tries = 1; SDL_GetCursor() == nullptr && tries < 50; ++tries) {
      X_Window_Settled(sdl);
      setMouseCursor(number, restore);
    }
    return SDL_GetCursor();
  };
  SDL_Cursor* waiting = shape(6, 0);
  SDL_Cursor* hand = shape(18, 0);
  SDL_Cursor* normal = shape(18, 1);
  ASSERT_NE(waiting, nullptr) << SDL_GetCurrentVideoDriver() << ": " << SDL_GetError();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(normal, nullptr);
  EXPECT_NE(waiting, hand);
  EXPECT_NE(hand, normal);
  EXPECT_NE(waiting, normal);
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_EQ(shape(6, 0), waiting);

  // The real pointer goes where the program puts it, but never out of the window. Where it
  // stands is asked of the X server, relative to the window itself, so that a window the
  // server is still placing does not count; a move the server has not made within a
  // second is asked for again.
  struct Case {
    int x, y, want_x, want_y;
  };
  for (const Case& c : {Case{300, 200, 300, 200}, Case{5000, -30, NPIXEL_X - 1, 0}}) {
    SCOPED_TRACE(c.x);
    int px = -1, py = -1;
    const auto arrived = [&] {
      return X_Pointer_In_Window(sdl, &px, &py) && std::abs(px - c.want_x) <= 1 &&
             std::abs(py - c.want_y) <= 1;
    };
    bool done = false;
    for (int waited = 0; !done && waited <= 20000; waited += 20) {
      if (waited % 1000 == 0) msStCu(c.x, c.y);
      done = arrived();
      if (!done) SDL_Delay(20);
    }
    EXPECT_NEAR(px, c.want_x, 1);
    EXPECT_NEAR(py, c.want_y, 1);
  }
  Winlib_Reset();
}

}  // namespace
