// Print-list renderer: the drawing of XY plots (see docs/printlist-xy-plots.md).
//
// The stations run down the page, from the plot's smallest start at the top of the strips
// to its largest end at their bottom. Each entry gets a strip of its own, side by side, at
// most kOliXYStripsPerRow in a row and at most kStripWidth wide: its title lines and those
// of its curves above it (each curve's in the curve's colour), its written range across (lo
// at the left edge, hi at the right, both labelled under the strip), the zero line when the
// range holds 0, and each curve linear along every piece; pieces that meet are joined into
// one line. The first strip of a row carries the station labels at its left. Style bit 0x1
// fills the area between a curve and the zero line. Values outside the range, and stations
// outside the plot's, are drawn at its edge. A title line wider than its strip is set
// smaller, down to kLeastShrink of its size (6 pt); a line wider still is broken at blanks into
// lines (Oli_Wrap_Line), each set smaller as far as it must.
//
// Owns no module state.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"

namespace {

constexpr double kPoint = 2.54 / 72.0;
constexpr double kTextSize = 7 * kPoint;
constexpr double kTextPitch = 0.3;
constexpr double kStripHeight = 10.0;
constexpr double kStripWidth = 8.0;   // at most
constexpr double kStationRoom = 1.0;  // left of the first strip, for the station labels
constexpr double kGap = 0.35;         // between two strips
constexpr double kLabelRoom = 0.45;   // under the strips, for the range labels
constexpr double kFrameWidth = 0.01;
constexpr double kCurveWidth = 0.025;
constexpr OliColour kGrey{0.55, 0.55, 0.55};
constexpr OliColour kLight{0.85, 0.85, 0.85};
constexpr OliColour kCurveColours[] = {
    {0.0, 0.25, 0.7}, {0.75, 0.1, 0.1}, {0.0, 0.5, 0.15}, {0.85, 0.45, 0.0}, {0.45, 0.1, 0.6},
};
constexpr unsigned kFilled = 0x1;

OliColour curve_colour(std::size_t k) {
  return kCurveColours[k % (sizeof kCurveColours / sizeof kCurveColours[0])];
}

OliColour tint(const OliColour& c) {
  return {0.75 + 0.25 * c.r, 0.75 + 0.25 * c.g, 0.75 + 0.25 * c.b};
}

OliItem line(std::vector<double> points, double width, const OliColour& colour) {
  OliItem it;
  it.kind = OliItemKind::Line;
  it.points = std::move(points);
  it.width = width;
  it.colour = colour;
  return it;
}

OliItem text(const std::string& utf8, double x, double y, double size, unsigned font,
             const OliColour& colour) {
  OliItem it;
  it.kind = OliItemKind::Text;
  it.x = x;
  it.y = y;
  it.size = size;
  it.font = font;
  it.text = utf8;
  it.colour = colour;
  return it;
}

// A label of four significant digits; a value below a millionth of the scale it belongs to
// (the rounding rest of a sum, e.g. 3.9e-13 at the end of a range of hundreds) is 0.
std::string number(double v, double scale) {
  if (std::fabs(v) < 1e-6 * std::fabs(scale)) v = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  if (std::strcmp(buffer, "-0") == 0) return "0";
  return buffer;
}

unsigned title_font(int block) { return block == 0 ? kOliFontBold : 0; }

// A title line is set smaller down to 6 pt, the least size read safely on paper; a line wider
// still is broken.
constexpr double kLeastShrink = 6.0 / 7.0;

// The pieces of a title line in a strip of width w (see the head of this file).
std::vector<OliPiece> title_pieces(const OliTextLine& l, unsigned font, double w,
                                   OliMeasure* m) {
  if (Oli_Runs_Width(l.runs, kTextSize, font, m) * kLeastShrink <= w) {
    std::size_t chars = 0;
    for (const OliRun& r : l.runs) chars += r.text.size();
    return {{0, chars}};
  }
  return Oli_Wrap_Line(l, w, 0, kTextSize, font, false, m);
}

// The strip's width for `count` strips side by side within `width`.
double strip_width(std::size_t count, double width) {
  const double n = static_cast<double>(count);
  return std::clamp((width - kStationRoom - kGap * (n - 1)) / n, 0.5, kStripWidth);
}

std::size_t title_lines(const std::vector<OliTextLine> (&titles)[3], double w, OliMeasure* m) {
  std::size_t n = 0;
  for (int block = 0; block < 3; ++block)
    for (const OliTextLine& l : titles[block])
      n += title_pieces(l, title_font(block), w, m).size();
  return n;
}

std::size_t entry_lines(const OliXYEntry& e, double w, OliMeasure* m) {
  std::size_t n = title_lines(e.titles, w, m);
  for (const OliXYCurve& c : e.curves) n += title_lines(c.titles, w, m);
  return n;
}

// The height of the title lines above the strips of the entries [first, first + count).
double titles_height(const OliXYPlot& plot, std::size_t first, std::size_t count, double width,
                     OliMeasure* m) {
  const double w = strip_width(count, width);
  std::size_t lines = 0;
  for (std::size_t k = first; k < first + count && k < plot.entries.size(); ++k)
    lines = std::max(lines, entry_lines(plot.entries[k], w, m));
  return kTextPitch * static_cast<double>(lines) + 0.1;
}

// The stations to label: multiples of a step of 1, 2 or 5 times a power of ten that parts
// the span into about five.
std::vector<double> station_ticks(double start, double end) {
  std::vector<double> ticks;
  const double raw = (end - start) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * power;
  for (double f : {1.0, 2.0, 5.0})
    if (f * power >= raw) {
      step = f * power;
      break;
    }
  const double first = std::ceil(start / step - 1e-9);
  for (int k = 0; k <= 10; ++k) {
    const double s = (first + k) * step;
    if (s > end + 1e-9 * step) break;
    ticks.push_back(std::fabs(s) < 1e-9 * step ? 0.0 : s);
  }
  return ticks;
}

class Strips {
 public:
  Strips(const OliXYPlot& plot, double y, OliMeasure* m, OliPage* page)
      : plot_(plot), top_(y), m_(m), page_(page) {}

  // The strips of the entries [first, first + count) from x within width.
  double place(std::size_t first, std::size_t count, double x, double width) {
    const double strip_top = top_ + titles_height(plot_, first, count, width, m_);
    const double w = strip_width(count, width);
    for (std::size_t k = 0; k < count; ++k) {
      const double left = x + kStationRoom + static_cast<double>(k) * (w + kGap);
      entry(plot_.entries[first + k], left, w, strip_top);
    }
    stations(x + kStationRoom, strip_top);
    return strip_top - top_ + kStripHeight + kLabelRoom;
  }

 private:
  const OliXYPlot& plot_;
  double top_;
  OliMeasure* m_;
  OliPage* page_;

  bool has_depth() const { return plot_.end > plot_.start; }
  double y_of(double station, double strip_top) const {
    const double at = (station - plot_.start) / (plot_.end - plot_.start);
    return strip_top + std::clamp(at, 0.0, 1.0) * kStripHeight;
  }

  // The title lines from the top, each no wider than the strip.
  double titles(const std::vector<OliTextLine> (&t)[3], double left, double w, double y,
                const OliColour& colour) {
    for (int block = 0; block < 3; ++block)
      for (const OliTextLine& l : t[block]) {
        const unsigned font = title_font(block);
        for (const OliPiece& piece : title_pieces(l, font, w, m_)) {
          const std::vector<OliRun> runs = Oli_Slice_Line(l, piece.from, piece.to).runs;
          const double wide = Oli_Runs_Width(runs, kTextSize, font, m_);
          const double size = wide > w ? kTextSize * w / wide : kTextSize;
          Oli_Emit_Runs(runs, left, y + 0.75 * kTextPitch, size, font, 0, colour, m_, page_);
          y += kTextPitch;
        }
      }
    return y;
  }

  void entry(const OliXYEntry& e, double left, double w, double strip_top) {
    double y = titles(e.titles, left, w, top_, {});
    for (std::size_t k = 0; k < e.curves.size(); ++k)
      y = titles(e.curves[k].titles, left, w, y, curve_colour(k));
    const double right = left + w, bottom = strip_top + kStripHeight;
    const double span = std::fabs(e.hi - e.lo) > 1e-12 ? e.hi - e.lo : 2.0;
    const double lo = std::fabs(e.hi - e.lo) > 1e-12 ? e.lo : e.lo - 1;
    const auto x_of = [&](double v) {
      return left + std::clamp((v - lo) / span, 0.0, 1.0) * w;
    };
    // Station grid, frame and zero line.
    if (has_depth())
      for (double s : station_ticks(plot_.start, plot_.end))
        page_->items.push_back(line({left, y_of(s, strip_top), right, y_of(s, strip_top)},
                                    kFrameWidth, kLight));
    OliItem frame = line({left, strip_top, right, strip_top, right, bottom, left, bottom},
                         kFrameWidth, kGrey);
    frame.kind = OliItemKind::Stroke;
    page_->items.push_back(frame);
    const bool zero_inside = std::min(e.lo, e.hi) <= 0 && std::max(e.lo, e.hi) >= 0;
    if (zero_inside) page_->items.push_back(line({x_of(0), strip_top, x_of(0), bottom}, 0.02, {}));
    if (has_depth())
      for (std::size_t k = 0; k < e.curves.size(); ++k)
        curve(e.curves[k], e.style, curve_colour(k), x_of, strip_top);
    // The range under the strip.
    const double base = bottom + 0.32;
    const double extent = std::max(std::fabs(e.lo), std::fabs(e.hi));
    page_->items.push_back(text(number(e.lo, extent), left, base, kTextSize, 0, {}));
    const std::string hi = number(e.hi, extent);
    page_->items.push_back(
        text(hi, right - m_->width(hi, 0, kTextSize), base, kTextSize, 0, {}));
  }

  template <class X>
  void curve(const OliXYCurve& c, unsigned long style, const OliColour& colour, const X& x_of,
             double strip_top) {
    const std::size_t pieces = std::min(plot_.stations.size(), c.values.size()) / 2;
    std::vector<double> run;
    const auto flush = [&] {
      if (run.size() < 4) return run.clear();
      if (style & kFilled) {
        OliItem area;
        area.kind = OliItemKind::Fill;
        area.colour = tint(colour);
        area.points = {x_of(0), run[1]};
        area.points.insert(area.points.end(), run.begin(), run.end());
        area.points.push_back(x_of(0));
        area.points.push_back(run.back());
        page_->items.push_back(std::move(area));
      }
      page_->items.push_back(line(run, kCurveWidth, colour));
      run.clear();
    };
    for (std::size_t k = 0; k < pieces; ++k) {
      const double s0 = plot_.stations[2 * k], s1 = plot_.stations[2 * k + 1];
      const bool joins = k > 0 && std::fabs(s0 - plot_.stations[2 * k - 1]) <=
                                      1e-9 * (plot_.end - plot_.start);
      if (!joins) flush();
      run.insert(run.end(), {x_of(c.values[2 * k]), y_of(s0, strip_top),
                             x_of(c.values[2 * k + 1]), y_of(s1, strip_top)});
    }
    flush();
  }

  // The station labels left of the strips, with a tick each.
  void stations(double left, double strip_top) {
    if (!has_depth()) return;
    for (double s : station_ticks(plot_.start, plot_.end)) {
      const double y = y_of(s, strip_top);
      const std::string label = number(s, plot_.end - plot_.start);
      page_->items.push_back(line({left - 0.1, y, left, y}, kFrameWidth, kGrey));
      page_->items.push_back(text(label, left - 0.15 - m_->width(label, 0, kTextSize),
                                  y + 0.1, kTextSize, 0, {}));
    }
  }
};

}  // namespace

double Oli_Layout_XY_Strips(const OliXYPlot& plot, std::size_t first, std::size_t count,
                            double x, double y, double width, OliMeasure* m, OliPage* page) {
  return Strips(plot, y, m, page).place(first, count, x, width);
}

double Oli_XY_Strips_Height(const OliXYPlot& plot, std::size_t first, std::size_t count,
                            double width, OliMeasure* m) {
  return titles_height(plot, first, count, width, m) + kStripHeight + kLabelRoom;
}
