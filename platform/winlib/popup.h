// Window library: what the pop-ups share (the menu of menu.cpp and the special-character
// chooser of chooser.cpp): their colours, their frame with its shadow, their place on the
// screen and their event loop.
//
// Pop-ups draw straight onto the virtual screen in the library's own colours, so that the
// program's colour, font and viewport stay untouched. Owns no state.
#pragma once

#include <functional>

#include <cairo.h>

#include "platform/winlib/backend.h"

namespace winlib_detail {

struct Popup_Colour {
  double r, g, b;
};
inline constexpr Popup_Colour kPopupFace{240 / 255.0, 240 / 255.0, 240 / 255.0};
inline constexpr Popup_Colour kPopupFrame{128 / 255.0, 128 / 255.0, 128 / 255.0};
inline constexpr Popup_Colour kPopupShadow{64 / 255.0, 64 / 255.0, 64 / 255.0};
inline constexpr Popup_Colour kPopupInk{0, 0, 0};
inline constexpr Popup_Colour kPopupGrey{150 / 255.0, 150 / 255.0, 150 / 255.0};
inline constexpr Popup_Colour kPopupSelect{49 / 255.0, 106 / 255.0, 197 / 255.0};
inline constexpr Popup_Colour kPopupOnSelect{1, 1, 1};
// The shadow lies this many pixels below and right of the frame.
inline constexpr int kPopupShadowWidth = 3;

void Popup_Set_Colour(cairo_t* cr, Popup_Colour c);
// Fills the pixels from (x1, y1) to (x2, y2), both corners included.
void Popup_Fill(cairo_t* cr, int x1, int y1, int x2, int y2, Popup_Colour c);
// The shadow, the one-pixel frame from (x1, y1) to (x2, y2) and the face inside it.
void Popup_Frame(cairo_t* cr, int x1, int y1, int x2, int y2);
// The top left corner for a pop-up of width x height pixels wanted at (x, y): moved as far
// as needed for it and its shadow to lie wholly on the screen; one larger than the screen
// keeps its top left at the screen's.
void Popup_Place(int width, int height, int* x, int* y);

// What a pop-up lends to the shared event loop. Items are numbered by the pop-up; `none`
// stands for no item (and is the result of closing without a choice).
struct Popup_Choice {
  int none;
  std::function<int(int x, int y)> item_at;        // the item under a point, or none
  std::function<bool(int x, int y)> on_popup;      // inside the pop-up's frame
  std::function<void(int hot)> draw;               // the pop-up with this item highlighted
  std::function<bool(int x, int y)> closes;        // a close box under the point (optional)
  // Keys and the events only this pop-up knows. It takes what it handles: true with
  // *hot set to go on with that highlight, false with *result set to end. Unhandled
  // events end the pop-up with none and stay queued.
  std::function<bool(const WinlibEvent& ev, int* hot, int* result)> other;
};

// Shows a pop-up over (x1, y1)-(x2, y2) and its shadow and runs it until it ends: a left
// click (or a press and a release) on an item chooses it, a click outside or the end of
// the events closes with none. What lay beneath is put back and shown, and no button the
// pop-up took stays down. The chosen item, or none.
int Popup_Run(int x1, int y1, int x2, int y2, const Popup_Choice& choice);

}  // namespace winlib_detail
