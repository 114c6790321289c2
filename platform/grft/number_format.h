// Graphics and tree library: number formatting and the printed length of marked-up texts.
//
// Owns no state.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Flags of formatNumber.
inline constexpr int FORMAT_WHOLE_WITHOUT_DECIMALS = 0x10;  // 2.0 is written "2"
inline constexpr int FORMAT_TRIM_ZEROS = 0x20;              // 1.50 is written "1.5"
inline constexpr int FORMAT_NO_PADDING = 0x100;             // no blanks before the number

// Writes value with decimals decimals right-aligned into a field of width characters
// ("%*.*f"), as the flags above change it; other flag bits and digits are accepted without
// effect. A number wider than the field widens it, up to 40 characters; a wider one is
// written in exponent form. Minus zero is written without its sign; a value that is not a
// finite number fills the field with '*'. The buffer must hold max(width, 40) + 1 bytes.
// Returns the length written.
int formatNumber(double value, int flags, int width, int digits, int decimals, char* buffer);

// The text of "%.*f" of a finite value with 0 to 15 decimals: the exact binary value
// rounded half to even, a minus sign for every negative value (also one that rounds to
// zero, and minus zero). Written from `first` without a terminating zero; returns its end.
// `first` must have room for 330 characters.
char* formatFixed(char* first, double value, int decimals);

// The eight decimal digits of v < 10^8, zeros in front, written at `out` (8 characters, no
// terminating zero); answers how many of them are zeros in front (7 for v = 0). Both halves
// of four digits are split into pairs and the pairs into digits in the lanes of one word.
[[gnu::always_inline]] inline int Write_Eight_Digits(std::uint64_t v, char* out) {
  const std::uint64_t merged = v / 10000 | (v % 10000) << 32;
  // x * 10486 >> 20 is x / 100 for every x below 10^4, x * 103 >> 10 is x / 10 below 100.
  const std::uint64_t hundreds = (merged * 10486) >> 20 & 0x0000007F0000007FULL;
  const std::uint64_t pairs = (merged - 100 * hundreds) << 16 | hundreds;
  std::uint64_t tens = (pairs * 103) >> 10 & 0x000F000F000F000FULL;
  tens |= (pairs - 10 * tens) << 8;
  const std::uint64_t text = tens | 0x3030303030303030ULL;
  std::memcpy(out, &text, 8);
  // The first digit that is not zero is the lowest byte of the word that is not zero; the
  // last digit's top bit stands in for it when all are.
  return std::countr_zero(tens | std::uint64_t{1} << 63) >> 3;
}

// The sixteen decimal digits of v < 10^16, zeros in front, written to end there (the 16
// characters before `end`); answers how many digits v has (1 for v = 0). Most values have
// eight digits at most and take one Write_Eight_Digits.
[[gnu::always_inline]] inline int Write_Sixteen_Digits(std::uint64_t v, char* end) {
  if (v < 100000000) {
    std::memcpy(end - 16, "00000000", 8);
    return 8 - Write_Eight_Digits(v, end - 8);
  }
  const int digits = 16 - Write_Eight_Digits(v / 100000000, end - 16);
  Write_Eight_Digits(v % 100000000, end - 8);
  return digits;
}

// The length of a text as printed: the inline mark-up pairs (0xCE and the following byte)
// and inline objects (from 0xCE '{' to 0xCE '}') do not count. 0 for null.
int MT_String_Length(const char* text);
