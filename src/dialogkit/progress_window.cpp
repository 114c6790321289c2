// Progress window and wait box (see progress_window.h).
//
// Owns the window's module state. The window is a sheet with one view area; every change of
// a row clears the area and draws the rows again as items, so the area repaints itself.
#include "dialogkit/progress_window.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/messages.h"
#include "dialogkit/busy_animation.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

struct Row {
  char text[100] = {};
  int maximum = 0;
  int current = 0;
};

struct State {
  ProgressWindow* open = nullptr;
  bool enabled = true;
  Row rows[kProgressRows];
  bool centred = false;
  int cx = 0, cy = 0;
  int bar = 0, background = 0;
  int area = -1;
  int width = 200;
  bool wait_shown = false;
  int wait_strip = 0;  // the screen under the step strip, kept while the box is shown
};

State& state() {
  static State s;
  return s;
}

bool valid(int row) { return row >= 0 && row < kProgressRows; }

void draw_row(const State& s, int i, int W) {
  const ProgressWindow& r = *s.open;
  const Row& row = s.rows[i];
  const int y = 30 + 47 * i;
  const bool live = row.maximum > 0;
  Set_Drawing_Font(4096);
  Set_Drawing_Colour(live ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
  Draw_Text(20, y, r.row[i].label, nullptr);
  if (!live) {
    Set_Drawing_Background(Nearest_RGB_Color(225, 225, 225));
    Draw_Box(22, y + 9, W - 42, y + 20);
    Set_Drawing_Colour(Nearest_RGB_Color(80, 80, 80));
    Draw_Frame(22, y + 9, W - 42, y + 20);
    return;
  }
  if (row.text[0]) {
    Set_Drawing_Font(4098);
    Draw_Text_Aligned((W - 60) / 2 + 20, y, row.text, 2, 4, nullptr);
  }
  char counter[64];
  std::snprintf(counter, sizeof counter, r.row[i].maximal ? "%d von maximal %d" : "%d von %d",
                row.current, row.maximum);
  Set_Drawing_Font(0);
  Set_Drawing_Colour(BLACK_CI);
  Draw_Text_Aligned(W - 40, y, counter, 2, 1, nullptr);
  Set_Drawing_Background(Nearest_RGB_Color(255, 255, 225));
  Draw_Box(20, y + 7, W - 40, y + 22);
  Draw_Frame(20, y + 7, W - 40, y + 22);
  const int length =
      int(std::lround(double(row.current) / double(row.maximum) * double(W - 64)));
  // Seven boxes, each a shade lighter and a pixel narrower, so that the bar looks rounded.
  for (int j = 0; j < 7 && length > 0; ++j) {
    Set_Drawing_Background(j == 0 ? s.bar : Shade_Colour(s.bar, 10.0 * j));
    Draw_Box(22, y + 9 + j, 22 + length, y + 20 - j);
  }
}

void redraw() {
  State& s = state();
  if (!s.open || !s.enabled || s.area < 0) return;
  Clear_View_Area(s.area);
  Select_Drawing_Area(s.area);
  Set_View_Area_Colour(s.area, s.background);
  const int rows = std::clamp(s.open->rows, 0, kProgressRows);
  for (int i = 0; i < rows; ++i) draw_row(s, i, s.width);
  Update_View_Area(s.area);
}

void show_wait_text(const char* text) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  pxFgc(GetZEPColor(-1));
  pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
  pxFgc(BLACK_CI);
  pxSFnt(4098);
  pxBTxt(cx - 131, cy + 47, cx + 123, cy + 59, text ? text : "", -1, 210);
  pxFlsh();
}

}  // namespace

void Progress_Enable() { state().enabled = true; }
void Progress_Disable() { state().enabled = false; }

void Progress_Init_Record(ProgressWindow* record, int rows) {
  if (!record) return;
  record->title[0] = record->text[0] = '\0';
  record->width = -1;
  record->rows = rows;
  for (ProgressRow& r : record->row) r = ProgressRow{};
}

int Progress_Is_Open() { return state().open && state().enabled ? 1 : 0; }

void Progress_Open(ProgressWindow* record) {
  State& s = state();
  if (!s.enabled || !record) return;
  s.bar = Nearest_RGB_Color(0, 88, 176);
  s.background = Nearest_RGB_Color(233, 240, 245);
  for (int i = 0; i < kProgressRows; ++i)
    s.rows[i] = Row{{}, i < record->rows ? record->row[i].maximum : 0, 0};
  if (!s.centred) {
    s.cx = NPIXEL_X / 2;
    s.cy = NPIXEL_Y / 2;
    s.centred = true;
  }
  const int w = std::clamp(record->width, 200, std::max(200, NPIXEL_X - 44));
  const int h = std::min(std::clamp(record->rows, 0, kProgressRows) * 48 + 31, NPIXEL_Y - 87);
  int left = s.cx - (w + 14) / 2, top = s.cy - (h + 42) / 2;
  int right = left + w + 13, bottom = top + h + 41;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  s.cx = (left + right) / 2;
  s.cy = (top + bottom) / 2;
  s.width = w;
  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, record->title, 40, 1);
  s.area = Define_Scrollable_View_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  s.open = record;
  redraw();
}

void Progress_Set_Text(int row, const char* text) {
  if (!valid(row)) return;
  std::snprintf(state().rows[row].text, sizeof state().rows[row].text, "%s", text ? text : "");
  redraw();
}

void Progress_Set_Max(int row, int maximum) {
  if (!valid(row)) return;
  state().rows[row].maximum = maximum;
  state().rows[row].current = 0;
  redraw();
}

void Progress_Step(int row) {
  if (!valid(row) || state().rows[row].maximum <= 0) return;
  ++state().rows[row].current;
  redraw();
}

void Progress_Step_Text(int row, const char* text) {
  if (!valid(row)) return;
  if (text) std::snprintf(state().rows[row].text, sizeof state().rows[row].text, "%s", text);
  if (state().rows[row].maximum > 0) ++state().rows[row].current;
  redraw();
}

void Progress_Set_Current(int row, int value) {
  if (!valid(row) || state().rows[row].maximum <= 0) return;
  state().rows[row].current = value;
  redraw();
}

int Progress_Get_Current(int row) {
  return row >= 0 && row < kProgressRows ? state().rows[row].current : -1;
}

void Progress_Reset_Row(int row) {
  if (!valid(row)) return;
  state().rows[row].current = 0;
  state().rows[row].maximum = -1;
  redraw();
}

void Progress_Close() {
  State& s = state();
  if (!s.open || !s.enabled) return;
  if (s.area >= 0) Undefine_View_Area(s.area);
  Undefine_Prop_Sheet();
  s.area = -1;
  s.open = nullptr;
}

int Progress_Window_Area() { return state().open ? state().area : -1; }

void Wait_Box_Show(const char* text) {
  State& s = state();
  if (!s.wait_shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message(" ");
    Show_Message();
    // The strip may reach beyond the box; what lies under it is kept for the close.
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    s.wait_strip = Save_Screen_Rectangle(cx - 131, cy + 47, cx + 123, cy + 59);
    Start_Busy_Animation(cx - 48, cy - 62);
  }
  show_wait_text(text);
  s.wait_shown = true;
}

namespace {

// At most 255 characters, shown while the message layer is enabled.
void show_formatted(const char* format, va_list args) {
  if (!Msg_Is_Enabled() || !format) return;
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  Wait_Box_Show(text);
}

}  // namespace

void Wait_Box_Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  show_formatted(format, args);
  va_end(args);
}

void Wait_Box_Update(const char* format, ...) {
  if (!state().wait_shown) return;
  va_list args;
  va_start(args, format);
  show_formatted(format, args);
  va_end(args);
}

void Wait_Box_Close() {
  State& s = state();
  if (!Msg_Is_Enabled() || !s.wait_shown) return;
  Stop_Busy_Animation();
  if (s.wait_strip) Restore_Screen_Rectangle(s.wait_strip);
  s.wait_strip = 0;
  Quit_Message();
  s.wait_shown = false;
}

void Reset_Progress_Window() {
  State& s = state();
  if (s.open && s.area >= 0) Undefine_View_Area(s.area);
  if (s.wait_strip) Discard_Screen_Rectangle(s.wait_strip);
  s = State{};
}
