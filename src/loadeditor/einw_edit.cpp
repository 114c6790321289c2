// The editor's changes to the model (see einw_edit.h): the load-duration class rule, the
// action page's reactions, deletion with its confirmations, renumbering and sorting.
#include "loadeditor/einw_edit.h"

#include <cstdio>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/linked_list.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

// Message-box symbol of warnings.
constexpr int kWarningSymbol = 2;

// The load-duration class by kind and category: the classes of DIN 1052:2008-12 and
// EN 1995-1-1 (2.3.1.2, table 2.2) assigned to the action categories of DIN 1055-100.
// Rows are tried in order; category 0 matches any category.
struct KledRule {
  int kind;
  int category;
  int kled;
  int kled_snow;  // with Schnee_Option set
};
constexpr KledRule kKledRules[] = {
    {1, 0, 0, 0},   // permanent: ständig
    {3, 0, 0, 0},   // liquid pressure, machines
    {5, 0, 0, 0},   // prestress
    {2, 3, 1, 1},   // storage rooms: lang
    {2, 6, 3, 3},   // roof loads: kurz
    {2, 8, 3, 3},   // wind: kurz
    {2, 7, 3, 2},   // snow: kurz, above NN + 1000 m mittel
    {2, 10, 0, 0},  // settlement: ständig
    {2, 0, 2, 2},   // other variable actions: mittel
    {4, 10, 0, 0},  // constraint from settlement: ständig
    {4, 0, 2, 2},   // other constraint: mittel
    {6, 0, 4, 4},   // accidental: sehr kurz
    {7, 0, 4, 4},   // earthquake: sehr kurz
};
constexpr int kKledOther = 2;  // kind 0 or above 7: "mittel"

LastbildDeleteSheet& lastbild_delete_sheet = Loadeditor_State.edit.lastbild_delete_sheet;

void show_box(const char* title, int symbol, std::initializer_list<const char*> lines) {
  Init_Message();
  if (title != nullptr) Set_Message_Title(title);
  if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
  for (const char* line : lines) Fill_Message(line);
}

// A delete question with the object it deletes named below its lines, as the tree labels
// it ("3: Wind"): the question is asked about the page shown, and the name says which.
int ask_deleting(const char* title, int symbol, std::initializer_list<const char*> lines,
                 int nr, const char* name) {
  show_box(title, symbol, lines);
  char label[80];
  if (nr > 0) std::snprintf(label, sizeof label, "\"%d: %s\"", nr, Trim_Blanks(name));
  else std::snprintf(label, sizeof label, "\"%s\"", Trim_Blanks(name));
  Fill_Message(" ");
  Fill_Message(label);
  return Answer_is_Yes(0) != 0 ? 1 : 0;
}

void show_special_kind_notice(int kind) {
  const bool quake = kind == 7;
  show_box(nullptr, kWarningSymbol,
           {quake ? "Erdbebenlasten sind der Untersuchung" : "Sonderlasten sind der Untersuchung",
            quake ? "von Erdbeben vorbehalten!" : "von Katastrophenzuständen vorbehalten!"_cp, " ",
            quake ? "Werden Erdbebenlasten bei Lastkollektiven"
                  : "Werden Sonderlasten bei Lastkollektiven",
            "oder Extremalbildungsvorschriften auf-", "geführt, so bewirken sie bei Anwendung"_cp,
            "der neuen Normen automatisch eine",
            quake ? "Erdbebenbemessungssituation!" : "außergewöhnliche Bemessungssituation!"_cp});
  Draw_Message();
}

// The record after, else before the given one.
template <class T>
T* neighbour(const T* record) {
  return record->next != nullptr ? record->next : record->prev;
}

bool delete_einw(Einw* einw) {
  if (!ask_deleting(nullptr, 0, {"aktuelle Einwirkung löschen?"_cp}, einw->nr, einw->name))
    return false;
  Einw_Cur = neighbour(einw);
  Unlink_Einw(einw);
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->einw == einw) {
      l->einw = nullptr;
      l->ordner = nullptr;
    }
  for (Ordner* o = Ordner_Head; o != nullptr;) {
    if (o->einw != einw) {
      o = o->next;
      continue;
    }
    Delete_Ordner_Contents(o);
    Ordner* next = o->next;  // read after the contents went: they may have followed it
    Unlink_Ordner(o);
    Free_Ordner(o);
    o = next;
  }
  Free_Einw(einw);
  return true;
}

bool delete_ordner(Ordner* ordner) {
  if (!ask_deleting(nullptr, kWarningSymbol,
                    {"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner"_cp,
                     "und Lastfälle löschen?"_cp},
                    0, ordner->name))
    return false;
  Delete_Ordner_Contents(ordner);
  Ordner_Cur = neighbour(ordner);
  if (Ordner_Cur == nullptr) Einw_Cur = ordner->einw;
  Unlink_Ordner(ordner);
  Free_Ordner(ordner);
  return true;
}

bool delete_lastf(Lastf* lastf) {
  if (!Confirm_Delete_Lastf()) return false;
  Lastf_Cur = neighbour(lastf);
  if (Lastf_Cur == nullptr) Einw_Cur = lastf->einw;
  Unlink_Lastf(lastf);
  Free_Lastf(lastf);
  return true;
}

bool delete_imperf(Imperf* imperf) {
  if (!ask_deleting(nullptr, 0, {"aktuelle Imperfektion löschen?"_cp}, imperf->nr, imperf->name))
    return false;
  Imperf_Cur = neighbour(imperf);
  Unlink_Imperf(imperf);
  Free_Imperf(imperf);
  return true;
}

void delete_unassigned() {
  for (Lastf* l = Lastf_Head; l != nullptr;) {
    Lastf* next = l->next;
    if (l->einw == nullptr) {
      Unlink_Lastf(l);
      Free_Lastf(l);
    }
    l = next;
  }
  Einw_Unassigned_Chosen = 0;
}

// Load-case numbering of one folder's subtree: subfolders first (list order, recursively),
// then the folder's own load cases.
void renumber_ordner(const Ordner* ordner, int& counter, std::unordered_set<const Lastf*>& done) {
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->parent == ordner) renumber_ordner(o, counter, done);
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->ordner == ordner && done.insert(l).second) l->nr = counter++;
}

// Sorts a list into ascending nr by exchanging a record with the first later record of a
// smaller number until none is left. Earlier positions are final once passed (the set of
// later records does not change when two of them swap), so the walk need not restart.
template <class T>
void sort_by_nr(T*& head, T*& tail) {
  std::vector<T*> items;
  for (T* r = head; r != nullptr; r = r->next) items.push_back(r);
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j]->nr < items[i]->nr) {
        std::swap(items[i], items[j]);
        j = i;  // look again from just behind position i
      }
  head = tail = nullptr;
  for (T* r : items) List_Append(r, head, tail);
}

}  // namespace

int Auto_Kled(int kind, int category) {
  for (const KledRule& rule : kKledRules)
    if (rule.kind == kind && (rule.category == 0 || rule.category == category))
      return Schnee_Option ? rule.kled_snow : rule.kled;
  return kKledOther;
}

void Update_Auto_Kled() {
  for (Einw* e = Einw_Head; e != nullptr; e = e->next)
    if (e->kled_auto) e->kled = Auto_Kled(e->kind, e->category);
}

int On_Einw_Kind_Changed(int kind) {
  if (Einw_Cur == nullptr || Einw_Cur->kind == kind) return 0;
  Einw_Cur->kind = kind;
  if (Einw_Mode <= 2 && (kind == 6 || kind == 7)) show_special_kind_notice(kind);
  if (Einw_Cur->kled_auto) Einw_Cur->kled = Auto_Kled(kind, Einw_Cur->category);
  return 1;
}

int On_Einw_Category_Changed(int category) {
  if (Einw_Cur == nullptr || Einw_Cur->category == category) return 0;
  Einw_Cur->category = category;
  Einw_Last_Category = category;
  if (Einw_Cur->kled_auto) Einw_Cur->kled = Auto_Kled(Einw_Cur->kind, category);
  return 1;
}

int On_Einw_Fatigue_Changed(int fatigue) {
  if (Einw_Cur == nullptr) return 0;
  Einw_Cur->fatigue = fatigue;
  return 1;
}

int On_Einw_Kled_Auto_Changed(int kled_auto) {
  if (Einw_Cur == nullptr) return 0;
  Einw_Cur->kled_auto = kled_auto;
  if (kled_auto) Einw_Cur->kled = Auto_Kled(Einw_Cur->kind, Einw_Cur->category);
  return 1;
}

int On_Einw_Kled_Changed(int kled) {
  if (Einw_Cur == nullptr) return 0;
  Einw_Cur->kled = kled;
  return 1;
}

void Show_Fatigue_Help() {
  show_box("Ermüdungsrelevanz nach Eurocode 2"_cp, 0,
           {"Die Festlegung ist nur für den Ermüdungsnachweis"_cp,
            "nach Eurocode 2 (EN 1992-1) relevant!", " ",
            "Aktivieren Sie das Kontrollkästchen, wenn die"_cp,
            "aktuell ausgewählte Einwirkung zu den zyklischen,"_cp,
            "zur Ermüdung führenden Einwirkungen gehört."_cp});
  Draw_Message();
}

void Show_Kled_Help() {
  show_box("Klasse der Lasteinwirkungsdauer", 0,
           {"Die Festlegung ist nur für den Tragfähigkeitsnachweis"_cp,
            "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
            "Ordnen Sie der aktuell ausgewählten Einwirkung die"_cp,
            "Klasse der Lasteinwirkungsdauer (KLED) zu."});
  Draw_Message();
}

void Set_Lastbild_Delete_Sheet(LastbildDeleteSheet sheet) { lastbild_delete_sheet = sheet; }

int Confirm_Delete_Lastf() {
  if (Lastf_Cur == nullptr) return 0;
  const Lastf& l = *Lastf_Cur;
  if (Get_Lastbild_Count_Hook() != nullptr && l.n_lastbilder == 0)
    return ask_deleting("Nachfrage", 0, {"aktuellen Lastfall löschen?"_cp}, l.nr, l.name);
  if (Get_Lastbild_Count_Hook() != nullptr && lastbild_delete_sheet != nullptr)
    return lastbild_delete_sheet(l.n_lastbilder) != 0 ? 1 : 0;
  return ask_deleting("Warnung", kWarningSymbol,
                      {"aktuellen Lastfall löschen?"_cp, " ", "Wenn diesem Lastfall bereits"_cp,
                       "Lastbilder zugeordnet sind,", "werden diese automatisch",
                       "mitgelöscht!"_cp},
                      l.nr, l.name);
}

int Delete_Current_Einw_Object() {
  bool deleted = false;
  if (Einw_Cur != nullptr) {
    deleted = delete_einw(Einw_Cur);
  } else if (Ordner_Cur != nullptr) {
    deleted = delete_ordner(Ordner_Cur);
  } else if (Lastf_Cur != nullptr) {
    deleted = delete_lastf(Lastf_Cur);
  } else if (Imperf_Cur != nullptr) {
    deleted = delete_imperf(Imperf_Cur);
  } else if (Einw_Unassigned_Chosen) {
    delete_unassigned();
    deleted = true;
  }
  if (deleted) Einw_View_Refresh();
  return deleted ? 1 : 0;
}

void Renumber_Einw_Lists(int einw, int lastf, int imperf) {
  if (einw) {
    int n = 1;
    for (Einw* e = Einw_Head; e != nullptr; e = e->next) e->nr = n++;
  }
  if (lastf) {
    int counter = 1;
    std::unordered_set<const Lastf*> done;
    for (const Einw* e = Einw_Head; e != nullptr; e = e->next) {
      for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
        if (o->einw == e && o->parent == nullptr) renumber_ordner(o, counter, done);
      for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
        if (l->einw == e && l->ordner == nullptr && done.insert(l).second) l->nr = counter++;
    }
    for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
      if (l->einw == nullptr && done.insert(l).second) l->nr = counter++;
    // A load case whose folder lies under another action (only a damaged block gives one)
    // still gets a number of its own.
    for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
      if (done.insert(l).second) l->nr = counter++;
  }
  if (imperf) {
    int n = 1;
    for (Imperf* i = Imperf_Head; i != nullptr; i = i->next) i->nr = n++;
  }
  Sort_Lastf_By_Nr();
}

void Sort_Einw_By_Nr() { sort_by_nr(Einw_Head, Einw_Tail); }
void Sort_Lastf_By_Nr() { sort_by_nr(Lastf_Head, Lastf_Tail); }
void Sort_Imperf_By_Nr() { sort_by_nr(Imperf_Head, Imperf_Tail); }
