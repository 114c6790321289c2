// Working storage of the earth-pressure calculation: the side copy, its parameters, the
// terrain records parallel to its layers, the load calculation's flags and the rule year.
//
// Owns the one ErddruckArbeitsstand of the process. Every slot of the layer table and of
// the terrain records up to `kapazitaet` is initialised, so releasing walks all of them.
// Also owns the spare blocks of released terrain records: every load item of a side makes
// and releases one record per layer, so a released block waits for the next record of the
// same segment count instead of going back to the allocator.
#include "earthpressure/work_state.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/memory.h"
#include "base/check.h"

namespace {

ErddruckArbeitsstand state;

// Spare blocks of 3 * n doubles each; blocks of another segment count are given back when
// the first record of a new count is released. The blocks are the records' own (only
// Init_Erddruck_Gelaendewert makes them and only Free_Erddruck_Gelaendewert releases them),
// so they live outside the tool layer's block count, which a kept block would otherwise
// leave raised after every record is released.
struct Vorrat {
  int n = 0;
  std::vector<std::unique_ptr<double[]>> bloecke;
};
Vorrat vorrat;

constexpr std::size_t kMaxVorrat = 4096;

double* zeroed_doubles(int n) {
  if (n <= 0) return nullptr;
  const std::size_t count = 3 * static_cast<std::size_t>(n);
  if (vorrat.n == n && !vorrat.bloecke.empty()) {
    double* block = vorrat.bloecke.back().release();
    vorrat.bloecke.pop_back();
    std::fill_n(block, count, 0.0);
    return block;
  }
  // Out of memory ends the program as the tool layer's blocks do.
  try {
    return new double[count]();
  } catch (const std::bad_alloc&) {
    Exit_No_Memory();
  }
}

void release_terrain() {
  if (state.gelaendewerte)
    for (int i = 0; i < state.kapazitaet; ++i) Free_Erddruck_Gelaendewert(&state.gelaendewerte[i]);
  Free_Block(&state.gelaendewerte);
}

void release_side() {
  release_terrain();
  Free_Erddruck_Seite_N(&state.seite, state.kapazitaet);
  Init_Erddruck_Seite(&state.seite, 0, 0, 0, nullptr);
  state.kapazitaet = 0;
}

void release_parameters() {
  Free_Erddruck_Seitenparameter(&state.parameter, state.seite.ops);
  Init_Erddruck_Seitenparameter(&state.parameter, nullptr);
}

}  // namespace

void Init_Erddruck_Gelaendewert(ErddruckGelaendewert* record, int n_gelaende) {
  *record = ErddruckGelaendewert{};
  record->abschnitt = -1;
  record->faktor = 1.0;
  record->anteil_oben = 1.0;
  record->anteil_unten = 1.0;
  // The three arrays lie one after the other in one block, which f_abschnitt holds.
  double* block = zeroed_doubles(n_gelaende);
  record->f_abschnitt = block;
  record->z1_abschnitt = block ? block + n_gelaende : nullptr;
  record->z2_abschnitt = block ? block + 2 * n_gelaende : nullptr;
}

void Free_Erddruck_Gelaendewert(ErddruckGelaendewert* record) {
  if (record->f_abschnitt != nullptr) {
    std::unique_ptr<double[]> block(record->f_abschnitt);
    // The second array starts n_gelaende doubles after the first.
    const int n = static_cast<int>(record->z1_abschnitt - record->f_abschnitt);
    TARNO_ASSERT(record->z2_abschnitt - record->z1_abschnitt == n);
    if (n != vorrat.n) {
      vorrat.bloecke.clear();
      vorrat.n = n;
    }
    if (vorrat.bloecke.size() < kMaxVorrat) vorrat.bloecke.push_back(std::move(block));
  }
  record->f_abschnitt = nullptr;
  record->z1_abschnitt = nullptr;
  record->z2_abschnitt = nullptr;
}

ErddruckArbeitsstand* Get_Erddruck_Arbeitsstand() { return &state; }

void Open_Erddruck_Arbeitsstand(const ErddruckSeite* side, const ErddruckSeitenparameter* params) {
  if (params != &state.parameter) release_parameters();
  if (side != &state.seite) {
    release_side();
    Copy_Erddruck_Seite(&state.seite, side);
    state.kapazitaet = state.seite.n_schichten;
  }
  if (params != &state.parameter) {
    Init_Erddruck_Seitenparameter(&state.parameter, state.seite.ops);
    Copy_Erddruck_Seitenparameter(&state.parameter, params, state.seite.ops);
  }
}

void Close_Erddruck_Arbeitsstand() {
  release_parameters();
  release_side();
}

void Reset_Erddruck_Arbeitsstand() {
  Close_Erddruck_Arbeitsstand();
  vorrat.bloecke.clear();
  vorrat.n = 0;
  state.streifen = 0;
  state.bereich = 0;
  state.regeljahr = 0;
}
