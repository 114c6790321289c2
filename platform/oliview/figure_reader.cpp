// Print-list renderer: the reader of figure blocks.
//
// A figure is read as a stream of tokens, not of fixed lines: the writers of the program
// put a command on one line with or without a leading blank, and some spread a polygon's
// points over several lines. Each command code takes a known number of arguments (a table
// below); a text argument stands between the bytes 0xAE and 0xAF, a symbol name runs to
// the end of its line. A code this reader does not know is skipped with the rest of its
// line. The figure ends at " -1" (or a code 0); a keyword line, the end of the file or a
// token that is no number ends it early as cut.
//
// Owns no module state.
#include <cmath>
#include <iterator>

#include "platform/oliview/reader_internal.h"

namespace oliview_detail {

namespace {

enum class Tail { None, Text, Name };

struct CodeShape {
  int code;
  int numbers;  // -18: a count n and 2n numbers; -38: a count n, n numbers and one more
  Tail tail;
};

constexpr CodeShape kCodes[] = {
    {1, 4, Tail::None},    {2, 2, Tail::Text},    {3, 2, Tail::Text},  {4, 1, Tail::None},
    {6, 1, Tail::None},    {7, 1, Tail::None},    {8, 1, Tail::None},  {9, 5, Tail::Text},
    {10, 5, Tail::Text},   {13, 1, Tail::None},   {14, 2, Tail::None}, {16, 1, Tail::None},
    {18, -18, Tail::None}, {20, 1, Tail::None},   {21, 1, Tail::None}, {23, 2, Tail::None},
    {24, 4, Tail::None},   {27, 2, Tail::Name},   {30, 0, Tail::None}, {31, 0, Tail::None},
    {34, 2, Tail::Name},   {38, -38, Tail::None}, {50, 3, Tail::None}, {51, 3, Tail::None},
    {52, 0, Tail::None},   {53, 0, Tail::None},   {59, 0, Tail::None}, {60, 0, Tail::None},
    {61, 0, Tail::None},   {62, 1, Tail::None},
};

constexpr int kMaxPolygon = 100000;

// A cursor over the lines of the reader, from one token to the next. It keeps the bounds of
// the line at hand; the reader's line index moves with it.
class Tokens {
 public:
  explicit Tokens(Reader* r) : r_(r) { load(); }

  // The next token, across line ends; empty at a keyword line or at the end.
  std::string_view next() {
    for (;;) {
      if (!begin_) return {};
      if (p_ == begin_ && p_ < end_ && *p_ == '#') return {};
      while (p_ < end_ && (*p_ == ' ' || *p_ == '\t')) ++p_;
      if (p_ >= end_) {
        advance();
        continue;
      }
      const char* start = p_;
      while (p_ < end_ && *p_ != ' ' && *p_ != '\t') ++p_;
      return {start, static_cast<std::size_t>(p_ - start)};
    }
  }

  // The next token as a number (To_Number); the short plain decimals are read as they are
  // found, without a second pass over the token. `none` (when given) tells a keyword line or
  // the end of the file apart from a token that is no number.
  [[gnu::always_inline]] bool number(double* v, bool* none = nullptr) {
    if (none) *none = false;
    const char* p = p_;
    while (p < end_ && (*p == ' ' || *p == '\t')) ++p;
    if (p < end_ && (p != begin_ || *p != '#')) {
      if (const char* end = Scan_Short_Decimal(p, end_, v)) {
        p_ = end;
        return std::fabs(*v) <= 1e9;
      }
    }
    const std::string_view token = next();
    if (none) *none = token.empty();
    return To_Number(token, v);
  }

  // A text between 0xAE and 0xAF on the current line (to the line end when unclosed).
  bool text(std::string* out) {
    if (!begin_) return false;
    const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
    const std::size_t open = rest.find('\xAE');
    if (open == std::string_view::npos) return false;
    const std::size_t close = rest.find('\xAF', open + 1);
    const std::size_t end = close == std::string_view::npos ? rest.size() : close;
    *out = std::string(rest.substr(open + 1, end - open - 1));
    p_ = close == std::string_view::npos ? end_ : p_ + close + 1;
    return true;
  }

  // The rest of the current line, trimmed.
  std::string rest() {
    if (!begin_) return {};
    std::string_view line(p_, static_cast<std::size_t>(end_ - p_));
    p_ = end_;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return std::string(line);
  }

  // Leaves the current line; the next read starts on the following one.
  void end_line() {
    if (begin_ && p_ != begin_) advance();
  }

 private:
  // The bounds of the reader's current line; none at the end.
  void load() {
    if (r_->at_ >= r_->lines_.size()) {
      begin_ = p_ = end_ = nullptr;
      return;
    }
    const std::string_view line = r_->lines_[r_->at_];
    // An empty line still has a position, so that "at the end" stays told apart.
    static constexpr char kEmpty = '\0';
    begin_ = p_ = line.empty() ? &kEmpty : line.data();
    end_ = begin_ + line.size();
  }
  void advance() {
    ++r_->at_;
    load();
  }

  Reader* r_;
  const char* begin_ = nullptr;  // the current line's start, its end, the cursor
  const char* end_ = nullptr;
  const char* p_ = nullptr;
};

// Passes over the rest of a damaged figure up to the next keyword line.
void skip_to_keyword(Reader* r) {
  while (r->at_ < r->lines_.size() && (r->lines_[r->at_].empty() || r->lines_[r->at_][0] != '#'))
    ++r->at_;
}

// The shape of each code by the code itself, made once from the table.
struct ShapeIndex {
  const CodeShape* of[64] = {};
  constexpr ShapeIndex() {
    for (const CodeShape& s : kCodes) of[s.code] = &s;
  }
};
constexpr ShapeIndex kShapeIndex;

const CodeShape* shape_of(int code) {
  return code >= 0 && code < static_cast<int>(std::size(kShapeIndex.of)) ? kShapeIndex.of[code]
                                                                         : nullptr;
}

// One command after its code; false when its arguments cannot be read.
bool read_command(Tokens* t, const CodeShape& shape, OliFigureCommand* c) {
  double v = 0;
  if (shape.numbers >= 0) {
    c->numbers.reserve(static_cast<std::size_t>(shape.numbers));
    for (int k = 0; k < shape.numbers; ++k) {
      if (!t->number(&v)) return false;
      c->numbers.push_back(v);
    }
  } else {
    int n = 0;
    if (!To_Int(t->next(), &n) || n < 0 || n > kMaxPolygon) return false;
    const int count = shape.numbers == -18 ? 2 * n : n + 1;
    c->numbers.reserve(static_cast<std::size_t>(count) + 1);
    c->numbers.push_back(n);
    for (int k = 0; k < count; ++k) {
      if (!t->number(&v)) return false;
      c->numbers.push_back(v);
    }
  }
  if (shape.tail == Tail::Text && !t->text(&c->text)) return false;
  if (shape.tail == Tail::Name) c->text = t->rest();
  return true;
}

}  // namespace

bool Read_Figure_Commands(Reader* r, std::vector<OliFigureCommand>* out) {
  Tokens t(r);
  for (;;) {
    t.end_line();
    double number = 0;
    bool none = false;
    if (!t.number(&number, &none) || number != static_cast<int>(number)) {
      // A keyword line or the end of the file before " -1", or an unreadable token.
      if (!none) skip_to_keyword(r);
      return false;
    }
    const int code = static_cast<int>(number);
    if (code == -1 || code == 0) {
      t.end_line();
      return true;
    }
    const CodeShape* shape = shape_of(code);
    if (!shape) {
      t.rest();
      continue;
    }
    // Read in place: the command is not moved, and a command that fails is taken back.
    OliFigureCommand& c = out->emplace_back();
    c.code = code;
    if (!read_command(&t, *shape, &c)) {
      out->pop_back();
      skip_to_keyword(r);
      return false;
    }
  }
}

void Read_Figure(Reader* r, OliFigure head) {
  OliBlock b;
  b.kind = OliBlockKind::Figure;
  b.figure = std::move(head);
  OliFigure& f = b.figure;
  std::vector<double> v;
  for (int group = 0; group < 2; ++group) {
    if (!r->numbers_line(3, &v)) return r->cut(&b, "Grafik");
    int count = 0;
    for (double flag : v) count += flag != 0 ? 1 : 0;
    if (!r->text_lines(static_cast<std::size_t>(count), &f.captions)) return r->cut(&b, "Grafik");
  }
  if (!r->numbers_line(1, &v)) return r->cut(&b, "Grafik");
  f.size = static_cast<int>(v[0]);
  Tokens t(r);
  for (double& w : f.window)
    if (!t.number(&w)) return r->cut(&b, "Grafik");
  t.end_line();
  f.commands = std::move(r->spare_commands_);
  f.commands.clear();
  if (!Read_Figure_Commands(r, &f.commands)) return r->cut(&b, "Grafik");
  r->emit(std::move(b));
  // A sink that kept the block took its commands along; else their store serves again.
  r->spare_commands_ = std::move(b.figure.commands);
  r->spare_commands_.clear();
}

}  // namespace oliview_detail
