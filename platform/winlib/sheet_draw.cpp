// Window library: the look of sheets and their elements on the virtual screen.
//
// Paints with Cairo directly, in the library's own colours, so that painting a sheet never
// changes the program's current colour, font or viewport. Texts go through the same
// display table and text record as pxText. Owns no state.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/sheet_model.h"

namespace winlib_detail {
namespace {

struct Colour {
  double r, g, b;
};
constexpr Colour kFace{212 / 255.0, 208 / 255.0, 200 / 255.0};
constexpr Colour kButton{226 / 255.0, 223 / 255.0, 216 / 255.0};
constexpr Colour kLight{1, 1, 1};
constexpr Colour kShade{128 / 255.0, 128 / 255.0, 128 / 255.0};
constexpr Colour kDark{64 / 255.0, 64 / 255.0, 64 / 255.0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{150 / 255.0, 150 / 255.0, 150 / 255.0};
constexpr Colour kField{1, 1, 1};
constexpr Colour kTitle{10 / 255.0, 36 / 255.0, 106 / 255.0};
constexpr Colour kSelect{49 / 255.0, 106 / 255.0, 197 / 255.0};
constexpr Colour kOk{0, 128 / 255.0, 0};
constexpr Colour kCancel{200 / 255.0, 0, 0};

constexpr int kNormalFont = 0x1000;
constexpr int kBoldFont = 0x11000;
constexpr int kHintFont = 0x1002;
// Captions and labels may hold line breaks; their lines stand one line of the sheet font
// apart, as the rows of a table do.
constexpr int kLineStep = kTableRowHeight;

// Painting happens on the whole screen, whatever viewport the program has set, moved by
// the distance the user dragged the sheet.
class Paint {
 public:
  explicit Paint(int dx = 0, int dy = 0) : cr_(Canvas()), dx_(dx), dy_(dy) {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_translate(cr_, dx, dy);
  }
  ~Paint() { cairo_restore(cr_); }
  Paint(const Paint&) = delete;
  Paint& operator=(const Paint&) = delete;

  void box(int x1, int y1, int x2, int y2, Colour c) {
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    cairo_rectangle(cr_, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    cairo_fill(cr_);
  }
  void line(double x1, double y1, double x2, double y2, Colour c, double width = 1) {
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    cairo_set_line_width(cr_, width);
    cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr_, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr_);
    cairo_set_line_width(cr_, 1);
  }
  // Raised (out) or sunken edge around a box.
  void edge(int x1, int y1, int x2, int y2, bool raised) {
    const Colour tl = raised ? kLight : kShade, br = raised ? kDark : kLight;
    line(x1, y1, x2, y1, tl);
    line(x1, y1, x1, y2, tl);
    line(x1, y2, x2, y2, br);
    line(x2, y1, x2, y2, br);
  }
  void frame(int x1, int y1, int x2, int y2, Colour c) {
    line(x1, y1, x2, y1, c);
    line(x1, y1, x1, y2, c);
    line(x1, y2, x2, y2, c);
    line(x2, y1, x2, y2, c);
  }
  double width(const std::string& cp850, int font) { return Font_Advance(font, Display_Text(cp850)); }
  void text(double x, double y, const std::string& cp850, int font, Colour c) {
    if (Screen_Unseen()) {  // no pixel would change (draw_text_at in screen.cpp)
      Record_Text(static_cast<int>(x) + dx_, static_cast<int>(y) + dy_, cp850);
      return;
    }
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    Use_Font(cr_, font);
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, Display_Text(cp850).c_str());
    cairo_restore(cr_);
    Record_Text(static_cast<int>(x) + dx_, static_cast<int>(y) + dy_, cp850);
  }
  double widest(const std::vector<std::string>& lines, int font) {
    double w = 0;
    for (const std::string& line : lines) w = std::max(w, width(line, font));
    return w;
  }
  // Each line centred on the element, the block of lines centred on its height.
  void centred(const Element& e, const std::string& cp850, int font, Colour c) {
    const std::vector<std::string> lines = Text_Lines(cp850);
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
      const double w = width(lines[i], font);
      text(std::floor((e.x1 + e.x2 + 1 - w) / 2),
           (e.y1 + e.y2) / 2 + 5 + (2 * i - n + 1) * kLineStep / 2, lines[i], font, c);
    }
  }
  void clip(int x1, int y1, int x2, int y2) {
    cairo_rectangle(cr_, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    cairo_clip(cr_);
  }
  void unclip() { cairo_reset_clip(cr_); }
  cairo_t* cr() { return cr_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }

 private:
  cairo_t* cr_;
  int dx_, dy_;
};

Colour palette(int index) {
  int r, g, b;
  pxQCR(index, &r, &g, &b);
  return {r / 255.0, g / 255.0, b / 255.0};
}

void tick(Paint& p, int x, int y, Colour c) {
  cairo_t* cr = p.cr();
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_set_line_width(cr, 2.2);
  cairo_move_to(cr, x, y + 5);
  cairo_line_to(cr, x + 4, y + 9);
  cairo_line_to(cr, x + 11, y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void cross(Paint& p, int x, int y, int size, Colour c) {
  p.line(x, y, x + size, y + size, c, 2.2);
  p.line(x + size, y, x, y + size, c, 2.2);
}

void paint_picture_button(Paint& p, const Element& e, bool on) {
  const Colour ink = on ? kBlack : kGrey;
  const int cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
  if (e.picture == SYMBOLIC_OK_RASTER) tick(p, cx - 6, cy - 5, on ? kOk : kGrey);
  else if (e.picture == SYMBOLIC_BREAK_RASTER) cross(p, cx - 5, cy - 5, 10, on ? kCancel : kGrey);
  else if (e.picture == SYMBOLIC_MORE_RASTER) p.centred(e, "...", kBoldFont, ink);
  else if (e.picture == SYMBOLIC_REMOVE_RASTER) p.line(cx - 6, cy, cx + 6, cy, on ? kCancel : kGrey, 3);
  else if (e.picture == SYMBOLIC_YES_RASTER) p.centred(e, "Ja", kNormalFont, ink);
  else if (e.picture == SYMBOLIC_NO_RASTER) p.centred(e, "Nein", kNormalFont, ink);
  else if (e.picture == SYMBOLIC_COPY_RASTER) {
    // Two sheets of paper, the copy lying on the original.
    p.frame(cx - 7, cy - 6, cx + 2, cy + 4, ink);
    p.frame(cx - 2, cy - 3, cx + 7, cy + 7, ink);
  } else if (e.picture == SYMBOLIC_PARTOK_RASTER) {
    // A short list with the tick beside its first rows: only what is chosen is taken.
    for (int row = 0; row < 3; ++row) p.line(cx + 2, cy - 5 + 5 * row, cx + 9, cy - 5 + 5 * row, ink);
    tick(p, cx - 10, cy - 5, on ? kOk : kGrey);
  } else if (e.picture && e.picture->bits) {
    const int x = cx - e.picture->width / 2, y = cy - e.picture->height / 2;
    for (int row = 0; row < e.picture->height; ++row)
      for (int col = 0; col < e.picture->width; ++col)
        if (e.picture->bits[row * e.picture->row_bytes + col / 8] & (0x80 >> (col % 8)))
          p.box(x + col, y + row, x + col, y + row, ink);
  }
}

// A picture of the program's own without a set bit: the face is what lies beneath.
bool blank(const RasterPicture* picture) {
  if (!picture || !picture->bits) return false;
  for (int row = 0; row < picture->height; ++row)
    for (int i = 0; i < (picture->width + 7) / 8; ++i)
      if (picture->bits[row * picture->row_bytes + i]) return false;
  return true;
}

// The first two longer words of a button's hint on its plain face, each cut to the face.
void paint_hint(Paint& p, const Element& e, Colour ink) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < e.comment.size() && words.size() < 2;) {
    const std::size_t end = std::min(e.comment.find_first_of(" \n", at), e.comment.size());
    std::string word = e.comment.substr(at, end - at);
    at = end + 1;
    if (word.size() <= 3) continue;  // "und", "zu": the nouns say more
    while (word.size() > 1 && p.width(word, kHintFont) > e.x2 - e.x1 - 5) word.pop_back();
    if (!word.empty()) words.push_back(word);
  }
  const int rows = static_cast<int>(words.size());
  for (int i = 0; i < rows; ++i) {
    const double w = p.width(words[i], kHintFont);
    const int y = (e.y1 + e.y2) / 2 + 4 + (2 * i - rows + 1) * 6;
    p.text(std::floor((e.x1 + e.x2 + 1 - w) / 2), y, words[i], kHintFont, ink);
  }
}

void paint_button(Paint& p, const Element& e) {
  const bool on = e.state == 1;
  // A picture of the program's own draws its set bits only: the rest of the face shows
  // what the program drew beneath the button. When that picture could not be found, the
  // button gets a plain face with its hint, so it is never missing from the sheet.
  const bool see_through = e.caption.empty() && e.picture && e.picture->bits;
  const bool lost = see_through && blank(e.picture) &&
                    Picture_Missing_Under(e.x1, e.y1, e.x2, e.y2);
  if (!see_through || lost) p.box(e.x1, e.y1, e.x2, e.y2, kButton);
  p.edge(e.x1, e.y1, e.x2, e.y2, e.action == 0);
  if (!e.caption.empty()) p.centred(e, e.caption, kNormalFont, on ? kBlack : kGrey);
  else if (lost) paint_hint(p, e, on ? kBlack : kGrey);
  else paint_picture_button(p, e, on);
}

void paint_field(Paint& p, const Element& e, const std::string& shown, bool right) {
  const bool on = e.state == 1;
  const int x2 = e.stepped ? e.field_x2 : e.x2;
  p.box(e.x1, e.y1, x2, e.y2, on ? kField : kFace);
  p.edge(e.x1, e.y1, x2, e.y2, false);
  p.clip(e.x1 + 2, e.y1 + 1, x2 - 2, e.y2 - 1);
  const double x = right ? x2 - 4 - p.width(shown, kNormalFont) : e.x1 + 4;
  p.text(std::floor(x), e.y2 - 5, shown, kNormalFont, on ? kBlack : kGrey);
  p.unclip();
}

// The two step arrows of a number field, upper and lower half of the column beside it.
void paint_steps(Paint& p, const Element& e) {
  const bool on = e.state == 1;
  const int x1 = e.field_x2 + 1, mid = (e.y1 + e.y2) / 2;
  for (const bool up : {true, false}) {
    const int top = up ? e.y1 : mid + 1, bottom = up ? mid : e.y2;
    p.box(x1, top, e.x2, bottom, kButton);
    p.edge(x1, top, e.x2, bottom, true);
    const double cx = (x1 + e.x2) / 2.0, cy = (top + bottom) / 2.0;
    cairo_t* cr = p.cr();
    cairo_move_to(cr, cx - 3.5, up ? cy + 2 : cy - 2);
    cairo_line_to(cr, cx + 4.5, up ? cy + 2 : cy - 2);
    cairo_line_to(cr, cx + 0.5, up ? cy - 2 : cy + 2);
    cairo_close_path(cr);
    const Colour ink = on ? kBlack : kGrey;
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_fill(cr);
  }
}

// Rows of a list from `first` in the box, `count` at most, the chosen one marked.
void paint_rows(Paint& p, const Element& e, int x1, int y1, int x2, int y2, int first, int count,
                bool mark) {
  const bool on = e.state == 1;
  p.box(x1, y1, x2, y2, on ? kField : kFace);
  p.edge(x1, y1, x2, y2, false);
  p.clip(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  for (int i = 0; i < count; ++i) {
    const int row = first + i;
    if (row < 0 || row >= static_cast<int>(e.rows.size())) break;
    const int top = y1 + 2 + i * 16;
    const bool chosen = mark && e.ivalue && *e.ivalue == row;
    if (chosen) p.box(x1 + 2, top, x2 - 2, top + 15, on ? kSelect : kShade);
    p.text(x1 + 4, top + 12, e.rows[row].text, kNormalFont,
           !on ? kGrey : (chosen ? kLight : palette(e.rows[row].colour)));
  }
  p.unclip();
}

void paint_list(Paint& p, const Element& e) {
  if (!e.dropdown) {
    const int first = e.single_step && e.ivalue ? *e.ivalue : e.first_row;
    paint_rows(p, e, e.x1, e.y1, e.x2, e.y2, first, e.visible_rows, true);
    return;
  }
  // The chosen entry in its row, unmarked, and the button that opens the rows.
  const int chosen = e.ivalue ? *e.ivalue : -1;
  paint_rows(p, e, e.x1, e.y1, e.x2 - 16, e.y2, chosen, 1, false);
  p.box(e.x2 - 15, e.y1, e.x2, e.y2, kButton);
  p.edge(e.x2 - 15, e.y1, e.x2, e.y2, !e.open);
  const Colour arrow = e.state == 1 ? kDark : kGrey;
  const int cx = e.x2 - 8, cy = (e.y1 + e.y2) / 2 + 2;
  for (int k = 0; k < 4; ++k) p.line(cx - 3 + k, cy - 3 + k, cx + 3 - k, cy - 3 + k, arrow);
  if (!e.open) return;
  int x1, y1, x2, y2;
  Dropdown_Box(e, &x1, &y1, &x2, &y2);
  paint_rows(p, e, x1, y1, x2, y2, e.first_row, Dropdown_Rows(e), true);
  p.line(x1, y1, x2, y1, kDark);
  p.line(x1, y1, x1, y2, kDark);
  p.line(x2, y1, x2, y2, kDark);
  p.line(x1, y2, x2, y2, kDark);
}

void paint_register(Paint& p, const Element& e) {
  p.box(e.x1, e.own_value + 1, e.x2, e.y2, kFace);
  p.line(e.x1, e.own_value, e.x2, e.own_value, kLight);
  p.line(e.x1, e.own_value, e.x1, e.y2, kLight);
  p.line(e.x2, e.own_value, e.x2, e.y2, kDark);
  p.line(e.x1, e.y2, e.x2, e.y2, kDark);
}

void paint_decoration(Paint& p, const Decoration& d);

void paint_member(Paint& p, const Sheet& s, const Element& e) {
  const Element& reg = s.elements[e.owner - 1];
  const bool chosen = reg.selected == e.position;
  const int top = chosen ? e.y1 : e.y1 + 3;
  p.box(e.x1, top, e.x2, e.y2, chosen ? kFace : kButton);
  p.line(e.x1, top, e.x2, top, kLight);
  p.line(e.x1, top, e.x1, e.y2, kLight);
  p.line(e.x2, top, e.x2, e.y2, kDark);
  if (chosen) p.line(e.x1 + 1, e.y2, e.x2 - 1, e.y2, kFace);
  // A text the program wrote onto the tab is its caption: it stays over the tab.
  for (const Decoration& d : s.decorations)
    if (d.kind == Decoration::Text && d.x1 >= e.x1 && d.x1 <= e.x2 && d.y1 >= top && d.y1 <= e.y2)
      paint_decoration(p, d);
}

void paint_scroll(Paint& p, const Element& e) {
  p.box(e.x1, e.y1, e.x2, e.y2, kField);
  if (!e.paint) return;
  p.unclip();
  // The program draws in screen pixels: it gets the box where the area now is.
  cairo_save(p.cr());
  cairo_identity_matrix(p.cr());
  e.paint(0, e.scroll_x, e.scroll_y, e.x1 + p.dx(), e.y1 + p.dy(), e.x2 + p.dx(), e.y2 + p.dy(),
          e.record);
  cairo_restore(p.cr());
}

void paint_slider(Paint& p, const Sheet& s, const Element& e) {
  p.box(e.x1, e.y1, e.x2, e.y2, kButton);
  p.edge(e.x1, e.y1, e.x2, e.y2, false);
  int offset = 0, length = 0;
  if (e.state != 1 || !Slider_Thumb(e, s.elements[e.owner - 1], &offset, &length)) return;
  if (e.vertical) {
    p.box(e.x1 + 2, e.y1 + 2 + offset, e.x2 - 2, e.y1 + 2 + offset + length, kFace);
    p.edge(e.x1 + 2, e.y1 + 2 + offset, e.x2 - 2, e.y1 + 2 + offset + length, true);
  } else {
    p.box(e.x1 + 2 + offset, e.y1 + 2, e.x1 + 2 + offset + length, e.y2 - 2, kFace);
    p.edge(e.x1 + 2 + offset, e.y1 + 2, e.x1 + 2 + offset + length, e.y2 - 2, true);
  }
}

}  // namespace

int Dropdown_Rows(const Element& e) {
  return std::max(1, std::min(e.visible_rows, static_cast<int>(e.rows.size())));
}

void Dropdown_Box(const Element& e, int* x1, int* y1, int* x2, int* y2) {
  *x1 = e.x1;
  *x2 = e.x2;
  *y1 = e.y2 + 1;
  *y2 = e.y2 + 1 + Dropdown_Rows(e) * 16 + 3;
}

bool Slider_Thumb(const Element& slider, const Element& area, int* offset, int* length) {
  const int view = slider.vertical ? area.y2 - area.y1 : area.x2 - area.x1;
  const int content = slider.vertical ? area.content_height : area.content_width;
  const int track = (slider.vertical ? slider.y2 - slider.y1 : slider.x2 - slider.x1) - 4;
  if (content <= view || track <= 0) return false;
  *length = std::max(12, track * view / content);
  *offset = (track - *length) * (slider.vertical ? area.scroll_y : area.scroll_x) /
            std::max(1, content - view);
  return true;
}

std::string Float_Text(const Element& e) {
  if (e.typed) return *e.typed;
  if (!e.dvalue) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, e.format.c_str(), *e.dvalue);
  return buf;
}

std::string Cell_Text(const Sheet& s, const Element& column, int row) {
  const int t = column.owner;
  if (t < 1 || t > static_cast<int>(s.elements.size())) return {};
  const Element& table = s.elements[static_cast<std::size_t>(t - 1)];
  const bool editing = table.focus_row == row &&
                       &s.elements[static_cast<std::size_t>(table.focus_column - 1)] == &column;
  if (editing && column.typed) return *column.typed;
  if (row < 0 || row >= static_cast<int>(column.cells.size())) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, column.format.c_str(), column.cells[static_cast<std::size_t>(row)]);
  return buf;
}

namespace {

// One column of a table: a framed cell per visible row, the cell being edited framed in
// the selection colour.
void paint_column(Paint& p, const Sheet& s, const Element& e) {
  const bool on = e.state == 1;
  const Element& table = s.elements[static_cast<std::size_t>(e.owner - 1)];
  const Colour ink = on ? kBlack : e.deactiv_colour >= 0 ? palette(e.deactiv_colour) : kGrey;
  for (int i = 0; i < table.visible_rows; ++i) {
    const int row = table.first_row + i;
    const int y1 = e.y1 + i * kTableRowHeight, y2 = y1 + kTableRowHeight - 1;
    p.box(e.x1, y1, e.x2, y2, on ? kField : kFace);
    p.edge(e.x1, y1, e.x2, y2, false);
    const bool editing = table.focus_row == row &&
                         &s.elements[static_cast<std::size_t>(table.focus_column - 1)] == &e;
    if (editing) p.frame(e.x1 + 1, y1 + 1, e.x2 - 1, y2 - 1, kSelect);
    const std::string shown = Cell_Text(s, e, row);
    p.clip(e.x1 + 2, y1 + 1, e.x2 - 2, y2 - 1);
    p.text(std::floor(e.x2 - 4 - p.width(shown, kNormalFont)), y2 - 2, shown, kNormalFont, ink);
    p.unclip();
  }
}

// The label tied to a button, shown and hidden with it; a label of several lines goes
// down from its first base line, each line aligned on its own.
void paint_label(Paint& p, const Element& e) {
  if (!e.label) return;
  const std::vector<std::string> lines = Text_Lines(e.label);
  const auto left = [&](double w) {
    return e.label_align == 4 ? e.label_x - w : e.label_align == 2 ? e.label_x - w / 2 : e.label_x;
  };
  const double w = p.widest(lines, e.label_font);
  const int last = e.label_y + kLineStep * (static_cast<int>(lines.size()) - 1);
  p.box(static_cast<int>(std::floor(left(w))), e.label_y - 12,
        static_cast<int>(std::ceil(left(w) + w)), last + 4, kFace);
  if (e.state == 0) return;
  const Colour ink = e.label_colour >= 0 ? palette(e.label_colour) : e.state == 1 ? kBlack : kGrey;
  for (std::size_t i = 0; i < lines.size(); ++i)
    p.text(std::floor(left(p.width(lines[i], e.label_font))),
           e.label_y + kLineStep * static_cast<int>(i), lines[i], e.label_font, ink);
}

void paint(Paint& p, const Sheet& s, const Element& e) {
  paint_label(p, e);
  if (e.state == 0) {
    if (e.kind != Kind::Escape) p.box(e.x1, e.y1, e.x2, e.y2, kFace);
    return;
  }
  const bool on = e.state == 1;
  switch (e.kind) {
    case Kind::Button: paint_button(p, e); break;
    case Kind::Help:
      p.box(e.x1, e.y1, e.x2, e.y2, kButton);
      p.edge(e.x1, e.y1, e.x2, e.y2, true);
      p.centred(e, "?", kBoldFont, on ? kSelect : kGrey);
      break;
    case Kind::Logical:
      p.box(e.x1, e.y1, e.x2, e.y2, on ? kField : kFace);
      p.edge(e.x1, e.y1, e.x2, e.y2, false);
      if (e.ivalue && *e.ivalue) tick(p, e.x1 + 2, e.y1 + 3, on ? kBlack : kGrey);
      break;
    case Kind::Alternativ: {
      cairo_t* cr = p.cr();
      cairo_save(cr);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
      const double cx = e.x1 + 8, cy = e.y1 + 8;
      cairo_new_path(cr);  // no line from where the last drawing ended
      cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, on ? 1 : kFace.r, on ? 1 : kFace.g, on ? 1 : kFace.b);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, kShade.r, kShade.g, kShade.b);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (e.ivalue && *e.ivalue == e.own_value) {
        cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      break;
    }
    case Kind::Float:
      paint_field(p, e, Float_Text(e), true);
      if (e.stepped) paint_steps(p, e);
      break;
    case Kind::Text: paint_field(p, e, e.buffer ? e.buffer : "", false); break;
    case Kind::Stringlist: paint_list(p, e); break;
    case Kind::Register: paint_register(p, e); break;
    case Kind::Member: paint_member(p, s, e); break;
    case Kind::Scroll: paint_scroll(p, e); break;
    case Kind::Slider: paint_slider(p, s, e); break;
    case Kind::Escape: break;
    case Kind::Table: break;  // its columns paint the cells
    case Kind::Column: paint_column(p, s, e); break;
  }
}

void paint_decoration(Paint& p, const Decoration& d) {
  switch (d.kind) {
    case Decoration::Text: p.text(d.x1, d.y1, d.text, d.font, kBlack); break;
    case Decoration::Line: p.line(d.x1, d.y1, d.x2, d.y2, palette(d.colour)); break;
    case Decoration::Area:
      if (d.colour > 0) p.box(d.x1, d.y1, d.x2, d.y2, palette(d.colour));
      if (d.style <= 2) p.frame(d.x1, d.y1, d.x2, d.y2, kShade);
      else {
        p.edge(d.x1, d.y1, d.x2, d.y2, false);
        p.edge(d.x1 + 1, d.y1 + 1, d.x2 - 1, d.y2 - 1, true);
      }
      break;
  }
}

}  // namespace

void Button_Size(const Element& e, int* width, int* height) {
  if (!e.caption.empty()) {
    Paint p;
    const std::vector<std::string> lines = Text_Lines(e.caption);
    *width = static_cast<int>(std::ceil(p.widest(lines, kNormalFont))) + 16;
    *height = 22 + kLineStep * (static_cast<int>(lines.size()) - 1);
  } else if (e.picture == SYMBOLIC_OK_RASTER || e.picture == SYMBOLIC_BREAK_RASTER ||
             (e.picture && e.picture->bits)) {
    *width = e.picture->width + 6;
    *height = e.picture->height + 6;
  } else {
    *width = 35;
    *height = 22;
  }
}

bool Is_Double_Format(const std::string& f) {
  int conversions = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    if (++i < f.size() && f[i] == '%') continue;
    while (i < f.size() && std::strchr("-+ #0", f[i])) ++i;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i;
    if (i < f.size() && f[i] == '.') {
      ++i;
      while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i;
    }
    if (i < f.size() && f[i] == 'l') ++i;
    if (i >= f.size() || !std::strchr("fFeEgG", f[i])) return false;
    ++conversions;
  }
  return conversions == 1;
}

void Paint_Shadow(const Sheet& s) {
  if (!s.frame) return;
  Paint p(s.moved_x, s.moved_y);
  p.box(s.x1 + 6, s.y1 + 6, s.x2 + 6, s.y2 + 6, kDark);
}

void Paint_Sheet(const Sheet& s) {
  Paint_Shadow(s);
  {
    Paint p(s.moved_x, s.moved_y);
    if (s.frame) {
      p.box(s.x1, s.y1, s.x2, s.y2, kFace);
      p.frame(s.x1, s.y1, s.x2, s.y2, kBlack);
      p.edge(s.x1 + 1, s.y1 + 1, s.x2 - 1, s.y2 - 1, true);
    } else if (s.background) {
      p.box(s.x1, s.y1, s.x2, s.y2, kFace);
    }
    if (!s.title.empty()) {
      p.box(s.x1 + 3, s.y1 + 3, s.x2 - 3, s.y1 + 22, kTitle);
      p.clip(s.x1 + 3, s.y1 + 3, s.x2 - 3, s.y1 + 22);
      p.text(s.x1 + 8, s.y1 + 17, s.title, kBoldFont, kLight);
      p.unclip();
    }
    for (const Decoration& d : s.decorations) paint_decoration(p, d);
  }
  // On a sheet painted with its background a switched-off element has nothing to clear;
  // painting its box would cover an element that shares its place (pages of a dialog).
  const bool cleared = s.frame || s.background;
  for (const Element& e : s.elements)
    if (e.state != 0 || !cleared) Paint_Element(s, e);
}

void Paint_Element(const Sheet& s, const Element& e) {
  Paint p(s.moved_x, s.moved_y);
  paint(p, s, e);
}

void Paint_Decoration(const Sheet& s, const Decoration& d) {
  Paint p(s.moved_x, s.moved_y);
  paint_decoration(p, d);
}

std::vector<std::string> Text_Lines(const std::string& cp850) {
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = cp850.find('\n', at);
    lines.push_back(cp850.substr(at, end == std::string::npos ? end : end - at));
    if (end == std::string::npos) return lines;
    at = end + 1;
  }
}

}  // namespace winlib_detail

// A sheet's frame without a sheet: the face, the black outline and the raised edge, drawn
// where the program asks (a panel of its own over the screen).
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  {
    winlib_detail::Paint p;
    p.box(x1, y1, x2, y2, winlib_detail::kFace);
    p.frame(x1, y1, x2, y2, winlib_detail::kBlack);
    p.edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true);
  }
  winlib_detail::Present();
}
