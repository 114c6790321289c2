// Figure writer: dimension lines and dimension chains, with their texts in the habit of
// German drawings (whole centimetres, metres with two decimals, a raised 5 for a half).
//
// State: the dimension options word and the stagger word of Oli_Plot. The options (bits
// 1 and 2: no extension line and end mark at the first resp. second point, 8: dots for
// ticks) change only through OliPlot_Set_Dimension_Options. The stagger word is 0 after
// every opening of a figure and alternates between 0 and 1 with each centred text that
// does not fit between its points, so that neighbouring texts land at different distances.
// Chains: a PtrArr of point blocks {x, y}; every chain drawing frees the points and the
// array, also when it draws nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "base/console.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/figure_internal.h"

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kNoFirst = 1;
constexpr int kNoSecond = 2;
constexpr int kDots = 8;

// Half the diagonal of a 0.4 h square: the tick's half length per h, before the 1.5.
constexpr double kTickFactor = 0.5656854249492381;

// Where the text of a dimension goes.
struct DimensionText {
  std::string main;
  std::string small;
  double length;  // world units; a centred text longer than the line is staggered
  int placement;  // -1 before the first point, 1 beyond the second, 0 centred
};

double distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

std::string format_value(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

int whole_part(double v) {
  // A distance beyond the int range cannot be dimensioned sensibly; keep the cast defined.
  return static_cast<int>(std::clamp(v + 0.0001, -2e9, 2e9));
}

// Placement and text length of a text by the mode of OliPlot_Dimension_Value; w is the
// shown value and u the unit (both in the dimension's units).
void place_text(DimensionText* t, int mode, double w, double u, double h) {
  const double b = 2 * h * static_cast<double>(t->main.size()) / (u * Oli_Plot.scale_max);
  if (mode == -2 || mode == 2) {
    t->placement = w < b ? mode / 2 : 0;
    t->length = 0;
  } else {
    t->placement = mode == 1 || mode == -1 ? mode : 0;
    t->length = u * b;
  }
}

double draw(double x1, double y1, double x2, double y2, double h, const DimensionText& t) {
  return OliPlot_Dimension(x1, y1, x2, y2, h, t.main.c_str(), t.small.c_str(), t.length,
                           t.placement);
}

// End mark at one point: an oblique tick, or a dot.
void end_mark(double x, double y, double alpha, double h) {
  const OliPlotState& s = Oli_Plot;
  if (s.dimension_options & kDots) {
    OliPlot_Fill_Circle_Scaled(x, y, 0.075 / s.sx);
    OliPlot_Arc_Scaled(x, y, 0.075 / s.sx, 0, 360);
    return;
  }
  const double beta = alpha + kPi / 4;
  const double tx = std::cos(beta) * h * kTickFactor * 1.5 / s.sx;
  double ty = std::sin(beta) * h * kTickFactor * 1.5 / s.sy;
  if (s.y_down) ty = -ty;
  OliPlot_Line(x - tx, y - ty, x + tx, y + ty);
}

// Reads the chain's points into a vector and releases the chain.
std::vector<std::pair<double, double>> take_chain(PtrArr* chain) {
  std::vector<std::pair<double, double>> points;
  if (!chain) return points;
  for (int32_t i = 0; i < PtrArr_Count(chain); ++i) {
    auto* p = static_cast<double*>(PtrArr_Get(chain, i));
    if (!p) continue;
    points.emplace_back(p[0], p[1]);
    Mem_Free(__FILE__, __LINE__, "null", p);
  }
  PtrArr_Free(chain);
  return points;
}

// Dimensions neighbouring points in the chosen unit; the largest result.
double dimension_neighbours(const std::vector<std::pair<double, double>>& points,
                            const std::vector<double>& along, const char* unit_name, double h,
                            double unit, int mode) {
  double result = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (std::fabs(along[i + 1] - along[i]) < 0.00001) continue;
    const auto [xa, ya] = points[i];
    const auto [xb, yb] = points[i + 1];
    double r;
    if (unit_name && std::strcmp(unit_name, "cm") == 0)
      r = OliPlot_Dimension_Line(xa, ya, xb, yb, h, unit, mode);
    else if (unit_name && std::strcmp(unit_name, "mm") == 0)
      r = OliPlot_Dimension_Tenths(xa, ya, xb, yb, h, mode);
    else
      r = OliPlot_Dimension_Metres(xa, ya, xb, yb, h);
    result = std::max(result, r);
  }
  return result;
}

}  // namespace

namespace figure_detail {

void dimension_lines(double x1, double y1, double x2, double y2, double h) {
  const OliPlotState& s = Oli_Plot;
  const double alpha = Calc_Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(alpha), sn = std::sin(alpha);
  OliPlot_Line(x1 - c * h / s.sx, y1 - sn * h / s.sy, x2 + c * h / s.sx, y2 + sn * h / s.sy);

  const bool at_first = !(s.dimension_options & kNoFirst);
  const bool at_second = !(s.dimension_options & kNoSecond);
  auto extension = [&](double x, double y) {
    OliPlot_Line(x - 4 * sn * h / s.sx, y + 4 * c * h / s.sy, x + 2 * sn * h / s.sx,
                 y - 2 * c * h / s.sy);
  };
  if (at_first) extension(x1, y1);
  if (at_second) extension(x2, y2);
  if (s.dimension_options & kDots) OliPlot_Set_Colour(0);
  if (at_first) end_mark(x1, y1, alpha, h);
  if (at_second) end_mark(x2, y2, alpha, h);
}

}  // namespace figure_detail

double OliPlot_Dimension(double x1, double y1, double x2, double y2, double h,
                         const char* main_text, const char* small_text, double length,
                         int placement) {
  OliPlotState& s = Oli_Plot;
  figure_detail::turn(&x1, &y1);
  figure_detail::turn(&x2, &y2);
  const double l = Num_Round(distance(x1, y1, x2, y2), 2);
  if (l < 0.01) return 0;

  OliPlot_Begin_Group();
  s.rotation = 0;  // the points are turned already; the group brings the rotation back
  Fprintf_If_File(Oli_File, " 4 %d\n", 1);
  OliPlot_Set_Dash(0);
  if (figure_detail::vector_open()) {
    OliPlot_Set_Pen(1);
    OliPlot_Set_Line_Type(0);
  }

  figure_detail::dimension_lines(x1, y1, x2, y2, h);
  const double alpha = Calc_Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(alpha), sn = std::sin(alpha);

  OliPlot_Set_Angle(alpha + (s.y_down ? kPi : 0));
  if (figure_detail::vector_open()) OliPlot_Set_Font(2);
  const double th = 2.1 * h;
  Fprintf_If_File(Oli_File, " 13 %lf\n", th);
  Fprintf_If_File(Oli_File, " 8 %d\n", 6);

  double n = 2 * h * 0.8 / s.sy;
  double result = 0;
  if (length <= l || placement != 0) {
    s.dimension_state = 0;
  } else {
    // A centred text longer than its line: alternately near and far off the line.
    n = 2 * h * (s.dimension_state == 0 ? 2.8 : 4.0) / s.sy;
    result = s.dimension_state == 0 ? 2.0 : 3.2;
    s.dimension_state = s.dimension_state == 0 ? 1 : 0;
  }
  const double chars = main_text ? static_cast<double>(std::strlen(main_text)) : 0;
  double tx, ty;
  if (placement == -1) {
    tx = x1 - sn * n - c * chars * h / s.sx;
    ty = y1 + c * n - sn * chars * h / s.sy;
  } else if (placement == 1) {
    tx = x2 - sn * n + c * chars * h / s.sx;
    ty = y2 + c * n + sn * chars * h / s.sy;
  } else {
    tx = (x1 + x2) / 2 - sn * n;
    ty = (y1 + y2) / 2 + c * n;
  }
  OliPlot_Text_Centred_Rotated(tx, ty, main_text);

  if (small_text && small_text[0] != '\0') {
    const double k = chars * th * s.orientation * 0.4 / s.sx;
    const double q = 0.25 * th / s.sy;
    // Set smaller than the length, but no smaller than 6 pt on paper (0.17 cm).
    Fprintf_If_File(Oli_File, " 13 %lf\n", std::max(0.75 * th, 0.17));
    OliPlot_Text_Rotated(tx + c * k - sn * q, ty + sn * k + c * q, small_text);
  }
  OliPlot_End_Group();
  return result;
}

double OliPlot_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double h,
                               double unit) {
  double v = Num_Round(distance(x1, y1, x2, y2) / unit, 1);
  double f = v - whole_part(v);
  DimensionText t;
  if (unit <= 0) {
    t.small = format_value("%.0lf", 10 * f);
    unit = std::fabs(unit);
  } else if (f >= 0.74999) {
    v = Num_Round(v, 0);
    f = 0;
  } else if (f >= 0.25) {
    t.small = "5";
  }
  const double w = v - f;
  t.main = w < 100 ? format_value("%.0f", w) : format_value("%.2f", w * 0.01);
  place_text(&t, mode, w, unit, h);
  return draw(x1, y1, x2, y2, h, t);
}

double OliPlot_Dimension_Line(double x1, double y1, double x2, double y2, double h, double unit,
                              int mode) {
  if (std::fabs(unit) < 0.00001) return 0;
  return OliPlot_Dimension_Value(mode, x1, y1, x2, y2, h, unit);
}

double OliPlot_Dimension_Metres(double x1, double y1, double x2, double y2, double h) {
  const double d = Num_Round(distance(x1, y1, x2, y2), 3);
  if (d < 0.01) return 0;
  const double cm = 100 * d;
  int whole = whole_part(cm);
  const double frac = Num_Round(cm - whole, 5);
  const bool half = frac >= 0.25 && frac < 0.74999;
  DimensionText t;
  if (d < 1) {
    t.main = half ? format_value("%.0f", whole) : format_value("%.0f", cm);
  } else {
    if (frac >= 0.75) ++whole;
    t.main = format_value("%.2f", whole * 0.01);
  }
  if (half) t.small = "5";
  t.length = 1.68 * h * static_cast<double>(t.main.size()) / Oli_Plot.sx;
  t.placement = 0;
  return draw(x1, y1, x2, y2, h, t);
}

void OliPlot_Dimension_Points(int n, const double x[], const double y[], double xa, double ya,
                              double xb, double yb, double h) {
  if (n < 2) return;
  std::vector<double> px(x, x + n), py(y, y + n);
  Project_Points_On_Line(n, px.data(), py.data(), xa, ya, xb, yb);
  const bool vertical = std::fabs(xb - xa) < 0.00001;
  const std::vector<double>& key = vertical ? py : px;
  const bool ascending = vertical ? ya < yb : xa < xb;
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ascending ? key[a] < key[b] : key[a] > key[b];
  });
  for (int i = 0; i + 1 < n; ++i) {
    const int a = order[i], b = order[i + 1];
    if (distance(px[a], py[a], px[b], py[b]) >= 0.01)
      OliPlot_Dimension_Metres(px[a], py[a], px[b], py[b], h);
  }
}

double OliPlot_Dimension_Tenths(double x1, double y1, double x2, double y2, double h, int mode) {
  const double v = Num_Round(distance(x1, y1, x2, y2), 1);
  const int whole = whole_part(v);
  const double f = v - whole;
  DimensionText t;
  t.main = format_value("%.0f", whole);
  t.small = f >= 0.05 ? format_value("%.0lf", 10 * f) : " ";
  place_text(&t, mode, whole, 1, h);
  return draw(x1, y1, x2, y2, h, t);
}

double OliPlot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                                double h, int mode) {
  Offset_Segment(&x1, &y1, &x2, &y2, offset);
  return OliPlot_Dimension_Tenths(x1, y1, x2, y2, h, mode);
}

int OliPlot_Chain_Add_Point(PtrArr* chain, double x, double y) {
  if (!chain) return 0;
  auto* p = static_cast<double*>(Mem_Malloc(__FILE__, __LINE__, "null", 2 * sizeof(double)));
  if (!p) return 0;
  p[0] = x;
  p[1] = y;
  if (!PtrArr_Insert(chain, PtrArr_Count(chain), p)) {
    Mem_Free(__FILE__, __LINE__, "null", p);
    return 0;
  }
  return 1;
}

double OliPlot_Dimension_Chain(PtrArr* chain, const char* unit_name, int kind, double level,
                               double h, double unit, int mode) {
  auto points = take_chain(chain);
  if (kind < 0 || kind > 3 || points.size() < 2) return 0;
  const bool along_x = kind == 0 || kind == 2;
  const bool ascending = kind >= 2;
  std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
    const double ka = along_x ? a.first : a.second, kb = along_x ? b.first : b.second;
    return ascending ? ka < kb : ka > kb;
  });
  std::vector<double> along;
  for (auto& [px, py] : points) {
    (along_x ? py : px) = level;
    along.push_back(along_x ? px : py);
  }
  return dimension_neighbours(points, along, unit_name, h, unit, mode);
}

double OliPlot_Dimension_Chain_Turned(PtrArr* chain, const char* unit_name, double x, double y,
                                      double angle, double h, double unit, int mode) {
  auto points = take_chain(chain);
  if (points.size() < 2) return 0;
  // Sorted by the position along the line, so that a steep line keeps its order.
  for (auto& [px, py] : points) {
    Map_Points_To_Local(&px, &py, 1, x, y, angle, 1);
    py = 0;
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> along;
  for (auto& [px, py] : points) {
    along.push_back(px);
    Map_Points_To_Global(&px, &py, 1, x, y, angle, 1);
  }
  return dimension_neighbours(points, along, unit_name, h, unit, mode);
}
