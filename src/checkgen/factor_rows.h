// Factor rows of a check: the partial factors γ and combination coefficients ψ with which
// each action (or, under the bridge rules, each load case) of the published load structure
// (loadeditor/einw_tables.h) enters the check's combinations.
//
// The values come from the tables of loads/combination_factors.h. A γ row holds six
// values, by the column of the action's table kind: 1 permanent, 2 variable, 3 liquid
// pressure and machine loads, 4 restraint, 5 prestress, and one column for the accidental
// (99) and earthquake (100) kinds. A ψ row holds eleven values by the action's 0-based
// category: 0 living and office rooms, 1 assembly and sales rooms, 2 storage, 3 vehicles up
// to 30 kN, 4 vehicles up to 160 kN, 5 roofs, 6 snow, 7 wind, 8 temperature, 9 ground
// settlement, 10 other. While Schnee_Option is set the snow variants DIN1045_psi_0snow,
// _1snow, _2snow stand in for DIN1045_psi_0, _1, _2 wherever those are chosen.
//
// A factor row (ExtrRow) is the action's or load case's number, then ψ of the leading
// action, ψ of the accompanying ones, γ unfavourable, γ favourable. Arrays made here belong
// to the caller. Owns no module state; Get_Nchw_Factors sets the selection marks of the
// action rows (or, under the bridge rules, of the load-case rows).
#pragma once

#include <vector>

#include "checkgen/nchw_model.h"

struct EinwRow;

// The rows that apply to the check by its type's rule_default, kind_default, komb_default
// and id; rule, kind and komb receive those three defaults, by_load_case 1 when the rows
// are load-case rows (rules 16 and 32), else 0. A type that allows no extremisation rules
// in the current calculation mode (bit Nchw_Calc_Mode of extr_modes) gives none and only
// count (0) is written. Rules other than 1, 2, 4, 8, 16 and 32 give none.
std::vector<ExtrRow> Get_Nchw_Factors(const Nchw* check, int* count, int* rule, int* by_load_case,
                                      int* kind, int* komb);

// Rows of the selected action rows (by_load_case 0) or of the selected load-case rows
// through their actions. A row needs a table kind 1 to 5, 99 or 100 and a category 0 to
// 10. Variable actions and restraints take ψ from the ψ rows at the category, every other
// column ψ 1 and 1. Without keep_all a variable or restraint row with both ψ at most 0 is
// left out, and a row stays only with γsup above 0 (action rows) or with γsup or γinf above
// 0 (load-case rows); with keep_all every row that has a column and a category stays.
std::vector<ExtrRow> Build_Factor_Rows(int by_load_case, const double* gamma_inf,
                                       const double* gamma_sup, const double* psi_dom,
                                       const double* psi_sub, int* count, int keep_all);

// The national annex's rule for ψ of the leading action: with the EC1 option word 2 (the
// second word for wind, category 7, the first for every other category) a variable action
// or restraint leads with its accompanying ψ. Rows whose action or load case is not found
// stay as they are; without an active annex nothing changes.
void Apply_NAD_Leading_Psi(int by_load_case, ExtrRow* rows, int count);

// 0 when both sets hold the same rows in the same order, else 1.
int Compare_Factor_Rows(const ExtrRow* a, int count_a, const ExtrRow* b, int count_b);

// Quasi-permanent ψ2 of an action row: variable actions by their category, restraints only
// for categories 8 to 10 (temperature, settlement, other); 1 for any other row and for none.
// From DIN1045_psi_2 (snow variant while Schnee_Option is set), Eurocode_psi_2 and
// Eurocode_psi_1 (the rows the annex transfer overwrites).
double Get_EinwRow_Psi2(const EinwRow* row);
double Get_EinwRow_Psi2_NAD(const EinwRow* row);
double Get_EinwRow_Psi1_NAD(const EinwRow* row);
