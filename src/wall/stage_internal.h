// What the files of the stage calculation share (not for callers outside them): the run's
// state record, the stage lists' open and checked close, the log window's rows and bars,
// the summary entries, and the model arguments of the foot-support iterations that the
// check dispatch also takes.
//
// The files: stage_calc.cpp runs a stage (and owns the state below), embedment.cpp the
// embedment iterations of the foot-support check, check_dispatch.cpp the check dispatch,
// stage_summary.cpp the summary rows and lists, stage_lists.cpp the stage lists and the
// common chapters of a check, stage_log.cpp the log window "Protokoll" with its progress
// bars. Each writes only the members of `state` that its own part names.
#pragma once

#include <array>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "component/component.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_runs.h"
#include "wall/stage_calc.h"

namespace stage_detail {

inline constexpr int kNameSize = 33;
inline constexpr double kNe = kNichtErmittelt;

struct SummaryRows {
  std::vector<std::array<char, kNameSize>> names;
  std::vector<double> values;
  int checks = 0;      // checks of the stage's set, 0 while the stage was not calculated
  bool calculated = false;
};

// The input values a calculation writes into the wall record.
struct InputSnapshot {
  bool taken = false;
  std::vector<double> foot_level, allowance;
  std::vector<int> redistribution_range;
  int layer_count = 0;
  std::vector<Bodenschicht> layers;
};

struct LogWindow {
  bool centred = false;
  int cx = 0, cy = 0;
  int slot = -1;
  int row = 20;
  int dx = 0, dy = 0;
  bool open = false;
};

struct ProgressBar {
  bool coloured = false;
  int x1 = 0, y = 0, width = 0;
  int background = 0, frame = 0, red = 0;
  std::array<std::array<int, 10>, 3> shades{};
};

// One bar of the log window as it stands: its fill reaches `position` pixels in the shades
// `set`. The window holds one drawing item per bar that paints this record, so a step
// changes the record instead of piling ten more lines on the window (an iteration of
// thousands of steps would otherwise repaint every line it ever drew at every step).
struct BarFill {
  int x1 = 0, y = 0, width = 0;
  int position = -1;  // no fill yet
  int set = 0;
};

// The bounds of the iterations' steps and passes (tests force tiny ones).
struct IterationBounds {
  int blum_steps = 999;         // per row
  int free_steps = 99999;       // over all passes
  int fixity_steps = 9999;      // over all passes
  // An allowance that follows from the solution's forces is carried into another pass
  // while the seepage gradients it changes move it by more than the iterations' tolerance.
  int allowance_passes = 5;
};

struct State {
  IterationBounds bounds;
  std::vector<SummaryRows> summary;
  int entries = 7;
  std::array<AushubErgebnis, Max_Stages> results;
  InputSnapshot input;
  LogWindow log;
  ProgressBar bar;
  std::list<BarFill> bars;  // the bars of the open log window (their items point here)
  bool blum_by_row = true;
  WallMaximum maximum{};
  std::string list;  // the name of the list Oli_Plot.Oli_File writes, for its close
};

extern State state;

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
void set_entry(int stage, int position, const char* name, double value);

// --- Model arguments of the foot support (embedment.cpp) -------------------------------------

struct FootArgs {
  double b = -1.0;
  double c = 1.0;
  int cut = 0;
};

Ergebnisgruppe* group_by_standard(int s, ErgebnisgruppeId g0, ErgebnisgruppeId g1,
                                  ErgebnisgruppeId g2);
// The model arguments of the earth-resistance check: its passive divisor (DIN 1054:1976)
// and the EB 14 adaptation factor of a soldier-pile or bored-pile wall.
FootArgs resistance_args(const ComponentData& c);
// The earth-resistance check's utilisation of a collective without resistance.
inline constexpr double kNoResistance = 1e99;

}  // namespace stage_detail
