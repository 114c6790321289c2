// The wall program as the tests of tests/app run it: the built executable started as a
// process on a component (headless with an event script, or in its window), and its window
// as the X server shows it, driven from outside the process as a user drives it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "support/files.h"

struct ProgramResult {
  int exit_code = -1;  // -1: the process did not end normally
  std::string output;  // standard output and standard error together
};

// Who runs the program: the user of the tests, or (when the tests run as root, who reads
// every file) the unprivileged user "nobody", so that a file without read permission is
// really unreadable to the program.
enum class RunAs { Tester, Nobody };
inline constexpr int kCouldNotDrop = 125;  // exit code of the child that could not run as nobody

// Starts tarno_ec on the component (path without ".INP") with its output into dir's
// run.log: headless with the event script, or, with no script, in its window on the
// display there is. The installation is the source tree's data/, as for every test. A file
// limit (bytes) lets every write beyond it fail as on a full disk.
pid_t start_program(const TempDir& dir, const std::string& component, const std::string& script,
                    RunAs who = RunAs::Tester, const char* cwd = nullptr, rlim_t file_limit = 0);
// Whether the run waits for its user: its main thread sleeps (the window system's wait)
// and the process has used next to no processor time (a tick at most) between each of
// four looks 0.1 s apart. A loaded
// machine that leaves a busy program without the processor does not make it idle: that
// program is ready to run, not asleep. A run that has ended counts as waiting. Polls up to
// the limit; false when it never came.
bool wait_until_idle(pid_t pid, int limit_ms = 120000);
// The run of tarno_ec in its window that the window cases act on last (0: none); its
// window's pictures are taken once it waits for its user.
pid_t program_in_window();
void set_program_in_window(pid_t pid);

// Waits for the run's end; a run still going after the limit is killed (exit code -1).
ProgramResult finish_program(const TempDir& dir, pid_t pid, int limit_seconds = 600);
ProgramResult run_program(const TempDir& dir, const std::string& component,
                          const std::string& script, RunAs who = RunAs::Tester,
                          const char* cwd = nullptr, rlim_t file_limit = 0);

// A picture as rows of 0xRRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  unsigned at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Picture read_png(const std::string& path);
// What the X server shows of the window.
Picture grab(Display* d, Window w);
// How many pixels differ (-1: another size); the second form counts the rows from y1 on.
int differing_pixels(const Picture& a, const Picture& b);
int differing_pixels_below(const Picture& a, const Picture& b, int y1);

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
// The X server of the window cases, with windows that go while the tree is searched no
// reason to end the test process (the default error handler would); null when unreachable.
std::unique_ptr<Display, DisplayCloser> open_display();
// The viewable window with the name, searched below the parent; 0 when there is none.
Window find_window(Display* d, Window parent, const char* name);
// The program's window once it shows the screen (a minute at most), 0 when it never does.
Window find_program_window(Display* d);
// How many pixels of the window differ from the wanted picture (-1: another size) once it
// shows it, or when the limit is reached: the program starts and draws in steps, slowly
// under the sanitizers, and its window is black until then.
int differing_when_shown(Display* d, Window w, const Picture& wanted, int limit_ms = 30000);

// The user's mouse and keys, through the X server's test extension: a click at a window
// position, the pointer moved there, a key (xdotool's names: "Escape", "Return").
void user_clicks(Window w, int x, int y);
void user_moves(Window w, int x, int y);
void user_presses(const char* key);
// Text typed a character at a time, at a person's pace, where the keys go.
void user_types(const std::string& text);
// The window manager's close button: the window is asked to close itself.
void user_closes(Display* d, Window w);

// A print list as the page reads it: the mark-up (the byte 0xCE with the byte after it)
// taken out, the non-breaking blank (0xFF) made a blank, CP850 turned into UTF-8, one string
// per line ("C╬\h,k╬r" reads "Ch,k").
std::vector<std::string> list_page_lines(const std::string& path);
