// Run-time measurement of calculation steps, printed to the console: 100 timers, switched
// on and off as a whole. Measured with a monotonic wall clock in seconds.
//
// Module state (runtime.cpp): the switch and the start and end times. Reset_Runtime
// switches it off silently (tests).
#pragma once

// On: prints "\n>> Rechenzeitmessung aktiviert\n"; off: "\n>> Rechenzeitmessung
// deaktiviert\n" when it was on.
void Runtime_Switch(int on);
// Timer 0 to 99; the first start after switching on clears all start times.
void Runtime_Start(int timer);
// ">> Rechenzeit %2d: %10.2f sec (%s)\n" (without a label no bracket); nothing for a timer
// outside 0 to 99 or while switched off.
void Runtime_Stop(int timer, const char* label);

void Reset_Runtime();
