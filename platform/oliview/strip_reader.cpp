// Print-list renderer: the reader of strip figures ("#STRIPEGRAFIC").
//
// A strip opens with a line of three numbers (the first is 1 when the head's first text line
// is its title; the stage lists write "0 0 4" after taking the title out) and the text lines
// of its head, up to the first line of three numbers. Two forms follow:
// - rows: one group of caption flags with its texts, the line "-2", then rows up to the next
//   keyword line or the end of the file. A row is a line of two numbers (its height and the
//   height that must fit on the page with it) or of four (its window x1 x2 y1 y2), then its
//   figure commands, then "0". The load-structure chapter draws its tree this way.
// - a figure: the two caption groups, the size line, the window and the commands of an
//   ordinary figure (figure_reader.cpp).
// A row that breaks off, or a row line that is neither form, cuts the strip: the rows read
// so far are kept and the note follows; reading goes on at the next keyword line.
//
// Owns no module state.
#include "platform/oliview/reader_internal.h"

namespace oliview_detail {

namespace {

// The numbers of a line; false when a token is no number.
bool numbers_of(std::string_view line, std::vector<double>* out) {
  out->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    double v = 0;
    if (i > start && !To_Number(line.substr(start, i - start), &v)) return false;
    if (i > start) out->push_back(v);
  }
  return true;
}

bool is_keyword(const Reader* r, std::size_t at) {
  return at >= r->lines_.size() || (!r->lines_[at].empty() && r->lines_[at][0] == '#');
}

// The rows form: after the first caption group (flags at `at`) stands the line "-2".
bool rows_follow(const Reader* r) {
  std::vector<double> v;
  if (is_keyword(r, r->at_) || !numbers_of(r->lines_[r->at_], &v) || v.size() != 3) return false;
  std::size_t at = r->at_ + 1;
  for (double flag : v) at += flag != 0 ? 1 : 0;
  return !is_keyword(r, at) && numbers_of(r->lines_[at], &v) && v.size() == 1 && v[0] == -2;
}

// Reads the rows; false when the strip breaks off.
bool read_rows(Reader* r, OliFigure* f) {
  std::vector<double> v;
  for (;;) {
    while (!is_keyword(r, r->at_) && numbers_of(r->lines_[r->at_], &v) && v.empty()) ++r->at_;
    if (is_keyword(r, r->at_)) return true;
    if (!numbers_of(r->lines_[r->at_], &v) || (v.size() != 2 && v.size() != 4)) {
      while (!is_keyword(r, r->at_)) ++r->at_;
      return false;
    }
    ++r->at_;
    OliStripRow row;
    if (v.size() == 2) {
      row.window[3] = v[0];
      row.keep = v[1];
    } else {
      for (int k = 0; k < 4; ++k) row.window[k] = v[k];
      row.keep = v[3] - v[2];
    }
    const bool whole = Read_Figure_Commands(r, &row.commands);
    f->rows.push_back(std::move(row));
    if (!whole) return false;
  }
}

}  // namespace

void Read_Strip(Reader* r) {
  OliBlock b;
  b.kind = OliBlockKind::Figure;
  OliFigure& f = b.figure;
  std::vector<double> v;
  if (!r->numbers_line(3, &v)) return r->cut(&b, "Grafik");
  f.headTitle = v[0] != 0;
  while (!is_keyword(r, r->at_)) {
    const std::string_view line = r->lines_[r->at_];
    if (numbers_of(line, &v) && v.size() == 3) break;
    unsigned style = 0;
    f.head.push_back(Oli_Parse_Text_Line(line.empty() ? line : line.substr(1), &style));
    ++r->at_;
  }
  if (!rows_follow(r)) return Read_Figure(r, std::move(f));
  f.strip = true;
  f.size = -2;
  r->numbers_line(3, &v);
  int count = 0;
  for (double flag : v) count += flag != 0 ? 1 : 0;
  if (!r->text_lines(static_cast<std::size_t>(count), &f.captions)) return r->cut(&b, "Grafik");
  ++r->at_;  // "-2"
  if (!read_rows(r, &f)) return r->cut(&b, "Grafik");
  r->emit(std::move(b));
}

}  // namespace oliview_detail
