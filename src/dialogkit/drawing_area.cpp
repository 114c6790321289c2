// The current drawing area and its routines: texts, symbols, clickable texts, lines and
// boxes added to the selected view area in the current font and colour.
//
// Owns the DrawingState, the looked-up inactive grey, the indent settings with their
// colours, and the points of filled polygons: a polygon's points live while an item of
// its area points at them and are freed at the next filled polygon of that area after
// the area was cleared. A negative area means no current area: every routine then adds
// nothing and returns 0 (the _Raw forms skip that test and leave it to the view-area
// adders, which refuse a free slot).
#include "dialogkit/drawing_area.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

#include "base/plane_geometry.h"
#include "base/screen_text.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/view_item.h"
#include "platform/winlib/winlib.h"

namespace {

struct Polygon {
  int area;
  int colour;
  int x0, y0;  // corner of the bounding box
  std::vector<int> xs, ys;
};

struct Indent {
  double base = 10, step = 20;
  bool colours_known[2] = {};  // per set: looked up or set by the caller
  int colours[2][3] = {};  // per set: from base + 2 step, from base + step, below
};

struct Drawing {
  DrawingState state;
  bool grey_known = false;
  int grey = 0;
  std::list<Polygon> polygons;
  Indent indent;
};

Drawing& module() {
  static Drawing d;
  return d;
}

DrawingState& state() { return module().state; }

constexpr int kSmall = 2;            // 4096 + 2 is the smaller variant
constexpr int kShadow = 0x20000;
constexpr int kIndexFont = 4098;
constexpr double kStep = 0.0872664626;  // 5 degrees

bool no_area() { return state().area < 0; }

// A missing text is drawn and measured as an empty one.
bool empty(const char* text) { return !text || !*text; }

int colour_for(const int* active) {
  return !active || *active ? state().colour : Inactive_Grey();
}

// Width of the marked-up text in a font without its style bits.
int raw_width(const char* text, int font) {
  Pop_RFont(font & ~kDrawingStyleBits);
  const int width = Marked_Text_Width(text);
  Push_RFont();
  return width;
}

int add_text(int x, int y, const char* text, int font, const int* active) {
  Add_Text_to_View_Area(state().area, x, y, text, font, colour_for(active), 0);
  return Text_Width_in_Font(text, font);
}

int pixel(double c) { return static_cast<int>(c >= 0 ? c + 0.5 : c - 0.5); }

void area_point(double x, double y, int* ix, int* iy) {
  World_To_Area(&x, &y);
  *ix = pixel(x);
  *iy = pixel(y);
}

int symbol(int x, int y, const char* sym, const char* index, const int* active, bool bold) {
  const int bold_bits = bold ? kDrawingBold : 0;
  const int sym_width = raw_width(sym, kDrawingFont);
  int width = sym_width ? sym_width + 3 : 0;
  if (bold) width += 2;
  const int colour = colour_for(active);
  Add_Text_to_View_Area(state().area, x, y, sym, kDrawingFont | bold_bits, colour, 0);
  if (!index || !*index) return width;
  Add_Text_to_View_Area(state().area, x + width + 1, y + 1, index, kIndexFont | bold_bits,
                        colour, 0);
  const int index_width = raw_width(index, kIndexFont);
  width += index_width ? index_width + 4 : 1;
  if (bold) width += 2;
  return width;
}

int vformat(int x, int y, int extra, const char* format, va_list args) {
  if (no_area()) return 0;
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  if (extra) {
    Add_Text_to_View_Area(state().area, x, y, text, state().font | extra, state().colour, 0);
    return *text ? raw_width(text, state().font) + 5 : 2;
  }
  return add_text(x, y, text, state().font, nullptr);
}

const HoverArea* hover_entry(int area) {
  for (int i = Hover_Area_Count() - 1; i >= 0; --i)
    if (Hover_Area_At(i)->area == area) return Hover_Area_At(i);
  return nullptr;
}

// The page's rectangle lies in screen pixels of the sheet, the text in the area's own
// coordinates: the middle of the page is half its width from the area's left edge.
int centred(int y, const char* text, const int* active) {
  const HoverArea* h = hover_entry(state().area);
  const int middle = h ? (h->x2 - h->x1) / 2 : 0;
  const int width = Text_Width_in_Font(text, state().font);
  return add_text(middle - pixel(width / 2.0), y, text, state().font, active);
}

// Total width of a symbol with index and its two parts, as Draw_Symbol_Aligned lays them.
int aligned_symbol(int x, int y, const char* sym, const char* index, int vertical, int align,
                   const int* active) {
  const int style = state().font & kDrawingStyleBits;
  const int less = style ? 0 : 2;
  const int sw = raw_width(sym, kDrawingFont);
  const int s = (sw ? sw + 5 : 2) - less;
  int ip = 0;
  if (index && *index) {
    const int iw = raw_width(index, kIndexFont);
    ip = (iw ? iw + 6 : 3) - less;
  }
  const int total = s + ip;
  if (align == 1) x -= total;
  if (align == 4) x -= pixel(total / 2.0);
  if (vertical == 0) y += 9;
  if (vertical == 4) y += 5;
  const int colour = colour_for(active);
  Add_Text_to_View_Area(state().area, x, y, sym, kDrawingFont | style, colour, 0);
  if (ip) Add_Text_to_View_Area(state().area, x + s + 1, y + 1, index, kIndexFont | style, colour, 0);
  return total;
}

void fill_polygon(int x1, int y1, int, int, void* data) {
  const Polygon* p = static_cast<const Polygon*>(data);
  std::vector<int> xs(p->xs), ys(p->ys);
  for (size_t i = 0; i < xs.size(); ++i) {
    xs[i] += x1 - p->x0;
    ys[i] += y1 - p->y0;
  }
  const int previous = pxQFgc();
  pxFgc(p->colour);
  pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
  for (size_t i = 0; i < xs.size(); ++i) {
    const size_t k = (i + 1) % xs.size();
    pxLine(xs[i], ys[i], xs[k], ys[k]);
  }
  pxFgc(previous);
}

bool shown(int area, const void* data) {
  const ScrollableViewArea* a = View_Area_Record(area);
  for (const ViewAreaItem* item = a ? a->first : nullptr; item; item = item->next)
    if (item->data == data) return true;
  return false;
}

Indent& indent(int set) {
  Indent& in = module().indent;
  if (!in.colours_known[set]) {
    constexpr int kRgb[2][2][3] = {{{64, 128, 192}, {132, 97, 66}}, {{0, 0, 150}, {100, 72, 49}}};
    for (int k = 0; k < 2; ++k)
      in.colours[set][k] = Nearest_RGB_Color(kRgb[set][k][0], kRgb[set][k][1], kRgb[set][k][2]);
    in.colours[set][2] = Nearest_RGB_Color(0, 0, 0);
    in.colours_known[set] = true;
  }
  return in;
}

void set_indent_colours(int set, int deep, int middle, int shallow) {
  Indent& in = module().indent;
  in.colours[set][0] = deep;
  in.colours[set][1] = middle;
  in.colours[set][2] = shallow;
  in.colours_known[set] = true;
}

int indent_colour(int set, int x) {
  const Indent& in = indent(set);
  if (x >= in.base + 2 * in.step) return in.colours[set][0];
  if (x >= in.base + in.step) return in.colours[set][1];
  return in.colours[set][2];
}

}  // namespace

const DrawingState& Drawing_State(void) { return state(); }

int Inactive_Grey(void) {
  Drawing& d = module();
  if (!d.grey_known) {
    d.grey = Nearest_RGB_Color(198, 195, 198);
    d.grey_known = true;
  }
  return d.grey;
}

void Select_Drawing_Area(int area) {
  DrawingState& s = state();
  s.area = area;
  s.font = kDrawingFont;
  s.colour = Nearest_Color_Index(0, 0, 0);
  s.background = Nearest_Color_Index(255, 255, 255);
  if (const auto clear = Dialog_Services().clear_hover_lists) clear();
  if (const HoverArea* h = hover_entry(area)) {
    s.escape = h->escape;
    s.area_x1 = h->x1;
    s.area_y1 = h->y1;
    s.dx = h->dx;
    s.dy = h->dy;
  } else {
    s.area_x1 = -1000;
    s.area_y1 = -1000;
  }
}

void Set_Drawing_Font(int flags) { state().font = flags; }
void Set_Drawing_Colour(int colour) { state().colour = colour; }
void Set_Drawing_Background(int colour) { state().background = colour; }
int Get_Drawing_Area(void) { return state().area; }
int Get_Drawing_Font(void) { return state().font; }
int Get_Drawing_Colour(void) { return state().colour; }
int Get_Drawing_Background(void) { return state().background; }

int Text_Width_in_Font(const char* text, int flags) {
  const bool styled = (flags & kDrawingStyleBits) != 0;
  if (!text || !*text) return styled ? 2 : 0;
  return raw_width(text, flags) + 3 + (styled ? 2 : 0);
}

int Draw_Text(int x, int y, const char* text, const int* active) {
  return no_area() ? 0 : Draw_Text_Raw(x, y, text, active);
}

int Draw_Text_Raw(int x, int y, const char* text, const int* active) {
  return add_text(x, y, text, state().font, active);
}

int Draw_Text_Shadowed(int x, int y, const char* text, const int* active) {
  if (no_area()) return 0;
  Add_Text_to_View_Area(state().area, x, y, text, state().font | kShadow, colour_for(active), 0);
  return empty(text) ? 2 : raw_width(text, state().font) + 5;
}

int Draw_Remark_Text(int x, int y, const char* text, const int* active) {
  return no_area() ? 0 : add_text(x, y, text, state().font + kSmall, active);
}

int Draw_Text_Bold_Remark(int x, int y, const char* text, const int* active) {
  if (no_area()) return 0;
  const int font = state().font | (kDrawingBold + kSmall);
  Add_Text_to_View_Area(state().area, x, y, text, font, colour_for(active), 0);
  return empty(text) ? 2 : raw_width(text, font) + 5;
}

int Draw_Text_Format(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int width = vformat(x, y, 0, format, args);
  va_end(args);
  return width;
}

int Draw_Text_Shadowed_Format(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int width = vformat(x, y, kShadow, format, args);
  va_end(args);
  return width;
}

int Draw_Clickable_Text(int x, int y, const char* text, int value, int* target,
                        const int* active) {
  return no_area() ? 0 : Draw_Clickable_Text_Raw(x, y, text, value, target, active);
}

int Draw_Clickable_Text_Raw(int x, int y, const char* text, int value, int* target,
                            const int* active) {
  const int width = add_text(x, y, text, state().font, active);
  if (!active || *active) {
    Add_Click_Area_to_View_Area(state().area, x, y - 10, x + width, y, value, target);
    Set_Click_Area_Key(state().area, 18);
  }
  return width;
}

int Draw_Symbol(int x, int y, const char* sym, const char* index, const int* active) {
  return no_area() ? 0 : Draw_Symbol_Raw(x, y, sym, index, active);
}

int Draw_Symbol_Raw(int x, int y, const char* sym, const char* index, const int* active) {
  return symbol(x, y, sym, index, active, (state().font & kDrawingBold) != 0);
}

int Draw_Symbol_Bold(int x, int y, const char* sym, const char* index, const int* active) {
  return no_area() ? 0 : symbol(x, y, sym, index, active, true);
}

int Draw_Symbol_Aligned(int x, int y, const char* sym, const char* index, int vertical,
                        int align, const int* active) {
  return no_area() ? 0 : aligned_symbol(x, y, sym, index, vertical, align, active);
}

int Draw_Symbol_Aligned_Raw(int x, int y, const char* sym, const char* index, int vertical,
                            int align, const int* active) {
  return aligned_symbol(x, y, sym, index, vertical, align, active);
}

int Draw_Symbol_Sub_Super(int x, int y, const char* sym, const char* subscript,
                          const char* superscript, const int* active) {
  if (no_area()) return 0;
  const bool has_sub = subscript && *subscript;
  const int width = Draw_Symbol_Raw(x, y, sym, subscript, active);
  if (!superscript || !*superscript) return width;
  const int sx = has_sub ? x + width - 1 : x + width;
  Add_Text_to_View_Area(state().area, sx, y - 5, superscript, kIndexFont, colour_for(active), 0);
  return sx - x + Text_Width_in_Font(superscript, kIndexFont);
}

int Draw_Text_Underlined(int x, int y, const char* text, const int* active) {
  if (no_area()) return 0;
  const int w = Text_Width_in_Font(text, state().font);
  Draw_Line(x - 2, y + 3, x + w + 2, y + 3);
  add_text(x, y, text, state().font, active);
  return w + 4;
}

int Draw_Text_on_Box(int x, int y, const char* text, const int* active) {
  if (no_area()) return 0;
  const int w = Text_Width_in_Font(text, state().font);
  Draw_Box(x - 3, y + 5, x + w + 3, y - 12);
  add_text(x, y, text, state().font, active);
  return w + 6;
}

int Draw_Caption_on_Box(int x, int y, const char* text, const int* active) {
  if (no_area()) return 0;
  const int w = Text_Width_in_Font(text, state().font);
  Draw_Box(x - 3, y + 5, x + w + 3, y - 12);
  Add_Text_to_View_Area(state().area, x, y, text, state().font | kShadow, colour_for(active), 0);
  return empty(text) ? 8 : w + 11;
}

int Draw_Text_Aligned(int x, int y, const char* text, int vertical, int align,
                      const int* active) {
  if (no_area()) return 0;
  const int width = Text_Width_in_Font(text, state().font);
  if (align == 1) x -= width;
  if (align == 4) x -= pixel(width / 2.0);
  if (vertical == 0) y += 9;
  if (vertical == 4) y += 5;
  return add_text(x, y, text, state().font, active);
}

int Draw_Text_Centred(int y, const char* text, const int* active) {
  return no_area() ? 0 : centred(y, text, active);
}

int Draw_Text_Centred_Keep_Font(int y, const char* text, const int* active) {
  const int font = state().font;
  const int width = Draw_Text_Centred(y, text, active);
  state().font = font;
  return width;
}

int Max_Text_Width(const char* first, int stride, int n, int flags) {
  int widest = 0;
  for (int i = 0; i < n; ++i) {
    const int w = Text_Width_in_Font(first + static_cast<long>(i) * stride, flags);
    if (w > widest) widest = w;
  }
  return widest / 8 * 8 + 33;
}

void Set_Area_Transform(double offset_x, double offset_y, double angle, double scale) {
  DrawingState& s = state();
  s.offset_x = offset_x;
  s.offset_y = offset_y;
  s.angle = angle;
  s.scale = scale;
}

double Get_Area_Scale(void) { return state().scale; }

void World_To_Area(double* x, double* y) {
  const DrawingState& s = state();
  const double X = s.scale * *x - s.offset_x, Y = s.scale * *y - s.offset_y;
  const double c = std::cos(s.angle), sn = std::sin(s.angle);
  *x = c * X + sn * Y;
  *y = -sn * X + c * Y;
}

void Area_To_World(double* x, double* y) {
  const DrawingState& s = state();
  const double u = *x, v = *y;
  const double c = std::cos(s.angle), sn = std::sin(s.angle);
  *x = (c * u - sn * v + s.offset_x) / s.scale;
  *y = (sn * u + c * v + s.offset_y) / s.scale;
}

double World_Distance(double x1, double y1, double x2, double y2) {
  World_To_Area(&x1, &y1);
  World_To_Area(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_Line_Flag(int flag) { state().line_flag = flag; }

void Draw_Line(double x1, double y1, double x2, double y2) {
  if (no_area() || state().line_flag != 1) return;
  int a, b, c, d;
  area_point(x1, y1, &a, &b);
  area_point(x2, y2, &c, &d);
  Add_Line_to_View_Area(state().area, a, b, c, d, state().colour);
}

void Draw_Box(double x1, double y1, double x2, double y2) {
  if (no_area()) return;
  int a, b, c, d;
  area_point(x1, y1, &a, &b);
  area_point(x2, y2, &c, &d);
  Add_Box_to_View_Area(state().area, a, b, c, d, state().background);
}

void Draw_Frame(double x1, double y1, double x2, double y2) {
  Draw_Line(x1, y1, x2, y1);
  Draw_Line(x2, y1, x2, y2);
  Draw_Line(x2, y2, x1, y2);
  Draw_Line(x1, y2, x1, y1);
}

void Draw_Circle(double x, double y, double radius) {
  for (int i = 0; i < 72; ++i)
    Draw_Line(x + radius * std::cos(i * kStep), y + radius * std::sin(i * kStep),
              x + radius * std::cos((i + 1) * kStep), y + radius * std::sin((i + 1) * kStep));
}

void Draw_Arc(double x, double y, double radius, double from, double to) {
  for (double a = from; a < to; a += kStep) {
    const double b = std::min(a + kStep, to);
    Draw_Line(x + radius * std::cos(a), y + radius * std::sin(a), x + radius * std::cos(b),
              y + radius * std::sin(b));
  }
}

void Draw_Polygon(int n, const double x[], const double y[]) {
  for (int i = 0; i < n; ++i) Draw_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

void Draw_Quarter_Disc(double x, double y, double radius) {
  const double pi = 3.14159265358979323846;
  const double step = radius < 10 ? pi / 32 : radius < 100 ? pi / 64 : pi / 128;
  for (double a = 0; a < pi / 2; a += step)
    Draw_Box(x, y, x + radius * std::cos(a), y + radius * std::sin(a));
}

void Draw_Arrow(int kind, double x1, double y1, double x2, double y2, double size) {
  if (no_area() || state().scale == 0) return;
  if (kind & 1) Area_To_World(&x1, &y1);
  if (kind & 2) Area_To_World(&x2, &y2);
  // Pixels of the area in world units: the head looks the same at every scale.
  const double pixel = 1 / state().scale;
  const double a = Calc_Line_Angle(x1, y1, x2, y2);
  double hx[3] = {x2}, hy[3] = {y2};
  Map_Points_To_Local(hx, hy, 1, x1, y1, a, 1);
  const double back = hx[0] - size * pixel, half = 2.5 * pixel;
  hx[1] = hx[2] = back;
  hy[1] = half;
  hy[2] = -half;
  Map_Points_To_Global(hx, hy, 3, x1, y1, a, 1);
  Draw_Line(x1, y1, x2, y2);
  Draw_Line(hx[1], hy[1], x2, y2);
  Draw_Line(hx[2], hy[2], x2, y2);
}

void Draw_Filled_Polygon(int n, const double x[], const double y[]) {
  if (no_area() || n < 1) return;
  const int area = state().area;
  auto& polygons = module().polygons;
  polygons.remove_if([area](const Polygon& p) { return p.area == area && !shown(area, &p); });
  Polygon& p = polygons.emplace_back(Polygon{area, state().background, 0, 0, {}, {}});
  for (int i = 0; i < n; ++i) {
    int px, py;
    area_point(x[i], y[i], &px, &py);
    p.xs.push_back(px);
    p.ys.push_back(py);
  }
  p.x0 = *std::min_element(p.xs.begin(), p.xs.end());
  p.y0 = *std::min_element(p.ys.begin(), p.ys.end());
  const int x2 = *std::max_element(p.xs.begin(), p.xs.end());
  const int y2 = *std::max_element(p.ys.begin(), p.ys.end());
  Add_Draw_Function_to_View_Area(area, p.x0, p.y0, x2, y2, &p, fill_polygon);
}

void Set_Indent_Defaults(void) {
  Indent& in = module().indent;
  in.base = 10;
  in.step = 20;
}

void Set_Indent_Base(double base) { module().indent.base = base; }
void Set_Indent_Step(double step) { module().indent.step = step; }
int Indent_X(int level) {
  const Indent& in = module().indent;
  return static_cast<int>(level * in.step + in.base);
}
int Indent_Colour(int x) { return indent_colour(0, x); }
int Indent_Colour_2(int x) { return indent_colour(1, x); }
void Set_Indent_Colours(int deep, int middle, int shallow) {
  set_indent_colours(0, deep, middle, shallow);
}
void Set_Indent_Colours_2(int deep, int middle, int shallow) {
  set_indent_colours(1, deep, middle, shallow);
}

void Drawing_Area_Reset(void) { module() = Drawing{}; }
