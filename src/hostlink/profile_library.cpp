// Rolled steel profiles by name (see profile_library.h).
//
// Owns the cache list, the switch, the installation caches, the static older-layout record,
// the registered hooks and the read count. The cache is a vector of owned nodes, so the
// address of an entry never changes while the list grows.
#include "hostlink/profile_library.h"

#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/component_files.h"
#include "base/le_bytes.h"
#include "base/text_buffers.h"
#include "hostlink/profile_builders.h"
#include "hostlink/tool_files.h"
#include "platform/winlib/environment.h"

namespace {

constexpr int kHeaderBytes = 5;
constexpr int kNameField = 39;
constexpr int kTableRecord = 160;
constexpr int kTableName = 15;
constexpr int kTableValues = 35;
// Bisection halves the record range; far more steps than any library needs.
constexpr int kMaxBisectionSteps = 64;
constexpr char kKindLetters[] = "DUTLRKZEFO";
constexpr char kNewProfileName[] = "neues Profil   ";

struct CachedProfil {
  ProfilEintrag entry;
  unsigned char record[kProfilLibraryRecord];
};

struct State {
  std::vector<std::unique_ptr<CachedProfil>> cache;
  int manager_switch = 0;
  int manager_installed = -1;
  int modeller_installed = -1;
  ProfilTabellenSatz table_record{};
  ProfileLibraryHooks hooks{nullptr};
  int records_read = 0;
};

State& st() {
  static State s;
  return s;
}

int fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// The library's order: ASCII letters folded to lower case, bytes compared unsigned.
int compare_names(const std::string& a, const char* b) {
  const auto* p = reinterpret_cast<const unsigned char*>(a.c_str());
  const auto* q = reinterpret_cast<const unsigned char*>(b);
  for (;; ++p, ++q) {
    const int d = fold(*p) - fold(*q);
    if (d != 0 || *p == 0) return d;
  }
}

bool same_name(const std::string& stored, const char* key) {
  return !stored.empty() && compare_names(stored, key) == 0;
}

unsigned char rotate_right(unsigned char b, int n) {
  if (n == 0 || n == 8) return b;
  return static_cast<unsigned char>(((b << (8 - n)) & 0xFF) | (b >> n));
}

void put_word(unsigned char* record, int word, uint32_t bits) {
  unsigned char* p = record + 4 * (word - 1);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void build_record(const ProfilEintrag& e, unsigned char* record) {
  std::memset(record, 0, kProfilLibraryRecord);
  put_word(record, 4, uint32_t(e.kind));
  put_word(record, 5, uint32_t(e.type));
  put_word(record, 6, uint32_t(e.flag7));
  put_word(record, 7, uint32_t(e.flag6));
  put_word(record, 8, uint32_t(e.field_high));
  put_word(record, 9, uint32_t(e.field_low));
  for (int v = 0; v < kProfilLibraryValues; ++v) {
    uint32_t bits;
    std::memcpy(&bits, &e.values[v], sizeof bits);
    put_word(record, 10 + v, bits);
  }
}

// The environment directory, or null when it is not set.
const char* directory(const char* key) {
  const char* dir = ZEPGetEnv(key);
  return dir && *dir ? dir : nullptr;
}

bool regular_executable(const char* dir, const char* name) {
  return dir && Is_Tool_Executable(Tool_File(dir, name));
}

std::FILE* open_data_file(const char* name) {
  const char* data = directory("DATA");
  if (!data) return nullptr;
  return std::fopen(Host_Path((std::string(data) + name).c_str()).c_str(), "rb");
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads the record at index i into the entry; false on a short read.
bool read_at(std::FILE* f, long i, ProfilEintrag& e) {
  return std::fseek(f, i * kProfilLibraryRecord, SEEK_SET) == 0 &&
         Read_Profile_Library_Record(f, &e) == 1;
}

CachedProfil* find_cached(const char* name) {
  if (!name || !*name) return nullptr;
  State& s = st();
  for (const auto& c : s.cache)
    if (same_name(c->entry.name, name) || same_name(c->entry.second_name, name)) return c.get();
  std::unique_ptr<ProfilEintrag> found = hostlink::Search_Profile_Library(name);
  if (!found) return nullptr;
  auto node = std::make_unique<CachedProfil>();
  node->entry = std::move(*found);
  build_record(node->entry, node->record);
  s.cache.push_back(std::move(node));
  return s.cache.back().get();
}

// The 15-byte key of the older table: trimmed, cut, upper case (ASCII), padded; its length
// before padding in k. Empty when nothing is left.
std::string table_key(const char* name, std::size_t* k) {
  std::string key = Trim_Blanks(name);
  if (key.size() > kTableName) key.resize(kTableName);
  *k = key.size();
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - ('a' - 'A'));
  if (!key.empty()) key.resize(kTableName, ' ');
  return key;
}

// Shear-area formulas, by the rows of the type-number table below.
enum class Shear { rolled_2r, rolled_r, tee, rect_hollow, round_hollow, flat, none };

struct ShearRow {
  Shear formula;
  unsigned char types[16];  // the type numbers of the row, ended by 0
};

// Web area and shear areas of rolled and hollow sections: the double-T rows are the shear
// area A - 2 b tf + (tw + 2 r) tf of EN 1993-1-1 6.2.6(3) a) and its variant with r for the
// sloped flanges; the tee row its one-flange form; the hollow rows A h / (b + h) and 2 A / pi
// of 6.2.6(3) f) and g). The rows are tried in this order.
constexpr ShearRow kShearRows[] = {
    {Shear::rolled_2r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 35}},
    {Shear::rolled_2r, {36, 37, 38, 39, 40, 45, 46, 47, 53, 58}},
    {Shear::rolled_r, {15, 16, 17, 18, 34, 54, 55, 59}},
    {Shear::tee, {19, 20, 21, 22, 23, 48, 49, 50}},
    {Shear::rect_hollow, {26, 27, 28, 29, 31, 42, 43}},
    {Shear::round_hollow, {24, 25, 41, 44}},
    {Shear::flat, {32, 33, 51, 52, 60}},
    {Shear::none, {30, 56, 57}},
};

const ShearRow* shear_row(int type) {
  for (const ShearRow& row : kShearRows)
    for (const unsigned char* t = row.types; *t; ++t)
      if (*t == type) return &row;
  return nullptr;
}

}  // namespace

void Register_Profile_Library_Hooks(const ProfileLibraryHooks& hooks) { st().hooks = hooks; }
const ProfileLibraryHooks& Profile_Library_Hooks() { return st().hooks; }

int Read_Profile_Library_Record(std::FILE* file, ProfilEintrag* entry) {
  if (!file || !entry) return 0;
  unsigned char head[kHeaderBytes];
  unsigned char names[kNameField];
  unsigned char values[4 * kProfilLibraryValues];
  if (std::fread(head, 1, sizeof head, file) != sizeof head ||
      std::fread(names, 1, sizeof names, file) != sizeof names ||
      std::fread(values, 1, sizeof values, file) != sizeof values)
    return 0;
  ++st().records_read;
  ProfilEintrag& e = *entry;
  const int kind = head[0] >> 4;
  const int rotation = head[0] & 0x0F;
  e.kind = kind <= 9 ? kKindLetters[kind] : 0;
  e.type = head[3];
  e.flag7 = (head[4] >> 7) & 1;
  e.flag6 = (head[4] >> 6) & 1;
  e.field_high = (head[4] >> 3) & 7;
  e.field_low = head[4] & 7;
  e.name.clear();
  e.second_name.clear();
  const int name_length = head[1];
  const int second_length = head[2];
  if (name_length + second_length <= kNameField && rotation <= 8) {
    for (int i = 0; i < name_length + second_length; ++i)
      names[i] = rotate_right(names[i], rotation);
    e.name.assign(reinterpret_cast<const char*>(names), std::size_t(name_length));
    e.second_name.assign(reinterpret_cast<const char*>(names + name_length),
                         std::size_t(second_length));
  }
  for (int v = 0; v < kProfilLibraryValues; ++v) e.values[v] = Le_Float(values + 4 * v);
  e.values[12] *= 0.1f;
  e.values[13] *= 0.1f;
  if (e.kind == 'Z') e.values[1] = 2 * e.values[1] - e.values[2];
  return 1;
}

std::unique_ptr<ProfilEintrag> hostlink::Search_Profile_Library(const char* name) {
  if (!name || !*name) return nullptr;
  File f(open_data_file("\\ProfilData.bin"));
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return nullptr;
  const long count = std::ftell(f.get()) / kProfilLibraryRecord;
  auto e = std::make_unique<ProfilEintrag>();
  if (count <= 0 || !read_at(f.get(), 0, *e)) return nullptr;
  if (same_name(e->name, name)) return e;
  const long last = count - 1;
  if (!read_at(f.get(), last, *e)) return nullptr;
  if (same_name(e->name, name)) return e;

  long lo = 0, hi = last, previous = 0;
  for (int step = 0; step < kMaxBisectionSteps; ++step) {
    const long middle = (lo + hi) / 2;
    if (middle == previous || !read_at(f.get(), middle, *e)) break;
    const int order = e->name.empty() ? -1 : compare_names(e->name, name);
    if (order == 0) return e;
    if (order < 0) lo = middle;
    else hi = middle;
    previous = middle;
  }

  std::rewind(f.get());
  while (Read_Profile_Library_Record(f.get(), e.get()) == 1)
    if (same_name(e->second_name, name)) return e;
  return nullptr;
}

const ProfilEintrag* Find_Profile(const char* name) {
  CachedProfil* c = find_cached(name);
  return c ? &c->entry : nullptr;
}

const unsigned char* Find_Profile_Record(const char* name) {
  CachedProfil* c = find_cached(name);
  return c ? c->record : nullptr;
}

ProfilModell* Get_Profile_Outline(const unsigned char* record) {
  if (record == nullptr) return nullptr;
  for (const auto& c : st().cache)
    if (c->record == record) return Create_Profile_Model(&c->entry);
  return nullptr;
}

int Use_Profile_Manager() {
  State& s = st();
  if (!s.manager_switch) return 0;
  if (s.manager_installed == -1) Check_Profile_Manager_Installed();
  return s.manager_installed;
}

int Check_Profile_Manager_Installed() {
  st().manager_installed = regular_executable(directory("EXEC"), "\\Stabrix.exe") ? 1 : 0;
  return st().manager_installed;
}

void Enable_Profile_Manager() {
  st().manager_switch = 1;
  if (st().hooks.profile_manager_enabled) st().hooks.profile_manager_enabled();
}

int Check_Modeller_Installed() {
  State& s = st();
  if (s.modeller_installed == -1)
    s.modeller_installed =
        regular_executable(directory("EXEC"), "\\QJ-Seko\\Ravelbox.exe") ? 1 : 0;
  return s.modeller_installed;
}

ProfilTabellenSatz* Get_Profile_Table_Record(const char* name) {
  if (!name) return nullptr;
  State& s = st();
  if (Use_Profile_Manager())
    return Copy_Profile_Table_Record(name, &s.table_record) ? &s.table_record : nullptr;

  std::size_t k = 0;
  const std::string key = table_key(name, &k);
  if (k == 0) return nullptr;
  File f(open_data_file("\\PROFIL"));
  if (!f) return nullptr;
  unsigned char record[kTableRecord];
  for (;;) {
    if (std::fread(record, 1, sizeof record, f.get()) != sizeof record) return nullptr;
    bool equal = true;
    for (std::size_t i = 0; i < k && equal; ++i) {
      unsigned char c = record[i];
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - ('a' - 'A'));
      equal = c == static_cast<unsigned char>(key[i]);
    }
    if (equal) break;
  }
  s.table_record.kind = static_cast<char>(record[159]);
  std::memcpy(s.table_record.name, key.c_str(), kTableName + 1);
  for (int v = 0; v < kProfilTableValues; ++v)
    s.table_record.values[v] = Le_Float(record + 16 + 4 * v);
  static_assert(16 + 4 * kTableValues == 156);
  return &s.table_record;
}

int Copy_Profile_Table_Record(const char* name, ProfilTabellenSatz* record) {
  const ProfilEintrag* e = Find_Profile(name);
  if (!e || !record) return 0;
  record->kind = static_cast<char>(e->kind);
  for (int v = 0; v < 9; ++v) record->values[v] = e->values[v];
  for (int v = 9; v < kProfilTableValues; ++v) record->values[v] = e->values[v + 1];
  const std::string shown = e->second_name.empty() ? kNewProfileName : e->second_name;
  std::snprintf(record->name, sizeof record->name, "%s", shown.c_str());
  return 1;
}

int Calc_Profile_Shear_Areas(const ProfilEintrag* entry, double* web, double* shear_y,
                             double* shear_z) {
  double w = 0, ay = 0, az = 0;
  int known = 0;
  if (const ShearRow* row = entry ? shear_row(entry->type) : nullptr) {
    const double h = entry->values[0], b = entry->values[1], tw = entry->values[2];
    const double tf = entry->values[3], a = entry->values[4], r = entry->values[26];
    known = 1;
    switch (row->formula) {
      case Shear::rolled_2r:
        w = tw * (h - 2 * tf), ay = 2 * b * tf, az = a - 2 * b * tf + (tw + 2 * r) * tf;
        break;
      case Shear::rolled_r:
        w = tw * (h - 2 * tf), ay = 2 * b * tf, az = a - 2 * b * tf + (tw + r) * tf;
        break;
      case Shear::tee:
        w = tw * (h - tf), ay = b * tf, az = a - b * tf + (tw + 2 * r) * tf / 2;
        break;
      case Shear::rect_hollow:
        if (b + h > 0) ay = a * b / (b + h), az = a * h / (b + h);
        break;
      case Shear::round_hollow:
        ay = az = 2 * a / std::numbers::pi;
        break;
      case Shear::flat:
        ay = tf * b, az = tf * h;
        break;
      case Shear::none:
        break;
    }
  }
  if (web) *web = w;
  if (shear_y) *shear_y = ay;
  if (shear_z) *shear_z = az;
  return known;
}

int Profile_Library_Records_Read() { return st().records_read; }

void Reset_Profile_Library() { st() = State{}; }
