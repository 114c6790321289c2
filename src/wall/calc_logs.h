// The two calculation logs of the wall (progress, errors and warnings) as info texts of the
// graphics library, their writers, the keyboard poll that lets the user stop a calculation
// with Esc, the solver's message hook into them and their error-list section of a print list.
//
// Every row written polls the keyboard first: keys other than Esc are swallowed; Esc asks
// "Soll die Berechnung abgebrochen werden ?" (preselected no). Yes writes the abort row into
// both logs and, while the wall's calculation runs (Wall_Calc_Running_Guard), abandons it
// through Calc_Restart, which the stage calculation catches; outside a calculation there is
// nothing to abandon and the program goes on without the row that was to be written. An
// outside signal (SIGINT, SIGTERM) noted for the calculation abandons it the same way at
// its next row, without asking: the signal's own sheet asks afterwards.
//
// Module state (wall_state.calc_logs, wall_state.h): the two info-text handles (0 when absent), the
// style table (colours filled at the first activation), the running flag of the calculation, the
// marker of the last solver row and the markers of the progress texts. Reset_Calc_Logs_State drops
// all of it (tests).
#pragma once

#include <cstdio>

// Flags of a row: the logs it goes to, and overwriting the last row of a log that has rows.
inline constexpr int kLogProgress = 1;
inline constexpr int kLogErrors = 2;
inline constexpr int kLogOverwrite = 0x1000000;

// While the wall's calculation runs: an outside signal noted for it writes the abort row
// into both logs and abandons the calculation through Calc_Restart. Every row written
// polls it, and so does every step of the stage calculation.
void Stop_Calc_On_Signal();
// Deletes both logs when present and makes two new empty ones.
void Reset_Calc_Logs();
// Switches the activity of the progress log (flag bit 1) and of the error log (bit 2).
void Set_Log_Activity(int flags, int on);
// Polls the keyboard, then writes the text as one row in the style of the kind (1 red,
// 2 blue, 3 blue with wide spacing, 4 and 5 green, any other plain).
void Add_Log_Row(int flags, int kind, const char* text);

// Showing the logs: both in the placement rectangle, the progress log with capacity 10000
// and the error log with 10010 rows.
void Activate_Calc_Logs(int x1, int y1, int x2, int y2);
void Deactivate_Calc_Logs();
// Redraws the logs of the flags.
void Redraw_Calc_Logs(int flags);
// Fresh texts for both logs; the progress log scrolls to its last row.
void Restart_Calc_Logs();
void End_Log_Auto_Scroll();
void Delete_Calc_Logs();
// Rows of log 1 (progress) or 2 (errors).
int Count_Log_Rows(int log);
// Removes the last n rows when the log has at least n.
void Truncate_Log_Rows(int log, int n);
// Removes the last row when it is row `row` and not the only one.
void Drop_Last_Log_Row(int log, int row);

// Formatted writers (at most 1000 characters; a text that cannot be formatted is not
// written): the progress log, appended, in the green of kinds 4 and 5; the flags' logs
// plain, red, or by kind.
void Log_Printf_Plain(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log_Printf(int flags, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Log_Printf_Marked(int flags, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Log_Printf_Kind(int flags, int kind, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A text of several lines: one row per line and per 101 characters of a long line; only
// the first row may overwrite.
void Add_Log_Text(const char* text, int flags, int kind);

// The solver's messages into the logs: removes the component's message list "NMSG.OLI",
// gives the error log a fresh text, installs the hook and opens the solver's message output
// for the solution status; End_Solver_Log closes the output and removes the hook.
void Begin_Solver_Log();
void End_Solver_Log();

// The progress texts of a nonlinear check calculation, offered to the other programs of the
// family (the wall runs none). Rows go to the progress log. A routine of a marked kind (the
// check, the collective, the collective group, the check point) overwrites the row it wrote
// last while that row is still the log's last one, and appends otherwise; Log_Check_Start
// clears all markers, Log_Nonlinear_Start the collective's.
void Log_Nonlinear_Start(int collectives);
void Log_Check_Start(int check, const char* name);
void Log_Check_Collective(int pass, int check, int collective, const char* name);
void Log_Check_Collective_Step(int pass, int check, int collective, const char* name, int step);
void Log_Check_Collective_Row(int check, int collective, const char* name);
void Log_Check_Extremierung(int check, int extremierung, const char* name);
void Log_Check_Generation_Rule(int check, int rule, const char* name);
void Log_Collective_Of(int collective, int count);
void Log_Check_Point(int point, int count);
// Into both logs, and only for a collective that had to be stabilised.
void Log_Collective_Stabilised(int collective, int stabilised);
// A step of the reinforcement increase (the first one says why, the final one that the
// system is calculated again), and its end: enough from the start (count below 2), the step
// limit reached (limit below count), or the system holding.
void Log_Reinforcement_Step(int count, int final_step);
void Log_Reinforcement_End(int count, int limit);

// The error log as a chapter of a print list; 1 when it was written without a file error,
// 0 for an empty log or a failed write.
int Write_Error_Log_Section(std::FILE* file);

// While a guard lives the wall's calculation runs: a confirmed Esc abandons it.
class Wall_Calc_Running_Guard {
 public:
  Wall_Calc_Running_Guard();
  ~Wall_Calc_Running_Guard();
  Wall_Calc_Running_Guard(const Wall_Calc_Running_Guard&) = delete;
  Wall_Calc_Running_Guard& operator=(const Wall_Calc_Running_Guard&) = delete;

 private:
  int previous_;
};
int Wall_Calc_Running();

// The info-text handle of log 1 or 2 (tests); 0 when absent.
int Calc_Log_Handle(int log);
void Reset_Calc_Logs_State();
