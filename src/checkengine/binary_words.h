// Little-endian words of the check engine's binary files: int32, IEEE single and double
// precision, written and read byte by byte so that the files are the same on every host.
//
// WordReader reads an open file front to back and knows how many bytes are left in it, so
// that a reader can bound every count taken from the file by what the rest of the file can
// hold before it allocates anything. It never reads past the end of the file: a read that
// would do so reads nothing and fails, and once failed every further read fails too.
//
// Owns no module state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Writing: true when the bytes went into the file's buffer (the caller checks ferror and
// the close as well).
bool Put_Int32(std::FILE* file, int32_t value);
bool Put_Float(std::FILE* file, float value);
bool Put_Double(std::FILE* file, double value);
// n doubles at once (the load-case blocks are large).
bool Put_Doubles(std::FILE* file, const double* values, std::size_t n);

// The int32 at the start of four little-endian bytes.
int32_t Int32_From_Bytes(const unsigned char* bytes);

class WordReader {
 public:
  // Reads from the file's current position; failed at once when the size of the rest is
  // unknown.
  explicit WordReader(std::FILE* file);

  bool ok() const { return ok_; }
  // Bytes from the current position to the end of the file.
  long long left() const { return size_ - position_; }
  bool at_end() const { return ok_ && position_ == size_; }
  long long size() const { return size_; }

  bool read_int32(int32_t* value);
  bool read_float(float* value);
  // n doubles into the array (n * 8 bytes must be left).
  bool read_doubles(double* values, std::size_t n);
  bool read_bytes(std::vector<unsigned char>* bytes, std::size_t n);
  // Moves to an absolute byte offset inside the file (at most its size); a failed reader
  // stays failed.
  bool seek(long long offset);

 private:
  bool take(void* to, std::size_t n);

  std::FILE* file_;
  long long size_ = 0;
  long long position_ = 0;
  bool ok_ = true;
};
