// The current drawing area: widths of the text routines, the items they add, inactive
// grey, and the world transform of lines and boxes.
#include <cmath>
#include <vector>

#include "base/screen_text.h"
#include "dialogkit/view_item.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

using DrawingArea = DialogTest;

std::vector<const ViewAreaItem*> items(int slot) {
  std::vector<const ViewAreaItem*> list;
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) list.push_back(i);
  return list;
}

int raw(const char* text, int font) { return Get_Text_Width_In_Font(text, font); }

TEST_F(DrawingArea, TextRoutinesReturnTheWidthTheyUsed) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Select_Drawing_Area(slot);
  const int on = 1;
  struct Case {
    const char* name;
    int width, expected;
  };
  const Case cases[] = {
      {"empty text", Draw_Text(0, 20, "", &on), 0},
      {"empty shadowed", Draw_Text_Shadowed(0, 20, "", &on), 2},
      // A caller without a text gets the widths of an empty one.
      {"no text", Draw_Text(0, 20, nullptr, &on), 0},
      {"no text shadowed", Draw_Text_Shadowed(0, 20, nullptr, &on), 2},
      {"no bold remark", Draw_Text_Bold_Remark(0, 20, nullptr, &on), 2},
      {"no caption", Draw_Caption_on_Box(0, 20, nullptr, &on), 8},
      {"text", Draw_Text(0, 20, "Wand", &on), raw("Wand", 4096) + 3},
      {"shadowed", Draw_Text_Shadowed(0, 20, "Wand", &on), raw("Wand", 4096) + 5},
      {"remark", Draw_Remark_Text(0, 20, "Wand", &on), raw("Wand", 4098) + 3},
      {"underlined", Draw_Text_Underlined(0, 20, "Wand", &on), raw("Wand", 4096) + 7},
      {"on box", Draw_Text_on_Box(0, 20, "Wand", &on), raw("Wand", 4096) + 9},
      {"symbol, no index", Draw_Symbol(0, 20, "G", "", &on), raw("G", 4096) + 3},
      {"symbol with index", Draw_Symbol(0, 20, "G", "dst", &on),
       raw("G", 4096) + 3 + raw("dst", 4098) + 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.width, c.expected) << c.name;
  // Without a current area nothing is added and the width is 0.
  const size_t before = items(slot).size();
  Select_Drawing_Area(-1);
  EXPECT_EQ(Draw_Text(0, 20, "Wand", &on), 0);
  EXPECT_EQ(Draw_Symbol(0, 20, "G", "dst", &on), 0);
  Draw_Line(0, 0, 10, 10);
  EXPECT_EQ(items(slot).size(), before);
}

// A page at x 300 to 700 of the screen: its middle is 200 pixels into its own area.
TEST_F(DrawingArea, CentredTextsSitInTheMiddleOfTheirPage) {
  const int slot = Define_Scrollable_View_Area(300, 100, 700, 400, 0, 0);
  ASSERT_EQ(Add_Hover_Area({0, slot, 300, 100, 700, 400, nullptr, nullptr}), 0);
  Select_Drawing_Area(slot);
  const int on = 1;
  const int width = Draw_Text_Centred(50, "Wand", &on);
  EXPECT_EQ(width, raw("Wand", 4096) + 3);
  EXPECT_EQ(items(slot).back()->x1, 200 - (width + 1) / 2);
}

TEST_F(DrawingArea, ASymbolWithoutIndexIsOneTextAndInactiveTextsAreGreyWithoutClickArea) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Select_Drawing_Area(slot);
  const int on = 1, off = 0;
  int target = 0;
  Draw_Symbol(0, 20, "G", "", &on);
  ASSERT_EQ(items(slot).size(), 1u);
  EXPECT_EQ(items(slot)[0]->text, "G");

  Draw_Clickable_Text(0, 40, "aus", 5, &target, &off);
  Draw_Clickable_Text(0, 60, "an", 6, &target, &on);
  const auto list = items(slot);
  ASSERT_EQ(list.size(), 4u);  // symbol, grey text, text, click area
  EXPECT_EQ(list[1]->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(list[2]->colour, Nearest_Color_Index(0, 0, 0));
  EXPECT_EQ(list[3]->kind, VA_CLICK_AREA);
  EXPECT_EQ(list[3]->item_value, 6);
}

TEST_F(DrawingArea, LinesAndBoxesGoThroughTheWorldTransform) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Select_Drawing_Area(slot);
  // The identity rounds half away from zero.
  Draw_Line(10.4, 20.5, 30.0, 20.5);
  // Scale 2, offset (4, 6), a quarter turn: X = 2x - 4, Y = 2y - 6, u = Y, v = -X.
  Set_Area_Transform(4, 6, M_PI / 2, 2);
  Draw_Line(3, 5, 5, 8);
  Set_Drawing_Background(Nearest_Color_Index(10, 20, 30));
  Draw_Box(3, 5, 5, 8);
  Set_Line_Flag(0);
  Draw_Line(0, 0, 1, 1);  // no line while the flag is 0
  const auto list = items(slot);
  ASSERT_EQ(list.size(), 3u);
  struct Want {
    int x1, y1, x2, y2;
  };
  const Want want[] = {{10, 21, 30, 21}, {4, -2, 10, -6}, {4, -2, 10, -6}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i]->x1, want[i].x1) << i;
    EXPECT_EQ(list[i]->y1, want[i].y1) << i;
    EXPECT_EQ(list[i]->x2, want[i].x2) << i;
    EXPECT_EQ(list[i]->y2, want[i].y2) << i;
  }
  EXPECT_EQ(list[2]->kind, VA_BOX);
  EXPECT_EQ(list[2]->colour, Nearest_Color_Index(10, 20, 30));
  // The inverse brings the point back.
  double x = 3, y = 5;
  World_To_Area(&x, &y);
  Area_To_World(&x, &y);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 5, 1e-12);
}

TEST_F(DrawingArea, SelectingAnAreaResetsFontAndColours) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Set_Drawing_Font(4098 | kDrawingBold);
  Set_Drawing_Colour(RED_CI);
  Select_Drawing_Area(slot);
  EXPECT_EQ(Get_Drawing_Font(), 4096);
  EXPECT_EQ(Get_Drawing_Colour(), Nearest_Color_Index(0, 0, 0));
  EXPECT_EQ(Get_Drawing_Background(), Nearest_Color_Index(255, 255, 255));
  EXPECT_EQ(Drawing_State().area_x1, -1000);  // not a dialog page
}

TEST_F(DrawingArea, AlignedSymbolsArePlacedByTheirTotalWidth) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Select_Drawing_Area(slot);
  const int on = 1;
  // Without style bits: symbol part = width + 3, index part = width + 4.
  const int s = raw("G", 4096) + 3, ip = raw("dst", 4098) + 4;
  struct Case {
    int align, vertical;
    const char* index;
    int total, x, y;
  };
  const Case cases[] = {
      {1, 0, "dst", s + ip, 200 - (s + ip), 59},
      {4, 4, "dst", s + ip, 200 - static_cast<int>((s + ip) / 2.0 + 0.5), 55},
      {0, 7, "", s, 200, 50},
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    EXPECT_EQ(Draw_Symbol_Aligned(200, 50, "G", c.index, c.vertical, c.align, &on), c.total);
    const auto list = items(slot);
    ASSERT_EQ(list.size(), *c.index ? 2u : 1u);
    EXPECT_EQ(list[0]->x1, c.x) << c.align;
    EXPECT_EQ(list[0]->y1, c.y) << c.align;
    if (*c.index) {
      EXPECT_EQ(list[1]->x1, c.x + s + 1);
      EXPECT_EQ(list[1]->y1, c.y + 1);
    }
  }
}

TEST_F(DrawingArea, AFilledPolygonIsPaintedInTheBackgroundColour) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  const double x[] = {10, 110, 10}, y[] = {10, 10, 110};
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the area after a clear
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    Set_Drawing_Background(Nearest_RGB_Color(0, 128, 0));
    Draw_Filled_Polygon(3, x, y);
    Update_View_Area(slot);
    EXPECT_EQ(Winlib_Pixel(100 + 30, 100 + 30), 0x008000u) << pass;
    EXPECT_NE(Winlib_Pixel(100 + 90, 100 + 90), 0x008000u) << pass;
  }
}

TEST_F(DrawingArea, IndentsGiveLevelPositionsAndTheirColours) {
  EXPECT_EQ(Indent_X(0), 10);
  EXPECT_EQ(Indent_X(2), 50);
  Set_Indent_Base(5.5);
  Set_Indent_Step(12.25);
  EXPECT_EQ(Indent_X(3), 42);  // 3 * 12.25 + 5.5 = 42.25, truncated
  Set_Indent_Defaults();
  struct Case {
    int x;
    int r, g, b;
    int r2, g2, b2;
  };
  const Case cases[] = {
      {50, 64, 128, 192, 0, 0, 150}, {30, 132, 97, 66, 100, 72, 49}, {29, 0, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Indent_Colour(c.x), Nearest_RGB_Color(c.r, c.g, c.b)) << c.x;
    EXPECT_EQ(Indent_Colour_2(c.x), Nearest_RGB_Color(c.r2, c.g2, c.b2)) << c.x;
  }
  // A palette set by the caller replaces one set only, also before the first lookup.
  Drawing_Area_Reset();
  Set_Indent_Colours_2(RED_CI, BLUE_CI, GREEN_CI);
  EXPECT_EQ(Indent_Colour_2(50), RED_CI);
  EXPECT_EQ(Indent_Colour_2(30), BLUE_CI);
  EXPECT_EQ(Indent_Colour_2(0), GREEN_CI);
  EXPECT_EQ(Indent_Colour(50), Nearest_RGB_Color(64, 128, 192));
  Set_Indent_Colours(YELLOW_CI, RED_CI, BLUE_CI);
  EXPECT_EQ(Indent_Colour(30), RED_CI);
  EXPECT_EQ(Indent_Colour_2(30), BLUE_CI);
}

// Arrows: the shaft and two head lines to the tip, the head size pixels long and 5 wide
// whatever the scale; kind 3 takes both points in area pixels.
TEST_F(DrawingArea, ArrowHeadsKeepTheirPixelSizeAtEveryScale) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  struct Want {
    int x1, y1, x2, y2;
  };
  struct Case {
    int kind;
    double scale, x1, y1, x2, y2;
    Want lines[3];
  };
  const Case cases[] = {
      // World points at scale 1: head 10 back, 2.5 to either side (22.5 and 17.5 rounded
      // half away from zero).
      {0, 1, 10, 20, 110, 20, {{10, 20, 110, 20}, {100, 23, 110, 20}, {100, 18, 110, 20}}},
      // Area pixels at scale 2: the same pixels as world points (10, 20) - (110, 20).
      {3, 2, 20, 40, 220, 40, {{20, 40, 220, 40}, {210, 43, 220, 40}, {210, 38, 220, 40}}},
      // Upwards: the head lies below the tip (corners at 52.7 and 47.7).
      {0, 1, 50.2, 100, 50.2, 60, {{50, 100, 50, 60}, {53, 70, 50, 60}, {48, 70, 50, 60}}},
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    Set_Area_Transform(0, 0, 0, c.scale);
    Draw_Arrow(c.kind, c.x1, c.y1, c.x2, c.y2, 10);
    const auto list = items(slot);
    ASSERT_EQ(list.size(), 3u) << c.kind;
    for (int i = 0; i < 3; ++i) {
      const Want& w = c.lines[i];
      EXPECT_EQ(list[i]->x1, w.x1) << c.kind << " line " << i;
      EXPECT_EQ(list[i]->y1, w.y1) << c.kind << " line " << i;
      EXPECT_EQ(list[i]->x2, w.x2) << c.kind << " line " << i;
      EXPECT_EQ(list[i]->y2, w.y2) << c.kind << " line " << i;
    }
  }
}

}  // namespace
