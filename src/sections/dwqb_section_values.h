// The section-value record of the thin-walled section: from the sums of a result group (the
// whole section, or one part) to centroid, principal values and moduli, with the extents and
// skew-bending moduli taken from the outline points of the group's lines.
//
// Owns no state.
#pragma once

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_results.h"

// out: the values of Outline_Section_Values from sums (the 50 values of a group); with a
// group, also the skew-bending moduli, the principal extents about the centroid and the
// principal moduli from the group's outline points. 0.
int Build_Section_Values(DwqbResultGroup* group, const double* sums, OutlineValues* out);

// Feeds every used outline piece of the group's lines (kind 1; member groups recursively) to
// the extents accumulator: a curved piece in chords, twice its segment count, a straight one
// as one chord. The group.
DwqbResultGroup* Walk_Group_Outline(DwqbResultGroup* group, ExtentsFrame* frame);
