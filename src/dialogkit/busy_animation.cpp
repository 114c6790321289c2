// The busy animation and the sand clock (see busy_animation.h).
//
// Owns the state of both and the clock. The animation draws from the window library's
// event loop (Add_Event_Loop_Ticker) instead of a second thread, so the program's drawing
// and the animation's never interleave and stopping needs no pause to let a thread notice.
#include "dialogkit/busy_animation.h"

#include <chrono>

#include "platform/winlib/winlib.h"

namespace {

constexpr int kFrames = 12;

// The animation: 84-pixel frames at (1 + 85 k, 1) of the strip, yellow transparent.
constexpr const char* kAnimationPicture = "Anima2.bmp";
constexpr int kSquare = 84;
constexpr int kFrameStride = 85;
constexpr double kAnimationPeriod = 0.1;  // seconds a frame
constexpr int kAnimationTick = 100;       // milliseconds the library may wait in between

// The sand clock: 32 x 62 pixels at 31 k of the strip, light grey transparent.
constexpr const char* kSandClockPicture = "animsandclock.bmp";
constexpr int kSandStride = 31;
constexpr int kSandWidth = 31;   // right edge from the corner
constexpr int kSandHeight = 61;  // bottom edge from the corner
constexpr double kSandPeriod = 0.05;

struct Animation {
  int x = 0, y = 0;
  int running = 0;
  int background = 0;  // screen handle of the saved square
  int frame = 0;
  double due = 0.0;
};

struct SandClock {
  bool started = false;
  int x = 0, y = 0;
  int colour = 0;
  int frame = 0;
  double due = 0.0;
};

struct State {
  Animation animation;
  SandClock sand;
  double (*clock)(void) = nullptr;
};

State& state() {
  static State s;
  return s;
}

double monotonic_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The background under the square, taken fresh: what the program drew next to the square
// since the last frame stays, and the square itself shows only the new frame.
void renew_background(Animation& a) {
  Restore_Screen_Rectangle(a.background);
  a.background = Save_Screen_Rectangle(a.x, a.y, a.x + kSquare - 1, a.y + kSquare - 1);
}

void draw_animation_frame(Animation& a) {
  const int buffered = pxBuff(-1);
  renew_background(a);
  const int sx = 1 + kFrameStride * a.frame;
  pxDrawPartialTransparentDIB(kAnimationPicture, sx, 1, sx + kSquare - 1, kSquare, a.x, a.y,
                              a.x + kSquare - 1, a.y + kSquare - 1, 0, 0, 255, 255, 0);
  pxBuff(buffered);
  pxFlsh();
  a.frame = (a.frame + 1) % kFrames;
}

// Called from the event loop: the next frame when it is due.
void animation_tick() {
  Animation& a = state().animation;
  if (!a.running) return;
  const double now = Busy_Clock_Seconds();
  if (now < a.due) return;
  draw_animation_frame(a);
  a.due = now + kAnimationPeriod;
}

}  // namespace

double Busy_Clock_Seconds(void) {
  const State& s = state();
  return s.clock ? s.clock() : monotonic_seconds();
}

void Set_Busy_Clock(double (*clock)(void)) { state().clock = clock; }

int Start_Busy_Animation(int x, int y) {
  Stop_Busy_Animation();
  Animation& a = state().animation;
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  a = Animation{x, y,
                1, Save_Screen_Rectangle(x, y, x + kSquare - 1, y + kSquare - 1),
                0, Busy_Clock_Seconds()};
  Add_Event_Loop_Ticker(animation_tick, kAnimationTick);
  animation_tick();
  return 1;
}

int Stop_Busy_Animation(void) {
  Animation& a = state().animation;
  if (!a.running) return 0;
  Remove_Event_Loop_Ticker(animation_tick);
  Restore_Screen_Rectangle(a.background);
  a = Animation{};
  pxFlsh();
  return 1;
}

void Start_Sand_Clock(int x, int y, int colour) {
  state().sand = SandClock{true, x, y, colour, 0, Busy_Clock_Seconds()};
}

void Step_Sand_Clock(void) {
  SandClock& c = state().sand;
  if (!c.started) return;
  const double now = Busy_Clock_Seconds();
  if (now < c.due) return;
  const int previous = pxQFgc();
  pxFgc(GetZEPColor(c.colour));
  pxRect(c.x, c.y, c.x + kSandWidth, c.y + kSandHeight);
  pxFgc(previous);
  pxDrawPartialTransparentDIB(kSandClockPicture, kSandStride * c.frame, 0, -1, -1, c.x, c.y,
                              c.x + kSandWidth, c.y + kSandHeight, 201, -1, 192, 192, 192);
  pxFlsh();
  c.frame = (c.frame + 1) % kFrames;
  c.due = now + kSandPeriod;
}

void Set_Sand_Clock_Pause(double seconds) { state().sand.due = Busy_Clock_Seconds() + seconds; }

int Sand_Clock_Due(void) { return Busy_Clock_Seconds() >= state().sand.due ? 1 : 0; }

void Reset_Busy_Animation(void) {
  Remove_Event_Loop_Ticker(animation_tick);
  state() = State{};
}
