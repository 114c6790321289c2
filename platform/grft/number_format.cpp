// Graphics and tree library: number formatting and the printed length of marked-up texts.
//
// Owns no state. formatNumber never writes more than max(width, 40) + 1 bytes, whatever
// the value, because its callers size their buffers from the field width.
#include "platform/grft/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxField = 40;
constexpr unsigned char kMarkup = 0xCE;

// True when the text is a minus sign followed only by zeros and a point.
bool minus_zero(const char* begin, const char* end) {
  return begin != end && *begin == '-' &&
         std::find_if(begin + 1, end, [](char c) { return c != '0' && c != '.'; }) == end;
}

constexpr std::uint64_t kPowersOfFive[16] = {
    1,          5,           25,           125,           625,           3125,
    15625,      78125,       390625,       1953125,       9765625,       48828125,
    244140625,  1220703125,  6103515625,   30517578125};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

// A double is m * 2^e with an integer m below 2^53, so value * 10^d = m * 5^d * 2^(e + d):
// an integer below 2^88 shifted by a power of two. Shifted right, the bits that fall out
// decide the rounding exactly. A value whose digits do not fit 64 bits (above about 1.8e19
// with 0 decimals, 1.8e13 with 6) is left to the library, which is slower but the same.
char* formatFixed(char* first, double value, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int shift = -(e + decimals);
  if (biased == 0x7FF || shift <= 0)
    return std::to_chars(first, first + 330, value, std::chars_format::fixed, decimals).ptr;
  using Wide = unsigned __int128;
  const Wide n = static_cast<Wide>(m) * kPowersOfFive[decimals];
  Wide q = 0;
  if (shift < 128) {
    q = n >> shift;
    const Wide rest = n - (q << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }  // else n * 2^-shift is below 2^-39: it rounds to 0
  if ((q >> 64) != 0)
    return std::to_chars(first, first + 330, value, std::chars_format::fixed, decimals).ptr;
  // The digits end at kEnd, at least one before the point; the room behind them lets the
  // parts be moved in copies of fixed size (a copy of the parts' own lengths is a call of
  // the library's).
  std::uint64_t digits = static_cast<std::uint64_t>(q);
  constexpr std::size_t kEnd = 40;
  char text[kEnd + 24];
  char* p = text + kEnd;
  if (digits < 10000000000000000ULL) {
    // Up to sixteen digits eight at a time, with zeros in front up to the sixteenth: no
    // more than 15 decimals and one digit before the point are ever needed.
    const int count = Write_Sixteen_Digits(digits, p);
    p -= std::max(count, decimals + 1);
  } else {
    // Two digits a step: the division by a constant is a multiplication, and half as many
    // of them depend on each other.
    while (digits >= 100) {
      const std::size_t pair = static_cast<std::size_t>(digits % 100) * 2;
      digits /= 100;
      p -= 2;
      p[0] = kDigitPairs[pair];
      p[1] = kDigitPairs[pair + 1];
    }
    if (digits >= 10) {
      const std::size_t pair = static_cast<std::size_t>(digits) * 2;
      p -= 2;
      p[0] = kDigitPairs[pair];
      p[1] = kDigitPairs[pair + 1];
    } else {
      *--p = static_cast<char>('0' + digits);
    }
  }
  char* out = first;
  if (bits >> 63) *out++ = '-';
  // At most 20 digits before the point and 15 after it; `first` has the room of 330.
  const std::size_t whole = static_cast<std::size_t>(text + kEnd - p - decimals);
  std::memcpy(out, p, 20);
  out += whole;
  if (decimals > 0) {
    *out++ = '.';
    std::memcpy(out, p + whole, 16);
    out += decimals;
  }
  return out;
}

int formatNumber(double value, int flags, int width, int, int decimals, char* buffer) {
  if (!buffer) return 0;
  width = std::clamp(width, 0, 255);
  decimals = std::clamp(decimals, 0, 15);
  if (!std::isfinite(value)) {
    const int n = std::max(width, 1);
    std::memset(buffer, '*', static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
  }
  // The digits of "%.*f" without the formatted output: the tables of a large wall print
  // millions of numbers. They are shaped in place and moved to the right end of the field
  // at last.
  char num[400];
  char* begin = num;
  char* end = formatFixed(num, value, decimals);
  if (minus_zero(begin, end)) ++begin;
  char* const point = std::find(begin, end, '.');
  if (point != end) {
    const bool whole = std::find_if(point + 1, end, [](char c) { return c != '0'; }) == end;
    if ((flags & FORMAT_WHOLE_WITHOUT_DECIMALS) && whole) {
      end = point;
    } else if (flags & FORMAT_TRIM_ZEROS) {
      while (end > begin && end[-1] == '0') --end;
      if (end > begin && end[-1] == '.') --end;
    }
  }
  if (end - begin > std::max(width, kMaxField)) {
    std::snprintf(num, sizeof num, "%.*e", std::min(decimals, 10), value);
    begin = num;
    end = num + std::strlen(num);
  }
  const int length = static_cast<int>(end - begin);
  const int pad = !(flags & FORMAT_NO_PADDING) && length < width ? width - length : 0;
  std::memset(buffer, ' ', static_cast<std::size_t>(pad));
  std::memcpy(buffer + pad, begin, static_cast<std::size_t>(length));
  buffer[pad + length] = '\0';
  return pad + length;
}

int MT_String_Length(const char* text) {
  if (!text) return 0;
  int length = 0;
  bool in_object = false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == kMarkup) {
      if (!p[1]) break;
      ++p;
      if (*p == '{') in_object = true;
      else if (*p == '}') in_object = false;
      continue;
    }
    // An inline object runs from 0xCE '{' to the next plain '}'.
    if (in_object) {
      if (*p == '}') in_object = false;
      continue;
    }
    ++length;
  }
  return length;
}
