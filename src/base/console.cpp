// Output sinks (see console.h). Owns the console switch.
#include "base/console.h"

#include <cstdarg>
#include <cstring>

namespace {

std::intptr_t console_switch = 1;

}  // namespace

int Fprintf_If_File(std::FILE* file, const char* format, ...) {
  if (file == nullptr) return 0;
  // A format without conversions is its own text (the figures' many fixed commands).
  if (std::strchr(format, '%') == nullptr) {
    const std::size_t length = std::strlen(format);
    return Write_If_File(file, {format, length}) ? static_cast<int>(length) : -1;
  }
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(file, format, args);
  va_end(args);
  return n;
}

void Set_Console_Switch(std::intptr_t value) { console_switch = value; }

int Console_Printf(const char* format, ...) {
  if (console_switch == 0) return 0;
  va_list args;
  va_start(args, format);
  const int n = std::vprintf(format, args);
  va_end(args);
  std::fflush(stdout);
  return n;
}
