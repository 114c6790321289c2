// The property pages of the load structure (see einw_pages.h).
#include "loadeditor/einw_pages.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/text_buffers.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_images.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr const char* kKledNames[] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
constexpr int kWarningSymbol = 2;
// The kind and category buttons and their labels: the buttons at the page's left margin (as
// the number field above them), so that the longest label, "Nutzlast: Versammlungs-,
// Verkaufsräume", ends inside the page frame.
constexpr int kChoiceX = 271, kChoiceLabelX = 290;

using Handles = EinwPageHandles;
using Vars = EinwPageVars;
using Pages = EinwPagesState;

Pages& pages() { return Loadeditor_State.pages; }

// --- Drawing on the page area ---------------------------------------------------------------

void text(int x, int y, const char* s, int colour = BLACK_CI) {
  pxFgc(colour);
  pxText(pages().x + x, pages().y + y, s, -1);
}

void line(int x1, int y1, int x2, int y2) {
  pxFgc(GetZEPColor(-3));
  pxLine(pages().x + x1, pages().y + y1, pages().x + x2, pages().y + y2);
}

int grey() { return Nearest_Color_Index(140, 140, 140); }

void clear_area(int bottom) {
  pxFgc(GetZEPColor(-1));
  pxRect(pages().x + 263, pages().y + 73, pages().x + 545, pages().y + bottom);
}

void frame_area() {
  const int x1 = pages().x + 261, y1 = pages().y + 71, x2 = pages().x + 547, y2 = pages().y + 520;
  pxFgc(GetZEPColor(-3));
  pxLine(x1, y1, x2, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(GetZEPColor(-2));
  pxLine(x2, y1, x2, y2);
  pxLine(x1, y2, x2, y2);
}

// --- Elements --------------------------------------------------------------------------------

std::vector<int> page_handles(int page) {
  const Handles& h = pages().h;
  switch (page) {
    case 0: {
      std::vector<int> v{h.einw_nr, h.einw_name, h.fatigue, h.fatigue_help, h.kled_auto, h.kled,
                         h.kled_help};
      v.insert(v.end(), std::begin(h.kind), std::end(h.kind));
      v.insert(v.end(), std::begin(h.category), std::end(h.category));
      return v;
    }
    case 1: return {h.ordner_name, h.ordner_einw, h.ordner_parent, h.ordner_kind, h.bridge};
    case 2: {
      std::vector<int> v{h.lastf_nr, h.lastf_name, h.lastf_einw, h.keine, h.lastf_ordner,
                         h.lastf_type};
      v.insert(v.end(), std::begin(h.group), std::end(h.group));
      return v;
    }
    default:
      return {h.imperf_nr, h.imperf_name, h.imperf_type[0], h.imperf_type[1], h.eigenform,
              h.ausmitte, h.kriechzahl, h.table};
  }
}

void set(int handle, int state) {
  if (handle > 0) Change_Activity_PS(handle, state);
}

void switch_off(int page) {
  for (int h : page_handles(page)) set(h, 0);
}

// Every Show starts here: the other pages off, their objects no longer current.
void switch_off_all() {
  for (int page = 0; page < 4; ++page) switch_off(page);
  Einw_Cur = nullptr;
  Ordner_Cur = nullptr;
  Lastf_Cur = nullptr;
  Imperf_Cur = nullptr;
  clear_area(518);
  frame_area();
}

void load_name(char* buffer, int size, const char* name) {
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", Trim_Blanks(name));
}

// Takes a typed name into a record's name field; true when it changed.
bool take_name(char* buffer, char* field, int length) {
  Clean_Typed_Name(buffer);
  const std::string typed = Trim_Blanks(buffer);  // Trim_Blanks answers in one static buffer
  if (typed == Trim_Blanks(field)) return false;
  Set_Padded_Name(field, length, buffer);
  return true;
}

void rebuild_tree() {
  Remove_Einw_Tree_Items();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
}

// A number field shows its variable again (after a refused value).
void refresh(int handle) {
  const int state = ActivState_of_Button_PS(handle);
  Change_Activity_PS(handle, 0);
  Change_Activity_PS(handle, state);
}

// "%d: %s" of every action, until the texts would pass the limit.
void fill_einw_list(int list) {
  Truncate_Stringlist_of_PS(list, 0, 99);
  int total = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "%d: %s", e->nr, Trim_Blanks(e->name));
    total += static_cast<int>(std::strlen(entry));
    if (total > kChoiceTextLimit) break;
    Fill_Stringlist_of_PS(list, BLACK_CI, entry);
  }
}

// "kein Lastfallordner" in green, then the folders that pass; the listed ones get pos 1, 2,
// ..., all others 0.
template <class Pred>
void fill_ordner_list(int list, Pred pass) {
  Pages& p = pages();
  Truncate_Stringlist_of_PS(list, 0, 99);
  Fill_Stringlist_of_PS(list, Nearest_Color_Index(0, 170, 0), "kein Lastfallordner");
  p.listed.clear();
  int total = static_cast<int>(std::strlen("kein Lastfallordner"));
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next) o->pos = 0;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next) {
    if (!pass(o)) continue;
    const char* name = Trim_Blanks(o->name);
    total += static_cast<int>(std::strlen(name));
    if (total > kChoiceTextLimit) break;
    Fill_Stringlist_of_PS(list, BLACK_CI, name);
    p.listed.push_back(o);
    o->pos = static_cast<int>(p.listed.size());
  }
}

int listed_pos(const Ordner* o) {
  const auto& l = pages().listed;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == o) return static_cast<int>(i) + 1;
  return 0;
}

Ordner* listed_at(int entry) {
  const auto& l = pages().listed;
  return entry >= 1 && entry <= static_cast<int>(l.size())
             ? const_cast<Ordner*>(l[static_cast<std::size_t>(entry - 1)])
             : nullptr;
}

bool inside(const Ordner* o, const Ordner* folder) {
  for (int guard = 0; o != nullptr && guard < 10000; o = o->parent, ++guard)
    if (o == folder) return true;
  return false;
}

int einw_list_pos(const Einw* e) { return e == nullptr ? 0 : Einw_Position(e); }

int offered_pos(const std::vector<int>& offered, int value) {
  for (std::size_t i = 0; i < offered.size(); ++i)
    if (offered[i] == value) return static_cast<int>(i);
  return -1;
}

const char* offered_text(int value, bool folder) {
  switch (value) {
    case 0: return folder ? "allgemein additiv" : "?????";
    case 1: return folder ? "allgemein alternativ" : "additiv";
    case 2: return folder ? "brückenbauspezifisch"_cp : "alternativ";
    case 999: return "aufteilen";
    default: return "?????";
  }
}

void fill_offered(int list, const std::vector<int>& offered, bool folder) {
  Truncate_Stringlist_of_PS(list, 0, 99);
  for (int v : offered) Fill_Stringlist_of_PS(list, BLACK_CI, offered_text(v, folder));
}

// --- Action page -----------------------------------------------------------------------------

// Activity of kind button k under the mode (not 5).
int kind_state(int mode, int k) {
  switch (k) {
    case 1:
    case 2: return 1;
    case 3:
    case 5:
    case 7: return mode == 0 ? 1 : -1;
    case 4: return mode == 0 || mode == 3 ? 1 : -1;
    case 6: return mode <= 2 ? 1 : -1;
    default: return -1;
  }
}

int category_state(int mode, int kind, int c) {
  const bool variable = kind == 2, mode1_on = kind != 1 && kind != 6;
  switch (c) {
    case 1: case 2: case 3: case 7: case 8:
      return (mode == 0 && variable) || (mode == 1 && mode1_on) ? 1 : -1;
    case 4: case 5: case 6: return mode == 0 && variable ? 1 : -1;
    case 9: case 10: return mode == 0 && (kind == 2 || kind == 4) ? 1 : -1;
    case 11:
      return (mode == 0 && (kind == 2 || kind == 4)) || (mode == 1 && mode1_on) ? 1 : -1;
    default: return -1;
  }
}

// Labels: grey while shaded, kind 6 dark red, kind 7 dark blue, else black.
void label_colour(int handle, int state, int kind) {
  int colour = BLACK_CI;
  if (state != 1) colour = grey();
  else if (kind == 6) colour = Nearest_Color_Index(200, 0, 0);
  else if (kind == 7) colour = Nearest_Color_Index(0, 0, 200);
  Set_TextStyle_of_Button_PS(handle, 0x1000, colour);
}

void action_headings(int mode, int kind) {
  const bool applies = (mode == 0 && kind == 2) || (mode == 1 && kind != 1 && kind != 6);
  const int c = applies ? BLACK_CI : grey();
  // Mode 0's labels begin with their group ("Nutzlast: ...", "Verkehrslast: ..."), and the
  // rows leave a heading no room beside the buttons: the groups are named there alone.
  const auto small_lines = [&](int y) {
    text(420, y, "nicht gekennzeichnete", c);
    text(420, y + 12, "Einträge verhalten sich"_cp, c);
    text(420, y + 24, "wie veränderliche Lasten!"_cp, c);
  };
  const auto no_classification = [&](const char* first, int y) {
    text(300, y, first, c);
    text(300, y + 16, "eine Klassifizierung ", c);
    text(300, y + 32, "veränderlicher Lasten"_cp, c);
    text(300, y + 48, "nicht erforderlich.", c);
  };
  switch (mode) {
    case 1:
      text(271, 270, "Nutzlast", c);
      small_lines(290);
      break;
    case 2:
      text(271, 270, "Einstellungen zur", c);
      text(271, 286, "Festlegung der", c);
      text(271, 302, "Teilsicherheitsbeiwerte", c);
      small_lines(320);
      no_classification("nach DIN 18800 ist", 370);
      break;
    case 3:
    case 4: {
      const bool d1045 = mode == 3;
      text(271, 270, d1045 ? "DIN 1045 ('88)" : "DIN 1052 ('88)", c);
      small_lines(290);
      no_classification(d1045 ? "nach DIN 1045 ('88) ist" : "nach DIN 1052 ('88) ist", 340);
      break;
    }
    default: break;
  }
}

void einw_activity(const Einw* e) {
  Pages& p = pages();
  const int mode = Einw_Mode;
  set(p.h.einw_nr, 1);
  set(p.h.einw_name, 1);
  if (mode == 5) {
    for (int k = 1; k <= 7; ++k) {
      const int st = k == 1 || k == 2 || k == 5 || k == 6 ? 1 : 0;
      set(p.h.kind[k - 1], st);
      label_colour(p.h.kind[k - 1], st, k);
    }
    for (int c = 1; c <= 11; ++c) set(p.h.category[c - 1], 0);
    return;
  }
  for (int k = 1; k <= 7; ++k) {
    const int st = kind_state(mode, k);
    label_colour(p.h.kind[k - 1], st, k);
    set(p.h.kind[k - 1], st);
  }
  for (int c = 1; c <= 11; ++c) {
    const int st = category_state(mode, e->kind, c);
    label_colour(p.h.category[c - 1], st, 0);
    set(p.h.category[c - 1], st);
  }
  set(p.h.fatigue, 1);
  set(p.h.fatigue_help, 1);
  set(p.h.kled_auto, 1);
  set(p.h.kled, p.v.kled_auto ? -1 : 1);
  set(p.h.kled_help, 1);
}

void einw_texts(const Einw* e) {
  Pages& p = pages();
  const int mode = Einw_Mode;
  text(270, 92, "Einwirkung   (Nummer und Bezeichnung)");
  text(271, 92, "Einwirkung");
  if (mode == 5) {
    static const char* const kBridge[] = {
        "Bei den Nachweisen im Brückenbau"_cp, "nach EC2-2, FB101/102 und DIN 1072/4227"_cp,
        "werden die überlagerungstechnischen"_cp, "Eigenschaften der Lastfälle allein"_cp,
        "über die Lastfallordner und deren"_cp, "brückenbauspezifischen Typisierungen"_cp, "gesteuert."_cp};
    for (int i = 0; i < 7; ++i) text(271, 294 + 21 * i, kBridge[i]);
    line(265, 241, 543, 241);
    return;
  }
  line(265, 253, 543, 253);
  line(265, 128, 543, 128);
  if (p.h.fatigue > 0 || p.h.kled > 0) line(265, 440, 543, 440);
  if (p.h.kled > 0) text(271, (p.h.fatigue > 0 ? 479 : 453) + 12, "KLED:");
  action_headings(mode, e->kind);
}

// --- Load-case page helpers -----------------------------------------------------------------

int lastf_type_pos(const Lastf* l, int* value) {
  const auto& offered = pages().settings.lastf_types;
  if (offered.empty()) {
    *value = -1;
    return 0;
  }
  const int pos = offered_pos(offered, l->type);
  *value = pos >= 0 ? l->type : offered.front();
  return pos >= 0 ? pos : 0;
}

}  // namespace

EinwPageSettings& Einw_Page_Settings() { return pages().settings; }
const std::vector<const Ordner*>& Einw_Listed_Ordner() { return pages().listed; }

void Clean_Typed_Name(char* text) {
  if (text == nullptr) return;
  Replace_Apostrophes(text);
  for (unsigned char* c = reinterpret_cast<unsigned char*>(text); *c != 0; ++c) {
    if (*c == 0xAE || *c == 0xAF) *c = '"';
    else if (*c < 32 || *c == 127) *c = ' ';
  }
}

// --- Definitions -----------------------------------------------------------------------------

void Define_Einw_Page(int x, int y) {
  Pages& p = pages();
  p.x = x;
  p.y = y;
  Handles& h = p.h;
  Vars& v = p.v;
  h.einw_nr = Add_Float_to_PS(x + 271, y + 101, 3, 0, 19, &v.einw_nr, "%3.0f");
  h.einw_name = Add_Text_to_PS(x + 329, y + 101, 24, 0, 20, v.einw_name, sizeof v.einw_name);
  for (int k = 0; k < 7; ++k)
    h.kind[k] = Add_Alternativ_Button_to_PS(x + kChoiceX, y + 140 + 15 * k, 0, 21, &v.kind, k + 1);
  static const int kCategoryY[11] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
  for (int c = 0; c < 11; ++c)
    h.category[c] =
        Add_Alternativ_Button_to_PS(x + kChoiceX, y + kCategoryY[c], 0, 22, &v.category, c + 1);
  if (Einw_Show_Fatigue) {
    h.fatigue = Add_Logical_Button_to_PS(x + 281, y + 453, 0, 23, &v.fatigue, nullptr, nullptr);
    h.fatigue_help = Add_Single_Button_to_PS(x + 500, y + 452, 0, 33, "?", nullptr, 0);
  }
  if (Einw_Show_Kled) {
    const int row = y + (Einw_Show_Fatigue ? 479 : 453);
    h.kled_auto = Add_Logical_Button_to_PS(x + 331, row, 0, 42, &v.kled_auto, nullptr, nullptr);
    h.kled = Add_Stringlist_to_PS(x + 384, row - 2, 0, 37, 7, 5, 0, &v.kled);
    for (const char* name : kKledNames) Fill_Stringlist_of_PS(h.kled, BLACK_CI, name);
    h.kled_help = Add_Single_Button_to_PS(x + 500, row - 1, 0, 38, "?", nullptr, 0);
  }
}

void Define_Ordner_Page(int x, int y) {
  Pages& p = pages();
  Handles& h = p.h;
  Vars& v = p.v;
  h.ordner_name =
      Add_Text_to_PS(x + 272, y + 101, 31, 0, 24, v.ordner_name, sizeof v.ordner_name);
  // The lists stand closer than their rows reach: each shows its choice in one row and
  // opens its rows over the page when clicked.
  h.ordner_einw = Add_Stringlist_to_PS(x + 272, y + 164, 0, 25, 29, 10, 0, &v.o_einw);
  h.ordner_parent = Add_Stringlist_to_PS(x + 272, y + 210, 0, 27, 29, 10, 0, &v.o_parent);
  h.ordner_kind = Add_Stringlist_to_PS(x + 272, y + 306, 0, 26, 29, 10, 0, &v.o_kind);
  h.bridge = Add_Stringlist_to_PS(x + 272, y + 350, 0, 28, 29, 13, 0, &v.o_bridge);
  for (int list : {h.ordner_einw, h.ordner_parent, h.ordner_kind, h.bridge})
    Add_DropDown_to_Stringlist(list);
  for (int b = 0; b < kBridgeKinds; ++b) Fill_Stringlist_of_PS(h.bridge, BLACK_CI, Bridge_Kind_Name(b));
}

void Define_Lastf_Page(int x, int y) {
  Pages& p = pages();
  Handles& h = p.h;
  Vars& v = p.v;
  h.lastf_nr = Add_Float_to_PS(x + 272, y + 101, 4, 0, 29, &v.lastf_nr, "%4.0f");
  h.lastf_name = Add_Text_to_PS(x + 328, y + 101, 24, 0, 30, v.lastf_name, sizeof v.lastf_name);
  h.lastf_einw = Add_Stringlist_to_PS(x + 272, y + 164, 0, 31, 29, 10, 0, &v.l_einw);
  h.keine = Add_Logical_Button_to_PS(x + 488, y + 145, 0, 32, &v.l_keine, nullptr, nullptr);
  h.lastf_ordner = Add_Stringlist_to_PS(x + 272, y + 210, 0, 36, 29, 10, 0, &v.l_ordner);
  h.lastf_type = Add_Stringlist_to_PS(x + 350, y + 257, 0, 34, 10, 10, 0, &v.l_type);
  // As on the folder page: one row each, the rows opened over the page when clicked.
  for (int list : {h.lastf_einw, h.lastf_ordner, h.lastf_type}) Add_DropDown_to_Stringlist(list);
  for (int g = 0; g < kAltGroups; ++g) {
    h.group[g] = Add_Alternativ_Button_to_PS(x + 276, y + 308 + 16 * g, 0, 35, &v.l_group, g + 1);
    Add_Connected_Text_to_Button_of_PS(h.group[g], x + 296, y + 308 + 16 * g + 12,
                                       Alt_Group_Names[g]);
  }
}

void Define_Imperf_Page(int x, int y) {
  Pages& p = pages();
  Handles& h = p.h;
  Vars& v = p.v;
  h.imperf_nr = Add_Float_to_PS(x + 272, y + 101, 4, 0, 39, &v.imperf_nr, "%4.0f");
  h.imperf_name =
      Add_Text_to_PS(x + 328, y + 101, 24, 0, 40, v.imperf_name, sizeof v.imperf_name);
  h.imperf_type[0] = Add_Alternativ_Button_to_PS(x + 383, y + 145, 0, 41, &v.i_type, 1);
  Add_Connected_Text_to_Button_of_PS(h.imperf_type[0], x + 401, y + 157, "manuell");
  h.imperf_type[1] = Add_Alternativ_Button_to_PS(x + 458, y + 145, 0, 41, &v.i_type, 2);
  Add_Connected_Text_to_Button_of_PS(h.imperf_type[1], x + 476, y + 157, "Eigenwert");
  h.eigenform = Add_Float_to_PS(x + 476, y + 230, 5, 0, 44, &v.eigenform, "%5.0f");
  h.ausmitte = Add_Float_to_PS(x + 476, y + 260, 5, 0, 45, &v.ausmitte, "%5.2f");
  h.kriechzahl = Add_Float_to_PS(x + 476, y + 290, 5, 0, 46, &v.kriechzahl, "%5.2f");
  h.table = Add_Tabel_to_PS(x + 420, y + 347, 8, 0, 47);
  h.col_nr = Add_Doub_Column_to_Tabel(h.table, x + 420, 4, 0, "%4.0f", 0.0);
  h.col_factor = Add_Doub_Column_to_Tabel(h.table, x + 476, 5, 0, "%5.3f", 1.0);
}

void Make_Einw_Kind_Labels(int attach) {
  Make_Einw_Kind_Labels();
  if (!attach) return;
  const Handles& h = pages().h;
  const int x = pages().x + kChoiceLabelX;
  for (int k = 0; k < 7; ++k)
    if (h.kind[k] > 0)
      Add_Connected_Text_to_Button_of_PS(h.kind[k], x, pages().y + 140 + 15 * k + 11,
                                         Einw_Kind_Label(k));
  static const int kCategoryY[11] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
  for (int c = 0; c < 11; ++c)
    if (h.category[c] > 0)
      Add_Connected_Text_to_Button_of_PS(h.category[c], x, pages().y + kCategoryY[c] + 11,
                                         Einw_Kind_Label(7 + c));
}

void Define_Einw_Pages(int x, int y) {
  Define_Einw_Page(x, y);
  Define_Ordner_Page(x, y);
  Define_Lastf_Page(x, y);
  Define_Imperf_Page(x, y);
  Make_Einw_Kind_Labels(1);
}

void Set_Einw_Page_Origin(int x, int y) {
  pages().x = x;
  pages().y = y;
}

// --- Showing ---------------------------------------------------------------------------------

void Show_Einw_Page(Einw* e) {
  if (e == nullptr) return;
  Pages& p = pages();
  switch_off_all();
  p.v.einw_nr = e->nr;
  load_name(p.v.einw_name, sizeof p.v.einw_name, e->name);
  p.v.kind = e->kind;
  p.v.category = e->category;
  Einw_Last_Category = e->category;
  p.v.fatigue = e->fatigue;
  p.v.kled = e->kled;
  p.v.kled_auto = e->kled_auto;
  einw_texts(e);
  einw_activity(e);
  Einw_Cur = e;
  Set_Einw_Sel_Id(e->id);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  Einw_Delete_Locked = !p.settings.new_einw || e->id == p.settings.keep_einw_id;
}

void Show_Ordner_Page(Ordner* o) {
  if (o == nullptr) return;
  Pages& p = pages();
  Handles& h = p.h;
  switch_off_all();
  load_name(p.v.ordner_name, sizeof p.v.ordner_name, o->name);
  p.v.o_einw = einw_list_pos(o->einw);
  const auto& offered = p.settings.ordner_kinds;
  const int kind_pos = offered_pos(offered, o->kind);
  p.v.o_kind = kind_pos >= 0 ? kind_pos : 0;
  p.v.ordner_kind_value = kind_pos >= 0 ? o->kind : offered.empty() ? -1 : offered.front();
  p.v.o_bridge = o->bridge_kind;
  fill_einw_list(h.ordner_einw);
  fill_ordner_list(h.ordner_parent, [o](const Ordner* other) {
    return other->einw == o->einw && !inside(other, o);
  });
  p.v.o_parent = listed_pos(o->parent);
  fill_offered(h.ordner_kind, offered, true);
  set(h.ordner_name, 1);
  set(h.ordner_einw, 1);
  set(h.ordner_parent, 1);
  if (Einw_Mode == 5) {
    p.v.ordner_kind_value = 2;
    set(h.ordner_kind, -1);
    text(272 + 240, 306 + 14, "brückenbauspezifisch"_cp);
  } else {
    set(h.ordner_kind, 1);
  }
  set(h.bridge, p.v.ordner_kind_value == 2 ? 1 : 0);
  text(272, 92, "Lastfallordnerbezeichnung");
  line(265, 128, 543, 128);
  text(272, 155, "gehört zur Einwirkung"_cp);
  text(272, 201, "in Lastfallordner");
  line(265, 250, 543, 250);
  // Three lines: "überlagerungstechnisch" after "Ordner verhalten sich" would run past the
  // page frame.
  text(272, 268, "alle Elemente der nächsten Ebene in diesem"_cp);
  text(272, 282, "Ordner verhalten sich");
  text(272, 296, "überlagerungstechnisch"_cp);
  if (p.v.ordner_kind_value == 2) text(272, 342, "und sind vom Typ");
  line(265, 440, 543, 440);
  // The kind chosen above is that of the folder's elements; this is the folder's own among
  // the objects beside it, which its parent's kind gives (a top-level folder adds).
  text(272, 460, "Als Extremierung seiner Elemente ist dieser");
  text(272, 474, "Ordner in seiner Ebene vom Typ");
  if (o->parent != nullptr) {
    text(272, 495, "siehe");
    Draw_TreeViewImage(Einw_Picture_Number(kPicOrdner), p.x + 322, p.y + 491, -1);
    text(334, 495, Trim_Blanks(o->parent->name));
  } else {
    text(272, 495, "additiv");
    text(273, 495, "additiv");
  }
  Ordner_Cur = o;
  Set_Einw_Sel_Id(o->einw != nullptr ? o->einw->id : -1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  Einw_Delete_Locked = !p.settings.new_ordner;
}

void Show_Lastf_Page(Lastf* l) {
  if (l == nullptr) return;
  Pages& p = pages();
  Handles& h = p.h;
  switch_off_all();
  p.v.lastf_nr = l->nr;
  load_name(p.v.lastf_name, sizeof p.v.lastf_name, l->name);
  p.v.l_einw = einw_list_pos(l->einw);
  if (p.keine_restore != -2) {
    p.v.l_einw = p.keine_restore;  // the action the load case had before "keine"
    p.keine_restore = -2;
  }
  p.v.l_keine = l->einw == nullptr;
  p.v.l_type = lastf_type_pos(l, &p.v.lastf_type_value);
  p.v.l_group = l->group;
  fill_einw_list(h.lastf_einw);
  fill_ordner_list(h.lastf_ordner,
                   [l](const Ordner* o) { return l->einw != nullptr && o->einw == l->einw; });
  p.v.l_ordner = listed_pos(l->ordner);
  fill_offered(h.lastf_type, p.settings.lastf_types, false);

  const bool mode5 = Einw_Mode == 5;
  const int einw_state = p.v.l_keine ? -1 : 1;
  set(h.lastf_nr, 1);
  set(h.lastf_name, 1);
  set(h.keine, p.settings.lastf_need_einw && l->einw != nullptr ? -1 : 1);
  set(h.lastf_einw, einw_state);
  set(h.lastf_ordner, p.settings.new_ordner ? einw_state : -1);
  set(h.lastf_type, mode5 || l->ordner != nullptr ? 0 : einw_state);
  int group_state;
  if (l->einw == nullptr) group_state = mode5 ? 0 : -1;
  else if (l->ordner != nullptr || mode5) group_state = 0;
  else group_state = p.v.lastf_type_value == 2 ? 1 : -1;
  for (int g = 0; g < kAltGroups; ++g) {
    Set_TextStyle_of_Button_PS(h.group[g], 0x1000, group_state == 1 ? BLACK_CI : grey());
    set(h.group[g], group_state);
  }

  text(272, 92, "Lastfall   (Nummer und Bezeichnung)");
  text(273, 92, "Lastfall");
  line(265, 128, 543, 128);
  line(265, 250, 543, 250);
  text(272, 155, "gehört zur Einwirkung"_cp);
  text(272, 201, "in Lastfallordner");
  text(506, 157, "keine");
  if (l->einw == nullptr || l->ordner == nullptr) {
    if (mode5) {
      text(272, 280, "Ein Lastfall, der keinem brückenbau-"_cp);
      text(272, 296, "spezifischen Lastfallordner zugeordnet");
      text(272, 312, "ist, kann bei den Nachweisen nicht");
      text(272, 328, "berücksichtigt werden!"_cp);
    } else {
      text(272, 270, "Lastfalltyp:");
      text(272, 300, "Gruppenzuordnung");
    }
  } else {
    text(272, 270, "Lastfalltyp siehe Ordner");
    Draw_TreeViewImage(Einw_Picture_Number(kPicOrdner), p.x + 282, p.y + 286, -1);
    text(296, 290, Trim_Blanks(l->ordner->name));
  }
  Lastf_Cur = l;
  Set_Einw_Sel_Id(l->einw != nullptr ? l->einw->id : -1);
  Set_Lastf_Sel_Id(l->id);
  Set_Imperf_Sel_Id(-1);
  Einw_Delete_Locked = !p.settings.new_lastf || l->id == p.settings.keep_lastf_id;
}

void Show_Imperf_Page(Imperf* m) {
  if (m == nullptr) return;
  Pages& p = pages();
  Handles& h = p.h;
  switch_off_all();
  p.v.imperf_nr = m->nr;
  load_name(p.v.imperf_name, sizeof p.v.imperf_name, m->name);
  p.v.i_type = m->type;
  p.v.eigenform = m->eigenform;
  p.v.ausmitte = m->ausmitte;
  p.v.kriechzahl = m->kriechzahl;
  const bool eigen = m->type == 2;
  set(h.imperf_nr, 1);
  set(h.imperf_name, 1);
  set(h.imperf_type[0], (Einw_Imperf_Types & 1) ? 1 : -1);
  set(h.imperf_type[1], (Einw_Imperf_Types & 2) ? 1 : -1);
  for (int handle : {h.eigenform, h.ausmitte, h.kriechzahl, h.table}) set(handle, eigen ? 1 : -1);
  Destroy_Tabel_Contents(h.table);
  std::vector<double> nrs, factors;
  for (const ImperfPair& pair : m->pairs) {
    nrs.push_back(pair.lastf_nr);
    factors.push_back(pair.factor);
  }
  Fill_Doub_Column_of_Tabel(h.col_nr, static_cast<int>(nrs.size()), nrs.data());
  Fill_Doub_Column_of_Tabel(h.col_factor, static_cast<int>(factors.size()), factors.data());

  line(265, 128, 543, 128);
  line(265, 200, 543, 200);
  text(272, 92, "Imperfektion   (Nummer und Bezeichnung)");
  text(273, 92, "Imperfektion");
  text(272, 157, "Imperfektionstyp");
  const int c = eigen ? BLACK_CI : grey();
  // Lines 14 px apart, the dotted line of each value on its field's line.
  text(272, 216, "Knickform zur Berücksichtigung"_cp, c);
  text(272, 230, "des Kriechens im Stahlbetonbau", c);
  text(272, 244, "ausgewählte Eigenform  . . . . . . ."_cp, c);
  text(272, 262, "zusätzliche Ausmitte für"_cp, c);
  text(272, 276, "Knickfigur in m  . . . . . . . . . . . . . .", c);
  text(272, 304, "Kriechzahl für Dauerlast . . . . . . ."_cp, c);
  text(420, 342, "Lastfall", c);
  text(476, 342, "Faktor", c);
  text(272, 360, "Lastkollektiv, das", c);
  text(272, 374, "die kriecherzeugende", c);
  text(272, 388, "Dauerlast repräsentiert"_cp, c);
  Imperf_Cur = m;
  Set_Einw_Sel_Id(-1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(m->id);
  Einw_Delete_Locked = !p.settings.new_imperf || m->id == p.settings.keep_imperf_id;
}

void Show_Start_Hint() {
  switch_off_all();
  // The texts start where the longest line still ends inside the page (its area reaches to
  // x + 545), with the arrows shortened to the room left of them.
  Draw_TreeViewImage(Get_Einw_Tree_Picture(), pages().x + 272, pages().y + 120, -1);
  line(282, 120, 304, 120);  // arrow to the button beside the picture
  text(310, 110, "Klicken Sie auf den nebenstehend");
  text(310, 124, "dargestellten Button, um eine");
  text(310, 138, "neue Einwirkung zu erzeugen.");
  if (Einw_Head != nullptr) {
    line(272, 210, 304, 210);
    line(272, 210, 279, 205);
    line(272, 210, 279, 215);
    text(310, 200, "Klicken Sie im Baumfenster auf");
    text(310, 214, "eine der bereits eingerichteten");
    text(310, 228, "Einwirkungen, um ihre Eigenschaften");
    text(310, 242, "zu bearbeiten.");
  }
  Set_Einw_Sel_Id(-1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  Einw_Delete_Locked = 1;
}

void Show_Unassigned_Hint() {
  switch_off_all();
  Draw_TreeViewImage(Einw_Picture_Number(kPicUnassignedFolder), pages().x + 290, pages().y + 120,
                     -1);
  text(310, 110, "Dieser Ordner enthält Lastfälle"_cp);
  text(310, 124, "ohne Einwirkungszuordnung. Diese");
  text(310, 138, "werden von den Nachweisen ignoriert.");
  static const char* const kTrash[] = {
      "Klicken Sie auf das Mülleimersymbol,"_cp, "um den Ordner mit all seinen Last-"_cp,
      "fällen zu löschen. Bedenken Sie, dass"_cp, "dabei gegebenenfalls auch die den"_cp,
      "Lastfällen zugeordneten Lastbilder"_cp, "verloren gehen."_cp};
  for (int i = 0; i < 6; ++i) text(310, 180 + 14 * i, kTrash[i]);
  Set_Einw_Sel_Id(-1);
  Set_Lastf_Sel_Id(-1);
  Set_Imperf_Sel_Id(-1);
  Einw_Delete_Locked = 0;
}

void Hide_Einw_Page() {
  switch_off(0);
  clear_area(518);
  Einw_Cur = nullptr;
}

void Hide_Ordner_Page() {
  switch_off(1);
  clear_area(478);
  Ordner_Cur = nullptr;
}

void Hide_Lastf_Page() {
  switch_off(2);
  clear_area(478);
  Lastf_Cur = nullptr;
}

void Hide_Imperf_Page() {
  switch_off(3);
  clear_area(478);
  Imperf_Cur = nullptr;
}

// --- Return codes ----------------------------------------------------------------------------

namespace {

// A number field of a page: refused at 0 or less (the field shows the old number), else the
// list is re-sorted and the tree rebuilt.
template <class T>
void take_number(T* record, double value, int handle, void (*sort)()) {
  const int nr = static_cast<int>(std::lround(value));
  if (nr == record->nr) return;
  if (nr <= 0) {
    refresh(handle);
    return;
  }
  record->nr = nr;
  Remove_Einw_Tree_Items();
  sort();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
}

void einw_code(int code) {
  Pages& p = pages();
  Einw* e = Einw_Cur;
  switch (code) {
    case 19:
      take_number(e, p.v.einw_nr, p.h.einw_nr, Sort_Einw_By_Nr);
      p.v.einw_nr = e->nr;
      refresh(p.h.einw_nr);
      break;
    case 20:
      if (take_name(p.v.einw_name, e->name, kEinwNameLength)) rebuild_tree();
      break;
    case 21:
      if (p.v.kind != e->kind) {
        On_Einw_Kind_Changed(p.v.kind);
        Show_Einw_Page(e);
      }
      break;
    case 22:
      if (p.v.category != e->category) {
        On_Einw_Category_Changed(p.v.category);
        p.v.kled = e->kled;
        if (p.h.kled > 0 && e->kled_auto) {
          refresh(p.h.kled);
          set(p.h.kled, -1);
        }
      }
      break;
    case 23: On_Einw_Fatigue_Changed(p.v.fatigue); break;
    case 33: Show_Fatigue_Help(); break;
    case 37: On_Einw_Kled_Changed(p.v.kled); break;
    case 38: Show_Kled_Help(); break;
    case 42:
      On_Einw_Kled_Auto_Changed(p.v.kled_auto);
      p.v.kled = e->kled;
      refresh(p.h.kled);
      set(p.h.kled, e->kled_auto ? -1 : 1);
      break;
    default: break;
  }
}

void ordner_code(int code) {
  Pages& p = pages();
  Ordner* o = Ordner_Cur;
  switch (code) {
    case 24:
      if (take_name(p.v.ordner_name, o->name, kOrdnerNameLength)) rebuild_tree();
      break;
    case 25:
      if (p.v.o_einw != einw_list_pos(o->einw)) {
        o->einw = Einw_At_Position(p.v.o_einw);
        // It leaves its parent first: a folder under a folder of another action would
        // break the rule that a folder has its parent's action.
        o->parent = nullptr;
        Propagate_Ordner_Einw(o);
        rebuild_tree();
        Show_Ordner_Page(o);
      }
      break;
    case 26: {
      const auto& offered = p.settings.ordner_kinds;
      const bool in = p.v.o_kind >= 0 && p.v.o_kind < static_cast<int>(offered.size());
      o->kind = in ? offered[static_cast<std::size_t>(p.v.o_kind)] : 0;
      Einw_Last_Ordner_Kind = o->kind;
      Show_Ordner_Page(o);
      break;
    }
    case 27:
      if (p.v.o_parent != listed_pos(o->parent)) {
        o->parent = listed_at(p.v.o_parent);
        rebuild_tree();
        Show_Ordner_Page(o);
      }
      break;
    case 28: o->bridge_kind = p.v.o_bridge; break;
    default: break;
  }
}

void lastf_code(int code) {
  Pages& p = pages();
  Lastf* l = Lastf_Cur;
  switch (code) {
    case 29:
      take_number(l, p.v.lastf_nr, p.h.lastf_nr, Sort_Lastf_By_Nr);
      p.v.lastf_nr = l->nr;
      refresh(p.h.lastf_nr);
      break;
    case 30:
      if (take_name(p.v.lastf_name, l->name, kEinwNameLength)) rebuild_tree();
      break;
    case 31:
      if (p.v.l_einw != einw_list_pos(l->einw)) {
        l->einw = Einw_At_Position(p.v.l_einw);
        l->ordner = nullptr;
        p.v.l_ordner = 0;
        rebuild_tree();
        Show_Lastf_Page(l);
      }
      break;
    case 32:
      if (p.v.l_keine) {
        const int had = Einw_Position(l->einw);
        l->einw = nullptr;
        l->ordner = nullptr;
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(kWarningSymbol, 1, 0, 0);
        Fill_Message("Ein Lastfall ohne");
        Fill_Message("Einwirkungszuordnung");
        Fill_Message("kann bei den Nachweisen");
        Fill_Message("nicht berücksichtigt werden!"_cp);
        Draw_Message();
        rebuild_tree();
        p.keine_restore = had;
      } else {
        l->einw = Einw_At_Position(p.v.l_einw);
        rebuild_tree();
      }
      Show_Lastf_Page(l);
      break;
    case 34: {
      const auto& offered = p.settings.lastf_types;
      const bool in = p.v.l_type >= 0 && p.v.l_type < static_cast<int>(offered.size());
      const int type = in ? offered[static_cast<std::size_t>(p.v.l_type)] : 0;
      if (type != l->type) {
        l->type = type;
        Einw_Last_Lastf_Type = type;
        Show_Lastf_Page(l);
      }
      break;
    }
    case 35:
      if (p.v.l_group != l->group) {
        l->group = p.v.l_group;
        Einw_Last_Group = l->group;
      }
      break;
    case 36:
      if (p.v.l_ordner != listed_pos(l->ordner)) {
        l->ordner = listed_at(p.v.l_ordner);
        rebuild_tree();
        Show_Lastf_Page(l);
      }
      break;
    default: break;
  }
}

void show_eigenwert_hint() {
  static const char* const kLines[] = {
      "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:"_cp,
      " "_cp,
      "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,"_cp,
      "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt"_cp,
      "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation"_cp,
      "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen."_cp,
      " "_cp,
      "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,"_cp,
      "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die"_cp,
      "Gebrauchtstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss."_cp,
      " "_cp,
      "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"_cp};
  Init_Message();
  for (const char* l : kLines) Fill_Message(l);
  Draw_Message();
}

void imperf_code(int code) {
  Pages& p = pages();
  Imperf* m = Imperf_Cur;
  switch (code) {
    case 39:
      take_number(m, p.v.imperf_nr, p.h.imperf_nr, Sort_Imperf_By_Nr);
      p.v.imperf_nr = m->nr;
      refresh(p.h.imperf_nr);
      break;
    case 40:
      if (take_name(p.v.imperf_name, m->name, kEinwNameLength)) rebuild_tree();
      break;
    case 41:
      m->type = p.v.i_type;
      Show_Imperf_Page(m);
      if (m->type == 2 && !p.eigenwert_hint_shown) {
        show_eigenwert_hint();
        p.eigenwert_hint_shown = 1;
      }
      break;
    case 44: m->eigenform = static_cast<int>(std::lround(p.v.eigenform)); break;
    case 45: m->ausmitte = p.v.ausmitte; break;
    case 46: m->kriechzahl = p.v.kriechzahl; break;
    case 47: {
      const int n = Inquire_Tabel_Length(p.h.table);
      std::vector<double> nrs(static_cast<std::size_t>(n)), factors(static_cast<std::size_t>(n));
      Get_Doub_Column_of_Tabel(p.h.col_nr, nrs.data(), n);
      Get_Doub_Column_of_Tabel(p.h.col_factor, factors.data(), n);
      m->pairs.clear();
      for (int i = 0; i < n; ++i)
        m->pairs.push_back({static_cast<int>(std::lround(nrs[static_cast<std::size_t>(i)])),
                            factors[static_cast<std::size_t>(i)]});
      break;
    }
    default: break;
  }
}

}  // namespace

int Handle_Einw_Page_Code(int code) {
  if (code < 19 || code > 47) return 0;
  if (Einw_Cur != nullptr) einw_code(code);
  else if (Ordner_Cur != nullptr) ordner_code(code);
  else if (Lastf_Cur != nullptr) lastf_code(code);
  else if (Imperf_Cur != nullptr) imperf_code(code);
  return 1;
}

int Einw_Page_Element(int code) {
  const Handles& h = pages().h;
  switch (code) {
    case 19: return h.einw_nr;
    case 20: return h.einw_name;
    case 21: return h.kind[0];
    case 22: return h.category[0];
    case 23: return h.fatigue;
    case 24: return h.ordner_name;
    case 25: return h.ordner_einw;
    case 26: return h.ordner_kind;
    case 27: return h.ordner_parent;
    case 28: return h.bridge;
    case 29: return h.lastf_nr;
    case 30: return h.lastf_name;
    case 31: return h.lastf_einw;
    case 32: return h.keine;
    case 33: return h.fatigue_help;
    case 34: return h.lastf_type;
    case 35: return h.group[0];
    case 36: return h.lastf_ordner;
    case 37: return h.kled;
    case 38: return h.kled_help;
    case 39: return h.imperf_nr;
    case 40: return h.imperf_name;
    case 41: return h.imperf_type[0];
    case 42: return h.kled_auto;
    case 44: return h.eigenform;
    case 45: return h.ausmitte;
    case 46: return h.kriechzahl;
    case 47: return h.table;
    default: return 0;
  }
}

int Einw_Kind_Button(int kind) { return kind >= 1 && kind <= 7 ? pages().h.kind[kind - 1] : 0; }
int Einw_Category_Button(int c) { return c >= 1 && c <= 11 ? pages().h.category[c - 1] : 0; }
int Lastf_Group_Button(int g) { return g >= 1 && g <= kAltGroups ? pages().h.group[g - 1] : 0; }
