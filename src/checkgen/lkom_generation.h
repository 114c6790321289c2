// The sheet "Generierung von Lastkollektiven": the user describes a family of load
// collectives for one check (superposition rule, check kind and combination, which actions
// may lead, how the load cases and imperfections act and which act only together, the
// factors) on four pages; OK runs the generator at once and the takeover sheet
// (lkom_takeover.h) creates the collectives or saves the description as a rule.
//
// The dialog works on the generator's lists and working fields (gen_state.h, gen_rules.h)
// directly; they belong to the call and are released at its end. Collectives of a run that
// was not taken over stay in Lkom_Collector until the next run. The caller has published the
// load-structure tables and built the factor tables (Build_Factor_Tables).
//
// Module state (Checkgen_State.lkom_generation, checkgen_state.h): the sheet's centre (the screen
// centre at first use, then where the user left it) and the entry point through which the check
// editor's dialog shows the page of the rule or check that a takeover leaves;
// Reset_Checkgen_State.
#pragma once

struct Nchw;
struct LkomGen;

// The rule to edit, or none for a new one. 1 when collectives or a rule were taken over,
// 0 when the sheet was cancelled or no check can take collectives (after its message).
int Edit_Lkom_Generation(LkomGen* rule);

// The check editor's dialog shows the page of the rule (or of the check when the rule is
// null) while it is open; null: nothing is shown.
void Set_Gen_Show_Page(void (*show)(Nchw* check, LkomGen* rule));
