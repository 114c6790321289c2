// Screen helpers of the dialog kit (see screen_helpers.h).
//
// Owns the zoom animation's settings (10 steps of 15 ms at start) and the hit tolerance
// (3 pixels at start). Every helper leaves the window library's
// colour, font and viewport as it found them.
#include "dialogkit/screen_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/memory.h"
#include "base/tokens.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kDefaultTolerance = 3;
constexpr int kDefaultZoomSteps = 10;
constexpr int kDefaultZoomPause = 15;
constexpr int kXor = 3;

int hit_tolerance = kDefaultTolerance;
int zoom_steps = kDefaultZoomSteps;
int zoom_pause = kDefaultZoomPause;

// A rectangle of four lines that touch no pixel twice, so that it shows when drawn by
// exclusive-or.
void outline(int x1, int y1, int x2, int y2) {
  if (y1 > y2) std::swap(y1, y2);
  pxLine(x1, y1, x2, y1);
  if (y2 == y1) return;
  pxLine(x1, y2, x2, y2);
  if (y2 - y1 < 2) return;
  pxLine(x1, y1 + 1, x1, y2 - 1);
  if (x2 != x1) pxLine(x2, y1 + 1, x2, y2 - 1);
}

}  // namespace

void Draw_Text_Box(int x1, int y1, int x2, int y2, const char* text, int alignment,
                   int frame_style, int font, int text_colour, int fill_colour) {
  const int colour = pxQFgc();
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x1, y1, x2, y2);
  int m = 0;
  if (frame_style > 0) {
    Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
    m = frame_style <= 2 ? 1 : 2;
    pxView(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  if (fill_colour != kNoColour) {
    pxFgc(fill_colour);
    pxRect(x1 + m, y1 + m, x2 - m, y2 - m);
  }
  if (text && text_colour != kNoColour) {
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    const int tx1 = m > 0 ? x1 + m + 3 : x1, tx2 = m > 0 ? x2 - m - 1 : x2;
    pxBTxt(tx1, y1 + m, tx2, y2 - m, text, -1, alignment);
    if (font >= 0) Push_RFont();
  }
  pxFgc(colour);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
}

void Reset_Button_State(int button, int redraw, const char* comment) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (redraw) Snap_Colored_Layout_of_Single_Button(button);
  if (comment) Set_Comment_to_Button_PS(button, comment);
}

void Register_Stdio_And_Wheel(void) {
  Register_Stdio_Table();
  Set_MouseWheel_Activity(1);
}

void Drag_Rubber_Rectangle(int x0, int y0, int* x, int* y) {
  const int colour = pxQFgc();
  Get_Mouse_Event();
  int mx = M_XPOS, my = M_YPOS;
  *x = mx;
  *y = my;
  pxFgc(2);
  msVisi(-1);
  pxSBop(kXor);
  outline(x0, y0, mx, my);
  while (M_LEFT) {
    pxSBop(0);
    Get_Mouse_Event();
    pxSBop(kXor);
    *x = M_XPOS;
    *y = M_YPOS;
    if (*x != mx || *y != my) {
      outline(x0, y0, mx, my);
      outline(x0, y0, *x, *y);
      mx = *x;
      my = *y;
    }
  }
  outline(x0, y0, mx, my);
  pxSBop(0);
  msVisi(0);
  pxFgc(colour);
}

void Set_Zoom_Steps(int steps, int pause) {
  zoom_steps = steps < 0 ? kDefaultZoomSteps : steps;
  zoom_pause = steps < 0 ? kDefaultZoomPause : pause;
}

void Zoom_Rectangle_Steps(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2) {
  const int colour = pxQFgc();
  pxFgc(100);
  pxSBop(kXor);
  for (int k = 0; k <= zoom_steps; ++k) {
    const double t = static_cast<double>(k) / (zoom_steps + 1);
    const auto at = [t](int from, int to) { return static_cast<int>(from + t * (to - from)); };
    const int a = at(x1, tx1), b = at(y1, ty1), c = at(x2, tx2), d = at(y2, ty2);
    outline(a, b, c, d);
    pxFlsh();
    ZEPSleep(zoom_pause);
    outline(a, b, c, d);
  }
  pxFgc(colour);
  pxSBop(0);
}

void Set_Hit_Tolerance(int pixels) { hit_tolerance = pixels; }

int Get_Hit_Tolerance(void) { return hit_tolerance; }

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
  const int t = hit_tolerance;
  if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t || py < std::min(y1, y2) - t ||
      py > std::max(y1, y2) + t)
    return 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (length == 0) return 0;
  const double distance = std::fabs((py - y1) * dx - (px - x1) * dy) / length;
  return distance <= t ? 1 : 0;
}

void Show_Picture_Sheet(int style, const char* picture, int width, int height) {
  const int buffered = pxBuff(-1);
  const int left = (NPIXEL_X - (width + 4)) / 2, top = (NPIXEL_Y - (height + 66)) / 2;
  Define_Prop_Sheet(left, top, left + width + 3, top + height + 65, 1, 1, nullptr, style, 1);
  const int button =
      Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr,
                              SYMBOLIC_OK_RASTER, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
  Activate_Prop_Sheet();
  // Drawn onto the activated sheet, whose face would cover it otherwise.
  pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31);
  pxBuff(buffered);
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

void Abort_Out_Of_Memory(void) { Out_Of_Memory_End(OutOfMemoryNotice::SessionBox, EXIT_FAILURE); }

void Reset_Screen_Helpers(void) {
  hit_tolerance = kDefaultTolerance;
  zoom_steps = kDefaultZoomSteps;
  zoom_pause = kDefaultZoomPause;
}
