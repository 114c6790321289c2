// Section pictures and stress-strain sketches of the member option pages (see sections.h).
//
// A picture stands in the right half of a page, drawn at its natural size from the top left
// of its box: 200 x 200 for the sections, 119 x 156 for the four arrangement entries of 39
// rows each. The two circle pictures of the piles name the axis distance "ra" (the field of
// the page's row "ra"): from the outer edge of the pile to the centre of its bars.
#include "tools/pictures/sections.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/pictures/palette.h"

namespace pictures {
namespace {

constexpr Rgb kConcrete = kPale;
constexpr Rgb kBar = kSteel;
constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<Canvas> blank(int w = 200, int h = 200) {
  return std::make_unique<Canvas>(w, h, kClear);
}

void block(Canvas& c, int x1, int y1, int x2, int y2) {
  c.fill(x1, y1, x2, y2, kConcrete);
  c.frame(x1, y1, x2, y2, kInk);
}

// Bars at even spacing from (x1, y) to (x2, y).
void bar_row(Canvas& c, int x1, int x2, int y, int count) {
  for (int i = 0; i < count; ++i) c.disc(x1 + (x2 - x1) * i / (count - 1), y, 3, kBar);
}

// A vertical dimension between y1 and y2 at x with end ticks.
void dimension_v(Canvas& c, int x, int y1, int y2) {
  c.line(x, y1, x, y2, kBlue);
  c.line(x - 3, y1, x + 3, y1, kBlue);
  c.line(x - 3, y2, x + 3, y2, kBlue);
}

void dimension_h(Canvas& c, int x1, int x2, int y) {
  c.line(x1, y, x2, y, kBlue);
  c.line(x1, y - 3, x1, y + 3, kBlue);
  c.line(x2, y - 3, x2, y + 3, kBlue);
}

// The pile: a circle of radius 70 with twelve bars on the circle of radius 48, the axis
// distance "ra" dimensioned below it from the right bar's centre to the edge; with the
// spiral a double ring just outside the bars.
std::unique_ptr<Canvas> pile(bool spiral) {
  auto c = blank();
  const int cx = 88, cy = 92, r = 70, rb = 48;
  c->disc(cx, cy, r, kConcrete);
  c->ring(cx, cy, r, kInk);
  if (spiral) {
    c->ring(cx, cy, rb + 7, kGreen);
    c->ring(cx, cy, rb + 8, kGreen);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12;
    c->disc(cx + rb * std::cos(a), cy + rb * std::sin(a), 4, kBar);
  }
  const int y = cy + r + 14;
  c->line(cx, cy, cx + r + 6, cy, kEdge);  // the axis through the measured bar
  c->line(cx + rb, cy + 6, cx + rb, y + 4, kBlue);
  c->line(cx + r, cy + 2, cx + r, y + 4, kBlue);
  dimension_h(*c, cx + rb, cx + r, y);
  c->glyph(cx + r + 8, y - 7, 'r', 2, kBlue);
  c->glyph(cx + r + 20, y - 7, 'a', 2, kBlue);
  return c;
}

std::unique_ptr<Canvas> ring_section() {
  auto c = blank();
  c->disc(100, 100, 80, kConcrete);
  c->ring(100, 100, 80, kInk);
  c->disc(100, 100, 45, kClear);
  c->ring(100, 100, 45, kInk);
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * kPi * i / 16;
    c->disc(100 + 70 * std::cos(a), 100 + 70 * std::sin(a), 3, kBar);
  }
  return c;
}

// A rectangle with bars at the bottom (one side) or all round (four sides).
std::unique_ptr<Canvas> rectangle(bool four_sided) {
  auto c = blank();
  block(*c, 50, 20, 150, 180);
  bar_row(*c, 62, 138, 168, 5);
  if (four_sided) {
    bar_row(*c, 62, 138, 32, 5);
    for (int y = 62; y <= 138; y += 38) {
      c->disc(62, y, 3, kBar);
      c->disc(138, y, 3, kBar);
    }
  }
  return c;
}

// T-beams: the plate below (web above it) or above; bars at the tension edge, all round
// for four sides; "FW" dimensions the effective plate width.
std::unique_ptr<Canvas> tee(bool plate_below, bool four_sided, bool width) {
  auto c = blank();
  if (plate_below) {
    block(*c, 70, 20, 130, 150);
    block(*c, 10, 150, 190, 180);
    c->line(71, 150, 129, 150, kConcrete);
    bar_row(*c, 80, 120, 32, 3);
    if (four_sided) bar_row(*c, 22, 178, 168, 7);
  } else {
    block(*c, 10, 20, 190, 50);
    block(*c, 70, 50, 130, 180);
    c->line(71, 50, 129, 50, kConcrete);
    bar_row(*c, 80, 120, 168, 3);
  }
  if (width) dimension_h(*c, 10, 190, plate_below ? 192 : 8);
  return c;
}

std::unique_ptr<Canvas> double_tee(bool four_sided) {
  auto c = blank();
  block(*c, 30, 20, 170, 45);
  block(*c, 85, 45, 115, 155);
  block(*c, 30, 155, 170, 180);
  c->line(86, 45, 114, 45, kConcrete);
  c->line(86, 155, 114, 155, kConcrete);
  bar_row(*c, 42, 158, 168, 5);
  if (four_sided) bar_row(*c, 42, 158, 32, 5);
  return c;
}

// A flight of stairs: the slab with its steps and the bars along its underside.
std::unique_ptr<Canvas> stairs() {
  auto c = blank();
  std::vector<double> outline = {10, 190, 10, 160};
  for (int i = 0; i < 6; ++i) {
    const double x = 10 + 30 * i, y = 160 - 25 * i;
    outline.insert(outline.end(), {x + 30, y, x + 30, y - 25});
  }
  outline.insert(outline.end(), {190, 10, 190, 40, 10, 190});
  c->polygon(outline, kConcrete);
  c->polyline(outline, kInk);
  for (int i = 0; i < 8; ++i) c->disc(24 + 22 * i, 172 - 19.4 * i, 3, kBar);
  return c;
}

// An angle retaining wall: stem and base slab, bars on the earth side of both.
std::unique_ptr<Canvas> angle_wall() {
  auto c = blank();
  block(*c, 40, 10, 75, 160);
  block(*c, 10, 160, 190, 190);
  c->line(41, 160, 74, 160, kConcrete);
  for (int y = 20; y <= 150; y += 26) c->disc(65, y, 3, kBar);
  bar_row(*c, 22, 178, 170, 7);
  return c;
}

// A wall section: vertical bars at both faces, with horizontal bars outside them.
std::unique_ptr<Canvas> wall(bool transverse) {
  auto c = blank();
  block(*c, 70, 10, 130, 190);
  for (int y = 24; y <= 176; y += 19) {
    c->disc(82, y, 3, kBar);
    c->disc(118, y, 3, kBar);
  }
  if (transverse) {
    c->line(77, 14, 77, 186, kRed);
    c->line(123, 14, 123, 186, kRed);
  }
  dimension_v(*c, 150, 10, 190);
  return c;
}

// The four arrangements of the beam reinforcement, one entry of 119 x 39 each: symmetric,
// top and bottom from two values, each corner of its own, all four independent.
std::unique_ptr<Canvas> arrangements() {
  auto c = blank(119, 156);
  for (int entry = 0; entry < 4; ++entry) {
    const int top = entry * 39;
    block(*c, 20, top + 6, 98, top + 32);
    const Rgb left_top = kBar;
    const Rgb right_top = entry >= 2 ? kRed : kBar;
    const Rgb left_bottom = entry == 1 || entry == 3 ? kGreen : kBar;
    const Rgb right_bottom = entry == 3 ? kBlue : entry == 1 ? kGreen : right_top;
    c->disc(30, top + 13, 3, left_top);
    c->disc(88, top + 13, 3, right_top);
    c->disc(30, top + 25, 3, left_bottom);
    c->disc(88, top + 25, 3, right_bottom);
  }
  return c;
}

// Axes of a stress-strain sketch: strain to the right from (x0, y0), stress upwards, with
// arrow heads.
void axes(Canvas& c, int x0, int y0, int x_end, int y_top) {
  c.line(x0, y0, x_end, y0, kInk);
  c.line(x0, y0, x0, y_top, kInk);
  c.polygon({x_end + 1.0, y0 + 0.5, x_end - 6.0, y0 - 3.0, x_end - 6.0, y0 + 4.0}, kInk);
  c.polygon({x0 + 0.5, y_top - 1.0, x0 - 3.0, y_top + 6.0, x0 + 4.0, y_top + 6.0}, kInk);
}

// A dashed vertical helper line from y1 down to y2.
void dashed_v(Canvas& c, int x, int y1, int y2) {
  for (int y = y1; y < y2; y += 6) c.line(x, y, x, std::min(y + 3, y2), kBlue);
}

// The concrete's parabola-rectangle law: the parabola of degree n = 2 up to eps_c2, then
// constant up to eps_c2u (at 2/3.5 of the strain axis).
std::unique_ptr<Canvas> concrete_law() {
  auto c = blank(220, 195);
  const int x0 = 20, y0 = 170, top = 60;
  axes(*c, x0, y0, 205, 12);
  const double e2 = 100, eu = 175;
  std::vector<double> curve;
  for (int i = 0; i <= 40; ++i) {
    const double e = e2 * i / 40;
    const double r = 1 - (1 - e / e2) * (1 - e / e2);
    curve.push_back(x0 + e);
    curve.push_back(y0 - (y0 - top) * r);
  }
  curve.push_back(x0 + eu);
  curve.push_back(top);
  c->polyline(curve, kRed);
  c->line(x0 + eu, top, x0 + eu, y0, kRed);
  dashed_v(*c, x0 + static_cast<int>(e2), top, y0);
  return c;
}

// The reinforcing steel's bilinear law: elastic up to f_yk, then rising to f_tk at eps_su.
std::unique_ptr<Canvas> steel_law() {
  auto c = blank(220, 142);
  const int x0 = 20, y0 = 125, yk = 45, tk = 30;
  axes(*c, x0, y0, 205, 8);
  c->polyline({x0 + 0.0, y0 + 0.0, x0 + 30.0, yk + 0.0, x0 + 170.0, tk + 0.0}, kRed);
  dashed_v(*c, x0 + 30, yk, y0);
  dashed_v(*c, x0 + 170, tk, y0);
  return c;
}

// The picture under the button of the member option sheet that confirms and goes on to the
// material sheet: 72 x 31, an arrow pointing at a card with the concrete's law.
std::unique_ptr<Canvas> to_material_sheet() {
  auto c = blank(72, 31);
  c->fill(4, 13, 29, 17, kBlue);
  c->polygon({30, 7, 41, 15.5, 30, 24}, kBlue);
  c->fill(45, 2, 69, 28, kWhite);
  c->frame(45, 2, 69, 28, kInk);
  c->line(48, 25, 66, 25, kInk);
  c->line(48, 25, 48, 5, kInk);
  std::vector<double> curve;
  for (int i = 0; i <= 8; ++i) {
    const double e = i / 8.0;
    curve.push_back(48 + 10 * e);
    curve.push_back(25 - 16 * (1 - (1 - e) * (1 - e)));
  }
  curve.push_back(65);
  curve.push_back(9);
  c->polyline(curve, kRed);
  return c;
}

// The heated section of the fire design: 100 x 60 with the section from (20, 15) to
// (80, 45); the page puts a flame of 16 x 14 into the margin of each heated side. The column
// has bars all round, the beam or slab one row at the top and one at the bottom.
std::unique_ptr<Canvas> fire_section(bool column) {
  auto c = blank(100, 60);
  block(*c, 20, 15, 80, 45);
  bar_row(*c, 26, 74, 21, column ? 5 : 6);
  bar_row(*c, 26, 74, 39, column ? 5 : 6);
  if (column) {
    c->disc(26, 30, 3, kBar);
    c->disc(74, 30, 3, kBar);
  }
  return c;
}

// A flame of 16 x 14 rising from its base line; hanging, it points down (a heated top side).
std::unique_ptr<Canvas> flame(bool hanging) {
  auto c = blank(16, 14);
  const auto y = [hanging](double v) { return hanging ? 13.0 - v : v; };
  c->polygon({1, y(13), 4, y(5), 6, y(9), 8, y(0), 10, y(8), 12, y(4), 15, y(13)}, kRed);
  c->polygon({4, y(13), 7, y(7), 8, y(10), 10, y(6), 12, y(13)}, kSand);
  return c;
}

}  // namespace

void Add_Section_Pictures(std::vector<Picture>& all) {
  const auto add = [&](const char* name, std::unique_ptr<Canvas> canvas) {
    all.push_back({name, std::move(canvas)});
  };
  add("tools/stbemop_sym.bmp", arrangements());
  add("tools/stbemop_Kv.bmp", pile(false));
  add("tools/stbemop_Kw.bmp", pile(true));
  add("tools/stbemop_Kr.bmp", ring_section());
  add("tools/stbemop_PBu1x.bmp", tee(true, false, false));
  add("tools/stbemop_PBu2x.bmp", tee(true, true, false));
  add("tools/stbemop_PBuFW.bmp", tee(true, false, true));
  add("tools/stbemop_PBo1x.bmp", tee(false, false, false));
  add("tools/stbemop_PBoFW.bmp", tee(false, false, true));
  add("tools/stbemop_R1x.bmp", rectangle(false));
  add("tools/stbemop_R2x.bmp", rectangle(true));
  add("tools/stbemop_DT1x.bmp", double_tee(false));
  add("tools/stbemop_DT2x.bmp", double_tee(true));
  add("tools/stbemop_Treppe.bmp", stairs());
  add("tools/stbemop_Winkl.bmp", angle_wall());
  add("tools/stbemop_Wand.bmp", wall(false));
  add("tools/stbemop_Wand2.bmp", wall(true));
  add("tools/bemop_fcd.bmp", concrete_law());
  add("tools/bemop_fyk.bmp", steel_law());
  add("gtoamatr2.bmp", to_material_sheet());
  add("tools/edt_brand.bmp", fire_section(true));
  add("tools/edt_brand_1.bmp", fire_section(false));
  add("tools/edt_flamme.bmp", flame(false));
  add("tools/edt_flammo.bmp", flame(true));
}

}  // namespace pictures
