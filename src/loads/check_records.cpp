// Construction, release and the record operations of the check model (see check_model.h).
//
// A creator looks its type table up first, so that a parameter record handed in by the
// caller can be released through it on every failure path: from the call on it belongs to
// the new record. Freeing follows the ownership of check_model.h and never touches the
// owner's list; the Delete and Remove operations take an item out of its list first.
// No module state.
#include <algorithm>
#include <new>
#include <string>

#include "loads/check_model.h"

namespace {

constexpr int32_t kNoPointLimit = 0x7FFFFFF8;

void release_param(const NwTypeDesc* table, void* param) {
  if (param != nullptr && table != nullptr && table->free != nullptr) table->free(param, table);
}

void* fresh_param(const NwTypeDesc* table, void* param, void* owner) {
  if (param == nullptr && table != nullptr && table->create != nullptr) return table->create(owner);
  return param;
}

// Frees every item of a list from the last to the first and leaves the list empty.
template <typename Item>
void clear_list(PtrArr* list, void (*free_item)(Item*)) {
  while (list->count > 0) free_item(static_cast<Item*>(PtrArr_Remove(list, list->count - 1)));
}

// Frees and takes out every entry whose target is the given one, from the last entry on.
template <typename Entry>
void remove_target(PtrArr* entries, const void* target) {
  for (int32_t i = entries->count - 1; i >= 0; --i)
    if (auto* entry = static_cast<Entry*>(entries->items[i]);
        entry != nullptr && entry->target == target)
      delete static_cast<Entry*>(PtrArr_Remove(entries, i));
}

// Frees and takes out the first entry that is this one; nothing when absent.
template <typename Entry>
void remove_entry(PtrArr* entries, Entry* entry) {
  const int32_t at = ParamList_Index_Of(entries, entry);
  if (at >= 0) delete static_cast<Entry*>(PtrArr_Remove(entries, at));
}

// Searches the item from the end of the list, frees it and takes it out.
template <typename Item>
void delete_item(PtrArr* list, Item* item, void (*free_item)(Item*)) {
  for (int32_t i = list->count - 1; i >= 0; --i)
    if (list->items[i] == item) {
      PtrArr_Remove(list, i);
      free_item(item);
      return;
    }
}

// The entries of the collective and of its variants at every depth (the check-set writer
// walks them all, so none may keep a freed target). The depth is that of the variants the
// readers built, which bound it.
void remove_target_everywhere(Lastkollektiv* collective, const void* target) {
  if (collective == nullptr) return;
  for (int32_t v = 0; v < Count_Lastkollektiv_Variante(collective); ++v)
    remove_target_everywhere(Get_Lastkollektiv_Variante(collective, v), target);
  Remove_Lastkollektiv_Target(collective, target);
}

bool init_params(ZEPParam* params) { return ZEPParam_Resize(params, 10, 10, 0) != 0; }

int32_t variant_results(const Nachweis* check) {
  int32_t count = 0;
  for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i) {
    const int32_t n = Count_Lastkollektiv_Variante(Get_Lastkollektiv(check, i));
    if (n >= 2) count += n - 1;
  }
  return count;
}

}  // namespace

// --- Check sets ---------------------------------------------------------------------------

Nachweisgruppe* Create_Nachweisgruppe() {
  return Create_Nachweisgruppe_Typed(0, 0, 0, nullptr, 0, nullptr);
}

Nachweisgruppe* Create_Nachweisgruppe_Typed(int32_t type, int32_t id, int32_t number,
                                            const char* name, int32_t set_type, void* param) {
  const NwTypeDesc* table = Lookup_Nachweisgruppe_Type(set_type);
  Nachweisgruppe* set = new (std::nothrow) Nachweisgruppe{};
  if (set == nullptr) {
    release_param(table, param);
    return nullptr;
  }
  set->set_type = set_type;
  set->table = table;
  set->param = param;
  if (!ZEPParam_Set_Head(type, id, number, name, &set->head)) {
    Free_Nachweisgruppe(set);
    return nullptr;
  }
  set->param = fresh_param(table, param, set);
  return set;
}

void Free_Nachweisgruppe(Nachweisgruppe* set) {
  if (set == nullptr) return;
  for (int32_t i = 0; i < set->checks.count; ++i)
    Free_Nachweis(static_cast<Nachweis*>(set->checks.items[i]));
  PtrArr_Release(&set->checks);
  release_param(set->table, set->param);
  ZEPParam_Free_Head(&set->head);
  delete set;
}

int Iterate_Nachweis(Nachweisgruppe* set, NachweisFn callback, void* user) {
  if (set == nullptr || callback == nullptr) return 0;
  int result = 0;
  int index = 0;
  while (index < Count_Nachweis(set)) {
    Nachweis* check = Get_Nachweis(set, index);
    if (check == nullptr) {
      ++index;
      continue;
    }
    result = callback(check, &index, user);
    if (result == 0) return 0;
    if (result != -1) {
      ++index;
      continue;
    }
    Nachweis* removed = Remove_Nachweis(set, index);
    if (removed == nullptr)
      ++index;
    else
      Free_Nachweis(removed);
  }
  return result;
}

void Remove_Target_From_Nachweisgruppe(Nachweisgruppe* set, const void* target) {
  for (int32_t i = 0; i < Count_Nachweis(set); ++i)
    Remove_Target_From_Nachweis(Get_Nachweis(set, i), target);
}

int32_t Count_Nachweisgruppe_Extremierung_Gruppe(Nachweisgruppe* set) {
  int32_t count = 0;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i)
    count += Count_Nachweis_Extremierung_Gruppe(Get_Nachweis(set, i));
  return count;
}

int32_t Count_Nachweisgruppe_Results(const Nachweisgruppe* set, int32_t flags) {
  int32_t count = 0;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i)
    count += Count_Nachweis_Results(Get_Nachweis(set, i), flags);
  return count;
}

int32_t Get_Nachweisgruppe_Point_Limit(const Nachweisgruppe* set, int32_t a, int32_t b) {
  int32_t limit = kNoPointLimit;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i)
    limit = std::min(limit, Get_Nachweis_Point_Limit(Get_Nachweis(set, i), a, b));
  return limit;
}

// --- Checks -------------------------------------------------------------------------------

Nachweis* Create_Nachweis(int32_t type, int32_t id, int32_t number, const char* name,
                          int32_t check_type, void* data) {
  const NwTypeDesc* table = Lookup_Nachweis_Type(check_type);
  Nachweis* check = new (std::nothrow) Nachweis{};
  if (check == nullptr) {
    release_param(table, data);
    return nullptr;
  }
  check->check_type = check_type;
  check->table = table;
  check->data = data;
  if (!ZEPParam_Set_Head(type | kNwExtremierungList, id, number, name, &check->head)) {
    Free_Nachweis(check);
    return nullptr;
  }
  check->data = fresh_param(table, data, check);
  return check;
}

Nachweis* Create_Nachweis_In(Nachweisgruppe* set, int32_t type, int32_t id, int32_t number,
                             const char* name, int32_t check_type, void* data) {
  Nachweis* check = Create_Nachweis(type, id, number, name, check_type, data);
  if (check != nullptr && !Add_Nachweis(set, check)) {
    Free_Nachweis(check);
    return nullptr;
  }
  return check;
}

void Free_Nachweis(Nachweis* check) {
  if (check == nullptr) return;
  Clear_Nachweis(check);
  PtrArr_Release(&check->collectives);
  PtrArr_Release(&check->groups);
  PtrArr_Release(&check->extremisations);
  release_param(check->table, check->data);
  ZEPParam_Free_Head(&check->head);
  delete check;
}

void Clear_Nachweis(Nachweis* check) {
  if (check == nullptr) return;
  clear_list(&check->collectives, Free_Lastkollektiv);
  clear_list(&check->groups, Free_LastkollektivGruppe);
  clear_list(&check->extremisations, Free_Extremierung);
}

int Is_Nachweis_Active(const Nachweis* check) {
  return check != nullptr && (check->head.type & kNwInactive) == 0 ? 1 : 0;
}

int Set_Nachweis_Active(Nachweis* check, int on) {
  const int previous = Is_Nachweis_Active(check);
  if (check != nullptr) {
    if (on)
      check->head.type &= ~kNwInactive;
    else
      check->head.type |= kNwInactive;
  }
  return previous;
}

int32_t Count_Nachweis_Results(const Nachweis* check, int32_t flags) {
  int32_t count = 0;
  if (flags & kResultsLastkollektive) count += Count_Lastkollektiv(check);
  if (flags & kResultsGruppen) count += Count_LastkollektivGruppe(check);
  if (flags & kResultsExtremierungen) count += Count_Extremierung(check);
  if (flags & kResultsVarianten) count += variant_results(check);
  return count;
}

int32_t Count_Nachweis_Variant_Results(const Nachweis* check) { return variant_results(check); }

int32_t Count_Nachweis_Extremierung_Gruppe(Nachweis* check) {
  int32_t count = 0;
  for (int32_t i = 0; i < Count_Extremierung(check); ++i)
    count += Count_Extremierung_Gruppe(Get_Extremierung(check, i));
  return count;
}

void Remove_Target_From_Nachweis(Nachweis* check, const void* target) {
  if (check == nullptr || target == nullptr) return;
  for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i)
    remove_target_everywhere(Get_Lastkollektiv(check, i), target);
  for (int32_t i = 0; i < Count_LastkollektivGruppe(check); ++i)
    Remove_GruppenEintrag_Target(Get_LastkollektivGruppe(check, i), target);
  for (int32_t i = 0; i < Count_Extremierung(check); ++i)
    Notify_Extremierung_Target_Removed(Get_Extremierung(check, i), target);
}

void Delete_Lastkollektiv(Nachweis* check, Lastkollektiv* collective) {
  if (check != nullptr) delete_item(&check->collectives, collective, Free_Lastkollektiv);
}

void Delete_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group) {
  if (check != nullptr) delete_item(&check->groups, group, Free_LastkollektivGruppe);
}

void Delete_Extremierung(Nachweis* check, Extremierung* extremisation) {
  if (check != nullptr) delete_item(&check->extremisations, extremisation, Free_Extremierung);
}

int32_t Get_Nachweis_Point_Limit(const Nachweis* check, int32_t a, int32_t b) {
  int32_t limit = kNoPointLimit;
  for (int32_t i = 0; i < Count_Extremierung(check); ++i)
    limit = std::min(limit, Get_Extremierung_Point_Limit(Get_Extremierung(check, i), a, b));
  return limit;
}

// --- Load collectives ---------------------------------------------------------------------

Lastkollektiv* Create_Lastkollektiv(int32_t type, int32_t id, int32_t number, const char* name) {
  Lastkollektiv* collective = new (std::nothrow) Lastkollektiv{};
  if (collective == nullptr) return nullptr;
  if (!ZEPParam_Set_Head(type, id, number, name, &collective->head) ||
      !init_params(&collective->params)) {
    Free_Lastkollektiv(collective);
    return nullptr;
  }
  return collective;
}

Lastkollektiv* Create_Lastkollektiv_In(Nachweis* check, int32_t type, int32_t id, int32_t number,
                                       const char* name) {
  Lastkollektiv* collective = Create_Lastkollektiv(type, id, number, name);
  if (collective == nullptr) return nullptr;
  if (!Add_Lastkollektiv(check, collective)) {
    Free_Lastkollektiv(collective);
    return nullptr;
  }
  collective->check = check;
  return collective;
}

void Free_Lastkollektiv(Lastkollektiv* collective) {
  if (collective == nullptr) return;
  for (int32_t i = 0; i < collective->entries.count; ++i)
    delete static_cast<LastkollektivEintrag*>(collective->entries.items[i]);
  PtrArr_Release(&collective->entries);
  for (int32_t i = 0; i < collective->variants.count; ++i)
    Free_Lastkollektiv(static_cast<Lastkollektiv*>(collective->variants.items[i]));
  PtrArr_Release(&collective->variants);
  ZEPParam_Free(&collective->params);
  ZEPParam_Free_Head(&collective->head);
  delete collective;
}

LastkollektivEintrag* Create_Lastkollektiv_Eintrag(Lastkollektiv* collective, int32_t kind,
                                                   void* target, double f1, double f2, double f3,
                                                   double f4) {
  if (collective == nullptr || target == nullptr) return nullptr;
  return new (std::nothrow) LastkollektivEintrag{kind, target, {f1, f2, f3, f4}, collective};
}

void Free_Lastkollektiv_Eintrag(LastkollektivEintrag* entry) { delete entry; }

int Add_Lastkollektiv_Eintrag(Lastkollektiv* collective, int32_t kind, void* target, double f1,
                              double f2, double f3, double f4) {
  LastkollektivEintrag* entry =
      Create_Lastkollektiv_Eintrag(collective, kind, target, f1, f2, f3, f4);
  if (entry == nullptr) return 0;
  if (!ParamList_Append(&collective->entries, entry)) {
    delete entry;
    return 0;
  }
  return 1;
}

int32_t Count_Lastkollektiv_Eintrag(const Lastkollektiv* collective) {
  return collective != nullptr ? ParamList_Count(&collective->entries) : 0;
}

LastkollektivEintrag* Get_Lastkollektiv_Eintrag(const Lastkollektiv* collective, int32_t index) {
  if (collective == nullptr) return nullptr;
  return static_cast<LastkollektivEintrag*>(ParamList_Get(&collective->entries, index));
}

void Remove_Lastkollektiv_Eintrag(Lastkollektiv* collective, LastkollektivEintrag* entry) {
  if (collective != nullptr && entry != nullptr) remove_entry(&collective->entries, entry);
}

void Remove_Lastkollektiv_Target(Lastkollektiv* collective, const void* target) {
  if (collective != nullptr) remove_target<LastkollektivEintrag>(&collective->entries, target);
}

int Add_Lastkollektiv_Variante(Lastkollektiv* collective, Lastkollektiv* variant) {
  if (variant == nullptr) return 0;
  if (collective == nullptr || !ParamList_Append(&collective->variants, variant)) {
    Free_Lastkollektiv(variant);
    return 0;
  }
  variant->parent = collective;
  return 1;
}

int32_t Count_Lastkollektiv_Variante(const Lastkollektiv* collective) {
  return collective != nullptr ? ParamList_Count(&collective->variants) : 0;
}

Lastkollektiv* Get_Lastkollektiv_Variante(const Lastkollektiv* collective, int32_t index) {
  if (collective == nullptr) return nullptr;
  return static_cast<Lastkollektiv*>(ParamList_Get(&collective->variants, index));
}

void Delete_Lastkollektiv_Variante(Lastkollektiv* collective, Lastkollektiv* variant) {
  if (collective != nullptr) delete_item(&collective->variants, variant, Free_Lastkollektiv);
}

int32_t Has_Lastkollektiv_Sonderlast(const Lastkollektiv* collective) {
  return collective != nullptr ? collective->head.type & kLkSonderlast : 0;
}

int32_t Has_Lastkollektiv_Erdbeben(const Lastkollektiv* collective) {
  return collective != nullptr ? collective->head.type & kLkErdbeben : 0;
}

void Format_Lastkollektiv_Number(char* buffer, std::size_t size, const Lastkollektiv* collective) {
  if (buffer == nullptr || size == 0) return;
  std::string label;
  for (const Lastkollektiv* at = collective; at != nullptr; at = at->parent)
    label.insert(0, std::to_string(at->head.id) + (at == collective ? "" : "/"));
  const std::size_t kept = std::min(label.size(), size - 1);
  label.copy(buffer, kept);
  buffer[kept] = '\0';
}

// --- Collective groups --------------------------------------------------------------------

LastkollektivGruppe* Create_LastkollektivGruppe(int32_t type, int32_t id, int32_t number,
                                                const char* name) {
  LastkollektivGruppe* group = new (std::nothrow) LastkollektivGruppe{};
  if (group == nullptr) return nullptr;
  if (!ZEPParam_Set_Head(type, id, number, name, &group->head) || !init_params(&group->params)) {
    Free_LastkollektivGruppe(group);
    return nullptr;
  }
  return group;
}

LastkollektivGruppe* Create_LastkollektivGruppe_In(Nachweis* check, int32_t type, int32_t id,
                                                   int32_t number, const char* name) {
  LastkollektivGruppe* group = Create_LastkollektivGruppe(type, id, number, name);
  if (group == nullptr) return nullptr;
  if (!Add_LastkollektivGruppe(check, group)) {
    Free_LastkollektivGruppe(group);
    return nullptr;
  }
  group->check = check;
  return group;
}

LastkollektivGruppe* Copy_LastkollektivGruppe(const LastkollektivGruppe* group) {
  if (group == nullptr) return nullptr;
  LastkollektivGruppe* copy = Create_LastkollektivGruppe(group->head.type, group->head.id,
                                                         group->head.number, group->head.name);
  if (copy == nullptr) return nullptr;
  copy->check = group->check;
  copy->extremisation = group->extremisation;
  bool ok = ZEPParam_Copy(&copy->params, &group->params) != 0;
  for (int32_t i = 0; ok && i < Count_GruppenEintrag(group); ++i) {
    const GruppenEintrag* entry = Get_GruppenEintrag(group, i);
    ok = entry != nullptr &&
         Add_GruppenEintrag(copy, entry->kind, entry->target, entry->factor[0], entry->factor[1]);
  }
  if (!ok) {
    Free_LastkollektivGruppe(copy);
    return nullptr;
  }
  return copy;
}

void Free_LastkollektivGruppe(LastkollektivGruppe* group) {
  if (group == nullptr) return;
  for (int32_t i = 0; i < group->entries.count; ++i)
    delete static_cast<GruppenEintrag*>(group->entries.items[i]);
  PtrArr_Release(&group->entries);
  ZEPParam_Free(&group->params);
  ZEPParam_Free_Head(&group->head);
  delete group;
}

GruppenEintrag* Create_GruppenEintrag(LastkollektivGruppe* group, int32_t kind, void* target,
                                      double f1, double f2) {
  if (group == nullptr || target == nullptr) return nullptr;
  return new (std::nothrow) GruppenEintrag{kind, target, {f1, f2}, group};
}

void Free_GruppenEintrag(GruppenEintrag* entry) { delete entry; }

int Add_GruppenEintrag(LastkollektivGruppe* group, int32_t kind, void* target, double f1,
                       double f2) {
  GruppenEintrag* entry = Create_GruppenEintrag(group, kind, target, f1, f2);
  if (entry == nullptr) return 0;
  if (!ParamList_Append(&group->entries, entry)) {
    delete entry;
    return 0;
  }
  return 1;
}

int32_t Count_GruppenEintrag(const LastkollektivGruppe* group) {
  return group != nullptr ? ParamList_Count(&group->entries) : 0;
}

GruppenEintrag* Get_GruppenEintrag(const LastkollektivGruppe* group, int32_t index) {
  if (group == nullptr) return nullptr;
  return static_cast<GruppenEintrag*>(ParamList_Get(&group->entries, index));
}

void Remove_GruppenEintrag(LastkollektivGruppe* group, GruppenEintrag* entry) {
  if (group != nullptr && entry != nullptr) remove_entry(&group->entries, entry);
}

void Remove_GruppenEintrag_Target(LastkollektivGruppe* group, const void* target) {
  if (group != nullptr) remove_target<GruppenEintrag>(&group->entries, target);
}

int32_t Has_LastkollektivGruppe_Sonderlast(const LastkollektivGruppe* group) {
  return group != nullptr ? group->head.type & kLkSonderlast : 0;
}

int32_t Has_LastkollektivGruppe_Erdbeben(const LastkollektivGruppe* group) {
  return group != nullptr ? group->head.type & kLkErdbeben : 0;
}

// --- Extremisations -----------------------------------------------------------------------

Extremierung* Create_Extremierung(int32_t type, int32_t id, int32_t number, const char* name,
                                  int32_t type_id, void* param) {
  const NwTypeDesc* table = Lookup_Extremierung_Type(type_id);
  Extremierung* extremisation = new (std::nothrow) Extremierung{};
  if (extremisation == nullptr) {
    release_param(table, param);
    return nullptr;
  }
  extremisation->type_id = type_id;
  extremisation->table = table;
  extremisation->param = param;
  if (!ZEPParam_Set_Head(type, id, number, name, &extremisation->head)) {
    Free_Extremierung(extremisation);
    return nullptr;
  }
  extremisation->lastfaelle = Create_Lastkollektiv(kLkLoadCaseTable, id, number, name);
  if (extremisation->lastfaelle == nullptr) {
    Free_Extremierung(extremisation);
    return nullptr;
  }
  extremisation->param = fresh_param(table, param, extremisation);
  return extremisation;
}

Extremierung* Create_Extremierung_In(Nachweis* check, int32_t type, int32_t id, int32_t number,
                                     const char* name, int32_t type_id, void* param) {
  Extremierung* extremisation = Create_Extremierung(type, id, number, name, type_id, param);
  if (extremisation == nullptr) return nullptr;
  if (!Add_Extremierung(check, extremisation)) {
    Free_Extremierung(extremisation);
    return nullptr;
  }
  extremisation->check = check;
  return extremisation;
}

void Free_Extremierung(Extremierung* extremisation) {
  if (extremisation == nullptr) return;
  release_param(extremisation->table, extremisation->param);
  Free_Lastkollektiv(extremisation->lastfaelle);
  ZEPParam_Free_Head(&extremisation->head);
  delete extremisation;
}

int32_t Count_Extremierung_Gruppe(Extremierung* extremisation) {
  if (extremisation == nullptr || extremisation->table == nullptr ||
      extremisation->table->group_count == nullptr)
    return 0;
  return extremisation->table->group_count(extremisation, extremisation->table);
}

LastkollektivGruppe* Get_Extremierung_Gruppe(Extremierung* extremisation, int32_t index) {
  if (extremisation == nullptr || index < 0 || extremisation->table == nullptr ||
      extremisation->table->group == nullptr)
    return nullptr;
  return extremisation->table->group(extremisation, index, extremisation->table);
}

LastkollektivGruppe* Find_Extremierung_Gruppe(Extremierung* extremisation, int32_t id) {
  if (extremisation == nullptr || extremisation->table == nullptr ||
      extremisation->table->group_count == nullptr || extremisation->table->group == nullptr)
    return nullptr;
  const int32_t count = Count_Extremierung_Gruppe(extremisation);
  for (int32_t i = 0; i < count; ++i)
    if (LastkollektivGruppe* group = Get_Extremierung_Gruppe(extremisation, i);
        group != nullptr && group->head.id == id)
      return group;
  return nullptr;
}

int32_t Get_Extremierung_Flags(Extremierung* extremisation) {
  if (extremisation == nullptr || extremisation->table == nullptr ||
      extremisation->table->flags == nullptr)
    return 0;
  return extremisation->table->flags(extremisation, extremisation->table);
}

void Notify_Extremierung_Target_Removed(Extremierung* extremisation, const void* target) {
  if (extremisation == nullptr || target == nullptr || extremisation->table == nullptr ||
      extremisation->table->target_removed == nullptr)
    return;
  extremisation->table->target_removed(extremisation, target, extremisation->table);
}

int32_t Get_Extremierung_Point_Limit(Extremierung* extremisation, int32_t a, int32_t b) {
  if (extremisation == nullptr) return kNoPointLimit;
  // One point holds c doubles and one int; c is computed wide so that no size overflows.
  const __int128 x = a;
  const __int128 y = b;
  __int128 c = 2 * x * x + 2 * y * y;
  if (Get_Extremierung_Flags(extremisation) & 0x1)
    c += (x + y) * Count_Extremierung_Gruppe(extremisation);
  else
    c += 2 * x * (x + y);
  if (c < 0) c = 0;
  return static_cast<int32_t>(kNoPointLimit / (8 * c + 4));
}
