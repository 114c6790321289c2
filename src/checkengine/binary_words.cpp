// Little-endian words of the check engine's binary files (see binary_words.h).
#include "checkengine/binary_words.h"

#include <bit>
#include <cstring>

namespace {

void put_bytes_le(unsigned char* out, uint64_t bits, int n) {
  for (int i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

uint64_t get_bytes_le(const unsigned char* in, int n) {
  uint64_t bits = 0;
  for (int i = 0; i < n; ++i) bits |= static_cast<uint64_t>(in[i]) << (8 * i);
  return bits;
}

bool put_word(std::FILE* file, uint64_t bits, int n) {
  unsigned char bytes[8];
  put_bytes_le(bytes, bits, n);
  return std::fwrite(bytes, 1, static_cast<std::size_t>(n), file) == static_cast<std::size_t>(n);
}

}  // namespace

bool Put_Int32(std::FILE* file, int32_t value) {
  return put_word(file, static_cast<uint32_t>(value), 4);
}

bool Put_Float(std::FILE* file, float value) {
  return put_word(file, std::bit_cast<uint32_t>(value), 4);
}

bool Put_Double(std::FILE* file, double value) {
  return put_word(file, std::bit_cast<uint64_t>(value), 8);
}

bool Put_Doubles(std::FILE* file, const double* values, std::size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::fwrite(values, sizeof(double), n, file) == n;
  } else {
    for (std::size_t i = 0; i < n; ++i)
      if (!Put_Double(file, values[i])) return false;
    return true;
  }
}

int32_t Int32_From_Bytes(const unsigned char* bytes) {
  return static_cast<int32_t>(static_cast<uint32_t>(get_bytes_le(bytes, 4)));
}

WordReader::WordReader(std::FILE* file) : file_(file) {
  const long long start = file ? ftello(file) : -1;
  if (start < 0 || fseeko(file, 0, SEEK_END) != 0) {
    ok_ = false;
    return;
  }
  size_ = ftello(file);
  ok_ = size_ >= start && fseeko(file, start, SEEK_SET) == 0;
  position_ = start;
}

bool WordReader::take(void* to, std::size_t n) {
  if (!ok_ || static_cast<unsigned long long>(left()) < n) return ok_ = false;
  if (std::fread(to, 1, n, file_) != n) return ok_ = false;
  position_ += static_cast<long long>(n);
  return true;
}

bool WordReader::read_int32(int32_t* value) {
  unsigned char bytes[4];
  if (!take(bytes, 4)) return false;
  *value = Int32_From_Bytes(bytes);
  return true;
}

bool WordReader::read_float(float* value) {
  unsigned char bytes[4];
  if (!take(bytes, 4)) return false;
  *value = std::bit_cast<float>(static_cast<uint32_t>(get_bytes_le(bytes, 4)));
  return true;
}

bool WordReader::read_doubles(double* values, std::size_t n) {
  if (n > static_cast<unsigned long long>(left()) / 8) return ok_ = false;
  if (!take(values, n * 8)) return false;
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char bytes[8];
      std::memcpy(bytes, &values[i], 8);
      values[i] = std::bit_cast<double>(get_bytes_le(bytes, 8));
    }
  }
  return true;
}

bool WordReader::read_bytes(std::vector<unsigned char>* bytes, std::size_t n) {
  if (!ok_ || static_cast<unsigned long long>(left()) < n) return ok_ = false;
  bytes->resize(n);
  return n == 0 || take(bytes->data(), n);
}

bool WordReader::seek(long long offset) {
  if (!ok_ || offset < 0 || offset > size_ || fseeko(file_, offset, SEEK_SET) != 0)
    return ok_ = false;
  position_ = offset;
  return true;
}
