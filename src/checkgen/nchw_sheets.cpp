// The sheets and commands of the check editor (see nchw_sheets.h).
#include "checkgen/nchw_sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/text_buffers.h"
#include "checkgen/auto_extr.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/factor_rows.h"
#include "checkgen/gen_rules.h"
#include "checkgen/lkom_table_edit.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_update.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/type_selection.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_tables.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096, kLabelFont = 4098;

using Centre = NchwSheetsCentre;
Centre& lkom_centre = Checkgen_State.nchw_sheets.lkom_centre;
Centre& extr_centre = Checkgen_State.nchw_sheets.extr_centre;
Centre& nchw_centre = Checkgen_State.nchw_sheets.nchw_centre;

void message(std::initializer_list<const char*> lines) {
  Init_Message();
  for (const char* l : lines) Fill_Message(l);
  Show_Message();
}

// --- Options sheet ---------------------------------------------------------------------------

constexpr int kOptionsOk = 999, kOptionsCancel = 1000, kOptionsHelp = 998, kButtonCode = 100;

int first_of_group(const NchwTyp* t, int slot) {
  for (int i = 0; i < slot; ++i)
    if (t->IndivNachweisPropsButtons[i].kind == 2 &&
        t->IndivNachweisPropsButtons[i].group == t->IndivNachweisPropsButtons[slot].group)
      return i;
  return slot;
}

int slot_of_id(const NchwTyp* t, int n, int id) {
  for (int i = 0; i < n; ++i)
    if (t->IndivNachweisPropsButtons[i].id == id &&
        (t->IndivNachweisPropsButtons[i].kind == 1 || t->IndivNachweisPropsButtons[i].kind == 2))
      return i;
  return -1;
}

// --- New collective and new rule ------------------------------------------------------------

struct NewKind {
  bool lkom;
  const char* title;
  const char* name_form;
  const char* help;
  std::initializer_list<const char*> none;
  std::initializer_list<const char*> refused;
  Centre* centre;
};

bool allows(const Nchw* c, bool lkom) {
  if (c == nullptr || c->typ == nullptr) return false;
  const unsigned modes = lkom ? c->typ->lkom_modes : c->typ->extr_modes;
  return ((modes >> Nchw_Calc_Mode) & 1u) != 0;
}

int largest_nr(const Nchw* c, bool lkom) {
  int nr = 0;
  if (lkom) {
    for (const Lkom* l = c->lkom_first; l != nullptr; l = l->next) nr = std::max(nr, l->nr);
  } else {
    for (const Extr* e = c->extr_first; e != nullptr; e = e->next) nr = std::max(nr, e->nr);
  }
  return nr;
}

void rebuild_tree() {
  Clear_Nchw_Tree(0);
  Build_Nchw_Tree(0);
  Redraw_Nchw_Tree();
}

void show_in_tree(void* item) {
  if (Nchw_Tree != nullptr && item != nullptr)
    setTreeViewSelection(static_cast<TreeView*>(Nchw_Tree), static_cast<TreeViewElement*>(item));
}

// Under DIN 18800 a collective leads with its first action unless two published actions
// are variable or accidental.
int din18800_gen_value() {
  int above = 0;
  for (int i = 0; i < Einw_Rows_Used && i < static_cast<int>(Einw_Rows.size()); ++i)
    if (Einw_Rows[i].kind > 1) ++above;
  return above < 2 ? 1 : 0;
}

void make_lkom(Nchw* check, int nr, const char* name) {
  Lkom* l = Create_Lkom(check);
  if (l == nullptr) return;
  const NchwTyp* t = check->typ;
  l->nchw = check;
  l->nr = nr;
  std::snprintf(l->name, sizeof l->name, "%-*s", kExtrNameLength, name);
  l->rule = l->rule_default = t->rule_default;
  l->kind = l->kind_default = t->kind_default;
  l->komb = l->komb_default = t->komb_default;
  l->komb_index = l->reserve2 = Kombi_Norm - 1;
  l->gen_value = l->reserve1 = t->rule_default == 4 ? din18800_gen_value() : 0;
  Edit_Lkom_Table(t, l);
  ++check->n_lkom;
  Sort_Lkom_By_Nr(check);
  rebuild_tree();
  show_in_tree(l->tree_item);
  Show_Lkom_Page(l);
}

void make_extr(Nchw* check, int nr, const char* name) {
  Extr* e = Create_Extr(check);
  if (e == nullptr) return;
  const NchwTyp* t = check->typ;
  std::snprintf(e->name, sizeof e->name, "%-*s", kExtrNameLength, name);
  e->nr = nr;
  e->origin = Auto_Extr_Mask == 0 ? 1 : 2;
  e->auto_kind = 0;
  int count = 0, rule = 0, by_load_case = 0, kind = 0, komb = 0;
  e->rows = Get_Nchw_Factors(check, &count, &rule, &by_load_case, &kind, &komb);
  e->n_rows = static_cast<int>(e->rows.size());
  e->rule = e->rule2 = t->rule_default;
  e->basis = e->basis2 = by_load_case;
  e->kind = e->kind2 = t->kind_default;
  e->komb = e->komb2 = t->komb_default;
  e->norm = e->norm2 = Kombi_Norm - 1;
  ++check->n_extr;
  Sort_Extr_By_Nr(check);
  rebuild_tree();
  show_in_tree(e->tree_item);
  Show_Extr_Page(e);
}

void new_object_sheet(const NewKind& k) {
  std::vector<Nchw*> checks;
  bool any = false;
  for (Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    checks.push_back(c);
    any = any || allows(c, k.lkom);
  }
  if (!any) {
    message(k.none);
    return;
  }
  Nchw* pre = Nchw_Page != nullptr     ? Nchw_Page
              : Extr_Page != nullptr   ? Extr_Page->nchw
              : Lkom_Page != nullptr   ? Lkom_Page->nchw
              : LkomGen_Page != nullptr ? LkomGen_Page->nchw
                                        : nullptr;
  if (!allows(pre, k.lkom)) pre = nullptr;
  for (Nchw* c : checks)
    if (pre == nullptr && allows(c, k.lkom)) pre = c;
  int choice = static_cast<int>(std::find(checks.begin(), checks.end(), pre) - checks.begin());
  double nr = largest_nr(pre, k.lkom) + 1;
  char name[kExtrNameLength + 1];
  char preset[kExtrNameLength + 1];
  std::snprintf(preset, sizeof preset, k.name_form, nr);
  std::memset(name, ' ', kExtrNameLength);
  std::memcpy(name, preset, std::strlen(preset));
  name[kExtrNameLength] = '\0';

  Centre& m = *k.centre;
  if (m.x < 0) {
    m.x = NPIXEL_X / 2;
    m.y = NPIXEL_Y / 2;
  }
  int x1 = m.x - 138, y1 = m.y - 94, x2 = m.x + 138, y2 = m.y + 93;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, k.title, 20, 1);
  Set_Windows_Break_Button(2);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 45, "Nummer", kFont, 0);
  Add_Float_to_PS(x1 + 100, y1 + 32, 5, 1, 0, &nr, "%5.0f");
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 70, "Bezeichnung", kFont, 0);
  Add_Text_to_PS(x1 + 100, y1 + 57, 20, 1, 0, name, sizeof name);
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 95, "für den Nachweis"_cp, kFont, 0);
  const int list = Add_Stringlist_to_PS(x1 + 100, y1 + 82, 1, 3, 20, 10, 0, &choice);
  for (Nchw* c : checks) Fill_Stringlist_of_PS(list, allows(c, k.lkom) ? BLACK_CI : RED_CI,
                                               Trim_Blanks(c->name));
  Add_Single_Button_to_PS(x1 + 10, y2 - 34, 1, 2, "abbrechen", nullptr, 0);
  Add_Help_to_PS(x1 + 120, y2 - 34, 1, 4, 0, k.help);
  Add_Single_Button_to_PS(x2 - 50, y2 - 34, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  int previous = choice;
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == 1 || code == 2 || code <= 0) break;
    if (code == 3) {
      if (choice < 0 || choice >= static_cast<int>(checks.size()) ||
          !allows(checks[choice], k.lkom)) {
        message(k.refused);
        choice = previous;
        Change_Activity_PS(list, 1);  // shows the restored choice
      }
      previous = choice;
    }
  }
  m.x = (x1 + x2) / 2 + moved_x;
  m.y = (y1 + y2) / 2 + moved_y;
  Undefine_Prop_Sheet();
  if (code != 1 || choice < 0 || choice >= static_cast<int>(checks.size())) return;
  // Name brackets and line marks would break the text blocks the name is written into.
  Clean_Typed_Name(name);
  const int number = static_cast<int>(nr);
  if (k.lkom)
    make_lkom(checks[choice], number, Trim_Blanks(name));
  else
    make_extr(checks[choice], number, Trim_Blanks(name));
}

// Deletes a rule, collective or generation rule whose page is shown; its neighbour's page
// follows, else its check's (the hint page when the check has no item in the tree).
template <class T>
void delete_member(T* object, void (*hide)(), void (*free_object)(T*), void (*show)(T*)) {
  Nchw* owner = object->nchw;
  T* next = object->next != nullptr ? object->next : object->prev;
  hide();
  free_object(object);
  Build_Nchw_Tree(0);
  if (next != nullptr) {
    show_in_tree(next->tree_item);
    show(next);
  } else if (owner != nullptr && owner->tree_item != nullptr) {
    show_in_tree(owner->tree_item);
    Show_Nchw_Page(owner);
  } else {
    Show_Hint_Page();
  }
}

}  // namespace

void Edit_Nchw_Options() {
  Nchw* check = Nchw_Page;
  if (check == nullptr || check->typ == nullptr || check->typ->n_buttons <= 0) return;
  const NchwTyp* t = check->typ;
  const int n = std::min(t->n_buttons, kNchwOptions);
  int values[kNchwOptions];
  std::copy(check->options, check->options + kNchwOptions, values);
  int handle[kNchwOptions] = {}, active[kNchwOptions] = {};
  const int w = std::max(t->sheet_width, 170), h = std::max(t->sheet_height, 90);
  int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nachweisoptionen", 2 * kNchwOptions + 4, 1);
  Set_Windows_Break_Button(kOptionsCancel);
  // The value a button stands for: a check box its own, an alternative its group's.
  const auto value_of = [&](int slot) {
    return t->IndivNachweisPropsButtons[slot].kind == 2 ? values[first_of_group(t, slot)]
                                                         : values[slot];
  };
  int y = y1 + 46;
  for (int i = 0; i < n; ++i) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[i];
    y += b.dy;
    const int x = x1 + b.x + 15;
    active[i] = 1;
    if (b.dep_id != 0) {
      const int dep = slot_of_id(t, n, b.dep_id);
      active[i] = dep >= 0 && value_of(dep) == 0 ? -1 : 1;
    }
    if (b.kind == 1) {
      handle[i] = Add_Logical_Button_to_PS(x, y, active[i], kButtonCode + i, &values[i], nullptr,
                                           nullptr);
    } else if (b.kind == 2) {
      handle[i] = Add_Alternativ_Button_to_PS(x, y, active[i], kButtonCode + i,
                                              &values[first_of_group(t, i)], b.value);
    } else if (b.kind == 3) {
      Draw_Funny_Text_to_PS(x, y + 10, b.label, b.value | 0x1000, 0);
    }
    if (handle[i] > 0) Add_Aligned_Connected_Text_to_Button_of_PS(handle[i], x + 20, y + 12, b.label, 1);
    y += 19;
  }
  Add_Single_Button_to_PS(x1 + 10, y2 - 34, 1, kOptionsCancel, "abbrechen", nullptr, 0);
  Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 1, kOptionsHelp, 0, t->help);
  Add_Single_Button_to_PS(x2 - 50, y2 - 34, 1, kOptionsOk, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == kOptionsOk || code == kOptionsCancel || code <= 0) break;
    const int j = code - kButtonCode;
    if (j < 0 || j >= n) continue;
    const int id = t->IndivNachweisPropsButtons[j].id;
    for (int i = 0; i < n; ++i)
      if (handle[i] > 0 && t->IndivNachweisPropsButtons[i].dep_id == id)
        active[i] = value_of(j) != 0 ? 1 : -1;
    // A chain follows: what an inactive or switched-off button enables goes inactive too.
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = 0; i < n; ++i) {
        const int dep_id = t->IndivNachweisPropsButtons[i].dep_id;
        if (handle[i] <= 0 || dep_id == 0) continue;
        const int dep = slot_of_id(t, n, dep_id);
        if (dep < 0) continue;
        const int want = active[dep] != 1 || value_of(dep) == 0 ? -1 : 1;
        if (want != active[i]) {
          active[i] = want;
          changed = true;
        }
      }
    }
    for (int i = 0; i < n; ++i)
      if (handle[i] > 0) Change_Activity_PS(handle[i], active[i]);
  }
  Undefine_Prop_Sheet();
  if (code != kOptionsOk) return;
  for (int i = 0; i < n; ++i) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[i];
    if (b.kind == 1) check->options[i] = values[i];
    if (b.kind == 2 && first_of_group(t, i) == i) check->options[i] = values[i];
  }
  Draw_Nchw_Description();
}

void New_Lkom_Sheet() {
  new_object_sheet({true, "ein neues Lastkollektiv hinzufügen"_cp, "Lastkollektiv %.0f",
                    "XNCHW_NEWLKOM",
                    {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                     "Lastkollektiv zugeordnet werden kann."},
                    {"Dem soeben ausgewählten Nachweis"_cp, "kann im aktuellen Rechenmodus",
                     "kein Lastkollektiv zugeordnet werden!"},
                    &lkom_centre});
}

void New_Extr_Sheet() {
  new_object_sheet({false, "eine neue Extremierung hinzufügen"_cp, "Extremierung %.0f",
                    "XNCHW_NEWEXTR",
                    {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                     "Extremierung zugeordnet werden kann."},
                    {"Dem soeben ausgewählten Nachweis"_cp, "kann im aktuellen Rechenmodus",
                     "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
                    &extr_centre});
}

void Delete_Current_Object() {
  const char* question = Extr_Page != nullptr      ? "aktuelle Extremalbildungsvorschrift löschen?"_cp
                         : Lkom_Page != nullptr    ? "aktuelles Lastkollektiv löschen?"_cp
                         : LkomGen_Page != nullptr ? "aktuelle Lastkollektiv-Generierungsvorschrift löschen?"_cp
                         : Nchw_Page != nullptr    ? "aktuellen Nachweis löschen?"_cp
                                                   : nullptr;
  if (question == nullptr) return;
  Init_Message();
  Fill_Message(question);
  if (!Answer_is_Yes(1)) return;
  Clear_Nchw_Tree(0);
  if (Extr_Page != nullptr) {
    delete_member(Extr_Page, Hide_Extr_Page, Free_Extr, Show_Extr_Page);
  } else if (Lkom_Page != nullptr) {
    delete_member(Lkom_Page, Hide_Lkom_Page, Free_Lkom, Show_Lkom_Page);
  } else if (LkomGen_Page != nullptr) {
    delete_member(LkomGen_Page, Hide_LkomGen_Page, Free_LkomGen, Show_LkomGen_Page);
  } else {
    Nchw* c = Nchw_Page;
    Nchw* next = c->next != nullptr ? c->next : c->prev;
    Hide_Nchw_Page();
    Free_Nchw(c);
    Build_Nchw_Tree(0);
    if (next != nullptr) {
      show_in_tree(next->tree_item);
      Show_Nchw_Page(next);
    } else {
      Show_Hint_Page();
    }
  }
  Redraw_Nchw_Tree();
}

namespace {

constexpr int kNewNchwOk = 11, kNewNchwCancel = 12, kNewNchwTypeList = 1, kNewNchwTakeName = 2;

// The sheet for a catalogue without a complete structure chapter: the type list filtered
// by the editor's type filter, number and name. False on cancel.
bool new_nchw_sheet(NchwTyp** typ, double* nr, char* name, int name_size) {
  std::vector<NchwTyp*> types;
  for (NchwTyp* t = Nw_Katalog; t != nullptr; t = t->next)
    if (Nchw_Editor_Filter == nullptr || Nchw_Editor_Filter(t->id) != 0) types.push_back(t);
  Centre& m = nchw_centre;
  if (m.x < 0) {
    m.x = NPIXEL_X / 2;
    m.y = NPIXEL_Y / 2;
  }
  int x1 = m.x - 172, y1 = m.y - 184, x2 = m.x + 171, y2 = m.y + 184;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen"_cp, 20, 1);
  Set_Windows_Break_Button(kNewNchwCancel);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 45, "Zuordnung zum Nachweistyp", kLabelFont, 0);
  int choice = 0;
  const int list = Add_Stringlist_to_PS(x1 + 10, y1 + 52, 1, kNewNchwTypeList, 38, 5, 0, &choice);
  for (NchwTyp* t : types)
    Fill_Stringlist_of_PS(list, Nearest_Color_Index(t->extra[0], t->extra[1], t->extra[2]),
                          Trim_Blanks(t->name));
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 148, "Nummer und Bezeichung des neuen Nachweises",
                        kLabelFont, 0);
  Add_Float_to_PS(x1 + 10, y1 + 156, 4, 1, 0, nr, "%4.0f");
  const int name_field = Add_Text_to_PS(x1 + 60, y1 + 156, 30, 1, 0, name, name_size);
  Set_Comment_to_Button_PS(
      Add_Single_Button_to_PS(x2 - 34, y1 + 152, 1, kNewNchwTakeName, nullptr,
                              SYMBOLIC_OK_RASTER, 0),
      "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen"_cp);
  Add_Single_Button_to_PS(x1 + 10, y2 - 34, 1, kNewNchwCancel, "abbrechen", nullptr, 0);
  Add_Help_to_PS(x1 + 160, y2 - 34, 1, 0, 0, "XNCHW_NEWNCHW");
  Add_Single_Button_to_PS(x2 - 50, y2 - 34, 1, kNewNchwOk, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  const auto selected = [&]() -> NchwTyp* {
    if (choice >= 0 && choice < static_cast<int>(types.size())) return types[choice];
    return Nw_Katalog;
  };
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == kNewNchwOk || code == kNewNchwCancel || code <= 0) break;
    if (code == kNewNchwTypeList) {
      Draw_NchwTyp_Description(x1 + 10, y1 + 182, x2 - 10, y2 - 42, choice);
    } else if (code == kNewNchwTakeName && selected() != nullptr) {
      std::snprintf(name, name_size, "%-*s", name_size - 1, selected()->name);
      Change_Activity_PS(name_field, 1);  // shows the new text
    }
  }
  m.x = (x1 + x2) / 2 + moved_x;
  m.y = (y1 + y2) / 2 + moved_y;
  Undefine_Prop_Sheet();
  *typ = selected();
  return code == kNewNchwOk && *typ != nullptr;
}

// "Standardkombination": the standard factors of the check's type.
void add_standard_extr(Nchw* check) {
  Extr* e = Create_Extr(check);
  if (e == nullptr) return;
  std::snprintf(e->name, sizeof e->name, "%-*s", kExtrNameLength, "Standardkombination");
  e->nr = 1;
  e->origin = 1;
  e->auto_kind = 0;
  int count = 0, rule = 0, by_load_case = 0, kind = 0, komb = 0;
  e->rows = Get_Nchw_Factors(check, &count, &rule, &by_load_case, &kind, &komb);
  e->n_rows = static_cast<int>(e->rows.size());
  e->rule = e->rule2 = rule;
  e->basis = e->basis2 = by_load_case;
  e->kind = e->kind2 = kind;
  e->komb = e->komb2 = komb;
  e->norm = e->norm2 = 0;
  check->n_extr = 1;
}

}  // namespace

int New_Nchw() {
  double nr = 1;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) nr = std::max(nr, c->nr + 1.0);
  char name[kNchwNameLength + 1];
  std::snprintf(name, sizeof name, "%-30s", "");
  NchwTyp* typ = nullptr;
  if (Nw_Struktur_Ok) {
    typ = Select_Nchw_Typ();
    if (typ == nullptr) return 0;
  } else if (!new_nchw_sheet(&typ, &nr, name, sizeof name)) {
    return 0;
  }
  Nchw* check = Create_Nchw();
  if (check == nullptr) return 0;
  // Name brackets and line marks would break the text blocks the name is written into.
  Clean_Typed_Name(name);
  std::snprintf(check->name, sizeof check->name, "%-*s", kNchwNameLength,
                Trim_Blanks(name)[0] != '\0' ? name : typ->name);
  if (nr < 1) {
    message({"Nachweisnummer muß"_cp, "größer als 0 sein!"_cp});
    nr = 1;
  }
  check->nr = static_cast<int>(nr);
  check->typ = typ;
  for (int i = 0; i < kNchwOptions && i < kNchwButtonSlots; ++i)
    check->options[i] = typ->IndivNachweisPropsButtons[i].default_value;
  check->flags = 1;
  for (int i = 0; i < kNchwMaxScopes; ++i) check->scope[i] = typ->scope_default[i];
  check->tree_style = 2;
  Clear_Nchw_Tree(0);
  Sort_Nchw_By_Nr();
  if ((typ->extr_modes >> Nchw_Calc_Mode) & 1u) {
    if (Nchw_Has_Auto_Extr(check))
      Create_Auto_Extr(check);
    else
      add_standard_extr(check);
  } else if (Nchw_Auto_LkomGen) {
    if (LkomGen* rule = Create_Standard_LkomGen(check)) {
      check->n_lkomgen = 1;
      Run_Nchw_LkomGen(check, rule);
    }
  }
  rebuild_tree();
  show_in_tree(check->tree_item);
  Show_Nchw_Page(check);
  return 1;
}

void Draw_NchwTyp_Description(int x0, int y0, int x1, int y1, int index) {
  std::vector<NchwTyp*> types;
  for (NchwTyp* t = Nw_Katalog; t != nullptr; t = t->next)
    if (Nchw_Editor_Filter == nullptr || Nchw_Editor_Filter(t->id) != 0) types.push_back(t);
  pxFgc(GetZEPColor(-1));
  pxRect(x0, y0, x1, y1);
  if (types.empty()) return;
  NchwTyp* t = index >= 0 && index < static_cast<int>(types.size()) ? types[index] : types[0];
  int y = y0 + 14;
  const auto label = [&](const char* s) {
    Pop_RFont(kLabelFont);
    pxFgc(BLACK_CI);
    pxText(x0 + 4, y, s, -1);
    Push_RFont();
    y += 13;
  };
  const auto line = [&](const char* s) {
    Pop_RFont(kFont);
    pxFgc(BLACK_CI);
    pxText(x0 + 14, y, s, -1);
    Push_RFont();
    y += 14;
  };
  char buffer[64];
  label("BEZEICHNUNG:");
  line(Trim_Blanks(t->name));
  line(t->text);
  std::snprintf(buffer, sizeof buffer, "interne Nummer = %d", t->id);
  line(buffer);
  label("MATERIAL:");
  line(NchwTyp_Material_Text(t));
  label("KOMBI-TYPEN:");
  line(NchwTyp_Extr_Text(t));
  line(NchwTyp_Lkom_Text(t));
  label("NACHWEISTYP:");
  if (t->kinds == 1) {
    line("Tragfähigkeitsnachweis"_cp);
  } else if (t->kinds == 3) {
    line("frei wählbar"_cp);
  } else if (t->kinds == 2) {
    line("Gebrauchstauglichkeitsnachweis");
    label("KOMBINATION:");
    static const char* const kKomb[] = {nullptr, "selten", "häufig"_cp, "selten oder häufig"_cp,
                                        "quasiständig"_cp, "selten oder quasiständig"_cp,
                                        "häufig oder quasiständig"_cp, nullptr, "nicht-häufig"_cp};
    if (t->komb_mask < 1 || t->komb_mask > 8 || kKomb[t->komb_mask] == nullptr) t->komb_mask = 7;
    line(t->komb_mask == 7 ? "frei wählbar"_cp : kKomb[t->komb_mask]);
  } else {
    t->kinds = 0;
    line("irelevant");
  }
  label("KOMBI-REGEL:");
  line(t->rules == 1    ? "DIN1055-100"
       : t->rules == 2  ? "Eurocode"
       : t->rules == 4  ? "DIN 18800"
       : t->rules == 8  ? "charakteristisch"
       : t->rules == 16 ? "DIN 1072"
       : t->rules == 32 ? "Brückenbau"_cp
                        : "einstellbar");
  label("OPTIONEN:");
  line(t->n_buttons > 0 ? "einstellbar" : "keine");
  label("RECHENMODUS:");
  line(NchwTyp_Analysis_Text(t));
}
