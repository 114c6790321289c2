// Geometry of points in space (see space_geometry.h).
//
// Owns no state. Planes are built from three points through one cross product; the line
// and plane crossings test their denominators with the same tolerance of 0.00001 as the
// plane geometry, the plane crossing picks the best-conditioned coordinate to fix.
#include "base/space_geometry.h"

#include <cmath>

#include "base/numeric.h"

namespace {

struct Vec {
  double x, y, z;
};

Vec diff(const double a[3], const double b[3]) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Vec& a) { return std::sqrt(dot(a, a)); }

// Crossing of the line p1 + t (p2 - p1) with the plane through p3, p4, p5; false when the
// line runs parallel to the plane (only tested when asked).
bool line_plane(const Vec& p1, const Vec& p2, const Vec& p3, const Vec& p4, const Vec& p5,
                bool test, Vec* out) {
  const Vec normal = cross({p4.x - p3.x, p4.y - p3.y, p4.z - p3.z},
                           {p5.x - p3.x, p5.y - p3.y, p5.z - p3.z});
  const Vec dir = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  const double denominator = dot(normal, dir);
  if (test && -0.00001 < denominator && denominator < 0.00001) return false;
  const double t = dot(normal, {p3.x - p1.x, p3.y - p1.y, p3.z - p1.z}) / denominator;
  *out = {p1.x + t * dir.x, p1.y + t * dir.y, p1.z + t * dir.z};
  return true;
}

Vec vec(const SpacePoint& p) { return {p.x, p.y, p.z}; }

void plane_of(const SpacePlane& plane, double n[3], double* d) {
  const double p1[3] = {plane.p1.x, plane.p1.y, plane.p1.z};
  const double p2[3] = {plane.p2.x, plane.p2.y, plane.p2.z};
  const double p3[3] = {plane.p3.x, plane.p3.y, plane.p3.z};
  Calc_Plane_From_Points(p1, p2, p3, n, d);
}

}  // namespace

double Calc_Inclination_Angle(const double p[3], const double q[3]) {
  const Vec d = diff(p, q);
  const double l = length(d);
  if (Num_Round(l, 5) == 0) return 0;
  const double s = std::fabs(d.z) / l;
  return std::atan2(std::sqrt(1 - s * s), s);
}

double Calc_Distance_3D(const double p[3], const double q[3]) { return length(diff(q, p)); }

void Calc_Point_Towards_3D(double r[3], const double p[3], const double q[3], double d) {
  const Vec dir = diff(q, p);
  const double f = d / length(dir);
  r[0] = p[0] + f * dir.x;
  r[1] = p[1] + f * dir.y;
  r[2] = p[2] + f * dir.z;
}

void Rotate_Point_3D(double x, double y, double z, double a1, double a2, double a3,
                     double* xr, double* yr, double* zr) {
  const double x1 = std::cos(a3) * x - std::sin(a3) * y;
  const double y1 = std::cos(a3) * y + std::sin(a3) * x;
  const double z2 = std::cos(a2) * z - std::sin(a2) * x1;
  if (xr) *xr = std::cos(a2) * x1 + std::sin(a2) * z;
  if (yr) *yr = std::cos(a1) * y1 - std::sin(a1) * z2;
  if (zr) *zr = std::cos(a1) * z2 + std::sin(a1) * y1;
}

void Rotate_Point_3D_Array(double r[3], double x, double y, double z, double a1, double a2,
                           double a3) {
  Rotate_Point_3D(x, y, z, a1, a2, a3, &r[0], &r[1], &r[2]);
}

int Calc_Plane_From_Points(const double p1[3], const double p2[3], const double p3[3],
                           double n[3], double* d) {
  const Vec normal = cross(diff(p2, p1), diff(p3, p1));
  const double l = length(normal);
  n[0] = normal.x / l;
  n[1] = normal.y / l;
  n[2] = normal.z / l;
  *d = (normal.x * p1[0] + normal.y * p1[1] + normal.z * p1[2]) / l;
  return 0;
}

int Intersect_Line_Plane(double x1, double y1, double z1, double x2, double y2, double z2,
                         double x3, double y3, double z3, double x4, double y4, double z4,
                         double x5, double y5, double z5, double* x, double* y, double* z) {
  Vec r;
  if (!line_plane({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}, {x5, y5, z5}, true,
                  &r))
    return 1;
  *x = r.x;
  *y = r.y;
  *z = r.z;
  return 0;
}

void Intersect_Line_Plane_Rec(SpacePoint* point, const SpaceLine* line, const SpacePlane* plane) {
  Vec r;
  line_plane(vec(line->p1), vec(line->p2), vec(plane->p1), vec(plane->p2), vec(plane->p3),
             false, &r);
  *point = {r.x, r.y, r.z};
}

int Intersect_Planes(const SpacePlane* a, const SpacePlane* b, SpacePoint* r1, SpacePoint* r2) {
  double na[3], nb[3], da, db;
  plane_of(*a, na, &da);
  plane_of(*b, nb, &db);
  const Vec t = cross({na[0], na[1], na[2]}, {nb[0], nb[1], nb[2]});
  const double tx2 = t.x * t.x, ty2 = t.y * t.y, tz2 = t.z * t.z;
  // The coordinate set to 0 is the one along which the crossing line runs most steeply,
  // so the remaining 2 x 2 system (whose determinant is that component) is best posed.
  if (tz2 > tx2 && tz2 > ty2 && tz2 > 1e-20) {
    *r1 = {(da * nb[1] - db * na[1]) / t.z, (db * na[0] - da * nb[0]) / t.z, 0};
  } else if (ty2 > 1e-20 && ty2 > tx2) {
    *r1 = {(db * na[2] - da * nb[2]) / t.y, 0, (da * nb[0] - db * na[0]) / t.y};
  } else if (tx2 > 1e-20) {
    *r1 = {0, (da * nb[2] - db * na[2]) / t.x, (db * na[1] - da * nb[1]) / t.x};
  } else {
    *r1 = {0, 0, 0};
    *r2 = {t.x, t.y, t.z};
    return 0;
  }
  const double l = length(t);
  *r2 = {r1->x + t.x / l, r1->y + t.y / l, r1->z + t.z / l};
  return 1;
}
