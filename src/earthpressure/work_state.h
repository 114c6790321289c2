// Working storage of the earth-pressure calculation in progress.
//
// The calculation of a wall side never changes the caller's side model: it copies the side
// and its parameters into this storage, cuts, lengthens and splits the copy's layers, and
// releases the copy before it returns. One instance per process, so the calculation is
// not re-entrant. Alongside the layers it keeps one terrain record per layer (made by the
// terrain-value calculation), two flags of the load calculation and the rule year.
//
// Invariants: the layer table and, when present, the terrain records have `kapazitaet`
// slots, every one of them initialised; the first seite.n_schichten are in use, and
// terrain record i belongs to layer i.
#pragma once

#include "earthpressure/earth_side.h"

// Terrain values of one layer: effective unit weight and cohesion, cohesion coefficients,
// the influence of sloping ground, and per terrain segment the working values of its
// influence (arrays of n_gelaende doubles, one after the other in the block f_abschnitt
// holds).
struct ErddruckGelaendewert {
  double wichte_wirksam;
  double kohaesion_wirksam;
  double kch;
  double kch0;
  int abschnitt;
  double neigung;
  double faktor;
  double auflast;
  double* f_abschnitt;
  double* z1_abschnitt;
  double* z2_abschnitt;
  double anteil_oben;
  double anteil_unten;
};

// Defaults, with the three per-segment arrays allocated and zeroed (none for n <= 0).
void Init_Erddruck_Gelaendewert(ErddruckGelaendewert* record, int n_gelaende);
void Free_Erddruck_Gelaendewert(ErddruckGelaendewert* record);

struct ErddruckArbeitsstand {
  ErddruckSeite seite;                  // working copy of the side being calculated
  ErddruckSeitenparameter parameter;    // working copy of its parameters
  int kapazitaet;                       // slots of seite.schichten (and gelaendewerte)
  ErddruckGelaendewert* gelaendewerte;  // parallel to the layers, or null
  int streifen;                         // flags of the load calculation
  int bereich;
  int regeljahr;                        // 0, or 2021 for the rules of that year
};

ErddruckArbeitsstand* Get_Erddruck_Arbeitsstand();

// Copies side and parameters into the working storage (each unless it is the working
// copy already), after releasing what the storage held.
void Open_Erddruck_Arbeitsstand(const ErddruckSeite* side, const ErddruckSeitenparameter* params);
// Releases the working side, its parameters and the terrain records.
void Close_Erddruck_Arbeitsstand();
// Close, and the flags and rule year back to 0 (for tests).
void Reset_Erddruck_Arbeitsstand();
