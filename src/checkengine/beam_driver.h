// The calculation driver of the wall beam: one beam analysis of the current excavation stage
// with its checks, inside the calculation's restart point.
//
// The driver knows nothing of walls. Everything particular to the wall (work-file names,
// section, springs and supports, the loads of each load picture, the layout of the result
// tables, the checks run on the result files) comes through the hook table BeamWallHooks,
// which the wall fills with its functions at start-up: Register_Wall calls the wall's
// Register_Wall_Beam_Hooks (src/wall/beam_model.cpp), which hands the table to
// Set_Beam_Wall_Hooks. A hook left null takes the answer the wall itself gives there (mostly
// "nothing"), except the start hook, without which no calculation runs.
//
// One run (Run_Beam_Calculation): start hook, removal of the leftovers of an earlier run,
// restart point armed; set-up of the solver problem with the element table whose
// node-boundary-condition slot is Wall_Node_BoundCond, section and springs from the hooks,
// load pictures of Cur_Einwirkungsgruppe as solver loads, solution (load collectives of
// accepted check types first), envelopes per action; the result step copies the beam
// results into six result-store blocks and, unless mode bit 0 asks for the beam alone,
// writes "NWIN.TMP", reads the actions back, writes "sys2.xtr" and "sys4.xtr" and lets the
// wall run its checks over each. Mode bit 1 (kBeamChecksAgain) takes the solution the last
// run left instead of defining and solving the beam again: for a caller whose system and
// loads are the same as in that run, which would solve to the same numbers. A severity-3
// message of the calculation log (Calc_Restart) lands in the driver's catch, which closes
// what the run left open, frees the problem, gives the user's sets back and removes the
// work files.
//
// Module state (beam_driver.cpp): the settings record, the hook table, the section-force
// transformation hook, the six block handles, the remembered output option word, the
// answer of the last solution (0 once its problem is freed), the trial-run switch and
// whether the last solution still lacks its envelopes, the switches of the deferred and the
// foot-only wall table and whether the wall's table at hand is the foot alone.
// Reset_Beam_Driver_State brings all back (tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "beam/setup.h"
#include "checkengine/result_store.h"
#include "checkengine/result_tables.h"
#include "checkengine/xtr_file.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

struct TruvInterval;
struct TruvSection;

using SuppressOutputFn = int (*)(Nachweis* check, int kind, int zero);

// Always 1: the driver's default output suppression ("write everything").
int Accept_Always(Nachweis* check, int kind, int zero);

struct Beam_Calc_Settings {
  std::string check_input = "NWIN.TMP";
  std::string solver_list = "CMSG.OLI";
  std::string error_list = "NMSG.OLI";  // also the calculation log's file
  std::string detail_list = "NWLB.OLI";
  std::string result_list = "_ERG.OLI";
  std::string zep_list = "_ZEP.OLI";
  int problem_flags = 0;
  int event_mask = 0;
  TruvElementParams params{};   // the solver's current values before the start hook
  TruvElementOptions options{};
  int extra_point_values = 0;   // Truv_Extra_Point_Values, set before the problem
  // The distance within which a load's end takes a node already there (length units; 0:
  // the problem's grid unit), ClcTruv_SetLoadNodeTolerance.
  double load_node_tolerance = 0.0;
  // Components per point and case of the result tables: per load case, per extremisation
  // (minimum and maximum), per load collective.
  int wall_components[3] = {};
  int support_components[3] = {};
  // Leading load values cleared for item kinds 5 and 6 (taken by truncation).
  double cleared_values = 1.0;
  SuppressOutputFn suppress_output = Accept_Always;
  int first_run = 0;
  int result_file_arg = 0;
};

const Beam_Calc_Settings& Get_Beam_Calc_Settings();

// The wall's hooks. Answers: non-zero goes on, 0 fails the step.
struct BeamWallHooks {
  // Settings and system.
  int (*init_settings)(Beam_Calc_Settings* settings);
  int (*define_section)();
  int (*define_springs)();
  // Flag word: bit value 2 the 11 x 11 matrix is valid, bit value 1 the 11 values.
  int (*get_boundcond_values)(void* object, double* values, double* matrix);
  int (*get_extra_point_count)();
  int (*get_extra_point)(int j, int zero, double* x, int zero2, int zero3);
  TruvSection* (*get_section_at)(TruvSection* point_section);
  int (*is_collective_check)(int32_t check_type);
  // Loads: item i of a list picture (0: no item i), the single load of a picture.
  int (*get_load_item)(void* record, int* kind, double* xa, double* start_point,
                       double* start_values, double* xe, double* end_point,
                       double* end_values, int i);
  int (*get_point_load)(void* record, int* kind, double* x, int* type, double* point,
                        double* values);
  // Result tables.
  int (*fill_wall_point_desc)(XtrPointDesc* desc);
  int (*fill_support_point_desc)(XtrPointDesc* desc);
  int (*fill_wall_desc_lastfall)(ResultTableDesc* desc, const char** file);
  int (*fill_wall_desc_extremierung)(ResultTableDesc* desc, const char** file);
  int (*fill_wall_desc_lastkollektiv)(ResultTableDesc* desc, const char** file);
  int (*fill_support_desc_lastfall)(ResultTableDesc* desc, const char** file);
  int (*fill_support_desc_extremierung)(ResultTableDesc* desc, const char** file);
  int (*fill_support_desc_lastkollektiv)(ResultTableDesc* desc, const char** file);
  void (*init_wall_components)();
  void (*init_wall_extr_components)();
  void (*init_support_components)();
  void (*init_support_extr_components)();
  void (*select_lastkollektiv_result)(LastkollektivGruppe* collective);
  // Checks on the result files.
  int (*write_input_extra)(std::FILE* file);
  int (*process_wall_result_file)(int arg);
  int (*process_support_result_file)(int arg);
};

// Takes the wall's hook table (a copy); the table in force comes back from Beam_Wall_Hooks.
void Set_Beam_Wall_Hooks(const BeamWallHooks& hooks);
const BeamWallHooks& Beam_Wall_Hooks();

// Moves the seven internal forces (and the warping component) from the section's reference
// point to another and turns them by the angle, in place. The default answers 0 and changes
// nothing; the cross-section library installs the real one.
using TransformSectionForcesFn = int (*)(const double* from, const double* to, double angle,
                                         double* n, double* vy, double* vz, double* mt,
                                         double* my, double* mz, double* mw, double warping);
void Set_Transform_Section_Forces(TransformSectionForcesFn fn);
int Transform_Section_Forces(const double* from, const double* to, double angle, double* n,
                             double* vy, double* vz, double* mt, double* my, double* mz,
                             double* mw, double warping);

// --- The calculation ----------------------------------------------------------------------

// Mode bits of a run: the beam alone, without the checks; the result step (and the checks
// unless bit 0 is set) on the solution of the last run, which answers what that run answered
// (a run after a failed or freed solution solves anew).
inline constexpr int kBeamAlone = 0x1;
inline constexpr int kBeamChecksAgain = 0x2;

// Non-zero when the beam was solved; 0 also after a fatal error.
int Run_Beam_Calculation(double length, int divisions, double spacing, int mode);
int Run_Beam_Calculation_Full(double length, int divisions, double spacing);
// The body of Run_Beam_Calculation, without the restart point.
int Calc_Beam_System(double length, int divisions, double spacing, int mode);
int Solve_Beam_System(int divisions, double spacing);
// Step by step, for callers that define the beam themselves.
int Setup_Beam_System(double length);
int Split_Extra_Points();
int Finish_Beam_System(int mode);
void Free_Beam_System();

// Runs of an iteration that reads only the load-case results of each trial and keeps the
// blocks of its last run: from Set_Beam_Trial_Runs(1) on, a run of the beam alone leaves out
// the envelopes per action and the two extremisation blocks. Complete_Beam_Trial_Runs ends
// the trial runs and gives the last solution its envelopes and blocks, the same numbers its
// run would have made; Set_Beam_Trial_Runs(0) ends them without (an abandoned iteration).
// Beam_Trial_Runs answers 1 while they are on: an inner iteration leaves them to the outer.
void Set_Beam_Trial_Runs(int on);
int Beam_Trial_Runs();
// Whether a run shows the solver list when it wrote events of the mask (1, the default). A
// caller that states the solution's failure in its own words, where it stands in the
// calculation, turns it off: the list's sheet would stop a calculation in the middle to wait
// for someone to close it, and the file is written either way.
void Set_Beam_Solver_List_Shown(int on);
int Complete_Beam_Trial_Runs();
// For an iteration that reads only the supports' load-case results between its runs: from
// Defer_Beam_Wall_Table(1) on, a run of the beam alone leaves out the wall's load-case table
// (kWallLastfall). Complete_Beam_Wall_Table makes it for the last solution, the same numbers
// its run would have made as long as the load model is still the one that run solved; a run
// with checks makes its own as always.
void Defer_Beam_Wall_Table(int on);
int Complete_Beam_Wall_Table();
// For an iteration that reads the wall's load-case results only at the foot (the last result
// point) between its runs: from Set_Beam_Foot_Table(1) on, a run of the beam alone makes the
// wall's load-case table (kWallLastfall) with that point alone, a block of one point whose
// values, point record, case numbers and sources are those the whole table has there; the
// solution leaves its result points to their first reader, and the table computes the foot
// alone, the others waiting for whoever reads them next (the envelopes, the whole table).
// Complete_Beam_Trial_Runs ends it and makes the whole table for the last solution, the
// same numbers its run would have made as long as the load model is still the one that run
// solved; Set_Beam_Foot_Table(0) ends it without. A deferred table stays deferred.
void Set_Beam_Foot_Table(int on);

// Callbacks handed out.
int Define_Lastbild_Loads(Lastbild* picture, int* position, void* filter);
int Wall_Node_BoundCond(TruvInterval* interval, double* values, double* matrix);
int Store_Lastkollektiv_Result(LastkollektivGruppe* collective, void* descriptions);

int Calc_Lastkollektiv_Results();
int Calc_Lastkollektiv_Section_Forces();
int Write_Beam_Results_And_Checks(int mode);
int Read_Wall_Point_Results();
int Read_Support_Point_Results();
int Reread_Nachweisgruppe(NwDataTypeLookup lookup, int32_t object_kind);

// --- The six result blocks ------------------------------------------------------------------

enum BeamBlock {
  kWallLastfall,
  kWallLastkollektiv,
  kWallExtremierung,
  kSupportLastfall,
  kSupportLastkollektiv,
  kSupportExtremierung,
  kBeamBlockCount
};
ResultBlock* Get_Beam_Result_Block(BeamBlock which);
// Puts a block of the store in the place of the driver's (freeing the one held there), as a
// calculation would leave it; the checks on the results are tested this way.
void Set_Beam_Result_Block(BeamBlock which, ResultBlock* block);
// A count that changes whenever a block is put in a place of the driver's or taken out of
// it (not when a held block's case values are written): what a reader found in the held
// blocks' points stands while the count is the same.
unsigned long long Beam_Result_Blocks_Edition();

void Free_Beam_Result_Blocks();
// Adds stage * 65536 to the kind word of each existing block and clears the handles.
void Keep_Stage_Result_Blocks(int stage);
void Delete_Stage_Result_Blocks(int stage);
int Bind_Stage_Result_Sources(int stage);
int Count_Stage_Result_Blocks(int stage, int kind, int sub_kind);
ResultBlock* Find_Stage_Result_Block(int stage, int kind, int sub_kind, int i);

// Value views: (ignored, case counted from 1, [point,] ignored, view), delegating to the
// store with case - 1.
int Get_Wall_Lastfall_Values(int, int fall, int, ResultArray* view);
int Get_Support_Lastfall_Values(int, int fall, int, ResultArray* view);
int Get_Wall_Lastkollektiv_Values(int, int fall, int, ResultArray* view);
int Get_Support_Lastkollektiv_Values(int, int fall, int, ResultArray* view);
int Get_Wall_Extremierung_Values(int, int fall, int, ResultArray* view);
int Get_Support_Extremierung_Values(int, int fall, int, ResultArray* view);
int Get_Wall_Lastfall_Point(int, int fall, int point, int, ResultArray* view);
int Get_Support_Lastfall_Point(int, int fall, int point, int, ResultArray* view);
int Get_Wall_Lastkollektiv_Point(int, int fall, int point, int, ResultArray* view);
int Get_Support_Lastkollektiv_Point(int, int fall, int point, int, ResultArray* view);
int Get_Wall_Extremierung_Point(int, int fall, int point, int, ResultArray* view);
int Get_Support_Extremierung_Point(int, int fall, int point, int, ResultArray* view);

void Reset_Beam_Driver_State();
