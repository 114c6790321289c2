// The sinking check of one pile as the wall program runs it per stage and design check: the
// resistance lines of a bored pile of 0.88 m with negative skin friction (177 points of the
// fine skin line, each a silent skin-friction run) followed by the check, without a print
// list. A third benchmark runs only the 177 skin-friction calls, to show their share.
#include <benchmark/benchmark.h>

#include <vector>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_check.h"
#include "geotech/pile_records.h"
#include "geotech/pile_resistance.h"
#include "geotech/skin_friction.h"
#include "geotech/soil_settlement.h"
#include "base/memory.h"

namespace {

struct Fall {
  Pfahl pile;
  PfahlEinstellungen settings;
  Bodenprofil profile;
  std::vector<PfahlLastkollektiv> items;
  PfahlLastkollektivListe list;
  Fall() {
    Init_Pfahl(1, &pile);
    pile.enlarged_base = 0;
    pile.negative_skin_friction = 1;
    Init_Pfahl_Einstellungen(&settings);
    settings.edition = 2;
    Create_Bodenprofil(&profile);
    Free_Block(&profile.layers);
    profile.count = 2;
    Create_Profilschichten(2, &profile.layers);
    for (int i = 0; i < 2; ++i) {
      Profilschicht& l = profile.layers[i];
      l.thickness = i == 0 ? 6.0 : 24.0;
      l.soil_kind = 0;
      l.gamma = 19.0;
      l.friction_angle = 30.0;
      l.cone_resistance = i == 0 ? 10000.0 : 15000.0;
      l.Em_top = l.Em_bottom = 10000.0;
    }
    profile.surcharge_on = 1;
    profile.surcharge_value = 20.0;
    profile.surcharge_factor = 1.0;
    items.resize(3);
    Init_Pfahl_Lastkollektive(3, items.data());
    items[0].values[1] = 1500.0;
    items[1].values[1] = 2500.0;
    items[2].values[1] = -300.0;
    list = {3, items.data()};
  }
  ~Fall() {
    Free_Pfahl(&pile);
    Free_Pfahl_Einstellungen(&settings);
    Free_Bodenprofil(&profile);
  }
};

void BM_Pfahlwiderstand_und_Nachweis(benchmark::State& state) {
  Fall f;
  for (auto _ : state) {
    Calc_Pfahlwiderstand_Axial(nullptr, 1, &f.settings, &f.pile, &f.profile);
    double mu_u = 0.0, mu_s = 0.0;
    Check_Pfahl_GEO2(nullptr, 1, 1, &f.settings, &f.pile, &f.profile, &f.list, &f.list, &mu_u,
                     &mu_s);
    benchmark::DoNotOptimize(mu_u);
  }
}
BENCHMARK(BM_Pfahlwiderstand_und_Nachweis)->Unit(benchmark::kMillisecond);

void BM_Pfahlwiderstand(benchmark::State& state) {
  Fall f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Calc_Pfahlwiderstand_Axial(nullptr, 1, &f.settings, &f.pile, &f.profile));
  }
  state.counters["points"] = Get_Pfahl_Linie(PfahlLinienArt::Mantel).count();
}
BENCHMARK(BM_Pfahlwiderstand)->Unit(benchmark::kMillisecond);

// The skin-friction runs of the fine line alone: 177 head settlements up to 0.1·D.
void BM_Mantelreibung_177(benchmark::State& state) {
  Fall f;
  const double s0 = Calc_Setzung_Boden(&f.profile, 20.0,
                                       Get_Pfahl_Grenztiefe(&f.pile, &f.profile, 20.0), 0.0);
  for (auto _ : state) {
    for (int j = 0; j < 177; ++j) {
      const double s = j == 0 ? 1e-6 : j * 0.088 / 176.0;
      double r1, r2, e_n, z;
      const bool settled = s >= s0;
      Calc_Mantelreibung(nullptr, 2, &f.pile, &f.profile, settled ? 0.0 : s, settled ? 0.0 : s0, 0,
                         &r1, &r2, &e_n, &z);
      benchmark::DoNotOptimize(r2);
    }
  }
}
BENCHMARK(BM_Mantelreibung_177)->Unit(benchmark::kMillisecond);

}  // namespace
