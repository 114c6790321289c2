// Collected ordinates: the layer results of both wall sides merged into one load diagram
// along the wall, a list of depth rows without gaps or overlaps, each with a linear
// distribution that does not change sign inside the row.
#pragma once

#include "earthpressure/earth_side.h"

// The horizontal collection (rows_h): e_h of the first set minus e_h of the second, with the
// point of action of every row; and the vertical collection (rows_v): e_v of both sets added,
// no point of action. Both are made at once: they share the depths and the walk over the
// records. The rows go into the arrays the caller holds at rows_h and rows_v (blocks from
// Realloc_Block, texts absent, or null; the counts are overwritten): an array with room for
// its new rows takes them in place, another is released and a new one made. No rows give
// count 0 and a null array; the caller releases the arrays with Free_Block.
void Collect_Erddruck_Aktiv_Vertikal(int n1, const ErddruckSchichtErgebnis* first, int n2,
                                     const ErddruckSchichtErgebnis* second, int* n_h,
                                     ErddruckSchichtErgebnis** rows_h, int* n_v,
                                     ErddruckSchichtErgebnis** rows_v);

// Horizontal ordinate of a row list at depth z: the value just above and just below z
// (equal inside a row, different at a jump between rows; 0 outside the rows).
void Get_Erddruck_Ordinate(int n, const ErddruckSchichtErgebnis* rows, double z, double* above,
                           double* below);
