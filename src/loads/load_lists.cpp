// List operations and lookups of the load model, and the combination kinds of load cases
// (one of which asks the check that holds a collective entry).
//
// Every list is a PtrArr of records that begin with a ZEPParamHead; the ParamList_
// operations work on any such list (the check model builds its lists on them too), and the
// typed operations of actions, load cases, groups and load pictures forward to them with the
// owner's embedded list. Lookups answer the first match in list order; sorting puts null
// items last and does not keep the order of equal keys. No module state.
#include <algorithm>
#include <cstring>
#include <utility>

#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

const ZEPParamHead* head_of(const void* item) { return static_cast<const ZEPParamHead*>(item); }

PtrArr* actions(Einwirkungsgruppe* set) { return set != nullptr ? &set->actions : nullptr; }
const PtrArr* actions(const Einwirkungsgruppe* set) {
  return set != nullptr ? &set->actions : nullptr;
}
PtrArr* cases(Einwirkung* action) { return action != nullptr ? &action->cases : nullptr; }
const PtrArr* cases(const Einwirkung* action) {
  return action != nullptr ? &action->cases : nullptr;
}
PtrArr* groups(Einwirkung* action) { return action != nullptr ? &action->groups : nullptr; }
const PtrArr* groups(const Einwirkung* action) {
  return action != nullptr ? &action->groups : nullptr;
}
PtrArr* pictures(Lastfall* lastfall) { return lastfall != nullptr ? &lastfall->pictures : nullptr; }
const PtrArr* pictures(const Lastfall* lastfall) {
  return lastfall != nullptr ? &lastfall->pictures : nullptr;
}

bool is_imperfektion_id(int32_t id) { return id > kImperfektionBase; }

// Visits the load cases of all actions in flat order until `visit` answers true; returns the
// flat index of that load case, or -1.
template <typename Visit>
int32_t walk_flat(const Einwirkungsgruppe* set, Visit visit) {
  int32_t flat = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) {
    const Einwirkung* action = Get_Einwirkung(set, a);
    for (int32_t i = 0; i < Count_Lastfall(action); ++i, ++flat)
      if (visit(Get_Lastfall(action, i))) return flat;
  }
  return -1;
}

}  // namespace

// --- Bare lists ---------------------------------------------------------------------------

int Has_Id(const void* item, const void* key) {
  return item != nullptr && head_of(item)->id == *static_cast<const int32_t*>(key);
}

int Has_Number(const void* item, const void* key) {
  return item != nullptr && head_of(item)->number == *static_cast<const int32_t*>(key);
}

int Has_Name(const void* item, const void* key) {
  return item != nullptr && key != nullptr && head_of(item)->name != nullptr &&
         std::strcmp(head_of(item)->name, static_cast<const char*>(key)) == 0;
}

int Is_Same_Object(const void* item, const void* key) { return item != nullptr && item == key; }

int Compare_By_Id(const void* a, const void* b) {
  const int32_t x = head_of(a)->id;
  const int32_t y = head_of(b)->id;
  return (x > y) - (x < y);
}

int Compare_By_Number(const void* a, const void* b) {
  const int32_t x = head_of(a)->number;
  const int32_t y = head_of(b)->number;
  return (x > y) - (x < y);
}

int ParamList_Append(PtrArr* list, void* item) {
  if (list == nullptr || item == nullptr) return 0;
  const int32_t at = list->count;
  return PtrArr_Insert(list, at, item) != nullptr && PtrArr_Get(list, at) == item ? 1 : 0;
}

void* ParamList_Remove(PtrArr* list, int32_t index) { return PtrArr_Remove(list, index); }

int32_t ParamList_Count(const PtrArr* list) { return PtrArr_Count(list); }

int32_t ParamList_Index_Of(const PtrArr* list, const void* item) {
  int32_t index = -1;
  return PtrArr_Find(list, item, Is_Same_Object, &index) != nullptr ? index : -1;
}

void* ParamList_Get(const PtrArr* list, int32_t index) { return PtrArr_Get(list, index); }

int ParamList_Insert(PtrArr* list, int32_t index, void* item) {
  if (list == nullptr || item == nullptr || index < 0 || index > list->count) return 0;
  return PtrArr_Insert(list, index, item) != nullptr ? 1 : 0;
}

int ParamList_Swap(PtrArr* list, int32_t a, int32_t b) {
  const int32_t count = PtrArr_Count(list);
  if (a < 0 || b < 0 || a >= count || b >= count) return 0;
  std::swap(list->items[a], list->items[b]);
  return 1;
}

void* ParamList_Find_Id(const PtrArr* list, int32_t id) {
  return PtrArr_Find(list, &id, Has_Id, nullptr);
}

void* ParamList_Find_Number(const PtrArr* list, int32_t number) {
  return PtrArr_Find(list, &number, Has_Number, nullptr);
}

void* ParamList_Find_Name(const PtrArr* list, const char* name) {
  return name != nullptr ? PtrArr_Find(list, name, Has_Name, nullptr) : nullptr;
}

void ParamList_Sort_By_Id(PtrArr* list) { PtrArr_Sort(list, Compare_By_Id); }

void ParamList_Sort_By_Number(PtrArr* list) { PtrArr_Sort(list, Compare_By_Number); }

// --- Actions of a set ---------------------------------------------------------------------

int Add_Einwirkung(Einwirkungsgruppe* set, Einwirkung* action) {
  return ParamList_Append(actions(set), action);
}
Einwirkung* Remove_Einwirkung(Einwirkungsgruppe* set, int32_t index) {
  return static_cast<Einwirkung*>(ParamList_Remove(actions(set), index));
}
int32_t Count_Einwirkung(const Einwirkungsgruppe* set) { return ParamList_Count(actions(set)); }
int32_t Index_Of_Einwirkung(const Einwirkungsgruppe* set, const Einwirkung* action) {
  return ParamList_Index_Of(actions(set), action);
}
Einwirkung* Get_Einwirkung(const Einwirkungsgruppe* set, int32_t index) {
  return static_cast<Einwirkung*>(ParamList_Get(actions(set), index));
}
int Insert_Einwirkung(Einwirkungsgruppe* set, int32_t index, Einwirkung* action) {
  return ParamList_Insert(actions(set), index, action);
}
int Swap_Einwirkung(Einwirkungsgruppe* set, int32_t a, int32_t b) {
  return ParamList_Swap(actions(set), a, b);
}

// --- Load cases of an action --------------------------------------------------------------

int Add_Lastfall(Einwirkung* action, Lastfall* lastfall) {
  return ParamList_Append(cases(action), lastfall);
}
Lastfall* Remove_Lastfall(Einwirkung* action, int32_t index) {
  return static_cast<Lastfall*>(ParamList_Remove(cases(action), index));
}
int32_t Count_Lastfall(const Einwirkung* action) { return ParamList_Count(cases(action)); }
int32_t Index_Of_Lastfall(const Einwirkung* action, const Lastfall* lastfall) {
  return ParamList_Index_Of(cases(action), lastfall);
}
Lastfall* Get_Lastfall(const Einwirkung* action, int32_t index) {
  return static_cast<Lastfall*>(ParamList_Get(cases(action), index));
}
int Insert_Lastfall(Einwirkung* action, int32_t index, Lastfall* lastfall) {
  return ParamList_Insert(cases(action), index, lastfall);
}
int Swap_Lastfall(Einwirkung* action, int32_t a, int32_t b) {
  return ParamList_Swap(cases(action), a, b);
}

// --- Groups of an action ------------------------------------------------------------------

int Add_Lastfallgruppe(Einwirkung* action, Lastfallgruppe* group) {
  return ParamList_Append(groups(action), group);
}
Lastfallgruppe* Remove_Lastfallgruppe(Einwirkung* action, int32_t index) {
  return static_cast<Lastfallgruppe*>(ParamList_Remove(groups(action), index));
}
int32_t Count_Lastfallgruppe(const Einwirkung* action) { return ParamList_Count(groups(action)); }
int32_t Index_Of_Lastfallgruppe(const Einwirkung* action, const Lastfallgruppe* group) {
  return ParamList_Index_Of(groups(action), group);
}
Lastfallgruppe* Get_Lastfallgruppe(const Einwirkung* action, int32_t index) {
  return static_cast<Lastfallgruppe*>(ParamList_Get(groups(action), index));
}
int Insert_Lastfallgruppe(Einwirkung* action, int32_t index, Lastfallgruppe* group) {
  return ParamList_Insert(groups(action), index, group);
}
int Swap_Lastfallgruppe(Einwirkung* action, int32_t a, int32_t b) {
  return ParamList_Swap(groups(action), a, b);
}

// --- Load pictures of a load case (they have no head: only identity is asked of them) -----

int Add_Lastbild(Lastfall* lastfall, Lastbild* picture) {
  return ParamList_Append(pictures(lastfall), picture);
}
Lastbild* Remove_Lastbild(Lastfall* lastfall, int32_t index) {
  return static_cast<Lastbild*>(ParamList_Remove(pictures(lastfall), index));
}
int32_t Count_Lastbild(const Lastfall* lastfall) { return ParamList_Count(pictures(lastfall)); }
int32_t Index_Of_Lastbild(const Lastfall* lastfall, const Lastbild* picture) {
  return ParamList_Index_Of(pictures(lastfall), picture);
}
Lastbild* Get_Lastbild(const Lastfall* lastfall, int32_t index) {
  return static_cast<Lastbild*>(ParamList_Get(pictures(lastfall), index));
}
int Insert_Lastbild(Lastfall* lastfall, int32_t index, Lastbild* picture) {
  return ParamList_Insert(pictures(lastfall), index, picture);
}
int Swap_Lastbild(Lastfall* lastfall, int32_t a, int32_t b) {
  return ParamList_Swap(pictures(lastfall), a, b);
}

// --- Lookups ------------------------------------------------------------------------------

Einwirkung* Find_Einwirkung(const Einwirkungsgruppe* set, int32_t id) {
  return static_cast<Einwirkung*>(ParamList_Find_Id(actions(set), id));
}
Einwirkung* Find_Einwirkung_Number(const Einwirkungsgruppe* set, int32_t number) {
  return static_cast<Einwirkung*>(ParamList_Find_Number(actions(set), number));
}
Einwirkung* Find_Einwirkung_Name(const Einwirkungsgruppe* set, const char* name) {
  return static_cast<Einwirkung*>(ParamList_Find_Name(actions(set), name));
}
void Sort_Einwirkung(Einwirkungsgruppe* set) { ParamList_Sort_By_Id(actions(set)); }

Lastfall* Find_Einwirkung_Lastfall(const Einwirkung* action, int32_t id) {
  return static_cast<Lastfall*>(ParamList_Find_Id(cases(action), id));
}
Lastfall* Find_Einwirkung_Lastfall_Number(const Einwirkung* action, int32_t number) {
  return static_cast<Lastfall*>(ParamList_Find_Number(cases(action), number));
}
Lastfall* Find_Einwirkung_Lastfall_Name(const Einwirkung* action, const char* name) {
  return static_cast<Lastfall*>(ParamList_Find_Name(cases(action), name));
}
void Sort_Lastfall(Einwirkung* action) { ParamList_Sort_By_Id(cases(action)); }

Lastfallgruppe* Find_Lastfallgruppe_Id(const Einwirkung* action, int32_t id) {
  return static_cast<Lastfallgruppe*>(ParamList_Find_Id(groups(action), id));
}
Lastfallgruppe* Find_Lastfallgruppe(const Einwirkung* action, int32_t number) {
  return static_cast<Lastfallgruppe*>(ParamList_Find_Number(groups(action), number));
}
Lastfallgruppe* Find_Lastfallgruppe_Name(const Einwirkung* action, const char* name) {
  return static_cast<Lastfallgruppe*>(ParamList_Find_Name(groups(action), name));
}
void Sort_Lastfallgruppe(Einwirkung* action) { ParamList_Sort_By_Id(groups(action)); }

// --- Over the whole set -------------------------------------------------------------------

Lastfall* Find_Lastfall(const Einwirkungsgruppe* set, int32_t id) {
  Lastfall* found = nullptr;
  walk_flat(set, [&](Lastfall* lastfall) {
    if (lastfall == nullptr || lastfall->head.id != id) return false;
    found = lastfall;
    return true;
  });
  return found;
}

Lastfall* Find_Lastfall_Number(const Einwirkungsgruppe* set, int32_t number) {
  Lastfall* found = nullptr;
  walk_flat(set, [&](Lastfall* lastfall) {
    if (lastfall == nullptr || lastfall->head.number != number) return false;
    found = lastfall;
    return true;
  });
  return found;
}

int32_t Count_All_Lastfall(const Einwirkungsgruppe* set) {
  int32_t count = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) count += Count_Lastfall(Get_Einwirkung(set, a));
  return count;
}

Lastfall* Get_Lastfall_By_Index(const Einwirkungsgruppe* set, int32_t index) {
  if (index < 0 || set == nullptr) return nullptr;
  // On the lists themselves: the wall asks for its load cases by number per row and model.
  for (int32_t a = 0; a < set->actions.count; ++a) {
    const auto* action = static_cast<const Einwirkung*>(set->actions.items[a]);
    const int32_t count = action != nullptr ? action->cases.count : 0;
    if (index < count) return static_cast<Lastfall*>(action->cases.items[index]);
    index -= count;
  }
  return nullptr;
}

int32_t Get_Lastfall_Flat_Index(const Einwirkungsgruppe* set, const Lastfall* lastfall) {
  if (lastfall == nullptr) return -1;
  return walk_flat(set, [&](const Lastfall* each) { return each == lastfall; });
}

int32_t Max_Einwirkung_Id(const Einwirkungsgruppe* set) {
  int32_t max = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a)
    if (const Einwirkung* action = Get_Einwirkung(set, a);
        action != nullptr && (action->flags & kEwImperfektionen) == 0)
      max = std::max(max, action->head.id);
  return max;
}

int32_t Max_Einwirkung_Number(const Einwirkungsgruppe* set) {
  int32_t max = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a)
    if (const Einwirkung* action = Get_Einwirkung(set, a);
        action != nullptr && (action->flags & kEwImperfektionen) == 0)
      max = std::max(max, action->head.number);
  return max;
}

int32_t Max_Lastfall_Id(const Einwirkung* action) {
  int32_t max = 0;
  for (int32_t i = 0; i < Count_Lastfall(action); ++i)
    if (const Lastfall* lastfall = Get_Lastfall(action, i);
        lastfall != nullptr && !is_imperfektion_id(lastfall->head.id))
      max = std::max(max, lastfall->head.id);
  return max;
}

int32_t Max_Lastfall_Number(const Einwirkung* action) {
  int32_t max = 0;
  for (int32_t i = 0; i < Count_Lastfall(action); ++i)
    if (const Lastfall* lastfall = Get_Lastfall(action, i);
        lastfall != nullptr && !is_imperfektion_id(lastfall->head.id))
      max = std::max(max, lastfall->head.number);
  return max;
}

int32_t Max_All_Lastfall_Id(const Einwirkungsgruppe* set) {
  int32_t max = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a)
    max = std::max(max, Max_Lastfall_Id(Get_Einwirkung(set, a)));
  return max;
}

int32_t Max_All_Lastfall_Number(const Einwirkungsgruppe* set) {
  int32_t max = 0;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a)
    if (const Einwirkung* action = Get_Einwirkung(set, a);
        action != nullptr && (action->flags & kEwImperfektionen) == 0)
      max = std::max(max, Max_Lastfall_Number(action));
  return max;
}

// --- Combination kinds --------------------------------------------------------------------

int Get_Lastfall_Kombi_Typ(const Lastfall* lastfall) {
  if (lastfall == nullptr) return 1;
  if (lastfall->group == nullptr) return lastfall->head.type;
  switch (lastfall->group->head.type) {
    case 0:
      return 0;
    case 30:
      return 56;
    default:
      return 1;
  }
}

int Get_Lastfall_Kombi_Typ_Hooked(const Lastfall* lastfall, const LastkollektivEintrag* entry) {
  const KombiTypHook hook = Get_Kombi_Typ_Hook();
  if (hook == nullptr || lastfall == nullptr || lastfall->group == nullptr)
    return Get_Lastfall_Kombi_Typ(lastfall);
  // A variant is held by its parent collective, not by the check: the check is the one of
  // the outermost collective.
  const Lastkollektiv* collective = entry != nullptr ? entry->owner : nullptr;
  while (collective != nullptr && collective->parent != nullptr) collective = collective->parent;
  Nachweis* check = collective != nullptr ? collective->check : nullptr;
  return hook(lastfall->group, check) == 30 ? 56 : 1;
}

int Get_Lastfallgruppe_Kombi_Typ(Lastfallgruppe* group) {
  if (group == nullptr) return 1;
  if (const KombiTypHook hook = Get_Kombi_Typ_Hook()) return hook(group, nullptr);
  return group->head.type == 30 ? 30 : 1;
}

int Get_Summe_Kombi_Typ(const Lastfall* lastfall) {
  if (lastfall == nullptr || lastfall->stand_for == nullptr) return 1;
  int kind = lastfall->stand_for->head.type;
  if (const KombiTypHook hook = Get_Kombi_Typ_Hook()) {
    kind = hook(lastfall->stand_for, nullptr);
    if (kind == 0) return 0;
  }
  return kind == 30 ? 56 : 1;
}

// --- Imperfections ------------------------------------------------------------------------

int Is_Imperfektion(const Lastfall* lastfall) {
  return lastfall != nullptr && is_imperfektion_id(lastfall->head.id) ? 1 : 0;
}

int32_t Get_Imperfektion_Nummer(const Lastfall* lastfall) {
  return Is_Imperfektion(lastfall) ? lastfall->head.id - kImperfektionBase : -1;
}

int32_t Get_Imperfektion_Nr(const Lastfall* lastfall) {
  return Is_Imperfektion(lastfall) ? lastfall->head.number - kImperfektionBase : -1;
}

int32_t Make_Imperfektion_Id(int32_t n) { return n + kImperfektionBase; }

int32_t Make_Imperfektion_Nr(int32_t n) { return n + kImperfektionBase; }
