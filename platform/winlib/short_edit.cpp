// Window library: the one-line editors of number and text fields.
//
// Owns the maximum length set for the next text edit (0: the visible width). The field is
// drawn as a white box with its text while it is edited; events come from the queue as
// wait.h describes. The key that ended an edit is left in LAST_SHEET_EDIT_KEY (0 when
// something other than a key ended it), so that tables can follow cursor up and down.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/wait.h"

namespace {

int g_scroll_maximum = 0;

void show(int x, int y, int chars, const std::string& text) {
  const int colour = pxQFgc();
  pxFgc(WHITE_CI);
  pxRect(x, y, x + 8 * chars + 6, y + 18);
  pxFgc(BLACK_CI);
  pxText(x + 3, y + 14, text.c_str(), static_cast<int>(text.size()));
  pxFgc(colour);
  winlib_detail::Present();
}

// Runs the edit on text (code page 850, at most maximum bytes); 1 when the user moved on
// to the next field, 0 otherwise; *cancelled for Esc.
int edit(int x, int y, int chars, std::string* text, std::size_t maximum, bool* cancelled) {
  *cancelled = false;
  LAST_SHEET_EDIT_KEY = 0;
  for (;;) {
    show(x, y, chars, *text);
    winlib_detail::Take_Shots();
    WinlibEvent ev;
    if (!Winlib_Peek_Event(&ev)) return 0;
    if (ev.kind == WinlibEvent::Pause) {
      Winlib_Take_Event(&ev);
      continue;
    }
    if (ev.kind == WinlibEvent::Type) {
      Winlib_Take_Event(&ev);
      *text = Utf8_To_Cp850(ev.text).substr(0, maximum);
      continue;
    }
    if (ev.kind != WinlibEvent::Key) return 0;  // a click elsewhere ends the edit
    Winlib_Take_Event(&ev);
    switch (ev.code) {
      case KEY_TAB: LAST_SHEET_EDIT_KEY = ev.code; return 1;
      case KEY_UP:
      case KEY_DOWN:
      case KEY_ENTER: LAST_SHEET_EDIT_KEY = ev.code; return 0;
      case KEY_ESC: LAST_SHEET_EDIT_KEY = ev.code; *cancelled = true; return 0;
      case KEY_BACKSPACE:
        if (!text->empty()) text->pop_back();
        break;
      default:
        if (ev.code >= 32 && ev.code <= 255 && ev.code != 127 && text->size() < maximum)
          text->push_back(static_cast<char>(ev.code));
        break;
    }
  }
}

}  // namespace

void Set_Short_Edit_Text_Scrollmode(int maximum_length) {
  g_scroll_maximum = std::max(0, maximum_length);
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int) {
  const int maximum = g_scroll_maximum > 0 ? g_scroll_maximum : visible;
  g_scroll_maximum = 0;
  if (!buffer || maximum <= 0) return 0;
  std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(maximum)));
  bool cancelled = false;
  const int r = edit(x, y, std::max(1, visible), &text, static_cast<std::size_t>(maximum),
                     &cancelled);
  if (!cancelled) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
  }
  return r;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value || !format) return 0;
  char shown[128];
  std::snprintf(shown, sizeof shown, format, *value);
  std::string text = shown;
  bool cancelled = false;
  const int r = edit(x, y, static_cast<int>(std::max<std::size_t>(text.size(), 6)), &text,
                     sizeof shown - 1, &cancelled);
  if (cancelled) return 0;
  winlib_detail::Parse_Number(text, value);
  return r;
}

namespace winlib_detail {

bool Parse_Number(const std::string& text, double* value) {
  std::string number = text;
  for (char& c : number) {
    if (c == ',') c = '.';  // German decimal comma
    // Only what a decimal number is written with: strtod would also take "inf", "nan"
    // and hexadecimal numbers, which no field of the program means.
    if (c == '\0' || !std::strchr("0123456789+-.eE \t", c)) return false;
  }
  const char* p = number.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  if (!*p) return false;
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  while (*end == ' ' || *end == '\t') ++end;
  // A number beyond the range of a double ("1e999", "-1e400") comes back as infinite.
  if (*end != '\0' || end == p || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

}  // namespace winlib_detail
