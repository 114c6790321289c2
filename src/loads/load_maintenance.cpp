// Bulk operations on the load model (see load_maintenance.h).
//
// Deleting and tidying take a record out of its owner's list before freeing it, as the model
// requires. The sum action and the copy build their records bare and own them through one
// guard each, so that a failed creation, a failed hook or a hook that abandons the
// calculation releases everything the call made. Module state: the two constant hook tables.
#include "loads/load_maintenance.h"

#include <memory>

#include "platform/text/cp850.h"

namespace {

// Deleter for the guard below. It routes the release through the model's own free function, and
// unique_ptr calls it only for a non-null pointer, on every return and also when an exception
// unwinds.
struct SetFree {
  void operator()(Einwirkungsgruppe* set) const { Free_Einwirkungsgruppe(set); }
};
struct ActionFree {
  void operator()(Einwirkung* action) const { Free_Einwirkung(action); }
};
using SetGuard = std::unique_ptr<Einwirkungsgruppe, SetFree>;
using ActionGuard = std::unique_ptr<Einwirkung, ActionFree>;

// Kind id 0 stands for a record without a type table, so callers can pass the result straight to
// the create functions.
int32_t kind_of(const EwTypeDesc* table) { return table != nullptr ? table->kind_id : 0; }

// Takes out and frees the item at `index` of a list; the list shrinks by one.
template <typename Item>
void drop_at(PtrArr* list, int32_t index, void (*free_item)(Item*)) {
  // The item leaves the list before it is freed, so the list never holds a dangling pointer. The
  // tidying loops also come here for empty slots.
  free_item(static_cast<Item*>(ParamList_Remove(list, index)));
}

// Takes the item out of the list and frees it when the list holds it.
template <typename Item>
int delete_from(PtrArr* list, Item* item, void (*free_item)(Item*)) {
  // The search is by pointer, not by id or number. A null item is mapped to -1 first, so it can
  // never match an empty slot of the list.
  const int32_t at = item != nullptr ? ParamList_Index_Of(list, item) : -1;
  if (at < 0) return 0;
  drop_at(list, at, free_item);
  return 1;
}

// Carries the wanted group into the iterator callback and the result back out.
struct GroupSearch {
  const Lastfallgruppe* group;
  int found;
};

// Answers 1 to keep a group and -1 to have the iterator take it out and free it. The hit is noted
// in the search record because the caller reads the result from there.
int drop_same_group(Lastfallgruppe* group, int*, void* user) {
  auto* search = static_cast<GroupSearch*>(user);
  if (group != search->group) return 1;
  search->found = 1;
  return -1;
}

bool is_permanent(const Einwirkung* action) { return action->head.type == 0; }

// The load case of the sum action that takes the loads of a permanent load case.
Lastfall* sum_target(Einwirkung* summe, Lastfall* sum_s, const Lastfall* source) {
  // -1 means no own load case is needed. Without a group, a type of 30 to 56 is kept: type 40
  // gives a new case of type 40, type 12 goes to "S". With a group only the group's type counts:
  // type 40 in a group of type 30 gives 56, in a group of type 0 it goes to "S".
  int32_t type = -1;
  if (source->group == nullptr && source->head.type >= 30 && source->head.type <= 56)
    type = source->head.type;
  else if (source->group != nullptr && source->group->head.type == 30)
    type = 56;
  if (type < 0) return sum_s;
  // Every call creates a new case, so two sources of type 40 give two separate cases in the sum
  // action. They take over id, number and name but no group link.
  return Create_Lastfall_In(summe, type, source->head.id, source->head.number, source->head.name,
                            kind_of(source->table), nullptr, nullptr);
}

// --- The deep copy -----------------------------------------------------------------------------

class SetCopy {
 public:
  // Holds the options of one copy run. The pointers are borrowed and must outlive the object.
  SetCopy(const EwTypeProvider* provider, const EwCopyHooks* hooks, int32_t flags)
      : provider_(provider), hooks_(hooks), flags_(flags) {}

  // The copy of an action, or null on failure.
  Einwirkung* Action(const Einwirkung* source) {
    const int32_t kind_id = kind_of(source->table);
    void* data = copy_data(&EwCopyHooks::einwirkung, source->data, source->table,
                           Lookup_Einwirkung_Type, kind_id);
    // The guard owns the new action until the end, so a failure in any group, load case or picture
    // frees the whole partial copy.
    ActionGuard action(Create_Einwirkung(source->head.type, source->kind, source->category,
                                         source->head.id, source->head.number, source->head.name,
                                         kind_id, data));
    if (!action) return nullptr;
    action->flags = source->flags;
    action->class_word = source->class_word;
    // Groups have to come before the load cases, because Case looks up its group by number in the
    // new action.
    if ((flags_ & kCopyNoGroups) == 0 && !Groups(source, action.get())) return nullptr;
    if ((flags_ & kCopyNoLastfall) == 0)
      for (int32_t i = 0; i < Count_Lastfall(source); ++i) {
        const Lastfall* lastfall = Get_Lastfall(source, i);
        if (lastfall == nullptr) continue;
        // This leaves out single load cases; actions flagged as a whole are already skipped in
        // Copy_Einwirkungsgruppe.
        if ((flags_ & kCopyNoImperfektionen) != 0 && Is_Imperfektion(lastfall)) continue;
        if (!Case(lastfall, action.get())) return nullptr;
      }
    return action.release();
  }

 private:
  template <typename Lookup>
  void* copy_data(EwCopyHook EwCopyHooks::*slot, void* data, const EwTypeDesc* source,
                  Lookup lookup, int32_t kind_id) const {
    // The member pointer selects the hook for the record type. A missing table and an empty slot
    // in it both lead to null data.
    const EwCopyHook hook = hooks_ != nullptr ? hooks_->*slot : nullptr;
    if (hook == nullptr) return nullptr;
    // The provider is only tested for presence here; the scope object in Copy_Einwirkungsgruppe is
    // what puts it in place for the lookups.
    return hook(data, source, provider_ != nullptr ? lookup(kind_id) : nullptr);
  }

  // Works in two passes, since a group may come before its parent in the list and the parent's
  // copy would not exist yet.
  bool Groups(const Einwirkung* source, Einwirkung* action) {
    for (int32_t i = 0; i < Count_Lastfallgruppe(source); ++i) {
      const Lastfallgruppe* group = Get_Lastfallgruppe(source, i);
      if (group == nullptr) continue;
      const int32_t kind_id = kind_of(group->table);
      void* data = copy_data(&EwCopyHooks::lastfallgruppe, group->data, group->table,
                             Lookup_Lastfallgruppe_Type, kind_id);
      if (Create_Lastfallgruppe_In(action, group->head.type, group->value, group->head.id,
                                   group->head.number, group->head.name, kind_id, data,
                                   nullptr) == nullptr)
        return false;
    }
    // Parents by number, now that every group of the action is there.
    for (int32_t i = 0, copied = 0; i < Count_Lastfallgruppe(source); ++i) {
      const Lastfallgruppe* group = Get_Lastfallgruppe(source, i);
      if (group == nullptr) continue;
      // Empty source slots were not copied, so the copy needs its own index. For a source list of
      // A, empty, B the copy of B is at index 1, not 2. This relies on the groups having been
      // created in source order.
      Lastfallgruppe* copy = Get_Lastfallgruppe(action, copied++);
      if (group->parent != nullptr)
        copy->parent = Find_Lastfallgruppe(action, group->parent->head.number);
    }
    return true;
  }

  bool Case(const Lastfall* source, Einwirkung* action) {
    const int32_t kind_id = kind_of(source->table);
    void* data = copy_data(&EwCopyHooks::lastfall, source->data, source->table,
                           Lookup_Lastfall_Type, kind_id);
    // Stays null when groups are not copied, so the new load case never points at a group of the
    // source.
    Lastfallgruppe* group = nullptr;
    if ((flags_ & kCopyNoGroups) == 0 && source->group != nullptr)
      group = Find_Lastfallgruppe(action, source->group->head.number);
    Lastfall* lastfall = Create_Lastfall_In(action, source->head.type, source->head.id,
                                            source->head.number, source->head.name, kind_id,
                                            data, group);
    if (lastfall == nullptr) return false;
    // The load case already belongs to the action at this point, so a failure here needs no
    // separate clean-up.
    if (!Set_Lastfall_Param(lastfall, source->param_mode, source->param)) return false;
    if ((flags_ & kCopyNoLastbild) != 0) return true;
    // The stand-for option takes effect only when the source has such an action; otherwise the own
    // pictures are copied as usual. With 0x20 only the stand-for pictures are taken, with 0x30
    // those first and then the own ones. 0x10 alone changes nothing.
    const bool stand_for = (flags_ & kCopyStandForLastbild) != 0 && source->stand_for != nullptr;
    if (stand_for)
      for (int32_t i = 0; i < Count_Lastfall(source->stand_for); ++i)
        if (!Pictures(Get_Lastfall(source->stand_for, i), lastfall)) return false;
    if (!stand_for || (flags_ & kCopyOwnLastbildToo) != 0) return Pictures(source, lastfall);
    return true;
  }

  // Appends to the given load case, so it can be called several times for one target, as Case does
  // to gather the pictures of all load cases of the stand-for action.
  bool Pictures(const Lastfall* source, Lastfall* lastfall) {
    for (int32_t i = 0; i < Count_Lastbild(source); ++i) {
      const Lastbild* picture = Get_Lastbild(source, i);
      if (picture == nullptr) continue;
      const int32_t kind_id = kind_of(picture->table);
      void* record = copy_data(&EwCopyHooks::lastbild, picture->record, picture->table,
                               Lookup_Lastbild_Type, kind_id);
      if (Create_Lastbild_In(lastfall, kind_id, record) == nullptr) return false;
    }
    return true;
  }

  const EwTypeProvider* provider_;
  const EwCopyHooks* hooks_;
  int32_t flags_;
};

void* no_copy(void*, const EwTypeDesc*, const EwTypeDesc*) { return nullptr; }
void* no_data() { return nullptr; }

}  // namespace

// Passing this table to the copy has the same effect as passing no hooks at all, as copy_data
// answers null either way.
const EwCopyHooks Ew_Default_Copy_Hooks = {no_copy, no_copy, no_copy, no_copy};
const EwNullHooks Ew_Null_Hooks = {no_data, no_data, no_data, no_data};

int32_t ZEPParam_Head_Kind(const ZEPParamHead* head) {
  // Type 0x25 gives 5. The answer 0 is not proof of a null head, since a type such as 0x10 gives
  // it too.
  return head != nullptr ? head->type & 0xF : 0;
}

// --- Tidying ------------------------------------------------------------------------------------

int32_t Tidy_Lastfall(Lastfall* lastfall) {
  if (lastfall == nullptr) return -1;
  // The index moves on only when a picture is kept. After a drop the next picture has slid into
  // the same position and must be looked at there.
  for (int32_t i = 0; i < Count_Lastbild(lastfall);) {
    Lastbild* picture = Get_Lastbild(lastfall, i);
    if (picture == nullptr || picture->record == nullptr) {
      drop_at(&lastfall->pictures, i, Free_Lastbild);
      continue;
    }
    picture->owner = lastfall;
    ++i;
  }
  return Count_Lastbild(lastfall);
}

int32_t Tidy_Einwirkung(Einwirkung* action, int32_t flags) {
  if (action == nullptr) return -1;
  for (int32_t i = 0; i < Count_Lastfall(action);) {
    Lastfall* lastfall = Get_Lastfall(action, i);
    const int32_t left = Tidy_Lastfall(lastfall);
    // A negative count marks an empty slot, which goes whatever the flags say. The count is taken
    // after the pictures were tidied, so a load case holding only pictures without record counts
    // as empty.
    if (left < 0 || (left == 0 && (flags & kTidyEmptyLastfall) != 0)) {
      drop_at(&action->cases, i, Free_Lastfall);
      continue;
    }
    lastfall->owner = action;
    ++i;
  }
  // Sorting waits until the loop is done, as it would move items under the running index.
  Sort_Lastfall(action);
  return Count_Lastfall(action);
}

int32_t Tidy_Einwirkungsgruppe(Einwirkungsgruppe* set, int32_t flags) {
  if (set == nullptr) return -1;
  for (int32_t i = 0; i < Count_Einwirkung(set);) {
    // Tidying runs from the inside out, so the flags build on each other. Take an action whose one
    // load case has one picture without record: with 0x3 picture, load case and action all go;
    // with 0x1 alone the empty load case stays, the count is 1 and the action is kept.
    const int32_t left = Tidy_Einwirkung(Get_Einwirkung(set, i), flags);
    if (left < 0 || (left == 0 && (flags & kTidyEmptyEinwirkung) != 0)) {
      drop_at(&set->actions, i, Free_Einwirkung);
      continue;
    }
    ++i;
  }
  Sort_Einwirkung(set);
  return Count_Einwirkung(set);
}

// --- Deleting -----------------------------------------------------------------------------------

int Delete_Einwirkung(Einwirkungsgruppe* set, Einwirkung* action) {
  return set != nullptr ? delete_from(&set->actions, action, Free_Einwirkung) : 0;
}

int Delete_Lastfallgruppe(Einwirkungsgruppe* set, Lastfallgruppe* group) {
  if (set == nullptr || group == nullptr) return 0;
  // The iterator unlinks the load cases and groups that point at a group it frees.
  GroupSearch search{group, 0};
  Iterate_Lastfallgruppe(set, drop_same_group, &search);
  return search.found;
}

int Delete_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall) {
  if (lastfall == nullptr) return 0;
  // The owner link is not used; the case lists of the set's actions are searched until one holds
  // the record. Load cases of the permanent-sum action or of a stand-for action are not in these
  // lists and give 0.
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a)
    if (Einwirkung* action = Get_Einwirkung(set, a);
        action != nullptr && delete_from(&action->cases, lastfall, Free_Lastfall))
      return 1;
  return 0;
}

void Delete_Lastbild(Lastbild* picture) {
  // The owner link decides which list is searched. A picture without owner, or one its owner does
  // not list, is left as it is and not freed.
  if (picture != nullptr && picture->owner != nullptr)
    delete_from(&picture->owner->pictures, picture, Free_Lastbild);
}

// --- Removing load pictures by owner ------------------------------------------------------------

int Lastbild_Owner_Filter(Lastbild* picture, int*, void* user) {
  const auto* key = static_cast<const LastbildKey*>(user);
  if (picture == nullptr || key == nullptr) return 1;
  const Lastfall* owner = picture->owner;
  // The null tests keep unused key fields from matching: a picture without load case does not
  // match a null `lastfall`, and one whose load case has no action does not match a null `action`.
  const bool match = key->all != 0 || (owner != nullptr && owner == key->lastfall) ||
                     (owner != nullptr && key->action != nullptr && owner->owner == key->action);
  return match ? -1 : 1;
}

int Lastbild_Has_Record(Lastbild* picture, int*, void*) {
  return picture != nullptr && picture->record != nullptr ? 1 : -1;
}

int Remove_Lastbild_Where(Einwirkungsgruppe* set, const LastbildKey* key, int flags) {
  if (set == nullptr || key == nullptr) return 0;
  // The cast only serves the untyped user pointer; the filter reads the key and does not change
  // it. The callers below keep their key on the stack, which is enough because it is needed only
  // during the walk.
  return Iterate_All_Lastbild(set, Lastbild_Owner_Filter, const_cast<LastbildKey*>(key), flags);
}

int Remove_Lastbild_Of_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall, int flags) {
  if (lastfall == nullptr) return 0;
  const LastbildKey key{lastfall, nullptr, 0};
  return Remove_Lastbild_Where(set, &key, flags);
}

int Remove_Lastbild_Of_Einwirkung(Einwirkungsgruppe* set, Einwirkung* action, int flags) {
  if (action == nullptr) return 0;
  const LastbildKey key{nullptr, action, 0};
  return Remove_Lastbild_Where(set, &key, flags);
}

int Remove_All_Lastbild(Einwirkungsgruppe* set, int flags) {
  const LastbildKey key{nullptr, nullptr, 1};
  return Remove_Lastbild_Where(set, &key, flags);
}

// --- The permanent-sum action -------------------------------------------------------------------

int Build_Summe_Einwirkung(Einwirkungsgruppe* set) {
  if (set == nullptr) return 0;
  // The old sum goes first, so every failure below leaves the set without a sum action rather than
  // with an outdated one.
  Free_Summe_Einwirkung(set);
  ActionGuard summe(
      Create_Einwirkung(0, 1, 1, 0, 0, "Summe ständige Lasten"_cp, 0, nullptr));
  if (!summe || summe->table == nullptr || summe->table->sum == nullptr) return 0;
  // This one hook, from the sum action's table, is used for all pictures, whatever table their own
  // load case has.
  const auto sum = summe->table->sum;
  // Load case "S" is created up front as the common target, so it exists even when nothing is
  // added to it.
  Lastfall* sum_s = Create_Lastfall_In(summe.get(), 98, 0, 0, "S", 0, nullptr, nullptr);
  if (sum_s == nullptr) return 0;
  bool any = false;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) {
    const Einwirkung* action = Get_Einwirkung(set, a);
    for (int32_t i = 0; i < Count_Lastfall(action); ++i) {
      const Lastfall* lastfall = Get_Lastfall(action, i);
      if (lastfall == nullptr) continue;
      // Set before the test for permanent actions: a set with only variable load cases still
      // succeeds and gets a sum action with an empty "S".
      any = true;
      if (!is_permanent(action)) continue;
      Lastfall* target = sum_target(summe.get(), sum_s, lastfall);
      if (target == nullptr) return 0;
      for (int32_t p = 0; p < Count_Lastbild(lastfall); ++p)
        if (Lastbild* picture = Get_Lastbild(lastfall, p);
            picture != nullptr && sum(picture, target) == 0)
          return 0;
    }
  }
  if (!any) return 0;
  // The set takes ownership only here, after every picture was added; until then each return frees
  // the sum action through the guard.
  set->summe = summe.release();
  return 1;
}

void Free_Summe_Einwirkung(Einwirkungsgruppe* set) {
  if (set == nullptr) return;
  Free_Einwirkung(set->summe);
  set->summe = nullptr;
}

int Reset_Lastfall_Summe(Lastfall* lastfall) {
  if (lastfall == nullptr) return 0;
  Free_Einwirkung(lastfall->stand_for);
  lastfall->stand_for = nullptr;
  // The group's type takes precedence: a load case of type 0 in a group of type 30 is not
  // permanent here, so its hook is not called and the answer is 1.
  const int32_t type = lastfall->group != nullptr ? lastfall->group->head.type : lastfall->head.type;
  if (type == 0 && lastfall->table != nullptr && lastfall->table->sum != nullptr)
    return lastfall->table->sum(nullptr, lastfall);
  return 1;
}

// --- Deep copy ----------------------------------------------------------------------------------

Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* set,
                                          const EwTypeProvider* provider,
                                          const EwCopyHooks* hooks, int32_t flags) {
  if (set == nullptr) return nullptr;
  // Declared before the copy on purpose of order: locals are destroyed in reverse, so a partial
  // copy is freed while the provider is still in place, and only then does the previous one
  // return.
  const EwProviderScope scope(&Ew_Type_Provider, provider);
  SetGuard copy(Create_Einwirkungsgruppe());
  if (!copy || (flags & kCopyNothing) != 0) return copy.release();
  SetCopy copier(provider, hooks, flags);
  const bool summe = (flags & kCopySumme) != 0;
  if (summe && set->summe != nullptr) {
    // Stored in the copy at once, so that it belongs to the set held by the guard while the other
    // actions are copied.
    copy->summe = copier.Action(set->summe);
    if (copy->summe == nullptr) return nullptr;
  }
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) {
    const Einwirkung* action = Get_Einwirkung(set, a);
    if (action == nullptr) continue;
    if ((flags & kCopyNoImperfektionen) != 0 && (action->flags & kEwImperfektionen) != 0) continue;
    // With 0x80 the sum action stands in for the permanent actions, which are therefore left out;
    // 0xC0 copies both.
    if (summe && (flags & kCopyPermanentToo) == 0 && is_permanent(action)) continue;
    Einwirkung* copied = copier.Action(action);
    // Until it is added, the copied action belongs to nobody but this loop, so it must be freed
    // here when adding fails. When the copying itself failed, the pointer is null.
    if (copied == nullptr || !Add_Einwirkung(copy.get(), copied)) {
      Free_Einwirkung(copied);
      return nullptr;
    }
  }
  return copy.release();
}
