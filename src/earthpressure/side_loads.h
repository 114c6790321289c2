// Earth pressure of the loads of a wall side: surface and range loads, and pressures over a
// depth range (water), as layer results that the caller appends to the soil results before
// the ordinate rows are built.
//
// The load calculation works on a copy of the side in the working storage and leaves two
// flags there for the layer routine and the callers: `streifen` (the load acts as a strip)
// and `bereich` (a range load reaching past the wall's foot).
#pragma once

#include "earthpressure/earth_side.h"

int Calc_Erddruck_Last(int aktiv, int j, const ErddruckSeite* side,
                       const ErddruckSeitenparameter* params, ErddruckSchichtErgebnis** results);
int Calc_Erddruck_Tiefenbereich(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                                double z_a, double z_b, double s_1, double s_2,
                                ErddruckSchichtErgebnis** results);

// One part of a load figure over [z_a, z_b] spread over the n working layers; writes one
// record per layer touched at results[count], ... (the caller has room there; each record
// is set to its defaults before it is written)
// and returns the new count. anfangsart 2: the figure starts at the depths of the friction
// and slip lines.
int Calc_Erddruck_Last_Schichten(int aktiv, int verfahren, int art, double z_a, double z_b,
                                 double v_a, double v_b, double h_a, double h_b, double beta_l,
                                 int anfangsart, int n, const ErddruckSchicht* schichten, int count,
                                 ErddruckSchichtErgebnis* results);

int Append_Erddruck_Ergebnisse(int n, ErddruckSchichtErgebnis** results, int m,
                               const ErddruckSchichtErgebnis* neu);
int Append_Erddruck_Ergebnisse_Skaliert(int n, ErddruckSchichtErgebnis** results, int m,
                                        const ErddruckSchichtErgebnis* neu, double f);

double Calc_Streifen_Ersatzbreite(double q, double a, double b);
double Calc_Streifen_Intensitaet(double q, double a, double b);
int Get_Erddruck_Streifen();
int Get_Erddruck_Bereich();
