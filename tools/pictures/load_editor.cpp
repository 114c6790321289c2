// Picture drawing: the load-structure editor's pictures (see load_editor.h).
//
// "Einwbuts.bmp" is 575 x 32 on the transparent grey, drawn from 10 pixels right of the
// dialog's left edge; each button is 32 x 25 at the top, its face at the button's x - 10.
// "infospot.bmp" is 32 x 32 on cyan, the dialog's transparent colour for it.
// "copysave.bmp" is 254 x 24 on the grey, one symbol above each of the four tabs.
// "nchwbuts.bmp" is 430 x 32 on the grey, drawn like "Einwbuts.bmp" from 10 pixels right of
// the check editor's left edge, a face for each button at x - 10. "nchwrule.bmp" is 72 x 48
// and the two faces of the check editor's extra buttons 32 x 25, all on the grey.
#include "tools/pictures/load_editor.h"

#include <cmath>

#include "tools/pictures/palette.h"

namespace pictures {
namespace {

constexpr int kFaceW = 32, kFaceH = 25;

// A button face: panel, frame, and the corners left transparent.
void face(Canvas& c, int x) {
  c.fill(x, 0, x + kFaceW - 1, kFaceH - 1, kPanel);
  c.frame(x, 0, x + kFaceW - 1, kFaceH - 1, kEdge);
  for (int px : {x, x + kFaceW - 1})
    for (int py : {0, kFaceH - 1}) c.point(px, py, kClear);
}

// A small green plus at the face's lower right: "add".
void plus(Canvas& c, int x) {
  c.fill(x + 22, 13, x + 24, 21, kGreen);
  c.fill(x + 19, 16, x + 27, 18, kGreen);
}

// A sheet of paper with lines at (x, y), 12 x 15.
void page(Canvas& c, int x, int y, Rgb line) {
  c.fill(x, y, x + 11, y + 14, kWhite);
  c.frame(x, y, x + 11, y + 14, kInk);
  for (int k = 0; k < 3; ++k) c.line(x + 2, y + 4 + 3 * k, x + 9, y + 4 + 3 * k, line);
}

void folder(Canvas& c, int x, int y) {
  c.fill(x, y + 2, x + 5, y + 3, kSand);
  c.fill(x, y + 3, x + 15, y + 13, kSand);
  c.frame(x, y + 3, x + 15, y + 13, kSoilDark);
}

// An action: a load arrow onto a beam.
void action(Canvas& c, int x, int y, Rgb ink) {
  c.fill(x, y + 13, x + 15, y + 15, kSteel);
  for (int k = 0; k < 3; ++k) {
    const int ax = x + 3 + 5 * k;
    c.line(ax, y, ax, y + 9, ink);
    c.polygon({ax - 2.0, y + 8.0, ax + 3.0, y + 8.0, ax + 0.5, y + 12.0}, ink);
  }
}

void magnifier(Canvas& c, int x, int y) {
  c.disc(x + 6, y + 6, 5, kSky);
  c.ring(x + 6, y + 6, 5, kInk);
  for (int d = 0; d <= 1; ++d) c.line(x + 10 + d, y + 10, x + 15 + d, y + 15, kSteel);
}

void cross(Canvas& c, int x, int y, int size, Rgb ink) {
  for (int d = 0; d <= 1; ++d) {
    c.line(x + d, y, x + size + d, y + size, ink);
    c.line(x + size + d, y, x + d, y + size, ink);
  }
}

void tick(Canvas& c, int x, int y, Rgb ink) {
  for (int d = 0; d <= 1; ++d) c.polyline({x + 0.0, y + 5.0 + d, x + 4.0, y + 10.0 + d, x + 12.0, y + 0.0 + d}, ink);
}

void trash(Canvas& c, int x, int y) {
  c.fill(x + 1, y + 4, x + 11, y + 16, kPale);
  c.frame(x + 1, y + 4, x + 11, y + 16, kInk);
  c.fill(x - 1, y + 2, x + 13, y + 3, kInk);
  c.fill(x + 4, y, x + 8, y + 1, kInk);
  for (int k = 0; k < 3; ++k) c.line(x + 3 + 3 * k, y + 6, x + 3 + 3 * k, y + 14, kEdge);
}

void pencil(Canvas& c, int x, int y) {
  for (int d = 0; d <= 2; ++d) c.line(x + 3 + d, y + 14, x + 14 + d, y + 3, kSand);
  c.line(x + 2, y + 16, x + 4, y + 14, kInk);
  c.line(x + 14, y + 1, x + 17, y + 4, kRed);
}

void arrow_right(Canvas& c, int x, int y, Rgb ink) {
  c.fill(x, y + 3, x + 8, y + 5, ink);
  c.polygon({x + 8.0, y + 0.0, x + 13.0, y + 4.5, x + 8.0, y + 9.0}, ink);
}

// The face symbols by the button's return code, drawn at the face's left edge x.
void symbol(Canvas& c, int code, int x) {
  switch (code) {
    case 1:  // save and load: a card with an arrow in and one out
      page(c, x + 10, 4, kSky);
      arrow_right(c, x + 2, 7, kBlue);
      break;
    case 2:
      action(c, x + 4, 4, kBlue);
      plus(c, x);
      break;
    case 7:
      folder(c, x + 4, 5);
      plus(c, x);
      break;
    case 3:
      page(c, x + 6, 4, kSky);
      plus(c, x);
      break;
    case 4:  // an imperfection: a leaning, bowed member
      c.polyline({x + 6.0, 21.0, x + 9.0, 12.0, x + 10.0, 3.0}, kInk);
      c.line(x + 6, 21, x + 10, 3, kGrey);
      plus(c, x);
      break;
    case 18:  // annotations: a note with a pen
      page(c, x + 5, 4, kGrey);
      pencil(c, x + 11, 4);
      break;
    case 5: trash(c, x + 10, 3); break;
    case 17:  // display: an eye
      c.disc(x + 16, 12, 6, kWhite);
      c.ring(x + 16, 12, 6, kInk);
      c.disc(x + 16, 12, 2, kBlue);
      break;
    case 8:  // overview: a list of load cases
      for (int k = 0; k < 4; ++k) {
        c.fill(x + 6, 5 + 4 * k, x + 8, 6 + 4 * k, kBlue);
        c.fill(x + 11, 5 + 4 * k, x + 25, 6 + 4 * k, kEdge);
      }
      break;
    case 6:  // renumber: 1 2 3
      for (int k = 0; k < 3; ++k) c.glyph(x + 5 + 8 * k, 9, static_cast<char>('1' + k), 1, kInk);
      break;
    case 14:  // group names: a row of group buttons with a pen
      for (int k = 0; k < 3; ++k) {
        c.ring(x + 7, 6 + 6 * k, 2, kInk);
        c.fill(x + 11, 6 + 6 * k, x + 19, 6 + 6 * k, kEdge);
      }
      pencil(c, x + 13, 5);
      break;
    case 9: magnifier(c, x + 8, 4); break;
    case 10: cross(c, x + 10, 6, 11, kRed); break;
    case 11: c.glyph(x + 11, 5, '?', 2, kBlue); break;
    case 12: tick(c, x + 10, 7, kGreen); break;
    default: break;
  }
}

// The button x offsets from the dialog's left edge and their codes, as the dialog places them.
struct Button {
  int x, code;
};
constexpr Button kButtons[] = {{11, 1},   {47, 2},   {83, 7},   {119, 3},  {155, 4},
                               {202, 18}, {238, 5},  {284, 17}, {320, 8},  {356, 6},
                               {392, 14}, {428, 9},  {476, 10}, {512, 11}, {548, 12}};

std::unique_ptr<Canvas> button_strip() {
  auto pic = std::make_unique<Canvas>(575, 32, kClear);
  for (const Button& b : kButtons) {
    face(*pic, b.x - 10);
    symbol(*pic, b.code, b.x - 10);
  }
  return pic;
}

std::unique_ptr<Canvas> info_spot() {
  constexpr Rgb kCyan{0, 255, 255};
  auto pic = std::make_unique<Canvas>(32, 32, kCyan);
  pic->disc(15.5, 15.5, 14, kBlue);
  pic->ring(15.5, 15.5, 14, kInk);
  pic->glyph(11, 6, 'i', 3, kWhite);
  return pic;
}

// Above the tabs at 9-66, 67-130, 131-197 and 198-277 of the sheet, the picture starting
// at 13: save (an arrow into the drawer), load (out of it), rename, delete.
std::unique_ptr<Canvas> copy_save() {
  auto pic = std::make_unique<Canvas>(254, 24, kClear);
  const int centres[] = {37 - 13, 98 - 13, 164 - 13, 237 - 13};
  for (int k = 0; k < 4; ++k) {
    const int x = centres[k] - 12;
    if (k < 2) {
      pic->fill(x + 8, 10, x + 23, 21, kSoil);
      pic->frame(x + 8, 10, x + 23, 21, kSoilDark);
      arrow_right(*pic, x, 2, k == 0 ? kGreen : kBlue);
    } else if (k == 2) {
      page(*pic, x + 4, 4, kSky);
      pencil(*pic, x + 8, 3);
    } else {
      page(*pic, x + 4, 4, kSky);
      cross(*pic, x + 10, 8, 10, kRed);
    }
  }
  return pic;
}

// A cog wheel of radius r around (cx, cy).
void cog(Canvas& c, double cx, double cy, double r, Rgb ink) {
  for (int a = 0; a < 8; ++a) {
    const double phi = a * 3.14159265358979 / 4;
    const int tx = static_cast<int>(std::lround(cx + r * std::cos(phi)));
    const int ty = static_cast<int>(std::lround(cy + r * std::sin(phi)));
    c.fill(tx - 1, ty - 1, tx + 1, ty + 1, ink);
  }
  c.disc(cx, cy, r - 1, ink);
  c.disc(cx, cy, r / 3, kWhite);
}

// A check: a sheet with a tick.
void check_sheet(Canvas& c, int x, int y) {
  page(c, x, y, kSky);
  tick(c, x + 1, y + 4, kGreen);
}

// A table of factors: a header row over three rows of cells.
void factor_table(Canvas& c, int x, int y) {
  c.fill(x, y, x + 15, y + 13, kWhite);
  c.frame(x, y, x + 15, y + 13, kInk);
  c.fill(x + 1, y + 1, x + 14, y + 3, kBlue);
  for (int k = 1; k < 4; ++k) c.line(x + 1, y + 3 + 3 * k, x + 14, y + 3 + 3 * k, kEdge);
  c.line(x + 5, y + 4, x + 5, y + 12, kEdge);
}

// The check editor's face symbols by the button's return code.
void check_symbol(Canvas& c, int code, int x) {
  switch (code) {
    case 1:
      check_sheet(c, x + 6, 4);
      plus(c, x);
      break;
    case 2:
      factor_table(c, x + 4, 5);
      plus(c, x);
      break;
    case 3:
      action(c, x + 4, 4, kRed);
      plus(c, x);
      break;
    case 5: cog(c, x + 16, 12, 7, kBlue); break;
    case 14:
      page(c, x + 5, 4, kGrey);
      pencil(c, x + 11, 4);
      break;
    case 6: trash(c, x + 10, 3); break;
    case 4:  // general settings: three sliders
      for (int k = 0; k < 3; ++k) {
        c.fill(x + 7, 6 + 6 * k, x + 25, 6 + 6 * k, kEdge);
        c.fill(x + 10 + 6 * k, 4 + 6 * k, x + 12 + 6 * k, 8 + 6 * k, kBlue);
      }
      break;
    case 7: magnifier(c, x + 8, 4); break;
    case 8: cross(c, x + 10, 6, 11, kRed); break;
    case 10: c.glyph(x + 11, 5, '?', 2, kBlue); break;
    case 11: tick(c, x + 10, 7, kGreen); break;
    default: break;
  }
}

constexpr Button kCheckButtons[] = {{11, 1},  {47, 2},  {83, 3},  {119, 5},  {166, 14}, {202, 6},
                                    {249, 4}, {285, 7}, {332, 8}, {368, 10}, {404, 11}};

std::unique_ptr<Canvas> check_bar() {
  auto pic = std::make_unique<Canvas>(430, 32, kClear);
  for (const Button& b : kCheckButtons) {
    face(*pic, b.x - 10);
    check_symbol(*pic, b.code, b.x - 10);
  }
  return pic;
}

// The generation-rule page: a stored rule (a ruled sheet with a cog) and the collectives it
// yields (a stack of sheets).
std::unique_ptr<Canvas> rule_symbol() {
  auto pic = std::make_unique<Canvas>(72, 48, kClear);
  for (int k = 2; k >= 0; --k) page(*pic, 44 + 5 * k, 8 + 5 * k, kSky);
  pic->fill(4, 4, 31, 43, kWhite);
  pic->frame(4, 4, 31, 43, kInk);
  for (int y = 9; y < 40; y += 4) pic->line(7, y, 28, y, kPale);
  cog(*pic, 22, 33, 7, kBlue);
  arrow_right(*pic, 33, 20, kGreen);
  return pic;
}

// Detail check points: a beam with marked points.
std::unique_ptr<Canvas> detail_points_face() {
  auto pic = std::make_unique<Canvas>(kFaceW, kFaceH, kClear);
  face(*pic, 0);
  pic->fill(4, 14, 27, 16, kSteel);
  for (int k = 0; k < 3; ++k) {
    pic->ring(8 + 8 * k, 15, 3, kRed);
    pic->line(8 + 8 * k, 4, 8 + 8 * k, 10, kRed);
  }
  return pic;
}

// The national annex parameters: a flag of blue with a ring of yellow stars.
std::unique_ptr<Canvas> annex_face() {
  constexpr Rgb kStar{250, 210, 30};
  auto pic = std::make_unique<Canvas>(kFaceW, kFaceH, kClear);
  face(*pic, 0);
  pic->fill(6, 4, 25, 20, kBlue);
  pic->frame(6, 4, 25, 20, kInk);
  for (int a = 0; a < 12; ++a) {
    const double phi = a * 3.14159265358979 / 6;
    pic->point(static_cast<int>(std::lround(15.5 + 5.5 * std::cos(phi))),
               static_cast<int>(std::lround(12 + 5.5 * std::sin(phi))), kStar);
  }
  return pic;
}

}  // namespace

void Add_Check_Editor_Pictures(std::vector<Picture>& all) {
  all.push_back({"nchwbuts.bmp", check_bar()});
  all.push_back({"nchwrule.bmp", rule_symbol()});
  all.push_back({"dtlnchwb.bmp", detail_points_face()});
  all.push_back({"NAD/Nad-EC2-Button.bmp", annex_face()});
}

void Add_Load_Editor_Pictures(std::vector<Picture>& all) {
  all.push_back({"Einwbuts.bmp", button_strip()});
  all.push_back({"infospot.bmp", info_spot()});
  all.push_back({"copysave.bmp", copy_save()});
}

}  // namespace pictures
