// Bar diagrams along the wall (see xy_plot.h): the scale that fits the values into the
// diagram's height, the bars of every row (one per cell, or stacked per row), the value
// labels at the bars' ends and the zero line.
//
// Module state: the palette indices of the bar colours, looked up once on first use.
#include <algorithm>
#include <cmath>

#include "checkengine/xy_plot.h"
#include "platform/winlib/draw.h"

namespace {

struct BarColours {
  bool looked_up = false;
  int type3, positive, negative, hatched, black, label_paper, label_ink;
};

BarColours colours;

const BarColours& bar_colours() {
  if (!colours.looked_up) {
    colours.type3 = Nearest_Color_Index(100, 100, 85);
    colours.positive = Nearest_Color_Index(0, 0, 255);
    colours.negative = Nearest_Color_Index(255, 0, 0);
    colours.hatched = Nearest_Color_Index(255, 255, 255);
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.label_paper = Nearest_Color_Index(255, 255, 0);
    colours.label_ink = Nearest_Color_Index(0, 0, 0);
    colours.looked_up = true;
  }
  return colours;
}

// The hatch of the lower part of a minimum/maximum pair: four bytes 0x55, four bytes 0xAA,
// eight times. The window library takes 16 rows of 16 bits, the first 32 bytes as words,
// which repeat the same hatch.
constexpr unsigned char kHatch[64] = {
    0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA,
    0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55,
    0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55,
    0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA,
    0x55, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xAA};

// Text codes of a label above a positive bar's end and below a negative one's.
constexpr int kLabelAbove = 226;
constexpr int kLabelBelow = 202;
constexpr int kLabelFlags = 864;
constexpr int kLabelWidth = 8;
constexpr int kBarFont = 2;

struct Bar {
  int x, y0;
  double scale;
  int decimals;

  // A bar from the zero line to v, filled in `colour` (hatched: the hatch only), outlined
  // in black, with the value at its end when asked.
  void draw(int colour, double v, bool hatched, bool label) const {
    const BarColours& c = bar_colours();
    const int y = static_cast<int>(y0 - scale * v);
    pxFgc(colour);
    if (hatched) {
      unsigned short rows[16];
      for (int i = 0; i < 16; ++i)
        rows[i] = static_cast<unsigned short>(kHatch[2 * i] << 8 | kHatch[2 * i + 1]);
      pxSUFA(rows);
    }
    pxRotRect(x - 4, y0, x + 4, y);
    if (hatched) pxSFA(0);
    pxFgc(c.black);
    pxRotLine(x - 4, y0, x + 4, y0);
    pxRotLine(x + 4, y0, x + 4, y);
    pxRotLine(x + 4, y, x - 4, y);
    pxRotLine(x - 4, y, x - 4, y0);
    if (!label) return;
    int lx = x, ly = y;
    pxRotate(&lx, &ly);
    Draw_Aligned_Float(lx, ly, v, kLabelFlags, kLabelWidth, decimals, decimals, c.label_paper,
                       c.label_ink, pxRotTextAlign(v >= 0 ? kLabelAbove : kLabelBelow));
  }
};

bool has_cells(const XYBarDesc* d) {
  return d && d->getter && d->rows > 0 && d->columns > 0;
}

int bar_type(const XYBarDesc* d) { return d->flags & kBarTypeMask; }

}  // namespace

int Calc_XYPlot_Scale(const XYBarDesc* d, double e1, double e2, int w, int* zero,
                      double* scale) {
  if (!has_cells(d)) {
    *zero = 0;
    *scale = 1;
    return 0;
  }
  const bool pair = bar_type(d) == 2;
  double lo = 0, hi = 0;
  for (int i = 0; i < d->rows; ++i) {
    double first = 0, second = 0;
    for (int j = 0; j < d->columns; ++j) {
      double x = 0, v[2] = {0, 0};
      if (!d->getter(i, j, d->user, &x, v)) continue;
      const double high = pair ? v[1] : v[0];
      if (d->flags & kBarStacked) {
        first += v[0];
        second += high;
      } else {
        lo = std::min(lo, v[0]);
        hi = std::max(hi, high);
      }
    }
    if (d->flags & kBarStacked) {
      lo = std::min(lo, first);
      hi = std::max(hi, second);
    }
  }
  const double vmin = std::min(e1, e2), vmax = std::max(e1, e2);
  const double lower = lo < 0 && lo > vmin ? vmin : lo;
  const double upper = hi > 0 && hi < vmax ? vmax : hi;
  const double r = upper - lower;
  double s = 1;
  if (d->flags & kBarScaleGiven)
    s = *scale;
  else if (upper > lower)
    s = w / r;
  if (r * s > w) s = w / r;
  *zero = static_cast<int>(s * upper + 25);
  *scale = s;
  return static_cast<int>(33 - s * lower + *zero);
}

int Sum_Bar_Diagram_Column(const XYBarDesc* d, int column, double out[2]) {
  out[0] = 0;
  out[1] = 0;
  if (!has_cells(d)) return 0;
  const bool all = d->flags & kBarStacked;
  int summed = 0;
  for (int i = 0; i < d->rows; ++i)
    for (int j = all ? 0 : column; j < (all ? d->columns : column + 1); ++j) {
      double x = 0, v[2] = {0, 0};
      if (!d->getter(i, j, d->user, &x, v)) continue;
      out[0] += v[0];
      if (bar_type(d) == 2) out[1] += v[1];
      ++summed;
    }
  return summed;
}

void Draw_XYPlot_Bar(int type, int x, int y0, double p, double q, double scale, int decimals,
                     double g) {
  const BarColours& c = bar_colours();
  const Bar bar{x, y0, scale, decimals};
  if (type == 3) {
    bar.draw(c.type3, p, false, std::fabs(p) > g);
  } else if (type == 2) {
    if (p >= 0) {
      bar.draw(c.positive, q, false, q > g);
      bar.draw(c.hatched, p, true, false);
    } else {
      bar.draw(c.negative, p, false, p < -g);
      if (q < 0)
        bar.draw(c.hatched, q, true, false);
      else
        bar.draw(c.positive, q, false, q > g);
    }
  } else {
    bar.draw(p >= 0 ? c.positive : c.negative, p, false, std::fabs(p) > g);
  }
}

void Draw_XYPlot_Labels(int x0, int x1, int y1, const char* left, const char* right) {
  const int before = pxQFgc();
  pxFgc(bar_colours().black);
  if (left) pxRotBTxt(x0 + 5, y1 - 4, left, -1, 225);
  if (right) pxRotBTxt(x1 - 5, y1 - 4, right, -1, 228);
  pxFgc(before);
}

void Draw_Bar_Diagram(int x0, int y0, int x1, int y1, const XYBarDesc* d, int zero,
                      double scale) {
  if (!has_cells(d)) return;
  pxInvRotateRect(&x0, &y0, &x1, &y1);
  Draw_XYPlot_Labels(x0, x1, y1, d->left_label, d->right_label);

  XYPlotSettings s;
  Get_XYPlot_Settings(&s);
  const double left = x0 + s.left_margin, right = x1 - s.right_margin;
  double t = 0, offset = left;
  if (s.x_end != s.x_start) {
    t = (right - left) / (s.x_end - s.x_start);
    offset = left - t * s.x_start;
  }
  const int zero_y = y0 + zero;
  const int decimals = d->flags & kBarDecimalsGiven ? d->decimals : 3;
  const double threshold = scale > 0 ? std::fabs((y1 - y0) / scale) * 0.001 : 0.001;
  const int type = bar_type(d);

  Pop_RFont(kBarFont);
  for (int i = 0; i < d->rows; ++i) {
    if (d->flags & kBarStacked) {
      double x = 0, sum[2] = {0, 0};
      for (int j = 0; j < d->columns; ++j) {
        double v[2] = {0, 0};
        if (!d->getter(i, j, d->user, &x, v)) continue;
        sum[0] += v[0];
        sum[1] += v[1];
      }
      if (sum[0] != 0 || sum[1] != 0)
        Draw_XYPlot_Bar(type, static_cast<int>(x * t + offset), zero_y, sum[0], sum[1], scale,
                        decimals, threshold);
      continue;
    }
    for (int j = 0; j < d->columns; ++j) {
      double x = 0, v[2] = {0, 0};
      if (!d->getter(i, j, d->user, &x, v) || (v[0] == 0 && v[1] == 0)) continue;
      Draw_XYPlot_Bar(type, static_cast<int>(x * t + offset), zero_y, v[0], v[1], scale,
                      decimals, threshold);
    }
  }
  Push_RFont();
  pxFgc(bar_colours().black);
  pxRotLine(static_cast<int>(s.x_start * t + offset), zero_y,
            static_cast<int>(s.x_end * t + offset), zero_y);
}

void Reset_XYPlot_Colours() { colours = BarColours{}; }
