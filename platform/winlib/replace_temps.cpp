// Temporary files of a whole-file replacement (see replace_temps.h).
#include "platform/winlib/replace_temps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

std::string directory_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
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

}  // namespace

void Remove_Stale_Replace_Temps(const std::string& target) {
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

int Open_Replace_Temp(const std::string& target, std::string* temp, int* hold) {
  *temp = target + kReplaceTempMarker + "XXXXXX";
  *hold = -1;
  const int fd = ::mkstemp(temp->data());
  if (fd < 0) return -1;
  // The lock tells a later replacement that this file is being written, not left over; it
  // is held through a second descriptor until the rename is done. A file system without
  // locks leaves the file unlocked, and its leftovers stay.
  *hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (*hold >= 0) ::flock(*hold, LOCK_EX | LOCK_NB);
  return fd;
}
