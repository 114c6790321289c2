// Print-list renderer: the numbers of the PDF's content streams and their compression
// (see pdf_encode.h). Owns no module state.
#include "platform/oliview/pdf_encode.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint64_t kPow10[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000};  // 10^0 to 10^18

// Trailing zeros (and a trailing point) cut; "-0" written as "0".
void trim(char* buffer) {
  char* dot = std::strchr(buffer, '.');
  if (dot) {
    char* end = buffer + std::strlen(buffer) - 1;
    while (end > dot && *end == '0') *end-- = '\0';
    if (end == dot) *end = '\0';
  }
  if (std::strcmp(buffer, "-0") == 0) std::strcpy(buffer, "0");
}

// |d| * 10^decimals (decimals up to 18) rounded half to even from the exact binary value of d;
// false where the result does not fit 64 bits.
bool exact_fixed(double d, int decimals, std::uint64_t* result) {
  int exp = 0;
  const double frac = std::frexp(std::fabs(d), &exp);
  const std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  exp -= 53;
  // Below 2^53 * 10^18 < 2^113: shifted right by 127 places or more it rounds to 0.
  const unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow10[decimals];
  unsigned __int128 q = 0;
  if (m == 0) {
    q = 0;
  } else if (exp >= 0) {
    if (exp >= 11) return false;
    q = p << exp;
  } else {
    const int shift = -exp;
    if (shift >= 127) {
      q = 0;
    } else {
      q = p >> shift;
      const unsigned __int128 r = p - (q << shift), half = static_cast<unsigned __int128>(1) << (shift - 1);
      if (r > half || (r == half && (q & 1))) ++q;
    }
  }
  if (q >> 64) return false;
  *result = static_cast<std::uint64_t>(q);
  return true;
}

// |d| * 10^decimals rounded half to even from the exact binary value of d, as printf rounds
// (decimals up to 6); false for what is not finite or at least 1e12.
template <int decimals>
bool scaled_fixed(double d, std::uint64_t* value) {
  const double a = std::fabs(d);
  if (!(a < 1e12)) return false;
  const double scaled = a * static_cast<double>(kPow10[decimals]);
  // (With three decimals below 1e12 it stays below 1e15.)
  if (decimals > 3 && !(scaled < 0x1p52)) return exact_fixed(d, decimals, value);
  // The fraction of `scaled` less one half is exact in its sign; where it is not 0 the exact
  // product lies on its side of the half as well, since the product's rounding error is at
  // most half a unit in the last place of `scaled`, a fraction of the distance.
  // (Signed conversions: one instruction each way, the unsigned ones a few.)
  const std::uint64_t below = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
  const double t = (scaled - static_cast<double>(static_cast<std::int64_t>(below))) - 0.5;
  if (t != 0) {
    *value = below + (t > 0 ? 1 : 0);
  } else {
    // `scaled` is half way: the rounding error of the product, exact from fma, decides.
    const double error = std::fma(a, static_cast<double>(kPow10[decimals]), -scaled);
    *value = below + ((error > 0 || (error == 0 && (below & 1))) ? 1 : 0);
  }
  return true;
}

// Two decimal digits of each number 0..99.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of v written backwards from `end`; returns the first.
char* put_digits(char* end, std::uint64_t v) {
  while (v >= 100) {
    const unsigned pair = static_cast<unsigned>(v % 100) * 2;
    v /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (v >= 10) {
    *--end = kDigitPairs[v * 2 + 1];
    *--end = kDigitPairs[v * 2];
  } else {
    *--end = static_cast<char>('0' + v);
  }
  return end;
}

// ".ddd" of each number 0..999 and the length that is left of it when its trailing zeros
// (and, for 0, the point) are cut.
struct Thousandth {
  char text[4];
  unsigned char length;
};

constexpr std::array<Thousandth, 1000> thousandths() {
  std::array<Thousandth, 1000> table{};
  for (int k = 0; k < 1000; ++k) {
    Thousandth& t = table[static_cast<std::size_t>(k)];
    t.text[0] = '.';
    t.text[1] = static_cast<char>('0' + k / 100);
    t.text[2] = static_cast<char>('0' + k / 10 % 10);
    t.text[3] = static_cast<char>('0' + k % 10);
    t.length = k == 0 ? 0 : k % 100 == 0 ? 2 : k % 10 == 0 ? 3 : 4;
  }
  return table;
}

constexpr std::array<Thousandth, 1000> kThousandths = thousandths();

// The digits of v from `p` on; returns the end.
inline char* put_whole(char* p, std::uint64_t v) {
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) {
    std::memcpy(p, kDigitPairs + v * 2, 2);
    return p + 2;
  }
  if (v < 1000) {
    *p = static_cast<char>('0' + v / 100);
    std::memcpy(p + 1, kDigitPairs + v % 100 * 2, 2);
    return p + 3;
  }
  char digits[24];
  char* const end = digits + sizeof digits;
  const char* first = put_digits(end, v);
  const std::size_t n = static_cast<std::size_t>(end - first);
  std::memcpy(p, first, n);
  return p + n;
}

// |d| rounded to `decimals` decimals (3 or 6), written from `p` on with trailing zeros (and
// point) cut; returns the end, nullptr where the fast way does not reach (printf writes those).
template <int decimals>
char* fixed_text(char* p, double d) {
  static_assert(decimals == 3 || decimals == 6);
  std::uint64_t value = 0;
  if (!scaled_fixed<decimals>(d, &value)) return nullptr;
  if (d < 0 && value != 0) *p++ = '-';
  p = put_whole(p, value / kPow10[decimals]);
  const unsigned part = static_cast<unsigned>(value % kPow10[decimals]);
  const unsigned high = decimals == 3 ? part : part / 1000, low = decimals == 3 ? 0 : part % 1000;
  std::memcpy(p, kThousandths[high].text, 4);
  if (low == 0) return p + kThousandths[high].length;
  std::memcpy(p + 4, kThousandths[low].text + 1, 3);
  return p + 4 + kThousandths[low].length - 1;
}

// The number of decimal digits of v (1 for 0).
int digit_count(std::uint64_t v) {
  int n = 1;
  while (n < 19 && v >= kPow10[n]) ++n;
  return n;
}

// The longest text of a number: printf's, as far as it reaches.
constexpr std::size_t kNumberRoom = 64;

// printf's text of d in `format`, with trailing zeros (and point) cut, from `p` on (as far as
// kNumberRoom - 1 characters reach); returns the end.
char* printf_text(char* p, const char* format, double d) {
  char buffer[kNumberRoom];
  std::snprintf(buffer, sizeof buffer, format, d);
  trim(buffer);
  const std::size_t n = std::strlen(buffer);
  std::memcpy(p, buffer, n);
  return p + n;
}

// put_number's text from `p` on (at most kNumberRoom characters); returns the end.
char* number_text(char* p, double d) {
  if (d > -0.1 && d < 0.1 && d != 0.0) {
    // Six significant decimals: as many decimals as the number's first 18 decimals have
    // leading zeros, and six more; from 18 on the 18 decimals. Below 0.1 the scaled value
    // stays below 10^17, so the exact rounding always reaches; the whole part is 0.
    std::uint64_t value = 0;
    exact_fixed(d, 18, &value);
    const int zeros = value == 0 ? 18 : 18 - digit_count(value);
    int digits = 18;
    if (zeros + 6 < 18) {
      digits = zeros + 6;
      exact_fixed(d, digits, &value);
    }
    if (d < 0 && value != 0) *p++ = '-';
    *p++ = '0';
    if (value == 0) return p;
    while (value % 10 == 0) value /= 10, --digits;
    *p = '.';
    char* const end = p + 1 + digits;
    // The decimals' leading zeros.
    for (char* b = put_digits(end, value); b > p + 1;) *--b = '0';
    return end;
  }
  if (char* end = fixed_text<6>(p, d)) return end;
  return printf_text(p, "%f", d);
}

}  // namespace

namespace oli_pdf {

// Each text is put together in a buffer and appended at once: the appending costs more than
// the digits.
void put_number(std::string* out, double d) {
  char buffer[kNumberRoom];
  out->append(buffer, static_cast<std::size_t>(number_text(buffer, d) - buffer));
}

void put_point(std::string* out, double x, double y) {
  char buffer[2 * (kNumberRoom + 1)];
  char* p = fixed_text<3>(buffer, x);
  if (!p) p = printf_text(buffer, "%.3f", x);
  *p++ = ' ';
  char* end = fixed_text<3>(p, y);
  if (!end) end = printf_text(p, "%.3f", y);
  *end++ = ' ';
  out->append(buffer, static_cast<std::size_t>(end - buffer));
}

void put_matrix_linear(std::string* out, const cairo_matrix_t& matrix) {
  cairo_matrix_t m = matrix;
  double s = std::fabs(m.xx);
  s = std::max({s, std::fabs(m.xy), std::fabs(m.yx), std::fabs(m.yy)});
  const double e = s * 1e-12;
  for (double* v : {&m.xx, &m.xy, &m.yx, &m.yy})
    if (std::fabs(*v) < e) *v = 0;
  char buffer[4 * (kNumberRoom + 1)];
  char* p = buffer;
  for (double v : {m.xx, m.yx, m.xy, m.yy}) {
    p = number_text(p, v);
    *p++ = ' ';
  }
  out->append(buffer, static_cast<std::size_t>(p - buffer));
}

void put_translation(std::string* out, const cairo_matrix_t& matrix) {
  char buffer[2 * (kNumberRoom + 1)];
  char* p = number_text(buffer, matrix.x0);
  *p++ = ' ';
  p = number_text(p, matrix.y0);
  out->append(buffer, static_cast<std::size_t>(p - buffer));
}

void put_matrix(std::string* out, const cairo_matrix_t& matrix) {
  put_matrix_linear(out, matrix);
  put_translation(out, matrix);
}

void put_int(std::string* out, long v) { *out += std::to_string(v); }

// The fastest level: the page contents are long runs of numbers and operators that compress
// six- to sevenfold at it; higher levels cost twice the time and more for a file at most a
// tenth smaller (and zlib's level 3 takes 2.5 times the time for a slightly larger file).
constexpr int kLevel = 1;

Deflater::Deflater() : compressor_(libdeflate_alloc_compressor(kLevel)) {}

Deflater::~Deflater() {
  if (compressor_) libdeflate_free_compressor(compressor_);
}

std::string Deflater::operator()(const std::string& data) {
  if (!compressor_) return std::string();
  // The room is kept from page to page: made anew, it would be cleared for every page.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, data.size());
  if (room_.size() < bound) room_.resize(bound);
  const std::size_t size =
      libdeflate_zlib_compress(compressor_, data.data(), data.size(), room_.data(), room_.size());
  return std::string(room_.data(), size);
}

}  // namespace oli_pdf
