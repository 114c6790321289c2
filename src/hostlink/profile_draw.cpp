// Pictures of steel profiles on the screen and in print-list figures (see profile_draw.h).
//
// Module state: the drawing settings (colours of fill, edges and ruler, the ruler switch),
// the plot settings and the view of the last screen picture.
#include "hostlink/profile_draw.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/console.h"
#include "hostlink/profile_builders.h"
#include "platform/winlib/draw.h"

namespace {

struct Rgb {
  int r, g, b;
};
constexpr Rgb kFillDefault{129, 157, 186};
constexpr Rgb kEdgeDefault{0, 0, 0};
constexpr Rgb kRuler1Default{237, 228, 203};
constexpr Rgb kRuler2Default{168, 137, 57};

struct State {
  // Defaults that need the palette are taken when first drawn.
  ProfileDrawSettings draw{kProfileDefaultColour, BLACK_CI, 1, kProfileDefaultColour,
                           kProfileDefaultColour};
  ProfilePlotSettings plot{79, 133, 162, 0, 0, 0, 2, 0};
  ProfileView view{};
};

State& st() {
  static State s;
  return s;
}

int colour(int value, Rgb fallback) {
  return value == kProfileDefaultColour ? Nearest_RGB_Color(fallback.r, fallback.g, fallback.b)
                                        : value;
}

// The extent of a picture in profile coordinates.
struct Extent {
  double y_min, y_max, z_min, z_max;
};

// One closed polygon in profile coordinates and which of its edges are drawn (edge k runs
// from point k to point k + 1, the last back to the first).
struct Polygon {
  int n;
  const double* y;
  const double* z;
  std::vector<bool> drawn;
};

// The scale of the extent in the rectangle; 0 when it has no width or height.
double picture_scale(const Extent& e, double x0, double y0, double x1, double y1) {
  const double w = e.y_max - e.y_min, h = e.z_max - e.z_min;
  if (!(w > 0) || !(h > 0)) return 0;
  const double sx = (x1 - x0) / w, sy = (y1 - y0) / h;
  return sx < sy ? sx : sy;
}

// Sets the view and draws the ruler around the picture.
void begin_screen_picture(const Extent& e, double scale, int x0, int y0) {
  ProfileView& v = st().view;
  v = {x0, y0, static_cast<float>(e.y_max), static_cast<float>(e.z_min), static_cast<float>(scale)};
  const ProfileDrawSettings& d = st().draw;
  if (!d.ruler) return;
  Set_Lineal_Type(15);
  Set_Lineal_Color(colour(d.ruler_colour_1, kRuler1Default),
                   colour(d.ruler_colour_2, kRuler2Default), 4);
  Set_Lineal_Viewport(17, x0 - 20, y0 - 20, static_cast<int>(scale * (e.y_max - e.y_min) + x0) + 20,
                      static_cast<int>(scale * (e.z_max - e.z_min) + y0) + 20);
  Set_Lineal_Transform(Ruler_Y_To_Screen_X, Ruler_Z_To_Screen_Y, Ruler_Screen_X_To_Y,
                       Ruler_Screen_Y_To_Z);
  Draw_Lineal();
}

void draw_polygon(const Polygon& p, const Extent& e, double scale, int x0, int y0) {
  std::vector<int> xs(p.n), ys(p.n);
  for (int k = 0; k < p.n; ++k) {
    xs[k] = static_cast<int>(x0 + (e.y_max - p.y[k]) * scale);
    ys[k] = static_cast<int>(y0 + (p.z[k] - e.z_min) * scale);
  }
  pxFgc(colour(st().draw.fill, kFillDefault));
  pxFill(p.n, xs.data(), ys.data());
  pxFgc(colour(st().draw.edge, kEdgeDefault));
  for (int k = 0; k < p.n; ++k)
    if (p.drawn[k]) pxLine(xs[k], ys[k], xs[(k + 1) % p.n], ys[(k + 1) % p.n]);
}

void plot_polygon(std::FILE* f, const Polygon& p, const Extent& e, double scale, double x0,
                  double y0, Rgb fill, Rgb edge) {
  auto fx = [&](int k) { return x0 + scale * (e.y_max - p.y[k]); };
  auto fy = [&](int k) { return y0 + scale * (e.z_max - p.z[k]); };
  Fprintf_If_File(f, " 61\n");
  Fprintf_If_File(f, " 50 %d %d %d\n", fill.r, fill.g, fill.b);
  Fprintf_If_File(f, " 59\n");
  Fprintf_If_File(f, " 20 33\n");
  Fprintf_If_File(f, " 60\n");
  Fprintf_If_File(f, " 18 %d\n", p.n);
  for (int k = 0; k < p.n; ++k) Fprintf_If_File(f, " %f %f\n", fx(k), fy(k));
  Fprintf_If_File(f, " 61\n");
  Fprintf_If_File(f, " 50 %d %d %d\n", edge.r, edge.g, edge.b);
  Fprintf_If_File(f, " 60\n");
  for (int k = 0; k < p.n; ++k) {
    if (!p.drawn[k]) continue;
    const int next = (k + 1) % p.n;
    Fprintf_If_File(f, "1 %f %f", fx(k), fy(k));
    Fprintf_If_File(f, " %f %f\n", fx(next), fy(next));
  }
}

// The line's outline with its edges: those touching a node where more lines meet are left
// out, so joined lines show one outline.
Polygon line_polygon(const ProfilModell* m, const ProfilLinie* l) {
  Polygon p{l->point_count, l->outline_y, l->outline_z, std::vector<bool>(l->point_count, true)};
  const ProfilKnoten* joints[2] = {m->nodes[l->start], m->nodes[l->end]};
  auto at_joint = [&](int k) {
    for (const ProfilKnoten* n : joints)
      if (n->line_count > 1 && p.y[k] == n->y && p.z[k] == n->z) return true;
    return false;
  };
  for (int k = 0; k < p.n; ++k) p.drawn[k] = !at_joint(k) && !at_joint((k + 1) % p.n);
  return p;
}

Extent model_extent(const ProfilModell* m) { return {m->y_min, m->y_max, m->z_min, m->z_max}; }

// The outline of a solid bar and its extent; false for other kinds.
struct Bar {
  std::vector<double> y, z;
  Extent extent;
};

bool bar_outline(const ProfilEintrag* entry, Bar* bar) {
  if (!entry) return false;
  if (entry->kind == 'O') {
    constexpr int kCorners = 60;
    const double r = entry->values[0] / 2.0;
    for (int i = 0; i < kCorners; ++i) {
      const double a = i * 2 * std::numbers::pi / kCorners;
      bar->y.push_back(r * std::cos(a));
      bar->z.push_back(r * std::sin(a));
    }
    bar->extent = {-r, r, -r, r};
    return true;
  }
  if (entry->kind == 'F') {
    const double h = entry->values[0], b = entry->values[1];
    bar->y = {0, 0, b, b};
    bar->z = {0, h, h, 0};
    bar->extent = {0, b, 0, h};
    return true;
  }
  return false;
}

}  // namespace

void Draw_ProfilModell(ProfilModell* model, int x0, int y0, int x1, int y1) {
  if (!model) return;
  Analyse_ProfilModell(model);
  const Extent e = model_extent(model);
  const double scale = picture_scale(e, x0, y0, x1, y1);
  if (scale == 0) return;
  begin_screen_picture(e, scale, x0, y0);
  for (int i = 0; i < model->line_count; ++i) {
    const ProfilLinie* l = model->lines[i];
    if (l->point_count > 1) draw_polygon(line_polygon(model, l), e, scale, x0, y0);
  }
}

void Draw_ProfilModell_If(ProfilModell* model, int x0, int y0, int x1, int y1) {
  if (model) Draw_ProfilModell(model, x0, y0, x1, y1);
}

void Plot_ProfilModell(std::FILE* file, ProfilModell* model, double x0, double y0, double x1,
                       double y1) {
  if (!file || !model) return;
  Analyse_ProfilModell(model);
  const Extent e = model_extent(model);
  const double scale = picture_scale(e, x0, y0, x1, y1);
  if (scale == 0) return;
  const ProfilePlotSettings& s = st().plot;
  Fprintf_If_File(file, "  4 %d\n", s.head_1);
  Fprintf_If_File(file, " 20 %d\n", s.head_2);
  for (int i = 0; i < model->line_count; ++i) {
    const ProfilLinie* l = model->lines[i];
    if (l->point_count > 1)
      plot_polygon(file, line_polygon(model, l), e, scale, x0, y0,
                   {s.fill_red, s.fill_green, s.fill_blue},
                   {s.edge_red, s.edge_green, s.edge_blue});
  }
}

int Draw_Profile_By_Name(const char* name, int x0, int y0, int x1, int y1) {
  const ProfilEintrag* entry = Find_Profile(name);
  if (!entry) return 0;
  if (entry->kind == 'O') {
    Draw_Bar_Profile(entry, x0, y0, x1, y1);
    return 1;
  }
  ProfilModell* model = Create_Profile_Model(entry);
  Draw_ProfilModell_If(model, x0, y0, x1, y1);
  Free_ProfilModell(model);
  return 1;
}

void Plot_Profile_By_Name(std::FILE* file, const char* name, double x0, double y0, double x1,
                          double y1) {
  const ProfilEintrag* entry = Find_Profile(name);
  if (!entry) return;
  if (entry->kind == 'O') {
    Plot_Bar_Profile(file, entry, x0, y0, x1, y1);
    return;
  }
  ProfilModell* model = Create_Profile_Model(entry);
  Plot_ProfilModell(file, model, x0, y0, x1, y1);
  Free_ProfilModell(model);
}

void Draw_Bar_Profile(const ProfilEintrag* entry, int x0, int y0, int x1, int y1) {
  Bar bar;
  if (!bar_outline(entry, &bar)) return;
  const double scale = picture_scale(bar.extent, x0, y0, x1, y1);
  if (scale == 0) return;
  begin_screen_picture(bar.extent, scale, x0, y0);
  const int n = static_cast<int>(bar.y.size());
  draw_polygon({n, bar.y.data(), bar.z.data(), std::vector<bool>(n, true)}, bar.extent, scale, x0,
               y0);
}

void Plot_Bar_Profile(std::FILE* file, const ProfilEintrag* entry, double x0, double y0, double x1,
                      double y1) {
  Bar bar;
  if (!file || !bar_outline(entry, &bar)) return;
  const double scale = picture_scale(bar.extent, x0, y0, x1, y1);
  if (scale == 0) return;
  Fprintf_If_File(file, " 4 2\n");
  const int n = static_cast<int>(bar.y.size());
  plot_polygon(file, {n, bar.y.data(), bar.z.data(), std::vector<bool>(n, true)}, bar.extent, scale,
               x0, y0, {79, 133, 162}, {0, 0, 0});
}

void Set_Profile_Draw_Colours(int fill, int edge, int ruler, int ruler_colour_1,
                              int ruler_colour_2) {
  st().draw = {colour(fill, kFillDefault), colour(edge, kEdgeDefault), ruler,
               colour(ruler_colour_1, kRuler1Default), colour(ruler_colour_2, kRuler2Default)};
}

void Set_Profile_Plot_Colours(int fill_red, int fill_green, int fill_blue, int edge_red,
                              int edge_green, int edge_blue, int head_1, int head_2) {
  st().plot = {fill_red, fill_green, fill_blue, edge_red, edge_green, edge_blue, head_1, head_2};
}

const ProfileDrawSettings& Profile_Draw_Settings() { return st().draw; }
ProfileView& Profile_View() { return st().view; }

int Ruler_Y_To_Screen_X(float y) {
  const ProfileView& v = st().view;
  return static_cast<int>((v.y_max - y) * v.scale + v.x_origin);
}

int Ruler_Z_To_Screen_Y(float z) {
  const ProfileView& v = st().view;
  return static_cast<int>((z - v.z_min) * v.scale + v.y_origin);
}

// Before the first picture the view has no scale: every pixel then stands for its origin.
float Ruler_Screen_X_To_Y(int x) {
  const ProfileView& v = st().view;
  return v.scale != 0 ? v.y_max - (x - v.x_origin) / v.scale : v.y_max;
}

float Ruler_Screen_Y_To_Z(int y) {
  const ProfileView& v = st().view;
  return v.scale != 0 ? v.z_min + (y - v.y_origin) / v.scale : v.z_min;
}

void Reset_Profile_Draw() { st() = State{}; }
