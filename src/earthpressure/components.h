// The earth pressure of one wall side broken down into its components for a diagram with
// legend, and the figures around it: the governing active pressure per layer, the
// increase from compaction, and the redistribution onto standard figures (redistribution.h).
//
// Module state (one per process, overwritten by each call, released by the reset): the
// breakdown table of ERDDRUCK_AUFTEILUNG diagram entries (curve 2 the active, curve 1 the
// passive side), the mode and the share mu the coefficients are computed with during a
// breakdown, and the rows in which the minimum earth pressure governs that the last
// Calc_Erddruck_Aktiv_Ordinaten with its third argument set kept. The caller's side and
// parameters are never changed: every calculation works on copies. Not re-entrant.
//
// Arrays handed out through `out` by Massgebend, Aktiv_Ordinaten and Verdichtungserddruck
// are new blocks the caller owns (Free_Erddruck_Schichtergebnisse); the breakdown and the
// getters hand out the module's own arrays, valid until the next breakdown or reset.
// "previous" rows (n_vorher, vorher) are rows of an earlier calculation of the side.
#pragma once

#include "earthpressure/breakdown_records.h"
#include "earthpressure/earth_side.h"
#include "earthpressure/output.h"

inline constexpr int ERDDRUCK_AUFTEILUNG = 10;

// Fills the breakdown table for the active (aktiv 1) or passive side (0); the compaction
// and redistribution records may be null. Returns the number of rows of the resultant
// entry 9 and, when there are any, points *out at them.
int Calc_Erddruck_Anteile(int aktiv, int mit_minimum, const ErddruckSeite* side,
                          const ErddruckSeitenparameter* params,
                          const ErddrVerdichtung* verdichtung, const ErddrUmlagerung* umlagerung,
                          ErddruckSchichtErgebnis** out);

// Per soil layer the largest of three active row sets by force: the rows with the
// minimum pressure of a zero minimum (clipped; the previous rows stand for it when given),
// the plain rows, and with `mit_minimum` the minimum earth pressure. Empties the kept
// minimum rows. Returns the row count.
int Calc_Erddruck_Massgebend(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                             int mit_minimum, int n_vorher, const ErddruckSchichtErgebnis* vorher,
                             ErddruckSchichtErgebnis** out);

// The active rows of the side with its minimum earth pressure, from its coefficients or,
// when given, from the previous rows; with `mit_min_zeilen` the rows in which the minimum
// governs are kept in the module. Scaled with the parameters' factor when it is > 0.
int Calc_Erddruck_Aktiv_Ordinaten(const ErddruckSeite* side,
                                  const ErddruckSeitenparameter* params, int mit_min_zeilen,
                                  int n_vorher, const ErddruckSchichtErgebnis* vorher,
                                  ErddruckSchichtErgebnis** out);
// The kept minimum rows: their number, their array in *out (the module's).
int Get_Erddruck_Mindest_Zeilen(ErddruckSchichtErgebnis** out);

// Compaction pressure, its depth and the pressure with at-rest share for the share mu of
// the active pressure; -1 for a value that does not apply.
void Get_Verdichtung_Werte(double mu, const ErddrVerdichtung* record, double* e, double* tiefe,
                           double* e_ruhe);
// Increase of the pressure from compaction: the rows in which the compaction pressure e
// (down to `tiefe`) on the active share and e_ruhe on the at-rest share exceed the earth
// pressure. `verfahren` selects the slip surfaces of the depth search (0 plane). The n rows
// are the previous rows used when the last Aktiv_Ordinaten kept minimum rows.
int Calc_Verdichtungserddruck(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                              double mu, double e, double tiefe, double e_ruhe, int verfahren,
                              int n, const ErddruckSchichtErgebnis* rows,
                              ErddruckSchichtErgebnis** out);

// Count of the active (aktiv != 0) or passive curve of breakdown entry i, its rows in *out
// when there are any; 0 for an index outside the table.
int Get_Erddruck_Aufteilung_Wert(int aktiv, int i, ErddruckSchichtErgebnis** out);
// Breakdown entry i when one of its curves has rows, else null.
const ErddruckAusgabe* Get_Erddruck_Aufteilung_Zeile(int i);

void Reset_Erddruck_Anteile_State();
