// The generator of load collectives: it turns the loaded generation rule (gen_state.h, with
// the factor tables of gen_rules.h) into the collectives themselves.
//
// A state of the load structure lives in the published rows' working fields and is advanced
// in place by Next_Lkom_State, an odometer of up to four levels, lowest first: the load cases
// in state 1 or 2 as a binary counter (first row the lowest digit), the choice of a member
// in every alternative group (group 1 the lowest), the signs of the applied imperfections,
// and which imperfections are applied. A level advances only when every level below has run
// through, and each advance restarts the levels below; masks (load cases inside a folder that
// is not its group's chosen member take state -1) are applied again after every group change.
// Each admitted state gives one collective (Create_Lkom_Auto); one equal to a collective found
// before is dropped (lkom_tree.h), so the kept ones are numbered 1, 2, 3 ... without gaps.
// A run stops once more than Lkom_Limit_Gen distinct collectives exist; its count is then
// stored negated (more than n).
//
// A run ended by Esc (leading-action passes only) is marked interrupted: Gen_Run_Interrupted
// (gen_state.h) is 1 until the next run, the rule's count is stored negated, and the writers for the
// calculation write no collectives for it, so the check is not designed on part of its
// combinations. The generator never abandons the calculation.
//
// Two shortcuts keep the output identical to the plain enumeration (proved by the
// differential tests): a load case whose factor is 0 whether it acts favourably or not, and
// whose state no admission test of the pass reads, is held out of the binary counter; and
// Update_Nchw_Generation reuses the count of a rule whose generator inputs are byte for byte
// those of an earlier uninterrupted run (nchw_update.cpp). Gen_Shortcuts switches both.
//
// Module state (Checkgen_State.lkom_states and .lkom_gen, checkgen_state.h): the alternative-group
// arrays (sized from the highest group number in use), the per-run tables of load-case factors and
// admission lists, the state counter, Gen_First_Lkom, the progress position and the shortcut
// switches. Reset_Checkgen_State restores the start values.
#pragma once

#include <vector>

struct Lkom;
struct LkomEntry;
struct LkomGen;

// The alternative groups of the current state: members (load cases first, then folders, each
// in row order) and the 1-based ordinal of the chosen member, per group 1..Alt_Group_Count
// (index 0 unused).
extern int& Alt_Group_Count;
extern std::vector<int> &Alt_Members, &Alt_Choice;

// The collective of the current page while a run creates collectives; null after a run.
extern Lkom*& Gen_First_Lkom;
// Position of the progress bar: 0 or less centred and framed, else at (x, y) unframed.
extern int &Gen_Progress_X, &Gen_Progress_Y;

struct GenShortcuts {
  int freeze_unused;  // load cases that cannot change a collective leave the counter
  int reuse_results;  // unchanged rules are not enumerated again
};
extern GenShortcuts& Gen_Shortcuts;

// The enumeration (lkom_states.cpp).
// With first set: makes the first state, 1. Otherwise the next state, 1, or 0 when none.
int Next_Lkom_State(int first);

// The passes and the run (lkom_gen.cpp).
// Sets Gen_Nchw_Typ's check from Gen_Nchw_Index; makes the collector on first use, else frees
// its collectives.
void Select_Gen_Nchw();
// Appends a collective for the current state to Lkom_Collector; null when it cannot be made.
Lkom* Create_Lkom_Auto(int number, int pass_value);
// The leading-action passes of DIN 1055-100 and the Eurocode, with state counter and Esc.
void Generate_Lkoms_Progress();
// One run of the loaded rule; every action row's `selected` is 1 afterwards.
void Do_Generate_Lkoms();
// Loads the rule with its factor tables and runs it; the collectives are in Lkom_Collector
// until Select_Gen_Nchw releases them.
void Generate_Rule_Lkoms(const LkomGen* rule);
// Do_Generate_Lkoms that gives every action row its `selected` back.
void Generate_Lkoms_Keep_Selection();
