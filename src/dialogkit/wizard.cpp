// The paged wizard dialog: layout by mode, tab row and register, one view area per page
// with a draw callback, the button row, and the editing loop with its callbacks.
//
// Owns the callbacks' requests (cancel, finish, redraw) and the default-button flag. The
// levels, value lists, hover areas and the remembered centre live with the dialog levels.
// Invariants: the caller's variables are edited in place and every value shown in display
// units is in stored units again when the checks run and before the close callback; the
// remembered centre follows the sheet only when the dialog really closes, so a refused
// confirmation or cancel does not count the same drag twice; the call-always function is
// off while a button callback runs.
#include "dialogkit/wizard.h"

#include <algorithm>
#include <vector>

#include "dialogkit/screen_draw.h"
#include "dialogkit/screen_helpers.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kTabCode = 1000;
constexpr int kAreaCode = 2000;
constexpr int kStatusSize = 200;
constexpr int kHidden = -2;
constexpr const char* kNextLabel = "Weiter      ";

struct Requests {
  bool cancel = false, finish = false, redraw = false;
  bool mouse_on_default = true;
};

Requests& requests() {
  static Requests r;
  return r;
}

// The sheet and buttons of a mode. Modes not listed take the first row.
enum class Default { None, Cancel, Confirm, Text };
struct ModeRow {
  int mode;
  bool cancel, help, confirm;  // "abbrechen", "Hilfe" (with a help key), "bestätigen"
  int text_code;               // code of the text button "Weiter      ", 0: none
  Default default_button;
  int button_row;
  bool full_screen, cleared;
  int button_y;  // buttons at y2 - this
};
constexpr ModeRow kModes[] = {
    {0, true, true, true, 0, Default::Cancel, 27, false, false, 29},
    {1, false, false, false, kWizardCancel, Default::Text, 27, false, false, 29},
    {2, false, false, false, 0, Default::None, 0, false, false, 29},
    {3, false, false, false, kWizardConfirm, Default::Text, 27, false, false, 29},
    {4, false, false, false, 0, Default::None, 0, true, false, 29},
    {5, true, true, true, 0, Default::Confirm, 27, false, false, 29},
    {6, false, false, true, 0, Default::Confirm, 27, false, false, 29},
    {7, true, true, false, 0, Default::Cancel, 27, false, false, 29},
    {8, false, false, false, kWizardConfirm, Default::Text, 0, true, true, 37},
};

const ModeRow& mode_row(int mode) {
  for (const ModeRow& row : kModes)
    if (row.mode == mode) return row;
  return kModes[0];
}

struct Wizard {
  WizardDialog* w = nullptr;
  DialogPage* pages = nullptr;
  int n = 0;
  const ModeRow* row = nullptr;
  DialogLevel* level = nullptr;
  bool several = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int title_area = 0, margin = 0, tab_row = 0, reserved_tab = 0;
  int width = 0, height = 0;
  int tab_width = 0;
  std::vector<PageArea> areas;
  std::vector<int> shown_active;
  int dx = 0, dy = 0;
  int help_x = 0, status_right = 0;
  int default_button = 0;

  bool hidden(int i) const { return pages[i].active == kHidden; }
  bool has_area(int i) const { return areas[i].area >= 0; }
  int tab_bottom() const { return y1 + w->top + title_area + tab_row; }
};

void draw_label(const Wizard& z, int i, int x, bool decoration, int colour) {
  const DialogPage& page = z.pages[i];
  const int bottom = z.tab_bottom();
  struct Line {
    const char* text;
    int y, font;
  };
  Line lines[2];
  int count = 0;
  if (page.label_line[0]) {
    lines[count++] = {page.label_line, bottom - 18, 4098};
    lines[count++] = {page.title, bottom - 6, 4096};
  } else {
    lines[count++] = {page.title, bottom - 10, 4096};
  }
  for (int k = 0; k < count; ++k) {
    if (decoration) Draw_Funny_Text_to_PS(x, lines[k].y, lines[k].text, lines[k].font, 2);
    else Draw_Text_In_Font(x + z.dx, lines[k].y + z.dy, lines[k].text, lines[k].font, colour);
  }
}

std::vector<int> visible_pages(const Wizard& z) {
  std::vector<int> visible;
  for (int i = 0; i < z.n; ++i)
    if (!z.hidden(i)) visible.push_back(i);
  return visible;
}

// Left edge of every page's tab (hidden pages: the register's right end).
std::vector<int> tab_edges(const Wizard& z, std::vector<int>* right) {
  const std::vector<int> visible = visible_pages(z);
  const int end = z.x2 - z.w->right;
  std::vector<int> left(z.n, end);
  right->assign(z.n, end);
  for (std::size_t k = 0; k < visible.size(); ++k) {
    const int i = visible[k];
    left[i] = z.x1 + z.w->left + static_cast<int>(k) * (z.tab_width + 1);
    (*right)[i] = k + 1 == visible.size() && z.w->tab_width <= 0 ? end : left[i] + z.tab_width;
  }
  return left;
}

void build_tabs(Wizard& z) {
  const int m = std::max(static_cast<int>(visible_pages(z).size()), 1);
  z.tab_width = z.w->tab_width > 0 ? z.w->tab_width : (z.width - (m - 1)) / m;
  const int rx1 = z.x1 + z.w->left, rx2 = z.x2 - z.w->right;
  const int ry1 = z.y1 + z.w->top + z.title_area;
  pxFgc(GetZEPColor(-1));
  pxRect(rx1, ry1, rx2, z.tab_bottom());
  std::vector<int> right;
  const std::vector<int> left = tab_edges(z, &right);
  if (z.w->tab_picture[0]) {
    pxDrawTransparentDIB(z.w->tab_picture, rx1, ry1, rx2, z.tab_bottom(), 201, -1, 192, 192,
                         192);
  } else {
    for (int i = 0; i < z.n; ++i)
      if (!z.hidden(i)) draw_label(z, i, left[i] + 8, true, 0);
  }
  const int reg = Add_Register_to_PS(rx1, ry1, rx2, z.y2 - z.w->bottom - z.row->button_row,
                                     z.tab_bottom());
  z.level->members.assign(z.n, 0);
  for (int i = 0; i < z.n; ++i) {
    const int st = z.hidden(i) ? 0 : z.pages[i].active ? 1 : -1;
    z.level->members[i] = Add_Member_to_Register(reg, left[i], right[i], st, kTabCode + i);
    z.shown_active[i] = z.pages[i].active;
  }
}

void build_pages(Wizard& z) {
  const int fx1 = z.x1 + z.margin + z.w->left, fx2 = z.x2 - z.margin - z.w->right;
  const int fy1 = z.y1 + z.title_area + z.w->top + z.tab_row + z.margin;
  const int fy2 = z.y2 - z.margin - z.w->bottom - z.row->button_row;
  // The notice windows (modes 1 and 3) have no buttons on their pages to light up.
  const bool track = z.w->mode != 1 && z.w->mode != 3;
  for (int i = 0; i < z.n; ++i)
    if (!z.hidden(i) && z.pages[i].draw)
      z.areas[i] = Open_Page_Area(z.level, i, fx1, fy1, fx2, fy2, kAreaCode + i, track, &z.dx,
                                  &z.dy);
}

void build_buttons(Wizard& z) {
  const ModeRow& row = *z.row;
  const int y = z.y2 - row.button_y;
  const int middle = (z.x1 + z.x2) / 2;
  int cancel = 0, confirm = 0, text = 0;
  if (row.cancel) {
    cancel = Add_Single_Button_to_PS(z.x1 + z.w->left - 3, y, 1, kWizardCancel, nullptr,
                                     SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
  }
  z.help_x = z.w->status ? z.x1 + z.w->left + 32 : middle - 23;
  if (row.help && z.w->help_key[0]) {
    const int help = Add_Help_to_PS(z.help_x, y, 1, 0, 0, z.w->help_key);
    Set_Comment_to_Button_PS(help, "Hilfe");
  }
  const int confirm_x = z.x2 - z.w->right - 23;
  if (row.confirm) {
    confirm = Add_Single_Button_to_PS(confirm_x, y, 1, kWizardConfirm, nullptr,
                                      SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "bestätigen"_cp);
  }
  z.status_right = row.confirm ? confirm_x - 20 : middle - 20;
  if (row.text_code)
    text = Add_Single_Button_to_PS(middle - 50, y, 1, row.text_code, kNextLabel, nullptr, 0);
  // Closing the window of a sheet without "abbrechen" and "bestätigen" is its only way
  // out that always exists: it acts as the text button, or cancels; so a notice never
  // keeps a headless run waiting.
  if (!row.cancel && !row.confirm)
    Set_Windows_Break_Button(row.text_code ? row.text_code : kWizardCancel);
  switch (row.default_button) {
    case Default::Cancel: z.default_button = cancel; break;
    case Default::Confirm: z.default_button = confirm; break;
    case Default::Text: z.default_button = text; break;
    case Default::None: z.default_button = 0; break;
  }
}

void draw_status(const Wizard& z) {
  if (!z.w->status) return;
  char buffer[kStatusSize] = {};
  z.w->status(buffer);
  buffer[kStatusSize - 1] = 0;
  Draw_Text_Box(z.help_x + 30 + z.dx, z.y2 - 26 + z.dy, z.status_right + z.dx, z.y2 - 9 + z.dy,
                buffer, 209, 1, 4096, BLACK_CI, GetZEPColor(-4));
}

void select_page(Wizard& z, int i) {
  z.level->current = i;
  if (!z.level->members.empty()) Set_Selected_Register_Member(z.level->members[i]);
}

// Tabs follow their pages' active flags; a current page that became inactive hands the
// selection back to the page of the last pass, else to the first page that can be
// chosen. The labels are drawn again on every pass, inactive pages' in their inactive
// colour: the register paints its members' faces over what the sheet was given at first.
void update_tabs(Wizard& z, int last) {
  for (int i = 0; i < z.n; ++i) {
    if (z.hidden(i) || z.pages[i].active == z.shown_active[i]) continue;
    z.shown_active[i] = z.pages[i].active;
    Change_Activity_of_Register_Member(z.level->members[i], z.pages[i].active ? 1 : -1);
  }
  const int current = z.level->current;
  if (z.pages[current].active == 0) {
    int next = last;
    if (next == current || next < 0 || z.pages[next].active == 0 || z.hidden(next)) {
      next = current;
      for (int i = 0; i < z.n; ++i)
        if (z.pages[i].active != 0 && !z.hidden(i)) {
          next = i;
          break;
        }
    }
    select_page(z, next);
  }
  if (z.w->tab_picture[0]) return;
  std::vector<int> right;
  const std::vector<int> left = tab_edges(z, &right);
  for (int i = 0; i < z.n; ++i)
    if (!z.hidden(i))
      draw_label(z, i, left[i] + 8, false,
                 z.pages[i].active ? z.pages[i].label_colour : z.pages[i].inactive_label_colour);
}

// A page that asks for a redraw while it is built is built once more, and only once: a
// page that asks every time must not keep the dialog from ever reaching the user.
void build_page(Wizard& z) {
  const int i = z.level->current;
  if (!z.has_area(i)) return;
  for (int build = 0; build < 2; ++build) {
    requests().redraw = false;
    Fill_Page_Area(z.level, i, z.areas[i]);
    Change_View_Area_Activity(z.areas[i].area, 1);
    Update_View_Area(z.areas[i].area);
    Change_Activity_PS(z.areas[i].escape, 1);
    if (!requests().redraw) break;
  }
  requests().redraw = false;
}

void move_centre(const Wizard& z) {
  DialogCentre& centre = Wizard_Dialog_Centre();
  centre.x += z.dx;
  centre.y += z.dy;
}

// The sheet for the mode: framed and centred on the remembered centre, or the screen.
void define_sheet(Wizard& z, int capacity) {
  if (z.row->full_screen) {
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (z.row->cleared) ZEPSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    Set_NoFrameFlag_to_Next_PropSheet();
    z.x1 = 0;
    z.y1 = 0;
    z.x2 = NPIXEL_X - 1;
    z.y2 = NPIXEL_Y - 1;
    Define_Prop_Sheet(z.x1, z.y1, z.x2, z.y2, 0, 0, "", capacity, 1);
    if (z.row->cleared) {
      pxBgc(GetZEPColor(-1));
      pxCls();
    }
    return;
  }
  const DialogCentre& centre = Wizard_Dialog_Centre();
  const int W = z.w->left + z.width + z.w->right;
  const int H = z.height + z.reserved_tab + z.margin + z.title_area + z.w->top + z.w->bottom +
                z.row->button_row;
  z.x1 = centre.x - W / 2;
  z.x2 = z.x1 + W - 1;
  z.y1 = centre.y - H / 2;
  z.y2 = z.y1 + H - 1;
  Check_Prop_Sheet_Frames(&z.x1, &z.y1, &z.x2, &z.y2);
  Define_Prop_Sheet(z.x1, z.y1, z.x2, z.y2, 1, 0, z.w->title, capacity, 1);
}

// The page shown first: the record's first page clamped to the pages, or the last
// visible page when that one is hidden.
int first_page(const Wizard& z) {
  int first = std::clamp(z.w->first_page, 0, z.n - 1);
  if (z.hidden(first)) {
    const std::vector<int> visible = visible_pages(z);
    if (!visible.empty()) first = visible.back();
  }
  return first;
}

void close(Wizard& z) {
  Resolve_Dialog_Level(z.level);
  for (int i = 0; i < z.n; ++i) Close_Page_Area(z.level, i, z.areas[i]);
  if (z.w->close) z.w->close();
  z.w->first_page = z.level->current;
  Undefine_Prop_Sheet();
  Pop_Dialog_Level();
  requests().cancel = false;
  requests().finish = false;
}

enum class Step { Edit, Cancelled, Confirmed };

Step cancel(Wizard& z) {
  if (z.w->cancel_check && z.w->cancel_check()) return Step::Edit;
  move_centre(z);
  return Step::Cancelled;
}

Step confirm(Wizard& z) {
  if (Check_Dialog_Level(z.level) != 0 || (z.w->confirm_check && z.w->confirm_check()))
    return Step::Edit;
  move_centre(z);
  return Step::Confirmed;
}

// One sheet code other than cancel and confirm.
void dispatch(Wizard& z, int code) {
  if (z.w->button) {
    Activate_Call_Allways_Function(0);
    const int done = z.w->button(code);
    if (Hover_Area_Count() > 0) Activate_Call_Allways_Function(1);
    if (done) return;
  }
  if (code >= kTabCode && code < kTabCode + z.n) {
    const int i = code - kTabCode;
    if (z.several && !z.hidden(i)) Select_Page(i);
  } else if (code >= kAreaCode && code < kAreaCode + z.n) {
    const int i = code - kAreaCode;
    if (!z.has_area(i)) return;
    const DialogServices& services = Dialog_Services();
    const int table = z.level->tables[i];
    if (!(services.table_mouse && table >= 0 && services.table_mouse(table)))
      Handle_View_Area_Event(z.areas[i].area);
  }
}

int run(WizardDialog* w, int n, DialogPage* pages, int capacity) {
  const DialogServices& services = Dialog_Services();
  if (services.track_hover) services.track_hover();
  DialogCentre& centre = Wizard_Dialog_Centre();
  if (!centre.known) centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  if (!w || n < 1 || !pages) return 0;

  Wizard z;
  z.w = w;
  z.pages = pages;
  z.n = n;
  z.row = &mode_row(w->mode);
  z.several = n > 1;
  z.title_area = z.row->full_screen ? 0 : 33;
  if (z.several) {
    z.margin = 10;
    z.tab_row = w->tab_row_height <= 0 ? 30 : w->tab_row_height;
    z.reserved_tab = w->tab_row_height <= 0 ? 40 : w->tab_row_height + 10;
  }
  z.width = std::min(w->content_width, NPIXEL_X - 2 * z.margin - w->left - w->right - 15) +
            2 * z.margin;
  z.height = std::min(w->content_height, NPIXEL_Y - 2 * z.margin - z.tab_row - z.title_area -
                                             w->top - w->bottom - z.row->button_row - 30);

  z.level = Push_Dialog_Level(pages, n);
  if (!z.level) return 0;
  z.level->wizard = w;
  z.level->page_change = w->page_change;
  z.level->current = first_page(z);
  const int buffer = pxBuff(-1);
  define_sheet(z, capacity);
  z.level->origin_x = z.x1;
  z.level->origin_y = z.y1;
  z.areas.assign(n, PageArea{});
  z.shown_active.assign(n, 1);
  if (z.several) {
    build_tabs(z);
    if (!z.row->full_screen) Set_Selected_Register_Member(z.level->members[z.level->current]);
  }
  build_pages(z);
  build_buttons(z);
  if (w->sheet) w->sheet(z.x1, z.y1, z.x2, z.y2);
  for (int i = 0; i < n; ++i)
    if (pages[i].init) pages[i].init(z.level->tables[i]);
  if (requests().mouse_on_default && z.default_button)
    Move_Mouse_Cursor_to_Button_of_PS(z.default_button, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  Prop_Sheet_Displacement(&z.dx, &z.dy);

  requests().cancel = false;
  requests().finish = false;
  int last = -1;
  Step step = Step::Edit;
  while (step == Step::Edit) {
    draw_status(z);
    if (z.default_button) Change_Activity_PS(z.default_button, 1);
    const int saved = pxBuff(-1);
    if (w->pass) w->pass(z.level->current);
    if (z.several) update_tabs(z, last);
    // The other pages' areas lie under the current one: only the page shown takes the
    // mouse and paints.
    for (int i = 0; i < n; ++i)
      if (z.has_area(i) && i != z.level->current && (last < 0 || i == last)) {
        Change_View_Area_Activity(z.areas[i].area, 0);
        Change_Activity_PS(z.areas[i].escape, 0);
      }
    build_page(z);
    last = z.level->current;
    pxBuff(saved);
    int code = w->pending_code;
    if (code >= 0) w->pending_code = -1;
    else code = Edit_Prop_Sheet();
    z.level->origin_x = z.x1 + z.dx;
    z.level->origin_y = z.y1 + z.dy;

    if (code == kWizardCancel) {
      step = cancel(z);
    } else if (code == kWizardConfirm) {
      step = confirm(z);
    } else {
      dispatch(z, code);
      if (requests().cancel) step = cancel(z);
      else if (requests().finish) step = confirm(z);
      else continue;
    }
    if (step == Step::Edit) {
      requests().cancel = false;
      requests().finish = false;
    }
  }
  close(z);
  return step == Step::Confirmed ? 1 : 0;
}

}  // namespace

WizardDialog* Init_Wizard_Dialog(WizardDialog* wizard) {
  if (wizard) *wizard = WizardDialog{};
  return wizard;
}

int Run_Wizard_Dialog(WizardDialog* wizard, int n, DialogPage* pages) {
  return run(wizard, n, pages, 100 + 5 * std::max(n, 0) + (wizard ? wizard->element_reserve : 0));
}

int Run_Wizard_Page(WizardDialog* wizard, DialogPage* page) {
  return run(wizard, 1, page, (wizard ? wizard->element_reserve : 0) + 105);
}

void Request_Dialog_Cancel(void) { requests().cancel = true; }
void Request_Dialog_Finish(void) { requests().finish = true; }
void Request_Page_Redraw(void) { requests().redraw = true; }

void Set_Default_Button_Mouse(int flag) { requests().mouse_on_default = flag != 0; }
void Default_Button_Mouse_On(void) { Set_Default_Button_Mouse(1); }
void Default_Button_Mouse_Off(void) { Set_Default_Button_Mouse(0); }

void Wizard_Reset(void) { requests() = Requests{}; }
