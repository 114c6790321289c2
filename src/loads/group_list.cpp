// The collective-group list, its text form and the generic extremisation type (see
// group_list.h).
#include "loads/group_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/tokens.h"
#include "loads/einwirk_block.h"
#include "loads/load_model.h"
#include "platform/winlib/message.h"

const NwTypeDesc NwTyp_Generic = {0,
                                  [](void* owner) -> void* { return Create_GruppenListe(owner); },
                                  Free_GruppenListe,
                                  Read_GruppenListe_Hook,
                                  Write_GruppenListe_Hook,
                                  [](Extremierung*, const void*, const NwTypeDesc*) {},
                                  Count_Generic_Gruppen,
                                  Get_Generic_Gruppe,
                                  Generic_Extremierung_Flags,
                                  nullptr};

const NwTypeDesc* NwTyp_Current = &NwTyp_Generic;

void Reset_Group_List() { NwTyp_Current = &NwTyp_Generic; }

GruppenListe* Create_GruppenListe_Size(int32_t capacity) {
  auto* list = static_cast<GruppenListe*>(std::calloc(1, sizeof(GruppenListe)));
  if (list == nullptr) return nullptr;
  if (!PtrArr_Init(&list->groups, capacity > 0 ? capacity : 0)) {
    std::free(list);
    return nullptr;
  }
  list->type_id = NwTyp_Generic.id;
  return list;
}

GruppenListe* Create_GruppenListe(void* owner) {
  return owner != nullptr ? Create_GruppenListe_Size(0) : nullptr;
}

void Free_GruppenListe_All(GruppenListe* list) {
  if (list == nullptr) return;
  for (int32_t i = PtrArr_Count(&list->groups) - 1; i >= 0; --i)
    Free_LastkollektivGruppe(static_cast<LastkollektivGruppe*>(PtrArr_Get(&list->groups, i)));
  PtrArr_Release(&list->groups);
  std::free(list);
}

void Free_GruppenListe(void* param, const NwTypeDesc* table) {
  auto* list = static_cast<GruppenListe*>(param);
  if (list == nullptr) return;
  if (table != nullptr && list->type_id == table->id) {
    Free_GruppenListe_All(list);
    return;
  }
  PtrArr_Release(&list->groups);
  std::free(list);
}

int32_t Count_GruppenListe(const GruppenListe* list) {
  return list != nullptr ? PtrArr_Count(&list->groups) : 0;
}

LastkollektivGruppe* Get_GruppenListe_Gruppe(const GruppenListe* list, int32_t index) {
  if (list == nullptr || index < 0 || index >= PtrArr_Count(&list->groups)) return nullptr;
  return static_cast<LastkollektivGruppe*>(PtrArr_Get(&list->groups, index));
}

namespace {

bool append(GruppenListe* list, LastkollektivGruppe* group) {
  return PtrArr_Insert(&list->groups, PtrArr_Count(&list->groups), group) != nullptr;
}

// Reads blanks and tabs of the current line; returns the next character (not consumed).
int peek_in_line(std::FILE* file) {
  int c = std::fgetc(file);
  while (c == ' ' || c == '\t') c = std::fgetc(file);
  if (c != EOF) std::ungetc(c, file);
  return c;
}

// The name between two ' characters: at most 99 characters kept, trailing blanks removed;
// when the first character after the blanks is not ', it is skipped and the name is empty.
std::string read_group_name(std::FILE* file) {
  std::string name;
  int c = Skip_Blanks(file);
  if (c != '\'') return name;
  while ((c = std::fgetc(file)) != EOF && c != '\'')
    if (name.size() < kQuotedMax) name.push_back(static_cast<char>(c));
  // The record keeps the name up to a null byte: the blanks to remove are those before it,
  // or the writer writes a name that reads back shorter.
  name.resize(std::strlen(name.c_str()));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The parameter flag behind the name when the line holds one; 0 otherwise.
int read_parameter_flag(std::FILE* file) {
  const int c = peek_in_line(file);
  if (c == EOF || !(c == '-' || c == '+' || (c >= '0' && c <= '9'))) return 0;
  int flag = 0;
  return std::fscanf(file, "%d", &flag) == 1 ? flag : 0;
}

// The group and entry lines as the writers put them are parsed from the line read at once:
// scanf and the byte-wise reads cost more than all the rest of the reading. A line of any
// other form (a number with '+' or an exponent, a tab, a value or name running on to the
// next line, a line longer than the buffer) is read again from its start by the scanf path,
// so what is read stays the same: the plain forms accepted here are read by scanf to the
// same values, and the reading ends at the same place, behind the line feed.
constexpr int kLineBytes = 512;

// `next` is the read position behind the last line taken while nothing else has read on
// (-1 when not known): the position asked of the stream at every line cost as much as
// reading it.
struct Line {
  char text[kLineBytes];
  long start = -1;
  long next = -1;
};

// One whole line from the read position; false when there is none ending in a line feed
// within the buffer (the caller goes back to line->start). A stream without a position is
// not read from here at all.
bool take_line(std::FILE* file, Line* line) {
  line->start = line->next >= 0 ? line->next : std::ftell(file);
  line->next = -1;
  if (line->start < 0 || std::fgets(line->text, kLineBytes, file) == nullptr) return false;
  // Up to the first line feed fgets stops at, no null byte before it: its length is what
  // was read.
  const char* end = std::strchr(line->text, '\n');
  if (end == nullptr) return false;
  line->next = line->start + (end + 1 - line->text);
  return true;
}

// Back to the start of a line the fast path has not taken; false when that fails.
bool give_back(std::FILE* file, Line* line) {
  line->next = -1;
  return line->start < 0 || std::fseek(file, line->start, SEEK_SET) == 0;
}

const char* skip_spaces(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

// An optional minus and one to nine digits, as " %d" reads them; null when not that form.
const char* plain_int(const char* p, int* value) {
  const bool negative = *p == '-';
  if (negative) ++p;
  int v = 0, digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
    if (digits == 9) return nullptr;
    v = v * 10 + (*p - '0');
  }
  if (digits == 0) return nullptr;
  *value = negative ? -v : v;
  return p;
}

// The float nearest to the decimal text [p, end) of plain_float's form, as strtof gives it.
// Up to 2^24 as a whole number of units of 10^-k, k <= 10, both are exact floats, and the
// one correctly rounded division gives the nearest float (the fast path of decimal
// conversion); other texts go to strtof.
float exact_float(const char* p, const char* end) {
  static constexpr float kTens[] = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                    1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
  const bool negative = *p == '-';
  uint32_t units = 0;
  int decimals = -1, digits = 0;
  for (const char* q = negative ? p + 1 : p; q != end; ++q) {
    if (*q == '.') {
      decimals = 0;
      continue;
    }
    if (++digits > 9) return std::strtof(p, nullptr);
    units = units * 10 + static_cast<uint32_t>(*q - '0');
    if (decimals >= 0) ++decimals;
  }
  if (decimals < 0) decimals = 0;
  if (units > (1U << 24) || decimals > 10) return std::strtof(p, nullptr);
  const float value = static_cast<float>(units) / kTens[decimals];
  return negative ? -value : value;
}

// An optional minus, digits and a point with digits behind it, ended by a blank, '/' or the
// line feed: the text " %f" takes whole, converted as strtof does; null when not that form.
const char* plain_float(const char* p, float* value) {
  const char* q = p;
  if (*q == '-') ++q;
  const char* digits = q;
  while (*q >= '0' && *q <= '9') ++q;
  if (q == digits) return nullptr;
  if (*q == '.') {
    const char* fraction = ++q;
    while (*q >= '0' && *q <= '9') ++q;
    if (q == fraction) return nullptr;
  }
  if (*q != ' ' && *q != '/' && *q != '\n') return nullptr;
  *value = exact_float(p, q);
  return q;
}

// The name is kept in the record: most names are longer than a string keeps without the
// heap.
struct GroupLine {
  int id = 0, flags = 0, entries = 0;
  char name[kQuotedMax + 1] = {};
  int parameter_flag = 0;
};

// "id flags entries 'name' [flag] ..." on one line, the name closed on it.
bool parse_group_line(const char* p, GroupLine* g) {
  int* values[3] = {&g->id, &g->flags, &g->entries};
  for (int k = 0; k < 3; ++k) {
    const char* q = skip_spaces(p);
    if (k > 0 && q == p) return false;
    p = plain_int(q, values[k]);
    if (p == nullptr) return false;
  }
  p = skip_spaces(p);
  if (*p != '\'') return false;
  const char* name = ++p;
  while (*p != '\'' && *p != '\n' && *p != '\0') ++p;
  if (*p != '\'') return false;
  std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(p - name), kQuotedMax);
  while (length > 0 && name[length - 1] == ' ') --length;
  std::memcpy(g->name, name, length);
  g->name[length] = '\0';
  p = skip_spaces(p + 1);
  if (*p == '+' || *p == '\t') return false;
  if (*p == '-' || (*p >= '0' && *p <= '9')) return plain_int(p, &g->parameter_flag) != nullptr;
  g->parameter_flag = 0;
  return true;
}

struct EntryLine {
  int target_id = 0;
  float second = 0.0F, first = 0.0F;
};

// "id second first ..." on one line.
bool parse_entry_line(const char* p, EntryLine* e) {
  p = plain_int(skip_spaces(p), &e->target_id);
  if (p == nullptr || *p != ' ') return false;
  p = plain_float(skip_spaces(p), &e->second);
  if (p == nullptr || *p != ' ') return false;
  return plain_float(skip_spaces(p), &e->first) != nullptr;
}

// Shows a read error: the text is formatted here and shown as it is.
template <typename... Args>
void show_error(const char* format, Args... args) {
  char text[200];
  std::snprintf(text, sizeof text, format, args...);
  PrintMessage(text);
}

// The smallest text of a group line and of an entry line: three numbers with a separator.
constexpr long kMinRecordBytes = 6;

// The bytes between the read position and `end`, the file's end taken once for the whole
// list: the size from the system at every group is a call per group.
long remaining_before(std::FILE* file, long end, const Line& line) {
  const long here = line.next >= 0 ? line.next : std::ftell(file);
  return here >= 0 && end > here ? end - here : 0;
}

// One group with its parameters and entries; false when the reading must stop (a message
// has been shown unless the parameters failed).
bool read_group(std::FILE* file, Extremierung* e, Einwirkungsgruppe* actions, int32_t position,
                GruppenListe* list, long end, Line& line) {
  const int32_t eid = e->head.id;
  GroupLine g;
  if (!take_line(file, &line) || !parse_group_line(line.text, &g)) {
    if (!give_back(file, &line) ||
        std::fscanf(file, " %d %d %d", &g.id, &g.flags, &g.entries) != 3) {
      show_error("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", eid, position + 1);
      return false;
    }
    const std::string name = read_group_name(file);
    name.copy(g.name, kQuotedMax);
    g.name[std::min<std::size_t>(name.size(), kQuotedMax)] = '\0';
    g.parameter_flag = read_parameter_flag(file);
    if (Skip_Line(file) == EOF && g.entries > 0) {
      show_error("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", eid, position + 1);
      return false;
    }
  }
  const int id = g.id, flags = g.flags;
  const char* name = g.name;
  const int parameter_flag = g.parameter_flag;
  int entries = g.entries;
  int32_t type = 0;
  if (flags & kGroupFlagSonderlast) type |= kLkSonderlast;
  if (flags & kGroupFlagErdbeben) type |= kLkErdbeben;
  const int32_t kind =
      (flags & ~(kGroupFlagSonderlast | kGroupFlagErdbeben)) == 0 ? kEntryLastfall
                                                                   : kEntryEinwirkung;
  LastkollektivGruppe* group =
      Create_LastkollektivGruppe(type | kind, id, e->head.number + position, name);
  if (group == nullptr || !append(list, group)) {
    Free_LastkollektivGruppe(group);
    show_error("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", eid, id);
    return false;
  }
  group->check = e->check;
  group->extremisation = e;
  if (parameter_flag != 0) line.next = -1;
  if (parameter_flag & 0x1) {
    ZEPParam values{};
    const bool ok = ZEPParam_Read(file, 10, 10, 0, &values, 0) &&
                    ZEPParam_Copy(&group->params, &values);
    ZEPParam_Free(&values);
    if (!ok) return false;
    Skip_Line(file);
    Skip_Line(file);
  } else if (parameter_flag != 0) {
    Skip_Line(file);
  }
  if (entries < 0) entries = 0;
  if (entries > remaining_before(file, end, line) / kMinRecordBytes + 1) {
    show_error("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", eid, id);
    return false;
  }
  for (int32_t k = 0; k < entries; ++k) {
    EntryLine v;
    if (!take_line(file, &line) || !parse_entry_line(line.text, &v)) {
      if (!give_back(file, &line) ||
          std::fscanf(file, " %d %f %f", &v.target_id, &v.second, &v.first) != 3) {
        show_error("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", eid, id);
        return false;
      }
      Skip_Line(file);
    }
    // A factor is a number: scanf reads "nan" and "inf" as well.
    if (!std::isfinite(v.first) || !std::isfinite(v.second)) {
      show_error("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", eid, id);
      return false;
    }
    const int target_id = v.target_id;
    const float second = v.second, first = v.first;
    void* target = nullptr;
    if (kind == kEntryEinwirkung) {
      target = Find_Einwirkung(actions, target_id);
      if (target == nullptr) {
        show_error("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.",
                   eid, id, target_id);
        return false;
      }
    } else {
      // An imperfection number whose id would lie beyond int32_t names none.
      if (target_id >= Make_Imperfektion_Id(0) - INT32_MAX)
        target = Find_Lastfall(actions,
                               target_id < 0 ? Make_Imperfektion_Id(-target_id) : target_id);
      if (target == nullptr) {
        if (target_id < 0)
          show_error("Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert nicht.",
                     eid, id, target_id);
        else
          show_error("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", eid,
                     id, target_id);
        return false;
      }
    }
    if (!Add_GruppenEintrag(group, kind, target, first, second)) {
      show_error("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", eid, id, k + 1);
      return false;
    }
  }
  return true;
}

}  // namespace

GruppenListe* Read_GruppenListe(std::FILE* file, Extremierung* extremisation,
                                Einwirkungsgruppe* actions) {
  if (file == nullptr || extremisation == nullptr) return nullptr;
  int count = 0;
  if (std::fscanf(file, " %d", &count) != 1) return nullptr;
  Skip_Line(file);
  const long remaining = Remaining_File_Bytes(file);
  if (count > 0 && count > remaining / kMinRecordBytes + 1) return nullptr;
  const long end = remaining > 0 ? std::ftell(file) + remaining : 0;
  // Room for every group at once (the count is bounded by the file above): the list grew
  // by reallocation while its groups were read.
  GruppenListe* list = Create_GruppenListe_Size(count);
  if (list == nullptr) return nullptr;
  Line line;
  for (int32_t i = 0; i < count; ++i) {
    if (!read_group(file, extremisation, actions, i, list, end, line)) {
      Free_GruppenListe_All(list);
      return nullptr;
    }
  }
  return list;
}

void* Read_GruppenListe_Hook(std::FILE* file, void* owner, Einwirkungsgruppe* actions) {
  if (owner == nullptr) return nullptr;
  return Read_GruppenListe(file, static_cast<Extremierung*>(owner), actions);
}

int32_t Nw_Target_Id(int32_t kind, const void* target) {
  if (target == nullptr) return 0;
  if (kind == kEntryEinwirkung) return static_cast<const Einwirkung*>(target)->head.id;
  if (kind == kEntryLastfall) return static_cast<const Lastfall*>(target)->head.id;
  return 0;
}

int Write_GruppenListe(std::FILE* file, Extremierung* extremisation) {
  if (file == nullptr || extremisation == nullptr) return 0;
  const int32_t count = Count_Extremierung_Gruppe(extremisation);
  std::fprintf(file, "%d /\n", count);
  for (int32_t i = 0; i < count; ++i) {
    const LastkollektivGruppe* group = Get_Extremierung_Gruppe(extremisation, i);
    if (group == nullptr) continue;
    int32_t flags = 0;
    if (group->head.type & kLkSonderlast) flags |= kGroupFlagSonderlast;
    if (group->head.type & kLkErdbeben) flags |= kGroupFlagErdbeben;
    if ((group->head.type & 0xFFFF) == kEntryEinwirkung) flags += kGroupFlagActions;
    const int32_t entries = Count_GruppenEintrag(group);
    std::fprintf(file, "%d %d %d '%s' /\n", group->head.id, flags, entries,
                 group->head.name != nullptr ? group->head.name : "");
    for (int32_t k = 0; k < entries; ++k) {
      const GruppenEintrag* entry = Get_GruppenEintrag(group, k);
      if (entry == nullptr) {
        std::fprintf(file, "0 %.6f %.6f /\n", 0.0, 0.0);
        continue;
      }
      std::fprintf(file, "%d %.6f %.6f /\n", Nw_Target_Id(entry->kind, entry->target),
                   entry->factor[1], entry->factor[0]);
    }
  }
  return std::ferror(file) ? 0 : 1;
}

int Write_GruppenListe_Hook(std::FILE* file, void* owner, void*, const NwTypeDesc*) {
  return Write_GruppenListe(file, static_cast<Extremierung*>(owner));
}

int Write_GruppenListe_Export(std::FILE* file, void* owner, void*, const NwTypeDesc*) {
  return Write_GruppenListe(file, static_cast<Extremierung*>(owner));
}

namespace {

GruppenListe* generic_list(Extremierung* e, const NwTypeDesc* table) {
  if (e == nullptr || table == nullptr) return nullptr;
  auto* list = static_cast<GruppenListe*>(e->param);
  return list != nullptr && list->type_id == table->id ? list : nullptr;
}

}  // namespace

int32_t Count_Generic_Gruppen(Extremierung* extremisation, const NwTypeDesc* table) {
  return Count_GruppenListe(generic_list(extremisation, table));
}

LastkollektivGruppe* Get_Generic_Gruppe(Extremierung* extremisation, int32_t index,
                                        const NwTypeDesc* table) {
  return Get_GruppenListe_Gruppe(generic_list(extremisation, table), index);
}

int32_t Generic_Extremierung_Flags(Extremierung*, const NwTypeDesc*) { return 0; }

int Add_Generic_Gruppe(Extremierung* extremisation, LastkollektivGruppe* group) {
  if (extremisation == nullptr || group == nullptr || extremisation->type_id != NwTyp_Generic.id)
    return 0;
  auto* list = static_cast<GruppenListe*>(extremisation->param);
  if (list == nullptr || !append(list, group)) return 0;
  group->check = extremisation->check;
  return 1;
}
