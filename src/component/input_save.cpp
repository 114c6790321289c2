// Saving the input file through a temporary file (see input_file.h).
//
// The record is written to a new file beside the input file; only when every write, the
// flush, the sync and the close succeeded does the new file replace the old one by a rename,
// which the file system performs whole or not at all, and the directory is synced so the
// rename itself survives a crash. A failed save therefore never leaves a half-written input
// file behind. After a read that did not get through the file the user is asked first, and
// the original is kept as "<name>.bak", written the same way, before it is replaced. A file
// of a newer data version is never written.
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

// The directory entry of a rename is only on the disk once the directory itself is synced.
bool sync_directory(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Writes `target` anew through a temporary file beside it (with the mode `mode`): every
// write, the flush, the sync and the close are checked before the rename, and the directory
// is synced after it. Whatever stood under the name, a file or a planted link, is replaced as
// a whole and never written through. `content(file)` writes what the file holds and gives 0,
// else the result to give back (it has shown its box). 0 when replaced; else that result,
// with the temporary file gone.
template <class Content>
int replace_file(const std::string& target, mode_t mode, Content content) {
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Show_Write_Error_Box();
  FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "w") : nullptr;
  if (!file) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Show_Write_Error_Box();
  }
  const int written = content(file);
  const bool flushed = std::fflush(file) == 0 && ::fsync(fd) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written != 0) {
    ::unlink(temp.c_str());
    return written;
  }
  if (!flushed || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return Show_Write_Error_Box();
  }
  return sync_directory(target) ? 0 : Show_Write_Error_Box();
}

// The original's bytes, for its backup.
int copy_of(const std::string& from, FILE* to) {
  FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return Show_Write_Error_Box();
  char buffer[8192];
  bool ok = true;
  for (std::size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    ok = std::fwrite(buffer, 1, n, to) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok ? 0 : Show_Write_Error_Box();
}

}  // namespace

int Save_Input_File(const char* path, ComponentData* component) {
  const std::string name = Host_Path(path);
  if (const int version = Input_File_Newer_Version()) {
    // Whatever the user answers elsewhere: defaults in the old layout must never replace
    // the work of a newer program.
    Show_Newer_Version_Box(version, true);
    return 1;
  }
  const mode_t mode = file_mode(name.c_str());
  if (Input_File_Read_Failed()) {
    if (!confirm_overwrite()) return 1;
    if (::access(name.c_str(), F_OK) == 0)
      if (const int result = replace_file(name + ".bak", mode,
                                          [&](FILE* to) { return copy_of(name, to); }))
        return result;
  }
  // The temporary file lies beside the input file, so the rename stays on one file system.
  if (const int result = replace_file(name, mode,
                                      [&](FILE* to) { return Write_Input_File(to, component); }))
    return result;
  Reset_Input_File_State();  // the file on disk is now the record (never a newer file)
  return 0;
}
