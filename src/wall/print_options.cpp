// The print display options sheet (see print_options.h).
//
// The object list's marks reach the output selection when the sheet closes with either
// button; the list keeps its own backup from the opening.
#include "wall/print_options.h"

#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "resultout/print_control.h"
#include "wall/result_views.h"
#include "wall/wall_state.h"

namespace {

constexpr int kWidth = 452;
constexpr int kListCode = 1;
constexpr int kOk = 8;
constexpr int kCancel = 9;
constexpr int kMore = 10;
constexpr int kSaveLoad = 20;

using Centre = SheetPlace;
constexpr Centre& centre = wall_state.dialogs.print_options_centre;

}  // namespace

int Edit_Drucklistensteuerung() {
  if (!centre.known) {
    centre = Centre{true, NPIXEL_X / 2, NPIXEL_Y / 2};
  }
  const int height = NPIXEL_Y - 100;
  int x1 = centre.x - kWidth / 2, y1 = centre.y - height / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const int cx = (x1 + x2) / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 14, "Darstellungsoptionen (Drucker)", 24, 1);
  Set_Windows_Break_Button(kCancel);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const int cancel =
      Add_Single_Button_to_PS(x1 + 14, y2 - 28, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(cx - 70, y2 - 28, 1, 0, 0, "TARNO_PRVEDIT");
  Add_Single_Button_to_PS(x2 - 40, y2 - 28, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(cx + 60, y2 - 28, 1, kSaveLoad, nullptr, SYMBOLIC_COPY_RASTER, 0);
  Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 68, 1, kListCode);
  const int area = Define_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 68, 0, 1);
  Draw_Funny_Text_to_PS(cx - 72, y2 - 46, "Linientabellen", 0x1000, 0);
  Add_Single_Button_to_PS(cx + 15, y2 - 60, 1, kMore, nullptr, SYMBOLIC_MORE_RASTER, 0);
  Init_Output_Object_List(area, 0, 10, 10, nullptr);
  Backup_Output_Object_List();
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kListCode) {
      // The list's own handler: a node selector redraws the list at once.
      Handle_Output_Object_List(area, nullptr);
    } else if (code == kMore) {
      Edit_Result_View_Settings(0);
    } else if (code == kSaveLoad) {
      Save_Load_Output_Selection(0);
      Redraw_Output_Object_List(area, nullptr);
    } else if (code == kOk || code == kCancel) {
      break;
    }
  }
  centre.x += dx;
  centre.y += dy;
  Undefine_View_Area(area);
  Exit_Output_Object_List();
  Undefine_Prop_Sheet();
  return 1;
}

void Reset_Print_Options() { centre = Centre{}; }
