// Little-endian fields of the binary files the program reads (profile libraries).
// No module state.
#pragma once

#include <cstdint>
#include <cstring>

// The IEEE single-precision value stored little-endian at p.
inline float Le_Float(const unsigned char* p) {
  const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                        uint32_t(p[3]) << 24;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
