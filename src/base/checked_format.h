// printf-style formatting of formats that come from files the user can edit (table formats,
// plot formats): the format is parsed, every conversion is matched against typed arguments
// by kind and count, and each piece is formatted into a bounded buffer. A wrong or extra
// conversion, "%n", "*" or any conversion outside the allowed set is refused instead of
// reaching the C library with arguments of the wrong type.
//
// Allowed: d i u x X c (ints), e E f F g G with an optional l (doubles), s (strings) and
// "%%", with the flags "-+ #0", a width and a precision written as digits. Owns no state.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

struct FormatArg {
  enum class Kind { Int, Double, String };
  Kind kind;
  long long i = 0;
  double d = 0;
  const char* s = nullptr;

  FormatArg(int v) : kind(Kind::Int), i(v) {}
  FormatArg(long v) : kind(Kind::Int), i(v) {}
  FormatArg(long long v) : kind(Kind::Int), i(v) {}
  FormatArg(unsigned v) : kind(Kind::Int), i(v) {}
  FormatArg(char v) : kind(Kind::Int), i(static_cast<unsigned char>(v)) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(float v) : kind(Kind::Double), d(v) {}
  FormatArg(const char* v) : kind(Kind::String), s(v) {}
  FormatArg(const std::string& v) : kind(Kind::String), s(v.c_str()) {}
};

// True when every conversion of the format is allowed; `count` (may be null) receives the
// number of conversions.
bool Check_Print_Format(const char* format, int* count);

// Formats into out (size bytes, always terminated; longer results are cut). False, with out
// left unchanged, when the format is refused or its conversions do not match the arguments.
// A number that prints as zero is written without a sign ("-0.00" becomes "0.00", in a
// field of the same width).
bool Format_Checked(const char* format, const FormatArg* args, int n, char* out,
                    std::size_t size);
inline bool Format_Checked(const char* format, std::initializer_list<FormatArg> args, char* out,
                           std::size_t size) {
  return Format_Checked(format, args.begin(), static_cast<int>(args.size()), out, size);
}
