// The section-value record of the thin-walled section: from the sums of a result group (the
// whole section, or one part) to centroid, principal values and moduli, with the extents and
// skew-bending moduli taken from the outline points of the group's lines.
//
// Owns no state.
#pragma once

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_warping.h"

// out: the values of Outline_Section_Values from sums (the 50 values of a group); with a
// group, also the skew-bending moduli, the principal extents about the centroid and the
// principal moduli from the group's outline points. 0.
int Build_Section_Values(DwqbResultGroup* group, const double* sums, OutlineValues* out);

// Feeds every used outline piece of the group's lines (kind 1; member groups recursively) to
// the extents accumulator: a curved piece in chords, twice its segment count, a straight one
// as one chord. The group.
DwqbResultGroup* Walk_Group_Outline(DwqbResultGroup* group, ExtentsFrame* frame);

// The state of the per-part warping correction. In mode 0 a part's ordinates are made
// mean-free, their reference point becomes the part's centroid, and the part's own centroidal
// inertia and ∫yω, ∫zω are collected. In mode 1 (sections of several parts, a second walk)
// each part's ordinates are shifted further so that they are mean-free about the common pole
// (c1, c2), measured from the centroid of the reference group, which then is the reference
// point of all parts.
struct WarpingCorrectionState {
  WarpingShift shift;          // the last part's shift and reference point
  int32_t mode;
  DwqbResultGroup* reference;  // takes the same corrections as the parts, or null
  double c1, c2;
  double I_yy, I_zz, I_yz;  // Σ of the parts' moments about their own centroids
  double S_yw, S_zw;        // Σ of the parts' ∫yω, ∫zω once mean-free
};
// The pole about which every part of a section of several parts is mean-free, from the
// collected sums: the shear centre of parts that warp each on their own but twist together.
void Common_Warping_Pole(WarpingCorrectionState* state);
// Shifts the part's warping integrals (values 28 … 34) and those of the reference group, and
// leaves the shift in the state for Shift_Line_Warping.
void Part_Warping_Correction(DwqbResultGroup* part, WarpingCorrectionState* state);
// The same as a part visitor of the result walker (user: the state). Returns 1.
int Part_Warping_Correction_Step(DwqbResultGroup* part, void* state);
