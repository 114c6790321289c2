// Two small sheets of the load-structure editor (see einw_sheets.h).
#include "loadeditor/einw_sheets.h"

#include <cstdio>

#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/sheet_place.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

// Each sheet loops until its break button or its confirming button reports one of these codes; any
// other code, kHelp included, keeps the sheet open.
constexpr int kCancel = 1, kRemove = 2, kOk = 3, kHelp = 4;
constexpr int kBold = 0x1000 | 0x10000;

EinwSheetsState& state() { return Loadeditor_State.sheets; }

}  // namespace

// Only asks and reports the decision: nothing is deleted here, so the caller has to act on the 1.
// Cancelling gives 0.
int Lastbild_Delete_Sheet(int n) {
  constexpr int kW = 320, kH = 200;
  int x1, y1, x2, y2;
  Place_Sheet(state().warning, kW, kH, &x1, &y1, &x2, &y2);
  // Prop_Sheet_Displacement receives their addresses and Remember_Sheet_Place reads them after the
  // loop, so both must live as long as the sheet.
  int moved_x = 0, moved_y = 0;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  pxDrawDIB("del_lpic.bmp", x1 + 12, y1 + 34, x1 + 75, y1 + 97);
  // German needs a separate singular: n = 1 gives "ist noch ein Lastbild", n = 3 gives "sind 3
  // Lastbilder".
  char count[48];
  if (n == 1) std::snprintf(count, sizeof count, "ist noch ein Lastbild");
  else std::snprintf(count, sizeof count, "sind %d Lastbilder", n);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 48, "Dem Lastfall", kBold, 0);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 64, count, kBold, 0);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 80, "zugeordnet!", kBold, 0);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 106, "Beim Löschen eines Lastfalles"_cp, 0x1000, 0);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 120, "werden die Lastbilder auto-", 0x1000, 0);
  Draw_Funny_Text_to_PS(x1 + 90, y1 + 134, "matisch mit gelöscht!"_cp, 0x1000, 0);
  Add_Single_Button_to_PS(x1 + 20, y2 - 36, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x2 - 60, y2 - 38, 1, kRemove, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
  Set_Windows_Break_Button(kCancel);
  Activate_Prop_Sheet();
  int code;
  do code = Edit_Prop_Sheet();
  while (code != kCancel && code != kRemove);
  // The place is kept whichever button closed the sheet.
  Remember_Sheet_Place(&state().warning, x1, y1, kW, kH, moved_x, moved_y);
  Undefine_Prop_Sheet();
  return code == kRemove ? 1 : 0;
}

// The sheet is closed completely before any list is touched, so leaving it with cancel changes
// nothing but the remembered place.
int Renumber_Einw_Objects() {
  constexpr int kW = 400, kH = 230;
  int x1, y1, x2, y2;
  Place_Sheet(state().renumber, kW, kH, &x1, &y1, &x2, &y2);
  int moved_x = 0, moved_y = 0;
  // All three kinds start ticked, so confirming an untouched sheet renumbers every kind that has
  // entries.
  int einw = 1, lastf = 1, imperf = 1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Objekte neu durchnumerieren", 16, 1);
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  static const char* const kLines[] = {
      "Bei Bestätigung des Eigenschaftsblattes werden"_cp, "die unten ausgewählten Objekttypen in der"_cp,
      "Reihenfolge ihres Auftretens im Baumfenster"_cp, "mit '1' beginnend neu durchnumeriert."_cp};
  for (int i = 0; i < 4; ++i)
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 44 + 15 * i, kLines[i], 0x1000, 0);
  // A kind without entries passes -1 instead of 1, which shades its box. The results are kept
  // because the captions are attached to them below.
  const int boxes[3] = {
      Add_Logical_Button_to_PS(x1 + 30, y1 + 110, Einw_Count > 0 ? 1 : -1, 0, &einw, nullptr,
                               nullptr),
      Add_Logical_Button_to_PS(x1 + 30, y1 + 132, Lastf_Count > 0 ? 1 : -1, 0, &lastf, nullptr,
                               nullptr),
      Add_Logical_Button_to_PS(x1 + 30, y1 + 154, Imperf_Count > 0 ? 1 : -1, 0, &imperf,
                               nullptr, nullptr)};
  const char* const names[3] = {"Einwirkungen", "Lastfälle"_cp, "Imperfektionen"};
  // Captions sit 12 below the y of their box: 122, 144 and 166 against 110, 132 and 154.
  for (int i = 0; i < 3; ++i)
    Add_Connected_Text_to_Button_of_PS(boxes[i], x1 + 54, y1 + 122 + 22 * i, names[i]);
  Add_Help_to_PS(x1 + 20, y2 - 34, 1, kHelp, 0, "XEINW_RENUMBER");
  Add_Single_Button_to_PS(x2 - 80, y2 - 34, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x2 - 40, y2 - 34, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(kCancel);
  Activate_Prop_Sheet();
  int code;
  do code = Edit_Prop_Sheet();
  while (code != kCancel && code != kOk);
  Remember_Sheet_Place(&state().renumber, x1, y1, kW, kH, moved_x, moved_y);
  Undefine_Prop_Sheet();
  if (code != kOk) return 0;
  // A shaded box counts as not ticked: its list is empty anyway.
  Renumber_Einw_Lists(Einw_Count > 0 && einw, Lastf_Count > 0 && lastf,
                      Imperf_Count > 0 && imperf);
  // Item texts contain the numbers, so the old items are stale. They must go first:
  // Build_Einw_Tree(0) adds to the existing root, and without this call everything would be listed
  // twice.
  Remove_Einw_Tree_Items();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
  // The first current object in the order action, load case, imperfection decides the page; with
  // none current no page is shown again.
  if (Einw_Cur != nullptr) Show_Einw_Page(Einw_Cur);
  else if (Lastf_Cur != nullptr) Show_Lastf_Page(Lastf_Cur);
  else if (Imperf_Cur != nullptr) Show_Imperf_Page(Imperf_Cur);
  return 1;
}
