// Inside the generator: the pass being run and the per-run table of load-case factors that
// the enumeration (lkom_states.cpp) and the making of collectives (lkom_gen.cpp) share.
// Nothing outside those two files includes this.
#pragma once

#include <vector>

// One pass of a run: which admission tests apply, the pass's action (the leading action, or
// the action of a DIN 18800 secondary pass; -1 none) and the pass value stored in the
// collectives.
struct LkomPass {
  enum Kind { kPlain, kLeading, kSecondary };
  Kind kind;
  int action;  // action row index
  int value;
};

// The four factors of a load-case row for the run, its action row index (-1 none) and that
// action's table kind (0 none).
struct LkomRowFactors {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
  int einw;
  int action_kind;
};

struct LkomRunRows {
  int nonlinear = 0;  // the check type's analysis is nonlinear: imperfections take part
  std::vector<LkomRowFactors> rows;
  std::vector<unsigned char> imperf_used;
  std::vector<double> imperf_factor;
};
extern LkomRunRows& Gen_Run;

// Fills Gen_Run and the alternative-group tables from the loaded rule and factor tables.
void Prepare_Lkom_Run();
// Chooses the digits of the binary counter for the pass: with freeze set, a load case whose
// factor is 0 in both states and whose state no admission test of the pass reads is left out.
void Begin_Lkom_Pass(const LkomPass& pass, int freeze);
void First_Lkom_State();
// 1 for the next state, 0 when the enumeration is complete.
int Advance_Lkom_State();
// 1 when the current state passes the admission tests of the pass.
int Lkom_State_Admitted(const LkomPass& pass);
// ψ of a load-case row's entry under the loaded superposition rule and the pass value.
double Lkom_Entry_Psi(int row, int pass_value);
