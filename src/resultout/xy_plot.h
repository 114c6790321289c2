// XY plots into the print list: one "#SHOWXYPLOT" block per plot with the plot's title, a
// header, the abscissa pieces (one per line segment of the view object, with the stations of
// its ends), and per curve its value range, a style code and the values at the ends of every
// piece. The block ends before the next keyword line (no "#END_OF_TEXT").
//
// Module state (xy_plot.cpp): the view object being written, kept after the call until the
// library's reset; the writer is not re-entrant.
#pragma once

#include <cstdint>
#include <cstdio>

#include "geometry/garray.h"
#include "resultout/xy_plot_props.h"

class Geometric;
class LineSegment;
class Point;

// One abscissa piece.
struct XYPlotLineSegment {
  std::int32_t index;          // from 0 in the order of collection
  const LineSegment* edge;
  float startParam;            // station of the start
  const Point* startPoint;
  std::int32_t startIndex;     // the start point's scalar value 2, truncated (its label code)
  float endParam;
  const Point* endPoint;
  std::int32_t endIndex;
};

using GArrayXYPlotLineSegment = GArray<XYPlotLineSegment, kGArrayXYPlotLineSegment>;

struct XYPlotCollector {
  GArrayXYPlotLineSegment segments;  // capacity; the first `count` are in use
  std::int32_t count = 0;
  float minStart = 0, maxEnd = 0;
  bool first = true;
};

struct XYPlotHeader {
  std::int32_t kind = 0;
  float a = 0, b = 0, c = 0;
};

// The style code of a curve: 0x38 and one bit per drawing-style flag.
std::uint32_t xyPlotStyleCode(std::uint32_t curveFlags);

// One block. 0 for a null file or view object; otherwise 1, also when nothing was written
// (the view object is no group, or no curve has data). A null header is the all-zero one.
// A failed write does not stop the writer: the caller checks the file.
int writeXYPlotTitled(std::FILE* file, Geometric* view, const ViewSelectionListRow* resultRow,
                      const XYPlotHeader* header);
int writeXYPlot(std::FILE* file, Geometric* view, const ViewSelectionListRow* resultRow);
// One curve block: the curve format's title with its minimum, maximum, mean and integral
// lines (taken from the remembered view object; left empty without one), the flags, and the
// curve's values at both ends of every collected segment. The minimum and maximum lines give
// the extreme between the points, with its station, where the print hooks know the course
// along the segments at the extreme (Line_Piece_Extremes), else the extreme point's value.
void writeXYPlotCurveBlock(std::FILE* file, const XYPlotCurve* curve,
                           const XYPlotCollector* collector, int segmentCount);
// The visiting callback of the collection: takes line segments; always continues.
bool collectXYPlotSegment(Geometric* object, void* collector);
// Forgets the remembered view object (the library's reset).
void Reset_XY_Plot_State();
