// Whole-line reading and scanning for the component's input file (see input_lines.h).
//
// Owns no module state.
#include "component/input_lines.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

bool Read_Whole_Line(FILE* file, std::string* line) {
  line->clear();
  int ch = std::getc(file);
  if (ch == EOF) return false;
  while (ch != EOF && ch != '\n') {
    line->push_back(static_cast<char>(ch));
    ch = std::getc(file);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

void LineScan::skip_blanks() {
  while (*p_ != '\0' && std::isspace(static_cast<unsigned char>(*p_))) ++p_;
}

// A number is a whole token: "0.000000" in an int field, or "12x", is no number of the file.
// Formatted input would take the prefix and leave the rest for the next field, which reads a
// line with a value missing shifted by one, without an error.
bool LineScan::token_ends(const char* end) const {
  return *end == '\0' || std::isspace(static_cast<unsigned char>(*end));
}

bool LineScan::Int(int* value) {
  if (!ok_) return false;
  skip_blanks();
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(p_, &end, 10);
  if (end == p_ || !token_ends(end)) return ok_ = false;
  // Formatted input keeps the low bits of an oversized number; a value that does not fit
  // an int is no number this file ever held.
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return ok_ = false;
  *value = static_cast<int>(v);
  p_ = end;
  return true;
}

bool LineScan::Base_Int(long* value) {
  if (!ok_) return false;
  skip_blanks();
  char* end = nullptr;
  const long v = std::strtol(p_, &end, 0);
  if (end == p_) return ok_ = false;
  *value = v;
  p_ = end;
  return true;
}

bool LineScan::Real(double* value) {
  if (!ok_) return false;
  skip_blanks();
  char* end = nullptr;
  const double v = std::strtod(p_, &end);
  // "nan", "inf" and words beyond the range ("1e999") scan as numbers, but no value of the
  // file means them and every comparison of a check would pass on them: a damaged line.
  if (end == p_ || !token_ends(end) || !std::isfinite(v)) return ok_ = false;
  *value = v;
  p_ = end;
  return true;
}

bool LineScan::End() {
  if (!ok_) return false;
  skip_blanks();
  return *p_ == '\0';
}

bool LineScan::Token(std::string* value) {
  if (!ok_) return false;
  skip_blanks();
  if (*p_ == '\0') return ok_ = false;
  const char* start = p_;
  while (*p_ != '\0' && !std::isspace(static_cast<unsigned char>(*p_))) ++p_;
  value->assign(start, p_);
  return true;
}
