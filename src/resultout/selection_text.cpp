// Reading the text files of the output selections (see selection_text.h).
#include "resultout/selection_text.h"

#include <cstdint>
#include <cstring>

#include "base/component_files.h"
#include "base/line_numbers.h"
#include "platform/winlib/environment.h"

namespace {

constexpr int kOpenQuote = 0xAE;
constexpr int kCloseQuote = 0xAF;
constexpr int kQuotedMax = 200;

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

bool SelectionText::number(int* value, int base) {
  int c = std::getc(file_);
  while (is_space(c)) c = std::getc(file_);
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = std::getc(file_);
  }
  bool digits = false;
  if (base == 0) {
    base = 10;
    if (c == '0') {
      digits = true;
      base = 8;
      c = std::getc(file_);
      if (c == 'x' || c == 'X') {
        base = 16;
        c = std::getc(file_);
      }
    }
  }
  // Held below 2^33 so that an absurd value cannot overflow; the low 32 bits are kept.
  std::uint64_t v = 0;
  for (; digit_value(c) < base; c = std::getc(file_)) {
    digits = true;
    v = v * base + digit_value(c);
    if (v > (std::uint64_t{1} << 33)) v = (std::uint64_t{1} << 33) | (v & 0xFFFFFFFFu);
  }
  if (c != EOF) std::ungetc(c, file_);
  if (!digits) return false;
  std::uint32_t low = static_cast<std::uint32_t>(v);
  if (negative) low = 0u - low;
  *value = static_cast<std::int32_t>(low);
  return true;
}

bool SelectionText::Quoted(char* field, int size) {
  int c = std::getc(file_);
  while (is_space(c)) c = std::getc(file_);
  if (c != kOpenQuote) return false;
  char text[kQuotedMax + 1];
  int n = 0;
  for (c = std::getc(file_); c != kCloseQuote; c = std::getc(file_)) {
    if (c == EOF) return false;
    if (n < kQuotedMax) text[n++] = static_cast<char>(c);
  }
  while (n > 0 && is_space(static_cast<unsigned char>(text[n - 1]))) --n;
  if (n > size - 1) n = size - 1;
  std::memcpy(field, text, n);
  field[n] = '\0';
  return true;
}

void SelectionText::Rest_Of_Line(int* values, int n) { Read_Line_Ints(file_, values, n); }

bool SelectionText::Skip_Past_Hash() {
  for (int c = std::getc(file_); c != EOF; c = std::getc(file_))
    if (c == '#') return true;
  return false;
}

bool Plain_File_Name(const char* name, int field_size) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length >= static_cast<std::size_t>(field_size)) return false;
  if (std::strstr(name, "..")) return false;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || std::strchr("/\\:*?", c)) return false;
  }
  return true;
}

std::string Installed_Output_File(const char* name, int field_size) {
  const char* home = CurOb_Programpath();
  if (!home || !*home || !Plain_File_Name(name, field_size)) return {};
  const std::string pattern = std::string(home) + "\\" + name;
  if (pattern.size() > static_cast<std::size_t>(kComponentPathMax)) return {};
  DOSFindRecord found{};
  std::string path;
  if (DOSFindFirstFile(pattern.c_str(), &found) == 0 && !found.is_directory)
    path = Host_Path((std::string(home) + "\\" + found.name).c_str());
  DOSFindClose(&found);
  if (path.size() > static_cast<std::size_t>(kComponentPathMax)) return {};
  return path;
}

std::FILE* Open_Output_Component_File(const char* suffix, int field_size) {
  if (!Plain_File_Name(suffix, field_size)) return nullptr;
  return Open_Component_File(suffix, "r");
}
