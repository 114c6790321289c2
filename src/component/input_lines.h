// Whole-line reading and scanning for the component's input file.
//
// Lines are read whole, whatever their length, and a CR LF line end is accepted as LF, so a
// file edited on another system reads like the original. A LineScan takes the values of one
// line in the manner of formatted input (blanks skipped, "%d", "%lf", "%i", "%s") and stops at
// the first one that does not scan. A decimal int or a real must be the whole token; End()
// tells whether nothing but blanks is left, so that a reader can refuse a line with text
// behind its last value.
//
// Owns no module state.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

// Reads the next line without its line end into *line. Returns false at the end of the file
// when nothing was left to read.
bool Read_Whole_Line(FILE* file, std::string* line);

class LineScan {
 public:
  // The scan keeps its own copy of the text, so it may be made from a temporary.
  explicit LineScan(std::string text) : text_(std::move(text)), p_(text_.c_str()) {}
  LineScan(const LineScan&) = delete;
  LineScan& operator=(const LineScan&) = delete;

  // Each reader stores the value and returns true when it could be scanned; after the first
  // failure every later call fails too.
  bool Int(int* value);        // "%d"
  bool Base_Int(long* value);  // "%i": decimal, 0x hexadecimal, 0 octal
  bool Real(double* value);    // "%lf"
  bool Token(std::string* value);  // "%s": the next run of non-blank bytes
  // True when every value so far was scanned and only blanks are left on the line.
  bool End();

 private:
  void skip_blanks();
  bool token_ends(const char* end) const;
  std::string text_;
  const char* p_;
  bool ok_ = true;
};
