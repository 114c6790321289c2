// The property sheets of table properties (see table_props.h): "Linientabelleneigenschaften"
// for line tables (flag 0x8) and "Tabelleneigenschaften" for all others, with saving and
// loading the settings under a name in the desk-wide key file.
//
// A sheet edits copies of the values as doubles; the line-table sheet writes them back at
// OK, the table sheet at each change of a field. Cancel takes back the settings from before
// the sheet (also after a load, which rebuilds the sheet with the loaded values). The table
// sheet is rebuilt as well when its left panel changes between the grid and the print
// limit, so that each build shows only the texts and fields of its mode.
//
// Module state: the centre of each sheet for the run (the screen's centre at first, moved
// by the distance the user dragged the sheet when it ends) and the buffer of a key-file
// read. Reset_Table_Sheets puts them back (tests). The captions beside the fields of the
// left panel are drawn in the small font of "Minimum" and "Maximum", so that they end
// before the fields.
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/input.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "resultout/print_control.h"
#include "resultout/table_props.h"

namespace {

struct Place {
  bool placed = false;
  int cx = 0, cy = 0;
};

struct SheetState {
  Place line, table;
  TableSettings buffer{};
};
SheetState sheets;

enum SheetEnd { kCancelled = 0, kConfirmed = 1, kRebuild = 2 };

constexpr int kOk = 4;  // both sheets
constexpr int kPlainText = 0x1000;
constexpr int kSmallText = 0x1002;
constexpr uint32_t kSpecialVariant = kTableLineTable | kTableVariant | kTablePartsOffered;

// An open sheet: its top-left corner and the distance the user dragged it, which the
// library keeps up to date (so a Frame must not move while its sheet is open).
struct Frame {
  int x0 = 0, y0 = 0;
  int dx = 0, dy = 0;
};

// Defines the sheet around the remembered centre (left/up pixels before it, right/down
// after it), kept on the screen.
void open_sheet(Frame& f, Place& place, int left, int right, int up, int down,
                const char* title) {
  if (!place.placed) {
    place = Place{true, NPIXEL_X / 2, NPIXEL_Y / 2};
  }
  int x0 = place.cx - left, y0 = place.cy - up, x1 = place.cx + right, y1 = place.cy + down;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  place.cx = x0 + left;
  place.cy = y0 + up;
  f.x0 = x0;
  f.y0 = y0;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 21, 1);
  Prop_Sheet_Displacement(&f.dx, &f.dy);
}

void close_sheet(const Frame& f, Place& place) {
  place.cx += f.dx;
  place.cy += f.dy;
  Undefine_Prop_Sheet();
}

void text(const Frame& f, int x, int y, const char* s, int style = kPlainText) {
  Draw_Funny_Text_to_PS(f.x0 + x, f.y0 + y, s, style, 2);
}
void area(const Frame& f, int x1, int y1, int x2, int y2) {
  Draw_Funny_Area_to_PS(6, f.x0 + x1, f.y0 + y1, f.x0 + x2, f.y0 + y2, 0);
}
int switch_button(const Frame& f, int x, int y, int code, int* value) {
  return Add_Logical_Button_to_PS(f.x0 + x, f.y0 + y, 1, code, value, SYMBOLIC_YES_RASTER,
                                  SYMBOLIC_NO_RASTER);
}
int real(const Frame& f, int x, int y, int chars, int code, double* value, const char* format) {
  return Add_Float_to_PS(f.x0 + x, f.y0 + y, chars, 1, code, value, format);
}
int list(const Frame& f, int x, int y, int chars, int code, int* choice,
         std::initializer_list<const char*> rows) {
  const int handle = Add_Stringlist_to_PS(f.x0 + x, f.y0 + y, 1, code, chars, 5, 10, choice);
  for (const char* row : rows) Fill_Stringlist_of_PS(handle, BLACK_CI, row);
  // One row that steps to the next entry when clicked: the panel below stays visible.
  Add_SingleStep_to_Stringlist(handle);
  return handle;
}
// The buttons of the sheet's foot; the mouse pointer goes to cancel.
void foot(const Frame& f, int y, int cancel_x, int cancel, int copy_x, int copy, int help_x,
          const char* help, int ok_x) {
  Add_Single_Button_to_PS(f.x0 + cancel_x, f.y0 + y, 1, cancel, nullptr, SYMBOLIC_BREAK_RASTER,
                          0);
  Add_Copy_Button_to_PS(f.x0 + copy_x, f.y0 + y, copy, 9999);
  Add_Help_to_PS(f.x0 + help_x, f.y0 + y, 1, 0, 0, help);
  Add_Single_Button_to_PS(f.x0 + ok_x, f.y0 + y, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(cancel);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  msStCu(f.x0 + cancel_x + 8, f.y0 + y + 8);
  Activate_Prop_Sheet();
}

int activity(bool editable) { return editable ? 1 : -1; }

int record_type(uint32_t flags) {
  if (flags & kTableLineTable) return 1003;
  if (flags & kTableVariant) return 1004;
  if (flags & kTablePartsOffered) return 1005;
  return 1002;
}

// A record from the key file is taken only when every value is one a sheet could have made.
bool sane(const TableSettings& r) {
  const float reals[] = {r.range[0], r.range[1], r.range[2], r.range[3],   r.spacingX,
                         r.spacingY, r.originX,  r.originY,  r.limitPercent, r.limitAbsolute};
  for (const float v : reals)
    if (!std::isfinite(v)) return false;
  return r.rangeEmpty <= 1 && r.tableKind >= 0 && r.tableKind <= 3 &&
         (r.optionsAndValueKind & 0xF) <= 1;
}

// The copy button: saving the properties under a name, or loading them. True when a
// record was loaded (the sheet is then built again with its values).
bool copy_action(TableProps& p) {
  const int keyFile = Open_Desk_Key_File();
  const int type = record_type(p.flags);
  char name[ZEP_COPYACTION_NAME_SIZE] = "";
  std::strncpy(name, p.name().c_str(), sizeof name - 1);
  switch (Edit_CopyAction_of_PS(keyFile, type, name, CurOb_Programname())) {
    case 1:
      p.saveToKeyFile(keyFile, type, name);
      return false;
    case 2:
      std::memset(&sheets.buffer, 0, sizeof sheets.buffer);
      if (ZEPKeyFileSearch(keyFile, type, name) != 0 ||
          ZEPKeyFileRead(keyFile, &sheets.buffer, sizeof sheets.buffer) !=
              static_cast<int>(sizeof sheets.buffer) ||
          !sane(sheets.buffer)) {
        PrintMessage("Fehler\nbeim Lesen\nder Tabelleneigenschaften\n");
        return false;
      }
      p.setSettings(&sheets.buffer);
      p.setName(name);
      return true;
    default:
      return false;
  }
}

// --- Line-table sheet ---------------------------------------------------------------------

constexpr int kLineIntermediate = 23;
constexpr int kLineMode = 25;
constexpr int kLineCancel = 2;
constexpr int kLineCopy = 36;

struct LineSheet {
  int boundary, extreme, intermediate, mode;
  double spacing, origin, limitAbsolute, limitPercent, deviation, deviationPercent;
  int modeList = 0, spacingField = 0, originField = 0, deviationField = 0, percentField = 0;

  explicit LineSheet(const TableProps& p)
      : boundary(p.options & kLineBoundaryValues ? 1 : 0),
        extreme(p.options & kLineExtremeValues ? 1 : 0),
        intermediate(p.options & kLineIntermediateValues ? 1 : 0),
        mode(static_cast<int>((p.options & kLineIntermediateMode) >> 8)),
        spacing(p.spacingX),
        origin(p.originX),
        limitAbsolute(p.limitAbsolute),
        limitPercent(p.limitPercent),
        deviation(p.spacingY),
        deviationPercent(p.originY) {}

  // The list while intermediate values are printed; "Abstand" and "Ursprung" for values on
  // a grid (mode 2), the deviation for optimised values (mode 1).
  void setActivities() const {
    Change_Activity_PS(modeList, activity(intermediate));
    Change_Activity_PS(spacingField, activity(intermediate && mode == 2));
    Change_Activity_PS(originField, activity(intermediate && mode == 2));
    Change_Activity_PS(deviationField, activity(intermediate && mode == 1));
    Change_Activity_PS(percentField, activity(intermediate && mode == 1));
  }

  void writeInto(TableProps& p) const {
    uint32_t o = p.options & ~(kLineBoundaryValues | kLineExtremeValues |
                               kLineIntermediateValues | kLineIntermediateMode);
    if (boundary) o |= kLineBoundaryValues;
    if (extreme) o |= kLineExtremeValues;
    if (intermediate) o |= kLineIntermediateValues;
    o |= (static_cast<uint32_t>(mode) << 8) & kLineIntermediateMode;
    p.options = o;
    p.spacingX = static_cast<float>(spacing);
    p.originX = static_cast<float>(origin);
    p.limitAbsolute = static_cast<float>(limitAbsolute);
    p.limitPercent = static_cast<float>(limitPercent);
    p.spacingY = static_cast<float>(deviation);
    p.originY = static_cast<float>(deviationPercent);
  }
};

int line_sheet(TableProps& p) {
  Frame f;
  open_sheet(f, sheets.line, 199, 199, 153, 152, "Linientabelleneigenschaften");
  LineSheet s(p);
  area(f, 9, 40, 199, 168);
  text(f, 16, 59, "Zu druckende Werte");
  switch_button(f, 33, 70, 0, &s.boundary);
  text(f, 61, 81, "Randwerte");
  switch_button(f, 33, 94, 0, &s.extreme);
  text(f, 61, 105, "Extremalwerte");
  switch_button(f, 33, 118, kLineIntermediate, &s.intermediate);
  text(f, 61, 129, "Zwischenwerte");
  s.modeList = list(f, 60, 138, 12, kLineMode, &s.mode, {"alle           ", "optimiert      "});

  area(f, 198, 40, 388, 168);
  text(f, 207, 59, "Interpolation");
  text(f, 222, 86, "Abstand");
  text(f, 222, 114, "Ursprung");
  s.spacingField = real(f, 297, 73, 6, 0, &s.spacing, "%6.2f");
  Add_SingleStep_to_Float(s.spacingField, 0.5, 0.1, 100.0);
  s.originField = real(f, 297, 101, 6, 0, &s.origin, "%6.2f");
  Add_SingleStep_to_Float(s.originField, 0.0, 0.1, 100.0);

  area(f, 9, 167, 199, 269);
  text(f, 16, 189, "Grenze im Ausdruck");
  text(f, 33, 216, "absolut");
  text(f, 33, 246, "prozentual");
  real(f, 108, 203, 8, 0, &s.limitAbsolute, "%8.2f");
  real(f, 108, 233, 8, 0, &s.limitPercent, "%8.2f");

  area(f, 198, 167, 388, 269);
  text(f, 205, 189, "Abweichung bei Optimierung");
  text(f, 222, 216, "absolut");
  text(f, 222, 246, "prozentual");
  s.deviationField = real(f, 297, 203, 8, 0, &s.deviation, "%8.2f");
  s.percentField = real(f, 297, 233, 8, 0, &s.deviationPercent, "%8.2f");

  foot(f, 277, 24, kLineCancel, 129, kLineCopy, 246, "PVW:LineTableSheet", 349);
  s.setActivities();
  for (;;) {
    switch (Edit_Prop_Sheet()) {
      case kLineIntermediate:
      case kLineMode:
        s.setActivities();
        break;
      case kOk:
        close_sheet(f, sheets.line);
        s.writeInto(p);
        return kConfirmed;
      case kLineCancel:
        close_sheet(f, sheets.line);
        return kCancelled;
      case kLineCopy:
        s.writeInto(p);
        if (copy_action(p)) {
          close_sheet(f, sheets.line);
          return kRebuild;
        }
        break;
      default:
        break;
    }
  }
}

// --- Table sheet --------------------------------------------------------------------------

constexpr int kTableCancel = 6;
constexpr int kTableCopy = 3;
constexpr int kAutoRange = 7;
constexpr int kAutoSpacing = 8;
constexpr int kValueKindList = 12;
constexpr int kTableKindList = 23;
constexpr int kRangeX1 = 13, kRangeX0 = 14, kRangeY1 = 15, kRangeY0 = 16;
constexpr int kSpacingY = 17, kSpacingX = 18, kOriginY = 19, kOriginX = 20;

struct TableSheet {
  bool grid;  // the left panel shows the grid, else the print limit
  bool special;
  int autoRange, autoSpacing, valueKind, tableKind;
  double x0, x1, y0, y1, spacingX, spacingY, originX, originY, limitPercent, limitAbsolute;
  int rangeFields[4] = {0, 0, 0, 0};
  int gridFields[4] = {0, 0, 0, 0};  // spacing x, y, origin x, y
  int autoSpacingSwitch = 0;

  TableSheet(const TableProps& p, bool grid_)
      : grid(grid_),
        special((p.flags & kSpecialVariant) != 0),
        autoRange(p.flags & kTableFixedRange ? 0 : 1),
        autoSpacing(p.flags & kTableFixedSpacing ? 0 : 1),
        valueKind(p.valueKind),
        tableKind(p.tableKind),
        limitPercent(p.limitPercent),
        limitAbsolute(p.limitAbsolute) {
    takeDerived(p);
  }

  void takeDerived(const TableProps& p) {
    x0 = p.range.xmin;
    x1 = p.range.xmax;
    y0 = p.range.ymin;
    y1 = p.range.ymax;
    spacingX = p.spacingX;
    spacingY = p.spacingY;
    originX = p.originX;
    originY = p.originY;
  }
  // After a recalculation: the range, spacings and origins as the properties hold them.
  void showAgain(const TableProps& p) {
    takeDerived(p);
    for (const int h : rangeFields) Snap_Colored_Layout_of_Single_Button(h);
    for (const int h : gridFields)
      if (h) Snap_Colored_Layout_of_Single_Button(h);
    setRangeActivity(p);
  }
  void setRangeActivity(const TableProps& p) const {
    const bool editable = (p.flags & kTableFixedRange) && !special;
    for (const int h : rangeFields) Change_Activity_PS(h, activity(editable));
  }
  void setGridActivity(const TableProps& p) const {
    for (const int h : gridFields)
      if (h) Change_Activity_PS(h, activity(p.flags & kTableFixedSpacing));
  }

  // The fields of the range and the print limit into the properties (codes 13 to 16).
  void takeRange(TableProps& p) {
    if (static_cast<float>(x0) != p.range.xmin || static_cast<float>(x1) != p.range.xmax ||
        static_cast<float>(y0) != p.range.ymin || static_cast<float>(y1) != p.range.ymax) {
      Box2D box{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                static_cast<float>(y1), 0};
      box.normalize();
      box.empty = 0;
      p.range = box;
      x0 = box.xmin;
      x1 = box.xmax;
      y0 = box.ymin;
      y1 = box.ymax;
      for (const int h : rangeFields) Snap_Colored_Layout_of_Single_Button(h);
      if (autoRange) {
        autoRange = 0;
        p.flags |= kTableFixedRange;
        Snap_Colored_Layout_of_Single_Button(autoRangeSwitch);
      }
    }
    p.limitPercent = static_cast<float>(limitPercent);
    p.limitAbsolute = static_cast<float>(limitAbsolute);
  }
  // Origins and spacings (codes 19 and 20), then the range.
  void takeGrid(TableProps& p) {
    p.originX = static_cast<float>(originX);
    p.originY = static_cast<float>(originY);
    if (static_cast<float>(spacingX) != p.spacingX || static_cast<float>(spacingY) != p.spacingY) {
      p.spacingX = static_cast<float>(spacingX);
      p.spacingY = static_cast<float>(spacingY);
      p.flags |= kTableFixedSpacing;
      if (autoSpacing) {
        autoSpacing = 0;
        if (autoSpacingSwitch) Snap_Colored_Layout_of_Single_Button(autoSpacingSwitch);
        setGridActivity(p);
      }
    }
    takeRange(p);
  }
  // A spacing that is not greater than 0 is refused; the field shows the properties' value.
  bool spacingRefused(const TableProps& p) {
    if (spacingX > 0 && spacingY > 0) return false;
    Init_Message();
    Fill_Message("Der Differenzwert muß"_cp);
    Fill_Message("größer als 0 sein."_cp);
    Draw_Message();
    spacingX = p.spacingX;
    spacingY = p.spacingY;
    for (const int h : gridFields)
      if (h) Snap_Colored_Layout_of_Single_Button(h);
    return true;
  }

  int autoRangeSwitch = 0;
};

// The left panel's mode for the properties: the grid for the grid tables.
bool grid_mode(const TableProps& p) { return p.tableKind == 1 || p.tableKind == 2; }

int table_sheet(TableProps& p, bool& grid) {
  Frame f;
  open_sheet(f, sheets.table, 205, 204, 169, 168, "Tabelleneigenschaften");
  TableSheet s(p, grid);
  text(f, 208, 55, "Ausschnitt");
  text(f, 9, 55, "Ergebnisse");
  for (const int x : {208, 10}) {
    area(f, x, 95, x + 191, 297);
    Draw_Funny_Line_to_PS(f.x0 + x, f.y0 + 128, f.x0 + x + 191, f.y0 + 128, BLACK_CI);
    Draw_Funny_Line_to_PS(f.x0 + x, f.y0 + 212, f.x0 + x + 191, f.y0 + 212, BLACK_CI);
  }
  const int valueList = list(f, 208, 66, 20, kValueKindList, &s.valueKind,
                             {"Gesamtsystem", "ausgewählte Bauteile"_cp});
  const int kindList = Add_Stringlist_to_PS(f.x0 + 9, f.y0 + 66, 1, kTableKindList, 20, 5, 10,
                                            &s.tableKind);
  for (const char* row : {"in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster"})
    Fill_Stringlist_of_PS(kindList, BLACK_CI, row);
  if (p.flags & kTablePartsOffered) Fill_Stringlist_of_PS(kindList, BLACK_CI, "der Bauteile");
  Add_SingleStep_to_Stringlist(kindList);

  s.autoRangeSwitch = switch_button(f, 215, 105, kAutoRange, &s.autoRange);
  text(f, 238, 114, "Ausschnitt automatisch", kSmallText);
  text(f, 217, 145, "x-Ausschnitt");
  text(f, 217, 230, "y-Ausschnitt");
  struct RangeRow {
    int y, code;
    double* value;
    const char* caption;
  };
  const RangeRow rows[] = {{155, kRangeX0, &s.x0, "Minimum"},
                           {182, kRangeX1, &s.x1, "Maximum"},
                           {240, kRangeY0, &s.y0, "Minimum"},
                           {267, kRangeY1, &s.y1, "Maximum"}};
  for (int i = 0; i < 4; ++i) {
    text(f, 226, rows[i].y + 11, rows[i].caption, kSmallText);
    text(f, 385, rows[i].y + 11, "m");
    s.rangeFields[i] = real(f, 290, rows[i].y, 9, rows[i].code, rows[i].value, "%9.2f");
  }

  if (grid) {
    s.autoSpacingSwitch = switch_button(f, 17, 105, kAutoSpacing, &s.autoSpacing);
    text(f, 40, 114, "Gitterabstand automatisch", kSmallText);
    text(f, 18, 145, "Gitterabstand");
    text(f, 18, 230, "Gitterursprung");
    const RangeRow grid_rows[] = {{155, kSpacingX, &s.spacingX, "x-Richtung"},
                                  {182, kSpacingY, &s.spacingY, "y-Richtung"},
                                  {240, kOriginX, &s.originX, "x-Richtung"},
                                  {267, kOriginY, &s.originY, "y-Richtung"}};
    for (int i = 0; i < 4; ++i) {
      text(f, 27, grid_rows[i].y + 11, grid_rows[i].caption, kSmallText);
      text(f, 186, grid_rows[i].y + 11, "m");
      s.gridFields[i] = real(f, 91, grid_rows[i].y, 9, grid_rows[i].code, grid_rows[i].value,
                             "%9.2f");
    }
  } else {
    text(f, 18, 145, "Grenze im Ausdruck");
    text(f, 27, 166, "prozentual", kSmallText);
    text(f, 27, 193, "absolut", kSmallText);
    const int percent = real(f, 91, 155, 9, kSpacingX, &s.limitPercent, "%9.2f");
    const int absolute = real(f, 91, 182, 9, kSpacingY, &s.limitAbsolute, "%9.2f");
    Change_Activity_PS(percent, activity(!s.special));
    Change_Activity_PS(absolute, activity(!s.special));
  }
  foot(f, 309, 22, kTableCancel, 130, kTableCopy, 250, "PVW:TableSheet", 364);
  Change_Activity_PS(valueList, activity(p.subPart && p.subPart != p.part));
  Change_Activity_PS(kindList, activity(!s.special));
  Change_Activity_PS(s.autoRangeSwitch, activity(!s.special));
  s.setRangeActivity(p);
  s.setGridActivity(p);

  for (;;) {
    const int code = Edit_Prop_Sheet();
    switch (code) {
      case kOk:
        // A value typed and left by a click on OK has not been taken yet.
        if (grid && s.spacingRefused(p)) break;
        s.takeGrid(p);
        close_sheet(f, sheets.table);
        return kConfirmed;
      case kTableCancel:
        close_sheet(f, sheets.table);
        return kCancelled;
      case kTableCopy:
        if (copy_action(p)) {
          close_sheet(f, sheets.table);
          grid = grid_mode(p);
          return kRebuild;
        }
        break;
      case kAutoRange:
      case kAutoSpacing:
      case kValueKindList:
      case kTableKindList:
        if (code == kAutoRange) {
          if (s.autoRange) p.flags &= ~kTableFixedRange;
          else p.flags |= kTableFixedRange;
        } else if (code == kAutoSpacing) {
          if (s.autoSpacing) p.flags &= ~kTableFixedSpacing;
          else p.flags |= kTableFixedSpacing;
          s.setGridActivity(p);
        } else if (code == kValueKindList) {
          p.valueKind = s.valueKind;
          p.valuePart = p.valueKind == 1 ? p.subPart : p.part;
          p.clearNew();
        } else {
          p.tableKind = s.tableKind;
        }
        p.recalculate();
        s.showAgain(p);
        if (code == kTableKindList && (!s.special && p.tableKind != 0) != grid) {
          grid = !grid;
          close_sheet(f, sheets.table);
          return kRebuild;
        }
        break;
      case kSpacingY:
      case kSpacingX:
        if (grid && s.spacingRefused(p)) break;
        [[fallthrough]];
      case kOriginY:
      case kOriginX:
        s.takeGrid(p);
        break;
      case kRangeX1:
      case kRangeX0:
      case kRangeY1:
      case kRangeY0:
        s.takeRange(p);
        break;
      default:
        break;
    }
  }
}

}  // namespace

int TableProps::editSheet() {
  recalculate();
  TableSettings before;
  getSettings(&before);
  const std::string name = name_;
  bool grid = grid_mode(*this);
  int end;
  do end = (flags & kTableLineTable) ? line_sheet(*this) : table_sheet(*this, grid);
  while (end == kRebuild);
  if (end == kConfirmed) return 1;
  // Cancel: the settings from before the sheet (the unstored flag bits stay), recomputed
  // for the part when there is one with a list.
  setSettings(&before);
  name_ = name;
  return 0;
}

void* Edit_Table_Settings(void* record, void* shared, uint32_t flags) {
  if (!record) return nullptr;
  TableProps p("", flags, 0, 0);
  p.setSettings(static_cast<const TableSettings*>(record));
  if (!p.editSheet()) return nullptr;
  auto* r = static_cast<TableSettings*>(record);
  if (r == shared) {
    r = new (std::nothrow) TableSettings(*static_cast<const TableSettings*>(shared));
    if (!r) return nullptr;
  }
  p.getSettings(r);
  return r;
}

void Reset_Table_Sheets() { sheets = SheetState{}; }
