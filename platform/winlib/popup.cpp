// Window library: the frame, colours and place that the pop-ups share (see popup.h).
//
// Owns no state.
#include "platform/winlib/popup.h"

#include <algorithm>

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

}  // namespace winlib_detail
