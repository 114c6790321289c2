// Print-list renderer: the numbers of the PDF's content streams and their compression
// (see pdf_encode.h). Owns no module state.
#include "platform/oliview/pdf_encode.h"

#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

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

// |d| * 10^decimals rounded half to even from the exact binary value of d.
bool exact_fixed(double d, int decimals, std::uint64_t* result) {
  static const std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  int exp = 0;
  const double frac = std::frexp(std::fabs(d), &exp);
  const std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  exp -= 53;
  const unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow10[decimals];
  unsigned __int128 q = 0;
  if (m == 0) {
    q = 0;
  } else if (exp >= 0) {
    q = p << exp;
  } else {
    const int shift = -exp;
    if (shift >= 127) return false;
    q = p >> shift;
    const unsigned __int128 r = p - (q << shift), half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (r > half || (r == half && (q & 1))) ++q;
  }
  *result = static_cast<std::uint64_t>(q);
  return true;
}

// |d| rounded to `decimals` decimals, half to even, from its exact binary value (as printf
// rounds), written with trailing zeros (and point) cut; false where the fast way does not
// reach (printf writes those).
template <int decimals>
bool put_fixed(std::string* out, double d) {
  static constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (!std::isfinite(d) || std::fabs(d) >= 1e12) return false;
  std::uint64_t value = 0;
  // Mostly the scaled value lies clear of a tie, and rounding it is exact already; only
  // near a tie the exact binary value decides.
  const double scaled = std::fabs(d) * static_cast<double>(kPow10[decimals]);
  const double below = std::floor(scaled);
  if (scaled < 1e9 && std::fabs(scaled - below - 0.5) > 1e-4) {
    value = static_cast<std::uint64_t>(below) + (scaled - below > 0.5 ? 1 : 0);
  } else if (!exact_fixed(d, decimals, &value)) {
    return false;
  }
  std::uint64_t whole = value / kPow10[decimals], part = value % kPow10[decimals];
  char buffer[48];
  char* end = buffer + sizeof buffer;
  char* b = end;
  int digits = decimals;
  // The decimals without trailing zeros.
  while (digits > 0 && part % 10 == 0) part /= 10, --digits;
  if (digits > 0) {
    for (int k = 0; k < digits; ++k) *--b = static_cast<char>('0' + part % 10), part /= 10;
    *--b = '.';
  }
  do *--b = static_cast<char>('0' + whole % 10), whole /= 10;
  while (whole);
  if (d < 0 && value != 0) *--b = '-';
  out->append(b, static_cast<std::size_t>(end - b));
  return true;
}

}  // namespace

namespace oli_pdf {

void put_number(std::string* out, double d) {
  char buffer[64];
  if (d == 0.0) d = 0.0;
  if (d > -0.1 && d < 0.1 && d != 0.0) {
    std::snprintf(buffer, sizeof buffer, "%.18f", d);
    const char* p = buffer;
    if (*p == '+' || *p == '-') ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') ++p;
    int zeros = 0;
    while (*p++ == '0') ++zeros;
    const int digits = zeros + 6;
    if (digits < 18) std::snprintf(buffer, sizeof buffer, "%.*f", digits, d);
  } else {
    if (put_fixed<6>(out, d)) return;
    std::snprintf(buffer, sizeof buffer, "%f", d);
  }
  trim(buffer);
  *out += buffer;
}

void put_coordinate(std::string* out, double d) {
  if (put_fixed<3>(out, d)) return;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", d);
  trim(buffer);
  *out += buffer;
}

void put_matrix(std::string* out, const cairo_matrix_t& matrix) {
  cairo_matrix_t m = matrix;
  double s = std::fabs(m.xx);
  s = std::max({s, std::fabs(m.xy), std::fabs(m.yx), std::fabs(m.yy)});
  const double e = s * 1e-12;
  for (double* v : {&m.xx, &m.xy, &m.yx, &m.yy})
    if (std::fabs(*v) < e) *v = 0;
  for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0}) {
    put_number(out, v);
    *out += ' ';
  }
  put_number(out, m.y0);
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
  std::string out;
  if (!compressor_) return out;
  out.resize(libdeflate_zlib_compress_bound(compressor_, data.size()));
  const std::size_t size =
      libdeflate_zlib_compress(compressor_, data.data(), data.size(), out.data(), out.size());
  out.resize(size);
  return out;
}

}  // namespace oli_pdf
