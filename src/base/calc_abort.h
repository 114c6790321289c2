// Abandoning a calculation: the one exception and the restart points that catch it.
//
// A calculation that cannot go on (an error in the calculation log, no embedment depth
// found, ...) throws Calc_Restart. The nearest armed restart point catches it: the
// calculation driver arms its own around each analysis, and the frame's calculation run
// arms the outermost one, so an abandoned calculation always returns to the main sheet and
// never ends the program. Code that must know whether anybody would catch (the calculation
// log decides so between returning to the restart point and its last-resort box) asks
// Get_Calc_Restart_Armed.
//
// Module state (calc_abort.cpp): the armed flag and the note of an outside signal. Restart_Point_Guard arms it for a scope and
// puts back what it found, so restart points nest.
#pragma once

// The one exception that abandons a calculation; `value` is what the restart point
// receives (999 for an error in the calculation log).
struct Calc_Restart {
  int value;
};

// The value of the user's stop (Esc confirmed while the calculation runs): the restart
// points inside the calculation pass it on, so the whole calculation is abandoned.
inline constexpr int kCalcRestartByUser = 27;

// An outside signal (SIGINT, SIGTERM): the frame's handler notes it here, which is safe in a
// signal handler, and the running calculation takes the note at its next log row and is
// abandoned as by the user's stop; the signal's sheet follows on the main sheet, which
// drops a note that no calculation took.
void Note_Calc_Stop_Signal();
// True once after a note (the note is taken).
bool Take_Calc_Stop_Signal();
// True while a note stands; the note stays (the print-list renderer polls it page by page,
// and the signal's sheet takes it afterwards).
bool Calc_Stop_Signal_Noted();

void Set_Calc_Restart_Armed(int armed);
int Get_Calc_Restart_Armed();

// Arms the restart point for the life of the guard; the state before comes back at its end,
// also when the calculation leaves through Calc_Restart.
class Restart_Point_Guard {
 public:
  Restart_Point_Guard() : previous_(Get_Calc_Restart_Armed()) { Set_Calc_Restart_Armed(1); }
  ~Restart_Point_Guard() { Set_Calc_Restart_Armed(previous_); }
  Restart_Point_Guard(const Restart_Point_Guard&) = delete;
  Restart_Point_Guard& operator=(const Restart_Point_Guard&) = delete;

 private:
  int previous_;
};

// Disarmed, no note (tests).
void Reset_Calc_Abort();
