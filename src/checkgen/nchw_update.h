// The generator entry of the check set: refreshes every check's standard extremisation rules
// and runs every generation rule once, so that each rule keeps the number of collectives it
// yields for the current load structure, factors and annex. The exchange with the
// calculation side calls it on every excavation stage, and the annex's factor transfer
// calls it again, so most calls meet rules whose inputs have not changed since the last run.
//
// Such a rule is not enumerated again: after the rule is loaded (working fields, factor
// tables), everything the enumeration reads (published rows, modes, groupings, selections,
// the four factors of every load case, the imperfection factors, the settings, the analysis
// of the check type, Lkom_Limit_Gen) is laid out as a byte string; a rule whose string equals
// that of an earlier uninterrupted run takes that run's count. Any change of a factor table,
// an annex option, a general setting, a limit, the rows or the rule changes the string.
//
// Module state (Checkgen_State.nchw_update, checkgen_state.h): the table of earlier results (at
// most kLkomResultsKept strings, emptied when full) and the string buffer. Reset_Checkgen_State
// empties both.
#pragma once

struct Nchw;
struct LkomGen;

inline constexpr int kLkomResultsKept = 1024;

// Forwards to Update_Nchw_Generation; the entry the calculation side reaches.
int Sync_Nchw_Generation();
// 0 without load-case rows (nothing touched); else refreshes every check and runs its rules:
// 1 when a rule ran or the rows of a standard extremisation rule changed.
int Update_Nchw_Generation();
// Loads, runs and stores one rule of the check (reusing an earlier result when it may), then
// frees the collectives.
void Run_Nchw_LkomGen(Nchw* check, LkomGen* rule);
