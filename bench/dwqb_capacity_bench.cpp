// The full calculation of a thin-walled I-section by the outline method followed by both
// capacity sections and the eight capacity searches of section A.
#include <benchmark/benchmark.h>

#include <vector>

#include "sections/dwqb_capacity.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"

namespace {

void i_section() {
  const double pts[6][2] = {{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}};
  for (int k = 0; k < 6; ++k) Dwqb_Add_Node(k + 1, pts[k][0], pts[k][1]);
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 2, 4, 6);
  Dwqb_Add_Line_Uniform(4, 5, 4, 10);
  Dwqb_Add_Line_Uniform(5, 4, 6, 10);
}

void BM_ISectionWithCapacities(benchmark::State& state) {
  std::vector<double> record(kCapacityRecordValues);
  const double key[5] = {24, 21000, 150, 0.01, 0};
  for (auto _ : state) {
    Dwqb_Reset();
    Seko_Import_Done()[0] = 1;
    i_section();
    if (Dwqb_Calc() != 0) state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(Get_Capacity_Values(record.data()));
    benchmark::DoNotOptimize(Get_Capacity_Section_B(key));
  }
  Dwqb_Reset();
}
BENCHMARK(BM_ISectionWithCapacities)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
