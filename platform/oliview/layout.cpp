// Print-list renderer: page layout of paragraphs, tables, notes and layout records.
//
// One Layout object walks the blocks in order with a writing position (page, y), the
// margins inside the text area, a stack of kept margins, ten stored positions (and one for
// the older position blocks), the lowest content written since the last stored position
// (for continuing below two tables side by side), the bottom of the last table and the
// chain of open bookmarks. It hands each page on as soon as the next but one is started:
// only the page being filled and the one before it (from which a kept heading may move on)
// are held, so a page, once handed on, never changes; the outline is kept to the end.
// Invariants: the writing position is never above the top of the text area; a line is
// placed only where it fits above the bottom, otherwise on a new page; a table continued on
// a new page repeats its heading and unit lines; no page ends in a heading (the block after
// kept room, a paragraph marked as a heading, a single line before a table or figure, a
// chain of them): it moves on with the first line of what follows it; a table's titles stay
// with its column head and first rows, its min/max lines with its last row.
//
// Module state: only the flag that the font caches of Cairo and fontconfig are given back
// at the end of the process (so that leak checks see only the program's own blocks).
#include "platform/oliview/layout.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "platform/oliview/stop.h"
#include "platform/text/cp850.h"

namespace {

constexpr double kPoint = 2.54 / 72.0;   // cm per point
constexpr double kMonoAdvance = 0.6021;  // advance of a DejaVu Sans Mono glyph, em
constexpr double kTableSize = kOliCharWidth / kMonoAdvance;
constexpr double kTablePitch = 0.36;
constexpr double kScriptScale = 0.7;
constexpr double kDefaultTab = 1.25;

struct StyleRow {
  int style;
  double size;   // em, points
  double pitch;  // cm
  unsigned font;
};

// Paragraph styles: 3 compact line, 4 normal text, 5 large text, 7 the text style of
// running text; others take the normal text.
constexpr StyleRow kStyles[] = {
    {3, 8.5, 0.34, 0},
    {4, 9.0, 0.38, 0},
    {5, 11.0, 0.5, kOliFontBold},
    {7, 9.0, 0.38, 0},
};

const StyleRow& style_row(int style) {
  for (const StyleRow& r : kStyles)
    if (r.style == style) return r;
  return kStyles[1];
}

unsigned font_of(unsigned style, unsigned base) {
  unsigned f = base;
  if (style & (kOliBold | kOliHeading)) f |= kOliFontBold;
  if (style & kOliEmphasis) f |= kOliFontItalic;
  return f;
}

// The display text of a code page 850 text. Printable ASCII shows as itself (the symbol
// glyphs all lie elsewhere), which most texts of a list are: they are taken as they are.
std::string display(const std::string& cp850) {
  for (const char c : cp850)
    if (c < 0x20 || c > 0x7E) return Cp850_To_Display_Utf8(cp850);
  return cp850;
}

double run_size(unsigned style, double size) {
  return (style & (kOliRaised | kOliLowered)) ? size * kScriptScale : size;
}

double emit_runs(const OliRun* first, const OliRun* last, double x, double y, double size,
                 unsigned font, double angle, const OliColour& colour, OliMeasure* m,
                 OliPage* page);

OliItem line_item(double x1, double y1, double x2, double y2, double width) {
  OliItem it;
  it.kind = OliItemKind::Line;
  it.points = {x1, y1, x2, y2};
  it.width = width;
  return it;
}

OliItem rect_item(OliItemKind kind, double x1, double y1, double x2, double y2, OliColour colour) {
  OliItem it;
  it.kind = kind;
  it.points = {x1, y1, x2, y1, x2, y2, x1, y2};
  it.colour = colour;
  return it;
}

struct Slot {
  bool used = false;
  int page = 0;
  double y = 0;
};

class Layout {
 public:
  Layout(std::string title, OliLayoutStream::PageSink sink)
      : title_(std::move(title)), sink_(std::move(sink)) {
    new_page();
  }

  // Hands over the pages still held; the outline.
  std::vector<OliOutlineEntry> finish() {
    while (!pages_.empty()) hand_over();
    return std::move(outline_);
  }

  bool stopped() const { return stopped_; }
  std::size_t max_held() const { return max_held_; }

  void block(const OliBlock& b) {
    if (stopped_) return;
    const bool content = b.kind == OliBlockKind::Paragraph || b.kind == OliBlockKind::Table ||
                         b.kind == OliBlockKind::Figure || b.kind == OliBlockKind::Note ||
                         b.kind == OliBlockKind::XYPlot;
    if (b.kind == OliBlockKind::Paragraph && table_end_.used) keep_with_table(b.paragraph);
    const bool heading = content && heading_block(b);
    if (content) {
      if (heading)
        begin_heading(b.kind == OliBlockKind::Paragraph && !keep_.reserved &&
                      !marked_heading(b.paragraph));
      else if (keep_.active && keep_.caption &&
               (b.kind == OliBlockKind::Paragraph || b.kind == OliBlockKind::Note))
        keep_.active = false;  // a line of text before text: no caption
    }
    if (content) table_end_.used = false;
    if (content && beside_.pending) {
      beside_.pending = false;
      if (b.kind == OliBlockKind::Table && !fits_beside(b.table)) {
        left_ = beside_.left_before;
        move(std::max(lowest_, y_) - y_);
      }
    }
    switch (b.kind) {
      case OliBlockKind::Paragraph: paragraph(b.paragraph); break;
      case OliBlockKind::Table:
        table(b.table);
        table_end_ = {true, page_index(), y_};
        break;
      case OliBlockKind::Figure: figure(b.figure); break;
      case OliBlockKind::Contents: bookmark(0, b.text); break;
      case OliBlockKind::Layout: record(b); break;
      case OliBlockKind::Note: note(b.text); break;
      case OliBlockKind::XYPlot: xy_plot(b.plot); break;
    }
    if (heading) {
      // What is set next is what the heading must not be parted from.
      keep_.follow = true;
      keep_.follow_page = page_index();
      keep_.follow_start = page().items.size();
    } else if (content) {
      keep_.active = false;
    }
  }

 private:
  std::string title_;
  OliLayoutStream::PageSink sink_;
  bool stopped_ = false;  // the sink refused a page
  // The pages laid out and not yet handed over: the page being filled and the one before it,
  // from whose end a heading may still move to the top of the new page (carry_heading);
  // every page before them is final. first_ is the index of pages_[0] in the document.
  std::vector<OliPage> pages_;
  std::vector<OliItem> spare_items_;  // an empty item store kept from a page handed over
  int first_ = 0;
  std::size_t max_held_ = 0;
  std::vector<OliOutlineEntry> outline_;
  OliMeasure measure_;
  // Work buffers of paragraph_line, kept so that their stores serve every line.
  struct Piece {
    std::string_view text;
    unsigned style;
  };
  struct Word {
    std::size_t first, count;  // its pieces
    double width;
    bool tab, space_before;
  };
  std::vector<Piece> pieces_;
  std::vector<Word> words_;
  std::vector<OliRun> segment_;
  OliPage scratch_;
  double y_ = kOliPageTop;
  double left_ = 0, right_ = 0;  // margins inside the text area
  std::vector<std::pair<double, double>> kept_margins_;
  Slot slots_[11];
  double lowest_ = kOliPageTop;
  // Right edge (inside the text area) of the widest table since the last stored position,
  // its title lines included: where a table set beside it starts.
  double widest_ = 0;
  // A table placed beside the widest one goes below all of it when it does not fit there.
  struct Beside {
    bool pending = false;
    double left_before = 0;
  } beside_;
  std::vector<int> open_bookmarks_;
  // The bottom of a table block, until the next content block; see move().
  Slot table_end_;
  // Where the last table block began and where its last row began (page, items of the page,
  // writing position), with the lines of its head and its tabs and width: a text that follows
  // the table and does not fit below it takes the last row, or a short table whole, along.
  struct TableMark {
    bool used = false;
    int page = 0;
    std::size_t items = 0;
    double y = 0;
  };
  TableMark table_start_, last_row_;
  std::vector<OliTextLine> last_head_;
  std::vector<double> last_tabs_;
  double last_width_ = 0;
  // A heading (or a chain of headings) kept with the first line of what follows it: when
  // that line starts a new page, the headings move along from the end of the page before.
  struct Keep {
    bool active = false;
    bool reserved = false;  // room was kept: the next content block is a heading
    bool caption = false;   // a single line of text, a heading only before a table or figure
    bool follow = false;    // the headings are set; what follows them comes next
    int page = 0;
    std::size_t items = 0;  // items of the page before the first heading
    double y = 0;           // writing position before the first heading
    int follow_page = 0;
    std::size_t follow_start = 0;  // items of the page when the last heading was set
    double last_y = 0;             // writing position when the page broke
  } keep_;

  // Nothing has been set since the last heading: a heading now continues the chain.
  bool keep_untouched() const {
    return keep_.active && keep_.follow && keep_.follow_page == page_index() &&
           keep_.follow_start == pages_.back().items.size();
  }

  static bool marked_heading(const OliParagraph& p) {
    for (const OliTextLine& l : p.lines)
      for (const OliRun& r : l.runs)
        if (r.style & kOliHeading) return true;
    return false;
  }

  // A block that must not end a page: the block after kept room, a paragraph marked as a
  // heading, and a paragraph of a single line (a table's or figure's caption, such as
  // "LK 5, Aktivseite"; it is let go when text follows it).
  bool heading_block(const OliBlock& b) const {
    if (keep_.reserved) return true;
    if (b.kind != OliBlockKind::Paragraph) return false;
    return marked_heading(b.paragraph) || b.paragraph.lines.size() == 1;
  }

  // A caption continues only a chain of captions: a line of text before a heading is no
  // part of it.
  bool chains(bool caption) const { return keep_untouched() && (!keep_.caption || caption); }

  void begin_heading(bool caption) {
    const bool chain = !keep_.reserved && chains(caption);
    if (!chain && !keep_.reserved) start_keep();
    keep_.caption = chain ? keep_.caption && caption : caption;
    keep_.reserved = false;
    keep_.follow = false;
  }

  void start_keep() {
    keep_.active = true;
    keep_.follow = false;
    keep_.page = page_index();
    keep_.items = page().items.size();
    keep_.y = y_;
    keep_.last_y = y_;
  }

  OliPage& page() { return pages_.back(); }
  int page_index() const { return first_ + static_cast<int>(pages_.size()) - 1; }

  void hand_over() {
    if (!stopped_ && !sink_(std::move(pages_.front()))) stopped_ = true;
    // The item store of the page handed over serves a later one: a page of drawings holds
    // thousands of items, which need not be gathered again in ever larger stores.
    std::vector<OliItem> items = std::move(pages_.front().items);
    items.clear();
    if (items.capacity() > spare_items_.capacity()) spare_items_ = std::move(items);
    pages_.erase(pages_.begin());
    ++first_;
  }
  double x0() const { return kOliPageLeft + left_; }
  double column_width() const { return std::max(1.0, kOliTextWidth - left_ - right_); }
  bool page_empty() const { return y_ <= kOliPageTop + 1e-9; }

  void new_page() {
    while (pages_.size() >= 2) hand_over();
    pages_.emplace_back().items = std::move(spare_items_);
    spare_items_.clear();
    max_held_ = std::max(max_held_, pages_.size());
    const int n = page_index() + 1;
    OliItem head;
    head.kind = OliItemKind::Text;
    head.x = kOliPageLeft;
    head.y = 1.25;
    head.size = 8 * kPoint;
    head.text = display(title_);
    page().items.push_back(head);
    head.text = "Seite " + std::to_string(n);
    head.x = kOliPageLeft + kOliTextWidth - measure_.width(head.text, 0, head.size);
    page().items.push_back(head);
    page().items.push_back(line_item(kOliPageLeft, 1.4, kOliPageLeft + kOliTextWidth, 1.4, 0.02));
    y_ = kOliPageTop;
    lowest_ = y_;
  }

  // Makes room for a height at the writing position; false when a new page was started.
  bool room(double height) {
    if (y_ + height <= kOliPageBottom + 1e-9 || page_empty()) return true;
    break_page();
    return false;
  }

  // Starts a new page; headings at the end of the page before, with nothing after them yet,
  // go along.
  void break_page() {
    const bool carry = keep_untouched() && keep_.page == page_index() && keep_.y > kOliPageTop;
    keep_.last_y = y_;
    new_page();
    if (carry) carry_heading();
  }

  // Moves the items of the page before from index `items` on (set from y on, on the page
  // numbered `from_page`) to the end of this page, shifted down by `shift`, with their
  // bookmarks.
  void move_from_page_before(int from_page, std::size_t items, double y, double shift) {
    std::vector<OliItem>& from = pages_[pages_.size() - 2].items;
    for (std::size_t k = items; k < from.size(); ++k) {
      OliItem it = std::move(from[k]);
      if (it.kind == OliItemKind::Text) it.y += shift;
      for (std::size_t j = 1; j < it.points.size(); j += 2) it.points[j] += shift;
      page().items.push_back(std::move(it));
    }
    from.resize(items);
    for (OliOutlineEntry& e : outline_) {
      if (e.page == from_page && e.y >= y - 1e-9) {
        e.page = page_index();
        e.y += shift;
      }
    }
  }

  // Moves what was set since the kept room (a heading) from the end of the previous page
  // to the top of the new one, with its bookmarks.
  void carry_heading() {
    const std::size_t top = page().items.size();  // the page's head
    const double shift = kOliPageTop - keep_.y;
    move_from_page_before(keep_.page, keep_.items, keep_.y, shift);
    y_ = std::max(kOliPageTop, keep_.last_y + shift);
    lowest_ = y_;
    // The headings now stand at the top of this page, where they are not moved again.
    keep_.page = page_index();
    keep_.items = top;
    keep_.y = kOliPageTop;
    keep_.follow_page = page_index();
    keep_.follow_start = page().items.size();
  }

  void advance(double height) {
    y_ += height;
    lowest_ = std::max(lowest_, y_);
  }

  double tab_stop(const OliParagraph& p, double x) const {
    for (const OliTab& t : p.tabs) {
      const double at = t.unit == 1 ? t.position : t.position * kOliCharWidth;
      if (at > x + 1e-6) return at;
    }
    double step = p.tabInterval > 0
                      ? (p.tabIntervalUnit == 1 ? p.tabInterval : p.tabInterval * kOliCharWidth)
                      : kDefaultTab;
    return (std::floor(x / step + 1e-6) + 1) * step;
  }

  // Inline objects of a line of the given width at the line's top.
  void objects(const OliTextLine& line, double x, double width, double top, double pitch) {
    for (const OliInlineObject& o : line.objects) {
      const std::vector<double>& v = o.values;
      auto vert = [&](std::size_t k) {
        return top + pitch * std::clamp(k < v.size() ? v[k] : 1.0, 0.0, 1.0);
      };
      double h1 = x, h2 = x + width;
      if (v.size() >= 3 && v[1] >= 0 && v[2] >= 0) {
        h1 = x + v[1] * kOliCharWidth;
        h2 = x + v[2] * kOliCharWidth;
      }
      if (o.kind == 'L') {
        const double y = vert(3);
        page().items.push_back(line_item(h1, y, h2, y, 0.02));
        if (v.size() >= 5 && std::fabs(v[4] - v[3]) > 1e-6) {
          const double y2 = vert(4);
          page().items.push_back(line_item(h1, y2, h2, y2, 0.02));
        }
      } else {
        const double y1 = v.size() >= 5 && v[3] >= 0 ? vert(3) : top;
        const double y2 = v.size() >= 5 && v[4] >= 0 ? vert(4) : top + pitch;
        page().items.push_back(
            rect_item(OliItemKind::Fill, h1, y1, h2, y2, OliColour{0.88, 0.88, 0.88}));
      }
    }
  }

  // One output line of a paragraph, wrapped into the column; tabs jump to the stops.
  void paragraph_line(const OliParagraph& p, const OliTextLine& line, const StyleRow& s) {
    const double size = s.size * kPoint;
    const double pitch = s.pitch * (p.lineSpacing > 0.2 && p.lineSpacing < 5 ? p.lineSpacing : 1);
    const double width = column_width();
    // Split the runs into words that keep their style; a tab starts a new word. A word is
    // its pieces of one style each, views into the line's runs.
    std::vector<Piece>& pieces = pieces_;
    std::vector<Word>& words = words_;
    pieces.clear();
    words.clear();
    bool space = false;
    for (const OliRun& run : line.runs) {
      if (run.tab) {
        words.push_back({pieces.size(), 0, 0, true, false});
        space = false;
      }
      const std::string_view text = run.text;
      std::size_t i = 0;
      while (i < text.size()) {
        if (text[i] == ' ') {
          space = true;
          ++i;
          continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        if (words.empty() || space || (words.back().tab && words.back().count > 0))
          words.push_back({pieces.size(), 0, 0, false, false});
        if (space && !words.back().tab) words.back().space_before = true;
        pieces.push_back({text.substr(i, end - i), run.style});
        ++words.back().count;
        space = false;
        i = end;
      }
    }
    // As Oli_Runs_Width measures the pieces as runs, summed from the left.
    for (Word& w : words)
      for (std::size_t r = w.first; r < w.first + w.count; ++r)
        w.width += measure_.width_cp850(pieces[r].text, font_of(pieces[r].style, s.font),
                                        run_size(pieces[r].style, size));
    // The blank before a word is set in the word's style (a bold blank is wider).
    auto blank_before = [&](const Word& w) {
      const unsigned style = w.count == 0 ? 0u : pieces[w.first].style;
      return 0.0 + measure_.width_cp850(" ", font_of(style, s.font), run_size(style, size));
    };

    std::size_t k = 0;
    bool first = true;
    do {
      room(pitch);
      const double top = y_;
      double x = 0;
      OliPage& scratch = scratch_;
      scratch.items.clear();
      // The words between two tabs are set as one text, blanks included.
      std::vector<OliRun>& segment = segment_;
      segment.clear();
      double segment_x = 0;
      auto emit = [&] {
        Oli_Emit_Runs(segment, x0() + segment_x, top + 0.75 * pitch, size, s.font, 0, {}, &measure_,
                      &scratch);
        segment.clear();
      };
      bool placed = false;
      for (; k < words.size(); ++k) {
        const Word& w = words[k];
        double at = x;
        const bool blank_before_it = !w.tab && w.space_before && placed;
        if (w.tab)
          at = tab_stop(p, x);
        else if (blank_before_it)
          at = x + blank_before(w);
        if (placed && at + w.width > width + 1e-6) break;
        if (w.tab || !placed) {
          emit();
          segment_x = at;
        }
        for (std::size_t r = 0; r < w.count; ++r) {
          const Piece& piece = pieces[w.first + r];
          const bool blank = r == 0 && blank_before_it;
          if (!segment.empty() && segment.back().style == piece.style) {
            if (blank) segment.back().text += ' ';
          } else {
            segment.push_back({blank ? std::string(" ") : std::string(), piece.style, false});
          }
          segment.back().text += piece.text;
        }
        x = at + w.width;
        placed = true;
      }
      emit();
      if (first) objects(line, x0(), width, top, pitch);
      first = false;
      for (OliItem& it : scratch.items) page().items.push_back(std::move(it));
      advance(pitch);
    } while (k < words.size());
  }

  // A length of a format record: unit code 2 counts characters, the others centimetres.
  static double length(int unit, double value) {
    return std::clamp(unit == 2 ? value * kOliCharWidth : value, 0.0, kOliTextWidth);
  }

  void paragraph(const OliParagraph& p) {
    const StyleRow& s = style_row(p.style);
    y_ += p.spaceBefore;
    // The paragraph's own margins lie inside those of the page layout.
    const double left = left_, right = right_;
    left_ = std::min(kOliTextWidth, left_ + length(p.leftUnit, p.leftMargin));
    right_ = std::min(kOliTextWidth - left_, right_ + length(p.rightUnit, p.rightMargin));
    for (const OliTextLine& line : p.lines) paragraph_line(p, line, s);
    left_ = left;
    right_ = right;
    advance(p.spaceAfter);
  }

  // A line of table text in the character grid; a tab jumps to the next tab position.
  // A raised or lowered run is drawn at 70 % and so takes less than its cells: the word after
  // a blank starts again at its own cell, so that a head whose index is padded with blanks of
  // the index's size stays over its column, while the letters of one word (an index, the dot
  // of a product) keep together.
  void table_line(const OliTextLine& line, const std::vector<double>& tabs, double width) {
    room(kTablePitch);
    const double top = y_;
    objects(line, x0(), width, top, kTablePitch);
    double x = 0;
    double cells = 0;  // the grid position of the next character
    bool after_blank = false;
    for (const OliRun& run : line.runs) {
      if (run.tab) {
        double next = x + kOliCharWidth;
        for (double t : tabs)
          if (t * kOliCharWidth > x + 1e-6) {
            next = t * kOliCharWidth;
            break;
          }
        x = next;
        cells = x / kOliCharWidth;
        after_blank = true;
      }
      // A run in the line's own size that starts on its cell stays on the grid as one text.
      if (!(run.style & (kOliRaised | kOliLowered)) &&
          std::fabs(x - cells * kOliCharWidth) < 1e-2) {
        x += emit_runs(&run, &run + 1, x0() + x, top + 0.75 * kTablePitch, kTableSize,
                       kOliFontMono, 0, {}, &measure_, &page());
        cells += static_cast<double>(run.text.size());
        if (!run.text.empty()) after_blank = run.text.back() == ' ';
        continue;
      }
      for (std::size_t from = 0; from < run.text.size();) {
        std::size_t to = run.text.find_first_not_of(' ', run.text.find(' ', from));
        if (to == std::string::npos) to = run.text.size();
        if (after_blank && run.text[from] != ' ') x = std::max(x, cells * kOliCharWidth);
        const OliRun piece{run.text.substr(from, to - from), run.style, false};
        x += emit_runs(&piece, &piece + 1, x0() + x, top + 0.75 * kTablePitch, kTableSize,
                       kOliFontMono, 0, {}, &measure_, &page());
        cells += static_cast<double>(to - from);
        after_blank = run.text[to - 1] == ' ';
        from = to;
      }
    }
    advance(kTablePitch);
  }

  // A title line of a table, a text block or a figure, wrapped at the column's right edge
  // so that no text is lost (Oli_Wrap_Line). The lines after the first start under the
  // second word when the first is a short mark ("[8]", "1."), else under the first word.
  void title_line(const OliTextLine& line, double points, unsigned font) {
    const double size = points * kPoint, pitch = size * 1.45;
    double indent = 0;
    bool first = true;
    for (const OliPiece& piece : title_pieces(line, size, font, &indent)) {
      const double x = first ? 0.0 : indent;
      first = false;
      room(pitch);
      const double w = Oli_Emit_Runs(Oli_Slice_Line(line, piece.from, piece.to).runs, x0() + x,
                                     y_ + 0.75 * pitch, size, font, 0, {}, &measure_, &page());
      widest_ = std::max(widest_, left_ + x + w);
      advance(pitch);
    }
  }

  // The pieces a title line is wrapped into and the indent of the pieces after the first.
  std::vector<OliPiece> title_pieces(const OliTextLine& line, double size, unsigned font,
                                     double* indent_out) {
    const double width = column_width();
    std::string all;
    for (const OliRun& r : line.runs) all += r.text;
    const std::size_t lead = std::min(all.find_first_not_of(' '), all.size());
    const std::size_t mark_end = std::min(all.find(' ', lead), all.size());
    const std::size_t second = std::min(all.find_first_not_of(' ', mark_end), all.size());
    const std::size_t hang_to = mark_end - lead <= 4 && second < all.size() ? second : lead;
    const double hang =
        Oli_Runs_Width(Oli_Slice_Line(line, 0, hang_to).runs, size, font, &measure_);
    const double indent = hang < 0.5 * width ? hang : 0.0;
    *indent_out = indent;
    return Oli_Wrap_Line(line, width, indent, size, font, true, &measure_);
  }

  // The height the title lines of the three kinds take.
  double titles_height(const std::vector<OliTextLine> (&titles)[3]) {
    double h = 0, indent = 0;
    for (int k = 0; k < 3; ++k) {
      const double size = (k == 0 ? 11 : 9) * kPoint;
      const unsigned font = k == 2 ? 0 : kOliFontBold;
      for (const OliTextLine& l : titles[k])
        h += size * 1.45 * static_cast<double>(title_pieces(l, size, font, &indent).size());
    }
    return h;
  }

  // The characters of a table's widest line of the character grid.
  static std::size_t table_chars(const OliTable& t) {
    std::size_t chars = 0;
    for (const auto* lines : {&t.headings, &t.units, &t.body, &t.foot})
      for (const OliTextLine& l : *lines) chars = std::max(chars, Oli_Plain_Text(l).size());
    return chars;
  }

  bool fits_beside(const OliTable& t) const {
    return left_ + static_cast<double>(table_chars(t)) * kOliCharWidth <=
           kOliTextWidth - right_ + 1e-9;
  }

  // A table wider than the column is shown in bands of whole columns, each band starting
  // with the table's first column (the row names); the bands follow each other down the page.
  // Only for tables laid out in blanks on the character grid (no tab runs, no inline
  // objects), where the tab positions are the columns' starts.
  bool table_in_bands(const OliTable& t) {
    const std::size_t chars = table_chars(t);
    const double room_chars = column_width() / kOliCharWidth;
    if (t.tabs.empty() || static_cast<double>(chars) <= room_chars + 1e-9) return false;
    for (const auto* lines : {&t.headings, &t.units, &t.body, &t.foot})
      for (const OliTextLine& l : *lines) {
        if (!l.objects.empty()) return false;
        for (const OliRun& r : l.runs)
          if (r.tab) return false;
      }
    std::vector<std::size_t> starts;  // column starts after the first column, ascending
    for (double tab : t.tabs) {
      const double c = std::round(tab);
      if (c < 1 || std::fabs(c - tab) > 1e-6 || (!starts.empty() && c <= starts.back()))
        return false;
      starts.push_back(static_cast<std::size_t>(c));
    }
    starts.push_back(std::max(chars, starts.back() + 1));  // the end of the last column
    const std::size_t first = starts.front();
    if (static_cast<double>(first + starts[1] - starts[0]) > room_chars) return false;
    std::size_t k = 0;  // the band begins at column start k
    bool head = true;
    while (k + 1 < starts.size()) {
      std::size_t e = k + 1;
      while (e + 1 < starts.size() &&
             static_cast<double>(first + starts[e + 1] - starts[k]) <= room_chars + 1e-9)
        ++e;
      OliTable band;
      if (head)
        for (int i = 0; i < 3; ++i) band.titles[i] = t.titles[i];
      auto cut = [&](const std::vector<OliTextLine>& from, std::vector<OliTextLine>* to) {
        for (const OliTextLine& l : from) {
          OliTextLine line = Oli_Slice_Line(l, 0, first);
          for (OliRun& r : Oli_Slice_Line(l, starts[k], starts[e]).runs) line.runs.push_back(std::move(r));
          to->push_back(std::move(line));
        }
      };
      cut(t.headings, &band.headings);
      cut(t.units, &band.units);
      cut(t.body, &band.body);
      cut(t.foot, &band.foot);
      if (!head) advance(kTablePitch);
      table_block(band);
      head = false;
      k = e;
    }
    return true;
  }

  void table(const OliTable& t) {
    if (!table_in_bands(t)) table_block(t);
  }

  void table_block(const OliTable& t) {
    const std::size_t head = t.headings.size() + t.units.size();
    // The titles, the heading, the units and the first rows stay together; so do the last
    // row and the foot lines (a rule and the extremes of the columns).
    const double foot =
        t.foot.empty() ? 0.0 : 0.1 + kTablePitch * static_cast<double>(t.foot.size());
    const std::size_t first_rows = std::min<std::size_t>(t.body.size(), 2);
    room(titles_height(t.titles) +
         kTablePitch * static_cast<double>(head + first_rows) +
         (first_rows == t.body.size() ? foot : 0.0));
    table_start_ = {true, page_index(), page().items.size(), y_};
    last_row_.used = false;
    for (const OliTextLine& l : t.titles[0]) title_line(l, 11, kOliFontBold);
    for (const OliTextLine& l : t.titles[1]) title_line(l, 9, kOliFontBold);
    for (const OliTextLine& l : t.titles[2]) title_line(l, 9, 0);
    const double width =
        std::min(column_width(), static_cast<double>(table_chars(t)) * kOliCharWidth);
    widest_ = std::max(widest_, left_ + width);
    for (const OliTextLine& l : t.headings) table_line(l, t.tabs, width);
    for (const OliTextLine& l : t.units) table_line(l, t.tabs, width);
    int row_page = -1;  // the page of the row before
    for (std::size_t k = 0; k < t.body.size(); ++k) {
      const OliTextLine& l = t.body[k];
      if (!room(kTablePitch + (k + 1 == t.body.size() ? foot : 0.0)) && head > 0) {
        for (const OliTextLine& h : t.headings) table_line(h, t.tabs, width);
        for (const OliTextLine& h : t.units) table_line(h, t.tabs, width);
      }
      // A last row with a row above it on its page may go on alone.
      if (k + 1 == t.body.size() && k > 0 && row_page == page_index())
        last_row_ = {true, page_index(), page().items.size(), y_};
      table_line(l, t.tabs, width);
      row_page = page_index();
    }
    last_head_.assign(t.headings.begin(), t.headings.end());
    last_head_.insert(last_head_.end(), t.units.begin(), t.units.end());
    last_tabs_ = t.tabs;
    last_width_ = width;
    if (!t.foot.empty()) {
      room(foot);
      page().items.push_back(line_item(x0(), y_ + 0.05, x0() + width, y_ + 0.05, 0.02));
      advance(0.1);
      for (const OliTextLine& l : t.foot) table_line(l, t.tabs, width);
    }
  }

  // A text right below a table (the resultants under an earth-pressure table) that does not
  // fit on the page, a short one whole, a longer one with two lines: rather than open the
  // next page alone, it takes the table's last row along, under the table's head set again,
  // or the whole table when it began on this page and has no row to spare.
  void keep_with_table(const OliParagraph& p) {
    if (table_end_.page != page_index() || !table_start_.used) return;
    const StyleRow& s = style_row(p.style);
    const double pitch = s.pitch * (p.lineSpacing > 0.2 && p.lineSpacing < 5 ? p.lineSpacing : 1);
    const std::size_t lines = p.lines.size() <= 6 ? p.lines.size() : 2;
    if (lines == 0 || y_ + p.spaceBefore + pitch * static_cast<double>(lines) <= kOliPageBottom + 1e-9)
      return;
    const bool row = last_row_.used && last_row_.page == page_index();
    const TableMark cut = row ? last_row_ : table_start_;
    if (cut.page != page_index() || cut.y <= kOliPageTop + 1e-9) return;
    const double end = y_;
    last_row_.used = table_start_.used = false;
    break_page();
    if (row)
      for (const OliTextLine& h : last_head_) table_line(h, last_tabs_, last_width_);
    move_from_page_before(cut.page, cut.items, cut.y, y_ - cut.y);
    advance(end - cut.y);
    table_end_ = {true, page_index(), y_};
  }

  void figure(const OliFigure& f) {
    if (f.strip) return strip(f);
    double w = 0, h = 0;
    Oli_Figure_Size(f, &w, &h);
    double scale = 1;
    if (f.size != -1 && w > 0 && h > 0) scale = std::min(7.0 / w, 9.0 / h);
    if (w * scale > column_width()) scale = column_width() / w;
    const double page_height = kOliPageBottom - kOliPageTop;
    if (h * scale > page_height) scale = page_height / h;
    // The captions stay with the figure, unless together they are more than a page.
    double indent = 0, captions = 0;
    for (const OliTextLine& l : f.head)
      captions += 9 * kPoint * 1.45 *
                  static_cast<double>(title_pieces(l, 9 * kPoint, 0, &indent).size());
    for (const OliTextLine& l : f.captions)
      captions += 9 * kPoint * 1.45 *
                  static_cast<double>(title_pieces(l, 9 * kPoint, kOliFontBold, &indent).size());
    if (captions + h * scale <= page_height) room(captions + h * scale);
    for (const OliTextLine& l : f.head) title_line(l, 9, 0);
    for (const OliTextLine& l : f.captions) title_line(l, 9, kOliFontBold);
    room(h * scale);
    Oli_Layout_Figure(f, x0(), y_, scale, &measure_, &page());
    advance(h * scale);
  }

  // An XY plot: its title lines as a table's, then its entries' strips, a row of them at
  // a time, each row kept on one page.
  void xy_plot(const OliXYPlot& p) {
    // The title stays with the first row of strips.
    const double title = kPoint * 1.45 *
                         (11.0 * static_cast<double>(p.titles[0].size()) +
                          9.0 * static_cast<double>(p.titles[1].size() + p.titles[2].size()));
    room(title + Oli_XY_Strips_Height(p, 0, std::min(kOliXYStripsPerRow, p.entries.size()),
                                      column_width(), &measure_));
    for (const OliTextLine& l : p.titles[0]) title_line(l, 11, kOliFontBold);
    for (const OliTextLine& l : p.titles[1]) title_line(l, 9, kOliFontBold);
    for (const OliTextLine& l : p.titles[2]) title_line(l, 9, 0);
    for (std::size_t first = 0; first < p.entries.size(); first += kOliXYStripsPerRow) {
      const std::size_t count = std::min(kOliXYStripsPerRow, p.entries.size() - first);
      room(Oli_XY_Strips_Height(p, first, count, column_width(), &measure_));
      advance(Oli_Layout_XY_Strips(p, first, count, x0(), y_, column_width(), &measure_,
                                   &page()));
    }
    advance(0.3);
  }

  // A strip: its head (the title, then the text lines run together into paragraphs that a
  // blank line parts), its captions, then its rows reduced to the column's width.
  void strip(const OliFigure& f) {
    std::size_t k = 0;
    if (f.headTitle && !f.head.empty()) title_line(f.head[k++], 11, kOliFontBold);
    OliParagraph p;
    for (; k < f.head.size(); ++k) {
      const bool blank = Oli_Plain_Text(f.head[k]).find_first_not_of(' ') == std::string::npos;
      const bool joins = !blank && k > 0 && !p.lines.empty() && !p.lines.back().runs.empty();
      if (joins) {
        p.lines.back().runs.push_back(OliRun{" ", 0, false});
        for (const OliRun& r : f.head[k].runs) p.lines.back().runs.push_back(r);
      } else {
        p.lines.push_back(blank ? OliTextLine{} : f.head[k]);
      }
    }
    paragraph(p);
    for (const OliTextLine& l : f.captions) title_line(l, 9, kOliFontBold);
    // The rows' width: the widest row window, else the writers' strip of 2200 units.
    double units = 0;
    for (const OliStripRow& r : f.rows) units = std::max(units, r.window[1] - r.window[0]);
    const double scale = column_width() / (units > 0 ? units : 2200);
    const double page_height = kOliPageBottom - kOliPageTop;
    for (const OliStripRow& r : f.rows) {
      const double h = std::min(std::fabs(r.window[3] - r.window[2]) * scale, page_height);
      room(std::clamp(r.keep * scale, h, page_height));
      Oli_Layout_Strip_Row(r, x0(), y_, scale, &measure_, &page());
      advance(h);
    }
  }

  // The renderer's own note (a block cut off, an include refused) in a red frame, wrapped
  // within the column; a word wider than the column (a long path) is broken anywhere.
  void note(const std::string& text) {
    const double size = 8.5 * kPoint, first = 0.45, pitch = 0.36;
    const unsigned font = kOliFontItalic;
    const std::vector<std::string> lines =
        wrap_note(display(text), font, size, column_width() - 0.3);
    const double height = first + pitch * static_cast<double>(lines.size() - 1);
    room(height + 0.1);
    const OliColour red{0.75, 0, 0};
    double widest = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      OliItem it;
      it.kind = OliItemKind::Text;
      it.x = x0() + 0.15;
      it.y = y_ + 0.33 + pitch * static_cast<double>(k);
      it.size = size;
      it.font = font;
      it.text = lines[k];
      it.colour = red;
      widest = std::max(widest, measure_.width(it.text, font, size));
      page().items.push_back(std::move(it));
    }
    page().items.push_back(
        rect_item(OliItemKind::Stroke, x0(), y_ + 0.02, x0() + widest + 0.3, y_ + height, red));
    advance(height + 0.1);
  }

  // Greedy lines of at most `width` cm: blanks separate words; a word that alone is wider
  // is cut between characters (UTF-8 sequences stay whole). Never empty.
  std::vector<std::string> wrap_note(const std::string& utf8, unsigned font, double size,
                                     double width) {
    std::vector<std::string> lines(1);
    auto fits = [&](const std::string& t) { return measure_.width(t, font, size) <= width; };
    std::size_t i = 0;
    while (i < utf8.size()) {
      if (utf8[i] == ' ') {
        ++i;
        continue;
      }
      std::size_t end = utf8.find(' ', i);
      if (end == std::string::npos) end = utf8.size();
      std::string word = utf8.substr(i, end - i);
      i = end;
      std::string& line = lines.back();
      if (fits(line.empty() ? word : line + " " + word)) {
        line += (line.empty() ? "" : " ") + word;
        continue;
      }
      if (!line.empty()) lines.emplace_back();
      while (!fits(word)) {
        // The longest head of the word that fits, at least one character.
        std::size_t cut = 0;
        for (std::size_t k = 1; k <= word.size(); ++k) {
          if (k < word.size() && (static_cast<unsigned char>(word[k]) & 0xC0) == 0x80) continue;
          if (cut > 0 && !fits(word.substr(0, k))) break;
          cut = k;
        }
        lines.back() = word.substr(0, cut);
        lines.emplace_back();
        word.erase(0, cut);
      }
      lines.back() = word;
    }
    return lines;
  }

  void bookmark(int kind, const std::string& cp850) {
    if (kind == 17) {
      if (!open_bookmarks_.empty()) open_bookmarks_.pop_back();
      return;
    }
    unsigned style = 0;
    const std::string text = display(Oli_Plain_Text(Oli_Parse_Text_Line(cp850, &style)));
    if (text.find_first_not_of(' ') == std::string::npos) return;
    OliOutlineEntry e;
    e.parent = open_bookmarks_.empty() ? -1 : open_bookmarks_.back();
    e.text = text.substr(text.find_first_not_of(' '));
    e.page = page_index();
    e.y = y_;
    outline_.push_back(e);
    if (kind == 16) open_bookmarks_.push_back(static_cast<int>(outline_.size()) - 1);
  }

  // A relative move. The writers move up after every table block (0.4 cm after a table,
  // 0.85 cm after a single line, 0.3 lines more before the force lines of an earth-pressure
  // table): they take back the white space that the environment's viewer sets below such a
  // block. This layout sets the next line directly below the last row, so a move upwards
  // before the next content block ends at the table's bottom instead of in its rows.
  void move(double d) {
    double target = y_ + d;
    if (d < 0 && table_end_.used && table_end_.page == page_index())
      target = std::max(target, table_end_.y);
    y_ = std::max(kOliPageTop, target);
    if (y_ > kOliPageBottom) break_page();
  }

  void store(int slot) {
    slots_[slot] = {true, page_index(), y_};
    forget_extent();
  }

  void forget_extent() {
    lowest_ = y_;
    widest_ = 0;
  }

  void restore(int slot) {
    if (slots_[slot].used && slots_[slot].page == page_index()) y_ = slots_[slot].y;
  }

  void record(const OliBlock& b) {
    const std::vector<double>& n = b.numbers;
    auto num = [&](std::size_t k) { return k < n.size() ? n[k] : 0.0; };
    const std::string& w = b.what;
    if (w == "RESERVE")
      reserve(num(0));
    else if (w == "YPOS" && num(0) == 1)
      move(num(1));
    else if (w == "YPOS" && num(0) == 4)
      move(std::max(lowest_, y_) - y_ + num(1));
    else if (w == "STOREY" && num(0) >= 0 && num(0) < 10)
      store(static_cast<int>(num(0)));
    else if (w == "RESTOREY" && num(0) >= 0 && num(0) < 10)
      restore(static_cast<int>(num(0)));
    else if (w == "MARGINS" || w == "SETMARGINS")
      margins(num(1), num(2));
    else if (w == "PUSHMARGINS")
      kept_margins_.push_back({left_, right_});
    else if (w == "POPMARGINS")
      pop_margins();
    else if (w == "MARGINSCHAR")
      margins_in_characters(static_cast<int>(num(0)), num(1), num(3));
    else if (w == "RESETMAXMARGIN")
      forget_extent();
    else if (w == "BOOKMARK")
      bookmark(static_cast<int>(num(0)), b.text);
    else if (w == "NEWPAGE" && !page_empty())
      new_page();
    else if (w == "SETYPOS")
      older_position(static_cast<int>(num(0)), num(1));
  }

  void reserve(double height) {
    // Kept room after a heading (a chapter heading before its first section heading)
    // continues the chain: the page may break here, and the heading goes along.
    const bool chain = chains(false);
    if (!chain) keep_.active = false;
    room(height);
    if (!chain) start_keep();
    keep_.caption = chain && keep_.caption;
    keep_.reserved = true;
  }

  void margins(double l, double r) {
    // A left margin at the full text width is how the writers set the "!!" of a check
    // into the right page margin.
    left_ = std::clamp(l, 0.0, kOliTextWidth);
    right_ = std::clamp(r, 0.0, kOliTextWidth - left_);
  }

  // Mode 1 from the text edge, mode 0x80001 beside the widest table since the stored position.
  void margins_in_characters(int mode, double left, double right) {
    if (mode == 1) margins(left * kOliCharWidth, right * kOliCharWidth);
    if (mode != 0x80001) return;
    beside_ = {true, left_};
    margins(widest_ + left * kOliCharWidth, right * kOliCharWidth);
  }

  void pop_margins() {
    if (kept_margins_.empty()) {
      left_ = right_ = 0;
      return;
    }
    std::tie(left_, right_) = kept_margins_.back();
    kept_margins_.pop_back();
  }

  // The older position block: 768 keeps the position before a figure, 1024 returns to it
  // beside the figure, 256 moves, 4 continues below the lowest content.
  void older_position(int mode, double value) {
    if (mode == 768)
      store(10);
    else if (mode == 1024)
      restore(10);
    else if (mode == 256)
      move(value);
    else if (mode == 4)
      move(std::max(lowest_, y_) - y_ + value);
  }
};

}  // namespace

struct OliLayoutStream::Impl {
  Layout layout;
};

OliLayoutStream::OliLayoutStream(const std::string& title, PageSink sink)
    : impl_(new Impl{Layout(title, std::move(sink))}) {}

OliLayoutStream::~OliLayoutStream() { delete impl_; }

bool OliLayoutStream::block(const OliBlock& b) {
  impl_->layout.block(b);
  return !impl_->layout.stopped();
}

std::vector<OliOutlineEntry> OliLayoutStream::finish() { return impl_->layout.finish(); }

std::size_t OliLayoutStream::max_held_pages() const { return impl_->layout.max_held(); }

OliPages Oli_Layout_Document(const OliDocument& doc, const std::string& title) {
  OliPages out;
  OliLayoutStream layout(title, [&out](OliPage&& page) {
    out.pages.push_back(std::move(page));
    return true;
  });
  for (const OliBlock& b : doc.blocks) {
    if (Oli_Stop_Requested()) break;  // the caller finds the stop and writes nothing
    layout.block(b);
  }
  out.outline = layout.finish();
  return out;
}

namespace {

void release_at_exit() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

// The advance of a text is the sum of its glyphs' advances, added from the left: with the
// hinting of metrics off, Cairo measures a text exactly so (no kerning), so the advances of
// single characters, measured once per font, give every later width without asking Cairo
// again, to the last bit. Texts that are not valid UTF-8 are measured by Cairo as before.
struct OliMeasure::Impl {
  cairo_surface_t* surface;
  cairo_t* cr;
  cairo_font_face_t* faces[8] = {};  // by font bits, made when first asked for
  std::vector<double> ascii[8];      // advances at 100 units of the characters below 128
  std::unordered_map<std::uint64_t, double> other;  // font << 32 | code point
  std::vector<double> glyphs[8];  // advances at 100 units of the display glyphs of the bytes

  // The advance of the display glyph of a code page 850 byte other than 0: the advance of
  // its code point, as advance() gives it for the converted text.
  double glyph(unsigned font, unsigned char byte) {
    double* table = glyph_table(font);
    if (table[byte] < 0) {
      std::string utf8;
      Append_Utf8(utf8, Cp850_Display_Glyph(byte));
      table[byte] = advance(font, static_cast<std::uint32_t>(Cp850_Display_Glyph(byte)),
                            utf8.data(), utf8.size());
    }
    return table[byte];
  }
  // The font's 256 advances, -1 where not measured yet; made once, never moved after.
  double* glyph_table(unsigned font) {
    std::vector<double>& table = glyphs[font & 7];
    if (table.empty()) table.assign(256, -1);
    return table.data();
  }

  void select(unsigned font) {
    font &= 7;
    if (!faces[font])
      faces[font] = cairo_toy_font_face_create(
          (font & kOliFontMono) ? "DejaVu Sans Mono" : "DejaVu Sans",
          (font & kOliFontItalic) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
          (font & kOliFontBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_face(cr, faces[font]);
    // Measured at 100 units to stay clear of any rounding of small sizes.
    cairo_set_font_size(cr, 100);
  }
  double measure(const char* utf8, unsigned font) {
    select(font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8, &e);
    return e.x_advance;
  }
  double advance(unsigned font, std::uint32_t code, const char* utf8, std::size_t length) {
    if (code < 128) {
      std::vector<double>& table = ascii[font & 7];
      if (table.empty()) table.assign(128, -1);
      if (table[code] < 0) table[code] = measure(std::string(utf8, length).c_str(), font);
      return table[code];
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(font & 7) << 32) | code;
    const auto found = other.find(key);
    if (found != other.end()) return found->second;
    const double a = measure(std::string(utf8, length).c_str(), font);
    other.emplace(key, a);
    return a;
  }
};

namespace {

// The code point of the UTF-8 sequence at `s` and its length; 0 when it is not valid (or
// is a NUL, which ends a text for Cairo).
std::size_t decode_utf8(const std::string& s, std::size_t at, std::uint32_t* code) {
  const unsigned char c = static_cast<unsigned char>(s[at]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || c == 0 || at + n > s.size()) return 0;
  std::uint32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[at + k]);
    if ((d & 0xC0) != 0x80) return 0;
    v = (v << 6) | (d & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not valid for Cairo either.
  static const std::uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (v < kLeast[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  *code = v;
  return n;
}

}  // namespace

OliMeasure::OliMeasure() : impl_(new Impl) {
  static const bool released = std::atexit(release_at_exit) == 0;
  (void)released;
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  impl_->cr = cairo_create(impl_->surface);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(impl_->cr, options);
  cairo_font_options_destroy(options);
}

OliMeasure::~OliMeasure() {
  cairo_destroy(impl_->cr);
  for (cairo_font_face_t* face : impl_->faces)
    if (face) cairo_font_face_destroy(face);
  cairo_surface_destroy(impl_->surface);
  delete impl_;
}

double OliMeasure::width(const std::string& utf8, unsigned font, double size) {
  double sum = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    std::uint32_t code = 0;
    const std::size_t n = decode_utf8(utf8, at, &code);
    if (n == 0) return impl_->measure(utf8.c_str(), font) * size / 100;
    sum += impl_->advance(font, code, utf8.data() + at, n);
    at += n;
  }
  return sum * size / 100;
}

double OliMeasure::width_cp850(std::string_view cp850, unsigned font, double size) {
  const double* table = impl_->glyph_table(font);
  double sum = 0;
  for (const char c : cp850) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // A NUL ends the text for the graphics library: measured as the converted text is.
    if (byte == 0) return width(display(std::string(cp850)), font, size);
    const double a = table[byte];
    sum += a >= 0 ? a : impl_->glyph(font, byte);
  }
  return sum * size / 100;
}


double Oli_Runs_Width(const std::vector<OliRun>& runs, double size, unsigned font, OliMeasure* m) {
  double w = 0;
  for (const OliRun& r : runs)
    w += m->width_cp850(r.text, font_of(r.style, font), run_size(r.style, size));
  return w;
}

OliTextLine Oli_Slice_Line(const OliTextLine& line, std::size_t from, std::size_t to) {
  OliTextLine out;
  std::size_t at = 0;
  for (const OliRun& run : line.runs) {
    const std::size_t end = at + run.text.size();
    const std::size_t a = std::max(at, from), b = std::min(end, to);
    if (a < b) out.runs.push_back(OliRun{run.text.substr(a - at, b - a), run.style, false});
    at = end;
  }
  return out;
}

std::vector<OliPiece> Oli_Wrap_Line(const OliTextLine& line, double width, double indent,
                                    double size, unsigned font, bool break_words,
                                    OliMeasure* m) {
  std::string all;
  for (const OliRun& r : line.runs) all += r.text;
  auto fits = [&](std::size_t a, std::size_t b, double room) {
    return Oli_Runs_Width(Oli_Slice_Line(line, a, b).runs, size, font, m) <= room + 1e-6;
  };
  std::vector<OliPiece> pieces;
  std::size_t start = 0;
  do {
    const double room = pieces.empty() ? width : width - indent;
    std::size_t end = all.size();
    if (!fits(start, end, room)) {
      // The last blank before which the piece still fits, else the word alone (broken
      // between characters when asked).
      std::size_t blank = 0;
      for (std::size_t k = start + 1; k < all.size(); ++k) {
        if (all[k] != ' ' || all[k - 1] == ' ') continue;
        if (!fits(start, k, room)) {
          if (blank == 0 && !break_words) blank = k;
          break;
        }
        blank = k;
      }
      end = blank;
      if (blank == 0) {
        end = start + 1;
        while (end < all.size() && (!break_words || fits(start, end + 1, room))) ++end;
      }
    }
    pieces.push_back({start, end});
    start = std::min(all.find_first_not_of(' ', end), all.size());
  } while (start < all.size());
  return pieces;
}

namespace {

// The runs [first, last) of Oli_Emit_Runs (their tab marks are not looked at).
double emit_runs(const OliRun* first, const OliRun* last, double x, double y, double size,
                 unsigned font, double angle, const OliColour& colour, OliMeasure* m,
                 OliPage* page) {
  const double a = angle * M_PI / 180;
  const double ux = std::cos(a), uy = -std::sin(a);  // along the baseline on the page
  const double nx = std::sin(a), ny = std::cos(a);   // downwards, across the baseline
  double advance = 0;
  for (const OliRun* run = first; run != last; ++run) {
    const OliRun& r = *run;
    if (r.text.empty()) continue;
    const double item_size = run_size(r.style, size);
    const unsigned item_font = font_of(r.style, font);
    // Raised and lowered runs (70 % of the size) stay within the ascent and descent of the
    // line's own font, so that an index never reaches into the line above or below.
    const double shift = (r.style & kOliRaised)    ? -0.28 * size
                         : (r.style & kOliLowered) ? 0.07 * size
                                                   : 0;
    const double item_x = x + ux * advance + nx * shift;
    const double item_y = y + uy * advance + ny * shift;
    const double w = m->width_cp850(r.text, item_font, item_size);
    if (r.style & kOliUnderline) {
      const double d = 0.12 * size;
      OliItem u = line_item(item_x + nx * d, item_y + ny * d, item_x + nx * d + ux * w,
                            item_y + ny * d + uy * w, 0.015);
      u.colour = colour;
      page->items.push_back(std::move(u));
    }
    // Made in place, after its underline.
    OliItem& it = page->items.emplace_back();
    it.kind = OliItemKind::Text;
    it.size = item_size;
    it.font = item_font | ((r.style & (kOliRaised | kOliLowered)) ? kOliFontScript : 0u);
    it.text = display(r.text);
    it.angle = angle;
    it.colour = colour;
    it.x = item_x;
    it.y = item_y;
    advance += w;
  }
  return advance;
}

}  // namespace

double Oli_Emit_Runs(const std::vector<OliRun>& runs, double x, double y, double size,
                     unsigned font, double angle, const OliColour& colour, OliMeasure* m,
                     OliPage* page) {
  return emit_runs(runs.data(), runs.data() + runs.size(), x, y, size, font, angle, colour, m,
                   page);
}
