// Plane geometry on points, segments and lines for the concrete sections and the wall's
// plots: line crossings with their relative positions, projections, distances, extents
// and offsets. Owns no state; every routine works on caller-owned values.
//
// Rules every routine keeps (they differ from the tool layer's plane_geometry.h, whose
// callers expect its slope-based tests):
//   - one absolute tolerance 1e-5: two points coincide when both coordinate differences
//     are below it; a value counts as zero when its magnitude is below it;
//   - a segment of two coinciding points takes the direction of the positive x axis where
//     a unit direction is needed;
//   - angles come in degrees counter-clockwise from the positive x axis.
// A segment given as two-element arrays holds the x of both points in xs[] and the y of
// both points in ys[].
#pragma once

// Crossing of the line through P1, P2 (xs1, ys1) with the line through P3, P4 (xs2, ys2).
// 1: the crossing is written to x, y. The lines are parallel when the sine of their angle
// is below the tolerance: then -1 when P1 lies on line 2 (coincident), else 0, and x, y
// keep their values.
int Intersect_Lines_2D(double* x, double* y, const double xs1[2], const double ys1[2],
                       const double xs2[2], const double ys2[2]);
// As Intersect_Lines_2D, and on a crossing also the relative positions t1 on P1->P2
// (0 at P1, 1 at P2) and t2 on P3->P4; a segment without length gives 0. Callers decide
// from t1 and t2 whether the segments, not only the lines, meet.
int Intersect_Lines_2D_Param(double* x, double* y, const double xs1[2], const double ys1[2],
                             const double xs2[2], const double ys2[2], double* t1, double* t2);

// Length of P1->P2 projected onto the direction angle (degrees); 0 when P1, P2 coincide.
double Project_Segment_2D(double x1, double y1, double x2, double y2, double angle);
// Distance of P from the line through P1, P2; 0 when P coincides with P1.
double Distance_Point_Line_2D(double x1, double y1, double x2, double y2, double px,
                              double py);
// Width of the n points along the direction angle (degrees), measured from point 0:
// max - min, with the index of the first strict minimum and maximum (0 when point 0 is
// the extreme). n <= 1 gives 0 and leaves both indices alone.
double Extent_In_Direction_2D(const double x[], const double y[], int n, double angle,
                              int* index_min, int* index_max);
// A value that is a at point i of x, y and grows linearly to b over the distance dist along
// the direction angle (degrees), taken at (px, py); 0 when |dist| is below the tolerance.
// The int argument is not read; it keeps the calling convention of the section routines.
double Interpolate_In_Direction_2D(const double x[], const double y[], double angle, int i,
                                   double a, int, double b, double dist, double px, double py);

// Both points moved by d to the left of P1->P2; nothing moves when |d| is below the
// tolerance. A segment without length moves by d in x.
void Offset_Segment_2D(double xs[2], double ys[2], double d);
// As Offset_Segment_2D through the direction angle; a segment without length moves by d
// in y.
void Offset_Segment_2D_Atan(double* x1, double* y1, double* x2, double* y2, double d);

// y at x on the line through (x1, y1), (x2, y2); the mean of y1 and y2 when x1 == x2.
double Interpolate_Linear(double x, double x1, double y1, double x2, double y2);
