// The wall program as a process and its window (see program_process.h).
// GoogleTest comes before the X headers, whose macros (None, Bool) it would not survive.
#include <gtest/gtest.h>

#include "app/program_process.h"

#include "platform/text/cp850.h"
#include "support/file_bytes.h"

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>
#include <sys/wait.h>

#include <X11/Xutil.h>
#include <cairo.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

constexpr uid_t kNobody = 65534;

pid_t in_window = 0;

// The state letter of the process's main thread and its processor time so far (clock
// ticks); false when the process has gone.
bool process_state(pid_t pid, char* state, long long* ticks) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return false;
  const std::size_t end = line.rfind(')');
  if (end == std::string::npos || end + 2 >= line.size()) return false;
  std::istringstream fields(line.substr(end + 2));
  std::string field;
  long long utime = 0, stime = 0;
  *state = '?';
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 3) *state = field[0];
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  *ticks = utime + stime;
  return true;
}

}  // namespace

bool wait_until_idle(pid_t pid, int limit_ms) {
  if (pid <= 0) return false;
  char state = '?';
  long long before = -1;
  if (!process_state(pid, &state, &before) || state == 'Z' || state == 'X') return true;
  int quiet = 0;
  for (int waited = 0; quiet < 3 && waited < limit_ms; waited += 100) {
    ::usleep(100 * 1000);
    long long now = -1;
    // A run that has ended (its parent has not yet collected it) does nothing more.
    if (!process_state(pid, &state, &now) || state == 'Z' || state == 'X') return true;
    // A tick (10 ms) in 0.1 s is a caret blinking or a hint's timer, not work.
    quiet = now - before <= 1 && state == 'S' ? quiet + 1 : 0;
    before = now;
  }
  return quiet == 3;
}

pid_t program_in_window() { return in_window; }
void set_program_in_window(pid_t pid) { in_window = pid; }

pid_t start_program(const TempDir& dir, const std::string& component, const std::string& script,
                    RunAs who, const char* cwd, rlim_t file_limit) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("WINLIB_", 0) != 0) env.push_back(entry);
  }
  if (!script.empty()) {
    env.push_back("WINLIB_HEADLESS=1");
    env.push_back("WINLIB_SCRIPT=" + script);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string out = dir.file("run.log");
  std::string program = TARNO_EC_PATH, argument = component;
  char* argv[] = {program.data(), argument.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) ::_exit(127);
    if (cwd != nullptr && ::chdir(cwd) != 0) ::_exit(127);
    const struct rlimit limit {file_limit, file_limit};
    if (file_limit > 0 &&
        (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
      ::_exit(127);
    if (who == RunAs::Nobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                                 ::setuid(kNobody) != 0))
      ::_exit(kCouldNotDrop);
    // A build tree below a private directory (a clone in mktemp's directory) is out of
    // nobody's reach: that is this machine's limit, not the program's answer.
    if (who == RunAs::Nobody &&
        (::access(program.c_str(), X_OK) != 0 || ::access(script.c_str(), R_OK) != 0))
      ::_exit(kCouldNotDrop);
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  if (script.empty()) in_window = pid;
  return pid;
}

ProgramResult finish_program(const TempDir& dir, pid_t pid, int limit_seconds) {
  ProgramResult run;
  int status = 0;
  pid_t got = 0;
  for (int waited = 0; pid > 0 && (got = ::waitpid(pid, &status, WNOHANG)) == 0; waited += 50) {
    if (waited >= limit_seconds * 1000) {
      ::kill(pid, SIGKILL);
      got = ::waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    ::usleep(50 * 1000);
  }
  if (got == pid && status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.output = Read_File_Bytes(dir.file("run.log"));
  return run;
}

ProgramResult run_program(const TempDir& dir, const std::string& component,
                          const std::string& script, RunAs who, const char* cwd,
                          rlim_t file_limit) {
  return finish_program(dir, start_program(dir, component, script, who, cwd, file_limit));
}

Picture read_png(const std::string& path) {
  Picture p;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        p.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] &
                           0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return p;
}

Picture grab(Display* d, Window w) {
  Picture p;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a)) return p;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return p;
  p.width = a.width;
  p.height = a.height;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return p;
}

int differing_pixels(const Picture& a, const Picture& b) { return differing_pixels_below(a, b, 0); }

int differing_pixels_below(const Picture& a, const Picture& b, int y1) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  const std::size_t first = static_cast<std::size_t>(std::max(0, y1)) * a.width;
  for (std::size_t i = first; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

std::unique_ptr<Display, DisplayCloser> open_display() {
  // The virtual server starts afresh when its last client has gone (the previous case's):
  // it takes new clients again a moment later, on a loaded machine a longer moment.
  std::unique_ptr<Display, DisplayCloser> d(XOpenDisplay(nullptr));
  for (int waited = 0; !d && waited < 20000; waited += 100) {
    ::usleep(100 * 1000);
    d.reset(XOpenDisplay(nullptr));
  }
  if (d) XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  return d;
}

Window find_window(Display* d, Window parent, const char* name) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* title = nullptr;
    XWindowAttributes a{};
    if (XFetchName(d, children[i], &title) && title && std::string(title) == name &&
        XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
      found = children[i];
    if (title) XFree(title);
    if (!found) found = find_window(d, children[i], name);
  }
  if (children) XFree(children);
  return found;
}

Window find_program_window(Display* d) {
  // The window system may replace the first window it opens by one that suits its renderer,
  // under the same name; the window that shows the screen is the one that stays.
  const auto drawn = [](const Picture& p) {
    for (const unsigned px : p.pixels)
      if (px != 0) return true;
    return false;
  };
  for (int waited = 0; waited < 60000; waited += 200) {
    ::usleep(200 * 1000);
    const Window w = find_window(d, DefaultRootWindow(d), "tarno_ec");
    if (w && drawn(grab(d, w))) {
      wait_until_idle(in_window);
      return w;
    }
  }
  return 0;
}

int differing_when_shown(Display* d, Window w, const Picture& wanted, int limit_ms) {
  int differing = differing_pixels(grab(d, w), wanted);
  for (int waited = 0; differing != 0 && waited < limit_ms; waited += 200) {
    ::usleep(200 * 1000);
    differing = differing_pixels(grab(d, w), wanted);
  }
  // A picture that is not yet the wanted one is judged once the program has done what it
  // was doing: a loaded machine may hold it back past the limit.
  if (differing != 0 && wait_until_idle(in_window)) differing = differing_pixels(grab(d, w), wanted);
  return differing;
}

namespace {

void xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string move_to(Window w, int x, int y) {
  return "mousemove --sync --window " + std::to_string(w) + " " + std::to_string(x) + " " +
         std::to_string(y);
}

}  // namespace

void user_clicks(Window w, int x, int y) { xdotool(move_to(w, x, y) + " click 1"); }
void user_moves(Window w, int x, int y) { xdotool(move_to(w, x, y)); }
// The key goes where the X server sends keys: to the window under the pointer.
void user_presses(const char* key) { xdotool(std::string("key ") + key); }
void user_types(const std::string& text) { xdotool("type --delay 40 '" + text + "'"); }

void user_closes(Display* d, Window w) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &ev);
  XFlush(d);
}

std::vector<std::string> list_page_lines(const std::string& path) {
  const std::string bytes = Read_File_Bytes(path);
  std::string plain;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) == 0xCE) {
      ++i;
      continue;
    }
    plain += static_cast<unsigned char>(bytes[i]) == 0xFF ? ' ' : bytes[i];
  }
  std::istringstream in(Cp850_To_Utf8(plain));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
