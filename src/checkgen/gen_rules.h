// Generation rules of load collectives: the generator's factor tables, how a rule's factor
// definition fills them, how the generator's state is stored back into a rule, the standard
// rule of a new check and the rule's factor text lines inside the NACHWEISE block.
//
// A rule's factors are either standard (mode_a 1: from the check type, the superposition
// settings and the design situation mode_b: 0 persistent and transient, 1 accidental, 2
// earthquake) or user-defined (mode_a 2: the rule's own rows, on the basis mode_b: 1
// actions, 2 load cases).
//
// Factor text lines: "%d %d %d %d %d\n" with n_list_a, n_list_b, mode_a, mode_b, n_list_c,
// then the rows of list_b (actions), list_a (load cases), list_c (imperfections), each
// " %d %d %f %f %f %f\n" (number, used, psi dom, psi sub, gamma sup, gamma inf).
//
// Module state (Checkgen_State.gen_rules, checkgen_state.h): the three factor tables,
// Gen_Factor_Definition (1), Gen_Factor_Basis (1), Gen_Situation (0), Gen_Has_Sonderlast,
// Gen_Has_Erdbeben; all rebuilt for every rule run. Reset_Checkgen_State restores the start
// values.
#pragma once

#include <cstdio>
#include <vector>

struct Nchw;
struct LkomGen;

struct FactorRow {
  int nr;
  int used;
  char label[32];  // the row's label without leading and trailing blanks
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

extern std::vector<FactorRow>& Lastf_Factors;  // one per load-case row
extern std::vector<FactorRow>& Einw_Factors;   // one per action row
extern std::vector<FactorRow>& Imperf_Factors;  // one per imperfection row
extern int& Gen_Factor_Definition;             // 1 standard, 2 user-defined
extern int& Gen_Factor_Basis;                  // 1 actions, 2 load cases
extern int& Gen_Situation;                     // 0 persistent/transient, 1 accidental, 2 earthquake
extern int &Gen_Has_Sonderlast, &Gen_Has_Erdbeben;  // an action row of table kind 99 / 100

// Largest count of rows or entries a block or a rule may announce; more fails the read.
inline constexpr int kGenListMax = 65535;

// Fresh tables for the current rows: numbers, trimmed labels, used 0, factors 0.
void Build_Factor_Tables();
// Fills the tables for the rule's factor definition (after Load_LkomGen and
// Build_Factor_Tables).
void Load_Factor_Tables(const LkomGen* rule);
// The standard factors of the check at Gen_Nchw_Index for the loaded settings and
// Gen_Situation.
void Fill_Standard_Factors();
// The four factors of load-case row `index`; all 0 outside the table, for an action outside
// Einw_Factors (basis actions) or a row not marked used.
void Get_Lastf_Factors(int index, double* psi_dom, double* psi_sub, double* gamma_sup,
                       double* gamma_inf);
// The factor definition and, for user-defined factors, copies of the three tables.
void Store_Factor_Rows(LkomGen* rule);
// Writes the generator's state into the rule, or into a new rule of the check ("Generier-
// ungsvorschrift %d") when rule is null; null when it cannot be made.
LkomGen* Store_LkomGen(Nchw* check, LkomGen* rule);
// Appends the check's standard rule ("Standardgenerierungsvorschrift"); the caller raises
// the check's n_lkomgen. Null when it cannot be made.
LkomGen* Create_Standard_LkomGen(Nchw* check);

// The result of the last fprintf.
int Write_LkomGen_Factors(std::FILE* file, const LkomGen* rule);
// 1 when the first line and every row were read; 0 when fewer than five numbers came (the
// counts read stay, without lists) or a row was short (it keeps what was read); -1 when a
// count is negative or above kGenListMax (counts 0, nothing allocated).
int Read_LkomGen_Factors(std::FILE* file, LkomGen* rule);
