// The system of the current stage in the left pane of the main sheet (see screen_display.h):
// terrain and soil layers, groundwater, the wall, its supports and anchors, with the levels
// of layer bottoms, excavation and water written beside small black triangles.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "component/component.h"
#include "earthpressure/soil_profile.h"
#include "platform/winlib/winlib.h"
#include "wall/geometry.h"
#include "wall/screen_display.h"

namespace {

constexpr double kWallWidth = 3.0;       // cm, the wall as a line of a few pixels
constexpr double kTerrainEnd = 300.0;    // cm of terrain beyond the last berm
constexpr double kEarthMark = 0.65;      // of the pane width: marks on the earth side
constexpr double kExcavationMark = 0.10; // on the excavation side
// The embedment sketched below the deepest excavation while no foot is known, as a part of
// the excavation depth: a wall drawn, not calculated.
constexpr double kSketchEmbedment = 0.5;

// The pane's mapping of centimetres (x to the earth side, y down from the wall head).
struct Pane {
  int x1, y1, x2, y2, offset;
  double s;
  int px(double x) const {
    return std::clamp(static_cast<int>(std::lround(x1 + 115 - offset + s * x)), x1 + 5, x2 - 5);
  }
  int py(double y) const {
    return std::clamp(static_cast<int>(std::lround(y1 + 36 + s * y)), y1 + 5, y2 - 5);
  }
  int mark_x(double part) const { return x1 + static_cast<int>(part * (x2 - x1)); }
};

void fill(const Pane& p, int n, const double* x, const double* y) {
  std::vector<int> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    xs[static_cast<std::size_t>(i)] = p.px(x[i]);
    ys[static_cast<std::size_t>(i)] = p.py(y[i]);
  }
  pxFill(n, xs.data(), ys.data());
}

// A black triangle of 10 x 8 pixels whose tip points down at the level at x, the level in
// metres beside it.
void level_mark(const Pane& p, int x, double depth, double level) {
  const int y = p.py(depth);
  const int xs[3] = {x - 5, x + 5, x};
  const int ys[3] = {y - 8, y - 8, y};
  pxFgc(BLACK_CI);
  pxFill(3, xs, ys);
  char text[32];
  std::snprintf(text, sizeof text, "%.2lf", level);
  pxText(x + 7, y - 1, text, -1);
}

// The support symbol: a triangle 10 wide and 8 high with its tip at (x, y) and a base
// line 2 pixels beyond it, turned by the angle (degrees; 0 the triangle stands below).
void support_symbol(int x, int y, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  const auto turn = [&](double u, double v, int* ox, int* oy) {
    *ox = x + static_cast<int>(std::lround(u * c - v * s));
    *oy = y + static_cast<int>(std::lround(u * s + v * c));
  };
  int xs[3], ys[3];
  turn(0, 0, &xs[0], &ys[0]);
  turn(-5, 8, &xs[1], &ys[1]);
  turn(5, 8, &xs[2], &ys[2]);
  pxFill(3, xs, ys);
  int bx1, by1, bx2, by2;
  turn(-6, 10, &bx1, &by1);
  turn(6, 10, &bx2, &by2);
  pxLine(bx1, by1, bx2, by2);
}

// The layer's colour from the component's table of layer colours. An entry 0 (black, the
// value of every table the files carry) would hide the wall in its soil: such a layer takes
// its soil's colour as the print list's system plot shows it, the terrain the colour of
// earth.
int layer_colour(const ComponentData& c, int i) {
  const int n = std::clamp(c.layer_display_count, 0,
                           static_cast<int>(c.layer_display_colours.size()));
  const int entry = n > 0 ? c.layer_display_colours[static_cast<std::size_t>(std::max(i, 0) % n)] : 0;
  if (entry != 0) return entry;
  if (i < 0 || i >= static_cast<int>(c.layers.size())) return Nearest_RGB_Color(210, 160, 80);
  const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
  return Get_Schicht_Farbindex(b.friction_angle, b.cohesion, 0);
}

}  // namespace

Pane_Drawing_Scope::Pane_Drawing_Scope() : buffered_(pxBuff(-1)) {
  PxRotation kept, turned;
  pxQRotation(&kept);
  kept_flags_ = kept.flags;
  pxUnitRotation(&turned);
  turned.flags |= 0x1400;
  pxSRotation(&turned);
}

Pane_Drawing_Scope::~Pane_Drawing_Scope() {
  PxRotation r;
  pxUnitRotation(&r);
  pxSRotation(&r);
  r.flags = kept_flags_;
  pxSRotation(&r);
  pxBuff(buffered_);
  pxFlsh();
}

double System_Pane_Length(const ComponentData& c, int stage) {
  const Aushubzustand& a = c.stages[static_cast<std::size_t>(stage)];
  const double l = 100.0 * a.foot_level;
  if (l > 0.0) return l;
  // Before the first calculation the foot may not be known. The sketch then reaches the
  // deepest excavation of the wall with an embedment below it, or a foot stored in another
  // stage where that lies deeper, so that every stage is drawn to one scale. The layer
  // bottoms do not count: the last layer reaches 99 m, which would leave the wall a line.
  double foot = 1.0, excavation = 0.0;
  const int stages = std::clamp(c.stage_count, 1, Max_Stages);
  for (int i = 0; i < stages; ++i) {
    const Aushubzustand& s = c.stages[static_cast<std::size_t>(i)];
    foot = std::max(foot, s.foot_level);
    excavation = std::max(excavation, s.excavation_level);
  }
  return 100.0 * std::max(foot, (1.0 + kSketchEmbedment) * excavation);
}

void Draw_System(int offset, int, int x1, int y1, int x2, int y2, int, ComponentData* component) {
  const Pane_Drawing_Scope scope;
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  if (component == nullptr) return;
  const ComponentData& c = *component;
  const int stage = std::clamp(c.current_stage, 0, Max_Stages - 1);
  const Aushubzustand& a = c.stages[static_cast<std::size_t>(stage)];
  const double L = System_Pane_Length(c, stage);
  const Pane p{x1, y1, x2, y2, offset, ((y2 - 34) - (y1 + 36)) / L};
  const int earth_mark = p.mark_x(kEarthMark), excavation_mark = p.mark_x(kExcavationMark);

  double wx[6], wy[6];
  Build_Wand_Rechteck(0.0, wx, wy, kWallWidth, L);
  const int berms = std::clamp(c.berm_count, 0, static_cast<int>(c.berms.size()));
  std::vector<double> tx(static_cast<std::size_t>(2 * berms + 6)), ty(tx.size());
  int tn = 0;
  Build_Gelaendeumriss(&tn, tx.data(), ty.data(), wx, wy, stage, berms, c.berms.data(),
                       100.0 * c.terrain_edge_y, c.terrain_angle, kTerrainEnd);
  for (int i = 0; i < tn; ++i) ty[static_cast<std::size_t>(i)] = L - ty[static_cast<std::size_t>(i)];
  double bx[4], by[4];
  int four = 0;
  const double e = 100.0 * a.excavation_level;
  Build_Aushubumriss(&four, bx, by, wx, wy, e);
  const double far = *std::max_element(tx.begin(), tx.begin() + tn);
  const double left = bx[1];

  pxFgc(layer_colour(c, -1));
  fill(p, tn, tx.data(), ty.data());

  // Soil layers: a band on the earth side down to the foot, and below the excavation one in
  // front of the wall.
  const int layers = std::clamp(c.layer_count, 0, static_cast<int>(c.layers.size()));
  for (int i = 0; i < layers; ++i) {
    const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
    double z1 = 100.0 * b.bottom_level, z0 = 100.0 * (b.bottom_level - b.thickness);
    if (!(z1 < L || z0 < L)) continue;
    z1 = std::min(z1, L);
    const int colour = layer_colour(c, i);
    pxFgc(colour);
    pxRect(p.px(wx[3]), p.py(z0), p.px(far), p.py(z1));
    level_mark(p, earth_mark, z1, z1 / 100.0);
    if (z1 > e) {
      if (z0 < e) {
        level_mark(p, excavation_mark, e, a.excavation_level);
        z0 = e;
      }
      pxFgc(colour);
      pxRect(p.px(left), p.py(z0), p.px(wx[0]), p.py(z1));
    }
  }

  // Groundwater on the earth side and in front of the wall.
  const double w1 = 100.0 * a.water_level_earth_side, w2 = 100.0 * a.water_level_air_side;
  if (w1 < L) {
    pxFgc(BLUE_CI);
    pxLine(p.px(wx[3]), p.py(w1), p.px(far), p.py(w1));
    level_mark(p, earth_mark, w1, a.water_level_earth_side);
  }
  if (w2 < L) {
    pxFgc(BLUE_CI);
    pxLine(p.px(left), p.py(w2), p.px(wx[0]), p.py(w2));
    level_mark(p, excavation_mark, w2, a.water_level_air_side);
  }

  pxFgc(BLACK_CI);
  pxRect(p.px(wx[0]), p.py(0.0), p.px(wx[3]), p.py(L));

  const int supports = std::clamp(c.support_count, 0, static_cast<int>(c.supports.size()));
  for (int k = 0; k < supports; ++k) {
    const Auflager& s = c.supports[static_cast<std::size_t>(k)];
    if (!Is_Auflager_Aktiv(c, a, k)) continue;
    const int x = p.px(0.0), y = p.py(100.0 * s.support_level);
    if (s.kind_y != 0) support_symbol(x, y, s.support_angle + 90.0);
    if (s.kind_z != 0) support_symbol(x, y, s.support_angle);
  }

  const double length = (x2 - x1) / 2.0 - 12.0;
  const int anchors = std::clamp(c.anchor_count, 0, static_cast<int>(c.anchors.size()));
  for (int k = 0; k < anchors; ++k) {
    const Anker& an = c.anchors[static_cast<std::size_t>(k)];
    if (!Is_Anker_Aktiv(c, a, k)) continue;
    const double r = an.anchor_angle * std::numbers::pi / 180.0;
    const double z = 100.0 * an.anchor_level;
    const int xa = p.px(0.0), ya = p.py(z);
    const int xe = p.px(length * std::cos(r)), ye = p.py(z + length * std::sin(r));
    pxLine(xa, ya, xe, ye);
    // The arrowhead: two lines 8 pixels back from the end, 5 to either side.
    const double dx = xe - xa, dy = ye - ya, n = std::max(std::hypot(dx, dy), 1.0);
    const double ux = dx / n, uy = dy / n;
    for (const int side : {-1, 1}) {
      const int hx = static_cast<int>(std::lround(xe - 8.0 * ux + side * 5.0 * -uy));
      const int hy = static_cast<int>(std::lround(ye - 8.0 * uy + side * 5.0 * ux));
      pxLine(xe, ye, hx, hy);
    }
  }
}
