// The classical method of the thin-walled section: every line a centre line of its mean
// thickness. Checks that the model is connected, finds the closed cells on a breadth-first
// spanning tree, and computes area, centroid, extents, second moments, the shear flows of unit
// shear forces at the 11 points of every line with the cells' circulating flows, the torsion
// constant, the shear-deformation values, the shear centre, the warping ordinates and warping
// shear flows, and the plastic moduli. The values go straight into the value area of the
// exchange block; the outline method's result buffer is not touched.
//
// A curved line counts along its arc (Dwqb_Course_Pieces) for its length, area, centroid,
// extents, second moments, Wagner integrals, the area its cell encloses and the plastic
// moduli; its static moments, shear flows, shear-centre lever and warping ordinates still
// follow its chord, so those stay approximate for sections drawn with arcs.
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
