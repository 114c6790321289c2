// What the tests of the annex blocks share: the text a block's writer puts into a fresh file,
// and a section text opened as a file for a block's reader.
#pragma once

#include <cstdio>
#include <string>

#include "support/files.h"

// The bytes `write` (called with the open file) puts into a fresh file.
template <typename Write>
std::string Section_Text(Write write) {
  TempDir dir;
  const std::string path = dir.file("section");
  std::FILE* file = std::fopen(path.c_str(), "w");
  write(file);
  std::fclose(file);
  return Read_File_Bytes(path);
}

// The text as a file open for reading; closed and removed at the end of the scope.
class SectionFile {
 public:
  explicit SectionFile(const std::string& text)
      : file_(std::fopen(dir_.write("section", text).c_str(), "r")) {}
  ~SectionFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  SectionFile(const SectionFile&) = delete;
  SectionFile& operator=(const SectionFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  TempDir dir_;
  std::FILE* file_;
};
