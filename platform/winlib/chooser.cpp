// Window library: the special-character chooser of Get_UserSelected_SpecialCharacter (the
// rules and the set of characters are in wait.h).
//
// A small modal sheet in the look of the library's pop-ups (popup.h): a title bar with a
// close box over a grid of 16 x 8 cells, the cell of code c in column c % 16 and row
// (c - 0x80) / 16, so that a character is always found in the same place. Each cell shows
// its byte as the program shows it (the symbol glyphs included: the user picks what he will
// see in his texts). The pixels under the sheet and its shadow are kept and put back.
// Runs its own small event loop on the queue of events.cpp.
//
// Owns no module state: everything lives in the call. Cells are named by their code page
// 850 code; -1 means none.
#include <cairo.h>

#include <cmath>
#include <string>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/popup.h"
#include "platform/winlib/wait.h"

namespace {

using winlib_detail::Popup_Colour;
using winlib_detail::Popup_Fill;

constexpr int kFirstCode = 0x80;
constexpr int kColumns = 16;
constexpr int kRows = 8;
constexpr int kCell = 26;   // a cell's pitch, its grid line included
constexpr int kTitle = 20;  // height of the title bar
constexpr int kMargin = 4;  // around the grid
constexpr int kTitleFont = 0x1000;
constexpr int kCellPoints = 14;

// Bytes of the upper half that are not offered: choosing them would put something into
// the text that the user cannot see, or that is not a character at all.
constexpr unsigned char kLeftOut[] = {
    0xCE,  // the mark-up byte: the program's texts and print lists read it, and the byte
           // after it, as an instruction
    0xF0,  // soft hyphen: shows nothing
    0xFF,  // no-break space: shows nothing
};

constexpr bool offered(int code) {
  if (code < kFirstCode || code > 0xFF) return false;
  for (const unsigned char left_out : kLeftOut)
    if (code == left_out) return false;
  return true;
}

// Where the sheet lies: the frame from (x1, y1) to (x2, y2), corners included; the grid's
// top left pixel at (gx, gy).
struct Layout {
  int x1, y1, x2, y2;
  int gx, gy;
  int font;
  double ascent, descent;
};

Layout lay_out() {
  Layout l{};
  const int w = 2 + 2 * kMargin + kColumns * kCell + 1;
  const int h = 2 + kTitle + 2 * kMargin + kRows * kCell + 1;
  l.x1 = M_XPOS;
  l.y1 = M_YPOS;
  winlib_detail::Popup_Place(w, h, &l.x1, &l.y1);
  l.x2 = l.x1 + w - 1;
  l.y2 = l.y1 + h - 1;
  l.gx = l.x1 + 1 + kMargin;
  l.gy = l.y1 + 1 + kTitle + kMargin;
  l.font = winlib_detail::Font_Of_Size(kCellPoints);
  cairo_t* cr = winlib_detail::Canvas();
  cairo_save(cr);
  winlib_detail::Use_Font(cr, l.font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_restore(cr);
  l.ascent = fe.ascent;
  l.descent = fe.descent;
  return l;
}

bool on_sheet(const Layout& l, int x, int y) {
  return x >= l.x1 && x <= l.x2 && y >= l.y1 && y <= l.y2;
}

// The close box at the right end of the title bar.
struct Box {
  int x1, y1, x2, y2;
};
Box close_box(const Layout& l) {
  return {l.x2 - kTitle + 2, l.y1 + 3, l.x2 - 3, l.y1 + kTitle - 2};
}

bool in_box(const Box& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// The offered character whose cell holds the point, -1 for none.
int cell_at(const Layout& l, int x, int y) {
  if (x < l.gx || y < l.gy) return -1;
  const int column = (x - l.gx) / kCell, row = (y - l.gy) / kCell;
  if (column >= kColumns || row >= kRows) return -1;
  const int code = kFirstCode + row * kColumns + column;
  return offered(code) ? code : -1;
}

// The next offered cell from code in reading order (dx) or down the column (dy), round the
// ends; from none the first cell.
int step(int code, int dx, int dy) {
  if (code < 0) return kFirstCode;
  const int cells = kColumns * kRows;
  int index = code - kFirstCode;
  do {
    index = (index + dx + kColumns * dy + cells) % cells;
  } while (!offered(kFirstCode + index));
  return kFirstCode + index;
}

void show(cairo_t* cr, double x, double base, int font, Popup_Colour ink,
          const std::string& utf8) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  winlib_detail::Use_Font(cr, font);
  winlib_detail::Popup_Set_Colour(cr, ink);
  cairo_move_to(cr, x, base);
  cairo_show_text(cr, utf8.c_str());
  cairo_restore(cr);
}

void draw(const Layout& l, int hot) {
  cairo_t* cr = winlib_detail::Canvas();
  cairo_save(cr);
  cairo_reset_clip(cr);
  winlib_detail::Popup_Frame(cr, l.x1, l.y1, l.x2, l.y2);
  Popup_Fill(cr, l.x1 + 1, l.y1 + 1, l.x2 - 1, l.y1 + kTitle, winlib_detail::kPopupSelect);
  const char* title = "Sonderzeichen";
  show(cr, l.x1 + 7, l.y1 + kTitle - 5, kTitleFont, winlib_detail::kPopupOnSelect,
       winlib_detail::Display_Text(title));
  winlib_detail::Record_Text(l.x1 + 7, l.y1 + kTitle - 5, title);
  const Box b = close_box(l);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  winlib_detail::Popup_Set_Colour(cr, winlib_detail::kPopupOnSelect);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, b.x1 + 3, b.y1 + 3);
  cairo_line_to(cr, b.x2 - 2, b.y2 - 2);
  cairo_move_to(cr, b.x2 - 2, b.y1 + 3);
  cairo_line_to(cr, b.x1 + 3, b.y2 - 2);
  cairo_stroke(cr);
  cairo_restore(cr);

  const int gx2 = l.gx + kColumns * kCell, gy2 = l.gy + kRows * kCell;
  Popup_Fill(cr, l.gx, l.gy, gx2, gy2, winlib_detail::kPopupFrame);
  cairo_save(cr);
  winlib_detail::Use_Font(cr, l.font);
  for (int code = kFirstCode; code <= 0xFF; ++code) {
    const int index = code - kFirstCode;
    const int cx = l.gx + index % kColumns * kCell + 1, cy = l.gy + index / kColumns * kCell + 1;
    const bool is_offered = offered(code);
    Popup_Fill(cr, cx, cy, cx + kCell - 2, cy + kCell - 2,
               code == hot ? winlib_detail::kPopupSelect
                           : is_offered ? Popup_Colour{1, 1, 1} : winlib_detail::kPopupFace);
    if (!is_offered) continue;
    std::string glyph;
    Append_Utf8(glyph, Cp850_Display_Glyph(static_cast<unsigned char>(code)));
    cairo_text_extents_t te;
    cairo_text_extents(cr, glyph.c_str(), &te);
    const double x = std::floor(cx + (kCell - 1 - te.x_advance) / 2);
    const double base = std::floor(cy + (kCell - 1 + l.ascent - l.descent) / 2);
    show(cr, x, base, l.font, code == hot ? winlib_detail::kPopupOnSelect : winlib_detail::kPopupInk,
         glyph);
    winlib_detail::Record_Text(static_cast<int>(x), static_cast<int>(base),
                               std::string(1, static_cast<char>(code)));
  }
  cairo_restore(cr);
  cairo_restore(cr);
  // Shown even while the program buffers its drawing: the user must see what to choose.
  winlib_detail::Present_Now();
}

// The character a typed text chooses: its first, when it is one that may be chosen (a
// printable one of the lower half, or an offered one); -1 otherwise.
int typed(const std::string& utf8) {
  if (utf8.empty()) return -1;
  const std::string cp = Utf8_To_Cp850(utf8, '\0');
  const int code = static_cast<unsigned char>(cp[0]);
  return (code >= 0x20 && code < 0x7F) || offered(code) ? code : -1;
}

}  // namespace

int Get_UserSelected_SpecialCharacter(int, int) {
  const Layout l = lay_out();
  winlib_detail::Popup_Choice choice;
  choice.none = -1;
  choice.item_at = [&](int x, int y) { return cell_at(l, x, y); };
  choice.on_popup = [&](int x, int y) { return on_sheet(l, x, y); };
  choice.draw = [&](int hot) { draw(l, hot); };
  choice.closes = [&](int x, int y) { return in_box(close_box(l), x, y); };
  choice.other = [](const WinlibEvent& ev, int* hot, int* result) {
    WinlibEvent taken;
    int dx = 0, dy = 0;
    switch (ev.kind) {
      case WinlibEvent::Type: Winlib_Take_Event(&taken); *result = typed(ev.text); return false;
      case WinlibEvent::Close: Winlib_Take_Event(&taken); return false;
      case WinlibEvent::Key: break;
      default: return false;
    }
    switch (ev.code) {
      case KEY_ESC: Winlib_Take_Event(&taken); return false;
      case KEY_ENTER: Winlib_Take_Event(&taken); *result = *hot; return false;
      case KEY_LEFT: dx = -1; break;
      case KEY_RIGHT: dx = 1; break;
      case KEY_UP: dy = -1; break;
      case KEY_DOWN: dy = 1; break;
      default: return false;
    }
    Winlib_Take_Event(&taken);
    *hot = step(*hot, dx, dy);
    return true;
  };
  return winlib_detail::Popup_Run(l.x1, l.y1, l.x2, l.y2, choice);
}
