// Circles in the plane: cut points with lines, segments, rays and polylines, the location
// of a point against a circle, the lens of two overlapping circles and the regular polygon
// of a circle's area.
//
// Owns no state. A circle is its centre (xc, yc) and radius r; lines and segments are two
// points in two-element x and y arrays. The routines keep the numeric rules of
// plane_geometry.h: direction angles by Calc_Line_Angle, and bound tests on differences
// rounded by Num_Round to 5 decimals. Cut points come in the order of the line's direction.
// The allocating member hands back blocks of the tracked memory layer (Realloc_Block) and
// releases them (Free_Block, null) when there is no point.
#pragma once

// Cut points of the circle with the infinite line: 0 (nothing written), 1 when the line
// touches (the touching point twice) or 2 in the line's direction.
int Cut_Circle_Line(double xc, double yc, double r, const double xl[2], const double yl[2],
                    double xs[2], double ys[2]);
// Cut points that lie on the segment, kept from index 0 (the out arrays are zeroed first).
// A touching segment gives 0. With with_ends 0 none is kept when the first cut point is the
// segment's first end or the second cut point its second end.
int Cut_Circle_Segment_Ex(double xc, double yc, double r, const double xs[2],
                          const double ys[2], int with_ends, double xo[2], double yo[2]);
// Cut_Circle_Segment_Ex with the end points included.
int Cut_Circle_Segment(double xc, double yc, double r, const double xs[2], const double ys[2],
                       double xo[2], double yo[2]);
// The ray from the first point through the second, as a long segment.
int Cut_Circle_Ray(double xc, double yc, double r, const double xl[2], const double yl[2],
                   double xo[2], double yo[2]);
// Cut points of the open polyline, segment by segment; *xo and *yo may hold earlier blocks.
int Cut_Circle_Polyline_Alloc(int n, const double x[], const double y[], double xc, double yc,
                              double r, double** xo, double** yo);
// The same into the caller's arrays, stopping after the segment at which the count reaches
// 10. One segment adds up to two points, so xo and yo must hold 11 entries.
int Cut_Circle_Polyline(int n, const double x[], const double y[], double xc, double yc,
                        double r, double xo[11], double yo[11]);

// 2 on the circle, 1 inside, 0 outside (distance from the centre minus r at 5 decimals).
int Locate_Point_Circle(double xc, double yc, double r, double xp, double yp);

// Two circles of the radii r1, r2 at the centre distance d: 1 when they overlap (r1 + r2 - d
// >= 0), with the lens area, its width along the centre line and the common chord; 0 and all
// three 0 otherwise. A circle lying inside the other (r_small + d <= r_big, a radius of 0
// included) gives its own area and its diameter as width and chord.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* width,
                        double* chord);
// The lens area alone; 0 without overlap.
double Calc_Circle_Overlap_Area(double r1, double r2, double d);

// The regular n-gon with the circle's area, its first corner on the positive x axis seen
// from the centre. Returns 0.
int Make_Equal_Area_Polygon(double r, double xc, double yc, int n, double x[], double y[]);
