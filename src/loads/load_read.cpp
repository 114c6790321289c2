// Reader of the load-structure block (layout in load_file.h).
//
// Every number but the rest-of-line values is read after skipping white space; the kind
// line of an action and of a load case is finished with the line reader, which takes
// numbers with a base prefix and fails on a word that is no whole number ("nan" read as 0
// would be saved as 0). Records are built bare (no create hook: their data comes from
// the read hooks of their tables) and owned by their parent as soon as they are read, so a
// failure anywhere releases everything through the outermost record. Counts need no bound:
// nothing is allocated ahead of what the file really holds.
//
// Parents of groups may stand after their children in the file: they are linked once all
// groups of the action are read. A parent number that names no group of the action, or
// parents that run in a circle, fail the read. A read hook that answers null fails the read
// too: the wall's hooks answer null only for data they cannot read, and a block cut short
// inside the last record's data would otherwise pass as complete. Module state: none of its own;
// Read_Einwirkungsgruppe_With_Ops swaps Ew_Type_Provider for the read.
#include <new>
#include <unordered_map>
#include <vector>

#include "base/line_numbers.h"
#include "loads/load_file.h"

namespace {

bool read_int(std::FILE* file, int32_t* value) { return Read_Whole_Int(file, value) == 1; }

// The application data read by the table's hook into *data; false when the hook answers null.
template <typename Record>
bool read_data(std::FILE* file, const EwTypeDesc* table, Record* record, void** data) {
  if (table == nullptr || table->read == nullptr) return true;
  *data = table->read(file, record);
  return *data != nullptr;
}

// A group as read, with the parent number still to be linked.
Lastfallgruppe* read_group(std::FILE* file, Einwirkung* owner, int32_t* parent) {
  Lastfallgruppe* group = new (std::nothrow) Lastfallgruppe{};
  if (group == nullptr) return nullptr;
  group->owner = owner;
  int32_t kind_id = 0;
  if (!ZEPParam_Read_Head(file, &group->head) || !read_int(file, parent) ||
      !read_int(file, &kind_id) || !read_int(file, &group->value)) {
    Free_Lastfallgruppe(group);
    return nullptr;
  }
  group->table = Lookup_Lastfallgruppe_Type(kind_id);
  if (!read_data(file, group->table, group, &group->data)) {
    Free_Lastfallgruppe(group);
    return nullptr;
  }
  return group;
}

bool link_parent(Lastfallgruppe* group, int32_t parent) {
  if (parent < 0) return true;
  group->parent = Find_Lastfallgruppe(group->owner, parent);
  return group->parent != nullptr;
}

// True when following the parents from some group of the action comes back to a group of
// the same walk. Each group is passed once: a walk stops at a group an earlier walk reached.
bool parents_circle(const Einwirkung* action) {
  std::unordered_map<const Lastfallgruppe*, int32_t> walk_of;
  for (int32_t i = 0; i < Count_Lastfallgruppe(action); ++i)
    for (const Lastfallgruppe* at = Get_Lastfallgruppe(action, i); at != nullptr; at = at->parent) {
      const auto [seen, fresh] = walk_of.emplace(at, i);
      if (!fresh) {
        if (seen->second == i) return true;
        break;
      }
    }
  return false;
}

bool read_groups(std::FILE* file, Einwirkung* action) {
  int32_t count = 0;
  if (!read_int(file, &count)) return false;
  std::vector<int32_t> parents;
  for (int32_t i = 0; i < count; ++i) {
    int32_t parent = -1;
    Lastfallgruppe* group = read_group(file, action, &parent);
    if (group == nullptr) return false;
    if (!Add_Lastfallgruppe(action, group)) {
      Free_Lastfallgruppe(group);
      return false;
    }
    parents.push_back(parent);
  }
  for (int32_t i = 0; i < count; ++i)
    if (!link_parent(Get_Lastfallgruppe(action, i), parents[static_cast<std::size_t>(i)]))
      return false;
  return !parents_circle(action);
}

bool read_lastfall_body(std::FILE* file, Lastfall* lastfall) {
  Einwirkung* owner = lastfall->owner;
  if (!ZEPParam_Read_Head(file, &lastfall->head)) return false;
  if (owner != nullptr && (owner->flags & kEwHasGroups) != 0) {
    int32_t group = -1;
    if (!read_int(file, &group)) return false;
    if (group >= 0) {
      lastfall->group = Find_Lastfallgruppe(owner, group);
      if (lastfall->group == nullptr) return false;
    }
  }
  int32_t kind_id = 0;
  int mode = 0;
  if (!read_int(file, &kind_id) || !Read_Line_Whole_Ints(file, &mode, 1)) return false;
  lastfall->table = Lookup_Lastfall_Type(kind_id);
  if (!read_data(file, lastfall->table, lastfall, &lastfall->data)) return false;
  if (mode < 0 || mode > 2) return false;
  lastfall->param_mode = mode;
  if (mode == 2) {
    lastfall->param = new (std::nothrow) ZEPParam{};
    if (lastfall->param == nullptr ||
        !ZEPParam_Read(file, 0, 0, 0, lastfall->param, kParamSizesFromFile))
      return false;
  }
  int32_t pictures = 0;
  if (!read_int(file, &pictures)) return false;
  for (int32_t i = 0; i < pictures; ++i) {
    Lastbild* picture = Read_Lastbild(file, lastfall);
    if (picture == nullptr) return false;
    if (!Add_Lastbild(lastfall, picture)) {
      Free_Lastbild(picture);
      return false;
    }
  }
  return true;
}

bool read_einwirkung_body(std::FILE* file, Einwirkung* action) {
  if (!ZEPParam_Read_Head(file, &action->head)) return false;
  int32_t kind_id = 0;
  if (!read_int(file, &kind_id)) return false;
  int line[4] = {};
  if (Read_Line_Whole_Ints(file, line, 4)) {
    action->kind = line[0];
    action->category = line[1];
    action->flags = line[2];
    action->class_word = line[3];
  } else if (std::feof(file)) {
    action->kind = action->head.type == 0 ? 1 : 2;
    action->category = 1;
  } else {
    return false;
  }
  action->table = Lookup_Einwirkung_Type(kind_id);
  if (!read_data(file, action->table, action, &action->data)) return false;
  if ((action->flags & kEwHasGroups) != 0 && !read_groups(file, action)) return false;
  int32_t cases = 0;
  if (!read_int(file, &cases)) return false;
  for (int32_t i = 0; i < cases; ++i) {
    Lastfall* lastfall = Read_Lastfall(file, action);
    if (lastfall == nullptr) return false;
    if (!Add_Lastfall(action, lastfall)) {
      Free_Lastfall(lastfall);
      return false;
    }
  }
  action->flags |= kEwHasGroups;
  return true;
}

}  // namespace

Lastbild* Read_Lastbild(std::FILE* file, Lastfall* owner) {
  int32_t kind_id = 0;
  if (file == nullptr || !read_int(file, &kind_id)) return nullptr;
  Lastbild* picture = new (std::nothrow) Lastbild{};
  if (picture == nullptr) return nullptr;
  picture->owner = owner;
  picture->table = Lookup_Lastbild_Type(kind_id);
  if (!read_data(file, picture->table, picture, &picture->record)) {
    Free_Lastbild(picture);
    return nullptr;
  }
  return picture;
}

Lastfall* Read_Lastfall(std::FILE* file, Einwirkung* owner) {
  if (file == nullptr) return nullptr;
  Lastfall* lastfall = new (std::nothrow) Lastfall{};
  if (lastfall == nullptr) return nullptr;
  lastfall->owner = owner;
  if (!read_lastfall_body(file, lastfall)) {
    Free_Lastfall(lastfall);
    return nullptr;
  }
  return lastfall;
}

Lastfallgruppe* Read_Lastfallgruppe(std::FILE* file, Einwirkung* owner) {
  if (file == nullptr) return nullptr;
  int32_t parent = -1;
  Lastfallgruppe* group = read_group(file, owner, &parent);
  if (group != nullptr && !link_parent(group, parent)) {
    Free_Lastfallgruppe(group);
    return nullptr;
  }
  return group;
}

Einwirkung* Read_Einwirkung(std::FILE* file) {
  if (file == nullptr) return nullptr;
  Einwirkung* action = new (std::nothrow) Einwirkung{};
  if (action == nullptr) return nullptr;
  if (!read_einwirkung_body(file, action)) {
    Free_Einwirkung(action);
    return nullptr;
  }
  return action;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe(std::FILE* file) {
  int32_t count = 0;
  if (file == nullptr || !read_int(file, &count)) return nullptr;
  Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
  if (set == nullptr) return nullptr;
  for (int32_t i = 0; i < count; ++i) {
    Einwirkung* action = Read_Einwirkung(file);
    if (action == nullptr) return Free_Einwirkungsgruppe(set);
    if (!Add_Einwirkung(set, action)) {
      Free_Einwirkung(action);
      return Free_Einwirkungsgruppe(set);
    }
  }
  return set;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe_With_Ops(std::FILE* file,
                                                   const EwTypeProvider* provider) {
  const EwProviderScope scope(&Ew_Type_Provider, provider);
  return Read_Einwirkungsgruppe(file);
}
