// The sheet of a freely defined material curve (see curve_sheet.h).
//
// Module state: `centre`. The panel is built anew after every event of the sheet; the
// values it edits are the run's FreeCurveValues, filled from the caller's set when the sheet
// opens and copied back only on OK.
#include "concrete/curve_sheet.h"

#include "concrete/curve_panels.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kBreak = 11, kOk = 13, kArea = 100;
constexpr int kWidth = 490, kLeft = 12, kTop = 20;

struct Centre {
  int x = -1, y = -1;
};

Centre centre;

void take(int concrete, int code, const double* set) {
  FreeCurveValues& f = *Free_Curve_Values();
  if (concrete) {
    f.fck = set[0];
    f.eps_c2 = -set[1];  // the panel shows the strains positive
    f.eps_c2u = -set[2];
    f.n_c = set[3];
    f.ecm = set[4];
    f.fctm = set[5];
    f.density = set[6];
    f.material_code = code;
  } else {
    f.fyk = set[0];
    f.ftk = set[1];
    f.eps_su = set[2];
    f.es = set[3];
  }
}

void give(int concrete, double* set) {
  const FreeCurveValues& f = *Free_Curve_Values();
  if (concrete) {
    set[0] = f.fck;
    set[1] = -f.eps_c2;
    set[2] = -f.eps_c2u;
    set[3] = f.n_c;
    set[4] = f.ecm;
    set[5] = f.fctm;
  } else {
    set[0] = f.fyk;
    set[1] = f.ftk;
    set[2] = f.eps_su;
    set[3] = f.es;
  }
}

void draw(int concrete, int slot) {
  Set_Option_Page_Style();
  Clear_View_Area(slot);
  int y = kTop;
  Draw_Material_Curve_Panel(concrete, slot, kWidth, kLeft, &y);
  Update_View_Area(slot);
}

}  // namespace

int Edit_Free_Material_Curve(int concrete, int code, double* set) {
  if (centre.x < 0) {
    centre.x = NPIXEL_X / 2;
    centre.y = NPIXEL_Y / 2;
  }
  const int half = concrete ? 135 : 120;
  int x0 = centre.x - 245, x1 = centre.x + 244;
  int y0 = centre.y - half, y1 = centre.y + half - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  centre.x = x0 + 245;
  centre.y = y0 + half;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1,
                    concrete ? "frei definiert: nicht zugfestes Material (Beton)"
                             : "frei definiert: zugfestes Material (Betonstahl)",
                    100, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  take(concrete, code, set);

  const int cancel =
      Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 16, y0 + 46, x1 - 27, y1 - 48, 1, kArea);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int slot = Define_Scrollable_View_Area(x0 + 16, y0 + 46, x1 - 16, y1 - 48, 0, 0);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();

  int code_of_sheet = 0;
  while (code_of_sheet != kOk && code_of_sheet != kBreak) {
    draw(concrete, slot);
    code_of_sheet = Edit_Prop_Sheet();
    if (code_of_sheet == kArea && Handle_View_Area_Event(slot) != 0) draw(concrete, slot);
  }
  centre.x += dx;
  centre.y += dy;
  Undefine_View_Area(slot);
  Undefine_Prop_Sheet();
  if (code_of_sheet == kBreak) return 0;
  give(concrete, set);
  return 1;
}

void Reset_Curve_Sheet() { centre = Centre{}; }
