// Figure writer: engineering marks of the wall drawings. The coordinate-axis cross, level
// marks and the water level, support symbols, force arrows and rows of load arrows.
//
// Each drawing is one group, so it leaves the text angle and the rotation as it found
// them. Symbols are built in a local frame and taken into the figure with
// Map_Points_To_Global; the level marks and supports use the window's directions (ex, ey)
// so that they stand the same way up on paper in a mirrored window. Filled heads and
// triangles are drawn only while colours are on; their outlines and texts always. Owns no
// state.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>

#include "base/console.h"
#include "base/plane_geometry.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/figure_internal.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;

// Colour index of arrows and axes in the viewer's palette.
constexpr int kArrowColour = 55;
// Colour index of a filled level triangle.
constexpr int kLevelColour = 64;
// The least height of a level mark's text (paper cm): a 6 pt face, whatever the size of the
// mark. Marks are made smaller on coarse drawings, their numbers stay readable on paper.
constexpr double kLeastLevelText = 0.17;

double x_sign() { return Oli_Plot.x_direction == 1 ? 1 : -1; }
double y_sign() { return Oli_Plot.y_direction == 0 ? 1 : -1; }

// Texts of the marks stand level on the page. Set directly, not through OliPlot_Set_Angle,
// whose orientation sign would turn 0 into -0 ("-0.000000") in a mirrored window.
void level_text() { Oli_Plot.text_angle = 0; }

double chars(const char* text) { return text ? static_cast<double>(std::strlen(text)) : 0; }

double level_text_height(double size) { return std::max(0.24 * size, kLeastLevelText); }

// The y of a level mark's text (anchored at its top on the window's side away from the
// line): its lower edge on paper 0.33 of the mark's size above the line, clear of the
// triangle (0.22 high), also where the window's y runs upwards and the text hangs from its
// point.
double level_text_y(double y, double size) {
  const double below = 0.33 * size + (y_sign() > 0 ? level_text_height(size) : 0.0);
  return y + y_sign() * below / Oli_Plot.sy;
}

void fill_triangle_if_coloured(const double xs[3], const double ys[3]) {
  if (Oli_Plot.colours_on) OliPlot_Fill_Triangle(xs, ys);
}

// Local points of an arrow along +x with its tip at the origin: tip, two head corners,
// tail, head base, text point.
struct ArrowPoints {
  double x[6];
  double y[6];
};

ArrowPoints arrow_points(double length, double head_length, double head_width) {
  return {{0, -head_length, -head_length, -length, -head_length, -(length + head_width)},
          {0, -head_width / 2, head_width / 2, 0, 0, 0}};
}

// Draws the arrow of already placed points in one of the three styles.
void draw_arrow(const ArrowPoints& p, int style) {
  switch (style) {
    case 0:
      OliPlot_Line(p.x[0], p.y[0], p.x[3], p.y[3]);
      OliPlot_Line(p.x[0], p.y[0], p.x[1], p.y[1]);
      OliPlot_Line(p.x[0], p.y[0], p.x[2], p.y[2]);
      break;
    case 1:
      OliPlot_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
      OliPlot_Polyline(3, p.x, p.y);
      break;
    case 2:
      OliPlot_Set_Colour(kArrowColour);
      OliPlot_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
      fill_triangle_if_coloured(p.x, p.y);
      break;
    default: break;
  }
}

// The arrow's points turned by the angle (raised to be not negative) and moved to (x, y).
ArrowPoints placed_arrow(double x, double y, double* angle, double length, double head_length,
                         double head_width) {
  if (*angle < 0) *angle += (std::ceil(-*angle / kTurn)) * kTurn;
  ArrowPoints p = arrow_points(length, head_length, head_width);
  Map_Points_To_Global(p.x, p.y, 6, x, y, *angle, 1);
  return p;
}

// Vertical and horizontal anchors of a force arrow's text by the arrow's direction.
void text_anchor(double angle, int* vertical, int* horizontal) {
  struct Row {
    double below;  // the row holds angles below this, in quarter turns of pi/4
    int vertical, horizontal;
  };
  static constexpr Row kRows[] = {{1, 4, 1}, {3, 2, 4}, {5, 4, 3}, {7, 0, 4}};
  *vertical = 4;
  *horizontal = 1;
  for (const Row& r : kRows)
    if (angle < r.below * kPi / 4) {
      *vertical = r.vertical;
      *horizontal = r.horizontal;
      return;
    }
}

// One load arrow of length g standing on (x, y), pointing at it from growing y.
void load_arrow(double x, double y, double g) {
  OliPlot_Begin_Group();
  OliPlot_Set_Colour(kArrowColour);
  const double k = 0.15 * g;
  double xs[5] = {0, -k, -k, -g, -k}, ys[5] = {0, -k / 2, k / 2, 0, 0};
  Map_Points_To_Global(xs, ys, 5, x, y, 3 * kPi / 2, 1);
  OliPlot_Line(xs[4], ys[4], xs[3], ys[3]);
  fill_triangle_if_coloured(xs, ys);
  OliPlot_End_Group();
}

// Number of arrows of a load row: one per `per_cm` of paper, at least 3; a row longer than
// the paper limit reaches across (twice the limit), no further.
int arrow_count(double dx, double per_cm) {
  const double n = std::min(dx * Oli_Plot.scale_max, 2 * OliPlot_Paper_Limit) * per_cm + 0.0001;
  return n >= 2 ? static_cast<int>(n) + 1 : 3;
}

// A row of load arrows from q1 at the first point to q2 at the second, with its lines and
// the text on a background in the middle.
void load_row(double x1, double y1, double x2, double y2, double q1, double q2, double t,
              const char* text, double per_cm) {
  const double dx = x2 - x1;
  if (std::fabs(dx) < 0.00001) return;
  const int arrows = arrow_count(dx, per_cm);
  OliPlot_Begin_Group();
  Fprintf_If_File(Oli_File, " 4 %d\n", 2);
  OliPlot_Set_Dash(0);
  OliPlot_Set_Colour(kArrowColour);
  Fprintf_If_File(Oli_File, " 13 %lf\n", t);
  Fprintf_If_File(Oli_File, " 8 %d\n", 6);
  for (int i = 0; i < arrows; ++i) {
    const double f = static_cast<double>(i) / (arrows - 1);
    load_arrow(x1 + i * dx / (arrows - 1), y1 + i * (y2 - y1) / (arrows - 1), q1 + f * (q2 - q1));
  }
  OliPlot_Line(x1, y1, x2, y2);
  OliPlot_Line(x1, y1 + q1, x2, y2 + q2);
  if (text && *text) OliPlot_Load_Label((x1 + x2) / 2, (y1 + y2 + (q1 + q2) / 2) / 2, t, text);
  OliPlot_End_Group();
}

// The level triangle with its apex at (x, y), opening upward on paper.
void level_triangle_points(double x, double y, double s, double xs[3], double ys[3]) {
  const double dx = x_sign() * s / Oli_Plot.sx, dy = y_sign() * s / Oli_Plot.sy;
  xs[0] = x;
  ys[0] = y;
  xs[1] = x + 0.16 * dx;
  ys[1] = y + 0.22 * dy;
  xs[2] = x - 0.16 * dx;
  ys[2] = y + 0.22 * dy;
}

// A force arrow (or only its lines when text is null) inside one group.
void force_arrow(double x, double y, double angle, double length, double head_length,
                 double head_width, int style, double t, const char* text) {
  const ArrowPoints p = placed_arrow(x, y, &angle, length, head_length, head_width);
  OliPlot_Begin_Group();
  draw_arrow(p, style);
  if (text) {
    Fprintf_If_File(Oli_File, " 13 %lf\n", t);
    Fprintf_If_File(Oli_File, " 8 %d\n", 6);
    level_text();
    int vertical, horizontal;
    text_anchor(angle, &vertical, &horizontal);
    OliPlot_Printf_Centred_Rotated(p.x[5], p.y[5], vertical, horizontal, "%s", text);
  }
  OliPlot_End_Group();
}

// An arrow along an axis of the figure: tip at (x, y), tail at (x, y) + (dx, dy).
void axis_force(double x, double y, double dx, double dy, double length, const char* text,
                int vertical, int horizontal, double text_dx, double text_dy) {
  OliPlot_Begin_Group();
  Fprintf_If_File(Oli_File, " 4 %d\n", 2);
  OliPlot_Set_Dash(0);
  OliPlot_Set_Colour(kArrowColour);
  const double k = 0.15 * std::fabs(length);
  const double angle = Calc_Direction_Angle(x + dx, y + dy, x, y);
  double xs[5] = {0, -k, -k, -std::fabs(length), -k}, ys[5] = {0, -k / 2, k / 2, 0, 0};
  Map_Points_To_Global(xs, ys, 5, x, y, angle, 1);
  OliPlot_Line(xs[4], ys[4], xs[3], ys[3]);
  fill_triangle_if_coloured(xs, ys);
  Fprintf_If_File(Oli_File, " 13 %lf\n", 0.22);
  Fprintf_If_File(Oli_File, " 8 %d\n", 6);
  OliPlot_Printf_Centred(x + dx + text_dx, y + dy + text_dy, vertical, horizontal, "%s",
                         text ? text : "");
  OliPlot_End_Group();
}

}  // namespace

void OliPlot_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                        double size, double angle) {
  OliPlot_Begin_Group();
  Fprintf_If_File(Oli_File, " 4 %d\n", 4);
  OliPlot_Set_Dash(0);
  OliPlot_Set_Colour(kArrowColour);
  Fprintf_If_File(Oli_File, " 13 %lf\n", std::max(0.25 * size, 0.1875));
  Fprintf_If_File(Oli_File, " 8 %d\n", 6);
  const double f = size / Oli_Plot.scale_max, g = 0.2 * f;
  // Per axis: line end, the three head points and the label point.
  double first_x[5] = {f - g / 2, f, f - g, f - g, f};
  double first_y[5] = {0, 0, g / 2, -g / 2, -1.5 * g};
  double second_x[5] = {0, 0, -g / 2, g / 2, -1.5 * g};
  double second_y[5] = {f - g / 2, f, f - g, f - g, f};
  for (auto [xs, ys, label] : {std::tuple{first_x, first_y, first_label},
                               std::tuple{second_x, second_y, second_label}}) {
    Map_Points_To_Global(xs, ys, 5, x, y, angle, 1);
    OliPlot_Line(x, y, xs[0], ys[0]);
    fill_triangle_if_coloured(xs + 1, ys + 1);
    OliPlot_Text_Centred(xs[4], ys[4], label);
  }
  OliPlot_End_Group();
}

void OliPlot_Level_Mark(double x, double y, double length, const char* upper_text,
                        const char* lower_text, int colour, double size) {
  const double dx = x_sign() * size / Oli_Plot.sx, dy = y_sign() * size / Oli_Plot.sy;
  OliPlot_Begin_Group();
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.035 * size);
  OliPlot_Set_Colour(colour);
  double xs[3], ys[3];
  level_triangle_points(x, y, size, xs, ys);
  OliPlot_Polyline(3, xs, ys);
  fill_triangle_if_coloured(xs, ys);
  OliPlot_Line(x - 0.17 * dx, y, x + length * dx, y);
  Fprintf_If_File(Oli_File, " 13 %lf\n", level_text_height(size));
  level_text();
  OliPlot_Text_Rotated(x - 0.14 * dx, level_text_y(y, size), upper_text);
  Fprintf_If_File(Oli_File, " 13 %lf\n", 0.2 * size);
  Fprintf_If_File(Oli_File, " 8 %d\n", 0);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.02 * size);
  Fprintf_If_File(Oli_File, " 16 %lf\n", 0.05 * size / Oli_Plot.sx);
  OliPlot_Text_Rotated(x + 0.25 * dx, y + 0.1 * dy, lower_text);
  OliPlot_End_Group();
}

void OliPlot_Level_Triangle(double x, double y, const char* text, int filled, double size) {
  OliPlot_Level_Triangle_Text_At(x, y, y, text, filled, size);
}

void OliPlot_Level_Triangle_Text_At(double x, double y, double text_y, const char* text,
                                    int filled, double size) {
  const double dx = x_sign() * size / Oli_Plot.sx;
  OliPlot_Begin_Group();
  OliPlot_Set_Colour(filled ? kLevelColour : 0);
  double xs[3], ys[3];
  level_triangle_points(x, y, size, xs, ys);
  fill_triangle_if_coloured(xs, ys);
  OliPlot_Polyline(3, xs, ys);
  figure_detail::CommandLine(" 13", figure_detail::CommandLine::Room::File)
      .number(level_text_height(size))
      .add("\n")
      .write();
  level_text();
  OliPlot_Text_Rotated(x - 0.14 * dx, level_text_y(text_y, size), text);
  OliPlot_End_Group();
}

void OliPlot_Water_Level(double x, double y, const char* text, double size) {
  const double dx = x_sign() * size / Oli_Plot.sx, dy = y_sign() * size / Oli_Plot.sy;
  OliPlot_Begin_Group();
  OliPlot_Level_Triangle(x, y, text, 1, size);
  OliPlot_Line(x - 0.16 * dx, y - 0.08 * dy, x + 0.16 * dx, y - 0.08 * dy);
  OliPlot_Line(x - 0.1 * dx, y - 0.16 * dy, x + 0.1 * dx, y - 0.16 * dy);
  OliPlot_End_Group();
}

void OliPlot_Support_Symbol(double x, double y, double angle, int colour, int hinge, int base,
                            double size) {
  const OliPlotState& s = Oli_Plot;
  const double a = x_sign() * 0.08 * size / s.sx;
  const double b = -y_sign() * 0.15 * size / s.sy;
  // The base bar lies below the triangle on paper also in a window whose y runs downward.
  const double c = b - y_sign() * 0.04 * size / s.sy;
  double xs[5] = {0, a, -a, a, -a}, ys[5] = {0, b, b, c, c};
  Map_Points_To_Global(xs, ys, 5, x, y, -angle * kPi / 180, 1);
  OliPlot_Begin_Group();
  OliPlot_Set_Colour(colour);
  fill_triangle_if_coloured(xs, ys);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.015 * size);
  OliPlot_Polyline(3, xs, ys);
  if (base) OliPlot_Line(xs[3], ys[3], xs[4], ys[4]);
  if (hinge) {
    OliPlot_Set_Colour(0);
    OliPlot_Arc_Scaled(x, y, 0.065 * size / s.sx, 0, 360);
    OliPlot_Fill_Circle_Scaled(x, y, 0.065 * size / s.sx);
  }
  OliPlot_End_Group();
}

void OliPlot_Force_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text) {
  force_arrow(x, y, angle, length, head_length, head_width, style, text_height,
              text ? text : "");
}

void OliPlot_Load_Label_Size(double text_height, const char* text, double* width,
                             double* height) {
  const double max = Oli_Plot.scale_max;
  *width = 0.75 * text_height * chars(text) / max;
  *height = 1.3 * text_height / max;
}

void OliPlot_Load_Label(double x, double y, double text_height, const char* text) {
  double w = 0, h = 0;
  OliPlot_Load_Label_Size(text_height, text, &w, &h);
  OliPlot_Set_Colour(0);
  OliPlot_Fill_Rectangle_Centred(x, y, w, h);
  level_text();
  OliPlot_Text_Centred_Rotated(x, y, text);
}

void OliPlot_Line_Load(double x1, double y1, double x2, double y2, double arrow_length,
                       double text_height, const char* text) {
  load_row(x1, y1, x2, y2, arrow_length, arrow_length, text_height, text, 5);
}

void OliPlot_Axis_Arrow(double x, double y, double size, double angle, const char* text) {
  const OliPlotState& s = Oli_Plot;
  auto near = [&](double a) { return std::fabs(angle - a) < 0.0001; };
  const double f = near(0) || near(kPi)                 ? size / s.sx
                   : near(kPi / 2) || near(3 * kPi / 2) ? size / s.sy
                                                        : size / s.scale_max;
  const double g = 0.2 * f;
  // Line end, the head, the label point and the short segment across the origin.
  double xs[8] = {f - g / 2, f, f - g, f - g, f + g, -g / 2, g / 2, 0};
  double ys[8] = {0, 0, g / 2, -g / 2, 0, 0, 0, 0};
  Map_Points_To_Global(xs, ys, 8, x, y, angle, 1);
  OliPlot_Begin_Group();
  OliPlot_Line(x, y, xs[0], ys[0]);
  fill_triangle_if_coloured(xs + 1, ys + 1);
  OliPlot_Line(xs[5], ys[5], xs[6], ys[6]);
  OliPlot_Set_Angle(angle);
  OliPlot_Text_Centred_Rotated(xs[4], ys[4], text);
  OliPlot_End_Group();
}

void OliPlot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                           double head_width, int style) {
  const double length = std::hypot(x1 - x2, y1 - y2);
  force_arrow(x1, y1, Calc_Direction_Angle(x2, y2, x1, y1), length, head_length, head_width,
              style, 0, nullptr);
}

void OliPlot_Force_Arrow_Plain(double x, double y, double angle, double length,
                               double head_length, double head_width, int style) {
  force_arrow(x, y, angle, length, head_length, head_width, style, 0, nullptr);
}

void OliPlot_Moment_Arrow(double x, double y, double radius, double start, double end,
                          double length, double head_length, double head_width, int style,
                          double text_height, const char* text) {
  const double r = std::fabs(radius);
  OliPlot_Begin_Group();
  OliPlot_Arc_Scaled(x, y, 2 * r, start * 180 / kPi, (end - start) * 180 / kPi);
  // The arrow lies on the tangent at the arc's end, pointing on in the arc's sense.
  const double direction = end + (end >= start ? kPi / 2 : -kPi / 2);
  force_arrow(x + r * std::cos(end), y + r * std::sin(end), direction, length, head_length,
              head_width, style, text_height, text ? text : "");
  OliPlot_End_Group();
}

void OliPlot_Vertical_Force(double x, double y, double length, const char* text) {
  const double l = Oli_Plot.y_down ? -length : length;
  const double beyond = (l >= 0 ? 0.22 : -0.22) / Oli_Plot.sy;
  axis_force(x, y, 0, l, length, text, 4, 4, 0, beyond);
}

void OliPlot_Horizontal_Force(double x, double y, double length, const char* text) {
  axis_force(x, y, length, 0, length, text, 2, 4, 0, 0);
}

void OliPlot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                            double text_height, const char* text) {
  load_row(x1, y1, x2, y2, q1, q2, text_height, text, 0.5);
}
