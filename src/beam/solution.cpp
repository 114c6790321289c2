// The two solutions of the beam problem (all load cases; one load collective), the status
// of the last solution with its report as solver events, and the values at the
// boundary-condition points.
//
// Owns the module-wide status and the hooks of the collective solution. The system and the
// result arrays are the ones allocated before (system.h, results.h); each solution reads
// nrhs from the system.
#include "beam/solution.h"

#include <algorithm>
#include <vector>

#include "beam/array_ops.h"
#include "beam/core.h"
#include "beam/element_results.h"
#include "beam/iteration.h"
#include "beam/load_vectors.h"
#include "beam/loads.h"
#include "beam/results.h"
#include "beam/solver_events.h"
#include "beam/system.h"

TruvCollectiveAccess Truv_Collective_Access{};

TruvCollectiveAccess Set_Truv_Collective_Access(const TruvCollectiveAccess* access) {
  const TruvCollectiveAccess previous = Truv_Collective_Access;
  Truv_Collective_Access = access ? *access : TruvCollectiveAccess{};
  return previous;
}

namespace {

TruvCollectiveStepsHook steps_hook = nullptr;

constexpr int kDefaultCollectiveSteps = 3;
constexpr int kDefineLoadcase = 501;
constexpr int kStepLoadcase = 502;

Truv_Status g_status = Truv_Initial_Status();

const char* kinematic_name(int code) {
  return code >= 0 && code < kTruvCodes && Truv_Kinematic_Names[code] ? Truv_Kinematic_Names[code]
                                                                       : "???";
}

void report_status(const Truv_Status& s) {
  double x;
  int code;
  if (s.flags & kTruvSingular) {
    Truv_Row_Place(s.singular_row, &x, &code);
    ClcTruv_Notify(4, 4, x, kinematic_name(code), s.singular_threshold);
  }
  if (s.flags & kTruvUnstable) {
    Truv_Row_Place(s.unstable_row, &x, &code);
    ClcTruv_Notify(4, 5, x, kinematic_name(code), s.unstable_pivot);
  }
  if (s.flags & kTruvNotConverged) {
    ClcTruv_Notify(4, 6, s.steps_done, s.step_limit);
    for (int g = 0; g < 2; ++g) {
      const Truv_Status_Group& d = s.group[g];
      if (d.deviation > d.limit)
        ClcTruv_Notify(4, 7, g + 1, d.deviation, d.limit, d.x, d.name ? d.name : "???");
    }
  }
}

void reset_springs() {
  const TruvCore& c = Truv_Core();
  if (!c.ops.Spring_Reset) return;
  for (TruvNode* n = c.first; n; n = n->next) {
    int first = 1;
    for (auto& item : n->springs) c.ops.Spring_Reset(item.get(), &first);
  }
}

void begin_step(int k, int nrhs) {
  const TruvCore& c = Truv_Core();
  // The step lays the element cases out anew: the stores still waiting read them first.
  Truv_Store_All_Waiting();
  if (c.ops.Iter_Begin) c.ops.Iter_Begin(k, nrhs);
  if (c.ops.Elem_IterBegin)
    for (TruvNode* n = c.first; n != c.end; n = n->next) c.ops.Elem_IterBegin(&n->interval);
  Clear_System();
}

// Stores the solution in every interval. In the last step possible the result points of an
// interval follow right after it, while the element's cases are at hand (answers true
// then): nothing that comes after the step changes them. A last step whose points wait for
// their reader leaves each interval's store to its first reader (`later`): the trial runs of
// the iterations read the end forces next to the supports and a point or none.
bool store_solution(bool last_step, bool later = false) {
  const TruvCore& c = Truv_Core();
  const TruvSystem& s = Truv_System();
  if (!c.ops.Elem_StoreSolution || s.nrhs <= 0 || s.neq == 0) return false;
  const bool points = last_step && Begin_Point_Results();
  int i = 0, first_point = 0;
  for (TruvNode* n = c.first; n != c.end; n = n->next, ++i) {
    if (later) {
      Truv_Store_Later(&n->interval, i);
      continue;
    }
    Truv_Store_Interval_Solution(&n->interval, i);
    if (points) Compute_Point_Results_Of(first_point, n->point_count);
    first_point += n->point_count;
  }
  return points;
}

// Each load item of a node enters the right-hand side of its load case: done interval by
// interval just before the interval's load vectors, while its element's cases are at hand.
void enter_items(TruvNode* n, int nrhs) {
  const TruvElementOps& ops = Truv_Core().ops;
  auto& loads = n->loads;
  const std::size_t count = loads.size();
  if (ops.Load_Scale == Load_Scale) {
    Load_Scale_Element_Items(loads.data(), count, nrhs);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    // The loads of the items of one interval were made load case by load case, far apart in
    // memory: fetching the next ones ahead hides the wait for them.
    if (k + 4 < count) {
      const TruvLoadItem& ahead = loads[k + 4];
      if (const char* load = reinterpret_cast<const char*>(ahead.load)) {
        __builtin_prefetch(load);
        __builtin_prefetch(load + 64);
        __builtin_prefetch(load + 128);
      }
    }
    TruvLoadItem* item = &loads[k];
    if (item->index >= 0 && item->index < nrhs) ops.Load_Scale(item, item->index, 1.0);
  }
}

// Scales every load item of a load-case index, in list order.
void scale_items(int index, int column, double factor) {
  const TruvElementOps& ops = Truv_Core().ops;
  if (!ops.Load_Scale) return;
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    for (TruvLoadItem& item : n->loads)
      if (item.index == index) ops.Load_Scale(&item, column, factor);
}

// Frees the load items of a reserved load case (temporary loads).
void remove_items(int index) {
  const TruvCore& c = Truv_Core();
  for (TruvNode* n = c.first; n; n = n->next) {
    auto& loads = n->loads;
    for (TruvLoadItem& item : loads)
      if (item.index == index && c.ops.Load_Free) c.ops.Load_Free(&item);
    std::erase_if(loads, [index](const TruvLoadItem& item) { return item.index == index; });
  }
}

// Node forces at the boundary-condition points; `add_actions` puts the point actions into
// the state copy. Only the blocks of those points are read, so only they are filled, and
// only the intervals next to them add their end forces.
template <class AddActions>
void boundary_values(AddActions add_actions) {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = Truv_System();
  if (ClcTruv_GetNumBoundConds() == 0 || s.nrhs <= 0 || s.neq == 0) return;
  Clear_BoundCond_Values();
  const int per_block = s.nc * s.nrhs;
  auto block = [&](double* base, int b) { return base + static_cast<std::size_t>(b) * per_block; };
  int i = 0;
  for (TruvNode* n = c.first; n; n = n->next, ++i) {
    if (!n->interval.bound_cond) continue;
    Copy_Doubles(block(s.rhs, s.node[i]), block(s.state_copy, s.node[i]), per_block);
    Zero_Doubles(block(s.node_forces, s.node[i]), per_block);
    for (auto& action : n->actions)
      if (action->kind == 2) add_actions(*action, block(s.state_copy, s.node[i]));
  }
  if (c.ops.Elem_EndForces) {
    auto next_to_point = [](const TruvNode* n) {
      return n->interval.bound_cond || n->next->interval.bound_cond;
    };
    // The intervals there add to the blocks at both their ends: all start from zero.
    i = 0;
    for (TruvNode* n = c.first; n != c.end; n = n->next, ++i)
      if (next_to_point(n)) {
        Zero_Doubles(block(s.node_forces, s.node[i]), per_block);
        Zero_Doubles(block(s.node_forces, s.node[i + 1]), per_block);
      }
    // The standard element's end forces read the stored end forces alone.
    const bool forces_alone = c.ops.Elem_EndForces == Elem_EndForces;
    i = 0;
    for (TruvNode* n = c.first; n != c.end; n = n->next, ++i)
      if (next_to_point(n)) {
        if (forces_alone)
          Truv_Store_Waiting_Forces(&n->interval);
        else
          Truv_Store_Waiting(&n->interval);
        c.ops.Elem_EndForces(&n->interval, s.nrhs, block(s.node_forces, s.node[i]),
                             block(s.node_forces, s.node[i + 1]), s.nrhs, 1);
      }
  }
  if (!c.ops.Node_Reactions) return;
  i = 0;
  int point = 0;
  for (TruvNode* n = c.first; n; n = n->next, ++i) {
    if (!n->interval.bound_cond) continue;
    int case_stride = 0;
    double* out = Truv_BoundCond_Values(point++, &case_stride);
    c.ops.Node_Reactions(&n->interval, s.nrhs, block(s.state_copy, s.node[i]), s.nrhs, 1,
                         block(s.node_forces, s.node[i]), s.nrhs, 1, out, 1, case_stride);
  }
}

void finish(const Truv_Status& status, bool points_done) {
  g_status = status;
  report_status(status);
  if (!points_done) Compute_Point_Results();
}

// Whether the stores of a last step may wait for their readers: nothing after it reads the
// stored states but the end forces and the result points, which store what they read first,
// and the convergence test, which reads nothing when there is none or when it is the
// element's own outside the iteration modes.
bool stores_wait() {
  const TruvElementOps& ops = Truv_Core().ops;
  return !ops.Elem_Converged || (ops.Elem_Converged == Elem_Converged && Truv_Iter_Mode == 0);
}

void solve_all_loadcases(bool points_later) {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = Truv_System();
  const int nrhs = s.nrhs;
  Truv_Status status = Truv_Initial_Status();
  g_status = status;
  // The waiting stores of an earlier solution are made in the mode they were left in.
  Truv_Store_All_Waiting();
  const int steps = c.ops.Iter_MaxSteps ? c.ops.Iter_MaxSteps(0) : 1;
  ClcTruv_Notify(8, 2, steps, nrhs);
  reset_springs();

  int k = 0;
  bool points_done = false;
  for (; k < steps; ++k) {
    begin_step(k, nrhs);
    Assemble_System();
    Add_Load_Vectors(c.ops.Load_Scale ? enter_items : nullptr);
    Solve_Band_System(&status);
    const bool last = k + 1 == steps;
    points_done = store_solution(last && !points_later, last && points_later && stores_wait());
    if (!c.ops.Elem_Converged) {
      if (c.ops.Iter_End) c.ops.Iter_End();
      break;
    }
    bool converged = true;
    for (TruvNode* n = c.first; n != c.end; n = n->next) {
      Truv_Deviation_Record record{};
      for (auto& g : record.group) g.name = "???";
      if (!c.ops.Elem_Converged(&n->interval, &record)) converged = false;
    }
    if (c.ops.Iter_End) c.ops.Iter_End();
    if (converged) break;
  }
  if (c.ops.Iter_Done) c.ops.Iter_Done(k, steps);
  if (points_later && !points_done) {
    Leave_Point_Results_Pending();
    points_done = true;
  }
  finish(status, points_done);
  boundary_values([&](const TruvPointAction& action, double* node) {
    if (action.index < 0 || action.index >= nrhs) return;
    for (int j = 0; j < s.nc && j < static_cast<int>(action.values.size()); ++j)
      node[j * nrhs + action.index] += action.values[j];
  });
  Compute_SpringCond_Results();
}

// The entries of a collective as the check model gives them.
struct Entry {
  int kind;
  const void* target;
  double factor;
};

std::vector<Entry> entries_of(const LastkollektivGruppe* collective) {
  const TruvCollectiveAccess& a = Truv_Collective_Access;
  std::vector<Entry> entries;
  if (!a.count || !a.entry) return entries;
  const int count = a.count(collective);
  for (int i = 0; i < count; ++i) {
    int kind = 0;
    const void* target = nullptr;
    double f1 = 0, f2 = 0;
    if (!a.entry(collective, i, &kind, &target, &f1, &f2)) continue;
    if (f1 * f2 != 0) entries.push_back({kind, target, f1 * f2});
  }
  return entries;
}

bool belongs_to_action(const void* loadcase, const void* action) {
  const TruvCollectiveAccess& a = Truv_Collective_Access;
  return a.action_of && loadcase && a.action_of(loadcase) == action;
}

void scale_collective(const std::vector<Entry>& entries, const TruvTempLoads& temp) {
  const TruvCore& c = Truv_Core();
  if (!c.ops.Load_Scale) return;
  for (const Entry& e : entries) {
    const int target_index = e.kind == 2 ? ClcTruv_GetLoadcaseIndex(e.target) : -1;
    for (TruvNode* n = c.first; n; n = n->next)
      for (TruvLoadItem& item : n->loads) {
        const bool hit = e.kind == 1   ? belongs_to_action(item.loadcase, e.target)
                         : e.kind == 2 ? target_index >= 0 && item.index == target_index
                                       : false;
        if (hit) c.ops.Load_Scale(&item, 0, e.factor);
      }
  }
  if (temp.define) scale_items(kDefineLoadcase, 0, 1.0);
  if (temp.step) scale_items(kStepLoadcase, 0, 1.0);
}

void take_deviations(Truv_Status& status, bool* converged) {
  const TruvCore& c = Truv_Core();
  for (auto& g : status.group) g = {0, 0, 0, 0, "???"};
  for (TruvNode* n = c.first; n != c.end; n = n->next) {
    Truv_Deviation_Record record{};
    for (auto& g : record.group) g.name = "???";
    if (!c.ops.Elem_Converged(&n->interval, &record)) *converged = false;
    for (int g = 0; g < 2; ++g) {
      const Truv_Deviation_Group& d = record.group[g];
      Truv_Status_Group& s = status.group[g];
      if (d.deviation > s.deviation && d.deviation > s.ratio * d.limit) {
        s.ratio = d.limit != 0 ? d.deviation / d.limit : 0;
        s.deviation = d.deviation;
        s.limit = d.limit;
        s.x = d.x;
        s.name = d.name;
      }
    }
  }
}

int solve_collective(const LastkollektivGruppe* collective, const TruvTempLoads& temp) {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = Truv_System();
  Truv_Status status = Truv_Initial_Status();
  const int limit =
      steps_hook ? steps_hook(collective) : kDefaultCollectiveSteps;
  // The waiting stores of an earlier solution are made in the mode they were left in.
  Truv_Store_All_Waiting();
  if (temp.define) {
    remove_items(kDefineLoadcase);
    if (!temp.define(collective, Truv_Reserved_Loadcase(kDefineLoadcase), temp.user)) return 0;
  }
  const int steps = c.ops.Iter_MaxSteps ? c.ops.Iter_MaxSteps(limit) : limit;
  reset_springs();
  const std::vector<Entry> entries = entries_of(collective);
  int k = 0;
  bool converged = false;
  while (k < steps) {
    if (temp.step) {
      remove_items(kStepLoadcase);
      if (!temp.step(collective, Truv_Reserved_Loadcase(kStepLoadcase), k, temp.user)) return 0;
    }
    begin_step(k, 1);
    scale_collective(entries, temp);
    Assemble_System();
    Add_Load_Vectors(nullptr);
    Solve_Band_System(&status);
    store_solution(false);
    converged = true;
    if (c.ops.Elem_Converged) take_deviations(status, &converged);
    if (c.ops.Iter_End) c.ops.Iter_End();
    if (converged) break;
    ++k;
  }
  if (c.ops.Iter_Done) c.ops.Iter_Done(k, steps);
  if (!converged) status.flags |= kTruvNotConverged;
  status.steps_done = k;
  status.step_limit = steps;
  finish(status, false);
  boundary_values([&](const TruvPointAction& action, double* node) {
    for (const Entry& e : entries) {
      const bool hit = e.kind == 1   ? belongs_to_action(action.loadcase, e.target)
                       : e.kind == 2 ? e.target == action.loadcase
                                     : true;
      if (!hit) continue;
      for (int j = 0; j < s.nc && j < static_cast<int>(action.values.size()); ++j)
        node[j * s.nrhs] += e.factor * action.values[j];
    }
  });
  Compute_SpringCond_Results();
  return 1;
}

}  // namespace

TruvCollectiveStepsHook Set_Truv_Collective_Steps_Hook(TruvCollectiveStepsHook hook) {
  const TruvCollectiveStepsHook previous = steps_hook;
  steps_hook = hook;
  return previous;
}

Truv_Status Truv_Initial_Status() {
  Truv_Status s{};
  s.singular_row = -1;
  s.unstable_row = -1;
  s.step_limit = 100;
  for (auto& g : s.group) g.name = "???";
  return s;
}

namespace {

int solve(double spacing, bool points_later) {
  ClcTruv_Notify(8, 1, spacing, Truv_Core().loadcase_count);
  if (!ClcTruv_PrepareSolve(spacing)) return 0;
  // The spring-condition values are made from the points at the end of the solution.
  solve_all_loadcases(points_later && ClcTruv_GetNumSpringConds() == 0);
  ClcTruv_Notify(8, 3);
  return 1;
}

}  // namespace

int ClcTruv_Solve(double spacing) { return solve(spacing, false); }

int ClcTruv_Solve_Points_Later(double spacing) { return solve(spacing, true); }

int ClcTruv_PrepareSolve(double spacing) {
  if (!ClcTruv_AllocEquations(Truv_Core().loadcase_count)) return 0;
  ClcTruv_AllocPointResults(spacing);
  ClcTruv_AllocBoundCondResults();
  ClcTruv_AllocSpringCondResults();
  return 1;
}

int ClcTruv_CheckAndSolve(int divisions, double spacing) {
  return Check_System_and_Loadcases(divisions) ? ClcTruv_Solve(spacing) : 0;
}

int ClcTruv_SolveCollective(const LastkollektivGruppe* collective) {
  return ClcTruv_SolveCollectiveEx(collective, nullptr);
}

int ClcTruv_SolveCollectiveEx(const LastkollektivGruppe* collective, const TruvTempLoads* temp) {
  g_status = Truv_Initial_Status();
  if (!collective) return 0;
  TruvCore& c = Truv_Core();
  const LastkollektivGruppe* previous = c.current_collective;
  c.current_collective = collective;
  const TruvTempLoads loads = temp ? *temp : TruvTempLoads{};
  int result = 0;
  try {
    result = solve_collective(collective, loads);
  } catch (...) {
    c.current_collective = previous;
    throw;
  }
  c.current_collective = previous;
  if (loads.step) remove_items(kStepLoadcase);
  if (loads.define) remove_items(kDefineLoadcase);
  return result;
}

int ClcTruv_SolveCollectiveAlone(const LastkollektivGruppe* collective, double spacing) {
  TruvCore& c = Truv_Core();
  const LastkollektivGruppe* previous = c.current_collective;
  c.current_collective = collective;
  if (!ClcTruv_InitResults(spacing)) {
    c.current_collective = previous;
    return 0;
  }
  const int result = ClcTruv_SolveCollective(collective);
  c.current_collective = previous;
  return result;
}

void ClcTruv_SetStatus(const Truv_Status* status) {
  g_status = status ? *status : Truv_Initial_Status();
}

int ClcTruv_GetStatus(Truv_Status* status) {
  if (!status) return 0;
  *status = g_status;
  return 1;
}

int ClcTruv_NotifySolved() {
  ClcTruv_Notify(8, 3);
  return 1;
}

int ClcTruv_EndCollectives() { return 1; }

void Reset_Truv_Solution() {
  g_status = Truv_Initial_Status();
  Truv_Collective_Access = TruvCollectiveAccess{};
  steps_hook = nullptr;
  Truv_Free_System();
  Truv_Free_Results();
}
