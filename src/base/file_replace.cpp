// The checked replacement of a whole file (see file_replace.h).
#include "base/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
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

// True for the name of a temporary file of the target: its name, the marker and the six
// characters mkstemp puts in place of the X's.
bool is_temp_of(const char* entry, const std::string& base) {
  const std::size_t marker = std::strlen(kReplaceTempMarker);
  if (std::strlen(entry) != base.size() + marker + 6) return false;
  if (base.compare(0, base.size(), entry, base.size()) != 0) return false;
  if (std::strncmp(entry + base.size(), kReplaceTempMarker, marker) != 0) return false;
  for (const char* c = entry + base.size() + marker; *c != '\0'; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  return true;
}

// Removes the temporary files an earlier replacement of the target left behind (a save
// killed before its rename). A replacement under way holds a lock on its file, so only
// files nobody holds are removed, and only regular files.
void remove_stale_temps(const std::string& target) {
  const std::string dir = directory_of(target);
  const std::size_t slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    if (!is_temp_of(e->d_name, base)) continue;
    const std::string path = dir + "/" + e->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

}  // namespace

int Replace_File_Checked(const char* path, const std::function<int(std::FILE*)>& content,
                         const char* mode_of) {
  if (path == nullptr || *path == '\0') return kReplaceFailed;
  const std::string target = Host_Path(path);
  const mode_t mode = file_mode(mode_of != nullptr ? Host_Path(mode_of).c_str() : target.c_str());
  remove_stale_temps(target);
  std::string temp = target + kReplaceTempMarker + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return kReplaceFailed;
  // The lock tells a later replacement that this file is being written, not left over; it
  // is held through a second descriptor until the rename is done. A file system without
  // locks leaves the file unlocked, and its leftovers stay.
  const int hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (hold >= 0) ::flock(hold, LOCK_EX | LOCK_NB);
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
