// Reader of the check-set text (layout in check_file.h).
//
// Records are built bare (no create hook: their parameters come from the read hooks) and are
// owned by their parent as soon as they are read, so a failure anywhere releases everything
// through the outermost record. A read hook that answers null fails the read. Counts need no
// bound: nothing is allocated ahead of what the file really holds. Variants nest by
// recursion, so their depth is bounded: a deeper nesting can only come from a damaged file.
// The 0x80000 of a collective's or group's head stays in the type word read. Module state:
// none of its own; Read_Nachweisgruppe_With_Ops swaps Nw_Type_Provider for the read.
#include <cmath>
#include <cstring>
#include <new>

#include "base/line_numbers.h"
#include "base/tokens.h"
#include "loads/check_file.h"

namespace {

// Nested variants beyond this depth fail the read.
constexpr int kMaxVariantDepth = 64;
// The rest of the count line is looked at up to this many characters.
constexpr int kRestOfLine = 100;

// A whole decimal int within the range of int: formatted input would keep the low bits of a
// larger number (a flag word's bit changes) and take "1.5" as 1.
bool read_int(std::FILE* file, int32_t* value) { return Read_Whole_Int(file, value) == 1; }

// Reads "kind id" and the entry's factors in single precision; the target found in the set
// of actions, or null when the set holds none with that id. False for another kind or a
// failed conversion.
template <int Factors>
bool read_entry(std::FILE* file, Einwirkungsgruppe* actions, int32_t* kind, void** target,
                double* factors) {
  int32_t id = 0;
  if (!read_int(file, kind) || !read_int(file, &id)) return false;
  if (*kind == kEntryEinwirkung)
    *target = Find_Einwirkung(actions, id);
  else if (*kind == kEntryLastfall)
    *target = Find_Lastfall(actions, id);
  else
    return false;
  for (int i = 0; i < Factors; ++i) {
    float value = 0.0f;
    if (std::fscanf(file, " %f", &value) != 1 || !std::isfinite(value)) return false;
    factors[i] = value;
  }
  return true;
}

// The head, then, when it announces one, the flags line and the values it flags.
bool read_head_and_values(std::FILE* file, ZEPParamHead* head, ZEPParam* params, int32_t* flags) {
  *flags = 0;
  if (!ZEPParam_Read_Head(file, head) || !ZEPParam_Resize(params, 10, 10, 0)) return false;
  if ((head->type & kLkFlagsLine) == 0) return true;
  if (!read_int(file, flags)) return false;
  if ((*flags & 0x1) == 0) return true;
  ZEPParam_Free(params);
  return ZEPParam_Read(file, 10, 10, 0, params, 0) != 0;
}

bool read_collective_body(std::FILE* file, Einwirkungsgruppe* actions, Lastkollektiv* collective,
                          int depth) {
  int32_t flags = 0;
  int32_t entries = 0;
  if (!read_head_and_values(file, &collective->head, &collective->params, &flags) ||
      !read_int(file, &entries))
    return false;
  for (int32_t i = 0; i < entries; ++i) {
    int32_t kind = 0;
    void* target = nullptr;
    double f[4];
    if (!read_entry<4>(file, actions, &kind, &target, f)) return false;
    if (target != nullptr &&
        !Add_Lastkollektiv_Eintrag(collective, kind, target, f[0], f[1], f[2], f[3]))
      return false;
  }
  if ((flags & 0x2) == 0) return true;
  int32_t variants = 0;
  if (!read_int(file, &variants)) return false;
  if (variants > 0 && depth >= kMaxVariantDepth) return false;
  for (int32_t i = 0; i < variants; ++i) {
    Lastkollektiv* variant = new (std::nothrow) Lastkollektiv{};
    if (variant == nullptr) return false;
    if (!read_collective_body(file, actions, variant, depth + 1)) {
      Free_Lastkollektiv(variant);
      return false;
    }
    if (!Add_Lastkollektiv_Variante(collective, variant)) return false;
  }
  return true;
}

bool read_group_body(std::FILE* file, Einwirkungsgruppe* actions, LastkollektivGruppe* group) {
  int32_t flags = 0;
  int32_t entries = 0;
  if (!read_head_and_values(file, &group->head, &group->params, &flags) ||
      !read_int(file, &entries))
    return false;
  for (int32_t i = 0; i < entries; ++i) {
    int32_t kind = 0;
    void* target = nullptr;
    double f[2];
    if (!read_entry<2>(file, actions, &kind, &target, f)) return false;
    if (target != nullptr && !Add_GruppenEintrag(group, kind, target, f[0], f[1])) return false;
  }
  return true;
}

bool read_extremisation_body(std::FILE* file, Einwirkungsgruppe* actions, Extremierung* e) {
  if (!ZEPParam_Read_Head(file, &e->head)) return false;
  e->lastfaelle = Create_Lastkollektiv(kLkLoadCaseTable, e->head.id, e->head.number, e->head.name);
  if (e->lastfaelle == nullptr || !read_int(file, &e->type_id)) return false;
  e->table = Lookup_Extremierung_Type(e->type_id);
  if (e->table == nullptr || e->table->read == nullptr) return true;
  e->param = e->table->read(file, e, actions);
  return e->param != nullptr;
}

// Reads `count` items with `read` and appends them to the check with `add`, the check set
// as their owner.
template <typename Item>
bool read_items(std::FILE* file, Einwirkungsgruppe* actions, Nachweis* check,
                Item* (*read)(std::FILE*, Einwirkungsgruppe*), int (*add)(Nachweis*, Item*),
                void (*free_item)(Item*)) {
  int32_t count = 0;
  if (!read_int(file, &count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    Item* item = read(file, actions);
    if (item == nullptr) return false;
    if (!add(check, item)) {
      free_item(item);
      return false;
    }
    item->check = check;
  }
  return true;
}

bool read_check_body(std::FILE* file, Einwirkungsgruppe* actions, Nachweis* check) {
  if (!ZEPParam_Read_Head(file, &check->head) || !read_int(file, &check->check_type)) return false;
  check->table = Lookup_Nachweis_Type(check->check_type);
  if (check->table != nullptr && check->table->read != nullptr) {
    check->data = check->table->read(file, check, actions);
    if (check->data == nullptr) return false;
  }
  if (!read_items(file, actions, check, Read_Lastkollektiv, Add_Lastkollektiv,
                  Free_Lastkollektiv) ||
      !read_items(file, actions, check, Read_LastkollektivGruppe, Add_LastkollektivGruppe,
                  Free_LastkollektivGruppe))
    return false;
  if ((check->head.type & kNwExtremierungList) == 0) {
    check->head.type |= kNwExtremierungList;
    return true;
  }
  return read_items(file, actions, check, Read_Extremierung, Add_Extremierung, Free_Extremierung);
}

// The count of checks and, when the rest of its line holds one, the set type id.
bool read_count_line(std::FILE* file, int32_t* count, bool* typed, int32_t* set_type) {
  char rest[kRestOfLine];
  if (!read_int(file, count)) return false;
  Read_Line(file, rest, kRestOfLine);
  *typed = std::sscanf(rest, "%d", set_type) == 1;
  return true;
}

bool read_checks(std::FILE* file, Einwirkungsgruppe* actions, Nachweisgruppe* set, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    Nachweis* check = Read_Nachweis(file, actions);
    if (check == nullptr) return false;
    if (!Add_Nachweis(set, check)) {
      Free_Nachweis(check);
      return false;
    }
  }
  return true;
}

bool read_set_body(std::FILE* file, Einwirkungsgruppe* actions, Nachweisgruppe* set) {
  int32_t count = 0;
  bool typed = false;
  if (!read_count_line(file, &count, &typed, &set->set_type)) return false;
  if (!typed) set->set_type = 0;
  set->table = Lookup_Nachweisgruppe_Type(set->set_type);
  if (!typed) {
    if (set->table != nullptr && set->table->create != nullptr)
      set->param = set->table->create(set);
  } else {
    if (!ZEPParam_Read_Head(file, &set->head)) return false;
    if (set->table != nullptr && set->table->read != nullptr) {
      set->param = set->table->read(file, set, actions);
      if (set->param == nullptr) return false;
    }
  }
  return read_checks(file, actions, set, count);
}

}  // namespace

Lastkollektiv* Read_Lastkollektiv(std::FILE* file, Einwirkungsgruppe* actions) {
  if (file == nullptr) return nullptr;
  Lastkollektiv* collective = new (std::nothrow) Lastkollektiv{};
  if (collective != nullptr && !read_collective_body(file, actions, collective, 0)) {
    Free_Lastkollektiv(collective);
    return nullptr;
  }
  return collective;
}

LastkollektivGruppe* Read_LastkollektivGruppe(std::FILE* file, Einwirkungsgruppe* actions) {
  if (file == nullptr) return nullptr;
  LastkollektivGruppe* group = new (std::nothrow) LastkollektivGruppe{};
  if (group != nullptr && !read_group_body(file, actions, group)) {
    Free_LastkollektivGruppe(group);
    return nullptr;
  }
  return group;
}

Extremierung* Read_Extremierung(std::FILE* file, Einwirkungsgruppe* actions) {
  if (file == nullptr) return nullptr;
  Extremierung* extremisation = new (std::nothrow) Extremierung{};
  if (extremisation != nullptr && !read_extremisation_body(file, actions, extremisation)) {
    Free_Extremierung(extremisation);
    return nullptr;
  }
  return extremisation;
}

Nachweis* Read_Nachweis(std::FILE* file, Einwirkungsgruppe* actions) {
  if (file == nullptr) return nullptr;
  Nachweis* check = new (std::nothrow) Nachweis{};
  if (check != nullptr && !read_check_body(file, actions, check)) {
    Free_Nachweis(check);
    return nullptr;
  }
  return check;
}

Nachweisgruppe* Read_Nachweisgruppe(std::FILE* file, Einwirkungsgruppe* actions) {
  if (file == nullptr) return nullptr;
  Nachweisgruppe* set = new (std::nothrow) Nachweisgruppe{};
  if (set != nullptr && !read_set_body(file, actions, set)) {
    Free_Nachweisgruppe(set);
    return nullptr;
  }
  return set;
}

Nachweisgruppe* Read_Nachweisgruppe_With_Ops(std::FILE* file, Einwirkungsgruppe* actions,
                                             const NwTypeProvider* provider) {
  const NwProviderScope scope(&Nw_Type_Provider, provider);
  return Read_Nachweisgruppe(file, actions);
}

Nachweisgruppe* Read_Nachweisgruppe_Into(std::FILE* file, Einwirkungsgruppe* actions,
                                         Nachweisgruppe* set) {
  if (set == nullptr) return Read_Nachweisgruppe(file, actions);
  int32_t count = 0;
  bool typed = false;
  int32_t set_type = 0;
  if (file == nullptr || !read_count_line(file, &count, &typed, &set_type)) return nullptr;
  if (typed) {
    // The block's own head and parameter record are read past: the set keeps its own.
    ZEPParamHead head{};
    const bool head_read = ZEPParam_Read_Head(file, &head) != 0;
    ZEPParam_Free_Head(&head);
    if (!head_read) return nullptr;
    const NwTypeDesc* table = Lookup_Nachweisgruppe_Type(set_type);
    if (table != nullptr && table->read != nullptr) {
      void* param = table->read(file, set, actions);
      if (param == nullptr) return nullptr;
      if (table->free != nullptr) table->free(param, table);
    }
  }
  return read_checks(file, actions, set, count) ? set : nullptr;
}
