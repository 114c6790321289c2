// The object selection sheet of the check scopes (Select_Nchw_Objects, see nchw_objects.h).
#include <algorithm>
#include <cstdio>

#include "checkgen/checkgen_state.h"
#include "checkgen/nchw_objects.h"
#include "platform/grft/tree_images.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kWidth = 606, kHeight = 429;
constexpr int kOk = 1, kCancel = 2, kAll = 3, kNone = 4, kInvert = 5, kArea = 6, kHelp = 7;
constexpr int kLeft = 10, kTop = 14, kFont = 4096;

using Remembered = NchwObjectSheetRemembered;
Remembered& remembered = Checkgen_State.nchw_object_sheet.remembered;

NchwObjectTable*& shown = Checkgen_State.nchw_object_sheet.shown;
int& column_width = Checkgen_State.nchw_object_sheet.column_width;

int entry_x(int i) { return kLeft + 18 + (i / kNchwObjectRows) * column_width; }
int entry_y(int i) { return kTop + (i % kNchwObjectRows) * kNchwObjectRowStep; }

void paint(int, int sx, int sy, int x1, int y1, int x2, int y2, void*) {
  pxFgc(Nearest_Color_Index(255, 251, 240));
  pxRect(x1, y1, x2, y2);
  if (shown == nullptr) return;
  const int green = Nearest_Color_Index(160, 224, 128), grey = Nearest_Color_Index(144, 144, 144);
  Pop_RFont(kFont);
  for (std::size_t i = 0; i < shown->objects.size(); ++i) {
    const NchwObject& o = shown->objects[i];
    const int x = x1 - sx + entry_x(static_cast<int>(i)), y = y1 - sy + entry_y(static_cast<int>(i));
    if (o.selected) {
      pxFgc(green);
      pxRect(x - 18, y - 9, x + column_width - 30, y + 1);
    }
    Draw_TreeViewImage(o.selected ? 1 : 0, x - 10, y - 4, -1);
    pxFgc(o.selected ? BLACK_CI : grey);
    pxText(x, y, o.label, -1);
  }
  Push_RFont();
}

// The entry whose box (18 pixels left of its label to the column's end, 10 high) holds the
// content point, -1 none.
int entry_at(int cx, int cy) {
  for (std::size_t i = 0; i < shown->objects.size(); ++i) {
    const int x = entry_x(static_cast<int>(i)), y = entry_y(static_cast<int>(i));
    if (cx >= x - 18 && cx <= x + column_width - 30 && cy >= y - 9 && cy <= y + 1)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<int> Select_Nchw_Objects(int kind, const char* kind_name, std::vector<int> list) {
  if (kind < 0 || kind > 9) return {};
  NchwObjectTable* table = kind < kNchwObjectKinds ? &Nchw_Objects[kind] : nullptr;
  if (table == nullptr || table->objects.empty()) {
    Init_Message();
    Fill_Message("Es existieren aktuell keine");
    Fill_Message("Nachweisobjekte vom Typ");
    Fill_Message(kind_name != nullptr ? kind_name : "");
    Show_Message();
    return {};
  }
  // Mark the listed objects (the list itself stays for a cancel).
  Filter_Nchw_Scope_List(list, kind);
  shown = table;
  Pop_RFont(kFont);
  int widest = table->width;
  for (const NchwObject& o : table->objects) widest = std::max(widest, pxQTxX(o.label, -1, nullptr, nullptr));
  Push_RFont();
  column_width = widest + 30;
  const int columns =
      (static_cast<int>(table->objects.size()) + kNchwObjectRows - 1) / kNchwObjectRows;

  if (remembered.centre_x < 0) {
    remembered.centre_x = NPIXEL_X / 2;
    remembered.centre_y = NPIXEL_Y / 2;
  }
  int x1 = remembered.centre_x - kWidth / 2, y1 = remembered.centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  char title[96];
  std::snprintf(title, sizeof title, "Auswahl der %s", kind_name != nullptr ? kind_name : "");
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 20, 1);
  Set_Windows_Break_Button(kCancel);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  const int ax1 = x1 + 10, ay1 = y1 + 34, ax2 = x2 - 10, ay2 = y2 - 50;
  const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, kArea, 0,
                                             kLeft + columns * column_width + 10, ay2 - ay1,
                                             paint, nullptr, 1);
  Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  const int row = y2 - 36;
  Add_Single_Button_to_PS(x1 + 10, row, 1, kCancel, "abbrechen", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 110, row, 1, kAll, "alle auswählen"_cp, nullptr, 0);
  Add_Single_Button_to_PS(x1 + 230, row, 1, kNone, "alle abwählen"_cp, nullptr, 0);
  Add_Single_Button_to_PS(x1 + 350, row, 1, kInvert, "invertieren", nullptr, 0);
  Add_Help_to_PS(x1 + 460, row, 1, kHelp, 0, "XNCHW_OBJSELECT");
  Add_Single_Button_to_PS(x2 - 60, row, 1, kOk, "OK", nullptr, 0);
  Activate_Prop_Sheet();

  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == kOk || code == kCancel || code <= 0) break;
    if (code == kAll || code == kNone || code == kInvert) {
      for (NchwObject& o : table->objects)
        o.selected = code == kAll ? 1 : code == kNone ? 0 : !o.selected;
    } else if (code == kArea) {
      int sx = 0, sy = 0;
      Inquire_Scrollable_Area_PS(area, &sx, &sy);
      const int hit = entry_at(M_XPOS - (ax1 + moved_x) + sx, M_YPOS - (ay1 + moved_y) + sy);
      if (hit >= 0) table->objects[hit].selected = !table->objects[hit].selected;
    }
    int sx = 0, sy = 0;  // setting the scroll position again repaints the entries
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    Set_Scrollable_Area_PS(area, sx, sy);
  }
  remembered.centre_x = (x1 + x2) / 2 + moved_x;
  remembered.centre_y = (y1 + y2) / 2 + moved_y;
  Undefine_Prop_Sheet();
  shown = nullptr;
  if (code != kOk) return list;
  std::vector<int> chosen{0};
  for (const NchwObject& o : table->objects)
    if (o.selected) chosen.push_back(o.nr);
  chosen[0] = static_cast<int>(chosen.size()) - 1;
  if (chosen[0] == 0) return {};
  return chosen;
}
