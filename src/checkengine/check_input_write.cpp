// Writers of the check-input file and the set-aside of the working sets (see check_input.h).
//
// The file is always written from the saved sets: Cur_Einwirkungsgruppe and
// Cur_Nachweisgruppe are null while it is written. Names are written between apostrophes
// without escaping, so a name may not carry what would end it or its line: an apostrophe
// becomes a back-quote, control bytes become blanks, and so do the bytes 0xFC to 0xFE, which
// this file keeps free.
//
// Module state: the saved sets and the set-aside flag (one writer per process).
#include <cstdio>
#include <memory>

#include "base/component_files.h"
#include "beam/calc_log.h"
#include "checkengine/check_input.h"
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

bool put_name(std::FILE* file, const char* name) {
  if (std::fputc('\'', file) == EOF) return false;
  if (name == nullptr || name[0] == '\0') {
    if (std::fputc(' ', file) == EOF) return false;
  } else {
    for (const char* p = name; *p != '\0'; ++p) {
      auto c = static_cast<unsigned char>(*p);
      if (c == '\'')
        c = '`';
      else if (c < 0x20 || c == 0x7F || (c >= 0xFC && c <= 0xFE))
        c = ' ';
      if (std::fputc(c, file) == EOF) return false;
    }
  }
  return std::fputc('\'', file) != EOF;
}

bool put(int written) { return written >= 0; }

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
  return put(std::fprintf(file, "%d %d %d %d ", lastfall->head.id, code,
                          lastfall->owner->head.id, variable_flag(lastfall->owner))) &&
         put_name(file, lastfall->head.name) && put(std::fprintf(file, " %d /\n", group));
}

bool write_actions(std::FILE* file, const Einwirkungsgruppe* set) {
  const int32_t n = Count_Einwirkung(set);
  if (!put(std::fprintf(file, "\n%s\n%d /\n", "EINWIRK", n))) return false;
  for (int32_t i = 0; i < n; ++i) {
    const Einwirkung* action = Get_Einwirkung(set, i);
    if (action == nullptr) return false;
    if (!put(std::fprintf(file, "%d %d 0 %d ", action->head.id, variable_flag(action), i + 1)) ||
        !put_name(file, action->head.name) ||
        !put(std::fprintf(file, " 1 %d %d %d %d /\n", action->kind, action->category,
                          action->class_word, action->flags)))
      return false;
  }
  return true;
}

bool write_groups(std::FILE* file, const Einwirkungsgruppe* set) {
  const int32_t n = Count_Einwirkung(set);
  int total = 0;
  for (int32_t i = 0; i < n; ++i) total += Count_Lastfallgruppe(Get_Einwirkung(set, i));
  if (!put(std::fprintf(file, "\n%s\n%d /\n", "LOADBOXES", total))) return false;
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
      if (!put(std::fprintf(file, "%d %d %d %d ", group_kind(group), group->value,
                            action->head.id, parent >= 0 ? before + parent + 1 : 0)) ||
          !put_name(file, group->head.name) || !put(std::fprintf(file, " /\n")))
        return false;
    }
    before += groups;
  }
  return true;
}

bool write_lastfaelle(std::FILE* file, const Einwirkungsgruppe* set, const LastfallListe* list) {
  if (list != nullptr) {
    if (!put(std::fprintf(file, "\n%s\n%d /\n", "LOADCASES", list->count))) return false;
    for (int32_t i = 0; i < list->count; ++i)
      if (list->get == nullptr || !write_lastfall(file, set, list->get(list, i))) return false;
    return true;
  }
  if (!put(std::fprintf(file, "\n%s\n%d /\n", "LOADCASES", Count_All_Lastfall(set))))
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

// An extremisation record: the check model's Lastkollektiv with four factors per entry.
bool write_extremierung(std::FILE* file, const Lastkollektiv* e, const LastfallListe* list) {
  if (e == nullptr) return false;
  const int32_t n = Count_Lastkollektiv_Eintrag(e);
  int written = 0;
  for (int32_t k = 0; k < n; ++k) {
    const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e, k);
    if (entry == nullptr || entry->target == nullptr) return false;
    if (passes(list, entry->kind, entry->target)) ++written;
  }
  if (!put(std::fprintf(file, "%d %d %d ", e->head.id, flag_word(e->head.type, true), written)) ||
      !put_name(file, e->head.name) || !put(std::fprintf(file, " /\n")))
    return false;
  for (int32_t k = 0; k < n; ++k) {
    const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e, k);
    if (!passes(list, entry->kind, entry->target)) continue;
    if (!put(std::fprintf(file, "%d %.4lf %.4lf %.4lf %.4lf /\n",
                          Nw_Target_Id(entry->kind, entry->target), entry->factor[3],
                          entry->factor[2], entry->factor[1], entry->factor[0])))
      return false;
  }
  return true;
}

bool write_check(std::FILE* file, const Nachweis* check, const LastfallListe* list) {
  const NwData* data = static_cast<const NwData*>(check->data);
  // Id 0 closes the section: such a check would silently end it for every later one.
  if (data == nullptr || check->head.id == 0) return false;
  const int32_t extremisations = Count_Lastkollektiv(check);
  const int32_t collectives = Count_LastkollektivGruppe(check);
  const int32_t groups = Count_Extremierung(check);
  if (!put(std::fprintf(file, "%d %d %d %d 0 ", check->head.id, data->type_code, extremisations,
                        collectives)) ||
      !put_name(file, check->head.name) || !put(std::fprintf(file, " %d /\n", groups)))
    return false;
  for (int32_t i = 0; i < data->double_count; ++i)
    if (!put(std::fprintf(file, "%.4f ", data->doubles[i]))) return false;
  if (!put(std::fprintf(file, " /\n"))) return false;
  for (int32_t i = 0; i < data->int_count; ++i)
    if (!put(std::fprintf(file, "%d ", data->ints[i]))) return false;
  if (!put(std::fprintf(file, " /\n"))) return false;

  for (int32_t i = 0; i < extremisations; ++i)
    if (!write_extremierung(file, Get_Lastkollektiv(check, i), list)) return false;
  for (int32_t i = 0; i < collectives; ++i)
    if (!Write_Lastkollektiv_Input(file, Get_LastkollektivGruppe(check, i), list,
                                   data->type_code, nullptr))
      return false;
  for (int32_t i = 0; i < groups; ++i) {
    Extremierung* group = Get_Extremierung(check, i);
    if (group == nullptr) return false;
    const int32_t count = Count_Extremierung_Gruppe(group);
    if (!put(std::fprintf(file, "%d 1 0 ", group->head.id)) ||
        !put_name(file, group->head.name) || !put(std::fprintf(file, " /\n%d /\n", count)))
      return false;
    for (int32_t k = 0; k < count; ++k)
      if (!Write_Lastkollektiv_Input(file, Get_Extremierung_Gruppe(group, k), list,
                                     data->type_code, nullptr))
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
                              const LastfallListe* list, int32_t, const HolzBeiwerte*) {
  if (file == nullptr || collective == nullptr) return 0;
  const int32_t n = Count_GruppenEintrag(collective);
  int written = 0;
  for (int32_t k = 0; k < n; ++k) {
    const GruppenEintrag* entry = Get_GruppenEintrag(collective, k);
    if (entry == nullptr || entry->target == nullptr) return 0;
    if (passes(list, entry->kind, entry->target)) ++written;
  }
  if (!put(std::fprintf(file, "%d %d %d ", collective->head.id,
                        flag_word(collective->head.type, false), written)) ||
      !put_name(file, collective->head.name) || !put(std::fprintf(file, " /\n")))
    return 0;
  for (int32_t k = 0; k < n; ++k) {
    const GruppenEintrag* entry = Get_GruppenEintrag(collective, k);
    if (!passes(list, entry->kind, entry->target)) continue;
    if (!put(std::fprintf(file, "%d %.4lf %.4lf /\n", Nw_Target_Id(entry->kind, entry->target),
                          entry->factor[1], entry->factor[0])))
      return 0;
  }
  return 1;
}

int Write_Nachweise_Input(std::FILE* file, const Nachweisgruppe* set, const LastfallListe* list,
                          const HolzOptionen*) {
  // The timber forms of the option record's bit 0 are not written yet: every check takes
  // the plain forms.
  if (file == nullptr || set == nullptr) return 0;
  if (!put(std::fprintf(file, "\n%s\n", "#NACHWEISE"))) return 0;
  const int32_t n = Count_Nachweis(set);
  for (int32_t i = 0; i < n; ++i) {
    const Nachweis* check = Get_Nachweis(set, i);
    if (check == nullptr || check->data == nullptr) return 0;
    if (!Is_Nachweis_Active(check)) continue;
    if (!write_check(file, check, list)) return 0;
  }
  if (!put(std::fprintf(file, "0 /\n"))) return 0;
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
