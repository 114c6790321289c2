// The classical method of the thin-walled section: every line a centre line of its mean
// thickness. Checks that the model is connected, finds the closed cells on a breadth-first
// spanning tree, and computes area, centroid, extents, second moments, the shear flows of unit
// shear forces at the 11 points of every line with the cells' circulating flows, the torsion
// constant, the shear-deformation values, the shear centre, the warping ordinates and warping
// shear flows, and the plastic moduli. The values go straight into the value area of the
// exchange block; the outline method's result buffer is not touched.
//
// A curved line counts along its arc for everything: its length, area, centroid, extents,
// second moments, the static moments and shear flows at its 11 points (integrated over each
// tenth of the arc), the shear-centre lever (with the arc's tangent at each point), the area
// its cell encloses, the sectorial ordinates and their integrals (Dwqb_Omega_Pieces), the
// Wagner integrals and the plastic moduli. Of the ordinates it keeps only those at its two
// nodes; a stress read between them interpolates linearly.
//
// Module state (dwqb_classical.cpp): the tree records (one per node, each with as many
// parents and children as the node has lines), the pool of cell items, the cell matrix and
// the cells' torsion flows, all kept between calculations; the cell chains are handed to
// Dwqb_Cell_Chains while a calculation runs and taken back at its end. Reset_Dwqb_Classical
// frees them.
#pragma once

// 0, or 4 when the model is not connected.
int Classical_Method();

void Reset_Dwqb_Classical();
