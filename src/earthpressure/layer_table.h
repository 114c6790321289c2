// Layer-table operations of the calculation in progress, scaling and appending of layer
// results, the equivalent widths of a narrow earth body and the rule year.
//
// Split_ and Teile_ work on the layer table of the working storage (work_state.h) and keep
// the terrain records parallel to it; Calc_Ersatzbreiten reads the working side and
// parameters. The result operations work on the caller's arrays.
#pragma once

#include "earthpressure/earth_side.h"

// Cuts layer i so that it ends z below its own top; 0 without a change when z is not
// inside the layer (3 decimals; a z or thickness that is no number never is), i is no
// layer or the table holds its most layers.
int Split_Erddruck_Schicht(int i, double z);
// Cuts every layer into `teilschichten` equal sub-layers; layers with 0 are dropped.
void Teile_Erddruck_Schichten();

// Scales n results by f / their stored factor (f when none is stored), at most `limit`
// when that is > 0; the load parts stay as they are.
void Scale_Erddruck_Ergebnisse_Grenze(int n, ErddruckSchichtErgebnis* results, double f,
                                      double limit);
// Scales stresses and every ordinate of one result by f.
void Scale_Erddruck_Ergebnis(ErddruckSchichtErgebnis* result, double f);
// Multiplies the top and bottom values of the four ordinate kinds the beam takes from n
// results (horizontal, vertical, water and the water's vertical part) by the factor; the
// stresses and the load parts stay as they are (Scale_Erddruck_Ergebnis scales them too).
void Scale_Erddruck_Ergebnisse(double factor, int n, ErddruckSchichtErgebnis* results);
// The same by `first` and then by `then`, in one walk: every value takes both products in
// that order, as two calls would give it.
void Scale_Erddruck_Ergebnisse(double first, double then, int n, ErddruckSchichtErgebnis* results);
// Room in the array of n results (n > 0, kept) for `total` of them, so that appends up to
// that count take no further room.
void Reserve_Erddruck_Ergebnisse(int n, ErddruckSchichtErgebnis** results, int total);
// Appends copies of m results to the array of n, growing it in place where the allocator
// can (the records may come from the array itself); returns the new count.
int Append_Erddruck_Kopien(int n, ErddruckSchichtErgebnis** results, int m,
                           const ErddruckSchichtErgebnis* neu);

// Equivalent widths of a narrow earth body at depth t for soil weight and cohesion.
void Calc_Ersatzbreiten(double t, double phi, double* b_g, double* b_c);

void Set_Erddruck_Regeljahr(int year);
void Set_Erddruck_Regeljahr_2021();
int Get_Erddruck_Regeljahr();
