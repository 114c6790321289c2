// Field helpers shared by the readers and comparisons of the annex blocks (EC3, EC5, EC6,
// EC9): one number read from a section, and the comparison of double fields within 0.0001,
// the tolerance of every Differs_/Equal_ operation of the annex sets. No module state.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>

// Reads one "%lf" into the field; a failed read leaves it as it was.
inline bool Nad_Read_Double(std::FILE* file, double* field) {
  return std::fscanf(file, "%lf", field) == 1;
}

inline bool Nad_Read_Int(std::FILE* file, int* field) {
  return std::fscanf(file, "%d", field) == 1;
}

// True when any of the listed double fields of a and b differs by more than 0.0001.
template <typename T, std::size_t N>
bool Nad_Fields_Differ(const T& a, const T& b, double T::*const (&fields)[N]) {
  for (double T::*field : fields)
    if (std::fabs(a.*field - b.*field) > 0.0001) return true;
  return false;
}

// Copies every field of a block or part that has a `format` field, but not that one.
template <typename T>
void Nad_Copy_But_Format(T* target, const T* source) {
  if (target == nullptr || source == nullptr) return;
  const auto format = target->format;
  *target = *source;
  target->format = format;
}
