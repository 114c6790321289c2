// Working storage of the earth-pressure calculation: the side copy, its parameters, the
// terrain records parallel to its layers, the load calculation's flags and the rule year.
//
// Owns the one ErddruckArbeitsstand of the process. Every slot of the layer table and of
// the terrain records up to `kapazitaet` is initialised, so releasing walks all of them.
#include "earthpressure/work_state.h"

#include "base/memory.h"

namespace {

ErddruckArbeitsstand state;

double* zeroed_doubles(int n) {
  if (n <= 0) return nullptr;
  return static_cast<double*>(Realloc_Block(nullptr, sizeof(double) * n, 1));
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
  double* block = zeroed_doubles(3 * n_gelaende);
  record->f_abschnitt = block;
  record->z1_abschnitt = block ? block + n_gelaende : nullptr;
  record->z2_abschnitt = block ? block + 2 * n_gelaende : nullptr;
}

void Free_Erddruck_Gelaendewert(ErddruckGelaendewert* record) {
  Free_Block(&record->f_abschnitt);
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
  state.streifen = 0;
  state.bereich = 0;
  state.regeljahr = 0;
}
