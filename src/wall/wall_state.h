// The wall library's mutable state in one record, `wall_state`, with the library's reset
// (Reset_Wall_State) beside it, as a single-state C library keeps all of its state in one
// record and says who owns what.
//
// Each member belongs to one module: only the files named at the member write it; other
// modules reach it through the owner's functions (the calculation state also through the
// names calc_state.h gives its members). A module's file names its member by a constant
// reference (e.g. `state`, `run`), so its code reads as it did when the state was its own.
// Reset_Wall_State brings every module back to its state at the program's start (tests): it
// calls each module's reset, which frees what the member holds before it clears it.
//
// Not in the record: the tables the plot and table views take by address (xy_plots.cpp,
// result_views.cpp; fixed tables that the plotting interfaces take as non-constant) and the
// list buffers of the stage lists, which live for the whole process (stage_lists.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/section.h"
#include "beam/solver_events.h"
#include "checkengine/nw_interface.h"
#include "checkengine/result_panel.h"
#include "component/component.h"
#include "earthpressure/result_memo.h"
#include "geotech/slip_joint_data.h"
#include "platform/grft/info_text.h"
#include "feview/beam_view.h"
#include "geometry/geometric.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "wall/anchor_compression.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_runs.h"
#include "wall/earth_model.h"
#include "wall/kept_model.h"
#include "wall/profile_library.h"
#include "wall/result_lists.h"
#include "wall/result_views.h"
#include "wall/stage_calc.h"

struct CheckSettingsWorking;
struct GlobalSettingsWorking;
struct LoadDialogWorking;
struct StageDialogWorking;
struct SupportDialogWorking;
struct WallDialogSheet;
struct NachweisDef;
struct PropsOps;
struct ResultBlock;
struct ScreenResultDiagram;
struct WallResultRecord;
struct Nachweisgruppe;

// --- calc_state.cpp: the working state of a stage calculation -------------------------------

struct CalcStateRecord {
  // The ten result groups of the limit states: named by Reset_Calc_State, filled per check
  // by the check definitions (Fill_Ergebnisgruppen), emptied by the stage run.
  std::array<Ergebnisgruppe, Ergebnisgruppe_Count> groups = Initial_Ergebnisgruppen();
  // The wall record the modules work on: a test's (Set_Wall_Component) or the program's
  // source (Set_Wall_Component_Source, written at start-up).
  ComponentData* fixed_component = nullptr;
  ComponentData* (*component_source)() = nullptr;
  // Calc_Nachweis_Count, Calc_Nachweis_Typ, Cur_Ergebnisgruppe and Cur_LoadModel: written by
  // the check definitions (the count), the check dispatch and the embedment search (the rest).
  int check_count = 0;
  int32_t check_type = 0;
  Ergebnisgruppe* group = nullptr;
  LoadModel* model = nullptr;
};

// --- stage_calc.cpp and the files of stage_internal.h: the stage calculation -----------------

inline constexpr int kSummaryNameSize = 33;

struct SummaryRows {
  std::vector<std::array<char, kSummaryNameSize>> names;
  std::vector<double> values;
  std::vector<char> failed;  // the entry's chapter marks the check as failed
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
  int free_steps = 99999;       // per search (each pass anew)
  int fixity_steps = 9999;      // per search (each pass anew)
  // An allowance that follows from the solution's forces is carried into another pass
  // while the seepage gradients it changes move it by more than the iterations' tolerance.
  int allowance_passes = 5;
};

struct StageCalcState {
  IterationBounds bounds;               // embedment.cpp (Set_Iteration_Bounds)
  std::vector<SummaryRows> summary;     // stage_summary.cpp, sized by stage_calc.cpp
  int entries = 7;                      // stage_calc.cpp (Init_Aushub_Results)
  std::array<AushubErgebnis, Max_Stages> results;  // embedment.cpp, check_dispatch.cpp
  InputSnapshot input;                  // stage_calc.cpp
  LogWindow log;                        // stage_log.cpp; the rows also check_dispatch.cpp
  ProgressBar bar;                      // stage_log.cpp
  // stage_log.cpp: the bars of the open log window (their items point here).
  std::list<BarFill> bars;
  bool blum_by_row = true;              // embedment.cpp (Set_Blum_Row_Evaluation)
  WallMaximum maximum{};                // check_dispatch.cpp, filled by the check runs
  // stage_lists.cpp: the name of the list Oli_Plot.Oli_File writes, for its close.
  std::string list;
};

// --- check_runs.cpp: the check run in progress ------------------------------------------------

inline constexpr int kWallCheckKinds = 3;  // steel, geotechnical, other

struct CheckRunState {
  WallMaximum* maximum = nullptr;
  bool evaluated = false;  // a point of the run reached the maximum record
  // Collective number -> row of the beam's load cases, for the current check.
  std::vector<std::pair<int32_t, int32_t>> rows;
  bool support = false;
  NwResultSource source{};
  std::array<NwResultLayout, kWallCheckKinds> layouts{};
  NwCallbacks writers{};
  int list_mode = 0;
  int component_count = 0;
  int result_mask = 0;
};

// --- earth_model.cpp: the terrain and the side parameters of the earth pressure --------------

struct EarthModelState {
  Gelaendemodell terrain{};
  ErddruckSeitenparameter active{};
  ErddruckSeitenparameter passive{};
};

// --- erddruck_model.cpp: the factors of the last load model built and its memories -----------

struct ErddruckModelState {
  double passive_divisor = 1.0;
  double active_factor = 1.0;
  // The layer results of the last three models built, the newest last: the model being
  // built asks the older two for what it cannot answer itself.
  std::deque<std::unique_ptr<ErddruckGedaechtnis>> lasten;
  // surface_loads.cpp: the memory's answers for the loads of the row being filled (records,
  // number), kept with their storage for the next row; no value passes from one row to the
  // next, and the records belong to the memories above.
  std::vector<std::pair<const ErddruckSchichtErgebnis*, int>> load_parts;
};

// --- result_print.cpp: the factorisation texts of the groups printed last --------------------

// A group's factorisation texts with what they were made from: its load case ids and each
// row's factor vectors. Every check of a stage prints the factorisations of its group, the
// checks of a wall take turns among a few groups, and a large wall's group has some hundred
// rows, so the texts are taken again for the same ids and factors.
struct FactorisationMemo {
  std::vector<int> ids;
  std::vector<std::vector<double>> factor1, factor2;  // by row
  std::vector<std::string> texts;                     // by row
};

// The memos in the order they were made; `next` is the oldest, made anew first.
inline constexpr std::size_t kFactorisationMemos = 8;
struct FactorisationMemos {
  std::array<FactorisationMemo, kFactorisationMemos> memos;
  std::size_t next = 0;
};

// --- nachweise.cpp: the check sets parked per stage and the running set-up -------------------

inline constexpr int kRetainedCheckSets = 20;

struct CheckSetupState {
  std::array<Nachweisgruppe*, kRetainedCheckSets> retained{};
  int stage = 0;
  std::array<double, 2> ec3{1.0, 1.0};
  // The rows of the set last made: each must still stand in the set after the editor's
  // sync, which drops what its catalogue does not know.
  std::vector<const NachweisDef*> wanted;
};

// --- lastfall_data.cpp: the name table of the load cases ------------------------------------

// Rows of width + 1 characters.
struct LastfallNameTable {
  std::vector<char> buffer;
  int rows = 0;
  int width = 0;
};

// --- calc_logs.cpp: the logs of the calculation -----------------------------------------------

struct CalcLogsState {
  int progress = 0;
  int errors = 0;
  bool styled = false;
  InfoTextStyle styles[5] = {};
  int running = 0;
  int solver_row = -1;  // row of the progress log written last by the solver hook
  Truv_Message_Hook_Fn hook_before = nullptr;
  // Rows of the progress log written last for a check, a collective, a collective group
  // and a check point; -1 when unset.
  int markers[4] = {-1, -1, -1, -1};
};

// --- beam_section.cpp: the wall's material and section records of the beam -------------------

struct WallSectionRecords {
  TruvMaterial material = {0, 210000000.0, 81000000.0, 1.2e-05, 1.1};
  std::array<double, kSectionValueCount> section = {
      -10, 10, -20, 20, 0, 0, 0, 0, 0, 100, 2000, 1000, 2.2, 100000, 0, 0,
      0,   0,  0,   0,  0, 0, 0, 2000, 1000, 0, 0, 0, 0, 0, 100000};
};

// --- anchor_compression.cpp: the grouted anchors in compression, by stage and check --------

struct AnkerDruckHinweis {
  int stage;
  int check_type;
  std::string check;
  AnkerDruck druck;
};

// --- result_diagram.cpp: the selection of the diagram being drawn ---------------------------

// The coordinates of the first selected wall block (with the wall length) and of the first
// support block, and the blocks of the selection, wall and support points; cleared before
// and after every diagram.
struct ResultDiagramGeometry {
  const double* wall = nullptr;
  int wall_stride = 0;
  int wall_points = 0;
  double length = 0.0;
  const double* supports = nullptr;
  int support_stride = 0;
  int support_points = 0;
  std::vector<const ResultBlock*> blocks;  // of the selection, wall and support points
};

// --- result_views.cpp: the menus, the position view and the two table views ------------------

inline constexpr int kResultCodeLists = 48;  // the code groups of the result components

struct ResultView {
  std::unique_ptr<TableProps> props;
  const PropsOps* ops = nullptr;
  void* settings = nullptr;
};

struct ResultViewsState {
  std::array<std::unique_ptr<ViewSelectionList>, kWallResultMenus> menus;
  std::unique_ptr<TRUV3DView> position;
  std::array<ResultView, 2> views;
  // The answers of Get_Result_Components, one list per code group: they must outlive the
  // call, so each is kept until the next request of its group.
  std::array<ValueKeyList, kResultCodeLists> answers{};
};

// --- screen_results.cpp: the result pane's entries and the entry shown ----------------------

struct ScreenEntry {
  ResultBlock* wall = nullptr;
  ResultBlock* support = nullptr;
  int group = 0;
  int set = -1;  // the diagram set; -1 none
  int identifier = 0;
};

// What the panel draws of one diagram: its description and, for XY diagrams, the scale.
struct ScreenItem {
  const ScreenResultDiagram* diagram;
  int zero = 0;
  double scale = 1.0;
  int height = 0;
};

struct ScreenCurrent {
  ScreenEntry entry;
  std::vector<ScreenItem> items;
  std::vector<ResultPanelItem> panel_items;
  int flag_word = -1;
  int stage = -1;
  int note_room = 0;  // pixels along the pane for a line of the note, from the pane's height
};

struct ScreenResultsState {
  std::vector<ScreenEntry> entries;
  int* chosen = nullptr;  // the main loop's index of the chosen entry
  int stage = -1;
  ScreenCurrent cur;
};

// --- The dialogs: where each sheet was left, and the activity words ----------------------------

// A sheet's remembered place on the screen (its centre or its top-left corner, as its dialog
// takes it); unknown until the sheet was first shown.
struct SheetPlace {
  bool known = false;
  int x = 0, y = 0;
};

// load_dialog.cpp: the load sheet, its options sheet and the tab shown.
struct LoadDialogPlaces {
  SheetPlace sheet, options;  // top-left corners
  int tab = 0;  // 0 area loads, 1 line loads
};

struct DialogState {
  // The activity words each dialog hands the window library by address (1 open, 0 shut);
  // only anchor_friction_active changes: anchor_dialog.cpp sets it for each row's type.
  int anchor_on = 1, anchor_off = 0, anchor_friction_active = 1;  // anchor_dialog.cpp
  int berm_on = 1;                    // berm_dialog.cpp
  int global_settings_on = 1;         // global_settings.cpp
  int layer_on = 1;                   // layer_dialog.cpp
  int load_on = 1;                    // load_dialog.cpp
  int partial_factor_on = 1;          // partial_factor_sheets.cpp
  int stage_on = 1;                   // stage_dialog.cpp
  int support_on = 1;                 // support_dialog.cpp
  // Where the sheets were left, written by their dialogs when they close.
  std::array<SheetPlace, 2> partial_factor_centres{};  // partial_factor_sheets.cpp
  SheetPlace print_options_centre;    // print_options.cpp
  SheetPlace wall_corner;             // wall_dialog.cpp
  LoadDialogPlaces load;              // load_dialog.cpp
  // The working copy of each dialog's open sheet, a local of the dialog's function: set when
  // the sheet opens, null again when it closes.
  CheckSettingsWorking* check_settings_open = nullptr;   // check_settings.cpp
  GlobalSettingsWorking* global_settings_open = nullptr; // global_settings.cpp
  LoadDialogWorking* load_open = nullptr;                // load_dialog.cpp
  StageDialogWorking* stage_open = nullptr;              // stage_dialog.cpp
  SupportDialogWorking* support_open = nullptr;          // support_dialog.cpp
  WallDialogSheet* wall_open = nullptr;                  // wall_dialog.cpp
};

// --- The record ------------------------------------------------------------------------------

// beam_model.cpp: the wall's beam calculation (Calc_Wall_Beam and the hooks it registers).
// The rows of the adjustment settle in about 25 passes; a row that has not settled after
// this many adjustments of its own is given up and reported as unsettled. The bound is a
// row's own: a total over the rows would stop the rows of a large group after a pass or
// two, in an order that depends on nothing physical.
inline constexpr int kMaxRowAdjustments = 200;

struct BeamModelState {
  int stage = -1;
  int mode = 0;
  Ergebnisgruppe* group = nullptr;
  LoadModel* model = nullptr;
  TruvSection section{};
  bool section_made = false;
  Einwirkungsgruppe* temp = nullptr;
  Einwirkungsgruppe* saved = nullptr;  // the user's set while the temporary one is current
  bool actions_switched = false;
  std::array<double, Max_Stages> foot_spring_depth{};
  bool cut = false;  // the last calculation's rows exceeded the beam analysis's load cases
  std::vector<UnsettledRow> unsettled;  // of the last passive adjustment
  bool elements_cut = false;  // the last calculation's wall needed more elements than it takes
  bool model_changed = false;  // the last calculation scaled its model's passive pressure
  std::string failure;        // the solver's status event of a calculation without solution
  int row_adjustment_bound = kMaxRowAdjustments;  // Set_Passive_Adjustment_Bound (tests)
  // The calculation without passive pressure: each row's design passive resultant it left out,
  // and the depth of the support that takes its place (Wall_Beam_Withheld_Passive).
  std::vector<double> withheld_passive;
  double centroid_support_depth = 0.0;
};

// beam_results.cpp: the result tables of the beam run being read, as the beam analysis
// left them, and the searches of the wall table being filled (Wall_Beam_Results and its
// set-up); rebuilt by each run's set-up.
inline constexpr int kBeamResultComponents = 2 * kWallComponents;

struct BeamResultTable {
  const double* values = nullptr;
  int points = 0;
  int per_point = 0;  // doubles of one point in one case
  int count = 0;      // components
  std::array<int, kBeamResultComponents> pos{};
  std::array<double, kBeamResultComponents> factor{};
};

// Where the search of a row's ordinate rows may start: its leading rows that lie wholly
// above a depth (bottom above it, top not below the bottom) lie wholly above every deeper
// one too, and no depth there takes a value from them. A table's points come down the wall
// row by row, so each search starts where the one before found the rows to end above it.
struct BeamOrdinateCursor {
  const ErddruckSchichtErgebnis* rows = nullptr;
  int n = 0;
  double z = 0.0;
  int above = 0;  // rows [0, above) lie wholly above z
};

struct BeamResultsState {
  BeamResultTable wall, wall_extr, support, support_extr;
  LastkollektivGruppe* selected = nullptr;
  std::array<double, kBeamResultComponents> wall_out{};
  std::array<double, 2 * kSupportComponents> support_out{};
  const LoadModel* model = nullptr;
  // The ordinate searches of the wall table being filled; its set-up starts them anew.
  BeamOrdinateCursor vertical_cursor, active_cursor;
  // The depth and the side (point_side) of each point of the wall table, the same in every
  // row: found for the first row copied whole, forgotten by the set-up.
  std::vector<double> point_x;
  std::vector<int> point_sides;
  // The support points found at depths (Find_Support_Point), each for the driver's blocks
  // of one edition (Beam_Result_Blocks_Edition), in the slot the depth's bits pick.
  struct FoundSupportPoint {
    unsigned long long edition = 0;
    const void* block = nullptr;
    std::uint64_t z_bits = 0;
    int point = -1;
    bool used = false;
  };
  std::array<FoundSupportPoint, 32> found_support_points{};
};

// --- piece_extremes.cpp: the course between the result points of the extremes blocks -------

struct PieceExtremesEntry {
  int serial = 0;  // the extremes block's
  int points = 0;
  std::vector<double> z;  // the points' depths
  // Per piece and column of piece_extremes.cpp: lo, loAt, hi, hiAt of the min plane, then of
  // the max plane; NaN where the column keeps its point values.
  std::vector<double> values;
};

struct PieceExtremesState {
  std::vector<PieceExtremesEntry> entries;
};

struct WallState {
  CalcStateRecord calc;            // calc_state.cpp
  StageCalcState stage;            // stage_calc.cpp, embedment.cpp, check_dispatch.cpp,
                                   // stage_summary.cpp, stage_lists.cpp, stage_log.cpp
  CheckRunState check_runs;        // check_runs.cpp
  // check_output.cpp: the check tables kept by check type and stage (index from 0) for the
  // result pane; written by CheckTableFile::Close, dropped by Forget_Check_Tables.
  std::map<std::pair<int32_t, int>, std::string> check_tables;
  // The checks (check type, stage) whose chapter in the last calculation marks them failed;
  // set by Set_Check_Failed, dropped with the tables.
  std::map<std::pair<int32_t, int>, bool> failed_checks;
  EarthModelState earth_model;     // earth_model.cpp
  ErddruckModelState erddruck_model;  // erddruck_model.cpp (Build_Erddruck_Model)
  KeptModelsState kept_models;        // kept_model.cpp
  CheckSetupState check_setup;     // nachweise.cpp (Make_Aushub_Nachweise)
  LastfallNameTable lastfall_names;  // lastfall_data.cpp
  CalcLogsState calc_logs;         // calc_logs.cpp
  // slip_joint_input.cpp: one deep-slip-joint record per stage; the calculation of a stage
  // fills its own, the check frees it.
  std::array<GleitfugeDaten, Max_Stages> slip_joints{};
  WallSectionRecords section;      // beam_section.cpp
  int framework_done = 0;          // framework.cpp: the check framework was set up
  // anchor_compression.cpp: the notes of the run's checks (Print_Anker_Druck), dropped per
  // stage or all by Forget_Anker_Druck.
  std::vector<AnkerDruckHinweis> anchor_notes;
  // result_outputs.cpp: the result record of the outputs being run (CurrentRecord).
  const WallResultRecord* result_record = nullptr;
  PieceExtremesState piece_extremes;  // piece_extremes.cpp
  FactorisationMemos factorisations;  // result_print.cpp
  ResultDiagramGeometry result_diagram;  // result_diagram.cpp
  // result_lists.cpp: the wall's result lists (Define_Wall_Result_Lists).
  std::array<ViewSelectionList, kWallResultLists> result_lists;
  ResultViewsState result_views;   // result_views.cpp
  ScreenResultsState screen_results;  // screen_results.cpp
  // profile_library.cpp: the tables of the two profile libraries as last read.
  std::vector<SpundwandProfil> sheet_pile_profiles;
  std::vector<Walzprofil> rolled_profiles;
  BeamModelState beam_model;      // beam_model.cpp
  BeamResultsState beam_results;  // beam_results.cpp
  DialogState dialogs;             // the dialogs' files, as DialogState names them
};

extern WallState wall_state;

// Reset_Wall_State (declared in library.h for the library's callers) is defined in
// wall_state.cpp, beside the record.
