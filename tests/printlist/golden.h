// Test support of the print-list writers: an in-memory print-list file and the one
// comparison of written bytes with golden bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace golden {

// An in-memory print-list file.
class Sink {
 public:
  Sink() : file_(open_memstream(&buffer_, &size_)) {}
  ~Sink() {
    std::fclose(file_);
    std::free(buffer_);
  }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  FILE* file() const { return file_; }
  // What was written since the last call.
  std::string take() {
    std::fflush(file_);
    std::string text(buffer_ + taken_, size_ - taken_);
    taken_ = size_;
    return text;
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  size_t taken_ = 0;
  FILE* file_;
};

// What one writer call puts into a fresh print-list file (e.g. a page-layout record, to
// be found again among the writer's lines).
inline std::string Record(const std::function<void(FILE*)>& call) {
  Sink s;
  call(s.file());
  return s.take();
}

// Number of times `part` occurs in `text` (overlapping occurrences counted).
inline int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// 16 bytes from `from` as hex and as printable characters.
inline std::string hex_line(const std::string& s, size_t from) {
  std::string hex, chars;
  char b[4];
  for (size_t i = from; i < std::min(s.size(), from + 16); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::snprintf(b, sizeof b, "%02X ", c);
    hex += b;
    chars += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '.';
  }
  return hex + " |" + chars + "|";
}

// Compares bytes; on a mismatch shows where they part and a hex excerpt of both.
inline ::testing::AssertionResult SameBytes(const std::string& actual,
                                            const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const size_t from = at < 8 ? 0 : at - 8;
  char where[96];
  std::snprintf(where, sizeof where, "bytes differ at offset %zu (lengths %zu and %zu)\n", at,
                actual.size(), expected.size());
  return ::testing::AssertionFailure()
         << where << "  actual:   " << hex_line(actual, from) << "\n"
         << "  expected: " << hex_line(expected, from);
}

}  // namespace golden

#define EXPECT_BYTES(actual, expected) EXPECT_TRUE(::golden::SameBytes((actual), (expected)))
