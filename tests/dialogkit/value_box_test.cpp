// Value boxes, check boxes and text fields: the look and activity each state gives, the
// last element, and the padding of text fields.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/messages.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

using ValueBoxes = DialogTest;

std::vector<const ViewAreaItem*> items(int slot) {
  std::vector<const ViewAreaItem*> list;
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) list.push_back(i);
  return list;
}

TEST_F(ValueBoxes, TheStateChoosesColourBackgroundAndActivity) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  const int black = Nearest_Color_Index(0, 0, 0);
  struct Case {
    int state;
    bool box;        // a (220, 220, 220) box behind the field
    int colour;      // of the value
    int active;      // the item's activity
  };
  const Case cases[] = {
      {-1, true, Shade_Colour(black, 40), 0},
      {1, false, black, 1},
      {0, false, Nearest_RGB_Color(198, 195, 198), 0},
      {5, false, Nearest_RGB_Color(198, 195, 198), 0},
  };
  double v = 1.5;
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    EXPECT_EQ(Draw_Value_Box(20, 40, &v, 1, 6, 2, &c.state), 6 * 8 + 15) << c.state;
    const auto list = items(slot);
    ASSERT_EQ(list.size(), c.box ? 2u : 1u) << c.state;
    if (c.box) {
      EXPECT_EQ(list[0]->kind, VA_BOX);
      EXPECT_EQ(list[0]->colour, Nearest_RGB_Color(220, 220, 220));
      EXPECT_EQ(Get_Drawing_Background(), Nearest_RGB_Color(220, 220, 220));
    }
    const ViewAreaItem* field = list.back();
    EXPECT_EQ(field->kind, VA_FLOAT_FIELD);
    EXPECT_EQ(field->x1, 27);
    EXPECT_EQ(field->text, "%6.2f");
    EXPECT_EQ(field->colour, c.colour) << c.state;
    EXPECT_EQ(*field->active, c.active) << c.state;
    const LastElement& last = Last_Element();
    EXPECT_EQ(last.y1, 27);
    EXPECT_EQ(last.y2, 45);
    EXPECT_EQ(last.state, c.state);
  }
  // Without digits, or outside a kit dialog for a scaled box, nothing is added.
  Clear_View_Area(slot);
  const int on = 1;
  EXPECT_EQ(Draw_Value_Box(20, 40, &v, 1, 0, 2, &on), 0);
  EXPECT_EQ(Draw_Value_Box(20, 40, &v, 1000, 6, 2, &on), 0);
  EXPECT_EQ(v, 1.5);
  EXPECT_TRUE(items(slot).empty());
}

// The hints a limited box gave, as the message boxes show them.
std::vector<std::string> hints() {
  std::vector<std::string> out;
  for (const WinlibBox& box : Winlib_Boxes()) {
    std::string text;
    for (const std::string& line : box.lines) text += line;
    out.push_back(text);
  }
  return out;
}

TEST_F(ValueBoxes, LimitedBoxesHoldTheShownValueInsideTheBoundsAndNameTheLimit) {
  Msg_Reset_State();
  DialogPage page[1];
  Init_Dialog_Pages(1, page);
  ASSERT_NE(Push_Dialog_Level(page, 1), nullptr);
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  const int on = 1;
  struct Case {
    double stored, factor;
    int decimals;
    double minimum, maximum;
    const char* name;
    double shown;      // after the drawing, in display units
    const char* hint;  // empty: none
  };
  const Case cases[] = {
      {2500, 1, 1, 500, 2200, "Wichte", 2200,
       "HINWEIS: Wichte darf den Wert 2200.0 nicht überschreiten."},
      {100, 1, 1, 500, 2200, "Wichte", 500,
       "HINWEIS: Wichte darf den Wert 500.0 nicht unterschreiten."},
      // Beyond the limit by less than the shown decimals: no hint, but held at it.
      {2200.04, 1, 1, 500, 2200, "Wichte", 2200, ""},
      {1800, 1, 1, 500, 2200, "Wichte", 1800, ""},
      // Without a name only held; in display units: 0.25 m shown as 250 mm, at most 200.
      {2500, 1, 1, 500, 2200, "", 2200, ""},
      {0.25, 1000, 0, 0, 200, "Abstand", 200, "HINWEIS: Abstand darf den Wert 200 nicht überschreiten."},
  };
  double v = 0;  // outlives the level, which divides a scaled value back when it closes
  for (const Case& c : cases) {
    const std::size_t before = Winlib_Boxes().size();
    v = c.stored;
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    EXPECT_EQ(Draw_Value_Box_Limited(20, 40, &v, c.factor, 6, c.decimals, c.minimum, c.maximum,
                                     c.name, &on),
              6 * 8 + 15)
        << c.stored;
    EXPECT_DOUBLE_EQ(v, c.shown) << c.stored;
    const std::vector<std::string> shown = hints();
    if (*c.hint) {
      ASSERT_EQ(shown.size(), before + 1) << c.stored;
      EXPECT_NE(shown.back().find(Utf8_To_Cp850(c.hint)), std::string::npos) << shown.back();
    } else {
      EXPECT_EQ(shown.size(), before) << c.stored;
    }
  }
  Pop_Dialog_Level();
  EXPECT_DOUBLE_EQ(v, 0.2);  // the held 200 mm in stored units
  Msg_Reset_State();
}

// An edit beyond the bounds is held inside them by the field's change handler at once; a
// box drawn on every pass lists its bounds once, so the list never fills.
TEST_F(ValueBoxes, LimitedBoxesHoldEveryEditAndListTheirBoundsOnce) {
  DialogPage page[1];
  Init_Dialog_Pages(1, page);
  DialogLevel* level = Push_Dialog_Level(page, 1);
  ASSERT_NE(level, nullptr);
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  const int on = 1;
  double density = 1800;
  for (int pass = 0; pass < 150; ++pass) {
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    ASSERT_GT(Draw_Value_Box_Limited(20, 40, &density, 1, 6, 1, 500, 2200, "", &on), 0);
  }
  EXPECT_EQ(level->limits, 1);
  Update_View_Area(slot);
  struct Case {
    const char* typed;
    double kept;
  };
  for (const Case& c : {Case{"3000", 2200}, Case{"10", 500}, Case{"1234,5", 1234.5}}) {
    EXPECT_EQ(click(slot, 137, 138, {("type " + std::string(c.typed)).c_str()}), 1) << c.typed;
    EXPECT_DOUBLE_EQ(density, c.kept) << c.typed;
  }
  Pop_Dialog_Level();
}

TEST_F(ValueBoxes, ATickedCheckBoxIsBoldWhileItsStateIsNotInactive) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  struct Case {
    int state;
    int bold, grey, extra_text;
  };
  const Case cases[] = {{1, 1, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}};
  int ticked = 1;
  for (const Case& c : cases) {
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    const int width = Draw_Check_Box(10, 30, "Ankerkraft", &ticked, &c.state);
    EXPECT_EQ(width, Text_Width_in_Font("Ankerkraft", 4096) + 20);
    const auto list = items(slot);
    ASSERT_EQ(list.size(), 1u + c.extra_text) << c.state;
    EXPECT_EQ(list[0]->kind, VA_CHECK_BOX);
    EXPECT_EQ(list[0]->x1, 30);
    EXPECT_EQ(list[0]->x2, c.bold) << c.state;  // the style: 1 bold
    EXPECT_EQ(list[0]->colour == Inactive_Grey(), c.grey == 1) << c.state;
    if (c.extra_text) {
      EXPECT_EQ(list[1]->text, "Ankerkraft");
    }
  }
  Clear_View_Area(slot);
  const int on = 1;
  EXPECT_EQ(Draw_Check_Box(10, 30, nullptr, &ticked, &on), 13);
  // On the view areas' default background a white box lies under the box.
  Clear_View_Area(slot);
  Set_Drawing_Background(Nearest_Color_Index(255, 251, 240));
  Draw_Check_Box(10, 30, "", &ticked, &on);
  ASSERT_EQ(items(slot).size(), 2u);
  EXPECT_EQ(items(slot)[0]->colour, Nearest_Color_Index(255, 255, 255));
  EXPECT_EQ(Get_Drawing_Background(), Nearest_Color_Index(255, 251, 240));
}

TEST_F(ValueBoxes, PaddedTextFieldsHoldExactlyNCharacters) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  Select_Drawing_Area(slot);
  const int on = 1;
  struct Case {
    const char* text;
    int n;
    const char* padded;
  };
  const Case cases[] = {{"abcdefg", 5, "abcde"}, {"ab", 5, "ab   "}, {"ab", 0, ""}};
  for (const Case& c : cases) {
    char buffer[16] = {};
    std::strcpy(buffer, c.text);
    Draw_Text_Field_Padded(10, 30, buffer, c.n, &on);
    EXPECT_STREQ(buffer, c.padded) << c.text;
  }
  // The longest padding is 266 characters, whatever is asked.
  std::string big(300, 'x');
  Draw_Text_Field_Padded(10, 30, big.data(), 400, &on);
  EXPECT_EQ(std::strlen(big.c_str()), 266u);
}

TEST_F(ValueBoxes, ChoiceBoxesTakeTheirTextsAtAStrideAndSkipEntriesThatCannotBeChosen) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  const int on = 1;
  const char texts[3][8] = {"C20/25", "C30/37", "C35/45"};
  const int flags[3] = {0, kChoiceNotSelectable, kChoiceNotSelectable};
  const ChoiceList list = {3, 8, texts[0], nullptr, flags};
  int widest = 0;
  for (const auto& t : texts) widest = std::max(widest, Text_Width_in_Font(t, 4096));
  struct Case {
    int selected, chosen;
  };
  // From a flagged entry back to the first one that can be chosen.
  for (const Case c : {Case{2, 0}, Case{1, 0}, Case{0, 0}}) {
    Clear_View_Area(slot);
    Select_Drawing_Area(slot);
    int selected = c.selected;
    EXPECT_EQ(Draw_Choice_Box_List(10, 30, &list, &selected, &on), widest / 8 * 8 + 33);
    EXPECT_EQ(selected, c.chosen) << c.selected;
    const ViewAreaItem* item = items(slot).at(0);
    ASSERT_EQ(item->kind, VA_CHOICE_FIELD);
    EXPECT_EQ(item->aux, 3);
    EXPECT_STREQ(item->entries[2].text, "C35/45");
  }
  int selected = 0;
  EXPECT_EQ(Draw_Choice_Box(10, 30, texts[0], nullptr, 1, 3, &selected, &on), 0);
  EXPECT_EQ(Draw_Choice_Box(10, 30, texts[0], nullptr, 8, 0, &selected, &on), 0);
}

}  // namespace
