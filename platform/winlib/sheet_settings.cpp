// Window library: the sheets' start-up settings. The screen base and the screen-care function
// take effect; the look settings only the interactive look would use are kept by name for
// the tests (Winlib_Kept_Setting). The settings live with the sheet stack (sheet_stack.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/sheet_model.h"
#include "platform/winlib/sheet_stack.h"
#include "platform/winlib/testing.h"

using winlib_detail::Element;
using winlib_detail::Kind;
using winlib_detail::Sheet;
using namespace winlib_detail::sheet_stack;

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
  Settings& set = state().settings;
  set.base_x1 = std::min(x1, x2);
  set.base_y1 = std::min(y1, y2);
  set.base_x2 = std::max(x1, x2);
  set.base_y2 = std::max(y1, y2);
}

void ZEPSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
  keep("ZEPSetMinMaxSize", {double(min_width), double(min_height), double(max_width),
                            double(max_height)});
}

void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14) {
  keep("Set_Prop_Sheet_Colours",
       {double(c1), double(c2), double(c3), double(c4), double(c5), double(c6), double(c7),
        double(c8), double(c9), double(c10), double(c11), double(c12), double(c13), double(c14)});
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern) {
  keep("Set_Prop_Sheet_Shadow", {double(dx), double(dy), double(colour), double(pattern)});
}
void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7) {
  keep("Set_Busy_Button_Colours",
       {double(c1), double(c2), double(c3), double(c4), double(c5), double(c6), double(c7)});
}
void Set_Menue_Colours(int c1, int c2, int c3, int c4, int c5, int c6) {
  keep("Set_Menue_Colours",
       {double(c1), double(c2), double(c3), double(c4), double(c5), double(c6)});
}
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern) {
  keep("Set_Menue_Shadow", {double(dx), double(dy), double(colour), double(pattern)});
}
void Set_Menue_Spaces(int a, int b, int c, int d, int e) {
  keep("Set_Menue_Spaces", {double(a), double(b), double(c), double(d), double(e)});
}
void Set_Menue_Font(int font) { keep("Set_Menue_Font", {double(font)}); }
void Set_Menue_Click_Time(double seconds) { keep("Set_Menue_Click_Time", {seconds}); }

void Define_Screen_Care_Function(void (*fct)(void), int delay) {
  state().settings.screen_care = fct;
  state().settings.screen_care_delay = delay;
}
void Activate_Screen_Care_Function(int on) { state().settings.screen_care_on = on != 0; }

void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8) {
  keep("Set_Calculator_Colours", {double(c1), double(c2), double(c3), double(c4), double(c5),
                                  double(c6), double(c7), double(c8)});
}
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern) {
  keep("Set_Calculator_Shadow", {double(dx), double(dy), double(colour), double(pattern)});
}
void Set_Calculator_Position(int x, int y) {
  keep("Set_Calculator_Position", {double(x), double(y)});
}
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
  keep("Set_Calc_Sheet_Screen_Base", {double(x1), double(y1), double(x2), double(y2)});
}
void ReSet_Calculator_Call_Allways_Flag(int on) {
  keep("ReSet_Calculator_Call_Allways_Flag", {double(on)});
}
void Set_MouseWheel_Activity(int on) { keep("Set_MouseWheel_Activity", {double(on)}); }
void Play_Balls(void) {}

std::vector<double> Winlib_Kept_Setting(const char* name) {
  const auto& kept = state().settings.kept;
  const auto it = kept.find(name ? name : "");
  return it == kept.end() ? std::vector<double>{} : it->second;
}
