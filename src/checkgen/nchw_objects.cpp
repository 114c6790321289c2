// Object tables of the check scopes and the clean-up of selected-object lists (see
// nchw_objects.h).
#include "checkgen/nchw_objects.h"

#include <algorithm>
#include <cstdio>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"

namespace {

constexpr int kListFont = 4096;

NchwObjectTable* table_of(int kind) {
  return kind >= 0 && kind < kNchwObjectKinds ? &Nchw_Objects[kind] : nullptr;
}

}  // namespace

void Alloc_Nchw_Objects(int kind, int count) {
  NchwObjectTable* t = table_of(kind);
  if (t == nullptr) return;
  *t = NchwObjectTable{};
  t->allocated = std::max(count, 0);
  t->objects.reserve(static_cast<std::size_t>(t->allocated));
}

void Add_Nchw_Object(int kind, int nr, const char* name) {
  NchwObjectTable* t = table_of(kind);
  if (t == nullptr || static_cast<int>(t->objects.size()) >= t->allocated) return;
  NchwObject o{nr, 0, ""};
  std::snprintf(o.label, sizeof o.label, "%d: %s", nr, Trim_Blanks(name != nullptr ? name : ""));
  t->objects.push_back(o);
  t->width = std::max(t->width, Get_Text_Width_In_Font(o.label, kListFont));
}

int Nchw_Object_Exists(int nr, int kind) {
  const NchwObjectTable* t = table_of(kind);
  if (t == nullptr) return 0;
  for (const NchwObject& o : t->objects)
    if (o.nr == nr) return 1;
  return 0;
}

std::vector<int> Nchw_Scope_Objects(const Nchw* check, int s) {
  std::vector<int> nrs;
  if (check->scope[s] == 0) {
    if (const NchwObjectTable* t = table_of(check->typ->scope_kind[s]))
      for (const NchwObject& o : t->objects) nrs.push_back(o.nr);
  } else if (check->scope[s] == 2 && !check->scope_list[s].empty()) {
    const std::vector<int>& list = check->scope_list[s];
    const int n = std::clamp(list[0], 0, static_cast<int>(list.size()) - 1);
    nrs.assign(list.begin() + 1, list.begin() + 1 + n);
  }
  return nrs;
}

std::vector<int> Filter_Nchw_Scope_List(std::vector<int> list, int kind) {
  Nchw_Objects_Kind = kind;
  NchwObjectTable* t = table_of(kind);
  if (t == nullptr) return {};
  const int listed = list.empty() ? 0 : std::min(list[0], static_cast<int>(list.size()) - 1);
  int marked = 0;
  for (NchwObject& o : t->objects) {
    o.selected = 0;
    for (int i = 1; i <= listed; ++i)
      if (list[i] == o.nr) o.selected = 1;
    marked += o.selected;
  }
  if (marked == 0) return {};
  std::vector<int> kept;
  kept.reserve(static_cast<std::size_t>(marked) + 1);
  kept.push_back(marked);
  for (const NchwObject& o : t->objects)
    if (o.selected) kept.push_back(o.nr);
  return kept;
}
