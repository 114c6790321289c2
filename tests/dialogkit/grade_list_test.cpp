// Grade lists and grade pickers: the entries of the concrete and steel lists, finding an
// entry by its code, the code of an entry and of a separator, and a picker whose choice
// was moved onto a separator.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialogkit/grade_list.h"
#include "dialogkit/material_pages.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

struct ListDeleter {
  void operator()(GradeList* list) const { Free_Grade_List(list); }
};
using List = std::unique_ptr<GradeList, ListDeleter>;

std::string text(const GradeList& l, int i) {
  return &l.texts[static_cast<std::size_t>(i * l.text_length)];
}

using GradeLists = DialogTest;

TEST_F(GradeLists, TheExtendedConcreteListHoldsEveryGroupWithItsSeparators) {
  const List l(Make_Concrete_Grade_List(1, 7));
  ASSERT_EQ(l->count, 35);
  EXPECT_EQ(l->text_length, 9);
  EXPECT_EQ(l->second, 0);
  EXPECT_EQ(l->choice.count, 35);
  EXPECT_EQ(l->choice.stride, 9);
  const int green = Nearest_RGB_Color(0, 164, 0), orange = Nearest_RGB_Color(234, 164, 0),
            brown = Nearest_RGB_Color(155, 126, 66), blue = Nearest_RGB_Color(0, 0, 255);
  struct Row {
    int index;
    const char* text;
    int colour, flags, code;
  };
  const Row rows[] = {
      {0, "B15", green, 1, 0},          {4, "B55", green, 1, 4},
      {5, "-------", orange, 0x1000, -1}, {6, "C12/15", BLACK_CI, 0, 5},
      {9, "C25/30", BLACK_CI, 0, 8},     {20, "C100/115", BLACK_CI, 0, 19},
      {21, "-------", orange, 0x1000, -1}, {22, "LC12/13", brown, 2, 5},
      {24, "LC20/22", brown, 2, 7},      {32, "LC60/66", brown, 2, 15},
      {33, "-------", orange, 0x1000, -1}, {34, "frei", blue, 4, 20},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(text(*l, r.index), r.text) << r.index;
    EXPECT_EQ(l->choice.colours[r.index], r.colour) << r.index;
    EXPECT_EQ(l->choice.flags[r.index], r.flags) << r.index;
    EXPECT_EQ(l->codes[static_cast<std::size_t>(r.index)], r.code) << r.index;
  }
}

TEST_F(GradeLists, OptionsAndKindsChooseTheGroups) {
  struct Case {
    bool concrete;
    int extended, options_or_kind;
    int count, second;
    int index;
    const char* text;  // at index
  };
  const Case cases[] = {
      {true, 0, 1, 5, 0, 4, "B55"},         // not extended: the old grades only
      {true, 0, 15, 5, 1, 0, "B15"},        // bit 3: the second flag
      {true, 1, 0, 15, 0, 0, "C12/15"},     // no old grades, no separator before the classes
      {true, 1, 4, 17, 0, 16, "frei"},
      {false, 0, 0, 3, 0, 2, "BSt 500 S"},
      {false, 0, 1, 8, 0, 4, "BSt 500 (A)"},
      {false, 0, 2, 8, 0, 5, "B500B"},
      {false, 0, 1, 8, 0, 7, "frei"},
  };
  for (const Case& c : cases) {
    const List l(c.concrete ? Make_Concrete_Grade_List(c.extended, c.options_or_kind)
                            : Make_Steel_Grade_List(c.options_or_kind));
    EXPECT_EQ(l->count, c.count) << c.concrete << " " << c.options_or_kind;
    EXPECT_EQ(l->second, c.second) << c.options_or_kind;
    EXPECT_EQ(text(*l, c.index), c.text);
  }
  const List steel(Make_Steel_Grade_List(1));
  EXPECT_EQ(steel->text_length, 13);
  const int expected_flags[8] = {0x10, 0x10, 0x10, 0x1000, 0, 0, 0x1000, 32};
  const int expected_codes[8] = {0, 1, 2, -1, 3, 4, -1, 5};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(steel->flags[static_cast<std::size_t>(i)], expected_flags[i]) << i;
    EXPECT_EQ(steel->codes[static_cast<std::size_t>(i)], expected_codes[i]) << i;
  }
}

TEST_F(GradeLists, EntriesAreFoundByCodeAndSeparatorsGiveTheGradeAboveThem) {
  const List l(Make_Concrete_Grade_List(1, 7));
  struct Find {
    int code, mask, index;
  };
  for (const Find f : {Find{20, 0, 34}, Find{7, 2, 24}, Find{7, 0, 8}, Find{4, 0, 4},
                       Find{99, 0, 0}, Find{7, 4, 0}})
    EXPECT_EQ(Find_Grade_Entry(l.get(), f.code, f.mask), f.index) << f.code << " " << f.mask;
  struct Of {
    int index, code, flags;
  };
  for (const Of o : {Of{5, 4, 1}, Of{21, 19, 0}, Of{33, 15, 2}, Of{34, 20, 4}, Of{35, -1, 0},
                     Of{-1, -1, 0}}) {
    int code = 99, flags = 99;
    Grade_Of_Entry(l.get(), o.index, &code, &flags);
    EXPECT_EQ(code, o.code) << o.index;
    EXPECT_EQ(flags, o.flags) << o.index;
  }
}

// The picker at (10, 30) of an area at (100, 100): its choice field at x + 75; the popup's
// rows are 13 pixels from the field's y + 5 + 2 (see the view-area events).
TEST_F(GradeLists, APickerMovesAChoiceOffASeparator) {
  const int slot = Define_Scrollable_View_Area(100, 100, 700, 600, 0, 0);
  const List concrete(Make_Concrete_Grade_List(1, 7));
  const List steel(Make_Steel_Grade_List(1));
  int grade = 9, steel_grade = 4;
  const auto draw = [&] {
    Clear_View_Area(slot);
    Select_Drawing_Area(-1);  // the picker selects its area itself
    const int width = Draw_Concrete_Grade_Picker(slot, 10, 30, concrete.get(), &grade);
    Draw_Steel_Grade_Picker(slot, 300, 30, steel.get(), &steel_grade);
    Update_View_Area(slot);
    return width;
  };
  EXPECT_EQ(draw(), 75 + Max_Text_Width(concrete->texts.data(), 9, 35, kDrawingFont));
  std::vector<const ViewAreaItem*> items;
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) items.push_back(i);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->kind, VA_TEXT);
  EXPECT_EQ(items[0]->text, "Betongüte"_cp);
  EXPECT_EQ(items[0]->x2, 2);  // the shaded style
  EXPECT_EQ(items[1]->kind, VA_CHOICE_FIELD);
  EXPECT_EQ(items[1]->x1, 85);
  EXPECT_EQ(items[1]->aux, 35);
  EXPECT_EQ(items[1]->entries[5].colour, Nearest_RGB_Color(234, 164, 0));
  EXPECT_EQ(items[2]->text, "Stahlgüte"_cp);
  EXPECT_EQ(items[3]->x1, 375);

  const char* dir = std::getenv("TARNO_SCREENSHOTS");
  const std::string shot = dir ? std::string("shot ") + dir + "/grade_picker.png" : "pause";
  // Row 5 is the separator after "B55".
  EXPECT_EQ(click(slot, 200, 127, {"pause", shot.c_str(), "click 200 208"}), 1);
  EXPECT_EQ(grade, 5);
  draw();
  EXPECT_EQ(grade, 4);
  int code = -1;
  Grade_Of_Entry(concrete.get(), grade, &code, nullptr);
  EXPECT_EQ(code, 4);
}

}  // namespace
