// The check-input file "NWIN.TMP" as one beam calculation uses it (written and read back
// on every beam calculation, per stage and per step of the embedment iteration): 500 load
// cases in 10 actions, 20 checks with one extremisation over all load cases and 100
// collectives of 10 entries each; written with the list of all load cases, with and without
// the timber option bit, and read back whole.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "checkengine/check_input.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

constexpr int kActions = 10;
constexpr int kCasesPerAction = 50;
constexpr int kChecks = 20;
constexpr int kCollectives = 100;
constexpr int kEntries = 10;
// A plain check type and the timber types, whose records the option bit writes in their
// timber forms (kmod cases, deflection parts, creep factor).
constexpr int32_t kTypes[] = {409, 121, 122, 123, 221, 222};

struct BenchModel {
  BenchModel() {
    char pattern[] = "/tmp/check_input_benchXXXXXX";
    dir = mkdtemp(pattern) ? pattern : "/tmp";
    Set_Component_Path((dir + "/B").c_str());
    Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    for (int a = 0; a < kActions; ++a) {
      Einwirkung* action = Create_Einwirkung_In(Cur_Einwirkungsgruppe, a == 0 ? 0 : 1,
                                                a == 0 ? 1 : 2, 1, a + 1, a + 1, "Einwirkung",
                                                0, nullptr);
      action->class_word = a % 5;  // load-duration classes permanent to instantaneous
      for (int l = 0; l < kCasesPerAction; ++l) {
        const int id = a * kCasesPerAction + l + 1;
        cases.push_back(Create_Lastfall_In(action, 30, id, id, "Lastfall", 0, nullptr, nullptr));
      }
    }
    Cur_Nachweisgruppe = Create_Nachweisgruppe();
    for (int c = 0; c < kChecks; ++c) {
      const int32_t type = kTypes[c % 6];
      Nachweis* check = Create_Nachweis_In(Cur_Nachweisgruppe, 0, c + 1, c + 1, "Nachweis", type,
                                           Create_NwData(type, 10, 10, nullptr));
      Lastkollektiv* e = Create_Lastkollektiv_In(check, kEntryLastfall, 1, 1, "Extremierung");
      for (Lastfall* lf : cases) Add_Lastkollektiv_Eintrag(e, kEntryLastfall, lf, 0.0, 1.5, 1.0, 1.0);
      for (int k = 0; k < kCollectives; ++k) {
        LastkollektivGruppe* g =
            Create_LastkollektivGruppe_In(check, kEntryLastfall, k + 1, k + 1, "Lastkollektiv");
        for (int n = 0; n < kEntries; ++n)
          Add_GruppenEintrag(g, kEntryLastfall, cases[static_cast<std::size_t>((k * 7 + n * 50) % 500)],
                             1.35, 1.0);
      }
    }
    list.count = static_cast<int32_t>(cases.size());
    list.user = this;
    list.get = [](const LastfallListe* l, int32_t i) {
      return static_cast<BenchModel*>(l->user)->cases[static_cast<std::size_t>(i)];
    };
    list.index = [](const LastfallListe*, const Lastfall* lf) { return lf->head.number - 1; };
  }
  ~BenchModel() {
    Remove_Component_Files("*");
    rmdir(dir.c_str());
  }
  std::string dir;
  std::vector<Lastfall*> cases;
  LastfallListe list{};
};

BenchModel& model() {
  static BenchModel m;
  return m;
}

void BM_Write_Nachweis_Input(benchmark::State& state) {
  BenchModel& m = model();
  const HolzOptionen options{static_cast<unsigned char>(state.range(0)), nullptr};
  for (auto _ : state) {
    if (!Write_Nachweis_Input_Ex("NWIN.TMP", &m.list, nullptr, &options))
      state.SkipWithError("write failed");
    Restore_Nachweis_Sets(nullptr);
  }
}
BENCHMARK(BM_Write_Nachweis_Input)->Arg(0)->Arg(kHolzVarianten)->Unit(benchmark::kMillisecond);

void BM_Read_Check_Input(benchmark::State& state) {
  BenchModel& m = model();
  const HolzOptionen options{static_cast<unsigned char>(state.range(0)), nullptr};
  if (!Write_Nachweis_Input_Ex("NWIN.TMP", &m.list, nullptr, &options)) {
    state.SkipWithError("write failed");
    return;
  }
  for (auto _ : state) {
    std::FILE* file = Open_Component_File("NWIN.TMP", "r");
    Einwirkungsgruppe* actions = nullptr;
    Nachweisgruppe* checks = nullptr;
    if (file == nullptr || !Read_Check_Input(file, &actions, &checks, nullptr)) {
      state.SkipWithError("read failed");
      if (file != nullptr) std::fclose(file);
      break;
    }
    std::fclose(file);
    Free_Nachweisgruppe_With_Data(checks);
    Free_Einwirkungsgruppe(actions);
  }
  Restore_Nachweis_Sets(nullptr);
}
BENCHMARK(BM_Read_Check_Input)->Arg(0)->Arg(kHolzVarianten)->Unit(benchmark::kMillisecond);

}  // namespace
