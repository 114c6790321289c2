// Output sinks (see console.h). Owns the console switch.
#include "base/console.h"

#include <cstdarg>
#include <cstring>

#include "base/fast_format.h"

namespace {

std::intptr_t console_switch = 1;

}  // namespace

int Vfprintf_If_File(std::FILE* file, const char* format, va_list args) {
  if (file == nullptr) return 0;
  // A format without conversions is its own text (the figures' many fixed commands).
  if (std::strchr(format, '%') == nullptr) {
    const std::size_t length = std::strlen(format);
    return Write_If_File(file, {format, length}) ? static_cast<int>(length) : -1;
  }
  // Formatted on the stack and written in one piece; a longer text by the library.
  char room[512];
  va_list again;
  va_copy(again, args);
  const int n = Format_V(room, sizeof room, format, args);
  int written = n;
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof room)
    written = Write_If_File(file, {room, static_cast<std::size_t>(n)}) ? n : -1;
  else
    written = std::vfprintf(file, format, again);
  va_end(again);
  return written;
}

int Fprintf_If_File(std::FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Vfprintf_If_File(file, format, args);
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
