// Figure writer: lines, rectangles, polygons, dash patterns and groups.
//
// Every primitive widens the bounding box by its world points, turns them by the figure's
// rotation and writes paper coordinates (x times sx, y times sy, held to the paper limit). The caller's point
// arrays are never changed. A filled polygon equal to the one before (same points, rotation
// and scales) writes the kept text of that one, and a line from its first corner to its
// second takes the numbers of that text. Groups share the single save slot of Oli_Plot:
// with nested groups the outer end restores what the inner begin saved.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <string_view>

#include "base/console.h"
#include "base/plane_geometry.h"
#include "printlist/figure.h"
#include "printlist/figure_internal.h"

namespace {

struct DashPattern {
  int count;
  const char* lengths;  // paper centimetres
};

// Kinds 1 to 4 of OliPlot_Set_Dash; every other kind is the solid line.
constexpr DashPattern kDashes[] = {
    {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"}};
constexpr DashPattern kSolid = {0, " "};

// Where the numbers of a polygon's first two corners stand in its " 18" line: after the
// head (" 18 4") up to `edge_end`.
struct PolygonText {
  std::string_view line;
  std::size_t head, edge_end;
};

// The text of the last filled polygon of a few points and what it was made of: its world
// points and the figure's rotation and scales, by their bit patterns (a -0.0 is written
// with its sign). A curve's inner part polygon has the corners of its outer part wherever
// the curve has no second pair of ordinates, and each part's edge line runs from its first
// corner to its second: the second of two equal polygons copies the text of the first, and
// the line of the first edge takes its four numbers from the polygon's text, instead of
// turning and converting the points once more.
class LastFill {
 public:
  bool same(int n, const double* xs, const double* ys) const {
    if (n != n_ || !made_here()) return false;
    for (int i = 0; i < n; ++i)
      if (bits(xs[i]) != x_[i] || bits(ys[i]) != y_[i]) return false;
    return true;
  }
  // Whether the line runs from the kept polygon's first corner to its second.
  bool first_edge(double x1, double y1, double x2, double y2) const {
    return n_ >= 2 && bits(x1) == x_[0] && bits(y1) == y_[0] && bits(x2) == x_[1] &&
           bits(y2) == y_[1] && made_here();
  }
  // Whether the text of a polygon is kept (that of the one written last, as the caller
  // knows).
  bool holds() const { return length_ != 0; }
  // The box as it stood when the kept polygon had widened it, taken again: while it stands
  // so, widening it by the same points again changes nothing.
  void take_box() {
    const OliPlotState& s = Oli_Plot;
    box_[0] = bits(s.box_xmin), box_[1] = bits(s.box_ymin);
    box_[2] = bits(s.box_xmax), box_[3] = bits(s.box_ymax);
  }
  bool box_taken() const {
    const OliPlotState& s = Oli_Plot;
    return box_[0] == bits(s.box_xmin) && box_[1] == bits(s.box_ymin) &&
           box_[2] == bits(s.box_xmax) && box_[3] == bits(s.box_ymax);
  }
  // Keeps the text made of the points; a polygon of more points or a longer text is not kept.
  void keep(int n, const double* xs, const double* ys, const PolygonText& t) {
    length_ = 0;
    n_ = 0;
    if (n < 1 || n > kPoints || t.line.size() > sizeof text_) return;
    const OliPlotState& s = Oli_Plot;
    n_ = n;
    rotation_ = bits(s.rotation), sx_ = bits(s.sx), sy_ = bits(s.sy);
    for (int i = 0; i < n; ++i) x_[i] = bits(xs[i]), y_[i] = bits(ys[i]);
    std::memcpy(text_, t.line.data(), t.line.size());
    length_ = t.line.size();
    head_ = t.head;
    edge_end_ = t.edge_end;
    take_box();
  }
  // Writes the kept text again; that of a few points (a curve's part) in a copy of half the
  // room.
  void write() const {
    if (length_ <= kShortText)
      figure_detail::write_kept_prefix<kShortText>(text_, length_);
    else
      figure_detail::write_kept(text_, length_);
  }
  // Writes the " 1" line of the first edge: its numbers as the polygon has them.
  void write_first_edge() const {
    const std::size_t numbers = edge_end_ - head_, length = 3 + numbers + 1;
    char* at = Stream_Room(Oli_File, 3 + kEdgeNumbers + 1);
    char own[3 + kEdgeNumbers + 1];
    char* line = at ? at : own;
    std::memcpy(line, " 1 ", 3);
    // The room of four numbers in one copy of fixed size, of which the numbers count.
    std::memcpy(line + 3, text_ + head_, kEdgeNumbers);
    line[3 + numbers] = '\n';
    if (at)
      Stream_Advance(Oli_File, length);
    else
      Write_If_File(Oli_File, {own, length});
  }

 private:
  static constexpr int kPoints = 8;
  static constexpr std::size_t kShortText = 128;
  static constexpr std::size_t kEdgeNumbers = 4 * 13;  // " -1000.000000" four times
  static std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
  bool made_here() const {
    const OliPlotState& s = Oli_Plot;
    return length_ != 0 && bits(s.rotation) == rotation_ && bits(s.sx) == sx_ &&
           bits(s.sy) == sy_;
  }
  int n_ = 0;
  std::uint64_t x_[kPoints], y_[kPoints];
  std::uint64_t rotation_ = 0, sx_ = 0, sy_ = 0;
  std::uint64_t box_[4] = {};
  std::size_t length_ = 0;  // 0: nothing kept
  std::size_t head_ = 0, edge_end_ = 0;
  // " 18 8", eight points of at most 13 characters each and the end; the copy of the first
  // edge's room reads at most 52 bytes behind the head.
  char text_[240];
};

LastFill last_fill;

// A polygon of up to eight points (a curve's part, a triangle) is made in a room of known
// size; a larger one in a command line that grows.
constexpr int kSmallPolygon = 8;

// Writes one " 18" polygon of already turned points; the line ends with `end`. The text is
// handed to `keep` before it is written.
template <typename Keep>
void write_polygon(int n, const double* xs, const double* ys, const char* end, Keep keep) {
  const std::string_view tail = end;
  if (n >= 1 && n <= kSmallPolygon && (tail.size() == 1 || tail.size() == 2)) {
    using figure_detail::put_paper_number;
    constexpr std::size_t kRoom = 5 + 2 * kSmallPolygon * figure_detail::kPaperNumberRoom + 2;
    figure_detail::write_made<kRoom>([&](char* line) {
      std::memcpy(line, " 18 ", 4);
      line[4] = static_cast<char>('0' + n);
      const std::size_t head = 5;
      std::size_t edge_end = head;
      const double sx = Oli_Plot.sx, sy = Oli_Plot.sy;
      char* p = line + head;
      for (int i = 0; i < n; ++i) {
        p = put_paper_number(p, xs[i] * sx);
        p = put_paper_number(p, ys[i] * sy);
        if (i == 1) edge_end = static_cast<std::size_t>(p - line);
      }
      // " \n" or "\n", the latter with its terminating zero, which the line's end drops.
      std::memcpy(p, tail.data(), 2);
      p += tail.size();
      keep(PolygonText{{line, static_cast<std::size_t>(p - line)}, head, edge_end});
      return p;
    });
    return;
  }
  figure_detail::CommandLine line(" 18 ", figure_detail::CommandLine::Room::File);
  line.add(n);
  const std::size_t head = line.view().size();
  std::size_t edge_end = head;
  for (int i = 0; i < n; ++i) {
    line.number(OliPlot_On_Paper(xs[i] * Oli_Plot.sx)).number(OliPlot_On_Paper(ys[i] * Oli_Plot.sy));
    if (i == 1) edge_end = line.view().size();
  }
  line.add(end);
  keep(PolygonText{line.view(), head, edge_end});
  line.write();
}
void write_polygon(int n, const double* xs, const double* ys, const char* end) {
  write_polygon(n, xs, ys, end, [](const PolygonText&) {});
}

// One command line of two turned points in paper coordinates; the head's length is known.
template <std::size_t N>
void write_two_points(const char (&head)[N], double x1, double y1, double x2, double y2) {
  using figure_detail::put_paper_number;
  figure_detail::write_made<N - 1 + 4 * figure_detail::kPaperNumberRoom + 1>([&](char* line) {
    const OliPlotState& s = Oli_Plot;
    std::memcpy(line, head, N - 1);
    char* p = put_paper_number(line + N - 1, x1 * s.sx);
    p = put_paper_number(p, y1 * s.sy);
    p = put_paper_number(p, x2 * s.sx);
    p = put_paper_number(p, y2 * s.sy);
    *p = '\n';
    return p + 1;
  });
}

// The points turned by the figure's rotation; those of a small polygon (a curve's part, a
// triangle) stay on the stack.
class Turned {
 public:
  Turned() = default;
  Turned(int n, const double* xs, const double* ys) : n_(std::max(n, 0)) {
    double *x = small_x_, *y = small_y_;
    if (n_ > kSmall) {
      heap_ = std::make_unique<double[]>(2 * static_cast<std::size_t>(n_));
      x = heap_.get();
      y = x + n_;
    }
    // The rotation is the same for every point: its cosine and sine are taken once.
    double c = 1, s = 0;
    figure_detail::turning_now(&c, &s);
    for (int i = 0; i < n_; ++i) {
      const double dx = xs[i], dy = ys[i];
      x[i] = c * dx + s * dy;
      y[i] = c * dy - s * dx;
    }
  }
  double* x() { return heap_ ? heap_.get() : small_x_; }
  double* y() { return heap_ ? heap_.get() + n_ : small_y_; }
  const double* x() const { return heap_ ? heap_.get() : small_x_; }
  const double* y() const { return heap_ ? heap_.get() + n_ : small_y_; }

 private:
  static constexpr int kSmall = 8;
  int n_ = 0;
  double small_x_[kSmall], small_y_[kSmall];
  std::unique_ptr<double[]> heap_;
};

// Widens the box by the extremes of the points (the first smallest, the last largest). One
// pass over both arrays: most polygons are a curve's parts of three and four corners.
void widen_by(int n, const double* xs, const double* ys) {
  double xlo = xs[0], xhi = xs[0], ylo = ys[0], yhi = ys[0];
  for (int i = 1; i < n; ++i) {
    const double x = xs[i], y = ys[i];
    xlo = x < xlo ? x : xlo;
    xhi = x < xhi ? xhi : x;
    ylo = y < ylo ? y : ylo;
    yhi = y < yhi ? yhi : y;
  }
  figure_detail::widen_box(xlo, ylo);
  figure_detail::widen_box(xhi, yhi);
}

// Widens the box by the extremes of the points and writes them turned as one polygon.
Turned fill_polygon(int n, const double* xs, const double* ys, const char* end) {
  if (n < 1) return {};
  widen_by(n, xs, ys);
  Turned t(n, xs, ys);
  write_polygon(n, t.x(), t.y(), end);
  return t;
}

double hole_radius(double area) { return std::sqrt(area / std::numbers::pi); }

// A round hole of the given area as a 32-point polygon around its turned centre.
void fill_circle_hole(double x, double y, double area) {
  const double r = hole_radius(area);
  figure_detail::widen_box(x - 2 * r, y - 2 * r);
  figure_detail::widen_box(x + 2 * r, y + 2 * r);
  figure_detail::turn(&x, &y);
  double px[32], py[32];
  for (int k = 0; k < 32; ++k) {
    const double t = k * std::numbers::pi / 16;
    px[k] = x + r * std::cos(t);
    py[k] = y + r * std::sin(t);
  }
  write_polygon(32, px, py, "\n");
}

}  // namespace

namespace figure_detail {

Corners write_fill_rectangle(double x1, double y1, double x2, double y2) {
  const OliPlotState& s = Oli_Plot;
  widen_box(x1, y1);
  widen_box(x2, y2);
  turn(&x1, &y1);
  turn(&x2, &y2);
  const bool x_up = s.x_direction == 1, y_up = s.y_direction == 0;
  if ((x_up && x1 > x2) || (!x_up && x1 < x2)) std::swap(x1, x2);
  if ((y_up && y1 > y2) || (!y_up && y1 < y2)) std::swap(y1, y2);
  write_two_points(" 24 ", x1, y2, x2, y1);
  return {x1, y1, x2, y2};
}

void vector_rectangle_loop(const Corners& c) {
  const double x[4] = {c.x1, c.x1, c.x2, c.x2};
  const double y[4] = {c.y1, c.y2, c.y2, c.y1};
  vector_loop(4, x, y, Edges::Rectangle);
}

}  // namespace figure_detail

void OliPlot_Set_Dash(int kind) {
  const DashPattern& d =
      kind >= 1 && kind <= static_cast<int>(std::size(kDashes)) ? kDashes[kind - 1] : kSolid;
  Fprintf_If_File(Oli_File, " 38 %d %s %d\n", d.count, d.lengths, 0);
}

void OliPlot_Begin_Group() {
  OliPlotState& s = Oli_Plot;
  // With its companion in one write: a curve opens a group for every row.
  figure_detail::write_command(s.rgb_mode ? std::string_view(" 30\n 52\n") : " 30\n");
  s.group_slot.text_angle = s.text_angle;
  s.group_slot.rotation = s.rotation;
  if (s.vector.file) {
    s.group_slot.pen = s.vector.pen;
    s.group_slot.filling = s.vector.filling;
    s.group_slot.line_type = s.vector.line_type;
    s.group_slot.font = s.vector.font;
  }
}

void OliPlot_End_Group() {
  OliPlotState& s = Oli_Plot;
  figure_detail::write_command(s.rgb_mode ? std::string_view(" 31\n 53\n") : " 31\n");
  s.text_angle = s.group_slot.text_angle;
  s.rotation = s.group_slot.rotation;
  if (s.vector.file) {
    s.vector.pen = s.group_slot.pen;
    s.vector.filling = s.group_slot.filling;
    s.vector.line_type = s.group_slot.line_type;
    s.vector.font = s.group_slot.font;
  }
}

void OliPlot_Line(double x1, double y1, double x2, double y2) {
  figure_detail::widen_box(x1, y1);
  figure_detail::widen_box(x2, y2);
  const bool edge = last_fill.first_edge(x1, y1, x2, y2);
  figure_detail::turn(&x1, &y1);
  figure_detail::turn(&x2, &y2);
  if (edge)
    last_fill.write_first_edge();
  else
    write_two_points(" 1 ", x1, y1, x2, y2);
  figure_detail::vector_line_if_open(x1, y1, x2, y2);
}

void OliPlot_Rectangle(double x1, double y1, double x2, double y2) {
  OliPlot_Line(x1, y1, x1, y2);
  OliPlot_Line(x1, y2, x2, y2);
  OliPlot_Line(x2, y2, x2, y1);
  OliPlot_Line(x2, y1, x1, y1);
}

void OliPlot_Rectangle_Centred(double x, double y, double width, double height) {
  OliPlot_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void OliPlot_Fill_Rectangle(double x1, double y1, double x2, double y2) {
  const figure_detail::Corners c = figure_detail::write_fill_rectangle(x1, y1, x2, y2);
  if (!figure_detail::vector_fills()) return;
  figure_detail::vector_area(0);
  figure_detail::vector_rectangle_loop(c);
}

void OliPlot_Fill_Rectangle_Centred(double x, double y, double width, double height) {
  OliPlot_Fill_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void OliPlot_Fill_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1,
                                      double hy1, double hx2, double hy2) {
  const figure_detail::Corners outer = figure_detail::write_fill_rectangle(x1, y1, x2, y2);
  OliPlot_Set_Colour(0);
  const bool inside = std::min(hx1, hx2) > std::min(x1, x2) &&
                      std::max(hx1, hx2) < std::max(x1, x2) &&
                      std::min(hy1, hy2) > std::min(y1, y2) &&
                      std::max(hy1, hy2) < std::max(y1, y2);
  figure_detail::Corners hole{};
  if (inside) hole = figure_detail::write_fill_rectangle(hx1, hy1, hx2, hy2);
  if (!figure_detail::vector_fills()) return;
  figure_detail::vector_area(inside ? 1 : 0);
  figure_detail::vector_rectangle_loop(outer);
  if (inside) figure_detail::vector_rectangle_loop(hole);
}

void OliPlot_Polyline(int n, const double xs[], const double ys[]) {
  const int count = std::abs(n);
  if (count < 2) return;
  for (int i = 0; i + 1 < count; ++i) OliPlot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  if (n > 0) OliPlot_Line(xs[0], ys[0], xs[n - 1], ys[n - 1]);
}

namespace {

// OliPlot_Fill_Polygon of n >= 1 points; answers whether the kept text is now that of
// these points.
bool fill_polygon(int n, const double* xs, const double* ys) {
  const bool again = last_fill.same(n, xs, ys), vector = figure_detail::vector_fills();
  // The kept polygon again (a curve's inner part) widens the box only where something else
  // has changed it since.
  if (!again) {
    widen_by(n, xs, ys);
  } else if (!last_fill.box_taken()) {
    widen_by(n, xs, ys);
    last_fill.take_box();
  }
  if (again && !vector) {
    last_fill.write();
    return true;
  }
  const Turned t(n, xs, ys);
  if (again)
    last_fill.write();
  else
    write_polygon(n, t.x(), t.y(), " \n",
                  [&](const PolygonText& text) { last_fill.keep(n, xs, ys, text); });
  if (vector) {
    figure_detail::vector_area(0);
    figure_detail::vector_loop(n, t.x(), t.y(), figure_detail::Edges::Polygon);
  }
  return again || last_fill.holds();
}

}  // namespace

void OliPlot_Fill_Polygon(int n, const double xs[], const double ys[]) {
  if (n >= 1) fill_polygon(n, xs, ys);
}

namespace {

// OliPlot_Fill_Part; answers whether the kept text is that of these points, written without
// a vector file.
bool fill_part(int fill, int outline, int edge, int n, const double xs[], const double ys[]) {
  OliPlot_Set_Colour(fill);
  OliPlot_Set_RGB(outline);
  // The polygon has widened the box by its points and holds the text of its first edge:
  // the edge's line copies its numbers, as OliPlot_Line would. Only the vector file needs
  // the line's own points.
  const bool kept = Oli_Plot.colours_on && n >= 2 && fill_polygon(n, xs, ys);
  if (edge >= 0) OliPlot_Set_RGB(edge);
  if (kept && !figure_detail::vector_open()) {
    last_fill.write_first_edge();
    return true;
  }
  OliPlot_Line(xs[0], ys[0], xs[1], ys[1]);
  return false;
}

}  // namespace

void OliPlot_Fill_Part(int fill, int outline, int edge, int n, const double xs[],
                       const double ys[]) {
  fill_part(fill, outline, edge, n, xs, ys);
}

void OliPlot_Fill_Part_Twice(int fill, int outline, int inner_fill, int inner_outline, int edge,
                             int n, const double xs[], const double ys[]) {
  if (!fill_part(fill, outline, -1, n, xs, ys)) {
    fill_part(inner_fill, inner_outline, edge, n, xs, ys);
    return;
  }
  // The kept polygon again, as the second part would find it: the colours change neither
  // the text nor the box, which holds its points already.
  OliPlot_Set_Colour(inner_fill);
  OliPlot_Set_RGB(inner_outline);
  last_fill.write();
  if (edge >= 0) OliPlot_Set_RGB(edge);
  last_fill.write_first_edge();
}

void OliPlot_Fill_Polygon_Coloured(int n, const double xs[], const double ys[]) {
  if (Oli_Plot.colours_on) OliPlot_Fill_Polygon(n, xs, ys);
}

void OliPlot_Fill_Triangle(const double xs[3], const double ys[3]) {
  OliPlot_Fill_Polygon(3, xs, ys);
}

void OliPlot_Fill_Polygon_With_Holes(int n, const double xs[], const double ys[], int nholes,
                                     const int hole_counts[], const double hole_xs[],
                                     const double hole_ys[], int ncircles,
                                     const double circle_xs[], const double circle_ys[],
                                     const double circle_areas[]) {
  const Turned outer = fill_polygon(n, xs, ys, " \n");
  OliPlot_Set_Colour(0);
  for (int h = 0, first = 0; h < nholes; first += std::max(hole_counts[h], 0), ++h)
    fill_polygon(hole_counts[h], hole_xs + first, hole_ys + first, " \n");
  for (int c = 0; c < ncircles; ++c)
    fill_circle_hole(circle_xs[c], circle_ys[c], circle_areas[c]);
  if (n < 1 || !figure_detail::vector_fills()) return;

  using figure_detail::Edges;
  figure_detail::vector_area(nholes + ncircles);
  figure_detail::vector_loop(n, outer.x(), outer.y(), Edges::Polygon);
  for (int h = 0, first = 0; h < nholes; first += std::max(hole_counts[h], 0), ++h) {
    const Turned t(std::max(hole_counts[h], 0), hole_xs + first, hole_ys + first);
    figure_detail::vector_loop(hole_counts[h], t.x(), t.y(), Edges::Hole);
  }
  for (int c = 0; c < ncircles; ++c) {
    double x = circle_xs[c], y = circle_ys[c];
    figure_detail::turn(&x, &y);
    const double r = hole_radius(circle_areas[c]);
    const double vy = figure_detail::vector_y(y);
    const double px[2] = {x, x}, py[2] = {vy + r, vy - r}, radii[2] = {r, r};
    figure_detail::vector_arc_loop(2, px, py, radii);
  }
}

void OliPlot_Thick_Line(double x1, double y1, double x2, double y2, double width,
                        int outline) {
  const double a = Calc_Line_Angle(x1, y1, x2, y2);
  const double nx = -std::sin(a) * width / 2;
  const double ny = std::cos(a) * width / 2;
  const double xs[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
  const double ys[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
  if (Oli_Plot.colours_on) OliPlot_Fill_Polygon(4, xs, ys);
  if (outline) OliPlot_Polyline(4, xs, ys);
}
