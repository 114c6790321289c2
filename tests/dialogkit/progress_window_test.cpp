// The progress window and the wait box, headless on the 1050 × 750 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogkit/progress_window.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "support/reset_all.h"

namespace {

class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Progress_Init_Record(&record, 3);
    record.width = 400;
    std::snprintf(record.title, sizeof record.title, "Berechnung");
    std::snprintf(record.row[0].label, sizeof record.row[0].label, "Aushubzustand");
    record.row[0].maximum = 10;
    std::snprintf(record.row[1].label, sizeof record.row[1].label, "Lastfall");
    record.row[1].maximum = 4;
    record.row[1].maximal = 1;
  }
  void TearDown() override { Reset_All_State(); }

  static std::vector<const ViewAreaItem*> items(int kind) {
    std::vector<const ViewAreaItem*> out;
    const ScrollableViewArea* a = View_Area_Record(Progress_Window_Area());
    for (const ViewAreaItem* i = a ? a->first : nullptr; i; i = i->next)
      if (i->kind == kind) out.push_back(i);
    return out;
  }
  static bool has_text(const std::string& text) {
    for (const ViewAreaItem* i : items(VA_TEXT))
      if (i->text == text) return true;
    return false;
  }
  static unsigned long long screen_sum() {
    unsigned long long sum = 0;
    for (int y = 0; y < NPIXEL_Y; y += 3)
      for (int x = 0; x < NPIXEL_X; x += 3) sum = sum * 31 + Winlib_Pixel(x, y);
    return sum;
  }
  ProgressWindow record{};
};

TEST_F(ProgressWindowTest, WindowRowsAndBars) {
  Progress_Open(&record);
  ASSERT_EQ(Progress_Is_Open(), 1);
  // Sheet (318, 267)-(731, 483): 400 + 14 wide and 3 × 48 + 31 + 42 high around (525, 375);
  // the area lies 14 inside, 42 below the top.
  const ScrollableViewArea* a = View_Area_Record(Progress_Window_Area());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->x1, 318 + 14);
  EXPECT_EQ(a->y1, 267 + 42);
  EXPECT_EQ(a->x2, 731 - 14);
  EXPECT_EQ(a->y2, 483 - 14);

  Progress_Set_Current(0, 5);
  Progress_Set_Text(0, "Erddruck");
  EXPECT_TRUE(has_text("5 von 10"));
  EXPECT_TRUE(has_text("Erddruck"));
  EXPECT_TRUE(has_text("0 von maximal 4"));
  // Half of 400 - 64 = 168 pixels of the bar: seven boxes from x 22 to 190 on row 0.
  int filled = 0;
  for (const ViewAreaItem* b : items(VA_BOX))
    if (b->x1 == 22 && b->y1 >= 39 && b->y1 <= 45) {
      EXPECT_EQ(b->x2, 22 + 168);
      ++filled;
    }
  EXPECT_EQ(filled, 7);

  Progress_Step(2);  // row 2 has maximum 0
  EXPECT_EQ(Progress_Get_Current(2), 0);
  Progress_Step(1);
  Progress_Step_Text(1, nullptr);
  EXPECT_EQ(Progress_Get_Current(1), 2);
  EXPECT_EQ(Progress_Get_Current(7), -1);
  Progress_Reset_Row(0);
  EXPECT_FALSE(has_text("0 von 10")) << "a reset row is shown empty";
  ASSERT_TRUE(Winlib_Save_Png("progress_window.png"));
  Progress_Close();
  EXPECT_EQ(Progress_Is_Open(), 0);

  record.width = -1;
  Progress_Open(&record);
  a = View_Area_Record(Progress_Window_Area());
  EXPECT_EQ(a->x2 - a->x1, 200 + 13 - 28);
  Progress_Close();
  Progress_Disable();
  Progress_Open(&record);
  EXPECT_EQ(Progress_Is_Open(), 0);
}

TEST_F(ProgressWindowTest, WaitBoxShowsTheStepAndLeavesTheScreenAsItWas) {
  const unsigned long long before = screen_sum();
  Wait_Box_Update("%s", "zu frueh");
  EXPECT_TRUE(Winlib_Boxes().empty()) << "no box before Wait_Box_Show";
  Wait_Box_Printf("Schritt %d", 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string>& lines = Winlib_Boxes()[0].lines;
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6], "................... Bitte etwas Geduld ...................");
  Wait_Box_Update("Schritt %d", 2);
  bool drawn = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) drawn |= t.text == "Schritt 2";
  EXPECT_TRUE(drawn);
  ASSERT_TRUE(Winlib_Save_Png("wait_box.png"));
  Wait_Box_Close();
  EXPECT_EQ(screen_sum(), before);
}

}  // namespace
