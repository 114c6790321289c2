// The panels of a freely defined material curve (see curve_panels.h).
//
// Module state: `values` (the fields bind to it) and `clicked`, the calculator button
// clicked last (0: none), which the next build of the concrete panel answers once. Layout:
// labels at the panel's left edge, a "-" at left + 72 before the strains, which are shown
// positive, fields at left + 90, units at left + 168, rows 21 apart; the picture of the
// curve fills the right part from left + 225.
#include "concrete/curve_panels.h"

#include "concrete/design_options.h"
#include "concrete/general_page.h"
#include "concrete/material_rules.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"

namespace {

constexpr int kDash = 72;
constexpr int kField = 90;
constexpr int kUnit = 168;
constexpr int kRow = 21;
constexpr int kFreeClass = 30;
constexpr const char* kMNm2 = "MN/m\xFD";
constexpr const char* kPerMille = "\x89";
constexpr const char* kStrain = "\xBE";

enum Button { kNone, kEcm, kFctm };

FreeCurveValues values{};
int clicked = kNone;

// A dotted frame with an arrow pointing left.
constexpr unsigned char kArrow[19 * 3] = {
    0xAA, 0xAA, 0xA0, 0x00, 0x00, 0x00, 0x80, 0x00, 0x20, 0x00, 0x00, 0x00, 0x80, 0x00, 0x20,
    0x00, 0x40, 0x00, 0x80, 0xC0, 0x20, 0x01, 0xC0, 0x00, 0x83, 0xFE, 0x20, 0x07, 0xFE, 0x00,
    0x83, 0xFE, 0x20, 0x01, 0xC0, 0x00, 0x80, 0xC0, 0x20, 0x00, 0x40, 0x00, 0x80, 0x00, 0x20,
    0x00, 0x00, 0x00, 0x80, 0x00, 0x20, 0x00, 0x00, 0x00, 0xAA, 0xAA, 0xA0};

// The panel being built: its area, style, left edge and the activity of its fields.
struct Panel {
  int slot;
  const OptionPageStyle& style;
  int x;
  int* active;

  void text(int dx, int y, const char* s, int font, int colour = 0) const {
    Add_Text_to_View_Area(slot, x + dx, y, s, font, colour, 0);
  }
  // A symbol with its subscript written 2 pixels lower in the index font.
  void indexed(int dx, int y, const char* symbol, const char* index) const {
    text(dx, y, symbol, style.normal);
    text(dx + (symbol[0] == 'f' ? 4 : 7), y + 2, index, style.index);
  }
  // One value row; `dash` puts the "-" of a strain held positive before the field.
  void row(int y, const char* symbol, const char* index, double* value, const char* format,
           const char* unit, bool dash = false, int* field_active = nullptr) const {
    indexed(0, y, symbol, index);
    if (dash) text(kDash, y, "-", style.normal);
    Add_Float_Field_to_View_Area(slot, x + kField, y, value, format, style.normal, 0,
                                 field_active != nullptr ? field_active : active);
    Set_Field_Change_Function(slot, Clamp_Non_Negative);
    text(kUnit, y, unit, style.normal);
  }
  // The title of application 80: a bold name and "frei" in blue.
  void free_title(int y, const char* first, const char* second) const {
    if (second == nullptr) {
      text(0, y, first, style.emphasised);
    } else {
      text(0, y - 6, first, style.emphasised);
      text(0, y + 6, second, style.emphasised);
    }
    text(kField - 20, y, "    frei", style.emphasised, BLUE_CI);
  }
  // The calculator button with "<symbol><index> berechnen" behind it.
  void calculator(int y, Button button, const char* symbol, const char* index) const {
    static const ViewAreaMask mask{kCalculatorMaskSize, kCalculatorMaskSize,
                                   kCalculatorMaskBytesPerRow, Calculator_Mask_Bits()};
    Add_Mask_Button(slot, x, y - 13, &mask, button, &clicked);
    indexed(24, y, symbol, index);
    text(50, y, "berechnen", style.normal);
  }
};

// A derived value of the concrete: always computed for application 80 (its field shown
// only), else on a click of its button when the panel is editable.
int* derived(const Panel& p, int& y, Button button, const char* symbol, const char* index,
             double (*compute)(const FreeCurveValues&), double* value, bool always) {
  if (always) {
    *value = compute(values);
    return Never_Active();
  }
  if (p.active == Never_Active()) return Never_Active();
  p.calculator(y, button, symbol, index);
  if (clicked == button) {
    *value = compute(values);
    clicked = kNone;
  }
  y += kRow;
  return Always_Active();
}

double modulus(const FreeCurveValues& f) {
  return Calc_Ecm(f.material_code, kFreeClass, f.fck, f.density, nullptr);
}

double tensile(const FreeCurveValues& f) {
  return Calc_fctm(f.material_code, kFreeClass, f.fck, f.density, f.fctm);
}

int panel(int concrete, int slot, int width, int left, int* y, int editable) {
  Set_Option_Page_Style();
  if (concrete != 0)
    Draw_Concrete_Curve_Panel(slot, width, left, y, editable);
  else
    Draw_Steel_Curve_Panel(slot, width, left, y, editable);
  return *y;
}

}  // namespace

FreeCurveValues* Free_Curve_Values() { return &values; }

int Draw_Steel_Curve_Panel(int slot, int width, int left, int* y, int editable) {
  const int app = CurOb_Application_Number();
  const Panel p{slot, Set_Option_Page_Style(), left, editable ? Always_Active() : Never_Active()};
  FreeCurveValues& f = values;
  Add_Bitmap_to_View_Area(slot, "tools\\bemop_fyk.bmp", left + 225, *y - 15, left + width - 5,
                          *y + 125, Option_Picture_Transparent());
  if (app == 80)
    p.free_title(*y, "Längs-"_cp, "bewehrung");
  else if (app != 58)
    p.text(0, *y, "Bewehrungs-Kennlinie frei definiert:", p.style.normal);
  p.row(*y + kRow, "f", "yk", &f.fyk, "   %5.1f", kMNm2);
  p.row(*y + 2 * kRow, "f", "tk", &f.ftk, "   %5.1f", kMNm2);
  p.row(*y + 3 * kRow, kStrain, "su", &f.eps_su, "   %5.2f", kPerMille);
  p.row(*y + 4 * kRow, "E", "s", &f.es, "%8.1f", kMNm2);
  *y += 5 * kRow;
  return 1;
}

int Draw_Concrete_Curve_Panel(int slot, int width, int left, int* y, int editable) {
  const int app = CurOb_Application_Number();
  const Panel p{slot, Set_Option_Page_Style(), left, editable ? Always_Active() : Never_Active()};
  FreeCurveValues& f = values;
  Add_Bitmap_to_View_Area(slot, "tools\\bemop_fcd.bmp", left + 225, *y - 20, left + width - 5,
                          *y + 150, Option_Picture_Transparent());
  int row = *y + kRow;
  if (app == 80) {
    p.free_title(*y, "Betongüte"_cp, nullptr);
    p.text(0, row, "Rohdichte", p.style.normal);
    Add_Float_Field_to_View_Area(slot, left + kField, row, &f.density, "    %4.0f",
                                 p.style.normal, 0, Never_Active());
    p.text(kUnit, row, "kg/m\xFA", p.style.normal);
    row += kRow;
  } else if (app != 58) {
    p.text(0, *y, "Beton-Kennlinie frei definiert:", p.style.normal);
  }
  p.row(row, "f", "ck", &f.fck, "   %5.1f", kMNm2);
  p.row(row += kRow, kStrain, "c2", &f.eps_c2, "   %5.3f", kPerMille, true);
  p.row(row += kRow, kStrain, "c2u", &f.eps_c2u, "   %5.3f", kPerMille, true);
  p.row(row += kRow, "n", "c", &f.n_c, "   %5.2f", "-");
  row += kRow;
  int* active = derived(p, row, kEcm, "E", "cm", modulus, &f.ecm, app == 80);
  p.row(row, "E", "cm", &f.ecm, "%8.1f", kMNm2, false, active);
  if (Get_Bemop_Level() > 1) {
    row += kRow;
    active = derived(p, row, kFctm, "f", "ctm", tensile, &f.fctm, app == 80);
    p.row(row, "f", "ctm", &f.fctm, "%8.2f", kMNm2, false, active);
  }
  *y = row + kRow;
  return 1;
}

int Draw_Material_Curve_Panel(int concrete, int slot, int width, int left, int* y) {
  return panel(concrete, slot, width, left, y, 1);
}

int Show_Material_Curve_Panel(int concrete, int slot, int width, int left, int* y) {
  return panel(concrete, slot, width, left, y, 0);
}

void Add_Arrow_Button(int slot, int x, int y, int* target, int value) {
  static const ViewAreaMask mask{19, 19, 3, kArrow};
  Add_Mask_Button(slot, x, y - 18, &mask, value, target);
}

const unsigned char* Arrow_Mask_Bits() { return kArrow; }

void Reset_Curve_Panels() {
  values = FreeCurveValues{};
  clicked = kNone;
}
