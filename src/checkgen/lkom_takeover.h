// The takeover sheet "Übernahmemodus" of a generation: how many collectives the described
// family gives, and whether they are created now as collectives of the check or the
// description is saved as a generation rule that the calculation runs again; then the
// takeover itself.
//
// The limits are those of lkom_limits.h: above Lkom_Limit_Gen the count is shown as "über"
// the limit; "jetzt" is refused above Lkom_Limit_Now, saving above Lkom_Limit_Rule and
// whenever Lkom_Limit_Rule is 0 or less or the check editor's options forbid new rules.
//
// Module state (Checkgen_State.lkom_takeover, checkgen_state.h): Keep_Lkoms_Flag,
// Lkom_Gen_Dialog_Options and the sheet's centre (the screen centre at first use, then where the
// user left it).
#pragma once

struct Nchw;
struct LkomGen;

// 0 when "bestehende Lastkollektive zum Nachweis vorher löschen" was ticked the last time
// the sheet was left, 1 otherwise.
extern int& Keep_Lkoms_Flag;
// The options of the check editor's dialog that opened the generation; bit 0x800 offers no
// saving of rules.
extern int& Lkom_Gen_Dialog_Options;

enum LkomTakeover { kTakeoverNow = 0, kTakeoverSave = 1 };

// The sheet for a run that gave n collectives (rule: the rule being edited, or none). 1
// after OK with the choice and whether the check's collectives go first; 0 after the back
// button (nothing chosen).
int Edit_Lkom_Takeover(const Nchw* check, const LkomGen* rule, int n, int* choice,
                       int* delete_old);
// Carries the choice out: "jetzt" moves the collector's collectives behind the check's (or
// in place of them) and numbers all from 1, giving up an edited rule; "speichern" stores
// the generator's state as the rule (a new one when none was edited). The rule that stays
// (null when none).
LkomGen* Take_Over_Lkoms(Nchw* check, LkomGen* rule, int choice, int delete_old);
