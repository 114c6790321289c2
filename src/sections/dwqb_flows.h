// Shear flows of the thin-walled section's outline method: the flows of a line along its
// course, the per-part stages that turn the open flows into the flows of unit shear forces
// and of the St. Venant torsion of the cells (Shear_Part) and the sectorial static moments
// into the warping shear flow (Warping_Flow_Part), and the shear-flow stage of the driver.
//
// A flow along a line is kept as six numbers: its values at τ = −1 and +1 and four deviations
// from the straight line between them at τ = −0.6, −0.2, 0.2, 0.6; between them it is the
// polynomial of degree 5 through the six points. A closed cell's circulating flow is added
// to both end values, which shifts the whole distribution.
//
// Owns no state: works on the buffer and value records of Dwqb_Results() and on the cell
// buffer of dwqb_cells.h. The stage registers Flow_At and Stress_At as the buffer's line
// evaluators, which the walker's samplers use.
#pragma once

#include <algorithm>
#include <cstdint>

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_results.h"

// The 5-point Gauss–Legendre rule of the shear-flow and warping stages, with half the usual
// weights (a sub-interval of length h gets the weights times h).
inline constexpr double kDwqbGaussNode[5] = {0, -0.538469310105683, 0.538469310105683,
                                             -0.906179845938664, 0.906179845938664};
inline constexpr double kDwqbGaussWeight[5] = {0.2844444444444445, 0.239314335249683,
                                               0.239314335249683, 0.1184634425280945,
                                               0.1184634425280945};

// Calls f(τ, w) at the Gauss points of n equal parts of [a, b]; w is the weight per unit of τ.
template <class F>
void Dwqb_Gauss(double a, double b, int n, F&& f) {
  const double h = (b - a) / n;
  for (int j = 0; j < n; ++j) {
    const double middle = a + (j + 0.5) * h;
    for (int i = 0; i < 5; ++i) f(middle + kDwqbGaussNode[i] * h / 2, kDwqbGaussWeight[i] * h);
  }
}

// The number of equal parts of τ a line is integrated on: its course's segments, 1 to 4.
inline int Dwqb_Line_Parts(const DwqbLine* line) {
  return std::clamp(line->course.segments, 1, 4);
}

// The flow of six stored values at τ.
double Dwqb_Flow_Value(const double* flow, double tau);

// v: q1(τ), q2(τ) (unit shear forces along the principal axes, turned by angle, plus the
// section's α for angle kind 1), the torsion flow q_T, the St. Venant factor of a unit torque
// and 1/t(τ); scaled: the three flows divided by t. 1, or 0 for a line without result. The
// caller clears v.
int Flow_At(const DwqbLine* line, double* v, double tau, int angle_kind, double angle,
            int scaled);
// v: the warping ordinate at τ about the pole (y, z) moved by the centroid (reference kind 1)
// or the shear centre (kind 2), the pole, the warping shear flow q_w and 1/t(τ); normalised:
// the ordinate about the shear centre divided by I_ω and q_w divided by t. 1, or 0 for a line
// without result. The caller clears v.
int Stress_At(const DwqbLine* line, int reference_kind, double* v, double tau, double y, double z,
              int normalised);

// The record of the warping-flow stage (dwqb_warping.h) that Warping_Flow_Part reads and adds
// to.
struct WarpingFlowRecord;
// Part-end visitor (user: WarpingFlowRecord): the part's warping shear flows, their cell
// corrections and resultants. Returns 1.
int Warping_Flow_Part(DwqbResultGroup* part, void* record);

// The record of the shear-flow stage: the section's and the current part's section values
// (the part's moments taken about the section's centroid) and the totals.
struct ShearFlowRecord {
  OutlineValues section, part;
  double flows[4];    // ∫q1 dy, ∫q2 dy, ∫q1 dz, ∫q2 dz
  double squares[3];  // ∫q1²/t, ∫q1·q2/t, ∫q2²/t ds
  double torsion;     // moment of the cells' torsion flows about the origin
  int32_t cells;
};
// Part-end visitor (user: ShearFlowRecord): the flows of unit shear forces along the part's
// principal axes and the torsion flows of its cells, and their resultants. Returns 1.
int Shear_Part(DwqbResultGroup* part, void* record);

// The shear-flow stage of the driver, followed by the warping-integral stage. 1.
int Shear_Flow_Stage();
