// The program's formatting against the C library's: every format and argument gives the
// bytes and the answer of snprintf, for the conversions written here and for those handed on.
#include "base/fast_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

int format_buffer(char* out, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Format_V(out, size, format, args);
  va_end(args);
  return n;
}

// Formats with both into buffers of `size` bytes (pre-filled, to see what is not written)
// and compares text and answer.
template <class... Args>
void expect_as_library(std::size_t size, const char* format, Args... args) {
  std::string ours(size + 8, '#'), theirs(size + 8, '#');
  const int a = format_buffer(size ? ours.data() : nullptr, size, format, args...);
  const int b = std::snprintf(size ? theirs.data() : nullptr, size, format, args...);
  EXPECT_EQ(a, b) << "format \"" << format << "\", size " << size;
  EXPECT_EQ(ours, theirs) << "format \"" << format << "\", size " << size;
}

template <class... Args>
void expect_as_library(const char* format, Args... args) {
  expect_as_library(512, format, args...);
}

TEST(FastFormat, IntegersStringsAndCharactersAsTheLibraryWritesThem) {
  expect_as_library("");
  expect_as_library("plain text, 100%% sure");
  expect_as_library("%d|%i|%5d|%-5d|%1d|%d", 0, -17, 42, -42, 123456, std::numeric_limits<int>::min());
  expect_as_library("%ld %lu %lx %u %x %8x|%-8x|", -1234567890123L, 18446744073709551615UL,
                    255UL, 4294967295u, 48879u, 10u, 10u);
  expect_as_library("[%s] [%10s] [%-10s] [%.3s] [%8.2s] [%-8.9s] [%.0s]", "Wand", "Anker", "Lf",
                    "Aushub", "Berme", "kurz", "weg");
  expect_as_library("[%s] [%.3s] [%.6s] [%10s]", static_cast<const char*>(nullptr),
                    static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
                    static_cast<const char*>(nullptr));
  expect_as_library("%c%c%3c%-3c|", 'a', '\xCE', 'b', 'c');
  expect_as_library(" 7 %d\n 6 %.6f\n", 4, 0.05);
}

// Fixed-point numbers: halves of the last digit exactly and just off it, signs of zero,
// values of every size, what is not a number, widths and the default precision.
TEST(FastFormat, FixedPointNumbersAsTheLibraryWritesThem) {
  const double values[] = {0.0,     -0.0,     0.5,       1.5,     2.5,    -0.5,    0.125,
                           0.375,   1.005,    2.675,     1e-7,    -1e-7,  123456.5, 1e15 + 0.5,
                           1e22,    1.7976931348623157e308, 4.9e-324, 2.0 / 3.0, -1.0 / 3.0,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  const char* formats[] = {"%f", "%.0f", "%.1f", "%.2f", "%.3f", "%lf", "%.6lf", "%10.3f",
                           "%-10.2f|", "%3.1f", "%.15f", "%.20f", "%.60f"};
  for (const double v : values)
    for (const char* f : formats) expect_as_library(f, v);
  unsigned state = 2024;
  for (int i = 0; i < 2000; ++i) {
    state = state * 1103515245u + 12345u;
    const double mantissa = (state >> 8) / double(1 << 24);
    const double v = (i % 3 ? 1 : -1) * mantissa * std::pow(10.0, i % 13 - 4);
    expect_as_library(formats[i % 13], v);
  }
}

// Every precision on both sides of the 15 decimals written by the exact fixed-point
// conversion: binary halves of the last digit (ties), values whose digits pass 64 bits,
// with a width and the long modifier.
TEST(FastFormat, EveryPrecisionAsTheLibraryWritesIt) {
  std::vector<double> values = {0.0, -0.0, 9.9999995, -999.9999995, 4.35, 1.8e13, -1.85e19,
                                1e-320, 4503599627370495.5};
  for (int k = -300; k <= 300; ++k) values.push_back(k / 64.0 + 0.5 / 1024.0);
  for (int precision = 0; precision <= 17; ++precision) {
    const std::string plain = "%." + std::to_string(precision) + "f";
    const std::string wide = "[%-12." + std::to_string(precision) + "lf|%9." +
                             std::to_string(precision) + "f]";
    for (const double v : values) {
      expect_as_library(plain.c_str(), v);
      expect_as_library(wide.c_str(), v, -v);
    }
  }
}

// The general form: the switch between fixed and exponent form at both ends (exponents -5,
// -4 and the precision), carries that move a value into the other form, ties, trailing
// zeros taken off, precision 0 (taken as 1), and what is not a number.
TEST(FastFormat, GeneralFormAsTheLibraryWritesIt) {
  std::vector<double> values = {0.0,      -0.0,     1e-5,     9.99995e-5, 1e-4,    0.0001234,
                                0.5,      2.5,      0.125,    -0.375,     1.0,     100.0,
                                123456.0, 999999.5, 1234567.0, 9.9999995, 1e15,    1e100,
                                -1e-300,  4.9e-324, 1.7976931348623157e308, 1.0 / 3.0,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 random(850);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-40, 60);
  for (int k = 0; k < 3000; ++k)
    values.push_back((k % 2 ? -1 : 1) * std::ldexp(mantissa(random), exponent(random)));
  // Whole numbers on both sides of the digits each precision keeps (the tab stops and
  // distances of the list records are mostly whole).
  for (const double w : {4.0, 32.0, -7.0, 12.0, 99999.0, 999999.0, 1000000.0, -1000001.0,
                         123456789012345.0, 999999999999999.0, 1e15 + 2, 9007199254740993.0})
    values.push_back(w);
  std::uniform_int_distribution<long long> whole(-20000000, 20000000);
  for (int k = 0; k < 500; ++k) values.push_back(static_cast<double>(whole(random)));
  const char* formats[] = {"%g",  "%.6g",     "%.0g",     "%.1g",  "%.2g", "%.15g",
                           "%.17g", "%.40g", "%12.3g|", "%-12.4lg|", "%d %.6g\n"};
  for (const double v : values) {
    for (const char* f : formats) {
      if (f[1] == 'd')
        expect_as_library(f, 3, v);
      else
        expect_as_library(f, v);
    }
  }
}

// Formats this formatter hands on whole, and texts cut to the buffer.
TEST(FastFormat, OtherFormatsAndShortBuffersAsTheLibraryWritesThem) {
  expect_as_library("%d %+d % d %05d %.3d %*d", 1, 2, 3, 4, 5, 6, 7);
  expect_as_library("%e %G %#g %#x %hd %lld|", 1.5, 0.0001, 2.5, 255, 3, 4LL);
  expect_as_library("%.61f %.*f", 0.1, 2, 0.25);
  for (std::size_t size : {0u, 1u, 2u, 5u, 9u, 10u, 11u}) {
    expect_as_library(size, "%s=%6.2f%%", "Wand", 3.14159);
    // Handed on after text of its own was written, with its arguments from the first.
    expect_as_library(size, "%s=%6.2f %e|%d", "Wand", 3.14159, 2.5, 7);
  }
}

}  // namespace
