// Print-list renderer: the reader of the block structure.
//
// Walks the lines of a print list and turns each keyword block into a block of the
// document model (document.h). Header numbers are read as tokens, so a header that another
// writer spread over lines, or wrote with or without leading blanks, reads the same. Counts
// taken from the file are bounded. A block that ends before its end line keeps what was
// read, is marked as cut and is followed by a note; reading goes on at the next keyword
// line. Figures are read by figure_reader.cpp, strips by strip_reader.cpp, XY plots by
// xy_plot_reader.cpp, includes are resolved by include.cpp.
//
// Owns no module state; one Reader object per file read.
#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/oliview/reader_internal.h"
#include "platform/oliview/stop.h"
#include "platform/text/cp850.h"

namespace oliview_detail {

namespace {

constexpr int kMaxTitleLines = 500;
constexpr int kMaxTabs = 500;
constexpr int kMaxHeadLines = 10;

bool is_keyword(std::string_view line) { return !line.empty() && line[0] == '#'; }

std::string_view text_of(std::string_view line) {
  return (!line.empty() && line[0] == ' ') ? line.substr(1) : line;
}

// The plain decimal form with more digits than Scan_Short_Decimal takes: leading zeros do not
// count, and up to 15 significant digits and 22 decimals the one division still rounds
// correctly. False for every other form and for more digits, which go the general way.
bool plain_decimal(const char* p, const char* last, double* value) {
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int significant = 0, decimals = 0;
  bool any = false, point = false;
  for (; p < last; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      any = true;
      if (point) ++decimals;
      if (digits == 0 && c == '0') continue;  // leading zeros are not significant
      if (++significant > 15) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!any || decimals > 22) return false;
  const double v = static_cast<double>(digits) / kExactPowersOfTen[decimals];
  *value = negative ? -v : v;
  return true;
}

}  // namespace

// Numbers beyond 1e9 are not lengths or counts of any list; refusing them keeps every later
// conversion to int defined.
// The plain decimal form the writers use is read without a copy and rounds as strtod does;
// any other form strtod takes (a sign '+', hexadecimal) goes through strtod.
bool To_Number(std::string_view token, double* value) {
  const char* first = token.data();
  const char* last = first + token.size();
  const char* end = Scan_Short_Decimal(first, last, value);
  if ((!end || end != last) && !plain_decimal(first, last, value)) {
    const std::from_chars_result r = std::from_chars(first, last, *value);
    if (r.ec != std::errc() || r.ptr != last) {
      const std::string s(token);
      char* stop = nullptr;
      *value = std::strtod(s.c_str(), &stop);
      if (stop == s.c_str() || *stop != '\0') return false;
    }
  }
  return std::isfinite(*value) && std::fabs(*value) <= 1e9;
}

bool To_Int(std::string_view token, int* value) {
  double d = 0;
  if (!To_Number(token, &d) || d < -1e9 || d > 1e9) return false;
  *value = static_cast<int>(d);
  return *value == d;
}

// Blank-separated tokens of a line.
std::vector<std::string_view> Line_Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool To_Flag_Word(std::string_view token, unsigned long* value) {
  const std::string s(token);
  char* end = nullptr;
  *value = std::strtoul(s.c_str(), &end, 0);
  return end != s.c_str() && *end == '\0';
}

namespace {

// The line from *start to its end at `end` (a CR before that dropped); the next line starts
// after it.
[[gnu::always_inline]] inline void push_line(std::vector<std::string_view>* lines, const char* text,
                                             std::size_t* start, std::size_t end) {
  const std::size_t length = end - *start;
  lines->emplace_back(text + *start, length - (length > 0 && text[end - 1] == '\r' ? 1 : 0));
  *start = end + 1;
}

}  // namespace

std::vector<std::string_view> Split_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  // About as many lines as the lists have (their lines average some 25 bytes): the store
  // grows seldom, without a pass of its own to count them.
  lines.reserve(text.size() / 20 + 16);
  const char* const first = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;

  std::size_t at = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the line ends among them from one comparison.
  const __m128i newline = _mm_set1_epi8('\n');
  for (; at + 16 <= size; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + at));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, newline)));
    while (mask) {
      push_line(&lines, first, &start, at + static_cast<std::size_t>(std::countr_zero(mask)));
      mask &= mask - 1;
    }
  }
#endif
  for (; at < size; ++at)
    if (first[at] == '\n') push_line(&lines, first, &start, at);
  if (start < size) push_line(&lines, first, &start, size);
  return lines;
}

Reader::Reader(std::string_view text, std::string directory, const OliReadOptions& options,
               std::vector<std::string>* chain, BlockOut* out)
    : lines_(Split_Lines(text)),
      directory_(std::move(directory)),
      options_(options),
      chain_(chain),
      out_(out) {}

void Reader::emit(OliBlock&& block) {
  if (!out_->stopped && !(*out_->sink)(std::move(block))) out_->stopped = true;
}

void Reader::note(const std::string& text) {
  OliBlock b;
  b.kind = OliBlockKind::Note;
  b.text = text;
  emit(std::move(b));
}

void Reader::cut(OliBlock* block, const char* what) {
  block->cut = true;
  emit(std::move(*block));
  note(std::string(what) + " unvollständig: die Druckliste ist hier beschädigt."_cp);
}

bool Reader::numbers_line(std::size_t count, std::vector<double>* out) {
  out->clear();
  while (out->size() < count) {
    if (at_ >= lines_.size() || is_keyword(lines_[at_])) return false;
    const std::string_view line = lines_[at_];
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      if (i == start) break;
      double v = 0;
      if (!To_Number(line.substr(start, i - start), &v)) return false;
      if (out->size() < count) out->push_back(v);
    }
    ++at_;
  }
  return true;
}

bool Reader::text_lines(std::size_t count, std::vector<OliTextLine>* out) {
  for (std::size_t k = 0; k < count; ++k) {
    if (at_ >= lines_.size() || is_keyword(lines_[at_])) return false;
    unsigned style = 0;
    out->push_back(Oli_Parse_Text_Line(text_of(lines_[at_++]), &style));
  }
  return true;
}

void Reader::run() {
  while (at_ < lines_.size() && !out_->stopped) {
    const std::string_view line = lines_[at_++];
    if (!is_keyword(line)) continue;
    if (Oli_Stop_Requested()) return;  // the caller finds the stop and writes nothing
    // The keyword is the line's first token (a keyword line starts with it).
    const std::string_view key = line.substr(0, line.find_first_of(" \t"));
    if (key == "#SHOWPARA")
      read_paragraphs();
    else if (key == "#SHOWTABLE")
      read_table();
    else if (key == "#SHOWTEXT")
      read_text();
    else if (key == "#SHOWGRAFIC")
      Read_Figure(this, OliFigure{});
    else if (key == "#STRIPEGRAFIC")
      Read_Strip(this);
    else if (key == "#SHOWXYPLOT")
      Read_XY_Plot(this);
    else if (key == "#CONTENTS")
      read_contents();
    else if (key == "#INCLUDE")
      read_include();
    else if (key == "#LIBMASK")
      read_simple("LIBMASK");
    else if (key == "#SETFLAGS")
      read_simple("FLAGS");
    else if (key == "#SETYPOS")
      read_simple("SETYPOS");
    else if (key == "#SETMARGINS")
      read_simple("SETMARGINS");
    else if (key == "#NEWPAGE")
      layout("NEWPAGE", {}, "");
    else if (key.substr(0, 8) == "#LAYOUT_")
      read_layout_record(line);
  }
}

void Reader::layout(const std::string& what, std::vector<double> numbers, const std::string& text) {
  OliBlock b;
  b.kind = OliBlockKind::Layout;
  b.what = what;
  b.numbers = std::move(numbers);
  b.text = text;
  emit(std::move(b));
}

// A one-line record of the graphics library: "#LAYOUT_<WHAT> numbers [«text»]".
void Reader::read_layout_record(std::string_view line) {
  std::string text;
  const std::size_t open = line.find('\xAE');
  if (open != std::string_view::npos) {
    const std::size_t close = line.find('\xAF', open + 1);
    text = std::string(line.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    line = line.substr(0, open);
  }
  const std::vector<std::string_view> t = Line_Tokens(line);
  std::vector<double> numbers;
  for (std::size_t k = 1; k < t.size(); ++k) {
    double v = 0;
    if (To_Number(t[k], &v)) numbers.push_back(v);
  }
  layout(std::string(t[0].substr(8)), std::move(numbers), text);
}

// The older blocks whose value stands on the next non-empty line.
void Reader::read_simple(const std::string& what) {
  while (at_ < lines_.size() && Line_Tokens(lines_[at_]).empty()) ++at_;
  if (at_ >= lines_.size() || is_keyword(lines_[at_])) return;
  const std::string_view line = lines_[at_++];
  if (what == "LIBMASK") {
    layout(what, {}, std::string(text_of(line)));
    return;
  }
  std::vector<double> numbers;
  for (std::string_view t : Line_Tokens(line)) {
    double v = 0;
    if (To_Number(t, &v)) numbers.push_back(v);
  }
  layout(what, std::move(numbers), "");
}

void Reader::read_contents() {
  if (at_ >= lines_.size() || is_keyword(lines_[at_])) return;
  OliBlock b;
  b.kind = OliBlockKind::Contents;
  unsigned style = 0;
  b.text = Oli_Plain_Text(Oli_Parse_Text_Line(text_of(lines_[at_++]), &style));
  emit(std::move(b));
}

// One format record of a paragraph; false when it cannot be read.
bool Reader::format_record(OliParagraph* p) {
  if (at_ >= lines_.size()) return false;
  std::vector<std::string_view> t = Line_Tokens(lines_[at_++]);
  unsigned long flags = 0;
  if (t.size() != 1 || !To_Flag_Word(t[0], &flags)) return false;
  // Writer lines of unknown length cannot be skipped.
  if (flags & 0x3) return false;
  std::vector<double> v;
  if (!numbers_line(1, &v)) return false;
  p->style = static_cast<int>(v[0]);
  if (flags & 0x10) {
    if (!numbers_line(2, &v)) return false;
    p->spaceBefore = v[1];
  }
  if (flags & 0x20) {
    if (!numbers_line(4, &v)) return false;
    p->leftUnit = static_cast<int>(v[0]);
    p->leftMargin = v[1];
    p->rightUnit = static_cast<int>(v[2]);
    p->rightMargin = v[3];
  }
  if (flags & 0x40) {
    if (at_ >= lines_.size()) return false;
    t = Line_Tokens(lines_[at_++]);
    unsigned long kind = 0;
    if (t.empty() || !To_Flag_Word(t[0], &kind)) return false;
    if (kind == 2) {
      if (!numbers_line(2, &v)) return false;
      p->tabIntervalUnit = static_cast<int>(v[0]);
      p->tabInterval = v[1];
    } else {
      int count = 0;
      if (t.size() < 2 || !To_Int(t[1], &count) || count < 0 || count > 100) return false;
      for (int k = 0; k < count; ++k) {
        if (!numbers_line(2, &v)) return false;
        p->tabs.push_back({static_cast<int>(v[0]), v[1]});
      }
    }
  }
  if (flags & 0x400) {
    if (!numbers_line(1, &v)) return false;
    p->lineSpacing = v[0];
  }
  if ((flags & 0x800) && !numbers_line(2, &v)) return false;
  if ((flags & 0x200) && !numbers_line(2, &v)) return false;
  return numbers_line(1, &v) && v[0] == -1;
}

void Reader::read_paragraphs() {
  for (;;) {
    OliBlock b;
    b.kind = OliBlockKind::Paragraph;
    if (!format_record(&b.paragraph)) return cut(&b, "Absatz");
    unsigned style = 0;
    while (at_ < lines_.size() && !is_keyword(lines_[at_]))
      b.paragraph.lines.push_back(Oli_Parse_Text_Line(text_of(lines_[at_++]), &style));
    if (at_ >= lines_.size() || lines_[at_] != "#END_OF_TEXT") return cut(&b, "Absatz");
    ++at_;
    std::vector<std::string_view> t;
    unsigned long flags = 0;
    if (at_ >= lines_.size() || (t = Line_Tokens(lines_[at_++])).size() != 1 || !To_Flag_Word(t[0], &flags))
      return cut(&b, "Absatz");
    std::vector<double> v;
    if (flags & 0x1000) {
      if (!numbers_line(2, &v)) return cut(&b, "Absatz");
      b.paragraph.spaceAfter = v[1];
    }
    emit(std::move(b));
    if (!(flags & 0x4)) {
      if (!numbers_line(1, &v) || v[0] != -1)
        note("Absatz unvollständig: die Druckliste ist hier beschädigt."_cp);
      return;
    }
  }
}

void Reader::read_table() {
  OliBlock b;
  b.kind = OliBlockKind::Table;
  OliTable& table = b.table;
  std::vector<double> v;
  if (!numbers_line(3, &v)) return cut(&b, "Tabelle");
  for (int k = 0; k < 3; ++k) {
    if (v[k] < 0 || v[k] > kMaxTitleLines) return cut(&b, "Tabelle");
  }
  const int counts[3] = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])};
  for (int k = 0; k < 3; ++k)
    if (!text_lines(static_cast<std::size_t>(counts[k]), &table.titles[k]))
      return cut(&b, "Tabelle");
  if (at_ >= lines_.size() || is_keyword(lines_[at_])) return cut(&b, "Tabelle");
  // The column line: h u a b n, optionally followed by l3 … l7, the line counts of the two
  // foot blocks and a trailer. Writers put it on one line, the table-format writer puts
  // "h u" on a line of its own: the numbers are taken as tokens across those lines.
  std::vector<std::string_view> column = Line_Tokens(lines_[at_++]);
  while (column.size() < 4 && at_ < lines_.size() && !is_keyword(lines_[at_])) {
    const std::vector<std::string_view> more = Line_Tokens(lines_[at_++]);
    column.insert(column.end(), more.begin(), more.end());
  }
  int head[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (std::size_t k = 0; k < column.size() && k < 13; ++k)
    if (!To_Int(column[k], &head[k])) return cut(&b, "Tabelle");
  if (column.size() < 4 || head[0] < 0 || head[0] > kMaxHeadLines || head[1] < 0 ||
      head[1] > kMaxHeadLines || head[4] < 0 || head[4] > kMaxTabs || head[10] < 0 ||
      head[10] > kMaxHeadLines || head[11] < 0 || head[11] > kMaxHeadLines)
    return cut(&b, "Tabelle");
  const std::size_t foot_lines = static_cast<std::size_t>(head[10] + head[11]);
  if (head[4] > 0) {
    if (!numbers_line(static_cast<std::size_t>(head[4]), &table.tabs)) return cut(&b, "Tabelle");
  }
  // The one-line title forms ("0 0 0 0") end at the next keyword line.
  const bool ends_with_end_line = !(head[2] == 0 && head[3] == 0);
  if (!text_lines(static_cast<std::size_t>(head[0]), &table.headings) ||
      !text_lines(static_cast<std::size_t>(head[1]), &table.units))
    return cut(&b, "Tabelle");
  while (at_ < lines_.size() && !is_keyword(lines_[at_])) {
    unsigned style = 0;
    table.body.push_back(Oli_Parse_Text_Line(text_of(lines_[at_++]), &style));
  }
  // The foot lines are the last lines before the end line.
  const std::size_t foot = std::min(foot_lines, table.body.size());
  table.foot.assign(std::make_move_iterator(table.body.end() - static_cast<std::ptrdiff_t>(foot)),
                    std::make_move_iterator(table.body.end()));
  table.body.resize(table.body.size() - foot);
  if (at_ < lines_.size() && lines_[at_] == "#END_OF_TEXT") {
    ++at_;
  } else if (ends_with_end_line) {
    return cut(&b, "Tabelle");
  }
  emit(std::move(b));
}

// "#SHOWTEXT": text lines up to "#END_OF_TEXT", shown like a text block of a table.
void Reader::read_text() {
  OliBlock b;
  b.kind = OliBlockKind::Table;
  while (at_ < lines_.size() && !is_keyword(lines_[at_])) {
    unsigned style = 0;
    b.table.body.push_back(Oli_Parse_Text_Line(text_of(lines_[at_++]), &style));
  }
  if (at_ >= lines_.size() || lines_[at_] != "#END_OF_TEXT") return cut(&b, "Text");
  ++at_;
  emit(std::move(b));
}

}  // namespace oliview_detail

using oliview_detail::Reader;

OliDocument Oli_Read_Document_Text(std::string_view text, const std::string& directory,
                                   const OliReadOptions& options) {
  OliDocument doc;
  const OliBlockSink keep = [&doc](OliBlock&& b) {
    doc.blocks.push_back(std::move(b));
    return true;
  };
  oliview_detail::BlockOut out{&keep};
  std::vector<std::string> chain;
  Reader reader(text, directory, options, &chain, &out);
  reader.run();
  return doc;
}

void Oli_Read_Document_Blocks(const std::string& path, const OliReadOptions& options,
                              const OliBlockSink& sink) {
  oliview_detail::BlockOut out{&sink};
  std::vector<std::string> chain;
  oliview_detail::Read_List_File(path, options, &chain, &out);
}

OliDocument Oli_Read_Document(const std::string& path, const OliReadOptions& options) {
  OliDocument doc;
  Oli_Read_Document_Blocks(path, options, [&doc](OliBlock&& b) {
    doc.blocks.push_back(std::move(b));
    return true;
  });
  return doc;
}
