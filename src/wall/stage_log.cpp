// The log window "Protokoll" of a stage calculation with its rows and progress bars (see
// stage_calc.h).
//
// Module state: the log window, the progress bar and the bars of the open window
// (wall_state.stage: log, bar, bars).
#include "wall/stage_calc.h"

#include <algorithm>
#include <cstddef>

#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "wall/stage_internal.h"

using namespace stage_detail;

namespace {

// The view area draws a text on its baseline. The first row stands above the progress bars
// with its baseline at its y: the 11 pixels the bars leave above the first bar hold no
// 12-pixel text placed by its top, whose descenders the bar would paint over. The rows from
// the step count on are placed by the top of their text, below the second bar (y 51 to 60):
// they go down by the ascent of the log's font (11 of its 12 pixels above the baseline).
constexpr int kTextAboveBaseline = 11;
constexpr int kBelowTheBars = 60;

}  // namespace

namespace stage_detail {

void log_row(const char* text) {
  const int y = state.log.row + (state.log.row >= kBelowTheBars ? kTextAboveBaseline : 0);
  if (state.log.slot >= 0)
    Add_Text_to_View_Area(state.log.slot, 20, y, text, 0x11000, BLACK_CI, 0);
  state.log.row += 20;
}

void open_log() {
  LogWindow& w = state.log;
  if (!w.centred) {
    w.cx = NPIXEL_X / 2;
    w.cy = NPIXEL_Y / 2;
    w.centred = true;
  }
  int x1 = w.cx - 300, y1 = w.cy - 150, x2 = w.cx + 299, y2 = w.cy + 149;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  w.cx = (x1 + x2 + 1) / 2;
  w.cy = (y1 + y2 + 1) / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Protokoll", 50, 1);
  const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 10, y2 - 20, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  w.slot = Define_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 20, 0, 0);
  Activate_Prop_Sheet();
  w.dx = w.dy = 0;
  Prop_Sheet_Displacement(&w.dx, &w.dy);
  w.row = 20;
  w.open = true;
  state.bars.clear();
}

void close_log() {
  LogWindow& w = state.log;
  if (!w.open) return;
  w.cx += w.dx;
  w.cy += w.dy;
  if (w.slot >= 0) Undefine_View_Area(w.slot);
  Undefine_Prop_Sheet();
  w.slot = -1;
  w.open = false;
  state.bars.clear();
}

void update_log() {
  if (state.log.slot >= 0) Update_View_Area(state.log.slot);
}

}  // namespace stage_detail

namespace {

// --- Progress bar --------------------------------------------------------------------------

void make_colours() {
  ProgressBar& b = state.bar;
  if (b.coloured) return;
  static constexpr int kGreen[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  // The blue ramp peaks at 280; the colour lookup holds it to 255.
  static constexpr int kBlue[10] = {139, 158, 178, 214, 237, 280, 237, 214, 178, 158};
  b.background = Nearest_RGB_Color(220, 220, 220);
  b.frame = Nearest_RGB_Color(120, 120, 120);
  b.red = Nearest_RGB_Color(255, 0, 0);
  for (int k = 0; k < 10; ++k) {
    b.shades[0][k] = Nearest_RGB_Color(0, kGreen[k], 0);
    b.shades[1][k] = Nearest_RGB_Color(0, 0, kBlue[k]);
    b.shades[2][k] = Nearest_RGB_Color(kGreen[k], kGreen[k], 0);
  }
  b.coloured = true;
}

// Background, frame and the red of the empty bar, then the fill of its last step.
void paint_bar(int x1, int y1, int, int, void* data) {
  const BarFill& f = *static_cast<const BarFill*>(data);
  const ProgressBar& b = state.bar;
  const int dx = x1 - (f.x1 - 1), dy = y1 - (f.y - 9);
  const int left = f.x1 + dx, right = f.x1 + f.width + dx, y = f.y + dy;
  pxFgc(b.background);
  pxRect(left, y - 9, right, y);
  pxFgc(b.frame);
  pxLine(left, y - 9, right, y - 9);
  pxLine(left, y, right, y);
  pxLine(right + 1, y - 9, right + 1, y);
  pxLine(left - 1, y - 9, left - 1, y);
  pxFgc(b.red);
  pxRect(left, y - 8, right, y - 1);
  if (f.position < 0) return;
  for (int k = 0; k < 10; ++k) {
    pxFgc(b.shades[static_cast<std::size_t>(f.set)][static_cast<std::size_t>(k)]);
    pxLine(left, y - 9 + k, left + f.position, y - 9 + k);
  }
}

// The bar of the log window at the current row, made on first use; null without a window.
BarFill* current_bar() {
  const ProgressBar& b = state.bar;
  if (state.log.slot < 0) return nullptr;
  for (BarFill& f : state.bars)
    if (f.y == b.y && f.x1 == b.x1) return &f;
  BarFill& f = state.bars.emplace_back(BarFill{b.x1, b.y, b.width});
  Add_Draw_Function_to_View_Area(state.log.slot, f.x1 - 1, f.y - 9, f.x1 + f.width + 1, f.y,
                                 &f, paint_bar);
  return &f;
}

// A bar drawn anew is empty.
void draw_bar() {
  if (BarFill* f = current_bar()) {
    f->width = state.bar.width;
    f->position = -1;
  }
  update_log();
}

}  // namespace

namespace stage_detail {

// The bar at row y (the first bar lies 20 pixels above the current one).
void step_bar_at(int y, int position, int colours) {
  const int keep = state.bar.y;
  state.bar.y = y;
  Step_Progress_Bar(position, colours);
  state.bar.y = keep;
}

}  // namespace stage_detail

void Draw_Progress_Bar(int x1, int y, int x2) {
  make_colours();
  state.bar.x1 = x1;
  state.bar.y = y;
  state.bar.width = x2 - x1;
  draw_bar();
}

void Step_Progress_Bar(int position, int colours) {
  make_colours();
  const ProgressBar& b = state.bar;
  if (position < 0) {
    draw_bar();
    return;
  }
  // A bar that overflows starts again from its left end.
  if (b.width > 0 && position > b.width) position = (position - 1) % b.width + 1;
  if (BarFill* f = current_bar()) {
    f->position = position;
    f->set = std::clamp(colours, 0, 2);
  }
  update_log();
}
