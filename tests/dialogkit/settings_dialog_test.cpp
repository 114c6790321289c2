// The tabbed settings dialog: its layout on the screen, the pages it starts on, values in
// display units, the checks on confirmation, and the limits of nesting and value lists.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

using Settings = DialogTest;

// What the page callbacks saw.
struct Seen {
  std::vector<int> drawn;  // pages in the order they were drawn
  int origin_x = 0, origin_y = 0;
  int area = -1;
  std::vector<double> shown;  // the value box's double while drawing
  std::vector<double> checked;
  int check_result = 0;
  int deactivate = -1;  // page that the next draw makes inactive
};
Seen seen;

double value = 0;

void draw_page(int page, int area) {
  seen.drawn.push_back(page);
  seen.area = area;
  Get_Sheet_Origin(&seen.origin_x, &seen.origin_y);
  if (seen.deactivate >= 0) {
    Set_Page_Active(seen.deactivate, 0);
    seen.deactivate = -1;
  }
}
void draw0(int area, int) { draw_page(0, area); }
void draw1(int area, int) { draw_page(1, area); }
void draw2(int area, int) { draw_page(2, area); }
void (*const kDraws[3])(int, int) = {draw0, draw1, draw2};

void draw_value(int area, int) {
  draw_page(0, area);
  static const int active = 1;
  Draw_Value_Box(20, 30, &value, 1000, 8, 2, &active);
  seen.shown.push_back(value);
}

int check_value(int) {
  seen.checked.push_back(value);
  return seen.check_result;
}

std::vector<DialogPage> pages(int n) {
  std::vector<DialogPage> p(n);
  Init_Dialog_Pages(n, p.data());
  for (int i = 0; i < n; ++i) {
    p[i].draw = kDraws[i % 3];
    std::snprintf(p[i].title, sizeof p[i].title, "Seite %d", i + 1);
  }
  return p;
}

int run(std::vector<DialogPage>& p, int width = 400, int height = 300) {
  return Run_Settings_Dialog(height, width, "Test", static_cast<int>(p.size()), p.data(),
                             nullptr, "HILFE");
}

class SettingsDialog : public Settings {
 protected:
  void SetUp() override {
    Settings::SetUp();
    seen = Seen{};
    value = 0;
  }
};

TEST_F(SettingsDialog, OnePageSitsCentredWithItsButtonsAtTheLayoutTablesPlaces) {
  // 400 x 300 on 1050 x 750: sheet 428 x 379 (400 + 4 * 7; 7 + 300 + 7 + 35 + 30) centred
  // on (525, 375) -> (311, 186)-(738, 564); buttons at y2 - 29 = 535.
  struct Case {
    const char* first;  // the click tried first; "click 711 535" confirms after it
    int result;
  };
  const Case cases[] = {
      {"click 315 535", 0},  // "abbrechen" at x1 + 7 - 3
      {"click 314 535", 1},  // one pixel left of it: nothing
      {"click 711 535", 1},  // "bestätigen" at x2 - 7 - 20
  };
  for (const Case& c : cases) {
    std::vector<DialogPage> p = pages(1);
    queue({c.first, "click 711 535"});
    EXPECT_EQ(run(p), c.result) << c.first;
    EXPECT_EQ(seen.origin_x, 311);
    EXPECT_EQ(seen.origin_y, 186);
    while (Winlib_Queued_Events() > 0) Edit_Prop_Sheet();
  }
  // The view area is the page frame: 400 x 300 pixels from (325, 228), no tab row.
  std::vector<DialogPage> p = pages(1);
  p[0].draw = [](int area, int) {
    const ScrollableViewArea* a = View_Area_Record(area);
    seen.drawn = {a->x1, a->y1, a->x2 - a->x1 + 1, a->y2 - a->y1 + 1};
  };
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(seen.drawn, (std::vector<int>{325, 228, 400, 300}));
  // "Hilfe" sits at (x1 + x2) / 2 = 524 and shows the help key.
  testing::internal::CaptureStderr();
  p = pages(1);
  queue({"click 524 535"});
  EXPECT_EQ(run(p), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[Hilfe] HILFE"), std::string::npos);
}

TEST_F(SettingsDialog, NoPagesShowNothing) {
  EXPECT_EQ(Run_Settings_Dialog(300, 400, "Test", 0, nullptr, nullptr, "H"), 0);
  EXPECT_EQ(Dialog_Depth(), 0);
}

TEST_F(SettingsDialog, TabsChooseThePagesAndTheNextDialogStartsOnTheLastOne) {
  std::vector<DialogPage> p = pages(3);
  queue({"button 1002", "button 1001", "button 1002"});
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(seen.drawn, (std::vector<int>{0, 2, 1, 2}));
  // Reopened at the same depth: page 2 again; with two pages the last one (clamped).
  struct Case {
    int n, first;
  };
  for (const Case c : {Case{3, 2}, Case{2, 1}, Case{3, 1}, Case{1, 0}, Case{3, 0}}) {
    seen.drawn.clear();
    p = pages(c.n);
    EXPECT_EQ(run(p), 0);
    ASSERT_FALSE(seen.drawn.empty());
    EXPECT_EQ(seen.drawn.front(), c.first) << c.n;
  }
}

TEST_F(SettingsDialog, AnInactiveCurrentPageHandsTheSelectionToItsLeftNeighbour) {
  struct Case {
    int start, then;
  };
  // Page 1 -> page 0; page 0 -> page 1.
  for (const Case c : {Case{1, 0}, Case{0, 1}}) {
    Dialog_Levels_Reset();
    std::vector<DialogPage> p = pages(3);
    queue({c.start ? "button 1001" : "button 1000"});
    EXPECT_EQ(run(p), 0);
    seen = Seen{};
    seen.deactivate = c.start;
    p = pages(3);
    EXPECT_EQ(run(p), 0);
    // The callback made the page inactive while it was drawn: the dialog draws again on
    // the neighbour before it waits for the user.
    EXPECT_EQ(seen.drawn, (std::vector<int>{c.start, c.then})) << c.start;
    EXPECT_EQ(p[c.start].active, 0);
  }
}

TEST_F(SettingsDialog, ScaledValuesAreInStoredUnitsForTheChecksAndAfterEitherButton) {
  struct Case {
    const char* button;
    int result;
    std::vector<double> checked;
  };
  const Case cases[] = {{"button 2", 1, {0.25}}, {"button 1", 0, {}}};
  for (const Case& c : cases) {
    seen = Seen{};
    value = 0.25;
    std::vector<DialogPage> p = pages(1);
    p[0].draw = draw_value;
    p[0].check = check_value;
    // A click into the page makes the dialog draw it again: the value is scaled once.
    queue({"click 700 500", c.button});
    EXPECT_EQ(run(p), c.result) << c.button;
    EXPECT_EQ(seen.shown, (std::vector<double>{250, 250})) << c.button;
    EXPECT_EQ(seen.checked, c.checked) << c.button;
    EXPECT_DOUBLE_EQ(value, 0.25) << c.button;
  }
  // A refusing check keeps the dialog open; the box scales the value again.
  seen = Seen{};
  seen.check_result = 1;
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_value;
  p[0].check = check_value;
  queue({"button 2", "button 1"});
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(seen.shown, (std::vector<double>{250, 250}));
  EXPECT_EQ(seen.checked, (std::vector<double>{0.25}));
  EXPECT_DOUBLE_EQ(value, 0.25);
}

TEST_F(SettingsDialog, TheShownValueIsDrawnInDisplayUnits) {
  value = 0.25;
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_value;
  EXPECT_EQ(run(p), 0);
  bool found = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) found |= t.text == "  250.00";
  EXPECT_TRUE(found);
}

TEST_F(SettingsDialog, ADraggedDialogMakesTheNextOneOpenWhereItWasLeft) {
  std::vector<DialogPage> p = pages(1);
  p[0].draw = [](int area, int) {
    draw_page(0, area);
    // The user drags the sheet by (40, -20) while it is shown.
    int* dx = Drawing_State().dx;
    int* dy = Drawing_State().dy;
    if (seen.drawn.size() == 1 && dx && dy) {
      *dx = 40;
      *dy = -20;
    }
  };
  EXPECT_EQ(run(p), 0);
  p = pages(1);
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(seen.origin_x, 311 + 40);
  EXPECT_EQ(seen.origin_y, 186 - 20);
}

// Nesting: every page opens one more dialog; the sixth is refused.
int deepest = 0;
int sixth_result = -1;
void draw_nested(int, int) {
  deepest = std::max(deepest, Dialog_Depth());
  if (Dialog_Depth() == kDialogLevels) {
    std::vector<DialogPage> p = pages(1);
    sixth_result = run(p);
    return;
  }
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_nested;
  run(p);
}

TEST_F(SettingsDialog, MoreThanFiveNestedDialogsAreRefused) {
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_nested;
  testing::internal::CaptureStdout();
  EXPECT_EQ(run(p), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("maximale Anzahl geschachtelter"),
            std::string::npos);
  EXPECT_EQ(deepest, kDialogLevels);
  EXPECT_EQ(sixth_result, 0);
  EXPECT_EQ(Dialog_Depth(), 0);
}

// One value more than the lists hold: the 100th double and int are refused and unchanged;
// the 99 listed ones are back in stored units after the dialog.
double many[kValueListEntries + 1];
int ints[kValueListEntries + 1];
std::vector<int> widths;
void draw_many(int area, int) {
  Select_Drawing_Area(area);
  static const int active = 1;
  widths.clear();
  for (int i = 0; i <= kValueListEntries; ++i) {
    widths.push_back(Draw_Value_Box(10, 20 + 20 * i, &many[i], 10, 6, 1, &active));
    widths.push_back(Draw_Int_Box(200, 20 + 20 * i, &ints[i], 4, &active));
  }
  seen.shown.assign(many, many + kValueListEntries + 1);
}

TEST_F(SettingsDialog, ValueListsHoldAtMost99EntriesAndNeverOverflow) {
  for (int i = 0; i <= kValueListEntries; ++i) {
    many[i] = i;
    ints[i] = i;
  }
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_many;
  testing::internal::CaptureStdout();
  queue({"click 700 500", "button 2"});
  EXPECT_EQ(run(p), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(seen.shown[98], 980);
  EXPECT_EQ(seen.shown[99], 99);  // not scaled
  EXPECT_EQ(widths[2 * 98], 6 * 8 + 15);
  EXPECT_EQ(widths[2 * 98 + 1], 4 * 8 + 15);
  EXPECT_EQ(widths[2 * 99], 0);
  EXPECT_EQ(widths[2 * 99 + 1], 0);
  for (int i = 0; i <= kValueListEntries; ++i) {
    EXPECT_DOUBLE_EQ(many[i], i) << i;
    EXPECT_EQ(ints[i], i) << i;
  }
  EXPECT_EQ(Find_Int_Box(&ints[0]), -1);
}

TEST_F(SettingsDialog, IntegerMirrorsRoundHalfAwayFromZero) {
  struct Case {
    double working;
    int stored;
  };
  const Case cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.4, 0}};
  static int number = 0;
  for (const Case& c : cases) {
    DialogPage page;
    ASSERT_NE(Push_Dialog_Level(&page, 1), nullptr);
    number = 7;
    double* working = Integer_Mirror(&number);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(*working, 7);
    EXPECT_EQ(Integer_Mirror(&number), working);  // found again
    *working = c.working;
    EXPECT_EQ(Check_Dialog_Level(Current_Dialog_Level()), 0);
    EXPECT_EQ(number, c.stored) << c.working;
    Pop_Dialog_Level();
  }
}

// An inner dialog's check of every open level writes each level's own integers; the
// mirrors stay listed for the dialogs that go on.
TEST_F(SettingsDialog, CheckingAllOpenDialogsWritesEachLevelsOwnIntegers) {
  static int outer_int = 1, inner_int = 2;
  static double outer_value = 0.25;
  DialogPage outer_page, inner_page;
  ASSERT_NE(Push_Dialog_Level(&outer_page, 1), nullptr);
  *Integer_Mirror(&outer_int) = 4.6;
  ASSERT_EQ(Add_Scaled_Value(&outer_value, 1000), 1);
  ASSERT_NE(Push_Dialog_Level(&inner_page, 1), nullptr);
  *Integer_Mirror(&inner_int) = -7.5;

  EXPECT_EQ(Check_Open_Dialogs(), 0);
  EXPECT_EQ(outer_int, 5);
  EXPECT_EQ(inner_int, -8);
  EXPECT_DOUBLE_EQ(outer_value, 0.25);
  EXPECT_GE(Find_Int_Box(&outer_int), 0);
  EXPECT_GE(Find_Int_Box(&inner_int), 0);
  Pop_Dialog_Level();
  Pop_Dialog_Level();
  EXPECT_EQ(Find_Int_Box(&outer_int), -1);
}

}  // namespace

namespace {

double height = 2.5;
int anchored = 1;

void draw_general(int area, int) {
  Select_Drawing_Area(area);
  static const int on = 1, read_only = -1;
  int x = 20 + Draw_Text(20, 30, "Geländehöhe"_cp, &on);
  x += Draw_Value_Box(x + 5, 30, &height, 1, 8, 2, &on);
  Draw_Text(x + 10, 30, "m", &on);
  Draw_Check_Box(20, 60, "mit Anker", &anchored, &on);
  Draw_Symbol(20, 90, "G", "dst", &on);
  Draw_Value_Box(60, 90, &height, 1, 8, 2, &read_only);
  Draw_Line(20, 110, 300, 110);
}

void draw_second(int area, int) {
  Select_Drawing_Area(area);
  static const int on = 1;
  Draw_Text_on_Box(20, 30, "zweite Seite", &on);
}

void status_text(char* buffer) { std::strcpy(buffer, "Aushub 1 von 3"); }

TEST_F(SettingsDialog, ATwoPageDialogShowsTabsFieldsAndButtons) {
  std::vector<DialogPage> p = pages(2);
  std::strcpy(p[0].title, "Allgemein");
  std::strcpy(p[1].label_line, "Aushub");
  std::strcpy(p[1].title, "Stufen");
  p[0].draw = draw_general;
  p[1].draw = draw_second;
  const std::string shot = dram_ + "/settings.png";
  queue({("shot " + shot).c_str()});
  EXPECT_EQ(Run_Settings_Dialog(200, 420, "Allgemeine Einstellungen", 2, p.data(), status_text,
                                "EINSTELLUNGEN"),
            0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::vector<std::string> texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) texts.push_back(t.text);
  for (const char* wanted : {"Allgemein", "Aushub", "Stufen", "Aushub 1 von 3", "mit Anker",
                             "    2.50"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
}

// A page's own sheet elements: a one-row list and a button laid over the area of page 0,
// whose draw callback covers the whole area with a red box.
struct Own {
  int list = 0, button = 0, choice = 0;
  std::vector<int> codes;            // what reached the page's button callback
  unsigned list_pixel = 0;           // the list's chosen row when the button was pressed
};
Own own;
constexpr int kListCode = 71, kButtonCode = 72;

int add_own_elements(int area) {
  int x = 0, y = 0;
  Inquire_View_Area_Position(area, &x, &y);
  own.list = Add_Stringlist_to_PS(x + 20, y + 20, 1, kListCode, 10, 1, 0, &own.choice);
  Add_SingleStep_to_Stringlist(own.list);
  Fill_Stringlist_of_PS(own.list, BLACK_CI, "eins");
  Fill_Stringlist_of_PS(own.list, BLACK_CI, "zwei");
  own.button = Add_Single_Button_to_PS(x + 20, y + 60, 1, kButtonCode, "Knopf", nullptr, 0);
  return own.button;
}
void own_button(int code) {
  own.codes.push_back(code);
  if (code == kButtonCode) own.list_pixel = Winlib_Pixel(325 + 30, 228 + 30);
}
void draw_red(int area, int) {
  draw_page(0, area);
  Add_Box_to_View_Area(area, 0, 0, 399, 299, RED_CI);
}

// The page's elements stay on top of its area, which is drawn again after every event (the
// list's chosen row is still the selection blue when the button is pressed); their codes
// reach the page. On another page they are switched off: a click at the list's place there
// does not step it.
TEST_F(SettingsDialog, APagesOwnSheetElementsStayOverItsAreaAndReportToIt) {
  own = Own{};
  std::vector<DialogPage> p = pages(1);
  p[0].draw = draw_red;
  p[0].sheet = add_own_elements;
  p[0].button = own_button;
  // Area from (325, 228): the list at (345, 248), the button at (345, 288).
  queue({"click 360 255", "click 350 295", "button 1"});
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(own.codes, (std::vector<int>{kListCode, kButtonCode}));
  EXPECT_EQ(own.choice, 1);
  EXPECT_EQ(own.list_pixel, 0x316AC5u);

  // Two pages (the area of page 0 from (325, 243) below the tabs): a click at the list's
  // place on page 1 is the area's; back on page 0 the list steps again.
  own = Own{};
  p = pages(2);
  p[0].draw = draw_red;
  p[0].sheet = add_own_elements;
  p[0].button = own_button;
  p[1].button = own_button;
  queue({"button 1001", "click 360 270", "button 1000", "click 360 270", "button 1"});
  EXPECT_EQ(run(p), 0);
  EXPECT_EQ(own.codes, (std::vector<int>{kListCode}));
  EXPECT_EQ(own.choice, 1);
}

}  // namespace
