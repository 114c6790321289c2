// The checked replacement of a whole file (see file_replace.h).
#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/component_files.h"
#include "platform/winlib/replace_temps.h"

namespace {

// The permissions of an existing file, else what the umask allows a new one.
mode_t file_mode(const char* path) {
  struct stat st;
  if (::stat(path, &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string directory_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
}

// The directory entry of a rename is only on the disk once the directory itself is synced.
bool sync_directory(const std::string& name) {
  const int fd = ::open(directory_of(name).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

int Replace_File_Checked(const char* path, const std::function<int(std::FILE*)>& content,
                         const char* mode_of) {
  if (path == nullptr || *path == '\0') return kReplaceFailed;
  const std::string target = Host_Path(path);
  const mode_t mode = file_mode(mode_of != nullptr ? Host_Path(mode_of).c_str() : target.c_str());
  Remove_Stale_Replace_Temps(target);
  std::string temp;
  int hold = -1;
  const int fd = Open_Replace_Temp(target, &temp, &hold);
  if (fd < 0) return kReplaceFailed;
  const auto give_up = [&](int result) {
    ::unlink(temp.c_str());
    if (hold >= 0) ::close(hold);
    return result;
  };
  std::FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    ::close(fd);
    return give_up(kReplaceFailed);
  }
  const int written = content(file);
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file) && ::fsync(fd) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written != 0) return give_up(written);
  if (!flushed || !closed || std::rename(temp.c_str(), target.c_str()) != 0)
    return give_up(kReplaceFailed);
  if (hold >= 0) ::close(hold);
  return sync_directory(target) ? 0 : kReplaceFailed;
}
