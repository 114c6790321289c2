// Reading the check-type catalogue and its structure chapters, the size of a type's options
// sheet and the drawing of the structure tree (see nw_katalog.h).
//
// The reader follows the file token by token with scanf conventions; every count it keeps
// is bounded by its array (19 buttons, 3 scopes, 33 colours), whatever the file says.
#include "checkgen/nw_katalog.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/linked_list.h"
#include "base/screen_text.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/factor_file.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr const char* kButtonLimitMessage =
    "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n";
constexpr const char* kTokenMessage =
    "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n";
constexpr const char* kIdMessage = "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n";
constexpr const char* kOffsetMessage =
    "Formatfehler in Nachweis.def (Typ %d); Abstand %d eines Knopfes nicht in 0 bis %d\n";

// The nodes of the structure tree in reading order; the tree links point into them.
std::vector<std::unique_ptr<NwStrukturKnoten>>& nodes = Checkgen_State.nw_katalog.nodes;
// The rows drawn last, by click value.
std::vector<NwStrukturKnoten*>& drawn_rows = Checkgen_State.nw_katalog.drawn_rows;
int& click_value = Checkgen_State.nw_katalog.click_value;

// Copies a framed name of at most 255 bytes; false when no frame follows.
bool read_framed(std::FILE* file, std::string* text) {
  char buffer[256];
  const int n = Read_Quoted_Chunk(file, buffer);
  if (n < 0) return false;
  text->assign(buffer, std::size_t(n));
  return true;
}

void copy_cut(char* field, const std::string& text, std::size_t max) {
  const std::size_t n = std::min(text.size(), max);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// A help file is appended to the data directory: only a bare file name can be meant, so a
// name that would lead elsewhere (a separator, "..") is not registered.
void register_help_file(const std::string& name) {
  if (name.empty() || !Check_File_Name(name.c_str(), 0)) return;
  Append_Helpfile((std::string(CurOb_Privat_Datapath()) + "\\" + name).c_str());
}

// "#" or any other single character: no dependency; "(" dep_id dep_value ")".
bool read_dependency(std::FILE* file, NchwTypButton* b) {
  if (Skip_White_Space(file) != '(') return true;
  if (std::fscanf(file, "%d%d", &b->dep_id, &b->dep_value) != 2) return false;
  Skip_White_Space(file);  // ")"
  return true;
}

bool read_label(std::FILE* file, NchwTypButton* b) {
  std::string label;
  if (!read_framed(file, &label)) return false;
  copy_cut(b->label, label, kNchwButtonLabelLength);
  return true;
}

// The fields of a button after its id and letter.
bool read_button_values(std::FILE* file, int letter, NchwTypButton* b) {
  switch (letter) {
    case 'L':
      b->kind = 1;
      return std::fscanf(file, "%d", &b->default_value) == 1 && read_dependency(file, b) &&
             std::fscanf(file, "%d", &b->x) == 1 && read_label(file, b);
    case 'A':
      b->kind = 2;
      return std::fscanf(file, "%d%d%d", &b->default_value, &b->group, &b->value) == 3 &&
             read_dependency(file, b) && std::fscanf(file, "%d", &b->x) == 1 && read_label(file, b);
    case 'T':
      b->kind = 3;
      return std::fscanf(file, "%d%d%d", &b->dy, &b->value, &b->x) == 3 && read_label(file, b);
    default:
      b->kind = 0;
      return std::fscanf(file, "%d", &b->x) == 1 && read_label(file, b);
  }
}

// An indent or extra space of a button: a distance inside the options sheet, or the file is
// damaged (and the sheet's size would overflow).
bool offset_in_range(int type, int value) {
  if (value >= 0 && value <= kNchwButtonOffsetMax) return true;
  std::printf(kOffsetMessage, type, value, kNchwButtonOffsetMax);
  return false;
}

// One button after its id and letter; its distances are checked once all are read.
bool read_button_fields(std::FILE* file, int type, int letter, NchwTypButton* b) {
  return read_button_values(file, letter, b) && offset_in_range(type, b->x) &&
         offset_in_range(type, b->dy);
}

// The buttons of a type up to the negative id; false on a format error.
bool read_buttons(std::FILE* file, NchwTyp* t) {
  for (;;) {
    NchwTypButton* b = &t->IndivNachweisPropsButtons[std::min(t->n_buttons, kNchwMaxButtons)];
    *b = NchwTypButton{};
    int id = 0;
    if (std::fscanf(file, "%d", &id) != 1) return false;
    int letter = 0;
    for (;;) {
      if (id < 0) return true;
      letter = Skip_White_Space(file);
      if (letter != 'Y') break;
      // "Y" gives the following button its extra space; that button starts again.
      if (std::fscanf(file, "%d%d", &b->dy, &id) != 2) return false;
    }
    b->id = id;
    if (!read_button_fields(file, t->id, letter, b)) return false;
    if (t->n_buttons < kNchwMaxButtons)
      ++t->n_buttons;
    else
      std::fputs(kButtonLimitMessage, stdout);
  }
}

// The scopes: a missing count gives none; an unreadable pair or an empty name ends them.
// Only three scopes fit a check; further ones are read past and dropped.
void read_scopes(std::FILE* file, NchwTyp* t) {
  int n = 0;
  if (std::fscanf(file, "%d", &n) != 1) return;
  for (int i = 0; i < n; ++i) {
    int kind = 0, choice = 0;
    std::string name;
    if (std::fscanf(file, "%d%d", &kind, &choice) != 2 || !read_framed(file, &name) || name.empty())
      return;
    if (i >= kNchwMaxScopes) continue;
    t->scope_kind[i] = kind;
    t->scope_default[i] = choice;
    copy_cut(t->scope_name[i], name, kNchwScopeNameLength);
    t->n_scopes = i + 1;
  }
}

int sheet_label_width(const char* label) {
  char trimmed[kNchwButtonLabelLength + 1];
  Copy_String(label, trimmed, sizeof trimmed, kTrimLeading | kTrimTrailing);
  return Get_Text_Width(trimmed);
}

// One record; false when the records end here.
bool read_record(std::FILE* file) {
  int id = 0, v[10] = {};
  if (std::fscanf(file, "%d%i%i%i%i%i%i%i%i%i%i", &id, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                  &v[6], &v[7], &v[8], &v[9]) != 11)
    return false;
  NchwTyp* t = new (std::nothrow) NchwTyp{};
  if (t == nullptr) return false;
  t->id = id;
  t->material = v[0];
  t->extr_modes = unsigned(v[1]);
  t->lkom_modes = unsigned(v[2]);
  t->kinds = v[3];
  t->kind_default = v[4];
  t->komb_mask = v[5];
  t->komb_default = v[6];
  t->rules = v[7];
  t->rule_default = v[8];
  t->rechenmodus = v[9];
  Set_Padded_Name(t->name, kNchwTypNameLength, "");
  List_Append(t, Nw_Katalog, Nw_Katalog_Tail);

  std::string name, text, help;
  if (!read_framed(file, &name) || !read_framed(file, &text) || !read_framed(file, &help))
    return false;
  Set_Padded_Name(t->name, kNchwTypNameLength, name.c_str());
  copy_cut(t->text, text, kNchwTypTextLength);
  copy_cut(t->help, help, kNchwTypHelpLength);
  if (std::fscanf(file, "%d%d%d", &t->extra[0], &t->extra[1], &t->extra[2]) != 3) return false;
  const bool buttons_read = read_buttons(file, t);
  Pop_RFont(kNchwSheetFont);
  Compute_Nchw_Sheet_Size(t, sheet_label_width);
  Push_RFont();
  if (!buttons_read) return false;
  read_scopes(file, t);
  if (std::fscanf(file, "%lf", &t->char_factor) != 1) return false;
  ++Nw_Katalog_Count;
  return true;
}

void read_colours(std::FILE* file) {
  char line[512];
  while (Read_Line(file, line, sizeof line) > 0) {
    int index = 0, r = 0, g = 0, b = 0;
    if (std::sscanf(line, "%d%d%d%d", &index, &r, &g, &b) != 4 || index < 0) return;
    if (index < kNwFarben) Nw_Farben[index] = Nearest_Color_Index(r, g, b);
  }
}

NwStrukturKnoten* new_node() {
  NwStrukturKnoten* n = new (std::nothrow) NwStrukturKnoten{};
  if (n == nullptr) return nullptr;
  nodes.emplace_back(n);
  return n;
}

// A colour index of a node line: the table's entry, or the fallback outside the table.
int node_colour(int index, int fallback) {
  return index >= 0 && index < kNwFarben ? Nw_Farben[index] : fallback;
}

}  // namespace

NchwTyp* Find_NchwTyp(int id) {
  for (NchwTyp* t = Nw_Katalog; t != nullptr; t = t->next)
    if (t->id == id) return t;
  return nullptr;
}

void Compute_Nchw_Sheet_Size(NchwTyp* t, int (*width)(const char* label)) {
  if (t->n_buttons <= 0) return;
  int height = 90, w = 170;
  for (int i = 0; i < t->n_buttons; ++i) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[i];
    if (b.kind >= 1 && b.kind <= 3) height += b.dy;
    height += 19;
    if (b.kind == 1 || b.kind == 2) w = std::max(w, b.x + 50 + 20 + width(b.label));
    if (b.kind == 3) w = std::max(w, b.x + 30 + 20 + width(b.label));
  }
  t->sheet_height = height;
  t->sheet_width = w;
}

NwStrukturKnoten* Read_Nw_Struktur_Knoten(std::FILE* file, int kind) {
  std::string group_name;
  int id = 0;
  if (kind == 1) {
    if (!read_framed(file, &group_name)) {
      std::fputs(kTokenMessage, stdout);
      return nullptr;
    }
  } else if (std::fscanf(file, "%d", &id) != 1 || id <= 0) {
    std::fputs(kIdMessage, stdout);
    return nullptr;
  }
  NwStrukturKnoten* n = new_node();
  if (n == nullptr) return nullptr;
  n->id = id;
  const int black = Nearest_Color_Index(0, 0, 0), white = Nearest_Color_Index(255, 255, 255);
  n->text_colour = n->icon_colour = n->selected_colour = black;
  n->back_colour = white;
  if (kind == 1) {
    copy_cut(n->text, group_name, kNwStrukturTextLength);
  } else {
    const NchwTyp* t = Find_NchwTyp(id);
    copy_cut(n->text, t != nullptr ? t->name : "????????", kNwStrukturTextLength);
  }
  Skip_White_Space(file);  // opening delimiter
  int v[5];
  if (std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
    n->font = v[0] != 0 ? 0x11000 : 0x1000;
    n->text_colour = node_colour(v[1], black);
    n->icon_colour = node_colour(v[2], black);
    n->back_colour = node_colour(v[3], white);
    n->selected_colour = node_colour(v[4], black);
  }
  Skip_White_Space(file);  // closing delimiter
  return n;
}

void Free_Nw_Struktur() {
  nodes.clear();
  drawn_rows.clear();
  Nw_Struktur_Root = nullptr;
  Nw_Struktur_Auswahl = nullptr;
  Nw_Struktur_Ok = 0;
}

int Read_Nw_Struktur(std::FILE* file) {
  Free_Nw_Struktur();
  if (!Find_Keyword_Line("#COLORS", file, nullptr)) return 0;
  read_colours(file);
  if (!Find_Keyword_Line("#STRUCTURE", file, nullptr)) return 0;
  NwStrukturKnoten* root = new_node();
  if (root == nullptr) return 0;
  root->expanded = 1;
  std::strcpy(root->text, "ROOT");
  Nw_Struktur_Root = root;
  // `parent` is the node whose children are being read, `last` the last of them so far.
  NwStrukturKnoten* parent = root;
  NwStrukturKnoten* last = nullptr;
  for (;;) {
    const int token = Skip_White_Space(file);
    if (token == '#') return 1;
    if (token == EOF) return 0;
    if (token == '*' || token == '+') {
      NwStrukturKnoten* n = Read_Nw_Struktur_Knoten(file, token == '*' ? 1 : 2);
      if (n == nullptr) return 0;
      n->parent = parent;
      if (last != nullptr)
        last->sibling = n;
      else
        parent->child = n;
      last = n;
    } else if (token == '{' && last != nullptr) {
      parent = last;
      last = nullptr;
    } else if (token == '}' && parent != root) {
      last = parent;
      parent = parent->parent;
    } else {
      std::fputs(kTokenMessage, stdout);
      return 0;
    }
  }
}

// One separator between the directory and the name, which the wall gives with its own.
std::string Nachweis_Def_Path() {
  std::string path = CurOb_Privat_Datapath();
  const char* name = Nachweis_Def_Name();
  while (*name == '\\' || *name == '/') ++name;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + name;
}

namespace {

int read_def(bool quiet) {
  Nw_Katalog_Count = 0;
  const std::string path = Nachweis_Def_Path();
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), "r");
  if (file == nullptr) {
    if (quiet || Nw_Katalog_Missing_Told) return 0;
    Nw_Katalog_Missing_Told = 1;
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:"_cp);
    Fill_Message(path.c_str());
    Draw_Message();
    return 0;
  }
  std::string help;
  if (read_framed(file, &help)) register_help_file(help);
  while (read_record(file)) {
  }
  Nw_Katalog_Loaded = 1;
  Nw_Struktur_Ok = Read_Nw_Struktur(file);
  std::fclose(file);
  Read_Nachweis_Val();
  return 1;
}

}  // namespace

int Read_Nachweis_Def() { return read_def(false); }

int Nachweis_Def_Available() { return Nw_Katalog_Loaded || read_def(true) ? 1 : 0; }

namespace {

void draw_chain(int area, int indent, int* y, NwStrukturKnoten* node) {
  const int white = Nearest_Color_Index(255, 255, 255);
  for (NwStrukturKnoten* n = node; n != nullptr; n = n->sibling) {
    const bool selected = n == Nw_Struktur_Auswahl && n->id != 0;
    const int row = *y;
    Add_Box_to_View_Area(area, 0, row, 295, row + 13,
                         selected ? n->selected_colour : n->back_colour);
    Add_Text_to_View_Area(area, indent, row + 11, n->text, n->font,
                          selected ? white : n->text_colour, 0);
    Add_Box_to_View_Area(area, indent - 13, row + 3, indent - 5, row + 11,
                         selected ? white : n->icon_colour);
    if (n->id == 0) {
      Add_Box_to_View_Area(area, indent - 28, row + 3, indent - 20, row + 11, white);
      Add_Text_to_View_Area(area, indent - 27, row + 11, n->expanded ? "-" : "+", 0, n->text_colour,
                            0);
    }
    drawn_rows.push_back(n);
    Add_Click_Area_to_View_Area(area, 0, row, 295, row + 13, int(drawn_rows.size()) - 1,
                                &click_value);
    *y += 14;
    if (n->expanded && n->child != nullptr) draw_chain(area, indent + 14, y, n->child);
  }
}

}  // namespace

void Draw_Nw_Struktur(int area, int indent, int* y, NwStrukturKnoten* node) {
  if (y == nullptr) return;
  drawn_rows.clear();
  draw_chain(area, indent, y, node);
}

NwStrukturKnoten* Nw_Struktur_Node_Of_Click(int value) {
  if (value < 0 || std::size_t(value) >= drawn_rows.size()) return nullptr;
  return drawn_rows[std::size_t(value)];
}

NwStrukturKnoten* Take_Nw_Struktur_Click() {
  NwStrukturKnoten* node = Nw_Struktur_Node_Of_Click(click_value);
  click_value = -1;
  return node;
}

void Free_Nw_Katalog_Types() {
  while (Nw_Katalog != nullptr) {
    NchwTyp* next = Nw_Katalog->next;
    delete Nw_Katalog;
    Nw_Katalog = next;
  }
  Nw_Katalog_Tail = nullptr;
  Nw_Katalog_Count = 0;
  Nw_Katalog_Loaded = 0;
  Free_Nw_Struktur();
}
