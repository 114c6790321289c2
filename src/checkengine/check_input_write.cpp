// Writers of the check-input file and the set-aside of the working sets (see check_input.h).
//
// The file is always written from the saved sets: Cur_Einwirkungsgruppe and
// Cur_Nachweisgruppe are null while it is written. Names are written between apostrophes
// without escaping, so a name may not carry what would end it or its line: an apostrophe
// becomes a back-quote, control bytes become blanks, and so do the bytes 0xFC to 0xFE, which
// this file keeps free.
//
// Module state: the saved sets and the set-aside flag (one writer per process).
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/component_files.h"
#include "base/console.h"
#include "beam/calc_log.h"
#include "checkengine/check_input.h"
#include "checkengine/holz_beiwerte.h"
#include "checkengine/nw_services.h"
#include "loads/group_list.h"

namespace {

struct SetAside {
  Einwirkungsgruppe* actions = nullptr;
  Nachweisgruppe* checks = nullptr;
  int flag = 0;
};
SetAside g_saved;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Frees the working sets (those read back from the file) and makes the saved ones current.
void give_back() {
  Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Free_Nachweisgruppe_With_Data(Cur_Nachweisgruppe);
  Cur_Einwirkungsgruppe = g_saved.actions;
  Cur_Nachweisgruppe = g_saved.checks;
  g_saved.actions = nullptr;
  g_saved.checks = nullptr;
}

bool put_bytes(std::FILE* file, const char* bytes, std::size_t n) {
  return Write_If_File(file, {bytes, n});
}

// The name between apostrophes and the text `tail` behind it, the name's bytes mapped into a
// buffer and all written a piece at a time: a stream call per byte cost more than the rest
// of a record.
bool put_name(std::FILE* file, const char* name, const char* tail = "") {
  char piece[256];
  std::size_t n = 0;
  const auto add = [&](char c) {
    piece[n++] = c;
    if (n < sizeof piece) return true;
    n = 0;
    return put_bytes(file, piece, sizeof piece);
  };
  if (!add('\'')) return false;
  if (name == nullptr || name[0] == '\0') {
    if (!add(' ')) return false;
  } else {
    for (const char* p = name; *p != '\0'; ++p) {
      auto c = static_cast<unsigned char>(*p);
      if (c == '\'')
        c = '`';
      else if (c < 0x20 || c == 0x7F || (c >= 0xFC && c <= 0xFE))
        c = ' ';
      if (!add(static_cast<char>(c))) return false;
    }
  }
  if (!add('\'')) return false;
  for (const char* p = tail; *p != '\0'; ++p)
    if (!add(*p)) return false;
  return n == 0 || put_bytes(file, piece, n);
}

// As fprintf, formatted by the program's formatter and written in one piece
// (Vfprintf_If_File): the stream's own formatting was most of the cost of writing this file.
bool put_f(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool put_f(std::FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Vfprintf_If_File(file, format, args);
  va_end(args);
  return n >= 0;
}

int variable_flag(const Einwirkung* action) { return action->head.type != 0 ? 1 : 0; }

// Number of the group in "LOADBOXES": its place in its action's list plus the groups of the
// actions before; 0 when the group or its action is not found.
int group_number(const Einwirkungsgruppe* set, const Lastfallgruppe* group) {
  if (group == nullptr || group->owner == nullptr) return 0;
  const int32_t action = Index_Of_Einwirkung(set, group->owner);
  const int32_t place = Index_Of_Lastfallgruppe(group->owner, group);
  if (action < 0 || place < 0) return 0;
  int number = place + 1;
  for (int32_t a = 0; a < action; ++a) number += Count_Lastfallgruppe(Get_Einwirkung(set, a));
  return number;
}

int group_kind(const Lastfallgruppe* group) {
  if (group->head.type == 30) return 1;
  if (group->head.type == 1000) return 2;
  return 0;
}

bool write_lastfall(std::FILE* file, const Einwirkungsgruppe* set, const Lastfall* lastfall) {
  if (lastfall == nullptr || lastfall->owner == nullptr) return false;
  int group = 0;
  if (lastfall->group != nullptr) {
    group = group_number(set, lastfall->group);
    if (group == 0) return false;
  }
  const int32_t type = lastfall->head.type;
  const int code = type >= 30 && type <= 55 ? type - 29 : 0;
  return put_f(file, "%d %d %d %d ", lastfall->head.id, code,
               lastfall->owner->head.id, variable_flag(lastfall->owner)) &&
         put_name(file, lastfall->head.name) && put_f(file, " %d /\n", group);
}

bool write_actions(std::FILE* file, const Einwirkungsgruppe* set) {
  const int32_t n = Count_Einwirkung(set);
  if (!put_f(file, "\n%s\n%d /\n", "EINWIRK", n)) return false;
  for (int32_t i = 0; i < n; ++i) {
    const Einwirkung* action = Get_Einwirkung(set, i);
    if (action == nullptr) return false;
    if (!put_f(file, "%d %d 0 %d ", action->head.id, variable_flag(action), i + 1) ||
        !put_name(file, action->head.name) ||
        !put_f(file, " 1 %d %d %d %d /\n", action->kind, action->category,
               action->class_word, action->flags))
      return false;
  }
  return true;
}

bool write_groups(std::FILE* file, const Einwirkungsgruppe* set) {
  const int32_t n = Count_Einwirkung(set);
  int total = 0;
  for (int32_t i = 0; i < n; ++i) total += Count_Lastfallgruppe(Get_Einwirkung(set, i));
  if (!put_f(file, "\n%s\n%d /\n", "LOADBOXES", total)) return false;
  int before = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Einwirkung* action = Get_Einwirkung(set, i);
    const int32_t groups = Count_Lastfallgruppe(action);
    for (int32_t g = 0; g < groups; ++g) {
      const Lastfallgruppe* group = Get_Lastfallgruppe(action, g);
      if (group == nullptr) return false;
      const int32_t parent = group->parent != nullptr
                                 ? Index_Of_Lastfallgruppe(action, group->parent)
                                 : -1;
      if (!put_f(file, "%d %d %d %d ", group_kind(group), group->value,
                 action->head.id, parent >= 0 ? before + parent + 1 : 0) ||
          !put_name(file, group->head.name, " /\n"))
        return false;
    }
    before += groups;
  }
  return true;
}

bool write_lastfaelle(std::FILE* file, const Einwirkungsgruppe* set, const LastfallListe* list) {
  if (list != nullptr) {
    if (!put_f(file, "\n%s\n%d /\n", "LOADCASES", list->count)) return false;
    for (int32_t i = 0; i < list->count; ++i)
      if (list->get == nullptr || !write_lastfall(file, set, list->get(list, i))) return false;
    return true;
  }
  if (!put_f(file, "\n%s\n%d /\n", "LOADCASES", Count_All_Lastfall(set)))
    return false;
  const int32_t n = Count_Einwirkung(set);
  for (int32_t i = 0; i < n; ++i) {
    const Einwirkung* action = Get_Einwirkung(set, i);
    const int32_t cases = Count_Lastfall(action);
    for (int32_t l = 0; l < cases; ++l)
      if (!write_lastfall(file, set, Get_Lastfall(action, l))) return false;
  }
  return true;
}

// The entry filter: a load-case entry is written only when the list places it.
bool passes(const LastfallListe* list, int32_t kind, const void* target) {
  if (list == nullptr || kind != kEntryLastfall) return true;
  return list->index != nullptr && list->index(list, static_cast<const Lastfall*>(target)) >= 0;
}

// Flag word of an extremisation (with the 0x10000 bit) or a collective (without it).
int32_t flag_word(int32_t type, bool leading_choice) {
  int32_t flags = (type & 0xFFFF) != kEntryLastfall ? 1 : 0;
  if (leading_choice && (type & kLkLeadingChoice)) flags |= 16;
  if (type & kLkSonderlast) flags |= 256;
  if (type & kLkErdbeben) flags |= 512;
  return flags;
}

// The entries of an extremisation that pass the list's filter.
std::vector<const LastkollektivEintrag*> written_entries(const Lastkollektiv* e,
                                                         const LastfallListe* list, bool* ok) {
  std::vector<const LastkollektivEintrag*> out;
  const int32_t n = Count_Lastkollektiv_Eintrag(e);
  out.reserve(static_cast<std::size_t>(n));
  for (int32_t k = 0; k < n; ++k) {
    const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e, k);
    if (entry == nullptr || entry->target == nullptr) {
      *ok = false;
      return out;
    }
    if (passes(list, entry->kind, entry->target)) out.push_back(entry);
  }
  return out;
}

bool put_entry(std::FILE* file, const char* lead, const LastkollektivEintrag* entry, double a,
               double b, double c, double d) {
  return put_f(file, "%s%d %.4lf %.4lf %.4lf %.4lf /\n", lead,
               Nw_Target_Id(entry->kind, entry->target), a, b, c, d);
}

// An entry's factors as the line writes them: f4, f3, f2, f1.
bool put_unchanged(std::FILE* file, const char* lead, const LastkollektivEintrag* entry) {
  return put_entry(file, lead, entry, entry->factor[3], entry->factor[2], entry->factor[1],
                   entry->factor[0]);
}

// What the timber forms need of a check.
struct Timber {
  const HolzBeiwerte* f;
  int32_t type;
  const NwData* data;
};

bool permanent(const Einwirkung* action) { return action != nullptr && action->kind == 1; }

// Where the combination factor ψ2 applies: variable actions of the categories 1 to 11 and
// actions of kind 4 of the categories 9 to 11.
bool psi2_applies(const Einwirkung* action) {
  return action != nullptr &&
         ((action->kind == 2 && action->category >= 1 && action->category <= 11) ||
          (action->kind == 4 && action->category >= 9 && action->category <= 11));
}

// ψ2 where it applies, 1 otherwise.
double psi2_or_one(const Timber& t, const Einwirkung* action) {
  return psi2_applies(action) ? Holz_Psi2(t.type >= 221, action->category) : 1.0;
}

// The share of the creep factor an action carries besides the permanent ones: ψ2 · kdef
// where ψ2 applies, kdef otherwise (and for a load case without action).
double creep_share(const Timber& t, const Einwirkung* action) {
  return psi2_or_one(t, action) * t.f->kdef;
}

const Einwirkung* action_of(const LastkollektivEintrag* entry) {
  return Holz_Entry_Action(entry->kind, entry->target);
}

// The head of an extremisation record; `more` ends it with " 2 /" (sub-extremisations
// follow) instead of " /".
bool put_extremierung_head(std::FILE* file, const Lastkollektiv* e, std::size_t written,
                           bool more) {
  return put_f(file, "%d %d %d ", e->head.id, flag_word(e->head.type, true),
               static_cast<int>(written)) &&
         put_name(file, e->head.name, more ? " 2 /\n" : " /\n");
}

// A sub-extremisation's head: "  number flags count 'name' 1 /".
bool put_sub_head(std::FILE* file, int number, const Lastkollektiv* e, std::size_t count,
                  const char* name) {
  return put_f(file, "  %d %d %d ", number, flag_word(e->head.type, true),
               static_cast<int>(count)) &&
         put_name(file, name, " 1 /\n");
}

// "/ #EOF" and the extremisation's own entries in the plain form.
bool put_own_entries(std::FILE* file, const std::vector<const LastkollektivEintrag*>& entries) {
  if (!put_f(file, "/ #EOF\n")) return false;
  for (const LastkollektivEintrag* entry : entries)
    if (!put_unchanged(file, "", entry)) return false;
  return true;
}

bool write_plain(std::FILE* file, const Lastkollektiv* e,
                 const std::vector<const LastkollektivEintrag*>& entries) {
  if (!put_extremierung_head(file, e, entries.size(), false)) return false;
  for (const LastkollektivEintrag* entry : entries)
    if (!put_unchanged(file, "", entry)) return false;
  return true;
}

// Kmod cases: one sub-extremisation per applying case with the entries whose own kmod does
// not exceed the case's; the plain form when no case applies.
bool write_kmod_cases(std::FILE* file, const Lastkollektiv* e, const LastfallListe* list,
                      const std::vector<const LastkollektivEintrag*>& entries, const Timber& t) {
  struct Case {
    double kmod, gamma1, gamma2;
  };
  std::vector<Case> cases;
  for (int k = 0; k < t.f->case_count; ++k) {
    Case c{};
    if (Get_Holz_Kmod_Fall(t.type, e, k, &c.kmod, &c.gamma1, &c.gamma2, list, t.f) == 1)
      cases.push_back(c);
  }
  if (cases.empty()) return write_plain(file, e, entries);
  // Fire checks and accidental or earthquake extremisations take every entry into their case.
  const bool every = t.type == 124 || t.type == 224 ||
                     (e->head.type & (kLkSonderlast | kLkErdbeben)) != 0;
  if (!put_extremierung_head(file, e, entries.size(), true) ||
      !put_f(file, "  %d / \n", static_cast<int>(cases.size())))
    return false;
  int j = 0;
  for (const Case& c : cases) {
    ++j;
    const double limit = (every ? 1e30 : c.kmod) + 0.001;
    std::vector<const LastkollektivEintrag*> in_case;
    for (const LastkollektivEintrag* entry : entries) {
      const Einwirkung* action = action_of(entry);
      if (action != nullptr && Holz_Entry_Kmod(action, t.f) <= limit) in_case.push_back(entry);
    }
    char name[40];
    std::snprintf(name, sizeof name, "Fall %d (kmod=%.2f)", j, c.kmod);
    if (!put_sub_head(file, j, e, in_case.size(), name) ||
        !put_f(file, "  0 3 0 %.4lf %.4lf %.4lf \n", c.gamma1, c.kmod, c.gamma2))
      return false;
    for (const LastkollektivEintrag* entry : in_case)
      if (!put_unchanged(file, "  ", entry)) return false;
  }
  return put_own_entries(file, entries);
}

// Parts A and B of the deflection check of type 122.
bool write_parts_122(std::FILE* file, const Lastkollektiv* e,
                     const std::vector<const LastkollektivEintrag*>& entries, const Timber& t) {
  const double kdef = t.f->kdef;
  if (!put_extremierung_head(file, e, entries.size(), true) ||
      !put_f(file, "  2 / \n") ||
      !put_sub_head(file, 1, e, entries.size(), "Teil A: wQ,inst < wA,req") ||
      !put_f(file, "  1 0 0   1 \n"))
    return false;
  for (const LastkollektivEintrag* entry : entries) {
    const bool ok = permanent(action_of(entry))
                        ? put_f(file, "  %d 0.0 0.0 0.0 0.0 /\n",
                                Nw_Target_Id(entry->kind, entry->target))
                        : put_unchanged(file, "  ", entry);
    if (!ok) return false;
  }
  if (!put_sub_head(file, 2, e, entries.size(), "Teil B: wfin - wG,inst < wB,req") ||
      !put_f(file, "  1 0 0   2 \n"))
    return false;
  for (const LastkollektivEintrag* entry : entries) {
    const Einwirkung* action = action_of(entry);
    const double* f = entry->factor;
    const double m = creep_share(t, action);
    const bool ok = permanent(action) ? put_entry(file, "  ", entry, kdef, kdef, f[1], f[0])
                                      : put_entry(file, "  ", entry, f[3] + m, f[2] + m, f[1], f[0]);
    if (!ok) return false;
  }
  return put_own_entries(file, entries);
}

// The creep factor of type 123: the extreme factors raised by 1 + kdef.
bool write_creep_123(std::FILE* file, const Lastkollektiv* e,
                     const std::vector<const LastkollektivEintrag*>& entries, const Timber& t) {
  const double kdef = t.f->kdef;
  char name[40];
  std::snprintf(name, sizeof name, "kdef=%.2f", kdef);
  if (!put_extremierung_head(file, e, entries.size(), true) ||
      !put_f(file, "  1 / \n") || !put_sub_head(file, 1, e, entries.size(), name) ||
      !put_f(file, "  1 0 0   1 \n"))
    return false;
  for (const LastkollektivEintrag* entry : entries) {
    const double* f = entry->factor;
    if (!put_entry(file, "  ", entry, f[3], f[2], f[1] * (1 + kdef), f[0] * (1 + kdef)))
      return false;
  }
  return put_own_entries(file, entries);
}

// Parts A, B and C of the deflection check of type 222.
bool write_parts_222(std::FILE* file, const Lastkollektiv* e,
                     const std::vector<const LastkollektivEintrag*>& entries, const Timber& t) {
  bool part[3] = {false, true, true};
  if (t.data != nullptr && t.data->int_count > 3)
    for (int i = 0; i < 3; ++i) part[i] = t.data->ints[i] != 0;
  const int chosen = int(part[0]) + int(part[1]) + int(part[2]);
  const double kdef = t.f->kdef;
  const bool mode_one = (t.f->creep_mode & 0xFFFF) == 1;
  if (!put_extremierung_head(file, e, entries.size(), true) ||
      !put_f(file, "  %d / \n", chosen))
    return false;
  static const char* const kNames[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
  int number = 0;
  for (int p = 0; p < 3; ++p) {
    if (!part[p]) continue;
    if (!put_sub_head(file, ++number, e, entries.size(), kNames[p]) ||
        !put_f(file, "  1 0 0   %d \n", p + 1))
      return false;
    for (const LastkollektivEintrag* entry : entries) {
      const Einwirkung* action = action_of(entry);
      const double* f = entry->factor;
      const double m = creep_share(t, action);
      bool ok = true;
      if (p == 0) {
        ok = put_unchanged(file, "  ", entry);
      } else if (p == 1) {
        ok = permanent(action) ? put_entry(file, "  ", entry, 1 + kdef, 1 + kdef, f[1], f[0])
                               : put_entry(file, "  ", entry, 1 + m, f[2] + m, f[1], f[0]);
      } else if (mode_one) {
        // The first two values in the other order than part B: the net final deflection
        // puts the creep on the combination factor first.
        ok = permanent(action) ? put_entry(file, "  ", entry, 1 + kdef, 1 + kdef, f[1], f[0])
                               : put_entry(file, "  ", entry, f[2] + m, 1 + m, f[1], f[0]);
      } else {
        const double q = psi2_or_one(t, action);
        ok = put_entry(file, "  ", entry, q, q, f[1] * (1 + kdef), f[0] * (1 + kdef));
      }
      if (!ok) return false;
    }
  }
  return put_own_entries(file, entries);
}

// An extremisation record: the check model's Lastkollektiv with four factors per entry, in
// the timber form of its check type when `timber` is given.
bool write_extremierung(std::FILE* file, const Lastkollektiv* e, const LastfallListe* list,
                        const Timber* timber) {
  if (e == nullptr) return false;
  bool ok = true;
  const std::vector<const LastkollektivEintrag*> entries = written_entries(e, list, &ok);
  if (!ok) return false;
  if (timber != nullptr) {
    switch (timber->type) {
      case 121:
      case 124:
      case 221:
      case 224:
        return write_kmod_cases(file, e, list, entries, *timber);
      case 122:
        return write_parts_122(file, e, entries, *timber);
      case 123:
        return write_creep_123(file, e, entries, *timber);
      case 222:
        return write_parts_222(file, e, entries, *timber);
      default:
        break;
    }
  }
  return write_plain(file, e, entries);
}

bool timber_type(int32_t type) {
  return (type >= 121 && type <= 125) || type == 221 || type == 222 || type == 224 ||
         type == 225;
}

bool write_check(std::FILE* file, const Nachweisgruppe* set, const Nachweis* check,
                 const LastfallListe* list, const HolzOptionen* options) {
  const NwData* data = static_cast<const NwData*>(check->data);
  // Id 0 closes the section: such a check would silently end it for every later one.
  if (data == nullptr || check->head.id == 0) return false;
  const int32_t extremisations = Count_Lastkollektiv(check);
  const int32_t collectives = Count_LastkollektivGruppe(check);
  const int32_t groups = Count_Extremierung(check);
  if (!put_f(file, "%d %d %d %d 0 ", check->head.id, data->type_code, extremisations,
             collectives) ||
      !put_name(file, check->head.name) || !put_f(file, " %d /\n", groups))
    return false;
  for (int32_t i = 0; i < data->double_count; ++i)
    if (!put_f(file, "%.4f ", data->doubles[i])) return false;
  if (!put_f(file, " /\n")) return false;
  for (int32_t i = 0; i < data->int_count; ++i)
    if (!put_f(file, "%d ", data->ints[i])) return false;
  if (!put_f(file, " /\n")) return false;

  // The timber forms: the check's factors, asked once per check.
  HolzBeiwerte factors{};
  const HolzBeiwerte* f = nullptr;
  if (options != nullptr && (options->flags & kHolzVarianten) && timber_type(data->type_code)) {
    f = Get_Holz_Beiwerte(&factors, const_cast<Nachweisgruppe*>(set), data->type_code, options);
    if (f != nullptr && (options->flags & kHolzKriechenKollektive))
      factors.creep_mode |= kHolzCreepCollectives;
  }
  const Timber timber{f, data->type_code, data};
  for (int32_t i = 0; i < extremisations; ++i)
    if (!write_extremierung(file, Get_Lastkollektiv(check, i), list, f ? &timber : nullptr))
      return false;
  for (int32_t i = 0; i < collectives; ++i)
    if (!Write_Lastkollektiv_Input(file, Get_LastkollektivGruppe(check, i), list,
                                   data->type_code, f))
      return false;
  for (int32_t i = 0; i < groups; ++i) {
    Extremierung* group = Get_Extremierung(check, i);
    if (group == nullptr) return false;
    const int32_t count = Count_Extremierung_Gruppe(group);
    if (!put_f(file, "%d 1 0 ", group->head.id) ||
        !put_name(file, group->head.name) || !put_f(file, " /\n%d /\n", count))
      return false;
    for (int32_t k = 0; k < count; ++k)
      if (!Write_Lastkollektiv_Input(file, Get_Extremierung_Gruppe(group, k), list,
                                     data->type_code, f))
        return false;
  }
  return true;
}

}  // namespace

int Write_Einwirkungen_Input(std::FILE* file, const Einwirkungsgruppe* set,
                             const LastfallListe* list) {
  if (file == nullptr || set == nullptr) return 0;
  if (!write_actions(file, set) || !write_groups(file, set) || !write_lastfaelle(file, set, list))
    return 0;
  return std::ferror(file) ? 0 : 1;
}

int Write_Lastkollektiv_Input(std::FILE* file, const LastkollektivGruppe* collective,
                              const LastfallListe* list, int32_t check_type,
                              const HolzBeiwerte* factors) {
  if (file == nullptr || collective == nullptr) return 0;
  const int32_t n = Count_GruppenEintrag(collective);
  std::vector<const GruppenEintrag*> entries;
  entries.reserve(static_cast<std::size_t>(n));
  for (int32_t k = 0; k < n; ++k) {
    const GruppenEintrag* entry = Get_GruppenEintrag(collective, k);
    if (entry == nullptr || entry->target == nullptr) return 0;
    if (passes(list, entry->kind, entry->target)) entries.push_back(entry);
  }
  // The timber forms: a parameter line with γ1, kmod and γ2 (types 121, 124, 125, 221, 224,
  // 225), or the creep factors of type 222 when asked for.
  enum class Form { Plain, Factors, Creep } form = Form::Plain;
  if (factors != nullptr) {
    switch (check_type) {
      case 121: case 124: case 125: case 221: case 224: case 225:
        form = Form::Factors;
        break;
      case 222:
        if (factors->creep_mode & kHolzCreepCollectives) form = Form::Creep;
        break;
      default:
        break;
    }
  }
  if (!put_f(file, "%d %d %d ", collective->head.id,
             flag_word(collective->head.type, false),
             static_cast<int>(entries.size())) ||
      !put_name(file, collective->head.name, form == Form::Plain ? " /\n" : " 1 /\n"))
    return 0;
  if (form == Form::Factors) {
    double g1 = factors->gamma1, kmod = 0, g2 = factors->gamma2;
    if (check_type == 124 || check_type == 224) {
      g1 = factors->gamma1_fire;
      kmod = factors->kmod_fire;
      g2 = factors->gamma2_fire;
    } else if (collective->head.type & kLkSonderlast) {
      g1 = factors->gamma1_accidental;
      kmod = factors->kmod_accidental;
      g2 = factors->gamma2_accidental;
    } else if (collective->head.type & kLkErdbeben) {
      g1 = factors->gamma1_earthquake;
      kmod = factors->kmod_earthquake;
      g2 = factors->gamma2_earthquake;
    } else {
      for (const GruppenEintrag* entry : entries)
        kmod = std::max(kmod, Holz_Entry_Kmod(Holz_Entry_Action(entry->kind, entry->target),
                                              factors));
    }
    if (!put_f(file, "0 3 0 %.4lf %.4lf %.4lf \n/ #EOF\n", g1, kmod, g2)) return 0;
  } else if (form == Form::Creep) {
    if (!put_f(file, "  1 0 0   2 \n/ #EOF\n")) return 0;
    const Timber t{factors, check_type, nullptr};
    for (const GruppenEintrag* entry : entries) {
      const Einwirkung* action = Holz_Entry_Action(entry->kind, entry->target);
      const double first = permanent(action) ? 1 + factors->kdef
                                             : entry->factor[1] + creep_share(t, action);
      if (!put_f(file, "  %d %.4lf %.4lf /\n", Nw_Target_Id(entry->kind, entry->target),
                 first, entry->factor[0]))
        return 0;
    }
    return 1;
  }
  for (const GruppenEintrag* entry : entries)
    if (!put_f(file, "%d %.4lf %.4lf /\n", Nw_Target_Id(entry->kind, entry->target),
               entry->factor[1], entry->factor[0]))
      return 0;
  return 1;
}

int Write_Nachweise_Input(std::FILE* file, const Nachweisgruppe* set, const LastfallListe* list,
                          const HolzOptionen* options) {
  if (file == nullptr || set == nullptr) return 0;
  if (!put_f(file, "\n%s\n", "#NACHWEISE")) return 0;
  const int32_t n = Count_Nachweis(set);
  for (int32_t i = 0; i < n; ++i) {
    const Nachweis* check = Get_Nachweis(set, i);
    if (check == nullptr || check->data == nullptr) return 0;
    if (!Is_Nachweis_Active(check)) continue;
    if (!write_check(file, set, check, list, options)) return 0;
  }
  if (!put_f(file, "0 /\n")) return 0;
  return std::ferror(file) ? 0 : 1;
}

int Write_Nachweis_Input(const char* suffix, const LastfallListe* list, NwInputExtraWriter extra) {
  return Write_Nachweis_Input_Ex(suffix, list, extra, nullptr);
}

int Write_Nachweis_Input_Ex(const char* suffix, const LastfallListe* list,
                            NwInputExtraWriter extra, const HolzOptionen* options) {
  if (g_saved.flag == 1) {
    give_back();
    if (suffix != nullptr) Remove_Component_File(suffix);
  }
  g_saved.actions = Cur_Einwirkungsgruppe;
  g_saved.checks = Cur_Nachweisgruppe;
  Cur_Einwirkungsgruppe = nullptr;
  Cur_Nachweisgruppe = nullptr;
  g_saved.flag = 1;
  if (suffix == nullptr) return 1;

  const HolzOptionen plain{0, nullptr};
  bool ok = false;
  {
    File file(Open_Component_File(suffix, "w"));
    ok = file != nullptr && Write_Einwirkungen_Input(file.get(), g_saved.actions, list) &&
         Write_Nachweise_Input(file.get(), g_saved.checks, list,
                               options != nullptr ? options : &plain) &&
         (extra == nullptr || extra(file.get())) && std::fclose(file.release()) == 0;
  }
  if (ok) return 1;
  // The file is closed before the log may leave for the restart point; the driver's
  // cleanup gives the sets back there through Restore_Nachweis_Sets.
  Log_Calc_Message(0, 3, "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
  give_back();
  Remove_Component_File(suffix);
  g_saved.flag = 0;
  return 0;
}

int Restore_Nachweis_Sets(const char* suffix) {
  if (g_saved.flag == 0) return 0;
  give_back();
  if (suffix != nullptr) Remove_Component_File(suffix);
  g_saved.flag = 0;
  return 1;
}

int Read_Nachweisgruppe_Input(const char* suffix, NwDataTypeLookup lookup, int32_t object_kind) {
  int ok = 0;
  {
    File file(Open_Component_File(suffix, "r"));
    if (file != nullptr)
      ok = Read_Check_Input_Nachweise(file.get(), Cur_Einwirkungsgruppe, &Cur_Nachweisgruppe,
                                      lookup, nullptr, &object_kind, 1, kNwInputSelectAll);
  }
  if (ok) return 1;
  Log_Calc_Message(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
  return 0;
}

void Free_Nachweisgruppe_With_Data(Nachweisgruppe* set) {
  Free_Nachweis_Data(set);
  Free_Nachweisgruppe(set);
}

void Reset_Check_Input_State() {
  Free_Einwirkungsgruppe(g_saved.actions);
  Free_Nachweisgruppe_With_Data(g_saved.checks);
  g_saved = SetAside{};
}
