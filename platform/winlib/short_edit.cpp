// Window library: the one-line editors of number and text fields.
//
// Owns the maximum length set for the next text edit (0: the visible width). The field is
// drawn as a white box with its text and a caret while it is edited; the value the edit
// starts with is drawn marked, as the first character typed replaces it (Backspace, Delete
// and the cursor keys edit it instead). Events come from the queue as wait.h describes; with
// a user in front of the window the edit waits for the next one, as a person types after the
// field opened, while a script's events are all queued before (its end ends the edit).
// Moves of the mouse and the release of its button pass. The key that ended an edit is left
// in LAST_SHEET_EDIT_KEY (0 when something other than a key ended it), so that tables can
// follow cursor up and down.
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
#include "platform/winlib/message.h"
#include "platform/winlib/wait.h"

namespace {

int g_scroll_maximum = 0;

// The edit's state: the text, the caret (a byte position in it) and whether it is still the
// value the edit started with, marked to be replaced.
struct Line {
  std::string* text;
  std::size_t caret;
  bool marked;
};

void show(int x, int y, int chars, const Line& line) {
  const int colour = pxQFgc();
  const std::string& text = *line.text;
  const int length = static_cast<int>(text.size());
  pxFgc(WHITE_CI);
  pxRect(x, y, x + 8 * chars + 6, y + 18);
  if (line.marked && length > 0) {
    pxFgc(BLUE_CI);
    pxRect(x + 2, y + 2, x + 3 + pxQTxX(text.c_str(), length, nullptr, nullptr), y + 16);
    pxFgc(WHITE_CI);
  } else {
    pxFgc(BLACK_CI);
  }
  pxText(x + 3, y + 14, text.c_str(), length);
  if (!line.marked) {
    pxFgc(BLACK_CI);
    const int at = x + 3 + pxQTxX(text.c_str(), static_cast<int>(line.caret), nullptr, nullptr);
    pxLine(at, y + 3, at, y + 15);
  }
  pxFgc(colour);
  winlib_detail::Present();
}

// A key that edits the line: characters (the first replaces the marked value), Backspace,
// Delete and the cursor keys left, right, Home and End; other keys change nothing.
void edit_key(Line* line, int key, std::size_t maximum) {
  std::string& text = *line->text;
  const bool character = key >= 32 && key <= 255 && key != 127;
  if (character && line->marked) text.clear();
  if (character || key == KEY_BACKSPACE || key == KEY_DELETE || key == KEY_LEFT ||
      key == KEY_RIGHT || key == KEY_HOME || key == KEY_END)
    line->marked = false;
  line->caret = std::min(line->caret, text.size());
  switch (key) {
    case KEY_BACKSPACE:
      if (line->caret > 0) text.erase(--line->caret, 1);
      break;
    case KEY_DELETE:
      if (line->caret < text.size()) text.erase(line->caret, 1);
      break;
    case KEY_LEFT:
      if (line->caret > 0) --line->caret;
      break;
    case KEY_RIGHT:
      if (line->caret < text.size()) ++line->caret;
      break;
    case KEY_HOME: line->caret = 0; break;
    case KEY_END: line->caret = text.size(); break;
    default:
      if (character && text.size() < maximum)
        text.insert(line->caret++, 1, static_cast<char>(key));
      break;
  }
}

// Runs the edit on text (code page 850, at most maximum bytes); 1 when the user moved on
// to the next field, 0 otherwise; *cancelled for Esc.
int edit(int x, int y, int chars, std::string* text, std::size_t maximum, bool* cancelled) {
  *cancelled = false;
  LAST_SHEET_EDIT_KEY = 0;
  Line line{text, text->size(), true};
  for (;;) {
    show(x, y, chars, line);
    winlib_detail::Take_Shots();
    WinlibEvent ev;
    if (!Winlib_Peek_Event(&ev)) {
      if (Winlib_Backend().Watched() && Winlib_Backend().Pump(true)) continue;
      return 0;
    }
    if (ev.kind == WinlibEvent::Pause || ev.kind == WinlibEvent::Move ||
        ev.kind == WinlibEvent::Release) {
      Winlib_Take_Event(&ev);
      winlib_detail::Apply_Mouse_Event(ev);
      continue;
    }
    if (ev.kind == WinlibEvent::Type) {
      Winlib_Take_Event(&ev);
      *text = Utf8_To_Cp850(ev.text).substr(0, maximum);
      line = Line{text, text->size(), false};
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
      default: edit_key(&line, ev.code, maximum); break;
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
  // The field keeps its value; the user is told why, as a sheet's number field does.
  if (!winlib_detail::Parse_Number(text, value))
    PrintMessage(winlib_detail::Not_A_Number(text).c_str());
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

std::string Not_A_Number(const std::string& typed) { return "\"" + typed + "\" ist keine Zahl"; }

}  // namespace winlib_detail
