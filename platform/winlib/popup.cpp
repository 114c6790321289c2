// Window library: the frame, colours, place and event loop that the pop-ups share (see
// popup.h).
//
// Owns no state.
#include "platform/winlib/popup.h"

#include <algorithm>

#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"

namespace winlib_detail {

void Popup_Set_Colour(cairo_t* cr, Popup_Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void Popup_Fill(cairo_t* cr, int x1, int y1, int x2, int y2, Popup_Colour c) {
  Popup_Set_Colour(cr, c);
  cairo_rectangle(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
}

void Popup_Frame(cairo_t* cr, int x1, int y1, int x2, int y2) {
  constexpr int s = kPopupShadowWidth;
  Popup_Fill(cr, x1 + s, y2 + 1, x2 + s, y2 + s, kPopupShadow);
  Popup_Fill(cr, x2 + 1, y1 + s, x2 + s, y2, kPopupShadow);
  Popup_Fill(cr, x1, y1, x2, y2, kPopupFrame);
  Popup_Fill(cr, x1 + 1, y1 + 1, x2 - 1, y2 - 1, kPopupFace);
}

void Popup_Place(int width, int height, int* x, int* y) {
  cairo_surface_t* surface = Surface();
  const int screen_w = cairo_image_surface_get_width(surface);
  const int screen_h = cairo_image_surface_get_height(surface);
  *x = std::max(0, std::min(*x, screen_w - width - kPopupShadowWidth));
  *y = std::max(0, std::min(*y, screen_h - height - kPopupShadowWidth));
}

namespace {

// The loop of a shown pop-up; took_left tells whether it took a press of the left button.
int choose(const Popup_Choice& c, bool* took_left) {
  int hot = c.item_at(M_XPOS, M_YPOS);
  bool armed = false;  // a release over an item chooses it
  c.draw(hot);
  const auto highlight = [&](int item) {
    if (item == hot) return;
    hot = item;
    c.draw(hot);
  };
  const auto closes = [&](int x, int y) { return c.closes && c.closes(x, y); };
  for (;;) {
    Run_Tickers();
    Take_Shots();
    WinlibEvent ev;
    if (!Winlib_Peek_Event(&ev)) {
      if (Winlib_Backend().Watched() && Winlib_Backend().Pump(true)) continue;
      return c.none;
    }
    switch (ev.kind) {
      case WinlibEvent::Pause: Winlib_Take_Event(&ev); continue;
      case WinlibEvent::Move:
        Winlib_Take_Event(&ev);
        Apply_Mouse_Event(ev);
        armed = armed || Mouse_Held();
        highlight(c.item_at(M_XPOS, M_YPOS));
        continue;
      case WinlibEvent::Click:
      case WinlibEvent::Press:
      case WinlibEvent::RightClick:
        Winlib_Take_Event(&ev);
        if (!c.on_popup(ev.x, ev.y)) {
          Place_Mouse(ev.x, ev.y);
          return c.none;
        }
        if (ev.kind == WinlibEvent::RightClick) continue;
        Apply_Mouse_Event(ev);
        *took_left = true;
        if (ev.kind == WinlibEvent::Click && closes(ev.x, ev.y)) return c.none;
        highlight(c.item_at(M_XPOS, M_YPOS));
        if (ev.kind == WinlibEvent::Click && hot != c.none) return hot;
        armed = ev.kind == WinlibEvent::Press;
        continue;
      case WinlibEvent::Release:
        Winlib_Take_Event(&ev);
        Apply_Mouse_Event(ev);
        if (armed && closes(M_XPOS, M_YPOS)) return c.none;
        highlight(c.item_at(M_XPOS, M_YPOS));
        if (armed && hot != c.none) return hot;
        armed = false;
        continue;
      default: {
        int next = hot, result = c.none;
        if (!c.other || !c.other(ev, &next, &result)) return result;
        highlight(next);
        continue;
      }
    }
  }
}

}  // namespace

int Popup_Run(int x1, int y1, int x2, int y2, const Popup_Choice& choice) {
  const int saved =
      Save_Screen_Rectangle(x1, y1, x2 + kPopupShadowWidth, y2 + kPopupShadowWidth);
  bool took_left = false;
  const int chosen = choose(choice, &took_left);
  Restore_Screen_Rectangle(saved);
  Present_Now();
  // The clicks on the pop-up were its own: the program does not see them as its own.
  if (took_left && M_LEFT) Apply_Mouse_Event({WinlibEvent::Release, 0, M_XPOS, M_YPOS, {}});
  M_RIGHT = 0;
  return chosen;
}

}  // namespace winlib_detail
