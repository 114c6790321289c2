// The soil layers sheet (see layer_dialog.h).
//
// The sheet is 949 x 499 with one view area that scrolls both ways. The area holds the two
// load-case choices, the column captions and the layer table (rows from (25, 180), 21 pixels
// high, no row limit). Codes: 1 confirm, 2 cancel, 3 a click into the area (first the table
// editor's, then the area's).
//
// Before every drawing the levels and thicknesses are brought into line from the top: a row
// whose thickness is entered lies that much below the row above, a row whose level is
// entered is as thick as the distance to the row above. Each row opens with the box its
// layer was stored with; the last one shows the level 99 m it reaches down to, and is stored
// reaching there (see reach_of_last).
//
// The number fields take the ranges of the input file (value_ranges.h); a value typed outside
// is refused with the field's message: levels and thicknesses 0 to 999 m, friction angle 0 to
// 50 degrees (the range of the coefficient formulas and tables), unit weights 0 to 30 kN/m3,
// cohesion 0 to 250000 kN/m2, the strength values not below 0, wall friction angles -45 to 45
// degrees, the three coefficients 0 to 50.
#include "wall/layer_dialog.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/bits.h"
#include "component/component.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "wall/check_defs.h"
#include "wall/dialog_sheet.h"
#include "wall/wall_state.h"

namespace {

constexpr int kWidth = 949;
constexpr int kHeight = 499;
constexpr int kConfirm = 1;
constexpr int kCancel = 2;
constexpr int kArea = 3;
constexpr int kTableX = 25, kTableY = 180, kRowHeight = 21;
constexpr int kFont = 0x1000;
constexpr int kNameWidth = 30;  // load-case names in the name table
constexpr int kChoiceChars = 23;
constexpr double kBottom = 99.0;     // the level the last layer reaches down to
constexpr double kThinnest = 0.01;   // thinner rows are dropped on confirmation
constexpr double kStiffnessUnit = 1000.0;

// Flag bits of a layer: the five given values in column order, and which of level and
// thickness was entered.
constexpr int kGivenBits[5] = {0, 1, 2, 6, 5};
constexpr int kLevelGiven = 3;
constexpr int kThicknessGiven = 4;
constexpr int written_bits() {
  int word = 1 << kLevelGiven | 1 << kThicknessGiven;
  for (int bit : kGivenBits) word |= 1 << bit;
  return word;
}
static_assert((written_bits() & ~value_ranges::Layer_Flag_Bits) == 0,
              "the input file takes every flag the sheet writes");

constexpr int kSoilWeightKind = 2;
constexpr int kWaterKind = 3;

// One row: the values shown, the states of the boxes and the layer it came from.
struct LayerRow {
  char name[Layer_Name_Width + 1];
  double level, thickness;
  double phi, gamma, gamma_buoyant, cohesion;
  double given[5];  // delta a, K ah, K ch, delta p, K ph
  double strength[3];  // q c, c u,k, q u,k
  double stiffness;  // the stored value / 1000
  int given_on[5];
  int mode;  // kLevelGiven or kThicknessGiven
  int soil_kind;
  Bodenschicht layer;
};

constexpr int& on = wall_state.dialogs.layer_on;

// The plain value columns: x from the row's left edge, format, range and the value's name in
// its message, and the row's double.
struct Column {
  int dx;
  const char* format;
  ValueRange range;
  const char* name;
  std::size_t offset;
};
const Column kSoilColumns[] = {
    {306, "%5.2f", value_ranges::Friction_Angle, "Der Reibungswinkel", offsetof(LayerRow, phi)},
    {360, "%5.2f", value_ranges::Unit_Weight, "Die Wichte", offsetof(LayerRow, gamma)},
    {414, "%5.2f", value_ranges::Unit_Weight, "Die Wichte unter Auftrieb",
     offsetof(LayerRow, gamma_buoyant)},
    {468, "%5.2f", value_ranges::Cohesion, "Die Kohäsion"_cp, offsetof(LayerRow, cohesion)},
};
// The given values behind their boxes.
const Column kGivenColumns[] = {
    {540, "%5.2f", value_ranges::Wall_Friction, "Der Wandreibungswinkel",
     offsetof(LayerRow, given[0])},
    {624, "%5.3f", value_ranges::Coefficient, "Der Beiwert Kah", offsetof(LayerRow, given[1])},
    {700, "%5.3f", value_ranges::Coefficient, "Der Beiwert Kch", offsetof(LayerRow, given[2])},
    {776, "%5.2f", value_ranges::Wall_Friction, "Der Wandreibungswinkel",
     offsetof(LayerRow, given[3])},
    {860, "%5.3f", value_ranges::Coefficient, "Der Beiwert Kph", offsetof(LayerRow, given[4])},
};
constexpr int kNameDx = 44;
// Levels and thicknesses reach 999 m, the deepest the input file holds: a field shows as many
// characters as its format gives zero, so the format holds three digits before the point.
constexpr const char* kDepthFormat = "%6.2f";
constexpr int kLevelDx = 158, kThicknessDx = 240;
// A box draws itself from 20 to 8 pixels left of its x, a field's frame begins 7 pixels left
// of its x: the box ends 3 pixels before the frame.
constexpr int kBoxDx = 2;
constexpr int kCaptionDx = 22;  // middle of a field
constexpr int kKindDx = 926;
constexpr int kStrengthDx = 1091;
constexpr int kTableRight = 1166;

const char* const kKindNames[3] = {"nicht bindig", "bindig", "felsig"};
const char* const kStrengthNames[3] = {"qc", "cuk", "quk"};
const ViewAreaChoice kKinds[3] = {
    {BLACK_CI, kKindNames[0]}, {BLACK_CI, kKindNames[1]}, {BLACK_CI, kKindNames[2]}};

double* cell_value(LayerRow* row, std::size_t offset) {
  return reinterpret_cast<double*>(reinterpret_cast<char*>(row) + offset);
}

void number_field(int area, int x, int y, double* value, const char* format,
                  const ValueRange& range, const char* name, int* active,
                  const char* inactive_text = nullptr) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, kFont, BLACK_CI, active);
  if (inactive_text != nullptr) Set_Field_Inactive_Text(area, inactive_text);
  Set_Value_Range(area, range, name);
}

void row_cell(int, int area, int x, int y, void* record) {
  auto* row = static_cast<LayerRow*>(record);
  const int base = y + 15;
  Add_Text_Field_to_View_Area(area, x + kNameDx, base, row->name, kFont, BLACK_CI, &on);
  Add_Radio_Button_to_View_Area(area, x + kLevelDx - kBoxDx, base, "", kFont, BLACK_CI,
                                kLevelGiven, &row->mode, &on);
  number_field(area, x + kLevelDx, base, &row->level, kDepthFormat, value_ranges::Depth,
               "Die Tiefe der Schichtunterkante", &on);
  Add_Radio_Button_to_View_Area(area, x + kThicknessDx - kBoxDx, base, "", kFont,
                                BLACK_CI, kThicknessGiven, &row->mode, &on);
  number_field(area, x + kThicknessDx, base, &row->thickness, kDepthFormat, value_ranges::Depth,
               "Die Schichtdicke", &on);
  for (const Column& c : kSoilColumns)
    number_field(area, x + c.dx, base, cell_value(row, c.offset), c.format, c.range, c.name,
                 &on);
  for (int i = 0; i < 5; ++i) {
    const Column& c = kGivenColumns[i];
    Add_Check_Box_to_View_Area(area, x + c.dx - kBoxDx, base, "", kFont, BLACK_CI,
                               &row->given_on[i], &on);
    number_field(area, x + c.dx, base, cell_value(row, c.offset), c.format, c.range, c.name,
                 &row->given_on[i], "autom.");
  }
  Add_Choice_Field_to_View_Area(area, x + kKindDx, base, kKinds, kFont, 12, 3,
                                &row->soil_kind, &on);
  const int kind = std::clamp(row->soil_kind, 0, 2);
  Add_Text_to_View_Area(area, x + kStrengthDx - 32, base, kStrengthNames[kind], kFont, BLACK_CI,
                        0);
  number_field(area, x + kStrengthDx, base, &row->strength[kind], "%8.1f",
               value_ranges::Not_Negative, "Die Festigkeit", &on);
}

// The level the last layer reaches down to, from its top and its own bottom: 99 m, whether
// it was entered shallower or deeper (the calculation takes it on down to the wall's foot);
// only a layer that begins at or below 99 m keeps its own bottom, as it would vanish there.
double reach_of_last(double top, double bottom) {
  return top < kBottom - kThinnest ? kBottom : bottom;
}

// The rows bring their levels and thicknesses into line from the top.
void align_levels(int table) {
  double above = 0.0;
  for (auto* row = static_cast<LayerRow*>(TableEditor_First_Row(table)); row;
       row = static_cast<LayerRow*>(TableEditor_Next_Row(table))) {
    if (row->mode == kLevelGiven)
      row->thickness = row->level - above;
    else
      row->level = above + row->thickness;
    above = row->level;
  }
}

// The load cases of permanent actions, by their position in the list of all load cases.
// The choice entries point into the labels, which are complete before the entries are made.
struct Offered {
  std::vector<int> index;
  std::vector<std::string> labels;
  std::vector<ViewAreaChoice> choices;
};

Offered offered_load_cases() {
  Offered o;
  Build_Lastfall_Namen(kNameWidth);
  const int n = Get_Lastfall_Count();
  for (int i = 0; i < n; ++i)
    if (Get_Lastfall_Einwirkung_Typ(i) == 0) {
      o.index.push_back(i);
      o.labels.push_back(Lastfall_Choice_Label(i));
    }
  for (const std::string& label : o.labels) o.choices.push_back({BLACK_CI, label.c_str()});
  return o;
}

int position_of(const Offered& o, int index) {
  const auto at = std::find(o.index.begin(), o.index.end(), index);
  return at == o.index.end() ? -1 : static_cast<int>(at - o.index.begin());
}

struct Choices {
  int self_weight, water;
};

void draw_captions(int area, const Offered& o, Choices* ch) {
  Select_Drawing_Area(area);
  Set_Drawing_Colour(BLACK_CI);
  const int x = kTableX;
  Add_Text_to_View_Area(area, 14, 28, "Lastfall für Boden- und Wandeigengewicht:"_cp, kFont,
                        BLACK_CI, 0);
  Add_Text_to_View_Area(area, 14, 56, "Lastfall für Wasserdruck:"_cp, kFont, BLACK_CI, 0);
  const int count = static_cast<int>(o.choices.size());
  if (count > 0) {
    Add_Choice_Field_to_View_Area(area, 330, 28, o.choices.data(), kFont, kChoiceChars, count,
                                  &ch->self_weight, &on);
    Add_Choice_Field_to_View_Area(area, 330, 56, o.choices.data(), kFont, kChoiceChars, count,
                                  &ch->water, &on);
  } else {
    int off = 0;
    Draw_Text(330, 28, "(kein Lastfall einer ständigen Einwirkung)"_cp, &off);
    Draw_Text(330, 56, "(kein Lastfall einer ständigen Einwirkung)"_cp, &off);
  }

  // Captions: symbol and index on the upper line, unit on the lower.
  const ColumnCaption captions[] = {
      {kNameDx + 40, "Name", "", ""},
      {kLevelDx + kCaptionDx, "z", "", "[m]"},
      {kThicknessDx + kCaptionDx, "h", "", "[m]"},
      {kSoilColumns[0].dx + kCaptionDx, "\xDA", "", "[°]"_cp},
      {kSoilColumns[1].dx + kCaptionDx, "\xC0", "", "[kN/m³]"_cp},
      {kSoilColumns[2].dx + kCaptionDx, "\xC0'", "", "[kN/m³]"_cp},
      {kSoilColumns[3].dx + kCaptionDx, "c", "", "[kN/m²]"_cp},
      {kGivenColumns[0].dx + kCaptionDx, "\xBD", "a", "[°]"_cp},
      {kGivenColumns[1].dx + kCaptionDx, "K", "ah", "[-]"},
      {kGivenColumns[2].dx + kCaptionDx, "K", "ch", "[-]"},
      {kGivenColumns[3].dx + kCaptionDx, "\xBD", "p", "[°]"_cp},
      {kGivenColumns[4].dx + kCaptionDx, "K", "ph", "[-]"},
      {kKindDx + 55, "Bodenart", "", ""},
      {kStrengthDx + 10, "Festigkeit", "", "[kN/m²]"_cp},
  };
  Draw_Column_Captions(x, 140, 154, captions, static_cast<int>(std::size(captions)), &on);
  Draw_Text(x + 20, 96,
            "Kreis vor z oder h: dieser Wert wird eingegeben, der andere folgt aus der Schicht darüber"_cp,
            &on);
  Draw_Text(x + 20, 112,
            "Kästchen vor \xBD und K: Wert vorgeben; ohne Haken ermittelt ihn die Berechnung (autom.)"_cp,
            &on);
}

void draw(int area, int table, const Offered& o, Choices* ch) {
  align_levels(table);
  Clear_View_Area(area);
  draw_captions(area, o, ch);
  TableEditor_Draw(table);
  Update_View_Area(area);
}

LayerRow row_of(const Bodenschicht& b, int mode) {
  LayerRow r{};
  std::snprintf(r.name, sizeof r.name, "%-*.*s", Layer_Name_Width, Layer_Name_Width, b.name);
  r.level = b.bottom_level;
  r.thickness = b.thickness;
  r.phi = b.friction_angle;
  r.gamma = b.soil_weight;
  r.gamma_buoyant = b.buoyant_weight;
  r.cohesion = b.cohesion;
  r.given[0] = b.delta_a;
  r.given[1] = b.k_ah;
  r.given[2] = b.k_ch;
  r.given[3] = b.delta_p;
  r.given[4] = b.k_ph;
  for (int i = 0; i < 5; ++i) r.given_on[i] = Test_Bit(b.flags, kGivenBits[i]);
  r.strength[0] = b.q_c;
  r.strength[1] = b.c_uk;
  r.strength[2] = b.q_uk;
  r.stiffness = b.stiffness / kStiffnessUnit;
  r.soil_kind = std::clamp(b.soil_type, 0, 2);
  r.mode = mode;
  r.layer = b;
  return r;
}

// A new row: the values of a new layer with every given value left to the program, its
// thickness entered, and the stiffness 10 (10000 stored).
LayerRow fresh_row() {
  Bodenschicht b;
  Init_Bodenschicht(&b);
  b.flags = 0;
  b.delta_a = 20.0;
  b.k_ch = 1.0;
  b.delta_p = -20.0;
  b.stiffness = 10.0 * kStiffnessUnit;
  return row_of(b, kThicknessGiven);
}

int make_table(int area, const ComponentData& c, const std::vector<Bodenschicht>& layers) {
  const int t = TableEditor_Create(area, kTableY, kTableX, kTableRight, kRowHeight,
                                   sizeof(LayerRow), row_cell);
  Set_Dialog_Row_Elements(t);
  const LayerRow fresh = fresh_row();
  TableEditor_Set_Default_Row(t, &fresh);
  TableEditor_Add_Column(t, kTableX + kLevelDx + kCaptionDx, kTableY - 12, 1, TE_SORTABLE | TE_FILLABLE,
                         "%4.0f", static_cast<int>(offsetof(LayerRow, level)));
  TableEditor_Add_Column(t, kTableX + kThicknessDx + kCaptionDx, kTableY - 12, 1,
                         TE_SORTABLE | TE_FILLABLE, "%4.0f",
                         static_cast<int>(offsetof(LayerRow, thickness)));
  for (const Column& col : kSoilColumns)
    TableEditor_Add_Column(t, kTableX + col.dx + kCaptionDx, kTableY - 12, 1, TE_SORTABLE | TE_FILLABLE,
                           col.format, static_cast<int>(col.offset));
  for (const Column& col : kGivenColumns)
    TableEditor_Add_Column(t, kTableX + col.dx + kCaptionDx, kTableY - 12, 1, TE_SORTABLE | TE_FILLABLE,
                           col.format, static_cast<int>(col.offset));

  const int n = std::min(c.layer_count, static_cast<int>(layers.size()));
  double level = 0.0;
  for (int i = 0; i < n; ++i) {
    const Bodenschicht& b = layers[static_cast<std::size_t>(i)];
    const double top = level;
    level += b.thickness;
    const bool level_given = Test_Bit(b.flags, kLevelGiven) != 0;
    LayerRow row = row_of(b, level_given ? kLevelGiven : kThicknessGiven);
    row.level = i == n - 1 ? reach_of_last(top, level) : level;
    row.thickness = row.level - top;
    TableEditor_Add_Row(t, &row);
  }
  return t;
}

Bodenschicht layer_of(const LayerRow& r) {
  Bodenschicht b = r.layer;
  Store_Name(b.name, Name_Field_Size, r.name);
  b.thickness = r.thickness;
  b.friction_angle = r.phi;
  b.soil_weight = r.gamma;
  b.buoyant_weight = r.gamma_buoyant;
  b.cohesion = r.cohesion;
  b.delta_a = r.given[0];
  b.k_ah = r.given[1];
  b.k_ch = r.given[2];
  b.delta_p = r.given[3];
  b.k_ph = r.given[4];
  b.soil_type = std::clamp(r.soil_kind, 0, 2);
  b.q_c = r.strength[0];
  b.c_uk = r.strength[1];
  b.q_uk = r.strength[2];
  b.stiffness = r.stiffness * kStiffnessUnit;
  b.flags = 0;
  Set_Bit(&b.flags, r.mode == kLevelGiven ? kLevelGiven : kThicknessGiven);
  for (int i = 0; i < 5; ++i)
    if (r.given_on[i] != 0) Set_Bit(&b.flags, kGivenBits[i]);
  return b;
}

// A row kept on confirmation whose lower edge lies below the deepest level the input file
// holds (the thicknesses, each in its range, add up beyond it): the file saved with it
// would be refused at its next start. The box names the row; 0 when every row fits.
int row_too_deep(int table) {
  align_levels(table);
  std::vector<std::pair<int, double>> kept;  // row number and thickness
  int k = 0;
  for (auto* row = static_cast<LayerRow*>(TableEditor_First_Row(table)); row;
       row = static_cast<LayerRow*>(TableEditor_Next_Row(table))) {
    ++k;
    if (row->thickness > kThinnest) kept.emplace_back(k, row->thickness);
  }
  double level = 0.0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const double top = level;
    level += kept[i].second;
    if (i + 1 == kept.size()) level = reach_of_last(top, level);
    if (level > Max_Wall_Depth) {
      const int row = kept[i].first;
      char line[96];
      std::snprintf(line, sizeof line, "Die Schicht %d reicht bis z = %.2f m hinab,", row, level);
      Init_Message();
      Fill_Message(line);
      Fill_Message("die Schichten dürfen höchstens bis z = 999 m reichen."_cp);
      Fill_Message("Die Eingabe wird nicht übernommen."_cp);
      Draw_Message();
      return row;
    }
  }
  return 0;
}

// The kept rows become the layers; their levels are the running sums of their thicknesses,
// and the last reaches down to 99 m.
void store_layers(int table, ComponentData* c, std::vector<Bodenschicht>* layers) {
  align_levels(table);
  std::vector<const LayerRow*> kept;
  for (auto* row = static_cast<LayerRow*>(TableEditor_First_Row(table)); row;
       row = static_cast<LayerRow*>(TableEditor_Next_Row(table)))
    if (row->thickness > kThinnest) kept.push_back(row);
  layers->clear();
  Resize_Bodenschichten(static_cast<int>(kept.size()), layers);
  double level = 0.0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Bodenschicht& b = (*layers)[i] = layer_of(*kept[i]);
    level += b.thickness;
    b.bottom_level = level;
  }
  if (!layers->empty()) {
    Bodenschicht& last = layers->back();
    const double above = last.bottom_level - last.thickness;
    last.bottom_level = reach_of_last(above, last.bottom_level);
    last.thickness = last.bottom_level - above;
  }
  c->layer_count = static_cast<int>(kept.size());
}

// Every soil-weight and water-pressure record goes; the chosen load cases get one each.
void store_load_records(const Offered& o, const Choices& ch) {
  Find_LastbildDaten_Kind(kSoilWeightKind, -1, 1, nullptr);
  Find_LastbildDaten_Kind(kWaterKind, -1, 1, nullptr);
  if (o.index.empty()) {
    Init_Message();
    Fill_Message("Kein Lastfall für Eigengewicht und Wasserdruck vorhanden"_cp);
    Draw_Message();
    return;
  }
  LastbildDaten record;
  Init_LastbildDaten(kSoilWeightKind, &record);
  Add_LastbildDaten_Copy(o.index[static_cast<std::size_t>(ch.self_weight)], &record);
  Init_LastbildDaten(kWaterKind, &record);
  Add_LastbildDaten_Copy(o.index[static_cast<std::size_t>(ch.water)], &record);
}

Choices initial_choices(const Offered& o, int water) {
  const int count = static_cast<int>(o.index.size());
  int number = -1;
  Find_LastbildDaten_Kind(kSoilWeightKind, 0, 1, &number);
  Choices ch{position_of(o, number >= 0 ? Find_Lastfall_By_Nummer(number) : -1), water};
  if (ch.self_weight < 0 || ch.self_weight >= count) ch.self_weight = 0;
  if (ch.water < 0 || ch.water >= count) ch.water = 0;
  return ch;
}

}  // namespace

int Edit_Bodenschichten(ComponentData* component, std::vector<Bodenschicht>* layers,
                        int* self_weight_load_case, int* water_pressure_load_case) {
  if (component == nullptr || layers == nullptr) return 0;
  const Offered offered = offered_load_cases();
  Choices choices = initial_choices(offered, *water_pressure_load_case);

  int x1 = NPIXEL_X / 2 - kWidth / 2, y1 = NPIXEL_Y / 2 - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const DialogSheet sheet = Define_Dialog_Sheet(x1, y1, x2, y2, "Beschreibung der Bodenparameter",
                                                kCancel, kConfirm, "Bodenparameter", kArea, 1, 1);
  const int area = sheet.area;
  const int table = make_table(area, *component, *layers);
  Move_Mouse_Cursor_to_Button_of_PS(sheet.cancel, 0, 0);
  Activate_Prop_Sheet();

  int result = 0;
  for (;;) {
    draw(area, table, offered, &choices);
    const int code = Edit_Prop_Sheet();
    if (code == kConfirm) {
      if (row_too_deep(table) != 0) continue;
      store_layers(table, component, layers);
      store_load_records(offered, choices);
      *self_weight_load_case = choices.self_weight;
      *water_pressure_load_case = choices.water;
      result = 1;
      break;
    }
    if (code == kCancel) break;
    if (code == kArea && TableEditor_Handle_Mouse(table) == 0) Handle_View_Area_Event(area);
  }
  Close_Dialog_Sheet(sheet);
  Free_Lastfall_Namen();
  return result;
}
