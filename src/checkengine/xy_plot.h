// Diagrams of results along the wall: line diagrams of up to five curves over the result
// points (from a result block or from arrays), and bar diagrams of values per point.
//
// A line diagram is one XYPlotFrame (platform/grft/xy_plot.h) whose getter is
// Get_XYPlot_Value; the graphics library draws or prints it. Bars are drawn here through
// the window library's turning primitives.
//
// Module state (xy_plot.cpp): the plot settings (one for the process), the mapped x table
// that labels the x axis; (xy_bars.cpp) the colour indices, looked up on first use.
// Reset_XYPlot_State brings all of it back to the defaults and forgets the colours (the
// palette may have been reset under them).
#pragma once

#include <cstdio>

#include "checkengine/result_store.h"
#include "platform/grft/xy_plot.h"

struct XYPlotSettings {
  int left_margin = 30;   // pixels between the frame's left edge and the plot area
  int right_margin = 30;  // pixels between the plot area and the frame's right edge
  double x_start = 0.0;   // x at the plot area's left end
  double x_end = 1.0;     // x at its right end
  double low_extent = -0.1;  // negated, the starting minimum of a line diagram's range
  double high_extent = 0.1;  // the starting maximum
  int (*x_mapping)(double x) = nullptr;  // number that labels x on the axis; none: -1
  int spare = 0;                         // carried only
};

// Frame flags.
inline constexpr int kXYPlotMappedX = 0x20;        // row -1 gives the mapped x numbers
inline constexpr int kXYPlotFrameFlag = 0x1000000;  // added to every frame made here

// Copies the settings in (null: the defaults); answers their spare word.
int Set_XYPlot_Settings(const XYPlotSettings* settings);
XYPlotSettings* Get_XYPlot_Settings(XYPlotSettings* out);

// The frame's getter: values at samples a and a + 1 of row -1 (mapped x numbers with
// kXYPlotMappedX, else -1 and -1), 0 (x positions) or 1 to 5 (curve values times the
// scale); other rows give 0 and 0. Answers 1 for the rows -1 to 5, else 0.
int Get_XYPlot_Value(int row, int a, void* frame, double* first, double* second);
// Grows the mapped x table to `samples` and fills it through the settings' x mapping (-1
// for every sample without one); a table that cannot be grown is freed and left empty.
void Map_XYPlot_X(int samples, const double* x);
// The mapped x table as it stands (tests and the getter).
const int* XYPlot_Mapped_X(int* count);

// Bar diagrams.
inline constexpr int kBarTypeMask = 0xFFF;
inline constexpr int kBarStacked = 0x1000;
inline constexpr int kBarScaleGiven = 0x2000;
inline constexpr int kBarDecimalsGiven = 0x4000;

// (row, column, user, out x position, out two values) -> non-zero when the cell has values.
using XYBarGetter = int (*)(int row, int column, void* user, double* x, double values[2]);

struct XYBarDesc {
  int flags;  // bar type in the low 12 bits, kBarStacked, kBarScaleGiven, kBarDecimalsGiven
  int rows;
  int columns;
  XYBarGetter getter;
  const char* left_label;
  const char* right_label;
  void* user;
  int decimals;
};

// The zero line's offset from the diagram's top and the scale (in: the given scale with
// kBarScaleGiven) for values drawn in w pixels, the extents e1 and e2 widening the value
// range; answers the diagram's total height in pixels.
int Calc_XYPlot_Scale(const XYBarDesc* desc, double e1, double e2, int w, int* zero,
                      double* scale);
void Draw_Bar_Diagram(int x0, int y0, int x1, int y1, const XYBarDesc* desc, int zero,
                      double scale);
// Sums one column over all rows (all columns with kBarStacked): out[0] the first values,
// out[1] the second ones for bar type 2 (else 0). Answers the number of cells summed.
int Sum_Bar_Diagram_Column(const XYBarDesc* desc, int column, double out[2]);
// One bar at x on the zero line y0: type 2 a minimum p and a maximum q, type 3 p in the
// type-3 colour, any other type p in the colour of its sign. Values beyond threshold get
// a label with `decimals` decimals.
void Draw_XYPlot_Bar(int type, int x, int y0, double p, double q, double scale, int decimals,
                     double threshold);
// The two texts in the frame's lower corners, in black; the foreground colour is kept.
void Draw_XYPlot_Labels(int x0, int x1, int y1, const char* left, const char* right);

// Line diagram of up to five components of case `fall` of a result block over its points:
// curve k starts at the case's values plus offsets[k] and steps by the block's doubles
// per point and case; the x positions are the block's point values (one per point). The
// range starts from the settings' extents and is widened by the curves times `scale` and
// by min_extent and max_extent. Answers the graphics library's answer (0 for a null block,
// a case outside it, or no curves).
int Draw_ResultBlock_XYPlot(const ResultBlock* block, int fall, int x0, int y0, int x1, int y1,
                            int flags, const char* left, const char* right, int count,
                            const int* offsets, double scale, double min_extent,
                            double max_extent);
// The range of the same curves, starting from 0 and 0; 0 when there is none to give.
int Calc_ResultBlock_Range(const ResultBlock* block, int fall, int count, const int* offsets,
                           double scale, double* min, double* max);

// Line diagrams from arrays: curves[k] + offsets[k] (offsets null: 0) stepping by
// strides[k] doubles (strides null: 1), over `samples` x positions.
struct XYPlotArrays {
  int x0, y0, x1, y1;
  int flags;
  const char* left;
  const char* right;
  int count;
  int samples;
  const double* x;
  const double* const* curves;
  const int* offsets;
  const int* strides;
  double scale;
  double min_extent;
  double max_extent;
};

// Without extents the range is forced to contain 0.
int Draw_XYPlot_Arrays(int x0, int y0, int x1, int y1, int flags, const char* left,
                       const char* right, int count, int samples, const double* x,
                       const double* const* curves, const int* offsets, const int* strides,
                       double scale);
int Draw_XYPlot_Arrays_Ex(const XYPlotArrays* arrays);
// Fills the frame for the plot area (x0, y0)-(x1, y1) from arrays without drawing; the
// range as Draw_XYPlot_Arrays has it. The mapped form builds the mapped x table and adds
// kXYPlotFrameFlag; the plain form keeps the flags as given. 0 without frame or x.
int Fill_XYPlot_Frame(XYPlotFrame* frame, int x0, int y0, int x1, int y1, int flags, int count,
                      int samples, const double* x, const double* const* curves,
                      const int* offsets, const int* strides, double scale);
int Fill_XYPlot_Frame_Mapped(XYPlotFrame* frame, int x0, int y0, int x1, int y1, int flags,
                             int count, int samples, const double* x,
                             const double* const* curves, const int* offsets,
                             const int* strides, double scale);
// Widens *min and *max by every value of the curves times scale (null curves skipped).
void Calc_XYPlot_Range(int count, int samples, const double* const* curves, double scale,
                       double* min, double* max);
void Calc_XYPlot_Range_Opt(int count, int samples, const double* const* curves,
                           const int* offsets, const int* strides, double scale, double* min,
                           double* max);

// Print variants into the open print-list file: the plot area runs from the left margin to
// 600 - right margin and from 3 to 88 print units.
int Print_XYPlot_Header(FILE* file, int flags, int samples, const double* x, double text_height,
                        double tick);
int Print_XYPlot_Arrays(FILE* file, int flags, int count, int samples, const double* x,
                        const double* const* curves, const int* offsets, const int* strides,
                        double scale);
int Print_XYPlot_Arrays_Ex(FILE* file, const XYPlotArrays* arrays);

void Reset_XYPlot_State();
// The bar colours are looked up again on next use (part of Reset_XYPlot_State).
void Reset_XYPlot_Colours();
