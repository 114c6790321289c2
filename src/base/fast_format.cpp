// printf-style formatting of the program's own formats (see fast_format.h).
#include "base/fast_format.h"

#include "platform/grft/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The room of a converted number below holds "%f" with this many decimals.
constexpr int kMaxPrecision = 60;

// One conversion of a format: "%" [-]* [width] [.precision] [l] conversion.
struct Conversion {
  bool left = false;
  int width = 0;
  int precision = -1;  // -1: none written
  bool is_long = false;
  char kind = 0;
};

int digits_at(const char*& p) {
  int value = 0;
  while (*p >= '0' && *p <= '9') {
    // A width or precision beyond this goes to the library.
    if (value > 100000) return -1;
    value = value * 10 + (*p - '0');
    ++p;
  }
  return value;
}

// Reads the conversion after a '%' at p; false where this formatter leaves it to the library.
bool read_conversion(const char*& p, Conversion* c) {
  while (*p == '-') {
    c->left = true;
    ++p;
  }
  if (*p == '+' || *p == ' ' || *p == '#' || *p == '0' || *p == '*') return false;
  c->width = digits_at(p);
  if (c->width < 0) return false;
  if (*p == '.') {
    ++p;
    if (*p == '*' || *p == '-') return false;
    c->precision = digits_at(p);
    if (c->precision < 0) return false;
  }
  if (*p == 'l') {
    c->is_long = true;
    ++p;
  }
  c->kind = *p;
  if (c->kind == 0) return false;
  ++p;
  switch (c->kind) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
      return c->precision < 0;
    case 'f':
    case 'g':
      return c->precision <= kMaxPrecision;
    case 'c':
    case 's':
      return !c->is_long && (c->kind == 's' || c->precision < 0);
    case '%':
      // "%%" alone; anything between the two is the library's.
      return !c->left && c->width == 0 && c->precision < 0 && !c->is_long;
    default:
      return false;
  }
}

// The text written so far: as much as the buffer holds, and the whole length counted.
class Output {
 public:
  Output(char* out, std::size_t size) : out_(out), size_(size) {}
  void put(const char* text, std::size_t n) {
    if (length_ + 1 < size_) {
      const std::size_t room = size_ - 1 - length_;
      std::memcpy(out_ + length_, text, n < room ? n : room);
    }
    length_ += n;
  }
  void fill(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) put(" ", 1);
  }
  // The text of a conversion within its field.
  void field(const Conversion& c, const char* text, std::size_t n) {
    const std::size_t width = static_cast<std::size_t>(c.width);
    if (!c.left && n < width) fill(width - n);
    put(text, n);
    if (c.left && n < width) fill(width - n);
  }
  int finish() {
    if (size_ > 0) out_[length_ < size_ ? length_ : size_ - 1] = '\0';
    return static_cast<int>(length_);
  }

 private:
  char* out_;
  std::size_t size_;
  std::size_t length_ = 0;
};

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

char* Format_General(char* first, double value, int precision) {
  // A whole number of at most `precision` digits (one at least) is written as its digits
  // alone: the general form keeps no point and no zeros after it. The records of the
  // lists write their tab stops and distances so by the hundred thousand.
  const int digits = precision < 1 ? 1 : precision;
  if (digits <= 15 && std::fabs(value) < kPowersOfTen[digits]) {
    const long long whole = static_cast<long long>(value);
    if (static_cast<double>(whole) == value) {
      char* p = first;
      if (std::signbit(value)) *p++ = '-';  // "-0" as the library writes it
      return std::to_chars(p, p + 16, whole < 0 ? -whole : whole).ptr;
    }
  }
  return std::to_chars(first, first + 400, value, std::chars_format::general, precision).ptr;
}

int Format_V(char* out, std::size_t size, const char* format, va_list args) {
  // The format is read once, as it is written: at a conversion left to the library the
  // library writes the whole text again, from the arguments as they were at the start.
  va_list from_start;
  va_copy(from_start, args);
  Output o(out, size);
  const char* p = format;
  while (*p) {
    const char* literal = p;
    while (*p && *p != '%') ++p;
    if (p > literal) o.put(literal, static_cast<std::size_t>(p - literal));
    if (!*p) break;
    ++p;
    Conversion c;
    if (!read_conversion(p, &c)) {
      const int n = std::vsnprintf(out, size, format, from_start);
      va_end(from_start);
      return n;
    }
    char text[400];
    char* end = text;
    switch (c.kind) {
      case 'd':
      case 'i':
        end = c.is_long ? std::to_chars(text, text + sizeof text, va_arg(args, long)).ptr
                        : std::to_chars(text, text + sizeof text, va_arg(args, int)).ptr;
        break;
      case 'u':
      case 'x': {
        const int base = c.kind == 'x' ? 16 : 10;
        end = c.is_long
                  ? std::to_chars(text, text + sizeof text, va_arg(args, unsigned long), base).ptr
                  : std::to_chars(text, text + sizeof text, va_arg(args, unsigned), base).ptr;
        break;
      }
      case 'c':
        text[0] = static_cast<char>(va_arg(args, int));
        end = text + 1;
        break;
      case 'f': {
        const double value = va_arg(args, double);
        const int precision = c.precision < 0 ? 6 : c.precision;
        // formatFixed writes the same text for up to 15 decimals (handing what is not a
        // number and very large values to to_chars itself) and is several times faster.
        // At most 309 digits, the point and kMaxPrecision decimals: always room.
        end = precision <= 15 ? formatFixed(text, value, precision)
                              : std::to_chars(text, text + sizeof text, value,
                                              std::chars_format::fixed, precision)
                                    .ptr;
        break;
      }
      case 'g': {
        // The shortest of "%e" and "%f" form with `precision` significant digits, in the
        // style of printf: the standard conversion writes the same text.
        const double value = va_arg(args, double);
        end = Format_General(text, value, c.precision < 0 ? 6 : c.precision);
        break;
      }
      case 's': {
        const char* s = va_arg(args, const char*);
        // The library writes "(null)" for a null string where the precision allows all of it.
        if (s == nullptr) s = c.precision < 0 || c.precision >= 6 ? "(null)" : "";
        std::size_t n = 0;
        if (c.precision < 0) {
          n = std::strlen(s);
        } else {
          const void* stop = std::memchr(s, '\0', static_cast<std::size_t>(c.precision));
          n = stop ? static_cast<std::size_t>(static_cast<const char*>(stop) - s)
                   : static_cast<std::size_t>(c.precision);
        }
        o.field(c, s, n);
        continue;
      }
      case '%':
        o.put("%", 1);
        continue;
      default:
        break;
    }
    o.field(c, text, static_cast<std::size_t>(end - text));
  }
  va_end(from_start);
  return o.finish();
}
