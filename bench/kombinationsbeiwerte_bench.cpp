// 10,000 combination-factor lookups of check type 455 (GEO-2) against the wall's default
// DIN 1054:2010 set, each with its German ψ request; the German EC1 block is built by the
// first lookup and kept.
#include <benchmark/benchmark.h>

#include "geotech/combination_din1054.h"
#include "geotech/safety_factors.h"

namespace {

void BM_Lookups455(benchmark::State& state) {
  Sicherheitsbeiwerte2010 set;
  Init_Sicherheitsbeiwerte_2010(&set, 1, 1, kSbWallFlags);
  FaktorAnfrage q;
  q.check_type = 455;
  q.design_situation = 2;
  q.action_category = 2;
  q.psi_category = 1;
  double sum = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      double f[4];
      q.action_category = 1 + (i & 1);
      Get_Kombinationsbeiwerte_DIN1054(&q, &set, &f[0], &f[1], &f[2], &f[3]);
      sum += f[0] + f[2];
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Lookups455)->Unit(benchmark::kMicrosecond);

}  // namespace
