// Starting the environment's tools (see tool_start.h).
//
// Owns the picker's result record, the photo viewer's handle and the wait box's state.
// The picker hands its result back in a file: a new file of the tool layer's private
// temporary directory is named to it as its third argument, so no other user can put a
// result in its place, and the file is read only when it is still a regular file of ours.
#include "dialogkit/tool_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr const char* kPickerTitle = "ZEP - Bauteilauswahl";
constexpr int kPickerTitleLength = 20;
constexpr const char* kEditorTitle = "ZEP - Planbearbeitung";
constexpr int kEditorTitleLength = 21;
// The picker's window gets 30 polls 100 ms apart to open; the running light steps every
// 120 ms.
constexpr int kOpenPolls = 30;
constexpr int kOpenPollMs = 100;
constexpr int kStepMs = 120;
constexpr int kWaitCursor = 6;
// A result file is a few hundred bytes; anything beyond this is not the picker's.
constexpr long kResultFileLimit = 1 << 16;

struct WaitBox {
  int saved = 0;
  bool open = false;
  int centre_x = 0;
  int centre_y = 0;
  int lit = -1;
};

struct ToolStarts {
  Component_Pick pick{};
  int viewer = -1;
  WaitBox box;
};

ToolStarts& st() {
  static ToolStarts s;
  return s;
}

// A path the program may use as given: no control character and no ".." part that would
// lead out of the directory it names.
bool is_plain_path(const std::string& path) {
  if (Has_Control_Character(path)) return false;
  std::size_t begin = 0;
  while (begin <= path.size()) {
    std::size_t end = path.find_first_of("/\\", begin);
    if (end == std::string::npos) end = path.size();
    if (path.compare(begin, end - begin, "..") == 0 && end - begin == 2) return false;
    begin = end + 1;
  }
  return true;
}

// The text as it may be shown in a box: control characters become '?'.
std::string shown(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

void box(const char* title, std::initializer_list<const char*> lines) {
  Init_Message();
  if (title) Set_Message_Title(title);
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

void already_active(const char* first_line) {
  box(nullptr, {first_line, "ist bereits aktiv. Bitte schließen Sie"_cp,
                "das Fenster und versuchen es erneut."_cp});
}

std::string tool_path(const char* exec, const char* name) {
  return Host_Path((std::string(exec) + "\\" + name).c_str());
}

// The outline of a box in the colour, corners inclusive.
void frame(int x1, int y1, int x2, int y2, int colour) {
  pxFgc(colour);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

// The picker's result file, read without following a link and only when it is a regular
// file; false when it cannot be read that way.
bool read_result_file(const std::string& name, std::string& bytes) {
  const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kResultFileLimit;
  char chunk[4096];
  while (ok) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  return ok;
}

// Reads the picker's tokens: blanks, tabs and line feeds separate them.
class ResultReader {
 public:
  explicit ResultReader(const std::string& bytes) : bytes_(bytes) {}

  bool integer(int& value) {
    skip_blanks();
    std::size_t at = pos_;
    bool negative = false;
    if (at < bytes_.size() && (bytes_[at] == '-' || bytes_[at] == '+')) negative = bytes_[at++] == '-';
    long number = 0;
    const std::size_t digits = at;
    while (at < bytes_.size() && bytes_[at] >= '0' && bytes_[at] <= '9' && number < 1000000000L)
      number = number * 10 + (bytes_[at++] - '0');
    if (at == digits) return false;
    pos_ = at;
    value = static_cast<int>(negative ? -number : number);
    return true;
  }

  // A text framed by 0xAE and 0xAF (or the end) into the field, cut to its size; a token
  // that does not begin with 0xAE loses its first byte and leaves the field as it was.
  void framed(char* field, std::size_t size) {
    skip_blanks();
    if (pos_ >= bytes_.size()) return;
    if (static_cast<unsigned char>(bytes_[pos_++]) != 0xAE) return;
    std::size_t end = bytes_.find(static_cast<char>(0xAF), pos_);
    if (end == std::string::npos) end = bytes_.size();
    const std::size_t kept = std::min(end - pos_, size - 1);
    std::memcpy(field, bytes_.data() + pos_, kept);
    field[kept] = '\0';
    pos_ = end < bytes_.size() ? end + 1 : end;
  }

 private:
  void skip_blanks() {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t' ||
                                    bytes_[pos_] == '\n' || bytes_[pos_] == '\r'))
      ++pos_;
  }

  const std::string& bytes_;
  std::size_t pos_ = 0;
};

bool parse_pick(const std::string& bytes, Component_Pick& pick) {
  ResultReader reader(bytes);
  int first = 0, second = 0;
  if (!reader.integer(first) || !reader.integer(second)) return false;
  pick.first_number = first;
  pick.second_number = second;
  pick.archive_flag = 0;
  pick.archive_path[0] = '\0';
  reader.framed(pick.text1, sizeof pick.text1);
  reader.framed(pick.text2, sizeof pick.text2);
  reader.framed(pick.text3, sizeof pick.text3);
  reader.framed(pick.identifier, sizeof pick.identifier);
  reader.framed(pick.text5, sizeof pick.text5);
  reader.framed(pick.text6, sizeof pick.text6);
  if (reader.integer(pick.archive_flag) && pick.archive_flag != 0)
    reader.framed(pick.archive_path, sizeof pick.archive_path);
  return true;
}

int run_plan_editor(const std::vector<std::string>& arguments) {
  if (FindZEPWindow(kEditorTitle, kEditorTitleLength)) {
    already_active("Das ZEP-Werkzeug zur Planbearbeitung"_cp);
    return 0;
  }
  const char* exec = Known_Tool_Directory("EXEC");
  if (!exec) return 0;
  for (const std::string& argument : arguments)
    if (Has_Control_Character(argument)) return 0;
  std::fflush(nullptr);
  const std::string path = tool_path(exec, "Grafodex.exe");
  std::vector<const char*> argv = {path.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  if (ZEPSpawnv(1, path.c_str(), argv.data()) < 0) return 0;
  Wait_For_Tool_Window(kEditorTitle, kEditorTitleLength,
                  "Warte auf Ende des Planerstellungsmoduls", 130);
  return 1;
}

}  // namespace

bool Has_Control_Character(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// An installation whose EXEC or TEMP names no directory has none.
const char* Known_Tool_Directory(const char* key) {
  const char* dir = ZEPGetEnv(key);
  struct stat info;
  if (!dir || !*dir || stat(Host_Path(dir).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return nullptr;
  return dir;
}

Component_Pick* Run_Component_Picker(int mode) {
  if (FindZEPWindow(kPickerTitle, kPickerTitleLength)) {
    already_active("Das ZEP-Werkzeug zur Auswahl von Bauteilen"_cp);
    return nullptr;
  }
  const char* exec = Known_Tool_Directory("EXEC");
  if (!exec) return nullptr;
  char result[kComponentNameSize];
  if (!Make_Temp_Filename(result, sizeof result)) return nullptr;
  // Open streams are flushed, never closed: the picker may read what the program wrote.
  std::fflush(nullptr);
  const std::string path = tool_path(exec, "BtlPickr.exe");
  const std::string mode_text = std::to_string(mode);
  const char* argv[] = {path.c_str(), mode_text.c_str(), result, nullptr};
  if (ZEPSpawnv(1, path.c_str(), argv) < 0) {
    std::remove(result);
    return nullptr;
  }
  Wait_For_Tool_Window(kPickerTitle, kPickerTitleLength, "Bitte wählen Sie ein Bauteil aus"_cp,
                       110);

  std::string bytes;
  const bool read = read_result_file(result, bytes);
  std::remove(result);
  Component_Pick& pick = st().pick;
  if (!read || !parse_pick(bytes, pick)) return nullptr;
  for (char* field : {pick.identifier, pick.archive_path}) {
    if (is_plain_path(field)) continue;
    box(nullptr, {"Das Werkzeug zur Auswahl von Bauteilen nannte"_cp,
                  "einen unzulässigen Namen:"_cp, shown(field).c_str()});
    field[0] = '\0';
    return nullptr;
  }
  return &pick;
}

int Run_Plan_Editor(const char* first) { return run_plan_editor({first ? first : ""}); }

int Run_Plan_Editor(const char* first, const char* second) {
  return run_plan_editor({first ? first : "", second ? second : ""});
}

int Run_Photo_Viewer(const char* argument) {
  ToolStarts& s = st();
  if (s.viewer != -1 && CheckZEPProcess(s.viewer) != 1) {
    ShowZEPProcessWindow(s.viewer, 4);
    return s.viewer;
  }
  const char* exec = Known_Tool_Directory("EXEC");
  if (!exec) {
    box("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
    return 0;
  }
  const std::string text = argument ? argument : "";
  if (Has_Control_Character(text)) {
    box(nullptr, {"Der Name des Bildes enthält Steuerzeichen:"_cp, shown(text).c_str()});
    return 0;
  }
  const std::string path = tool_path(exec, "LUMIRAST.EXE");
  if (access(path.c_str(), F_OK) != 0) {
    box("Installationsproblem", {"Das ZEP-Werkzeug", "- LUMIRAST -", "ist nicht installiert!"});
    return 0;
  }
  const char* argv[] = {path.c_str(), text.c_str(), nullptr};
  const int handle = ZEPSpawnv(2, path.c_str(), argv);
  if (handle >= 0) s.viewer = handle;
  return handle;
}

int Extract_7z_Archive(const char* archive, const std::vector<std::string>& names,
                       const char* target) {
  const std::string archive_path = Host_Path(archive ? archive : "");
  if (archive_path.empty() || Has_Control_Character(archive_path) ||
      access(archive_path.c_str(), R_OK) != 0)
    return 1;
  const std::string target_path = Host_Path(target ? target : "");
  struct stat info;
  if (target_path.empty() || Has_Control_Character(target_path) ||
      stat(target_path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
      access(target_path.c_str(), W_OK | X_OK) != 0)
    return 2;
  const char* exec = Known_Tool_Directory("EXEC");
  if (!exec) return 3;
  if (!Known_Tool_Directory("TEMP")) return 4;
  for (const std::string& name : names)
    if (name.empty() || name[0] == '-' || Has_Control_Character(name)) return 5;

  char log[kComponentNameSize];
  if (!Make_Temp_Filename(log, sizeof log)) return 4;
  const int log_fd = open(log, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  const int cursor = currentMouseCursor();
  setMouseCursor(kWaitCursor, 0);

  const std::string path = tool_path(exec, "7za");
  // An archive name beginning with '-' would read as a switch.
  const std::string archive_argument = archive_path[0] == '-' ? "./" + archive_path : archive_path;
  const std::string output = "-o" + target_path;
  std::vector<const char*> argv = {path.c_str(), "e", archive_argument.c_str()};
  for (const std::string& name : names) argv.push_back(name.c_str());
  argv.push_back(output.c_str());
  argv.push_back("-y");
  argv.push_back(nullptr);

  // The unpacker's standard output goes to the private log, not to the program's.
  std::fflush(stdout);
  const int saved_stdout = log_fd >= 0 ? dup(STDOUT_FILENO) : -1;
  if (saved_stdout >= 0) dup2(log_fd, STDOUT_FILENO);
  const int status = ZEPSpawnv(0, path.c_str(), argv.data());
  if (saved_stdout >= 0) {
    std::fflush(stdout);
    dup2(saved_stdout, STDOUT_FILENO);
    close(saved_stdout);
  }
  if (log_fd >= 0) close(log_fd);
  std::remove(log);

  setMouseCursor(cursor, 0);
  return status == 0 ? 0 : 5;
}

void Wait_For_Tool_Window(const char* title, int length, const char* text, int text_x_offset) {
  Open_Tool_Wait_Box(text, text_x_offset);
  for (int poll = 0; poll < kOpenPolls && !FindZEPWindow(title, length); ++poll)
    ZEPSleep(kOpenPollMs);
  while (FindZEPWindow(title, length)) {
    Step_Tool_Wait_Box();
    ZEPSleep(kStepMs);
  }
  Close_Tool_Wait_Box();
}

void Open_Tool_Wait_Box(const char* text, int text_x_offset) {
  WaitBox& b = st().box;
  if (b.open) Close_Tool_Wait_Box();
  const int cx = NPIXEL_X / 2;
  const int cy = NPIXEL_Y / 2;
  b = WaitBox{Save_Screen_Rectangle(cx - 130, cy - 30, cx + 129, cy + 29), true, cx, cy, -1};
  pxFgc(WHITE_CI);
  pxRect(cx - 130, cy - 30, cx + 129, cy + 29);
  frame(cx - 130, cy - 30, cx + 129, cy + 29, BLACK_CI);
  // Written twice one pixel apart: a heavier line in the plain font.
  Pop_RFont(4096);
  pxText(cx - text_x_offset, cy - 10, text ? text : "", -1);
  pxText(cx - text_x_offset + 1, cy - 10, text ? text : "", -1);
  Push_RFont();
  const int blue = Nearest_RGB_Color(0, 128, 255);
  for (int k = 0; k < 10; ++k) frame(cx - 110 + 23 * k, cy, cx - 96 + 23 * k, cy + 14, blue);
  setMouseCursor(kWaitCursor, 0);
  pxFlsh();
}

namespace {

void paint_square(const WaitBox& b, int k, int fill, int outline) {
  const int x = b.centre_x - 110 + 23 * k;
  const int y = b.centre_y;
  pxFgc(fill);
  pxRect(x, y, x + 14, y + 14);
  frame(x, y, x + 14, y + 14, outline);
}

}  // namespace

void Step_Tool_Wait_Box(void) {
  WaitBox& b = st().box;
  if (!b.open) return;
  const int blue = Nearest_RGB_Color(0, 128, 255);
  if (b.lit >= 0) paint_square(b, b.lit, WHITE_CI, blue);
  b.lit = (b.lit + 1) % 10;
  paint_square(b, b.lit, blue, BLACK_CI);
  pxFlsh();
}

void Close_Tool_Wait_Box(void) {
  WaitBox& b = st().box;
  if (!b.open) return;
  setMouseCursor(0, 0);
  if (b.saved) Restore_Screen_Rectangle(b.saved);
  pxFlsh();
  b = WaitBox{};
}

void Reset_Tool_Starts(void) {
  WaitBox& b = st().box;
  if (b.open && b.saved) Discard_Screen_Rectangle(b.saved);
  st() = ToolStarts{};
}
