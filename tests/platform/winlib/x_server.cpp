// What the X server says of a window of the window system (see x_server.h).
#include "tests/platform/winlib/x_server.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

struct XWindowOf {
  Display* display = nullptr;
  Window window = 0;
};

XWindowOf x_window_of(SDL_Window* w) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (w && SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11)
    return {info.info.x11.display, info.info.x11.window};
  return {};
}

}  // namespace

bool X_Window_Settled(SDL_Window* w) {
  const XWindowOf x = x_window_of(w);
  if (!x.display) {
    SDL_PumpEvents();
    return true;
  }
  bool mapped = false;
  for (int waited = 0; !mapped && waited <= 10000; waited += 20) {
    XSync(x.display, False);
    XWindowAttributes a{};
    mapped = XGetWindowAttributes(x.display, x.window, &a) && a.map_state == IsViewable;
    SDL_PumpEvents();
    if (!mapped) SDL_Delay(20);
  }
  return mapped;
}

bool X_Pointer_In_Window(SDL_Window* w, int* x, int* y) {
  const XWindowOf xw = x_window_of(w);
  if (!xw.display) {
    SDL_PumpEvents();
    SDL_GetMouseState(x, y);
    return true;
  }
  Window root = 0, child = 0;
  int rx = 0, ry = 0;
  unsigned mask = 0;
  XSync(xw.display, False);
  return XQueryPointer(xw.display, xw.window, &root, &child, &rx, &ry, x, y, &mask) != 0;
}
