// Graphics and tree library: number formatting and the printed length of marked-up texts.
//
// Owns no state. formatNumber never writes more than max(width, 40) + 1 bytes, whatever
// the value, because its callers size their buffers from the field width.
#include "platform/grft/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

}  // namespace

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
  // The digits of "%.*f" (the C library's rounding of the exact binary value) without
  // the formatted output: the tables of a large wall print millions of numbers. They are
  // shaped in place and moved to the right end of the field at last.
  char num[400];
  char* begin = num;
  char* end = std::to_chars(num, num + sizeof num, value, std::chars_format::fixed, decimals).ptr;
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
