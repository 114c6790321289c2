// Solver events and the solver list.
//
// The solver reports its progress and its numerical problems as events: a class bit
// (4 solution status, 8 progress, 16 subdivision and iteration), a type 1-10 and the type's
// fixed arguments. ClcTruv_Notify hands them to the installed hook; the standard hook,
// Write_Solver_Event, writes them as lines of the solver list, a print-list table that the
// calculation driver shows afterwards.
//
// Module state (solver_events.cpp): the hook, the open list (its text and file), the event
// mask, the classes written so far, the load collective whose heading was written last and
// the list written last.
#pragma once

#include <cstdarg>
#include <string>

using Truv_Message_Hook_Fn = int (*)(int cls, int type, va_list args);

// Installed and removed by the application; null keeps the solver silent. Returns the hook
// installed before.
Truv_Message_Hook_Fn Set_Truv_Message_Hook(Truv_Message_Hook_Fn hook);

// The hook's answer, 0 when none is installed.
int ClcTruv_Notify(int cls, int type, ...);
// The same with class 16; the first argument is not read.
int ClcTruv_NotifySubdivision(int ignored, int type, ...);

// Closes an open list, forgets what was written and sets the mask; with a path, creates
// the list and writes its head. 1 when the list was created, else 0 with mask 0. The list
// is collected in memory and written when it is closed; a list of the same bytes as the
// one this process last wrote to the same path, whose file stands unchanged, leaves that
// file as it is (a list at a new path is made at once, so that a failure shows here).
int Open_Solver_List(int mask, const char* path);
int Set_Solver_Event_Mask(int mask);
// When a list is open: ends it, writes it to its file and returns the close result (EOF
// when the file could not be written); else 0.
int Close_Solver_List();
int End_Solver_List();
// Shows the list under the title when it holds events of a class in `mask`; 0 for a null
// path, else 1.
int Show_Solver_List(int mask, const char* path, const char* title);
int Get_Solver_Events_Seen();
// The text of the first event of the solution's status (a singular or unstable system, no
// convergence) written since the list was opened; empty when there was none.
const std::string& First_Solver_Status_Event();

// The standard hook: 0 when no list is open or the type is unknown, else 1.
int Write_Solver_Event(int cls, int type, va_list args);
// The same text (heading included) into a buffer; 0 for a null buffer, a size <= 0 or an
// unknown type, else 1 with the text (empty when the class is not in the mask).
int formatSolverMessage(char* buffer, int size, int cls, int type, va_list args);

// Closes the list and brings everything back to the initial state (tests).
void Reset_Solver_Events();
