// One check computed as a check-group run computes it: a layout of 200 points with 18
// components and 9 check values, load-case results of 100 load cases held in memory, and
// either 1000 collectives of 3 to 5 factored load cases each, or one collective group that
// yields the same 1000 collectives and keeps one row per collective. Each with the
// provenance switch off and on, merged into a context of 200 points. The same 1000
// collectives once more through a check type with a node-data callback, which computes the
// check point by point through the node spool (provenance off; the spool's size is
// reported as a counter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "checkengine/nw_calc.h"
#include "base/component_files.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_node.h"
#include "checkengine/nw_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

constexpr int kPoints = 200;
constexpr int kComponents = 18;
constexpr int kCheckValues = 9;
constexpr int kLoadCases = 100;
constexpr int kCollectives = 1000;

std::vector<std::vector<double>> g_results;  // by load-case id - 1

int lastfall_getter(int32_t id, int32_t, void*, ResultArray* view) {
  if (id < 1 || id > kLoadCases) return 0;
  *view = ResultArray{g_results[id - 1].data(), kPoints, kComponents, kComponents, 0, 0};
  return 1;
}

int node_getter(int32_t id, int32_t, int32_t point, void*, ResultArray* view) {
  if (id < 1 || id > kLoadCases) return 0;
  *view = ResultArray{g_results[id - 1].data() + point * kComponents, 1, kComponents, kComponents,
                      0, 0};
  return 1;
}

// A simple utilisation: check value i from components i and i + 9.
void utilisation(const double* state, double* values) {
  for (int i = 0; i < kCheckValues; ++i)
    values[i] = 0.001 * state[i] + 0.002 * state[i + kCheckValues];
}
int state_check(NwData*, int32_t, int32_t, int32_t, const double* state, double* values,
                Lastkollektiv*, ExtrInfoSlot*) {
  utilisation(state, values);
  return 1;
}
int collective_check(NwData*, int32_t, const double* state, double* values, LastkollektivGruppe*,
                     ExtrInfoSlot*) {
  utilisation(state, values);
  return 1;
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
const NwResultLayout kLayout = {{kPoints, nullptr, 0}, nullptr, &kSource, &kOps, nullptr, 0,
                                nullptr};
const NwDataTypeHead* lookup(int32_t) { return &kLayout.head; }

// The check values of every state of a point in one call.
int node_data(NwData*, int32_t, NwNodeTable* table) {
  for (int32_t i = 0; i < table->count; ++i) {
    NwNode& node = table->nodes[i];
    if (!node.flags[0]) continue;
    utilisation(node.state, node.values);
    node.flags[1] = 1;
  }
  return 1;
}
const NwResultSource kNodeSource = {kComponents, nullptr, nullptr, nullptr,
                                    node_getter, nullptr, nullptr, nullptr};
const NwResultOps kNodeOps = {kCheckValues, node_data, nullptr, nullptr, merge, nullptr, nullptr};
const NwResultLayout kNodeLayout = {
    {kPoints, nullptr, 0}, nullptr, &kNodeSource, &kNodeOps, nullptr, 0, nullptr};
const NwDataTypeHead* node_lookup(int32_t) { return &kNodeLayout.head; }

// The collective-group type: the collectives of the first check, one row each.
std::vector<LastkollektivGruppe*> g_members;
int32_t group_count(Extremierung*, const NwTypeDesc*) { return int32_t(g_members.size()); }
LastkollektivGruppe* group_at(Extremierung*, int32_t i, const NwTypeDesc*) { return g_members[i]; }
int32_t group_flags(Extremierung*, const NwTypeDesc*) { return 1; }
const NwTypeDesc kGroupType = {100, nullptr, nullptr, nullptr, nullptr,
                               nullptr, group_count, group_at, group_flags, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

struct Model {
  Einwirkungsgruppe* actions = Create_Einwirkungsgruppe();
  Nachweisgruppe* set = Create_Nachweisgruppe();
  Nachweis* collectives = nullptr;
  Nachweis* group = nullptr;
  Nachweis* node = nullptr;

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
    collectives = Create_Nachweis_In(set, 0, 1, 1, "N", 0, Create_NwData(0, 0, 0, lookup));
    for (int c = 0; c < kCollectives; ++c) {
      LastkollektivGruppe* lk = Create_LastkollektivGruppe_In(collectives, 0, c + 1, c + 1, "K");
      const int terms = 3 + c % 3;
      for (int t = 0; t < terms; ++t)
        Add_GruppenEintrag(lk, kEntryLastfall, cases[(c * 7 + t * 13) % kLoadCases],
                           t == 0 ? 1.35 : 1.5, t < 2 ? 1.0 : 0.7);
      g_members.push_back(lk);
    }
    node = Create_Nachweis_In(set, 0, 3, 3, "N", 0, Create_NwData(0, 0, 0, node_lookup));
    for (int c = 0; c < kCollectives; ++c) {
      LastkollektivGruppe* lk = Create_LastkollektivGruppe_In(node, 0, c + 1, c + 1, "K");
      const LastkollektivGruppe* same = g_members[c];
      for (int t = 0; t < Count_GruppenEintrag(same); ++t) {
        const GruppenEintrag* e = Get_GruppenEintrag(same, t);
        Add_GruppenEintrag(lk, e->kind, e->target, e->factor[0], e->factor[1]);
      }
    }
    group = Create_Nachweis_In(set, 0, 2, 2, "N", 0, Create_NwData(0, 0, 0, lookup));
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    Create_Extremierung_In(group, 0, 1, 1, "G", 100, nullptr);
  }
  ~Model() {
    Free_Nachweisgruppe(set);
    Free_Einwirkungsgruppe(actions);
    g_members.clear();
  }
};

enum class Check { Collectives, Group, NodeData };

void Run(benchmark::State& state, Check which) {
  Model model;
  const int previous = Set_Nachweis_Provenance(int(state.range(0)));
  NachweisGruppe_Result* context = Create_NachweisGruppe_Result(kPoints, kCheckValues);
  for (auto _ : state) {
    context->done = 0;
    Nachweis* check = which == Check::Group      ? model.group
                      : which == Check::NodeData ? model.node
                                                 : model.collectives;
    if (!_Calc_Nachweis_Result(check, context, -1))
      state.SkipWithError("check failed");
    benchmark::DoNotOptimize(context->values);
  }
  Free_NachweisGruppe_Result(context);
  Set_Nachweis_Provenance(previous);
  if (which == Check::NodeData) {
    std::FILE* spool = Open_Component_File("temp.xtr", "rb");
    if (spool && std::fseek(spool, 0, SEEK_END) == 0)
      state.counters["spool_bytes"] = double(std::ftell(spool));
    if (spool) std::fclose(spool);
  }
}

void BM_Collectives(benchmark::State& state) { Run(state, Check::Collectives); }
void BM_CollectiveGroup(benchmark::State& state) { Run(state, Check::Group); }
void BM_CollectivesNodeData(benchmark::State& state) { Run(state, Check::NodeData); }

BENCHMARK(BM_Collectives)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectiveGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectivesNodeData)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
