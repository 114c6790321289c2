// The beam solver's solution of all load cases, in two benchmarks of 500 load cases each:
// the most the solver's load-case table holds.
//
// BM_SolveAllLoadcases measures the solver core alone: a 20 m beam in 200 elements on three
// supports, with a plain bending element written here (w and phi-y, the cubic textbook
// matrix) and one point load per load case.
// BM_WallExtremieren and BM_WallSuperpose measure what follows every solution of the wall
// beam: the envelope per action and the superposition of the envelopes.
// BM_WallBeam measures the whole element calculation: the wall problem (u, w, phi-y) in 210
// elements with soil bedding, three rigid supports and a linear line load in each load case.
//
// Both measure the steady state, as the embedment search of a wall meets it: the problem
// stands and has been solved once (that first solution lays out every array; its time is
// the counter first_solve_ms). Besides the time per solution, each reports the allocations
// of one steady-state solution per load case, counted by the replacement of malloc below.
// After the runs the program prints the ratio the element calculation is judged by: its CPU
// time per load case over that of the solver core, from the same run (with repetitions, the
// quickest of each: on a shared machine the others met a busier one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/core.h"
#include "beam/extremisation.h"
#include "beam/load_wrappers.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "loads/load_model.h"
#include "printlist/viewer.h"

// The benchmark shows no tables.
const TableFileViewer kNoTables = Set_Table_File_Viewer([](const char*, const char*) { return 1; });

namespace {

constexpr double kLength = 20;
constexpr int kElements = 200;
// Both problems fill the solver's load-case table.
constexpr int kLoadcases = kTruvMaxLoadcases;
constexpr double kEI = 21000;

// Allocations of the program so far (the replacements of malloc at the end count them).
long g_allocations = 0;

// The first solution of a problem that stands (it lays out the arrays), then the
// allocations of a second one per load case: the counters every benchmark reports.
template <class Solve>
void warm_up(benchmark::State& state, Solve solve) {
  const auto start = std::chrono::steady_clock::now();
  solve();
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  const long before = g_allocations;
  solve();
  const long allocations = g_allocations - before;
  state.counters["loadcases"] = kLoadcases;
  state.counters["first_solve_ms"] = first.count();
  state.counters["allocs_per_case"] = static_cast<double>(allocations) / kLoadcases;
}

struct Support {
  double d[2];
};

// The node of each interval, filled once the intervals stand.
std::unordered_map<const TruvInterval*, TruvNode*> g_nodes;

TruvNode* node_of(const TruvInterval* iv) { return g_nodes.at(iv); }

int elem_update(TruvInterval*) { return 1; }
int elem_free(TruvInterval*) { return 1; }
int load_update(TruvLoadItem*) { return 1; }
int load_free(TruvLoadItem*) { return 1; }

// Bending with phi = -w': the textbook matrix for (w_a, phi_a, w_b, phi_b).
int elem_stiffness(TruvInterval* iv, double* K) {
  const double L = iv->xe - iv->xa;
  const double k = kEI / (L * L * L);
  const double m[16] = {12,     -6 * L, -12,   -6 * L, -6 * L, 4 * L * L, 6 * L, 2 * L * L,
                        -12,    6 * L,  12,    6 * L,  -6 * L, 2 * L * L, 6 * L, 4 * L * L};
  for (int i = 0; i < 16; ++i) K[i] = k * m[i];
  return 1;
}

int elem_load_vector(TruvInterval* iv, int l, double* f) {
  int any = 0;
  for (auto& item : node_of(iv)->loads) {
    if (item.index != l) continue;
    f[item.side == 2 ? 2 : 0] += *reinterpret_cast<const double*>(item.load);
    any = 1;
  }
  return any;
}

int node_bound_cond(TruvInterval* iv, double* d, double*) {
  const auto* s = static_cast<const Support*>(iv->bound_cond);
  d[0] = s->d[0];
  d[1] = s->d[1];
  return 1;
}

int store_solution(TruvInterval*, int, const double*, const double*, int, int) { return 1; }

int point_values(TruvInterval*, double, double* out, int nrhs, int, int case_stride) {
  for (int r = 0; r < nrhs; ++r) out[r * case_stride] = 1;
  return 1;
}

struct Problem {
  std::vector<double> loads = std::vector<double>(kLoadcases);
  std::vector<char> cases = std::vector<char>(kLoadcases);
  Support pinned{{-1, 0}};
  char section = 0;

  Problem() {
    static const int codes[] = {2, 4};
    const TruvProblem problem{2, 0, codes, kLength};
    TruvElementOps ops{};
    ops.Elem_Update = elem_update;
    ops.Elem_Free = elem_free;
    ops.Load_Update = load_update;
    ops.Load_Free = load_free;
    ops.Elem_Stiffness = elem_stiffness;
    ops.Elem_LoadVector = elem_load_vector;
    ops.Node_BoundCond = node_bound_cond;
    ops.Elem_StoreSolution = store_solution;
    ops.Elem_PointValues = point_values;
    ClcTruv_DefineProblem(&problem, &ops);
    for (int i = 1; i < kElements; ++i) ClcTruv_SplitAt(i * kLength / kElements);
    ClcTruv_DefineSection_Ex(0, kLength, reinterpret_cast<TruvSection*>(&section));
    for (TruvNode* n = Truv_Core().first; n; n = n->next) g_nodes[&n->interval] = n;
    for (double x : {0.0, kLength / 2, kLength}) ClcTruv_DefineBoundCond(x, &pinned);
    for (int l = 0; l < kLoadcases; ++l) {
      loads[l] = 1 + l % 7;
      const double x = (l % kElements) * kLength / kElements;
      ClcTruv_DefineLoad(&cases[l], 2, 1, x, x, reinterpret_cast<TruvLoad*>(&loads[l]));
    }
  }
  ~Problem() {
    ClcTruv_ResetProblem();
    g_nodes.clear();
  }
};

void BM_SolveAllLoadcases(benchmark::State& state) {
  Problem problem;
  warm_up(state, [] { ClcTruv_Solve(0.1); });
  for (auto _ : state) {
    ClcTruv_Solve(0.1);
    benchmark::DoNotOptimize(ClcTruv_GetLoadcaseResults(&problem.cases.back()));
  }
}
BENCHMARK(BM_SolveAllLoadcases)->Unit(benchmark::kMillisecond);

// E = 2.1e8 kN/m2, A = 100 cm2, Iy = Iz = 10000 cm4.
int wall_material(const TruvSection*, TruvMaterial* m) {
  *m = {1, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}
int wall_profile(const TruvSection*, double, int, double* r) {
  r[kSvArea] = 100;
  r[kSvIy] = 10000;
  r[kSvIz] = 10000;
  return 1;
}

struct WallBeam {
  TruvSectionOps ops{};
  TruvSection section{};
  std::vector<char> cases = std::vector<char>(kLoadcases);

  // The load case of index l is handles[l] when given, else &cases[l].
  explicit WallBeam(const std::vector<const void*>* handles = nullptr) {
    ops.material = wall_material;
    ops.values = wall_profile;
    Init_TruvSection(&section, &ops, nullptr);
    Update_TruvSection(&section);
    Attach_TruvBond(Create_TruvBond(&section, 2), &section);
    BondValues v{};
    v.stiffness = -1;
    for (double t : {0.0, 0.25, 0.5}) {
      v.position = t;
      Add_Bond_Point(&section, 3, &v, nullptr);
    }
    v.position = 0;
    Add_Bond_Point(&section, 1, &v, nullptr);
    // Soil bedding below the excavation level (the lower half of the wall).
    BondValues a{}, b{};
    a.stiffness = b.stiffness = 20000;
    a.position = 0.5;
    Add_Bond_Line(&section, 3, &a, &b, nullptr);
    Setup_Beam_Problem(0x09, kLength, nullptr);
    Define_Section(0, kLength, &section);
    Define_Bond_Springs(0, kLength, &section);
    for (int l = 0; l < kLoadcases; ++l) {
      double qa[11] = {}, qb[11] = {};
      qa[2] = 1 + l % 5;
      qb[2] = 10 + l % 11;
      const double xa = (l % 10) * 0.5;
      Add_Line_Load(handles ? (*handles)[l] : &cases[l], xa, kLength, qa, nullptr, qb, nullptr);
    }
    Check_System_and_Loadcases(kElements);
  }
  ~WallBeam() {
    ClcTruv_ResetProblem();
    Free_TruvSection(&section);
  }
};

void BM_WallBeam(benchmark::State& state) {
  WallBeam wall;
  int elements = 0;
  for (TruvNode* n = Truv_Core().first; n != Truv_Core().end; n = n->next) ++elements;
  state.counters["elements"] = elements;
  warm_up(state, [] { ClcTruv_Solve(0.05 * kLength); });
  for (auto _ : state) {
    ClcTruv_Solve(0.05 * kLength);
    benchmark::DoNotOptimize(ClcTruv_GetLoadcaseResults(&wall.cases.back()));
  }
}
BENCHMARK(BM_WallBeam)->Unit(benchmark::kMillisecond);

// The wall beam's 500 load cases in 10 actions (the first permanent) with the wall
// calculation's 21 additional values per point (27 in all), solved once: the envelope of
// every action, and the superposition of the envelopes after EN 1990 eq. (6.10), both of
// which run after every beam solution.
struct WallActions {
  static constexpr int kActions = 10;
  Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
  std::vector<const void*> handles;
  int saved_extra = Truv_Extra_Point_Values;

  WallActions() {
    Truv_Extra_Point_Values = 21;
    std::vector<Einwirkung*> actions;
    for (int a = 0; a < kActions; ++a)
      actions.push_back(Create_Einwirkung_In(set, a == 0 ? 0 : 1, 1, 0, a + 1, a + 1, "", 0,
                                             nullptr));
    for (int l = 0; l < kLoadcases; ++l)
      handles.push_back(Create_Lastfall_In(actions[l % kActions], 1, l + 1, l + 1, "", 0,
                                           nullptr, nullptr));
  }
  ~WallActions() {
    Free_Einwirkungsgruppe(set);
    Truv_Extra_Point_Values = saved_extra;
  }
};

void report_envelope(benchmark::State& state) {
  double* x;
  double* values;
  int points, count, stride;
  ClcTruv_GetExtrResults(&x, &values, &points, &count, &stride);
  state.counters["points"] = points;
  state.counters["actions"] = count;
  state.counters["values"] = ClcTruv_GetNumPointValues();
  state.counters["loadcases"] = kLoadcases;
}

void BM_WallExtremieren(benchmark::State& state) {
  WallActions actions;
  WallBeam wall(&actions.handles);
  ClcTruv_Solve(0.05 * kLength);
  for (auto _ : state) ClcTruv_Extremieren();
  report_envelope(state);
  ClcTruv_FreeProblem();
}
BENCHMARK(BM_WallExtremieren)->Unit(benchmark::kMillisecond);

void BM_WallSuperpose(benchmark::State& state) {
  WallActions actions;
  WallBeam wall(&actions.handles);
  ClcTruv_Solve(0.05 * kLength);
  ClcTruv_Extremieren();
  for (auto _ : state) ClcTruv_Superpose(1.35, 1.35, 1.5, 0.7);
  report_envelope(state);
  ClcTruv_FreeProblem();
}
BENCHMARK(BM_WallSuperpose)->Unit(benchmark::kMillisecond);

// The console report, keeping the CPU time per load case of every benchmark (steadier than
// the real time on a shared machine) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the library's own report.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto cases = run.counters.find("loadcases");
      // The runs themselves, or their median when only the aggregates are reported.
      const bool take = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
      if (run.error_occurred || !take || cases == run.counters.end()) continue;
      // With repetitions the quickest run counts: the others met a busier machine.
      const double per_case = run.GetAdjustedCPUTime() / cases->second.value;
      const auto [place, first] = per_case_.emplace(run.run_name.function_name, per_case);
      if (!first) place->second = std::min(place->second, per_case);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Both times per load case and their ratio, when both benchmarks ran (times in ms).
  void Print_Ratio() const {
    const auto wall = per_case_.find("BM_WallBeam");
    const auto core = per_case_.find("BM_SolveAllLoadcases");
    if (wall == per_case_.end() || core == per_case_.end() || core->second <= 0) return;
    std::printf("CPU time per load case: BM_SolveAllLoadcases %.2f us, BM_WallBeam %.2f us, "
                "ratio %.1f\n",
                1000 * core->second, 1000 * wall->second, wall->second / core->second);
  }

 private:
  std::map<std::string, double> per_case_;
};

}  // namespace

// Every allocation of the program goes through these: operator new of the C++ library
// allocates with malloc. They count and hand over to the C library's own allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  ++g_allocations;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  ++g_allocations;
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  ++g_allocations;
  return __libc_realloc(block, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  ++g_allocations;
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  ++g_allocations;
  *block = __libc_memalign(alignment, size);
  return *block || size == 0 ? 0 : 12;  // ENOMEM
}
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Print_Ratio();
  benchmark::Shutdown();
  return 0;
}
