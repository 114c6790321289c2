// What the builders of the outline store share (profile_outline_join.cpp defines it): the
// area of a chain with its circular segments and the sorting of the store's outlines into
// outer outlines and holes. Owns no state of its own.
#pragma once

#include "hostlink/profile_outline.h"

// Twice the signed area between the chord and the arc of the given rise, with the sign of
// -rise (a negative rise bulges to the right of the edge and enlarges a counter-clockwise
// outline); 0 for no rise or a chord shorter than 1e-4. Circular segment:
// G = R² (θ - sin θ) / 2, a half circle π o² / 2.
double Circular_Segment_Term(double chord, double rise);
// Half the sum of y_i z_{i+1} - z_i y_{i+1} over the consecutive points, with the circular
// segments of the edges that carry a rise.
double Chain_Area(const UmrissKette& chain);
// Every outline of positive area becomes an outer outline, in the order of the outline
// array; every outline of negative area whose first point lies inside one becomes its hole
// (of each such outer outline). Sets the net areas and the total area; the number of outer
// outlines.
int Sort_Outer_Outlines();
// Widens the store's extent by the chain's points; the first point of all (*first set)
// starts it.
void Widen_Outline_Extent(const UmrissKette& chain, bool* first);
