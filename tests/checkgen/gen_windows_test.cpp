// The list windows of the generation dialog: the slider's grouping pair, dragging entries
// between the windows of one page with the target sorted, and the mode page's windows
// becoming the modes of rows and groupings.
#include "checkgen/gen_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factor_structure.h"
#include "platform/winlib/winlib.h"

namespace {

// Windows 31 (ungrouped) at x 100, 32 (first grouping shown) at x 300, 21 (mode 3) at x 500;
// entry k of a window has its base line at y 116 + 16 k.
class GenWindows : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Einw* e = Action(1, 2, kCatWohn);
    for (int nr = 1; nr <= 3; ++nr) Make_Lastf(nr, e, nullptr, "LF");
    Make_Imperf(1, 1, "Schief");
    Publish_Einw_Tables(0);
    Alloc_Gen_Lists();
    Set_Gen_Window(31, 100, 100, 250, 300);
    Set_Gen_Window(32, 300, 100, 450, 300);
    Set_Gen_Window(21, 500, 100, 650, 300);
  }
  // Presses on entry k of the window at x and lets go at (to_x, 150).
  static int Drag(int code, int x, int k, int to_x) {
    const int y = 116 + 16 * k - 3;
    for (const std::string& line :
         {"press " + std::to_string(x + 30) + " " + std::to_string(y),
          "move " + std::to_string(to_x) + " 140", "release " + std::to_string(to_x) + " 150"})
      EXPECT_TRUE(Winlib_Queue(line));
    GetZEPMessage(ZEP_MSG_LEFT_DOWN, nullptr);
    return Drag_Gen_Entry(code);
  }
  static std::vector<int> Rows(const std::vector<GenRef>& list) {
    std::vector<int> rows;
    for (const GenRef& r : list) rows.push_back(10 * r.kind + r.row);
    return rows;
  }
};

TEST_F(GenWindows, SliderChoosesTheGroupingPair) {
  const struct {
    int position, pair;
  } kCases[] = {{0, 0}, {349, 0}, {350, 1}, {3600, 7}, {4000, 7}};
  for (const auto& c : kCases) {
    Set_Grouping_Pair(c.position);
    EXPECT_EQ(Gen_Grouping_Pair, c.pair) << c.position;
  }
  Set_Grouping_Pair(3600);  // groupings 8 and 9
  EXPECT_EQ(Gen_Window_List(32), &Gen_Grouping_Lists[7]);
  EXPECT_EQ(Gen_Window_List(33), &Gen_Grouping_Lists[8]);
}

// Load case 3, the imperfection and load case 1 dropped into the grouping: kept as load
// cases by row, then the imperfection; the source closes up. A drop on the other page's
// window or outside every window changes nothing.
TEST_F(GenWindows, DroppedEntriesAreAppendedAndSorted) {
  EXPECT_EQ(Drag(31, 100, 2, 350), 1);
  EXPECT_EQ(Drag(31, 100, 2, 350), 1);  // the imperfection moved up to entry 2
  EXPECT_EQ(Drag(31, 100, 0, 350), 1);
  EXPECT_EQ(Rows(Gen_Grouping_Lists[0]), (std::vector<int>{20, 22, 30}));
  EXPECT_EQ(Rows(Gen_Ungrouped_List), std::vector<int>{21});
  EXPECT_EQ(Drag(31, 100, 0, 550), 0);
  EXPECT_EQ(Drag(31, 100, 0, 800), 0);
  EXPECT_EQ(Drag(31, 100, 5, 350), 0);  // no entry there
  EXPECT_EQ(Rows(Gen_Ungrouped_List), std::vector<int>{21});
}

// A grouping moved into the mode-2 window takes its members with it; an ungrouped load
// case moved into mode 1 acts favourably only.
TEST_F(GenWindows, ModeWindowsBecomeTheModes) {
  Gen_Grouping_Lists[0] = {{2, 0}, {2, 2}};
  Gen_Ungrouped_List = {{2, 1}, {3, 0}};
  Gen_Mode_Lists[2] = {{1, 0}, {3, 0}};
  Gen_Mode_Lists[1] = {};
  Gen_Mode_Lists[0] = {{2, 1}};
  Apply_Window_Modes();
  EXPECT_EQ(Rows(Gen_Mode_Lists[2]), (std::vector<int>{10, 30}));
  Gen_Mode_Lists[2] = {{3, 0}};
  Gen_Mode_Lists[1] = {{1, 0}};
  Apply_Window_Modes();
  EXPECT_EQ(Gen_Groupings[0].mode, 2);
  EXPECT_EQ(Lastf_Rows[0].work[kLastfWorkMode], 2);
  EXPECT_EQ(Lastf_Rows[2].work[kLastfWorkMode], 2);
  EXPECT_EQ(Lastf_Rows[2].work[kLastfWorkGrouping], 1);
  EXPECT_EQ(Lastf_Rows[1].work[kLastfWorkMode], 1);
  EXPECT_EQ(Lastf_Rows[1].work[kLastfWorkGrouping], 0);
  EXPECT_EQ(Rows(Gen_Mode_Lists[1]), std::vector<int>{10});
  EXPECT_EQ(Rows(Gen_Mode_Lists[0]), std::vector<int>{21});
}

}  // namespace
