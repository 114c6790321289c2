// Screen drawing: texts in a font and colour, the blank picture, the world transform and
// the world drawing routines, the texts of dimension values and colour shading.
//
// Owns the world transform, the line width and the line style (one record for the
// process, Screen_Draw_Reset restores the start values). Every routine that changes the
// library's colour, font or line style for its own drawing puts it back.
#include "dialogkit/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/screen_text.h"
#include "platform/winlib/winlib.h"
#include "printlist/figure.h"

namespace {

struct ScreenDraw {
  double origin_x = 0, origin_y = 0;
  double angle = 0;
  double scale_x = 1, scale_y = 1;
  int line_width = 1;
  int line_style = 0;
};

ScreenDraw& state() {
  static ScreenDraw s;
  return s;
}

constexpr int kBold = 0x10000;
constexpr double kStep = 3.14159265358979323846 / 36;  // 5 degrees

int pixel(double c) { return static_cast<int>(c >= 0 ? c + 0.5 : c - 0.5); }

struct Point {
  int x, y;
};

Point screen_point(double x, double y) {
  World_To_Screen(&x, &y);
  return {pixel(x), pixel(y)};
}

// The line rule shared by every routine that draws lines.
void line(double x1, double y1, double x2, double y2) {
  const ScreenDraw& s = state();
  if (s.line_width <= 0) return;
  const Point a = screen_point(x1, y1), b = screen_point(x2, y2);
  if (s.line_width == 1) return pxLine(a.x, a.y, b.x, b.y);
  if (s.line_style == 0 || s.line_width > 3) return pxTkLn(a.x, a.y, b.x, b.y, s.line_width);
  // Parallel one-pixel copies, each starting its dash pattern afresh.
  const bool flat = std::abs(b.x - a.x) > std::abs(b.y - a.y);
  constexpr int kOffsets[3] = {1, 0, -1};
  for (int i = 0; i < s.line_width; ++i) {
    const int dx = flat ? 0 : kOffsets[i], dy = flat ? kOffsets[i] : 0;
    pxSLn(s.line_style);
    pxLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy);
  }
}

void fill(const std::vector<Point>& points) {
  std::vector<int> xs, ys;
  for (const Point& p : points) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  pxFill(static_cast<int>(points.size()), xs.data(), ys.data());
}

// The 73 points of a circle, 5 degrees apart.
std::vector<Point> circle(double x, double y, double r) {
  std::vector<Point> points;
  for (int i = 0; i <= 72; ++i)
    points.push_back(screen_point(x + r * std::cos(i * kStep), y + r * std::sin(i * kStep)));
  return points;
}

// Pixels of the axis heads and labels, the same at every scale.
constexpr double kAxisHeadLength = 10;
constexpr double kAxisHeadWidth = 6;
constexpr double kAxisLabelGap = 4;

// Dimension lines on the screen, in pixels: ticks 3 to either side of an end, extension
// lines 3 beyond the dimension line, the text 2 above it and the superscript 5 higher.
constexpr double kTick = 3;
constexpr double kOverhang = 3;
constexpr double kTextGap = 2;
constexpr double kRaise = 5;

struct Vec {
  double x, y;
};

Vec screen(double x, double y) {
  World_To_Screen(&x, &y);
  return {x, y};
}

void line_px(Vec a, Vec b) { pxLine(pixel(a.x), pixel(a.y), pixel(b.x), pixel(b.y)); }

// Direction of the dimension and the local coordinates of its points.
double dimension_angle(int mode, double x1, double y1, double x2, double y2) {
  if (mode == 0) return 0;
  if (mode == 1) return 3.14159265358979323846 / 2;
  return Calc_Line_Angle(x1, y1, x2, y2);
}

void world_text(double x, double y, const char* text, int font, int shift) {
  const Point p = screen_point(x, y);
  Pop_RFont(font);
  pxText(p.x + shift, p.y, text, -1);
  Push_RFont();
}

}  // namespace

int Init_Blank_Picture(BlankPicture* picture, int width, int height) {
  picture->width = width;
  picture->height = height;
  picture->row_bytes = 0;
  const std::size_t bytes = static_cast<std::size_t>((width + 7) * 0.125);
  picture->bits = static_cast<unsigned char*>(Realloc_Block(nullptr, bytes, 1));
  return 0;
}

void Free_Blank_Picture(BlankPicture* picture) {
  void* bits = const_cast<unsigned char*>(picture->bits);
  Free_Block(&bits);
  picture->bits = nullptr;
}

void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour) {
  const int previous = pxQFgc();
  Pop_RFont(font);
  pxFgc(GetZEPColor(colour));
  pxText(x, y, text, static_cast<int>(std::strlen(text)));
  Push_RFont();
  pxFgc(previous);
}

void Draw_Text_In_State(int x, int y, const char* text, int font, int state) {
  Draw_Text_In_Font(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

int Calc_Text_Width_In_Font(const char* text, int font) {
  return Get_Text_Width_In_Font(text, font & ~kBold) + (font & kBold ? 5 : 3);
}

void Fill_Text_Background(int x, int y, double characters, int colour) {
  pxFgc(GetZEPColor(colour));
  pxRect(x - 1, y + 3, static_cast<int>(x + 8 * characters), y - 10);
}

void Clear_Text_Background(int x, int y, double characters) {
  const int previous = pxQFgc();
  Fill_Text_Background(x, y, characters, -1);
  pxFgc(previous);
}

void Set_World_Transform(double origin_x, double origin_y, double angle, double scale_x,
                         double scale_y) {
  ScreenDraw& s = state();
  s.origin_x = origin_x;
  s.origin_y = origin_y;
  s.angle = angle;
  s.scale_x = scale_x;
  s.scale_y = scale_y;
}

double Get_World_Scale_X(void) { return state().scale_x; }
double Get_World_Scale_Y(void) { return state().scale_y; }

void World_To_Screen(double* x, double* y) {
  const ScreenDraw& s = state();
  if (x && y) {
    const double dx = *x - s.origin_x, dy = *y - s.origin_y;
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    *x = (c * dx + sn * dy) * s.scale_x;
    *y = (c * dy - sn * dx) * s.scale_y;
  } else if (x) {
    *x *= s.scale_x;
  } else if (y) {
    *y *= s.scale_y;
  }
}

void Screen_To_World(double* x, double* y) {
  const ScreenDraw& s = state();
  if (!x || !y) return;
  const double u = *x / s.scale_x, v = *y / s.scale_y;
  const double c = std::cos(s.angle), sn = std::sin(s.angle);
  *x = c * u - sn * v + s.origin_x;
  *y = sn * u + c * v + s.origin_y;
}

double Calc_Screen_Length(double x1, double y1, double x2, double y2) {
  World_To_Screen(&x1, &y1);
  World_To_Screen(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_Line_Width(int pixels) { state().line_width = pixels; }

void Set_Line_Style(int style) {
  state().line_style = style;
  pxSLn(style);
}

int Get_Line_Style(void) { return state().line_style; }

void Set_Fill_Pattern_Dots(void) {
  unsigned short words[16];
  for (int i = 0; i < 16; ++i) words[i] = i % 2 ? 0 : 0x5555;
  pxSUFA(words);
}

void Set_Fill_Pattern_Scatter(void) {
  constexpr unsigned short kRows[4] = {0x0810, 0x0660, 0x9189, 0x6006};
  unsigned short words[16];
  for (int i = 0; i < 16; ++i) words[i] = kRows[i % 4];
  pxSUFA(words);
}

void Set_Fill_Pattern_Stripes(void) {
  unsigned short words[16];
  std::fill(words, words + 16, static_cast<unsigned short>(0x1111));
  pxSUFA(words);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
  line(x1, y1, x2, y2);
  pxSLn(state().line_style);
}

void Draw_World_Point(double x, double y) {
  const int r = pixel(state().line_width / 2.0);
  const Point p = screen_point(x, y);
  if (r <= 1) return pxDot(p.x, p.y);
  std::vector<Point> points;
  for (int i = 0; i < 72; ++i)
    points.push_back({pixel(p.x + r * std::cos(i * kStep)), pixel(p.y + r * std::sin(i * kStep))});
  fill(points);
}

void Draw_World_Band(double x1, double y1, double x2, double y2, double width,
                     const unsigned short* pattern) {
  // A vertical segment has the sine 1 (the tolerance of the plane geometry).
  const double dx = x2 - x1;
  const double a = std::fabs(dx) < 0.00001 ? std::asin(1.0) : std::atan((y2 - y1) / dx);
  const double hx = -std::sin(a) * width / 2, hy = std::cos(a) * width / 2;
  if (pattern) pxSUFA(pattern);
  fill({screen_point(x1 + hx, y1 + hy), screen_point(x2 + hx, y2 + hy),
        screen_point(x2 - hx, y2 - hy), screen_point(x1 - hx, y1 - hy)});
  if (pattern) pxSFA(0);
}

void Draw_World_Frame(double x1, double y1, double x2, double y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
  pxSLn(state().line_style);
}

void Draw_World_Frame_Centred(double x, double y, double width, double height) {
  Draw_World_Frame(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Fill_World_Rect(double x1, double y1, double x2, double y2) {
  const Point a = screen_point(x1, y1), b = screen_point(x2, y2);
  pxRect(a.x, a.y, b.x, b.y);
}

void Fill_World_Rect_Centred(double x, double y, double width, double height) {
  Fill_World_Rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Erase_World_Rect(double x1, double y1, double x2, double y2) {
  const int previous = pxQFgc();
  pxFgc(GetZEPColor(-1));
  Fill_World_Rect(x1, y1, x2, y2);
  pxFgc(previous);
}

void Draw_World_Circle(double x, double y, double r) {
  const ScreenDraw& s = state();
  for (int i = 0; i < 72; ++i)
    line(x + r * std::cos(i * kStep), y + r * std::sin(i * kStep),
         x + r * std::cos((i + 1) * kStep), y + r * std::sin((i + 1) * kStep));
  pxSLn(s.line_style);
}

void Fill_World_Circle(double x, double y, double r) {
  std::vector<Point> points = circle(x, y, r);
  points.pop_back();
  fill(points);
}

void Draw_World_Outline(int n, const double x[], const double y[]) {
  for (int i = 0; i < n; ++i) line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
  pxSLn(state().line_style);
}

void Fill_World_Polygon(int n, const double x[], const double y[]) {
  std::vector<Point> points;
  for (int i = 0; i < n; ++i) points.push_back(screen_point(x[i], y[i]));
  if (n > 0) fill(points);
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled) {
  line(x1, y1, x2, y2);
  const double shaft = std::hypot(x2 - x1, y2 - y1);
  const double hl = std::min(head_length, shaft);
  const double hw = std::min(head_width, hl);
  // The head corners in the shaft's own frame, turned back.
  const double a = Calc_Line_Angle(x1, y1, x2, y2);
  double cx[2] = {shaft - hl, shaft - hl}, cy[2] = {hw / 2, -hw / 2};
  Map_Points_To_Global(cx, cy, 2, x1, y1, a, 1);
  if (filled == 1) {
    fill({screen_point(x2, y2), screen_point(cx[0], cy[0]), screen_point(cx[1], cy[1])});
  } else {
    line(cx[0], cy[0], x2, y2);
    line(cx[1], cy[1], x2, y2);
  }
  pxSLn(state().line_style);
}

void Draw_World_Axes(double x, double y, const char* x_label, const char* y_label,
                     double length_x, double length_y, double angle, double scale) {
  double tx[2] = {length_x, 0}, ty[2] = {0, length_y};
  Map_Points_To_Global(tx, ty, 2, x, y, angle, scale);
  const double per_pixel = 1 / std::max(std::fabs(state().scale_x), 1e-12);
  const char* labels[2] = {x_label, y_label};
  for (int i = 0; i < 2; ++i) {
    Draw_World_Arrow(x, y, tx[i], ty[i], kAxisHeadLength * per_pixel,
                     kAxisHeadWidth * per_pixel, 1);
    const double length = std::hypot(tx[i] - x, ty[i] - y);
    if (!labels[i] || !*labels[i]) continue;
    const double k = length > 0 ? kAxisLabelGap * per_pixel / length : 0;
    Draw_World_Text(tx[i] + k * (tx[i] - x), ty[i] + k * (ty[i] - y), labels[i], 4096);
  }
}

void Draw_World_Text(double x, double y, const char* text, int font) {
  world_text(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font, int bold) {
  world_text(x, y, text, font, 0);
  if (bold) world_text(x, y, text, font, 1);
}

void Draw_World_Text_Twice(double x, double y, const char* text, int font) {
  Draw_World_Text_Bold(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
  const int width = Get_Text_Width_In_Font(text, font) + (font & kBold ? 2 : 0);
  world_text(x, y, text, font, -(width - 2));
}

void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int vertical,
                           int horizontal) {
  const Point p = screen_point(x, y);
  const int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
  const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
  Pop_RFont(font);
  pxBTxt(p.x - 5, p.y - 5, p.x + 5, p.y + 5, text, static_cast<int>(std::strlen(text)),
         192 + v + h);
  Push_RFont();
}

void Draw_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text,
                    const char* superscript, double offset) {
  const double a = dimension_angle(mode, x1, y1, x2, y2);
  double u[2] = {x1, x2}, v[2] = {y1, y2};
  Map_Points_To_Local(u, v, 2, x1, y1, a, 1);
  // The line clears both points on the side the offset names.
  const double at = (offset >= 0 ? std::max(v[0], v[1]) : std::min(v[0], v[1])) + offset;
  double lu[2] = {u[0], u[1]}, lv[2] = {at, at};
  Map_Points_To_Global(lu, lv, 2, x1, y1, a, 1);
  const Vec P[2] = {screen(x1, y1), screen(x2, y2)};
  const Vec A = screen(lu[0], lv[0]), B = screen(lu[1], lv[1]);
  const double length = std::hypot(B.x - A.x, B.y - A.y);
  if (length < 1) return;
  // Reading direction t (left to right, or upwards), and n, the side the letters stand on.
  Vec t = {(B.x - A.x) / length, (B.y - A.y) / length};
  if (t.x < -1e-9 || (std::fabs(t.x) <= 1e-9 && t.y > 0)) t = {-t.x, -t.y};
  const Vec n = {t.y, -t.x};
  line_px(A, B);
  for (int i = 0; i < 2; ++i) {
    const Vec end = i == 0 ? A : B;
    const double dx = end.x - P[i].x, dy = end.y - P[i].y, reach = std::hypot(dx, dy);
    if (reach >= 1)
      line_px(P[i], {end.x + kOverhang * dx / reach, end.y + kOverhang * dy / reach});
    const Vec s = {(t.x + n.x) * kTick / std::sqrt(2.0), (t.y + n.y) * kTick / std::sqrt(2.0)};
    line_px({end.x - s.x, end.y - s.y}, {end.x + s.x, end.y + s.y});
  }
  const bool has_text = text && *text, has_sup = superscript && *superscript;
  if (!has_text && !has_sup) return;
  pxExpF(0.7);
  pxSpac(0.1);
  pxChH(8.4);
  const double ws = has_sup ? pxQGTX(superscript, -1) : 0;
  pxChH(12);
  const double wt = has_text ? pxQGTX(text, -1) : 0;
  const double angle = std::atan2(t.y, t.x);
  const Vec mid = {(A.x + B.x) / 2 + kTextGap * n.x, (A.y + B.y) / 2 + kTextGap * n.y};
  const Vec start = {mid.x - (wt + ws) / 2 * t.x, mid.y - (wt + ws) / 2 * t.y};
  if (has_text) pxGBTt(pixel(start.x), pixel(start.y), text, -1, angle);
  if (has_sup) {
    pxChH(8.4);
    pxGBTt(pixel(start.x + wt * t.x + kRaise * n.x), pixel(start.y + wt * t.y + kRaise * n.y),
           superscript, -1, angle);
  }
}

void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset) {
  double u[2] = {x1, x2}, v[2] = {y1, y2};
  Map_Points_To_Local(u, v, 2, x1, y1, dimension_angle(mode, x1, y1, x2, y2), 1);
  std::string text, superscript;
  if (!Dimension_Value_Text(std::fabs(u[1] - u[0]), &text, &superscript)) return;
  Draw_Dimension(mode, x1, y1, x2, y2, text.c_str(), superscript.c_str(), offset);
}

bool Dimension_Value_Text(double d, std::string* text, std::string* superscript) {
  d = Num_Round(d, 3);
  text->clear();
  superscript->clear();
  if (!std::isfinite(d) || d < 0.01) return false;
  const double c = 100 * d;
  // The whole centimetres stay a double: a length far beyond any wall (a wrong unit, a
  // damaged value) must not overflow an int.
  const double k = std::floor(c + 0.0001);
  const double f = c - k;
  const double f2 = Num_Round(f, 2);
  const bool half = f2 >= 0.25 && f2 < 0.74999;
  char buffer[64];
  if (d < 1) {
    if (half)
      std::snprintf(buffer, sizeof buffer, "%.0f", k);
    else
      std::snprintf(buffer, sizeof buffer, "%.0f", c);
  } else {
    const double value = Num_Round(f - 0.75, 2) >= 0 ? 0.01 * (k + 1) : 0.01 * k;
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
  }
  *text = buffer;
  if (half) *superscript = "5";
  return true;
}

void Shade_RGB(int* red, int* green, int* blue, double percent) {
  OliPlot_Shade_RGB(red, green, blue, percent);
}

int Shade_Colour(int colour, double percent) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  Shade_RGB(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

void Screen_Draw_Reset(void) { state() = ScreenDraw{}; }
