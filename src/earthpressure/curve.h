// Earth-pressure curve of one diagram entry: the filled polygons of the layer ordinates
// beside a wall line, their outlines, boundary lines and arrows, the values written in the
// label column, the sign marks, the "M" of rows where the minimum earth pressure governs
// and the lightning symbols of rows without a value.
//
// Everything is written as figure commands into the figure the diagram opened (Oli_File of
// the figure writer). Coordinates are those of that window: x in ordinate units, z the
// depth in m growing downward. s is ordinate units per cm of paper and t metres of depth per
// cm of paper, so a paper length of a cm is a*s along x and a*t along z.
//
// Module state: Mindesterddruck_Markiert, set when an "M" was written and cleared by the
// diagram before each figure, and the marker text Mindesterddruck_Zeichen.
#pragma once

#include "earthpressure/output.h"

// What one curve needs; the diagram fills it from its entry and options.
struct ErddruckKurve {
  const ErddruckAusgabe* entry;  // its four outline-colour overrides are read
  int count;                     // >= 1
  const ErddruckSchichtErgebnis* rows;
  double factor;  // 0 or less at 3 decimals: nothing is drawn
  int decimals;
  int fill_outer, fill_inner, colour_variant;
  double no_value;
  int kind, with_vertical;
  int side;  // 0: curve 1, its values left of the wall line; 1: curve 2, right of it
  // A positive ordinate drawn on the other side of the wall line than the value column
  // (curve 1 of a vertical diagram, see diagram.cpp); else on the column's side.
  bool mirrored;
  bool arrows_inside;  // kind 2: the arrows inside the polygons (both curves of an entry drawn)
  double x_wall;
  double extent;  // the curve's largest scaled ordinate in its direction, >= 0
  double gap;     // room between the extent and the label column, ordinate units
  double h;       // text height in depth units
  double s, t;
  const ErddruckPlotOptionen* options;  // z_start, z_end, orientation
};

// Top and bottom ordinate of a row.
struct ErddruckOrdinaten {
  double oben, unten;
};

// The ordinate pair that a kind draws: 2 vertical, 4 water, 6 cohesion, 7 horizontal less
// cohesion, any other kind horizontal. Inline: the diagram's layout and the curves take it
// for every row of every curve.
inline ErddruckOrdinaten Erddruck_Kurve_Ordinaten(const ErddruckSchichtErgebnis& r, int kind) {
  switch (kind) {
    case 2:
      return {r.e_v_oben, r.e_v_unten};
    case 4:
      return {r.e_w_oben, r.e_w_unten};
    case 6:
      return {r.e_koh_oben, r.e_koh_unten};
    case 7:
      return {r.e_h_oben - r.e_koh_oben, r.e_h_unten - r.e_koh_unten};
    default:
      return {r.e_h_oben, r.e_h_unten};
  }
}
// Whether the vertical pair is drawn (and counted) as a second pair.
inline bool Erddruck_Kurve_Zweites_Paar(int kind, int with_vertical) {
  return with_vertical != 0 || kind == 5;
}

extern int Mindesterddruck_Markiert;
extern const char* const Mindesterddruck_Zeichen;

void Plot_Erddruck_Kurve(const ErddruckKurve& curve);
// One lightning symbol with its tip at (x, z), its body in the half of curve `side`.
void Plot_Blitz_Symbol(int side, double x, double z, double s, double t);

void Reset_Erddruck_Kurve_State();
