// Whether the laid-out pages of a print list can be read on paper (see page_legibility.h).
#include "support/page_legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/oliview/segment_clip.h"

namespace {

constexpr double kPoint = 2.54 / 72.0;  // cm per point
// The ink of a DejaVu text across its baseline: the capital height is 0.73 em; a little is
// taken off at every edge, so that a line that only touches a glyph's end does not count.
constexpr double kCapital = 0.66, kFoot = 0.05, kSide = 0.04;

struct Point {
  double x, y;
};

// A text's box in its own frame: u along the baseline from its start, v upwards from it.
struct TextBox {
  const OliItem* item = nullptr;
  std::size_t order = 0;  // the item's index on the page
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  double cos_a = 1, sin_a = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // its bounds on the page
  Point local(Point p) const {
    const double dx = p.x - item->x, dy = p.y - item->y;
    // The angle turns counter-clockwise on the page, whose y runs downwards.
    return {dx * cos_a - dy * sin_a, -(dx * sin_a + dy * cos_a)};
  }
  Point page(double u, double v) const {
    return {item->x + u * cos_a - v * sin_a, item->y - u * sin_a - v * cos_a};
  }
  bool inside(Point p) const {
    const Point q = local(p);
    return q.x >= u0 && q.x <= u1 && q.y >= v0 && q.y <= v1;
  }
};

// The text with its no-break blanks (the table writers' padding, U+00A0) as blanks, each
// as wide as the blank it stands for.
std::string blanks_plain(const std::string& t) {
  std::string s;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t.compare(k, 2, "\xC2\xA0") == 0) {
      s += ' ';
      ++k;
    } else {
      s += t[k];
    }
  }
  return s;
}

bool make_box(const OliItem& it, std::size_t order, OliMeasure* m, TextBox* b) {
  const std::string t = blanks_plain(it.text);
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::size_t last = t.find_last_not_of(' ');
  const double lead = first ? m->width(t.substr(0, first), it.font, it.size) : 0;
  const double w = m->width(t.substr(first, last + 1 - first), it.font, it.size);
  b->item = &it;
  b->order = order;
  b->u0 = lead + kSide * it.size;
  b->u1 = lead + w - kSide * it.size;
  b->v0 = kFoot * it.size;
  b->v1 = kCapital * it.size;
  if (b->u1 <= b->u0) return false;
  const double a = it.angle * M_PI / 180;
  b->cos_a = std::cos(a);
  b->sin_a = std::sin(a);
  b->x0 = b->y0 = 1e9;
  b->x1 = b->y1 = -1e9;
  for (const Point p : {b->page(b->u0, b->v0), b->page(b->u1, b->v0), b->page(b->u0, b->v1),
                        b->page(b->u1, b->v1)}) {
    b->x0 = std::min(b->x0, p.x), b->x1 = std::max(b->x1, p.x);
    b->y0 = std::min(b->y0, p.y), b->y1 = std::max(b->y1, p.y);
  }
  return true;
}

// Whether the segment p-q, widened by `half` either side, reaches into the box: the segment
// is clipped to the box grown by `half` in the box's frame (Liang-Barsky).
bool segment_crosses(const TextBox& b, Point p, Point q, double half) {
  const Point a = b.local(p), c = b.local(q);
  double t0 = 0, t1 = 1;
  return Oli_Clip_Segment(a.x, a.y, c.x, c.y, b.u0 - half, b.v0 - half, b.u1 + half, b.v1 + half,
                          &t0, &t1);
}

bool point_in_polygon(const std::vector<double>& pts, Point p) {
  bool in = false;
  const std::size_t n = pts.size() / 2;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
    if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

bool bounds_meet(const OliItem& it, const TextBox& b, double half) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (std::size_t k = 0; k + 1 < it.points.size(); k += 2) {
    x0 = std::min(x0, it.points[k]), x1 = std::max(x1, it.points[k]);
    y0 = std::min(y0, it.points[k + 1]), y1 = std::max(y1, it.points[k + 1]);
  }
  return x1 + half >= b.x0 && x0 - half <= b.x1 && y1 + half >= b.y0 && y0 - half <= b.y1;
}

// Whether a polyline (closed: an outline) runs through the box.
bool line_crosses(const OliItem& it, const TextBox& b, bool closed) {
  const double half = it.width / 2;
  if (!bounds_meet(it, b, half)) return false;
  const std::size_t n = it.points.size() / 2;
  for (std::size_t k = 0; k + 1 < n + (closed ? 1 : 0); ++k) {
    const std::size_t j = (k + 1) % n;
    if (segment_crosses(b, {it.points[2 * k], it.points[2 * k + 1]},
                        {it.points[2 * j], it.points[2 * j + 1]}, half))
      return true;
  }
  return false;
}

// Whether an area reaches into the box, and whether it holds the whole box.
bool area_meets(const OliItem& it, const TextBox& b, bool* whole) {
  *whole = false;
  if (it.points.size() < 6 || !bounds_meet(it, b, 0)) return false;
  const Point corners[4] = {b.page(b.u0, b.v0), b.page(b.u1, b.v0), b.page(b.u1, b.v1),
                            b.page(b.u0, b.v1)};
  int in = 0;
  for (const Point& p : corners) in += point_in_polygon(it.points, p) ? 1 : 0;
  if (in == 4) {
    // Holds the whole box unless an edge of the area runs through it (a notch).
    OliItem edges = it;
    edges.width = 0;
    *whole = !line_crosses(edges, b, true);
    return true;
  }
  if (in > 0) return true;
  for (std::size_t k = 0; k + 1 < it.points.size(); k += 2)
    if (b.inside({it.points[k], it.points[k + 1]})) return true;
  OliItem edges = it;
  edges.width = 0;
  return line_crosses(edges, b, true);
}

double luminance(const OliColour& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

std::string trimmed(const std::string& text);

std::string quoted(const OliItem& it) {
  char size[32];
  std::snprintf(size, sizeof size, "%.2f pt", it.size / kPoint);
  const std::string t = trimmed(it.text);
  char at[48];
  std::snprintf(at, sizeof at, " bei (%.2f, %.2f) cm", it.x, it.y);
  return "\"" + t.substr(0, 40) + "\" " + size + at;
}

std::string trimmed(const std::string& text) {
  const std::string t = blanks_plain(text);
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return t.substr(first, t.find_last_not_of(' ') + 1 - first);
}

void note(PageLegibility* out, int number, char kind, const OliItem& it, const std::string& what) {
  if (out->described.size() < out->shown)
    out->described.push_back("Seite " + std::to_string(number) + ": " + what);
  if (out->found.size() < out->kept)
    out->found.push_back({number, kind, trimmed(it.text), it.size / kPoint});
}

}  // namespace

void Check_Page_Legibility(const OliPage& page, int number, OliMeasure* m, PageLegibility* out) {
  std::vector<TextBox> boxes;
  for (std::size_t k = 0; k < page.items.size(); ++k) {
    const OliItem& it = page.items[k];
    if (it.kind != OliItemKind::Text) continue;
    TextBox b;
    if (!make_box(it, k, m, &b)) continue;
    ++out->texts;
    const bool index = it.font & kOliFontScript;
    const double points = it.size / kPoint;
    if (!index) out->smallest = std::min(out->smallest, points);
    if (points < (index ? kLeastIndexPoints : kLeastTextPoints) - 1e-6) {
      ++out->small;
      note(out, number, 's', it, std::string(index ? "Index " : "Text ") + quoted(it) + " zu klein");
    }
    boxes.push_back(b);
  }
  for (const TextBox& b : boxes) {
    // The last area drawn under the text that holds its whole box: lines before it are
    // hidden under the text's background.
    std::size_t background = 0;
    bool covered = false;
    std::string by;
    for (std::size_t k = 0; k < page.items.size() && !covered; ++k) {
      const OliItem& it = page.items[k];
      if (it.kind != OliItemKind::Fill) continue;
      bool whole = false;
      if (!area_meets(it, b, &whole)) continue;
      if (k > b.order) {
        covered = true;
        by = "von einer Fläche verdeckt";
      } else if (whole) {
        background = k;
        const bool dark_on_dark =
            luminance(it.colour) < 0.5 && luminance(b.item->colour) < 0.5;
        if (dark_on_dark) {
          covered = true;
          by = "steht auf einer dunklen Fläche";
        }
      }
    }
    if (covered) {
      ++out->covered;
      note(out, number, 'c', *b.item, quoted(*b.item) + " " + by);
      continue;
    }
    for (std::size_t k = background; k < page.items.size(); ++k) {
      const OliItem& it = page.items[k];
      if (it.kind != OliItemKind::Line && it.kind != OliItemKind::Stroke) continue;
      if (it.points.size() < 4 || !line_crosses(it, b, it.kind == OliItemKind::Stroke)) continue;
      ++out->crossed;
      char where[64];
      std::snprintf(where, sizeof where, " von einer Linie ab (%.2f, %.2f) cm gekreuzt",
                    it.points[0], it.points[1]);
      note(out, number, 'x', *b.item, quoted(*b.item) + where);
      break;
    }
  }
}

std::string Legibility_Faults(const PageLegibility& p) {
  std::string s = std::to_string(p.texts) + " Texte, " + std::to_string(p.small) +
                  " zu klein, " + std::to_string(p.crossed) + " gekreuzt, " +
                  std::to_string(p.covered) + " verdeckt";
  for (const std::string& d : p.described) s += "\n  " + d;
  return s;
}
