// Grade pickers, grade blocks and the pages of free materials (see material_pages.h).
//
// Layout of the pages: labels at x, values at x + 75 (79 pixels wide), units 3 pixels
// behind them. The concrete page leaves its top 57 pixels and the steel page its top 23
// to the picker when a block shows them inline; in their dialogs that room stays empty.
#include "dialogkit/material_pages.h"

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "dialogkit/wizard.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

constexpr int kRow = 23;
constexpr int kValueX = 75;
constexpr int kShaded = 0x20000;
constexpr int kConcretePageHeight = 183;
constexpr int kSteelPageHeight = 107;
// A block with the page inline reaches one row below the page's last row.
constexpr int kConcreteInlineHeight = 207 + kRow;
constexpr int kSteelInlineHeight = 92 + kRow;
constexpr double kMinDensity = 500;
constexpr double kMaxDensity = 2200;
constexpr const char* kMNm2 = "MN/m\xFD";
constexpr const char* kPerMille = "\x89";

struct MaterialPages {
  MaterialServices services;
  int link_mode = 0;
  int concrete_click = 0;  // set by the link; served at the next drawing of a block
  int steel_click = 0;
  BetonDIN1045_1* concrete = nullptr;  // the records of the open dialogs
  BetonstahlDIN1045_1* steel = nullptr;
  int on = 1;
  int read_only = -1;
};

MaterialPages& mod() {
  static MaterialPages m;
  return m;
}

bool free_concrete(int code, int flags) {
  return code == kConcreteFreeCode && (flags & kGradeFreeConcrete);
}

bool concrete_installed() {
  const MaterialServices& s = mod().services;
  return s.init_concrete && s.calc_ecm && s.concrete_fields;
}
bool steel_installed() {
  const MaterialServices& s = mod().services;
  return s.init_steel && s.steel_fields;
}

void select(int area) {
  if (Get_Drawing_Area() != area) Select_Drawing_Area(area);
}

// One value row of a page: a symbol with its index, optionally followed by two dashes,
// the value box and the unit.
struct ValueRow {
  int dy;
  const char* symbol;
  const char* index;
  bool dashes;
  double factor;
  int decimals;
  const char* unit;
};

// Returns where the row ends, behind its unit.
int value_row(int x, int y, const ValueRow& r, double* value, const int* state) {
  int w = Draw_Symbol(x, y, r.symbol, r.index, &mod().on);
  if (r.dashes) {
    w += Draw_Text(x + w, y, "-", &mod().on);
    Draw_Text(x + w, y, "-", &mod().on);
  }
  const int end =
      x + kValueX + Draw_Value_Box(x + kValueX, y, value, r.factor, 8, r.decimals, state);
  return *r.unit ? end + 3 + Draw_Text(end + 3, y, r.unit, &mod().on) : end;
}

// The rows of the concrete page below the density, by field.
struct ConcreteRow {
  ValueRow row;
  double* ConcreteFields::*field;
};
constexpr ConcreteRow kConcreteRows[] = {
    {{80, "\xBA", "c", false, 1, 3, ""}, &ConcreteFields::alpha},
    {{103, "f", "ck", false, 0.001, 2, kMNm2}, &ConcreteFields::fck},
    {{126, "\xBE", "c2", true, -1000, 3, kPerMille}, &ConcreteFields::eps_c2},
    {{149, "\xBE", "c2u", true, -1000, 3, kPerMille}, &ConcreteFields::eps_c2u},
    {{172, "n", "c", false, 1, 2, ""}, &ConcreteFields::n},
};
constexpr ValueRow kEcmRow = {207, "E", "cm", false, 0.001, 1, kMNm2};

struct SteelRow {
  ValueRow row;
  double* SteelFields::*field;
};
constexpr SteelRow kSteelRows[] = {
    {{23, "f", "yk", false, 0.001, 2, kMNm2}, &SteelFields::fyk},
    {{46, "f", "tk", false, 0.001, 2, kMNm2}, &SteelFields::ftk},
    {{69, "\xBE", "su", false, 1000, 3, kPerMille}, &SteelFields::eps_uk},
    {{92, "E", "s", false, 0.001, 1, kMNm2}, &SteelFields::es},
};

void picture(int area, const char* file, int x1, int y1, int x2, int y2) {
  Add_Bitmap_to_View_Area(area, file, x1, y1, x2, y2, Nearest_RGB_Color(239, 253, 238));
}

void density_row(int x, int y, double* rho) {
  Draw_Text(x, y, "Rohdichte", &mod().on);
  const int box = Draw_Density_Box(x + kValueX, y, rho, &mod().on);
  Draw_Text(x + kValueX + box + 3, y, "kg/m\xFA", &mod().on);
}

// E_cm follows f_ck while the automatic modulus is set. Both are shown scaled once the
// level lists them, so the strength goes back to kN/m² for the formula and the modulus
// comes back in MN/m²; without a level both are still in stored units.
void follow_ecm(const ConcreteFields& f) {
  if (!*f.auto_ecm) return;
  const bool shown = Add_Scaled_Value(f.fck, 0.001) >= 0 && Add_Scaled_Value(f.ecm, 0.001) >= 0;
  *f.ecm = shown ? mod().services.calc_ecm(*f.fck / 0.001) * 0.001
                 : mod().services.calc_ecm(*f.fck);
}

int grade_picker(int area, int x, int y, const char* caption, GradeList* list, int* selected) {
  select(area);
  const int font = Get_Drawing_Font();
  Set_Drawing_Font(font | kShaded);
  Draw_Text(x, y, caption, &mod().on);
  Set_Drawing_Font(font);
  return kValueX + Draw_Choice_Box_List(x + kValueX, y, &list->choice, selected, nullptr);
}

void link(int x, int y, const char* text, int value, int* target) {
  const int colour = Get_Drawing_Colour();
  Set_Drawing_Colour(Nearest_RGB_Color(0, 0, 255));
  Draw_Clickable_Text(x, y, text, value, target, &mod().on);
  Set_Drawing_Colour(colour);
}

// The values of the fields a page edits, written back when its dialog is cancelled.
class Kept {
 public:
  Kept(std::initializer_list<double*> fields) {
    for (double* f : fields) values_.emplace_back(f, *f);
  }
  void restore() const {
    for (const auto& [field, value] : values_) *field = value;
  }

 private:
  std::vector<std::pair<double*, double>> values_;
};

struct DialogRun {
  const char* title;
  const char* page_title;
  int height, width;
  void (*draw)(int area, int table);
};

int run_page(const DialogRun& r) {
  WizardDialog wizard;
  Init_Wizard_Dialog(&wizard);
  std::strcpy(wizard.title, r.title);
  wizard.content_height = r.height;
  wizard.content_width = r.width;
  DialogPage page;
  Init_Dialog_Pages(1, &page);
  std::strcpy(page.title, r.page_title);
  page.draw = r.draw;
  return Run_Wizard_Page(&wizard, &page);
}

}  // namespace

void Set_Material_Services(const MaterialServices* services) {
  mod().services = services ? *services : MaterialServices{};
}

const MaterialServices& Material_Services(void) { return mod().services; }

void Set_Material_Link_Mode(int flag) { mod().link_mode = flag; }

int Draw_Concrete_Grade_Picker(int area, int x, int y, GradeList* list, int* selected) {
  return grade_picker(area, x, y, "Betongüte"_cp, list, selected);
}

int Draw_Steel_Grade_Picker(int area, int x, int y, GradeList* list, int* selected) {
  return grade_picker(area, x, y, "Stahlgüte"_cp, list, selected);
}

int Draw_Concrete_Grade_Block(int area, int x, int y, BetonDIN1045_1* record, GradeList* list,
                              int* selected) {
  MaterialPages& m = mod();
  int code = -1, flags = 0;
  Grade_Of_Entry(list, *selected, &code, &flags);
  if (free_concrete(code, flags) && m.concrete_click && m.link_mode && concrete_installed()) {
    m.concrete_click = 0;
    Define_Concrete_Parameters(record);
    Select_Drawing_Area(area);
  }
  grade_picker(area, x, y, "Betongüte"_cp, list, selected);
  Grade_Of_Entry(list, *selected, &code, &flags);
  if (!concrete_installed()) return kRow;
  const ConcreteFields f = m.services.concrete_fields(record);
  int height = kRow;
  if (free_concrete(code, flags)) {
    if (!m.link_mode) {
      Draw_Concrete_Parameters(area, x, y, record);
      return kConcreteInlineHeight;
    }
    link(x, y + height, "-> Betonparameter definieren", 1, &m.concrete_click);
    height += kRow;
  } else if (flags & kGradeLightweight) {
    density_row(x, y + height, f.rho);
    height += kRow;
  }
  if (list->second) {
    value_row(x, y + height, {0, "\xBA", "c", false, 1, 3, ""}, f.alpha, &m.on);
    height += kRow;
  }
  return height;
}

int Draw_Steel_Grade_Block(int area, int x, int y, BetonstahlDIN1045_1* record,
                           GradeList* list, int* selected) {
  MaterialPages& m = mod();
  int code = -1;
  Grade_Of_Entry(list, *selected, &code, nullptr);
  if (code == kSteelFreeCode && m.steel_click && m.link_mode && steel_installed()) {
    m.steel_click = 0;
    Define_Steel_Parameters(record);
    Select_Drawing_Area(area);
  }
  grade_picker(area, x, y, "Stahlgüte"_cp, list, selected);
  Grade_Of_Entry(list, *selected, &code, nullptr);
  if (code != kSteelFreeCode || !steel_installed()) return kRow;
  if (!m.link_mode) {
    Draw_Steel_Parameters(area, x, y, record);
    return kSteelInlineHeight;
  }
  link(x, y + kRow, "-> Stahlparameter definieren", 1, &m.steel_click);
  return 2 * kRow;
}

int Draw_Concrete_Parameters(int area, int x, int y, BetonDIN1045_1* record) {
  if (!concrete_installed()) return 0;
  MaterialPages& m = mod();
  select(area);
  const ConcreteFields f = m.services.concrete_fields(record);
  picture(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192);
  density_row(x, y + 57, f.rho);
  for (const ConcreteRow& r : kConcreteRows) value_row(x, y + r.row.dy, r.row, f.*r.field, &m.on);
  follow_ecm(f);
  const int end =
      value_row(x, y + kEcmRow.dy, kEcmRow, f.ecm, *f.auto_ecm ? &m.read_only : &m.on);
  Draw_Check_Box(end + 10, y + kEcmRow.dy, "E-Modul automatisch ermitteln", f.auto_ecm, &m.on);
  return kConcretePageHeight;
}

int Draw_Steel_Parameters(int area, int x, int y, BetonstahlDIN1045_1* record) {
  if (!steel_installed()) return 0;
  MaterialPages& m = mod();
  select(area);
  const SteelFields f = m.services.steel_fields(record);
  picture(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141);
  for (const SteelRow& r : kSteelRows) value_row(x, y + r.row.dy, r.row, f.*r.field, &m.on);
  return kSteelPageHeight;
}

int Define_Concrete_Parameters(BetonDIN1045_1* record) {
  if (!concrete_installed()) return 0;
  MaterialPages& m = mod();
  m.services.init_concrete(record, 3, 0, 2200);
  // The standard concrete as far as the page can change it.
  const ConcreteFields f = m.services.concrete_fields(record);
  const Kept kept({f.rho, f.alpha, f.fck, f.eps_c2, f.eps_c2u, f.n, f.ecm});
  const int kept_auto = *f.auto_ecm;
  BetonDIN1045_1* outer = m.concrete;
  m.concrete = record;
  const int confirmed =
      run_page({"Freie Definition des Betons", "Betonparameter", 220, 440,
                [](int area, int) { Draw_Concrete_Parameters(area, 10, 5, mod().concrete); }});
  m.concrete = outer;
  if (!confirmed) {
    kept.restore();
    *f.auto_ecm = kept_auto;
  }
  return confirmed;
}

int Define_Steel_Parameters(BetonstahlDIN1045_1* record) {
  if (!steel_installed()) return 0;
  MaterialPages& m = mod();
  m.services.init_steel(record, 0);
  const SteelFields f = m.services.steel_fields(record);
  const Kept kept({f.fyk, f.ftk, f.eps_uk, f.es});
  BetonstahlDIN1045_1* outer = m.steel;
  m.steel = record;
  const int confirmed =
      run_page({"Freie Definition des Stahls", "Stahlparameter", 170, 470,
                [](int area, int) { Draw_Steel_Parameters(area, 10, 5, mod().steel); }});
  m.steel = outer;
  if (!confirmed) kept.restore();
  return confirmed;
}

int Draw_Density_Box(int x, int y, double* value, const int* state) {
  return Draw_Value_Box_Limited(x, y, value, 1, 8, 1, kMinDensity, kMaxDensity, nullptr, state);
}

void Material_Pages_Reset(void) { mod() = MaterialPages{}; }
