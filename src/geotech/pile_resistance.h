// Axial resistance of a single pile from empirical values: the resistance–settlement lines
// of the base, the skin (with negative skin friction from settling soil), their sum for
// compression, the tension line and the torsion line, with their derivation in the print
// list.
//
// The mobilisation settlement of the skin follows DIN 1054:2005-01 annex B (B.2):
// s_sg = 0.5·R_s,k(s_sg)[MN] + 0.5 ≤ 3 cm when the skin values do not change with the
// settlement, else the start of mobilisation 0.5·R_1[MN] ≤ 1 cm; the ultimate settlement
// is s_g = 0.1·D. The tension line is the skin line with its first point at 1.3·s_sg
// instead of s_sg, its resistances times the tension factor where they come from the
// empirical tables.
//
// Units: settlements in m, resistances in kN, rotations in degrees, moments in kNm.
//
// Module state: the lines of the last calculation (Reset_Pfahl_Widerstand empties them).
// Not re-entrant.
#pragma once

#include <cstdio>
#include <vector>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

// One resistance line: abscissa s (or φ for torsion) and ordinate R (or T), ascending in s.
struct PfahlLinie {
  std::vector<double> s;
  std::vector<double> r;
  int count() const { return static_cast<int>(s.size()); }
  double last_r() const { return r.empty() ? 0.0 : r.back(); }
};

enum class PfahlLinienArt { Spitze, Mantel, Gesamt, Zug, Torsion };

// Computes the lines and, with a file, prints their derivation (heading level `level`).
// 0 when a combined line exists; 1 when it has no positive resistance (with a file the
// sentence of the missing line goes into the list and into message block 2, so that the
// silent second run of the check adds no second line); 2 when the input gives no
// resistance at all (a shaft or foot diameter not above 0, a foot not below the head, a
// soil settlement under negative skin friction that cannot be computed): the reason goes
// into the list and into message block 1, and no combined line is computed (a refused
// settlement leaves the base line, computed and printed before it, in place).
int Calc_Pfahlwiderstand_Axial(std::FILE* file, int level, const PfahlEinstellungen* settings,
                               const Pfahl* pile, const Bodenprofil* profile);

// Flags of the rows worth printing of a line of n points: the first and the last row, and
// interior points where the slope changes by more than 5 % of the slope before, the largest
// changes first, each suppressing the points within min_distance of s on both sides; at
// most five flags.
std::vector<int> Select_Kennpunkte(int n, const double* s, const double* r, double min_distance);

// A line of the last calculation.
const PfahlLinie& Get_Pfahl_Linie(PfahlLinienArt art);

// Settlement of the combined line at a load ≥ 0, heave of the tension line at |load| for a
// negative load (straight extrapolation beyond the ends).
double Get_Setzung_bei_Last(double load);
// Last resistance of the tension line (tension non-zero) or of the skin line; 0 when empty.
double Get_Grenzwiderstand(int tension);
// Skin resistance at the settlement the combined line gives for a load ≥ 0; for a negative
// load -min(|load|, last tension resistance), 0 without a tension line.
double Get_Mantelwiderstand_bei_Last(double load);

void Reset_Pfahl_Widerstand();
