// The combination kernels per load case: 200 result points with 6 components each, one load
// case added into (or enveloped with) a min/max table, with and without provenance; and the
// superposition over whole collectives and extremisations at the same size.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "base/alloc.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/load_model.h"
#include "loads/result_array.h"
#include "loads/superposition.h"

namespace {

constexpr int kRows = 200;
constexpr int kN = 6;

struct Tables {
  Tables()
      : plain(kRows * kN), minmax_src(kRows * 2 * kN * kN), minmax_dst(kRows * 2 * kN * kN) {
    for (int i = 0; i < kRows * kN; ++i) plain[i] = (i % 13) - 6.5;
    for (std::size_t i = 0; i < minmax_src.size(); ++i) minmax_src[i] = double(i % 17) - 8;
    source = {plain.data(), kRows, kN, kN, 0, 0};
    mm_source = {minmax_src.data(), kRows, kN, 2 * kN * kN, 0, kN * kN};
    destination = {minmax_dst.data(), kRows, kN, 2 * kN * kN, 0, kN * kN};
    Set_MinMax_Lastfall(&source, kN, &destination, 0, 1.35, 1.0);
  }
  std::vector<double> plain, minmax_src, minmax_dst;
  ResultArray source{}, mm_source{}, destination{};
};

void BM_Add_MinMax_Lastfall(benchmark::State& state) {
  Tables t;
  for (auto _ : state) {
    Add_MinMax_Lastfall(&t.source, kN, &t.destination, 0, 1.35, 1.0);
    benchmark::DoNotOptimize(t.minmax_dst.data());
  }
}
BENCHMARK(BM_Add_MinMax_Lastfall);

void BM_Envelope_MinMax_MinMax(benchmark::State& state) {
  Tables t;
  for (auto _ : state) {
    Envelope_MinMax_MinMax(&t.mm_source, kN, &t.destination, 0, 1.35, 1.0);
    benchmark::DoNotOptimize(t.minmax_dst.data());
  }
}
BENCHMARK(BM_Envelope_MinMax_MinMax);

void BM_Add_MinMax_Lastfall_Info(benchmark::State& state) {
  Tables t;
  ExtrInfo* pool = Create_ExtrInfo(kRows, kN, 0);
  const ExtrInfoSource d1{kExtrLoadCaseTerm, 1.35f, 1, nullptr}, d2{kExtrLoadCaseTerm, 1, 1, nullptr};
  for (auto _ : state) {
    // A calculation resets its pools per point; here per load case, so chains stay short.
    Reset_ExtrInfo(pool);
    Add_MinMax_Lastfall_Info(&t.source, kN, &t.destination, 0, 1.35, 1.0, &d1, &d2, pool);
  }
  Free_ExtrInfo(pool);
}
BENCHMARK(BM_Add_MinMax_Lastfall_Info);

void BM_Envelope_MinMax_MinMax_Info(benchmark::State& state) {
  Tables t;
  ExtrInfo* source_pool = Create_ExtrInfo(kRows, kN, 0);
  ExtrInfo* pool = Create_ExtrInfo(kRows, kN, 0);
  const ExtrInfoSource term{kExtrLoadCaseTerm, 1, 1, nullptr};
  for (int r = 0; r < kRows; ++r)
    for (int j = 0; j < kN; ++j)
      for (int side = 0; side < 2; ++side)
        Append_ExtrInfo_Source(&term, Get_ExtrInfo_Slot(source_pool, r, j, side));
  for (auto _ : state) {
    Envelope_MinMax_MinMax_Info(&t.mm_source, kN, &t.destination, 0, 1.35, 1.0, source_pool, pool);
    // Alternate the factors so that the envelope keeps replacing (and copying provenance).
    Envelope_MinMax_MinMax_Info(&t.mm_source, kN, &t.destination, 0, -1.5, 0.9, source_pool, pool);
  }
  Free_ExtrInfo(source_pool);
  Free_ExtrInfo(pool);
}
BENCHMARK(BM_Envelope_MinMax_MinMax_Info);

// A load model of 2 permanent and 6 variable actions with 10 load cases each, every load
// case with its own result of 200 points and 6 components.
struct Model {
  Model() {
    actions = Create_Einwirkungsgruppe();
    int id = 0;
    for (int a = 0; a < 8; ++a) {
      const int type = a < 2 ? 0 : 1;
      Einwirkung* action = Create_Einwirkung_In(actions, type, type ? 2 : 1, 0, a + 1, a + 1, "E", 0, nullptr);
      for (int c = 0; c < 10; ++c) {
        ++id;
        Lastfall* l = Create_Lastfall_In(action, type, id, id, "L", 0, nullptr, nullptr);
        std::vector<double>& v = values[l];
        for (int i = 0; i < kRows * kN; ++i) v.push_back(double((i * 7 + id * 13) % 23) - 11);
        cases.push_back(l);
      }
    }
  }
  ~Model() { Free_Einwirkungsgruppe(actions); }
  static int result(Lastfall* lastfall, void* user, ResultArray* out) {
    auto& values = static_cast<Model*>(user)->values;
    auto it = values.find(lastfall);
    if (it == values.end()) return 0;
    *out = {it->second.data(), kRows, kN, kN, 0, 0};
    return 1;
  }
  Einwirkungsgruppe* actions = nullptr;
  std::vector<Lastfall*> cases;
  std::map<const Lastfall*, std::vector<double>> values;
};

// EN 1990 eq. (6.10) over the whole model: each variable action leads once.
void BM_Envelope_Lastkollektiv_Varianten(benchmark::State& state) {
  Model model;
  Lastkollektiv* collective = Create_Lastkollektiv(0, 1, 1, "K");
  for (int a = 0; a < 8; ++a) {
    Einwirkung* action = Get_Einwirkung(model.actions, a);
    if (a < 2) Add_Lastkollektiv_Eintrag(collective, kEntryEinwirkung, action, 1.0, 1.35, 1, 1);
    else Add_Lastkollektiv_Eintrag(collective, kEntryEinwirkung, action, 0, 1.5, 0.7, 1.0);
  }
  MinMaxSuperposition r{0, Model::result, nullptr, &model, ResultArray{nullptr, kRows, kN, 0, 0, 0},
                        state.range(0) ? Create_ExtrInfo(kRows, kN, 0) : nullptr};
  for (auto _ : state) {
    Envelope_Lastkollektiv_Varianten(collective, &r);
    benchmark::DoNotOptimize(r.destination.data);
  }
  Mem_Free(__FILE__, __LINE__, "null", r.destination.data);
  Free_ExtrInfo(r.pool);
  Free_Lastkollektiv(collective);
}
BENCHMARK(BM_Envelope_Lastkollektiv_Varianten)->Arg(0)->Arg(1)->ArgName("pool");

std::vector<LastkollektivGruppe*> bench_groups;

int32_t group_count(Extremierung*, const NwTypeDesc*) { return int32_t(bench_groups.size()); }
LastkollektivGruppe* group_at(Extremierung*, int32_t i, const NwTypeDesc*) {
  return bench_groups[std::size_t(i)];
}
const NwTypeDesc kBenchRule = {900, nullptr, nullptr, nullptr, nullptr, nullptr,
                               group_count, group_at, nullptr, nullptr};

// 1000 generated groups of 20 load cases each, enveloped.
void BM_Superpose_Extremierung(benchmark::State& state) {
  Model model;
  for (int g = 0; g < 1000; ++g) {
    LastkollektivGruppe* group = Create_LastkollektivGruppe(0, g + 1, g + 1, "G");
    for (int e = 0; e < 20; ++e)
      Add_GruppenEintrag(group, kEntryLastfall, model.cases[std::size_t((g * 7 + e * 3) % 80)],
                         e % 3 ? 1.5 : 1.35, e % 2 ? 0.7 : 1.0);
    bench_groups.push_back(group);
  }
  Extremierung* extremisation = Create_Extremierung(0, 1, 1, "E", 900, nullptr);
  extremisation->table = &kBenchRule;
  ExtremierungSuperposition x{0, 0, Model::result, nullptr, nullptr, &model, nullptr, kRows, kN, 0,
                              ResultArray{nullptr, kRows, kN, 0, 0, 0}, nullptr, nullptr,
                              nullptr};
  for (auto _ : state) {
    Superpose_Extremierung(extremisation, &x);
    benchmark::DoNotOptimize(x.destination.data);
  }
  Mem_Free(__FILE__, __LINE__, "null", x.destination.data);
  extremisation->table = nullptr;
  Free_Extremierung(extremisation);
  for (LastkollektivGruppe* group : bench_groups) Free_LastkollektivGruppe(group);
  bench_groups.clear();
}
BENCHMARK(BM_Superpose_Extremierung)->Unit(benchmark::kMillisecond);

}  // namespace
