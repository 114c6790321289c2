// The editor's four lists: creation, unlinking, freeing, folder walks, selection identities,
// hooks and the application entry points (see einw_model.h).
//
// Records are allocated singly with nothrow new, so a failed allocation shows the editor's
// own message instead of ending the program. Folder walks recurse along parent links, which
// never form a cycle (the block reader drops any link that would close one).
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/loadeditor_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/fatal_exit.h"
#include "base/linked_list.h"
#include "base/text_block.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"

namespace {

void* no_data() { return nullptr; }
void free_data(void* data) { std::free(data); }
void nothing() {}

}  // namespace

const EinwAppHooks kDefaultEinwAppHooks = {no_data, free_data, no_data, free_data, nothing};
const EinwViewHooks kDefaultEinwViewHooks = {nothing, nothing};

namespace {

EinwAppHooks& app_hooks = Loadeditor_State.model.app_hooks;
EinwViewHooks& view_hooks = Loadeditor_State.model.view_hooks;
LastbildCountHook& lastbild_count_hook = Loadeditor_State.model.lastbild_count_hook;
int (*&nchw_count_hook)() = Loadeditor_State.model.nchw_count_hook;
int& einw_sel_id = Loadeditor_State.model.einw_sel_id;
int& lastf_sel_id = Loadeditor_State.model.lastf_sel_id;
int& imperf_sel_id = Loadeditor_State.model.imperf_sel_id;
std::vector<EinwChoice>& choice_list = Loadeditor_State.model.choice_list;

template <class T>
void append(T* record, T*& head, T*& tail, int& count) {
  List_Append(record, head, tail);
  ++count;
}

// A record that is not in the list (no predecessor, yet not the head) is left alone.
template <class T>
void unlink(T* record, T*& head, T*& tail, int& count) {
  if (record == nullptr || (record->prev == nullptr && head != record)) return;
  List_Unlink(record, head, tail);
  --count;
}

template <class T>
T* allocate(int what) {
  T* record = new (std::nothrow) T{};
  if (record == nullptr) Show_Create_Failure(what);
  return record;
}

}  // namespace

void Show_Create_Failure(int what) {
  static const char* const lines[] = {
      "Einwirkung kann nicht erzeugt werden", "Ordner kann nicht erzeugt werden",
      "Lastfall kann nicht erzeugt werden", "Imperfektion kann nicht erzeugt werden"};
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message("Sorry");
  Fill_Message(lines[what < 0 || what > 3 ? 0 : what]);
  Draw_Message();
}

void Set_Padded_Name(char* field, int length, const char* name) {
  int n = 0;
  if (name != nullptr)
    for (; n < length && name[n] != '\0'; ++n) field[n] = name[n];
  for (; n < length; ++n) field[n] = ' ';
  field[length] = '\0';
}

Einw* Create_Einw() {
  const bool first = Einw_Count == 0;
  Einw* einw = allocate<Einw>(0);
  if (einw == nullptr) return nullptr;
  einw->fatigue = 1;
  einw->kled_auto = 1;
  einw->kled = first ? 0 : 2;
  append(einw, Einw_Head, Einw_Tail, Einw_Count);
  return einw;
}

Ordner* Create_Ordner() {
  Ordner* ordner = allocate<Ordner>(1);
  if (ordner != nullptr) append(ordner, Ordner_Head, Ordner_Tail, Ordner_Count);
  return ordner;
}

Lastf* Create_Lastf() {
  Lastf* lastf = allocate<Lastf>(2);
  if (lastf == nullptr) return nullptr;
  lastf->app_data = app_hooks.new_lastf_data();
  append(lastf, Lastf_Head, Lastf_Tail, Lastf_Count);
  return lastf;
}

Imperf* Create_Imperf() {
  Imperf* imperf = allocate<Imperf>(3);
  if (imperf == nullptr) return nullptr;
  imperf->app_data = app_hooks.new_imperf_data();
  append(imperf, Imperf_Head, Imperf_Tail, Imperf_Count);
  return imperf;
}

void Unlink_Einw(Einw* einw) { unlink(einw, Einw_Head, Einw_Tail, Einw_Count); }
void Unlink_Ordner(Ordner* ordner) { unlink(ordner, Ordner_Head, Ordner_Tail, Ordner_Count); }
void Unlink_Lastf(Lastf* lastf) { unlink(lastf, Lastf_Head, Lastf_Tail, Lastf_Count); }
void Unlink_Imperf(Imperf* imperf) { unlink(imperf, Imperf_Head, Imperf_Tail, Imperf_Count); }

void Free_Einw(Einw* einw) {
  if (einw == nullptr) return;
  Free_Text_Block(einw->text);
  delete einw;
}

void Free_Ordner(Ordner* ordner) {
  if (ordner == nullptr) return;
  Free_Text_Block(ordner->text);
  delete ordner;
}

void Free_Lastf(Lastf* lastf) {
  if (lastf == nullptr) return;
  if (lastf->app_data != nullptr) app_hooks.free_lastf_data(lastf->app_data);
  Free_Text_Block(lastf->text);
  delete lastf;
}

void Free_Imperf(Imperf* imperf) {
  if (imperf == nullptr) return;
  if (imperf->app_data != nullptr) app_hooks.free_imperf_data(imperf->app_data);
  Free_Text_Block(imperf->text);
  delete imperf;
}

void Free_All_Einw() {
  Clear_Einw_Tree(0);
  view_hooks.clear_tree();
  while (Einw_Head != nullptr) {
    Einw* e = Einw_Head;
    Unlink_Einw(e);
    Free_Einw(e);
  }
  while (Ordner_Head != nullptr) {
    Ordner* o = Ordner_Head;
    Unlink_Ordner(o);
    Free_Ordner(o);
  }
  while (Lastf_Head != nullptr) {
    Lastf* l = Lastf_Head;
    Unlink_Lastf(l);
    Free_Lastf(l);
  }
  while (Imperf_Head != nullptr) {
    Imperf* i = Imperf_Head;
    Unlink_Imperf(i);
    Free_Imperf(i);
  }
  Einw_Last_Id = Lastf_Last_Id = Imperf_Last_Id = 0;
  Einw_Cur = nullptr;
  Ordner_Cur = nullptr;
  Lastf_Cur = nullptr;
  Imperf_Cur = nullptr;
}

void Delete_Ordner_Contents(Ordner* ordner) {
  if (ordner == nullptr) return;
  for (Ordner* o = Ordner_Head; o != nullptr;) {
    Ordner* next = o->next;
    if (o->parent == ordner) {
      Delete_Ordner_Contents(o);
      next = o->next;  // the walk above may have removed the record that followed
      Unlink_Ordner(o);
      Free_Ordner(o);
    }
    o = next;
  }
  for (Lastf* l = Lastf_Head; l != nullptr;) {
    Lastf* next = l->next;
    if (l->ordner == ordner) {
      Unlink_Lastf(l);
      Free_Lastf(l);
    }
    l = next;
  }
}

void Propagate_Ordner_Einw(Ordner* ordner) {
  if (ordner == nullptr) return;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->parent == ordner) {
      o->einw = ordner->einw;
      Propagate_Ordner_Einw(o);
    }
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->ordner == ordner) l->einw = ordner->einw;
}

int Einw_Position(const Einw* einw) {
  int pos = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next, ++pos)
    if (e == einw) return pos;
  return -1;
}

int Ordner_Position(const Ordner* ordner) {
  int pos = 1;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next, ++pos)
    if (o == ordner) return pos;
  return 0;
}

Einw* Einw_At_Position(int pos) {
  Einw* e = pos >= 0 ? Einw_Head : nullptr;
  for (; e != nullptr && pos > 0; --pos) e = e->next;
  return e;
}

Ordner* Ordner_At_Position(int pos) {
  Ordner* o = pos >= 1 ? Ordner_Head : nullptr;
  for (; o != nullptr && pos > 1; --pos) o = o->next;
  return o;
}

void Number_Ordner_Positions() {
  int pos = 1;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next) o->pos = pos++;
}

void Replace_Apostrophes(char* text) {
  if (text == nullptr) return;
  for (; *text != '\0'; ++text)
    if (*text == '\'') *text = '`';
}

int Set_Einw_Sel_Id(int id) {
  const int old = einw_sel_id;
  einw_sel_id = id;
  return old;
}
int Set_Lastf_Sel_Id(int id) {
  const int old = lastf_sel_id;
  lastf_sel_id = id;
  return old;
}
int Set_Imperf_Sel_Id(int id) {
  const int old = imperf_sel_id;
  imperf_sel_id = id;
  return old;
}
int Get_Einw_Sel_Id() { return einw_sel_id; }
int Get_Lastf_Sel_Id() { return lastf_sel_id; }
int Get_Imperf_Sel_Id() { return imperf_sel_id; }

void Set_Einw_App_Hooks(const EinwAppHooks* hooks) {
  app_hooks = hooks != nullptr ? *hooks : kDefaultEinwAppHooks;
  if (app_hooks.new_lastf_data == nullptr) app_hooks.new_lastf_data = no_data;
  if (app_hooks.free_lastf_data == nullptr) app_hooks.free_lastf_data = free_data;
  if (app_hooks.new_imperf_data == nullptr) app_hooks.new_imperf_data = no_data;
  if (app_hooks.free_imperf_data == nullptr) app_hooks.free_imperf_data = free_data;
  if (app_hooks.no_block == nullptr) app_hooks.no_block = nothing;
}

const EinwAppHooks& Einw_App_Hooks() { return app_hooks; }

void Set_Einw_View_Hooks(const EinwViewHooks* hooks) {
  view_hooks = hooks != nullptr ? *hooks : kDefaultEinwViewHooks;
  if (view_hooks.clear_tree == nullptr) view_hooks.clear_tree = nothing;
  if (view_hooks.refresh == nullptr) view_hooks.refresh = nothing;
}

void Einw_View_Refresh() { view_hooks.refresh(); }

void Set_Lastbild_Count_Hook(LastbildCountHook hook) { lastbild_count_hook = hook; }
LastbildCountHook Get_Lastbild_Count_Hook() { return lastbild_count_hook; }

void Set_Nchw_Count_Hook(int (*hook)()) { nchw_count_hook = hook; }
int Einw_Nchw_Count() { return nchw_count_hook != nullptr ? nchw_count_hook() : 0; }

void Update_Lastbild_Counts() {
  if (lastbild_count_hook == nullptr) return;
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    l->n_lastbilder = lastbild_count_hook(l->id);
}

const std::vector<EinwChoice>& Make_Einw_Choice_List(int with_none) {
  choice_list.clear();
  const int black = Nearest_RGB_Color(0, 0, 0);
  for (Einw* e = Einw_Head; e != nullptr; e = e->next) choice_list.push_back({black, e});
  if (with_none) choice_list.push_back({Nearest_RGB_Color(200, 0, 0), nullptr});
  return choice_list;
}

int Add_Lastf_From_App(int einw_pos, const char* name, int n_lastbilder) {
  int highest = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->nr > highest) highest = l->nr;
  Lastf* lastf = Create_Lastf();
  // The application has no way to go on without the load case it asked for.
  if (lastf == nullptr) Fatal_Exit(1);
  lastf->id = ++Lastf_Last_Id;
  lastf->nr = highest + 1;
  Set_Padded_Name(lastf->name, kEinwNameLength, name);
  lastf->app_mark = 1;
  lastf->type = 1;
  lastf->group = 1;
  lastf->n_lastbilder = n_lastbilder;
  lastf->einw = Einw_At_Position(einw_pos);
  return lastf->id;
}

int Remove_Lastf_From_App(int id, int mode) {
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->id != id) continue;
    if (mode == 1) {
      l->app_mark = 0;
    } else {
      if (Lastf_Cur == l) Lastf_Cur = nullptr;
      Unlink_Lastf(l);
      Free_Lastf(l);
    }
    return 1;
  }
  return 0;
}

int Mark_Lastf_From_App(int id) {
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->id == id) {
      l->app_mark = 1;
      return 1;
    }
  return 0;
}
