// The shared frame of the wall's sheets (see dialog_sheet.h).
#include "wall/dialog_sheet.h"

#include "dialogkit/drawing_area.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kSliderWidth = 17;

}  // namespace

DialogSheet Define_Dialog_Sheet(int x1, int y1, int x2, int y2, const char* title, int cancel,
                                int confirm, const char* help, int area_code, int vslider,
                                int hslider, int top) {
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 120, 1);
  Set_Windows_Break_Button(cancel);
  DialogSheet s{};
  s.cancel =
      Add_Single_Button_to_PS(x1 + 14, y2 - 28, 1, cancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(s.cancel, "abbrechen");
  s.help = Add_Help_to_PS((x1 + x2) / 2, y2 - 28, 1, 0, 0, help);
  const int ok =
      Add_Single_Button_to_PS(x2 - 40, y2 - 28, 1, confirm, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(ok, "bestätigen"_cp);
  s.escape = Add_Escape_Area_to_PS(x1 + 10, y1 + top, x2 - 10 - (vslider ? kSliderWidth : 0),
                                   y2 - 40 - (hslider ? kSliderWidth : 0), 1, area_code);
  // The area reports the mouse moving over it too: its items show their hover looks and
  // tips (the table's row pictures) while the mouse rests on them.
  Set_Escape_Area_to_MouseMoveEvent(s.escape, 1);
  s.area = Define_Scrollable_View_Area(x1 + 10, y1 + top, x2 - 10, y2 - 40, hslider, vslider);
  return s;
}

void Close_Dialog_Sheet(const DialogSheet& sheet) {
  TableEditor_Free(sheet.area);
  Undefine_View_Area(sheet.area);
  Undefine_Prop_Sheet();
}

void Set_Dialog_Row_Elements(int table) {
  TableEditor_Set_Button_Offset(table, TE_DELETE_BUTTON, 0, -2);
  TableEditor_Set_Button_Offset(table, TE_DUPLICATE_BUTTON, 19, -2);
  TableEditor_Set_Button_Offset(table, TE_NEW_ROW_LINE, 3, -2);
  TableEditor_Set_Button_Offset(table, TE_ROW_NUMBER, -8, 12);
}

void Draw_Column_Captions(int x, int symbol_y, int unit_y, const ColumnCaption* captions,
                          int count, const int* active) {
  for (int i = 0; i < count; ++i) {
    const ColumnCaption& c = captions[i];
    Draw_Symbol_Aligned(x + c.dx, symbol_y, c.symbol, c.index, -1, 4, active);
    if (*c.unit != '\0') Draw_Text_Aligned(x + c.dx, unit_y, c.unit, -1, 4, active);
  }
}

void Set_Value_Range(int area, const ValueRange& range, const char* name) {
  Set_Field_Range(area, range.lo, range.hi,
                  (range.lo_open ? kLowerOpen : 0) | (range.hi_open ? kUpperOpen : 0), name);
}
