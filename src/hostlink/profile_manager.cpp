// The profile manager link (see profile_manager.h).
//
// Owns the default name, the filter and the answer buffer. While the tool runs, the busy
// box owns the centre of the screen; the saved rectangle is put back before the answer is
// read.
#include "hostlink/profile_manager.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/text_buffers.h"
#include "dialogkit/tool_start.h"
#include "hostlink/profile_library.h"
#include "hostlink/tool_files.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kAnswerMax = 100;
constexpr int kOpenPolls = 30;
constexpr int kOpenPollMs = 100;
constexpr int kFrameMs = 60;
// "Anima1.bmp": 18 frames of 62 x 62 pixels side by side, 63 pixels apart.
constexpr int kFrames = 18;
constexpr int kFramePitch = 63;
constexpr int kFrameSize = 62;

struct Generation {
  const char* tool;
  const char* title;
  int title_length;
};
constexpr Generation kManager20{"\\Stabrix.exe", "ZEP - Profilmanager 2.0", 23};
constexpr Generation kOlder{"\\PROFILE", "ZEP - Profilmanager", 19};

struct State {
  std::optional<std::string> default_name;
  std::optional<std::string> filter;
  char answer[kAnswerMax + 1] = {};
};

State& st() {
  static State s;
  return s;
}

void busy_box_open(int cx, int cy) {
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_RGB_Color(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(4096);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
  pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
  Push_RFont();
  pxFlsh();
}

void wait_for_tool(const Generation& g, int cx, int cy) {
  for (int poll = 0; poll < kOpenPolls && !FindZEPWindow(g.title, g.title_length); ++poll)
    ZEPSleep(kOpenPollMs);
  for (int k = 0; FindZEPWindow(g.title, g.title_length); k = (k + 1) % kFrames) {
    pxDrawPartialTransparentDIB("Anima1.bmp", kFramePitch * k, 0, kFramePitch * k + kFrameSize,
                                kFrameSize, cx - 100, cy - 30, cx - 38, cy + 32, 201, -1, -1, -1,
                                -1);
    pxFlsh();
    ZEPSleep(kFrameMs);
  }
}

}  // namespace

int Set_Profile_Manager_Default(const char* name) {
  State& s = st();
  s.default_name.reset();
  if (!name) return 0;
  std::string kept = name;
  for (char& c : kept)
    if (c == ' ') c = '~';
  s.default_name = kept;
  return static_cast<int>(kept.size());
}

void Set_Profile_Manager_Filter(const char* text) {
  State& s = st();
  s.filter.reset();
  if (text) s.filter = std::string(text);
}

const char* Run_Profile_Manager(int wait) {
  State& s = st();
  const char* exec = Tool_Directory("EXEC");
  if (!exec) return nullptr;
  const bool newer = Use_Profile_Manager() == 1;
  const Generation& g = newer ? kManager20 : kOlder;
  if (FindZEPWindow(g.title, g.title_length)) {
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster"_cp);
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
    return nullptr;
  }
  if (wait == 0) {
    const std::string path = Tool_File(exec, kOlder.tool);
    if (!Is_Tool_Executable(path)) return nullptr;
    const char* argv[] = {path.c_str(), nullptr};
    ZEPSpawnv(1, path.c_str(), argv);
    return nullptr;
  }

  const std::string path = Tool_File(exec, g.tool);
  std::vector<std::string> arguments = {path, "TRANSFER"};
  if (newer && s.default_name) arguments.push_back("DEFAULT=" + *s.default_name);
  if (newer && s.filter) arguments.push_back("FILTER=" + *s.filter);
  for (const std::string& a : arguments)
    if (Has_Control_Character(a)) return nullptr;
  if (!Is_Tool_Executable(path)) return nullptr;

  // A leftover answer of an earlier run must not pass for this one.
  const char* temp = Tool_Directory("TEMP");
  const std::string answer_file = temp ? Tool_File(temp, "\\PROFIL") : std::string();
  if (temp) unlink(answer_file.c_str());
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  if (ZEPSpawnv(1, path.c_str(), argv.data()) < 0) return nullptr;

  const int cx = NPIXEL_X / 2;
  const int cy = NPIXEL_Y / 2;
  const int saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  busy_box_open(cx, cy);
  wait_for_tool(g, cx, cy);
  if (saved) Restore_Screen_Rectangle(saved);
  pxFlsh();

  if (!temp) return nullptr;
  std::string line;
  if (!Read_Tool_Answer_Line(answer_file, kAnswerMax, line)) return nullptr;
  unlink(answer_file.c_str());
  std::snprintf(s.answer, sizeof s.answer, "%s", Trim_Blanks(line.c_str()));
  return s.answer;
}

void Reset_Profile_Manager() { st() = State{}; }
