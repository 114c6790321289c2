// Window library: identity of the running component, environment directories, user
// settings, tool starting, clipboard and file search.
//
// Owns the component identity set at start-up, the cached directory paths (each looked up
// once per process, so the texts stay valid), the loaded user settings and the clipboard.
// File names the program builds with '\' are looked up with '/' and case-insensitively,
// part by part, because the installation's names were written on a case-blind system.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/winlib/backend.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

namespace {

struct Environment {
  const void* stdio_table = nullptr;
  int application = TARNO_APPLICATION_NUMBER;  // changed only by the tests
  std::string identifier;  // empty until the frame names the component
  std::string basic, filer;
  std::map<std::string, std::string> paths;
  std::map<std::string, std::string> settings;
  bool settings_read = false;
  std::string clipboard;
  // The tests' stand-in for the environment's tools and every call ZEPSpawnv took.
  std::function<int(int, const char*, const char* const*)> tool;
  std::vector<WinlibToolCall> tool_calls;
  // Processes the stand-in started (handle -> still running), the window titles the tests
  // let FindZEPWindow report (title -> polls left) and the requests to bring a window up.
  std::map<int, bool> processes;
  int next_process = 1000;
  std::map<std::string, int> windows;
  std::vector<std::pair<int, int>> shown_processes;
};

Environment& state() {
  static Environment e;
  return e;
}

std::string slashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool is_dir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

std::string executable_dir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

std::string installation() {
  if (std::string home = env("TARNO_HOME"); !home.empty()) return slashes(home);
  const std::string exe = executable_dir();
  for (const std::string& candidate : {exe + "/data", exe + "/../data"})
    if (!exe.empty() && is_dir(candidate)) return candidate;
  return std::string(TARNO_SOURCE_DIR) + "/data";
}

// Cached path of a key, computed once.
const char* cached(const std::string& key, std::string (*compute)()) {
  auto& paths = state().paths;
  auto it = paths.find(key);
  if (it == paths.end()) it = paths.emplace(key, compute()).first;
  return it->second.c_str();
}

std::string user_data_dir() {
  if (std::string dram = env("ZEP_DRAM"); !dram.empty()) return slashes(dram);
  std::string base = env("XDG_DATA_HOME");
  if (base.empty()) base = env("HOME").empty() ? "/tmp" : env("HOME") + "/.local/share";
  const std::string dir = base + "/tarno";
  // Made on first use: a user who never saved a setting has no such directory yet.
  std::string partial;
  for (std::size_t at = 1; at != std::string::npos;) {
    at = dir.find('/', at + 1);
    partial = dir.substr(0, at);
    if (!is_dir(partial)) mkdir(partial.c_str(), 0700);
  }
  return dir;
}

void read_settings() {
  Environment& e = state();
  if (e.settings_read) return;
  e.settings_read = true;
  std::ifstream in(std::string(ZEPGetEnv("DRAM")) + "/settings.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    e.settings[line.substr(0, eq)] = line.substr(eq + 1);
  }
}

int copy_out(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// An open search: the directory and the pattern of the last part.
struct Search {
  DIR* dir = nullptr;
  std::string directory;
  std::string pattern;
  bool directories = false;
};

int find_next(DOSFindRecord* record) {
  auto* search = static_cast<Search*>(record->search);
  if (!search || !search->dir) return 1;
  while (const dirent* entry = readdir(search->dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (fnmatch(search->pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    struct stat st;
    if (stat((search->directory + "/" + name).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) != search->directories) continue;
    if (name.size() >= sizeof record->name) continue;
    std::memcpy(record->name, name.c_str(), name.size() + 1);
    record->is_directory = S_ISDIR(st.st_mode) ? 1 : 0;
    record->size = static_cast<long>(st.st_size);
    return 0;
  }
  return 1;
}

int find_first(const char* pattern, DOSFindRecord* record, bool directories) {
  if (!record) return 1;
  record->search = nullptr;
  record->name[0] = '\0';
  if (!pattern) return 1;
  const std::string path = slashes(pattern);
  const std::size_t cut = path.rfind('/');
  auto search = std::make_unique<Search>();
  search->directory = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
  search->pattern = cut == std::string::npos ? path : path.substr(cut + 1);
  // As on the host, "*.*" matches every name, also one without a dot.
  if (search->pattern == "*.*") search->pattern = "*";
  search->directories = directories;
  const std::string found = winlib_detail::Find_File(search->directory);
  search->dir = opendir(found.empty() ? search->directory.c_str() : found.c_str());
  if (!search->dir) return 1;
  if (!found.empty()) search->directory = found;
  record->search = search.release();
  return find_next(record);
}

}  // namespace

namespace winlib_detail {

std::string Find_File(const std::string& name) {
  const std::string path = slashes(name);
  if (path.empty()) return {};
  const auto resolve = [](const std::string& start, const std::string& rest) -> std::string {
    std::string at = start;
    std::size_t pos = 0;
    while (pos <= rest.size()) {
      const std::size_t next = rest.find('/', pos);
      const std::string part = rest.substr(pos, next == std::string::npos ? next : next - pos);
      pos = next == std::string::npos ? rest.size() + 1 : next + 1;
      if (part.empty() || part == ".") continue;
      const std::string exact = (at == "/" ? "" : at) + "/" + part;
      if (access(exact.c_str(), F_OK) == 0) {
        at = exact;
        continue;
      }
      DIR* dir = opendir(at.c_str());
      if (!dir) return {};
      std::string match;
      while (const dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, part.c_str()) == 0) {
          match = entry->d_name;
          break;
        }
      closedir(dir);
      if (match.empty()) return {};
      at = (at == "/" ? "" : at) + "/" + match;
    }
    return at;
  };
  if (path[0] == '/') return resolve("/", path.substr(1));
  if (std::string here = resolve(".", path); !here.empty()) return here;
  return resolve(CurOb_Programpath(), path);
}

void Reset_Environment() {
  state() = Environment{};
  IsBusyFct = nullptr;
}

}  // namespace winlib_detail

int (*IsBusyFct)(void) = nullptr;

void CurOb_Set_Component(const char* identifier) {
  Environment& e = state();
  e.identifier = slashes(identifier ? identifier : "");
  const std::size_t cut = e.identifier.rfind('/');
  e.basic = cut == std::string::npos ? e.identifier : e.identifier.substr(cut + 1);
  e.filer = cut == std::string::npos ? "." : e.identifier.substr(0, cut);
}

const char* CurOb_Programpath(void) { return cached("program", installation); }
const char* CurOb_Privat_Datapath(void) { return CurOb_Programpath(); }
const char* CurOb_Basicname(void) {
  return state().identifier.empty() ? nullptr : state().basic.c_str();
}
const char* CurOb_Filername(void) {
  return state().identifier.empty() ? nullptr : state().filer.c_str();
}
const char* CurOb_Suffixname(void) { return state().identifier.empty() ? nullptr : ""; }
const char* CurOb_Programname(void) { return "tarno_ec"; }
const char* CurOb_Programstring(void) { return "tarno_ec"; }
const char* CurOb_Versionstring(void) { return "1.0"; }
int CurOb_Object_Id(void) { return state().identifier.empty() ? 0 : 1; }
int CurOb_Application_Number(void) { return state().application; }

void Winlib_Set_Application_Number(int number) { state().application = number; }

const char* ZEPGetEnv(const char* name) {
  if (!name) return nullptr;
  const std::string key = name;
  if (key == "EXEC")
    return cached(key, [] { return env("ZEP_EXEC").empty() ? std::string(CurOb_Programpath())
                                                           : slashes(env("ZEP_EXEC")); });
  if (key == "DATA")
    return cached(key, [] {
      return env("ZEP_DATA").empty() ? std::string(CurOb_Programpath()) + "/DATA"
                                     : slashes(env("ZEP_DATA"));
    });
  if (key == "DRAM") return cached(key, user_data_dir);
  if (key == "TEMP")
    return cached(key, [] {
      if (std::string t = env("ZEP_TEMP"); !t.empty()) return slashes(t);
      return env("TMPDIR").empty() ? std::string("/tmp") : env("TMPDIR");
    });
  return nullptr;
}

int ZEPGetUserString(const char* key, char* buffer, int size) {
  if (!key) return 0;
  read_settings();
  const auto& settings = state().settings;
  const auto it = settings.find(key);
  if (it == settings.end()) return 0;
  copy_out(it->second, buffer, size);
  return 1;
}

void ZEPSetStdioFctPtr(const void* table) { state().stdio_table = table; }
const void* ZEPGetStdioFctPtr(void) { return state().stdio_table; }

void ZEPSleep(int milliseconds) {
  // A pause lets the user see what was drawn before it (a scroll animation's steps).
  winlib_detail::Flush_Deferred_Paints();
  if (milliseconds <= 0 || !Winlib_Backend().Watched()) return;
  winlib_detail::Present_Now();
  usleep(milliseconds * 1000u);
}

int ZEPSpawnv(int mode, const char* path, const char* const* argv) {
  Environment& e = state();
  WinlibToolCall call{mode, path ? path : "", {}};
  for (const char* const* a = argv; a && *a; ++a) call.argv.emplace_back(*a);
  e.tool_calls.push_back(std::move(call));
  if (e.tool) {
    const int code = e.tool(mode, path, argv);
    if (mode == 0) return code;
    // Started and not waited for: the caller gets a process handle that runs until the
    // test ends it; a refused start stays -1.
    if (code < 0) return -1;
    const int handle = e.next_process++;
    e.processes[handle] = true;
    return handle;
  }
  std::fprintf(stderr, "Werkzeug nicht installiert: %s\n", path ? path : "");
  return -1;
}

void Winlib_Set_Tool_Stand_In(std::function<int(int, const char*, const char* const*)> tool) {
  state().tool = std::move(tool);
}

const std::vector<WinlibToolCall>& Winlib_Tool_Calls(void) { return state().tool_calls; }

int FindZEPWindow(const char* title, int length) {
  if (!title || length < 0) return 0;
  // Titles are compared on their first `length` characters, as the environment does.
  const std::string wanted(title, strnlen(title, static_cast<std::size_t>(length)));
  for (auto& [shown, polls] : state().windows) {
    if (polls <= 0 || shown.compare(0, wanted.size(), wanted) != 0) continue;
    --polls;
    return 1;
  }
  return 0;
}

int CheckZEPProcess(int handle) {
  const auto& processes = state().processes;
  const auto it = processes.find(handle);
  return it != processes.end() && it->second ? 0 : 1;
}

void ShowZEPProcessWindow(int handle, int mode) {
  state().shown_processes.emplace_back(handle, mode);
}

void Winlib_Set_Tool_Window(const char* title, int polls) {
  if (title) state().windows[title] = polls;
}

void Winlib_End_Tool_Process(int handle) {
  auto& processes = state().processes;
  if (const auto it = processes.find(handle); it != processes.end()) it->second = false;
}

int Winlib_Running_Tool_Processes(void) {
  int running = 0;
  for (const auto& [handle, alive] : state().processes) running += alive ? 1 : 0;
  return running;
}

const std::vector<std::pair<int, int>>& Winlib_Shown_Process_Windows(void) {
  return state().shown_processes;
}

void ZEPSetClipboardText(const char* text) { state().clipboard = text ? text : ""; }

int ZEPGetClipboardText(char* buffer, int size) {
  return copy_out(state().clipboard, buffer, size);
}

int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) {
  return find_first(pattern, record, false);
}

int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record) {
  return find_first(pattern, record, true);
}

int DOSFindNext(DOSFindRecord* record) { return record ? find_next(record) : 1; }

void DOSFindClose(DOSFindRecord* record) {
  if (!record || !record->search) return;
  auto* search = static_cast<Search*>(record->search);
  if (search->dir) closedir(search->dir);
  delete search;
  record->search = nullptr;
}

int ZEPCopyFile(const char* source, const char* target, int flag) {
  if (!source || !target) return 0;
  const std::string from = slashes(source), to = slashes(target);
  struct stat st {};
  if (flag && ::stat(to.c_str(), &st) == 0) return 0;
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return 0;
  std::string temp = to + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  std::FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (!out && fd >= 0) ::close(fd);
  bool ok = out != nullptr;
  char buffer[65536];
  while (ok) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (n && std::fwrite(buffer, 1, n, out) != n) ok = false;
    if (n < sizeof buffer) {
      ok = ok && !std::ferror(in);
      break;
    }
  }
  std::fclose(in);
  if (out && std::fclose(out) != 0) ok = false;
  // A new copy carries the source's permission bits, not mkstemp's 0600.
  if (ok && ::stat(from.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
  if (ok && std::rename(temp.c_str(), to.c_str()) != 0) ok = false;
  if (!ok && fd >= 0) std::remove(temp.c_str());
  return ok ? 1 : 0;
}
