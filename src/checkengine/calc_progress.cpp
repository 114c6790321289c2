// The registered progress hooks (see calc_progress.h). Invariant: every member of the
// stored table is callable; null members of a registration are replaced by do-nothing ones.
#include "checkengine/calc_progress.h"

namespace {

void no_open(void*) {}
void no_range(int, float, float) {}
void no_text(int, const char*) {}
void no_call() {}
void no_level(int) {}

constexpr CalcProgressHooks kNoProgress = {no_open, no_range, no_text, no_call,
                                           no_call, no_level, no_call, no_level};

CalcProgressHooks g_hooks = kNoProgress;

template <typename Fn>
Fn or_default(Fn hook, Fn fallback) {
  return hook ? hook : fallback;
}

}  // namespace

void Register_Calc_Progress_Hooks(const CalcProgressHooks& hooks) {
  g_hooks.open = or_default(hooks.open, kNoProgress.open);
  g_hooks.set_range = or_default(hooks.set_range, kNoProgress.set_range);
  g_hooks.set_text = or_default(hooks.set_text, kNoProgress.set_text);
  g_hooks.refresh = or_default(hooks.refresh, kNoProgress.refresh);
  g_hooks.begin_section = or_default(hooks.begin_section, kNoProgress.begin_section);
  g_hooks.reset = or_default(hooks.reset, kNoProgress.reset);
  g_hooks.close = or_default(hooks.close, kNoProgress.close);
  g_hooks.step = or_default(hooks.step, kNoProgress.step);
}

const CalcProgressHooks& Calc_Progress() { return g_hooks; }

void Reset_Calc_Progress_Hooks() { g_hooks = kNoProgress; }
