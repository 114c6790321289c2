// The combination kernels per load case: 200 result points with 6 components each, one load
// case added into (or enveloped with) a min/max table, with and without provenance.
#include <benchmark/benchmark.h>

#include <vector>

#include "loads/extr_info.h"
#include "loads/result_array.h"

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

}  // namespace
