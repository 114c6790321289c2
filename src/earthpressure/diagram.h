// Earth-pressure diagram of the print lists: one figure with a wall line per entry, its
// curves (curve.h) and their symbols, a depth scale with the side's surface, layer
// boundaries and water level, and the footnote when the minimum earth pressure governs.
//
// The layout chooses the ordinate scale to fill the page width (or takes a given one),
// shrinks the spacing in up to five steps or spreads the figure over several page widths
// when the entries need more room, and a continuation draws a diagram that is too wide as
// several figures, each below the previous one.
//
// A vertical diagram (ordinate kind 2) draws its two curves with one sign convention: a
// downward (positive) load right of the entry's wall line, an upward one left of it, each
// value written with its sign in its curve's column; so the passive side's upward loads
// (curve 1) stand left, as the earth resistance does in the horizontal diagrams. The water
// level's mark gets a column of its own between the depth scale and the first entry, and the
// figure with its depth scale and that column is never wider than the page width.
//
// Module state (one set for the program, overwritten by each call; not re-entrant):
//   Erddruck_Diagramm_Rest     index of the last entry that fits the page width, -1 when
//                              none was found; a caller sets -100 to ask for the fit test
//                              of the next call, any other value becomes -1 at its start;
//   Erddruck_Diagramm_Zeilen   page widths the automatic ordinate scale was computed for;
//   Erddruck_Diagramm_Massstab the ordinate scale used, cm per ordinate unit (-1 at first);
//   Erddruck_Diagramm_Breite   total width of the last figure in cm (0 at first).
#pragma once

#include <cstddef>
#include <cstdio>

#include "earthpressure/output.h"

extern int Erddruck_Diagramm_Rest;
extern int Erddruck_Diagramm_Zeilen;
extern double Erddruck_Diagramm_Massstab;
extern double Erddruck_Diagramm_Breite;

// Draws the diagram of n entries into the print list. The options are a copy: the reduced
// spacing stays local. 0: drawn (or n < 1); -1: drawn after the spacing was reduced;
// 1: does not fit, nothing drawn. With no file the layout and the module state are
// computed and nothing is written. The side model (may be null) gives the depth scale.
int Plot_Erddruck_Diagramm(std::FILE* file, ErddruckPlotOptionen options, const ErddruckSeite* side,
                           int n, const ErddruckAusgabe* entries);
// The same; a diagram too wide for the page is drawn in parts at one scale, each part a
// figure below the previous one. The automatic scale is the one found for the whole,
// lowered as far as an entry needs to fit a page width alone (one large curve among many
// small ones), and further, to half of it at most, until the parts take no more rows than
// the page widths it was found for (narrow entries two or more to a row, not one). 1 when a
// single remaining entry is too wide at a given scale, or at any scale (nothing more is
// drawn).
int Plot_Erddruck_Diagramm_Teile(std::FILE* file, ErddruckPlotOptionen options,
                                 const ErddruckSeite* side, int n, const ErddruckAusgabe* entries);
// The layout of Plot_Erddruck_Diagramm without output, for a diagram without a side model
// (no depth scale, so no column of its own for the water level): sets the module state and
// writes the page widths and the ordinate scale where addresses are given. With n < 1 only
// the outputs are written, from the stored values, and the result is 0.
int Calc_Erddruck_Diagramm_Massstab(ErddruckPlotOptionen options, int n,
                                    const ErddruckAusgabe* entries, int* out_rows,
                                    double* out_scale);

double Get_Erddruck_Diagramm_Massstab();
double Get_Erddruck_Diagramm_Breite();

// Formatted text into a buffer of `size` bytes, cut to it and always terminated.
char* Snprintf_Buffer(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void Reset_Erddruck_Diagramm_State();
