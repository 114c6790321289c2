// Design situations of a selection of load cases or of an extremisation rule: the factor
// rows of the selected load cases of a bridge check with the messages on the situation they
// cause, the situation handed to the bridge factors (einw_factors.h), and the search for an
// accidental or earthquake action in a rule, which fixes kmod of timber for that situation.
//
// Folders of table type 120 ("alternative Sonderlast") make a selection accidental, 119
// ("alternative Erdbebenlast") earthquake; actions of table kind 99 are accidental, 100
// earthquake.
//
// Module state (Checkgen_State.design_situation, checkgen_state.h): Kmod_Sonderlast and
// Kmod_Erdbeben (0 at start) and Sonder_EinwRow, the action row the last successful search found
// (a row of the published tables, valid until they are published again). They keep their values
// until the next search that finds something.
#pragma once

#include <vector>

#include "checkgen/nchw_model.h"

struct EinwRow;

extern double& Kmod_Sonderlast;
extern double& Kmod_Erdbeben;
extern const EinwRow*& Sonder_EinwRow;

// Rows of the selected load-case rows through Get_Einw_Factors. Load cases in folders of
// types 119 and 120 are deselected and left out unless flag bit 0 is set; the situation of
// what stays is shown (a box) and handed to Set_Bruecken_Situation. With flag 0 a row needs
// ψdom or ψsub above 0 and γsup or γinf above 0, and a load case outside a bridge-specific
// folder gives none; with a non-zero flag every row stays, such a load case with four zeros.
// Nothing selected: none, and count is not written.
std::vector<ExtrRow> Get_Lastf_Factor_Rows(const Nchw* check, int* count, int flag);

// 2 for 119, 1 for 120, else 0.
int Get_Bruecken_Situation_Of_Type(int table_type);
// Stores the situation into Bruecken_Situation, but only in host applications 114 and 115.
void Set_Bruecken_Situation(int situation);

// 1 when a row of the rule names an accidental (Find_Lkom_Sonderlast) or earthquake
// (Find_Lkom_Erdbeben) action, directly or through a load case of it; the first such action
// sets Kmod_Sonderlast (Kmod_Erdbeben) to kmod of its load-duration class and becomes
// Sonder_EinwRow. 0 for none, a rule without rows or without such an action, globals kept.
int Find_Lkom_Sonderlast(const Extr* rule);
int Find_Lkom_Erdbeben(const Extr* rule);

// The box that says the red entries of a list are not allowed in the named check.
void Warn_Not_Allowed_Items(const char* name);
// A string list of the current sheet whose entry i is black when bit i of `allowed` is set,
// else red; the list's handle.
int Add_Allowed_Stringlist(int x, int y, int code, int chars, int rows, int* choice,
                           const char* const* texts, int count, int allowed);
// After a choice in such a list: a red entry is refused with Warn_Not_Allowed_Items, the
// previous choice comes back and the list shows it. 1 when refused.
int Refuse_Not_Allowed_Choice(int list, int allowed, int* chosen, int previous, const char* name);
