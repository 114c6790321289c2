// Fastener design: the minimum spacings and edge distances of one fastener in one member —
// a1 parallel to the grain, a2 perpendicular to it, a3,t and a3,c to the loaded and the
// unloaded end, a4,t and a4,c to the loaded and the unloaded edge, all in mm — by the
// spacing tables of DIN 1052:2008 (while Holz_NAD_EC5 is null) and of EN 1995-1-1
// Tables 8.2 to 8.7 (with the annex block), with the Kerto-S and Kerto-Q tables of their
// approvals.
//
// The result is a code that names the rule set used, which the fastener design stores
// beside the values: 2 nails EC5, 3 staples EC5, 4 bolts EC5, 5 dowels EC5, 7 to 9 ring, disc
// and toothed-plate dowels EC5, 8 dowels DIN, 9 bolts DIN, 10 nails DIN, 13 staples DIN,
// 18, 20 and 21 ring, disc and toothed-plate dowels DIN; 0 when no spacings are given (the
// values are then not written).
//
// The angle between force and grain is the member's alpha in radians; the formulas take
// |cos α| and |sin α|, the angle ranges of the end distances the angle itself in degrees.
//
// No module state.
#pragma once

struct VmGlied;
struct VmMittel;
struct VmSchraubeFrei;

// Where the values go: a1, a2, a3,t, a3,c, a4,t, a4,c.
inline constexpr int kAbstandWerte = 6;

// The fastener's typ, d and vorgebohrt are read (mittel.d is the connector diameter of ring
// and disc dowels, dBolzen the diameter of their bolt); of the member its category art, its
// density rho and its angle alpha. duebelRegel: bolts and screws above 6.01 mm take the dowel
// rules. nagelRand: nails not predrilled take a4,t = a4,c = 14·d (ρ > 420) or 10·d. theta is
// the angle between a staple's crown and the grain (radians). abstaende (6 values) may be
// null.
int Calc_Mindestabstaende(const VmMittel& mittel, int duebelRegel, int nagelRand,
                          const VmGlied& glied, double dBolzen, double theta, double* abstaende);

// A user-defined screw of type 44 in solid timber or glulam (categories -10, 0 to 3, 17)
// whose zulassungsAbstand is 1 or 2, by the spacing rule of its approval; kennung must be 0.
// 1 when the values were written, else 0 and nothing written.
int Calc_Mindestabstaende_Schraube_Frei(const VmSchraubeFrei& schraube, int kennung,
                                        const VmGlied& glied, double* abstaende);
