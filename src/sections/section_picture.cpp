// Screen picture of an imported section (see section_picture.h).
//
// The loops end when the text has no more lines, so a picture whose count promises more
// than it holds draws what it has.
#include "sections/section_picture.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/winlib/draw.h"
#include "sections/imported_sections.h"

namespace {

struct Screen {
  double x, y, scale;
  int px(double v) const { return static_cast<int>(std::lround(x + scale * v)); }
  int py(double v) const { return static_cast<int>(std::lround(y + scale * v)); }
};

void draw_walls(const Screen& at, int count) {
  const int fill = Nearest_Color_Index(128, 192, 192);
  const int edge = Nearest_Color_Index(64, 96, 128);
  for (int k = 0; k < count; ++k) {
    const char* text = Next_Section_Line();
    if (!text) return;
    double y1, z1, y2, z2, t;
    if (std::sscanf(text, "%lf%lf%lf%lf%lf", &y1, &z1, &y2, &z2, &t) != 5) continue;
    const double length = std::hypot(y2 - y1, z2 - z1);
    if (length == 0.0) continue;
    const double m = (z2 - z1) / length * t / 2.0;
    const double o = (y2 - y1) / length * t / 2.0;
    const int xs[4] = {at.px(y1 + m), at.px(y2 + m), at.px(y2 - m), at.px(y1 - m)};
    const int ys[4] = {at.py(z1 - o), at.py(z2 - o), at.py(z2 + o), at.py(z1 + o)};
    pxFgc(fill);
    pxFill(4, xs, ys);
    pxFgc(edge);
    for (int c = 0; c < 4; ++c) pxLine(xs[c], ys[c], xs[(c + 1) % 4], ys[(c + 1) % 4]);
  }
}

void draw_polygons(const Screen& at, int count, int background) {
  const int solid = Nearest_Color_Index(200, 200, 170);
  for (int p = 0; p <= count; ++p) {
    const char* text = Next_Section_Line();
    int k;
    if (!text || std::sscanf(text, "%d", &k) != 1) return;
    std::vector<int> xs, ys;
    for (int i = 0; i < k; ++i) {
      text = Next_Section_Line();
      if (!text) break;
      double y, z;
      if (std::sscanf(text, "%lf%lf", &y, &z) != 2) continue;
      xs.push_back(at.px(y));
      ys.push_back(at.py(z));
    }
    const int n = static_cast<int>(xs.size());
    if (n == 0) continue;
    // The outline is solid, the polygons after it are holes.
    pxFgc(p == 0 ? solid : background);
    if (n >= 3) pxFill(n, xs.data(), ys.data());
    pxFgc(BLACK_CI);
    for (int i = 0; i < n; ++i) pxLine(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
    if (!text) return;
  }
}

}  // namespace

void Draw_Section_Picture(const ImportedSection* s, int x0, int y0, int x1, int y1, int margin,
                          int kind_filter) {
  const int background = Nearest_Color_Index(255, 251, 240);
  pxFgc(background);
  pxRect(x0, y0, x1, y1);
  int count = -1;
  if (!s || (kind_filter != 3 && kind_filter != s->kind)) return;
  if (!Find_Section_Line(s, "PICTURE", &count) || count < 0) return;
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  pxView(x0, y0, x1, y1);
  const double width = (x1 - x0) - 2.0 * margin;
  const double height = (y1 - y0) - 2.0 * margin;
  const Screen at{x0 + margin + width / 2.0, y0 + margin + height / 2.0,
                  width < height ? width : height};
  if (s->kind == 1)
    draw_walls(at, count);
  else if (s->kind == 2)
    draw_polygons(at, count, background);
  pxView(v[0], v[1], v[2], v[3]);
}
