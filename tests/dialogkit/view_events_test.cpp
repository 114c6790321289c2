// View-area events: clicks on check boxes and bitmap buttons, the short keys, inline field
// editing with moving on to the next field, and the choice pop-up.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/dialogkit/view_fixture.h"

namespace {

using Events = ViewAreaTest;

int g_changes = 0;
int g_last_value = -1;
void count_change(int value, double*) {
  ++g_changes;
  g_last_value = value;
}

// Area at (100, 100): an item at content (x, y) is on the screen at (100 + x, 100 + y).
TEST_F(Events, CheckBoxTakesClicksFromItsBoxToTheEndOfItsLabel) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int state = 0, active = 1;
  Add_Check_Box_to_View_Area(slot, 60, 40, "Label", 0x1000, BLACK_CI, &state, &active);
  Set_Field_Change_Function(slot, count_change);
  Update_View_Area(slot);
  g_changes = 0;
  struct Case {
    const char* what;
    int x, y, result, state;
  };
  const Case cases[] = {
      {"on the label", 175, 137, 1, 1},
      {"on the box", 145, 137, 1, 0},
      {"20 px left of the label: the box's edge", 140, 137, 1, 1},
      {"21 px left of the label", 139, 137, 0, 1},
      {"below the box", 150, 143, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(click(slot, c.x, c.y), c.result) << c.what;
    EXPECT_EQ(state, c.state) << c.what;
  }
  EXPECT_EQ(g_changes, 3);
  active = 0;
  EXPECT_EQ(click(slot, 175, 137), 0);  // inactive
  EXPECT_EQ(state, 1);
}

TEST_F(Events, RadioButtonStoresItsValueAgainAndCallsBack) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int selected = 2, active = 1;
  Add_Radio_Button_to_View_Area(slot, 60, 40, "zwei", 0x1000, BLACK_CI, 2, &selected, &active);
  Set_Field_Change_Function(slot, count_change);
  g_changes = 0;
  EXPECT_EQ(click(slot, 165, 137), 1);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(g_changes, 1);
  EXPECT_EQ(g_last_value, 2);
}

TEST_F(Events, BitmapButtonReleasedOutsideStillStoresItsValue) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int target = 0, active = 1;
  Add_Bitmap_Button_to_View_Area(slot, 10, 10, 20, 20, "knopf.bmp", 0, WHITE_CI, 0, nullptr, 5,
                                 &target, &active);
  queue({"press 115 115", "move 350 350", "release 350 350"});
  ASSERT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(target, 5);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(Winlib_Queued_Events(), 0);
}

TEST_F(Events, SelectTextsAndClickAreasStoreTheirValues) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int chosen = 0, area = 0;
  Add_Select_Text_to_View_Area(slot, 20, 20, "Wahl", 0x1000, BLACK_CI, 0, YELLOW_CI, 4, &chosen);
  Add_Click_Area_to_View_Area(slot, 200, 100, 240, 140, 9, &area);
  EXPECT_EQ(click(slot, 125, 117), 1);
  EXPECT_EQ(chosen, 4);
  EXPECT_EQ(click(slot, 340, 240), 1);  // corner, inclusive
  EXPECT_EQ(area, 9);
  EXPECT_EQ(chosen, 0);  // every click first resets the select texts
  EXPECT_EQ(click(slot, 390, 290), 0);  // nothing there, nothing to reset
}

TEST_F(Events, ShortKeysNeedTheirSettingAndATarget) {
  struct Case {
    const char* what;
    const char* settings;
    bool target;
    int result, stored, left_waiting;
  };
  const Case cases[] = {
      {"switch on, target set", "UseSheetBreakShortKey=1\n", true, 1, 7, 0},
      {"all switches 0", "UseSheetBreakShortKey=0\nUseSheetOkShortKey=0\n", true, 0, 0, 1},
      {"no settings", "", true, 0, 0, 1},
      {"switch on, no target", "UseSheetBreakShortKey=1\n", false, 0, 0, 1},
      {"unparsable setting", "UseSheetBreakShortKey=ja\n", true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    View_Areas_Reset();  // the settings are read once a process
    settings(c.settings);
    const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
    int target = 0;
    if (c.target) Set_View_Area_Break_Key_Target(slot, 7, &target);
    queue({"key esc"});
    EXPECT_EQ(Handle_View_Area_Event(slot), c.result) << c.what;
    EXPECT_EQ(target, c.stored) << c.what;
    // A key that is not taken stays for the sheet.
    EXPECT_EQ(hitkey(), c.left_waiting ? KEY_ESC : -1) << c.what;
    while (hitkey() != -1) getkey();
    Winlib_Reset();
    Init_Grafik_Mode();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
    Activate_Prop_Sheet();
  }
}

TEST_F(Events, FieldEditMovesOnToTheNextActiveFieldAndScrollsItIntoView) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 1);
  double first = 1.5, skipped = 2.5, far = 3.5;
  int on = 1, off = 0;
  Add_Float_Field_to_View_Area(slot, 30, 30, &first, "%6.2f", 0x1000, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(slot, 30, 60, &skipped, "%6.2f", 0x1000, BLACK_CI, &off);
  Add_Float_Field_to_View_Area(slot, 30, 400, &far, "%6.2f", 0x1000, BLACK_CI, &on);
  Update_View_Area(slot);
  queue({"click 140 128", "type 4,25", "key tab", "type 7"});
  ASSERT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_DOUBLE_EQ(first, 4.25);
  EXPECT_DOUBLE_EQ(skipped, 2.5);
  EXPECT_DOUBLE_EQ(far, 7.0);
  int x = 0, y = 0;
  Inquire_View_Area_Origin(slot, &x, &y);
  EXPECT_EQ(y, 100 + 400 + 5 - 300);  // the field's bottom 5 px above the view's bottom
}

// A field set into the blanks of a radio button's label (the global settings' "... berechnen
// mit γ =           für GEO2 - Nachweise") takes the clicks on it; the label keeps the rest.
TEST_F(Events, FieldInTheBlanksOfALabelTakesTheClicksOnIt) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int selected = 1, active = 1;
  double factor = 1.35;
  Add_Radio_Button_to_View_Area(slot, 30, 40, "mit g =                                  GEO2",
                                0x1000, BLACK_CI, 2, &selected, &active);
  Add_Float_Field_to_View_Area(slot, 110, 40, &factor, "%4.2f", 0x1000, BLACK_CI, &active);
  queue({"click 215 137", "type 1,4", "key enter"});
  ASSERT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_DOUBLE_EQ(factor, 1.4);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(click(slot, 140, 137), 1);  // on the label's first word
  EXPECT_EQ(selected, 2);
}

// A field with a range refuses a typed value outside it with the field's message, keeps the
// value it had and does not move on; a bound belongs to the range unless it is open, and a
// value the user leaves as it was stands even outside the range.
TEST_F(Events, FieldWithARangeRefusesWhatLiesOutside) {
  struct Case {
    double lo, hi;
    int open;
    double before;
    const char* typed;
    double after;
    const char* message;  // null: no box
  };
  const double inf = HUGE_VAL;
  const Case cases[] = {
      {0, 30, 0, 19, "-5", 19, "Die Wichte muss mindestens 0 und h\x94" "chstens 30 sein."},
      {0, 30, 0, 19, "1e300", 19, "Die Wichte muss mindestens 0 und h\x94" "chstens 30 sein."},
      {0, 30, 0, 19, "30", 30, nullptr},
      {-90, 90, kLowerOpen | kUpperOpen, 15, "90", 15,
       "Die Wichte muss gr\x94\xE1" "er als -90 und kleiner als 90 sein."},
      {-90, 90, kLowerOpen | kUpperOpen, 15, "-89,5", -89.5, nullptr},
      {0, inf, 0, 2, "-1", 2, "Die Wichte muss mindestens 0 sein."},
      {0, inf, kLowerOpen, 2, "0", 2, "Die Wichte muss gr\x94\xE1" "er als 0 sein."},
      {0, inf, 0, -1, "-1", -1, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
    double value = k.before, next = 3.5;
    int on = 1;
    Add_Float_Field_to_View_Area(slot, 30, 30, &value, "%6.2f", 0x1000, BLACK_CI, &on);
    Set_Field_Range(slot, k.lo, k.hi, k.open, "Die Wichte");
    Add_Float_Field_to_View_Area(slot, 30, 60, &next, "%6.2f", 0x1000, BLACK_CI, &on);
    Update_View_Area(slot);
    const std::size_t boxes = Winlib_Boxes().size();
    const std::string typed = std::string("type ") + k.typed;
    click(slot, 140, 128, {typed.c_str(), "key enter"});
    EXPECT_DOUBLE_EQ(value, k.after);
    ASSERT_EQ(Winlib_Boxes().size(), boxes + (k.message ? 1 : 0));
    if (k.message) {
      EXPECT_EQ(Winlib_Boxes().back().lines.at(0), k.message);
      EXPECT_EQ(Winlib_Boxes().back().lines.at(1), "Der eingegebene Wert wird nicht \x81" "bernommen.");
    }
    // A refused value ends the edit: the next field is not edited.
    if (k.message && &k == &cases[0]) {
      click(slot, 140, 128, {typed.c_str(), "key tab", "type 7", "key enter"});
      EXPECT_DOUBLE_EQ(next, 3.5);
    }
    Undefine_View_Area(slot);
  }
}

TEST_F(Events, FieldsCutOffAtTheEdgeIgnoreClicks) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  double top = 1, bottom = 2;
  int on = 1;
  Add_Float_Field_to_View_Area(slot, 30, 11, &top, "%6.2f", 0x1000, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(slot, 130, 199, &bottom, "%6.2f", 0x1000, BLACK_CI, &on);
  EXPECT_EQ(click(slot, 140, 108, {"type 9"}), 0);
  EXPECT_EQ(click(slot, 240, 296, {"type 9"}), 0);
  EXPECT_DOUBLE_EQ(top + bottom, 3.0);
}

// The text field edits through a work buffer: a long caller buffer is edited within its
// bounds, a short one keeps its own length.
TEST_F(Events, TextFieldsWriteBackAtMostTheirLength) {
  const int slot = Define_Scrollable_View_Area(100, 100, 700, 300, 0, 0);
  char ten[11] = "0123456789";
  std::string long_text(700, 'a');
  std::vector<char> wide(long_text.begin(), long_text.end());
  wide.push_back('\0');
  int on = 1;
  Add_Text_Field_to_View_Area(slot, 20, 30, ten, 0x1000, BLACK_CI, &on);
  Set_Text_Field_Width(slot, 5);
  Add_Text_Field_to_View_Area(slot, 20, 80, wide.data(), 0x1000, BLACK_CI, &on);
  Set_Text_Field_Width(slot, 30);
  EXPECT_EQ(click(slot, 125, 127, {"type abcdefghijklmnop"}), 1);
  EXPECT_STREQ(ten, "abcdefghij");
  EXPECT_EQ(click(slot, 125, 177, {"type neu"}), 1);
  EXPECT_STREQ(wide.data(), "neu");
}

TEST_F(Events, ChoicePopupChoosesWithKeysAndClosesWithoutChangeOnEsc) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  static const char* const names[5] = {"null", "eins", "zwei", "drei", "vier"};
  ViewAreaChoice entries[5];
  for (int i = 0; i < 5; ++i) entries[i] = {BLACK_CI, names[i]};
  int index = 1, on = 1;
  Add_Choice_Field_to_View_Area(slot, 30, 30, entries, 0x1000, 8, 5, &index, &on);
  Set_Field_Change_Function(slot, count_change);
  g_changes = 0;
  EXPECT_EQ(click(slot, 140, 127, {"pause", "key down", "key down", "key enter"}), 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(click(slot, 140, 127, {"pause", "key up", "key esc"}), 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(g_changes, 2);  // called whether or not the value changed
  // A click on a row: rows are 13 px from the list's top at the field's y + 5.
  EXPECT_EQ(click(slot, 140, 127, {"click 140 174"}), 1);
  EXPECT_EQ(index, (174 - (130 + 5) - 2) / 13);
}

}  // namespace

namespace {

// A long list opens below the field with the rows that fit (here (750 - 130 - 48) / 13 =
// 44) and a scroll bar; the wheel moves the shown rows and the selection with them.
TEST_F(Events, LongChoiceListScrollsWithTheWheel) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  static char names[200][8];
  static ViewAreaChoice entries[200];
  for (int i = 0; i < 200; ++i) {
    std::snprintf(names[i], sizeof names[i], "E%d", i);
    entries[i] = {BLACK_CI, names[i]};
  }
  struct Case {
    const char* what;
    std::initializer_list<const char*> then;
    int want;
  };
  const Case cases[] = {
      {"wheel down three times, Enter", {"pause", "wheel -1", "wheel -1", "wheel -1", "key enter"}, 3},
      {"wheel down once, Enter", {"pause", "wheel -1", "key enter"}, 1},
      {"Enter", {"pause", "key enter"}, 0},
      {"Esc keeps the index", {"pause", "key down", "key esc"}, 0},
      {"click on the last shown row", {"click 140 707"}, 43},
  };
  for (const Case& c : cases) {
    int index = 0, on = 1;
    Clear_View_Area(slot);
    Add_Choice_Field_to_View_Area(slot, 30, 30, entries, 0x1000, 8, 200, &index, &on);
    EXPECT_EQ(click(slot, 140, 127, c.then), 1) << c.what;
    EXPECT_EQ(index, c.want) << c.what;
  }
}

// Hovering a click area with a comment shows it as a tool tip below the mouse; leaving the
// area takes the tip away and puts the screen back.
TEST_F(Events, HoverShowsTheCommentAsToolTipAndRemovesIt) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int target = 0;
  Add_Click_Area_to_View_Area(slot, 20, 20, 80, 60, 3, &target);
  Set_Click_Area_Key(slot, 18);
  Set_Click_Area_Comment(slot, "erste Zeile\nzweite Zeile", 0x1000, BLACK_CI, 0);
  Update_View_Area(slot);
  const unsigned before = Winlib_Pixel(150, 160);  // where the tip will be
  queue({"move 140 130", "move 350 250", "move 600 600"});
  Wait_View_Area_Event(slot);
  int tips = 0;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    tips += t.text == "erste Zeile" || t.text == "zweite Zeile";
  EXPECT_EQ(tips, 2);
  EXPECT_EQ(Winlib_Pixel(150, 160), before);
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_EQ(M_XPOS, 600);  // the wait ended when the mouse left the area
  EXPECT_EQ(target, 0);
}

}  // namespace
