// Profile models from library profiles (by the kind letter of a ProfilEintrag) and from the
// plate dimensions of five welded sections, and the replacement of an ellipse by four
// circular arcs. Every model is new and belongs to the caller (Free_ProfilModell); its
// nodes carry the number of lines that meet at them and its extent is left at 0 for the
// analysis. Library values are read as h = 0, b = 1, tw = 2, tf = 3, radii r1..r3 =
// 26..28 (not positive: 0), flange slope 37 and web slope 38 in percent. No module state.
#pragma once

#include "hostlink/profile_library.h"
#include "hostlink/profile_model.h"

// Kinds D, E, F, K, L, R, T, U and Z; null for a null entry, any other kind (round bars,
// kind O, among them) or when memory runs out.
ProfilModell* Create_Profile_Model(const ProfilEintrag* entry);

// Two plates b x t, two webs tw whose mid-lines lie e from the plate edges (on the edges
// when e <= tw/2).
ProfilModell* Create_Plate_Box_Model(double h, double b, double t, double tw, double e);
// Top plate b x c, two webs tw at f from its edges (flush when f <= tw/2), under each web
// a bottom flange d thick and w wide reaching g outwards beyond the web.
ProfilModell* Create_Two_Web_Model(double h, double b, double c, double d, double tw, double f,
                                   double g, double w);
// Top plate b x c, webs tw at f from its edges (flush when f <= tw/2), bottom plate d
// between the webs, which reach g below its mid-line when g > d/2.
ProfilModell* Create_Box_Girder_Model(double h, double b, double c, double d, double tw, double f,
                                      double g);
// Top flange b1 x t1, bottom flange b2 x t2, web tw on the mid-line of the wider flange.
ProfilModell* Create_Welded_I_Model(double h, double b1, double b2, double t1, double t2,
                                    double tw);
ProfilModell* Create_Hollow_Box_Model(double h, double b, double tf, double tw);

// The point (x, r) of the quarter ellipse with semi-axes B along y and A along z where a
// circle through the vertex (B, 0) and one through (0, A) meet tangentially:
// (R1 - dy)(R2 - dz) = x r with dy = B - x, dz = A - r, R1 = (dy^2 + r^2) / (2 dy),
// R2 = (dz^2 + x^2) / (2 dz). Secant steps from 0.8 B and 0.7 B, at most 100, x kept
// inside (0, B). A or B not positive gives all four 0.
void Solve_Ellipse_Arcs(double A, double B, double* x, double* r, double* dy, double* dz);
