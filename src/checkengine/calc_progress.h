// The progress display of a calculation, as the check engine reports to it: three levels
// (0 the checks of a run, 1 the result sets of one check, 2 the points of one result set),
// each with a range and a text, stepped while the engineer waits.
//
// The display belongs to the application above the engine; the engine never links to it.
// The application registers a table of hooks once at start-up (through the composition
// root); a hook it leaves null, and every hook before any registration, does nothing.
//
// Module state: the registered table. Reset_Calc_Progress_Hooks brings back the do-nothing
// table (tests).
#pragma once

struct CalcProgressHooks {
  void (*open)(void* context);
  // The range of a level (0 to 2); the display takes it as floats.
  void (*set_range)(int level, float start, float maximum);
  void (*set_text)(int level, const char* text);
  void (*refresh)();
  void (*begin_section)();
  // Resets the level and those below it (0 or 1).
  void (*reset)(int level);
  void (*close)();
  // Level 2 to the item.
  void (*step)(int item);
};

void Register_Calc_Progress_Hooks(const CalcProgressHooks& hooks);
// The table to call through: every member is set.
const CalcProgressHooks& Calc_Progress();
void Reset_Calc_Progress_Hooks();
