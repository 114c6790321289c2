// The display options of the annex blocks (see display_options.h).
#include "annex/display_options.h"

#include <string>

#include "annex/annex_state.h"
#include "annex/app_catalogue.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHalfWidth = 160;
constexpr int kListCode = 1;
constexpr int kStripCode = 2;
constexpr int kCloseCode = 9;
// Values of the strip's two buttons.
constexpr int kCancel = 1;
constexpr int kOk = 2;
constexpr const char* kButtons = "NAD\\Buttons.bmp";

NadDisplayOptionsState& opts() { return Annex_State.display; }

void fill_list(int area, const NadCatalogue& cat, int* choice, int* entry) {
  int* always = &opts().labels_active;
  Clear_View_Area(area);
  Add_Radio_Button_to_View_Area(area, 30, 20, "alle Regeln darstellen", 0x1000, BLACK_CI, 0,
                                choice, always);
  Add_Radio_Button_to_View_Area(area, 30, 38, "Darstellung optimieren für"_cp, 0x1000,
                                BLACK_CI, 1, choice, always);
  const int grey = Nearest_RGB_Color(150, 150, 150);
  for (int i = 0; i < static_cast<int>(cat.entries.size()); ++i) {
    const int y = 58 + 18 * i;
    Add_Radio_Button_to_View_Area(area, 50, y, cat.entries[i].name.c_str(), 0x11000, BLACK_CI,
                                  i, entry, choice);
    const std::string service = "(" + cat.entries[i].service + ")";
    Add_Text_to_View_Area(area, 120, y, service.c_str(), 0x1000, grey, 0);
  }
  Update_View_Area(area);
}

}  // namespace

int Edit_NAD_Display_Options() {
  NadDisplayOptionsState& o = opts();
  Read_App_Catalogue();
  NadCatalogue& cat = NAD_Catalogue();
  const int count = static_cast<int>(cat.entries.size());
  int choice = count > 0 ? cat.display_choice : 0;
  int entry = cat.chosen_entry >= 0 && cat.chosen_entry < count ? cat.chosen_entry : 0;
  if (!o.known) {
    o.known = true;
    o.cx = NPIXEL_X / 2;
    o.cy = NPIXEL_Y / 2;
  }
  int h = 18 * count + 130;
  if (h >= NPIXEL_Y - 59) h = NPIXEL_Y;
  int x1 = o.cx - kHalfWidth, y1 = o.cy - h / 2;
  int x2 = o.cx + kHalfWidth - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  o.cx = x1 + kHalfWidth;
  o.cy = y1 + h / 2;
  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
  Set_Windows_Break_Button(kCloseCode);
  const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, kListCode);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int list = Define_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
  Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, kStripCode);
  const int strip = Define_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
  Set_View_Area_Frameflag(strip, 0);
  Activate_Prop_Sheet();
  fill_list(list, cat, &choice, &entry);
  int pressed = 0;
  const int cream = Nearest_RGB_Color(255, 251, 240);
  Add_Bitmap_Button_to_View_Area(strip, 240, 1, 22, 20, kButtons, 435, cream, 0, "abbrechen",
                                 kCancel, &pressed, &o.buttons_active);
  Add_Bitmap_Button_to_View_Area(strip, 262, 1, 22, 20, kButtons, 458, cream, 0, "ok", kOk,
                                 &pressed, &o.buttons_active);
  Update_View_Area(strip);
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCloseCode) break;
    if (code == kListCode) {
      Handle_View_Area_Event(list);
    } else if (code == kStripCode) {
      if (Handle_View_Area_Event(strip) && pressed != 0) break;
    }
  }
  o.cx += dx;
  o.cy += dy;
  Undefine_View_Area(list);
  Undefine_View_Area(strip);
  Undefine_Prop_Sheet();
  if (pressed != kOk) return 0;
  if (choice == 1 && entry < count) {
    cat.current_mask = cat.entries[entry].mask;
    cat.current_application = cat.entries[entry].application;
    cat.chosen_entry = entry;
  } else {
    choice = 0;
    cat.current_mask = kNadAllBlocksMask;
    cat.current_application = 0;
  }
  cat.display_choice = choice;
  cat.show_all_rules = choice == 0 ? 1 : 0;
  return 1;
}
