// The steel-profile lookup (see profiles.h).
//
// Module state: the manager services, the remembered lookup and the registered profiles.
// Names are normalised (at most 36 characters, blanks trimmed at both ends) before they are
// remembered, registered or compared.
#include "sections/profiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/le_bytes.h"
#include "base/tokens.h"
#include "platform/winlib/environment.h"

namespace {

int no_manager() { return 0; }
const unsigned char* no_record(const char*) { return nullptr; }

constexpr int kNameSize = 36;
constexpr int kManagerFound = 65536;
constexpr int kMaxSteps = 11;

struct Registered {
  int32_t key;
  int shape;
  char name[kNameSize];
  float values[kProfileValues];
};

struct State {
  ProfileManagerServices manager{no_manager, no_record};
  bool remembered = false;
  char last_name[kNameSize] = {};
  float last_values[kProfileValues] = {};
  char last_kind[5] = {};
  int last_result = 0;
  std::vector<Registered> registered;
};

State& state() {
  static State s;
  return s;
}

std::string normalised(const char* name) {
  char buffer[kNameSize + 1];
  Copy_String(name ? name : "", buffer, sizeof buffer, kTrimLeading | kTrimTrailing);
  return buffer;
}

bool same_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

void not_found(float* values, char* kind) {
  std::fill(values, values + kProfileValues, 0.0f);
  std::strcpy(kind, "ERR");
}

// The stored name of a record: cut at its first blank, 15 characters at most.
std::string record_name(const unsigned char* bytes) {
  std::string name;
  for (int i = 0; i < 15 && bytes[i] != ' ' && bytes[i] != '\0'; ++i) name += char(bytes[i]);
  return name;
}

bool read_record(std::FILE* f, int record, unsigned char* bytes, int size) {
  return std::fseek(f, long(record - 1) * kProfileRecordSize, SEEK_SET) == 0 &&
         std::fread(bytes, 1, size_t(size), f) == size_t(size);
}

// Values from the manager's record (words counted from 1, as the record is described).
void values_from_manager(const unsigned char* record, float* values) {
  auto word = [record](int w) { return Le_Float(record + 4 * (w - 1)); };
  for (int v = 1; v <= 9; ++v) values[v - 1] = word(v + 9);
  for (int v = 10; v <= 27; ++v) values[v - 1] = word(v + 10);
  values[27] = word(39);
  values[28] = 0;
  for (int v = 30; v <= 34; ++v) values[v - 1] = word(v + 10);
  values[34] = 0;
  for (int v = 25; v <= 34; ++v)
    if (values[v - 1] < 0) values[v - 1] = 0;
}

int shape_of_letter(int letter) {
  constexpr struct {
    char letter;
    int shape;
  } kManagerShapes[] = {{'D', 1}, {'F', 11}, {'K', 7}, {'L', 5}, {'O', 12},
                        {'R', 4}, {'T', 2},  {'U', 3}, {'Z', 6}};
  for (const auto& s : kManagerShapes)
    if (s.letter == letter) return s.shape;
  return -1;
}

int shape_of_name(const char* name) {
  const int first = std::toupper(static_cast<unsigned char>(name[0]));
  const int second = name[0] ? std::toupper(static_cast<unsigned char>(name[1])) : 0;
  switch (first) {
    case '1': case 'T': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
  }
}

// The remembered lookup forgotten, for a failed one.
void forget() {
  state().remembered = false;
  state().last_name[0] = '\0';
}

const Registered* find_registered(const std::string& name) {
  for (const Registered& r : state().registered)
    if (name == r.name) return &r;
  return nullptr;
}

void copy_values(const float* from, float* to, int n) {
  if (!to) return;
  for (int i = 0; i < n; ++i) to[i] = i < kProfileValues ? from[i] : 0.0f;
}

std::string field_name(const char* field, int length) {
  return std::string(field ? field : "", field ? size_t(std::clamp(length, 0, kProfileValues)) : 0)
      .c_str();
}

}  // namespace

void Register_Profile_Manager_Services(const ProfileManagerServices& services) {
  state().manager.use_profile_manager =
      services.use_profile_manager ? services.use_profile_manager : no_manager;
  state().manager.find_profile = services.find_profile ? services.find_profile : no_record;
  state().manager.get_profile_outline = services.get_profile_outline;
  state().manager.free_profile_outline = services.free_profile_outline;
}

const ProfileManagerServices& Get_Profile_Manager_Services() { return state().manager; }

int Search_Profile_Library(const char* name, std::FILE* library, int count, float* values,
                           char* kind) {
  std::string wanted = name ? name : "";
  wanted = wanted.substr(0, wanted.find(' '));
  std::string upper = wanted;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  // Never more records than the file holds: a short read is no data.
  if (library && std::fseek(library, 0, SEEK_END) == 0) {
    const long size = std::ftell(library);
    count = std::min<long>(count, size > 0 ? size / kProfileRecordSize : 0);
  } else {
    count = 0;
  }
  int found = 0;
  unsigned char bytes[kProfileRecordSize];
  int lower = 1, upper_end = count;
  for (int step = 0; step < kMaxSteps && lower <= upper_end && !found; ++step) {
    const int middle = (lower + upper_end) / 2;
    std::string middle_name;
    for (int record : {lower, upper_end, middle}) {
      if (!read_record(library, record, bytes, 16)) return not_found(values, kind), 0;
      const std::string stored = record_name(bytes);
      if (same_ignoring_case(stored.c_str(), wanted.c_str())) {
        found = record;
        break;
      }
      if (record == middle) middle_name = stored;
    }
    if (found) break;
    if (upper.compare(middle_name) < 0) upper_end = middle - 1;
    else lower = middle + 1;
  }
  if (!found || !read_record(library, found, bytes, kProfileRecordSize)) {
    not_found(values, kind);
    return 0;
  }
  for (int i = 0; i < kProfileValues; ++i) values[i] = Le_Float(bytes + 16 + 4 * i);
  std::memcpy(kind, bytes + 156, 4);
  kind[4] = '\0';
  return found;
}

int Profile_Library_Lower_Bound(std::FILE* library, const char* name, int count) {
  if (!library || std::fseek(library, 0, SEEK_END) != 0) return 1;
  const long size = std::ftell(library);
  count = std::min<long>(count, size > 0 ? size / kProfileRecordSize : 0);
  const std::string wanted = name ? name : "";
  int lower = 1, upper = count + 1;  // the answer lies in [lower, upper]
  unsigned char bytes[16];
  while (lower < upper) {
    const int middle = (lower + upper) / 2;
    if (!read_record(library, middle, bytes, sizeof bytes)) return count + 1;
    if (record_name(bytes).compare(wanted) < 0) lower = middle + 1;
    else upper = middle;
  }
  return lower;
}

int Profile_Not_In_Library(const char* name, std::FILE* library, int count, float* values,
                           char* kind) {
  return Search_Profile_Library(name, library, count, values, kind) == 0 ? 1 : 0;
}

int Get_Profile_Values(const char* name, float* values, char* kind) {
  State& s = state();
  const std::string wanted = normalised(name);
  if (s.remembered && same_ignoring_case(wanted.c_str(), s.last_name)) {
    std::copy(s.last_values, s.last_values + kProfileValues, values);
    std::memcpy(kind, s.last_kind, 5);
    return s.last_result;
  }
  int result = 0;
  if (s.manager.use_profile_manager()) {
    const unsigned char* record = s.manager.find_profile(wanted.c_str());
    if (!record) {
      forget();
      not_found(values, kind);
      return 0;
    }
    values_from_manager(record, values);
    std::strcpy(kind, "0   ");
    result = kManagerFound;
  } else {
    const char* data = ZEPGetEnv("DATA");
    if (!data || !*data) return forget(), 0;
    const std::string path = Host_Path((std::string(data) + "\\PROFIL").c_str());
    std::FILE* library = std::fopen(path.c_str(), "rb");
    if (!library) return forget(), 0;
    result = Search_Profile_Library(wanted.c_str(), library, kProfileRecords, values, kind);
    std::fclose(library);
    if (result <= 0) return forget(), result;
  }
  s.remembered = true;
  std::snprintf(s.last_name, sizeof s.last_name, "%s", wanted.c_str());
  std::copy(values, values + kProfileValues, s.last_values);
  std::memcpy(s.last_kind, kind, 5);
  s.last_result = result;
  return result;
}

int Get_Profile_Shape_Code(const char* name) {
  if (!name) return 0;
  const ProfileManagerServices& m = state().manager;
  if (m.use_profile_manager())
    if (const unsigned char* record = m.find_profile(name)) {
      const int shape = shape_of_letter(record[12]);
      if (shape >= 0) return shape;
    }
  return shape_of_name(name);
}

int32_t Register_Profile(const char* name) {
  const std::string wanted = normalised(name);
  if (const Registered* r = find_registered(wanted)) return r->key;
  std::vector<Registered>& table = state().registered;
  if (table.size() == table.capacity()) {
    try {
      table.reserve(table.size() + 10);
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }
  Registered r{};
  char kind[5];
  if (Get_Profile_Values(wanted.c_str(), r.values, kind) <= 0) return 0;
  std::snprintf(r.name, sizeof r.name, "%s", wanted.c_str());
  r.shape = Get_Profile_Shape_Code(wanted.c_str());
  r.key = 0x20000 + int32_t(table.size() + 1);
  table.push_back(r);
  return r.key;
}

int32_t Get_Registered_Profile(const char* name, float* values, int n, int* shape) {
  const Registered* r = find_registered(normalised(name));
  if (!r) return 0;
  copy_values(r->values, values, n);
  if (shape) *shape = r->shape;
  return r->key;
}

int32_t Get_Registered_Profile_By_Key(int32_t key, char* name, int size, float* values, int n,
                                      int* shape) {
  for (const Registered& r : state().registered) {
    if (r.key != key) continue;
    if (name && size > 0) std::snprintf(name, size_t(size), "%s", r.name);
    copy_values(r.values, values, n);
    if (shape) *shape = r.shape;
    return r.key;
  }
  return 0;
}

void Get_Profile_Values_Fixed(int* result, float* values, const char* field, int length) {
  int r = -1;
  if (state().manager.use_profile_manager()) {
    float found[kProfileValues];
    char kind[5];
    r = Get_Profile_Values(field_name(field, length).c_str(), found, kind);
    if (r > 0 && values) std::copy(found, found + kProfileValues, values);
  }
  if (result) *result = r;
}

void Register_Profile_Fixed(int32_t* result, const char* field, int length) {
  const int32_t key = Register_Profile(field_name(field, length).c_str());
  if (result) *result = key;
}

void Get_Registered_Profile_Fixed(int32_t* key, float* values, int n, int* shape,
                                  const char* field, int length) {
  const int32_t k = Get_Registered_Profile(field_name(field, length).c_str(), values, n, shape);
  if (key) *key = k;
}

void Get_Registered_Profile_By_Key_Fixed(int32_t* result, int32_t key, float* values, int n,
                                         int* shape, char* field, int length) {
  char name[kNameSize];
  const int32_t k = Get_Registered_Profile_By_Key(key, name, sizeof name, values, n, shape);
  if (k && field && length > 0) {
    const size_t used = std::min<size_t>(std::strlen(name), kProfileValues);
    std::memset(field, ' ', size_t(length));
    std::memcpy(field, name, std::min<size_t>(used, size_t(length)));
  }
  if (result) *result = k;
}

void Reset_Profiles() { state() = State{}; }
