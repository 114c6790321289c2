// Solution of the beam problem: all load cases at once in one banded system with an outer
// iteration, or one load collective as a single right-hand side.
//
// The degrees of freedom are state vectors (blocks of nc values) at the nodes and at the
// interval ends; an interval gets its own start block only when a coupling spring acts at
// its start, its own end block is the next node's block unless a coupling spring acts at its
// end. Both solutions end by computing the result points, boundary-condition and
// spring-condition values (results.h).
//
// Module state (solution.cpp): the status of the last solution and the hooks below.
#pragma once

struct LastkollektivGruppe;

// What the last solution found.
struct Truv_Status_Group {
  double ratio;
  double deviation;
  double limit;
  double x;
  const char* name;
};
struct Truv_Status {
  int flags;                 // 1 singular, 2 unstable, 4 insufficient convergence
  int singular_row;
  int unstable_row;
  double unstable_pivot;
  double singular_threshold;
  int steps_done;
  int step_limit;
  Truv_Status_Group group[2];  // 0 deformations, 1 section forces
};
inline constexpr int kTruvSingular = 1;
inline constexpr int kTruvUnstable = 2;
inline constexpr int kTruvNotConverged = 4;

// Temporary loads of a collective solution: made once before the steps (reserved load case
// 501) and anew in every step (502). A zero answer ends the solution with result 0.
struct TruvTempLoads {
  int (*define)(const LastkollektivGruppe* collective, const void* loadcase, void* user);
  int (*step)(const LastkollektivGruppe* collective, const void* loadcase, int k, void* user);
  void* user;
};

// The solver's view of a load collective: its entries (kind 1 an action, 2 a load case; the
// target; two factors) and the action a load case belongs to. The check model installs it;
// without it a collective has no entries.
struct TruvCollectiveAccess {
  int (*count)(const LastkollektivGruppe* collective);
  int (*entry)(const LastkollektivGruppe* collective, int i, int* kind, const void** target,
               double* factor1, double* factor2);
  const void* (*action_of)(const void* loadcase);
};
extern TruvCollectiveAccess Truv_Collective_Access;
// Installs an access (null: none) and returns the one installed before.
TruvCollectiveAccess Set_Truv_Collective_Access(const TruvCollectiveAccess* access);

// Step limit of a collective solution; 3 when not set. Returns the hook set before.
using TruvCollectiveStepsHook = int (*)(const LastkollektivGruppe* collective);
TruvCollectiveStepsHook Set_Truv_Collective_Steps_Hook(TruvCollectiveStepsHook hook);

// 1, or 0 after "Speicher für Gleichungssystem kann nicht allokiert werden".
int ClcTruv_AllocEquations(int nrhs);
int ClcTruv_Solve(double spacing);
// ClcTruv_Solve leaving the result points to their first reader (results.h); without
// spring conditions, whose values are made from them, only.
int ClcTruv_Solve_Points_Later(double spacing);
int ClcTruv_CheckAndSolve(int divisions, double spacing);
int ClcTruv_PrepareSolve(double spacing);
int ClcTruv_SolveCollective(const LastkollektivGruppe* collective);
int ClcTruv_SolveCollectiveEx(const LastkollektivGruppe* collective, const TruvTempLoads* temp);
int ClcTruv_SolveCollectiveAlone(const LastkollektivGruppe* collective, double spacing);
void ClcTruv_SetStatus(const Truv_Status* status);
int ClcTruv_GetStatus(Truv_Status* status);
int ClcTruv_NotifySolved();
int ClcTruv_EndCollectives();

// Brings the status and the hooks back to their initial values (tests).
void Reset_Truv_Solution();
