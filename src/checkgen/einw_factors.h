// The four factors with which a load case of a bridge-specific folder enters a combination,
// by check type and the folder's table type (101 + bridge kind, 101 "Eigengewicht G1" to
// 127 "externe Vorspannung"): ψ when its action leads, ψ when it accompanies, γ
// unfavourable, γ favourable, in the order of an ExtrRow.
//
// Check types without a factor family of their own give 1, 1, 1, 0 for every table type.
// The bridge families by check type (fixed numbers, the national annex, the built-in bridge
// tables) hang off the dispatch in einw_factors.cpp.
//
// Module state (einw_factors.cpp): Bruecken_Situation, the design situation of the current
// selection of load cases (1 accidental, 2 earthquake, other persistent and transient;
// -1 at start), set by Set_Bruecken_Situation (design_situation.h).
#pragma once

extern int Bruecken_Situation;

// Writes the four factors for a load case in a folder of that table type under the check
// type; options are the check's option values (Nchw::options).
void Get_Einw_Factors(int typ_id, int table_type, const int* options, double* psi_dom,
                      double* psi_sub, double* gamma_sup, double* gamma_inf);

void Reset_Einw_Factors();
