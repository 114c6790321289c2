// The check editor's main dialog (see nchw_dialog.h).
#include "checkgen/nchw_dialog.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "annex/ec0_factors.h"
#include "base/text_buffers.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/factor_rows.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_generation.h"
#include "checkgen/lkom_overview.h"
#include "checkgen/lkom_table_edit.h"
#include "checkgen/lkom_takeover.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nchw_check.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_settings_sheet.h"
#include "checkgen/nchw_sheets.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/user_extr_edit.h"
#include "dialogkit/screen_helpers.h"
#include "dialogkit/tree_window.h"
#include "dialogkit/user_comment.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_tables.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kWidth = 692, kHeight = 439;
constexpr int kClose = 8, kKey = 9, kMoved = 12, kOk = 11, kTreeCode = 51;
constexpr int kFirstExtra = 47;
constexpr int kTreeWindowFlags = 0x4AC60 | 0x8000;
constexpr int kButtonY = 38, kButtonWidth = 32, kButtonHeight = 25, kExtraStep = 37;

// The buttons over "nchwbuts.bmp", left to right (x from the sheet's left).
struct BarButton {
  int x;
  int code;
  const char* comment;
};
constexpr BarButton kBar[] = {
    {11, 1, "einen neuen\nNachweis erzeugen"},
    {47, 2, "eine neue\nExtremierungsvorschrift\nhinzufügen"_cp},
    {83, 3, "ein neues\nLastkollektiv\nhinzufügen"_cp},
    {119, 5, "Lastkollektive generieren"},
    {166, 14, "benutzerdefinierte\nAnmerkungen"},
    {202, 6, "aktuelles Objekt\nlöschen"_cp},
    {249, 4, "allgemeine Nachweiseinstellungen"},
    {285, 7, "aktuellen\nZustand\nüberprüfen"_cp},
    {332, 8, "Nachweisbearbeitung\nabbrechen"},
    {368, 10, "Hilfe"},
    {404, 11, "Ende Nachweise"},
};

// The blank face of the bar's buttons: the picture beneath shows through.
constexpr unsigned char kBlankBits[(kButtonWidth / 8) * kButtonHeight] = {};
constexpr RasterPicture kBlankFace[] = {{kButtonWidth, kButtonHeight, kButtonWidth / 8, kBlankBits}};

constexpr const char* kInfoLines[] = {
    "Da den einzelnen Nachweisen Extremierungen",  "und Lastkollektive zugeordnet werden müssen,"_cp,
    "die auf bestehende Einwirkungen und Lastfälle"_cp, "Bezug nehmen, ist es unbedingt sinnvoll,",
    "zunächst Einwirkungen und Lastfälle komplett"_cp,  "zu beschreiben.",
    "Weitere Informationen zu diesem Themenbereich:", "siehe Online-Hilfe"};

using Run = NchwDialogRun;

using DialogState = NchwDialogDialogState;

DialogState& state() { return Checkgen_State.nchw_dialog.dialog; }

Run& run() { return state().run; }
int options() { return run().args.options; }

void set_button(int code, bool on) {
  if (run().button[code] > 0) Change_Activity_PS(run().button[code], on ? 1 : -1);
}

// --- Tree --------------------------------------------------------------------------------------

int tree_click(TreeView* tree, TreeViewElement* element, int event, void* extra) {
  return Nchw_Tree_Event(tree, element, event, extra);
}

// The tree anew; the item of the current numbers is selected and shown.
void rebuild_tree() {
  Clear_Nchw_Tree(0);
  Build_Nchw_Tree(0);
  Redraw_Nchw_Tree();
}

void select_item(void* item) {
  if (Nchw_Tree != nullptr && item != nullptr)
    showTreeViewElement(static_cast<TreeView*>(Nchw_Tree), static_cast<TreeViewElement*>(item), 1);
}

void show_current_page() {
  if (Nchw_Page != nullptr) Show_Nchw_Page(Nchw_Page);
  else if (Extr_Page != nullptr) Show_Extr_Page(Extr_Page);
  else if (Lkom_Page != nullptr) Show_Lkom_Page(Lkom_Page);
  else if (LkomGen_Page != nullptr) Show_LkomGen_Page(LkomGen_Page);
  else Show_Hint_Page();
}

// The page of the item selected in the tree, the hint page without one.
void open_selected_page() {
  TreeViewElement* selected = nullptr;
  auto* tree = static_cast<TreeView*>(Nchw_Tree);
  if (tree != nullptr && getTreeViewSelection(tree, &selected) && selected != nullptr)
    Nchw_Tree_Event(tree, selected, TREEVIEW_EVENT_CHOOSE, nullptr);
  else
    Show_Hint_Page();
}

// A cursor key: the row above or below the selection gets selected and its page shown.
void walk_tree(int step) {
  auto* tree = static_cast<TreeView*>(Nchw_Tree);
  TreeViewElement* target =
      Tree_Row_Beside_Selection(tree, static_cast<TreeViewElement*>(Nchw_Tree_Root_Item), step);
  if (target == nullptr) return;
  showTreeViewElement(tree, target, 1);
  Nchw_Tree_Event(tree, target, TREEVIEW_EVENT_CHOOSE, nullptr);
}

// --- The bar -------------------------------------------------------------------------------------

int extra_x(int i) {
  return kWidth - 12 - kExtraStep * (Nchw_Extra_Button_Count - i);
}

// The bar picture and the faces of the extra buttons, drawn on the active sheet (activating
// paints the sheet anew), and the buttons' comments.
void draw_bar() {
  Run& r = run();
  const int x = r.x0 + r.dx, y = r.y0 + r.dy;
  pxDrawTransparentDIB("nchwbuts.bmp", x + 10, y + kButtonY, x + 440, y + kButtonY + 31, 201, -1,
                       192, 192, 192);
  for (const BarButton& b : kBar)
    if (r.button[b.code] > 0) Reset_Button_State(r.button[b.code], 1, b.comment);
  if (Nchw_Extra_Button_Count <= 0) return;
  const int sx = x + extra_x(0) - 7;
  pxFgc(GetZEPColor(-2));
  pxLine(sx, y + kButtonY, sx, y + kButtonY + kButtonHeight);
  pxFgc(GetZEPColor(-3));
  pxLine(sx + 1, y + kButtonY, sx + 1, y + kButtonY + kButtonHeight);
  for (int i = 0; i < Nchw_Extra_Button_Count; ++i) {
    const int bx = x + extra_x(i);
    pxDrawTransparentDIB(Nchw_Extra_Buttons[i].picture, bx, y + kButtonY, bx + kButtonWidth - 1,
                         y + kButtonY + kButtonHeight - 1, 201, -1, 192, 192, 192);
    Reset_Button_State(r.extra[i], 1, Nchw_Extra_Buttons[i].label);
  }
}

void add_bar() {
  Run& r = run();
  const int o = options();
  for (const BarButton& b : kBar) {
    bool on = true;
    switch (b.code) {
      case 1: on = !(o & kNchwNoNewNchw); break;
      case 2: on = !(o & kNchwNoNewExtr); break;
      case 3: on = !(o & kNchwNoNewLkom); break;
      case 5: on = !(o & kNchwNoGeneration); break;
      case 14: on = false; break;
      case 4: on = Nchw_Flags != 0; break;
      default: break;
    }
    r.button[b.code] = Add_Single_Button_to_PS(r.x0 + b.x, r.y0 + kButtonY, on ? 1 : -1, b.code,
                                               nullptr, kBlankFace, 0);
  }
  for (int i = 0; i < Nchw_Extra_Button_Count; ++i)
    r.extra[i] = Add_Single_Button_to_PS(r.x0 + extra_x(i), r.y0 + kButtonY, 1, kFirstExtra + i,
                                         nullptr, kBlankFace, 0);
}

// Whether the shown page's object may be deleted: not the hint page, not an automatic rule,
// not a kind the options keep.
bool delete_allowed() {
  const int o = options();
  if (Nchw_Page != nullptr) return !(o & kNchwNoNewNchw);
  if (Extr_Page != nullptr) return Extr_Page->auto_kind == 0 && !(o & kNchwNoNewExtr);
  if (Lkom_Page != nullptr) return !(o & kNchwNoNewLkom);
  if (LkomGen_Page != nullptr) return !(o & kNchwKeepLkomGen);
  return false;
}

void update_buttons() {
  set_button(6, delete_allowed());
  set_button(14, Nchw_Page != nullptr && Nchw_Annotation_Hook != 0);
}

// --- Page controls -------------------------------------------------------------------------------

// The controls of the four pages, made once and switched off; the pages switch them on.
void add_page_controls() {
  const int ox = run().x0, oy = run().y0;
  NchwPageVars& v = Nchw_Page_Vars();
  NchwPageControls& c = Nchw_Page_Controls();
  c.nchw_nr = Add_Float_to_PS(ox + 270, oy + 116, 4, 0, 13, &v.nchw_nr, "%4.0f");
  c.nchw_name = Add_Text_to_PS(ox + 314, oy + 116, 30, 0, 15, v.nchw_name, kNchwNameLength + 1);
  c.nchw_active = Add_Logical_Button_to_PS(ox + 570, oy + 116, 0, 16, &v.nchw_active, nullptr, nullptr);
  c.nchw_help = Add_Help_to_PS(ox + 570, oy + 140, 0, 17, 0, nullptr);
  c.nchw_options = Add_Single_Button_to_PS(ox + 570, oy + 167, 0, 18, "...", nullptr, 0);
  // The scope rows stand 30 pixels apart: each choice list shows its one chosen entry.
  for (int row = 0; row < 3; ++row) {
    c.scope_list[row] = Add_Stringlist_to_PS(ox + 270, oy + kNchwScopeRowY[row], 0, 19 + row,
                                             30, 3, 0, &v.scope[row]);
    Add_SingleStep_to_Stringlist(c.scope_list[row]);
    c.scope_select[row] = Add_Single_Button_to_PS(ox + 530, oy + kNchwScopeRowY[row], 0,
                                                  22 + row, "Auswahl", nullptr, 0);
  }
  c.description = Define_Scrollable_View_Area(ox + kNchwDescriptionX1, oy + kNchwDescriptionY1,
                                              ox + kNchwDescriptionX2, oy + kNchwDescriptionY2,
                                              0, 1);
  Change_View_Area_Activity(c.description, 0);

  c.extr_nr = Add_Float_to_PS(ox + 270, oy + 116, 4, 0, 25, &v.extr_nr, "%3.0f");
  c.extr_name = Add_Text_to_PS(ox + 314, oy + 116, 30, 0, 26, v.extr_name, kExtrNameLength + 1);
  c.extr_origin[0] = Add_Alternativ_Button_to_PS(ox + 310, oy + 188, 0, 27, &v.extr_origin, 1);
  Add_Connected_Text_to_Button_of_PS(c.extr_origin[0], ox + 330, oy + 200, "standard");
  c.extr_origin[1] = Add_Alternativ_Button_to_PS(ox + 400, oy + 188, 0, 28, &v.extr_origin, 2);
  Add_Connected_Text_to_Button_of_PS(c.extr_origin[1], ox + 420, oy + 200, "benutzerdefiniert");
  c.extr_contents = Add_Single_Button_to_PS(ox + 560, oy + 188, 0, 29, "...", nullptr, 0);
  c.extr_table = Add_Tabel_to_PS(ox + 270, oy + kExtrTableY, kExtrTableRows, 0, 30);
  const int column_x[5] = {270, 318, 378, 438, 498};
  for (int k = 0; k < 5; ++k) {
    c.extr_columns[k] = Add_Doub_Column_to_Tabel(c.extr_table, ox + column_x[k], k == 0 ? 3 : 4, 0,
                                                 k == 0 ? "%3.0f" : "%4.2f", k == 0 ? 0.0 : 1.0);
    Set_Tabel_Column_ReturnCode(c.extr_columns[k], 30);
  }

  Add_Lkom_Page_Controls(ox + kLkomTableX, oy + kLkomTableY);

  c.gen[0] = Add_Float_to_PS(ox + 270, oy + 116, 4, 0, 43, &v.gen_nr, "%3.0f");
  c.gen[1] = Add_Text_to_PS(ox + 314, oy + 116, 30, 0, 44, v.gen_name, kExtrNameLength + 1);
  c.gen[2] = Add_Single_Button_to_PS(ox + 270, oy + 290, 0, 45, "Lastkollektive\nauflisten", nullptr, 0);
  c.gen[3] = Add_Single_Button_to_PS(ox + 270, oy + 330, 0, 46,
                                     "Generierungsvorschrift\nbearbeiten", nullptr, 0);
}

// A number typed into a page: below 1 it becomes 1; the field holds at most four digits.
int typed_nr(double value) { return value < 1 ? 1 : static_cast<int>(std::min(value, 9999.0)); }

// A typed name as the record keeps it: cleaned for the text blocks, blank padded.
template <std::size_t N>
void store_name(char (&to)[N], char* typed) {
  Clean_Typed_Name(typed);
  std::snprintf(to, N, "%-*s", static_cast<int>(N - 1), typed);
}

// After a renumbering: the list sorted, the tree anew, the object selected and shown.
template <class T>
void renumbered(T* record, void (*sort)(Nchw*), void (*show)(T*)) {
  if (sort != nullptr) sort(record->nchw);
  rebuild_tree();
  select_item(record->tree_item);
  show(record);
}

void check_number() {
  Nchw* c = Nchw_Page;
  if (c == nullptr) return;
  const int nr = typed_nr(Nchw_Page_Vars().nchw_nr);
  if (nr != c->nr) {
    c->nr = nr;
    Cur_Nchw_Nr = nr;
    Sort_Nchw_By_Nr();
    rebuild_tree();
    select_item(c->tree_item);
  }
  Show_Nchw_Page(c);
}

void check_annotation() {
  Nchw* c = Nchw_Page;
  if (c == nullptr) return;
  char title[128];
  std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", c->nr, Trim_Blanks(c->name));
  c->text = Edit_User_Comment(c->text, title);
}

void check_help() {
  if (Nchw_Page != nullptr && Nchw_Page->typ != nullptr) Helpview(Trim_Blanks(Nchw_Page->typ->help));
}

void rule_number() {
  Extr* e = Extr_Page;
  if (e == nullptr) return;
  const int nr = typed_nr(Nchw_Page_Vars().extr_nr);
  if (nr == e->nr) return Show_Extr_Page(e);
  e->nr = nr;
  Cur_Extr_Nr = nr;
  renumbered(e, Sort_Extr_By_Nr, Show_Extr_Page);
}

// "standard": the rule takes its check's standard factors; a table of its own is replaced
// only when the user agrees.
void rule_standard() {
  Extr* e = Extr_Page;
  if (e == nullptr || e->origin == 1) return;
  e->origin = 1;
  int count = 0, rule = 0, basis = 0, kind = 0, komb = 0;
  std::vector<ExtrRow> rows = Get_Nchw_Factors(e->nchw, &count, &rule, &basis, &kind, &komb);
  if (Compare_Factor_Rows(rows.data(), static_cast<int>(rows.size()), e->rows.data(),
                          static_cast<int>(e->rows.size())) != 0) {
    Init_Message();
    Fill_Message("Soll der Tabelleninhalt auf");
    Fill_Message("\"Standard\"");
    Fill_Message("zurückgesetzt werden?"_cp);
    if (Answer_is_Yes(1)) {
      e->rows = std::move(rows);
      e->n_rows = static_cast<int>(e->rows.size());
      e->rule = e->rule2 = rule;
      e->basis = e->basis2 = basis;
      e->kind = e->kind2 = kind;
      e->komb = e->komb2 = komb;
      e->norm = e->norm2 = 0;
    } else {
      e->origin = 2;
    }
  }
  Show_Extr_Page(e);
}

void rule_user_defined() {
  if (Extr_Page == nullptr) return;
  Extr_Page->origin = 2;
  Show_Extr_Page(Extr_Page);
}

void rule_dialog() {
  if (Extr_Page == nullptr) return;
  Edit_User_Extr(Extr_Page->nchw, Extr_Page);
  Show_Extr_Page(Extr_Page);
}

// The factor table as the user left it: number, psi dom, psi sub, gamma sup, gamma inf.
void rule_table() {
  Extr* e = Extr_Page;
  const NchwPageControls& c = Nchw_Page_Controls();
  if (e == nullptr || c.extr_table <= 0) return;
  const int n = std::max(Inquire_Tabel_Length(c.extr_table), 0);
  std::vector<double> column[5];
  for (int k = 0; k < 5; ++k) {
    column[k].assign(static_cast<std::size_t>(n), 0.0);
    if (n > 0) Get_Doub_Column_of_Tabel(c.extr_columns[k], column[k].data(), n);
  }
  e->rows.clear();
  for (int i = 0; i < n; ++i)
    e->rows.push_back({static_cast<int>(column[0][i]), column[1][i], column[2][i], column[3][i],
                       column[4][i]});
  e->n_rows = n;
}

void lkom_number() {
  Lkom* l = Lkom_Page;
  if (l == nullptr) return;
  const int nr = typed_nr(Nchw_Page_Vars().lkom_nr);
  if (nr == l->nr) return Show_Lkom_Page(l);
  l->nr = nr;
  Cur_Lkom_Nr = nr;
  renumbered(l, Sort_Lkom_By_Nr, Show_Lkom_Page);
}

// A copy of the shown collective with the next free number.
void lkom_duplicate() {
  Lkom* from = Lkom_Page;
  if (from == nullptr || from->nchw == nullptr) return;
  Nchw* check = from->nchw;
  int nr = 0;
  for (const Lkom* l = check->lkom_first; l != nullptr; l = l->next) nr = std::max(nr, l->nr);
  Lkom* copy = Create_Lkom(check);
  if (copy == nullptr) return;
  Lkom* prev = copy->prev;
  *copy = *from;
  copy->prev = prev;
  copy->next = nullptr;
  copy->tree_item = nullptr;
  copy->nr = nr + 1;
  char name[kExtrNameLength + 1];
  std::snprintf(name, sizeof name, "Lastkollektiv %d", copy->nr);
  std::snprintf(copy->name, sizeof copy->name, "%-*s", kExtrNameLength, name);
  ++check->n_lkom;
  Cur_Lkom_Nr = copy->nr;
  renumbered(copy, nullptr, Show_Lkom_Page);
}

// The overview window of the shown collective's check.
void lkom_overview() {
  if (Lkom_Page == nullptr || Lkom_Page->nchw == nullptr) return;
  Lkom* before = Gen_First_Lkom;
  Gen_First_Lkom = Lkom_Page->nchw->lkom_first;
  Show_Lkom_Overview();
  Gen_First_Lkom = before;
}

void lkom_mode(int mode) {
  if (Lkom_Page == nullptr) return;
  Nchw_Page_Vars().lkom_mode = mode;
  Show_Lkom_Page(Lkom_Page);
}

void lkom_table() {
  Lkom* l = Lkom_Page;
  if (l == nullptr || l->nchw == nullptr) return;
  Edit_Lkom_Table(l->nchw->typ, l);
  Show_Lkom_Page(l);
}

void gen_number() {
  LkomGen* g = LkomGen_Page;
  if (g == nullptr) return;
  const int nr = typed_nr(Nchw_Page_Vars().gen_nr);
  if (nr == g->nr) return Show_LkomGen_Page(g);
  g->nr = nr;
  Cur_LkomGen_Nr = nr;
  renumbered(g, Sort_LkomGen_By_Nr, Show_LkomGen_Page);
}

// The shown rule's collectives, generated and listed; the generator is released after.
void gen_list() {
  LkomGen* g = LkomGen_Page;
  if (g == nullptr) return;
  Load_LkomGen(g);
  Build_Factor_Tables();
  Load_Factor_Tables(g);
  Do_Generate_Lkoms();
  if (Lkom_Collector != nullptr && Lkom_Collector->lkom_first != nullptr) {
    Lkom* before = Gen_First_Lkom;
    Gen_First_Lkom = Lkom_Collector->lkom_first;
    Show_Lkom_Overview();
    Gen_First_Lkom = before;
  }
  Select_Gen_Nchw();
}

// The page a takeover of the generation dialog leaves.
void show_generated(Nchw* check, LkomGen* rule) {
  if (rule != nullptr) {
    select_item(rule->tree_item);
    Show_LkomGen_Page(rule);
  } else if (check != nullptr) {
    select_item(check->tree_item);
    Show_Nchw_Page(check);
  }
}

void store_typed_name(int code) {
  NchwPageVars& v = Nchw_Page_Vars();
  if (code == 15 && Nchw_Page != nullptr) store_name(Nchw_Page->name, v.nchw_name);
  else if (code == 26 && Extr_Page != nullptr) store_name(Extr_Page->name, v.extr_name);
  else if (code == 32 && Lkom_Page != nullptr) store_name(Lkom_Page->name, v.lkom_name);
  else if (code == 44 && LkomGen_Page != nullptr) store_name(LkomGen_Page->name, v.gen_name);
  else return;
  rebuild_tree();
}

void page_code(int code) {
  switch (code) {
    case 13: check_number(); break;
    case 15: case 26: case 32: case 44: store_typed_name(code); break;
    case 16:
      if (Nchw_Page == nullptr) break;
      Nchw_Page->flags = Nchw_Page_Vars().nchw_active ? (Nchw_Page->flags | 1u) : (Nchw_Page->flags & ~1u);
      Draw_Nchw_Description();
      break;
    case 17: check_help(); break;
    case 18: Edit_Nchw_Options(); break;
    case 19: case 20: case 21: Set_Nchw_Scope_Choice(code - 19); break;
    case 22: case 23: case 24: Select_Nchw_Scope_Objects(code - 22); break;
    case 25: rule_number(); break;
    case 27: rule_standard(); break;
    case 28: rule_user_defined(); break;
    case 29: rule_dialog(); break;
    case 30: rule_table(); break;
    case 31: lkom_number(); break;
    case 33: Show_Neighbour_Lkom(1); break;
    case 34: Show_Neighbour_Lkom(0); break;
    case 35: lkom_duplicate(); break;
    case 36: lkom_overview(); break;
    case 37: lkom_mode(0); break;
    case 38: lkom_table(); break;
    case 39: lkom_mode(1); break;
    case 40: lkom_mode(2); break;
    case 41: lkom_mode(3); break;
    case 42: Store_Lkom_Table(); break;
    case 43: gen_number(); break;
    case 45: gen_list(); break;
    case 46:
      if (LkomGen_Page != nullptr) Edit_Lkom_Generation(LkomGen_Page);
      break;
    default: break;
  }
}

// --- Loop ----------------------------------------------------------------------------------------

void handle_key() {
  if (hitkey() == -1) return;
  switch (getkey()) {
    // The key reaches the question even where the button is shaded (an automatic rule).
    case KEY_DELETE: Delete_Current_Object(); break;
    case KEY_UP: walk_tree(-1); break;
    case KEY_DOWN: walk_tree(1); break;
    default: break;
  }
}

// The tree window follows the moved sheet; the bar and the page are drawn where it lies now.
void moved() {
  Run& r = run();
  TreeViewWindow& w = r.window;
  const int width = w.x2 - w.x1, height = w.y2 - w.y1;
  w.x1 = r.x0 + r.dx + 11;
  w.y1 = r.y0 + r.dy + 71;
  w.x2 = w.x1 + width;
  w.y2 = w.y1 + height;
  w.flags &= ~0x8000;
  draw_bar();
  if (Nchw_Tree != nullptr) redrawTreeViewEx(static_cast<TreeView*>(Nchw_Tree), &w);
  show_current_page();
}

void dispatch(int code) {
  // A shaded button does nothing, however its code arrived.
  const bool bar = code >= 1 && code <= 14 && run().button[code] > 0;
  if (bar && ActivState_of_Button_PS(run().button[code]) != 1) return;
  switch (code) {
    case 1: New_Nchw(); break;
    case 2: New_Extr_Sheet(); break;
    case 3: New_Lkom_Sheet(); break;
    case 4:
      Edit_Nchw_Settings();
      Apply_NAD_EC2_Factors();
      break;
    case 5: Edit_Lkom_Generation(nullptr); break;
    case 6: Delete_Current_Object(); break;
    case 7: Show_Nchw_Check(); break;
    case kKey: handle_key(); return;
    case 10: Helpview(Nchw_Help_Key); break;
    case kMoved: moved(); return;
    case 14: check_annotation(); break;
    default:
      if (code > 50) {
        Update_Moved_Tree_View(static_cast<TreeView*>(Nchw_Tree), &run().window, run().dx,
                               run().dy, code);
      } else if (code >= kFirstExtra) {
        if (code - kFirstExtra < Nchw_Extra_Button_Count) {
          if (Nchw_Extra_Buttons[code - kFirstExtra].handler != nullptr)
            Nchw_Extra_Buttons[code - kFirstExtra].handler();
          Apply_NAD_EC2_Factors();
          Reset_Button_State(run().extra[code - kFirstExtra], 1, nullptr);
        }
      } else {
        page_code(code);
      }
      return;
  }
  if (bar) Reset_Button_State(run().button[code], 1, nullptr);
}

// --- Opening and closing -------------------------------------------------------------------------

void take_args(const NchwArgs* given) {
  Run& r = run();
  r = Run{};
  r.args = given != nullptr ? *given : Nchw_Args_Default();
  Cur_Nchw_Nr = r.args.current[0];
  Cur_Extr_Nr = r.args.current[1];
  Cur_Lkom_Nr = r.args.current[2];
  Cur_LkomGen_Nr = r.args.current[3];
  if (r.args.options & kNchwFewSettings) {
    Nchw_Flags &= kNchwFlagDin18800 | kNchwFlagDin1045 | kNchwFlagDin1055 | kNchwFlagHolz;
    Schnee_Option = 0;
  }
  Nchw_Scopes_Hidden = (r.args.options & kNchwScopesFixed) ? 1 : 0;
  Lkom_Gen_Dialog_Options = r.args.options;
  Nchw_Editor_Filter = r.args.filter;
}

void place_sheet() {
  DialogState& s = state();
  Run& r = run();
  if (r.args.options & kNchwFullScreen) {
    pxBgc(GetZEPColor(-1));
    pxCls();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "Verwaltung der Nachweise", 130, 1);
    r.x0 = 0;
    r.y0 = 0;
    return;
  }
  int x1 = s.cx - kWidth / 2, y1 = s.cy - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.cx = x1 + kWidth / 2;
  s.cy = y1 + kHeight / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Verwaltung der Nachweise", 130, 1);
  r.x0 = x1;
  r.y0 = y1;
}

void add_tree_window() {
  Run& r = run();
  TreeViewWindow& w = r.window;
  w.x1 = r.x0 + 11;
  w.y1 = r.y0 + 71;
  w.x2 = r.x0 + 254;
  w.y2 = r.y0 + kHeight - 13;
  w.flags = kTreeWindowFlags;
  w.code = kTreeCode;
  w.click = tree_click;
  w.extra = nullptr;
  Nchw_Tree_Window = &w;
  Build_Nchw_Tree(1);
  TreeViewColours colours = r.colours;
  colours.background = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&colours);
  if (auto* tree = static_cast<TreeView*>(Nchw_Tree)) {
    activateTreeView(tree, &w);
    setTreeViewActivity(tree, 1);
  }
}

// The picture stands right of the text's first lines: its longest line takes nearly the
// whole pane, and the pages clear no more than the pane.
void show_info() {
  const int x = run().x0 + 270, y = run().y0 + 110;
  pxDrawTransparentDIB("infospot.bmp", x + 294, y, x + 325, y + 31, 201, -1, 0, 255, 255);
  pxFgc(BLACK_CI);
  for (int i = 0; i < static_cast<int>(std::size(kInfoLines)); ++i)
    pxText(x, y + 12 + 15 * i, kInfoLines[i], -1);
}

// No published actions or no load cases: the message, and the dialog ends.
bool structure_missing() {
  const char* what = Einw_Rows_Used == 0 ? "Einwirkungen" : Lastf_Rows_Used == 0 ? "Lastfälle"_cp : nullptr;
  if (what == nullptr) return false;
  Init_Message();
  Fill_Message("Es sind aktuell");
  Fill_Message("(noch) keine");
  Fill_Message(what);
  Fill_Message("definiert!");
  Draw_Message();
  return true;
}

void close_dialog() {
  Run& r = run();
  Hide_Nchw_Page();
  Hide_Extr_Page();
  Hide_Lkom_Page();
  Hide_LkomGen_Page();
  Clear_Nchw_Tree(0);
  Reset_Nchw_Tree();
  NchwPageControls& c = Nchw_Page_Controls();
  if (c.description >= 0) Undefine_View_Area(c.description);
  c = NchwPageControls{};
  Undefine_Prop_Sheet();
  Nchw_Tree_Window = nullptr;
  setTreeViewColours(&r.colours);
  Set_Gen_Show_Page(nullptr);
  Nchw_Editor_Filter = nullptr;
  Nchw_Scopes_Hidden = 0;
  Lkom_Gen_Dialog_Options = 0;
}

}  // namespace

int Edit_Nchw(NchwArgs* args) {
  DialogState& s = state();
  if (s.cx < 0) {
    s.cx = NPIXEL_X / 2;
    s.cy = NPIXEL_Y / 2;
  }
  if (!Nw_Katalog_Loaded && !Read_Nachweis_Def()) return 0;
  Run& r = run();
  take_args(args);
  getTreeViewColours(&r.colours);

  const int buffered = pxBuff(-1);
  place_sheet();
  Draw_Funny_Area_to_PS(4, r.x0 + 261, r.y0 + 71, r.x0 + 601, r.y0 + 426, 0);
  add_bar();
  Set_Nchw_Page_Origin(r.x0, r.y0);
  add_page_controls();
  add_tree_window();
  Set_Gen_Show_Page(show_generated);
  Apply_NAD_EC2_Factors();
  Build_Factor_Tables();
  Set_Windows_Break_Button(kClose);
  Set_MoveButton_ReturnCode(kMoved);
  Set_KeyboardBreakEvent_to_PS(kKey);
  Set_ShortKeyOK_Returnvalue(kOk);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  draw_bar();
  Redraw_Nchw_Tree();
  pxBuff(buffered);
  show_info();

  int code = kClose;
  if (!structure_missing()) {
    open_selected_page();
    if (Nchw_Head == nullptr) Edit_Nchw_Settings();
    for (;;) {
      update_buttons();
      code = Edit_Prop_Sheet();
      Prop_Sheet_Displacement(&r.dx, &r.dy);
      Set_Nchw_Page_Origin(r.x0 + r.dx, r.y0 + r.dy);
      if (code == kClose || code == kOk) break;
      dispatch(code);
      // A page that reshaped its description area had the whole sheet painted anew.
      draw_bar();
    }
    s.cx += r.dx;
    s.cy += r.dy;
    Warn_Lkom_Total_Limit();
  }
  close_dialog();
  if (code == kOk && args != nullptr) {
    args->current[0] = Cur_Nchw_Nr;
    args->current[1] = Cur_Extr_Nr;
    args->current[2] = Cur_Lkom_Nr;
  }
  r = Run{};
  return code == kOk ? 1 : 0;
}

int Edit_Nchw_Default() { return Edit_Nchw(nullptr); }
