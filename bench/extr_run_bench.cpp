// One check-group run as the wall makes it, against the same checks computed alone.
// 200 check points (no nodes, no detail numbers), 20 checks of 100 collectives each (3 to 5
// factored load cases of 50 held in memory, 4 components, 2 check values). The run installs
// the library's check-type callbacks, suppresses every output and ends with a run end that
// writes nothing; the checks alone go through Calc_Nachweis_Result with no callbacks. The
// difference is the run's own cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/extr_run.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_calc.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

constexpr int kPoints = 200;
constexpr int kComponents = 4;
constexpr int kCheckValues = 2;
constexpr int kLoadCases = 50;
constexpr int kChecks = 20;
constexpr int kCollectives = 100;

std::vector<std::vector<double>> g_results;  // by load-case id - 1

int lastfall_getter(int32_t id, int32_t, void*, ResultArray* view) {
  if (id < 1 || id > kLoadCases) return 0;
  *view = ResultArray{g_results[id - 1].data(), kPoints, kComponents, kComponents, 0, 0};
  return 1;
}
int state_check(NwData*, int32_t, int32_t, int32_t, const double* state, double* values,
                Lastkollektiv*, ExtrInfoSlot*) {
  values[0] = 0.001 * state[0] + 0.002 * state[1];
  values[1] = 0.003 * state[2] + 0.001 * state[3];
  return 1;
}
int collective_check(NwData* d, int32_t k, const double* state, double* values,
                     LastkollektivGruppe*, ExtrInfoSlot* slot) {
  return state_check(d, k, 0, 0, state, values, nullptr, slot);
}
int merge(int32_t first, NwData*, int32_t, const double* values, double* row, ExtrInfoSlot*,
          ExtrInfo*) {
  for (int i = 0; i < kCheckValues; ++i) row[i] = first ? std::max(row[i], values[i]) : values[i];
  return 1;
}

const NwResultSource kSource = {kComponents, lastfall_getter, nullptr, nullptr, nullptr,
                                nullptr,     nullptr,         nullptr};
const NwResultOps kOps = {kCheckValues, nullptr, state_check, collective_check, merge, nullptr,
                          nullptr};
NwResultLayout g_layout = {{kPoints, nullptr, 0}, nullptr, &kSource, &kOps, nullptr, 0, nullptr};
const NwDataTypeHead* lookup(int32_t) { return &g_layout.head; }

int skip_summary(NachweisGruppe_Result*) { return 1; }

struct Model {
  Einwirkungsgruppe* actions = Create_Einwirkungsgruppe();
  Nachweisgruppe* set = Create_Nachweisgruppe();

  Model() {
    g_results.assign(kLoadCases, std::vector<double>(kPoints * kComponents));
    std::vector<Lastfall*> cases;
    for (int id = 1; id <= kLoadCases; ++id) {
      Einwirkung* action = Create_Einwirkung_In(actions, id % 3 ? 1 : 0, 1, 0, id, id, "E", 0,
                                                nullptr);
      cases.push_back(Create_Lastfall_In(action, 1, id, id, "L", 0, nullptr, nullptr));
      for (int k = 0; k < kPoints * kComponents; ++k)
        g_results[id - 1][k] = ((id * 37 + k * 11) % 201 - 100) * 0.5;
    }
    for (int n = 1; n <= kChecks; ++n) {
      Nachweis* check = Create_Nachweis_In(set, 0, n, n, "N", 0, Create_NwData(0, 0, 0, lookup));
      for (int c = 0; c < kCollectives; ++c) {
        LastkollektivGruppe* lk = Create_LastkollektivGruppe_In(check, 0, c + 1, c + 1, "K");
        for (int t = 0; t < 3 + c % 3; ++t)
          Add_GruppenEintrag(lk, kEntryLastfall, cases[(c * 7 + t * 13 + n) % kLoadCases],
                             t == 0 ? 1.35 : 1.5, t < 2 ? 1.0 : 0.7);
      }
    }
    NachweisInfoDesc d;
    d.key_capacity = kPoints;
    d.point_count = kPoints;
    d.values_per_point = 4;
    d.get_point = [](int i, int* key, int* flags, double* values) {
      *key = 1 + i / 20;
      *flags = 1;
      values[0] = 0.1 * i;
      return 1;
    };
    Build_Nachweis_Info(&d);
  }
  ~Model() {
    Release_Nachweis_Info();
    Free_Nachweisgruppe(set);
    Free_Einwirkungsgruppe(actions);
  }
};

void BM_WallRun(benchmark::State& state) {
  Model model;
  Nachweisgruppe* previous = Cur_Nachweisgruppe;
  Cur_Nachweisgruppe = model.set;
  g_layout.callbacks = &Extr_Default_Nachweis_Ops;
  for (auto _ : state) {
    Reset_Extr_Callbacks();
    Extr_Callbacks().run_end = skip_summary;
    Extr_Callbacks().suppress_output = Suppress_Extr_Output;
    Xtr_Set_Extra_Count(kCheckValues);
    Reset_Extr_File_Counters(1);
    Prepare_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    Finish_NachweisGruppe_Result();
    Reset_Extr_Callbacks();
  }
  g_layout.callbacks = nullptr;
  Cur_Nachweisgruppe = previous;
}

void BM_ChecksAlone(benchmark::State& state) {
  Model model;
  g_layout.callbacks = nullptr;
  for (auto _ : state) {
    NachweisGruppe_Result* context = Create_NachweisGruppe_Result(kPoints, kCheckValues);
    if (!Calc_Nachweis_Result(model.set, context, -1, nullptr, 0))
      state.SkipWithError("check failed");
    benchmark::DoNotOptimize(context->values);
    Free_NachweisGruppe_Result(context);
  }
}

BENCHMARK(BM_WallRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecksAlone)->Unit(benchmark::kMillisecond);

}  // namespace
