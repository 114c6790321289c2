// The check engine's binary files as one beam calculation uses them: "sys2.xtr" for 1000
// result points with one value each and "sys4.xtr" for 10 support points with nine values,
// each written and read back as check information (both happen on every beam calculation,
// per stage and per step of the embedment iteration), and a load-case result file of 500
// load cases of 400 points with 18 values, written whole and read back as one block.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "checkengine/lastfall_file.h"
#include "checkengine/lastfall_results.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/xtr_file.h"

namespace {

// A component "B" in a private directory for the life of the benchmark.
struct BenchComponent {
  BenchComponent() {
    char pattern[] = "/tmp/checkengine_benchXXXXXX";
    dir = mkdtemp(pattern) ? pattern : "/tmp";
    Set_Component_Path((dir + "/B").c_str());
  }
  ~BenchComponent() {
    Remove_Component_Files("*");
    rmdir(dir.c_str());
  }
  std::string dir;
};

void Write_And_Read_Points(benchmark::State& state, const char* suffix, int points, int values) {
  BenchComponent component;
  XtrPointDesc d;
  d.key_capacity = points;
  d.point_count = points;
  d.values_per_point = values;
  d.get_point = [](int i, XtrPointRecord* r) {
    r->key = 0;
    r->values[0] = 0.05 * i;
    return 1;
  };
  Set_Nachweis_Values_Per_Point(values);
  for (auto _ : state) {
    if (!Write_Xtr_File(suffix, &d)) state.SkipWithError("write failed");
    std::FILE* file = Open_Component_File(suffix, "rb");
    if (!file || !Read_Nachweis_Info(file)) state.SkipWithError("read failed");
    if (file) std::fclose(file);
    benchmark::DoNotOptimize(Get_Nachweis_Info().points.count);
    Release_Nachweis_Info();
  }
}

void BM_WallPoints(benchmark::State& state) { Write_And_Read_Points(state, "sys2.xtr", 1000, 1); }
void BM_SupportPoints(benchmark::State& state) { Write_And_Read_Points(state, "sys4.xtr", 10, 9); }

constexpr int kCases = 500, kPoints = 400, kValues = 18;

void BM_LoadcaseFile(benchmark::State& state) {
  BenchComponent component;
  std::vector<double> values(static_cast<std::size_t>(kPoints) * kValues);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = 0.001 * static_cast<double>(i);
  LastfallFileDesc d;
  d.case_slots = kCases;
  d.points = kPoints;
  d.values = kValues;
  d.get_code = [](int r) { return 100000 + r + 1; };
  d.get_point = [&](int, int p) { return values.data() + p * kValues; };
  for (auto _ : state) {
    if (!Write_Lastfall_File("LF.BIN", &d)) state.SkipWithError("write failed");
    LastfallResults record;
    if (!Open_Lastfall_Results_Default("LF.BIN", &record)) state.SkipWithError("open failed");
    record.load_count = kCases;
    if (!Read_Lastfall_Block(0, 0, kPoints, &record, nullptr)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(record.buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * 2LL * kCases * kPoints * kValues * 8);
}

}  // namespace

BENCHMARK(BM_WallPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SupportPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadcaseFile)->Unit(benchmark::kMillisecond);
