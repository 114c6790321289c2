#include "checkengine/beam_driver.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstring>

#include "base/calc_abort.h"
#include "base/component_files.h"
#include "base/screen_text.h"
#include "beam/calc_log.h"
#include "beam/element_subdivision.h"
#include "beam/extremisation.h"
#include "beam/load_wrappers.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/solution.h"
#include "beam/solver_events.h"
#include "checkengine/calc_progress.h"
#include "checkengine/check_input.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_run.h"
#include "checkengine/kollektiv_walk.h"
#include "checkengine/lastfall_results.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_errors.h"
#include "checkengine/pvw_writer.h"
#include "checkengine/result_sources.h"

namespace {

constexpr int kValues = 11;
constexpr int kStageShift = 65536;
constexpr const char* kWallFile = "sys2.xtr";
constexpr const char* kSupportFile = "sys4.xtr";

struct DriverState {
  Beam_Calc_Settings settings;
  BeamWallHooks hooks{};
  TransformSectionForcesFn transform = nullptr;
  std::array<ResultBlock*, kBeamBlockCount> blocks{};
  int saved_output_flags = 0;
  bool output_flags_saved = false;
  int last_solution = 0;  // the answer of the last solution; 0 once the problem is freed
  bool trial_runs = false;         // runs whose envelopes nobody reads (an iteration's trials)
  bool show_solver_list = true;    // the solver list is shown after a run that wrote events
  bool envelopes_pending = false;  // the last solution was left without its envelopes
  bool defer_wall_table = false;   // runs of the beam alone leave the wall's load-case table out
  bool wall_table_pending = false; // the last solution was left without it
  bool points_later = false;       // the running solution leaves its result points pending
  bool sections_pending = false;   // the section forces of pending points are not yet moved
  bool foot_table = false;         // runs of the beam alone make the wall's table at its foot
  bool foot_table_made = false;    // the wall's table of the last solution is its foot alone
  // Counts every change of the blocks held, so that a reader may keep what it found in a
  // block for as long as the count stands. Never reset: a block made after a reset may
  // have the address and the serial of one before it.
  unsigned long long block_edition = 0;
};

DriverState g;

int no_collective_check(int32_t check_type) {
  return g.hooks.is_collective_check ? g.hooks.is_collective_check(check_type) : 0;
}

void hold_block(BeamBlock which, ResultBlock* block) {
  g.blocks[which] = block;
  ++g.block_edition;
}

void free_block(BeamBlock which) {
  if (g.blocks[which] != nullptr) Free_ResultBlock(g.blocks[which]);
  hold_block(which, nullptr);
  if (which == kWallLastfall) g.foot_table_made = false;
}

// The files this component's runs generate, and only those: a wildcard after the component
// prefix would also take the files of a longer component ("W1" + "*.XTR" matches "W10...").
// The curve files are a letter with three base-36 digits or "_<n>" from 46656 on.
constexpr const char* kCurvePatterns[] = {"A???.PVW", "N???.PVW", "G???.PVW", "X???.PVW",
                                           "T???.PVW", "A_*.PVW",  "N_*.PVW",  "G_*.PVW",
                                           "X_*.PVW",  "T_*.PVW",  "BEMS.PVW"};
constexpr const char* kXtrNames[] = {kWallFile, kSupportFile, "temp.xtr"};
constexpr int kCurveCount = static_cast<int>(std::size(kCurvePatterns));
constexpr int kXtrCount = static_cast<int>(std::size(kXtrNames));

// Each run starts without them; a run makes the detail list through the component files
// alone, so a run of a stage's many whose predecessor left none need not look again.
void remove_list_files() {
  Remove_Component_File_Once("_PVW.OLI");
  Remove_Component_File_Once(g.settings.result_list.c_str());
  Remove_Component_File_Once(g.settings.detail_list.c_str());
}

void remove_curve_files() {
  Remove_Component_Files(kCurvePatterns, kCurveCount);
  remove_list_files();
}

void remove_xtr_files() { Remove_Component_Files(kXtrNames, kXtrCount); }

// Both at once, with one look at the directory.
void remove_curve_and_xtr_files() {
  std::array<const char*, kCurveCount + kXtrCount> all{};
  std::copy(std::begin(kCurvePatterns), std::end(kCurvePatterns), all.begin());
  std::copy(std::begin(kXtrNames), std::end(kXtrNames), all.begin() + kCurveCount);
  Remove_Component_Files(all.data(), static_cast<int>(all.size()));
  remove_list_files();
}

// What the run may have left open or changed when a fatal error left it midway: each
// module's own close or reset, then the cached pictures.
void fatal_cleanup() {
  End_Extr_Progress();
  Close_Calc_Messages();
  Close_Solver_List();
  Reset_Extr_Callbacks();
  Extr_Callbacks().suppress_output = nullptr;
  Release_Nachweis_Info();
  if (g.output_flags_saved) Set_Extr_Output_Flags(g.saved_output_flags);
  g.output_flags_saved = false;
  Close_Nachweis_Error_List();
  Reset_Nw_Errors();
  Close_All_Files();
  ClcTruv_FreeProblem();
  g.last_solution = 0;
  g.envelopes_pending = false;
  remove_curve_files();
  Restore_Nachweis_Sets(g.settings.check_input.c_str());
}

// The solver's load cases, in its table order, for the check input.
LastfallListe solver_lastfaelle() {
  LastfallListe list{};
  list.count = ClcTruv_GetNumLoadcases();
  list.get = [](const LastfallListe* l, int32_t i) -> Lastfall* {
    if (i < 0 || i >= l->count) return nullptr;
    return static_cast<Lastfall*>(const_cast<void*>(ClcTruv_GetLoadcase(i)));
  };
  list.index = [](const LastfallListe*, const Lastfall* lastfall) -> int32_t {
    return ClcTruv_GetLoadcaseIndex(lastfall);
  };
  return list;
}

using FillDescFn = int (*)(ResultTableDesc*, const char**);
using FillPointsFn = int (*)(XtrPointDesc*);

void build_block(BeamBlock which, int kind, int sub_kind, void (*init)(), FillDescFn fill,
                 FillPointsFn points) {
  if (init) init();
  ResultTableDesc table;
  XtrPointDesc desc;
  const char* file = nullptr;
  const bool ok = fill && fill(&table, &file) && points && points(&desc);
  free_block(which);
  if (ok) hold_block(which, Copy_Result_Table(kind, sub_kind, &desc, &table));
}

// The section forces of the result points from `first` on (every point: 0) moved to the
// reference axes. The walk stops at the first point without a section whichever points it
// moves, so a point's forces are moved or not as when every point is.
int move_section_forces(int first) {
  double* xs = nullptr;
  double* values = nullptr;
  int count = 0, nrhs = 0, vpp = 0;
  ClcTruv_GetResults(&xs, &values, &count, &nrhs, &vpp);
  if (!values || count <= 0) return 0;
  int force[7], extra[3];
  for (int c = 0; c < 7; ++c) force[c] = Get_Result_Value_Index(c, 3);
  for (int c = 0; c < 3; ++c) extra[c] = Get_Result_Value_Index(c, 5);
  for (int p = 0; p < count; ++p) {
    double x = 0, r = 0;
    TruvSection* at = ClcTruv_GetPoint(p, &x, &r);
    TruvSection* section = g.hooks.get_section_at ? g.hooks.get_section_at(at) : nullptr;
    if (!section) return 0;
    if (p < first) continue;
    double sv[kSectionValueCount] = {};
    if (!Get_Section_Values(section, r, 0, sv)) continue;
    const double from[2] = {sv[kSvCentroidY], sv[kSvCentroidZ]};
    const double to[2] = {sv[kSvRefY], sv[kSvRefZ]};
    for (int l = 0; l < nrhs; ++l) {
      double* v = values + (static_cast<std::size_t>(l) * count + p) * vpp;
      double f[7];
      for (int c = 0; c < 7; ++c) f[c] = force[c] >= 0 ? v[force[c]] : 0;
      Transform_Section_Forces(from, to, sv[kSvRefAngle], &f[0], &f[1], &f[2], &f[3], &f[4],
                               &f[5], &f[6], 0);
      for (int c = 0; c < 7; ++c)
        if (force[c] >= 0) v[force[c]] = f[c];
      if (force[3] >= 0 && extra[0] >= 0)
        v[force[3]] = v[extra[0]] + (extra[1] >= 0 ? v[extra[1]] : 0) +
                      (extra[2] >= 0 ? v[extra[2]] : 0);
    }
  }
  return 1;
}

// The result points of a solution that left them pending, computed and their section forces
// moved to the reference axes, as the solution would have left them.
void points_ready() {
  if (!g.sections_pending) return;
  g.sections_pending = false;
  Calc_Lastkollektiv_Section_Forces();
}

// A run of the beam alone while the table is deferred leaves it out (and so its points).
bool wall_table_deferred(int mode) { return g.defer_wall_table && (mode & kBeamAlone); }
// A run of the beam alone while the foot tables are on makes the wall's table at the foot.
bool foot_table_run(int mode) { return g.foot_table && (mode & kBeamAlone); }

void build_wall_table() {
  points_ready();
  const BeamWallHooks& h = g.hooks;
  g.wall_table_pending = false;
  g.foot_table_made = false;
  build_block(kWallLastfall, kBlockWallPoints, 2, h.init_wall_components,
              h.fill_wall_desc_lastfall, h.fill_wall_point_desc);
}

// The wall's load-case table with its last point alone, the values and the point record
// the whole table has there: the point getter and the values getter are asked for the
// foot only. A table of one point or none is the whole table. Of result points the
// solution left pending, the foot is computed alone and the others stay pending.
void build_wall_foot_table() {
  const BeamWallHooks& h = g.hooks;
  g.wall_table_pending = false;
  ResultTableDesc table;
  XtrPointDesc points;
  const char* file = nullptr;
  const bool ok = h.fill_wall_desc_lastfall && h.fill_wall_desc_lastfall(&table, &file) &&
                  h.fill_wall_point_desc && h.fill_wall_point_desc(&points);
  const int foot = table.points - 1;
  const bool foot_only = ok && foot > 0 && table.get_values;
  const bool ahead = foot_only && g.sections_pending && Compute_Point_Results_Ahead(foot, 1);
  if (ahead) move_section_forces(foot);
  else points_ready();
  if (h.init_wall_components) h.init_wall_components();
  free_block(kWallLastfall);
  if (foot_only) {
    table.points = 1;
    table.get_row = nullptr;
    table.get_values = [values = std::move(table.get_values), foot](int row, int) {
      return values(row, foot);
    };
    points.point_count = points.point_count > foot ? 1 : 0;
    points.get_point = [get = std::move(points.get_point), foot](int, XtrPointRecord* record) {
      return get ? get(foot, record) : 0;
    };
  }
  if (ok) hold_block(kWallLastfall, Copy_Result_Table(kBlockWallPoints, 2, &points, &table));
  g.foot_table_made = foot_only;
  if (ahead) Leave_Point_Results_Pending();
}

void build_wall_extr_block() {
  const BeamWallHooks& h = g.hooks;
  build_block(kWallExtremierung, kBlockWallPoints, 60, h.init_wall_extr_components,
              h.fill_wall_desc_extremierung, h.fill_wall_point_desc);
}

void build_support_extr_block() {
  const BeamWallHooks& h = g.hooks;
  build_block(kSupportExtremierung, kBlockSupportPoints, 60, h.init_support_extr_components,
              h.fill_support_desc_extremierung, h.fill_support_point_desc);
}

// The envelopes of the solution at hand, when its run left them out.
void make_pending_envelopes() {
  if (!g.envelopes_pending) return;
  g.envelopes_pending = false;
  points_ready();
  ClcTruv_Extremieren();
}

int write_and_process(const char* name, FillPointsFn points, int (*process)(int)) {
  XtrPointDesc desc;
  if (!points || !points(&desc) || !Write_Xtr_File(name, &desc))
    Log_Calc_Message(0, 3, "Fehler beim Schreiben der Nachweisinformationen !!!");
  return process ? process(g.settings.result_file_arg) : 1;
}

int read_point_results(const char* name, FillPointsFn points) {
  XtrPointDesc desc;
  if (points && points(&desc)) Set_Nachweis_Values_Per_Point(desc.values_per_point);
  int ok = 0;
  if (std::FILE* file = Open_Component_File(name, "rb")) {
    ok = Read_Nachweis_Info(file);
    std::fclose(file);
  }
  if (!ok) Log_Calc_Message(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
  return 1;
}

void begin_progress() {
  if (Extr_Run_State().progress_open) return;
  // The progress settings of the runs: zeroed, flag word bits 0 and 1.
  static int progress_settings[16];
  std::memset(progress_settings, 0, sizeof progress_settings);
  progress_settings[0] = 0x3;
  Begin_Extr_Progress(progress_settings);
}

int stage_of(const ResultBlock* block) {
  return static_cast<int16_t>(static_cast<uint32_t>(block->kind) >> 16);
}

struct StageQuery {
  int stage;
  int kind;
  int sub_kind;
  int wanted;  // index of the block sought; -1 counts
  int seen;
  ResultBlock* found;
};

bool matches(const ResultBlock* block, const StageQuery& q) {
  return stage_of(block) == q.stage && (block->kind & 0xFFFF) == q.kind &&
         block->sub_kind == q.sub_kind;
}

int case_view(BeamBlock which, int fall, ResultArray* view) {
  return Get_ResultBlock_Fall(g.blocks[which], fall - 1, view);
}
int minmax_view(BeamBlock which, int fall, ResultArray* view) {
  return Get_ResultBlock_Fall_MinMax(g.blocks[which], fall - 1, view);
}
int point_view(BeamBlock which, int fall, int point, ResultArray* view) {
  return Get_ResultBlock_Point(g.blocks[which], fall - 1, point, view);
}
int minmax_point_view(BeamBlock which, int fall, int point, ResultArray* view) {
  return Get_ResultBlock_Point_MinMax(g.blocks[which], fall - 1, point, view);
}

}  // namespace

int Accept_Always(Nachweis*, int, int) { return 1; }

const Beam_Calc_Settings& Get_Beam_Calc_Settings() { return g.settings; }

void Set_Beam_Wall_Hooks(const BeamWallHooks& hooks) { g.hooks = hooks; }
const BeamWallHooks& Beam_Wall_Hooks() { return g.hooks; }

void Set_Transform_Section_Forces(TransformSectionForcesFn fn) { g.transform = fn; }

int Transform_Section_Forces(const double* from, const double* to, double angle, double* n,
                             double* vy, double* vz, double* mt, double* my, double* mz,
                             double* mw, double warping) {
  if (!g.transform) return 0;
  return g.transform(from, to, angle, n, vy, vz, mt, my, mz, mw, warping);
}

// --- The calculation ----------------------------------------------------------------------

int Run_Beam_Calculation(double length, int divisions, double spacing, int mode) {
  Close_All_Files();
  g.settings = Beam_Calc_Settings{};
  Get_Element_Parameters(&g.settings.params);
  Get_Element_Options(&g.settings.options);
  if (!g.hooks.init_settings || !g.hooks.init_settings(&g.settings)) return 0;
  Truv_Msg_Filename = g.settings.error_list;

  remove_curve_and_xtr_files();
  Clear_Calc_Messages();
  // The check engine's failed steps go to its own list for this run, shown at the end; off
  // again afterwards, so that nothing outside a run writes to it.
  Reset_Nachweis_Error_List();

  int result = 0;
  bool stopped_by_user = false;
  {
    Restart_Point_Guard armed;
    try {
      result = Calc_Beam_System(length, divisions, spacing, mode);
      Close_Calc_Messages();
      Close_Nachweis_Error_List();
      Reset_Nw_Errors();
    } catch (const Calc_Restart& restart) {
      result = 0;
      fatal_cleanup();
      stopped_by_user = restart.value == kCalcRestartByUser;
    }
  }
  remove_xtr_files();
  // The user's stop abandons the whole calculation, not only this analysis.
  if (stopped_by_user) throw Calc_Restart{kCalcRestartByUser};
  return result;
}

int Run_Beam_Calculation_Full(double length, int divisions, double spacing) {
  return Run_Beam_Calculation(length, divisions, spacing, 0);
}

int Setup_Beam_System(double length) {
  Free_Beam_Result_Blocks();
  g.sections_pending = false;
  // A copy of the standard table, valid for the set-up call, with the wall's node condition.
  TruvElementOps ops = Truv_Element_Ops;
  ops.Node_BoundCond = Wall_Node_BoundCond;
  Truv_Extra_Point_Values = g.settings.extra_point_values;
  Setup_Beam_Problem(g.settings.problem_flags, length, &ops);
  ClcTruv_SetLoadNodeTolerance(g.settings.load_node_tolerance);
  Set_Element_Parameters(&g.settings.params);
  Set_Element_Options(&g.settings.options);
  begin_progress();
  Set_Truv_Message_Hook(Write_Solver_Event);
  // The solver list replaces the previous run's file itself (and leaves it when the list
  // comes out the same).
  Open_Solver_List(g.settings.event_mask,
                   std::string(Component_Filename(g.settings.solver_list.c_str())).c_str());
  return 1;
}

int Split_Extra_Points() {
  const int n = g.hooks.get_extra_point_count ? g.hooks.get_extra_point_count() : 0;
  for (int j = 0; j < n; ++j) {
    double x = 0;
    if (g.hooks.get_extra_point && g.hooks.get_extra_point(j, 0, &x, 0, 0)) ClcTruv_SplitAt(x);
  }
  return 1;
}

int Finish_Beam_System(int mode) {
  Close_Solver_List();
  const std::string list = Component_Filename(g.settings.solver_list.c_str());
  if (g.show_solver_list) Show_Solver_List(g.settings.event_mask, list.c_str(), "Berechnung");
  Write_Beam_Results_And_Checks(mode);
  End_Extr_Progress();
  return 1;
}

void Free_Beam_System() {
  ClcTruv_FreeProblem();
  g.sections_pending = false;
  g.last_solution = 0;
  g.envelopes_pending = false;
}

void Set_Beam_Trial_Runs(int on) { g.trial_runs = on != 0; }
void Set_Beam_Solver_List_Shown(int on) { g.show_solver_list = on != 0; }
int Beam_Trial_Runs() { return g.trial_runs ? 1 : 0; }

void Defer_Beam_Wall_Table(int on) { g.defer_wall_table = on != 0; }

int Complete_Beam_Wall_Table() {
  if (!g.wall_table_pending) return 1;
  g.wall_table_pending = false;
  if (!g.last_solution) return 1;
  build_wall_table();
  Resolve_All_ResultBlocks(Cur_Nachweisgruppe);
  return 1;
}

void Set_Beam_Foot_Table(int on) { g.foot_table = on != 0; }

int Complete_Beam_Trial_Runs() {
  g.trial_runs = false;
  g.foot_table = false;
  if (g.foot_table_made && g.last_solution) {
    build_wall_table();
    Resolve_All_ResultBlocks(Cur_Nachweisgruppe);
  }
  if (!g.envelopes_pending || !g.last_solution) return 1;
  make_pending_envelopes();
  build_wall_extr_block();
  build_support_extr_block();
  Resolve_All_ResultBlocks(Cur_Nachweisgruppe);
  return 1;
}

int Calc_Beam_System(double length, int divisions, double spacing, int mode) {
  if ((mode & kBeamChecksAgain) && g.last_solution) {
    // What a run does around the solution, on the one the last run left: its solver list
    // and events stand as they were written, and so do its collective results (made only
    // with a solution). Without a solution the beam is solved anew.
    for (BeamBlock which :
         {kWallLastfall, kWallExtremierung, kSupportLastfall, kSupportExtremierung})
      free_block(which);
    if (!g.trial_runs) make_pending_envelopes();
    begin_progress();
    Finish_Beam_System(mode);
    return g.last_solution;
  }
  g.envelopes_pending = false;
  Setup_Beam_System(length);
  int result = 0;
  const bool defined = g.hooks.define_section && g.hooks.define_section() &&
                       g.hooks.define_springs && g.hooks.define_springs();
  if (defined) {
    Split_Extra_Points();
    Iterate_All_Lastbild(Cur_Einwirkungsgruppe, Define_Lastbild_Loads, nullptr,
                         kLbSumme | kLbStandFor);
    // A run that leaves the wall's table out reads no result point: they wait for the table.
    // A run that makes it at the foot reads that point alone.
    g.points_later = wall_table_deferred(mode) || foot_table_run(mode);
    result = Solve_Beam_System(divisions, spacing);
    g.points_later = false;
  } else {
    ClcTruv_FreeProblem();
  }
  g.last_solution = result;
  Finish_Beam_System(mode);
  return result;
}

int Solve_Beam_System(int divisions, double spacing) {
  const int g_count = Count_All_Lastkollektiv(Cur_Nachweisgruppe, no_collective_check);
  const int ok = Check_System_and_Loadcases(divisions);
  if (ok && g_count > 0) {
    const int allocated = ClcTruv_InitResults(spacing);
    free_block(kWallLastkollektiv);
    free_block(kSupportLastkollektiv);
    hold_block(kWallLastkollektiv,
               Create_ResultBlock(kBlockWallPoints, 3, ClcTruv_GetNumPoints(), 1, 1,
                                  g.settings.wall_components[2], g_count));
    hold_block(kSupportLastkollektiv,
               Create_ResultBlock(kBlockSupportPoints, 3, ClcTruv_GetNumBoundConds(), 1, 1,
                                  g.settings.support_components[2], g_count));
    if (!allocated || !Calc_Lastkollektiv_Results()) return 0;
  }
  if (!ok) return 0;
  const int s = g.points_later ? ClcTruv_Solve_Points_Later(spacing) : ClcTruv_Solve(spacing);
  if (!s) return 0;
  g.sections_pending = ClcTruv_PointResultsPending() != 0;
  if (!g.sections_pending) Calc_Lastkollektiv_Section_Forces();
  g.envelopes_pending = true;
  if (!g.trial_runs) make_pending_envelopes();
  return s;
}

// --- Loads --------------------------------------------------------------------------------

int Define_Lastbild_Loads(Lastbild* picture, int*, void* filter) {
  if (!picture || !picture->table || !picture->record) return 1;
  if (filter) {
    const Lastfall* only = *static_cast<Lastfall* const*>(filter);
    if (only && picture->owner != only) return 1;
  }
  const void* lc = picture->owner;
  const int flags = picture->table->kind_id;  // the wall's tables: 2 a list, 1 a single load
  const int cleared = static_cast<int>(g.settings.cleared_values);
  auto clear_leading = [cleared](double* v) {
    for (int k = 0; k < cleared && k < kValues; ++k) v[k] = 0;
  };
  if (flags & 0x2) {
    int kind = -1;
    double xa = 0, xe = 0;
    if (!g.hooks.get_load_item) return 1;
    for (int i = 0;; ++i) {
      double va[kValues] = {}, ve[kValues] = {}, pa[3] = {}, pe[3] = {};
      if (!g.hooks.get_load_item(picture->record, &kind, &xa, pa, va, &xe, pe, ve, i)) break;
      switch (kind) {
        case 5:
          clear_leading(va);
          clear_leading(ve);
          [[fallthrough]];
        case 0: Add_Line_Load(lc, xa, xe, va, pa, ve, pe); continue;
        case 1: Add_Area_Load(lc, xa, xe, va); continue;
        case 2: Add_Temperature_Load(lc, xa, xe, va, ve); continue;
        case 4: Add_Predeformation_Load(lc, xa, xe, va, pa, ve, pe); continue;
        default: break;
      }
      break;  // any other kind ends the list
    }
  } else if (flags & 0x1) {
    int kind = -1, type = 2;
    double x = 0, point[3] = {}, values[kValues] = {};
    if (!g.hooks.get_point_load ||
        !g.hooks.get_point_load(picture->record, &kind, &x, &type, point, values))
      return 1;
    switch (kind) {
      case 6:
        clear_leading(values);
        [[fallthrough]];
      case 0: Add_Point_Load(lc, x, type, values, point); break;
      case 1: Add_Stuev_Load(lc, x, values, point); break;
      case 4: Add_Stuev_Item_Load(lc, x, type, values, point); break;
      default: break;
    }
  }
  return 1;
}

int Wall_Node_BoundCond(TruvInterval* interval, double* values, double* matrix) {
  const TruvDofTables& dofs = Truv_Dofs();
  const int n = dofs.count;
  if (n > 0) {
    std::memset(values, 0, sizeof(double) * static_cast<std::size_t>(n));
    std::memset(matrix, 0, sizeof(double) * static_cast<std::size_t>(n * n));
  }
  int flags = 0;
  void* object = interval ? interval->bound_cond : nullptr;
  if (n > 0 && object && object != Truv_Point_Spring_Mark() && g.hooks.get_boundcond_values) {
    double v[kValues] = {}, m[kValues * kValues] = {};
    flags = g.hooks.get_boundcond_values(object, v, m);
    for (int i = 0; i < kValues; ++i) {
      const int r = dofs.index[i];
      if (r == kDofUnused) continue;
      if (flags & 0x1) values[r] += v[i];
      if (flags & 0x2)
        for (int j = 0; j < kValues; ++j)
          if (dofs.index[j] != kDofUnused) matrix[r * n + dofs.index[j]] += m[i * kValues + j];
    }
  }
  return Transfer_Node_Condition(interval, flags, values, matrix);
}

// --- Load collectives ---------------------------------------------------------------------

namespace {

struct CollectiveTables {
  ResultTableDesc wall;
  ResultTableDesc support;
};

// The solver reads a collective of the check model through this access for the time of the
// collective phase, and only then: the guard takes it out again on every way out.
class CollectiveAccessGuard {
 public:
  CollectiveAccessGuard() {
    TruvCollectiveAccess access{};
    access.count = [](const LastkollektivGruppe* c) { return Count_GruppenEintrag(c); };
    access.entry = [](const LastkollektivGruppe* c, int i, int* kind, const void** target,
                      double* f1, double* f2) {
      const GruppenEintrag* e = Get_GruppenEintrag(c, i);
      if (!e) return 0;
      *kind = e->kind;
      *target = e->target;
      *f1 = e->factor[0];
      *f2 = e->factor[1];
      return 1;
    };
    access.action_of = [](const void* loadcase) -> const void* {
      return static_cast<const Lastfall*>(loadcase)->owner;
    };
    previous_ = Set_Truv_Collective_Access(&access);
  }
  ~CollectiveAccessGuard() { Set_Truv_Collective_Access(&previous_); }
  CollectiveAccessGuard(const CollectiveAccessGuard&) = delete;
  CollectiveAccessGuard& operator=(const CollectiveAccessGuard&) = delete;

 private:
  TruvCollectiveAccess previous_{};
};

}  // namespace

int Calc_Lastkollektiv_Results() {
  CollectiveTables tables;
  const char* files[2] = {nullptr, nullptr};
  if (!g.hooks.fill_wall_desc_lastkollektiv || !g.hooks.fill_support_desc_lastkollektiv ||
      !g.hooks.fill_wall_desc_lastkollektiv(&tables.wall, &files[0]) ||
      !g.hooks.fill_support_desc_lastkollektiv(&tables.support, &files[1]))
    return 0;
  const CalcProgressHooks& progress = Calc_Progress();
  progress.set_text(0, "Berechnung der Lastkollektivergebnisse");
  progress.set_text(1, "");
  progress.set_text(2, "");
  progress.set_range(0, 0, 0);
  progress.set_range(1, 0, static_cast<float>(tables.wall.rows));
  progress.set_range(2, 0, 0);
  LastkollektivWalk walk;
  walk.callback = Store_Lastkollektiv_Result;
  walk.user = &tables;
  CollectiveAccessGuard access;
  const int ok = Walk_Lastkollektiv_Rows(files, &walk, Cur_Nachweisgruppe, no_collective_check);
  ClcTruv_EndCollectives();
  return ok;
}

int Store_Lastkollektiv_Result(LastkollektivGruppe* collective, void* descriptions) {
  auto* tables = static_cast<CollectiveTables*>(descriptions);
  int answer = 0;
  if (!ClcTruv_SolveCollective(collective)) {
    if (g.hooks.select_lastkollektiv_result) g.hooks.select_lastkollektiv_result(nullptr);
  } else {
    Calc_Lastkollektiv_Section_Forces();
    if (g.hooks.select_lastkollektiv_result) g.hooks.select_lastkollektiv_result(collective);
    const int a = collective->head.number - 1;
    const int id = collective->head.id;
    int wall = 1;
    if (g.blocks[kWallLastkollektiv])
      wall = Set_ResultBlock_Case(g.blocks[kWallLastkollektiv], a, id, nullptr, &tables->wall, a);
    answer = wall;
    if (wall && g.blocks[kSupportLastkollektiv])
      answer = Set_ResultBlock_Case(g.blocks[kSupportLastkollektiv], a, id, nullptr,
                                    &tables->support, a);
  }
  Calc_Progress().reset(1);
  return answer;
}

int Calc_Lastkollektiv_Section_Forces() { return move_section_forces(0); }

// --- Result step --------------------------------------------------------------------------

int Write_Beam_Results_And_Checks(int mode) {
  const BeamWallHooks& h = g.hooks;
  if (wall_table_deferred(mode)) {
    // No block of an earlier solution stands in for it.
    free_block(kWallLastfall);
    g.wall_table_pending = true;
  } else if (foot_table_run(mode)) {
    build_wall_foot_table();
  } else {
    build_wall_table();
  }
  // A trial run of the beam alone leaves its envelopes out, and so their blocks, until
  // Complete_Beam_Trial_Runs; the checks read them.
  if (!(mode & kBeamAlone)) make_pending_envelopes();
  const bool envelopes = !g.envelopes_pending;
  if (envelopes) build_wall_extr_block();
  build_block(kSupportLastfall, kBlockSupportPoints, 2, h.init_support_components,
              h.fill_support_desc_lastfall, h.fill_support_point_desc);
  if (envelopes) build_support_extr_block();

  if (!(mode & kBeamAlone)) {
    points_ready();
    const char* input = g.settings.check_input.c_str();
    const LastfallListe list = solver_lastfaelle();
    Write_Nachweis_Input(input, &list, h.write_input_extra ? h.write_input_extra : nullptr);

    Extr_Callbacks().suppress_output = g.settings.suppress_output;
    int read = 0;
    if (std::FILE* file = Open_Component_File(input, "r")) {
      read = Read_Check_Input_Einwirkungen(file, &Cur_Einwirkungsgruppe);
      std::fclose(file);
    }
    if (!read) Log_Calc_Message(0, 3, "Fehler beim Lesen der Einwirkungen !!!");

    g.settings.first_run = 1;
    g.saved_output_flags = Get_Extr_Output_Flags();
    g.output_flags_saved = true;
    Release_Nachweis_Info();
    Set_Extr_Output_Flags(6);
    Reset_Extr_File_Counters(g.settings.first_run);
    g.settings.first_run = 0;
    write_and_process(kWallFile, h.fill_wall_point_desc, h.process_wall_result_file);

    Release_Nachweis_Info();
    Set_Extr_Output_Flags(0);
    Reset_Extr_File_Counters(g.settings.first_run);
    write_and_process(kSupportFile, h.fill_support_point_desc, h.process_support_result_file);

    Set_Extr_Output_Flags(g.saved_output_flags);
    g.output_flags_saved = false;
    Release_Nachweis_Info();
    Reset_Lastfall_Results();
    Extr_Callbacks().suppress_output = nullptr;
    Restore_Nachweis_Sets(input);
  }
  Resolve_All_ResultBlocks(Cur_Nachweisgruppe);
  return 1;
}

int Read_Wall_Point_Results() {
  return read_point_results(kWallFile, g.hooks.fill_wall_point_desc);
}

int Read_Support_Point_Results() {
  return read_point_results(kSupportFile, g.hooks.fill_support_point_desc);
}

int Reread_Nachweisgruppe(NwDataTypeLookup lookup, int32_t object_kind) {
  return Read_Nachweisgruppe_Input(g.settings.check_input.c_str(), lookup, object_kind);
}

// --- Blocks -------------------------------------------------------------------------------

ResultBlock* Get_Beam_Result_Block(BeamBlock which) {
  return which >= 0 && which < kBeamBlockCount ? g.blocks[which] : nullptr;
}

void Set_Beam_Result_Block(BeamBlock which, ResultBlock* block) {
  if (which < 0 || which >= kBeamBlockCount) return;
  free_block(which);
  hold_block(which, block);
}

unsigned long long Beam_Result_Blocks_Edition() { return g.block_edition; }

void Free_Beam_Result_Blocks() {
  for (int b = 0; b < kBeamBlockCount; ++b) free_block(static_cast<BeamBlock>(b));
  g.wall_table_pending = false;
}

void Keep_Stage_Result_Blocks(int stage) {
  for (ResultBlock*& block : g.blocks) {
    if (block) block->kind += stage * kStageShift;
    block = nullptr;
  }
  ++g.block_edition;
  g.foot_table_made = false;
}

void Delete_Stage_Result_Blocks(int stage) {
  Iterate_ResultBlock(
      [](ResultBlock* block, void* user) {
        return stage_of(block) == *static_cast<int*>(user) ? -1 : 1;
      },
      &stage);
}

int Bind_Stage_Result_Sources(int stage) {
  struct Bind {
    int stage;
    int ok;
  } bind{stage, 1};
  Iterate_ResultBlock(
      [](ResultBlock* block, void* user) {
        auto* b = static_cast<Bind*>(user);
        if (stage_of(block) == b->stage && !Resolve_ResultBlock_Sources(Cur_Nachweisgruppe, block))
          b->ok = 0;
        return 1;
      },
      &bind);
  return bind.ok;
}

int Count_Stage_Result_Blocks(int stage, int kind, int sub_kind) {
  StageQuery q{stage, kind, sub_kind, -1, 0, nullptr};
  Iterate_ResultBlock(
      [](ResultBlock* block, void* user) {
        auto* query = static_cast<StageQuery*>(user);
        if (matches(block, *query)) ++query->seen;
        return 1;
      },
      &q);
  return q.seen;
}

ResultBlock* Find_Stage_Result_Block(int stage, int kind, int sub_kind, int i) {
  if (i < 0) return nullptr;
  StageQuery q{stage, kind, sub_kind, i, 0, nullptr};
  Iterate_ResultBlock(
      [](ResultBlock* block, void* user) {
        auto* query = static_cast<StageQuery*>(user);
        if (!matches(block, *query)) return 1;
        if (query->seen++ < query->wanted) return 1;
        query->found = block;
        return 0;
      },
      &q);
  return q.found;
}

int Get_Wall_Lastfall_Values(int, int fall, int, ResultArray* view) {
  return case_view(kWallLastfall, fall, view);
}
int Get_Support_Lastfall_Values(int, int fall, int, ResultArray* view) {
  return case_view(kSupportLastfall, fall, view);
}
int Get_Wall_Lastkollektiv_Values(int, int fall, int, ResultArray* view) {
  return case_view(kWallLastkollektiv, fall, view);
}
int Get_Support_Lastkollektiv_Values(int, int fall, int, ResultArray* view) {
  return case_view(kSupportLastkollektiv, fall, view);
}
int Get_Wall_Extremierung_Values(int, int fall, int, ResultArray* view) {
  return minmax_view(kWallExtremierung, fall, view);
}
int Get_Support_Extremierung_Values(int, int fall, int, ResultArray* view) {
  return minmax_view(kSupportExtremierung, fall, view);
}
int Get_Wall_Lastfall_Point(int, int fall, int point, int, ResultArray* view) {
  return point_view(kWallLastfall, fall, point, view);
}
int Get_Support_Lastfall_Point(int, int fall, int point, int, ResultArray* view) {
  return point_view(kSupportLastfall, fall, point, view);
}
int Get_Wall_Lastkollektiv_Point(int, int fall, int point, int, ResultArray* view) {
  return point_view(kWallLastkollektiv, fall, point, view);
}
int Get_Support_Lastkollektiv_Point(int, int fall, int point, int, ResultArray* view) {
  return point_view(kSupportLastkollektiv, fall, point, view);
}
int Get_Wall_Extremierung_Point(int, int fall, int point, int, ResultArray* view) {
  return minmax_point_view(kWallExtremierung, fall, point, view);
}
int Get_Support_Extremierung_Point(int, int fall, int point, int, ResultArray* view) {
  return minmax_point_view(kSupportExtremierung, fall, point, view);
}

void Reset_Beam_Driver_State() {
  g.blocks.fill(nullptr);  // the store's reset frees the blocks themselves
  ++g.block_edition;
  g.settings = Beam_Calc_Settings{};
  g.hooks = BeamWallHooks{};
  g.transform = nullptr;
  g.saved_output_flags = 0;
  g.output_flags_saved = false;
  g.last_solution = 0;
  g.trial_runs = false;
  g.envelopes_pending = false;
  g.defer_wall_table = false;
  g.wall_table_pending = false;
  g.points_later = false;
  g.sections_pending = false;
  g.foot_table = false;
  g.foot_table_made = false;
}
