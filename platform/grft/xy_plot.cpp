// Graphics and tree library: the simple XY plot on the screen and in print lists.
//
// Both outputs walk the same frame through its getter: the x labels of row -1 (or the x
// range's ends), and each curve as segments from sample a to a + 1. Only the drawing of a
// segment or a label differs. Owns no state.
#include "platform/grft/xy_plot.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"

namespace {

// Curve colours, first curve first: blue, red, green, magenta, orange.
struct Rgb {
  int r, g, b;
};
constexpr Rgb kCurveColours[kXYPlotMaxCurves] = {
    {0, 0, 255}, {255, 0, 0}, {0, 160, 0}, {200, 0, 200}, {255, 140, 0}};

constexpr int kLabelNumbers = 0x20;
constexpr double kPrintWidthUnits = 600;
constexpr double kPrintWidthCm = 14.5;

// Plot-area coordinates of an x position and a value; the value minimum at the bottom.
struct Mapping {
  double x0, x1, y0, y1, xs, xe, vmin, vmax;

  explicit Mapping(const XYPlotFrame& f)
      : x0(f.x0), x1(f.x1), y0(f.y0), y1(f.y1), xs(f.x_start), xe(f.x_end), vmin(f.value_min),
        vmax(f.value_max) {}

  double px(double x) const { return xe == xs ? x0 : x0 + (x - xs) * (x1 - x0) / (xe - xs); }
  double py(double v) const {
    return vmax == vmin ? (y0 + y1) / 2 : y1 - (v - vmin) * (y1 - y0) / (vmax - vmin);
  }
};

struct Label {
  double x;  // x position
  std::string text;
};

// The labels of the x axis: each new label number of row -1 at its sample, or the x range's
// two ends when the frame gives no numbers.
std::vector<Label> x_labels(XYPlotFrame* f) {
  std::vector<Label> labels;
  if (!(f->flags & kLabelNumbers) || f->last < 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(f->x_start));
    labels.push_back({f->x_start, text});
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(f->x_end));
    labels.push_back({f->x_end, text});
    return labels;
  }
  double previous = -1;
  for (int a = 0; a < f->last; ++a) {
    double n[2] = {-1, -1}, x[2] = {0, 0};
    f->getter(-1, a, f->user, &n[0], &n[1]);
    f->getter(0, a, f->user, &x[0], &x[1]);
    for (int k = a == 0 ? 0 : 1; k < 2; ++k) {
      if (n[k] < 0 || n[k] == previous) continue;
      previous = n[k];
      labels.push_back({x[k], std::to_string(static_cast<long>(n[k]))});
    }
  }
  return labels;
}

// Calls segment(curve, xa, va, xb, vb) for every segment of every curve.
template <class Segment>
void walk_curves(XYPlotFrame* f, Segment segment) {
  const int curves = f->curve_count < kXYPlotMaxCurves ? f->curve_count : kXYPlotMaxCurves;
  for (int c = 0; c < curves; ++c)
    for (int a = 0; a < f->last; ++a) {
      double x[2], v[2];
      f->getter(0, a, f->user, &x[0], &x[1]);
      f->getter(c + 1, a, f->user, &v[0], &v[1]);
      segment(c, x[0], v[0], x[1], v[1]);
    }
}

int pixel(double v) { return static_cast<int>(std::lround(v)); }

bool usable(const XYPlotFrame* f) { return f && f->getter; }

// Print output: figure lines in cm of an upward window as high as the area's bottom + 3.
class Figure {
 public:
  Figure(FILE* file, double width_cm, double height_cm) : file_(file), height_(height_cm) {
    std::fprintf(file_, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n%lf %lf %lf %lf\n", 0.0, width_cm,
                 0.0, height_cm);
  }
  void colour(const Rgb& c) { std::fprintf(file_, " 50 %d %d %d\n", c.r, c.g, c.b); }
  void text_height(double cm) { std::fprintf(file_, " 13 %lf\n", cm); }
  // Coordinates in cm, y upwards.
  void line(double x1, double y1, double x2, double y2) {
    std::fprintf(file_, " 1 %lf %lf %lf %lf\n", x1, y1, x2, y2);
  }
  void text(double x, double y, int anchor, const std::string& cp850) {
    std::string clean;
    for (char c : cp850) clean += c == '\xAE' || c == '\xAF' || c == '\n' ? ' ' : c;
    std::fprintf(file_, " 9 %lf %lf %lf %lf %d \xAE%s\xAF\n", x, y, x, y, anchor, clean.c_str());
  }
  int end() {
    std::fprintf(file_, " -1\n");
    return std::ferror(file_) ? 0 : 1;
  }
  double height() const { return height_; }

 private:
  FILE* file_;
  double height_;
};

// Figure anchor of a label above its tick: 2 centred, 8 the text's bottom at the point.
constexpr int kAnchorAbove = 2 + 8;
constexpr Rgb kBlack = {0, 0, 0};

}  // namespace

int drawXYPlotSimpleFrame(XYPlotFrame* f) {
  if (!usable(f)) return 0;
  const Mapping m(*f);
  const int colour = pxQFgc();
  pxSLn(0);
  pxFgc(Nearest_Color_Index(0, 0, 0));
  pxRotLine(f->x0, f->y0, f->x1, f->y0);
  pxRotLine(f->x1, f->y0, f->x1, f->y1);
  pxRotLine(f->x1, f->y1, f->x0, f->y1);
  pxRotLine(f->x0, f->y1, f->x0, f->y0);
  if (f->value_min < 0 && f->value_max > 0) {
    pxSULn(0xCCCCCCCCu);
    pxRotLine(f->x0, pixel(m.py(0)), f->x1, pixel(m.py(0)));
    pxSLn(0);
  }
  Pop_RFont(0x1002);
  // On the screen only label numbers are written: the range's ends would crowd the texts
  // that the caller puts into the frame's lower corners. Numbers stay level on a turned
  // pane, as every number label does.
  for (const Label& l : (f->flags & kLabelNumbers) ? x_labels(f) : std::vector<Label>{}) {
    const int x = pixel(m.px(l.x));
    pxRotLine(x, f->y1, x, f->y1 + 2);
    int tx = x, ty = f->y1 + 2;
    pxRotate(&tx, &ty);
    pxBTxt(tx, ty, tx, ty, l.text.c_str(), -1, pxRotTextAlign(2 + 8));
  }
  Push_RFont();
  int current = -1;
  walk_curves(f, [&](int c, double xa, double va, double xb, double vb) {
    if (c != current) {
      current = c;
      pxFgc(Nearest_Color_Index(kCurveColours[c].r, kCurveColours[c].g, kCurveColours[c].b));
    }
    pxRotLine(pixel(m.px(xa)), pixel(m.py(va)), pixel(m.px(xb)), pixel(m.py(vb)));
  });
  pxFgc(colour);
  return 1;
}

int printXYPlotSimpleFrame(FILE* file, XYPlotFrame* f) {
  if (!file || !usable(f)) return 0;
  const Mapping m(*f);
  const double k = kPrintWidthCm / kPrintWidthUnits;
  Figure fig(file, kPrintWidthCm, (f->y1 + 3) * k);
  const auto X = [&](double units) { return units * k; };
  const auto Y = [&](double units) { return fig.height() - units * k; };
  fig.colour(kBlack);
  fig.line(X(f->x0), Y(f->y0), X(f->x1), Y(f->y0));
  fig.line(X(f->x1), Y(f->y0), X(f->x1), Y(f->y1));
  fig.line(X(f->x1), Y(f->y1), X(f->x0), Y(f->y1));
  fig.line(X(f->x0), Y(f->y1), X(f->x0), Y(f->y0));
  if (f->value_min < 0 && f->value_max > 0)
    fig.line(X(f->x0), Y(m.py(0)), X(f->x1), Y(m.py(0)));
  int current = -1;
  walk_curves(f, [&](int c, double xa, double va, double xb, double vb) {
    if (c != current) {
      current = c;
      fig.colour(kCurveColours[c]);
    }
    fig.line(X(m.px(xa)), Y(m.py(va)), X(m.px(xb)), Y(m.py(vb)));
  });
  return fig.end();
}

int printXYPlotSimpleHeader(FILE* file, XYPlotFrame* f, double width, double height,
                            double text_height, double tick) {
  if (!file || !usable(f)) return 0;
  const Mapping m(*f);
  const double k = width / kPrintWidthUnits;
  const double axis = 0.1;
  Figure fig(file, width, height);
  fig.colour(kBlack);
  fig.text_height(text_height);
  fig.line(f->x0 * k, axis, f->x1 * k, axis);
  for (const Label& l : x_labels(f)) {
    const double x = m.px(l.x) * k;
    fig.line(x, axis, x, axis + tick);
    fig.text(x, axis + tick + 0.05, kAnchorAbove, l.text);
  }
  return fig.end();
}
