// The calculation of the excavation stages: the run's summary rows, one stage check by check
// (Calc_Aushub with the framework's callback Calc_Aushub_Nachweis), the embedment iterations
// of the foot-support check (Blum, free earth support, degree of fixity) with the
// pile-driving allowance, the log window "Protokoll" with its progress bars, and the
// summary list and the list of all lists written after the last stage.
//
// The files: stage_calc.cpp (the stage run), embedment.cpp (the embedment iterations),
// check_dispatch.cpp (the check dispatch), stage_summary.cpp (the summary), stage_lists.cpp
// (the stage lists and the common chapters of a check), stage_log.cpp (the log window);
// stage_internal.h holds what they share.
//
// Module state (wall_state.stage, wall_state.h): the summary rows of the run, the per-stage foot
// results and load-model slots, the input values the run may change (taken at Init_Aushub_Results,
// given back when a stage is abandoned), the log window and the progress bar. Reset_Stage_Calc
// frees and clears all of it (tests).
//
// An iteration without a solution shows its box and throws Calc_Restart; Calc_Aushub catches
// it, releases everything the stage holds, removes the stage lists of the run, gives the
// input its values from before the run back and answers 0. A stage list that could not be
// written whole (the print-list writer's checked close shows its box) abandons the stage the
// same way. Every list is closed through that checked close.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "wall/load_model.h"

struct Ergebnisgruppe;
struct Nachweis;

// What the foot-support check leaves in a stage until the next calculation (not saved).
struct AushubErgebnis {
  double foot_force = 0.0;
  double passive_foot = 0.0;  // passive divisor times the bottom passive ordinate
  double rotation = 0.0;
  double rotation2 = 0.0;
  std::vector<double> blum_force;    // per row of the group: C of the Blum iteration
  int steps = 0;                     // evaluations of the last iteration
  // Rows of the Blum search (of `blum_rows`) whose fixed foot took no moment of the
  // deepening sign at the shallowest trial, 0.10 m below the excavation: the soil holds the
  // stage for them without embedment, and they keep that trial's depth.
  int blum_unembedded = 0, blum_rows = 0;
  // Rows of the Blum search whose moment jumps across zero within a millimetre at their root,
  // so that no depth gives it zero: they take the jump's lower side. Of the deepest such row,
  // the depth and the moments on either side (kNm/m).
  int blum_jumps = 0;
  double blum_jump_z = 0.0, blum_jump_above = 0.0, blum_jump_below = 0.0;
  // Rows of the Blum search whose moment dips to a least within the residual bound (-1 to
  // 1 kNm/m) and rises again: their depth is where it rises to the least + 1, at most
  // 1 kNm/m, below the dip. Of the deepest such row, the dip's depth and least moment, the
  // level and the depth taken.
  int blum_dips = 0;
  double blum_dip_z = 0.0, blum_dip_m = 0.0, blum_dip_level = 0.0, blum_dip_root = 0.0;
  // The embedment the iteration found failed the stage's earth-resistance check: the foot
  // went down by `lengthened` (m) from `unlengthened`, where the check's utilisation was
  // `failed_u`, to where it is `held_u`. A check that no depth down to `deepest` satisfies
  // leaves the foot (unlengthened > 0, lengthened 0).
  double lengthened = 0.0, unlengthened = 0.0, failed_u = 0.0, held_u = 0.0, deepest = 0.0;
  // A layer boundary between the two where the check failed, with `near_u`, and the
  // utilisation rose again below it; 0 where there is none.
  double near_z = 0.0, near_u = 0.0;
  // The failing trial nearest above the lengthened foot and its utilisation: the centimetre
  // before the foot where the search closed on it (the foot is the first that holds).
  double above_z = 0.0, above_u = 0.0;
  // Free earth support: a layer boundary above the root at which the smallest foot shear
  // force of the collectives rose to `free_peak_q` < 0 (kN/m) and fell again below it, the
  // peak closest to zero; 0 where the walk met none. `free_peak_at_water`: the peak lies
  // where the foot reaches a water level (the start of a seepage path), not at a boundary.
  double free_peak_z = 0.0, free_peak_q = 0.0;
  bool free_peak_at_water = false;
  // Free earth support whose root lies at a layer boundary at which the foot shear force
  // peaked at `free_root_peak_q` >= 0 (kN/m) and falls again below it: a change that lowers
  // the peak below zero moves the root down to the next one. 0 where the root is none such.
  double free_root_peak_z = 0.0, free_root_peak_q = 0.0;
  // The passive divisors of the iteration's load model and of the check's, where the check
  // failed at the iteration's depth: under Blum one of the differences that leave the two
  // apart (with the soldier-pile wall's active pressure below the excavation).
  double iteration_divisor = 0.0, check_divisor = 0.0;
  // The allowance passes ended by their bound: the allowance moved by `allowance_moved` (m)
  // in the last pass.
  bool allowance_unsettled = false;
  double allowance_moved = 0.0;
  LoadModel characteristic;
  std::array<LoadModel, 3> foot;     // by standard
  LoadModel wall, vertical, sinking, resistance, deformation, slip1, slip2;
};

AushubErgebnis* Get_Aushub_Ergebnis(int stage);

void Free_Calc_Results();
// Deletes the stage lists, empties the literature list, sizes the summary rows of n stages
// and remembers the input values a calculation writes (foot depths, allowances, soil layers,
// redistribution ranges).
void Init_Aushub_Results(int stage_count, int entries);
// 1 when the stage was calculated, 0 when it was abandoned.
int Calc_Aushub(int stage, int first);
int Calc_Aushub_Nachweis(Nachweis* check, int* position, void* context);
// "%s_%d.oli" (k >= 0), "%s_sum.oli" (-1), "%s_all.oli" (-2) with the component path.
std::string Druckliste_Name(int k);
// The same as a block the caller releases with Mem_Free.
char* Get_Druckliste_Name(int k);
// 0 on success, 1 after the message that a list cannot be created or was not written whole
// (then neither the summary list nor the list of all lists is left).
int Write_Nachweis_Summary(int stage_count);
// The summary value of stage i, entry p (the check's position); kNichtErmittelt when none.
double Get_Nachweis_Summary_Value(int stage, int position);
const char* Get_Nachweis_Summary_Name(int stage, int position);

// Opens the stage list for appending as Oli_File and writes the heading (level 2) and the
// common chapters of a check; the caller closes it. 0 when the list cannot be opened. Throws
// Calc_Restart when the list it still held could not be written whole.
int Begin_Nachweis_Output(const char* path, int stage, const char* heading, void* slip_joint,
                          int check_type);

void Drop_Aushub_Results(int stage);
// After the stage's calculation: binds the sources of the stage's blocks.
void Bind_Aushub_Results(int stage);

// The foot-support check's computation for stage i on the group: the iteration of the
// stage's foot-support mode (none for modes 3 and 4). Throws Calc_Restart after its box when
// there is no solution.
void Calc_Fusslagerung(int stage, Ergebnisgruppe* group, LoadModel* model);

// 1 (the default): each Blum trial solves only the rows that stand at its depth; 0: every
// trial solves the whole group (the reference the row-wise search is checked against).
void Set_Blum_Row_Evaluation(int on);
// The bounds of the foot iterations (tests force tiny ones; 0 gives the program's own): the
// Blum steps per row, the steps of the free-support and of the fixity iteration, and the
// passes that carry an allowance following from the solution's forces into the seepage.
void Set_Iteration_Bounds(int blum_steps, int free_steps, int fixity_steps, int allowance_passes);

// Progress bar of the log window.
void Draw_Progress_Bar(int x1, int y, int x2);
void Step_Progress_Bar(int position, int colours);

void Reset_Stage_Calc();
