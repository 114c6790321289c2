// Point lists, polylines and polygons in the plane: duplicate removal, point in polygon,
// offsets, area and centroid, perimeter and the polygon of a circle. Owns no state and
// allocates nothing; every routine works on caller-owned arrays.
//
// A point list is two parallel arrays x[], y[] with a count. Where open and closed figures
// differ, the sign of the count tells them apart: a positive count is a closed polygon (the
// last point joins the first), a negative one an open polyline of |count| points.
// Tolerance and angles as in lines_2d.h. The duplicate, offset and perimeter routines take
// at most 99 points.
#pragma once

// Largest point list of the duplicate, offset and perimeter routines.
inline constexpr int kMaxPoints2D = 99;

// Copies the |n| points to out_x, out_y, leaving out a point that coincides with the input
// point before it (not with the last point kept). out_count is the number of points
// written; more than 99 points (or none) copy nothing and give 0.
void Remove_Duplicate_Points_2D(const double x[], const double y[], int n, double out_x[],
                                double out_y[], int* out_count);

// 1 when (px, py) lies inside the polygon of n points, 0 outside, -1 for fewer than 3
// points. Counts the edges crossed by a slanted ray that starts just beside the point, so
// a point on a vertex or an edge gets a definite answer.
int Point_In_Polygon_2D(const double x[], const double y[], int n, double px, double py);

// Shifts the polyline (count < 0) or polygon (count > 0) by d to the left of its direction
// (inward for a counter-clockwise polygon) in place: every segment is shifted and each
// vertex becomes the crossing of its two shifted segments, or their midpoint where they
// are parallel. An open polyline keeps the shifted ends; a count of 2 shifts the single
// segment. Counts outside 2 <= |count| <= 99 leave the points untouched.
void Offset_Polyline_2D(double x[], double y[], int count, double d);
// As Offset_Polyline_2D with a distance per point: a segment shifts by the distance of its
// start point, the closing segment by that of the last point. Points that coincide with
// the point before them are left out of the shift and follow their twin. For a closed
// polygon flags[0..count-1] are set to 1. Fewer than three points left after dropping
// duplicates leave the points untouched.
void Offset_Polyline_2D_Var(double x[], double y[], int count, const double d[], int flags[]);

// Area (never negative) and centroid of the polygon of n points by the shoelace formula,
// right for either orientation; any output may be null and all three start at 0.
// n >= 3: result 1; a polygon without area (|2A| below the tolerance) leaves the centroid
// at 0 and the area output holding the doubled signed area. n = 1: result 2, the centroid
// is the point. n = 2: result 0. n <= 0: result 1.
int Polygon_Area_Centroid_2D(const double x[], const double y[], int n, double* cx,
                             double* cy, double* area);
// Length of the closed outline of 3 <= n <= 99 points; 0 for any other n.
double Polygon_Perimeter_2D(const double x[], const double y[], int n);

// The n points of a circle of the diameter about (cx, cy), counter-clockwise from the top
// point. Result 1; 0 (nothing written) for n < 3 or a diameter below 0.1.
int Circle_Polygon_2D(int n, double diameter, double cx, double cy, double out_x[],
                      double out_y[]);
