// The bar-area dialog driven headless through the window library's test API: counts typed
// or stepped per diameter, areas π d²/4 per row and in the sum, cancel and confirm, and
// the sheet's place kept between calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concrete/bar_area_dialog.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"

namespace {

class BarAreaDialog : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    Init_Grafik_Mode();
  }
  // The sheet is 218 x 330 with its centre at (cx, cy): left edge cx - 109, top cy - 165.
  int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  int left() const { return cx - 109; }
  int top() const { return cy - 165; }
  // Row k (6, 8, 10, 12 ... 28 mm): its number field and the base line of its texts.
  int field_y(int k) const { return top() + 42 + 25 * k; }
  int text_y(int k) const { return top() + 54 + 25 * k; }
  void queue(const std::string& line) { ASSERT_TRUE(Winlib_Queue(line)); }
  void type_count(int k, const std::string& count) {
    queue("click " + std::to_string(left() + 20) + " " + std::to_string(field_y(k) + 10));
    queue("type " + count);
  }
  // The last text drawn at the point, empty when none.
  static std::string drawn_at(int x, int y) {
    std::string found;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.x == x && t.y == y) found = t.text;
    return found;
  }
};

TEST_F(BarAreaDialog, ThreeBarsOf12mmShowTheirAreaInRowAndSum) {
  type_count(3, "3");
  queue("button 2");
  // 3·π·0.012²/4 = 3.3929e-4 m², rounded to 6 decimals.
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Dialog(), 0.000339);
  EXPECT_EQ(drawn_at(left() + 123, text_y(3)), "  3.39 cm²"_cp);
  EXPECT_EQ(drawn_at(left() + 123, top() + 283), "  3.39 cm²"_cp) << "the sum";
  EXPECT_EQ(drawn_at(left() + 123, text_y(2)), "  0.00 cm²"_cp);
  EXPECT_EQ(Winlib_Kept_Setting("Set_Prop_Sheet_Edit_Float_Auto_Mode"),
            std::vector<double>{1});
}

TEST_F(BarAreaDialog, CancelReturnsMinusOneAndKeepsTheCounts) {
  type_count(3, "3");
  type_count(8, "2");
  queue("button 1");
  EXPECT_EQ(Edit_Bar_Area_Dialog(), -1);

  queue("button 2");
  // 0.000339 + 2·π·0.028²/4 = 0.000339 + 0.001232.
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Dialog(), 0.000339 + 0.001232);
  EXPECT_EQ(drawn_at(left() + 123, top() + 283), " 15.71 cm²"_cp);
}

TEST_F(BarAreaDialog, StepsStayBetween0And99) {
  const std::string up = std::to_string(left() + 13 + 30) + " " + std::to_string(field_y(0) + 3);
  const std::string down =
      std::to_string(left() + 13 + 30) + " " + std::to_string(field_y(0) + 17);
  queue("click " + down);  // already 0
  queue("click " + up);
  queue("click " + up);
  type_count(1, "250");  // beyond the steps' range: held at 99
  queue("button 2");
  // 2·π·0.006²/4 = 0.000057 and 99·π·0.008²/4 = 0.004976.
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Dialog(), 0.000057 + 0.004976);
  EXPECT_EQ(drawn_at(left() + 123, text_y(0)), "  0.57 cm²"_cp);
  EXPECT_EQ(drawn_at(left() + 123, text_y(1)), " 49.76 cm²"_cp);
}

TEST_F(BarAreaDialog, ReopensWhereTheUserMovedIt) {
  queue("press " + std::to_string(left() + 60) + " " + std::to_string(top() + 8));
  queue("release " + std::to_string(left() + 100) + " " + std::to_string(top() + 38));
  queue("button 2");
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Dialog(), 0);

  cx += 40;
  cy += 30;
  type_count(3, "1");
  queue("button 2");
  // π·0.012²/4 = 1.131e-4 m².
  EXPECT_DOUBLE_EQ(Edit_Bar_Area_Dialog(), 0.000113);
  EXPECT_EQ(drawn_at(left() + 123, text_y(3)), "  1.13 cm²"_cp) << "drawn at the new place";
}

TEST_F(BarAreaDialog, KeepsItsSizeInTheScreensCorner) {
  // Dragged far beyond the bottom right corner the sheet stops at the screen's edge; the
  // next call opens it there, 218 x 330, with its cancel picture 12 and 301 pixels in.
  queue("press " + std::to_string(left() + 60) + " " + std::to_string(top() + 8));
  queue("release " + std::to_string(left() + 2000) + " " + std::to_string(top() + 2000));
  queue("button 2");
  Edit_Bar_Area_Dialog();
  cx = NPIXEL_X - 1 - 108;
  cy = NPIXEL_Y - 1 - 164;
  queue("click " + std::to_string(left() + 12 + 4) + " " + std::to_string(top() + 301 + 4));
  EXPECT_EQ(Edit_Bar_Area_Dialog(), -1);
  EXPECT_EQ(drawn_at(NPIXEL_X - 218 + 123, NPIXEL_Y - 330 + 283), "  0.00 cm²"_cp);
}

}  // namespace
