// Window library: the window backend.
//
// Shows the virtual screen in a resizable window, scaled with its aspect ratio kept (bars
// fill the rest), and turns what the user does in the window into events of the queue:
// mouse positions scaled back to virtual pixels, the left button, right clicks, the wheel,
// keys as the library's key codes and typed text as code page 850 characters. Closing the
// window is a "close" event: the sheet decides what it means. Boxes and help are sheets of
// their own (modal.cpp), so they look as the rest of the screen does.
//
// Waiting blocks in the event wait of the window system, so that an idle program costs no
// processor time: for as long as the waiting code allows (timed waits, the sheet's
// call-always function), else for at most a second, so that the program's signal
// response still gets its turn.
//
// The window system's library is loaded when the first window is to be opened, not with
// the program: it brings some fifty libraries of its own (sound, input methods, display
// servers, the message bus), whose loading and binding would make every headless run, the
// usual way to a calculation document, start that much slower for a window it never opens.
//
// Owns the window, its renderer and the texture with the last screen shown, the calls of
// the window system's library once it is loaded, and the note that the display was lost
// (an X server that went away ends the program at once, see end_on_lost_display).
#include <SDL.h>
#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"

namespace {

// The calls of the window system that the backend makes, looked up when the library is loaded.
#define TARNO_SDL_CALLS(X) \
  X(SDL_CreateRenderer) \
  X(SDL_CreateSystemCursor) \
  X(SDL_CreateTexture) \
  X(SDL_CreateWindow) \
  X(SDL_Delay) \
  X(SDL_DestroyRenderer) \
  X(SDL_DestroyTexture) \
  X(SDL_DestroyWindow) \
  X(SDL_FreeCursor) \
  X(SDL_GetCurrentVideoDriver) \
  X(SDL_GetError) \
  X(SDL_GetRendererOutputSize) \
  X(SDL_GetWindowSize) \
  X(SDL_Init) \
  X(SDL_PollEvent) \
  X(SDL_Quit) \
  X(SDL_RenderClear) \
  X(SDL_RenderCopy) \
  X(SDL_RenderPresent) \
  X(SDL_SetCursor) \
  X(SDL_SetHint) \
  X(SDL_SetRenderDrawColor) \
  X(SDL_StartTextInput) \
  X(SDL_UpdateTexture) \
  X(SDL_WaitEventTimeout) \
  X(SDL_WarpMouseInWindow)

struct SdlCalls {
#define TARNO_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  TARNO_SDL_CALLS(TARNO_SDL_MEMBER)
#undef TARNO_SDL_MEMBER
};

// Set once the library is loaded with all its calls; the window exists only after that.
const SdlCalls* sdl = nullptr;

// Loads the window system's library (once; it stays loaded, as a linked one would). False,
// with the reason, when it or one of its calls is missing: then no window is opened.
bool load_sdl(std::string* why) {
  static SdlCalls calls;
  static std::string failure;
  static bool tried = false;
  if (sdl) return true;
  if (!tried) {
    tried = true;
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
      const char* error = dlerror();
      failure = error ? error : "libSDL2-2.0.so.0";
    }
    bool complete = library != nullptr;
#define TARNO_SDL_LOOKUP(name)                                                    \
  if (complete) {                                                                 \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));      \
    if (!calls.name) {                                                            \
      complete = false;                                                           \
      failure = std::string(#name) + " fehlt in libSDL2-2.0.so.0";               \
    }                                                                             \
  }
    TARNO_SDL_CALLS(TARNO_SDL_LOOKUP)
#undef TARNO_SDL_LOOKUP
    if (complete) sdl = &calls;
  }
  if (!sdl && why) *why = failure;
  return sdl != nullptr;
}

// Longest single wait for the window system, in milliseconds.
constexpr int kLongestWait = 1000;
constexpr int kDisplayTries = 50;

// Whether the window system shows its windows on a display (not off the screen).
bool on_a_display() {
  const char* driver = sdl->SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

// The pointer shapes the program asks for by number (setMouseCursor).
constexpr int kWaitPointer = 6;
constexpr int kHandPointer = 18;

// Keys that do not come as text, with the library's codes (256 + scan code for extended
// keys).
struct KeyRow {
  SDL_Keycode key;
  int code;
};
constexpr KeyRow kKeys[] = {
    {SDLK_ESCAPE, KEY_ESC},     {SDLK_RETURN, KEY_ENTER},  {SDLK_KP_ENTER, KEY_ENTER},
    {SDLK_BACKSPACE, KEY_BACKSPACE}, {SDLK_TAB, KEY_TAB},  {SDLK_F1, KEY_F1},
    {SDLK_F2, 316},             {SDLK_F3, 317},            {SDLK_F4, 318},
    {SDLK_F5, 319},             {SDLK_F6, 320},            {SDLK_F7, 321},
    {SDLK_F8, 322},             {SDLK_F9, 323},            {SDLK_F10, 324},
    {SDLK_HOME, KEY_HOME},      {SDLK_UP, KEY_UP},         {SDLK_PAGEUP, KEY_PGUP},
    {SDLK_LEFT, KEY_LEFT},      {SDLK_RIGHT, KEY_RIGHT},   {SDLK_END, KEY_END},
    {SDLK_DOWN, KEY_DOWN},      {SDLK_PAGEDOWN, KEY_PGDN}, {SDLK_INSERT, KEY_INSERT},
    {SDLK_DELETE, KEY_DELETE},
};

// Set once the X server has gone: from then on every call of the window system would wait
// for an answer that never comes.
bool display_lost = false;

// Xlib's answer to a connection that broke (the X server ended or was killed). Its own
// default ends the process with exit(), whose clean-up then closes the window on the dead
// connection and spins there for ever, deaf to SIGTERM. The program ends here instead,
// through its run end, with the window left as it is: nothing was saved since the user's
// last save, so the input file stays as it was then.
int end_on_lost_display(struct _XDisplay*) {
  display_lost = true;
  std::fprintf(stderr,
               "Verbindung zum Bildschirm verloren: Programm beendet. Die Eingabedatei ist so, "
               "wie sie zuletzt gesichert wurde.\n");
  winlib_detail::End_Run(EXIT_FAILURE);
}

// Installs end_on_lost_display in the X library the window system loaded; a window on
// another display server keeps that server's own handling.
void watch_the_display() {
  if (std::string(sdl->SDL_GetCurrentVideoDriver()) != "x11") return;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(struct _XDisplay*);
  using SetHandler = Handler (*)(Handler);
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler")))
    set(end_on_lost_display);
  dlclose(x11);
}

class Window final : public WinlibBackend {
 public:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~Window() override {
    if (display_lost) return;  // the process is ending; the server took the window with it
    for (SDL_Cursor* c : cursors_)
      if (c) sdl->SDL_FreeCursor(c);
    if (texture_) sdl->SDL_DestroyTexture(texture_);
    sdl->SDL_DestroyRenderer(renderer_);
    sdl->SDL_DestroyWindow(window_);
    sdl->SDL_Quit();  // the only user of the window system: give back all it holds
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Pump(bool wait) override {
    const int limit = winlib_detail::Take_Wait_Limit();
    SDL_Event ev;
    bool got = wait ? sdl->SDL_WaitEventTimeout(&ev, limit > 0 ? std::min(limit, kLongestWait)
                                                         : kLongestWait) != 0
                    : sdl->SDL_PollEvent(&ev) != 0;
    while (got) {
      take(ev);
      got = sdl->SDL_PollEvent(&ev) != 0;
    }
    flush_move();
    return true;
  }

  void Present(const unsigned char* pixels, int width, int height, int stride) override {
    if (!texture_ || width != width_ || height != height_) {
      if (texture_) sdl->SDL_DestroyTexture(texture_);
      texture_ = sdl->SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                   SDL_TEXTUREACCESS_STREAMING, width, height);
      width_ = width;
      height_ = height;
    }
    if (!texture_) return;
    sdl->SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    render();
  }

  void Show_Box(WinlibBox* box) override { winlib_detail::Run_Box_Sheet(box); }
  void Show_Help(const char* topic) override { winlib_detail::Run_Help_Sheet(topic); }
  bool Watched() const override { return true; }

  void Show_Pointer(int shape) override {
    const SDL_SystemCursor id = shape == kWaitPointer   ? SDL_SYSTEM_CURSOR_WAIT
                                : shape == kHandPointer ? SDL_SYSTEM_CURSOR_HAND
                                                        : SDL_SYSTEM_CURSOR_ARROW;
    SDL_Cursor*& cursor = cursors_[id];
    if (!cursor) cursor = sdl->SDL_CreateSystemCursor(id);
    if (cursor) sdl->SDL_SetCursor(cursor);
  }

  // To the middle of the window pixels that show the virtual pixel, kept on the screen:
  // the program never takes the pointer out of its window.
  void Move_Pointer(int x, int y) override {
    int w = 0, h = 0;
    sdl->SDL_GetWindowSize(window_, &w, &h);
    const int sw = width_ > 0 ? width_ : NPIXEL_X, sh = height_ > 0 ? height_ : NPIXEL_Y;
    const winlib_detail::Letterbox box = winlib_detail::Fit_Screen(w, h, sw, sh);
    x = std::clamp(x, 0, std::max(0, sw - 1));
    y = std::clamp(y, 0, std::max(0, sh - 1));
    sdl->SDL_WarpMouseInWindow(window_, box.x + static_cast<int>((2L * x + 1) * box.w / (2L * sw)),
                          box.y + static_cast<int>((2L * y + 1) * box.h / (2L * sh)));
  }

 private:
  void render() {
    int w = 0, h = 0;
    sdl->SDL_GetRendererOutputSize(renderer_, &w, &h);
    sdl->SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl->SDL_RenderClear(renderer_);
    if (texture_) {
      const winlib_detail::Letterbox box = winlib_detail::Fit_Screen(w, h, width_, height_);
      const SDL_Rect dst{box.x, box.y, box.w, box.h};
      sdl->SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    sdl->SDL_RenderPresent(renderer_);
  }

  void to_screen(int wx, int wy, int* x, int* y) const {
    int w = 0, h = 0;
    sdl->SDL_GetWindowSize(window_, &w, &h);
    const int sw = width_ > 0 ? width_ : NPIXEL_X, sh = height_ > 0 ? height_ : NPIXEL_Y;
    winlib_detail::Window_To_Screen(winlib_detail::Fit_Screen(w, h, sw, sh), sw, sh, wx, wy,
                                    x, y);
  }

  void push_mouse(WinlibEvent::Kind kind, int wx, int wy) {
    WinlibEvent ev;
    ev.kind = kind;
    to_screen(wx, wy, &ev.x, &ev.y);
    Winlib_Push_Event(ev);
  }

  // Moves of the mouse between two other events are queued as the last of them.
  void flush_move() {
    if (!move_pending_) return;
    move_pending_ = false;
    push_mouse(WinlibEvent::Move, move_x_, move_y_);
  }

  void push_key(int code) {
    WinlibEvent ev;
    ev.kind = WinlibEvent::Key;
    ev.code = code;
    Winlib_Push_Event(ev);
  }

  void take(const SDL_Event& ev) {
    if (ev.type == SDL_MOUSEMOTION) {
      move_pending_ = true;
      move_x_ = ev.motion.x;
      move_y_ = ev.motion.y;
      return;
    }
    flush_move();
    switch (ev.type) {
      case SDL_QUIT: {
        WinlibEvent close;
        close.kind = WinlibEvent::Close;
        Winlib_Push_Event(close);
        break;
      }
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          render();
        // The pointer left the window: it rests on no element any more.
        if (ev.window.event == SDL_WINDOWEVENT_LEAVE) winlib_detail::Drop_Hint();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT)
          push_mouse(ev.type == SDL_MOUSEBUTTONDOWN ? WinlibEvent::Press : WinlibEvent::Release,
                     ev.button.x, ev.button.y);
        else if (ev.button.button == SDL_BUTTON_RIGHT && ev.type == SDL_MOUSEBUTTONDOWN)
          push_mouse(WinlibEvent::RightClick, ev.button.x, ev.button.y);
        break;
      case SDL_MOUSEWHEEL: {
        const int steps =
            ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
        if (steps == 0) break;
        WinlibEvent wheel;
        wheel.kind = WinlibEvent::Wheel;
        wheel.code = steps;
        Winlib_Push_Event(wheel);
        break;
      }
      case SDL_KEYDOWN:
        if (const int code = winlib_detail::Window_Key(ev.key.keysym.sym, ev.key.keysym.mod))
          push_key(code);
        break;
      case SDL_TEXTINPUT:
        for (const char c : Utf8_To_Cp850(ev.text.text, '\0'))
          if (c != '\0') push_key(static_cast<unsigned char>(c));
        break;
      default: break;
    }
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
  bool move_pending_ = false;
  int move_x_ = 0, move_y_ = 0;
};

#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds: the window system loads the graphics driver's libraries itself and
// unloads them when it quits. The blocks the driver keeps for the life of the process are
// then no longer reachable from its data, and the leak check at exit reports them, with
// frames of an unknown module that no suppression can name. Pinning every library loaded
// by then keeps the driver's data, and so its blocks, until the check: only what is lost
// for real is reported, the program's own code included.
void pin_loaded_libraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void pin_loaded_libraries() {}
#endif

}  // namespace

namespace winlib_detail {

Letterbox Fit_Screen(int window_width, int window_height, int screen_width, int screen_height) {
  if (window_width <= 0 || window_height <= 0 || screen_width <= 0 || screen_height <= 0)
    return {0, 0, std::max(0, window_width), std::max(0, window_height)};
  // The wider of the two limits the height, the taller the width.
  Letterbox box{0, 0, window_width, window_height};
  if (static_cast<long>(window_width) * screen_height >
      static_cast<long>(window_height) * screen_width)
    box.w = static_cast<int>(static_cast<long>(window_height) * screen_width / screen_height);
  else
    box.h = static_cast<int>(static_cast<long>(window_width) * screen_height / screen_width);
  box.x = (window_width - box.w) / 2;
  box.y = (window_height - box.h) / 2;
  return box;
}

void Window_To_Screen(const Letterbox& box, int screen_width, int screen_height, int wx, int wy,
                      int* x, int* y) {
  const auto scale = [](int v, int origin, int size, int screen) {
    if (size <= 0) return v;
    const long d = static_cast<long>(v - origin) * screen;
    // Rounds towards minus infinity, so that bar pixels left of the screen are negative.
    return static_cast<int>(d >= 0 ? d / size : -((-d + size - 1) / size));
  };
  *x = scale(wx, box.x, box.w, screen_width);
  *y = scale(wy, box.y, box.h, screen_height);
}

int Window_Key(int key, int modifiers) {
  for (const KeyRow& row : kKeys)
    if (row.key == key) return row.code;
  // Ctrl with a letter gives its control character (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, ...);
  // other printable keys arrive as text.
  if ((modifiers & KMOD_CTRL) && key >= SDLK_a && key <= SDLK_z) return key - SDLK_a + 1;
  return 0;
}

}  // namespace winlib_detail

std::unique_ptr<WinlibBackend> Winlib_Make_Window_Backend(void) {
  std::string why;
  if (!load_sdl(&why)) {
    std::fprintf(stderr, "Fenster kann nicht geöffnet werden: %s\n", why.c_str());
    return nullptr;
  }
  // The program answers signals itself; the window system must not turn them into events.
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl->SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A display the window system cannot reach at the moment (an X server that is starting,
  // or starting afresh after its last client went, takes clients a moment later) makes it
  // fall back to drawing off the screen: a window nobody sees. It is asked again, a tenth
  // of a second apart, for five seconds before the window is given up.
  for (int tries = 1;; ++tries) {
    if (sdl->SDL_Init(SDL_INIT_VIDEO) == 0 && on_a_display()) break;
    sdl->SDL_Quit();
    if (tries >= kDisplayTries) return nullptr;
    sdl->SDL_Delay(100);
  }
  const int width = NPIXEL_X > 0 ? NPIXEL_X : 1050, height = NPIXEL_Y > 0 ? NPIXEL_Y : 750;
  SDL_Window* window =
      sdl->SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? sdl->SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "Fenster kann nicht geöffnet werden: %s\n", sdl->SDL_GetError());
    if (window) sdl->SDL_DestroyWindow(window);
    sdl->SDL_Quit();
    return nullptr;
  }
  pin_loaded_libraries();
  watch_the_display();
  sdl->SDL_StartTextInput();
  return std::make_unique<Window>(window, renderer);
}

// Leak checks of sanitized builds: the window system's message bus library keeps one
// buffer for the life of the process that no call gives back.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
