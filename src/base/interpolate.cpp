// Linear interpolation in keyed tables and over unsorted points (see interpolate.h).
//
// Owns no state. The keyed routines search the interval with the tolerance 1e-5 that
// the whole tool layer uses for keys.
#include "base/interpolate.h"

#include <cmath>
#include <utility>

#include "base/check.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/sorting.h"

namespace {

constexpr double kEps = 1e-5;

// Marker for a vertical step: the line through two points with one key has no value.
double vertical_step(double x) { return x >= 0.0 ? 1e100 : -1e100; }

// The two points an interpolation at x uses, as positions in a key sequence.
struct Interval {
  int f;
  int e;
};

// Picks the neighbouring pair of n >= 2 keys for x. The direction is given by the caller;
// without extrapolation a key beyond an end collapses the pair onto that end.
template <class Key>
Interval find_interval(const Key& key, int n, double x, bool ascending, bool extrapolate) {
  int i = 0;
  if (ascending) {
    while (i < n - 2 && key(i + 1) < x) ++i;
    if (!extrapolate) {
      if (x > key(n - 1) + kEps) return {n - 1, n - 1};
      if (x < key(0) - kEps) return {0, 0};
    }
  } else {
    while (i < n - 2 && key(i + 1) > x) ++i;
    if (!extrapolate) {
      if (x < key(n - 1) - kEps) return {n - 1, n - 1};
      if (x > key(0) + kEps) return {0, 0};
    }
  }
  return {i, i + 1};
}

// Whether the n keys run in the direction the caller found from the ends, within the
// tolerance of the look-up (two neighbours may share a key: a jump).
template <class Key>
bool monotone(const Key& key, int n, bool ascending) {
  for (int i = 0; i + 1 < n; ++i)
    if (ascending ? key(i + 1) < key(i) - kEps : key(i + 1) > key(i) + kEps) return false;
  return true;
}

// The value at x on the straight line through (kf, vf) and (ke, ve).
double two_point_value(double kf, double vf, double ke, double ve, double x) {
  if (std::fabs(ve - vf) < kEps) return vf;
  if (kf != ke) return vf + (ve - vf) * (x - kf) / (ke - kf);
  return vertical_step(x);
}

}  // namespace

double Num_Interpolate_Column(const double* table, int rows, int row_length, double x,
                              int key_column, int value_column, int extrapolate) {
  if (rows <= 0) return 0.0;
  const auto key = [&](int r) { return table[r * row_length + key_column]; };
  const auto value = [&](int r) { return table[r * row_length + value_column]; };
  if (rows == 1) return value(0);
  const bool ascending = key(rows - 1) > key(0);
  TARNO_ASSERT(monotone(key, rows, ascending));
  const Interval iv = find_interval(key, rows, x, ascending, extrapolate != 0);
  return two_point_value(key(iv.f), value(iv.f), key(iv.e), value(iv.e), x);
}

double Num_Interpolate2D(const double* table, int rows, int columns, double row_x,
                         double column_x, int extrapolate) {
  if (rows <= 0 || columns <= 0) return 0.0;
  const int stride = columns + 1;
  const double* body = table + stride;
  const auto column_at = [&](int c) {
    return Num_Interpolate_Column(body, rows, stride, row_x, 0, c + 1, extrapolate);
  };
  if (columns == 1) return column_at(0);
  const auto key = [&](int c) { return table[c + 1]; };
  const bool ascending = key(1) > key(0);
  const Interval iv = find_interval(key, columns, column_x, ascending, extrapolate != 0);
  return two_point_value(key(iv.f), column_at(iv.f), key(iv.e), column_at(iv.e), column_x);
}

double Interpolate_Table(int n, const double* x, const double* y, double x0) {
  if (n <= 0) return 0.0;
  if (n == 1) return y[0];
  int* order = static_cast<int*>(Alloc_Block(static_cast<std::size_t>(n) * sizeof(int)));
  Sort_Index_Ascending(x, order, n);
  // The sort may mix points of (nearly) one abscissa; a step in the polyline must keep
  // the order in which its two points were given.
  for (int k = 0; k + 1 < n; ++k) {
    if (Num_Round(x[order[k]] - x[order[k + 1]], 4) == 0.0 && order[k] > order[k + 1])
      std::swap(order[k], order[k + 1]);
  }
  int s = n - 2;
  if (x0 <= x[order[0]]) {
    s = 0;
  } else {
    for (int k = 0; k + 1 < n; ++k) {
      if (x[order[k]] <= x0 && x0 <= x[order[k + 1]]) {
        s = k;
        break;
      }
    }
  }
  const double x1 = x[order[s]], y1 = y[order[s]];
  const double x2 = x[order[s + 1]], y2 = y[order[s + 1]];
  Free_Block(&order);
  if (x1 != x2) return y1 + (y2 - y1) / (x2 - x1) * (x0 - x1);
  if (y1 == y2) return y1;
  return vertical_step(x0);
}
