// Sorting of doubles and index arrays, and extreme values with their index.
//
// Values whose difference lies strictly within +-1e-5 count as equal; equal values may
// come out in any order. The sorts order by the exact values (NaN above every number),
// one of the orders the tolerance allows: a tolerance comparison is no strict weak
// ordering and must never drive a library sort. Index sorts keep equal values in index
// order.
//
// A flag of 1 means ascending (or maximum); any other value descending (or minimum).
// Owns no state.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

void Sort_Doubles(int n, double* values, int ascending);
// Fills index with 0..n-1 ordered by the referenced values; the values stay in place.
void Sort_Index(int n, const double* values, int* index, int ascending);
void Sort_Index_Ascending(const double* values, int* index, int n);
void Sort_Index_Int(int n, const int* values, int* index, int ascending);

// Sorts, then keeps the first value and each value whose difference from its sorted
// predecessor, rounded to `decimals`, is not zero; the kept values move to the front.
// Returns their number (0 for n <= 0).
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);

// Inserts z into the ascending values (NaN above every number, as Sort_Doubles orders)
// unless a value t among them is the same as z by same(t, z). The values that are the same
// as z must form a range around z, as those whose rounded difference from z is zero do:
// then z's two neighbours answer for all of them. Taking depths this way gives what
// collecting them with that test against every value taken, then sorting them, gives.
// Values mostly come in ascending order: one above the last is appended without a search
// (the search would end behind the last one and compare with it alone).
template <class Same>
void Insert_Sorted_Unless_Same(std::vector<double>& values, double z, Same same) {
  if (!values.empty() && values.back() < z) {
    if (!same(values.back(), z)) values.push_back(z);
    return;
  }
  const auto below = [](double a, double b) {
    return a < b || (!std::isnan(a) && std::isnan(b));
  };
  const auto at = std::lower_bound(values.begin(), values.end(), z, below);
  if (at != values.end() && same(*at, z)) return;
  if (at != values.begin() && same(*(at - 1), z)) return;
  values.insert(at, z);
}

// Sorts x with y carried along. With grouping > 0 every run of neighbours whose x
// differences round to zero at `decimals` is then ordered by ascending y.
void Sort_Pairs(int n, double* x, int ascending, double* y, int grouping, int decimals);

void Swap_Doubles(double* a, double* b);

// Index of the first maximum (flag 1) or first minimum; 0 when n < 2.
int Index_Of_Extreme(int n, const double* values, int flag);
// Indices of the first minimum and first maximum; either address may be null; nothing
// is written for n <= 0.
void Index_Of_Min_Max(int n, const double* values, int* min_index, int* max_index);
// Smallest (largest) value and its first index; 1e31 (-1e31) and index 0 for n <= 0.
double Min_With_Index(const double* values, int n, int* index);
double Max_With_Index(const double* values, int n, int* index);

// Ascending order of two ints for qsort/bsearch over key and number tables: negative,
// 0 or positive. Compares instead of subtracting, so INT_MIN against 1 cannot overflow.
int Compare_Int(const void* a, const void* b);
