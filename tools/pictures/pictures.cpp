// Picture drawing: the installation's pictures (see pictures.h).
//
// Layouts follow the calls that draw them: picture buttons of view areas hold four frames
// side by side (inactive, normal, under the mouse, pressed), each as wide as the button;
// strips of animation frames lie side by side at their pitch; everything the calls treat
// as transparent is drawn in that colour and nothing else is.
#include "tools/pictures/pictures.h"

#include <cmath>

#include "tools/pictures/faces.h"
#include "tools/pictures/fasteners.h"
#include "tools/pictures/load_editor.h"
#include "tools/pictures/palette.h"
#include "tools/pictures/sections.h"

namespace pictures {
namespace {

// The button row of the main sheet: the x of each button on a screen of kScreenWidth
// pixels and its return code. The picture is drawn from (3, 3) on, each face into the
// middle of its button (button box 46 x 36 at (x, 4)).
constexpr int kScreenWidth = 1050;
struct MainButton {
  int x;  // < 0: from the right edge of the screen
  int code;
};
constexpr MainButton kMainButtons[] = {
    {4, 11},    {49, 12},   {94, 13},   {139, 15},  {184, 17},  {229, 18},
    {274, 19},  {319, 14},  {364, 16},  {409, 20},  {454, 23},  {-273, 30},
    {-228, 29}, {-183, 25}, {-138, 26}, {-93, 27},  {-48, 28},
};

std::unique_ptr<Canvas> main_buttons() {
  auto pic = std::make_unique<Canvas>(kScreenWidth - 10, 36, kClear);
  for (const MainButton& b : kMainButtons) {
    const int x = (b.x < 0 ? kScreenWidth + b.x : b.x) - 3;
    pic->fill(x + 1, 2, x + 44, 35, kPanel);
    pic->paste(*Main_Face(b.code), x + 3, 4);
  }
  return pic;
}

enum State { kInactive, kNormal, kUnder, kPressed };

// A button face with rounded corners left in the transparent colour.
void face(Canvas& c, int x1, int y1, int x2, int y2, State s, Rgb clear) {
  const Rgb fill = s == kUnder ? kHover : s == kPressed ? kSunk : kPanel;
  const Rgb edge = s == kInactive ? kGrey : s == kUnder ? kBlue : s == kPressed ? kInk : kEdge;
  c.fill(x1, y1, x2, y2, fill);
  c.frame(x1, y1, x2, y2, edge);
  if (s == kPressed) {
    c.line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, kGrey);
    c.line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, kGrey);
  }
  for (int x : {x1, x2})
    for (int y : {y1, y2}) c.point(x, y, clear);
}

// Soil layers as the symbol of excavation stages, at (x, y) in a width w.
void layers(Canvas& c, int x, int y, int w, bool on) {
  const Rgb tones[] = {on ? kSoilLight : kPale, on ? kSoil : kPale, on ? kSoilDark : kGrey};
  for (int i = 0; i < 3; ++i) {
    c.fill(x, y + i * 6, x + w - 1, y + i * 6 + 4, tones[i]);
    c.frame(x, y + i * 6, x + w - 1, y + i * 6 + 4, on ? kInk : kGrey);
  }
}

// The stage chooser: insert and delete (44 x 45 each, rows 0 and 45), one face per stage
// (93 x 24 from row 94, sixteen stages) and the summary (93 x 31 from row 481).
std::unique_ptr<Canvas> stage_buttons() {
  auto pic = std::make_unique<Canvas>(4 * 93, 512, kClear);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const int shift = st == kPressed ? 1 : 0;
    for (int row = 0; row < 2; ++row) {
      const int x = 44 * s, y = 45 * row;
      face(*pic, x, y, x + 43, y + 44, st, kClear);
      layers(*pic, x + 6 + shift, y + 8 + shift, 22, st != kInactive);
      const Rgb mark = st == kInactive ? kGrey : row == 0 ? kGreen : kRed;
      const int cx = x + 34 + shift, cy = y + 31 + shift;
      pic->fill(cx - 5, cy - 1, cx + 5, cy + 1, mark);
      if (row == 0) pic->fill(cx - 1, cy - 5, cx + 1, cy + 5, mark);
    }
    // Stage faces leave their middle clear: the chooser writes the stage's name there.
    const auto entry = [&](int y, int h) {
      const int x = 93 * s;
      const Rgb edge = st == kInactive || st == kUnder ? kBlue : st == kPressed ? kInk : kGrey;
      pic->frame(x + 1, y + 1, x + 91, y + h - 2, edge);
      if (st == kInactive) pic->fill(x + 2, y + 2, x + 4, y + h - 3, kBlue);
      if (st == kUnder) pic->frame(x + 2, y + 2, x + 90, y + h - 3, kSky);
      if (st == kPressed) {
        pic->line(x + 2, y + 2, x + 90, y + 2, kGrey);
        pic->line(x + 2, y + 2, x + 2, y + h - 3, kGrey);
      }
    };
    for (int i = 0; i < 16; ++i) entry(94 + 24 * i, 24);
    entry(481, 31);
  }
  return pic;
}

// Text-button and picture-button backgrounds: the program draws frame and label over them.
std::unique_ptr<Canvas> background(int w, int h, Rgb fill, Rgb light) {
  auto pic = std::make_unique<Canvas>(w, h, fill);
  pic->line(0, 0, w - 1, 0, light);
  return pic;
}

std::unique_ptr<Canvas> button300(bool active) {
  auto pic = std::make_unique<Canvas>(300, 20, kWhite);
  face(*pic, 0, 0, 299, 19, active ? kNormal : kInactive, kWhite);
  return pic;
}

// Cancel, help and confirm, 36 x 36, one row each, four frames.
std::unique_ptr<Canvas> sheet_buttons() {
  auto pic = std::make_unique<Canvas>(4 * 36, 3 * 36, kClear);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const int d = st == kPressed ? 1 : 0;
    for (int row = 0; row < 3; ++row) {
      const int x = 36 * s, y = 36 * row;
      face(*pic, x + 1, y + 1, x + 34, y + 34, st, kClear);
      const bool on = st != kInactive;
      if (row == 0) {
        for (int k = -1; k <= 1; ++k) {
          pic->line(x + 11 + d + k, y + 11 + d, x + 23 + d + k, y + 23 + d, on ? kRed : kGrey);
          pic->line(x + 23 + d + k, y + 11 + d, x + 11 + d + k, y + 23 + d, on ? kRed : kGrey);
        }
      } else if (row == 1) {
        pic->disc(x + 17 + d, y + 17 + d, 11, on ? kBlue : kGrey);
        pic->glyph(x + 13 + d, y + 11 + d, '?', 2, kWhite);
      } else {
        for (int k = 0; k <= 2; ++k)
          pic->polyline({x + 9.0 + d, y + 17.0 + d + k, x + 15.0 + d, y + 23.0 + d + k,
                         x + 26.0 + d, y + 11.0 + d + k},
                        on ? kGreen : kGrey);
      }
    }
  }
  return pic;
}

// A note pad with a pencil: the user's comment.
std::unique_ptr<Canvas> comment_pad() {
  auto pic = std::make_unique<Canvas>(62, 66, kClear);
  pic->fill(6, 6, 45, 61, kWhite);
  pic->frame(6, 6, 45, 61, kInk);
  for (int x = 10; x <= 42; x += 6) pic->frame(x, 3, x + 1, 9, kInk);
  for (int y = 17; y <= 55; y += 6) pic->line(11, y, 40, y, y > 40 ? kGrey : kSky);
  pic->polygon({56, 14, 61, 19, 34, 47, 29, 42}, kSand);
  pic->polyline({56, 14, 60, 18, 34, 46, 29, 41, 56, 14}, kInk);
  pic->polygon({29, 42, 34, 47, 27, 49}, kInk);
  return pic;
}

// Busy animation: twelve frames of 84 x 84 separated by one-pixel borders; a bright dot
// runs round a ring of twelve.
std::unique_ptr<Canvas> busy_frames() {
  auto pic = std::make_unique<Canvas>(1 + 85 * 12, 86, kPale);
  for (int k = 0; k < 12; ++k) {
    const int x = 1 + 85 * k;
    pic->fill(x, 1, x + 83, 84, kPanel);
    for (int i = 0; i < 12; ++i) {
      const double a = (i - 3) * M_PI / 6;
      const int behind = (k - i + 12) % 12;
      const Rgb c = behind == 0 ? kBlue : behind <= 2 ? kSky : kPale;
      pic->disc(x + 41.5 + 28 * std::cos(a), 42.5 + 28 * std::sin(a), behind == 0 ? 6 : 5, c);
    }
  }
  return pic;
}

// The profile manager's busy picture: eighteen frames of 62 x 62 at a pitch of 63, a ring of
// eighteen dots whose dark head runs round once over the frames.
std::unique_ptr<Canvas> profile_manager_busy() {
  auto pic = std::make_unique<Canvas>(63 * 18, 62, kPale);
  for (int k = 0; k < 18; ++k) {
    const int x = 63 * k;
    pic->fill(x, 0, x + 61, 61, kPanel);
    for (int i = 0; i < 18; ++i) {
      const double a = (i - 4.5) * M_PI / 9;
      const int behind = (k - i + 18) % 18;
      const Rgb c = behind == 0 ? kBlue : behind <= 3 ? kSky : kPale;
      pic->disc(x + 30.5 + 22 * std::cos(a), 30.5 + 22 * std::sin(a), behind == 0 ? 4 : 3, c);
    }
  }
  return pic;
}

// Sand clock: twelve frames at a pitch of 31 pixels, each 32 x 62; the sand runs down.
std::unique_ptr<Canvas> sand_clock() {
  auto pic = std::make_unique<Canvas>(31 * 11 + 32, 62, kClear);
  const auto half_width = [](int y) {  // of the glass at row y (neck at rows 30 and 31)
    const int from_neck = y <= 30 ? 30 - y : y - 31;
    return 1 + from_neck * 10 / 26;
  };
  for (int k = 0; k < 12; ++k) {
    const int cx = 31 * k + 15;
    const int top_level = 6 + 2 * k, pile = 2 + 2 * k;
    for (int y = 5; y <= 56; ++y) {
      const int w = half_width(y);
      const bool sand = (y <= 30 && y >= top_level) || (y > 30 && y >= 57 - pile);
      pic->fill(cx - w, y, cx + w, y, sand ? kSand : kWhite);
      pic->point(cx - w - 1, y, kInk);
      pic->point(cx + w + 1, y, kInk);
    }
    if (k < 11) pic->line(cx, 31, cx, 56 - pile, kSand);
    pic->fill(cx - 13, 2, cx + 13, 4, kSoilDark);
    pic->fill(cx - 13, 57, cx + 13, 59, kSoilDark);
  }
  return pic;
}

// Switching the advisory notes back on: four frames of 212 x 21; a note sign and a
// turning arrow.
std::unique_ptr<Canvas> notes_button() {
  auto pic = std::make_unique<Canvas>(4 * 212, 21, kCream);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const int x = 212 * s + (st == kPressed ? 1 : 0);
    face(*pic, 212 * s, 0, 212 * s + 211, 20, st, kCream);
    const bool on = st != kInactive;
    pic->disc(x + 95, 10, 7, on ? kBlue : kGrey);
    pic->glyph(x + 93, 7, 'i', 1, kWhite);
    pic->arc(x + 116, 10, 6, -M_PI / 2, M_PI, on ? kGreen : kGrey);
    pic->polygon({x + 106.0, 9.5, x + 113.0, 9.5, x + 109.5, 14.0}, on ? kGreen : kGrey);
  }
  return pic;
}

// Switch of the modulus input: 36 x 18, on (knob right) or off, active or not.
std::unique_ptr<Canvas> switch_face(bool on, bool active) {
  auto pic = std::make_unique<Canvas>(36, 18, kCream);
  const Rgb track = !active ? kPale : on ? kGreen : kGrey;
  pic->fill(8, 4, 27, 13, track);
  pic->disc(8, 8.5, 5, track);
  pic->disc(27, 8.5, 5, track);
  const double knob = on ? 27 : 8;
  pic->disc(knob, 8.5, 6, active ? kEdge : kGrey);
  pic->disc(knob, 8.5, 5, active ? kWhite : kPanel);
  return pic;
}

// The kit's import buttons, four frames of 51 side by side: import from a component
// (rows 0 to 32, transparent white), delete all load combinations (rows 36 to 71, on the
// pale blue that call treats as transparent) and import from an ASCII file (rows 76 to 111,
// transparent white).
std::unique_ptr<Canvas> import_buttons() {
  constexpr Rgb kPaleBlue{198, 222, 228};
  auto pic = std::make_unique<Canvas>(4 * 51, 112, kWhite);
  pic->fill(0, 36, 4 * 51 - 1, 71, kPaleBlue);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const bool on = st != kInactive;
    const int x = 51 * s, d = st == kPressed ? 1 : 0;
    // A table the values go into, and the arrow that brings them.
    const auto table = [&](int tx, int ty) {
      pic->fill(tx, ty, tx + 17, ty + 15, kWhite);
      pic->frame(tx, ty, tx + 17, ty + 15, on ? kInk : kGrey);
      for (int k = 1; k < 4; ++k)
        pic->line(tx, ty + 4 * k, tx + 17, ty + 4 * k, on ? kSky : kPale);
      pic->line(tx + 6, ty, tx + 6, ty + 15, on ? kSky : kPale);
    };
    const auto arrow = [&](int ax, int ay) {
      const Rgb c = on ? kGreen : kGrey;
      pic->fill(ax, ay - 1, ax + 8, ay + 1, c);
      pic->polygon({ax + 8.0, ay - 4.0, ax + 13.0, ay + 0.5, ax + 8.0, ay + 5.0}, c);
    };
    face(*pic, x + 1, 0, x + 49, 32, st, kWhite);
    pic->fill(x + 7 + d, 8 + d, x + 16 + d, 24 + d, on ? kSteel : kGrey);  // a component
    arrow(x + 18 + d, 16 + d);
    table(x + 30 + d, 8 + d);

    face(*pic, x + 1, 36, x + 49, 71, st, kPaleBlue);
    table(x + 16 + d, 46 + d);
    for (int k = -1; k <= 1; ++k) {
      pic->line(x + 14 + d + k, 44 + d, x + 36 + d + k, 64 + d, on ? kRed : kGrey);
      pic->line(x + 36 + d + k, 44 + d, x + 14 + d + k, 64 + d, on ? kRed : kGrey);
    }

    face(*pic, x + 1, 76, x + 49, 111, st, kWhite);
    pic->fill(x + 6 + d, 84 + d, x + 17 + d, 102 + d, kWhite);  // a file with lines of text
    pic->frame(x + 6 + d, 84 + d, x + 17 + d, 102 + d, on ? kInk : kGrey);
    for (int k = 0; k < 4; ++k)
      pic->line(x + 8 + d, 88 + 4 * k + d, x + 15 + d, 88 + 4 * k + d, on ? kEdge : kPale);
    arrow(x + 19 + d, 93 + d);
    table(x + 31 + d, 85 + d);
  }
  return pic;
}

// The mark of the environment's programs beside the component import, 55 x 14 on white.
std::unique_ptr<Canvas> programs_mark() {
  auto pic = std::make_unique<Canvas>(55, 14, kWhite);
  pic->fill(0, 1, 54, 12, kBlue);
  for (int k = 0; k < 4; ++k) pic->fill(4 + 13 * k, 4, 11 + 13 * k, 9, k % 2 ? kSky : kWhite);
  return pic;
}

// The file finder's button, 38 x 38 from row 250, four frames, on cream: a folder under a
// magnifying glass.
std::unique_ptr<Canvas> finder_button() {
  auto pic = std::make_unique<Canvas>(4 * 38, 288, kCream);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const bool on = st != kInactive;
    const int x = 38 * s + (st == kPressed ? 1 : 0), y = 250 + (st == kPressed ? 1 : 0);
    face(*pic, 38 * s, 250, 38 * s + 37, 287, st, kCream);
    pic->fill(x + 6, y + 12, x + 15, y + 14, on ? kSoil : kGrey);
    pic->fill(x + 6, y + 14, x + 26, y + 28, on ? kSand : kPale);
    pic->frame(x + 6, y + 14, x + 26, y + 28, on ? kSoilDark : kGrey);
    pic->ring(x + 24, y + 21, 5, on ? kInk : kGrey);
    pic->line(x + 28, y + 25, x + 32, y + 29, on ? kInk : kGrey);
    pic->line(x + 28, y + 26, x + 31, y + 29, on ? kInk : kGrey);
  }
  return pic;
}

// The legend of the design-situation page, 300 x 65 on white: the load cases of DIN 1054
// (1976, 2005) beside the design situations of DIN 1054:2010, each row with the colour of
// its situation: persistent, transient, accidental or earthquake.
std::unique_ptr<Canvas> design_situations() {
  auto pic = std::make_unique<Canvas>(300, 65, kWhite);
  struct Row {
    const char* text;
    Rgb colour;
  };
  const Row rows[] = {{"LF 1 = BS-P", kBlue}, {"LF 2 = BS-T", {230, 150, 40}},
                      {"LF 3 = BS-A/E", {200, 40, 40}}};
  for (int k = 0; k < 3; ++k) {
    const int y = 5 + 21 * k;
    pic->fill(8, y, 22, y + 13, rows[k].colour);
    pic->frame(8, y, 22, y + 13, kInk);
    int x = 34;
    for (const char* c = rows[k].text; *c; ++c, x += 12) pic->glyph(x, y, *c, 2, kInk);
  }
  return pic;
}

// The picture of the warning before a load case with load pictures is deleted, 64 x 64 on
// white: a load picture (a beam under load arrows on a sheet) crossed out in red.
std::unique_ptr<Canvas> delete_load_pictures() {
  auto pic = std::make_unique<Canvas>(64, 64, kWhite);
  pic->fill(10, 6, 49, 55, kPanel);
  pic->frame(10, 6, 49, 55, kInk);
  pic->fill(14, 40, 45, 43, kSteel);
  for (int k = 0; k < 4; ++k) {
    const int x = 17 + 8 * k;
    pic->line(x, 14, x, 36, kBlue);
    pic->polygon({x - 3.0, 32.0, x + 3.0, 32.0, double(x), 37.0}, kBlue);
  }
  pic->fill(14, 47, 45, 48, kEdge);
  for (int d = -2; d <= 2; ++d) {
    pic->line(20 + d, 20, 58 + d, 58, kRed);
    pic->line(58 + d, 20, 20 + d, 58, kRed);
  }
  return pic;
}

// The picture strip of the timber annex page, 376 x 1050 on the transparent cream: nine
// placeholder pictures one below the other at the rows the page cuts them from (the
// formulas and tables they stand for are not drawn), each a white sheet with a frame and a
// few ruled lines, so that the page shows where each one sits.
std::unique_ptr<Canvas> timber_annex_strip() {
  auto pic = std::make_unique<Canvas>(376, 1050, kCream);
  struct Part {
    int y1, y2, width;
  };
  const Part parts[] = {{0, 130, 368},   {142, 237, 368}, {244, 304, 368},
                        {310, 415, 368}, {418, 539, 368}, {542, 697, 376},
                        {700, 829, 376}, {832, 939, 376}, {942, 1049, 376}};
  for (const Part& p : parts) {
    pic->fill(1, p.y1 + 1, p.width - 2, p.y2 - 1, kWhite);
    pic->frame(0, p.y1, p.width - 1, p.y2, kGrey);
    for (int y = p.y1 + 18; y < p.y2 - 6; y += 18) pic->line(8, y, p.width - 9, y, kPale);
  }
  return pic;
}

// The flags of the annex sets, one per row at a pitch of 19 (flag f in (0, 19 f) to
// (25, 19 f + 18)): row 17 a neutral flag for local definitions, row 18 the flag of Germany
// (black, red and gold in three horizontal stripes after Art. 22 (2) of the Basic Law, in
// the colours of the federal government's design guide), row 19 the flag of Europe (twelve
// gold stars in a circle on blue, in the colours of the European Union's
// graphical guide to the emblem). Every other row is the transparent colour, so that a set
// whose index names no flag shows none.
std::unique_ptr<Canvas> euro_flags() {
  constexpr int kPitch = 19;
  auto pic = std::make_unique<Canvas>(26, 20 * kPitch, kCream);
  const int neutral = 17 * kPitch, german = 18 * kPitch, europe = 19 * kPitch;
  pic->fill(0, neutral, 25, neutral + 18, kWhite);
  pic->frame(0, neutral, 25, neutral + 18, kEdge);
  pic->line(3, neutral + 9, 22, neutral + 9, kGrey);
  pic->fill(0, german, 25, german + 5, {0, 0, 0});
  pic->fill(0, german + 6, 25, german + 12, {221, 0, 0});
  pic->fill(0, german + 13, 25, german + 18, {255, 206, 0});
  pic->fill(0, europe, 25, europe + 18, {0, 51, 153});
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    pic->point(static_cast<int>(std::lround(12.5 + 6 * std::cos(a))),
               europe + static_cast<int>(std::lround(9 + 6 * std::sin(a))), {255, 204, 0});
  }
  return pic;
}

// The picture buttons of the annex sheets in one strip, four frames side by side each, at
// the rows the sheets name: cancel (row 435) and confirm (458) of the display options,
// 22 x 20 on cream; the list symbol shown inactive (577, 40 x 10) and the edit button (587,
// 12 x 9) of the selection sheet's top strip, on that strip's grey (212, 208, 200); the
// button of the warning that opens the selection (598, 40 x 30), on cream.
std::unique_ptr<Canvas> nad_buttons() {
  constexpr Rgb kStrip{212, 208, 200};
  auto pic = std::make_unique<Canvas>(4 * 40, 628, kCream);
  pic->fill(0, 577, 4 * 40 - 1, 597, kStrip);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const bool on = st != kInactive;
    const int d = st == kPressed ? 1 : 0;
    int x = 22 * s;
    face(*pic, x, 435, x + 21, 454, st, kCream);
    for (int k = 0; k <= 1; ++k) {
      pic->line(x + 6 + d + k, 440 + d, x + 14 + d + k, 448 + d, on ? kRed : kGrey);
      pic->line(x + 14 + d + k, 440 + d, x + 6 + d + k, 448 + d, on ? kRed : kGrey);
    }
    face(*pic, x, 458, x + 21, 477, st, kCream);
    for (int k = 0; k <= 1; ++k)
      pic->polyline({x + 5.0 + d, 467.0 + d + k, x + 9.0 + d, 471.0 + d + k, x + 16.0 + d,
                     462.0 + d + k},
                    on ? kGreen : kGrey);
    x = 40 * s;  // three small flags in a row: the list of sets
    for (int k = 0; k < 3; ++k) {
      pic->fill(x + 2 + 13 * k, 578, x + 11 + 13 * k, 585, on ? kWhite : kPale);
      pic->frame(x + 2 + 13 * k, 578, x + 11 + 13 * k, 585, on ? kInk : kGrey);
    }
    x = 12 * s;  // a pencil
    face(*pic, x, 587, x + 11, 595, st, kStrip);
    pic->line(x + 3 + d, 593 + d, x + 8 + d, 589 + d, on ? kBlue : kGrey);
    pic->point(x + 2 + d, 593 + d, on ? kInk : kGrey);
    x = 40 * s;  // a sheet with a flag and the pointer that chooses it
    face(*pic, x, 598, x + 39, 627, st, kCream);
    pic->fill(x + 8 + d, 602 + d, x + 25 + d, 623 + d, kWhite);
    pic->frame(x + 8 + d, 602 + d, x + 25 + d, 623 + d, on ? kInk : kGrey);
    pic->fill(x + 11 + d, 606 + d, x + 22 + d, 608 + d, on ? Rgb{0, 0, 0} : kPale);
    pic->fill(x + 11 + d, 609 + d, x + 22 + d, 611 + d, on ? Rgb{221, 0, 0} : kGrey);
    pic->fill(x + 11 + d, 612 + d, x + 22 + d, 614 + d, on ? Rgb{255, 206, 0} : kPale);
    pic->polygon({x + 26.0 + d, 612.0 + d, x + 35.0 + d, 619.0 + d, x + 30.0 + d, 620.0 + d,
                  x + 28.0 + d, 625.0 + d},
                 on ? kBlue : kGrey);
  }
  return pic;
}

// The picture of the load-structure report, 73 x 56 on yellow (the report's transparent
// colour): a list of findings, ticked, ticked and crossed out, under a magnifying glass.
// Everything stays left of x 59, where the report's legend begins.
std::unique_ptr<Canvas> check_report() {
  constexpr Rgb kYellow{255, 255, 0};
  auto pic = std::make_unique<Canvas>(73, 56, kYellow);
  pic->fill(4, 3, 37, 50, kWhite);
  pic->frame(4, 3, 37, 50, kInk);
  for (int k = 0; k < 3; ++k) {
    const int y = 10 + 13 * k;
    pic->fill(17, y + 3, 33, y + 4, kEdge);  // a line of text
    if (k < 2) {
      pic->polyline({8.0, y + 3.0, 10.0, y + 6.0, 14.0, y + 0.0}, kGreen);
      pic->polyline({8.0, y + 4.0, 10.0, y + 7.0, 14.0, y + 1.0}, kGreen);
    } else {
      pic->line(8, y, 13, y + 6, kRed);
      pic->line(13, y, 8, y + 6, kRed);
      pic->line(9, y, 14, y + 6, kRed);
      pic->line(14, y, 9, y + 6, kRed);
    }
  }
  pic->disc(40, 31, 9, kSky);
  pic->ring(40, 31, 9, kInk);
  pic->ring(40, 31, 10, kInk);
  for (int d = -1; d <= 1; ++d) pic->line(47 + d, 39, 56 + d, 50, kSteel);
  return pic;
}

// The stored data sets of the load-scheme dialog: a card-index drawer with three record
// cards standing in it, the front at rows 60 to 88 of a 96 x 96 picture.
void card_drawer(Canvas& c) {
  for (int k = 0; k < 3; ++k) {  // from the back card to the front one
    const int x1 = 24 + 4 * k, y1 = 40 + 5 * k, x2 = x1 + 40;
    c.fill(x1, y1, x2, 66, kWhite);
    c.frame(x1, y1, x2, 66, kEdge);
    c.fill(x1 + 3, y1 - 3, x1 + 12, y1, kSky);
    c.frame(x1 + 3, y1 - 3, x1 + 12, y1, kEdge);
    c.line(x1 + 5, y1 + 5, x2 - 5, y1 + 5, kSky);
    c.line(x1 + 5, y1 + 9, x2 - 9, y1 + 9, kSky);
  }
  c.fill(18, 60, 77, 88, kSoil);
  c.frame(18, 60, 77, 88, kSoilDark);
  c.line(19, 61, 76, 61, kSoilLight);
  c.fill(38, 70, 57, 75, kSteel);
  c.frame(38, 70, 57, 75, kInk);
}

// The pictures beside the list of stored sets, one per mode of the dialog, 96 x 96 on the
// transparent grey: a set goes into the drawer (save), comes out of it (load) or is
// written on (edit).
std::unique_ptr<Canvas> scheme_mode(int mode) {
  auto pic = std::make_unique<Canvas>(96, 96, kClear);
  card_drawer(*pic);
  if (mode == 0) {
    pic->fill(44, 4, 51, 24, kGreen);
    pic->polygon({37, 24, 59, 24, 48, 36}, kGreen);
  } else if (mode == 1) {
    pic->fill(44, 16, 51, 34, kBlue);
    pic->polygon({37, 16, 59, 16, 48, 4}, kBlue);
  } else {
    pic->polygon({78, 8, 86, 16, 52, 50, 44, 42}, kSand);
    pic->polyline({78, 8, 85, 15, 52, 49, 44, 41, 78, 8}, kInk);
    pic->polygon({44, 42, 52, 50, 41, 53}, kInk);
  }
  return pic;
}

// The delete button of the load-scheme dialog, four frames of 28 x 24 on the transparent
// grey: a record card crossed out in red.
std::unique_ptr<Canvas> scheme_delete_button() {
  auto pic = std::make_unique<Canvas>(4 * 28, 24, kClear);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const bool on = st != kInactive;
    const int x = 28 * s, d = st == kPressed ? 1 : 0;
    face(*pic, x, 0, x + 27, 23, st, kClear);
    pic->fill(x + 7 + d, 5 + d, x + 19 + d, 18 + d, kWhite);
    pic->frame(x + 7 + d, 5 + d, x + 19 + d, 18 + d, on ? kEdge : kGrey);
    pic->line(x + 9 + d, 9 + d, x + 17 + d, 9 + d, on ? kSky : kPale);
    pic->line(x + 9 + d, 12 + d, x + 15 + d, 12 + d, on ? kSky : kPale);
    for (int k = 0; k <= 1; ++k) {
      pic->line(x + 12 + d + k, 8 + d, x + 21 + d + k, 18 + d, on ? kRed : kGrey);
      pic->line(x + 21 + d + k, 8 + d, x + 12 + d + k, 18 + d, on ? kRed : kGrey);
    }
  }
  return pic;
}

// The icon of a listed set, 20 x 24 on the transparent grey: a record card with its tab.
std::unique_ptr<Canvas> scheme_row_icon() {
  auto pic = std::make_unique<Canvas>(20, 24, kClear);
  pic->fill(2, 4, 17, 21, kWhite);
  pic->frame(2, 4, 17, 21, kEdge);
  pic->fill(3, 1, 9, 4, kSky);
  pic->frame(3, 1, 9, 4, kEdge);
  pic->fill(3, 5, 16, 8, kBlue);
  for (int y : {12, 15, 18}) pic->line(5, y, y == 18 ? 11 : 14, y, kSky);
  return pic;
}

// The stiffness toggle of an anchor row, four frames of 20 x 18 on the transparent grey: a
// spring (the stiffness is given) or the sign of infinity (the anchor is rigid).
std::unique_ptr<Canvas> stiffness_button(bool given) {
  auto pic = std::make_unique<Canvas>(4 * 20, 18, kClear);
  for (int s = kInactive; s <= kPressed; ++s) {
    const State st = static_cast<State>(s);
    const Rgb ink = st == kInactive ? kGrey : given ? kInk : kBlue;
    const int x = 20 * s, d = st == kPressed ? 1 : 0;
    face(*pic, x, 0, x + 19, 17, st, kClear);
    if (given) {
      pic->line(x + 3 + d, 9 + d, x + 5 + d, 9 + d, ink);
      pic->polyline({x + 5.0 + d, 9.0 + d, x + 7.0 + d, 4.0 + d, x + 9.0 + d, 14.0 + d,
                     x + 11.0 + d, 4.0 + d, x + 13.0 + d, 14.0 + d, x + 14.0 + d, 9.0 + d},
                    ink);
      pic->line(x + 14 + d, 9 + d, x + 16 + d, 9 + d, ink);
    } else {
      pic->ring(x + 6.5 + d, 8.5 + d, 3.5, ink);
      pic->ring(x + 13.5 + d, 8.5 + d, 3.5, ink);
    }
  }
  return pic;
}

// The digits 1 to 9 of the grouping windows, 48 pixels apart (digit n from x = 48 (n - 1)):
// seven bars each, on the transparent grey.
std::unique_ptr<Canvas> big_digits() {
  // Bars a (top), b, c (right, top down), d (bottom), e, f (left, bottom up), g (middle).
  constexpr const char* kBars[] = {"bc", "abged", "abgcd", "fgbc", "afgcd",
                                   "afgedc", "abc", "abcdefg", "abcdfg"};
  auto pic = std::make_unique<Canvas>(9 * 48, 48, kClear);
  for (int n = 1; n <= 9; ++n) {
    const int x = 48 * (n - 1) + 12, t = 5;
    for (const char* bar = kBars[n - 1]; *bar != '\0'; ++bar) {
      switch (*bar) {
        case 'a': pic->fill(x, 4, x + 23, 4 + t - 1, kSky); break;
        case 'b': pic->fill(x + 24 - t, 4, x + 23, 23, kSky); break;
        case 'c': pic->fill(x + 24 - t, 23, x + 23, 43, kSky); break;
        case 'd': pic->fill(x, 44 - t, x + 23, 43, kSky); break;
        case 'e': pic->fill(x, 23, x + t - 1, 43, kSky); break;
        case 'f': pic->fill(x, 4, x + t - 1, 23, kSky); break;
        case 'g': pic->fill(x, 21, x + 23, 21 + t - 1, kSky); break;
      }
    }
  }
  return pic;
}

// A sheet of paper with ruled lines at (x, y), w x h.
void ruled_sheet(Canvas& c, int x, int y, int w, int h) {
  c.fill(x, y, x + w - 1, y + h - 1, kWhite);
  c.frame(x, y, x + w - 1, y + h - 1, kInk);
  for (int ly = y + 5; ly < y + h - 3; ly += 4) c.line(x + 3, ly, x + w - 4, ly, kPale);
}

// The generation's symbols on the transparent grey, 48 pixels each: left the collectives
// of a run (a stack of sheets), right a stored generation rule (a sheet with a cog).
std::unique_ptr<Canvas> generation_symbols() {
  auto pic = std::make_unique<Canvas>(96, 48, kClear);
  for (int k = 2; k >= 0; --k) ruled_sheet(*pic, 6 + 6 * k, 4 + 6 * k, 24, 30);
  ruled_sheet(*pic, 56, 4, 30, 38);
  const double cx = 80, cy = 34;
  for (int a = 0; a < 8; ++a) {
    const double phi = a * 3.14159265358979 / 4;
    const int tx = static_cast<int>(std::lround(cx + 8 * std::cos(phi)));
    const int ty = static_cast<int>(std::lround(cy + 8 * std::sin(phi)));
    pic->fill(tx - 1, ty - 1, tx + 1, ty + 1, kBlue);
  }
  pic->disc(cx, cy, 7, kBlue);
  pic->disc(cx, cy, 3, kWhite);
  return pic;
}

// The collective page of the check editor: a ruled sheet (the table of the collective) and
// three load arrows of different length onto a beam (its load cases with their factors).
std::unique_ptr<Canvas> collective_symbol() {
  auto pic = std::make_unique<Canvas>(72, 48, kClear);
  ruled_sheet(*pic, 4, 4, 26, 38);
  pic->fill(36, 40, 68, 42, kSteel);
  const int lengths[3] = {30, 22, 14};
  for (int k = 0; k < 3; ++k) {
    const int ax = 41 + 11 * k, top = 38 - lengths[k];
    pic->fill(ax - 1, top, ax, 33, kRed);
    pic->polygon({ax - 4.0, 33.0, ax + 3.0, 33.0, ax - 0.5, 38.0}, kRed);
  }
  return pic;
}

// The rule's table made from the marked rows: a ruled sheet beside a column of three boxes,
// the upper two ticked.
std::unique_ptr<Canvas> user_rule_symbol() {
  auto pic = std::make_unique<Canvas>(72, 48, kClear);
  ruled_sheet(*pic, 40, 4, 26, 38);
  for (int k = 0; k < 3; ++k) {
    const int y = 6 + 13 * k;
    pic->fill(6, y, 15, y + 9, kWhite);
    pic->frame(6, y, 15, y + 9, kInk);
    if (k < 2) pic->polyline({8.0, y + 4.0, 10.0, y + 7.0, 14.0, y + 1.0}, kGreen);
    pic->fill(19, y + 4, 33, y + 5, kSteel);
  }
  return pic;
}

}  // namespace

std::vector<Picture> Make_Pictures() {
  std::vector<Picture> all;
  const auto add = [&](const char* name, std::unique_ptr<Canvas> canvas) {
    all.push_back({name, std::move(canvas)});
  };
  add("80/mainbuts.bmp", main_buttons());
  add("BZ_Buts.bmp", stage_buttons());
  add("Button300.bmp", button300(true));
  add("Button300i.bmp", button300(false));
  add("TextButtonBg.bmp", background(600, 19, {232, 232, 228}, {246, 246, 244}));
  add("TextButtonBg_ro.bmp", background(600, 19, kHover, {244, 249, 254}));
  add("TextButtonBgInaktive.bmp", background(600, 19, {242, 242, 240}, {250, 250, 248}));
  add("TextButtonBgInaktive_ro.bmp", background(600, 19, {236, 236, 234}, {246, 246, 244}));
  add("Glory3.bmp", sheet_buttons());
  add("UComment.bmp", comment_pad());
  add("Anima1.bmp", profile_manager_busy());
  add("Anima2.bmp", busy_frames());
  add("animsandclock.bmp", sand_clock());
  add("but_hinweise_reaktivieren.bmp", notes_button());
  add("switch_on.bmp", switch_face(true, true));
  add("switch_off.bmp", switch_face(false, true));
  add("switch_on_inaktive.bmp", switch_face(true, false));
  add("switch_off_inaktive.bmp", switch_face(false, false));
  add("SniGrImportButton.bmp", import_buttons());
  add("SniQJ.bmp", programs_mark());
  add("deskbuts.bmp", finder_button());
  add("bemsit1054erl.bmp", design_situations());
  add("del_lpic.bmp", delete_load_pictures());
  add("NAD/EC5-Bildleiste.bmp", timber_annex_strip());
  add("DATA/NAD/EuroFlags.bmp", euro_flags());
  add("NAD/Buttons.bmp", nad_buttons());
  add("checkpic.bmp", check_report());
  add("Save_PSC_Data.bmp", scheme_mode(0));
  add("Load_PSC_Data.bmp", scheme_mode(1));
  add("Work_PSC_Data.bmp", scheme_mode(2));
  add("Del_PSC_Data.bmp", scheme_delete_button());
  add("Item_PSC_Data.bmp", scheme_row_icon());
  add("mbutedit.bmp", stiffness_button(true));
  add("mbutinfi.bmp", stiffness_button(false));
  add("bigdigit.bmp", big_digits());
  add("nchwgene.bmp", generation_symbols());
  add("nchwlkom.bmp", collective_symbol());
  add("nchwexud.bmp", user_rule_symbol());
  Add_Fastener_Pictures(all);
  Add_Load_Editor_Pictures(all);
  Add_Check_Editor_Pictures(all);
  Add_Section_Pictures(all);
  return all;
}

}  // namespace pictures
