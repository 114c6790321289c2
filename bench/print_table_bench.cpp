// The table writer on a result table of the size the stage lists of a large wall are made
// of: 200 rows of a text column and 12 numeric columns (extremes marked, a row of sums,
// a few "n.e." and infinity markers), written to the null device so that only the
// formatting is timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "printlist/table.h"

namespace {

constexpr int kRows = 200;
constexpr int kNumbers = 12;

void BM_ResultTable(benchmark::State& state) {
  std::vector<char> names(kRows * 12);
  for (int r = 0; r < kRows; ++r) std::snprintf(&names[r * 12], 12, "LF %d", r + 1);
  std::vector<double> values(kRows * kNumbers);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kNumbers; ++c)
      values[r * kNumbers + c] = (r % 37 == 5 && c == 3) ? 2e100
                                 : (r % 53 == 7 && c == 8) ? 1e100
                                 : 150.0 * std::sin(0.37 * r + c) * (c + 1);
  std::vector<OliSpalte> columns;
  Oli_Alloc_Spalten(kNumbers + 1, &columns);
  std::snprintf(columns[0].title, sizeof columns[0].title, "Lastfall");
  std::snprintf(columns[0].unit, sizeof columns[0].unit, "TXT");
  columns[0].width = 12;
  columns[0].data = names.data();
  columns[0].stride = 12;
  for (int c = 0; c < kNumbers; ++c) {
    OliSpalte& col = columns[c + 1];
    std::snprintf(col.title, sizeof col.title, "W%d", c + 1);
    std::snprintf(col.unit, sizeof col.unit, "kN/m");
    col.width = 8;
    col.decimals = c % 3 + 1;
    col.data = &values[c];
    col.stride = kNumbers * sizeof(double);
    col.markMode1 = c % 2 ? 3 : 0;
    col.sumFlag = c == 0;
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state)
    OliTabelle(sink, kNumbers + 1, kRows, columns.data(), nullptr, nullptr, 0, 0, nullptr,
               nullptr, 0, nullptr);
  std::fclose(sink);
}
BENCHMARK(BM_ResultTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
