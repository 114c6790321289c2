// Little-endian words of the check engine's binary files, built by hand in the tests from
// the layout tables (never through the writers under test).
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

inline std::string i32(std::initializer_list<int32_t> words) {
  std::string s;
  for (int32_t w : words)
    for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>(static_cast<uint32_t>(w) >> (8 * b)));
  return s;
}

inline std::string f32(std::initializer_list<float> values) {
  std::string s;
  for (float v : values) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    s += i32({static_cast<int32_t>(bits)});
  }
  return s;
}
