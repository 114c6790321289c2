// The warning sheet of a missing annex set (see nad_warning.h).
#include "annex/nad_warning.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_state.h"
#include "annex/nad_selection.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHalfWidth = 130;
constexpr int kHalfHeight = 112;
constexpr int kAreaCode = 1;
constexpr int kOkCode = 2;
constexpr int kTextFont = 0x41003;
constexpr int kNameFont = 0x11003;

using Kept = NadWarningKept;
using KeptFile = NadWarningKeptFile;
using Warning = NadWarningState;

Warning& warn() { return Annex_State.warning; }

// The sheet's view area from top to bottom: texts at their base line, and the two names in
// yellow boxes (name 1 the requested set, name 2 the set now active).
struct Line {
  int y;
  const char* text;
  int name;
};
constexpr Line kLines[] = {
    {20, "Das mit dem Programm verknüpfte NAD"_cp, 0},
    {38, nullptr, 1},
    {56, "kann nicht gefunden werden.", 0},
    {79, "Um die Stabilität des Programms zu"_cp, 0},
    {95, "gewährleisten, wird auf das NAD"_cp, 0},
    {113, nullptr, 2},
    {131, "umgeschaltet. Wenn Sie dies", 0},
    {147, "nicht wünschen, wählen Sie"_cp, 0},
    {163, "bitte ein anderes NAD aus.", 0},
};

int show(const std::string& requested, const std::string& active) {
  Warning& w = warn();
  if (!w.known) {
    w.known = true;
    w.cx = NPIXEL_X / 2;
    w.cy = NPIXEL_Y / 2;
  }
  int x1 = w.cx - kHalfWidth, y1 = w.cy - kHalfHeight;
  int x2 = w.cx + kHalfWidth, y2 = w.cy + kHalfHeight;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  w.cx = x1 + kHalfWidth;
  w.cy = y1 + kHalfHeight;
  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
  Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, kAreaCode);
  const int area = Define_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
  Set_Windows_OK_Button(kOkCode);
  Activate_Prop_Sheet();
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  for (const Line& line : kLines) {
    if (line.name == 0) {
      Add_Text_to_View_Area(area, 10, line.y, line.text, kTextFont, BLACK_CI, 0);
      continue;
    }
    Add_Box_to_View_Area(area, 10, line.y - 11, 230, line.y + 4, yellow);
    Add_Text_to_View_Area(area, 14, line.y, (line.name == 1 ? requested : active).c_str(),
                          kNameFont, BLACK_CI, 0);
  }
  int pressed = 0, on = 1;
  Add_Bitmap_Button_to_View_Area(area, 173, 124, 40, 30, "NAD\\Buttons.bmp", 598,
                                 Get_View_Area_Colour(area), 0,
                                 "Anwendungs-\ndokument\nauswählen"_cp, 1, &pressed, &on);
  Update_View_Area(area);
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kOkCode) break;
    if (code == kAreaCode && Handle_View_Area_Event(area) && pressed) break;
  }
  w.cx += dx;
  w.cy += dy;
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  return pressed ? Edit_NAD_Selection() : 0;
}

void show_file(const KeptFile& kept) {
  char line[160];
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 0, 0, 0);
  std::snprintf(line, sizeof line, "Die Datei des NAD \"%s\"", kept.set.c_str());
  Fill_Message(line);
  Fill_Message("fehlt oder ist beschädigt."_cp);
  if (kept.german != 0) {
    Fill_Message("Es wird mit den im Programm hinterlegten Werten");
    Fill_Message("für Deutschland gerechnet (EC 0 bis EC 3, EC 6, EC 9);"_cp);
    Fill_Message("für EC 5 gelten die empfohlenen Werte der Eurocodes."_cp);
  } else {
    Fill_Message("Es wird mit den empfohlenen Werten der Eurocodes gerechnet."_cp);
  }
  Fill_Message("Bitte prüfen Sie die Installation."_cp);
  Draw_Message();
}

}  // namespace

void Show_NAD_File_Warning(const char* set_name, int german) {
  Warning& w = warn();
  const KeptFile kept{set_name != nullptr ? set_name : "", german};
  if (!w.window_up) {
    w.kept_files.push_back(kept);
    return;
  }
  show_file(kept);
}

int Show_NAD_Warning(const char* requested, const char* active) {
  Warning& w = warn();
  const std::string req = requested != nullptr ? requested : "";
  const std::string act = active != nullptr ? active : "";
  if (!w.window_up) {
    w.kept = Kept{req, act};
    return 0;
  }
  return show(req, act);
}

void Show_Deferred_NAD_Warning() {
  Warning& w = warn();
  w.window_up = true;
  const std::vector<KeptFile> files = std::move(w.kept_files);
  w.kept_files.clear();
  for (const KeptFile& kept : files) show_file(kept);
  if (!w.kept) return;
  const Kept kept = *w.kept;
  w.kept.reset();
  show(kept.requested, kept.active);
}
