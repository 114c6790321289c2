// The result plot panel (see result_panel.h): layout, background, the dotted item frames,
// clipping to the rectangle and the items' own drawing.
//
// All geometry is worked out in unturned window coordinates (the rectangle and the scroll
// position turned back through the window's rotation) and drawn through the turning
// primitives; each item's callback gets its area turned onto the window.
#include "checkengine/result_panel.h"

#include <algorithm>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

constexpr int kGap = Result_Panel_Gap;
constexpr unsigned kTopBottomPattern = 0x11111111u;
constexpr unsigned kSidePattern = 0x88888888u;

struct Viewport {
  int x1, y1, x2, y2;
  Viewport() { pxQVwp(&x1, &y1, &x2, &y2); }
  void give_back() const { pxView(x1, y1, x2, y2); }
};

// The outline of the pane's rectangle, which is given in window coordinates.
void outline(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

void layout(ResultPanel* panel) {
  int y = kGap;
  for (int i = 0; i < panel->item_count; ++i) {
    ResultPanelItem& item = panel->items[i];
    if (item.visibility != 0) {
      if (item.height_of) item.height = item.height_of(&item);
      item.top = y;
      item.bottom = y + item.height;
      if (item.height > 0) y += item.height + kGap;
    } else if (item.height_of) {
      item.height = 0;
    }
  }
  panel->content_height = y;
}

void call_item(ResultPanelItem* item, int x0, int t, int x1, int b) {
  if (!item->draw) return;
  pxRotateRect(&x0, &t, &x1, &b);
  item->draw(x0, t, x1, b, item);
}

// The dotted frame of an item whose top t and bottom b (window coordinates) overlap the
// rectangle from top to bottom.
void frame_item(int left, int right, int t, int b, int top, int bottom) {
  pxFgc(BLACK_CI);
  unsigned side = kSidePattern;
  if (t >= top) {
    pxSULn(kTopBottomPattern);
    pxRotLine(left, t, right, t);
  } else {
    // The sides start at the rectangle's top: shift the pattern so that its dots stay where
    // they would stand had the sides been drawn from the item's top.
    side = kSidePattern << ((top - t) % 8);
    side |= side >> 8;
  }
  if (b <= bottom) {
    pxSULn(kTopBottomPattern);
    pxRotLine(left, b, right, b);
  }
  const int from = std::max(t, top);
  if (b >= from) {
    pxSULn(side);
    pxRotLine(left, from, left, b);
    pxRotLine(right, from, right, b);
  }
  pxSLn(0);
}

}  // namespace

int Draw_Result_Panel(ResultPanel* panel, int scroll_x, int scroll_y, int x0, int y0, int x1,
                      int y1, int out_of_date) {
  if (out_of_date) {
    // The pane is drawn over directly (not only by the library's repaint, which clears
    // first): the figures of the old calculation must go before the placeholder stands.
    const Viewport kept;
    pxView(x0, y0, x1, y1);
    pxFgc(WHITE_CI);
    pxRect(x0, y0, x1, y1);
    outline(x0, y0, x1, y1);
    pxFgc(BLACK_CI);
    const int cx = static_cast<int>((x0 + x1) * 0.5), cy = static_cast<int>((y0 + y1) * 0.5);
    const int drawn = pxBTxt(cx, cy, cx, cy, "neue Berechnung erforderlich"_cp, 28, 210);
    kept.give_back();
    return drawn;
  }

  int sx0 = 0, sy0 = 0, sx1 = scroll_x, sy1 = scroll_y;
  pxInvRotateRect(&sx0, &sy0, &sx1, &sy1);
  const int scroll = sy1 - sy0;

  if (!panel || (panel->before_draw && panel->before_draw(panel, scroll, x0, y0, x1, y1) == 0)) {
    const Viewport kept;
    pxView(x0, y0, x1, y1);
    pxFgc(WHITE_CI);
    outline(x0, y0, x1, y1);
    kept.give_back();
    return 0;
  }

  layout(panel);

  const Viewport kept;
  pxView(x0, y0, x1, y1);
  int rx0 = x0, ry0 = y0, rx1 = x1, ry1 = y1;
  pxInvRotateRect(&rx0, &ry0, &rx1, &ry1);
  pxFgc(WHITE_CI);
  pxRotRect(rx0, ry0, rx1, ry1);
  const int top = std::min(ry0, ry1), bottom = std::max(ry0, ry1);
  const int left = std::min(rx0, rx1) + kGap, right = std::max(rx0, rx1) - kGap;
  const int shift = top - scroll;

  for (int i = 0; i < panel->item_count; ++i) {
    ResultPanelItem& item = panel->items[i];
    if (item.visibility == 0 || item.height <= 0) continue;
    const int t = item.top + shift, b = item.bottom + shift;
    if (b < top || t > bottom) {
      if (item.visibility < 0) call_item(&item, left, t, right, b);
      continue;
    }
    frame_item(left, right, t, b, top, bottom);
    call_item(&item, left, t, right, b);
  }

  kept.give_back();
  if (panel->after_draw) return panel->after_draw(panel, scroll, x0, y0, x1, y1);
  return 1;
}
