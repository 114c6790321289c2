// Text buttons, tooltips and the hover tracker on one page area of the screen-wide test
// sheet: where buttons lie, what they react to, and that the tracker puts back exactly
// what it painted over.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dialogkit/text_button.h"
#include "dialogkit/view_item.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

// The page area lies at (100, 100)-(499, 299) on the screen, unscrolled: content point
// (x, y) is screen point (100 + x, 100 + y).
constexpr int kLeft = 100, kTop = 100;

class TextButton : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    escape_ = Add_Escape_Area_to_PS(kLeft, kTop, 499, 299, 0, 2000);
    Set_Escape_Area_to_MouseMoveEvent(escape_, 1);
    area_ = Define_Scrollable_View_Area(kLeft, kTop, 499, 299, 0, 0);
    Register_Hover_Area(escape_, area_, kLeft, kTop, 499, 299, &dx_, &dy_);
    Select_Drawing_Area(area_);
  }
  void TearDown() override {
    Unregister_Hover_Area();
    Undefine_View_Area(area_);
    DialogTest::TearDown();
  }

  // The page is drawn and its area takes the mouse.
  void show() {
    Update_View_Area(area_);
    Change_Activity_PS(escape_, 1);
  }
  // The mouse rests at a content point while the library calls the tracker.
  static void mouse(int x, int y) {
    M_XPOS = kLeft + x;
    M_YPOS = kTop + y;
    Track_Hover();
  }
  static std::vector<unsigned> pixels(int x1, int y1, int x2, int y2) {
    std::vector<unsigned> p;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) p.push_back(Winlib_Pixel(x, y));
    return p;
  }
  int clicks() const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next)
      n += i->kind == VA_CLICK_AREA;
    return n;
  }

  int escape_ = 0, area_ = -1, dx_ = 0, dy_ = 0;
};

TEST_F(TextButton, PlacedByItsAlignmentsWithTheLabelCentred) {
  struct Case {
    double x, y, width;
    int vertical, horizontal;
    int x1, y1, x2, y2;
  };
  // The button is width - 1 wide and 18 high; alignment 1 / 2 put the far edge at x / y,
  // 4 the middle (half the width truncated).
  const Case cases[] = {
      {50, 40, 101, 0, 0, 50, 40, 150, 58},   {200, 40, 101, 0, 1, 100, 40, 200, 58},
      {200, 40, 101, 0, 4, 150, 40, 250, 58}, {200, 40, 100, 0, 4, 151, 40, 250, 58},
      {50, 40, 101, 2, 0, 50, 22, 150, 40},   {50, 40, 101, 4, 0, 50, 31, 150, 49},
      {50.7, 40, 101, 0, 0, 50, 40, 150, 58},
  };
  for (const Case& c : cases) {
    Clear_Hover_Lists();
    int target = 0;
    EXPECT_STREQ(Draw_Text_Button(area_, c.x, c.y, c.width, c.vertical, c.horizontal, "OK", 7,
                                  &target, 1),
                 "TextButtonBg_ro.bmp");
    const LastElement& last = Last_Element();
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2, last.state}),
              (std::vector<int>{c.x1, c.y1, c.x2, c.y2, 1}))
        << c.x << " " << c.horizontal << " " << c.vertical;
    ASSERT_EQ(Roll_Over_Count(), 1);
    const RollOverEntry& e = *Roll_Over_At(0);
    EXPECT_EQ((std::vector<int>{e.x1, e.y1, e.x2, e.y2}),
              (std::vector<int>{c.x1, c.y1, c.x2, c.y2}));
    // "OK" in the fixed font of 8 pixels a character measures 16 + 3: the label starts
    // (w - 19) / 2 into the button, on the baseline 14 below its top, drawn bold on roll-over.
    EXPECT_EQ(e.label_x, c.x1 + (c.x2 - c.x1 - 19) / 2);
    EXPECT_EQ(e.label_y, c.y1 + 14);
    EXPECT_EQ(e.font, kDrawingBold);
    EXPECT_EQ(e.normal, "TextButtonBg.bmp");
  }
}

TEST_F(TextButton, AnInactiveButtonHasNoClickAreaButItsInactiveRollOver) {
  int target = 0;
  EXPECT_STREQ(Draw_Text_Button(area_, 50, 40, 101, 0, 0, "aus", 5, &target, 0),
               "TextButtonBgInaktive_ro.bmp");
  EXPECT_EQ(Last_Element().state, 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_STREQ(Draw_Text_Button(area_, 200, 40, 101, 0, 0, "an", 6, &target, 1),
               "TextButtonBg_ro.bmp");
  EXPECT_EQ(clicks(), 1);
  show();
  // A click on the inactive button reaches the area but stores nothing; the active one
  // stores its value.
  queue({"click 200 149"});
  EXPECT_EQ(Edit_Prop_Sheet(), 2000);
  Handle_View_Area_Event(area_);
  EXPECT_EQ(target, 0);
  queue({"click 350 149"});
  EXPECT_EQ(Edit_Prop_Sheet(), 2000);
  Handle_View_Area_Event(area_);
  EXPECT_EQ(target, 6);
  // The library ran the tracker while it waited: the mouse still rests on the active
  // button and lights it up, until it moves off.
  EXPECT_TRUE(Roll_Over_Shown());
  mouse(100, 120);
  EXPECT_FALSE(Roll_Over_Shown());

  const std::vector<unsigned> before = pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58);
  mouse(100, 49);
  EXPECT_TRUE(Roll_Over_Shown());
  EXPECT_NE(pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58), before);
  mouse(100, 120);
  EXPECT_FALSE(Roll_Over_Shown());
  EXPECT_EQ(pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58), before);
}

TEST_F(TextButton, StraightOntoTheNextButtonKeepsTheFirstLookUntilBothAreLeft) {
  int target = 0;
  Draw_Text_Button(area_, 50, 40, 101, 0, 0, "links", 1, &target, 1);
  Draw_Text_Button(area_, 151, 40, 101, 0, 0, "rechts", 2, &target, 1);
  show();
  const std::vector<unsigned> before = pixels(kLeft + 50, kTop + 40, kLeft + 251, kTop + 58);
  const std::vector<unsigned> right = pixels(kLeft + 151, kTop + 40, kLeft + 251, kTop + 58);
  mouse(100, 49);
  ASSERT_TRUE(Roll_Over_Shown());
  mouse(200, 49);
  EXPECT_TRUE(Roll_Over_Shown());
  EXPECT_EQ(pixels(kLeft + 151, kTop + 40, kLeft + 251, kTop + 58), right);
  // On the edge between them (not strictly inside either) the mouse has left both.
  mouse(150, 49);
  EXPECT_FALSE(Roll_Over_Shown());
  EXPECT_EQ(pixels(kLeft + 50, kTop + 40, kLeft + 251, kTop + 58), before);
}

TEST_F(TextButton, TheTrackerIgnoresAnInactiveAreaAndItsOwnOutside) {
  int target = 0;
  Draw_Text_Button(area_, 50, 40, 101, 0, 0, "OK", 1, &target, 1);
  show();
  Change_Activity_PS(escape_, -1);
  mouse(100, 49);
  EXPECT_FALSE(Roll_Over_Shown());
  Change_Activity_PS(escape_, 1);
  // Scrolled out of sight: the button's content rectangle lies under the mouse, the area
  // does not.
  Clear_Hover_Lists();
  Draw_Text_Button(area_, 50, -40, 101, 0, 0, "OK", 1, &target, 1);
  mouse(100, -31);
  EXPECT_FALSE(Roll_Over_Shown());
}

TEST_F(TextButton, ALookShownForAnotherDialogsPageIsDroppedUnseen) {
  int target = 0;
  Draw_Text_Button(area_, 50, 40, 101, 0, 0, "OK", 1, &target, 1);
  show();
  mouse(100, 49);
  ASSERT_TRUE(Roll_Over_Shown());
  const std::vector<unsigned> lit = pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58);
  // A nested dialog's page becomes current: its sheet lies over the button, so nothing of
  // the old page is put back onto the screen.
  const int other = Define_Scrollable_View_Area(600, 100, 799, 299, 0, 0);
  Select_Drawing_Area(other);
  Track_Hover();
  EXPECT_FALSE(Roll_Over_Shown());
  EXPECT_EQ(pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58), lit);
  Undefine_View_Area(other);
  // The page drawn afresh while the mouse rests on the button: lit again over the new
  // drawing, and put back to it when the mouse leaves.
  Clear_View_Area(area_);
  Select_Drawing_Area(area_);
  Draw_Text_Button(area_, 50, 40, 101, 0, 0, "OK", 1, &target, 1);
  Update_View_Area(area_);
  const std::vector<unsigned> fresh = pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58);
  mouse(100, 49);
  ASSERT_TRUE(Roll_Over_Shown());
  Clear_View_Area(area_);
  Select_Drawing_Area(area_);
  EXPECT_FALSE(Roll_Over_Shown());
  Draw_Text_Button(area_, 50, 40, 101, 0, 0, "OK", 1, &target, 0);
  Update_View_Area(area_);
  const std::vector<unsigned> inactive = pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58);
  EXPECT_NE(inactive, fresh);
  mouse(100, 49);
  mouse(100, 120);
  EXPECT_EQ(pixels(kLeft + 50, kTop + 40, kLeft + 150, kTop + 58), inactive);
}

TEST_F(TextButton, PictureButtonsKeepARollOverOnlyWithItsPicture) {
  struct Case {
    const char* roll_over;
    int active;
    int rolls, clicks;
  };
  for (const Case c : {Case{"TextButtonBg_ro.bmp", 1, 1, 1}, Case{nullptr, 1, 0, 1},
                       Case{"TextButtonBg_ro.bmp", 0, 0, 0}}) {
    Clear_View_Area(area_);
    Clear_Hover_Lists();
    int target = 0;
    // Centred both ways: 40 x 20 around (100, 50).
    Draw_Picture_Button(area_, 100, 50, 40, 20, 4, 4, "TextButtonBg.bmp",
                        "TextButtonBgInaktive.bmp", c.roll_over, nullptr, WHITE_CI, 3, &target,
                        c.active);
    EXPECT_EQ(Roll_Over_Count(), c.rolls);
    EXPECT_EQ(clicks(), c.clicks);
    const LastElement& last = Last_Element();
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2}),
              (std::vector<int>{80, 40, 119, 59}));
  }
  // The framed button draws without the tracker too, its roll-over only with it.
  Unregister_Hover_Area();
  Clear_View_Area(area_);
  int target = 0;
  Draw_Framed_Button(area_, 10, 10, 81, 0, 0, BLACK_CI, BLACK_CI, "Rahmen", 1, &target, 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(Roll_Over_Count(), 0);
  Register_Hover_Area(escape_, area_, kLeft, kTop, 499, 299, &dx_, &dy_);
}

TEST_F(TextButton, PictureSwitchesShowTheirStateAndTakeClicksOnlyWhenActive) {
  // Radio buttons of the values 1 and 2 sharing one int, and a check box; each sits in
  // the 12 x 12 rectangle at (x, y - 10).
  struct Case {
    const char* what;
    int choice, ticked, active;
    int choice_after, ticked_after;  // after a click on radio 2 and the check box
  };
  const Case cases[] = {
      {"active, 1 chosen, not ticked", 1, 0, 1, 2, 1},
      {"active, 2 chosen, ticked", 2, 1, 1, 2, 0},
      {"inactive", 1, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Clear_View_Area(area_);
    Select_Drawing_Area(area_);
    int choice = c.choice, ticked = c.ticked;
    Draw_Picture_Radio_Button(area_, 20, 30, 1, &choice, c.active);
    Draw_Picture_Radio_Button(area_, 40, 30, 2, &choice, c.active);
    Draw_Picture_Check_Box(area_, 60, 30, &ticked, c.active);
    EXPECT_EQ(Last_Element().x1, 60) << c.what;
    EXPECT_EQ(Last_Element().y1, 20) << c.what;
    EXPECT_EQ(Last_Element().state, c.active) << c.what;
    std::vector<int> images;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next)
      if (i->kind == VA_TREEVIEW_IMAGE) images.push_back(i->image);
    // Four pictures each: plus 1 when chosen, plus 2 when inactive.
    const int off = c.active ? 0 : 2;
    EXPECT_EQ(images, (std::vector<int>{9110 + off + (c.choice == 1), 9110 + off + (c.choice == 2),
                                        9114 + off + c.ticked}))
        << c.what;
    EXPECT_EQ(clicks(), c.active ? 3 : 0) << c.what;
    show();
    for (const char* click : {"click 146 126", "click 166 126"}) {
      queue({click});
      EXPECT_EQ(Edit_Prop_Sheet(), 2000);
      Handle_View_Area_Event(area_);
    }
    EXPECT_EQ(choice, c.choice_after) << c.what;
    EXPECT_EQ(ticked, c.ticked_after) << c.what;
  }
}

TEST_F(TextButton, WithTheTrackerOffNothingIsDrawn) {
  Unregister_Hover_Area();
  int target = 0;
  EXPECT_EQ(Draw_Text_Button(area_, 50, 40, 101, 0, 0, "OK", 1, &target, 1), nullptr);
  EXPECT_EQ(View_Area_Record(area_)->first, nullptr);
  EXPECT_EQ(Roll_Over_Count(), 0);
  static const int on = 1;
  Draw_Check_Box(20, 20, "Anker", &target, &on);
  Add_Tooltip("Hinweis", 0, 0);
  EXPECT_EQ(Tooltip_Count(), 0);
  Register_Hover_Area(escape_, area_, kLeft, kTop, 499, 299, &dx_, &dy_);
}

TEST_F(TextButton, TooltipLinesEndAtLineFeedsAnd99CharactersAtMostFive) {
  struct Case {
    std::string text;
    int lines;
    const char* first;
    const char* last;
  };
  const std::string x99(99, 'x');
  const Case cases[] = {
      {"Erste Zeile\nZweite", 2, "Erste Zeile", "Zweite"},
      {"a\nb\nc\nd\ne\nf\ng", 5, "a", "e"},
      {x99 + "yz", 2, x99.c_str(), "yz"},
      {x99 + "\nyz", 2, x99.c_str(), "yz"},  // the full line has ended already
      {"ohne Umbruch\n", 1, "ohne Umbruch", "ohne Umbruch"},
  };
  static const int on = 1;
  int value = 0;
  for (const Case& c : cases) {
    Clear_Hover_Lists();
    Draw_Check_Box(20, 40, "Anker", &value, &on);
    Add_Tooltip(c.text.c_str(), 1, 0);
    ASSERT_EQ(Tooltip_Count(), 1) << c.text;
    const TooltipEntry& t = *Tooltip_At(0);
    EXPECT_EQ(t.lines, c.lines) << c.text;
    EXPECT_STREQ(t.text[0], c.first);
    EXPECT_STREQ(t.text[t.lines - 1], c.last);
    EXPECT_EQ(t.height, 12 * c.lines + 6);
    int widest = 0;
    for (int k = 0; k < t.lines; ++k) widest = std::max(widest, Text_Width_in_Font(t.text[k], 4096));
    EXPECT_EQ(t.width, widest + 6);
  }
  // Nothing for an inactive element or an empty text.
  Clear_Hover_Lists();
  static const int off = 0;
  Draw_Check_Box(20, 40, "Anker", &value, &off);
  Add_Tooltip("Hinweis", 0, 0);
  Draw_Check_Box(20, 40, "Anker", &value, &on);
  Add_Tooltip("", 0, 0);
  EXPECT_EQ(Tooltip_Count(), 0);
}

TEST_F(TextButton, ATooltipAtTheTopOfThePageIsDrawnAboveItOverTheFrame) {
  static const int on = 1;
  int value = 0;
  Draw_Check_Box(20, 20, "Anker", &value, &on);  // element from y 7 to 25
  Add_Tooltip("Erste Zeile\nZweite", 0, 0);
  show();
  const TooltipEntry& t = *Tooltip_At(0);
  // Box 30 high ending 5 above the element: content y -28, screen y 72, above the area.
  const int left = kLeft + (t.x1 + t.x2) / 2, top = kTop + 7 - 5 - 30;
  const std::vector<unsigned> before = pixels(left, top, left + t.width - 1, top + t.height - 1);
  mouse(30, 15);
  ASSERT_TRUE(Tooltip_Shown());
  EXPECT_EQ(Winlib_Pixel(left + 1, top + 1), 0xFFFFFFu);  // filled white
  EXPECT_EQ(Winlib_Pixel(left, top), 0x404040u);          // framed in (64, 64, 64)
  mouse(30, 100);
  EXPECT_FALSE(Tooltip_Shown());
  EXPECT_EQ(pixels(left, top, left + t.width - 1, top + t.height - 1), before);
}

}  // namespace

namespace {
// The caller's pictures a page put into the area, in order.
std::vector<std::string> pictures(int area) {
  std::vector<std::string> names;
  for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
    if (i->text.size() > 4 && i->text.compare(i->text.size() - 4, 4, ".bmp") == 0)
      names.push_back(i->text);
  return names;
}
}  // namespace

TEST_F(TextButton, BitmapSwitchesShowTheCallersPicturesOfTheirState) {
  struct Case {
    int choice, on, active;
    std::vector<std::string> shown;
    int choice_after, on_after;  // after clicks on the second switch and on the toggle
  };
  const Case cases[] = {
      {1, 0, 1, {"on.bmp", "off.bmp", "off.bmp"}, 2, 1},
      {2, 1, 1, {"off.bmp", "on.bmp", "on.bmp"}, 2, 0},
      {1, 1, 0, {"on_in.bmp", "off_in.bmp", "on_in.bmp"}, 1, 1},
  };
  for (const Case& c : cases) {
    Clear_View_Area(area_);
    int choice = c.choice, on = c.on;
    // Three 36 x 18 pictures at (20, 16), (70, 16) and (120, 16).
    Draw_Bitmap_Switch(area_, 20, 30, 1, &choice, "off.bmp", "on.bmp", "off_in.bmp",
                       "on_in.bmp", &c.active);
    Draw_Bitmap_Switch(area_, 70, 30, 2, &choice, "off.bmp", "on.bmp", "off_in.bmp",
                       "on_in.bmp", &c.active);
    Draw_Bitmap_Toggle(area_, 120, 30, &on, "off.bmp", "on.bmp", "off_in.bmp", "on_in.bmp",
                       &c.active);
    EXPECT_EQ(pictures(area_), c.shown);
    EXPECT_EQ(clicks(), c.active ? 3 : 0);
    const LastElement& last = Last_Element();
    EXPECT_EQ((std::vector<int>{last.x1, last.y1, last.x2, last.y2}),
              (std::vector<int>{120, 16, 155, 33}));
    show();
    for (const char* click : {"click 180 125", "click 230 125"}) {
      queue({click});
      EXPECT_EQ(Edit_Prop_Sheet(), 2000);
      Handle_View_Area_Event(area_);
    }
    EXPECT_EQ(std::tuple(choice, on), std::tuple(c.choice_after, c.on_after));
  }
}
