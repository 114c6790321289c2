// Window library: the functions that run from the event loop (ticker.h).
//
// Owns the list of registered functions with their periods. Invariant: a function runs
// at most once per look at the events, and never inside itself (a function that polls
// keys does not call itself again).
#include "platform/winlib/ticker.h"

#include <algorithm>
#include <vector>

#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

namespace {

struct Ticker {
  void (*fct)(void);
  int period;  // milliseconds
};

struct Tickers {
  std::vector<Ticker> list;
  bool running = false;
  void (*sometimes)(void) = nullptr;
};

constexpr int kSometimesPeriod = 100;

Tickers& state() {
  static Tickers t;
  return t;
}

}  // namespace

void Add_Event_Loop_Ticker(void (*fct)(void), int period_milliseconds) {
  if (!fct) return;
  std::vector<Ticker>& list = state().list;
  const int period = std::max(1, period_milliseconds);
  for (Ticker& t : list)
    if (t.fct == fct) {
      t.period = period;
      return;
    }
  list.push_back({fct, period});
}

void Remove_Event_Loop_Ticker(void (*fct)(void)) {
  std::vector<Ticker>& list = state().list;
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Ticker& t) { return t.fct == fct; }),
      list.end());
}

void Set_CallSometimesFunc_to_PS(void (*fct)(void)) {
  Tickers& t = state();
  if (t.sometimes) Remove_Event_Loop_Ticker(t.sometimes);
  t.sometimes = fct;
  if (fct) Add_Event_Loop_Ticker(fct, kSometimesPeriod);
}

void (*Winlib_CallSometimesFunc(void))(void) { return state().sometimes; }

namespace winlib_detail {

void Run_Tickers() {
  Tickers& t = state();
  if (t.list.empty() || t.running) return;
  t.running = true;
  // A copy: a function may remove itself or another one while it runs.
  const std::vector<Ticker> due = t.list;
  for (const Ticker& k : due)
    if (std::any_of(t.list.begin(), t.list.end(), [&](const Ticker& r) { return r.fct == k.fct; }))
      k.fct();
  t.running = false;
  int period = 0;
  for (const Ticker& k : t.list) period = period ? std::min(period, k.period) : k.period;
  if (period) Wait_At_Most(period);
}

void Reset_Tickers() { state() = Tickers{}; }

}  // namespace winlib_detail
