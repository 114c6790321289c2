// Earth-pressure ordinates of a wall side: the layer results of the soil and of every load
// merged into one row per depth interval, with the minimum earth pressure on the active
// side.
#pragma once

#include "earthpressure/earth_side.h"

// Replaces the n results (the caller's array, reallocated; their texts are released) by
// the rows and returns their number. When n_min and results_min are given, the rows in
// which the minimum earth pressure governs go to a new array there (null and 0 when there
// are none). params is passed along for callers that extend the calculation.
int Calc_Erddruck_Seite(int aktiv, const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                        int n, ErddruckSchichtErgebnis** results, int* n_min,
                        ErddruckSchichtErgebnis** results_min);
