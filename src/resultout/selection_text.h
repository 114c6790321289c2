// Reading the text files of the output selections: numbers, quoted texts and rest-of-line
// fields, as the control, definition and selection files write them; and finding those
// files in the installation and beside the component.
//
// Numbers follow the run time's "%i" (sign, 0x hexadecimal, leading 0 octal) or "%d"
// (decimal) after white space, line ends included; a value beyond 32 bits keeps its low
// 32 bits as "%i" into an int does. A quoted text is « … » (0xAE, 0xAF): at most 200
// characters are taken, trailing white space removed, then cut to the field. Rest-of-line
// fields come from the remainder of the current line only (its first 199 characters);
// missing ones are 0. No module state.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct OutputFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
// A file of this module that closes itself.
using OutputFile = std::unique_ptr<std::FILE, OutputFileCloser>;

class SelectionText {
 public:
  explicit SelectionText(std::FILE* file) : file_(file) {}

  // One number after white space; false at the end of the file or on a non-number.
  bool Int(int* value) { return number(value, 0); }
  bool Dec(int* value) { return number(value, 10); }
  // A quoted text into a field of `size` bytes (terminator included).
  bool Quoted(char* field, int size);
  // Up to n numbers from the rest of the current line; the line is consumed.
  void Rest_Of_Line(int* values, int n);
  // Skips everything up to and including the next '#'; false when there is none.
  bool Skip_Past_Hash();

 private:
  bool number(int* value, int base);
  std::FILE* file_;
};

// A name read from a file that becomes part of a path: non-empty, shorter than its field,
// without separators, "..", ':', wildcards or control bytes.
bool Plain_File_Name(const char* name, int field_size);

// The installation file `name` (a plain name of a field of `field_size`), its letters in
// either case; empty when there is no program directory, the name is not plain, the path
// is longer than 260 characters or no such file exists.
std::string Installed_Output_File(const char* name, int field_size);
// The component file named by a suffix read from a file, opened for reading; null when the
// suffix is not plain, the name too long or the file missing.
std::FILE* Open_Output_Component_File(const char* suffix, int field_size);
