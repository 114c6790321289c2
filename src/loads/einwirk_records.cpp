// What the EINWIRK-2003 reader builds with and walks with (see einwirk_block.h): the
// creators and their hooks, the imperfection parameter record, and the iterator callbacks
// that mark, drop, link and match records.
//
// Module state: EwEdit_Variant and the creator hooks; Reset_Einwirk_Block clears both.
#include "loads/check_model.h"
#include "loads/einwirk_block.h"

namespace {

Ew2003Hooks hooks{};

bool marked(const ZEPParamHead& head) { return (head.type & kEwMark) != 0; }

// True when `parent` is the group or has it among its own parents.
bool closes_circle(const Lastfallgruppe* group, const Lastfallgruppe* parent) {
  // A chain longer than the action's groups already runs in a circle.
  int32_t steps = Count_Lastfallgruppe(group->owner) + 1;
  for (const Lastfallgruppe* at = parent; at != nullptr; at = at->parent)
    if (at == group || --steps < 0) return true;
  return false;
}

}  // namespace

int32_t EwEdit_Variant = 0;
const int32_t EwDef_Default = 0;
const char Nw_Temp_Filename[] = "JOVK.TMP";

void Set_Ew2003_Hooks(const Ew2003Hooks* given) { hooks = given != nullptr ? *given : Ew2003Hooks{}; }

void Reset_Einwirk_Block() {
  hooks = Ew2003Hooks{};
  EwEdit_Variant = 0;
}

int Write_Einwirkungsgruppe_2003_File(std::FILE* file) {
  return file != nullptr ? Write_Einwirkungsgruppe_2003(file) : 0;
}

int Read_Einwirkungsgruppe_2003_File(std::FILE* file) {
  return file != nullptr ? Read_Einwirkungsgruppe_2003(file) : 0;
}

EinwirkOrder Einwirk_Block_Order(const Einwirkungsgruppe* set) {
  EinwirkOrder order;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) {
    Einwirkung* action = Get_Einwirkung(set, a);
    if (action == nullptr) continue;
    order.actions.push_back(action);
    const bool imperfektionen = (action->flags & kEwImperfektionen) != 0;
    if (!imperfektionen) order.written.push_back(action);
    for (int32_t i = 0; i < Count_Lastfall(action); ++i)
      if (Lastfall* lastfall = Get_Lastfall(action, i))
        (imperfektionen ? order.imperfections : order.cases).push_back(lastfall);
  }
  for (Einwirkung* action : order.written)
    for (int32_t i = 0; i < Count_Lastfallgruppe(action); ++i)
      if (Lastfallgruppe* group = Get_Lastfallgruppe(action, i)) order.groups.push_back(group);
  return order;
}

// --- Creators ---------------------------------------------------------------------------------

Einwirkung* New_Einwirkung_2003(int32_t type, int32_t kind, int32_t category, int32_t id,
                                int32_t number, const char* name) {
  if (hooks.new_einwirkung != nullptr)
    return hooks.new_einwirkung(type, kind, category, id, number, name);
  return Create_Einwirkung(type, kind, category, id, number, name, 0, nullptr);
}

Lastfallgruppe* New_Lastfallgruppe_2003(int32_t type, int32_t value, int32_t id, int32_t number,
                                        const char* name, Einwirkung* owner,
                                        Lastfallgruppe* parent) {
  if (hooks.new_lastfallgruppe != nullptr)
    return hooks.new_lastfallgruppe(type, value, id, number, name, owner, parent);
  return Create_Lastfallgruppe(type, value, id, number, name, 0, nullptr, owner, parent);
}

Lastfall* New_Lastfall_2003(int32_t type, int32_t id, int32_t number, const char* name,
                            Einwirkung* owner, Lastfallgruppe* group) {
  if (hooks.new_lastfall != nullptr) return hooks.new_lastfall(type, id, number, name, owner, group);
  return Create_Lastfall(type, id, number, name, 0, nullptr, owner, group);
}

void* Call_Ew2003_Lastbild_Hook(Lastbild* picture, int32_t index) {
  return hooks.lastbild != nullptr ? hooks.lastbild(picture, index) : nullptr;
}

// --- Imperfection parameters --------------------------------------------------------------------

int Init_Imperfektion_Param(ZEPParam* record) {
  if (record == nullptr) return 0;
  ZEPParam_Init(record);
  return Init_Imperfektion_Param_Pairs(record, 0);
}

int Init_Imperfektion_Param_Pairs(ZEPParam* record, int32_t n) {
  if (record == nullptr) return 0;
  if (n < 0) n = 0;
  if (!ZEPParam_Resize(record, kImperfektionPairInts + n, kImperfektionPairDoubles + n, 0))
    return 0;
  ZEPParam_Clear(record);
  record->ints[0] = n;
  record->ints[1] = 1;
  record->ints[2] = 1;
  record->ints[3] = kImperfektionPairInts;
  record->ints[4] = kImperfektionPairDoubles;
  record->doubles[0] = 0.1;
  record->doubles[1] = 2.5;
  return 1;
}

void Free_Imperfektion_Param(ZEPParam* record) { ZEPParam_Free(record); }

// --- Callbacks ------------------------------------------------------------------------------------

EwSearchKey Make_Ew_Search_Key(int32_t key) { return {key, 0, -1, -1, -1, nullptr, nullptr, 0}; }

int Mark_Einwirkung(Einwirkung* action, int*, void*) {
  action->head.type |= kEwMark;
  return 1;
}

int Mark_Lastfall(Lastfall* lastfall, int*, void*) {
  lastfall->head.type |= kEwMark;
  return 1;
}

int Mark_Lastfallgruppe(Lastfallgruppe* group, int*, void*) {
  group->head.type |= kEwMark;
  return 1;
}

int Drop_Marked_Lastfallgruppe(Lastfallgruppe* group, int*, void*) {
  return marked(group->head) ? -1 : 1;
}

int Drop_Marked_Einwirkung(Einwirkung* action, int*, void*) {
  if (!marked(action->head)) return 1;
  // Its load cases go with it.
  for (int32_t i = 0; i < Count_Lastfall(action); ++i)
    if (const Lastfall* lastfall = Get_Lastfall(action, i))
      Remove_Target_From_Nachweisgruppe(Cur_Nachweisgruppe, lastfall);
  Remove_Target_From_Nachweisgruppe(Cur_Nachweisgruppe, action);
  return -1;
}

int Drop_Marked_Lastfall(Lastfall* lastfall, int*, void*) {
  if (!marked(lastfall->head)) return 1;
  Remove_Target_From_Nachweisgruppe(Cur_Nachweisgruppe, lastfall);
  return -1;
}

int Link_Parent_Lastfallgruppe(Lastfallgruppe* group, int*, void* user) {
  const auto* numbers = static_cast<const EwParentNumbers*>(user);
  const int32_t at = group->head.number - 1;
  if (group->owner == nullptr || numbers == nullptr || at < 0 || at >= numbers->count) return 1;
  const int32_t parent_number = numbers->parents[at];
  if (parent_number <= 0) return 1;
  Lastfallgruppe* parent = Find_Lastfallgruppe(group->owner, parent_number);
  if (parent != nullptr && !closes_circle(group, parent)) group->parent = parent;
  return 1;
}

int Match_Einwirkung_Number(Einwirkung* action, int* position, void* user) {
  auto* key = static_cast<EwSearchKey*>(user);
  if (action->head.number != key->key) return 1;
  key->found = 1;
  key->action_index = position[0];
  key->action = action;
  return 0;
}

int Match_Imperfektion_Einwirkung(Einwirkung* action, int* position, void* user) {
  auto* key = static_cast<EwSearchKey*>(user);
  if ((action->flags & kEwImperfektionen) == 0) return 1;
  key->found = 1;
  key->action_index = position[0];
  key->action = action;
  return 0;
}

int Match_Lastfall_Number(Lastfall* lastfall, int* position, void* user) {
  auto* key = static_cast<EwSearchKey*>(user);
  if (lastfall->head.number != key->key) return 1;
  key->found = 1;
  key->action_index = position[0];
  key->lastfall_index = position[1];
  key->action = lastfall->owner;
  key->lastfall = lastfall;
  return 0;
}
