// The loads sheet and its option sheet (see load_dialog.h).
//
// The sheet is 839 x 479 with two tabs under its title and one view area with a vertical
// slider below them. Codes: 1 confirm, 2 cancel, 3 a click into the area (first the shown
// table's, then the area's), 10001 and 10002 the tabs. The area-load table has its rows
// from (140, 200), the line-load table from (160, 120), both 21 pixels high and at most 7
// rows; a full table shows its new-row line and duplicate buttons inactive.
//
// An area-load row has two buttons of its own, drawn as framed captions: the first switches
// the length between given and unlimited ("∞"), the second ("...") opens the option sheet
// of the row. The option sheet (402 x 299, codes 8 and 9 for its two buttons, 7 for its
// area) edits the row in place, so both of its buttons keep what was entered; only the
// cancel button of the loads sheet throws the rows away.
//
// Places in a record: those the earth-pressure model reads (geometry.h, earth_model.h) for
// an area load, and for a line load P_y, P_z, M and the level z in the first four doubles.
// The other ints and doubles of a record (the marker flag among them) travel unchanged.
//
// Ranges of the number fields (a value typed outside is refused with the field's message):
// distances, lengths, depths, widths and levels 0 to 999 m, q 0 to 10000 kN/m2, H, P_y, P_z
// and M -10000 to 10000.
#include "wall/load_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "component/component.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "wall/check_defs.h"
#include "wall/dialog_sheet.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/wall_state.h"

namespace {

constexpr int kWidth = 839, kHeight = 479;
constexpr int kConfirm = 1, kCancel = 2, kArea = 3;
constexpr int kAreaTab = 10001, kLineTab = 10002;
constexpr int kTabTop = 30, kTabBottom = 54, kTabWidth = 120;
constexpr int kAreaTop = kTabBottom + 8;
constexpr int kFont = 0x1000;
constexpr int kRowHeight = 21;
constexpr int kMaxRows = 7;
constexpr int kNameWidth = 30;  // load-case names in the name table
constexpr int kCaseChars = 23;
constexpr int kReferenceChars = 11;
constexpr int kHandCursor = 18;
constexpr int kCommentFont = 0x41006;

constexpr int kAreaLoad = 0, kLineLoad = 1;
// Places of a line load's values in its record.
constexpr int kLlPy = 0, kLlPz = 1, kLlM = 2, kLlZ = 3;

// The option sheet.
constexpr int kOptionsWidth = 402, kOptionsHeight = 299;
constexpr int kOptionsConfirm = 8, kOptionsCancel = 9, kOptionsArea = 7;

// The tables: rows from (x, y) to the right edge x2.
constexpr int kAreaX = 140, kAreaY = 200, kAreaX2 = 766;
constexpr int kLineX = 160, kLineY = 120, kLineX2 = 721;
// Fields of an area-load row from its left edge.
constexpr int kCaseDx = 44, kReferenceDx = 268, kStartDx = 392, kToggleDx = 450,
              kLengthDx = 484, kQDx = 542, kOptionsDx = 600;
constexpr int kButtonWidth = 22;
// Fields of a line-load row from its left edge.
constexpr int kLevelDx = 268, kPyDx = 336, kPzDx = 416, kMDx = 496;

constexpr double kDefaultWidth = 2.4;

struct AreaRow {
  int load_case;  // position in the list of all load cases
  int reference;  // entry of the reference list (0 wall head, k berm k, then the others)
  double start, length, q;
  int length_given;
  double depth, width, horizontal;
  int width_given;
  int shape, layer_mode;
  int toggle_hit, options_hit, width_hit;  // set by the row's buttons
  LastbildDaten record;
};
struct LineRow {
  int load_case;
  double level, py, pz, moment;
  LastbildDaten record;
};
// The table editor copies rows byte by byte.
static_assert(std::is_trivially_copyable_v<AreaRow> && std::is_trivially_copyable_v<LineRow>);

using Place = SheetPlace;
constexpr LoadDialogPlaces& state = wall_state.dialogs.load;

}  // namespace

// The open sheet's choice lists. The reference list names the wall head and each berm;
// a load that refers to a point the list lacks (the excavation bottom, or a berm that has
// since been removed) adds its own entry, so the row shows where the load stands and
// keeps its reference on confirmation.
struct LoadDialogWorking {
  std::vector<std::string> case_labels;  // "<number>: <name>", the entries point into them
  std::vector<ViewAreaChoice> cases;
  std::vector<std::string> reference_texts;
  std::vector<int> reference_of;  // the record's reference point of each entry
  std::vector<ViewAreaChoice> references;

  int reference_index(int reference) {
    for (std::size_t i = 0; i < reference_of.size(); ++i)
      if (reference_of[i] == reference) return static_cast<int>(i);
    char text[32];
    if (reference == 0)
      std::snprintf(text, sizeof text, "Aushubsohle");
    else
      std::snprintf(text, sizeof text, "Berme %2d   ", reference - 1);
    reference_texts.push_back(text);
    reference_of.push_back(reference);
    return static_cast<int>(reference_of.size()) - 1;
  }
  int reference_point(int index) const {
    return index >= 0 && index < static_cast<int>(reference_of.size()) ? reference_of[index] : 1;
  }
  // The choice entries point into the texts: rebuilt once the rows have added theirs.
  void refresh_references() {
    references.clear();
    for (const std::string& t : reference_texts) references.push_back({BLACK_CI, t.c_str()});
  }
};

namespace {

using Working = LoadDialogWorking;
constexpr Working*& open = wall_state.dialogs.load_open;
constexpr int& on = wall_state.dialogs.load_on;

// The ranges of the fields with the value's name in their message.
struct Range {
  ValueRange range;
  const char* name;
};
constexpr Range kStart{value_ranges::Depth, "Der Abstand"};
constexpr Range kLength{value_ranges::Depth, "Die Länge"_cp};
constexpr Range kIntensity{value_ranges::Load_Intensity, "Die Lastordinate"};
constexpr Range kLevel{value_ranges::Depth, "Die Tiefe"};
constexpr Range kBlockWidth{value_ranges::Depth, "Die Breite"};
constexpr Range kForce{value_ranges::Load_Force, "Die Last"};

void number_field(int area, int x, int y, double* value, const char* format, const Range& r,
                  int* active = &on, const char* inactive_text = nullptr) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, kFont, BLACK_CI, active);
  if (inactive_text != nullptr) Set_Field_Inactive_Text(area, inactive_text);
  Set_Value_Range(area, r.range, r.name);
}

// A button drawn as a framed caption: a click sets *hit to 1.
void text_button(int area, int x, int y, int width, const char* caption, const char* comment,
                 int* hit) {
  const int y2 = y + 17;
  Add_Line_to_View_Area(area, x, y, x + width, y, BLACK_CI);
  Add_Line_to_View_Area(area, x + width, y, x + width, y2, BLACK_CI);
  Add_Line_to_View_Area(area, x + width, y2, x, y2, BLACK_CI);
  Add_Line_to_View_Area(area, x, y2, x, y, BLACK_CI);
  const int text = Text_Width_in_Font(caption, kFont) - 3;
  Add_Text_to_View_Area(area, x + (width - text) / 2, y + 13, caption, kFont, BLACK_CI, 0);
  Add_Click_Area_to_View_Area(area, x, y, x + width, y2, 1, hit);
  Set_Click_Area_Key(area, kHandCursor);
  Set_Click_Area_Comment(area, comment, kCommentFont, BLACK_CI, 0);
}

const char* kInfinite = "    \xEC";

void area_cell(int, int area, int x, int y, void* record) {
  auto* r = static_cast<AreaRow*>(record);
  const int base = y + 15;
  Add_Choice_Field_to_View_Area(area, x + kCaseDx, base, open->cases.data(), kFont, kCaseChars,
                                static_cast<int>(open->cases.size()), &r->load_case, &on);
  Add_Choice_Field_to_View_Area(area, x + kReferenceDx, base, open->references.data(), kFont,
                                kReferenceChars, static_cast<int>(open->references.size()),
                                &r->reference, &on);
  number_field(area, x + kStartDx, base, &r->start, "%5.2f", kStart);
  text_button(area, x + kToggleDx, y + 2, kButtonWidth, r->length_given != 0 ? "l" : "\xEC",
              r->length_given != 0 ? "Länge unbegrenzt"_cp : "Länge vorgeben"_cp,
              &r->toggle_hit);
  number_field(area, x + kLengthDx, base, &r->length, "%5.2f", kLength, &r->length_given,
               kInfinite);
  number_field(area, x + kQDx, base, &r->q, "%6.2f", kIntensity);
  text_button(area, x + kOptionsDx, y + 2, kButtonWidth, "...",
              "Optionen: Tiefe, Blocklast, Horizontallast, Erddruckansatz", &r->options_hit);
}

void line_cell(int, int area, int x, int y, void* record) {
  auto* r = static_cast<LineRow*>(record);
  const int base = y + 15;
  Add_Choice_Field_to_View_Area(area, x + kCaseDx, base, open->cases.data(), kFont, kCaseChars,
                                static_cast<int>(open->cases.size()), &r->load_case, &on);
  number_field(area, x + kLevelDx, base, &r->level, "%5.2f", kLevel);
  number_field(area, x + kPyDx, base, &r->py, "%7.2f", kForce);
  number_field(area, x + kPzDx, base, &r->pz, "%7.2f", kForce);
  number_field(area, x + kMDx, base, &r->moment, "%7.2f", kForce);
}

// --- Rows and records ------------------------------------------------------------------

// The data of a record without the links to its load picture, load case and action.
LastbildDaten detached(const LastbildDaten& d) {
  LastbildDaten copy = d;
  copy.owner = nullptr;
  copy.lastfall = nullptr;
  copy.action = nullptr;
  return copy;
}

// Rows are made and stored only while the sheet is open (its choice lists exist).
AreaRow area_row(const LastbildDaten& d, int load_case) {
  AreaRow r{};
  r.record = detached(d);
  r.load_case = load_case;
  r.reference = open->reference_index(d.ints[kLbReference]);
  r.start = d.values[kLbStart];
  r.length_given = d.ints[kLbLengthGiven] != 0 ? 1 : 0;
  r.length = std::max(0.0, d.values[kLbLength]);
  r.q = d.values[kLbQ];
  r.depth = d.values[kLbDepth];
  r.width = d.values[kLbWidth];
  r.width_given = d.ints[kLbBlock] != 0 ? 1 : 0;
  r.horizontal = d.values[kLbH];
  r.shape = std::clamp(d.ints[kLbShape], 0, 2);
  r.layer_mode = d.ints[kLbLayerMode] != 0 ? 1 : 0;
  return r;
}

LastbildDaten area_record(const AreaRow& r) {
  LastbildDaten d = r.record;
  d.ints[0] = kAreaLoad;
  d.ints[kLbReference] = open->reference_point(r.reference);
  d.ints[kLbLengthGiven] = r.length_given;
  d.ints[kLbBlock] = r.width_given;
  d.ints[kLbShape] = r.shape;
  d.ints[kLbLayerMode] = r.layer_mode;
  d.values[kLbStart] = r.start;
  d.values[kLbDepth] = r.depth;
  d.values[kLbLength] = r.length_given != 0 ? r.length : -1.0;
  d.values[kLbQ] = r.q;
  d.values[kLbH] = r.horizontal;
  d.values[kLbWidth] = r.width;
  return d;
}

LineRow line_row(const LastbildDaten& d, int load_case) {
  LineRow r{};
  r.record = detached(d);
  r.load_case = load_case;
  r.py = d.values[kLlPy];
  r.pz = d.values[kLlPz];
  r.moment = d.values[kLlM];
  r.level = d.values[kLlZ];
  return r;
}

LastbildDaten line_record(const LineRow& r) {
  LastbildDaten d = r.record;
  d.ints[0] = kLineLoad;
  d.values[kLlPy] = r.py;
  d.values[kLlPz] = r.pz;
  d.values[kLlM] = r.moment;
  d.values[kLlZ] = r.level;
  return d;
}

// A new area load: at the wall head, unlimited, no block, trapezoid, layer by layer.
AreaRow fresh_area_row() {
  LastbildDaten d;
  Init_LastbildDaten(kAreaLoad, &d);
  d.ints[kLbReference] = 1;
  d.ints[kLbLayerMode] = 1;
  d.values[kLbLength] = -1.0;
  d.values[kLbWidth] = kDefaultWidth;
  return area_row(d, 0);
}

LineRow fresh_line_row() {
  LastbildDaten d;
  Init_LastbildDaten(kLineLoad, &d);
  return line_row(d, 0);
}

// The row's load case: the first load case with the number of the record's.
int load_case_of(int index) {
  const int first = Find_Lastfall_By_Nummer(Get_Lastfall_Nummer(index));
  return first >= 0 ? first : std::max(index, 0);
}

struct Tables {
  int area, line;
};

int collect_area(int index, LastbildDaten* d, void* user) {
  const AreaRow r = area_row(*d, load_case_of(index));
  TableEditor_Add_Row(static_cast<Tables*>(user)->area, &r);
  return 1;
}
int collect_line(int index, LastbildDaten* d, void* user) {
  const LineRow r = line_row(*d, load_case_of(index));
  TableEditor_Add_Row(static_cast<Tables*>(user)->line, &r);
  return 1;
}

Tables make_tables(int area) {
  Tables t{};
  t.area = TableEditor_Create(area, kAreaY, kAreaX, kAreaX2, kRowHeight, sizeof(AreaRow),
                              area_cell);
  t.line = TableEditor_Create(area, kLineY, kLineX, kLineX2, kRowHeight, sizeof(LineRow),
                              line_cell);
  Set_Dialog_Row_Elements(t.area);
  Set_Dialog_Row_Elements(t.line);
  TableEditor_Set_Max_Rows(t.area, kMaxRows);
  TableEditor_Set_Max_Rows(t.line, kMaxRows);
  const AreaRow area_default = fresh_area_row();
  const LineRow line_default = fresh_line_row();
  TableEditor_Set_Default_Row(t.area, &area_default);
  TableEditor_Set_Default_Row(t.line, &line_default);
  Iterate_LastbildDaten(kAreaLoad, collect_area, &t);
  Iterate_LastbildDaten(kLineLoad, collect_line, &t);
  return t;
}

// Every area and line load goes; the rows come back, each on its load case.
void store(const Tables& t) {
  Find_LastbildDaten_Kind(kAreaLoad, -1, 1, nullptr);
  for (auto* r = static_cast<AreaRow*>(TableEditor_First_Row(t.area)); r;
       r = static_cast<AreaRow*>(TableEditor_Next_Row(t.area))) {
    const LastbildDaten d = area_record(*r);
    Add_LastbildDaten_Copy(r->load_case, &d);
  }
  Find_LastbildDaten_Kind(kLineLoad, -1, 1, nullptr);
  for (auto* r = static_cast<LineRow*>(TableEditor_First_Row(t.line)); r;
       r = static_cast<LineRow*>(TableEditor_Next_Row(t.line))) {
    const LastbildDaten d = line_record(*r);
    Add_LastbildDaten_Copy(r->load_case, &d);
  }
}

Working choice_lists(const ComponentData& c) {
  Working w;
  Build_Lastfall_Namen(kNameWidth);
  const int n = Get_Lastfall_Count();
  for (int i = 0; i < n; ++i) w.case_labels.push_back(Lastfall_Choice_Label(i));
  for (const std::string& label : w.case_labels) w.cases.push_back({BLACK_CI, label.c_str()});
  const int berms = std::max(0, std::min(c.berm_count, static_cast<int>(c.berms.size())));
  w.reference_texts.push_back("Wandkopf ");
  w.reference_of.push_back(1);
  for (int k = 1; k <= berms; ++k) {
    char text[32];
    std::snprintf(text, sizeof text, "Berme %2d   ", k);
    w.reference_texts.push_back(text);
    w.reference_of.push_back(k + 1);
  }
  w.refresh_references();
  return w;
}

// --- The option sheet --------------------------------------------------------------------

// Top-left corner of a sheet of the size: where it was left, else centred.
void corner(const Place& p, int width, int height, int* x1, int* y1, int* x2, int* y2) {
  *x1 = p.known ? p.x : NPIXEL_X / 2 - width / 2;
  *y1 = p.known ? p.y : NPIXEL_Y / 2 - height / 2;
  *x2 = *x1 + width - 1;
  *y2 = *y1 + height - 1;
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

void draw_options(int area, AreaRow* r) {
  Clear_View_Area(area);
  Select_Drawing_Area(area);
  Set_Drawing_Colour(BLACK_CI);
  constexpr int kLabel = 10, kSymbol = 140, kField = 176, kUnit = 228;
  Draw_Text(kLabel, 18, "Tiefe", &on);
  Draw_Text(kSymbol, 18, "z =", &on);
  number_field(area, kField, 18, &r->depth, "%5.2f", kLevel);
  Draw_Text(kUnit, 18, "m", &on);

  Draw_Text(kLabel, 42, "Blocklast", &on);
  text_button(area, kSymbol - 34, 29, kButtonWidth, r->width_given != 0 ? "b" : "\xEC",
              r->width_given != 0 ? "Breite unbegrenzt"_cp : "Breite vorgeben"_cp,
              &r->width_hit);
  Draw_Text(kSymbol, 42, "b =", &on);
  number_field(area, kField, 42, &r->width, "%5.2f", kBlockWidth, &r->width_given, kInfinite);
  Draw_Text(kUnit, 42, "m", &on);

  Draw_Text(kLabel, 66, "Horizontallast", &on);
  Draw_Text(kSymbol, 66, "H =", &on);
  number_field(area, kField, 66, &r->horizontal, "%6.2f", kForce);
  Draw_Text(kUnit + 8, 66, "kN/m", &on);

  constexpr int kRadio = 32, kRemark = 120;
  Draw_Text_Underlined(kLabel, 92, "Erddruckansatz", &on);
  Add_Radio_Button_to_View_Area(area, kRadio, 110, "Trapez", kFont, BLACK_CI, 0, &r->shape, &on);
  Draw_Text(kRemark, 110, "(Standardeinstellung)", &on);
  Add_Radio_Button_to_View_Area(area, kRadio, 128, "Rechteck", kFont, BLACK_CI, 1, &r->shape,
                                &on);
  Draw_Text(kRemark, 128, "(gemäß Ril 836.2001, Bild 2,"_cp, &on);
  Draw_Text(kRemark, 142, "nur in Verbindung mit H-Lastanteil)", &on);
  Add_Radio_Button_to_View_Area(area, kRadio, 160, "Rechteck", kFont, BLUE_CI, 2, &r->shape,
                                &on);
  Set_Drawing_Colour(BLUE_CI);
  Draw_Text(kRemark, 160, "(gemäß EAB, EB 7-1a)"_cp, &on);
  Add_Line_to_View_Area(area, kLabel, 170, 370, 170, BLACK_CI);
  Set_Drawing_Colour(BLACK_CI);
  Add_Radio_Button_to_View_Area(area, kRadio, 188, "schichtweise", kFont, BLACK_CI, 1,
                                &r->layer_mode, &on);
  Draw_Text(kRemark + 16, 188, "(Standardeinstellung)", &on);
  Add_Radio_Button_to_View_Area(area, kRadio, 206, "über Schichtgrenzen mitteln"_cp, kFont,
                                GREEN_CI, 0, &r->layer_mode, &on);
  Update_View_Area(area);
}

// Edits the options of one row in place; both buttons close the sheet.
void edit_options(AreaRow* r) {
  int x1, y1, x2, y2;
  corner(state.options, kOptionsWidth, kOptionsHeight, &x1, &y1, &x2, &y2);
  const DialogSheet sheet = Define_Dialog_Sheet(x1, y1, x2, y2, "Optionen", kOptionsCancel,
                                                kOptionsConfirm, "Lasten", kOptionsArea, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  for (;;) {
    draw_options(sheet.area, r);
    const int code = Edit_Prop_Sheet();
    if (code == kOptionsConfirm || code == kOptionsCancel) break;
    if (code != kOptionsArea) continue;
    Handle_View_Area_Event(sheet.area);
    if (r->width_hit != 0) {
      r->width_hit = 0;
      r->width_given = r->width_given != 0 ? 0 : 1;
    }
  }
  state.options = {true, x1 + dx, y1 + dy};
  Close_Dialog_Sheet(sheet);
}

// --- The loads sheet ---------------------------------------------------------------------

void draw_area_captions() {
  const int x = kAreaX;
  Draw_Text(x + kCaseDx, 186, "Lastfall", &on);
  Draw_Text(x + kReferenceDx, 186, "Bezugspunkt", &on);
  Draw_Symbol_Aligned(x + kStartDx + 18, 170, "y", "A", -1, 4, &on);
  Draw_Text_Aligned(x + kStartDx + 18, 186, "[m]", -1, 4, &on);
  Draw_Symbol_Aligned(x + kLengthDx + 18, 170, "l", "", -1, 4, &on);
  Draw_Text_Aligned(x + kLengthDx + 18, 186, "[m]", -1, 4, &on);
  Draw_Symbol_Aligned(x + kQDx + 22, 170, "q", "", -1, 4, &on);
  Draw_Text_Aligned(x + kQDx + 22, 186, "[kN/m²]"_cp, -1, 4, &on);
  Draw_Text_Aligned(x + kOptionsDx + kButtonWidth / 2, 170, "Optionen", -1, 4, &on);
}

void draw_line_captions() {
  const int x = kLineX;
  Draw_Text(x + kCaseDx, 106, "Lastfall", &on);
  Draw_Symbol_Aligned(x + kLevelDx + 18, 90, "z", "", -1, 4, &on);
  Draw_Text_Aligned(x + kLevelDx + 18, 106, "[m]", -1, 4, &on);
  Draw_Symbol_Aligned(x + kPyDx + 26, 90, "P", "y", -1, 4, &on);
  Draw_Text_Aligned(x + kPyDx + 26, 106, "[kN/m]", -1, 4, &on);
  Draw_Symbol_Aligned(x + kPzDx + 26, 90, "P", "z", -1, 4, &on);
  Draw_Text_Aligned(x + kPzDx + 26, 106, "[kN/m]", -1, 4, &on);
  Draw_Symbol_Aligned(x + kMDx + 26, 90, "M", "", -1, 4, &on);
  Draw_Text_Aligned(x + kMDx + 26, 106, "[kNm/m]", -1, 4, &on);
}

void draw(int area, const Tables& t) {
  Clear_View_Area(area);
  Select_Drawing_Area(area);
  Set_Drawing_Colour(BLACK_CI);
  Draw_Text(20, 20, "Hinweis: Lasten werden erst dann berücksichtigt,"_cp, &on);
  Draw_Text(20, 36, "wenn sie in den Angaben zum ", &on);
  Draw_Text(20, 52, "Aushubzustand aktiviert werden!", &on);
  if (state.tab == 0) {
    draw_area_captions();
    TableEditor_Draw(t.area);
  } else {
    draw_line_captions();
    TableEditor_Draw(t.line);
  }
  Update_View_Area(area);
}

void draw_tab_labels(int x1, int y1) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Draw_Text_In_Font(x1 + dx + 30, y1 + dy + kTabBottom - 7, "Flächenlasten"_cp, kFont, BLACK_CI);
  Draw_Text_In_Font(x1 + dx + 30 + kTabWidth, y1 + dy + kTabBottom - 7, "Linienlasten", kFont,
                    BLACK_CI);
}

// The buttons of the area-load rows: the length switched, or the option sheet.
void row_buttons(const Tables& t) {
  for (auto* r = static_cast<AreaRow*>(TableEditor_First_Row(t.area)); r;
       r = static_cast<AreaRow*>(TableEditor_Next_Row(t.area))) {
    if (r->toggle_hit != 0) {
      r->toggle_hit = 0;
      r->length_given = r->length_given != 0 ? 0 : 1;
    }
    if (r->options_hit != 0) {
      r->options_hit = 0;
      edit_options(r);
    }
  }
}

}  // namespace

int Edit_Belastungen(ComponentData* component) {
  if (component == nullptr) return 0;
  Working w = choice_lists(*component);
  if (w.cases.empty()) {
    Free_Lastfall_Namen();
    return 0;
  }
  open = &w;

  int x1, y1, x2, y2;
  corner(state.sheet, kWidth, kHeight, &x1, &y1, &x2, &y2);
  const DialogSheet sheet = Define_Dialog_Sheet(x1, y1, x2, y2, "Belastung", kCancel, kConfirm,
                                                "Lasten", kArea, 1, 0, kAreaTop);
  const int reg = Add_Register_to_PS(x1 + 10, y1 + kTabTop, x2 - 10, y2 - 40, y1 + kTabBottom);
  Add_Member_to_Register(reg, x1 + 12, x1 + 12 + kTabWidth, 1, kAreaTab);
  Add_Member_to_Register(reg, x1 + 12 + kTabWidth, x1 + 12 + 2 * kTabWidth, 1, kLineTab);
  Set_Selected_Register_Member(state.tab + 1);
  const Tables tables = make_tables(sheet.area);
  w.refresh_references();
  Move_Mouse_Cursor_to_Button_of_PS(sheet.cancel, 0, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int result = 0;
  for (;;) {
    draw(sheet.area, tables);
    draw_tab_labels(x1, y1);
    const int code = Edit_Prop_Sheet();
    if (code == kConfirm) {
      store(tables);
      result = 1;
      break;
    }
    if (code == kCancel) break;
    if (code == kAreaTab || code == kLineTab) {
      state.tab = code - kAreaTab;
      Set_Selected_Register_Member(state.tab + 1);
    } else if (code == kArea) {
      const int table = state.tab == 0 ? tables.area : tables.line;
      if (TableEditor_Handle_Mouse(table) == 0) Handle_View_Area_Event(sheet.area);
      if (state.tab == 0) row_buttons(tables);
    }
  }
  state.sheet = {true, x1 + dx, y1 + dy};
  Close_Dialog_Sheet(sheet);
  Free_Lastfall_Namen();
  open = nullptr;
  return result;
}

void Reset_Load_Dialog() { state = LoadDialogPlaces{}; }
