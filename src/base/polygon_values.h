// Section values of plane polygons held as parallel x and y arrays: centroid, area,
// perimeter, first and second moments of area, the equivalent rectangle with its principal
// angle, and the centroid height and volume of a solid between two parallel sections.
//
// Owns no state. A polygon of n points is closed implicitly from its last point back to
// its first. Every value is a sum over the edges of the cross term x_i*y_j - x_j*y_i, so
// the moments carry the sign of the point order: positive for counter-clockwise points
// (x to the right, y upwards), negative for clockwise ones. Callers that need positive
// moments orient the polygon first. Degenerate polygons (no points, no area) give NaN or
// infinities; no routine reports an error.
#pragma once

#include <utility>

// Centroid into cx, cy; NaN for n < 1. Returns 0.
int Calc_Polygon_Centroid(int n, const double x[], const double y[], double* cx, double* cy);
// The same as a pair (x, y).
std::pair<double, double> Calc_Polygon_Centroid_Pair(int n, const double x[], const double y[]);
// Area, never negative; 0 for n < 1.
double Calc_Polygon_Area(int n, const double x[], const double y[]);
// Length of the closed outline; 0 for n < 1.
double Calc_Polygon_Perimeter(int n, const double x[], const double y[]);

// Moments about the axes of the given coordinates, signed by the point order; 0 for n < 1.
double Calc_Static_Moment_X(int n, const double x[], const double y[]);  // integral of y dA
double Calc_Static_Moment_Y(int n, const double x[], const double y[]);  // integral of x dA
double Calc_Inertia_X(int n, const double x[], const double y[]);        // integral of y^2 dA
double Calc_Inertia_Y(int n, const double x[], const double y[]);        // integral of x^2 dA
double Calc_Product_Moment(int n, const double x[], const double y[]);   // integral of xy dA

// The rectangle with the polygon's area and the ratio of its principal moments, and the
// principal angle in [-pi/4, pi/4]. Moves the points so that their centroid lies at the
// origin. NaN for n < 1. Returns 0.
int Calc_Equivalent_Rectangle(int n, double x[], double y[], double* width, double* height,
                              double* angle);

// A solid between two parallel sections at the distance h: the outline has n points, at
// (xa, ya) in the first section and (xb, yb) in the second; a hole of m points lies at
// (xc, yc) and (xd, yd). zc is the centroid's distance from the second section, volume the
// prismatoid volume (A1 + A2 + sqrt(A1 A2)) h / 3 of the net section areas.
void Calc_Prismatoid_Values(int n, const double xa[], const double ya[], const double xb[],
                            const double yb[], int m, const double xc[], const double yc[],
                            const double xd[], const double yd[], double h, double* zc,
                            double* volume);
