// Print-list renderer: the reader of XY plots ("#SHOWXYPLOT").
//
// The block, as the result writer puts it (each record on a line of its own; the block has
// no end line and ends before the next keyword line):
//   title        three line counts, then the lines of title blocks 0, 1 and 2 ("0 0 0": none)
//   header       four numbers, not used
//   pieces       the count n, the smallest start and the largest end station, then n lines
//                "start-label start end-label end"
//   curve head   "0 0" (no curves) or "0x<plot flags> <entries>"
//   per entry    a title, "0x<style> <curves>", "lo hi", then per curve a title, "0x<flags>"
//                and n lines "value-at-start value-at-end"
// A group entry counts its null curves too, which the writer leaves out: its curves end
// where the next title is followed by a style line of two words instead of a flag word,
// and the last entry's where the next keyword line begins.
// Counts are bounded. A block that breaks off keeps its complete curves, is marked as cut
// and is followed by the note; reading goes on at the next keyword line.
//
// Owns no module state.
#include <cmath>

#include "platform/oliview/reader_internal.h"

namespace oliview_detail {

namespace {

constexpr int kMaxTitleLines = 500;
constexpr int kMaxPieces = 100000;
constexpr int kMaxEntries = 1000;
constexpr int kMaxCurves = 1000;
constexpr char kWhat[] = "XY-Diagramm";

bool count_of(double v, int limit, int* n) {
  if (v < 0 || v > limit || v != std::floor(v)) return false;
  *n = static_cast<int>(v);
  return true;
}

// Three line counts and the lines of the three title blocks.
bool read_title(Reader* r, std::vector<OliTextLine> (&titles)[3]) {
  std::vector<double> v;
  int n[3] = {0, 0, 0};
  if (!r->numbers_line(3, &v)) return false;
  for (int k = 0; k < 3; ++k)
    if (!count_of(v[k], kMaxTitleLines, &n[k])) return false;
  for (int k = 0; k < 3; ++k)
    if (!r->text_lines(static_cast<std::size_t>(n[k]), &titles[k])) return false;
  return true;
}

// A line of a flag word, followed by a count when `count` is given.
bool read_word(Reader* r, unsigned long* word, int limit, int* count) {
  if (r->at_ >= r->lines_.size()) return false;
  const std::vector<std::string_view> t = Line_Tokens(r->lines_[r->at_]);
  if (t.size() != (count ? 2u : 1u) || t[0][0] == '#' || !To_Flag_Word(t[0], word)) return false;
  int n = 0;
  if (count && (!To_Int(t[1], &n) || n < 0 || n > limit)) return false;
  if (count) *count = n;
  ++r->at_;
  return true;
}

// One curve: its title, its flag word and two values per piece.
bool read_curve(Reader* r, std::size_t pieces, OliXYCurve* c) {
  if (!read_title(r, c->titles) || !read_word(r, &c->flags, 0, nullptr)) return false;
  std::vector<double> v;
  for (std::size_t k = 0; k < pieces; ++k) {
    if (!r->numbers_line(2, &v)) return false;
    c->values.insert(c->values.end(), v.begin(), v.end());
  }
  return true;
}

// Whether a curve starts here: a title followed by a line of one flag word.
bool curve_follows(Reader* r) {
  const std::size_t at = r->at_;
  std::vector<OliTextLine> titles[3];
  unsigned long word = 0;
  const bool curve = read_title(r, titles) && read_word(r, &word, 0, nullptr);
  r->at_ = at;
  return curve;
}

bool read_entry(Reader* r, std::size_t pieces, OliXYEntry* e) {
  int curves = 0;
  std::vector<double> v;
  if (!read_title(r, e->titles) || !read_word(r, &e->style, kMaxCurves, &curves) ||
      !r->numbers_line(2, &v))
    return false;
  e->lo = v[0];
  e->hi = v[1];
  for (int k = 0; k < curves; ++k) {
    if (k > 0 && !curve_follows(r)) break;
    OliXYCurve c;
    if (!read_curve(r, pieces, &c)) return false;
    e->curves.push_back(std::move(c));
  }
  return true;
}

}  // namespace

void Read_XY_Plot(Reader* r) {
  OliBlock b;
  b.kind = OliBlockKind::XYPlot;
  OliXYPlot& p = b.plot;
  std::vector<double> v;
  int pieces = 0;
  if (!read_title(r, p.titles) || !r->numbers_line(4, &v) || !r->numbers_line(3, &v) ||
      !count_of(v[0], kMaxPieces, &pieces))
    return r->cut(&b, kWhat);
  p.start = v[1];
  p.end = v[2];
  for (int k = 0; k < pieces; ++k) {
    if (!r->numbers_line(4, &v)) return r->cut(&b, kWhat);
    p.stations.push_back(v[1]);
    p.stations.push_back(v[3]);
  }
  int entries = 0;
  if (!read_word(r, &p.flags, kMaxEntries, &entries)) return r->cut(&b, kWhat);
  for (int k = 0; k < entries; ++k) {
    OliXYEntry e;
    const bool whole = read_entry(r, static_cast<std::size_t>(pieces), &e);
    if (whole || !e.curves.empty()) p.entries.push_back(std::move(e));
    if (!whole) return r->cut(&b, kWhat);
  }
  // The block ends at the next keyword line: anything else left over is a curve that broke
  // off in its title.
  while (r->at_ < r->lines_.size() && Line_Tokens(r->lines_[r->at_]).empty()) ++r->at_;
  if (r->at_ < r->lines_.size() && r->lines_[r->at_][0] != '#') return r->cut(&b, kWhat);
  r->emit(std::move(b));
}

}  // namespace oliview_detail
