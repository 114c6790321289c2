// The load-structure editor's main dialog (see einw_dialog.h).
#include "loadeditor/einw_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "dialogkit/screen_helpers.h"
#include "dialogkit/tree_window.h"
#include "dialogkit/user_comment.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_check.h"
#include "loadeditor/einw_def.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_options.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_sheets.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/load_assistant.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "printlist/user_comment.h"

namespace {

// Return codes of the sheet itself and of the tree window.
constexpr int kCancel = 10, kOk = 12, kMoved = 15, kKey = 16, kTreeCode = 48;
constexpr int kHalfWidth = 315, kHalfHeight = 265;
constexpr int kTreeWindowFlags = 0x4AC60 | 0x8000;

// The picture buttons over the strip "Einwbuts.bmp", left to right (x from the sheet's left).
struct StripButton {
  int x;
  int code;
  const char* tooltip;
};
constexpr StripButton kStrip[] = {
    {11, 1, "speichern und laden"},
    {47, 2, "eine neue\nEinwirkung\nhinzufügen"_cp},
    {83, 7, "einen neuen\nLastfallordner\nhinzufügen"_cp},
    {119, 3, "einen neuen\nLastfall\nhinzufügen"_cp},
    {155, 4, "eine neue\nImperfektion\nhinzufügen"_cp},
    {202, 18, "benutzerdefinierte\nAnmerkungen"},
    {238, 5, "Objekt löschen"_cp},
    {284, 17, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {320, 8, "aktuelle\nLastfalleigenschaften\nim Überblick"_cp},
    {356, 6, "Objekte neu\ndurchnumerieren"},
    {392, 14, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {428, 9, "Zustand überprüfen"_cp},
    {476, 10, "Bearbeitung\nabbrechen"},
    {512, 11, "Hilfe"},
    {548, 12, "Bearbeitung\nbeenden"},
    {585, 13, "Lastfälle importieren"_cp},
};
constexpr int kImportCode = 13;
constexpr int kButtonWidth = 32, kButtonHeight = 25;

// The blank face of the strip's buttons: the strip beneath shows through.
constexpr unsigned char kBlankBits[(kButtonWidth / 8) * kButtonHeight] = {};
constexpr RasterPicture kBlankFace[] = {{kButtonWidth, kButtonHeight, kButtonWidth / 8, kBlankBits}};

// The note that checks already refer to the structure: its head, overprinted, and its text,
// each broken at blanks to the page's width where it is drawn.
constexpr const char* kNoteHead = "Es sind bereits Nachweise definiert!";
constexpr const char* kNoteText =
    "Wenn Sie bei den Einwirkungen und Lastfällen strukturelle oder inhaltliche "
    "Änderungen vornehmen, sollten Sie die Extremalbildungsvorschriften und "
    "Lastkollektive der bereits beschriebenen Nachweise überprüfen."_cp;
constexpr int kNoteFont = 0x1000;  // the sheet font
// The last column of the page area that a change of page clears (its frame lies at 619).
constexpr int kPageRight = 617;

using Run = EinwDialogRun;

EinwDialogState& state() { return Loadeditor_State.dialog; }

Run& run() { return state().run; }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Highest number of a list, at least 0, plus one.
template <class T>
int next_nr(const T* head) {
  int nr = 0;
  for (const T* r = head; r != nullptr; r = r->next) nr = std::max(nr, r->nr);
  return nr + 1;
}

void set_button(int code, int on) {
  if (run().button[code] > 0) Change_Activity_PS(run().button[code], on ? 1 : -1);
}

// --- Tree ------------------------------------------------------------------------------------

void rebuild_tree() {
  Remove_Einw_Tree_Items();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
}

// The page of an element's object, by its picture (the tree marks the kind of an item so).
void open_page(TreeViewElement* element) {
  const TreeViewItem* item = getTreeViewElementItem(element);
  if (item == nullptr) return;
  void* object = item->object;
  switch (item->image_closed) {
    case kPicEinw: Show_Einw_Page(static_cast<Einw*>(object)); return;
    case kPicOrdner: Show_Ordner_Page(static_cast<Ordner*>(object)); return;
    case kPicLastf:
    case kPicUnassigned:
    case kPicLastfApp: Show_Lastf_Page(static_cast<Lastf*>(object)); return;
    case kPicImperf: Show_Imperf_Page(static_cast<Imperf*>(object)); return;
    case kPicUnassignedFolder:
      if (object == nullptr) {
        Einw_Unassigned_Chosen = 1;
        Show_Unassigned_Hint();
        return;
      }
      break;
    default: break;
  }
  Show_Start_Hint();
}

// The object's element shown and selected in the tree, its page opened.
template <class T>
void show_object(T* record) {
  TreeView* tree = Einw_Tree_View();
  if (tree != nullptr && record->tree_item != nullptr) {
    auto* element = static_cast<TreeViewElement*>(record->tree_item);
    showTreeViewElement(tree, element, 1);
  }
  if constexpr (std::is_same_v<T, Einw>) Show_Einw_Page(record);
  else if constexpr (std::is_same_v<T, Ordner>) Show_Ordner_Page(record);
  else if constexpr (std::is_same_v<T, Lastf>) Show_Lastf_Page(record);
  else Show_Imperf_Page(record);
}

// After a deletion: the tree anew and the object now current on the page.
void refresh_view() {
  Einw* e = Einw_Cur;
  Ordner* o = Ordner_Cur;
  Lastf* l = Lastf_Cur;
  Imperf* m = Imperf_Cur;
  rebuild_tree();
  if (e != nullptr) show_object(e);
  else if (o != nullptr) show_object(o);
  else if (l != nullptr) show_object(l);
  else if (m != nullptr) show_object(m);
  else Show_Start_Hint();
}

void clear_tree() { Clear_Einw_Tree(0); }

void show_current_page() {
  if (Einw_Cur != nullptr) Show_Einw_Page(Einw_Cur);
  else if (Ordner_Cur != nullptr) Show_Ordner_Page(Ordner_Cur);
  else if (Lastf_Cur != nullptr) Show_Lastf_Page(Lastf_Cur);
  else if (Imperf_Cur != nullptr) Show_Imperf_Page(Imperf_Cur);
  else if (Einw_Unassigned_Chosen) Show_Unassigned_Hint();
  else Show_Start_Hint();
}

// An arrow key: the row above or below the selection, when it holds an object.
void walk_tree(int step) {
  void* target = Tree_Row_Beside_Selection(Einw_Tree_View(), Einw_Tree_Root(), step);
  if (target == nullptr) return;
  for (Einw* e = Einw_Head; e != nullptr; e = e->next)
    if (e->tree_item == target) return show_object(e);
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->tree_item == target) return show_object(o);
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->tree_item == target) return show_object(l);
  for (Imperf* m = Imperf_Head; m != nullptr; m = m->next)
    if (m->tree_item == target) return show_object(m);
}

// --- New objects -----------------------------------------------------------------------------

// The new object in the tree, shown with its page, its name field marked so that typing
// replaces the default name.
template <class T>
void present_new(T* record, int name_code) {
  const int buffered = pxBuff(-1);
  rebuild_tree();
  show_object(record);
  pxBuff(buffered);
  Mark_Text_of_PS(Einw_Page_Element(name_code));
}

void new_einw() {
  Einw* e = Create_Einw();
  if (e == nullptr) return;
  e->nr = next_nr(Einw_Head);
  e->id = ++Einw_Last_Id;
  Set_Padded_Name(e->name, kEinwNameLength, "neue Einwirkung");
  e->kind = Einw_Count == 1 ? 1 : 2;
  e->category = Einw_Last_Category;
  e->tree_flags = 2;
  Set_Einw_Sel_Id(e->id);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  present_new(e, 20);
}

void new_lastf() {
  Einw* einw = nullptr;
  Ordner* ordner = nullptr;
  if (Einw_Cur != nullptr) {
    einw = Einw_Cur;
  } else if (Lastf_Cur != nullptr) {
    einw = Lastf_Cur->einw;
    ordner = Lastf_Cur->ordner;
  } else if (Ordner_Cur != nullptr) {
    ordner = Ordner_Cur;
    einw = Ordner_Cur->einw;
  }
  Lastf* l = Create_Lastf();
  if (l == nullptr) return;
  l->nr = next_nr(Lastf_Head);
  l->id = ++Lastf_Last_Id;
  Set_Padded_Name(l->name, kEinwNameLength, "neuer Lastfall");
  l->einw = einw;
  l->ordner = ordner;
  const std::vector<int>& types = run().args.lastf_types;
  if (types.empty()) {
    l->type = -1;
    l->group = 1;
  } else {
    l->type = contains(types, Einw_Last_Lastf_Type) ? Einw_Last_Lastf_Type : types.front();
    l->group = l->type == 2 ? Einw_Last_Group : 1;
    Einw_Last_Lastf_Type = l->type;
    Einw_Last_Group = l->group;
  }
  Set_Einw_Sel_Id(einw != nullptr ? einw->id : -1);
  Set_Lastf_Sel_Id(l->id);
  Set_Imperf_Sel_Id(-1);
  present_new(l, 30);
}

void new_imperf() {
  Imperf* m = Create_Imperf();
  if (m == nullptr) return;
  m->nr = next_nr(Imperf_Head);
  m->id = ++Imperf_Last_Id;
  Set_Padded_Name(m->name, kEinwNameLength, "neue Imperfektion");
  m->type = 1;
  m->param = 1;
  m->eigenform = 1;
  m->ausmitte = 0.0;
  m->kriechzahl = 2.5;
  Set_Einw_Sel_Id(-1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(m->id);
  present_new(m, 40);
}

void new_ordner() {
  if (Einw_Head == nullptr) {
    Init_Message();
    Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung"_cp);
    Draw_Message();
    return;
  }
  Einw* einw = Einw_Head;
  Ordner* parent = nullptr;
  if (Einw_Cur != nullptr) {
    einw = Einw_Cur;
  } else if (Ordner_Cur != nullptr) {
    parent = Ordner_Cur;
    einw = Ordner_Cur->einw;
  } else if (Lastf_Cur != nullptr) {
    parent = Lastf_Cur->ordner;
    // A load case without action lends its folder no action: the first one takes it.
    if (Lastf_Cur->einw != nullptr) einw = Lastf_Cur->einw;
  }
  Ordner* o = Create_Ordner();
  if (o == nullptr) return;
  Set_Padded_Name(o->name, kOrdnerNameLength, "Ordner für Lastfälle"_cp);
  o->einw = einw;
  o->parent = parent;
  const std::vector<int>& kinds = run().args.ordner_kinds;
  if (Einw_Mode == 5) o->kind = 2;
  else if (kinds.empty()) o->kind = -1;
  else o->kind = contains(kinds, Einw_Last_Ordner_Kind) ? Einw_Last_Ordner_Kind : kinds.front();
  o->tree_flags = 2;
  Set_Einw_Sel_Id(einw != nullptr ? einw->id : -1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  present_new(o, 24);
}

// --- Annotations and keys --------------------------------------------------------------------

template <class T>
void annotate(T* record, const char* title) {
  record->text = Edit_User_Comment(record->text, title);
}

void edit_annotation() {
  char title[128];
  if (Einw_Cur != nullptr && Einw_Notes_Allowed[0]) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", Einw_Cur->nr,
                  Trim_Blanks(Einw_Cur->name));
    annotate(Einw_Cur, title);
  } else if (Ordner_Cur != nullptr && Einw_Notes_Allowed[1]) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s",
                  Trim_Blanks(Ordner_Cur->name));
    annotate(Ordner_Cur, title);
  } else if (Lastf_Cur != nullptr && Einw_Notes_Allowed[2]) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", Lastf_Cur->nr,
                  Trim_Blanks(Lastf_Cur->name));
    annotate(Lastf_Cur, title);
  } else if (Imperf_Cur != nullptr && Einw_Notes_Allowed[3]) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", Imperf_Cur->nr,
                  Trim_Blanks(Imperf_Cur->name));
    annotate(Imperf_Cur, title);
  }
}

bool notes_allowed() {
  return (Einw_Cur != nullptr && Einw_Notes_Allowed[0]) ||
         (Ordner_Cur != nullptr && Einw_Notes_Allowed[1]) ||
         (Lastf_Cur != nullptr && Einw_Notes_Allowed[2]) ||
         (Imperf_Cur != nullptr && Einw_Notes_Allowed[3]);
}

void delete_current() {
  // The key obeys the lock that shades the button: a protected object stays.
  if (!Einw_Delete_Locked) Delete_Current_Einw_Object();
}

void handle_key() {
  if (hitkey() == -1) return;
  switch (getkey()) {
    case KEY_DELETE: delete_current(); break;
    case KEY_UP: walk_tree(-1); break;
    case KEY_DOWN: walk_tree(1); break;
    default: break;
  }
}

// --- The sheet -------------------------------------------------------------------------------

void draw_strip();

// The tree window follows the moved sheet with its size.
void move_tree_window() {
  TreeViewWindow* w = Einw_Tree_Window();
  const int width = w->x2 - w->x1, height = w->y2 - w->y1;
  w->x1 = run().x0 + run().dx + 11;
  w->y1 = run().y0 + run().dy + 71;
  w->x2 = w->x1 + width;
  w->y2 = w->y1 + height;
  w->flags &= ~0x8000;
  draw_strip();
  if (Einw_Tree_View() != nullptr) redrawTreeViewEx(Einw_Tree_View(), w);
}

void tree_event(int code) {
  Update_Moved_Tree_View(Einw_Tree_View(), Einw_Tree_Window(), run().dx, run().dy, code);
}

void update_buttons() {
  const Run& r = run();
  int lastf = !r.no_new_lastf;
  if (lastf && (r.args.flags & kEinwLastfNeedEinw) && Einw_Cur == nullptr && Lastf_Cur == nullptr)
    lastf = Ordner_Cur != nullptr;
  set_button(3, lastf);
  set_button(7, !r.no_new_ordner);
  set_button(5, !Einw_Delete_Locked);
  set_button(8, Lastf_Count > 0);
  set_button(9, Lastf_Count > 0);
  set_button(6, Lastf_Count > 0 || Einw_Count > 0 || Imperf_Count > 0);
  set_button(18, notes_allowed());
}

void dispatch(int code) {
  // A shaded button does nothing, however its code arrived.
  const bool strip = code >= 1 && code < static_cast<int>(std::size(run().button));
  if (strip && run().button[code] > 0 && ActivState_of_Button_PS(run().button[code]) != 1) return;
  switch (code) {
    case 1: Edit_Einw_Def(); break;
    case 2: new_einw(); break;
    case 3: new_lastf(); break;
    case 4: new_imperf(); break;
    case 5: Delete_Current_Einw_Object(); break;
    case 6: Renumber_Einw_Objects(); break;
    case 7: new_ordner(); break;
    case 8: Show_Lastf_Overview(); break;
    case 9: Show_Einw_Check(); break;
    case 11: Helpview(Einw_Help_Key); break;
    case kImportCode:
      if (Einw_Import_Hook != nullptr) {
        Einw_Import_Hook();
        rebuild_tree();
      }
      break;
    case 14: Edit_Alt_Group_Names(); break;
    case 17: Edit_Einw_View_Options(run().args.modes); break;
    case 18: edit_annotation(); break;
    case kMoved:
      move_tree_window();
      show_current_page();  // the sheet was painted anew where it lies now
      return;
    case kKey: handle_key(); return;
    default:
      if (code >= 19 && code <= 47) Handle_Einw_Page_Code(code);
      else if (code > 47) tree_event(code);
      return;
  }
  if (strip && run().button[code] > 0) Reset_Button_State(run().button[code], 1, nullptr);
}

void take_args(const EinwArgs* given) {
  Run& r = run();
  r = Run{};
  if (given != nullptr) r.args = *given;
  const int flags = r.args.flags;
  if (!(flags & kEinwModesGiven)) r.args.modes = {0, 1, 2, 3, 4, 5};
  if (!(flags & kEinwLastfTypesGiven)) r.args.lastf_types = {1, 2};
  if (!(flags & kEinwOrdnerKindsGiven)) r.args.ordner_kinds = {0, 1, 2};
  Set_Einw_Sel_Id(r.args.cur_einw);
  Set_Lastf_Sel_Id(r.args.cur_lastf);
  Set_Imperf_Sel_Id(r.args.cur_imperf);
  if (!contains(r.args.modes, Einw_Mode)) Einw_Mode = r.args.modes.empty() ? -1 : r.args.modes.front();
  r.no_new_einw = (flags & kEinwNoNewEinw) != 0;
  r.no_new_lastf = (flags & kEinwNoNewLastf) != 0;
  r.no_new_imperf = (flags & kEinwNoNewImperf) != 0;
  r.no_new_ordner = (flags & kEinwNoNewOrdner) != 0;
  EinwPageSettings& p = Einw_Page_Settings();
  p.lastf_types = r.args.lastf_types;
  p.ordner_kinds = r.args.ordner_kinds;
  p.new_einw = !r.no_new_einw;
  p.new_lastf = !r.no_new_lastf;
  p.new_imperf = !r.no_new_imperf;
  p.new_ordner = !r.no_new_ordner;
  const bool keep = (flags & kEinwKeepGiven) != 0;
  p.keep_einw_id = keep ? r.args.given_einw : -1;
  p.keep_lastf_id = keep ? r.args.given_lastf : -1;
  p.keep_imperf_id = keep ? r.args.given_imperf : -1;
  p.lastf_need_einw = (flags & kEinwLastfNeedEinw) != 0;
  Einw_Delete_Locked = 0;
}

void place_sheet() {
  EinwDialogState& s = state();
  Run& r = run();
  if (s.cx < 0) {
    s.cx = NPIXEL_X / 2;
    s.cy = NPIXEL_Y / 2;
  }
  if (r.args.flags & kEinwFullScreen) {
    pxBgc(GetZEPColor(-1));
    pxCls();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "Verwaltung der Einwirkungen", 130, 1);
    r.x0 = 0;
    r.y0 = -30;
    r.x2 = NPIXEL_X - 1;
    r.y2 = NPIXEL_Y - 1;
    return;
  }
  int x1 = s.cx - kHalfWidth, y1 = s.cy - kHalfHeight;
  int x2 = s.cx + kHalfWidth - 1, y2 = s.cy + kHalfHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.cx = x1 + kHalfWidth;
  s.cy = y1 + kHalfHeight;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
  r.x0 = x1;
  r.y0 = y1;
  r.x2 = x2;
  r.y2 = y2;
}

// The strip beneath the buttons, drawn on the active sheet (activating paints the sheet
// anew), and the buttons over it.
void draw_strip() {
  Run& r = run();
  const int x = r.x0 + r.dx, y = r.y0 + r.dy;
  pxDrawTransparentDIB("Einwbuts.bmp", x + 10, y + 38,
                       Einw_Import_Hook != nullptr ? r.x2 + r.dx - 10 : x + 585, y + 70, 201, -1,
                       192, 192, 192);
  for (const StripButton& b : kStrip)
    if (r.button[b.code] > 0) Reset_Button_State(r.button[b.code], 1, b.tooltip);
}

void add_strip() {
  Run& r = run();
  const bool import = Einw_Import_Hook != nullptr;
  const EinwArgs& a = r.args;
  for (const StripButton& b : kStrip) {
    int on = 1;
    switch (b.code) {
      case 1: on = !(a.flags & kEinwNoSaveLoad); break;
      case 2: on = !r.no_new_einw; break;
      case 7: on = !r.no_new_ordner; break;
      case 3: on = !r.no_new_lastf; break;
      case 4: on = !r.no_new_imperf && Einw_Imperf_Types != 0; break;
      case 18: on = 0; break;
      case 17: on = a.modes.size() >= 2; break;
      case kImportCode:
        if (!import) continue;
        break;
      default: break;
    }
    r.button[b.code] = Add_Single_Button_to_PS(r.x0 + b.x, r.y0 + 38, on ? 1 : -1, b.code,
                                               nullptr, kBlankFace, 0);
  }
}

void add_tree_window() {
  Run& r = run();
  Build_Einw_Tree(1);
  TreeViewWindow* w = Einw_Tree_Window();
  w->x1 = r.x0 + 11;
  w->y1 = r.y0 + 71;
  w->x2 = r.x0 + 324;
  w->y2 = r.y2 - 10;
  w->flags = kTreeWindowFlags;
  w->code = kTreeCode;
  w->click = On_Einw_Tree_Event;
  w->extra = nullptr;
  TreeViewColours colours = r.colours;
  colours.background = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&colours);
  if (TreeView* tree = Einw_Tree_View()) {
    activateTreeView(tree, w);
    setTreeViewActivity(tree, 1);
  }
}

// The note that checks already refer to the structure, in the page area's lower part. Its
// lines end inside the part of the page that the next page clears: a line past it would
// stay on the screen under every page after it.
void show_check_note() {
  if (Einw_Nchw_Count() <= 0) return;
  const int x = run().x0 + run().dx + 345, y = run().y0 + run().dy + 380;
  const int text_x = x + 40;
  pxDrawTransparentDIB("infospot.bmp", x, y, x + 31, y + 31, 201, -1, 0, 255, 255);
  pxFgc(BLACK_CI);
  Pop_RFont(kNoteFont);  // the breaks are measured in the font the lines are drawn in
  // A line may end one character past the width the breaking is given (its rule keeps the
  // word whose blank follows the first prefix too wide): it is given less by the widest.
  const int room = run().x0 + run().dx + kPageRight - text_x - Get_Text_Width("W");
  int line_y = y + 12;
  // The head is drawn twice, a pixel apart, which makes it a pixel wider.
  for (const std::string& piece : Wrap_Text_Pixels(kNoteHead, room - 1)) {
    pxText(text_x, line_y, piece.c_str(), -1);
    pxText(text_x + 1, line_y, piece.c_str(), -1);
    line_y += 14;
  }
  line_y += 6;
  for (const std::string& piece : Wrap_Text_Pixels(kNoteText, room)) {
    pxText(text_x, line_y, piece.c_str(), -1);
    line_y += 14;
  }
  Push_RFont();
}

void open_first_page() {
  Einw_Unassigned_Chosen = 0;
  TreeViewElement* selected = nullptr;
  if (Einw_Tree_View() != nullptr && getTreeViewSelection(Einw_Tree_View(), &selected) &&
      selected != nullptr)
    open_page(selected);
  else
    Show_Start_Hint();
}

void warn_lastf_limit() {
  if (Einw_Lastf_Limit < 0 || Lastf_Count <= Einw_Lastf_Limit) return;
  char line1[128], line2[128];
  std::snprintf(line1, sizeof line1, "Das Programm %s beschränkt die mögliche Anzahl der"_cp,
                Einw_Program_Name);
  std::snprintf(line2, sizeof line2,
                "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert."_cp,
                Einw_Lastf_Limit, Lastf_Count);
  Init_Message();
  Set_Message_Title("Warnung");
  Fill_Message(line1);
  Fill_Message(line2);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"_cp);
  Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp);
  Draw_Message();
}

}  // namespace

int On_Einw_Tree_Event(TreeView* tree, TreeViewElement* item, int event, void* extra) {
  Einw_Unassigned_Chosen = 0;
  if ((event & (TREEVIEW_EVENT_CHOOSE | TREEVIEW_EVENT_OPEN)) != 0 && item != nullptr) {
    setTreeViewSelection(tree, item);
    open_page(item);
    if (!(event & TREEVIEW_EVENT_OPEN)) {
      // The mark moves to the item now shown: "Objekt löschen" asks about the page shown,
      // and a mark left on the item chosen before would name another one.
      redrawTreeView(tree);
      return 0;
    }
    // An action or folder remembers whether it will be open, for the next build.
    const TreeViewItem* record = getTreeViewElementItem(item);
    const int coming = isTreeViewElementOpen(item) ? 0 : 2;
    if (record != nullptr && record->image_closed == kPicEinw)
      static_cast<Einw*>(record->object)->tree_flags = coming;
    else if (record != nullptr && record->image_closed == kPicOrdner)
      static_cast<Ordner*>(record->object)->tree_flags = coming;
  }
  return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
}

int Edit_Einw(EinwArgs* args) {
  Run& r = run();
  take_args(args);
  getTreeViewColours(&r.colours);
  const EinwViewHooks hooks{clear_tree, refresh_view};
  Set_Einw_View_Hooks(&hooks);

  const int buffered = pxBuff(-1);
  place_sheet();
  Draw_Funny_Area_to_PS(4, r.x0 + 333, r.y0 + 71, r.x0 + 619, r.y0 + 520, 0);
  add_strip();
  Define_Einw_Pages(r.x0 + 72, r.y0);
  add_tree_window();
  Update_Lastbild_Counts();
  Set_Windows_Break_Button(kCancel);
  Set_MoveButton_ReturnCode(kMoved);
  Set_KeyboardBreakEvent_to_PS(kKey);
  Set_ShortKeyOK_Returnvalue(kOk);
  Activate_Prop_Sheet();
  draw_strip();
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
  pxBuff(buffered);
  Prop_Sheet_Displacement(&r.dx, &r.dy);
  open_first_page();
  show_check_note();
  if (Einw_Head == nullptr) {
    Run_Load_Assistant();
    Make_Einw_Kind_Labels(0);
    // The page shown before the assistant built the structure speaks of none: it is
    // shown again for what the tree now holds.
    show_current_page();
  }
  Update_Auto_Kled();

  int code = 0;
  for (;;) {
    update_buttons();
    code = Edit_Prop_Sheet();
    Set_Einw_Page_Origin(r.x0 + 72 + r.dx, r.y0 + r.dy);
    if (code == kCancel || code == kOk) break;
    dispatch(code);
  }

  EinwDialogState& s = state();
  s.cx += r.dx;
  s.cy += r.dy;
  warn_lastf_limit();
  Clear_Einw_Tree(0);
  Undefine_Prop_Sheet();
  if (code == kOk && args != nullptr) {
    args->cur_einw = Get_Einw_Sel_Id();
    args->cur_lastf = Get_Lastf_Sel_Id();
    args->cur_imperf = Get_Imperf_Sel_Id();
  }
  EinwPageSettings& p = Einw_Page_Settings();
  p = EinwPageSettings{};
  Einw_Delete_Locked = 0;
  setTreeViewColours(&r.colours);
  Set_Einw_View_Hooks(nullptr);
  r = Run{};
  return code == kOk ? 1 : 0;
}

int Edit_Einw_Default() { return Edit_Einw(nullptr); }
