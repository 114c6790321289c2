// The bar-area dialog (see bar_area_dialog.h).
//
// The sheet is 218 x 330 pixels around the remembered centre. The counts are bound to the
// number fields; the row areas and the sum are drawn straight onto the sheet after every
// event, so they follow each change of a count. A count typed beyond the steps' range is
// brought back into 0..99 before it is used.
#include "concrete/bar_area_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "concrete/bars.h"
#include "dialogkit/screen_draw.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kRows = 9;  // the diameters 6 to 28 mm; 32 mm is not offered
constexpr const char* kLabels[kRows] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =",
                                        "\x8C 12 =", "\x8C 14 =", "\x8C 16 =",
                                        "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
constexpr int kLeft = 109, kRight = 108, kUp = 165, kDown = 164;
constexpr int kRowPitch = 25;
constexpr int kLabelX = 68, kLabelY = 54;
constexpr int kFieldX = 13, kFieldY = 42;
constexpr int kCellX = 123, kCellChars = 11;
constexpr int kSumY = 283;
constexpr int kFixedFont = 0;
constexpr double kMaxCount = 99;

constexpr int kCancel = 1;
constexpr int kConfirm = 2;
constexpr int kCountChanged = 3;

struct DialogMemory {
  bool placed = false;
  int cx = 0, cy = 0;
  double counts[kRows] = {};
};

DialogMemory memory;

// The area (m²) in cm² in its cell at the screen point (x, y), on a cleared background.
void show_area(int x, int y, double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f cm²"_cp, area * 10000);
  Clear_Text_Background(x, y, kCellChars);
  Draw_Text_In_Font(x, y, text, kFixedFont, BLACK_CI);
}

}  // namespace

double Edit_Bar_Area_Dialog() {
  if (!memory.placed) {
    memory.placed = true;
    memory.cx = NPIXEL_X / 2;
    memory.cy = NPIXEL_Y / 2;
  }
  int x1 = memory.cx - kLeft, x2 = memory.cx + kRight;
  int y1 = memory.cy - kUp, y2 = memory.cy + kDown;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  memory.cx = x1 + kLeft;
  memory.cy = y1 + kUp;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 29, "Bew.fläche Stabstahl"_cp, 20, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  for (int k = 0; k < kRows; ++k) {
    Draw_Funny_Text_to_PS(x1 + kLabelX, y1 + kLabelY + k * kRowPitch, kLabels[k], kFixedFont, 0);
    const int field = Add_Float_to_PS(x1 + kFieldX, y1 + kFieldY + k * kRowPitch, 2, 1,
                                      kCountChanged, &memory.counts[k], "%2.0f");
    Add_SingleStep_to_Float(field, 0, 1, kMaxCount);
  }
  Draw_Funny_Line_to_PS(x1 + 80, y1 + 264, x1 + 203, y1 + 264, BLACK_CI);
  Draw_Funny_Text_to_PS(x1 + 91, y1 + kSumY, "\xB2 =", kFixedFont, 0);
  const int cancel =
      Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int confirm =
      Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, kConfirm, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(confirm, "übernehmen"_cp);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();

  double total = 0;
  for (;;) {
    total = 0;
    for (int k = 0; k < kRows; ++k) {
      double& count = memory.counts[k];
      count = std::isnan(count) ? 0.0 : std::clamp(count, 0.0, kMaxCount);
      const double area = Calc_Bars_Area(static_cast<int>(count), Bar_Diameters[k]);
      total += area;
      show_area(x1 + kCellX + dx, y1 + kLabelY + k * kRowPitch + dy, area);
    }
    show_area(x1 + kCellX + dx, y1 + kSumY + dy, total);
    const int code = Edit_Prop_Sheet();
    if (code == kCancel) {
      total = -1;
      break;
    }
    if (code == kConfirm) break;
  }
  memory.cx += dx;
  memory.cy += dy;
  Undefine_Prop_Sheet();
  return total;
}

void Reset_Bar_Area_Dialog() { memory = DialogMemory{}; }
