// Run-time measurement (see runtime.h).
#include "base/runtime.h"

#include <chrono>

#include "base/console.h"

namespace {

constexpr int kTimers = 100;

struct Timers {
  bool on = false;
  bool cleared = false;  // the first start after switching on clears the start times
  double start[kTimers] = {};
  double end[kTimers] = {};
};

Timers& timers() {
  static Timers t;
  return t;
}

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Runtime_Switch(int on) {
  Timers& t = timers();
  if (on) {
    t.on = true;
    t.cleared = false;
    Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
  } else {
    if (t.on) Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    t.on = false;
  }
}

void Runtime_Start(int timer) {
  Timers& t = timers();
  if (!t.on || timer < 0 || timer >= kTimers) return;
  if (!t.cleared) {
    for (double& s : t.start) s = 0;
    t.cleared = true;
  }
  t.start[timer] = now();
}

void Runtime_Stop(int timer, const char* label) {
  Timers& t = timers();
  if (!t.on || timer < 0 || timer >= kTimers) return;
  t.end[timer] = now();
  const double elapsed = t.end[timer] - t.start[timer];
  if (label) Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", timer, elapsed, label);
  else Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", timer, elapsed);
}

void Reset_Runtime() { timers() = Timers{}; }
