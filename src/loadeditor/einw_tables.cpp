// Publication of the load-structure tables and the selection marks (see einw_tables.h).
//
// The group pass keeps each folder's own group number apart from member_group: the last
// step gives every folder its parent's own number, and doing that in place would read
// numbers already overwritten by the same step.
#include "loadeditor/einw_tables.h"

#include <algorithm>
#include <cstdio>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/loadeditor_state.h"

namespace {

// The list font of the selection views.
constexpr int kListFont = 4096;
// Starting above the ten letter groups keeps a folder's number from colliding with a group chosen
// directly for a load case.
constexpr int kFirstFolderGroup = 11;

void (*&redraw_hook)() = Loadeditor_State.tables.redraw_hook;

// Only ever grows the width, so the allocating functions reset it to 0 where a new measurement
// starts.
void widen(int& width, const char* label) {
  width = std::max(width, Get_Text_Width_In_Font(label, kListFont));
}

// Replaces all rows by value-initialised ones: numbers 0, pointers null, labels empty. A negative
// count is treated as 0. Pointers that other tables hold into the old array become invalid, which
// is why the tables are rebuilt in a fixed order.
template <class Row>
void reallocate(std::vector<Row>& rows, int& used, int count) {
  rows.assign(count > 0 ? static_cast<std::size_t>(count) : 0, Row{});
  used = 0;
}

// Hands out the next allocated row and never enlarges the array, because other rows keep pointers
// into it and growth could move the elements. Null means the array is full.
template <class Row>
Row* next_row(std::vector<Row>& rows, int& used) {
  if (used >= static_cast<int>(rows.size())) return nullptr;
  return &rows[used++];
}

// Looks at used rows only: spare rows at the end still carry nr 0 and would otherwise be found for
// that number.
template <class Row>
Row* find_nr(std::vector<Row>& rows, int used, int nr) {
  for (int i = 0; i < used; ++i)
    if (rows[i].nr == nr) return &rows[i];
  return nullptr;
}

// The label holds 30 characters and the terminator; longer text is cut. With nr 12 the prefix "12:
// " leaves 26 characters for the name.
void label_of(char (&label)[31], int nr, const char* name) {
  std::snprintf(label, sizeof label, "%d: %s", nr, Trim_Blanks(name));
}

// Gives the folders their alternative-group numbers and passes them on (see the header).
void group_pass() {
  const int n = Ordner_Rows_Used;
  for (int i = 0; i < n; ++i) {
    OrdnerRow& row = Ordner_Rows[i];
    row.parent = nullptr;
    // On entry parent_group is still a list position, with -1 for none; the last loop turns it
    // into a group number. The pass may therefore run only once per publication, or group numbers
    // would be read as positions.
    if (row.parent_group < 0) continue;
    // The parent is searched by list_pos and not by index, since Add_Ordner_Row can skip a folder
    // and the indexes then no longer match the positions.
    for (int k = 0; k < n; ++k)
      if (k != i && Ordner_Rows[k].list_pos == row.parent_group) {
        row.parent = &Ordner_Rows[k];
        break;
      }
  }
  std::vector<int> own(n, 0);
  int counter = kFirstFolderGroup;
  // Table types 0, 1, 110, 101 give own numbers 0, 11, 12, 0; the counter ends at 13 and the
  // highest group is 12.
  for (int i = 0; i < n; ++i) {
    const int type = Ordner_Rows[i].type;
    if (type == 1 || Is_Alternative_Bridge_Kind(type)) own[i] = counter++;
    Ordner_Rows[i].member_group = own[i];
  }
  Einw_Highest_Group = counter > kFirstFolderGroup ? counter - 1 : 10;
  // The pointer difference recovers the row's index, so the argument must be null or point into
  // Ordner_Rows.
  const auto own_of = [&](const OrdnerRow* row) {
    return row != nullptr ? own[row - Ordner_Rows.data()] : 0;
  };
  // A load case in a folder takes that folder's own number, which is 0 for an additive folder. One
  // without a folder keeps the group set by Add_Lastf_Row.
  for (int i = 0; i < Lastf_Rows_Used; ++i)
    if (Lastf_Rows[i].ordner != nullptr) Lastf_Rows[i].group = own_of(Lastf_Rows[i].ordner);
  // Folders get the number of the folder around them: an additive folder inside alternative folder
  // 11 ends with member_group 11, while load cases directly in it have group 0.
  for (int i = 0; i < n; ++i) {
    OrdnerRow& row = Ordner_Rows[i];
    row.parent_group = own_of(row.parent);
    row.member_group = row.parent_group;
  }
}

// op: 1 set, 0 clear, -1 invert.
void mark_rows(int op) {
  // Inverting yields exactly 0 or 1, whatever nonzero value the mark had.
  const auto apply = [op](int& selected) { selected = op < 0 ? !selected : op; };
  if (Einw_View_Lastf == 1) {
    for (int i = 0; i < Lastf_Rows_Used; ++i) apply(Lastf_Rows[i].selected);
    for (int i = 0; i < Imperf_Rows_Used; ++i) apply(Imperf_Rows[i].selected);
  } else {
    for (int i = 0; i < Einw_Rows_Used; ++i) apply(Einw_Rows[i].selected);
  }
  // Set before the hook runs, so a redraw finds the current column step.
  Set_Einw_Column_X();
  if (redraw_hook != nullptr) redraw_hook();
}

}  // namespace

// Folder and load-case rows point into this array, so both tables have to be filled again after it
// is replaced.
void Alloc_Einw_Rows(int count) {
  reallocate(Einw_Rows, Einw_Rows_Used, count);
  Einw_Rows_Width = 0;
}

void Add_Einw_Row(int nr, const Einw* einw, int kind, int category, int fatigue, int kled,
                  int kled_auto) {
  EinwRow* row = next_row(Einw_Rows, Einw_Rows_Used);
  if (row == nullptr || einw == nullptr) return;
  // next_row has already advanced the counter, hence the - 1 for this row's own index.
  row->row = Einw_Rows_Used - 1;
  row->nr = nr;
  label_of(row->label, nr, einw->name);
  row->kind = kind;
  row->category = category;
  row->fatigue = fatigue;
  row->kled = kled;
  row->kled_auto = kled_auto;
  widen(Einw_Rows_Width, row->label);
}

void Alloc_Ordner_Rows(int count) {
  reallocate(Ordner_Rows, Ordner_Rows_Used, count);
  Ordner_Rows_Width = 0;
}

void Add_Ordner_Row(const Ordner* ordner, int einw_row, int parent_pos, int type, int list_pos) {
  // Checked before a row is taken, so a skipped folder uses up no room, and the pointer stored
  // below refers to a filled action row.
  if (ordner == nullptr || einw_row < 0 || einw_row >= Einw_Rows_Used) return;
  OrdnerRow* row = next_row(Ordner_Rows, Ordner_Rows_Used);
  if (row == nullptr) return;
  row->type = type;
  row->list_pos = list_pos;
  // A list position for now; group_pass replaces it by the group number.
  row->parent_group = parent_pos;
  std::snprintf(row->label, sizeof row->label, "%s", Trim_Blanks(ordner->name));
  row->einw = &Einw_Rows[einw_row];
  widen(Ordner_Rows_Width, row->label);
}

void Alloc_Lastf_Rows(int count) {
  reallocate(Lastf_Rows, Lastf_Rows_Used, count);
  Lastf_Rows_Width = 0;
}

void Add_Lastf_Row(int nr, const Lastf* lastf, int einw_row, int group_code) {
  if (lastf == nullptr || einw_row < 0 || einw_row >= Einw_Rows_Used) return;
  LastfRow* row = next_row(Lastf_Rows, Lastf_Rows_Used);
  if (row == nullptr) return;
  row->nr = nr;
  row->unfavourable = 1;
  label_of(row->label, nr, lastf->name);
  row->einw = &Einw_Rows[einw_row];
  // Code -3 means list_pos 2. When no published folder has that position, ordner stays null and
  // group stays 0.
  if (group_code < 0) {
    for (int i = 0; i < Ordner_Rows_Used; ++i)
      if (Ordner_Rows[i].list_pos == -group_code - 1) {
        row->ordner = &Ordner_Rows[i];
        break;
      }
  } else {
    row->group = group_code;
  }
  widen(Lastf_Rows_Width, row->label);
}

// Shares Lastf_Rows_Width with the load cases, so it has to run after Alloc_Lastf_Rows, which sets
// that width to 0.
void Alloc_Imperf_Rows(int count) {
  reallocate(Imperf_Rows, Imperf_Rows_Used, count);
  widen(Lastf_Rows_Width, "Imperfektionen");
}

void Add_Imperf_Row(int nr, const Imperf* imperf) {
  if (imperf == nullptr) return;
  ImperfRow* row = next_row(Imperf_Rows, Imperf_Rows_Used);
  if (row == nullptr) return;
  row->nr = nr;
  // Imperfection 4 is labelled "-4: ..." and so differs from load case 4, while nr itself stays
  // positive.
  label_of(row->label, -nr, imperf->name);
  widen(Lastf_Rows_Width, row->label);
}

// The order matters: actions before the folders and load cases that point to them, folders before
// the load cases that look them up, and the group pass when all rows are in place.
void Publish_Einw_Tables(int only_with_pictures) {
  Update_Lastbild_Counts();
  Alloc_Einw_Rows(Einw_Count);
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) {
    // Kinds 1 to 5 pass unchanged, 6 becomes 99 and anything higher 100.
    const int kind = e->kind < 6 ? e->kind : e->kind == 6 ? 99 : 100;
    Add_Einw_Row(e->nr, e, kind, e->category - 1, e->fatigue, e->kled, e->kled_auto);
  }
  // Must precede both loops below: list_pos, the parent position and the load-case codes are all
  // derived from pos.
  Number_Ordner_Positions();
  Alloc_Ordner_Rows(Ordner_Count);
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    Add_Ordner_Row(o, Einw_Position(o->einw), o->parent != nullptr ? o->parent->pos - 1 : -1,
                   Ordner_Table_Type(o), o->pos - 1);
  Alloc_Lastf_Rows(Lastf_Count);
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    // Load cases without an action are left out, as are filtered ones, so fewer rows may be used
    // than were allocated.
    if (l->einw == nullptr || (only_with_pictures && l->n_lastbilder == 0)) continue;
    // A folder takes precedence over the load case's own group: pos 3 gives code -3. Without a
    // folder, only type 2 passes its group on.
    const int code = l->ordner != nullptr ? -l->ordner->pos : l->type == 2 ? l->group : 0;
    Add_Lastf_Row(l->nr, l, Einw_Position(l->einw), code);
  }
  Alloc_Imperf_Rows(Imperf_Count);
  for (const Imperf* i = Imperf_Head; i != nullptr; i = i->next) Add_Imperf_Row(i->nr, i);
  group_pass();
}

EinwRow* Find_EinwRow(int nr) { return find_nr(Einw_Rows, Einw_Rows_Used, nr); }
LastfRow* Find_LastfRow(int nr) { return find_nr(Lastf_Rows, Lastf_Rows_Used, nr); }
ImperfRow* Find_ImperfRow(int nr) { return find_nr(Imperf_Rows, Imperf_Rows_Used, nr); }

void Set_Einw_Column_X() {
  // With a load-case width of 200 the step is 240 in mode 1 and 230 in mode 0. The action view
  // also uses the load-case width once its mode is above 0.
  if (Einw_View_Lastf == 1)
    Einw_Column_X = Lastf_Rows_Width + (Einw_View_Mode > 0 ? 40 : 30);
  else
    Einw_Column_X = Einw_View_Mode <= 0 ? Einw_Rows_Width + 30 : Lastf_Rows_Width + 40;
}

void Select_All_Rows() { mark_rows(1); }
void Select_No_Rows() { mark_rows(0); }
void Invert_Row_Selection() { mark_rows(-1); }

void Set_Lastf_Selection_Redraw_Hook(void (*hook)()) { redraw_hook = hook; }
