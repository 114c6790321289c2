// Saving the input file through a temporary file (see input_file.h).
//
// The record is written to a new file beside the input file; only when every write, the
// flush, the sync and the close succeeded does the new file replace the old one by a rename,
// which the file system performs whole or not at all. A failed save therefore never leaves a
// half-written input file behind. After a read that did not get through the file the user is
// asked first, and the original is kept as "<name>.bak" before it is replaced.
//
// Owns no module state (the read state lives with the reader).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "component/error_boxes.h"
#include "component/input_file.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

// Byte-for-byte copy; false when the copy could not be made completely.
bool copy_file(const std::string& from, const std::string& to) {
  FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  FILE* out = std::fopen(to.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char buffer[8192];
  bool ok = true;
  for (std::size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    ok = std::fwrite(buffer, 1, n, out) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return std::fclose(out) == 0 && ok;
}

bool confirm_overwrite() {
  Init_Message();
  Fill_Message("Die Eingabedatei konnte nicht vollständig gelesen werden."_cp);
  Fill_Message("Beim Speichern gehen die nicht gelesenen Daten verloren."_cp);
  Fill_Message("Die bisherige Datei wird als .bak-Datei aufbewahrt."_cp);
  Fill_Message("Soll die Eingabedatei trotzdem überschrieben werden?"_cp);
  return Answer_is_Yes(0) != 0;
}

// The mode a new file gets, so the saved file keeps the permissions of the one it replaces.
mode_t file_mode(const char* path) {
  struct stat st;
  if (::stat(path, &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int Save_Input_File(const char* path, ComponentData* component) {
  const std::string name = Host_Path(path);
  if (Input_File_Read_Failed()) {
    if (!confirm_overwrite()) return 1;
    if (::access(name.c_str(), F_OK) == 0 && !copy_file(name, name + ".bak"))
      return Show_Write_Error_Box();
  }

  // The temporary file lies beside the input file, so the rename stays on one file system.
  std::string temp = name + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Show_Write_Error_Box();
  ::fchmod(fd, file_mode(name.c_str()));
  FILE* file = ::fdopen(fd, "w");
  if (!file) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Show_Write_Error_Box();
  }

  const int written = Write_Input_File(file, component);
  const bool flushed = std::fflush(file) == 0 && ::fsync(fd) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written != 0) {
    ::unlink(temp.c_str());
    return written;  // the writer has shown its box
  }
  if (!flushed || !closed || std::rename(temp.c_str(), name.c_str()) != 0) {
    ::unlink(temp.c_str());
    return Show_Write_Error_Box();
  }
  Reset_Input_File_State();
  return 0;
}
