// Scrollable view areas: the multi-line text editor item.
//
// Owns the editor state of every editor item (freed with the item), the current editor
// (the one being edited; at most one at a time) and the editor's colours, looked up once.
// The text is the caller's buffer, with room for the maximum length and the terminating
// zero; it ends with a line feed, and the cursor never passes the text's last character,
// so typed characters always go before that final line feed. The line table holds the
// start of every laid-out line; its last entry is the terminating zero (an empty line).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialogkit/view_item.h"
#include "platform/winlib/winlib.h"

struct TextEditorState {
  int line_capacity = 50;
  std::vector<char*> lines;  // line table, the count is its size
  int cursor_x = 0, cursor_y = 0;  // where the cursor line was drawn; x 0: not drawn
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int font = 4099;
  int background = 0, text_colour = 0;
  int maximum = 0;
  int length = 0;
  int visible = 0;
  int first = 0;
  char* cursor = nullptr;
  char* text = nullptr;
  char* sel_start = nullptr;
  char* sel_end = nullptr;
  ViewAreaItem* item = nullptr;
};

ViewAreaItem::ViewAreaItem() = default;
ViewAreaItem::~ViewAreaItem() = default;

namespace {

constexpr int kLinePitch = 14;
constexpr int kPasteLimit = 5000;

struct Editors {
  TextEditorState* current = nullptr;
  bool colours_known = false;
  int blue = 0, selection = 0, fill = 0, mark = 0, black = 0, grey = 0;
};

Editors& state() {
  static Editors e;
  return e;
}

void look_up_colours() {
  Editors& s = state();
  if (s.colours_known) return;
  s.blue = Nearest_Color_Index(0, 0, 255);
  s.selection = Nearest_Color_Index(153, 180, 209);
  s.fill = Nearest_Color_Index(255, 140, 140);
  s.mark = Nearest_Color_Index(88, 199, 143);
  s.black = Nearest_Color_Index(0, 0, 0);
  s.grey = Nearest_Color_Index(190, 190, 190);
  s.colours_known = true;
}

int width(const char* text, int n) { return Editor_Text_Width(text, n); }
int count(const TextEditorState* e) { return static_cast<int>(e->lines.size()); }
char* last_char(TextEditorState* e) {
  const std::size_t n = std::strlen(e->text);
  return e->text + (n > 0 ? n - 1 : 0);
}
bool has_selection(const TextEditorState* e) {
  return e->sel_start && e->sel_end && e->sel_start != e->sel_end;
}

// The end of the line that starts at p (a pointer after its last character), for the
// wrap width w.
char* line_end(char* p, int w) {
  if (*p == '\n') return p + 1;
  int n = 1;
  for (;; ++n) {
    if (p[n] == '\n') return p + n + 1;  // the line feed belongs to the line
    if (p[n] == '\0') return p + n;
    if (width(p, n) > w) break;
  }
  for (int j = n; j >= 1; --j)
    if (p[j] == ' ') return p + j + 1;
  return p + n;
}

// Lays the text out into the line table and draws the shown lines, without cursor.
void redraw(TextEditorState* e) {
  int ox1, oy1, ox2, oy2;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  pxView(std::max(e->x1, ox1) + 1, std::max(e->y1, oy1) + 1, std::min(e->x2, ox2) - 1,
         std::min(e->y2, oy2) - 1);
  pxFgc(e->background);
  pxRect(e->x1 + 1, e->y1 + 1, e->x2 - 1, e->y2 - 1);
  e->visible = (e->y2 - e->y1 - 22) / kLinePitch;
  pxFgc(e->text_colour);
  Pop_RFont(e->font);
  const int w = e->x2 - e->x1 - 20;
  e->lines.clear();
  char* p = e->text;
  for (int index = 0;; ++index) {
    if (static_cast<int>(e->lines.size()) == e->line_capacity) {
      e->line_capacity *= 4;
      e->lines.reserve(static_cast<std::size_t>(e->line_capacity));
    }
    e->lines.push_back(p);
    if (*p == '\0') break;
    char* end = line_end(p, w);
    const int k = index - e->first;
    if (k >= 0 && k <= e->visible) {
      const int base = e->y1 + 16 + kLinePitch * k;
      const char* a = std::max<const char*>(p, e->sel_start);
      const char* b = std::min<const char*>(end, e->sel_end);
      if (has_selection(e) && a < b) {
        pxFgc(state().selection);
        pxRect(e->x1 + 8 + (a == p ? 0 : width(p, static_cast<int>(a - p))), base - 10,
               e->x1 + 8 + width(p, static_cast<int>(b - p)), base + 2);
        pxFgc(e->text_colour);
      }
      const int n = static_cast<int>(end - p) - (end[-1] == '\n' ? 1 : 0);
      pxText(e->x1 + 7, base, p, n);
    }
    p = end;
  }
  e->cursor_x = 0;
  Push_RFont();
  pxView(ox1, oy1, ox2, oy2);
}

int cursor_line(const TextEditorState* e) {
  int line = 0;
  for (int i = 0; i < count(e) - 1; ++i)
    if (e->lines[static_cast<std::size_t>(i)] <= e->cursor) line = i;
  return line;
}

void draw_cursor_line(TextEditorState* e, int colour) {
  int ox1, oy1, ox2, oy2;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  pxView(std::max(e->x1, ox1) + 1, std::max(e->y1, oy1) + 1, std::min(e->x2, ox2) - 1,
         std::min(e->y2, oy2) - 1);
  pxFgc(colour);
  pxLine(e->cursor_x, e->cursor_y - 10, e->cursor_x, e->cursor_y + 4);
  pxView(ox1, oy1, ox2, oy2);
}

void draw_cursor(TextEditorState* e) {
  if (!e->cursor) return;
  const int line = cursor_line(e);
  const int k = line - e->first;
  if (k < 0 || k > e->visible) return;
  const char* start = e->lines[static_cast<std::size_t>(line)];
  Pop_RFont(e->font);
  const int dx = e->cursor == start ? 0 : width(start, static_cast<int>(e->cursor - start)) + 2;
  Push_RFont();
  e->cursor_x = e->x1 + 7 + dx;
  e->cursor_y = e->y1 + 16 + kLinePitch * k;
  draw_cursor_line(e, state().blue);
}

void erase_cursor(TextEditorState* e) {
  if (e->cursor_x == 0) return;
  draw_cursor_line(e, e->background);
  e->cursor_x = 0;
}

void keep_in_view(TextEditorState* e) {
  const int line = cursor_line(e);
  if (line < e->first) e->first = line;
  else if (line > e->first + e->visible) e->first = line - e->visible;
  else return;
  redraw(e);
}

void draw_bars(TextEditorState* e) {
  const Editors& s = state();
  pxFgc(s.fill);
  const double filled = e->maximum > 0 ? static_cast<double>(e->length) / e->maximum : 0.0;
  pxRect(e->x1 + 2, e->y2 - 3, e->x1 + 2 + static_cast<int>(filled * (e->x2 - e->x1 - 7)),
         e->y2 - 2);
  const int n = count(e);
  if (n > e->visible && n > 1) {
    const double h = e->y2 - e->y1 - 4;
    pxFgc(s.mark);
    pxRect(e->x2 - 3, e->y1 + 2 + static_cast<int>(h * e->first / (n - 1)), e->x2 - 2,
           e->y1 + 2 + static_cast<int>(h * (e->first + e->visible + 1) / (n - 1)));
  }
}

void place_at_mouse(TextEditorState* e) {
  const int line = std::clamp((M_YPOS - e->y1 - 7) / kLinePitch + e->first, 0, count(e) - 1);
  if (line == count(e) - 1) {
    e->cursor = last_char(e);
    return;
  }
  char* start = e->lines[static_cast<std::size_t>(line)];
  const int length = static_cast<int>(e->lines[static_cast<std::size_t>(line) + 1] - start);
  const int mouse = M_XPOS - e->x1 - 7;
  Pop_RFont(e->font);
  int p = 0, previous = 0;
  for (; p < length; ++p) {
    if (start[p] == '\0' || start[p] == '\n') break;
    const int boundary = width(start, p) + 2;
    if (boundary > mouse) {
      if (p > 0 && mouse - previous < boundary - mouse) --p;
      break;
    }
    previous = boundary;
  }
  Push_RFont();
  e->cursor = start + std::min(p, length - 1);
}

void after_change(TextEditorState* e) {
  erase_cursor(e);
  redraw(e);
  keep_in_view(e);
  draw_cursor(e);
}

void delete_selection(TextEditorState* e) {
  if (!has_selection(e)) return;
  char* a = std::min(e->sel_start, e->sel_end);
  char* b = std::max(e->sel_start, e->sel_end);
  const std::size_t tail = std::strlen(b);
  std::memmove(a, b, tail + 1);
  std::memset(a + tail + 1, 0, static_cast<std::size_t>(b - a));
  e->cursor = a;
  e->sel_start = e->sel_end = nullptr;
  e->length = static_cast<int>(std::strlen(e->text));
  after_change(e);
}

void insert(TextEditorState* e, int c) {
  delete_selection(e);
  if (e->length >= e->maximum) return;
  std::memmove(e->cursor + 1, e->cursor, std::strlen(e->cursor) + 1);
  *e->cursor = static_cast<char>(c == 13 ? 10 : c);
  ++e->cursor;
  ++e->length;
}

void copy_selection(const TextEditorState* e) {
  if (!has_selection(e)) return;
  const char* a = std::min(e->sel_start, e->sel_end);
  const char* b = std::max(e->sel_start, e->sel_end);
  ZEPSetClipboardText(std::string(a, b).c_str());
}

void paste(TextEditorState* e) {
  delete_selection(e);
  std::vector<char> buffer(kPasteLimit + 1, '\0');
  const int n = ZEPGetClipboardText(buffer.data(), kPasteLimit);
  for (int i = 0; i < n && e->length < e->maximum; ++i)
    insert(e, static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]));
}

void move(TextEditorState* e, int dx, int dy) {
  e->sel_start = e->sel_end = nullptr;
  const std::ptrdiff_t last = last_char(e) - e->text;
  e->cursor = e->text + std::clamp<std::ptrdiff_t>(e->cursor - e->text + dx, 0, last);
  if (dy != 0 && count(e) >= 2) {
    const int line = cursor_line(e);
    const bool stuck = (line == 0 && dy < 0) || (line == count(e) - 2 && dy > 0);
    if (!stuck) {
      char* start = e->lines[static_cast<std::size_t>(line)];
      Pop_RFont(e->font);
      const int c = width(start, static_cast<int>(std::max<std::ptrdiff_t>(0, e->cursor - start)));
      const int target = std::clamp(line + dy, 0, count(e) - 1);
      char* q = e->lines[static_cast<std::size_t>(target)];
      // A wrapped line ends where the next one starts.
      char* stop = target + 1 < count(e) ? e->lines[static_cast<std::size_t>(target) + 1] - 1 : q;
      const char* begin = q;
      while (*q && *q != '\n' && q < stop && width(begin, static_cast<int>(q - begin)) + 2 < c)
        ++q;
      Push_RFont();
      e->cursor = q;
    }
  }
  e->cursor = std::clamp(e->cursor, e->text, last_char(e));
  after_change(e);
}

void home_end(TextEditorState* e, bool end) {
  e->sel_start = e->sel_end = nullptr;
  const int line = cursor_line(e);
  if (line + 1 >= count(e)) e->cursor = e->lines[static_cast<std::size_t>(line)];
  else if (end) e->cursor = e->lines[static_cast<std::size_t>(line) + 1] - 1;
  else e->cursor = e->lines[static_cast<std::size_t>(line)];
  e->cursor = std::clamp(e->cursor, e->text, last_char(e));
  after_change(e);
}

void key(TextEditorState* e, int k) {
  switch (k) {
    case 1:  // Ctrl+A: everything but the final line feed
      e->sel_start = e->text;
      e->sel_end = last_char(e);
      e->cursor = e->sel_end;
      break;
    case 3: copy_selection(e); return;
    case 22: paste(e); break;
    case 24:
      copy_selection(e);
      delete_selection(e);
      break;
    case KEY_LEFT: move(e, -1, 0); return;
    case KEY_RIGHT: move(e, 1, 0); return;
    case KEY_UP: move(e, 0, -1); return;
    case KEY_DOWN: move(e, 0, 1); return;
    case KEY_PGUP: move(e, 0, -e->visible); return;
    case KEY_PGDN: move(e, 0, e->visible); return;
    case KEY_HOME: home_end(e, false); return;
    case KEY_END: home_end(e, true); return;
    case 375:
    case 373:
      e->sel_start = e->sel_end = nullptr;
      e->cursor = k == 375 ? e->text : last_char(e);
      break;
    case KEY_BACKSPACE:
    case KEY_DELETE:
      if (has_selection(e)) {
        delete_selection(e);
      } else if (k == KEY_BACKSPACE && e->cursor > e->text) {
        std::memmove(e->cursor - 1, e->cursor, std::strlen(e->cursor) + 1);
        --e->cursor;
        --e->length;
      } else if (k == KEY_DELETE && std::strlen(e->cursor) >= 2) {
        std::memmove(e->cursor, e->cursor + 1, std::strlen(e->cursor));
        --e->length;
      }
      break;
    default:
      if (k == 13 || (k >= 32 && k <= 255)) insert(e, k);
      else return;
      break;
  }
  after_change(e);
}

// The drag of a held left button: beyond 5 pixels it selects, scrolling at the edges.
void drag(TextEditorState* e) {
  const int px = M_XPOS, py = M_YPOS;
  char* anchor = e->cursor;
  bool dragging = false;
  ZEPMessage record;
  while (M_LEFT) {
    InitZEPMessage(&record);
    record.word[6] = 50;
    GetZEPMessage(0x40000021, &record);
    if (!M_LEFT) break;
    if (!dragging && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5)) dragging = true;
    if (!dragging) continue;
    if (M_YPOS >= e->y2 && e->first + e->visible < count(e) - 2) {
      ++e->first;
      redraw(e);
      ZEPSleep(50);
    } else if (M_YPOS <= e->y1 && e->first > 0) {
      --e->first;
      redraw(e);
      ZEPSleep(50);
    }
    place_at_mouse(e);
    if (e->cursor != anchor) {
      e->sel_start = std::min(anchor, e->cursor);
      e->sel_end = std::max(anchor, e->cursor);
    }
    redraw(e);
    draw_cursor(e);
  }
  if (!dragging || !has_selection(e)) e->sel_start = e->sel_end = nullptr;
}

void special_character(int a, int b) {
  const int c = Get_UserSelected_SpecialCharacter(a, b);
  TextEditorState* e = state().current;
  if (c < 0 || !e) return;
  delete_selection(e);
  insert(e, c);
}

void context_menu(TextEditorState* e) {
  static const ZEPMenuEntry entry = {"Sonderzeichen", 1, 0, "_SPEC", 0, special_character};
  static const ZEPMenu menu = {1, 13, 0, 0, 0, &entry};
  Menue_Manager(&menu);
  after_change(e);
}

}  // namespace

int Editor_Text_Width(const char* text, int n) {
  const TextEditorState* e = state().current;
  if (e && e->font == 0) return n > 0 ? 8 * n - 3 : 0;
  return Text_Prefix_Width(text, n);
}

int Text_Prefix_Width(const char* text, int n) {
  return text && n > 0 ? pxQTxX(text, n, nullptr, nullptr) : 0;
}

int Editor_Text_Extent(const char* text, int n, int* left, int* right) {
  const TextEditorState* e = state().current;
  if (e && e->font == 0) {
    if (left) *left = 0;
    if (right) *right = n > 0 ? 8 * n - 3 : 0;
    return n > 0 ? 8 * n - 3 : 0;
  }
  if (!text || n <= 0) {
    if (left) *left = 0;
    if (right) *right = 0;
    return 0;
  }
  return pxQTxX(text, n, left, right);
}

int Add_Text_Editor_to_View_Area(int slot, int x1, int y1, int x2, int y2, char* buffer,
                                 int maximum, int text_colour, int background, int frame_flag,
                                 int* active) {
  ScrollableViewArea* a = view_area_detail::Slot(slot);
  if (!a) return view_area_detail::Bad_Slot_Result(slot);
  ViewAreaItem* item = Append_View_Area_Item(a);
  item->kind = VA_TEXT_EDITOR;
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->buffer = buffer;
  item->colour = text_colour;
  item->aux = background;
  item->extra = frame_flag;
  item->active = active;
  item->editor = view_area_detail::Make_Text_Editor(item, buffer, maximum);
  if (x2 + 3 >= a->content_width) a->content_width = x2 + 4;
  if (y2 + 3 >= a->content_height) {
    a->content_height = y2 + 4;
    return y2 + 4;
  }
  return y2 + 3;
}

void Set_Text_Editor_Font(int slot, int font) {
  ScrollableViewArea* a = view_area_detail::Slot(slot);
  if (a && a->last && a->last->kind == VA_TEXT_EDITOR) a->last->editor->font = font;
}

namespace view_area_detail {

std::unique_ptr<TextEditorState> Make_Text_Editor(ViewAreaItem* item, char* buffer,
                                                  int maximum) {
  auto e = std::make_unique<TextEditorState>();
  e->lines.reserve(static_cast<std::size_t>(e->line_capacity));
  e->maximum = maximum;
  e->length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  e->text = buffer;
  e->item = item;
  return e;
}

void Draw_Text_Editor(ViewAreaItem* item, int x1, int y1, int x2, int y2) {
  TextEditorState* e = item->editor.get();
  if (!e || !item->buffer) return;
  look_up_colours();
  e->x1 = x1;
  e->y1 = y1;
  e->x2 = x2;
  e->y2 = y2;
  e->background = item->aux;
  e->text_colour = item->colour;
  e->text = item->buffer;
  redraw(e);
}

void Edit_Text_Editor(ScrollableViewArea* area, ViewAreaItem* item, int x1, int y1, int x2,
                      int y2) {
  TextEditorState* e = item->editor.get();
  if (!e || !item->buffer) return;
  look_up_colours();
  int ox1, oy1, ox2, oy2, ax1, ay1, ax2, ay2;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  Screen_Rectangle(area, &ax1, &ay1, &ax2, &ay2);
  pxView(ax1, ay1, ax2, ay2);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(std::max(vx1, x1), std::max(vy1, y1), std::min(vx2, x2), std::min(vy2, y2));
  e->x1 = x1;
  e->y1 = y1;
  e->x2 = x2;
  e->y2 = y2;
  e->background = item->aux;
  e->text_colour = item->colour;
  e->text = item->buffer;
  e->length = static_cast<int>(std::strlen(e->text));
  state().current = e;
  Pop_RFont(e->font);
  redraw(e);
  place_at_mouse(e);
  draw_cursor(e);
  draw_bars(e);
  GetZEPMessage(ZEP_MSG_LEFT_UP, nullptr);
  ZEPMessage record;
  for (;;) {
    InitZEPMessage(&record);
    GetZEPMessage(0x1400A, &record);
    if (M_SCROLL) {
      if (M_SCROLL < 0 && e->first + e->visible < count(e) - 2) {
        ++e->first;
        move(e, 0, 1);
      } else if (M_SCROLL > 0 && e->first > 0) {
        --e->first;
        move(e, 0, -1);
      }
      M_SCROLL = 0;
    } else if (M_LEFT) {
      if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) {
        Return_Mouse_Press();
        break;
      }
      erase_cursor(e);
      place_at_mouse(e);
      draw_cursor(e);
      drag(e);
      after_change(e);
    } else if (M_RIGHT) {
      context_menu(e);
    } else if (hitkey() != -1) {
      key(e, getkey());
    }
    draw_bars(e);
  }
  erase_cursor(e);
  e->first = 0;
  e->sel_start = e->sel_end = nullptr;
  redraw(e);
  Push_RFont();
  pxView(ox1, oy1, ox2, oy2);
  state().current = nullptr;
}

void Reset_Editor() { state() = Editors{}; }

}  // namespace view_area_detail
