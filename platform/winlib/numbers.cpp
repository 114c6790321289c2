// Window library: the number helpers (see numbers.h).
#include "platform/winlib/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

double calcNumberStep(double start, double end, int intervals) {
  const double span = end - start;
  if (!(span > 0) || intervals <= 0) return 0.0;
  const double wanted = span / intervals;
  if (!std::isfinite(wanted) || wanted <= 0) return 0.0;
  // The decade below the wanted step, then the first tidy multiple that reaches it; the
  // tolerance keeps a wanted step that is itself tidy (0.5 = 5 x 0.1) from going up.
  const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double factor : {1.0, 2.0, 2.5, 5.0})
    if (factor * decade >= wanted * (1 - 1e-12)) return factor * decade;
  return 10.0 * decade;
}

namespace {

int bounded(int value, int lo, int hi) { return value < lo ? lo : value > hi ? hi : value; }

// One conversion of a double in the shape numberFormat writes: '%', the flags " +-0#",
// a width, a precision and one of f, e, E, g, G, and nothing else.
bool legend_format(const char* f) {
  if (!f || *f != '%') return false;
  ++f;
  while (*f && std::strchr(" +-0#", *f)) ++f;
  int digits = 0;
  while (*f >= '0' && *f <= '9' && digits < 2) ++f, ++digits;
  if (*f == '.') {
    ++f;
    digits = 0;
    while (*f >= '0' && *f <= '9' && digits < 1) ++f, ++digits;
  }
  return *f && std::strchr("feEgG", *f) && f[1] == '\0';
}

}  // namespace

int numberFormat(double lo, double hi, int width, int kind, int fewer, int most, char* format) {
  fewer = bounded(fewer, 0, 9);
  most = bounded(most, 0, 9);
  if (fewer > most) std::swap(fewer, most);
  width = bounded(width, 0, 20);
  const std::string w = width > 0 ? std::to_string(width) : std::string();
  std::string f;
  if (kind == 0 || !std::isfinite(lo) || !std::isfinite(hi)) {
    f = "% ." + std::to_string(most > 0 ? most : 1) + "G";
  } else {
    const double m = std::max(std::fabs(lo), std::fabs(hi));
    if (m == 0 || (m >= 1e-3 && m < 1e7)) {
      const double span = std::fabs(hi - lo);
      const int wanted = span > 0 ? 2 - static_cast<int>(std::floor(std::log10(span))) : fewer;
      f = "% " + w + "." + std::to_string(bounded(wanted, fewer, most)) + "f";
    } else {
      f = "% " + w + "." + std::to_string(most) + "E";
    }
  }
  std::snprintf(format, kNumberFormatSize, "%s", f.c_str());
  return static_cast<int>(std::strlen(format));
}

int formatNumberFormat(char* buffer, int size, const char* format, double value) {
  if (!buffer || size <= 0) return 0;
  if (!std::isfinite(value)) return std::snprintf(buffer, static_cast<size_t>(size), "*") > 0 ? 1 : 0;
  const char* used = legend_format(format) ? format : "% .3G";
  const int n = std::snprintf(buffer, static_cast<size_t>(size), used, value);
  return n < 0 ? 0 : std::min(n, size - 1);
}
