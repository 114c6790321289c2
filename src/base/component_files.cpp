// Component files, temporary files and the host path of every file name.
//
// State lives in one record, `files`: the component prefix and its directory (both at
// most 260 characters, always terminated), the shared name buffer of Component_Filename,
// the five temporary-file slots (a slot is free while its file is null), the private
// temporary directory (empty until the first temporary file is made) and the pattern sets
// known to be clean.
#include "base/component_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/winlib/environment.h"

namespace {

struct TempSlot {
  std::FILE* file = nullptr;
  std::string name;
};

// Patterns of one removal that left no matching file of the component `prefix` (less those
// that may have taken a file since).
struct CleanSet {
  std::string prefix;
  std::vector<std::string> patterns;
};

struct ComponentFiles {
  char path[kComponentNameSize] = {};
  int path_length = 0;
  char dir[kComponentNameSize] = {};
  char name[kComponentNameSize] = {};
  TempSlot temp[kTempFileSlots];
  std::string temp_dir;
  bool cleanup_registered = false;
  // Removal by pattern skips the directory scan for a list whose every pattern is here; a
  // pattern goes when a file it matches may have been made through this module.
  std::vector<CleanSet> clean;
  // Suffixes whose file Remove_Component_File_Once found gone, until a file of that suffix
  // may have been made through this module.
  std::vector<std::string> gone;
};

ComponentFiles files;

// The input file of a component; it marks which base names in a directory are components.
constexpr const char* kInputSuffix = ".INP";

// prefix + suffix into buffer; false when the whole name needs more than `size` bytes
// (the buffer then holds the name cut to size - 1 characters).
bool form_name(char* buffer, std::size_t size, const char* suffix) {
  const std::size_t suffix_length = suffix != nullptr ? std::strlen(suffix) : 0;
  const auto path_length = static_cast<std::size_t>(files.path_length);
  const std::size_t keep_path = std::min(path_length, size - 1);
  std::memcpy(buffer, files.path, keep_path);
  const std::size_t keep_suffix = std::min(suffix_length, size - 1 - keep_path);
  if (keep_suffix > 0) std::memcpy(buffer + keep_path, suffix, keep_suffix);
  buffer[keep_path + keep_suffix] = '\0';
  return path_length + suffix_length < size;
}

// The full name in the shared buffer, or null when it is longer than 260 characters.
const char* full_name(const char* suffix) {
  return form_name(files.name, sizeof files.name, suffix) ? files.name : nullptr;
}

void derive_dir() {
  files.dir[0] = '\0';
  const char* separator = nullptr;
  for (const char* p = files.path; *p != '\0'; ++p)
    if (*p == '\\' || *p == '/') separator = p;
  std::size_t length;
  if (separator != nullptr) {
    length = static_cast<std::size_t>(separator - files.path);
  } else if (const char* colon = std::strrchr(files.path, ':')) {
    length = static_cast<std::size_t>(colon - files.path) + 1;
  } else {
    // A bare name lies in the working directory; one too long to keep stays unknown.
    if (getcwd(files.dir, sizeof files.dir) == nullptr) files.dir[0] = '\0';
    return;
  }
  std::memcpy(files.dir, files.path, length);
  files.dir[length] = '\0';
}

// Wildcard match as the host's file system does it: * any run, ? any one character,
// letters in either case.
bool wildcard_match(const char* pattern, const char* name) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name != '\0') {
    const auto p = static_cast<unsigned char>(*pattern);
    const auto n = static_cast<unsigned char>(*name);
    if (p == '*') {
      star = pattern++;
      resume = name;
    } else if (p != '\0' && (p == '?' || std::tolower(p) == std::tolower(n))) {
      ++pattern;
      ++name;
    } else if (star != nullptr) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

// True when `name` (base + rest) belongs to a longer component of the same directory,
// i.e. base + a leading part of rest has an input file there.
bool owned_by_longer_component(const std::string& base, const std::string& name,
                               const std::set<std::string>& entries) {
  for (std::size_t k = base.size() + 1; k < name.size(); ++k)
    if (entries.count(name.substr(0, k) + kInputSuffix) != 0) return true;
  return false;
}

const char* pattern_text(const char* pattern) { return pattern != nullptr ? pattern : ""; }

// True when every pattern is one of a clean list of the component `prefix`: a clean list
// leaves no file that any of its patterns takes, so no file is left that these take either
// (whether a file belongs to a longer component does not depend on the pattern).
bool all_clean(const std::vector<CleanSet>& clean, const std::string& prefix,
               const char* const* patterns, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string pattern = pattern_text(patterns[i]);
    const bool found = std::any_of(clean.begin(), clean.end(), [&](const CleanSet& set) {
      return set.prefix == prefix &&
             std::find(set.patterns.begin(), set.patterns.end(), pattern) != set.patterns.end();
    });
    if (!found) return false;
  }
  return true;
}

// A file of the component with this suffix may come into being: the patterns that would
// take it are no longer known to be clean.
void may_create(const char* suffix) {
  const char* name = suffix != nullptr ? suffix : "";
  // Compared as the pattern sets are, letters in either case: forgets rather more than needed.
  if (!files.gone.empty())
    std::erase_if(files.gone, [name](const std::string& g) { return wildcard_match(g.c_str(), name); });
  // Each pattern of a clean list stands for itself: only those that take the name are
  // unclean now.
  for (CleanSet& set : files.clean)
    std::erase_if(set.patterns, [name](const std::string& p) { return wildcard_match(p.c_str(), name); });
  std::erase_if(files.clean, [](const CleanSet& set) { return set.patterns.empty(); });
}

std::string temp_root() {
  for (const char* variable : {"ZEP_TEMP", "TMPDIR"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return Host_Path(value);
  }
  return "/tmp";
}

// Closes and removes the open temporary files, then the private directory (left in place
// while a file made by Make_Temp_Filename is still in it).
void remove_temp_files() {
  for (TempSlot& slot : files.temp) {
    if (slot.file == nullptr) continue;
    std::fclose(slot.file);
    slot.file = nullptr;
    std::remove(slot.name.c_str());
    slot.name.clear();
  }
  if (!files.temp_dir.empty()) rmdir(files.temp_dir.c_str());
  files.temp_dir.clear();
}

// Creates an empty file in the private directory (making the directory when it is missing)
// and returns its descriptor, or -1.
int create_temp_file(std::string* name) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (files.temp_dir.empty()) {
      std::string dir = temp_root() + "/tarno-XXXXXX";
      if (mkdtemp(dir.data()) == nullptr) return -1;
      files.temp_dir = dir;
      if (!files.cleanup_registered) {
        files.cleanup_registered = true;
        std::atexit(remove_temp_files);
      }
    }
    std::string path = files.temp_dir + "/ZEPXXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) {
      *name = path;
      return fd;
    }
    if (errno != ENOENT) return -1;
    files.temp_dir.clear();  // removed behind our back: make a new one
  }
  return -1;
}

}  // namespace

std::string Host_Path(const char* name) {
  std::string path = name != nullptr ? name : "";
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

const char* Set_Component_Path(const char* path) {
  const std::size_t length =
      path != nullptr ? strnlen(path, static_cast<std::size_t>(kComponentPathMax)) : 0;
  if (length > 0) std::memcpy(files.path, path, length);
  files.path[length] = '\0';
  files.path_length = static_cast<int>(length);
  derive_dir();
  files.clean.clear();
  files.gone.clear();
  return files.path;
}

const char* Get_Component_Path() { return files.path; }

const char* Get_Component_Dir() { return files.dir; }

char* Make_Component_Filename(char* buffer, const char* suffix, int size) {
  if (buffer == nullptr || size <= 0) return nullptr;
  may_create(suffix);  // the caller may make the file itself
  return form_name(buffer, static_cast<std::size_t>(size), suffix) ? buffer : nullptr;
}

const char* Component_Filename(const char* suffix) {
  may_create(suffix);  // the caller may make the file itself
  return full_name(suffix);
}

std::FILE* Open_Component_File(const char* suffix, const char* mode) {
  const char* name = full_name(suffix);
  if (name == nullptr || mode == nullptr) return nullptr;
  if (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "rb") != 0) may_create(suffix);
  return std::fopen(Host_Path(name).c_str(), mode);
}

int Component_File_Exists(const char* suffix) {
  const char* name = full_name(suffix);
  return name != nullptr && access(Host_Path(name).c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Component_File(const char* suffix) {
  const char* name = full_name(suffix);
  if (name == nullptr) return 1;
  return std::remove(Host_Path(name).c_str()) == 0 ? 0 : 1;
}

int Rename_Component_File(const char* suffix_from, const char* suffix_to) {
  const char* from_name = full_name(suffix_from);
  if (from_name == nullptr) return 0;
  const std::string from = Host_Path(from_name);
  const char* to_name = full_name(suffix_to);
  if (to_name == nullptr) return 0;
  may_create(suffix_to);
  return std::rename(from.c_str(), Host_Path(to_name).c_str()) == 0 ? 1 : 0;
}

int Copy_Component_File(const char* suffix_from, const char* suffix_to, int flag) {
  char from[kComponentNameSize], to[kComponentNameSize];
  if (!Make_Component_Filename(from, suffix_from, sizeof from) ||
      !Make_Component_Filename(to, suffix_to, sizeof to))
    return 0;
  return ZEPCopyFile(from, to, flag) ? 1 : 0;
}

int Remove_Component_File_Once(const char* suffix) {
  const std::string name = suffix != nullptr ? suffix : "";
  if (std::find(files.gone.begin(), files.gone.end(), name) != files.gone.end()) return 1;
  const char* full = full_name(name.c_str());
  if (full == nullptr) return 1;
  const bool removed = std::remove(Host_Path(full).c_str()) == 0;
  if (removed || errno == ENOENT) files.gone.push_back(name);
  return removed ? 0 : 1;
}

void Forget_Clean_Component_Files() {
  files.clean.clear();
  files.gone.clear();
}

int Remove_Component_Files(const char* pattern) { return Remove_Component_Files(&pattern, 1); }

int Remove_Component_Files(const char* const* patterns, int count) {
  for (int i = 0; i < count; ++i)
    if (full_name(patterns[i] ? patterns[i] : "") == nullptr) return -1;
  const std::string prefix = Host_Path(files.path);
  const std::size_t slash = prefix.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".")
                          : slash == 0               ? std::string("/")
                                                     : prefix.substr(0, slash);
  const std::string base = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
  // Without a base name every file of the directory would be the component's.
  if (base.empty() || count <= 0) return 0;
  if (all_clean(files.clean, files.path, patterns, count)) return 0;

  // One scan of the directory for all patterns.
  namespace fs = std::filesystem;
  std::error_code error;
  std::set<std::string> entries;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (!it->is_directory(error)) entries.insert(it->path().filename().string());

  const auto matches = [&](const char* suffix) {
    for (int i = 0; i < count; ++i)
      if (wildcard_match(patterns[i] ? patterns[i] : "", suffix)) return true;
    return false;
  };
  int removed = 0;
  bool all_removed = !error;
  for (const std::string& name : entries) {
    if (name.size() < base.size() || name.compare(0, base.size(), base) != 0) continue;
    if (prefix.size() + (name.size() - base.size()) > static_cast<std::size_t>(kComponentPathMax))
      continue;
    if (!matches(name.c_str() + base.size())) continue;
    if (owned_by_longer_component(base, name, entries)) continue;
    if (std::remove((dir + "/" + name).c_str()) == 0)
      ++removed;
    else
      all_removed = false;
  }
  if (all_removed) {
    CleanSet set{files.path, {}};
    for (int i = 0; i < count; ++i) set.patterns.emplace_back(pattern_text(patterns[i]));
    files.clean.push_back(std::move(set));
  }
  return removed;
}

char* Make_Temp_Filename(char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return nullptr;
  std::string name;
  const int fd = create_temp_file(&name);
  if (fd < 0) return nullptr;
  close(fd);
  if (name.size() >= static_cast<std::size_t>(size)) {
    std::remove(name.c_str());
    return nullptr;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return buffer;
}

std::FILE* Open_Temp_File(const char* mode) {
  if (mode == nullptr) return nullptr;
  for (TempSlot& slot : files.temp) {
    if (slot.file != nullptr) continue;
    std::string name;
    const int fd = create_temp_file(&name);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr) {
      close(fd);
      std::remove(name.c_str());
      return nullptr;
    }
    slot.file = file;
    slot.name = name;
    return file;
  }
  return nullptr;
}

int Close_Temp_File(std::FILE* file) {
  if (file == nullptr) return 0;
  for (TempSlot& slot : files.temp) {
    if (slot.file != file) continue;
    const bool closed = std::fclose(file) == 0;
    slot.file = nullptr;
    std::remove(slot.name.c_str());
    slot.name.clear();
    return closed ? 1 : 0;
  }
  return 0;
}

void Reset_Component_Files() {
  remove_temp_files();
  Set_Component_Path(nullptr);
  files.name[0] = '\0';
}
