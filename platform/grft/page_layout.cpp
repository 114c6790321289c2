// Graphics and tree library: page-layout records of the print lists.
//
// Owns no state. Each call writes exactly one line "#LAYOUT_<WHAT> numbers\n"; a bookmark
// text is written between the name brackets 0xAE and 0xAF with line breaks and those two
// bytes replaced, so that a user's text cannot break the record.
#include "platform/grft/page_layout.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/grft/number_format.h"

namespace {

int write(FILE* file, const std::string& record) {
  if (!file) return 0;
  return std::fputs(record.c_str(), file) >= 0 ? 1 : 0;
}

// " %.3f" of the value, digit for digit (the positions of a list run to the hundred
// thousand).
std::string cm(float value) {
  char buf[1 + 330];
  buf[0] = ' ';
  return std::string(buf, formatFixed(buf + 1, static_cast<double>(value), 3));
}

std::string num(int value) { return " " + std::to_string(value); }

// A record of a head and numbers assembled on the stack and written in one piece: the
// positions and reserves of a large wall's lists run to the hundred thousand.
class Record {
 public:
  explicit Record(std::string_view head) {
    std::memcpy(end_, head.data(), head.size());
    end_ += head.size();
  }
  Record& number(int value) {
    *end_++ = ' ';
    end_ = std::to_chars(end_, end_ + 12, value).ptr;
    return *this;
  }
  // As cm() writes it.
  Record& centimetres(float value) {
    *end_++ = ' ';
    end_ = formatFixed(end_, static_cast<double>(value), 3);
    return *this;
  }
  int write(FILE* file) {
    *end_++ = '\n';
    if (!file) return 0;
    const std::size_t n = static_cast<std::size_t>(end_ - text_);
    return std::fwrite(text_, 1, n, file) == n ? 1 : 0;
  }

 private:
  // A head, two integers and two numbers with the room formatFixed asks for each.
  char text_[32 + 2 * 12 + 2 * 331 + 1];
  char* end_ = text_;
};

std::string bracketed(const char* text) {
  std::string out = "\xAE";
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    out += (c == '\n' || c == '\r') ? ' ' : (c == 0xAE || c == 0xAF) ? '"' : *p;
  }
  return out + "\xAF";
}

}  // namespace

int OLI_setFlags(FILE* file, int flags) { return Record("#LAYOUT_FLAGS").number(flags).write(file); }

int OLI_setLayout(FILE* file, int layout) {
  return write(file, "#LAYOUT_CODE" + num(layout) + "\n");
}

int OLI_setConvertionFlags(FILE* file, int flags) {
  return write(file, "#LAYOUT_CONVERSION" + num(flags) + "\n");
}

int OLI_reserveSpaceCM(FILE* file, float height) {
  return Record("#LAYOUT_RESERVE").centimetres(height).write(file);
}

int OLI_setYPositionCM(FILE* file, int mode, float distance) {
  return Record("#LAYOUT_YPOS").number(mode).centimetres(distance).write(file);
}

int OLI_storeYPosition(FILE* file, int slot) {
  return write(file, "#LAYOUT_STOREY" + num(slot) + "\n");
}

int OLI_restoreYPosition(FILE* file, int slot) {
  return write(file, "#LAYOUT_RESTOREY" + num(slot) + "\n");
}

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
  return Record("#LAYOUT_MARGINS").number(mode).centimetres(left).centimetres(right).write(file);
}

int OLI_setMarginsChar(FILE* file, int mode, float left, int first_indent, int right,
                       int indent) {
  return write(file, "#LAYOUT_MARGINSCHAR" + num(mode) + cm(left) + num(first_indent) +
                         num(right) + num(indent) + "\n");
}

int OLI_pushMargins(FILE* file) { return write(file, "#LAYOUT_PUSHMARGINS\n"); }

int OLI_popMargins(FILE* file, int flags) {
  return write(file, "#LAYOUT_POPMARGINS" + num(flags) + "\n");
}

int OLI_resetMaxMargin(FILE* file) { return write(file, "#LAYOUT_RESETMAXMARGIN\n"); }

int OLI_setBookmark(FILE* file, int kind, const char* text) {
  return write(file,
               "#LAYOUT_BOOKMARK" + num(kind) + (text ? " " + bracketed(text) : "") + "\n");
}
