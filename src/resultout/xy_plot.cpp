#include "resultout/xy_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "base/checked_format.h"
#include "base/fast_format.h"
#include "feview/line_cut.h"
#include "feview/table_format.h"
#include "geometry/curve_segment.h"
#include "geometry/geo_group.h"
#include "geometry/point.h"
#include "resultout/print_hooks.h"
#include "resultout/result_tables.h"
#include "resultout/view_list.h"

namespace {

// The view object being written; the collection's value requests go to it.
Geometric* current_view = nullptr;

constexpr int kSegmentStep = 100;

void put(std::FILE* file, const char* text) { std::fputs(text, file); }

// The line of a plot's segment or value pair, as "%d %.6g ..." writes it: a plot writes one
// per segment and curve, and the library's conversion of each number cost more than the
// rest of the plot.
class Zeile {
 public:
  Zeile& number(int v) {
    space();
    end_ = std::to_chars(end_, end_ + 11, v).ptr;
    return *this;
  }
  Zeile& number(double v) {
    space();
    end_ = Format_General(end_, v, 6);
    return *this;
  }
  void write(std::FILE* file) {
    *end_++ = '\n';
    std::fwrite(text_, 1, static_cast<std::size_t>(end_ - text_), file);
  }

 private:
  void space() {
    if (end_ != text_) *end_++ = ' ';
  }
  char text_[4 * 400 + 8];
  char* end_ = text_;
};

// The title line (block, line) formatted with as many of the arguments as its format takes;
// false when the line has no such format or refuses them.
bool format_title(TableFormat* format, int block, int line, const FormatArg* args, int n) {
  const TableFormatLine& l = format->titleLines[block][static_cast<std::size_t>(line)];
  int count = 0;
  if (l.format != nullptr && (!Check_Print_Format(l.format, &count) || count > n)) return false;
  return format->formatLineArgs(block, line, args, count);
}

bool locator(const TableFormat* format, int index, int block, int line, int* b, int* l) {
  *b = block;
  *l = line;
  return TableFormat::locate(format, index, b, l);
}

// Locator 0: the cut's description, or the object's type name, label and scalar value 1.
void fill_object_line(TableFormat* format, Geometric* view) {
  int b = 0, l = 0;
  if (!locator(format, 0, 1, 0, &b, &l)) return;
  if (Thing* cut = view->castTo(&FEViewLineCut::desc)) {
    fillCutDescription(format, b, l, static_cast<FEViewLineCut*>(cut));
    return;
  }
  char type[81] = "";
  char label[301] = "";
  if (view->number() > 0 && view->typeNameText(type, sizeof type) != nullptr && type[0] != '\0') {
    view->labelText(label, sizeof label);
    std::int32_t status = 0;
    const double value = view->scalarValue(&status, 1, 0);
    const FormatArg args[] = {type, label, value};
    if (format_title(format, b, l, args, 3)) return;
  }
  format->clearLine(b, l);
}

void write_title(std::FILE* file, TableFormat* format) {
  if (format == nullptr) {
    put(file, "0 0 0\n");
    return;
  }
  format->writeTitleBlocks(file);
}

struct Range {
  float lo = 0, hi = 0;
  bool data = false;
};

void apply_bounds(Range& r, const XYPlotCurve* c) {
  if (c->flags & kXYCurveLower) r.lo = std::min(r.lo, c->lower);
  if (c->flags & kXYCurveUpper) r.hi = std::max(r.hi, c->upper);
}

float magnitude(const Range& r) { return std::max(std::fabs(r.lo), std::fabs(r.hi)); }

// The range of one curve's own values with its bounds and magnitude flags.
Range single_range(const Geometric* view, const XYPlotCurve* c) {
  std::int32_t status = 0;
  const Interval1D v = view->valueRange(&status, c->valueId, 0);
  Range r{v.min, v.max, status == 1};
  apply_bounds(r, c);
  if (c->flags & (kXYCurveFromZero | kXYCurveNegated)) {
    const float m = magnitude(r);
    r = (c->flags & kXYCurveNegated) ? Range{-m, -0.0f, r.data} : Range{0.0f, m, r.data};
  }
  return r;
}

Range curve_range(const Geometric* view, const XYPlotCurve* c) {
  Range r;
  if (!(c->flags & kXYCurveGroup)) {
    r = single_range(view, c);
  } else if (c->subCurves != nullptr) {
    for (std::int32_t i = 0; i < c->subCount; ++i) {
      if (c->subCurves[i] == nullptr) continue;
      const Range s = single_range(view, c->subCurves[i]);
      if (!s.data) continue;
      if (!r.data) {
        r = s;
      } else {
        r.lo = std::min(r.lo, s.lo);
        r.hi = std::max(r.hi, s.hi);
      }
    }
  }
  apply_bounds(r, c);
  const bool symmetric = c->flags & kXYCurveSymmetric;
  if (c->flags & kXYCurveWithZero) {
    if (r.lo > 0) {
      r.lo = 0;
      if (symmetric) {
        r.hi = std::fabs(r.hi);
        r.lo = -r.hi;
      }
    } else {
      r.hi = std::max(r.hi, 0.0f);
      if (symmetric) {
        r.hi = magnitude(r);
        r.lo = -r.hi;
      }
    }
  } else if (symmetric) {
    r.hi = magnitude(r);
    r.lo = -r.hi;
  }
  return r;
}

// The span about a centre, in the direction of `like`.
Range span_about(float span, const Range& like) {
  const float centre = (like.lo + like.hi) / 2;
  const float half = span / 2;
  Range r = like;
  if (like.lo > like.hi) {
    r.lo = centre + half;
    r.hi = centre - half;
  } else {
    r.lo = centre - half;
    r.hi = centre + half;
  }
  return r;
}

// A value line: the value, and for a line whose format takes two numbers the station where
// the curve reaches it ("min = %.2f bei z = %.2f m").
void fill_value_line(TableFormat* format, int b, int l, double value, double station = 0.0) {
  const FormatArg args[] = {value, station};
  if (!format_title(format, b, l, args, 2)) format->clearLine(b, l);
}

// The curve's extreme `value` (of the view's range, a value at a point) with the first
// station of the collected pieces where the curve comes closest to it, so that a reader finds
// the extreme along the line; where the print hooks know the course between the points, the
// extreme of the pieces that end there (a moment's where the shear vanishes) with its station.
std::pair<double, double> extreme_of(const XYPlotCollector* collector, int segmentCount,
                                     std::int32_t id, double value, bool high) {
  double best = 0.0, distance = -1.0;
  // Each piece's nearer end to the value, for the pieces to ask below (-1: no value).
  std::vector<double> nearer(static_cast<std::size_t>(std::max(segmentCount, 0)), -1.0);
  for (int i = 0; i < segmentCount; ++i) {
    const XYPlotLineSegment& s = collector->segments[i];
    double& piece = nearer[static_cast<std::size_t>(i)];
    for (const auto& [point, station] :
         {std::pair{s.startPoint, s.startParam}, std::pair{s.endPoint, s.endParam}}) {
      if (point == nullptr) continue;
      std::int32_t status = 0;
      const double v = point->nodeScalarValue(&status, id, 0);
      if (!(status & kValueOk)) continue;
      const double d = std::fabs(v - value);
      if (piece < 0.0 || d < piece) piece = d;
      if (distance < 0.0 || d < distance) {
        distance = d;
        best = station;
      }
    }
  }
  if (distance < 0.0) return {value, best};
  // The pieces with an end as close to the value as the nearest point.
  for (int i = 0; i < segmentCount; ++i) {
    const XYPlotLineSegment& s = collector->segments[i];
    const double d = nearer[static_cast<std::size_t>(i)];
    if (d < 0.0 || d > distance || s.startPoint == nullptr || s.endPoint == nullptr) continue;
    LinePieceExtremes e{};
    if (!Line_Piece_Extremes(s.startPoint, s.endPoint, id, &e)) continue;
    const double v = high ? e.hi : e.lo;
    const double t = high ? e.hiAt : e.loAt;
    if (!std::isfinite(v) || !std::isfinite(t) || (high ? !(v > value) : !(v < value))) continue;
    value = v;
    best = double(s.startParam) + t * (double(s.endParam) - double(s.startParam));
  }
  return {value, best};
}

}  // namespace

std::uint32_t xyPlotStyleCode(std::uint32_t f) {
  std::uint32_t code = 0x38;
  if (f & kXYCurveStyle10000) code |= 0x1;
  if (f & kXYCurveStyle20000) code |= 0x2;
  if (f & kXYCurveStyle400000) code |= 0x4;
  if (f & kXYCurveStyle20) code |= 0x2000;
  if (f & kXYCurveStyle40) code |= 0x4000;
  return code;
}

bool collectXYPlotSegment(Geometric* object, void* data) {
  auto* c = static_cast<XYPlotCollector*>(data);
  if (object == nullptr || object->asGroup() != nullptr) return true;
  Thing* cast = object->castTo(&LineSegment::desc);
  if (cast == nullptr) return true;
  const auto* edge = static_cast<const LineSegment*>(cast);
  if (c->count >= c->segments.count()) c->segments.resize(c->segments.count() + kSegmentStep);
  XYPlotLineSegment& s = c->segments[c->count];
  std::int32_t status = 0;
  s.index = c->count;
  s.edge = edge;
  s.startParam = edge->startParam();
  s.startPoint = edge->p0;
  s.startIndex = edge->p0 ? static_cast<std::int32_t>(edge->p0->scalarValue(&status, 2, 0)) : 0;
  s.endParam = edge->endParam();
  s.endPoint = edge->p1;
  s.endIndex = edge->p1 ? static_cast<std::int32_t>(edge->p1->scalarValue(&status, 2, 0)) : 0;
  if (c->first) {
    c->minStart = s.startParam;
    c->maxEnd = s.endParam;
    c->first = false;
  } else {
    c->minStart = std::min(c->minStart, s.startParam);
    c->maxEnd = std::max(c->maxEnd, s.endParam);
  }
  ++c->count;
  return true;
}

void writeXYPlotCurveBlock(std::FILE* file, const XYPlotCurve* curve,
                           const XYPlotCollector* collector, int segmentCount) {
  TableFormat* format = TableFormat::findTableFormat(curve->formatName);
  if (format == nullptr) {
    put(file, "0 0 0\n");
  } else {
    // Each curve format serves every plot that names it: its value lines start empty.
    int b[4], l[4];
    bool has[4];
    for (int i = 0; i < 4; ++i) {
      has[i] = locator(format, i, 2, i, &b[i], &l[i]);
      if (has[i]) format->clearLine(b[i], l[i]);
    }
    // Without a view object (none written yet, or forgotten) the value lines stay empty.
    const std::uint32_t f = current_view != nullptr ? curve->flags : 0;
    if (f & (kXYCurveFillMin | kXYCurveFillMax)) {
      std::int32_t status = 0;
      const Interval1D r = current_view->valueRange(&status, curve->valueId, 0);
      if ((f & kXYCurveFillMin) && has[0]) {
        const auto [v, z] = extreme_of(collector, segmentCount, curve->valueId, r.min, false);
        fill_value_line(format, b[0], l[0], v, z);
      }
      if ((f & kXYCurveFillMax) && has[1]) {
        const auto [v, z] = extreme_of(collector, segmentCount, curve->valueId, r.max, true);
        fill_value_line(format, b[1], l[1], v, z);
      }
    }
    if (f & (kXYCurveFillMean | kXYCurveFillIntegral)) {
      const ValueIntegral in = current_view->integrate(curve->valueId, 0);
      const double mean = in.measure != 0.0f ? double(in.integral) / double(in.measure) : 0.0;
      if ((f & kXYCurveFillMean) && has[2]) fill_value_line(format, b[2], l[2], mean);
      if ((f & kXYCurveFillIntegral) && has[3]) fill_value_line(format, b[3], l[3], in.integral);
    }
    format->writeTitleBlocks(file);
  }
  std::fprintf(file, "0x%x\n", curve->flags);
  const bool negate = curve->flags & kXYCurveNegated;
  for (int i = 0; i < segmentCount; ++i) {
    const XYPlotLineSegment& s = collector->segments[i];
    std::int32_t status = 0;
    float v0 = s.startPoint ? s.startPoint->nodeScalarValue(&status, curve->valueId, 0) : 0.0f;
    float v1 = s.endPoint ? s.endPoint->nodeScalarValue(&status, curve->valueId, 0) : 0.0f;
    if (negate) {
      v0 = -v0;
      v1 = -v1;
    }
    Zeile().number(double(v0)).number(double(v1)).write(file);
  }
}

int writeXYPlotTitled(std::FILE* file, Geometric* view, const ViewSelectionListRow* resultRow,
                      const XYPlotHeader* header) {
  current_view = view;
  if (file == nullptr || view == nullptr) return 0;
  GeoGroup* group = view->asGroup();
  if (group == nullptr || countCurvesWithData(view, resultRow) <= 0) return 1;
  const auto* d = static_cast<const XYPlotDescriptor*>(resultRow->data);

  TableFormat* format = TableFormat::findTableFormat(d->formatName);
  if (format != nullptr) {
    fill_object_line(format, view);
    fillResultSetLine(format);
  }
  put(file, "#SHOWXYPLOT\n");
  write_title(file, format);
  const XYPlotHeader zero;
  const XYPlotHeader& h = header ? *header : zero;
  std::fprintf(file, "%d %.2f %.2f %.2f\n", h.kind, double(h.a), double(h.b), double(h.c));

  XYPlotCollector collector;
  collector.segments.resize(kSegmentStep);
  group->visit(collectXYPlotSegment, &collector, true, false);
  std::fprintf(file, "%d %.6g %.6g\n", collector.count,
               double(collector.count ? collector.minStart : 0.0f),
               double(collector.count ? collector.maxEnd : 0.0f));
  for (int i = 0; i < collector.count; ++i) {
    const XYPlotLineSegment& s = collector.segments[i];
    Zeile()
        .number(s.startIndex)
        .number(double(s.startParam))
        .number(s.endIndex)
        .number(double(s.endParam))
        .write(file);
  }

  if (d->curves == nullptr || d->curveCount == 0) {
    put(file, "0 0\n");
    return 1;
  }
  const int n = d->curveCount;
  std::vector<Range> ranges(static_cast<std::size_t>(n));
  std::vector<int> leaders(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    const XYPlotCurve* c = d->curves[i];
    if (c == nullptr) continue;
    Range& r = ranges[std::size_t(i)];
    r = curve_range(view, c);
    if (!(c->flags & (kXYCurveSharedRange | kXYCurveSharedSpan))) continue;
    for (int j = 0; j < i; ++j)
      if (d->curves[j] != nullptr && d->curves[j]->groupId == c->groupId) {
        leaders[std::size_t(i)] = j;
        break;
      }
    const int j = leaders[std::size_t(i)];
    if (j < 0) continue;
    Range& lead = ranges[std::size_t(j)];
    if (c->flags & kXYCurveSharedRange) {
      lead.lo = std::min(lead.lo, r.lo);
      lead.hi = std::max(lead.hi, r.hi);
    } else if (std::fabs(r.hi - r.lo) > std::fabs(lead.hi - lead.lo)) {
      lead = span_about(std::fabs(r.hi - r.lo), lead);
    }
  }

  std::fprintf(file, "0x%x %d\n", d->plotFlags, countDescriptorCurvesWithData(view, d));
  for (int i = 0; i < n; ++i) {
    const XYPlotCurve* c = d->curves[i];
    if (c == nullptr || !ranges[std::size_t(i)].data) continue;
    Range r = ranges[std::size_t(i)];
    const int j = leaders[std::size_t(i)];
    if (j >= 0) {
      const Range& lead = ranges[std::size_t(j)];
      r = (c->flags & kXYCurveSharedRange) ? lead : span_about(std::fabs(lead.hi - lead.lo), r);
    }
    const std::uint32_t style = xyPlotStyleCode(c->flags);
    if (c->flags & kXYCurveGroup) {
      write_title(file, TableFormat::findTableFormat(c->formatName));
      std::fprintf(file, "0x%x %d\n", style, c->subCount);
      std::fprintf(file, "%.6g %.6g\n", double(r.lo), double(r.hi));
      for (std::int32_t k = 0; k < c->subCount; ++k)
        if (c->subCurves[k] != nullptr)
          writeXYPlotCurveBlock(file, c->subCurves[k], &collector, collector.count);
    } else {
      put(file, "0 0 0\n");
      std::fprintf(file, "0x%x 1\n", style);
      std::fprintf(file, "%.6g %.6g\n", double(r.lo), double(r.hi));
      writeXYPlotCurveBlock(file, c, &collector, collector.count);
    }
  }
  return 1;
}

void Reset_XY_Plot_State() { current_view = nullptr; }

int writeXYPlot(std::FILE* file, Geometric* view, const ViewSelectionListRow* resultRow) {
  return writeXYPlotTitled(file, view, resultRow, nullptr);
}
