// The check of the deep slip joint of a wall with five grouted anchors over 50 load
// collectives: 31 slip bodies each, every one sliced and with the earth pressure on its
// substitute wall computed; without a print list, and with a print list and a table file
// (written to /dev/null, so the writers' formatting is measured, not the disk), printing
// every collective (argument 1) or only the governing one (argument 0). The shared variant
// gives every collective the same zero-shear point (a given one, or the foot), so all check
// the same bodies in turn.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "geotech/slip_joint_check.h"
#include "printlist/message_block.h"

namespace {

constexpr int kAnker = 5;
constexpr int kKollektive = 50;

void fill(GleitfugeDaten* d, bool ein_punkt = false) {
  Init_Gleitfuge_Daten(d, 2, 2, kAnker, kKollektive);
  d->norm = 2;
  d->dx[0] = 4.0;
  d->dy[0] = 0.0;
  d->dx[1] = 6.0;
  d->dy[1] = -2.0;
  d->wasserstand = 7.0;
  d->schichten[0] = GleitfugeSchicht{4.0, 18.0, 10.0, 30.0, 0.0, 2.0 / 3.0};
  d->schichten[1] = GleitfugeSchicht{20.0, 19.0, 11.0, 27.5, 5.0, 2.0 / 3.0};
  for (int a = 0; a < kAnker; ++a) {
    GleitfugeAnker& k = d->anker[a];
    k.art = 0;
    k.tiefe_schritt = a == 0 ? 2.0 : 1.0;  // heads at 2, 3, 4, 5, 6 m
    k.abstand = 2.5;
    k.laenge = 18.0 - 2.0 * a;  // the upper anchors reach further
    k.neigung = 15.0;
    k.verankerung_min = 5.0;
    k.laenge_verlust = 0.5;
    k.verpresslaenge = 6.0;
  }
  for (int c = 0; c < kKollektive; ++c) {
    d->tiefe_querkraft_null[c] = ein_punkt ? 10.0 : 10.0 + 0.02 * c;
    d->e_ah[c] = 250.0 + c;
    d->e_av[c] = 60.0;
    d->sicherheit[c] = 1.4;
    for (int a = 0; a < kAnker; ++a) d->ankerkraft_d[c * kAnker + a] = 200.0 + 2.0 * c + a;
    Init_Gleitfuge_Lastkollektiv(&d->kollektive[c], 1, 0);
    // The catalogue's collectives come in runs of four with the same surcharges.
    d->kollektive[c].auflasten[0] = GleitfugeAuflast{0, 2.0, 14.0, 0.0, -2.0, 10.0 + 0.4 * (c / 4)};
  }
}

void BM_DeepSlipJoint(benchmark::State& state) {
  GleitfugeDaten d{};
  fill(&d);
  double ergebnis = 0.0;
  for (auto _ : state) {
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    benchmark::DoNotOptimize(ergebnis);
  }
  const GleitfugeKollektiv* kol = nullptr;
  int koerper = 0;
  for (int c = Get_Gleitfuge_Kollektive(&kol); c-- > 0;)
    for (const Gleitkoerper& k : kol[c].koerper) koerper += k.gueltig;
  state.counters["bodies"] = koerper;
  state.counters["result"] = ergebnis;
  Reset_Gleitfuge_Modul();
  Free_Gleitfuge_Daten(&d);
}
BENCHMARK(BM_DeepSlipJoint)->Unit(benchmark::kMillisecond);

void BM_DeepSlipJointShared(benchmark::State& state) {
  GleitfugeDaten d{};
  fill(&d, true);
  double ergebnis = 0.0;
  for (auto _ : state) {
    Check_Tiefe_Gleitfuge(nullptr, nullptr, 2, 1, &d, &ergebnis);
    benchmark::DoNotOptimize(ergebnis);
  }
  state.counters["result"] = ergebnis;
  Reset_Gleitfuge_Modul();
  Free_Gleitfuge_Daten(&d);
}
BENCHMARK(BM_DeepSlipJointShared)->Unit(benchmark::kMillisecond);

void BM_DeepSlipJointPrinted(benchmark::State& state) {
  GleitfugeDaten d{};
  fill(&d);
  d.alle_kollektive = static_cast<int>(state.range(0));
  std::FILE* liste = std::fopen("/dev/null", "w");
  std::FILE* tabelle = std::fopen("/dev/null", "w");
  double ergebnis = 0.0;
  for (auto _ : state) {
    Oli_Open_Message_Block(2);
    Check_Tiefe_Gleitfuge(liste, tabelle, 2, 1, &d, &ergebnis);
    Oli_Print_Message_Block(2, 0, nullptr);
    benchmark::DoNotOptimize(ergebnis);
  }
  std::fclose(tabelle);
  std::fclose(liste);
  Reset_Gleitfuge_Modul();
  Free_Gleitfuge_Daten(&d);
}
BENCHMARK(BM_DeepSlipJointPrinted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
