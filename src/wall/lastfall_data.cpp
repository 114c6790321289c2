// The data the wall attaches to load cases and load pictures, the wall's type provider, the
// wall-beam load records and the accessors over the current load structure (check_defs.h).
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/line_numbers.h"
#include "component/input_lines.h"
#include "loads/load_model.h"
#include "component/value_ranges.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/wall_state.h"

namespace {

constexpr int kVersion = 3;
constexpr int kStages = 20;

void free_settings_hook(void* data, const EwTypeDesc*) {
  Free_LastfallSettings(static_cast<LastfallSettings*>(data));
}
void* read_settings_hook(std::FILE* file, void*) { return Read_LastfallSettings(file); }
int write_settings_hook(std::FILE* file, void* data, const EwTypeDesc*) {
  return Write_LastfallSettings(file, static_cast<const LastfallSettings*>(data));
}

void* create_picture_hook(void* record) {
  return Create_LastbildDaten(static_cast<Lastbild*>(record));
}
void free_picture_hook(void* data, const EwTypeDesc*) {
  Free_LastbildDaten(static_cast<LastbildDaten*>(data));
}
void* read_picture_hook(std::FILE* file, void* record) {
  return Read_LastbildDaten(file, static_cast<Lastbild*>(record));
}
int write_picture_hook(std::FILE* file, void* data, const EwTypeDesc*) {
  return Write_LastbildDaten(file, static_cast<const LastbildDaten*>(data));
}

void free_einzellast_hook(void* data, const EwTypeDesc*) { Free_Wall_Einzellast(data); }
void free_erddrucklast_hook(void* data, const EwTypeDesc*) { Free_Wall_Erddrucklast(data); }

const EwTypeDesc kLastfallTable = {1,       Create_LastfallSettings, free_settings_hook,
                                   read_settings_hook, write_settings_hook, nullptr, nullptr};
const EwTypeDesc kLastbildTable = {kLastbildDatenType, create_picture_hook, free_picture_hook,
                                   read_picture_hook,  write_picture_hook,  nullptr, nullptr};
const EwTypeDesc kEinzellastTable = {1,       Create_Wall_Einzellast, free_einzellast_hook,
                                     nullptr, nullptr,                nullptr, nullptr};
const EwTypeDesc kErddrucklastTable = {2,       Create_Wall_Erddrucklast, free_erddrucklast_hook,
                                       nullptr, nullptr,                  nullptr, nullptr};

// One line of a record's text form, which the writer puts on one line: blanks and line ends
// before it are skipped. Read by words across lines, a line with a value missing would take
// the first value of the next line and go on shifted, and the damage would surface blocks
// later, if at all. A record that refuses its line puts the file back to the line's start,
// so that the reader's error names this line.
class RecordLine {
 public:
  explicit RecordLine(std::FILE* file) : file_(file) {
    int ch = 0;
    do ch = std::getc(file);
    while (ch != EOF && std::isspace(ch));
    if (ch != EOF) std::ungetc(ch, file);
    start_ = std::ftell(file);
    ok_ = ch != EOF && Read_Whole_Line(file, &text_);
    // The line end stays in the file, as it does behind words read one at a time: the block's
    // reader takes the line end behind the block's last word as the block's own.
    if (ok_ && !std::feof(file)) std::fseek(file, -1, SEEK_CUR);
    scan_.emplace(text_);
  }

  bool Int(int32_t* value) { return ok_ && scan_->Int(value); }
  bool Real(double* value) { return ok_ && scan_->Real(value); }
  // A count of the record's text form: at most the limit, never negative.
  bool Count(int* count) { return Int(count) && *count >= 0 && *count <= kLastbildCountLimit; }

  // True when the line held its values and nothing behind them.
  bool Whole() { return ok_ && scan_->End(); }
  // Puts the file back to the line's start.
  void Refuse() {
    if (start_ >= 0) std::fseek(file_, start_, SEEK_SET);
  }

 private:
  std::FILE* file_;
  long start_ = -1;
  bool ok_ = false;
  std::string text_;
  std::optional<LineScan> scan_;
};

// A flag of a record: 0 off, 1 on.
bool is_switch(int32_t value) { return value == 0 || value == 1; }

Lastfall* lastfall_at(int index) {
  return index < 0 ? nullptr : Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, index);
}

LastfallSettings* settings_at(int index) { return Get_LastfallSettings(lastfall_at(index)); }

// The four settings by their lists. Settings 0 and 1 are made anew at every stage set-up, but
// setting 2 keeps its bits where the action sets none, and a permanent load case takes the
// union of all words: one word of all bits (-1) would choose every combination mode at once.
// Setting 0: the action's type word (0 permanent, 1 variable or no action); setting 1: the
// situation marks 1 (ordinary) and 2 (accidental or earthquake); setting 2: the situation
// codes 2, 8 and 16 and the three combination-mode bits; setting 3: a group number, never
// negative.
constexpr int32_t kSituationCodeBits = 2 | 8 | 16 | 0x1000000 | 0x2000000 | 0x4000000;
bool settings_ok(const LastfallSettings& r) {
  return is_switch(r.s[0]) && (r.s[1] & ~3) == 0 && (r.s[2] & ~kSituationCodeBits) == 0 &&
         r.s[3] >= 0;
}

bool stage_ok(int stage) { return stage >= 0 && stage < kStages; }

using NameTable = LastfallNameTable;
constexpr NameTable& names = wall_state.lastfall_names;

}  // namespace

// --- LastfallSettings ------------------------------------------------------------------------

void* Create_LastfallSettings(void*) {
  auto* record = new LastfallSettings;
  record->s[1] = 1;
  record->s[2] = 2;
  return record;
}

LastfallSettings* Free_LastfallSettings(LastfallSettings* record) {
  delete record;
  return nullptr;
}

LastfallSettings* Read_LastfallSettings(std::FILE* file) {
  if (file == nullptr) return nullptr;
  RecordLine line(file);
  int version = 0;
  // Only the versions the reader knows: a version word it does not know, read as "no
  // settings", would drop the load case out of every stage, and the save would make that
  // permanent.
  if (!line.Int(&version) || version < 1 || version > kVersion) {
    line.Refuse();
    return nullptr;
  }
  auto* record = static_cast<LastfallSettings*>(Create_LastfallSettings(nullptr));
  bool ok = true;
  auto ints = [&](int32_t* values, int n) {
    for (int i = 0; ok && i < n; ++i) ok = line.Int(&values[i]);
  };
  if (version == 3) ints(&record->s[kSettingUmlagerung], 1);
  if (version >= 2) ints(&record->s[kSettingAushub], kStages);
  ints(&record->s[0], 4);
  // The stage marks are switches (the redistribution mark counts as set when not 0).
  for (int i = 0; ok && version >= 2 && i < kStages; ++i)
    ok = is_switch(record->s[kSettingAushub + i]);
  ok = ok && settings_ok(*record);
  if (!ok || !line.Whole()) {
    line.Refuse();
    return Free_LastfallSettings(record);
  }
  record->s[25] = 0;
  return record;
}

int Write_LastfallSettings(std::FILE* file, const LastfallSettings* record) {
  if (file == nullptr) return 0;
  LastfallSettings defaults;
  defaults.s[1] = 1;
  defaults.s[2] = 2;
  const LastfallSettings& r = record != nullptr ? *record : defaults;
  if (std::fprintf(file, "%d   %d ", kVersion, r.s[kSettingUmlagerung]) < 0) return 0;
  for (int i = 0; i < kStages; ++i)
    if (std::fprintf(file, "%d ", r.s[kSettingAushub + i]) < 0) return 0;
  for (int i = 0; i < 4; ++i)
    if (std::fprintf(file, "%d ", r.s[i]) < 0) return 0;
  return std::fprintf(file, "\n") >= 0 ? 1 : 0;
}

LastfallSettings* Get_LastfallSettings(const Lastfall* lastfall) {
  if (lastfall == nullptr || lastfall->table != &kLastfallTable) return nullptr;
  return static_cast<LastfallSettings*>(lastfall->data);
}

// --- LastbildDaten -----------------------------------------------------------------------------

void Init_LastbildDaten(int kind, LastbildDaten* record) {
  if (record == nullptr) return;
  record->ints.fill(0);
  record->values.fill(0.0);
  record->ints[0] = kind;
  if (kind == 0) record->ints[7] = record->ints[8] = 1;
}

void Init_LastbildDaten_Default(LastbildDaten* record) {
  if (record == nullptr) return;
  Init_LastbildDaten(0, record);
  record->ints[7] = record->ints[8] = 0;
  record->ints[1] = -1;
  record->ints[3] = record->ints[7] = record->ints[8] = 1;
  record->values[1] = 2.4;
}

LastbildDaten* Create_LastbildDaten(Lastbild* owner) {
  auto* record = new LastbildDaten;
  Init_LastbildDaten(0, record);
  record->owner = owner;
  record->lastfall = owner != nullptr ? owner->owner : nullptr;
  record->action = record->lastfall != nullptr ? record->lastfall->owner : nullptr;
  return record;
}

void Free_LastbildDaten(LastbildDaten* record) { delete record; }

namespace {

// The coded ints of a load (kinds 0 to 3). Of an area load, in the places the loads sheet
// writes and the earth-pressure model reads: the reference point (0 in front of the wall, 1
// the wall head, k + 1 the end of berm k), the length-given and block-load flags, the
// earth-pressure shape (0 to 2) and the layer mode (a switch); ints 6 to 8 travel unchanged,
// held to the lists of the older layout whose defaults they keep.
bool codes_ok(const LastbildDaten& r) {
  if (r.ints[0] < 0 || r.ints[0] > 3) return false;
  if (r.ints[0] != 0) return true;
  return r.ints[kLbReference] >= 0 && is_switch(r.ints[kLbLengthGiven]) &&
         is_switch(r.ints[kLbBlock]) && r.ints[kLbShape] >= 0 && r.ints[kLbShape] <= 2 &&
         is_switch(r.ints[kLbLayerMode]) && is_switch(r.ints[6]) && r.ints[7] >= 0 &&
         r.ints[7] <= 2 && is_switch(r.ints[8]);
}

// The ranges of a load's ten values by kind, the loads sheet's own: distances, depths and
// widths 0 to 999 m, the intensity q 0 to 10000 kN/m2, the horizontal load H and a line load's
// P_y, P_z and M -10000 to 10000 (their sign is their direction); the length of an area load
// is 0 to 999 m, or -1 where it is not given. The places no one reads (all of the soil weight
// and the water pressure) travel unchanged, finite. A value beyond its range (q = -1e300 was
// calculated as no load) is damage.
using namespace value_ranges;
constexpr ValueRange kLoadRanges[2][10] = {
    {Depth, Depth, Depth, Load_Intensity, Load_Force, Depth, Any, Any, Any, Any},
    {Load_Force, Load_Force, Load_Force, Depth, Any, Any, Any, Any, Any, Any},
};

bool values_ok(const LastbildDaten& r) {
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    const double v = r.values[i];
    if (!std::isfinite(v)) return false;
    if (r.ints[0] > 1) continue;
    if (r.ints[0] == 0 && static_cast<int>(i) == kLbLength && v == -1.0) continue;
    if (!Within(kLoadRanges[r.ints[0]][i], v)) return false;
  }
  return true;
}

}  // namespace

LastbildDaten* Read_LastbildDaten(std::FILE* file, Lastbild* owner) {
  if (file == nullptr) return nullptr;
  LastbildDaten* record = Create_LastbildDaten(owner);
  int count = 0;
  RecordLine ints(file);
  bool ok = ints.Count(&count);
  for (int i = 0; ok && i < count; ++i) {
    int32_t value = 0;
    ok = ints.Int(&value);
    if (ok && i < 10) record->ints[static_cast<std::size_t>(i)] = value;
  }
  ok = ok && codes_ok(*record) && ints.Whole();
  if (!ok) {
    ints.Refuse();
  } else {
    RecordLine reals(file);
    ok = reals.Count(&count);
    for (int i = 0; ok && i < count; ++i) {
      double value = 0.0;
      ok = reals.Real(&value);
      if (ok && i < 10) record->values[static_cast<std::size_t>(i)] = value;
    }
    ok = ok && values_ok(*record) && reals.Whole();
    if (!ok) reals.Refuse();
  }
  if (!ok) {
    Free_LastbildDaten(record);
    return nullptr;
  }
  return record;
}

int Write_LastbildDaten(std::FILE* file, const LastbildDaten* record) {
  if (file == nullptr || record == nullptr) return 0;
  if (std::fprintf(file, "%d", 10) < 0) return 0;
  for (int32_t v : record->ints)
    if (std::fprintf(file, " %d", v) < 0) return 0;
  if (std::fprintf(file, "\n%d", 10) < 0) return 0;
  for (double v : record->values)
    if (std::fprintf(file, " %.4lf", v) < 0) return 0;
  return std::fprintf(file, "\n") >= 0 ? 1 : 0;
}

LastbildDaten* Add_LastbildDaten(Lastfall* lastfall) {
  if (lastfall == nullptr) return nullptr;
  Lastbild* picture = Create_Lastbild_In(lastfall, kLastbildDatenType, nullptr);
  return picture != nullptr ? static_cast<LastbildDaten*>(picture->record) : nullptr;
}

int Add_LastbildDaten_Copy(int index, const LastbildDaten* record) {
  if (record == nullptr) return 0;
  LastbildDaten* copy = Add_LastbildDaten(lastfall_at(index));
  if (copy == nullptr) return 0;
  copy->ints = record->ints;
  copy->values = record->values;
  return 1;
}

void Remove_LastbildDaten(LastbildDaten* record) {
  if (record == nullptr) return;
  Lastbild* picture = record->owner;
  Lastfall* lastfall = picture != nullptr ? picture->owner : nullptr;
  const int32_t at = Index_Of_Lastbild(lastfall, picture);
  if (at >= 0) {
    Free_Lastbild(Remove_Lastbild(lastfall, at));  // frees the record through its table
    return;
  }
  Free_LastbildDaten(record);
}

namespace {

struct LastbildDatenWalk {
  int kind;
  LastbildDatenFn fn;
  void* user;
};

int visit_picture(Lastbild* picture, int*, void* user) {
  auto* walk = static_cast<LastbildDatenWalk*>(user);
  if (picture->table != &kLastbildTable || picture->record == nullptr) return 1;
  auto* record = static_cast<LastbildDaten*>(picture->record);
  if (walk->kind >= 0 && record->ints[0] != walk->kind) return 1;
  return walk->fn(Get_Lastfall_Flat_Index(Cur_Einwirkungsgruppe, picture->owner), record,
                  walk->user);
}

}  // namespace

int Iterate_LastbildDaten(int kind, LastbildDatenFn fn, void* user) {
  if (fn == nullptr) return 0;
  LastbildDatenWalk walk{kind, fn, user};
  return Iterate_All_Lastbild(Cur_Einwirkungsgruppe, visit_picture, &walk,
                              kLbOwnToo | kLbPermanentToo);
}

namespace {

struct FindKind {
  int kind, match, other;
  int* out;
};

int find_kind(int index, LastbildDaten* record, void* user) {
  auto* f = static_cast<FindKind*>(user);
  if (record->ints[0] == f->kind) {
    if (f->out != nullptr) *f->out = index < 0 ? -1 : Get_Lastfall_Nummer(index);
    return f->match;
  }
  if (f->out != nullptr) *f->out = -1;
  return f->other;
}

}  // namespace

int Find_LastbildDaten_Kind(int kind, int match, int other, int* out) {
  FindKind f{kind, match, other, out};
  return Iterate_LastbildDaten(-1, find_kind, &f);
}

namespace {

struct CountAushub {
  int stage, minimum, count;
};

int count_aushub(int index, LastbildDaten* record, void* user) {
  auto* c = static_cast<CountAushub*>(user);
  if (record->ints[0] == 0 && record->ints[4] >= c->minimum &&
      Get_Lastfall_Aushub_Flag(index, c->stage) != 0)
    ++c->count;
  return 1;
}

}  // namespace

int Count_LastbildDaten_Aushub(int stage, int minimum) {
  CountAushub c{stage, minimum, 0};
  Iterate_LastbildDaten(0, count_aushub, &c);
  return c.count;
}

// --- Type provider -------------------------------------------------------------------------

const EwTypeDesc* Get_Einwirkung_Type(int32_t) { return nullptr; }
const EwTypeDesc* Get_Lastfallgruppe_Type(int32_t) { return nullptr; }
const EwTypeDesc* Get_Lastfall_Type(int32_t) { return &kLastfallTable; }
const EwTypeDesc* Get_Lastbild_Type(int32_t kind_id) {
  return kind_id == kLastbildDatenType ? &kLastbildTable : Get_Wall_Load_Type(kind_id);
}

const EwTypeProvider Wall_Type_Provider = {Get_Einwirkung_Type, Get_Lastfallgruppe_Type,
                                           Get_Lastfall_Type, Get_Lastbild_Type};

const EwTypeDesc* Get_Wall_Load_Type(int32_t type) {
  if (type == 1) return &kEinzellastTable;
  if (type == 2) return &kErddrucklastTable;
  return nullptr;
}

namespace {

template <typename Record>
Record* wall_load_for(void* picture) {
  auto* record = new Record;
  auto* owner = static_cast<Lastbild*>(picture);
  record->owner = owner;
  record->lastfall = owner != nullptr ? owner->owner : nullptr;
  // The load case's number travels with the load so the beam's results can be told apart.
  record->value = record->lastfall != nullptr ? record->lastfall->head.number : 0;
  return record;
}

}  // namespace

void* Create_Wall_Einzellast(void* picture) { return wall_load_for<WallEinzellast>(picture); }
void* Free_Wall_Einzellast(void* record) {
  delete static_cast<WallEinzellast*>(record);
  return nullptr;
}
void* Create_Wall_Erddrucklast(void* picture) { return wall_load_for<WallErddrucklast>(picture); }
void* Free_Wall_Erddrucklast(void* record) {
  delete static_cast<WallErddrucklast*>(record);
  return nullptr;
}

// --- Accessors -------------------------------------------------------------------------------

int Get_Lastfall_Count() { return Count_All_Lastfall(Cur_Einwirkungsgruppe); }

const char* Get_Lastfall_Name(int index) {
  Lastfall* lastfall = lastfall_at(index);
  return lastfall != nullptr ? lastfall->head.name : nullptr;
}

int32_t Get_Lastfall_Einwirkung_Typ(int index) {
  Lastfall* lastfall = lastfall_at(index);
  return lastfall != nullptr && lastfall->owner != nullptr ? lastfall->owner->head.type : -1;
}

int Find_Lastfall_By_Nummer(int32_t number) {
  const int n = Get_Lastfall_Count();
  for (int i = 0; i < n; ++i) {
    Lastfall* lastfall = lastfall_at(i);
    if (Get_LastfallSettings(lastfall) != nullptr && lastfall->head.number == number) return i;
  }
  return -1;
}

int32_t Get_Lastfall_Nummer(int index) {
  Lastfall* lastfall = lastfall_at(index);
  return Get_LastfallSettings(lastfall) != nullptr ? lastfall->head.number : -1;
}

int32_t Get_Lastfall_Id(int index) {
  Lastfall* lastfall = lastfall_at(index);
  return Get_LastfallSettings(lastfall) != nullptr ? lastfall->head.id : -1;
}

int Get_Lastfall_Aushub_Flag(int index, int stage) {
  LastfallSettings* s = settings_at(index);
  if (s == nullptr || !stage_ok(stage)) return -1;
  return s->s[kSettingAushub + stage];
}

int Set_Lastfall_Aushub_Flag(int index, int stage, int value) {
  LastfallSettings* s = settings_at(index);
  if (s == nullptr || !stage_ok(stage)) return 0;
  s->s[kSettingAushub + stage] = value;
  return 1;
}

int Get_Lastfall_Umlagerung(int index) {
  LastfallSettings* s = settings_at(index);
  return s != nullptr ? s->s[kSettingUmlagerung] : -1;
}

int Set_Lastfall_Umlagerung(int index, int value) {
  LastfallSettings* s = settings_at(index);
  if (s == nullptr) return 0;
  s->s[kSettingUmlagerung] = value;
  return 1;
}

// --- Name table ----------------------------------------------------------------------------

int Build_Lastfall_Namen(int width) {
  const int w = width > 0 ? width : 0;
  const int rows = Get_Lastfall_Count();
  const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(w + 1);
  if (size > names.buffer.size()) names.buffer.resize(size);
  std::fill(names.buffer.begin(), names.buffer.end(), '\0');
  names.rows = rows;
  names.width = w;
  if (w == 0) return 1;
  char format[32];
  std::snprintf(format, sizeof format, "%%-%d.%ds", w, w);
  for (int i = 0; i < rows; ++i) {
    const char* name = Get_Lastfall_Name(i);
    if (lastfall_at(i) == nullptr) name = "?????";
    std::snprintf(&names.buffer[static_cast<std::size_t>(i) * static_cast<std::size_t>(w + 1)],
                  static_cast<std::size_t>(w + 1), format, name != nullptr ? name : "");
  }
  return 1;
}

const char* Get_Lastfall_Name_Row(int index) {
  if (index < 0 || index >= names.rows || names.buffer.empty()) return "?????";
  return &names.buffer[static_cast<std::size_t>(index) * static_cast<std::size_t>(names.width + 1)];
}

void Free_Lastfall_Namen() { names = NameTable{}; }

std::string Lastfall_Choice_Label(int index) {
  // The number the tree and the stage's page "Lastfälle" show: the load case's id.
  const int32_t number = Get_Lastfall_Id(index);
  std::string name = Get_Lastfall_Name_Row(index);
  name.erase(name.find_last_not_of(' ') + 1);
  return std::to_string(number >= 0 ? number : index + 1) + ": " + name;
}
