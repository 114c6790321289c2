// Ends a variadic function's va_list when its scope closes, also when the callee leaves
// through an exception (a calculation abandoned by Calc_Restart while it writes a row or a
// message). Header only; owns nothing.
#pragma once

#include <cstdarg>

struct VaListEnd {
  explicit VaListEnd(va_list& a) : args(a) {}
  VaListEnd(const VaListEnd&) = delete;
  VaListEnd& operator=(const VaListEnd&) = delete;
  ~VaListEnd() { va_end(args); }

  va_list& args;
};
