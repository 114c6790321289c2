// Files exchanged with the environment's tools (see tool_files.h). No module state.
#include "hostlink/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/component_files.h"
#include "dialogkit/tool_start.h"

const char* Tool_Directory(const char* key) { return Known_Tool_Directory(key); }

std::string Tool_File(const char* dir, const char* name) {
  return Host_Path((std::string(dir ? dir : "") + name).c_str());
}

bool Is_Tool_Executable(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::FILE* Open_Tool_Exchange_File(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

bool Read_Tool_Answer_Line(const std::string& path, int max, std::string& line) {
  std::FILE* f = Open_Tool_Exchange_File(path);
  if (!f) return false;
  line.clear();
  for (int c; static_cast<int>(line.size()) < max && (c = std::fgetc(f)) != EOF && c != '\n';)
    line += static_cast<char>(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::fclose(f);
  return true;
}
