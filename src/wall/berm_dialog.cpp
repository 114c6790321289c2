// The berms and slopes sheet (see berm_dialog.h).
//
// The sheet is 554 x 479 with one scrolling view area. The area holds a sketch of the terrain
// with the column captions, the berm table (rows from (28, 222) to x 310, 21 pixels high,
// at most 10 rows) and the three terrain-end fields at x 385. Codes: 1 confirm, 2 cancel,
// 3 a click into the area (first the table editor's, then the area's).
#include "wall/berm_dialog.h"

#include <algorithm>
#include <cstddef>

#include "component/component.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "wall/dialog_sheet.h"
#include "wall/wall_state.h"

namespace {

constexpr int kWidth = 554;
constexpr int kHeight = 479;
constexpr int kConfirm = 1;
constexpr int kCancel = 2;
constexpr int kArea = 3;
constexpr int kMaxRows = 10;
constexpr int kTableX = 28, kTableY = 222, kTableRight = 310, kRowHeight = 21;
constexpr int kFieldX = 385;
constexpr int kFont = 0x1000;
constexpr double kNewHiddenValue = 30.0;

// One row of the table: the four columns shown and the berm's fourth double.
struct BermRow {
  double start_y;
  double length;
  double height;
  double unit_weight;
  double hidden;
};

// The four value columns: x of the field from the row's left edge, caption (a symbol and its
// index), unit, the range of the input file with the value's name in its message, and the
// row's double.
struct Column {
  int dx;
  const char* symbol;
  const char* index;
  const char* unit;
  ValueRange range;
  const char* name;
  std::size_t offset;
};
const Column kColumns[] = {
    {48, "Y", "Anfang", "[m]", value_ranges::Depth, "Der Anfang der Berme",
     offsetof(BermRow, start_y)},
    {106, "Länge"_cp, "", "[m]", value_ranges::Depth, "Die Länge der Berme"_cp,
     offsetof(BermRow, length)},
    {164, "Höhe"_cp, "", "[m]", value_ranges::Depth, "Die Höhe der Berme"_cp,
     offsetof(BermRow, height)},
    {222, "\xC0", "", "[kN/m³]"_cp, value_ranges::Unit_Weight, "Die Wichte",
     offsetof(BermRow, unit_weight)},
};

constexpr int& on = wall_state.dialogs.berm_on;

double* cell_value(BermRow* row, const Column& c) {
  return reinterpret_cast<double*>(reinterpret_cast<char*>(row) + c.offset);
}

void number_field(int area, int x, int y, double* value, const char* format,
                  const ValueRange& range, const char* name) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, kFont, BLACK_CI, &on);
  Set_Value_Range(area, range, name);
}

void row_cell(int, int area, int x, int y, void* record) {
  auto* row = static_cast<BermRow*>(record);
  for (const Column& c : kColumns)
    number_field(area, x + c.dx, y + 15, cell_value(row, c), "%5.2f", c.range, c.name);
}

struct Terrain {
  double angle, edge_y, unit_weight;
};

// The sketch: wall, excavation and a berm with its dimensions; the captions of the columns
// and of the terrain end.
void draw_captions(int area) {
  Select_Drawing_Area(area);
  Set_Drawing_Colour(BLACK_CI);
  const int grey = Nearest_RGB_Color(128, 128, 128);
  Add_Line_to_View_Area(area, 40, 40, 40, 170, BLACK_CI);    // the wall
  Add_Line_to_View_Area(area, 10, 130, 40, 130, grey);       // excavation level
  Add_Line_to_View_Area(area, 40, 110, 110, 110, BLACK_CI);  // terrain up to the berm
  Add_Line_to_View_Area(area, 110, 110, 170, 70, BLACK_CI);  // the slope of the berm
  Add_Line_to_View_Area(area, 170, 70, 250, 70, BLACK_CI);   // on top of it
  Add_Line_to_View_Area(area, 250, 70, 330, 40, BLACK_CI);   // terrain end, angle beta
  Add_Line_to_View_Area(area, 250, 70, 330, 70, grey);
  Add_Line_to_View_Area(area, 40, 150, 110, 150, grey);   // Y_Anfang
  Add_Line_to_View_Area(area, 110, 125, 170, 125, grey);  // length
  Add_Line_to_View_Area(area, 185, 70, 185, 110, grey);   // height
  Add_Line_to_View_Area(area, 40, 25, 250, 25, grey);     // y beta
  Draw_Symbol(50, 165, "Y", "Anfang", &on);
  Draw_Text(120, 140, "Länge"_cp, &on);
  Draw_Text(190, 95, "Höhe"_cp, &on);
  Draw_Text(120, 85, "\xC0", &on);
  Draw_Symbol(130, 20, "y", "\xBB", &on);
  Draw_Text(300, 63, "\xBB", &on);

  for (const Column& c : kColumns) {
    Draw_Symbol_Aligned(kTableX + c.dx + 22, 186, c.symbol, c.index, -1, 4, &on);
    Draw_Text_Aligned(kTableX + c.dx + 22, 199, c.unit, -1, 4, &on);
  }
  Draw_Text_Underlined(kFieldX - 60, 260, "Geländeabschluss"_cp, &on);
  Draw_Symbol_Aligned(kFieldX - 8, 283, "\xBB", "", -1, 1, &on);
  Draw_Text(kFieldX + 40, 283, "[°]"_cp, &on);
  Draw_Symbol_Aligned(kFieldX - 8, 305, "y", "\xBB", -1, 1, &on);
  Draw_Text(kFieldX + 50, 305, "[m]", &on);
  Draw_Symbol_Aligned(kFieldX - 8, 327, "\xC0", "", -1, 1, &on);
  Draw_Text(kFieldX + 50, 327, "[kN/m³]"_cp, &on);
}

void draw(int area, int table, Terrain* t) {
  Clear_View_Area(area);
  draw_captions(area);
  number_field(area, kFieldX, 283, &t->angle, "%3.0f", value_ranges::Slope,
               "Die Neigung des Geländes"_cp);
  number_field(area, kFieldX, 305, &t->edge_y, "%5.2f", value_ranges::Depth,
               "Der Abstand des Geländeabschlusses"_cp);
  number_field(area, kFieldX, 327, &t->unit_weight, "%5.2f", value_ranges::Unit_Weight,
               "Die Wichte");
  TableEditor_Draw(table);
  Update_View_Area(area);
}

int make_table(int area, int count, const std::vector<Boeschung>& berms) {
  const int t = TableEditor_Create(area, kTableY, kTableX, kTableRight, kRowHeight, sizeof(BermRow),
                                   row_cell);
  Set_Dialog_Row_Elements(t);
  TableEditor_Set_Max_Rows(t, kMaxRows);
  const BermRow fresh = {3.0, 8.0, 2.0, 19.0, kNewHiddenValue};
  TableEditor_Set_Default_Row(t, &fresh);
  for (const Column& c : kColumns)
    TableEditor_Add_Column(t, kTableX + c.dx + 22, kTableY - 12, 1, TE_SORTABLE | TE_FILLABLE,
                           "%5.0f", static_cast<int>(c.offset));
  const int n = std::min(count, static_cast<int>(berms.size()));
  for (int i = 0; i < n && i < kMaxRows; ++i) {
    const Boeschung& b = berms[static_cast<std::size_t>(i)];
    const BermRow row = {b.berm_start_y, b.berm_length, b.berm_height, b.berm_unit_weight,
                         b.berm_value_4};
    TableEditor_Add_Row(t, &row);
  }
  return t;
}

void store(int table, int* count, std::vector<Boeschung>* berms) {
  const int n = TableEditor_Row_Count(table);
  // A count of 0 leaves the array to the resize; the record's count and its array agree.
  if (n > 0)
    Resize_Boeschungen(n, berms);
  else
    berms->clear();
  *count = n;
  std::size_t i = 0;
  for (auto* row = static_cast<BermRow*>(TableEditor_First_Row(table)); row;
       row = static_cast<BermRow*>(TableEditor_Next_Row(table)), ++i) {
    Boeschung& b = (*berms)[i];
    b.berm_start_y = row->start_y;
    b.berm_length = row->length;
    b.berm_height = row->height;
    b.berm_value_4 = row->hidden;
    b.berm_unit_weight = row->unit_weight;
  }
}

}  // namespace

int Edit_Bermen_Boeschungen(int* berm_count, std::vector<Boeschung>* berms, double* terrain_angle,
                            double* terrain_edge_y, double* terrain_unit_weight) {
  int x1 = NPIXEL_X / 2 - kWidth / 2, y1 = NPIXEL_Y / 2 - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const DialogSheet sheet = Define_Dialog_Sheet(x1, y1, x2, y2, "Beschreibung der Bermen", kCancel,
                                                kConfirm, "Bermen_und_Boeschungen", kArea, 1);
  const int area = sheet.area;
  const int table = make_table(area, *berm_count, *berms);
  Terrain terrain = {*terrain_angle, *terrain_edge_y, *terrain_unit_weight};
  Move_Mouse_Cursor_to_Button_of_PS(sheet.cancel, 0, 0);
  Activate_Prop_Sheet();

  int result = 0;
  for (;;) {
    draw(area, table, &terrain);
    const int code = Edit_Prop_Sheet();
    if (code == kConfirm) {
      store(table, berm_count, berms);
      *terrain_angle = terrain.angle;
      *terrain_edge_y = terrain.edge_y;
      *terrain_unit_weight = terrain.unit_weight;
      result = 1;
      break;
    }
    if (code == kCancel) break;
    if (code == kArea && TableEditor_Handle_Mouse(table) == 0) Handle_View_Area_Event(area);
  }
  Close_Dialog_Sheet(sheet);
  return result;
}
