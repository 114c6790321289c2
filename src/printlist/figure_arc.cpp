// Figure writer: arcs, filled circles, sectors, rings and oblongs.
//
// Arcs are chains of straight segments whose inner vertices sit on the multiples of a
// fixed step (pi/32 up to a half turn, pi/16 beyond), so neighbouring arcs share their
// vertices. Two scalings exist: the "scaled" forms take each axis by its own scale, the
// plain forms scale the radius by sx in both directions so that the shape is round on
// paper however the figure is scaled. Owns no state; widens the bounding box of Oli_Plot.
#include <cmath>
#include <numbers>
#include <vector>

#include "base/console.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/figure_internal.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr int kCirclePoints = 32;

double radians(double degrees) { return degrees * kPi / 180; }

// Start and end of an arc: a negative start raised by whole turns until it is not
// negative, then the end raised while it lies below the start.
void normalise_arc(double* start, double* end) {
  // Huge angles are first brought within a turn by the exact remainder: adding a rounded
  // multiple of the turn could leave a value that one more turn no longer changes.
  if (*start < 0) {
    *start = std::fmod(*start, kTurn);
    while (*start < 0) *start += kTurn;
  }
  if (*end < *start) {
    if (*start - *end > kTurn)
      *end = *start + (std::fmod(*end, kTurn) - std::fmod(*start, kTurn));
    while (*end < *start) *end += kTurn;
  }
}

// The angles of an arc's inner vertices: the multiples of `step` strictly between start
// and end (the difference to the end at five decimals), never reaching 4 pi.
std::vector<double> inner_angles(double start, double end, double step) {
  std::vector<double> angles;
  for (int k = 0;; ++k) {
    const double t = k * step;
    if (Num_Round(t - end, 5) >= 0) break;
    if (t > start) angles.push_back(t);
    if (t + step >= 2 * kTurn) break;
  }
  return angles;
}

// One arc segment of OliPlot_Arc: the radius scaled by sx in both directions.
void round_segment(double cx, double cy, double r, double a1, double a2) {
  const OliPlotState& s = Oli_Plot;
  double dx1 = r * std::cos(a1), dy1 = r * std::sin(a1);
  double dx2 = r * std::cos(a2), dy2 = r * std::sin(a2);
  figure_detail::widen_box(cx + dx1, cy + dy1);
  figure_detail::widen_box(cx + dx2, cy + dy2);
  figure_detail::turn(&cx, &cy);
  figure_detail::turn(&dx1, &dy1);
  figure_detail::turn(&dx2, &dy2);
  Fprintf_If_File(Oli_File, " 1  %lf %lf %lf %lf\n", OliPlot_On_Paper((cx + dx1) * s.sx),
                  OliPlot_On_Paper(cy * s.sy + dy1 * s.sx), OliPlot_On_Paper((cx + dx2) * s.sx),
                  OliPlot_On_Paper(cy * s.sy + dy2 * s.sx));
  // The plot file has one scale for both axes: the world arc is round there already.
  figure_detail::vector_line(cx + dx1, cy + dy1, cx + dx2, cy + dy2);
}

void draw_arc(double x, double y, double d, double start, double sweep, bool round) {
  const double r = d / 2;
  double a = radians(start), e = radians(start + sweep);
  const double step = sweep <= 180 ? kPi / 32 : kPi / 16;
  figure_detail::vector_group(true);
  normalise_arc(&a, &e);
  double prev = a;
  auto segment = [&](double to) {
    if (round)
      round_segment(x, y, r, prev, to);
    else
      OliPlot_Line(x + r * std::cos(prev), y + r * std::sin(prev), x + r * std::cos(to),
                   y + r * std::sin(to));
    prev = to;
  };
  for (double t : inner_angles(a, e, step)) segment(t);
  segment(e);
  figure_detail::vector_group(false);
}

// The vector form of a filled circle or ring: loops of two half-circle arcs from the top
// point to the bottom point and back, around the turned centre.
void vector_circle_loop(double x, double y, double r) {
  const double vy = figure_detail::vector_y(y);
  const double px[2] = {x, x}, py[2] = {vy + r, vy - r}, radii[2] = {r, r};
  figure_detail::vector_arc_loop(2, px, py, radii);
}

// " 18" of 32 circle points around the turned centre; the radius on paper is r·sx along x
// and r·ry_scale along y.
void fill_circle(double x, double y, double d, double ry_scale) {
  const double r = d / 2;
  figure_detail::widen_box(x - d, y - d);
  figure_detail::widen_box(x + d, y + d);
  figure_detail::turn(&x, &y);
  const OliPlotState& s = Oli_Plot;
  Fprintf_If_File(Oli_File, " 18 %d", kCirclePoints);
  for (int k = 0; k < kCirclePoints; ++k) {
    const double t = k * kPi / 16;
    Fprintf_If_File(Oli_File, " %lf %lf", OliPlot_On_Paper((x + r * std::cos(t)) * s.sx),
                    OliPlot_On_Paper(y * s.sy + r * std::sin(t) * ry_scale));
  }
  Fprintf_If_File(Oli_File, "\n");
  if (!figure_detail::vector_open()) return;
  figure_detail::vector_group(true);
  if (figure_detail::vector_fills()) {
    figure_detail::vector_area(0);
    vector_circle_loop(x, y, r);
  }
  figure_detail::vector_group(false);
}

// Writes a polygon of world points, each axis by its own scale, ending without a blank.
void write_curve_polygon(const std::vector<double>& xs, const std::vector<double>& ys) {
  Fprintf_If_File(Oli_File, " 18 %d", static_cast<int>(xs.size()));
  for (size_t i = 0; i < xs.size(); ++i)
    Fprintf_If_File(Oli_File, " %lf %lf", OliPlot_On_Paper(xs[i] * Oli_Plot.sx),
                    OliPlot_On_Paper(ys[i] * Oli_Plot.sy));
  Fprintf_If_File(Oli_File, "\n");
}

// Points of a half circle around (cx, cy) from angle a in `count` steps of pi/16.
void add_half_circle(std::vector<double>* xs, std::vector<double>* ys, double cx, double cy,
                     double r, double a, int count) {
  for (int k = 0; k < count; ++k) {
    xs->push_back(cx + r * std::cos(a + k * kPi / 16));
    ys->push_back(cy + r * std::sin(a + k * kPi / 16));
  }
}

// The two half-circle centres, the radius and the start angle of the first half circle
// of an oblong; the second half circle starts half a turn later.
struct OblongShape {
  double c1x, c1y, c2x, c2y, r, a;
};

OblongShape oblong_shape(double x, double y, double width, double height) {
  if (width > height) {
    const double r = height / 2, off = width / 2 - r;
    return {x + off, y, x - off, y, r, -kPi / 2};
  }
  const double r = width / 2, off = height / 2 - r;
  return {x, y + off, x, y - off, r, 0};
}

}  // namespace

void OliPlot_Arc_Scaled(double x, double y, double d, double start, double sweep) {
  draw_arc(x, y, d, start, sweep, false);
}

void OliPlot_Arc(double x, double y, double d, double start, double sweep) {
  draw_arc(x, y, d, start, sweep, true);
}

void OliPlot_Fill_Circle_Scaled(double x, double y, double d) {
  fill_circle(x, y, d, Oli_Plot.sy);
}

void OliPlot_Fill_Circle(double x, double y, double d) { fill_circle(x, y, d, Oli_Plot.sx); }

void OliPlot_Fill_Sector(double x, double y, double d, double start, double sweep) {
  const double r = d / 2;
  figure_detail::widen_box(x - d, y - d);
  figure_detail::widen_box(x + d, y + d);
  double a = radians(start), e = radians(start + sweep);
  normalise_arc(&a, &e);
  std::vector<double> xs{x, x + r * std::cos(a)}, ys{y, y + r * std::sin(a)};
  for (double t : inner_angles(a, e, kPi / 16)) {
    xs.push_back(x + r * std::cos(t));
    ys.push_back(y + r * std::sin(t));
  }
  xs.push_back(x + r * std::cos(e));
  ys.push_back(y + r * std::sin(e));
  write_curve_polygon(xs, ys);
  figure_detail::vector_group(true);
  figure_detail::vector_group(false);
}

void OliPlot_Fill_Ring(double x, double y, double outer_d, double inner_d) {
  figure_detail::widen_box(x - outer_d, y - outer_d);
  figure_detail::widen_box(x + outer_d, y + outer_d);
  figure_detail::turn(&x, &y);
  std::vector<double> xs, ys;
  for (double r : {outer_d / 2, inner_d / 2})
    for (int k = 0; k <= kCirclePoints; ++k) {
      xs.push_back(x + r * std::cos(k * kPi / 16));
      ys.push_back(y + r * std::sin(k * kPi / 16));
    }
  write_curve_polygon(xs, ys);
  if (!figure_detail::vector_open()) return;
  figure_detail::vector_group(true);
  if (figure_detail::vector_fills()) {
    figure_detail::vector_area(1);
    vector_circle_loop(x, y, outer_d / 2);
    vector_circle_loop(x, y, inner_d / 2);
  }
  figure_detail::vector_group(false);
}

void OliPlot_Oblong(double x, double y, double width, double height) {
  const OblongShape o = oblong_shape(x, y, width, height);
  auto half_circle = [&](double cx, double cy, double a) {
    for (int k = 0; k < 16; ++k) {
      const double t1 = a + k * kPi / 16, t2 = t1 + kPi / 16;
      OliPlot_Line(cx + o.r * std::cos(t1), cy + o.r * std::sin(t1), cx + o.r * std::cos(t2),
                   cy + o.r * std::sin(t2));
    }
  };
  half_circle(o.c1x, o.c1y, o.a);
  half_circle(o.c2x, o.c2y, o.a + kPi);
  // The straight sides join the ends of the half circles.
  const double ex = o.r * std::cos(o.a), ey = o.r * std::sin(o.a);
  OliPlot_Line(o.c1x + ex, o.c1y + ey, o.c2x + ex, o.c2y + ey);
  OliPlot_Line(o.c1x - ex, o.c1y - ey, o.c2x - ex, o.c2y - ey);
}

void OliPlot_Fill_Oblong(double x, double y, double width, double height) {
  const OblongShape o = oblong_shape(x, y, width, height);
  figure_detail::widen_box(x - width / 2, y - height / 2);
  figure_detail::widen_box(x + width / 2, y + height / 2);
  // A wide oblong takes 16 points per half circle, a high one 17.
  const int count = width > height ? 16 : 17;
  std::vector<double> xs, ys;
  add_half_circle(&xs, &ys, o.c1x, o.c1y, o.r, o.a, count);
  add_half_circle(&xs, &ys, o.c2x, o.c2y, o.r, o.a + kPi, count);
  Map_Points_To_Local(xs.data(), ys.data(), static_cast<int>(xs.size()), 0, 0,
                      Oli_Plot.rotation, 1);
  write_curve_polygon(xs, ys);
  if (!figure_detail::vector_open()) return;
  figure_detail::vector_group(true);
  if (figure_detail::vector_fills()) {
    // Half circle, side, half circle, side: the ends of the two half circles, turned.
    double px[4] = {o.c1x + o.r * std::cos(o.a), o.c1x - o.r * std::cos(o.a),
                    o.c2x - o.r * std::cos(o.a), o.c2x + o.r * std::cos(o.a)};
    double py[4] = {o.c1y + o.r * std::sin(o.a), o.c1y - o.r * std::sin(o.a),
                    o.c2y - o.r * std::sin(o.a), o.c2y + o.r * std::sin(o.a)};
    Map_Points_To_Local(px, py, 4, 0, 0, Oli_Plot.rotation, 1);
    for (double& v : py) v = figure_detail::vector_y(v);
    const double radii[4] = {o.r, 0, o.r, 0};
    figure_detail::vector_area(0);
    figure_detail::vector_arc_loop(4, px, py, radii);
  }
  figure_detail::vector_group(false);
}
