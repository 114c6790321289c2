// Outline below a cut, its area and the circular segment (see section_cut.h). Owns no
// state.
#include "concrete/section_cut.h"

#include <cmath>
#include <numbers>

#include "concrete/lines_2d.h"
#include "concrete/polygons_2d.h"
#include "concrete/tolerance_2d.h"

using namespace concrete_2d;

namespace {

// Point ranges of the outline types 1 and 2.
struct Outline {
  int bottom;  // first point of the bottom edge (last point of side A)
  int last;    // last point of side B, next to point 0 on the top edge
};

bool outline_of(int type, Outline* o) {
  if (type == 1) *o = {5, 9};
  else if (type == 2) *o = {6, 11};
  else return false;
  return true;
}

void put(double out_x[], double out_y[], int at, const double x[], const double y[], int i) {
  out_x[at] = x[i];
  out_y[at] = y[i];
}

// Crossing of the cut through (cx, cy) with the edge from point a to point b, into out
// point `at`; an edge along the cut leaves point b there.
void put_crossing(double out_x[], double out_y[], int at, const double cx[2],
                  const double cy[2], const double x[], const double y[], int a, int b) {
  put(out_x, out_y, at, x, y, b);
  const double ex[2] = {x[a], x[b]};
  const double ey[2] = {y[a], y[b]};
  double t_cut = 0, t_edge = 0;
  Intersect_Lines_2D_Param(&out_x[at], &out_y[at], cx, cy, ex, ey, &t_cut, &t_edge);
}

// Segment of a full circle of radius r at the depth x (0 < x < 2r): central angle
// phi = 4 atan2(sqrt(x / 2r), sqrt(1 - x / 2r)), area (phi - sin phi) r^2 / 2, chord
// 2r sin(phi / 2) and centroid distance c^3 / (12 A) from the centre.
void segment(double r, double x, double* area, double* chord, double* centroid) {
  const double q = x / (2.0 * r);
  const double phi = 4.0 * std::atan2(std::sqrt(q), std::sqrt(1.0 - q));
  *area = (phi - std::sin(phi)) * r * r / 2.0;
  *chord = 2.0 * r * std::sin(phi / 2.0);
  *centroid = is_zero(*area) ? 0.0 : *chord * *chord * *chord / (12.0 * *area);
}

}  // namespace

int Cut_Umriss_Polygon(int type, double depth, const double x[], const double y[],
                       double out_x[], double out_y[], double* width) {
  if (type == 0) {
    *width = x[1] - x[0];
    if (is_zero(depth)) {
      put(out_x, out_y, 0, x, y, 2);
      put(out_x, out_y, 1, x, y, 3);
      return 1;
    }
    for (int i = 0; i < 4; ++i) put(out_x, out_y, i, x, y, i);
    return 4;
  }
  Outline o;
  if (!outline_of(type, &o)) return 0;
  if (is_zero(y[0] + depth - y[6])) {
    put(out_x, out_y, 0, x, y, o.bottom);
    put(out_x, out_y, 1, x, y, o.bottom + 1);
    *width = x[o.bottom] - x[o.bottom + 1];
    return 1;
  }
  if (is_zero(depth)) {
    put(out_x, out_y, 0, x, y, 0);
    put(out_x, out_y, 1, x, y, 1);
    *width = x[1] - x[0];
    return 1;
  }
  if (depth > y[o.bottom]) return 0;

  // k: the first point of side A not above the cut. j: walking up from the bottom, the
  // last point not above it, found from the top of side B down; should the bottom edge
  // slope so that side B lies wholly above the cut, the walk goes on along the bottom
  // edge and always stops at k at the latest.
  int k = 1;
  while (depth > y[k]) ++k;
  int j = o.last;
  while (depth > y[j]) --j;

  const double cx[2] = {x[0], x[1]};
  const double cy[2] = {depth, depth};
  put_crossing(out_x, out_y, 0, cx, cy, x, y, j < o.last ? j + 1 : 0, j);
  put_crossing(out_x, out_y, 1, cx, cy, x, y, k - 1, k);
  for (int i = k; i <= j; ++i) put(out_x, out_y, 2 + i - k, x, y, i);
  *width = out_x[1] - out_x[0];
  return j - k + 3;
}

double Calc_Umriss_Teilflaeche(int type, double depth, const double x[], const double y[]) {
  double area = 0;
  if (type == 0) {
    if (is_zero(depth)) return 0.0;
    Polygon_Area_Centroid_2D(x, y, 4, nullptr, nullptr, &area);
    return area;
  }
  // A cut at the top, at the bottom or below it leaves at most a line.
  double px[kMaxCutPoints], py[kMaxCutPoints], width = 0;
  const int n = Cut_Umriss_Polygon(type, depth, x, y, px, py, &width);
  if (n <= 2) return 0.0;
  Polygon_Area_Centroid_2D(px, py, n, nullptr, nullptr, &area);
  return area;
}

int Calc_Kreisabschnitt(double r_outer, double r_inner, double x, double* area, double* width,
                        double* centroid) {
  if (x <= 0.0 || x >= 2.0 * r_outer) {
    *area = *width = *centroid = 0.0;
    return 0;
  }
  segment(r_outer, x, area, width, centroid);
  // The hole's part below the cut is taken off: its segment where the cut crosses it, the
  // whole hole (centroid at the centre, no chord) where the cut runs past it.
  const double x_hole = x - r_outer + r_inner;
  if (r_inner <= 0.0 || x_hole <= 0.0) return 1;
  double a2 = std::numbers::pi * r_inner * r_inner, c2 = 0, z2 = 0;
  if (x_hole < 2.0 * r_inner) segment(r_inner, x_hole, &a2, &c2, &z2);
  if (!is_zero(a2)) {
    *centroid = (*centroid * *area - z2 * a2) / (*area - a2);
    *area -= a2;
    *width -= c2;
  }
  return 1;
}
