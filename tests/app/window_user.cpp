// The user in front of the program's real window (see window_user.h).
#include "app/window_user.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace {

std::string name_of(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The X server may refuse an action at first (a window it is still mapping): the action is
// asked for again, a few times, a moment apart.
bool xdotool(const std::string& arguments) {
  for (int tries = 0; tries < 5; ++tries) {
    if (std::system(("xdotool " + arguments).c_str()) == 0) return true;
    ::usleep(200 * 1000);
  }
  return false;
}

}  // namespace

// The virtual server resets when the previous case's last client has gone and takes clients
// again a moment later: open_display waits for it.
XDisplay Open_Test_Display() { return open_display(); }

pid_t Start_Program_In_Window(const std::string& component, const std::string& log,
                              const std::vector<std::string>& extra_env) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = entry.rfind("WINLIB_", 0) == 0;
    for (const std::string& extra : extra_env) replaced |= name_of(extra) == name_of(entry);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = TARNO_EC_PATH, argument = component;
  char* argv[] = {program.data(), argument.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) ::_exit(127);
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  set_program_in_window(pid);
  return pid;
}

int Finish_Program(pid_t pid, int limit_seconds) {
  int status = 0;
  pid_t got = 0;
  for (int waited = 0; pid > 0 && (got = ::waitpid(pid, &status, WNOHANG)) == 0; waited += 50) {
    if (waited >= limit_seconds * 1000) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    ::usleep(50 * 1000);
  }
  return got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Window Wait_For_Window(Display* d, const char* name, int limit_ms) {
  // Windows come and go while the tree is searched (the program's chooser and its sheets
  // at start-up): Xlib's own handler ends the test process on the error about one that went
  // (BadWindow of X_GetProperty), and with it the case that would kill the program and its
  // server, which then hold the test's output open.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Window w = 0;
  for (int waited = 0; !w && waited < limit_ms; waited += 100) {
    ::usleep(100 * 1000);
    w = find_window(d, DefaultRootWindow(d), name);
  }
  return w;
}

// Each picture is taken once the program waits for its user (see wait_until_idle), so that a
// program the loaded machine holds back is not taken half drawn; two in a row that agree
// are the settled picture.
WindowPicture Grab_When_Settled(Display* d, Window w, const WindowPicture* unlike, int limit_ms) {
  const pid_t pid = program_in_window();
  if (pid > 0) wait_until_idle(pid, limit_ms);
  WindowPicture last = grab(d, w);
  for (int waited = 0; waited < limit_ms; waited += 300) {
    if (pid > 0) wait_until_idle(pid, limit_ms);
    ::usleep(300 * 1000);
    WindowPicture now = grab(d, w);
    const bool settled = now.pixels == last.pixels;
    const bool changed = unlike == nullptr || now.pixels != unlike->pixels;
    last = std::move(now);
    if (settled && changed) break;
  }
  return last;
}

void Keep_Shot(const WindowPicture& p, const std::string& name) {
  const char* folder = std::getenv("TARNO_SHOTS");
  if (!folder || p.width <= 0) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
  auto* data = reinterpret_cast<unsigned*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) data[y * stride + x] = p.at(x, y);
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, (std::string(folder) + "/" + name + ".png").c_str());
  cairo_surface_destroy(s);
}

// Without --sync: a pointer already at the place never reports a move, and xdotool would
// wait for one. The server takes the move and the click in their order all the same.
bool User_Clicks(Window w, int x, int y) {
  return xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(x) + " " +
                 std::to_string(y) + " click 1");
}

bool User_Presses(const char* key) { return xdotool(std::string("key ") + key); }

// The X server's buttons 5 and 4 are the wheel's notches towards and away from the user.
bool User_Turns_Wheel(Window w, int x, int y, int steps) {
  return xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(x) + " " +
                 std::to_string(y) + " click --repeat " + std::to_string(steps < 0 ? -steps : steps) +
                 " --delay 50 " + (steps < 0 ? "4" : "5"));
}
