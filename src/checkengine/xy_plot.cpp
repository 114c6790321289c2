// Line diagrams along the wall (see xy_plot.h): the plot settings, the frame's getter, the
// mapped x table, the value ranges, and the screen and print forms from result blocks and
// from arrays.
//
// Module state: the settings and the mapped x table, both for the one diagram being drawn
// at a time.
#include <algorithm>
#include <new>
#include <vector>

#include "checkengine/xy_plot.h"
#include "platform/winlib/draw.h"

namespace {

XYPlotSettings settings;
std::vector<int> mapped_x;

// Plot area of the print variants, in print units (600 to the figure's width).
constexpr int kPrintWidth = 600;
constexpr int kPrintTop = 3;
constexpr int kPrintBottom = 88;
// Room below a screen plot area for the x labels, and above it.
constexpr int kAreaTop = 3;
constexpr int kAreaBelow = 12;
// The labels in the frame's lower corners stand on the row 4 above the frame's bottom; the
// plot area's bottom line stands this many rows above their tops, so that it crosses
// neither of them.
constexpr int kLabelBase = 4;
constexpr int kLabelClearance = 2;

struct Curves {
  int count = 0;
  const double* curve[kXYPlotMaxCurves] = {};
  int stride[kXYPlotMaxCurves] = {};
};

Curves curves_of(int count, const double* const* arrays, const int* offsets,
                 const int* strides) {
  Curves c;
  c.count = std::clamp(count, 0, kXYPlotMaxCurves);
  for (int k = 0; k < c.count; ++k) {
    c.curve[k] = arrays && arrays[k] ? arrays[k] + (offsets ? offsets[k] : 0) : nullptr;
    c.stride[k] = strides ? strides[k] : 1;
  }
  return c;
}

void widen(const Curves& c, int samples, double scale, double* min, double* max) {
  for (int k = 0; k < c.count; ++k) {
    if (!c.curve[k]) continue;
    for (int a = 0; a < samples; ++a) {
      const double v = c.curve[k][static_cast<long>(a) * c.stride[k]] * scale;
      *min = std::min(*min, v);
      *max = std::max(*max, v);
    }
  }
}

void fill_frame(XYPlotFrame* f, int x0, int y0, int x1, int y1, int flags, int samples,
                const double* x, const Curves& c, double scale, double min, double max) {
  *f = XYPlotFrame{};
  f->x0 = x0;
  f->y0 = y0;
  f->x1 = x1;
  f->y1 = y1;
  f->last = samples - 1;
  f->curve_count = c.count;
  f->getter = Get_XYPlot_Value;
  f->user = f;
  f->x_start = static_cast<float>(settings.x_start);
  f->x_end = static_cast<float>(settings.x_end);
  f->value_min = static_cast<float>(min);
  f->value_max = static_cast<float>(max);
  f->flags = flags;
  f->x = x;
  for (int k = 0; k < c.count; ++k) {
    f->curves[k] = c.curve[k];
    f->strides[k] = c.stride[k];
  }
  f->scale = scale;
}

// The line diagram's range: the settings' extents widened by the curves, then by the given
// extents, or (without them) forced to contain 0.
void diagram_range(const Curves& c, int samples, double scale, const double* extents,
                   double* min, double* max) {
  *min = -settings.low_extent;
  *max = settings.high_extent;
  widen(c, samples, scale, min, max);
  if (extents) {
    *min = std::min(*min, extents[0]);
    *max = std::max(*max, extents[1]);
  } else {
    *min = std::min(*min, 0.0);
    *max = std::max(*max, 0.0);
  }
}

// The screen diagram: labels in the frame's lower corners, the plot area above them drawn
// by the graphics library.
int draw_diagram(int x0, int y0, int x1, int y1, int flags, const char* left, const char* right,
                 int samples, const double* x, const Curves& c, double scale,
                 const double* extents) {
  pxInvRotateRect(&x0, &y0, &x1, &y1);
  Draw_XYPlot_Labels(x0, x1, y1, left, right);
  Map_XYPlot_X(samples, x);
  double min = 0, max = 0;
  diagram_range(c, samples, scale, extents, &min, &max);
  XYPlotFrame frame;
  // The labels' top row is kLabelBase - 1 + their height above the frame's bottom.
  const int below = left || right
                        ? std::max(kAreaBelow, kLabelBase - 1 + pxQTxH() + kLabelClearance)
                        : kAreaBelow;
  fill_frame(&frame, x0 + settings.left_margin, y0 + kAreaTop, x1 - settings.right_margin,
             y1 - below, flags | kXYPlotFrameFlag, samples, x, c, scale, min, max);
  return drawXYPlotSimpleFrame(&frame);
}

int print_diagram(FILE* file, int flags, int samples, const double* x, const Curves& c,
                  double scale, const double* extents) {
  Map_XYPlot_X(samples, x);
  double min = 0, max = 0;
  diagram_range(c, samples, scale, extents, &min, &max);
  XYPlotFrame frame;
  fill_frame(&frame, settings.left_margin, kPrintTop, kPrintWidth - settings.right_margin,
             kPrintBottom, flags | kXYPlotFrameFlag, samples, x, c, scale, min, max);
  return printXYPlotSimpleFrame(file, &frame);
}

// The curves of case `fall` of a block; count 0 when the block or the case is missing.
Curves block_curves(const ResultBlock* block, int fall, int count, const int* offsets) {
  if (!block || !block->case_values || fall < 0 || fall >= block->case_count || !offsets)
    return Curves{};
  const double* values = block->case_values + static_cast<long>(fall) * block->case_stride;
  Curves c;
  c.count = std::clamp(count, 0, kXYPlotMaxCurves);
  for (int k = 0; k < c.count; ++k) {
    c.curve[k] = values + offsets[k];
    c.stride[k] = block->point_stride;
  }
  return c;
}

}  // namespace

int Set_XYPlot_Settings(const XYPlotSettings* s) {
  settings = s ? *s : XYPlotSettings{};
  return settings.spare;
}

XYPlotSettings* Get_XYPlot_Settings(XYPlotSettings* out) {
  if (out) *out = settings;
  return out;
}

int Get_XYPlot_Value(int row, int a, void* user, double* first, double* second) {
  const XYPlotFrame* f = static_cast<const XYPlotFrame*>(user);
  double v[2] = {0, 0};
  int answer = 1;
  // The second sample is the first one again at the frame's last sample.
  const int b = a < f->last ? a + 1 : a;
  if (row == -1) {
    for (int k = 0; k < 2; ++k) {
      const int s = k ? b : a;
      v[k] = (f->flags & kXYPlotMappedX) && s >= 0 && s < static_cast<int>(mapped_x.size())
                 ? mapped_x[s]
                 : -1;
    }
  } else if (row == 0) {
    v[0] = f->x[a];
    v[1] = f->x[b];
  } else if (row >= 1 && row <= kXYPlotMaxCurves && f->curves[row - 1]) {
    const double* curve = f->curves[row - 1];
    const long stride = f->strides[row - 1];
    v[0] = curve[a * stride] * f->scale;
    v[1] = curve[b * stride] * f->scale;
  } else {
    answer = row >= 1 && row <= kXYPlotMaxCurves;
  }
  if (first) *first = v[0];
  if (second) *second = v[1];
  return answer;
}

void Map_XYPlot_X(int samples, const double* x) {
  const std::size_t n = samples > 0 ? static_cast<std::size_t>(samples) : 0;
  try {
    if (mapped_x.size() < n) mapped_x.resize(n);
  } catch (const std::bad_alloc&) {
    std::vector<int>().swap(mapped_x);
    return;
  }
  for (std::size_t s = 0; s < n; ++s)
    mapped_x[s] = settings.x_mapping && x ? settings.x_mapping(x[s]) : -1;
}

const int* XYPlot_Mapped_X(int* count) {
  if (count) *count = static_cast<int>(mapped_x.size());
  return mapped_x.data();
}

int Draw_ResultBlock_XYPlot(const ResultBlock* block, int fall, int x0, int y0, int x1, int y1,
                            int flags, const char* left, const char* right, int count,
                            const int* offsets, double scale, double min_extent,
                            double max_extent) {
  const Curves c = block_curves(block, fall, count, offsets);
  if (c.count == 0) return 0;
  const double extents[2] = {min_extent, max_extent};
  return draw_diagram(x0, y0, x1, y1, flags, left, right, block->point_count,
                      block->point_values, c, scale, extents);
}

int Calc_ResultBlock_Range(const ResultBlock* block, int fall, int count, const int* offsets,
                           double scale, double* min, double* max) {
  *min = 0;
  *max = 0;
  const Curves c = block_curves(block, fall, count, offsets);
  if (c.count == 0) return 0;
  widen(c, block->point_count, scale, min, max);
  return 1;
}

int Draw_XYPlot_Arrays(int x0, int y0, int x1, int y1, int flags, const char* left,
                       const char* right, int count, int samples, const double* x,
                       const double* const* curves, const int* offsets, const int* strides,
                       double scale) {
  if (!x) return 0;
  return draw_diagram(x0, y0, x1, y1, flags, left, right, samples, x,
                      curves_of(count, curves, offsets, strides), scale, nullptr);
}

int Draw_XYPlot_Arrays_Ex(const XYPlotArrays* p) {
  if (!p || !p->x) return 0;
  const double extents[2] = {p->min_extent, p->max_extent};
  return draw_diagram(p->x0, p->y0, p->x1, p->y1, p->flags, p->left, p->right, p->samples, p->x,
                      curves_of(p->count, p->curves, p->offsets, p->strides), p->scale, extents);
}

int Fill_XYPlot_Frame(XYPlotFrame* frame, int x0, int y0, int x1, int y1, int flags, int count,
                      int samples, const double* x, const double* const* curves,
                      const int* offsets, const int* strides, double scale) {
  if (!frame || !x) return 0;
  const Curves c = curves_of(count, curves, offsets, strides);
  double min = 0, max = 0;
  diagram_range(c, samples, scale, nullptr, &min, &max);
  fill_frame(frame, x0, y0, x1, y1, flags, samples, x, c, scale, min, max);
  return 1;
}

int Fill_XYPlot_Frame_Mapped(XYPlotFrame* frame, int x0, int y0, int x1, int y1, int flags,
                             int count, int samples, const double* x,
                             const double* const* curves, const int* offsets,
                             const int* strides, double scale) {
  if (!frame || !x) return 0;
  Map_XYPlot_X(samples, x);
  return Fill_XYPlot_Frame(frame, x0, y0, x1, y1, flags | kXYPlotFrameFlag, count, samples, x,
                           curves, offsets, strides, scale);
}

void Calc_XYPlot_Range(int count, int samples, const double* const* curves, double scale,
                       double* min, double* max) {
  Calc_XYPlot_Range_Opt(count, samples, curves, nullptr, nullptr, scale, min, max);
}

void Calc_XYPlot_Range_Opt(int count, int samples, const double* const* curves,
                           const int* offsets, const int* strides, double scale, double* min,
                           double* max) {
  widen(curves_of(count, curves, offsets, strides), samples, scale, min, max);
}

int Print_XYPlot_Header(FILE* file, int flags, int samples, const double* x, double text_height,
                        double tick) {
  if (!x) return 0;
  Map_XYPlot_X(samples, x);
  XYPlotFrame frame;
  fill_frame(&frame, settings.left_margin, kPrintTop, kPrintWidth - settings.right_margin,
             kPrintBottom, flags | kXYPlotFrameFlag, samples, x, Curves{}, 1.0, 0, 0);
  return printXYPlotSimpleHeader(file, &frame, 14.5, 2.5, text_height, tick);
}

int Print_XYPlot_Arrays(FILE* file, int flags, int count, int samples, const double* x,
                        const double* const* curves, const int* offsets, const int* strides,
                        double scale) {
  if (!x) return 0;
  return print_diagram(file, flags, samples, x, curves_of(count, curves, offsets, strides),
                       scale, nullptr);
}

int Print_XYPlot_Arrays_Ex(FILE* file, const XYPlotArrays* p) {
  if (!p || !p->x) return 0;
  const double extents[2] = {p->min_extent, p->max_extent};
  return print_diagram(file, p->flags, p->samples, p->x,
                       curves_of(p->count, p->curves, p->offsets, p->strides), p->scale,
                       extents);
}

void Reset_XYPlot_State() {
  settings = XYPlotSettings{};
  std::vector<int>().swap(mapped_x);
  Reset_XYPlot_Colours();
}
