// Sorting and extremes (see sorting.h). Owns no state.
#include "base/sorting.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numeric.h"

namespace {

// Exact order with NaN after every number: a strict weak ordering for any input.
bool before(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

template <class Value>
bool in_order(Value a, Value b, bool ascending) {
  if constexpr (std::is_floating_point_v<Value>) return ascending ? before(a, b) : before(b, a);
  else return ascending ? a < b : b < a;
}

template <class Value>
void sort_index(int n, const Value* values, int* index, bool ascending) {
  if (n <= 0) return;
  std::iota(index, index + n, 0);
  std::stable_sort(index, index + n,
                   [&](int a, int b) { return in_order(values[a], values[b], ascending); });
}

bool rounds_to_zero(double difference, int decimals) {
  return Num_Round(difference, decimals) == 0.0;
}

}  // namespace

void Sort_Doubles(int n, double* values, int ascending) {
  if (n <= 1) return;
  const bool up = ascending == 1;
  std::sort(values, values + n, [up](double a, double b) { return in_order(a, b, up); });
}

void Sort_Index(int n, const double* values, int* index, int ascending) {
  sort_index(n, values, index, ascending == 1);
}

void Sort_Index_Ascending(const double* values, int* index, int n) {
  sort_index(n, values, index, true);
}

void Sort_Index_Int(int n, const int* values, int* index, int ascending) {
  sort_index(n, values, index, ascending == 1);
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
  if (n <= 0) return 0;
  Sort_Doubles(n, values, ascending);
  // Each value is compared with its sorted predecessor, not with the last one kept, so
  // a chain of small steps collapses onto its first value.
  int kept = 1;
  double previous = values[0];
  for (int i = 1; i < n; ++i) {
    const double v = values[i];
    if (!rounds_to_zero(v - previous, decimals)) values[kept++] = v;
    previous = v;
  }
  return kept;
}

void Sort_Pairs(int n, double* x, int ascending, double* y, int grouping, int decimals) {
  if (n <= 1) return;
  std::vector<int> order(n);
  sort_index(n, x, order.data(), ascending == 1);
  std::vector<std::pair<double, double>> pairs(n);
  for (int i = 0; i < n; ++i) pairs[i] = {x[order[i]], y[order[i]]};
  if (grouping > 0) {
    int start = 0;
    for (int i = 1; i <= n; ++i) {
      if (i < n && rounds_to_zero(pairs[i].first - pairs[i - 1].first, decimals)) continue;
      std::stable_sort(pairs.begin() + start, pairs.begin() + i,
                       [](const auto& a, const auto& b) { return before(a.second, b.second); });
      start = i;
    }
  }
  for (int i = 0; i < n; ++i) {
    x[i] = pairs[i].first;
    y[i] = pairs[i].second;
  }
}

void Swap_Doubles(double* a, double* b) { std::swap(*a, *b); }

int Index_Of_Extreme(int n, const double* values, int flag) {
  int best = 0;
  for (int i = 1; i < n; ++i) {
    if (flag == 1 ? values[i] > values[best] : values[i] < values[best]) best = i;
  }
  return best;
}

void Index_Of_Min_Max(int n, const double* values, int* min_index, int* max_index) {
  if (n <= 0) return;
  if (min_index != nullptr) *min_index = Index_Of_Extreme(n, values, 0);
  if (max_index != nullptr) *max_index = Index_Of_Extreme(n, values, 1);
}

double Min_With_Index(const double* values, int n, int* index) {
  const int i = n > 0 ? Index_Of_Extreme(n, values, 0) : 0;
  if (index != nullptr) *index = i;
  return n > 0 ? values[i] : 1e31;
}

double Max_With_Index(const double* values, int n, int* index) {
  const int i = n > 0 ? Index_Of_Extreme(n, values, 1) : 0;
  if (index != nullptr) *index = i;
  return n > 0 ? values[i] : -1e31;
}

int Compare_Int(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a);
  const int y = *static_cast<const int*>(b);
  return (x > y) - (x < y);
}
