// Coefficient table of a wall side in a print list: the layer results with the depth, the
// soil weight, the earth-pressure coefficients and the sources they were taken from, the
// cohesion, the ordinates and the water pressure, closed by the resultant force of the side.
//
// Which columns appear follows the table variant, two switch words and the data:
//
//   variant 0 (and above 8)  W G C KC E V R F   first load case of the active side
//   variant 1                W G D0 E V R F
//   variant 2                W HZ P H E V R F    further load cases of the active side
//   variant 3                WP F                water pressure
//   variant 4, 8             E V R F             check lists, anchor wall of a slip joint
//   variant 5                W G C KC LG LC E V R F   passive side of a soldier-pile wall
//   variant 6                LG and variant 2
//   variant 7                as 4, every ordinate symbol led by the byte 0xA3
//
// (NR row number, Z depth (always), W soil weight, HZ horizontal-load share, T slip-surface
// angle, G coefficients of the soil weight and the minimum-pressure coefficient, C cohesion,
// KC cohesion coefficient, P and H coefficients of surcharges and horizontal loads, LG LC LP
// lengths, E V R horizontal, vertical and resultant ordinates, D D0 inclinations, WP water,
// F the force block.) In the low switch word each group has an on bit and the next higher
// off bit, the on bit winning: 0x1 NR, 0x4 Z, 0x10 W, 0x40 C, 0x100 G, 0x400 KC, 0x1000 P,
// 0x4000 LG, 0x10000 LC, 0x40000 LP, 0x100000 E, 0x400000 V, 0x1000000 R, 0x4000000 WP,
// 0x10000000 F; 0x40000000 adds the explanations of the plain symbols, 0x40000000 or
// 0x80000000 prints the symbol list. In the high word: 0x2 D, 0x8 D0, 0x20 T, and 0x1
// prints the symbol list after the table instead of before it. HZ and H follow the
// variant and the data only.
//
// The table uses the print list's symbol list (emptied, then filled), its footnotes (cleared
// after the table) and its literature register (entries stay for the list's literature
// chapter; a text already registered keeps its number). Owns no state.
#pragma once

#include <cstdio>

#include "earthpressure/earth_side.h"
#include "printlist/table.h"

// Writes the table of the n layer results of one side. seite is the side letter of the
// symbols: '0', 'a'/'A', 'p'/'P' (the passive side: δ printed as -|δ|), anything else an
// empty letter. side gives the share of active pressure (D and D0); params, when given,
// selects the units per metre of wall ("kN/m", forces "kN") through a factor or second
// width above 0. tiefe_offset is subtracted from every printed depth. Each of the n_extra
// extra columns points at two values per result (top, bottom) at its stride; the numeric
// ones are appended with the values of the printed rows. Nothing is written for a null
// file or n below 1.
void Print_Erddruck_Beiwerte(std::FILE* file, int seite, const ErddruckSeite* side,
                             const ErddruckSeitenparameter* params, int n,
                             const ErddruckSchichtErgebnis* results, double tiefe_offset,
                             int n_extra, const OliSpalte* extra, int variante,
                             unsigned schalter_lo, unsigned schalter_hi);

// The same with the columns of the inclination δ (mit_delta) and of the slip-surface angle
// (mit_theta) switched on.
void Print_Erddruck_Beiwerte_Mit_Winkeln(std::FILE* file, int seite, const ErddruckSeite* side,
                                         const ErddruckSeitenparameter* params, int n,
                                         const ErddruckSchichtErgebnis* results,
                                         double tiefe_offset, int n_extra, const OliSpalte* extra,
                                         int variante, unsigned schalter_lo,
                                         unsigned schalter_hi, int mit_delta, int mit_theta);
