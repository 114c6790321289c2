// Window library: the virtual screen and its drawing primitives.
//
// Owns the Cairo image of the screen (NPIXEL_X x NPIXEL_Y, made on first use), the palette
// of 256 colours, the current foreground and background colour, the font and the font
// stack, the viewport and the buffering state, the saved screen rectangles and the record
// of drawn texts that the test API reads, and the copy of the image that a shown hint is
// laid over (what the backend shows and a shot saves; the program never draws on it).
//
// Invariants: the Cairo context always carries the viewport as its clip; lines and boxes
// are drawn without antialiasing on pixel centres, so a box from (x1, y1) to (x2, y2)
// covers exactly those pixels, corners included. Texts are antialiased.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

int NPIXEL_X = 1050;
int NPIXEL_Y = 750;

namespace {

struct Rgb {
  int r, g, b;
};

// The environment's colours and the palette entries that hold them.
struct EnvColour {
  int which;
  int index;
  Rgb rgb;
};
constexpr EnvColour kEnvColours[] = {
    {-1, 10, {212, 208, 200}},  // sheet background
    {-2, 11, {255, 255, 255}},  // light edge
    {-3, 12, {128, 128, 128}},  // line
    {-4, 13, {226, 223, 216}},  // button face
    {-15, 14, {64, 64, 64}},    // shadow
    {-6, 15, {128, 128, 128}},  // text of inactive labels
    {-9, 16, {0, 0, 0}},        // text of labels
};
constexpr int kFirstFreeEntry = 17;

// Font words: the number in the low bits picks face and size.
struct FontRow {
  int number;
  const char* family;
  double size;
};
constexpr FontRow kFonts[] = {
    {0x0000, "DejaVu Sans Mono", 13.3},  // fixed font, 8 pixels a character
    {0x1000, "DejaVu Sans", 12.0},       // normal sheet font
    {0x1001, "DejaVu Sans", 13.0},
    {0x1002, "DejaVu Sans", 10.0},  // index font
    {0x1003, "DejaVu Sans", 12.0},
    {0x1004, "DejaVu Sans", 14.0},
    {0x1005, "DejaVu Sans", 16.0},
    {0x1006, "DejaVu Sans", 18.0},
};
constexpr int kBold = 0x10000;
constexpr int kItalic = 0x20000;
constexpr int kUnderline = 0x40000;
// Placement bit of the box form of pxBTxt: the text reads upwards.
constexpr int kTurnedText = 256;

struct SavedRect {
  int x, y, w, h;
  std::vector<unsigned char> pixels;  // rows of 4 w bytes
};

struct Screen {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int width = 0, height = 0;
  Rgb palette[256] = {};
  bool used[256] = {};
  // The last colours looked up, and the entries they were given: a diagram asks for the same
  // few colours curve after curve. Emptied whenever the palette changes.
  struct Looked {
    int key = -1, index = 0;
  };
  Looked looked[8];
  int next_looked = 0;
  int fg = BLACK_CI, bg = WHITE_CI;
  int font = 0x1000;
  std::vector<int> font_stack;
  int vx1 = 0, vy1 = 0, vx2 = -1, vy2 = -1;  // viewport; x2 < x1 means the whole screen
  int buffered = 0;
  int operation = 0;  // 3: lines and boxes are drawn by exclusive-or
  std::map<int, SavedRect> saved;
  int next_saved = 1;
  std::vector<WinlibDrawnText> texts;
  bool fill_pattern = false;  // pxRect and pxFill use the user pattern below
  unsigned short pattern[16] = {};
  bool changed = true;  // since the backend last showed the screen
  // When the backend last showed the screen, and how long that took: presents while the
  // program draws are spaced by these (Present_Due).
  std::chrono::steady_clock::time_point shown_at{};
  double show_seconds = 0.0;
  cairo_surface_t* laid = nullptr;  // the screen with a shown hint laid over it
  // Advances of texts measured in a font word (key: the word's bytes, then the UTF-8 text):
  // sheets measure the same captions each time they are built, and each measurement asks
  // Cairo for the font and every glyph again.
  std::unordered_map<std::string, double> advances;
};

// The palette a fresh screen starts with: the library's fixed entries and the
// environment's colours; index 2 stays free for the program.
constexpr Rgb kFixed[10] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 0},   {195, 195, 195},
                            {120, 120, 120}, {70, 70, 70},   {255, 255, 0}, {210, 0, 0},
                            {0, 0, 255},   {28, 124, 28}};

void forget_looked(Screen& s) {
  for (Screen::Looked& l : s.looked) l = {};
}

Screen fresh_screen() {
  Screen s;
  for (int i = 0; i < 10; ++i) {
    s.palette[i] = kFixed[i];
    s.used[i] = i != 2;
  }
  for (const EnvColour& e : kEnvColours) {
    s.palette[e.index] = e.rgb;
    s.used[e.index] = true;
  }
  return s;
}

// At the end of the process the image and the font caches of Cairo and fontconfig are
// given back, so that leak checks see only the program's own blocks.
void release_at_exit() {
  winlib_detail::Reset_Screen();
  cairo_debug_reset_static_data();
  FcFini();
}

Screen& state() {
  static Screen s = fresh_screen();
  // Registered after s exists, so it runs before s is destroyed.
  static const bool released = std::atexit(release_at_exit) == 0;
  (void)released;
  return s;
}

int clamp_component(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
int clamp_index(int i) { return i < 0 || i > 255 ? 0 : i; }

void apply_clip(Screen& s) {
  cairo_reset_clip(s.cr);
  if (s.vx2 >= s.vx1 && s.vy2 >= s.vy1) {
    cairo_rectangle(s.cr, s.vx1, s.vy1, s.vx2 - s.vx1 + 1, s.vy2 - s.vy1 + 1);
    cairo_clip(s.cr);
  }
}

const FontRow& font_row(int font) {
  const int number = font & 0xFFFF;
  for (const FontRow& row : kFonts)
    if (row.number == number) return row;
  return number < 0x1000 ? kFonts[0] : kFonts[1];
}

// The bytes that are drawn: the first length bytes (all for length < 0).
std::string_view text_part(const char* text, int length) {
  if (!text) return {};
  const std::size_t all = std::strlen(text);
  return std::string_view(text, length < 0 || static_cast<std::size_t>(length) > all
                                    ? all
                                    : static_cast<std::size_t>(length));
}

double text_advance(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  return ext.x_advance;
}

// Draws UTF-8 text with its base line start at the current point of a context whose
// transform is already rotated for the direction.
void show_text(cairo_t* cr, const std::string& utf8, int font) {
  cairo_show_text(cr, utf8.c_str());
  if (font & kUnderline) {
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    const double w = text_advance(cr, utf8);
    cairo_move_to(cr, x - w, y + 2.5);
    cairo_line_to(cr, x, y + 2.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void draw_text_at(double x, double y, double angle, std::string_view cp850) {
  Screen& s = state();
  cairo_t* cr = winlib_detail::Canvas();
  // Unseen, the glyphs would change no pixel; turning the text into them is all they cost.
  if (winlib_detail::Screen_Unseen()) {
    winlib_detail::Record_Text(static_cast<int>(x), static_cast<int>(y), cp850);
    return;
  }
  const std::string utf8 = winlib_detail::Display_Text(cp850);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  winlib_detail::Use_Font(cr, s.font);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  show_text(cr, utf8, s.font);
  cairo_restore(cr);
  winlib_detail::Record_Text(static_cast<int>(x), static_cast<int>(y), cp850);
}

// Drawing on the context changes pixels exactly while somebody may see them. Cairo's
// operator DEST leaves the image as it is and skips the rasterising; nothing else sets an
// operator on this context, so the one in force tells which way it is set.
void draw_for_whom(Screen& s) {
  const bool unseen = winlib_detail::Screen_Unseen();
  if (unseen != (cairo_get_operator(s.cr) == CAIRO_OPERATOR_DEST))
    cairo_set_operator(s.cr, unseen ? CAIRO_OPERATOR_DEST : CAIRO_OPERATOR_OVER);
}

// Makes the image and its context on first use.
Screen& made() {
  Screen& s = state();
  if (!s.cr) {
    // The backend first: it tells whether the image is ever seen, and an unseen one is
    // never even cleared (its pages are never touched).
    Winlib_Backend();
    s.width = NPIXEL_X > 0 ? NPIXEL_X : 1050;
    s.height = NPIXEL_Y > 0 ? NPIXEL_Y : 750;
    s.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width, s.height);
    s.cr = cairo_create(s.surface);
    cairo_set_antialias(s.cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(s.cr, 1.0);
    cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_SQUARE);
    draw_for_whom(s);
    winlib_detail::Use_Colour(s.cr, WHITE_CI);
    cairo_paint(s.cr);
    apply_clip(s);
    winlib_detail::Use_Colour(s.cr, s.fg);
  }
  return s;
}

// The screen as the user sees it: the image itself, or, while a hint is shown, a copy
// with the hint laid over it, so that the hint never becomes part of what was drawn.
cairo_surface_t* shown_screen() {
  Screen& s = made();
  cairo_surface_flush(s.surface);
  if (!winlib_detail::Hint_Shown()) return s.surface;
  if (!s.laid) s.laid = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width, s.height);
  cairo_t* cr = cairo_create(s.laid);
  cairo_set_source_surface(cr, s.surface, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  winlib_detail::Draw_Hint(cr, s.width, s.height);
  cairo_destroy(cr);
  cairo_surface_flush(s.laid);
  return s.laid;
}

}  // namespace

namespace winlib_detail {

cairo_t* Canvas() {
  if (Deferred_Paints_Pending()) Flush_Deferred_Paints();
  Screen& s = made();
  s.changed = true;
  draw_for_whom(s);
  return s.cr;
}

cairo_t* Measure_Canvas() { return made().cr; }

cairo_surface_t* Surface() {
  if (Deferred_Paints_Pending()) Flush_Deferred_Paints();
  return made().surface;
}

void Screen_Changed() { state().changed = true; }

void Present_Now() {
  if (Deferred_Paints_Pending()) Flush_Deferred_Paints();
  Screen& s = made();
  if (!s.changed) return;
  s.changed = false;
  const auto start = std::chrono::steady_clock::now();
  cairo_surface_t* surface = shown_screen();
  Winlib_Backend().Present(cairo_image_surface_get_data(surface),
                           cairo_image_surface_get_width(surface),
                           cairo_image_surface_get_height(surface),
                           cairo_image_surface_get_stride(surface));
  s.shown_at = std::chrono::steady_clock::now();
  s.show_seconds = std::chrono::duration<double>(s.shown_at - start).count();
}

void Present_Due() {
  Screen& s = made();
  if (!s.changed) return;
  const auto now = std::chrono::steady_clock::now();
  const double shown = std::chrono::duration<double>(now - s.shown_at).count();
  const double acted = std::chrono::duration<double>(now - Last_Event_Taken()).count();
  if (acted >= kPresentSpacing && shown >= std::max(kPresentSpacing, kPresentShare * s.show_seconds))
    Present_Now();
}

void Present() {
  if (!state().buffered) Present_Due();
}

void Use_Colour(cairo_t* cr, int colour) {
  const Rgb& c = state().palette[clamp_index(colour)];
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void Use_Font(cairo_t* cr, int font) {
  const FontRow& row = font_row(font);
  cairo_select_font_face(cr, row.family,
                         (font & kItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         (font & kBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, row.size);
}

double Font_Advance(int font, const std::string& utf8) {
  constexpr std::size_t kMostAdvances = 4096;  // texts that change (numbers) do not pile up
  Screen& s = made();
  std::string key(reinterpret_cast<const char*>(&font), sizeof font);
  key += utf8;
  if (const auto it = s.advances.find(key); it != s.advances.end()) return it->second;
  cairo_save(s.cr);
  Use_Font(s.cr, font);
  const double w = text_advance(s.cr, utf8);
  cairo_restore(s.cr);
  if (s.advances.size() >= kMostAdvances) s.advances.clear();
  s.advances.emplace(std::move(key), w);
  return w;
}

int Font_Of_Size(double points) {
  const FontRow* best = &kFonts[1];
  for (const FontRow& row : kFonts)
    if (row.number >= 0x1000 && std::abs(row.size - points) < std::abs(best->size - points))
      best = &row;
  return best->number;
}

std::string Display_Text(std::string_view cp850) {
  std::string shown;
  for (std::size_t i = 0; i < cp850.size(); ++i) {
    if (static_cast<unsigned char>(cp850[i]) == 0xCE) {
      ++i;  // a mark-up pair is an instruction, not a character
      continue;
    }
    shown += cp850[i];
  }
  return Cp850_To_Display_Utf8(shown);
}

void Record_Text(int x, int y, std::string_view cp850) {
  state().texts.push_back({x, y, std::string(cp850)});
}

std::string_view Text_Part(const char* text, int length) { return text_part(text, length); }

void Reset_Screen() {
  Screen& s = state();
  if (s.cr) cairo_destroy(s.cr);
  if (s.surface) cairo_surface_destroy(s.surface);
  if (s.laid) cairo_surface_destroy(s.laid);
  s = fresh_screen();
}

}  // namespace winlib_detail

using winlib_detail::Canvas;

int Init_Grafik_Mode(void) {
  // A new image of the screen size; the colours the program looked up before keep their
  // indices.
  Screen& s = state();
  Rgb palette[256];
  bool used[256];
  std::copy(std::begin(s.palette), std::end(s.palette), palette);
  std::copy(std::begin(s.used), std::end(s.used), used);
  winlib_detail::Reset_Screen();
  std::copy(std::begin(palette), std::end(palette), s.palette);
  std::copy(std::begin(used), std::end(used), s.used);
  return cairo_surface_status(winlib_detail::Surface()) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

void Exit_Grafik_Mode(void) { winlib_detail::Present_Now(); }

void pxSCR(int index, int r, int g, int b) {
  Screen& s = state();
  const int i = clamp_index(index);
  s.palette[i] = {clamp_component(r), clamp_component(g), clamp_component(b)};
  s.used[i] = true;
  forget_looked(s);
}

void pxQCR(int index, int* r, int* g, int* b) {
  const Rgb& c = state().palette[clamp_index(index)];
  if (r) *r = c.r;
  if (g) *g = c.g;
  if (b) *b = c.b;
}

namespace {

// The first used entry nearest to the colour; a colour without an equal entry takes the first
// free entry of the program's part when there is one.
int nearest_entry(Screen& s, int r, int g, int b) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 256; ++i) {
    if (!s.used[i]) continue;
    const long dr = s.palette[i].r - r, dg = s.palette[i].g - g, db = s.palette[i].b - b;
    const long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  if (best_distance == 0) return best;
  for (int i = kFirstFreeEntry; i < 256; ++i)
    if (!s.used[i]) {
      s.palette[i] = {r, g, b};
      s.used[i] = true;
      forget_looked(s);
      return i;
    }
  return best;
}

}  // namespace

int Nearest_RGB_Color(int r, int g, int b) {
  Screen& s = state();
  r = clamp_component(r);
  g = clamp_component(g);
  b = clamp_component(b);
  const int key = (r << 16) | (g << 8) | b;
  for (const Screen::Looked& l : s.looked)
    if (l.key == key) return l.index;
  const int index = nearest_entry(s, r, g, b);
  s.looked[s.next_looked] = {key, index};
  s.next_looked = (s.next_looked + 1) % static_cast<int>(std::size(s.looked));
  return index;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int GetZEPColor(int which) {
  if (which >= 0) return which;
  for (const EnvColour& e : kEnvColours)
    if (e.which == which) return e.index;
  return kEnvColours[0].index;
}

void pxFgc(int colour) {
  state().fg = clamp_index(colour);
  winlib_detail::Use_Colour(Canvas(), state().fg);
}

int pxQFgc(void) { return state().fg; }

void pxBgc(int colour) { state().bg = clamp_index(colour); }

void pxCls(void) {
  winlib_detail::Forget_Missing_Pictures();
  cairo_t* cr = Canvas();
  winlib_detail::Use_Colour(cr, state().bg);
  cairo_paint(cr);
  winlib_detail::Use_Colour(cr, state().fg);
}

void pxView(int x1, int y1, int x2, int y2) {
  Screen& s = state();
  Canvas();
  s.vx1 = std::min(x1, x2);
  s.vx2 = std::max(x1, x2);
  s.vy1 = std::min(y1, y2);
  s.vy2 = std::max(y1, y2);
  apply_clip(s);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
  Screen& s = state();
  Canvas();
  const bool whole = s.vx2 < s.vx1;
  if (x1) *x1 = whole ? 0 : s.vx1;
  if (y1) *y1 = whole ? 0 : s.vy1;
  if (x2) *x2 = whole ? s.width - 1 : s.vx2;
  if (y2) *y2 = whole ? s.height - 1 : s.vy2;
}

void pxDot(int x, int y) {
  cairo_t* cr = Canvas();
  cairo_rectangle(cr, x, y, 1, 1);
  cairo_fill(cr);
}

namespace {

// Exclusive-or drawing: each pixel inside the viewport is xor-ed with the current colour,
// so drawing the same figure twice leaves the screen as it was.
void xor_pixel(Screen& s, int x, int y) {
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  if (x < vx1 || x > vx2 || y < vy1 || y > vy2) return;
  cairo_surface_t* surface = winlib_detail::Surface();
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const Rgb& c = s.palette[s.fg];
  std::uint32_t mask =
      (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
  if (mask == 0) mask = 0xFFFFFF;  // black would change nothing: it inverts instead
  auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride) + x;
  *px ^= mask;
}

void xor_line(Screen& s, int x1, int y1, int x2, int y2) {
  if (winlib_detail::Screen_Unseen()) return;
  cairo_surface_flush(winlib_detail::Surface());
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  for (int err = dx + dy;;) {
    xor_pixel(s, x1, y1);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  cairo_surface_mark_dirty(winlib_detail::Surface());
}

}  // namespace

void pxSBop(int operation) { state().operation = operation; }

void pxLine(int x1, int y1, int x2, int y2) {
  if (state().operation == 3) return xor_line(state(), x1, y1, x2, y2);
  cairo_t* cr = Canvas();
  if (x1 == x2 && y1 == y2) return pxDot(x1, y1);
  cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
  cairo_stroke(cr);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  if (width <= 1) return pxLine(x1, y1, x2, y2);
  cairo_t* cr = Canvas();
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

// While a user fill pattern is on, fills paint its set bits in the current colour and
// leave the rest; the pattern repeats from the screen's corner.
void use_fill_source(cairo_t* cr) {
  const Screen& s = state();
  if (!s.fill_pattern) return;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  const Rgb& c = s.palette[s.fg];
  const uint32_t pixel = 0xFF000000u | c.r << 16 | c.g << 8 | c.b;
  cairo_surface_flush(tile);
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col) {
      const bool set = (s.pattern[row] >> (15 - col)) & 1;
      reinterpret_cast<uint32_t*>(data + row * stride)[col] = set ? pixel : 0;
    }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

void end_fill_source(cairo_t* cr) {
  if (state().fill_pattern) winlib_detail::Use_Colour(cr, state().fg);
}

}  // namespace

void pxSUFA(const unsigned short* words) {
  Screen& s = state();
  std::copy(words, words + 16, s.pattern);
  s.fill_pattern = true;
}

void pxSFA(int pattern) {
  if (pattern == 0) state().fill_pattern = false;
}

void pxRect(int x1, int y1, int x2, int y2) {
  cairo_t* cr = Canvas();
  use_fill_source(cr);
  cairo_rectangle(cr, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                  std::abs(y2 - y1) + 1);
  cairo_fill(cr);
  end_fill_source(cr);
  const Screen& s = state();
  if (s.fill_pattern) return;  // a patterned fill leaves the drawings visible between its dots
  int bx1 = std::min(x1, x2), by1 = std::min(y1, y2);
  int bx2 = std::max(x1, x2), by2 = std::max(y1, y2);
  if (s.vx2 >= s.vx1) {
    bx1 = std::max(bx1, s.vx1);
    by1 = std::max(by1, s.vy1);
    bx2 = std::min(bx2, s.vx2);
    by2 = std::min(by2, s.vy2);
  }
  if (bx1 <= bx2 && by1 <= by2) winlib_detail::Forget_Decorations_Under(bx1, by1, bx2, by2);
}

void pxFill(int n, const int* xs, const int* ys) {
  if (n < 2 || !xs || !ys) return;
  cairo_t* cr = Canvas();
  use_fill_source(cr);
  cairo_move_to(cr, xs[0] + 0.5, ys[0] + 0.5);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, xs[i] + 0.5, ys[i] + 0.5);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);  // the outline belongs to the polygon, as with pxRect
  end_fill_source(cr);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row) {
  if (!bits || bytes_per_row <= 0) return;
  cairo_t* cr = Canvas();
  const int w = std::min(std::abs(x2 - x1) + 1, bytes_per_row * 8);
  const int h = std::abs(y2 - y1) + 1;
  const int x0 = std::min(x1, x2), y0 = std::min(y1, y2);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      if (bits[row * bytes_per_row + col / 8] & (0x80 >> (col % 8)))
        cairo_rectangle(cr, x0 + col, y0 + row, 1, 1);
  cairo_fill(cr);
}

void Init_RFont(void) {
  state().font = 0x1000;
  state().font_stack.clear();
}

void Pop_RFont(int font) {
  Screen& s = state();
  s.font_stack.push_back(s.font);
  s.font = font;
}

void Push_RFont(void) {
  Screen& s = state();
  if (s.font_stack.empty()) return;
  s.font = s.font_stack.back();
  s.font_stack.pop_back();
}

void pxSFnt(int font) { state().font = font; }
int pxQFnt(void) { return state().font; }

void pxText(int x, int y, const char* text, int length) {
  draw_text_at(x, y, 0.0, text_part(text, length));
}

void pxBTxt(int x, int y, const char* text, int length, int direction) {
  const double angle = direction == 256    ? -M_PI / 2
                       : direction == 512  ? M_PI
                       : direction == 1024 ? M_PI / 2
                                           : 0.0;
  draw_text_at(x, y, angle, text_part(text, length));
}

int pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int placement) {
  const std::string_view part = text_part(text, length);
  cairo_t* cr = winlib_detail::Measure_Canvas();
  cairo_save(cr);
  winlib_detail::Use_Font(cr, state().font);
  const std::string utf8 = winlib_detail::Display_Text(part);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_restore(cr);
  const double w = winlib_detail::Font_Advance(state().font, utf8);
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (placement & kTurnedText) {
    // The text's box on the screen: as wide as the text is high, as high as it is long.
    const double bw = fe.ascent + fe.descent;
    double x = left, y = top;
    if (placement & 2) x = (left + right + 1 - bw) / 2;
    else if (placement & 4) x = right + 1 - bw;
    if (placement & 16) y = (top + bottom + 1 - w) / 2;
    else if (placement & 32) y = bottom + 1 - w;
    // Its glyphs' tops face left: the base line stands the ascent right of the box's left
    // edge, and the text begins at the box's bottom.
    draw_text_at(std::floor(x + fe.ascent), std::floor(y + w), -M_PI / 2, part);
    return static_cast<int>(part.size());
  }
  double x = left;
  if (placement & 2) x = (left + right + 1 - w) / 2;
  else if (placement & 4) x = right + 1 - w;
  double y = top + fe.ascent;
  if (placement & 16) y = (top + bottom + 1 + fe.ascent - fe.descent) / 2;
  else if (placement & 32) y = bottom + 1 - fe.descent;
  draw_text_at(std::floor(x), std::floor(y), 0.0, part);
  return static_cast<int>(part.size());
}

int pxQTxX(const char* text, int length, int* left, int* right) {
  const int w = static_cast<int>(std::lround(winlib_detail::Font_Advance(
      state().font, winlib_detail::Display_Text(text_part(text, length)))));
  if (left) *left = 0;
  if (right) *right = w;
  return w;
}

int pxQTxH(void) {
  cairo_t* cr = winlib_detail::Measure_Canvas();
  cairo_save(cr);
  winlib_detail::Use_Font(cr, state().font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_restore(cr);
  return static_cast<int>(std::ceil(fe.height));
}

int pxBuff(int new_state) {
  Screen& s = state();
  const int previous = s.buffered;
  s.buffered = new_state < 0 ? 1 : (new_state ? 1 : 0);
  if (previous && !s.buffered) winlib_detail::Present_Due();
  return previous;
}

void pxFlsh(void) { winlib_detail::Present_Due(); }

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Screen& s = state();
  cairo_surface_t* surface = winlib_detail::Surface();
  const int left = std::max(0, std::min(x1, x2)), top = std::max(0, std::min(y1, y2));
  const int right = std::min(s.width - 1, std::max(x1, x2));
  const int bottom = std::min(s.height - 1, std::max(y1, y2));
  if (right < left || bottom < top) return 0;
  cairo_surface_flush(surface);
  SavedRect saved{left, top, right - left + 1, bottom - top + 1, {}};
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows appended, not copied over a cleared block: a sheet keeps the whole screen beneath.
  if (!winlib_detail::Screen_Unseen()) {
    const std::size_t row_bytes = static_cast<std::size_t>(saved.w) * 4;
    saved.pixels.reserve(row_bytes * saved.h);
    for (int row = 0; row < saved.h; ++row) {
      const unsigned char* from = data + static_cast<std::size_t>(top + row) * stride + left * 4;
      saved.pixels.insert(saved.pixels.end(), from, from + row_bytes);
    }
  }
  const int handle = s.next_saved++;
  s.saved.emplace(handle, std::move(saved));
  return handle;
}

void Restore_Screen_Rectangle(int handle) {
  const auto it = state().saved.find(handle);
  if (it != state().saved.end())
    winlib_detail::Restore_Screen_Rectangle_At(handle, it->second.x, it->second.y);
}

void Discard_Screen_Rectangle(int handle) { state().saved.erase(handle); }

void winlib_detail::Restore_Screen_Rectangle_At(int handle, int x, int y) {
  Screen& s = state();
  auto it = s.saved.find(handle);
  if (it == s.saved.end()) return;
  cairo_surface_t* surface = winlib_detail::Surface();
  cairo_surface_flush(surface);
  const SavedRect& saved = it->second;
  if (saved.pixels.empty()) {  // kept while the screen was unseen
    s.saved.erase(it);
    return;
  }
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Only the part that lies on the screen is put back.
  const int left = std::max(0, -x), right = std::min(saved.w, s.width - x);
  for (int row = std::max(0, -y); row < std::min(saved.h, s.height - y) && left < right; ++row)
    std::memcpy(data + static_cast<std::size_t>(y + row) * stride + (x + left) * 4,
                &saved.pixels[(static_cast<std::size_t>(row) * saved.w + left) * 4],
                static_cast<std::size_t>(right - left) * 4);
  cairo_surface_mark_dirty(surface);
  s.changed = true;
  s.saved.erase(it);
}

// Reading what was drawn is reading the screen: late paints come first.
const std::vector<WinlibDrawnText>& Winlib_Drawn_Texts(void) {
  if (winlib_detail::Deferred_Paints_Pending()) winlib_detail::Flush_Deferred_Paints();
  return state().texts;
}

bool Winlib_Save_Png(const char* path) {
  if (!path) return false;
  winlib_detail::Surface();  // late paints first
  return cairo_surface_write_to_png(shown_screen(), path) == CAIRO_STATUS_SUCCESS;
}

unsigned Winlib_Pixel(int x, int y) {
  Screen& s = state();
  cairo_surface_t* surface = winlib_detail::Surface();
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t px;
  std::memcpy(&px, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
  return px & 0xFFFFFF;
}

int Winlib_Saved_Rectangles(void) { return static_cast<int>(state().saved.size()); }
