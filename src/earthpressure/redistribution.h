// Redistribution of the earth pressure of a side onto standard figures that keep its
// resultant force.
//
// A figure is k points (depth, relative ordinate); the redistributed rows are the k - 1
// intervals between them, their ordinates the relative ones times factor * E / A, with E
// the horizontal (vertical) resultant of the input rows and A the area of the figure.
// Output arrays are new blocks the caller owns (Free_Erddruck_Schichtergebnisse). Owns no
// state.
#pragma once

#include "earthpressure/earth_side.h"

// Distributes the resultants of the n rows onto the figure of k points. Returns k - 1;
// 0 with *out unchanged for k < 1, missing arrays, or a figure of no area (every interval
// of zero height), which could carry no resultant.
int Calc_Umlagerung_Figur(int k, const double* values, const double* depths, double factor,
                          int n, const ErddruckSchichtErgebnis* rows,
                          ErddruckSchichtErgebnis** out);
// The standard figure `art` of the active (aktiv 1) or passive side over the depth range of
// the rows. Active: 1 zero at the top rising to full at mid-depth, 2 and 3 a rectangle,
// any other a triangle growing downward. Passive: 1 a triangle growing downward, 2 eleven
// points with v(k+1) = 1.55 v(k) + 1, 3 none (no rows), any other a triangle with its
// peak at mid-depth. Returns the row count.
int Calc_Erddruck_Umlagerung(int aktiv, int art, int n, const ErddruckSchichtErgebnis* rows,
                             double factor, ErddruckSchichtErgebnis** out);
// The same with the standard factor: 1 on the active side; on the passive side 1 for
// figure 1, 0 for figures 2 and 3, 0.5 for any other.
int Calc_Erddruck_Umlagerung_Standard(int aktiv, int art, int n,
                                      const ErddruckSchichtErgebnis* rows,
                                      ErddruckSchichtErgebnis** out);
