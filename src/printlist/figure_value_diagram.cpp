// Figure writer: diagrams of values, along a member (OliLineDiagram) and as a filled curve
// in a box.
//
// The line diagram record belongs to its caller; its two arrays are blocks of the tracked
// memory layer made by the initialisation and the copy and released by the free. Ordinates
// stand on the member's left normal, or on its right with the side flag; a label sits a
// fixed paper distance beyond its ordinate's end. Owns no module state.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/console.h"
#include "base/memory.h"
#include "base/plane_geometry.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/figure_special.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kCurveMax = 100;

double* new_array(int n) {
  return n > 0 ? static_cast<double*>(Alloc_Block(static_cast<std::size_t>(n) * sizeof(double)))
               : nullptr;
}

// One station of a line diagram: its point on the member, its ordinate's end and its
// label point.
struct Station {
  double px, py, ex, ey, lx, ly;
};

Station station(const OliLineDiagram& d, double length, double c, double s, int i) {
  const double along = std::clamp(d.stations[i], 0.0, length);
  const double ordinate = d.scale * d.values[i] * (d.side ? -1 : 1);
  const double label = (ordinate < 0 ? -1 : 1) * d.label_distance / Oli_Plot.sy;
  Station st;
  st.px = d.start_x + along * c;
  st.py = d.start_y + along * s;
  st.ex = st.px - ordinate * s;
  st.ey = st.py + ordinate * c;
  st.lx = st.ex - label * s;
  st.ly = st.ey + label * c;
  return st;
}

bool sign_changes(const OliLineDiagram& d, int i) {
  return i + 1 < d.count && d.values[i] * d.values[i + 1] < 0;
}

// Box of a curve diagram in world units, less its margins.
struct Plot {
  double left, right, bottom, top;
};

// The curve through (u[i], v[i]): u runs across the box, v up it, or, for stations, u down
// the box and v across it.
void curve_diagram(double x1, double y1, double x2, double y2, const double u[],
                   const double v[], int n, const char* title, const char* text, double h,
                   bool stations) {
  if (n < 2 || n > kCurveMax) return;
  // Plain values, not structured bindings: the lambdas below capture them.
  const auto v_range = std::minmax_element(v, v + n);
  const auto u_range = std::minmax_element(u, u + n);
  const double vlo = *v_range.first, vhi = *v_range.second;
  const double ulo = *u_range.first, uhi = *u_range.second;
  if (vhi - vlo < 0.1 || std::fabs(x2 - x1) < 0.1 || uhi - ulo <= 0) return;
  const OliPlotState& st = Oli_Plot;
  const double mx = h / st.sx, my = h / st.sy;
  // Margins of a text height, the title's 1.3 more on the left, and room for the text and
  // a label of the top value above.
  const Plot box{std::min(x1, x2) + 2.3 * mx, std::max(x1, x2) - mx, std::min(y1, y2) + my,
                 std::max(y1, y2) - 2.3 * my};
  // The value axis includes 0, so that the filled area stands on it.
  const double base_lo = std::min(0.0, vlo), base_hi = std::max(0.0, vhi);
  auto at = [&](double along, double value, double* x, double* y) {
    const double a = (along - ulo) / (uhi - ulo);
    const double b = (value - base_lo) / (base_hi - base_lo);
    if (stations) {
      *x = box.left + b * (box.right - box.left);
      *y = box.top - a * (box.top - box.bottom);
    } else {
      *x = box.left + a * (box.right - box.left);
      *y = box.bottom + b * (box.top - box.bottom);
    }
  };

  OliPlot_Begin_Group();
  std::vector<double> px(n + 2), py(n + 2);
  at(u[0], 0, &px[0], &py[0]);
  for (int i = 0; i < n; ++i) at(u[i], v[i], &px[i + 1], &py[i + 1]);
  at(u[n - 1], 0, &px[n + 1], &py[n + 1]);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.015);
  OliPlot_Set_Colour(11);
  if (st.colours_on) OliPlot_Fill_Polygon(n + 2, px.data(), py.data());
  OliPlot_Polyline(-(n + 2), px.data(), py.data());

  // Axes: the value 0 line and the start of the other axis; a grid line at each extreme.
  OliPlot_Set_Colour(0);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.04);
  double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
  at(ulo, 0, &ax1, &ay1);
  at(uhi, 0, &ax2, &ay2);
  at(ulo, base_lo, &bx1, &by1);
  at(ulo, base_hi, &bx2, &by2);
  OliPlot_Line(ax1, ay1, ax2, ay2);
  OliPlot_Line(bx1, by1, bx2, by2);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.01);
  const int imin = static_cast<int>(v_range.first - v);
  const int imax = static_cast<int>(v_range.second - v);
  const int decimals = vhi - vlo < 1 ? 2 : vhi - vlo < 10 ? 1 : 0;
  Fprintf_If_File(Oli_File, " 13 %lf\n", h);
  for (const int i : {imin, imax}) {
    double gx1, gy1, gx2, gy2;
    at(ulo, v[i], &gx1, &gy1);
    at(uhi, v[i], &gx2, &gy2);
    OliPlot_Line(gx1, gy1, gx2, gy2);
    double lx, ly;
    at(u[i], v[i], &lx, &ly);
    OliPlot_Printf_Centred(lx, ly, 0, 4, "%.*lf", decimals, v[i]);
  }
  // The axis values at both ends of the running axis.
  OliPlot_Printf_Centred(ax1, ay1, 2, stations ? 1 : 4, "%.0lf", ulo);
  OliPlot_Printf_Centred(ax2, ay2, 2, stations ? 1 : 4, "%.0lf", uhi);

  Fprintf_If_File(Oli_File, " 7 %d\n", 7);
  OliPlot_Set_Colour(0);
  Fprintf_If_File(Oli_File, " 23 %d %d\n", 1, 0);
  if (text && text[0])
    OliPlot_Text_Centred((box.left + box.right) / 2, std::max(y1, y2) - 0.5 * my, text);
  if (title && title[0]) {
    OliPlot_Set_Angle(kPi / 2);
    OliPlot_Text_Centred_Rotated(std::min(x1, x2) + 0.8 * mx, (box.bottom + box.top) / 2, title);
  }
  OliPlot_End_Group();
}

}  // namespace

void OliPlot_Init_Line_Diagram(OliLineDiagram* d, int n) {
  *d = OliLineDiagram{};
  d->colour = 11;
  d->fibre_line = 1;
  d->spare = 2;
  d->count = std::max(n, 0);
  d->stations = new_array(n);
  d->values = new_array(n);
  d->scale = 1.0;
  d->label_distance = 0.3;
  d->decimals = 2;
  d->side = 1;
}

void OliPlot_Copy_Line_Diagram(OliLineDiagram* to, const OliLineDiagram* from) {
  if (to == from) return;
  double* stations = to->stations;
  double* values = to->values;
  *to = *from;
  const int n = std::max(from->count, 0);
  if (n == 0) {
    Free_Block(&stations);
    Free_Block(&values);
  } else {
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
    stations = static_cast<double*>(Realloc_Block(stations, bytes, 0));
    values = static_cast<double*>(Realloc_Block(values, bytes, 0));
    std::memcpy(stations, from->stations, bytes);
    std::memcpy(values, from->values, bytes);
  }
  to->stations = stations;
  to->values = values;
}

void OliPlot_Free_Line_Diagram(OliLineDiagram* d) {
  Free_Block(&d->stations);
  Free_Block(&d->values);
  d->count = 0;
}

void OliPlot_Draw_Line_Diagram(const OliLineDiagram* d) {
  const OliPlotState& st = Oli_Plot;
  const double length = std::hypot(d->end_x - d->start_x, d->end_y - d->start_y);
  if (length * st.sy < 0.1 || d->count < 1 || !d->stations || !d->values) return;
  const double a = Calc_Line_Angle(d->start_x, d->start_y, d->end_x, d->end_y);
  const double c = std::cos(a), s = std::sin(a);
  const int n = d->count;
  std::vector<Station> at(n);
  for (int i = 0; i < n; ++i) at[i] = station(*d, length, c, s, i);

  OliPlot_Begin_Group();
  OliPlot_Set_Dash(0);
  Fprintf_If_File(Oli_File, " 4 %d\n", 2);
  if (d->colour >= 0) OliPlot_Set_Colour(d->colour);
  std::vector<double> px{d->start_x}, py{d->start_y};
  for (const Station& p : at) {
    px.push_back(p.ex);
    py.push_back(p.ey);
  }
  px.push_back(d->end_x);
  py.push_back(d->end_y);
  if (st.colours_on) OliPlot_Fill_Polygon(n + 2, px.data(), py.data());
  OliPlot_Polyline(n + 2, px.data(), py.data());

  for (const Station& p : at) OliPlot_Line(p.px, p.py, p.ex, p.ey);
  const int decimals = std::clamp(d->decimals, 0, 15);
  for (int i = 0; i < n; ++i)
    if (i == 0 || i == n - 1 || sign_changes(*d, i))
      OliPlot_Printf_Centred(at[i].lx, at[i].ly, 4, 4, "%.*f", decimals, d->values[i]);
  // A change of sign is marked in the middle of its ordinate.
  const double dot = 0.25 / st.sy;
  for (int i = 0; i < n; ++i) {
    if (!sign_changes(*d, i)) continue;
    const double mx = (at[i].px + at[i].ex) / 2, my = (at[i].py + at[i].ey) / 2;
    OliPlot_Set_Colour(0);
    OliPlot_Fill_Circle_Scaled(mx, my, dot);
    OliPlot_Arc_Scaled(mx, my, dot, 0, 360);
    OliPlot_Printf_Centred(mx, my, 4, 4, "%c", d->values[i] > 0 ? '+' : '-');
  }

  if (d->colour >= 0) OliPlot_Set_Colour(d->colour);
  Fprintf_If_File(Oli_File, " 4 %d\n", 2);
  OliPlot_Line(d->start_x, d->start_y, d->end_x, d->end_y);
  if (d->fibre_line) {
    const double off = 0.1 / st.sy;  // on the member's right
    OliPlot_Line(d->start_x + off * s, d->start_y - off * c, d->end_x + off * s,
                 d->end_y - off * c);
  }
  OliPlot_End_Group();
}

void OliPlot_Curve_Diagram(double x1, double y1, double x2, double y2, const double x[],
                           const double y[], int n, const char* title, const char* text,
                           double text_height) {
  curve_diagram(x1, y1, x2, y2, x, y, n, title, text, text_height, false);
}

void OliPlot_Curve_Diagram_Stations(double x1, double y1, double x2, double y2,
                                    const double stations[], const double values[], int n,
                                    const char* title, const char* text, double text_height) {
  curve_diagram(x1, y1, x2, y2, stations, values, n, title, text, text_height, true);
}
