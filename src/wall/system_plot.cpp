// System plot of a stage (system_plot.h).
//
// One pass over the stage: the outlines of geometry.h, the extent and the scale, then the
// drawing layer by layer (soil, outlines, layer boundaries, groundwater, wall, axes, loads,
// anchors, supports, dimensions). All lengths are world centimetres; D is the denominator
// of the drawing scale, so D world units are one paper centimetre and the offsets of
// labels and marks are multiples of D.
//
// Bad input must not break the list: every count is held to what the record holds, and no
// division is made by a length the input can make zero, so the figure never carries "inf"
// or "nan" and always ends with " -1".
#include "wall/system_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>


#include "base/console.h"
#include "base/plane_geometry.h"
#include "component/component.h"
#include "concrete/lines_2d.h"
#include "earthpressure/soil_profile.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/writer.h"
#include "resultout/output_selection.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/foot_outline.h"
#include "wall/geometry.h"

namespace {

constexpr double kTolerance = 0.00001;
constexpr double kPi = std::numbers::pi;
constexpr double kTerrainEnd = 1000.0;  // end length a of the terrain outline
constexpr double kAnchorCover = 100.0;  // soil beyond the farthest anchor end

// Output keys of the figure's elements in the print selection.
constexpr int kKeyAnchors = 1101;
constexpr int kKeySupports = 1102;
constexpr int kKeyAreaLoads = 1103;
constexpr int kKeyLineLoads = 1104;
constexpr int kKeyLabels = 1105;  // berm labels and layer numbers
constexpr int kKeyLevels = 1106;  // level marks

// Drawing scales 1:D, finest first; the figure takes the first that fits 14.7 x 16 cm.
constexpr double kScales[] = {1,   2,   5,   10,  15,  20,   25,   30,   40,   50,
                              60,  70,  75,  80,  90,  100,  125,  150,  175,  200,
                              250, 500, 750, 1000, 2000, 2500, 5000, 10000};
constexpr double kPaperWidth = 14.7;
constexpr double kPaperHeight = 16.0;

constexpr int kDefaultSoilColour = 3;
constexpr int kOutlineColour = 45;  // colour index of the outlines and the wall
constexpr double kLevelLine = 0.6;  // length of a level mark's line (paper cm)
constexpr double kLabelText = 0.2;

// Places of a line load's values in its LastbildDaten.
constexpr int kLlPy = 0;
constexpr int kLlPz = 1;
constexpr int kLlM = 2;
constexpr int kLlZ = 3;

bool selected(int key) { return Is_Output_Selected(0, key) != 0; }

void line_width(double w) { Fprintf_If_File(Oli_File, " 6 %lf\n", w); }

void black() { OliPlot_Set_RGB3(0, 0, 0); }

// "%+.2lf" of a level; a value that rounds to zero is written without its sign's minus.
std::string level_text(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%+.2lf", std::fabs(value) < 0.005 ? 0.0 : value);
  return buffer;
}

// An area load of a load case active in the stage.
struct AreaLoad {
  int reference;  // 0 excavation bottom, 1 wall head, k + 1 berm k
  double start;
  double length;  // as stored (-1 when not given)
  bool length_given;
  double depth;  // offset below the reference point (m)
  double q;
};

struct LineLoad {
  double py, pz, m, z;
};

struct Loads {
  int stage;
  std::vector<AreaLoad> area;
  std::vector<LineLoad> line;
};

bool active(int index, int stage) { return Get_Lastfall_Aushub_Flag(index, stage) > 0; }

int collect_area(int index, LastbildDaten* d, void* user) {
  auto* loads = static_cast<Loads*>(user);
  if (!active(index, loads->stage)) return 1;
  loads->area.push_back({d->ints[kLbReference], d->values[kLbStart], d->values[kLbLength],
                         d->ints[kLbLengthGiven] != 0, d->values[kLbDepth], d->values[kLbQ]});
  return 1;
}

int collect_line(int index, LastbildDaten* d, void* user) {
  auto* loads = static_cast<Loads*>(user);
  if (!active(index, loads->stage)) return 1;
  loads->line.push_back({d->values[kLlPy], d->values[kLlPz], d->values[kLlM], d->values[kLlZ]});
  return 1;
}

// The stage's geometry, scale and window.
struct Plot {
  Plot(const ComponentData& component, const Aushubzustand& stage) : c(component), s(stage) {}
  const ComponentData& c;
  const Aushubzustand& s;
  int berms = 0;
  double H = 0.0;   // wall head
  double ye = 0.0;  // excavation level
  double wx[6]{}, wy[6]{};
  bool foot = false;  // soldier pile concreted up to the excavation level
  double v = 0.0;     // the foot's widening on each side
  double fx[8]{}, fy[8]{};
  std::vector<double> tx, ty;
  int tn = 0;
  double bx[4]{}, by[4]{};
  Loads loads;
  // The reach of the anchors drawn (their free length, grout body or anchor wall): the
  // right end and the lowest point, world cm; no anchor: the wall's centre and the foot.
  double anchor_right = 0.0, anchor_bottom = 0.0;
  double D = 1.0;
  double text = 1.0;  // size factor of the level marks
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

  double left() const { return wx[0]; }
  double right() const { return wx[3]; }
  double centre() const { return wx[4]; }
  double block_left() const { return bx[1]; }
  // The far end of the terrain: its last point before the two closing points.
  int last() const { return tn - 3; }
  double far() const { return tx[static_cast<std::size_t>(last())]; }
  double level(double z) const { return H - 100.0 * z; }
  // Left and right x of the soil beside the wall (the widened foot where there is one).
  double soil_left() const { return foot ? left() - v : left(); }
  double soil_right() const { return foot ? right() + v : right(); }
  // Terrain point at the upper end of berm k (1-based), or -1.
  int berm_top(int k) const { return k >= 1 && k <= berms ? 2 * k : -1; }
};

// The boxes of the texts written so far (world cm), so that a label is placed clear of
// them: the load labels, the berm labels and the axis labels.
struct Box {
  double x1, y1, x2, y2;
  bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};
struct Labels {
  std::vector<Box> boxes;
  bool clear(const Box& b) const {
    return std::none_of(boxes.begin(), boxes.end(), [&](const Box& o) { return b.meets(o); });
  }
};

Box centred_box(double x, double y, double w, double h) {
  return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

int switched_count(int count, std::size_t size) {
  return std::clamp(count, 0, std::min(static_cast<int>(size), Max_Stage_Switches));
}

// The anchors the figure draws: selected, and switched on in the stage.
template <class F>
void each_anchor(const Plot& p, F f) {
  if (!selected(kKeyAnchors)) return;
  const ComponentData& c = p.c;
  const int n = switched_count(c.anchor_count, c.anchors.size());
  for (int i = 0; i < n; ++i) {
    const Anker& k = c.anchors[static_cast<std::size_t>(i)];
    if (Is_Anker_Aktiv(c, p.s, i)) f(k);
  }
}

// An anchor's free end (ex, ey) from the wall's centre at its level, world cm.
void anchor_end(const Plot& p, const Anker& k, double* ex, double* ey) {
  const double alpha = k.anchor_angle * kPi / 180.0;
  *ex = p.centre() + 100.0 * k.anchor_length_k * std::cos(alpha);
  *ey = p.level(k.anchor_level) - 100.0 * k.anchor_length_k * std::sin(alpha);
}

void anchor_reach(Plot& p) {
  p.anchor_right = p.centre();
  p.anchor_bottom = 0.0;
  each_anchor(p, [&](const Anker& k) {
    const double alpha = k.anchor_angle * kPi / 180.0;
    double ex = 0.0, ey = 0.0;
    anchor_end(p, k, &ex, &ey);
    double right = ex, bottom = ey;
    if (k.anchor_type == 0) {
      const double lr = 100.0 * k.anchor_length_r;
      right = ex + lr * std::cos(alpha) + 6.0 * std::fabs(std::sin(alpha));
      bottom = ey - lr * std::sin(alpha) - 6.0 * std::fabs(std::cos(alpha));
    } else if (k.anchor_type == 1 || k.anchor_type == 2) {
      bottom = ey - 50.0 * std::fabs(k.anchor_value_10);
    }
    if (std::isfinite(right)) p.anchor_right = std::max(p.anchor_right, right);
    if (std::isfinite(bottom)) p.anchor_bottom = std::min(p.anchor_bottom, bottom);
  });
}

void build_geometry(Plot& p, int stage) {
  const ComponentData& c = p.c;
  p.berms = std::clamp(c.berm_count, 0, static_cast<int>(c.berms.size()));
  p.H = 100.0 * (p.s.foot_level + p.s.driving_depth_addition);
  const double width = Wand_Breite(c.wall);
  Build_Wand_Rechteck(kWallX, p.wx, p.wy, width, p.H);
  int four = 0;
  Build_Aushubumriss(&four, p.bx, p.by, p.wx, p.wy, 100.0 * p.s.excavation_level);
  p.ye = p.by[2];

  const WallData& w = c.wall;
  p.foot = w.wall_kind == 1 && std::fabs(w.girder_foot_width - w.girder_width) >= kTolerance;
  if (p.foot) {
    p.v = (w.girder_foot_width * 0.1 - width) / 2.0;
    Build_Wand_Fussumriss(p.fx, p.fy, p.wx, p.wy, w.girder_foot_width * 0.1, p.ye);
  }

  p.tx.assign(static_cast<std::size_t>(2 * p.berms + 6), 0.0);
  p.ty.assign(p.tx.size(), 0.0);
  Build_Gelaendeumriss(&p.tn, p.tx.data(), p.ty.data(), p.wx, p.wy, stage, p.berms,
                       c.berms.data(), 100.0 * c.terrain_edge_y, c.terrain_angle, kTerrainEnd);
  // The soil reaches beyond the anchors: an anchor is drawn in the ground, never beside it.
  anchor_reach(p);
  const double beyond = p.anchor_right + kAnchorCover - p.far();
  if (beyond > 0.0 && std::isfinite(beyond))
    Build_Gelaendeumriss(&p.tn, p.tx.data(), p.ty.data(), p.wx, p.wy, stage, p.berms,
                         c.berms.data(), 100.0 * c.terrain_edge_y, c.terrain_angle,
                         kTerrainEnd + beyond);

  p.loads.stage = stage;
  Iterate_LastbildDaten(0, collect_area, &p.loads);
  Iterate_LastbildDaten(1, collect_line, &p.loads);
}

// The far end of an area load, with its stored length, for the extent of the figure.
double load_reach(const Plot& p, const AreaLoad& a) {
  const double reach = 100.0 * (a.start + a.length);
  if (a.reference == 0) return p.left() - reach;
  if (a.reference == 1) return p.right() + reach;
  const int top = p.berm_top(a.reference - 1);
  return top >= 0 ? p.tx[static_cast<std::size_t>(top)] + reach : p.far();
}

void choose_scale(Plot& p, int shown_loads) {
  p.xmin = p.block_left();
  p.xmax = *std::max_element(p.tx.begin(), p.tx.begin() + p.tn);
  for (const AreaLoad& a : p.loads.area) {
    const double x = load_reach(p, a);
    p.xmin = std::min(p.xmin, x);
    p.xmax = std::max(p.xmax, x);
  }
  p.xmax = std::max(p.xmax, p.anchor_right);
  p.ymin = std::min(0.0, p.anchor_bottom);
  p.ymax = *std::max_element(p.ty.begin(), p.ty.begin() + p.tn);

  const double dx = p.xmax - p.xmin, dy = p.ymax - p.ymin;
  const double r = std::min(dx > kTolerance ? kPaperWidth / dx : 1e100,
                            dy > kTolerance ? kPaperHeight / dy : 1e100);
  // A figure too large even for 1:10000 is drawn at that scale and clipped by the viewer.
  p.D = kScales[std::size(kScales) - 1];
  for (double d : kScales)
    if (1.0 / d <= r) {
      p.D = d;
      break;
    }
  p.xmax += 2.0 * p.D;
  p.xmin -= 1.3 * p.D;
  p.ymin -= 1.4 * p.D;
  p.ymax += 0.6 * p.D * shown_loads;
  p.text = std::min(1.0, 90.0 / p.D);
}

void level_mark(const Plot& p, double x, double y, double value) {
  OliPlot_Level_Mark(x, y, kLevelLine, level_text(value).c_str(), "", 64, p.text);
}

void fill_rectangle(double x1, double y1, double x2, double y2) {
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  OliPlot_Fill_Polygon_Coloured(4, xs, ys);
}

// The layer display colours in use, never more than the record holds.
int colour_count(const ComponentData& c) {
  return std::clamp(c.layer_display_count, 0, static_cast<int>(c.layer_display_colours.size()));
}

int layer_count(const ComponentData& c) {
  return std::clamp(c.layer_count, 0, static_cast<int>(c.layers.size()));
}

void draw_soil(const Plot& p) {
  const ComponentData& c = p.c;
  const int colours = colour_count(c);
  line_width(0.05);
  OliPlot_Set_Colour(colours > 0 ? c.layer_display_colours[0] : kDefaultSoilColour);
  OliPlot_Fill_Polygon_Coloured(p.tn, p.tx.data(), p.ty.data());
  OliPlot_Fill_Polygon_Coloured(4, p.bx, p.by);
  OliPlot_Set_Colour(kOutlineColour);
  for (int i = 0; i < layer_count(c); ++i) {
    const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
    const double top = p.level(b.bottom_level - b.thickness);
    const double bottom = std::max(p.level(b.bottom_level), 0.0);
    if (top < 0.0) continue;
    OliPlot_Set_Colour(colours > 0 ? c.layer_display_colours[static_cast<std::size_t>(i % colours)]
                                   : kDefaultSoilColour);
    const int colour = Get_Schicht_Farbe(b.friction_angle, b.cohesion, 0);
    OliPlot_Set_RGB(colour);
    // The band is filled in the layer's colour, not in the palette entry (white while the
    // figure's colours are off).
    int red = 0, green = 0, blue = 0;
    Unpack_RGB(colour, &red, &green, &blue);
    OliPlot_Set_Fill_RGB3(red, green, blue);
    // Plain bands: the terrain and the excavation drawn over them keep the picture true.
    fill_rectangle(p.soil_right(), top, p.far(), bottom);
    if (bottom < p.ye) fill_rectangle(p.block_left(), std::min(top, p.ye), p.soil_left(), bottom);
  }
}

void draw_outlines(const Plot& p, Labels* labels) {
  black();
  line_width(0.05);
  OliPlot_Line(p.bx[2], p.by[2], p.bx[3], p.by[3]);
  OliPlot_Polyline(-(p.tn - 2), p.tx.data(), p.ty.data());
  line_width(0.04);
  OliPlot_Line(p.block_left(), 0.0, p.far(), 0.0);

  line_width(0.02);
  double berm_level = 0.0;
  char label[16];
  // A berm label stands above its berm's line, a berm closer to the one below than a label
  // is high lifts it clear of the label below (the berms rise from the first on).
  const double box_height = 0.5 * p.D;
  double label_floor = -1e100;
  for (int k = 1; k <= p.berms; ++k) {
    const std::size_t first = static_cast<std::size_t>(2 * k - 1);
    const double y = p.ty[first];
    OliPlot_Line(p.tx[first], y, p.far(), y);
    if (selected(kKeyLabels)) {
      std::snprintf(label, sizeof label, "B%d", k);
      const double ly = std::max(y + 0.25 * p.D, label_floor + box_height);
      OliPlot_Text_Box(p.far() - 1.4 * p.D, ly, kLabelText, 1.0 / p.D, label);
      label_floor = ly;
      labels->boxes.push_back(centred_box(p.far() - 1.4 * p.D, ly, 4.0 * kLabelText * p.D,
                                          box_height));
    }
    if (selected(kKeyLevels)) level_mark(p, p.far() - 0.8 * p.D, y, berm_level);
    berm_level -= p.c.berms[static_cast<std::size_t>(k - 1)].berm_height;
  }

  const std::size_t end = static_cast<std::size_t>(p.last());
  if (std::fabs(p.c.terrain_angle) >= kTolerance) {
    // The slope starts at the point before the last terrain point.
    const double x = p.tx[end - 1], y = p.ty[end - 1];
    OliPlot_Line(x, y, p.far(), y);
    if (selected(kKeyLevels)) level_mark(p, x, y, berm_level);
  } else if (selected(kKeyLevels)) {
    // Under area loads the terrain's end carries their arrows: the mark stands beside them,
    // on the level's line, so that its number is not written into the arrows.
    const bool loaded = selected(kKeyAreaLoads) && !p.loads.area.empty();
    level_mark(p, p.tx[end] + (loaded ? 0.35 * p.D : 0.0), p.ty[end], berm_level);
  }
  if (selected(kKeyLabels))
    OliPlot_Number_Circle(p.far() - 1.4 * p.D, p.H - 0.4 * p.D, kLabelText, 1.0 / p.D, 1);
}

void draw_layer_boundaries(const Plot& p) {
  const int n = layer_count(p.c);
  for (int i = 0; i + 1 < n; ++i) {
    const double z = p.c.layers[static_cast<std::size_t>(i)].bottom_level;
    const double y = p.level(z);
    if (y <= 0.0) continue;
    line_width(0.02);
    OliPlot_Line(p.right(), y, p.far(), y);
    if (selected(kKeyLabels))
      OliPlot_Number_Circle(p.far() - 1.4 * p.D, y - 0.4 * p.D, kLabelText, 1.0 / p.D, i + 2);
    if (selected(kKeyLevels)) level_mark(p, p.far() - 0.8 * p.D, y, z);
    if (y < p.ye) {
      line_width(0.02);
      OliPlot_Line(p.block_left(), y, p.left(), y);
    }
  }
}

void draw_water(const Plot& p) {
  const double earth = p.s.water_level_earth_side, air = p.s.water_level_air_side;
  const double ya = p.level(earth), yp = p.level(air);
  if (ya > 0.0) {
    line_width(0.05);
    OliPlot_Line(p.right(), ya, p.far(), ya);
    OliPlot_Water_Level(p.far() - 0.8 * p.D, ya, level_text(earth).c_str(), p.text);
  }
  if (yp > 0.0) {
    line_width(0.05);
    OliPlot_Line(p.block_left(), yp, p.left(), yp);
    // A water level at (or just by) the excavation level would write its number over the
    // excavation's level mark at block left + 9: it moves right by 1.2 cm on paper.
    const bool at_excavation = std::fabs(yp - p.ye) < 0.5 * p.D;
    if (std::fabs(earth - air) >= kTolerance)
      OliPlot_Water_Level(p.block_left() + 12.0 + (at_excavation ? 1.2 * p.D : 0.0), yp,
                          level_text(air).c_str(), p.text);
  }
}

void draw_wall(const Plot& p) {
  line_width(0.04);
  OliPlot_Set_Colour(kOutlineColour);
  OliPlot_Set_RGB3(0, 0, 120);
  const int n = p.foot ? 8 : 4;
  OliPlot_Fill_Polygon_Coloured(n, p.foot ? p.fx : p.wx, p.foot ? p.fy : p.wy);
  OliPlot_Polyline(n, p.foot ? p.fx : p.wx, p.foot ? p.fy : p.wy);

  OliPlot_Begin_Group();
  line_width(0.03);
  Fprintf_If_File(Oli_File, " 38 %d %s %d\n", 2, "0.15 0.15", 0);
  // The cut faces of the soil: the block's left edge up to the excavation level or, with
  // water in front of the wall, up to that water level; and the soil's bottom edge.
  const double yp = p.level(p.s.water_level_air_side);
  OliPlot_Line(p.block_left(), 0.0, p.block_left(), yp <= 0.0 ? p.ye : yp);
  OliPlot_Line(p.far(), 0.0, p.right(), 0.0);
  line_width(0.03);
  Fprintf_If_File(Oli_File, " 38 %d %s %d\n", 3, "0.15 0.05 0.15 ", 0);
  OliPlot_Line(p.centre(), 0.0, p.centre(), p.H);
  OliPlot_End_Group();
}

void draw_axes(const Plot& p, Labels* labels) {
  OliPlot_Set_RGB3(0, 100, 20);
  OliPlot_Set_Fill_RGB3(255, 255, 255);
  OliPlot_Axis_Cross(p.centre(), p.H, "z", "y", 1.0, -kPi / 2.0);
  // The "y" stands at the end of the horizontal axis, 1 cm right of the head and 0.3 cm up.
  labels->boxes.push_back(centred_box(p.centre() + p.D, p.H + 0.3 * p.D, 0.4 * p.D, 0.35 * p.D));
  black();
  if (selected(kKeyLevels) && p.ye >= 0.0)
    level_mark(p, p.block_left() + 9.0, p.ye, p.s.excavation_level);
}

// y of the terrain segment (i, i + 1) at x; the segment's first point when it is vertical.
double on_segment(const Plot& p, std::size_t i, double x) {
  const double xs1[2] = {p.tx[i], p.tx[i + 1]}, ys1[2] = {p.ty[i], p.ty[i + 1]};
  const double xs2[2] = {x, x}, ys2[2] = {0.0, 1.0};
  double px = x, py = p.ty[i];
  if (Intersect_Lines_2D(&px, &py, xs1, ys1, xs2, ys2) != 1) return p.ty[i];
  return py;
}

// A piece of an area load's row: its base line, from left to right.
struct Piece {
  double x1, y1, x2, y2;
  double y_at(double x) const {
    return x2 - x1 > kTolerance ? y1 + (y2 - y1) * (x - x1) / (x2 - x1) : y1;
  }
};

// The pieces of an area load that follows the terrain from the reference point `from` on,
// lifted.
void load_on_terrain(const Plot& p, std::size_t from, double xs, double xe, double lift,
                     std::vector<Piece>* pieces) {
  const std::size_t last = static_cast<std::size_t>(p.last());
  std::size_t i = from;
  while (i + 1 < last && p.tx[i + 1] <= xs) ++i;
  if (i >= last || xs >= p.tx[last] || xe <= p.tx[i]) return;
  double cx = xs, cy = on_segment(p, i, xs);
  for (; i < last; ++i) {
    if (xe > p.tx[i + 1] && i + 1 < last) {
      pieces->push_back({cx, cy + lift, p.tx[i + 1], p.ty[i + 1] + lift});
      cx = p.tx[i + 1];
      cy = p.ty[i + 1];
      continue;
    }
    // The segment that holds the end; a load reaching beyond the terrain ends with it.
    const double x = std::min(xe, p.tx[i + 1]);
    pieces->push_back({cx, cy + lift, x, on_segment(p, i, x) + lift});
    return;
  }
}

// The label of an area load: once per load, in the middle of its row on its longest piece
// where it is clear of the labels before it, else at another place along the row; where the
// row has no clear place, above it at the first clear height, with a leader down to the row.
void load_label(const Plot& p, const std::vector<Piece>& pieces, const char* text,
                Labels* labels) {
  if (pieces.empty()) return;
  const double g = 0.6 * p.D;
  double w = 0, h = 0;
  OliPlot_Load_Label_Size(kLabelText, text, &w, &h);
  std::vector<const Piece*> order;
  for (const Piece& q : pieces)
    if (q.x2 - q.x1 > kTolerance) order.push_back(&q);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](const Piece* a, const Piece* b) {
    return a->x2 - a->x1 > b->x2 - b->x1;
  });
  constexpr double kAlong[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95};
  auto place = [&](double x, double y, const Piece* leader) {
    OliPlot_Begin_Group();
    Fprintf_If_File(Oli_File, " 13 %lf\n", kLabelText);
    Fprintf_If_File(Oli_File, " 8 %d\n", 6);
    if (leader) {
      OliPlot_Set_Colour(0);
      OliPlot_Line(x, y - h / 2, x, leader->y_at(x) + g);
    }
    OliPlot_Load_Label(x, y, kLabelText, text);
    OliPlot_End_Group();
    labels->boxes.push_back(centred_box(x, y, w, h));
  };
  for (const Piece* q : order)
    for (const double f : kAlong) {
      const double x = q->x1 + f * (q->x2 - q->x1);
      const double y = q->y_at(x) + g / 2;
      // A label wider than its piece stays centred on the piece.
      if (q->x2 - q->x1 < w && f != 0.5) continue;
      if (labels->clear(centred_box(x, y, w, h))) return place(x, y, nullptr);
    }
  const Piece* q = order.front();
  const double x = (q->x1 + q->x2) / 2;
  double y = q->y_at(x) + g + h;
  for (int step = 0; step < 200 && !labels->clear(centred_box(x, y, w, h)); ++step) y += h / 2;
  place(x, y, q);
}

void draw_area_loads(const Plot& p, Labels* labels) {
  if (!selected(kKeyAreaLoads)) return;
  OliPlot_Set_RGB3(20, 20, 255);
  const bool uneven = p.berms > 0 || std::fabs(p.c.terrain_angle) >= kTolerance;
  const double g = 0.6 * p.D;
  int n = 0;
  char label[40];
  std::vector<Piece> pieces;
  for (const AreaLoad& a : p.loads.area) {
    std::snprintf(label, sizeof label, "%.2lf kN/m\xFD", a.q);
    double rx = p.centre(), ry = p.H;
    std::size_t from = 0;
    if (a.reference == 0) {
      ry = p.ye >= 0.0 ? p.ye : 0.0;
    } else if (a.reference >= 2) {
      const int top = p.berm_top(a.reference - 1);
      if (top < 0) {  // a berm the wall no longer has: no place to draw the load
        ++n;
        continue;
      }
      from = static_cast<std::size_t>(top);
      rx = p.tx[from];
      ry = p.ty[from];
    }
    double xs = 0.0, xe = 0.0;
    if (a.reference == 0) {
      const double length = a.length_given ? a.length : 0.0;
      xs = rx - 100.0 * (a.start + length);
      xe = a.length_given ? xs + 100.0 * a.length : p.block_left();
    } else {
      xs = rx + 100.0 * a.start;
      xe = a.length_given ? xs + 100.0 * a.length : p.far();
    }
    const double lift = n * g;
    pieces.clear();
    if (std::fabs(a.depth) >= kTolerance) {
      const double y = ry - 100.0 * a.depth;
      pieces.push_back({xs, y, xe, y});
    } else if (a.reference != 0 && uneven) {
      load_on_terrain(p, from, xs, xe, lift, &pieces);
    } else {
      pieces.push_back({xs, ry + lift, xe, ry + lift});
    }
    for (const Piece& q : pieces) OliPlot_Line_Load(q.x1, q.y1, q.x2, q.y2, g, kLabelText, "");
    load_label(p, pieces, label, labels);
    ++n;
  }
}

void draw_line_loads(const Plot& p) {
  if (!selected(kKeyLineLoads)) return;
  OliPlot_Set_RGB3(255, 20, 20);
  const double L = 1.3 * p.D, a = 0.12 * p.D, b = 0.132 * p.D;
  char label[40];
  for (const LineLoad& l : p.loads.line) {
    const double x = p.centre(), y = p.level(l.z);
    if (std::fabs(l.py) >= kTolerance) {
      std::snprintf(label, sizeof label, "%.2lf kN/m", l.py);
      OliPlot_Force_Arrow(x, y, 0.0, L, a, b, 2, 0.18, label);
    }
    if (std::fabs(l.pz) >= kTolerance) {
      std::snprintf(label, sizeof label, "%.2lf kN/m", l.pz);
      OliPlot_Force_Arrow(x, y, -kPi / 2.0, L, a, b, 2, 0.18, label);
    }
    if (std::fabs(l.m) >= kTolerance) {
      OliPlot_Begin_Group();
      Fprintf_If_File(Oli_File, " 13 %lf\n", 0.18);
      Fprintf_If_File(Oli_File, " 8 %d\n", 6);
      OliPlot_Set_Angle(0.0);
      std::snprintf(label, sizeof label, "%.2lf kNm/m", l.m);
      OliPlot_Text_Centred_Rotated(x, y - 0.25 * p.D, label);
      // The moment arrow is the symbol "MomPf-" of the list's symbol library, placed at
      // the point's paper position.
      Fprintf_If_File(Oli_File, "34 %f %f MomPf-\n", OliPlot_On_Paper(x / p.D),
                      OliPlot_On_Paper(y / p.D));
      OliPlot_End_Group();
    }
  }
}

void draw_anchors(const Plot& p) {
  each_anchor(p, [&](const Anker& k) {
    const double alpha = k.anchor_angle * kPi / 180.0;
    const double x = p.centre(), y = p.level(k.anchor_level);
    double ex = 0.0, ey = 0.0;
    anchor_end(p, k, &ex, &ey);
    OliPlot_Begin_Group();
    black();
    line_width(0.06);
    OliPlot_Line(x, y, ex, ey);
    if (k.anchor_type == 0) {
      const double lr = 100.0 * k.anchor_length_r;
      double hx[6] = {0.0, 6.0, lr - 6.0, lr, lr - 6.0, 6.0};
      double hy[6] = {0.0, 6.0, 6.0, 0.0, -6.0, -6.0};
      Map_Points_To_Global(hx, hy, 6, ex, ey, -alpha, 1.0);
      OliPlot_Set_Colour(9);
      OliPlot_Set_RGB3(150, 96, 0);
      OliPlot_Fill_Polygon_Coloured(6, hx, hy);
    } else if (k.anchor_type == 1 || k.anchor_type == 2) {
      // The anchor wall's height is its second anchor-wall value (m).
      const double half = 50.0 * k.anchor_value_10;
      line_width(0.1);
      OliPlot_Line(ex, ey + half, ex, ey - half);
    }
    OliPlot_End_Group();
  });
}

void draw_supports(const Plot& p) {
  if (!selected(kKeySupports)) return;
  const ComponentData& c = p.c;
  const int n = switched_count(c.support_count, c.supports.size());
  for (int i = 0; i < n; ++i) {
    const Auflager& a = c.supports[static_cast<std::size_t>(i)];
    if (!Is_Auflager_Aktiv(c, p.s, i)) continue;
    black();
    const double x = p.centre(), y = p.level(a.support_level);
    if (a.kind_y == 1 || a.kind_y == 2)
      OliPlot_Support_Symbol(x, y, a.support_angle + 90.0, 0, 1, 1, 2.0);
    if (a.kind_z == 1 || a.kind_z == 2) OliPlot_Support_Symbol(x, y, a.support_angle, 0, 1, 1, 2.0);
  }
}

void draw_dimensions(const Plot& p) {
  const double x1 = p.block_left() - 0.4 * p.D, x2 = p.block_left() - p.D;
  // The two parts of the wall's height write a text too long for its part beyond the
  // chain's ends, below the foot and above the head, not beside the line over the text of
  // the whole height. A wall that ends at the excavation level (not yet calculated) has one
  // part only, the whole height.
  if (p.ye > kTolerance && p.ye < p.H - kTolerance) {
    OliPlot_Dimension_Line(x1, 0.0, x1, p.ye, 0.1, 1.0, -2);
    OliPlot_Dimension_Line(x1, p.ye, x1, p.H, 0.1, 1.0, 2);
  }
  OliPlot_Dimension_Line(x2, 0.0, x2, p.H, 0.1, 1.0, 0);
  OliPlot_Dimension_Line(p.left(), -0.7 * p.D, p.right(), -0.7 * p.D, 0.1, 1.0, 0);
  if (p.foot)
    OliPlot_Dimension_Line(p.soil_left(), -1.3 * p.D, p.soil_right(), -1.3 * p.D, 0.1, 1.0, 0);
}

int shown_area_loads(const Plot& p) {
  return selected(kKeyAreaLoads) ? static_cast<int>(p.loads.area.size()) : 0;
}

}  // namespace

int Plot_Systemplot(std::FILE* file, const ComponentData* component, int stage) {
  if (component == nullptr || stage < 0 || stage >= Max_Stages) return 0;
  // The symbol library from which the command 34 of the moment arrows takes its symbol.
  Fprintf_If_File(file, "#LIBMASK\n");
  Fprintf_If_File(file, "%%FONT%%\\NISIMASK.OLI\n");
  OLI_setFlags(file, 640);
  OLI_setLayout(file, 4115);

  Plot p{*component, component->stages[static_cast<std::size_t>(stage)]};
  build_geometry(p, stage);
  choose_scale(p, shown_area_loads(p));

  Oli_Heading(file, 2, "Systemplot Maßstab 1:%2.0lf"_cp, p.D);
  Oli_Skip_CM(file, 0.4);
  Oli_Set_Left_Margin(file, 0.4);
  OliPlot_Open(file, p.xmin, p.ymin, p.xmax, p.ymax, 1.0 / p.D, 0.0, nullptr);

  draw_soil(p);
  Labels labels;
  draw_outlines(p, &labels);
  draw_layer_boundaries(p);
  draw_water(p);
  draw_wall(p);
  draw_axes(p, &labels);
  draw_area_loads(p, &labels);
  draw_line_loads(p);
  draw_anchors(p);
  draw_supports(p);
  draw_dimensions(p);

  Fprintf_If_File(Oli_File, " -1\n");
  Oli_Set_Left_Margin(file, 0.4);
  return 0;
}
