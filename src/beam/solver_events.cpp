// Solver events: the hook call and the standard hook that writes the solver list.
//
// Owns the hook, the open solver list (file, event mask, classes written) and the load
// collective of the last heading. Invariant: the list holds a heading line before the first
// event of every stretch of events that belongs to one collective (or to the solution of all
// load cases), and ends with "#END_OF_TEXT" once it is closed. A collective's heading names
// its provenance (check, group, collective, terms), built in a provenance pool of its own.
#include "beam/solver_events.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "base/component_files.h"
#include "beam/core.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "printlist/viewer.h"
#include "platform/text/cp850.h"

namespace {

Truv_Message_Hook_Fn message_hook = nullptr;

constexpr const char* kPrefix = " ";

// Text of each event type (index type - 1), formatted with the arguments read below.
constexpr const char* kEventText[] = {
    "Ergebnisse für %d Lastfälle initialisieren ..."_cp,
    "Gleichungssystem mit %d rechten Seiten lösen ..."_cp,
    "",
    "Gleichungssystem singulär bei x = %.2f [%s]: Diagonalelement < %.2E"_cp,
    "Gleichungssystem instabil bei x = %.2f [%s]: Diagonalelement = %.2E"_cp,
    "Keine ausreichende Konvergenz nach %d Schritten",
    "Max. Abweichung in den %s bei x = %.2f: ú%s = %.2E > %.2E"_cp,
    "Iteration %d: xa = %.2f, xe = %.2f: relerr %s = %.2E, relerr %s = %.2E",
    "Teilen: xa = %.2f, xe = %.2f: %d",
    "Abschnitt %d: xa = %.2f, xe = %.2f, %sa = %.2f, %se = %.2f, type = 0x%x",
};

// The graphics font's symbol of the relative coordinate.
constexpr const char* kRelative = "\xD1";

// The list as this process last wrote it, and the file it left: a list of the same bytes
// at the same path is not written again while that file stands unchanged (most runs of a
// calculation report nothing, and each would make and remove the same small file).
struct WrittenList {
  std::string path;
  std::string bytes;
  struct stat file {};
};

struct SolverList {
  // The list is collected here while it is open and written to its file when it is closed.
  bool open = false;
  std::string text;
  std::string path;
  // The file made when the list was opened; null when the last written list may stand.
  std::FILE* target = nullptr;
  WrittenList written;
  int mask = 0;
  int seen = 0;
  // The first event of the solution's status (class 4) since the list was opened, as written.
  std::string first_status;
  // The collective whose heading was written last; empty before the first heading.
  std::optional<const LastkollektivGruppe*> heading;
};

SolverList g_list;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(args);
  return out;
}

const char* group_name(int group) {
  if (group == 1) return "Verformungen";
  if (group == 2) return "Schnittgrössen"_cp;
  return "???";
}

// The event's text without the prefix; the type must lie in 1-10.
std::string event_text(int type, va_list args) {
  const char* fmt = kEventText[type - 1];
  switch (type) {
    case 1: {
      va_arg(args, double);
      const int count = va_arg(args, int);
      return format(fmt, count);
    }
    case 2: {
      va_arg(args, int);
      const int nrhs = va_arg(args, int);
      return format(fmt, nrhs);
    }
    case 3:
      return {};
    case 4:
    case 5: {
      const double x = va_arg(args, double);
      const char* name = va_arg(args, const char*);
      const double value = va_arg(args, double);
      return format(fmt, x, name ? name : "???", value);
    }
    case 6:
      return format(fmt, va_arg(args, int));
    case 7: {
      const int group = va_arg(args, int);
      double deviation = va_arg(args, double);
      double limit = va_arg(args, double);
      const double x = va_arg(args, double);
      const char* name = va_arg(args, const char*);
      // Deformations are printed in thousandths of the length unit.
      if (group == 1) {
        deviation *= 1000;
        limit *= 1000;
      }
      return format(fmt, group_name(group), x, name ? name : "???", deviation, limit);
    }
    case 8: {
      const int step = va_arg(args, int);
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      const char* name1 = va_arg(args, const char*);
      const double error1 = va_arg(args, double);
      const char* name2 = va_arg(args, const char*);
      const double error2 = va_arg(args, double);
      return format(fmt, step + 1, xa, xe, name1 ? name1 : "???", error1,
                    name2 ? name2 : "???", error2);
    }
    case 9: {
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      return format(fmt, xa, xe, va_arg(args, int));
    }
    default: {
      const int index = va_arg(args, int);
      const double xa = va_arg(args, double);
      const double xe = va_arg(args, double);
      const double ra = va_arg(args, double);
      const double re = va_arg(args, double);
      const int kind = va_arg(args, int);
      return format(fmt, index + 1, xa, xe, kRelative, ra, kRelative, re,
                    static_cast<unsigned>(kind));
    }
  }
}

// Text of the collective's provenance, at most `room` characters (cut with "..."): its
// check, the group that handed it out with the collective's number in brackets, the
// collective and its terms, e.g. "Nw1:Gr4[3]:Lk7:1.35*Lf1+1.5*Lf2". The collective's number
// counts over the whole check set, as the result rows do. Built in a pool of one slot that
// lives for this heading only.
std::string collective_text(const LastkollektivGruppe* collective, int room) {
  ExtrInfo pool{};
  std::string text;
  if (room > 0 && Init_ExtrInfo(&pool, 1, 1, 0)) {
    ExtrInfoSlot* slot = Get_ExtrInfo_Slot(&pool, 0, 0, 0);
    if (Add_ExtrInfo_Beam_Source(collective->check, nullptr, collective,
                                 collective->extremisation, collective->head.number - 1, -1,
                                 kExtrCollectiveTerms, slot)) {
      std::string buffer(static_cast<std::size_t>(room) + 1, '\0');
      const int n = Format_ExtrInfo_Text(buffer.data(), room + 1, slot, 0, nullptr);
      if (n > 0) text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
  }
  Clear_ExtrInfo(&pool);
  return text;
}

// The heading line (without a line end) when the current collective differs from the one
// of the last heading; remembers it.
std::optional<std::string> next_heading() {
  const LastkollektivGruppe* current = ClcTruv_GetCurrentCollective();
  if (g_list.heading && *g_list.heading == current) return std::nullopt;
  g_list.heading = current;
  std::string line = std::string(kPrefix) + "\xCE" "_";
  if (current)
    line += "Lastkollektiv: " +
            collective_text(current, 101 - static_cast<int>(std::strlen(kPrefix)));
  else
    line += "Berechnung der Lastfälle"_cp;
  return line;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// True when the file at `path` is still the one this process wrote last with `bytes`.
bool written_stands(const std::string& path, const std::string& bytes) {
  if (g_list.written.path != path || g_list.written.bytes != bytes) return false;
  struct stat now {};
  return stat(path.c_str(), &now) == 0 && same_file(now, g_list.written.file);
}

// Makes the list's file new. The old list goes first, so that the list is a new file and
// not one truncated to zero: closing a truncated file makes ext4 (delayed allocation, mount
// option auto_da_alloc) write it back at once, and every run would wait for the disk.
std::FILE* create_list_file(const std::string& path) {
  g_list.written = WrittenList{};
  std::remove(path.c_str());
  return std::fopen(path.c_str(), "w");
}

// Ends and closes an open list and writes it to its file; the close result (0, or EOF when
// the file could not be written), 0 when none is open.
int close_list() {
  if (!g_list.open) return 0;
  g_list.open = false;
  g_list.text += "#END_OF_TEXT\n";
  std::string bytes = std::move(g_list.text);
  g_list.text.clear();
  std::FILE* target = g_list.target;
  g_list.target = nullptr;
  if (!target) {
    if (written_stands(g_list.path, bytes)) return 0;
    target = create_list_file(g_list.path);
    if (!target) return EOF;
  }
  const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), target) == bytes.size();
  const int r = std::fclose(target) == 0 && complete ? 0 : EOF;
  if (r == 0) {
    struct stat file {};
    if (stat(g_list.path.c_str(), &file) == 0)
      g_list.written = WrittenList{g_list.path, std::move(bytes), file};
  }
  return r;
}

void restart_list(int mask) {
  close_list();
  g_list.seen = 0;
  g_list.first_status.clear();
  g_list.heading.reset();
  g_list.mask = mask;
}

}  // namespace

Truv_Message_Hook_Fn Set_Truv_Message_Hook(Truv_Message_Hook_Fn hook) {
  const Truv_Message_Hook_Fn previous = message_hook;
  message_hook = hook;
  return previous;
}

int ClcTruv_Notify(int cls, int type, ...) {
  if (!message_hook) return 0;
  va_list args;
  va_start(args, type);
  const int r = message_hook(cls, type, args);
  va_end(args);
  return r;
}

int ClcTruv_NotifySubdivision(int, int type, ...) {
  if (!message_hook) return 0;
  va_list args;
  va_start(args, type);
  const int r = message_hook(16, type, args);
  va_end(args);
  return r;
}

int Open_Solver_List(int mask, const char* path) {
  restart_list(mask);
  if (path) {
    g_list.path = Host_Path(path);
    // A list that may come out as the one written last is made at its close, when it is
    // known; any other is made now, so that a list that cannot be made is known at once.
    if (g_list.written.path != g_list.path) g_list.target = create_list_file(g_list.path);
    g_list.open = g_list.target || g_list.written.path == g_list.path;
  }
  if (!g_list.open) {
    g_list.mask = 0;
    return 0;
  }
  g_list.text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  return 1;
}

int Set_Solver_Event_Mask(int mask) {
  restart_list(mask);
  return 1;
}

int Close_Solver_List() { return close_list(); }

int End_Solver_List() { return Close_Solver_List(); }

int Show_Solver_List(int mask, const char* path, const char* title) {
  if (!path) return 0;
  if (mask & g_list.seen) Show_OLI_Table_File(path, title);
  return 1;
}

int Get_Solver_Events_Seen() { return g_list.seen; }

const std::string& First_Solver_Status_Event() { return g_list.first_status; }

int Write_Solver_Event(int cls, int type, va_list args) {
  if (!g_list.open) return 0;
  if (!(cls & g_list.mask)) return 1;
  if (type < 1 || type > 10) return 0;
  if (const auto heading = next_heading()) {
    g_list.text += *heading;
    g_list.text += '\n';
  }
  const std::string text = event_text(type, args);
  if ((cls & 4) != 0 && g_list.first_status.empty()) g_list.first_status = text;
  g_list.text += kPrefix;
  g_list.text += text;
  g_list.text += '\n';
  g_list.seen |= cls;
  return 1;
}

int formatSolverMessage(char* buffer, int size, int cls, int type, va_list args) {
  if (!buffer || size <= 0 || type < 1 || type > 10) return 0;
  buffer[0] = '\0';
  if (!(cls & g_list.mask)) return 1;
  std::string text;
  if (const auto heading = next_heading()) text = *heading + "\n";
  g_list.seen |= cls;
  text += kPrefix;
  text += event_text(type, args);
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return 1;
}

void Reset_Solver_Events() {
  restart_list(0);
  g_list.written = WrittenList{};
  message_hook = nullptr;
}
