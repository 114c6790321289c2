// Geometry of points in space: the inclination of a direction against the vertical,
// distances, points along a direction, rotations by three angles, planes through three
// points and their crossings with lines and with each other.
//
// Owns no state. A point is three consecutive doubles x, y, z (an array or a SpacePoint);
// z is the vertical axis. A plane is a unit normal n and a distance d with n.p = d. Angles
// are radians.
#pragma once

struct SpacePoint {
  double x, y, z;
};
struct SpaceLine {
  SpacePoint p1, p2;
};
// A plane given by three of its points.
struct SpacePlane {
  SpacePoint p1, p2, p3;
};

// Angle in [0, pi/2] between the line p-q and the vertical: 0 for a vertical line, pi/2 for
// a horizontal one, also 0 when the points are less than 0.000005 apart.
double Calc_Inclination_Angle(const double p[3], const double q[3]);
double Calc_Distance_3D(const double p[3], const double q[3]);
// r = p + d (q - p) / |q - p|.
void Calc_Point_Towards_3D(double r[3], const double p[3], const double q[3], double d);
// Turns the point about z by a3, then about y by a2, then about x by a1. Out-parameters
// that are null are skipped.
void Rotate_Point_3D(double x, double y, double z, double a1, double a2, double a3,
                     double* xr, double* yr, double* zr);
void Rotate_Point_3D_Array(double r[3], double x, double y, double z, double a1, double a2,
                           double a3);
// The plane through three points (unit normal n, distance d); three points on one line
// give NaN. Returns 0.
int Calc_Plane_From_Points(const double p1[3], const double p2[3], const double p3[3],
                           double n[3], double* d);
// The line P1-P2 against the plane through P3, P4, P5: 1 when they are parallel (nothing
// written), else 0 and the crossing.
int Intersect_Line_Plane(double x1, double y1, double z1, double x2, double y2, double z2,
                         double x3, double y3, double z3, double x4, double y4, double z4,
                         double x5, double y5, double z5, double* x, double* y, double* z);
// The same crossing without the parallel test.
void Intersect_Line_Plane_Rec(SpacePoint* point, const SpaceLine* line, const SpacePlane* plane);
// The crossing line of two planes: 1 with a point r1 on it and r2 one unit further along
// it; 0 for parallel planes, with r1 = (0, 0, 0) and r2 the (vanishing) direction.
int Intersect_Planes(const SpacePlane* a, const SpacePlane* b, SpacePoint* r1, SpacePoint* r2);
