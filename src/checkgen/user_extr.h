// The factor table of an extremisation rule made from the current selection of action or
// load-case rows (loadeditor/einw_tables.h): by superposition rule, basis (0 actions, else
// load cases), check kind, combination and, where it chooses, the variant of the pair of
// partial factors for permanent actions (0 "1.00 / 1.35", 1 "0.90 / 1.10", 2 "0.95 / 1.05").
// Accidental (table kind 99) and earthquake (100) actions in the selection make the design
// situation accidental or earthquake; a box says so unless Factor_Table_Quiet is set.
//
// Module state (Checkgen_State.user_extr, checkgen_state.h): Factor_Table_Quiet and
// Extr_Force_Accidental, both 0 at start; the automatic set-ups of the check editor switch them
// for their time.
#pragma once

#include <vector>

#include "checkgen/nchw_model.h"

// While set, Fill_Extr_Table shows no box.
extern int& Factor_Table_Quiet;
// While set, a table over actions is made for the accidental situation whatever the
// selection holds.
extern int& Extr_Force_Accidental;

// A new table of every selected row that has a column and a category, whatever its factors.
// A check type whose rule_default is 16 or 32 gives the bridge rows of Get_Lastf_Factor_Rows
// with accidental and earthquake load cases kept, whatever the other arguments. None (count
// 0) when no table applies or nothing is selected. The selection marks are not changed.
std::vector<ExtrRow> Fill_Extr_Table(const Nchw* check, int* count, int rule, int basis, int kind,
                                     int komb, int variant);
