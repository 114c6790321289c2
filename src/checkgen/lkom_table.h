// The factor table of one load collective filled with program help: for every selected
// load case (and, in nonlinear mode, every selected imperfection) of the published rows
// (loadeditor/einw_tables.h) an entry with ψ, γ and their product, taken from the factor
// tables of loads/combination_factors.h by superposition rule, check kind, combination, γ(G)
// variant and check type, or for the bridge rules from the factors by folder type.
//
// Rules are the collective's bits: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8
// characteristic, 16 DIN 1072, 32 bridges. The leading action is the index of an action row
// under rules 1, 2 and the bridge rules, and the DIN 18800 choice under rule 4 (1
// "Nebenkombination": ψ of the leading table, 0 "Hauptkombination": of the other).
//
// Selected load cases of accidental or earthquake actions, and entries whose factor comes
// out 0, are told in message boxes unless Factor_Table_Quiet (user_extr.h) is set; the table
// is built all the same.
//
// Module state (Checkgen_State.lkom_table, checkgen_state.h): Lkom_Table_Nchw, the check whose
// options the bridge rules read (null: none, and the bridge rules give no table).
#pragma once

#include <vector>

#include "checkgen/nchw_model.h"

struct NchwTyp;

extern const Nchw*& Lkom_Table_Nchw;

// Entries of the selected rows with the given γ tables (favourable, unfavourable; six values
// by table kind) and ψ tables (eleven by category) of the leading and the other actions; γ
// is scaled. Rows of actions outside table kinds 1 to 5, 99 and 100 or outside categories 0
// to 10 are skipped. Empty when nothing is selected; count gets the number of entries.
std::vector<LkomEntry> Fill_Lkom_Rows(int rule, int lead, const double* gamma_inf,
                                      const double* gamma_sup, const double* psi_lead,
                                      const double* psi_other, int* count, double scale);
// Chooses the tables and builds the entries; empty (count 0) when the choices have no tables.
std::vector<LkomEntry> Make_Lkom_Table(const NchwTyp* typ, int* count, int rule, int lead,
                                       int kind, int komb, int variant);
// The same, when the type allows collective tables in the current calculation mode; else
// none.
std::vector<LkomEntry> Make_Lkom_Table_If_Allowed(const NchwTyp* typ, int* count, int rule,
                                                  int lead, int kind, int komb, int variant);
// The bridge rules: per selected load case the factors of its folder's table type for the
// check of Lkom_Table_Nchw; a load case outside a bridge folder gets zeros and counts as
// unfavourable, as the calculation side takes an entry without mark.
std::vector<LkomEntry> Make_Lkom_Rows_Bruecke(const NchwTyp* typ, int* count, int lead);

// The collective's entry for a load case (an imperfection as minus its number), or null.
const LkomEntry* Find_Lkom_Entry(const Lkom* lkom, int nr);
// The position of the highest set bit of a rule, kind or combination value (0 below 2): the
// index of its entry in the dialogs' lists.
int Lkom_Bit_Index(int value);
