// The result plot panel: the placeholder of out-of-date results, the layout of the item
// stack, the dotted frames (in phase while scrolling) and which callbacks are called.
#include "checkengine/result_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "grey_screen.h"

namespace {

// The panel's rectangle and its item area (6 units in from the sides).
constexpr int X0 = 100, Y0 = 50, X1 = 400, Y1 = 250;
constexpr int Left = X0 + 6, Right = X1 - 6;

struct Call {
  int item, x0, y0, x1, y1;
};
std::vector<Call> calls;
int heights_asked = 0;

void record(int x0, int y0, int x1, int y1, ResultPanelItem* item) {
  calls.push_back({*static_cast<int*>(item->user), x0, y0, x1, y1});
}
int height_30(ResultPanelItem*) {
  ++heights_asked;
  return 30;
}

class ResultPanelTest : public GreyScreenTest {
 protected:
  void SetUp() override {
    GreyScreenTest::SetUp();
    calls.clear();
    heights_asked = 0;
  }

  ResultPanelItem item(int visibility, int height, ResultItemHeightFn height_of = nullptr) {
    ids_.push_back(static_cast<int>(ids_.size()));
    return ResultPanelItem{visibility, height, record, height_of, -1, -1, nullptr};
  }
  // Items get their ids (0, 1, ...) in the order made; call once all are in the vector.
  ResultPanel panel(std::vector<ResultPanelItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) items[i].user = &ids_[i];
    return ResultPanel{items.data(), static_cast<int>(items.size()), nullptr, nullptr, -1};
  }

 private:
  std::vector<int> ids_ = std::vector<int>();
};

// Out of date: whatever the pane showed (the grey screen here stands for the old figures) is
// cleared; the pane holds the framed notice alone.
TEST_F(ResultPanelTest, OutOfDateClearsThePaneForTheOutlineAndTheCentredNotice) {
  std::vector<ResultPanelItem> items;
  items.push_back(item(1, 40));
  ResultPanel p = panel(items);
  // 28 bytes drawn: the text routine's answer.
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 0, X0, Y0, X1 + 1, Y1 + 1, 1), 28);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(p.content_height, -1);  // no layout
  EXPECT_EQ(Winlib_Pixel(X0, Y0), kWhite);
  EXPECT_EQ(Winlib_Pixel(X1 + 1, Y1 + 1), kWhite);
  EXPECT_EQ(Winlib_Pixel(X0 + 10, Y0 + 10), kWhite);  // the old figures are gone
  EXPECT_EQ(Winlib_Pixel(X1 - 10, Y1 - 10), kWhite);
  EXPECT_EQ(Winlib_Pixel(X1 + 2, Y1 + 2), kGrey);  // nothing beyond the pane
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  EXPECT_NE(vx1 - vx0, X1 + 1 - X0) << "the viewport is given back";
  ASSERT_EQ(Winlib_Drawn_Texts().size(), 1u);
  const WinlibDrawnText& t = Winlib_Drawn_Texts()[0];
  EXPECT_EQ(t.text, std::string("neue Berechnung erforderlich"_cp));
  // Centred on the truncated middle (250.5, 150.5) -> (250, 150).
  const int w = pxQTxX(t.text.c_str(), -1, nullptr, nullptr);
  EXPECT_NEAR(t.x + w / 2.0, 250.5, 1.0);
  EXPECT_GT(t.y, 150);
  EXPECT_LT(t.y, 160);
}

TEST_F(ResultPanelTest, LayoutStacksVisibleItemsWithGapsAndSkipsEmptyOnes) {
  std::vector<ResultPanelItem> items;
  items.push_back(item(1, 40));
  items.push_back(item(0, 99, height_30));  // hidden with a height callback: height 0
  items.push_back(item(1, 0));              // no room, no gap, not drawn
  items.push_back(item(-1, 5, height_30));  // the callback's height wins
  items.push_back(item(1, 20));
  ResultPanel p = panel(items);
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 0, X0, Y0, X1, Y1, 0), 1);
  EXPECT_EQ(heights_asked, 1);
  struct Want {
    int height, top, bottom;
  };
  const Want want[] = {{40, 6, 46}, {0, -1, -1}, {0, 52, 52}, {30, 52, 82}, {20, 88, 108}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items[i].height, want[i].height) << i;
    EXPECT_EQ(items[i].top, want[i].top) << i;
    EXPECT_EQ(items[i].bottom, want[i].bottom) << i;
  }
  EXPECT_EQ(p.content_height, 114);
  ASSERT_EQ(calls.size(), 3u);
  const Call expected[] = {{0, Left, 56, Right, 96}, {3, Left, 102, Right, 132},
                           {4, Left, 138, Right, 158}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].item, expected[i].item);
    EXPECT_EQ(calls[i].x0, expected[i].x0);
    EXPECT_EQ(calls[i].y0, expected[i].y0);
    EXPECT_EQ(calls[i].x1, expected[i].x1);
    EXPECT_EQ(calls[i].y1, expected[i].y1);
  }
  // The white background, and the dotted frame of the first item: top and bottom lines
  // 0x11111111 (every fourth pixel from the fourth), sides 0x88888888 (from the first).
  EXPECT_EQ(Winlib_Pixel(X0 + 2, Y0 + 2), kWhite);
  for (int k = 1; k < 12; ++k) {
    EXPECT_EQ(Winlib_Pixel(Left + k, 56), k % 4 == 3 ? kBlack : kWhite) << k;
    EXPECT_EQ(Winlib_Pixel(Left + k, 96), k % 4 == 3 ? kBlack : kWhite) << k;
    EXPECT_EQ(Winlib_Pixel(Left, 56 + k), k % 4 == 0 ? kBlack : kWhite) << k;
    EXPECT_EQ(Winlib_Pixel(Right, 56 + k), k % 4 == 0 ? kBlack : kWhite) << k;
  }
}

TEST_F(ResultPanelTest, AllHiddenGivesContentHeightSixAndOnlyTheBackground) {
  std::vector<ResultPanelItem> items;
  items.push_back(item(0, 40));
  items.push_back(item(0, 0, height_30));
  ResultPanel p = panel(items);
  Draw_Result_Panel(&p, 0, 0, X0, Y0, X1, Y1, 0);
  EXPECT_EQ(p.content_height, 6);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(heights_asked, 0);
  for (int y = Y0; y <= Y1; y += 3)
    for (int x = X0; x <= X1; x += 3) ASSERT_EQ(Winlib_Pixel(x, y), kWhite) << x << "," << y;
  EXPECT_EQ(Winlib_Pixel(X0 - 1, Y0), kGrey);
}

TEST_F(ResultPanelTest, SideDotsStayInPhaseWhenTheTopIsScrolledAway) {
  // The item's top in the window is 56 - scroll; the dots of its sides stand every fourth
  // pixel from that top whether or not the top itself is inside the rectangle.
  for (int scroll = 0; scroll <= 17; ++scroll) {
    SetUp();
    std::vector<ResultPanelItem> items;
    items.push_back(item(1, 150));
    ResultPanel p = panel(items);
    Draw_Result_Panel(&p, 0, scroll, X0, Y0, X1, Y1, 0);
    const int t = 56 - scroll;
    for (int y = std::max(t, Y0); y < std::max(t, Y0) + 12; ++y)
      EXPECT_EQ(Winlib_Pixel(Left, y), (y - t) % 4 == 0 ? kBlack : kWhite)
          << "scroll " << scroll << " y " << y;
    // The top line only while the top lies inside the rectangle.
    EXPECT_EQ(Winlib_Pixel(Left + 3, std::max(t, Y0)), t >= Y0 ? kBlack : kWhite)
        << "scroll " << scroll;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].y0, t);
    calls.clear();
  }
}

TEST_F(ResultPanelTest, ItemsOutOfViewAreSkippedUnlessNegative) {
  std::vector<ResultPanelItem> items;
  items.push_back(item(1, 100));   // 6..106
  items.push_back(item(-1, 100));  // 112..212
  items.push_back(item(1, 100));   // 218..318
  items.push_back(item(-1, 100));  // 324..424
  ResultPanel p = panel(items);
  // Scrolled by 150 the window shows panel 150..350: the first item lies above, the
  // fourth partly inside. A short rectangle (height 60) shows 150..210 only.
  Draw_Result_Panel(&p, 0, 150, X0, Y0, X1, Y0 + 60, 0);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].item, 1);
  EXPECT_EQ(calls[1].item, 3);
  // The negative item below the rectangle gets its out-of-view area, but no frame.
  EXPECT_EQ(calls[1].y0, 324 + Y0 - 150);
  EXPECT_EQ(calls[1].y1, 424 + Y0 - 150);
  EXPECT_EQ(Winlib_Pixel(Left + 3, Y0 + 60 + 1), kGrey);
  for (int y = Y0 + 61; y < Y0 + 70; ++y) EXPECT_EQ(Winlib_Pixel(Left, y), kGrey) << y;
}

// On a turned pane (the rotation the program sets, flags 0x1400) the stack runs from left
// to right and the horizontal scroll position moves along it; each callback gets its area
// on the screen, the full height of the pane less the gaps. The out-of-date placeholder
// and the empty panel keep their outline on the rectangle itself.
TEST_F(ResultPanelTest, TurnedPaneStandsTheItemsSideBySideAndScrollsHorizontally) {
  PxRotation turned;
  pxUnitRotation(&turned);
  turned.flags |= 0x1400;
  pxSRotation(&turned);
  std::vector<ResultPanelItem> items;
  items.push_back(item(1, 100));  // panel 6..106
  items.push_back(item(1, 100));  // 112..212
  items.push_back(item(1, 100));  // 218..318
  ResultPanel p = panel(items);
  struct Case {
    int scroll_x;
    std::vector<Call> want;  // the callbacks, in screen coordinates
  };
  const Case cases[] = {
      // 300 wide: the first two items and the third's first 82 columns.
      {0, {{0, X0 + 6, Y0 + 6, X0 + 106, Y1 - 6},
           {1, X0 + 112, Y0 + 6, X0 + 212, Y1 - 6},
           {2, X0 + 218, Y0 + 6, X0 + 318, Y1 - 6}}},
      // Scrolled by 150: the first item lies left of the pane, the third wholly inside.
      {150, {{1, X0 + 112 - 150, Y0 + 6, X0 + 212 - 150, Y1 - 6},
             {2, X0 + 218 - 150, Y0 + 6, X0 + 318 - 150, Y1 - 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll_x);
    calls.clear();
    // A vertical scroll position does not move a turned pane.
    EXPECT_EQ(Draw_Result_Panel(&p, c.scroll_x, 77, X0, Y0, X1, Y1, 0), 1);
    ASSERT_EQ(calls.size(), c.want.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].item, c.want[i].item);
      EXPECT_EQ(calls[i].x0, c.want[i].x0);
      EXPECT_EQ(calls[i].y0, c.want[i].y0);
      EXPECT_EQ(calls[i].x1, c.want[i].x1);
      EXPECT_EQ(calls[i].y1, c.want[i].y1);
    }
  }
  // The dotted frame of the third item, scrolled by 150: its left side is the column
  // X0 + 68 (the unturned top line, 0x11111111: every fourth pixel from the fourth), its top
  // the row Y0 + 6 (an unturned side, 0x88888888: from the first).
  for (int k = 1; k < 12; ++k) {
    EXPECT_EQ(Winlib_Pixel(X0 + 68, Y0 + 6 + k), k % 4 == 3 ? kBlack : kWhite) << k;
    EXPECT_EQ(Winlib_Pixel(X0 + 68 + k, Y0 + 6), k % 4 == 0 ? kBlack : kWhite) << k;
  }
  EXPECT_EQ(Winlib_Pixel(X0 - 1, Y0 + 20), kGrey);  // nothing left of the pane

  calls.clear();
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 0, X0, Y0, X1, Y1 + 30, 1), 28);
  EXPECT_EQ(Winlib_Pixel(X1, Y1 + 30), kWhite);
  EXPECT_EQ(Winlib_Pixel(X0 + 20, Y1 + 30), kWhite);
  EXPECT_EQ(Winlib_Pixel(Y0 + 20, X0), kGrey);  // not the rectangle with its axes exchanged
  EXPECT_TRUE(calls.empty());
}

int before_no(ResultPanel*, int, int, int, int, int) { return 0; }
int after_seven(ResultPanel* p, int scroll, int x0, int y0, int x1, int y1) {
  calls.push_back({p->content_height, scroll, x0, y0, x1 + y1});
  return 7;
}

TEST_F(ResultPanelTest, CallbacksDecideTheDrawingAndTheViewportIsGivenBack) {
  std::vector<ResultPanelItem> items;
  items.push_back(item(1, 40));
  ResultPanel p = panel(items);
  pxView(10, 20, 500, 600);

  // No panel, or the before-draw callback says no: the outline only, answer 0.
  EXPECT_EQ(Draw_Result_Panel(nullptr, 0, 0, X0, Y0, X1, Y1, 0), 0);
  p.before_draw = before_no;
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 0, X0, Y0, X1, Y1, 0), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Winlib_Pixel(X0, Y0 + 10), kWhite);
  EXPECT_EQ(Winlib_Pixel(X0 + 10, Y0 + 10), kGrey);

  p.before_draw = nullptr;
  p.after_draw = after_seven;
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 12, X0, Y0, X1, Y1, 0), 7);
  ASSERT_EQ(calls.size(), 2u);  // the item, then the after-draw callback
  EXPECT_EQ(calls[1].item, 52);  // content height
  EXPECT_EQ(calls[1].x0, 12);    // scroll offset
  EXPECT_EQ(calls[1].y0, X0);
  EXPECT_EQ(calls[1].y1, X1 + Y1);
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(v[0], 10);
  EXPECT_EQ(v[1], 20);
  EXPECT_EQ(v[2], 500);
  EXPECT_EQ(v[3], 600);
}

}  // namespace
