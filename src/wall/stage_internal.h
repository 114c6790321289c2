// What the files of the stage calculation share (not for callers outside them): the run's
// state record, the stage lists' open and checked close, the log window's rows and bars,
// the summary entries, and the model arguments of the foot-support iterations that the
// check dispatch also takes.
//
// The files: stage_calc.cpp runs a stage (and resets the state below), embedment.cpp the
// embedment iterations of the foot-support check, check_dispatch.cpp the check dispatch,
// stage_summary.cpp the summary rows and lists, stage_lists.cpp the stage lists and the
// common chapters of a check, stage_log.cpp the log window "Protokoll" with its progress
// bars. Each writes only the members of `state` (wall_state.stage) that wall_state.h names
// for its file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "component/component.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_runs.h"
#include "wall/stage_calc.h"
#include "wall/wall_state.h"

namespace stage_detail {

inline constexpr int kNameSize = kSummaryNameSize;
inline constexpr double kNe = kNichtErmittelt;
// The residual bound of the Blum search (kNm/m): a clamp moment within it is nil to the
// search, and the stage chapter states the bound with the depth it took.
inline constexpr double kBlumResidualBound = 1.0;

using State = StageCalcState;
inline constexpr State& state = wall_state.stage;

inline ComponentData* component() { return Wall_Component(); }

// The context Calc_Aushub hands the framework's callback Calc_Aushub_Nachweis.
struct Context {
  int stage;
  int first;
};

// --- Stage lists (stage_lists.cpp) -----------------------------------------------------------

std::FILE* open_file(const std::string& path, const char* mode);
// The print-list writer's checked close (0 after its box) of a file from open_file.
int close_file(std::FILE* file, const std::string& path);
// The list the writer writes into from now on.
void take_list(std::FILE* file, const std::string& path);
// Closes the writer's list with the print-list writer's checked close: false after its box
// when the list could not be written whole (a full disk).
bool close_list();
// A list of the stage that could not be written whole abandons the calculation: its results
// would stand without their list. The box of the close has said why.
void close_list_or_abandon();
// The list of an abandoned stage is removed with the run's lists: closed without a check.
void drop_list();
void cannot_create(const std::string& path);
// A list of the stage that cannot be created abandons the calculation after its box.
[[noreturn]] void abandon_uncreated(const std::string& path);
// Closes the bookmark levels that the stage's headings opened, at the end of its list.
void close_stage_bookmarks(int stage);

// --- Log window (stage_log.cpp) --------------------------------------------------------------

void log_row(const char* text);
void open_log();
void close_log();
void update_log();
// The bar at row y (the first bar lies 20 pixels above the current one).
void step_bar_at(int y, int position, int colours);

// --- Summary (stage_summary.cpp) -------------------------------------------------------------

SummaryRows* summary_of(int stage);
void size_summary(SummaryRows* rows, int n);
// `failed`: the check's chapter marks it as failed (the summary marks the entry the same way).
void set_entry(int stage, int position, const char* name, double value, bool failed = false);

// --- Model arguments of the foot support (embedment.cpp) -------------------------------------

struct FootArgs {
  double b = -1.0;
  double c = 1.0;
  int cut = 0;
};

Ergebnisgruppe* group_by_standard(int s, ErgebnisgruppeId g0, ErgebnisgruppeId g1,
                                  ErgebnisgruppeId g2);
// The model arguments of the earth-resistance check: under DIN 1054:1976 its passive
// divisor, the global safety 1.5 of a sheet-pile wall and 2.0 of a soldier-pile or bored-pile
// wall (not the analysis model's default of 1.5 and 1.0, see foot_args), with no EB 14
// factor; under the later editions the edition's partial factor and the EB 14 adaptation
// factor, which is handed on for a bored-pile wall too but which the model divides a
// soldier-pile wall's passive pressure by alone (Get_Erddruck_Faktoren).
FootArgs resistance_args(const ComponentData& c);
// The earth-resistance check's utilisation of a collective without resistance.
inline constexpr double kNoResistance = 1e99;

// The trials of the search for the depth at which the earth-resistance check holds. `all`
// solves every collective at the foot depth z and answers the check's utilisation (NaN
// without a result) and each collective's (`each`, empty with a NaN); `one`, where given,
// solves the collective `row` alone at z. `held` is told of every trial of all collectives
// at which the check holds, before the next trial.
struct ResistanceTrials {
  std::function<double(double z, std::vector<double>* each)> all;
  std::function<double(double z, int row)> one;
  std::function<void()> held;
};
struct ResistanceDepth {
  bool found = false;  // some depth down to the bound holds the check
  double z = 0.0, u = 0.0;
  // A layer boundary above z at which the check failed with the least utilisation of such
  // boundaries and rose again below it (a local minimum); near_z 0 where there is none.
  double near_z = 0.0, near_u = 0.0;
  // The failing trial nearest above z, with its utilisation: the centimetre before z where
  // the bracket closed on it, else z0 or the layer boundary the last bracket started from.
  double above_z = 0.0, above_u = 0.0;
};
// The first whole centimetre below z0 at which the check holds (the excavation at za, the
// check failing at z0 with u0, `each0` by collective), down to `deepest`, with the layer
// boundaries `kinks` (ascending) at which the utilisation may turn: see embedment.cpp.
ResistanceDepth Find_Resistance_Depth(double za, double z0, double u0,
                                      const std::vector<double>& each0, double limit,
                                      double deepest, const ResistanceTrials& trials,
                                      const std::vector<double>& kinks = {});

}  // namespace stage_detail
