// Dialog levels: the stack of open kit dialogs, the three value lists shared by all levels,
// the hover-area list, the remembered pages and centres, the page operations, and the
// building, filling and closing of a page's area that both kinds of dialog share.
//
// Owns all of that state in one record. Invariants: depth is 0 to 5; each value list
// holds at most 99 entries, and a level's entries are the topmost ones it added (inner
// levels always resolve theirs first), so a level's range is [top - its count, top).
// A level that cannot be pushed, or an entry that does not fit, is refused: the dialog
// does not open, the value is not scaled; nothing is written past the tables. A page area
// holds its hover entry from opening to closing, and the call-always function is off
// whenever the hover list is empty.
#include "dialogkit/dialog_level.h"

#include <algorithm>
#include <cstdio>

#include "dialogkit/drawing_area.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/winlib.h"

namespace {

struct ScaledValue {
  double* value;
  double factor;
};
struct LimitEntry {
  double* value;
  double lower, upper;
};
struct IntegerMirror {
  int* value;
  double working;
};

template <typename Entry>
struct ValueList {
  Entry entries[kValueListEntries] = {};
  int top = 0;
};

struct Levels {
  DialogLevel levels[kDialogLevels];
  int remembered[kDialogLevels] = {};
  int depth = 0;
  ValueList<ScaledValue> scaled;
  ValueList<LimitEntry> limits;
  ValueList<IntegerMirror> mirrors;
  std::vector<HoverArea> hover;
  DialogCentre settings_centre, wizard_centre;
  DialogServices services;
};

Levels& state() {
  static Levels s;
  return s;
}

void console(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void unscale(DialogLevel* level) {
  auto& list = state().scaled;
  for (int i = list.top - level->scaled; i < list.top; ++i)
    *list.entries[i].value /= list.entries[i].factor;
  list.top -= level->scaled;
  level->scaled = 0;
}

// Writes the level's integer mirrors, the entries just below end, to their ints.
void write_mirrors(const DialogLevel* level, int end) {
  auto& list = state().mirrors;
  for (int i = end - level->mirrors; i < end; ++i)
    *list.entries[i].value = Round_Half_Away(list.entries[i].working);
}

// The innermost level's mirrors written and removed.
void resolve_mirrors(DialogLevel* level) {
  auto& list = state().mirrors;
  write_mirrors(level, list.top);
  list.top -= level->mirrors;
  level->mirrors = 0;
}

int run_checks(DialogLevel* level) {
  for (int i = 0; i < level->count; ++i) {
    const DialogPage& page = level->pages[i];
    if (!page.check) continue;
    const int table = i < static_cast<int>(level->tables.size()) ? level->tables[i] : -1;
    if (const int result = page.check(table)) return result;
  }
  return 0;
}

bool valid_page(const DialogLevel* level, int i) { return level && i >= 0 && i < level->count; }

constexpr int kSliderWidth = 17;
constexpr int kTableRowHeight = 20;

}  // namespace

void Set_Dialog_Services(const DialogServices* services) {
  state().services = services ? *services : DialogServices{};
}

const DialogServices& Dialog_Services(void) { return state().services; }

DialogCentre& Settings_Dialog_Centre(void) { return state().settings_centre; }
DialogCentre& Wizard_Dialog_Centre(void) { return state().wizard_centre; }

int Round_Half_Away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

void Init_Dialog_Pages(int n, DialogPage* pages) {
  for (int i = 0; i < n; ++i) pages[i] = DialogPage{};
}

DialogLevel* Push_Dialog_Level(DialogPage* pages, int n) {
  Levels& s = state();
  if (s.depth >= kDialogLevels) {
    console("maximale Anzahl geschachtelter Dialoge erreicht");
    return nullptr;
  }
  DialogLevel& level = s.levels[s.depth];
  level = DialogLevel{};
  level.pages = pages;
  level.count = n;
  level.current = std::clamp(s.remembered[s.depth], 0, std::max(n - 1, 0));
  level.tables.assign(n, -1);
  level.table_flags.assign(n, 1);
  ++s.depth;
  return &level;
}

void Pop_Dialog_Level(void) {
  Levels& s = state();
  if (s.depth == 0) return;
  DialogLevel& level = s.levels[s.depth - 1];
  Resolve_Dialog_Level(&level);
  s.remembered[s.depth - 1] = level.current;
  --s.depth;
}

void Resolve_Dialog_Level(DialogLevel* level) {
  if (!level) return;
  unscale(level);
  state().limits.top -= level->limits;
  level->limits = 0;
  resolve_mirrors(level);
}

DialogLevel* Current_Dialog_Level(void) {
  Levels& s = state();
  return s.depth > 0 ? &s.levels[s.depth - 1] : nullptr;
}

int Dialog_Depth(void) { return state().depth; }

void Set_Page_Active(int i, int value) {
  DialogLevel* level = Current_Dialog_Level();
  if (valid_page(level, i)) level->pages[i].active = value;
}

int Get_Page_Active(int i) {
  const DialogLevel* level = Current_Dialog_Level();
  return valid_page(level, i) ? level->pages[i].active : 0;
}

void Set_Page_Table_Flag(int i, int value) {
  DialogLevel* level = Current_Dialog_Level();
  if (valid_page(level, i)) level->table_flags[i] = value;
}

int Get_Current_Page(void) {
  const DialogLevel* level = Current_Dialog_Level();
  return level ? level->current : 0;
}

void Select_Page(int i) {
  DialogLevel* level = Current_Dialog_Level();
  if (!valid_page(level, i)) return;
  const int old = level->current;
  level->current = i;
  if (!level->members.empty()) Set_Selected_Register_Member(level->members[i]);
  if (level->page_change && level->page_change(old, i)) {
    level->current = old;
    if (!level->members.empty()) Set_Selected_Register_Member(level->members[old]);
  }
}

void Get_Sheet_Origin(int* x, int* y) {
  const DialogLevel* level = Current_Dialog_Level();
  if (x) *x = level ? level->origin_x : 0;
  if (y) *y = level ? level->origin_y : 0;
}

int Check_Dialog_Level(DialogLevel* level) {
  unscale(level);
  resolve_mirrors(level);
  return run_checks(level);
}

int Check_Open_Dialogs(void) {
  Levels& s = state();
  // The mirrors stay listed, so an outer level's entries lie below those of the levels
  // inside it.
  int end = s.mirrors.top;
  for (int d = s.depth - 1; d >= 0; --d) {
    DialogLevel* level = &s.levels[d];
    unscale(level);
    write_mirrors(level, end);
    end -= level->mirrors;
    if (const int result = run_checks(level)) return result;
  }
  return 0;
}

int Add_Scaled_Value(double* value, double factor) {
  DialogLevel* level = Current_Dialog_Level();
  auto& list = state().scaled;
  if (!level) return -1;
  for (int i = list.top - level->scaled; i < list.top; ++i)
    if (list.entries[i].value == value) return 0;
  if (list.top >= kValueListEntries) {
    console("maximale Anzahl skalierter Werte erreicht");
    return -1;
  }
  list.entries[list.top++] = {value, factor};
  ++level->scaled;
  *value *= factor;
  return 1;
}

int Add_Limit_Entry(double* value, double lower, double upper) {
  DialogLevel* level = Current_Dialog_Level();
  auto& list = state().limits;
  if (!level) return 0;
  // A box drawn again on every pass lists its bounds once: its entry takes the new ones.
  for (int i = list.top - level->limits; i < list.top; ++i)
    if (list.entries[i].value == value) {
      list.entries[i].lower = lower;
      list.entries[i].upper = upper;
      return 1;
    }
  if (list.top >= kValueListEntries) return 0;
  list.entries[list.top++] = {value, lower, upper};
  ++level->limits;
  return 1;
}

int Clamp_To_Limits(double* value, double lower, double upper) {
  // Lower bound first: crossed bounds must not reach std::clamp.
  if (*value < lower) {
    *value = lower;
    return 1;
  }
  if (*value > upper) {
    *value = upper;
    return 1;
  }
  return 0;
}

int Apply_Limit_Entry(double* value) {
  const auto& list = state().limits;
  for (int i = list.top - 1; i >= 0; --i) {
    const LimitEntry& e = list.entries[i];
    if (e.value == value) return Clamp_To_Limits(value, e.lower, e.upper);
  }
  return 0;
}

double* Integer_Mirror(int* value) {
  DialogLevel* level = Current_Dialog_Level();
  auto& list = state().mirrors;
  if (!level) return nullptr;
  for (int i = list.top - level->mirrors; i < list.top; ++i)
    if (list.entries[i].value == value) return &list.entries[i].working;
  if (list.top >= kValueListEntries) {
    console("maximale Anzahl ganzzahliger Felder erreicht");
    return nullptr;
  }
  list.entries[list.top] = {value, static_cast<double>(*value)};
  ++level->mirrors;
  return &list.entries[list.top++].working;
}

int Find_Int_Box(int* value) {
  const auto& list = state().mirrors;
  for (int i = list.top - 1; i >= 0; --i)
    if (list.entries[i].value == value) return i;
  return -1;
}

void Set_Int_Box_Value(int* value, int number) {
  const int i = Find_Int_Box(value);
  if (i < 0) return;
  *value = number;
  state().mirrors.entries[i].working = number;
}

int Add_Hover_Area(const HoverArea& entry) {
  auto& hover = state().hover;
  if (static_cast<int>(hover.size()) >= kHoverAreas) return -1;
  hover.push_back(entry);
  return static_cast<int>(hover.size()) - 1;
}

bool Remove_Hover_Area(int area) {
  auto& hover = state().hover;
  for (auto it = hover.rbegin(); it != hover.rend(); ++it)
    if (it->area == area) {
      hover.erase(std::next(it).base());
      break;
    }
  return hover.empty();
}

int Hover_Area_Count(void) { return static_cast<int>(state().hover.size()); }

const HoverArea* Hover_Area_At(int i) {
  const auto& hover = state().hover;
  return i >= 0 && i < static_cast<int>(hover.size()) ? &hover[i] : nullptr;
}

PageArea Open_Page_Area(DialogLevel* level, int i, int fx1, int fy1, int fx2, int fy2,
                        int code, bool track, int* dx, int* dy) {
  const DialogPage& page = level->pages[i];
  int x1 = fx1, y1 = fy1, x2 = fx2, y2 = fy2;
  if (page.area_x >= 0 && page.area_width > 0) {
    x1 = fx1 + page.area_x;
    x2 = std::min(x1 + page.area_width - 1, fx2);
  }
  if (page.area_y >= 0 && page.area_height > 0) {
    y1 = fy1 + page.area_y;
    y2 = std::min(y1 + page.area_height - 1, fy2);
  }
  PageArea result;
  result.escape = Add_Escape_Area_to_PS(x1, y1, x2 - (page.vslider ? kSliderWidth : 0),
                                        y2 - (page.hslider ? kSliderWidth : 0), 0, code);
  Set_Escape_Area_to_MouseMoveEvent(result.escape, 1);
  result.area = Define_Scrollable_View_Area(x1, y1, x2, y2, page.hslider, page.vslider);
  const DialogServices& services = state().services;
  if (track) {
    const int entry = Add_Hover_Area({result.escape, result.area, x1, y1, x2, y2, dx, dy});
    result.tracked = entry >= 0;
    if (entry == 0 && services.track_hover) {
      Define_Call_Allways_Function(services.track_hover);
      Activate_Call_Allways_Function(1);
    }
  }
  level->table_flags[i] = 1;
  if (services.table_create) {
    const int right = page.table_width > 0
                          ? page.table_x + page.table_width
                          : (x2 - x1 + 1) - (page.vslider ? kSliderWidth : 0) - 10;
    level->tables[i] = services.table_create(result.area, page.table_y, page.table_x, right,
                                             kTableRowHeight, page.row_size, page.cell);
  }
  return result;
}

void Fill_Page_Area(DialogLevel* level, int i, const PageArea& page) {
  DialogPage& p = level->pages[i];
  Clear_View_Area(page.area);
  Select_Drawing_Area(page.area);
  if (p.draw) p.draw(page.area, level->tables[i]);
  const DialogServices& services = state().services;
  if (level->table_flags[i] && services.table_draw && level->tables[i] >= 0)
    services.table_draw(level->tables[i]);
  if (p.scroll_x > 0 || p.scroll_y > 0) {
    if (ScrollableViewArea* area = View_Area_Record(page.area)) {
      area->scroll_x = std::max(p.scroll_x, 0);
      area->scroll_y = std::max(p.scroll_y, 0);
    }
    p.scroll_x = -1;
    p.scroll_y = -1;
  }
}

void Close_Page_Area(DialogLevel* level, int i, const PageArea& page) {
  if (page.area < 0) return;
  Inquire_View_Area_Origin(page.area, &level->pages[i].scroll_x, &level->pages[i].scroll_y);
  if (state().services.table_free) state().services.table_free(page.area);
  Undefine_View_Area(page.area);
  if (page.tracked && Remove_Hover_Area(page.area)) Activate_Call_Allways_Function(0);
}

void Dialog_Levels_Reset(void) { state() = Levels{}; }
