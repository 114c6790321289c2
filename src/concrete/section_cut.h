// The part of a concrete cross-section below a horizontal cut: the outline polygon of a
// rectangular, T or I section below the cut with its width and area, and the segment of a
// circular or annular section. Owns no state; plain functions on caller-owned values.
//
// An outline is two parallel arrays x[], y[] with y measured downward from the top edge
// (y = 0); points 0 and 1 are the ends of the top edge. Outline types:
//   type 0:  4 points, a rectangle; bottom edge points 2, 3;
//   type 1: 10 points; side A (descending) points 1..5, bottom edge 5, 6, side B
//           (ascending) points 6..9;
//   type 2: 12 points; side A points 1..6, bottom edge 6, 7, side B points 7..11.
#pragma once

// Room the output of Cut_Umriss_Polygon needs: two crossings and at most 11 outline points.
inline constexpr int kMaxCutPoints = 13;

// The outline of the given type below the cut y = depth into out_x, out_y (room for 13
// points) and the width of the cut into width; returns the number of points written:
//   type 0: 4 (the whole rectangle), or 1 when the depth is zero (the bottom edge points,
//           2 of them) - the width is always x[1] - x[0];
//   types 1, 2: the crossing with side B, the crossing with side A, then the outline
//           points between them down the sides and along the bottom edge; 1 when the cut
//           lies at the level of point 6 (the two bottom edge points, width first minus
//           second) or at the top (points 0 and 1); 0, nothing written, when the cut lies
//           below the bottom edge;
//   any other type: 0, nothing written.
int Cut_Umriss_Polygon(int type, double depth, const double x[], const double y[],
                       double out_x[], double out_y[], double* width);

// Area of the outline below the cut y = depth; 0 for a cut at the top, at the level of
// point 6 or below the bottom edge (types 1, 2), for a depth of zero (type 0) and for any
// other type. An outline without area (doubled area below 1e-5) gives its doubled signed
// area.
double Calc_Umriss_Teilflaeche(int type, double depth, const double x[], const double y[]);

// The segment of a circle of radius r_outer, with a concentric hole of radius r_inner
// (0: none), cut at the depth x from the outer edge: its area, its width (chord) and the
// distance of its centroid from the circle's centre. Result 1; 0 with all three outputs 0
// when x <= 0 or x >= 2 r_outer. The hole's part below the cut is taken off: its segment
// (area, chord and moment) where the cut crosses the hole, the whole hole where the cut
// runs past it.
int Calc_Kreisabschnitt(double r_outer, double r_inner, double x, double* area, double* width,
                        double* centroid);
