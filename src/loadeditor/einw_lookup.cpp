// Lookups over the editor's lists (see einw_lookup.h).
#include "loadeditor/einw_lookup.h"

#include <cstdio>

#include "base/text_buffers.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

// Walks the list of a table kind: fn(record, position) answers true to stop.
template <class Fn>
void walk(int kind, Fn fn) {
  int pos = 0;
  if (kind == kLookupLastf) {
    for (Lastf* l = Lastf_Head; l != nullptr; l = l->next, ++pos)
      if (fn(static_cast<void*>(l), l->id, l->nr, pos)) return;
  } else if (kind == kLookupImperf) {
    for (Imperf* m = Imperf_Head; m != nullptr; m = m->next, ++pos)
      if (fn(static_cast<void*>(m), m->id, m->nr, pos)) return;
  }
}

template <class T>
void make_texts(T* r) {
  std::snprintf(r->nr_text, sizeof r->nr_text, "%3d", r->nr);
  std::snprintf(r->label, sizeof r->label, "%d: %s", r->nr, Trim_Blanks(r->name));
}

template <class Fn>
void fill_list(int kind, int list, int active, Fn text_of) {
  Truncate_Stringlist_of_PS(list, 0, Get_Count(kind) + 1);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const auto add = [&](auto* r) {
    make_texts(r);
    Fill_Stringlist_of_PS(list, black, text_of(r));
  };
  if (kind == kLookupLastf)
    for (Lastf* l = Lastf_Head; l != nullptr; l = l->next) add(l);
  else if (kind == kLookupImperf)
    for (Imperf* m = Imperf_Head; m != nullptr; m = m->next) add(m);
  Change_Activity_PS(list, active ? 1 : -1);
}

constexpr const char* kUnknownLabel = " ??? ";

}  // namespace

int Get_Pos_By_Id(int kind, int id) {
  int found = -1;
  walk(kind, [&](void*, int rid, int, int pos) { return rid == id && (found = pos, true); });
  return found;
}

int Get_Id_By_Pos(int kind, int pos) {
  int found = -1;
  walk(kind, [&](void*, int rid, int, int p) { return p == pos && (found = rid, true); });
  return found;
}

int Get_Id_By_Nr(int kind, int nr) {
  int found = 0;
  walk(kind, [&](void*, int rid, int rnr, int) { return rnr == nr && (found = rid, true); });
  return found;
}

int Get_Nr_By_Id(int kind, int id) {
  int found = 0;
  walk(kind, [&](void*, int rid, int rnr, int) { return rid == id && (found = rnr, true); });
  return found;
}

void* Find_By_Id(int kind, int id) {
  void* found = nullptr;
  walk(kind, [&](void* r, int rid, int, int) { return rid == id && (found = r, true); });
  return found;
}

int Get_Count(int kind) {
  return kind == kLookupLastf ? Lastf_Count : kind == kLookupImperf ? Imperf_Count : 0;
}

void Get_Einw_Counts(int* einw, int* lastf, int* imperf) {
  if (einw != nullptr) *einw = Einw_Count;
  if (lastf != nullptr) *lastf = Lastf_Count;
  if (imperf != nullptr) *imperf = Imperf_Count;
}

void Fill_Nr_List(int kind, int list, int active, int with_new) {
  fill_list(kind, list, active, [](auto* r) { return r->nr_text; });
  if (with_new) Fill_Stringlist_of_PS(list, Nearest_RGB_Color(255, 0, 0), "neu");
}

void Fill_Label_List(int kind, int list, int active) {
  fill_list(kind, list, active, [](auto* r) { return r->label; });
}

const char* Get_Lastf_Label(int id, int* type, int* group) {
  Lastf* l = Find_Record_By_Id(Lastf_Head, id);
  if (l == nullptr) return kUnknownLabel;
  make_texts(l);
  const bool in_folder = l->ordner != nullptr;
  if (type != nullptr) *type = in_folder ? l->ordner->kind : l->type;
  if (group != nullptr) *group = in_folder ? l->ordner->bridge_kind : l->group;
  return l->label;
}

const char* Get_Imperf_Label(int id, int* type) {
  Imperf* m = Find_Record_By_Id(Imperf_Head, id);
  if (m == nullptr) return kUnknownLabel;
  make_texts(m);
  if (type != nullptr) *type = m->type;
  return m->label;
}

int Get_Lastf_Info(int id, LastfInfo* info) {
  const Lastf* l = Find_Record_By_Id(Lastf_Head, id);
  if (l == nullptr || info == nullptr) return 0;
  info->nr = l->nr;
  info->type = l->ordner != nullptr ? l->ordner->kind + 1 : l->type;
  info->group = l->ordner != nullptr ? 99 : l->group;
  info->name = l->name;
  if (l->einw != nullptr) {
    info->einw_nr = l->einw->nr;
    info->einw_name = l->einw->name;
    info->einw_kind_text = Get_Einw_Kind_Text(l->einw->kind, l->einw->category);
  } else {
    info->einw_nr = 0;
    info->einw_name = "keine Zuordnung";
    info->einw_kind_text = "wird bei den Nachweisen nicht berücksichtigt"_cp;
  }
  return 1;
}

void* Get_Lastf_App_Data(int id) {
  const Lastf* l = Find_Record_By_Id(Lastf_Head, id);
  return l != nullptr ? l->app_data : nullptr;
}

void* Get_Imperf_App_Data(int id) {
  const Imperf* m = Find_Record_By_Id(Imperf_Head, id);
  return m != nullptr ? m->app_data : nullptr;
}

int Get_Ordner_Pos(const Ordner* ordner) { return ordner != nullptr ? ordner->pos : 0; }

Ordner* Find_Ordner_By_Pos(int pos) {
  if (pos == 0) return nullptr;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->pos == pos) return o;
  return nullptr;
}

int Count_Ordner_Of_Type(int t) {
  int n = 0;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (Ordner_Table_Type(o) == t) ++n;
  return n;
}

int Count_Lastf_In_Ordner_Type(int t) {
  int n = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->ordner != nullptr && Ordner_Table_Type(l->ordner) == t) ++n;
  return n;
}
