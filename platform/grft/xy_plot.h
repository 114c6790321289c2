// Graphics and tree library: simple XY plots of curves over sample positions, drawn on the
// screen or written into a print list as a figure.
//
// The caller describes a plot by one XYPlotFrame: the plot area, the x range, the value
// range, and a getter that gives for a row and a sample a the values at samples a and
// a + 1. Rows: -1 the numbers that label the x axis (negative: no label at that sample),
// 0 the x positions, 1 to 5 the curves' values. The frame's own pointers (x positions,
// curves, scale, strides) are for that getter; this library reads nothing but the getter.
//
// Screen plots (drawXYPlotSimpleFrame) draw in window pixels through the window library's
// rotation, so that a turned pane turns the whole plot: the plot area's frame, the zero
// line, the label numbers of row -1 under the area (when the frame's flag 0x20 asks for
// them) and up to five curves as polylines, each curve in its own colour. The value
// minimum lies at the area's bottom.
//
// Print plots write one "#SHOWGRAFIC" figure into the open print-list file: the frame's
// plot area is in print units of which 600 make the figure's width of 14.5 cm, y downwards
// as on the screen; the figure is as high as the plot area's bottom plus 3 units.
//
// Owns no state.
#pragma once

#include <cstdio>

inline constexpr int kXYPlotMaxCurves = 5;

using XYPlotGetter = int (*)(int row, int sample, void* user, double* first, double* second);

struct XYPlotFrame {
  int state;
  int x0, y0, x1, y1;  // plot area
  int last;            // index of the last sample (samples - 1)
  int curve_count;     // at most kXYPlotMaxCurves
  XYPlotGetter getter;
  void* user;  // handed to the getter
  float x_start, x_end;
  float value_min, value_max;
  int flags;  // 0x20: row -1 gives label numbers
  const double* x;
  const double* curves[kXYPlotMaxCurves];
  double scale;
  int strides[kXYPlotMaxCurves];
};

// Draws the plot on the screen; 0 without frame or getter, else 1. The foreground colour
// and the line pattern are given back.
int drawXYPlotSimpleFrame(XYPlotFrame* frame);
// Writes the plot as a figure into `file`; 1 when written, 0 for a null file or frame or a
// failed write.
int printXYPlotSimpleFrame(FILE* file, XYPlotFrame* frame);
// Writes the x axis of a column of plots as a figure of width x height cm: the axis line
// over the frame's plot area with a tick and a label at every labelled sample (row -1, or
// the x positions at both ends when the frame gives no label numbers). text_height is the
// labels' height and tick the ticks' length, both in cm. 1 when written.
int printXYPlotSimpleHeader(FILE* file, XYPlotFrame* frame, double width, double height,
                            double text_height, double tick);
