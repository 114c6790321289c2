// Element results: the values of a result point and the end forces of an element, for
// every right-hand side of the solution.
//
// A result point's vector holds, per right-hand side, five groups of n values: deformations
// and section forces in beam axes (the point's 2n state values), then in the additional
// values deformations and section forces in element axes and the bedding reactions; the
// four torsion values go to the problem's own values.
//
// Owns no state.
#pragma once

struct TruvInterval;

// Element slots 14 and 13.
int Elem_PointValues(TruvInterval* element, double x, double* out, int nrhs, int step,
                     int case_stride);
// Elem_PointValues at step 1 writing every one of the per_point values of every case's
// point (cases at case_stride), zeros where the element has none: for a point not cleared
// before.
int Elem_PointValues_Whole(TruvInterval* element, double x, double* out, int nrhs,
                           int case_stride, int per_point);
int Elem_EndForces(TruvInterval* element, int nrhs, double* node_a, double* node_b, int stride,
                   int step);
