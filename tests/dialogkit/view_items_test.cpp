// View-area items: content growth and the line rule, styles from font flags, bounds of
// fields, cutting at marks and the painted look of the built-in patterns.
#include <cstring>

#include "dialogkit/view_item.h"
#include "tests/dialogkit/view_fixture.h"

namespace {

using Items = ViewAreaTest;

TEST_F(Items, AddersFollowTheLineRule) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  struct Step {
    int y, want, height;
  };
  // The first text raises the height to y + 10 and returns that; a later one above the
  // bottom returns y + 9 and leaves the height.
  const Step steps[] = {{20, 30, 30}, {15, 24, 30}, {21, 31, 31}};
  for (const Step& s : steps) {
    EXPECT_EQ(Add_Text_to_View_Area(slot, 10, s.y, "Text", 0x1000, BLACK_CI, 0), s.want) << s.y;
    int w = 0, h = 0;
    Inquire_View_Area_Content_Size(slot, &w, &h);
    EXPECT_EQ(h, s.height) << s.y;
  }
  // A line returns after its second corner; a box grows without margin.
  EXPECT_EQ(Add_Line_to_View_Area(slot, 0, 50, 100, 60, BLACK_CI), 70);
  EXPECT_EQ(Add_Line_to_View_Area(slot, 0, 10, 100, 20, BLACK_CI), 29);
  EXPECT_EQ(Add_Box_to_View_Area(slot, 0, 0, 500, 90, BLACK_CI), 90);
  int w = 0, h = 0;
  Inquire_View_Area_Content_Size(slot, &w, &h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 90);
}

TEST_F(Items, FontFlagsGiveTheTextStyleTheLaterTestWinning) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  struct Case {
    int flags, style;
  };
  const Case cases[] = {{0x1000, 0},
                        {0x1000 | 0x10000, 1},
                        {0x1000 | 0x40000, 3},
                        {0x1000 | 0x20000, 2},
                        {0x1000 | 0x10000 | 0x20000, 2},  // shaded, not bold
                        {0x1000 | 0x10000 | 0x40000, 3},
                        {0x1000 | 0x20000 | 0x40000, 2}};
  for (const Case& c : cases) {
    Add_Text_to_View_Area(slot, 10, 20, "Text", c.flags, BLACK_CI, 0);
    EXPECT_EQ(View_Area_Record(slot)->last->x2, c.style) << std::hex << c.flags;
    EXPECT_EQ(View_Area_Record(slot)->last->font, 0x1000) << std::hex << c.flags;
  }
}

TEST_F(Items, BoundValuesAreKeptInRange) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  const ViewAreaChoice entries[5] = {{BLACK_CI, "a"}, {BLACK_CI, "b"}, {BLACK_CI, "c"},
                                     {BLACK_CI, "d"}, {BLACK_CI, "e"}};
  int index = 7, on = 1;
  Add_Choice_Field_to_View_Area(slot, 20, 20, entries, 0x1000, 10, 5, &index, &on);
  EXPECT_EQ(index, 0);  // shows entry 0
  int row = -1;
  Add_List_Box_to_View_Area(slot, 20, 60, "pics.bmp", 40, 20, 3, 0, &row, &on);
  EXPECT_EQ(row, 0);
  char ten[11] = "0123456789";
  Add_Text_Field_to_View_Area(slot, 20, 100, ten, 0x1000, BLACK_CI, &on);
  Set_Text_Field_Width(slot, 20);
  EXPECT_EQ(View_Area_Record(slot)->last->y2, 10);  // never wider than the buffer
  Set_Text_Field_Width(slot, 4);
  EXPECT_EQ(View_Area_Record(slot)->last->y2, 4);
}

TEST_F(Items, RemoveFromMarkCutsTheListThere) {
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  const auto count = [slot] {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) ++n;
    return n;
  };
  Add_Text_to_View_Area(slot, 10, 20, "a", 0, BLACK_CI, 0);
  Add_View_Area_Mark(slot, 5);
  Add_Text_to_View_Area(slot, 10, 40, "b", 0, BLACK_CI, 0);
  Add_View_Area_Mark(slot, 6);
  Add_Text_to_View_Area(slot, 10, 60, "c", 0, BLACK_CI, 0);
  Remove_View_Area_Items_From_Mark(slot, 9);  // no such mark
  EXPECT_EQ(count(), 5);
  Remove_View_Area_Items_From_Mark(slot, 6);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(View_Area_Record(slot)->last->text, "b");
  Add_Text_to_View_Area(slot, 10, 60, "d", 0, BLACK_CI, 0);  // appends after the cut
  EXPECT_EQ(count(), 4);
  Remove_View_Area_Items_From_Mark(slot, 5);
  EXPECT_EQ(count(), 1);
}

// The box of a check box is the built-in 13-row one-bit pattern, drawn from (X - 20,
// Y - 10), set bits in the item colour on the area's background.
TEST_F(Items, CheckBoxesArePaintedWithTheBuiltInPatterns) {
  const unsigned short checked[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                      0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
  const unsigned short unchecked[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                        0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
  const int slot = Define_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
  int on = 1, off = 0, active = 1;
  Add_Check_Box_to_View_Area(slot, 30, 20, "Ja", 0x1000, BLACK_CI, &on, &active);
  Add_Check_Box_to_View_Area(slot, 30, 50, nullptr, 0x1000, BLACK_CI, &off, &active);
  Update_View_Area(slot);
  const auto compare = [](const unsigned short* rows, int x0, int y0) {
    for (int r = 0; r < 13; ++r)
      for (int c = 0; c < 16; ++c) {
        const bool set = rows[r] & (0x8000 >> c);
        EXPECT_EQ(Winlib_Pixel(x0 + c, y0 + r), set ? 0x000000u : 0xFFFBF0u)
            << "row " << r << " column " << c;
      }
  };
  compare(checked, 100 + 30 - 20, 100 + 20 - 10);
  compare(unchecked, 100 + 30 - 20, 100 + 50 - 10);
}

}  // namespace
