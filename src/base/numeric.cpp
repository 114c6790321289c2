// Numeric routines: rounding, power, digit count, extremes (see numeric.h).
//
// Owns Num_Last_Min and Num_Last_Max; they are written by every call of Num_Max_Of and
// Num_Min_Of and by nothing else.
#include "base/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

double Num_Last_Min = 1e100;
double Num_Last_Max = -1e100;

namespace {

// Powers of ten for the direct rounding path (numeric.h); beyond 10^13 the product x * 10^n
// loses the digits that rounding should keep, so larger n go through the printed text.
using num_detail::kPowersOfTen;
constexpr int kLastTablePower = 13;

void scan_extremes(int count, const double* values) {
  double lo = 1e100;
  double hi = -1e100;
  for (int i = 0; i < count; ++i) {
    if (values[i] < lo) lo = values[i];
    if (values[i] > hi) hi = values[i];
  }
  Num_Last_Min = lo;
  Num_Last_Max = hi;
}

// Rounding to tens, hundreds, ... and to more than 13 decimals. Kept out of Num_Round so
// that the common path, called millions of times in a calculation, needs no stack frame.
[[gnu::noinline]] double round_rare(double x, int n) {
  if (n < 0) {
    // Rounding to tens, hundreds, ...: the same rule with a negative power.
    const double p = std::pow(10.0, n);
    return std::floor(x * p + 0.5) / p;
  }
  // The small nudge pushes a printed ...4999 over the half so that the conversion's own
  // rounding treats it as the half it stands for.
  const double nudged = x + std::pow(10.0, -n - 6);
  std::string text(std::snprintf(nullptr, 0, "%.*f", n, nudged) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", n, nudged);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double Num_Round(double x, int n) {
  if (n < 0 || n > kLastTablePower) return round_rare(x, n);
  const double p = kPowersOfTen[n];
  const double shifted = x * p + 0.5;
  // Below 2^52 in magnitude the floor is the truncated integer, one less for a negative
  // fraction: an integer conversion costs less than the library's floor. (The shifted value
  // is never -0: -0.5 + 0.5 is +0.)
  if (shifted > -0x1p52 && shifted < 0x1p52) {
    const double whole = static_cast<double>(static_cast<long long>(shifted));
    return (whole > shifted ? whole - 1.0 : whole) / p;
  }
  return std::floor(shifted) / p;
}

double Num_Power(double x, double y) {
  if (x <= 0.0) return 0.0;
  if (y == 2.0) return x * x;
  return std::pow(x, y);
}

int Num_Digits(int n) {
  double v = n;
  int count = 0;
  do {
    v *= 0.1;
    ++count;
  } while (std::floor((v - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
  return count;
}

double Num_Max_Of(int count, const double* values) {
  scan_extremes(count, values);
  return Num_Last_Max;
}

double Num_Min_Of(int count, const double* values) {
  scan_extremes(count, values);
  return Num_Last_Min;
}

int Sign_Of(double value) { return value >= 0.0 ? 1 : -1; }

void Trapezoid_From_Resultant(double* start, double* end, double resultant, double distance,
                              double length) {
  if (std::fabs(length) < 1e-5) {
    *start = 0.0;
    *end = 0.0;
    return;
  }
  const double base = 2.0 * resultant / length;
  const double ratio = distance / length;
  *start = base * (2.0 - 3.0 * ratio);
  *end = base * (3.0 * ratio - 1.0);
}
