// The armed flag of the calculation's restart points and the note of an outside signal
// (see calc_abort.h).
#include "base/calc_abort.h"

#include <csignal>

namespace {

int armed = 0;
// Written by a signal handler: nothing else may hold it.
volatile std::sig_atomic_t stop_signal = 0;

}  // namespace

void Set_Calc_Restart_Armed(int value) { armed = value ? 1 : 0; }

int Get_Calc_Restart_Armed() { return armed; }

void Note_Calc_Stop_Signal() { stop_signal = 1; }

bool Take_Calc_Stop_Signal() {
  if (stop_signal == 0) return false;
  stop_signal = 0;
  return true;
}

bool Calc_Stop_Signal_Noted() { return stop_signal != 0; }

void Reset_Calc_Abort() {
  armed = 0;
  stop_signal = 0;
}
