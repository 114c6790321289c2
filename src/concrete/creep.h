// Creep coefficient and shrinkage strain of concrete: the formulas of Eurocode 2 (Annex B and
// 3.1.4; codes 4 and 21) and of DIN 1045-1 (every other code).
//
// Units: RH in %, notional size h0 = 2A/u in mm, times in days (t capped at 25550 d, the final
// values), strengths in MN/m², strains in per mille (negative = shortening). Cement classes 0-5:
// "32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R" in the groups S, N, N, R, R, R.
//
// Module state (creep.cpp): the code of the formulas (Set_Kriech_Norm, 1 at start);
// Reset_Creep (tests).
#pragma once

#include <cstdio>

int Set_Kriech_Norm(int code);
double Calc_Beta_cc(int cement, double t);
// φ(t, t0); a print list given receives the computation with its formulas.
double Calc_Kriechzahl(double rh, int cement, double h0, double t0, double t, double fcm,
                       std::FILE* printlist);
// ε_cs(t, ts) in per mille; a print list given receives the Eurocode 2 computation.
double Calc_Schwindmass(double rh, int cement, double h0, double ts, double t, double fcm,
                        double fck, std::FILE* printlist);

void Reset_Creep();
