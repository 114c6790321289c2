// Field helpers shared by the readers and comparisons of the annex blocks: the numbers read
// from a section, and the comparison of double fields within 0.0001, the tolerance of every
// Differs_/Equal_ operation of the annex sets.
//
// Every number an annex reader takes is finite, and a partial factor lies in (0, 10]. A word
// that scans as "nan", "inf" or a number beyond the range of a double is refused: the field keeps what it held, the read
// fails, and the refusal is counted (module state in block_fields.cpp), so that the file
// reader can tell a damaged file from a section that is merely short, which counts as read.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// False for a value that is not finite, which is then counted as refused.
bool Nad_Finite_Number(double value);
// Numbers refused since the last clear.
int Nad_Refused_Numbers();
void Nad_Clear_Refused_Numbers();

// Reads one "%lf" into the field; a failed or refused read leaves it as it was.
bool Nad_Read_Double(std::FILE* file, double* field);

// The largest partial factor a set may hold: the factors of the Eurocodes and their annexes
// lie between 1.0 and 1.5, so a value beyond this one is damage, not a choice.
inline constexpr double kNadFactorMax = 10.0;
// Nad_Read_Double for a partial factor (γM, γc, ...): a value that is not above 0 or lies
// beyond kNadFactorMax is refused and counted like one that is not finite, so a file with
// γM0 = 0 is damaged instead of a steel check that has no grade.
bool Nad_Read_Factor(std::FILE* file, double* field);

inline bool Nad_Read_Int(std::FILE* file, int* field) {
  return std::fscanf(file, "%d", field) == 1;
}

// Reads the fields in order, each as its type says, up to the first that fails; true when
// all were read.
inline bool Nad_Read_Items(std::FILE*) { return true; }
template <typename... Rest>
bool Nad_Read_Items(std::FILE* file, double* field, Rest*... rest);
template <typename... Rest>
bool Nad_Read_Items(std::FILE* file, int* field, Rest*... rest) {
  return Nad_Read_Int(file, field) && Nad_Read_Items(file, rest...);
}
template <typename... Rest>
bool Nad_Read_Items(std::FILE* file, double* field, Rest*... rest) {
  return Nad_Read_Double(file, field) && Nad_Read_Items(file, rest...);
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
