// The whole calculation of each example component under examples/ and of the largest wall
// the program takes (bench/grosse_baugrube, made by tools/examples/make_examples.sh): the
// input file read as the program reads it, then the calculation run of the button
// "Berechnung durchführen" (all stages, all checks switched on in the wall, the stage and
// summary lists written) on a copy in a temporary directory, so the walls never change.
// One more run of each wall (the examples before the timings, the large wall after them)
// prints the CPU time of every stage and the shares of the main parts: earth-pressure
// models, beam analyses, print lists and the rest of the check runs.
//
// Run from the source tree's root in a release build, headless, on one core:
//   TARNO_HOME=data WINLIB_HEADLESS=1 taskset -c 7 build/bench/bench_examples
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/libraries.h"
#include "base/calc_parts.h"
#include "base/component_files.h"
#include "component/component.h"
#include "component/input_file.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"
#include "frame/program.h"
#include "loads/load_model.h"
#include "platform/winlib/environment.h"

namespace {

namespace fs = std::filesystem;

struct Wall {
  const char* folder;  // TARNO_EXAMPLES or TARNO_BENCH_WALLS
  const char* name;
};

const Wall kWalls[] = {{TARNO_EXAMPLES, "spundwand_verankert"},
                       {TARNO_EXAMPLES, "traegerbohlwand_eab"},
                       {TARNO_EXAMPLES, "bohrpfahlwand_kragarm"},
                       {TARNO_BENCH_WALLS, "grosse_baugrube"}};

ComponentData record;

// Two runs at the same time must not share their working copies of a wall.
std::string run_suffix() { return "_" + std::to_string(static_cast<long>(getpid())); }

// Copies the example into a fresh directory and reads it as the program's record.
bool load_example(const Wall& wall, const fs::path& work) {
  const std::string name = wall.name;
  const fs::path source = fs::path(wall.folder) / name / (name + ".INP");
  fs::create_directories(work);
  const fs::path copy = work / (name + ".INP");
  std::error_code error;
  fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
  if (error) return false;
  const std::string component = (work / name).string();
  Set_Component_Path(component.c_str());
  CurOb_Set_Component(Get_Component_Path());
  Cur_Component = &record;
  // The reader adds the file's actions to the load structure: a wall read before would
  // otherwise stay in it and multiply the collectives.
  Cur_Einwirkungsgruppe = Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  std::FILE* file = std::fopen(copy.c_str(), "r");
  if (file == nullptr) return false;
  const int failed = Read_Input_File(file, &record);
  std::fclose(file);
  Main_Sheet().Stage_Count = record.stage_count;
  Main_Sheet().Chosen_Stage = 0;
  return failed == 0;
}

void BM_WholeCalculation(benchmark::State& state) {
  const Wall& wall = kWalls[state.range(0)];
  const std::string name = wall.name;
  const fs::path work = fs::temp_directory_path() / ("tarno_bench_" + name + run_suffix());
  if (!load_example(wall, work)) {
    state.SkipWithError(("cannot read the example " + name).c_str());
    return;
  }
  state.SetLabel(name);
  for (auto _ : state) {
    Main_Sheet().Results_Outdated = 1;
    if (Run_Calculation(&record) != 1) {
      state.SkipWithError("the calculation was abandoned");
      break;
    }
  }
  fs::remove_all(work);
}
BENCHMARK(BM_WholeCalculation)->DenseRange(0, std::size(kWalls) - 1)->Unit(benchmark::kMillisecond);

// --- Time per stage and shares of the parts ---------------------------------------------------

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

std::vector<double> stage_seconds;
double summary_seconds = 0.0;
int (*calc_stage)(int, int) = nullptr;
int (*write_summary)(int) = nullptr;

int timed_stage(int stage, int first) {
  const double start = cpu_seconds();
  const int answer = calc_stage(stage, first);
  stage_seconds.push_back(cpu_seconds() - start);
  return answer;
}

int timed_summary(int n) {
  const double start = cpu_seconds();
  const int answer = write_summary(n);
  summary_seconds = cpu_seconds() - start;
  return answer;
}

// One run of the wall with the stages and the parts timed; the table goes to standard output.
void report_parts(const Wall& wall) {
  const fs::path work =
      fs::temp_directory_path() / (std::string("tarno_parts_") + wall.name + run_suffix());
  if (!load_example(wall, work)) return;
  MainSheetServices services = Main_Sheet_Services();
  calc_stage = services.calc_aushub;
  write_summary = services.write_nachweis_summary;
  services.calc_aushub = timed_stage;
  services.write_nachweis_summary = timed_summary;
  Register_Main_Sheet_Services(services);
  stage_seconds.clear();
  summary_seconds = 0.0;
  Reset_Calc_Parts();
  Calc_Parts_Switch(1);
  Main_Sheet().Results_Outdated = 1;
  const double start = cpu_seconds();
  const int done = Run_Calculation(&record);
  const double total = cpu_seconds() - start;
  Calc_Parts_Switch(0);
  services.calc_aushub = calc_stage;
  services.write_nachweis_summary = write_summary;
  Register_Main_Sheet_Services(services);
  fs::remove_all(work);

  std::printf("\n%s: %s, %.3f s CPU\n", wall.name, done == 1 ? "calculated" : "ABANDONED", total);
  std::printf("  stage  CPU s\n");
  for (std::size_t k = 0; k < stage_seconds.size(); ++k)
    std::printf("  %5zu  %6.3f\n", k + 1, stage_seconds[k]);
  std::printf("  summary %6.3f\n", summary_seconds);
  const double earth = Calc_Part_Seconds(kPartEarthPressure);
  const double beam = Calc_Part_Seconds(kPartBeam);
  const double print = Calc_Part_Seconds(kPartPrint);
  const double checks = total - earth - beam - print;
  const auto share = [&](const char* part, double s) {
    std::printf("  %-24s %7.3f s %5.1f %%\n", part, s, total > 0.0 ? 100.0 * s / total : 0.0);
  };
  share("earth-pressure models", earth);
  share("beam analyses", beam);
  share("check runs (the rest)", checks);
  share("print lists", print);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("WINLIB_HEADLESS", "1", 0);
  Register_Libraries();
  // What the main sheet does once before the first calculation.
  if (Main_Sheet_Services().init_nachweis_definitions)
    Main_Sheet_Services().init_nachweis_definitions();
  benchmark::Initialize(&argc, argv);
  // The examples are reported before the large wall is calculated: what the large wall's
  // run leaves for the next one to free would otherwise be booked to the next wall.
  // TARNO_BENCH_WALL=<name> reports that wall alone (a profile of one wall).
  const char* only = std::getenv("TARNO_BENCH_WALL");
  auto wanted = [only](const Wall& w) { return !only || !*only || std::strcmp(only, w.name) == 0; };
  for (std::size_t k = 0; k + 1 < std::size(kWalls); ++k)
    if (wanted(kWalls[k])) report_parts(kWalls[k]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (wanted(kWalls[std::size(kWalls) - 1])) report_parts(kWalls[std::size(kWalls) - 1]);
  return 0;
}
