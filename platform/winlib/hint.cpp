// Window library: the hint of the element the mouse rests on (the comment set with
// Set_Comment_to_Button_PS), shown as a small framed box below the element.
//
// The hint is laid over the screen when it is shown (Present_Now) and saved (shots), never
// drawn into the virtual screen: what the program draws, saves and restores stays as it
// is, and the hint cannot be left behind by a sheet that saved the screen beneath it.
//
// Owns the element the mouse rests on (by handle on the innermost sheet), since when, its
// hint and whether it is shown; the screen file lays the hint over its image. Invariants:
// a hint is shown only while the mouse rests on its element; anything else the user does
// and every change of the sheets drops it (the sheet editor sees to that).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/winlib/internal.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the mouse rests on an element before its hint shows: long enough that moving
// across the button row shows none, short enough to be there when the user looks.
constexpr auto kRest = std::chrono::milliseconds(600);

// The look of the program's own page hints: a white box, its frame and its lines dark grey,
// the lines in the sheet font 12 pixels apart, 3 pixels inside the frame.
constexpr int kFont = 0x1000;
constexpr int kLineHeight = 12;
constexpr int kInside = 3;
constexpr double kFrame = 64 / 255.0;
// Space between the element and the box below (or above) it.
constexpr int kGap = 3;

struct Hint {
  int handle = 0;  // 0: the mouse rests on no element with a hint
  std::string text;  // code page 850, lines split at '\n'
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the element on the screen
  Clock::time_point since{};
  bool shown = false;
};

Hint& state() {
  static Hint h;
  return h;
}

void show() {
  state().shown = true;
  winlib_detail::Screen_Changed();
}

// Draws the box of the hint on cr (screen pixels): below the element, or above it where
// the screen ends, moved left where it would run past the right edge.
void draw(cairo_t* cr, const Hint& h, int screen_width, int screen_height) {
  const std::vector<std::string> lines = winlib_detail::Text_Lines(h.text);
  cairo_save(cr);
  winlib_detail::Use_Font(cr, kFont);
  double widest = 0;
  for (const std::string& line : lines) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, winlib_detail::Display_Text(line).c_str(), &ext);
    widest = std::max(widest, ext.x_advance);
  }
  const int w = static_cast<int>(std::ceil(widest)) + 2 * kInside;
  const int height = static_cast<int>(lines.size()) * kLineHeight + 2 * kInside;
  const int x = std::clamp(h.x1, 0, std::max(0, screen_width - w));
  int y = h.y2 + 1 + kGap;
  if (y + height > screen_height) y = std::max(0, h.y1 - kGap - height);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, w, height);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, kFrame, kFrame, kFrame);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, height - 1);
  cairo_stroke(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    cairo_move_to(cr, x + kInside, y + kLineHeight * static_cast<int>(k + 1));
    cairo_show_text(cr, winlib_detail::Display_Text(lines[k]).c_str());
  }
  cairo_restore(cr);
}

}  // namespace

namespace winlib_detail {

void Point_At_Hint(int handle, const std::string& text, int x1, int y1, int x2, int y2) {
  Hint& h = state();
  if (handle == h.handle && handle != 0) return;  // still resting on the same element
  Drop_Hint();
  if (handle == 0 || text.empty()) return;
  h.handle = handle;
  h.text = text;
  h.x1 = x1;
  h.y1 = y1;
  h.x2 = x2;
  h.y2 = y2;
  h.since = Clock::now();
}

void Drop_Hint() {
  Hint& h = state();
  if (h.shown) Screen_Changed();
  h.handle = 0;
  h.shown = false;
}

void Rest_On_Hint() {
  if (state().handle != 0 && !state().shown) show();
}

void Show_Hint_When_Due() {
  const Hint& h = state();
  if (h.handle == 0 || h.shown || !Winlib_Backend().Watched()) return;
  const auto left = h.since + kRest - Clock::now();
  if (left <= Clock::duration::zero()) return show();
  Wait_At_Most(static_cast<int>(
      std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

bool Hint_Shown() { return state().shown; }

void Draw_Hint(cairo_t* cr, int screen_width, int screen_height) {
  if (state().shown) draw(cr, state(), screen_width, screen_height);
}

void Reset_Hint() { state() = Hint{}; }

}  // namespace winlib_detail
