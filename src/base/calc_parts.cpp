// CPU time of the main parts of a calculation (see calc_parts.h).
#include "base/calc_parts.h"

#include <ctime>
#include <vector>

namespace {

struct Parts {
  bool on = false;
  double seconds[kCalcParts] = {};
  std::vector<CalcPart> open;  // innermost last
  double since = 0.0;          // CPU time at which the innermost scope's clock last started
};

Parts& parts() {
  static Parts p;
  return p;
}

double cpu_now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Books the time since the last change to the innermost open scope.
double book(Parts& p) {
  const double now = cpu_now();
  if (!p.open.empty()) p.seconds[p.open.back()] += now - p.since;
  p.since = now;
  return now;
}

}  // namespace

void Calc_Parts_Switch(int on) { parts().on = on != 0; }

double Calc_Part_Seconds(int part) {
  return part >= 0 && part < kCalcParts ? parts().seconds[part] : 0.0;
}

void Reset_Calc_Parts() { parts() = Parts{}; }

Calc_Part_Scope::Calc_Part_Scope(CalcPart part) : counted_(parts().on) {
  if (!counted_) return;
  Parts& p = parts();
  book(p);
  p.open.push_back(part);
}

Calc_Part_Scope::~Calc_Part_Scope() {
  if (!counted_) return;
  Parts& p = parts();
  book(p);
  if (!p.open.empty()) p.open.pop_back();
}
