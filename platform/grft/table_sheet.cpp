// Graphics and tree library: the table sheet (see table_sheet.h).
//
// The table's rows are turned into plain text lines once (mark-up removed, tab marks as
// one blank, as the renderer's plain text gives them); the scrollable area's paint
// function draws the rows that are in view. What the paint function needs lives in a
// record on the stack of the showing; the module owns the colour record and the property
// record of the extended sheet shown without one of the caller's.
#include "platform/grft/table_sheet.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/winlib/winlib.h"

namespace {

constexpr int kFixedFont = 0;
constexpr int kCharWidth = 8;
constexpr int kRowHeight = 14;
constexpr int kBaseline = 11;
constexpr int kInset = 4;        // between the area's edge and the text
constexpr int kTitleBar = 26;    // the sheet's title bar
constexpr int kTitleLine = 16;   // a title line of the table above the area
constexpr int kButtonRoom = 44;  // the OK button's row at the bottom
constexpr int kSliderRoom = 16;
constexpr int kOk = 1;
constexpr int kMinWidth = 200, kMinHeight = 150;

constexpr int kStartColours[kOliTableColours] = {WHITE_CI, -1, BLACK_CI, -3, -3};
int table_colours[kOliTableColours] = {WHITE_CI, -1, BLACK_CI, -3, -3};

int colour(int entry) { return GetZEPColor(table_colours[entry]); }

// The extended sheet's own property record; filled at its first showing with the start of
// the print-list viewer's table sheet: almost the whole screen, scrolled to the top.
int own_record[kOliTableSheetValues] = {};
bool own_record_filled = false;

int* own_properties() {
  if (!own_record_filled) {
    const int values[kOliTableSheetValues] = {
        768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2, (NPIXEL_Y - 1) / 2, 0, 0, 1,
        0,   0,  0};
    std::copy(std::begin(values), std::end(values), own_record);
    own_record_filled = true;
  }
  return own_record;
}

struct Rows {
  std::vector<std::string> lines;
  int width = 0;  // the longest line in characters
};

void add_lines(const std::vector<OliTextLine>& from, Rows* rows) {
  for (const OliTextLine& line : from) {
    rows->lines.push_back(Oli_Plain_Text(line));
    rows->width = std::max(rows->width, static_cast<int>(rows->lines.back().size()));
  }
}

// A frame of four lines in the colour.
void frame(int x1, int y1, int x2, int y2, int c) {
  Draw_Funny_Line_to_PS(x1, y1, x2, y1, c);
  Draw_Funny_Line_to_PS(x2, y1, x2, y2, c);
  Draw_Funny_Line_to_PS(x2, y2, x1, y2, c);
  Draw_Funny_Line_to_PS(x1, y2, x1, y1, c);
}

void paint_rows(int, int sx, int sy, int x1, int y1, int x2, int y2, void* record) {
  const Rows* rows = static_cast<const Rows*>(record);
  if (!rows) return;
  int ox1, oy1, ox2, oy2;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  // The rows are clipped to their rectangle within the viewport in force: a table that
  // lies partly outside a scrolled pane draws nothing beyond the pane.
  const int vx1 = std::max(x1, std::min(ox1, ox2)), vy1 = std::max(y1, std::min(oy1, oy2));
  const int vx2 = std::min(x2, std::max(ox1, ox2)), vy2 = std::min(y2, std::max(oy1, oy2));
  if (vx1 > vx2 || vy1 > vy2) return;
  const int saved = pxQFgc();
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour(0));
  pxRect(x1, y1, x2, y2);
  Pop_RFont(kFixedFont);
  pxFgc(colour(2));
  const int first = std::max(0, (sy - kInset) / kRowHeight);
  for (int i = first; i < static_cast<int>(rows->lines.size()); ++i) {
    const int y = y1 + kInset + i * kRowHeight - sy;
    if (y > y2) break;
    pxText(x1 + kInset - sx, y + kBaseline, rows->lines[i].c_str(), -1);
  }
  Push_RFont();
  pxFgc(saved);
  pxView(ox1, oy1, ox2, oy2);
}

// Every line of the table, titles first.
Rows all_rows(const OLITable* table, Rows* titles) {
  Rows rows;
  for (const auto& lines : table->table.titles) add_lines(lines, titles ? titles : &rows);
  add_lines(table->table.headings, &rows);
  add_lines(table->table.units, &rows);
  add_lines(table->table.body, &rows);
  add_lines(table->table.foot, &rows);
  return rows;
}

// The one sheet behind both entries; table and record are given.
int show_sheet(const char* title, const OLITable* table, int* properties,
               const OLITableSheetHooks* hooks) {
  if (hooks && hooks->install) hooks->install();
  int* corner = properties + 1;
  int x1 = corner[0], y1 = corner[1], x2 = corner[2], y2 = corner[3];
  if (x2 - x1 < kMinWidth) x2 = x1 + kMinWidth;
  if (y2 - y1 < kMinHeight) y2 = y1 + kMinHeight;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);

  Rows titles;
  Rows rows = all_rows(table, &titles);

  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title && *title ? title : nullptr, 16, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int y = y1 + kTitleBar + 4;
  if (!titles.lines.empty())
    Draw_Funny_Area_to_PS(1, x1 + 8, y + 2,  x2 - 8,
                          y + 4 + static_cast<int>(titles.lines.size()) * kTitleLine, colour(1));
  for (const std::string& line : titles.lines) {
    y += kTitleLine;
    Draw_Funny_Text_to_PS(x1 + 10, y - 4, line.c_str(), 0x1000, 0);
  }
  const int ax1 = x1 + 8, ay1 = y + 6, ax2 = x2 - 8 - kSliderRoom;
  const int ay2 = std::max(ay1 + kRowHeight, y2 - kButtonRoom - kSliderRoom);
  const int area = Add_Scrollable_Area_to_PS(
      ax1, ay1, ax2, ay2, 0, 0, rows.width * kCharWidth + 2 * kInset,
      static_cast<int>(rows.lines.size()) * kRowHeight + 2 * kInset, paint_rows, &rows, 1);
  Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_Scrollable_Area_PS(area, properties[7], properties[8]);
  frame(ax1 - 1, ay1 - 1, ax2 + kSliderRoom + 1, ay2 + kSliderRoom + 1, colour(3));
  const int bx = (x1 + x2) / 2 - 17, by = y2 - 34;
  Add_Single_Button_to_PS(bx, by, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  frame(bx - 2, by - 2, bx + 36, by + 26, colour(4));
  Set_Windows_Break_Button(kOk);
  Set_Windows_OK_Button(kOk);
  Activate_Prop_Sheet();
  pxBuff(buffered);
  for (;;) {
    if (hooks && hooks->closeRequested && hooks->closeRequested()) break;
    if (Edit_Prop_Sheet() == kOk) break;
  }
  Inquire_Scrollable_Area_PS(area, &properties[7], &properties[8]);
  corner[0] = x1 + dx;
  corner[1] = y1 + dy;
  corner[2] = x2 + dx;
  corner[3] = y2 + dy;
  Undefine_Prop_Sheet();
  return 1;
}

}  // namespace

int OLITablePropSheet(const char* title, int, const OLITable* table, int* properties) {
  if (!table || !properties) return 0;
  return show_sheet(title, table, properties, nullptr);
}

int OLITablePropSheetEx(const char* title, int, const OLITable* table, int* properties,
                        const OLITableSheetHooks* hooks) {
  if (!table) return 0;
  return show_sheet(title, table, properties ? properties : own_properties(), hooks);
}

void Reset_OLI_Table_Sheet_Record() {
  own_record_filled = false;
  std::fill(std::begin(own_record), std::end(own_record), 0);
}

void getOLITableColours(int* colours) {
  if (colours) std::copy(table_colours, table_colours + kOliTableColours, colours);
}

void setOLITableColours(const int* colours) {
  if (colours) std::copy(colours, colours + kOliTableColours, table_colours);
}

void Reset_OLI_Table_Colours() {
  std::copy(kStartColours, kStartColours + kOliTableColours, table_colours);
}


int activateOLITable(const OLITable* table, const OLITableLayout* layout) {
  if (!table || !layout) return 0;
  Rows rows = all_rows(table, nullptr);
  const int x1 = layout->x1, y1 = layout->y1, x2 = layout->x2, y2 = layout->y2;
  paint_rows(0, 0, 0, x1, y1, x2, y2, &rows);
  // Drawn, not kept as the sheet's decoration: the owner of the rectangle draws the table
  // again where it wants it (a scrolled pane elsewhere each time), and a kept frame would
  // stay behind at every old place.
  const int saved = pxQFgc();
  pxFgc(colour(3));
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  pxFgc(saved);
  return 1;
}

void deactivateOLITable(const OLITable*) {}
