// Formatting of printf-style arguments into texts (see text_format.h). Owns no state.
#include "printlist/text_format.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/fast_format.h"

namespace {

// Room on the stack for the texts of most calls: a cell, a line of a list.
constexpr std::size_t kRoom = 512;

}  // namespace

bool Format_Text_V(std::string* out, const char* format, va_list args) {
  // Formatted into the room first; only a longer text is formatted again into its own.
  char room[kRoom];
  va_list again;
  va_copy(again, args);
  const int n = Format_V(room, sizeof room, format, args);
  if (n < 0) {
    va_end(again);
    return false;
  }
  if (static_cast<std::size_t>(n) < sizeof room) {
    out->assign(room, static_cast<std::size_t>(n));
  } else {
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    out->assign(buffer.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
  return true;
}

std::string Format_Cut_V(int max, const char* format, va_list args) {
  const std::size_t size = static_cast<std::size_t>(std::max(max, 0)) + 1;
  char room[kRoom];
  std::vector<char> buffer;
  char* text = room;
  if (size > sizeof room) {
    buffer.resize(size);
    text = buffer.data();
  }
  if (Format_V(text, size, format, args) < 0) return {};
  return text;
}

std::string_view Without_Minus_Zero(std::string_view text, std::string* room) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Whether the minus at `at` (before a '0') is the sign of a number of zeros.
  const auto minus_zero = [&](std::size_t at) {
    const char before = at > 0 ? text[at - 1] : ' ';
    if (digit(before) || before == '.' || (before >= 'A' && before <= 'Z') ||
        (before >= 'a' && before <= 'z'))
      return false;
    for (std::size_t k = at + 1; k < text.size() && (digit(text[k]) || text[k] == '.'); ++k)
      if (text[k] != '0' && text[k] != '.') return false;
    return true;
  };
  std::size_t from = 0;
  bool changed = false;
  for (std::size_t at = text.find("-0"); at != std::string_view::npos;
       at = text.find("-0", at + 1)) {
    if (!minus_zero(at)) continue;
    if (!changed) room->clear();
    changed = true;
    room->append(text.substr(from, at - from));
    from = at + 1;  // the minus is left out
  }
  if (!changed) return text;
  room->append(text.substr(from));
  return *room;
}
