// Numbers read from the program's text files, a line at a time or across lines.
//
// Integers are converted with strtoll in base 0 (the rules of "%i") and held to the range
// of int, so an absurd value in a damaged file gives a large number, never undefined
// behaviour.
#include "base/line_numbers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/tokens.h"

namespace {

// Characters of a line that are looked at.
constexpr int kLineSize = 200;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int clamp_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Scans up to n numbers from the line: skip white space, convert one number, skip the rest
// of its word; stops at the first word that does not begin with a number.
template <typename T, typename Convert>
void scan_line(const char* line, T* values, int n, Convert convert) {
  const char* p = line;
  int i = 0;
  for (; i < n; ++i) {
    while (is_space(*p)) ++p;
    char* end = nullptr;
    const T value = convert(p, &end);
    if (end == p) break;
    values[i] = value;
    p = end;
    while (*p != '\0' && !is_space(*p)) ++p;
  }
  std::fill(values + i, values + n, T{});
}

// Scans the words of the line into up to n ints; a line that ends early leaves the rest 0.
// False when a word is no whole integer within the range of int ("nan", "1.5", "9e9").
bool scan_whole_ints(const char* line, int* values, int n) {
  const char* p = line;
  int i = 0;
  for (; i < n; ++i) {
    while (is_space(*p)) ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    const long long value = std::strtoll(p, &end, 0);
    if (end == p || (*end != '\0' && !is_space(*end)) || value < INT_MIN || value > INT_MAX)
      return false;
    values[i] = static_cast<int>(value);
    p = end;
  }
  std::fill(values + i, values + n, 0);
  return true;
}

template <typename T, typename Convert>
int read_line_numbers(std::FILE* file, T* values, int n, Convert convert) {
  char line[kLineSize];
  if (file == nullptr || Read_Line(file, line, kLineSize) <= 0) {
    if (values != nullptr && n > 0) std::fill(values, values + n, T{});
    return 0;
  }
  if (values != nullptr && n > 0) scan_line(line, values, n, convert);
  return 1;
}

template <typename T, typename Scan>
int read_numbers(std::FILE* file, T* values, int n, Scan scan) {
  if (file == nullptr || values == nullptr || n <= 0) return 0;
  int i = 0;
  while (i < n && scan(&values[i])) ++i;
  std::fill(values + i, values + n, T{});
  return i;
}

}  // namespace

int Read_Line_Doubles(std::FILE* file, double* values, int n) {
  return read_line_numbers(file, values, n,
                           [](const char* p, char** end) { return std::strtod(p, end); });
}

int Read_Line_Ints(std::FILE* file, int* values, int n) {
  return read_line_numbers(file, values, n, [](const char* p, char** end) {
    return clamp_int(std::strtoll(p, end, 0));
  });
}

int Read_Line_Whole_Ints(std::FILE* file, int* values, int n) {
  char line[kLineSize];
  if (values == nullptr || n <= 0) return 0;
  std::fill(values, values + n, 0);
  const long start = file != nullptr ? std::ftell(file) : -1;
  if (file == nullptr || Read_Line(file, line, kLineSize) <= 0) return 0;
  if (scan_whole_ints(line, values, n)) return 1;
  if (start >= 0) std::fseek(file, start, SEEK_SET);
  return 0;
}

int Read_Whole_Int(std::FILE* file, int* value) {
  long long v = 0;
  if (file == nullptr || value == nullptr || std::fscanf(file, " %lld", &v) != 1) return 0;
  const int next = std::fgetc(file);
  if (next != EOF) std::ungetc(next, file);
  if ((next != EOF && !is_space(static_cast<char>(next))) || v < INT_MIN || v > INT_MAX) return 0;
  *value = static_cast<int>(v);
  return 1;
}

int Read_Doubles(std::FILE* file, double* values, int n) {
  return read_numbers(file, values, n,
                      [file](double* v) { return std::fscanf(file, " %lf", v) == 1; });
}

int Read_Ints(std::FILE* file, int* values, int n) {
  return read_numbers(file, values, n, [file](int* v) {
    long long value = 0;
    if (std::fscanf(file, " %lli", &value) != 1) return false;
    *v = clamp_int(value);
    return true;
  });
}
