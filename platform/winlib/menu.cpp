// Window library: the pop-up menu of Menue_Manager (the record and the rules are in wait.h).
//
// Draws the menu straight onto the virtual screen, over whatever is there, in the look of
// the library's pop-ups (popup.h); keeps the pixels under the menu and its shadow and puts
// them back before the chosen action runs.
// Runs its own small event loop on the queue of events.cpp.
//
// Owns no module state: everything lives in the call, and the menu is gone from the screen
// when the call returns. Entries are numbered from 1; 0 means none.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/popup.h"
#include "platform/winlib/wait.h"

namespace {

using winlib_detail::kPopupFace;
using winlib_detail::kPopupGrey;
using winlib_detail::kPopupInk;
using winlib_detail::kPopupOnSelect;
using winlib_detail::kPopupSelect;
using winlib_detail::kPopupShadowWidth;
using winlib_detail::Popup_Fill;

constexpr int kSheetFont = 0x1000;
constexpr int kInset = 2;        // between the frame and the first and last line
constexpr int kTickColumn = 20;  // left of the texts, where the ticks go
constexpr int kRightSpace = 16;
constexpr int kLineSpace = 6;  // added to the font's line height

// Where the menu lies on the screen: the frame from (x1, y1) to (x2, y2), corners included;
// line k (from 1) from first_y + (k - 1) line to the pixel before the next one.
struct Layout {
  int x1, y1, x2, y2;
  int first_y;
  int line;
  int font;
  double ascent, descent;
};

int menu_font(int font) {
  if (font <= 0) return kSheetFont;
  if (font < 0x1000) return winlib_detail::Font_Of_Size(font);
  return font;
}

const char* entry_text(const ZEPMenuEntry& e) { return e.text ? e.text : ""; }

Layout lay_out(const ZEPMenu* m) {
  Layout l{};
  l.font = menu_font(m->font);
  cairo_t* cr = winlib_detail::Canvas();
  cairo_save(cr);
  winlib_detail::Use_Font(cr, l.font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double widest = 0;
  for (int i = 0; i < m->count; ++i) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, winlib_detail::Display_Text(entry_text(m->entries[i])).c_str(), &te);
    widest = std::max(widest, te.x_advance);
  }
  cairo_restore(cr);
  l.ascent = fe.ascent;
  l.descent = fe.descent;
  l.line = static_cast<int>(std::ceil(fe.height)) + kLineSpace;
  const int w = 2 + kTickColumn + static_cast<int>(std::ceil(widest)) + kRightSpace;
  const int h = 2 + 2 * kInset + m->count * l.line;
  const bool at_mouse = m->x == 0 && m->y == 0;
  l.x1 = at_mouse ? M_XPOS : m->x;
  l.y1 = at_mouse ? M_YPOS : m->y;
  winlib_detail::Popup_Place(w, h, &l.x1, &l.y1);
  l.x2 = l.x1 + w - 1;
  l.y2 = l.y1 + h - 1;
  l.first_y = l.y1 + 1 + kInset;
  return l;
}

bool on_menu(const Layout& l, int x, int y) {
  return x >= l.x1 && x <= l.x2 && y >= l.y1 && y <= l.y2;
}

// The entry whose line holds the point, 0 for the frame and outside.
int entry_at(const ZEPMenu* m, const Layout& l, int x, int y) {
  if (x <= l.x1 || x >= l.x2 || y < l.first_y) return 0;
  const int k = (y - l.first_y) / l.line + 1;
  return k <= m->count ? k : 0;
}

bool enabled(const ZEPMenu* m, int k) {
  return k >= 1 && k <= m->count && m->entries[k - 1].enabled;
}

// The enabled entry under the point, 0 for none.
int hot_at(const ZEPMenu* m, const Layout& l, int x, int y) {
  const int k = entry_at(m, l, x, y);
  return enabled(m, k) ? k : 0;
}

// The next enabled entry after k in the direction (+1 down, -1 up), round the ends; k when
// there is none other. From no entry, down starts at the first and up at the last.
int step(const ZEPMenu* m, int k, int direction) {
  int next = k;
  for (int i = 0; i < m->count; ++i) {
    next = direction > 0 ? next % m->count + 1 : (next <= 1 ? m->count : next - 1);
    if (enabled(m, next)) return next;
  }
  return k;
}

void tick(cairo_t* cr, double x, double y, winlib_detail::Popup_Colour c) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  winlib_detail::Popup_Set_Colour(cr, c);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x, y + 4);
  cairo_line_to(cr, x + 3, y + 7);
  cairo_line_to(cr, x + 9, y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void draw(const ZEPMenu* m, const Layout& l, int hot) {
  cairo_t* cr = winlib_detail::Canvas();
  cairo_save(cr);
  cairo_reset_clip(cr);
  winlib_detail::Popup_Frame(cr, l.x1, l.y1, l.x2, l.y2);
  for (int k = 1; k <= m->count; ++k) {
    const ZEPMenuEntry& e = m->entries[k - 1];
    const int top = l.first_y + (k - 1) * l.line;
    const winlib_detail::Popup_Colour ink =
        k == hot ? kPopupOnSelect : e.enabled ? kPopupInk : kPopupGrey;
    if (k == hot) Popup_Fill(cr, l.x1 + 2, top, l.x2 - 2, top + l.line - 1, kPopupSelect);
    const double base = std::floor(top + (l.line + l.ascent - l.descent) / 2);
    if (e.checked) tick(cr, l.x1 + 6, base - 8, ink);
    const int x = l.x1 + 1 + kTickColumn;
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    winlib_detail::Use_Font(cr, l.font);
    winlib_detail::Popup_Set_Colour(cr, ink);
    cairo_move_to(cr, x, base);
    cairo_show_text(cr, winlib_detail::Display_Text(entry_text(e)).c_str());
    cairo_restore(cr);
    winlib_detail::Record_Text(x, static_cast<int>(base), entry_text(e));
  }
  cairo_restore(cr);
  // Shown even while the program buffers its drawing: the user must see what to choose.
  winlib_detail::Present_Now();
}

// Runs the menu until it is closed; the chosen entry, 0 for none. took_left tells whether
// the menu took a press or click of the left button.
}  // namespace

int Menue_Manager(const ZEPMenu* menu) {
  if (!menu || menu->count <= 0 || !menu->entries) return 0;
  const Layout l = lay_out(menu);
  winlib_detail::Popup_Choice choice;
  choice.none = 0;
  choice.item_at = [&](int x, int y) { return hot_at(menu, l, x, y); };
  choice.on_popup = [&](int x, int y) { return on_menu(l, x, y); };
  choice.draw = [&](int hot) { draw(menu, l, hot); };
  choice.other = [&](const WinlibEvent& ev, int* hot, int* result) {
    WinlibEvent taken;
    if (ev.kind == WinlibEvent::Button) {
      Winlib_Take_Event(&taken);
      *result = enabled(menu, ev.code) ? ev.code : 0;
      return false;
    }
    if (ev.kind != WinlibEvent::Key || (ev.code != KEY_ESC && ev.code != KEY_ENTER &&
                                        ev.code != KEY_UP && ev.code != KEY_DOWN))
      return false;
    Winlib_Take_Event(&taken);
    if (ev.code == KEY_ESC || ev.code == KEY_ENTER) {
      *result = ev.code == KEY_ENTER ? *hot : 0;
      return false;
    }
    *hot = step(menu, *hot, ev.code == KEY_DOWN ? 1 : -1);
    return true;
  };
  const int chosen = winlib_detail::Popup_Run(l.x1, l.y1, l.x2, l.y2, choice);
  if (chosen && menu->entries[chosen - 1].action) menu->entries[chosen - 1].action(chosen, 0);
  return chosen;
}
