// The user in front of the program's real window: the built program started in its window
// on the X server there is, what the server shows of that window, and the user's mouse and
// keys through the server's test extension (xdotool), from outside the program's process.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_process.h"

using WindowPicture = Picture;

using XDisplay = std::unique_ptr<Display, DisplayCloser>;

// The display there is; errors about windows that went while the tree was searched do not
// end the test process.
XDisplay Open_Test_Display();

// Starts tarno_ec on the component in its window, the installation the source tree's data/,
// with its output into `log`; `extra_env` entries ("NAME=value") replace those of the tests'
// environment.
pid_t Start_Program_In_Window(const std::string& component, const std::string& log,
                              const std::vector<std::string>& extra_env);
// Waits for the run's end (killed after the limit); its exit code, -1 when it did not end
// normally.
int Finish_Program(pid_t pid, int limit_seconds);

// The viewable window with the name, waited for up to the limit; 0 when none came.
Window Wait_For_Window(Display* d, const char* name, int limit_ms);
// The window's picture once it has stopped changing (two grabs a little apart agree) and,
// with `unlike`, differs from that picture; after the limit the last grab.
WindowPicture Grab_When_Settled(Display* d, Window w, const WindowPicture* unlike,
                                int limit_ms = 60000);

// With TARNO_SHOTS=<folder> set, the picture is kept as <folder>/<name>.png, so that the
// screens a case judged can be looked at; otherwise nothing is written.
void Keep_Shot(const WindowPicture& p, const std::string& name);

// The first picture of the window for which the test holds, or after the limit the last.
template <typename Test>
WindowPicture Wait_For_Picture(Display* d, Window w, Test test, int limit_ms) {
  WindowPicture p = grab(d, w);
  for (int waited = 0; !test(p) && waited < limit_ms; waited += 200) {
    usleep(200 * 1000);
    p = grab(d, w);
  }
  return p;
}

// Pixels of the rectangle (corners inclusive) for which the test holds.
template <typename Test>
int Count_Pixels(const WindowPicture& p, int x1, int y1, int x2, int y2, Test test) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += test(p.at(x, y)) ? 1 : 0;
  return n;
}
inline bool Dark_Pixel(unsigned c) {
  return (c >> 16 & 0xFF) < 80 && (c >> 8 & 0xFF) < 80 && (c & 0xFF) < 80;
}
// The curves of the result diagrams: red or blue.
inline bool Curve_Pixel(unsigned c) {
  const unsigned r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
  return (r > 180 && g < 90 && b < 90) || (b > 180 && r < 90 && g < 90);
}

// The user's click into the window, and a key pressed where the pointer is (the window after
// a click); false when xdotool failed.
bool User_Clicks(Window w, int x, int y);
bool User_Presses(const char* key);
// The pointer moved to the window position and the wheel turned there by `steps` notches,
// towards the user for a positive count.
bool User_Turns_Wheel(Window w, int x, int y, int steps);
