// The sheets "Darstellungsoptionen" and "Bezeichnungen der alternativen Gruppen" (see
// einw_options.h).
#include "loadeditor/einw_options.h"

#include <cstring>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/sheet_place.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kOk = 1, kCancel = 2;
constexpr int kFont = 0x1000;
constexpr int kGroupNameWidth = 250;  // pixels of "A: " and the name

constexpr const char* kModeNames[] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800",
                                      "DIN 1045 (1988)", "DIN 1052 (1988)",
                                      "DIN 1072 bzw. Brückenbau"_cp};

EinwOptionsState& state() { return Loadeditor_State.options; }

int wait_for_end() {
  Activate_Prop_Sheet();
  return Edit_Prop_Sheet();
}

}  // namespace

const char* Einw_Mode_Name(int mode) {
  return mode >= 0 && mode < static_cast<int>(std::size(kModeNames)) ? kModeNames[mode] : "?????";
}

int Edit_Einw_View_Options(const std::vector<int>& modes) {
  constexpr int kW = 255, kH = 190;
  int x1, y1, x2, y2, dx = 0, dy = 0;
  Place_Sheet(state().view, kW, kH, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 16, 1);
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_Break_Button(kCancel);
  Draw_Funny_Text_to_PS(x1 + 23, y1 + 63, "Die Eigenschaften der Einwirkungen", kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 34, y1 + 79, "werden dargestellt, wie sie nach", kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 62, y1 + 133, "berücksichtigt werden."_cp, kFont, 0);
  int choice = 0;
  const int list = Add_Stringlist_to_PS(x1 + 27, y1 + 92, 1, 0, 21, 6, 0, &choice);
  for (std::size_t i = 0; i < modes.size(); ++i) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Einw_Mode_Name(modes[i]));
    if (modes[i] == Einw_Mode) choice = static_cast<int>(i);
  }
  Add_Single_Button_to_PS(x1 + 16, y1 + 161, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 115, y1 + 161, 1, 0, 0, "XEINW_VIEW");
  Add_Single_Button_to_PS(x1 + 214, y1 + 161, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(x1 + 24, y1 + 169);
  const int code = wait_for_end();
  Remember_Sheet_Place(&state().view, x1, y1, kW, kH, dx, dy);
  Undefine_Prop_Sheet();
  if (code != kOk) return 0;
  Einw_Mode = choice >= 0 && choice < static_cast<int>(modes.size()) ? modes[choice] : 0;
  Make_Einw_Kind_Labels(0);
  if (Einw* shown = Einw_Cur) {
    Hide_Einw_Page();
    Show_Einw_Page(shown);
  }
  return 1;
}

int Edit_Alt_Group_Names() {
  constexpr int kW = 387, kH = 237;
  int x1, y1, x2, y2, dx = 0, dy = 0;
  Place_Sheet(state().groups, kW, kH, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bezeichnungen der alternativen Gruppen", 32, 1);
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_Break_Button(kCancel);
  char names[kAltGroups][kAltGroupNameMax + 1];
  static const char* const kLetters[kAltGroups] = {"A", "B", "C", "D", "E",
                                                   "F", "G", "H", "I", "J"};
  for (int g = 0; g < kAltGroups; ++g) {
    const int y = y1 + 43 + 16 * g;
    Draw_Funny_Text_to_PS(x1 + 14, y + 12, kLetters[g], kFont, 0);
    std::strncpy(names[g], Get_Alt_Group_Name(g), kAltGroupNameMax);
    names[g][kAltGroupNameMax] = '\0';
    Add_Text_to_PS(x1 + 41, y, 40, 1, 0, names[g], kAltGroupNameMax);
  }
  Add_Single_Button_to_PS(x1 + 10, y1 + 209, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 182, y1 + 209, 1, 0, 0, "XEINW_ALTGROUPTEXT");
  Add_Single_Button_to_PS(x1 + 352, y1 + 209, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(x1 + 18, y1 + 217);
  const int code = wait_for_end();
  Remember_Sheet_Place(&state().groups, x1, y1, kW, kH, dx, dy);
  if (code == kOk)
    for (int g = 0; g < kAltGroups; ++g) {
      Clean_Typed_Name(names[g]);
      Set_Alt_Group_Name(g, Trim_Blanks(names[g]));
      // The group buttons of the load-case page have room for this much.
      char* entry = Alt_Group_Names[g];
      for (std::size_t n = std::strlen(entry); n > 3 && Get_Text_Width(entry) > kGroupNameWidth;)
        entry[--n] = '\0';
    }
  Undefine_Prop_Sheet();
  if (code != kOk) return 0;
  if (Lastf* shown = Lastf_Cur) Show_Lastf_Page(shown);
  return 1;
}
