// The tabbed settings dialog that every input dialog of the wall uses: a framed sheet
// with a title, one page or a row of tabs, one scrollable view area per page filled by
// the page's callbacks, and the buttons "abbrechen", "Hilfe" and "bestätigen". A page may
// lay sheet elements of its own over its area; their codes go to the page.
//
// Owns no state of its own: the levels, value lists, hover areas, remembered pages and
// the remembered centre live with the dialog levels. The caller's variables are edited in
// place; the dialog restores nothing on cancel, but every value shown in display units is
// back in stored units when the checks run and when the dialog has closed.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/screen_helpers.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kCancel = 1;
constexpr int kConfirm = 2;
constexpr int kTabCode = 1000;
constexpr int kAreaCode = 2000;
constexpr int kStatusSize = 200;

// Layout quantities for one page and for several.
struct Layout {
  int margin, title, tab_row, button_row, inset, extra;
};
constexpr Layout kLayouts[2] = {{7, 35, 0, 30, 14, 7}, {10, 40, 30, 35, 20, 40}};

struct Dialog {
  DialogLevel* level = nullptr;
  DialogPage* pages = nullptr;
  int n = 0;
  bool multi = false;
  Layout L{};
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int tab_width = 0;
  std::vector<PageArea> areas;
  std::vector<int> shown_active;
  // Handles of each page's own sheet elements, first to last (0, 0: none).
  std::vector<std::pair<int, int>> elements;
  int dx = 0, dy = 0;
  int help_x = 0;
  void (*status)(char*) = nullptr;

  int tab_bottom() const { return y1 + L.title + L.tab_row; }
  int tab_x(int i) const { return x1 + L.margin + i * (tab_width + 1); }
};

void draw_tab_label(const Dialog& d, int i) {
  const DialogPage& page = d.pages[i];
  const int colour = page.active ? page.label_colour : page.inactive_label_colour;
  const int x = d.tab_x(i) + 8 + d.dx, bottom = d.tab_bottom() + d.dy;
  if (page.label_line[0]) {
    Draw_Text_In_Font(x, bottom - 18, page.label_line, 4098, colour);
    Draw_Text_In_Font(x, bottom - 6, page.title, 4096, colour);
  } else {
    Draw_Text_In_Font(x, bottom - 10, page.title, 4096, colour);
  }
}

void build_tabs(Dialog& d) {
  pxFgc(GetZEPColor(-1));
  pxRect(d.x1 + d.L.margin, d.y1 + d.L.title, d.x2 - d.L.margin, d.tab_bottom());
  for (int i = 0; i < d.n; ++i) draw_tab_label(d, i);
  const int reg = Add_Register_to_PS(d.x1 + d.L.margin, d.y1 + d.L.title, d.x2 - d.L.margin,
                                     d.y2 - d.L.button_row - d.L.margin / 2, d.tab_bottom());
  for (int i = 0; i < d.n; ++i) {
    const int from = d.tab_x(i);
    const int to = i == d.n - 1 ? d.x2 - d.L.margin : from + d.tab_width;
    d.level->members[i] =
        Add_Member_to_Register(reg, from, to, d.pages[i].active ? 1 : -1, kTabCode + i);
    d.shown_active[i] = d.pages[i].active;
  }
  Set_Selected_Register_Member(d.level->members[d.level->current]);
}

void build_pages(Dialog& d) {
  const int fx1 = d.x1 + d.L.inset, fy1 = d.tab_bottom() + d.L.margin;
  const int fx2 = d.x2 - d.L.inset, fy2 = d.y2 - d.L.button_row - d.L.margin;
  for (int i = 0; i < d.n; ++i)
    d.areas[i] =
        Open_Page_Area(d.level, i, fx1, fy1, fx2, fy2, kAreaCode + i, true, &d.dx, &d.dy);
}

// The handle of the last element; the pages' own elements follow it.
int build_buttons(Dialog& d, const char* help_key) {
  const int y = d.y2 - 29;
  const int cancel =
      Add_Single_Button_to_PS(d.x1 + d.L.margin - 3, y, 1, kCancel, nullptr,
                              SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  d.help_x = d.status ? d.x1 + d.L.margin + 30 : (d.x1 + d.x2) / 2;
  const int help = Add_Help_to_PS(d.help_x, y, 1, 0, 0, help_key);
  Set_Comment_to_Button_PS(help, "Hilfe");
  const int ok = Add_Single_Button_to_PS(d.x2 - d.L.margin - 20, y, 1, kConfirm, nullptr,
                                         SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(ok, "bestätigen"_cp);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  return ok;
}

// Handles count the sheet's elements in order: what a page adds after the last handle known
// is the page's.
void add_page_elements(Dialog& d, int last) {
  d.elements.assign(d.n, {0, 0});
  for (int i = 0; i < d.n; ++i) {
    if (!d.pages[i].sheet) continue;
    const int got = d.pages[i].sheet(d.areas[i].area);
    if (got <= last) continue;
    d.elements[i] = {last + 1, got};
    last = got;
  }
}

void switch_page_elements(const Dialog& d, int i, int state) {
  for (int h = d.elements[i].first; h > 0 && h <= d.elements[i].second; ++h)
    Change_Activity_PS(h, state);
}

// Painting an element first brings the area's pending paint to the screen.
void paint_page_elements(const Dialog& d, int i) {
  for (int h = d.elements[i].first; h > 0 && h <= d.elements[i].second; ++h)
    Snap_Colored_Layout_of_Single_Button(h);
}

void draw_status(const Dialog& d) {
  if (!d.status) return;
  char buffer[kStatusSize] = {};
  d.status(buffer);
  buffer[kStatusSize - 1] = 0;
  const int button_face = GetZEPColor(-4);
  Draw_Text_Box(d.help_x + 30 + d.dx, d.y2 - 26 + d.dy, d.x2 - d.L.margin - 40 + d.dx,
                d.y2 - 9 + d.dy, buffer, 209, 1, 4096, BLACK_CI, button_face);
}

// Tabs whose page changed its active flag follow it; a current page that became
// inactive hands the selection to its left neighbour (page 1 for page 0).
void update_tabs(Dialog& d) {
  DialogLevel* level = d.level;
  for (int i = 0; i < d.n; ++i) {
    if (d.pages[i].active == d.shown_active[i]) continue;
    d.shown_active[i] = d.pages[i].active;
    Change_Activity_of_Register_Member(level->members[i], d.pages[i].active ? 1 : -1);
  }
  if (!d.pages[level->current].active) {
    level->current = level->current > 0 ? level->current - 1 : 1;
    Set_Selected_Register_Member(level->members[level->current]);
  }
  for (int i = 0; i < d.n; ++i) draw_tab_label(d, i);
}

void show_page(Dialog& d) {
  const int i = d.level->current;
  for (int k = 0; k < d.n; ++k) {
    if (k == i) continue;
    Change_View_Area_Activity(d.areas[k].area, 0);
    Change_Activity_PS(d.areas[k].escape, -1);
    switch_page_elements(d, k, 0);
  }
  Change_View_Area_Activity(d.areas[i].area, 1);
  switch_page_elements(d, i, 1);
  Fill_Page_Area(d.level, i, d.areas[i]);
  Update_View_Area(d.areas[i].area);
  Change_Activity_PS(d.areas[i].escape, 1);
  paint_page_elements(d, i);
}

bool flags_changed(const Dialog& d) {
  for (int i = 0; i < d.n; ++i)
    if (d.pages[i].active != d.shown_active[i]) return true;
  return false;
}

void move_centre(const Dialog& d) {
  DialogCentre& centre = Settings_Dialog_Centre();
  centre.x += d.dx;
  centre.y += d.dy;
}

void close(Dialog& d) {
  for (int i = 0; i < d.n; ++i) Close_Page_Area(d.level, i, d.areas[i]);
  Undefine_Prop_Sheet();
  Pop_Dialog_Level();
}

}  // namespace

int Run_Settings_Dialog(int height, int width, const char* title, int n, DialogPage* pages,
                        void (*status)(char* buffer), const char* help_key) {
  const DialogServices& services = Dialog_Services();
  if (services.track_hover) services.track_hover();
  DialogCentre& centre = Settings_Dialog_Centre();
  if (!centre.known) {
    centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  }
  if (n < 1) return 0;

  Dialog d;
  d.pages = pages;
  d.n = n;
  d.multi = n > 1;
  d.L = kLayouts[d.multi ? 1 : 0];
  d.status = status;
  const int w = std::min(width, NPIXEL_X - d.L.inset - 30);
  const int h = std::min(height, NPIXEL_Y - d.L.title - d.L.button_row - d.L.tab_row - 45);
  const int W = w + 4 * d.L.margin;
  const int H = d.L.extra + h + d.L.margin + d.L.title + d.L.button_row;

  d.level = Push_Dialog_Level(pages, n);
  if (!d.level) return 0;
  const int buffer = pxBuff(-1);
  d.x1 = centre.x - W / 2;
  d.x2 = d.x1 + W - 1;
  d.y1 = centre.y - H / 2;
  d.y2 = d.y1 + H - 1;
  Check_Prop_Sheet_Frames(&d.x1, &d.y1, &d.x2, &d.y2);
  centre.x = d.x1 + W / 2;
  centre.y = d.y1 + H / 2;
  Define_Prop_Sheet(d.x1, d.y1, d.x2, d.y2, 1, 0, title, 140, 1);
  d.level->origin_x = d.x1;
  d.level->origin_y = d.y1;
  d.areas.assign(n, PageArea{});
  d.shown_active.assign(n, 1);
  d.tab_width = (w + 2 * d.L.margin - (n - 1)) / n;
  if (d.multi) {
    d.level->members.assign(n, 0);
    build_tabs(d);
  }
  build_pages(d);
  add_page_elements(d, build_buttons(d, help_key));
  for (int i = 0; i < n; ++i)
    if (pages[i].init) pages[i].init(d.level->tables[i]);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  Prop_Sheet_Displacement(&d.dx, &d.dy);

  int result = 0;
  for (;;) {
    draw_status(d);
    if (d.multi) update_tabs(d);
    show_page(d);
    if (d.multi && flags_changed(d)) continue;
    const int code = Edit_Prop_Sheet();
    d.level->origin_x = d.x1 + d.dx;
    d.level->origin_y = d.y1 + d.dy;
    if (code == kCancel) {
      move_centre(d);
      break;
    }
    if (code == kConfirm) {
      // The centre follows the sheet only when it closes: a refused confirmation would
      // otherwise add the same drag again at the next one.
      if (Check_Dialog_Level(d.level) != 0) continue;
      move_centre(d);
      result = 1;
      break;
    }
    if (code >= kTabCode && code < kTabCode + n) {
      Select_Page(code - kTabCode);
    } else if (code >= kAreaCode && code < kAreaCode + n) {
      const int i = code - kAreaCode;
      const int table = d.level->tables[i];
      if (!(services.table_mouse && table >= 0 && services.table_mouse(table)))
        Handle_View_Area_Event(d.areas[i].area);
    } else if (pages[d.level->current].button) {
      pages[d.level->current].button(code);
    }
  }
  close(d);
  return result;
}
