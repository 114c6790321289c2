// Warping of the thin-walled section's outline method: the sectorial ordinate ω of the wall
// centre line (twice the area swept by the radius vector from the origin, less the cells'
// circulating flow times ∫ds/t, so that ω stays single-valued round a cell), its integrals,
// and the step from the integrated sums to shear centre, warping constant and the Wagner
// value of warping.
//
// Per line, in its result (dwqb_results.h): ω at the start and end, the reference point of
// its warping values, the torsion flow of its cells, and the values 28 … 34 ∫ω, ∫yω, ∫zω,
// ∫ω², ∫ωy², ∫ωyz, ∫ωz² of its centre-line strip. During _Calc_Part_Warping a node's mark
// bit 0x2000 says its ω is known and work1 holds it; during the warping-flow stage work2
// holds the sectorial static moment gathered at the node.
//
// Owns no state: works on the buffer and value records of Dwqb_Results().
#pragma once

#include <cstdint>

#include "sections/dwqb_results.h"

inline constexpr int32_t kNodeOmegaKnown = 0x2000;
inline constexpr int32_t kShearPlaced = 0x100000;
inline constexpr int kValOmegaExtremes = 16;  // 16, 17: smallest and largest ω about the shear centre
inline constexpr int kValWarpingFlow = 39;    // 39, 40: force components of the warping shear flow
inline constexpr int kValWarpingWork = 44;

// ω of the line at τ.
double Warping_At(const DwqbLine* line, double tau);
// Makes the lines' ω continuous across the nodes of the part, following its shear entries
// from a seed node; reports on the console when not every line could be placed. The
// entries' placed mark (kShearPlaced) lives only during the call.
void _Calc_Part_Warping(DwqbResultGroup* part);

// A constant taken off the ω of lines, and the new reference point of their warping values.
struct WarpingShift {
  double s, y_P, z_P;
};
// Values 28 … 34 of `values` after taking s off ω, with A, ∫y … ∫z² and ∫ω from `basis` (the
// same values before the shift; may be `values` itself).
void Shift_Warping_Sums(double* values, const double* basis, double s);
// Entry visitor (user: WarpingShift): shifts the ω of the entry's line and its integrals.
int Shift_Line_Warping(DwqbShearEntry* entry, void* shift);

// The warping-flow stage's record: the section's and the part's shear centre and warping
// values, the extreme ordinates of the current part, and the totals of the warping shear flow.
struct WarpingFlowRecord {
  ShearCentreValues section, part;
  int32_t started;
  double omega_min, omega_max;
  double f_y, f_z, moment, flow_over_t, flow_squared_over_t;
};
// Entry visitor (user: WarpingFlowRecord): the sectorial static moment along the entry's line,
// started from the sum gathered at the node where the entry starts, and the line's extreme
// ordinates about the section's shear centre. Returns 1.
int Part_Warping_Flows(DwqbShearEntry* entry, void* record);

// sums: the 50 values of a group or line. Shear centre, warping constant, pole-transfer
// products and Wagner value of warping; all 0 for a zero area.
void Shear_Centre_Values(const double* sums, ShearCentreValues* out);
void Group_Shear_Centre(DwqbResultGroup* group, ShearCentreValues* out);
// As Group_Shear_Centre, dropping a warping constant below 1e-6·|A³|; then every node's
// count becomes its degree and its mark and working doubles 0.
void Section_Shear_Centre(DwqbResultGroup* group, ShearCentreValues* out);

// The warping integrals of all lines, made mean-free per part, and the section's shear
// centre. 1.
int Warping_Integral_Stage();
// The warping shear flows of all parts and the section's shear centre again. 1.
int Warping_Flow_Stage();
