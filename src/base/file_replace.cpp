// The checked replacement of a whole file (see file_replace.h).
#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/component_files.h"

namespace {

// The permissions of an existing file, else what the umask allows a new one.
mode_t file_mode(const char* path) {
  struct stat st;
  if (::stat(path, &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The directory entry of a rename is only on the disk once the directory itself is synced.
bool sync_directory(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? "."
                          : slash == 0               ? "/"
                                                     : name.substr(0, slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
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
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return kReplaceFailed;
  std::FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    ::close(fd);
    ::unlink(temp.c_str());
    return kReplaceFailed;
  }
  const int written = content(file);
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file) && ::fsync(fd) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written != 0) {
    ::unlink(temp.c_str());
    return written;
  }
  if (!flushed || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return kReplaceFailed;
  }
  return sync_directory(target) ? 0 : kReplaceFailed;
}
