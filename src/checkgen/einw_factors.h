// The four factors with which a load case of a bridge-specific folder enters a combination,
// by check type and the folder's table type (101 + bridge kind, 101 "Eigengewicht G1" to
// 127 "externe Vorspannung"): ψ when its action leads, ψ when it accompanies, γ
// unfavourable, γ favourable, in the order of an ExtrRow.
//
// Each check type with a factor family reads one table of factor_families.h: C1 to C9 with
// fixed numbers, B1 to B17 over the built-in bridge parameters (bruecken_param.h), N1 to N17
// over the active national annex's EC0 and EC2 blocks, fetched anew on every call. Check
// types 61 and 91 choose B1 to B3 and N1 to N3 by Bruecken_Situation, 371 to 373, 571 and 572
// choose by the check's options[0], 343 and 543 set γsup of table type 121 by options[3].
// Check types without a family give 1, 1, 1, 0 for every table type; 571 and 572 with an
// options[0] for which no table is listed give 0, 0, 0, 0. The annex tables give fixed values
// for a table type outside 101 to 127: 0, 0, 1.5, 1 in N1 to N3, zeros in N5, 1, 1, 1, 1 in
// the others.
//
// Every call counts the load cases of the editor's list in folders of table types 108 and
// 122 (load cases without folder do not count). For a railway bridge with load cases of type
// 122 it stores the track factor rail_a[min(N122, 3) - 1] into psi1[0] and psi1[6] of the
// railway kind; the stored value stays until the next such store or Set_Bruecken_Param.
//
// Module state (Checkgen_State.einw_factors, checkgen_state.h): Bruecken_Situation, the design
// situation of the current selection of load cases (1 accidental, 2 earthquake, other persistent
// and transient; -1 at start), set by Set_Bruecken_Situation (design_situation.h).
#pragma once

extern int& Bruecken_Situation;

// Writes the four factors for a load case in a folder of that table type under the check
// type; options are the check's option values (Nchw::options, at least four; null reads as
// zeros).
void Get_Einw_Factors(int typ_id, int table_type, const int* options, double* psi_dom,
                      double* psi_sub, double* gamma_sup, double* gamma_inf);
