// Test helpers: an anonymous temporary file holding given bytes, and its whole content
// back as bytes. Comparisons go through Bytes_Equal, which shows a hex excerpt around the
// first difference.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TestFile = std::unique_ptr<std::FILE, FileCloser>;

// A file positioned at its start that holds `bytes`.
inline TestFile File_With(const std::string& bytes) {
  TestFile file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::rewind(file.get());
  return file;
}

// The rest of the file from its current position.
inline std::string Rest_Of(std::FILE* file) {
  std::string bytes;
  for (int c = std::getc(file); c != EOF; c = std::getc(file))
    bytes.push_back(static_cast<char>(c));
  return bytes;
}

// Everything the file holds (the position is left at its end).
inline std::string File_Bytes(std::FILE* file) {
  std::rewind(file);
  return Rest_Of(file);
}

inline ::testing::AssertionResult Bytes_Equal(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  const auto hex = [at](const std::string& s) {
    std::string out;
    char byte[4];
    for (std::size_t i = at > 8 ? at - 8 : 0; i < s.size() && i < at + 16; ++i) {
      std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned char>(s[i]));
      out += byte;
    }
    return out;
  };
  return ::testing::AssertionFailure() << "first difference at byte " << at << "\n  got:  "
                                       << hex(got) << "\n  want: " << hex(want);
}
