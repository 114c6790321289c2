// Profile files written by the tests from their record layouts: the profile manager's
// library "ProfilData.bin" (200-byte records) and the older table "PROFIL" (160 bytes).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

struct LibraryProfile {
  LibraryProfile(std::string name_, std::string second_ = "", int kind_index_ = 0, int type_ = 1,
                 int rotation_ = 0, std::vector<float> values_ = {}, unsigned char flags_ = 0,
                 int name_length_ = -1)
      : name(std::move(name_)), second_name(std::move(second_)), kind_index(kind_index_),
        type(type_), rotation(rotation_), values(std::move(values_)), flags(flags_),
        name_length(name_length_) {}
  std::string name;
  std::string second_name;
  int kind_index;  // 0 D, 1 U, ... 6 Z ... 9 O
  int type;
  int rotation;    // name bytes stored rotated left by this many bits
  std::vector<float> values;  // values 0, 1, ...; the rest 0
  unsigned char flags;
  int name_length;  // -1: the name's length (others make a damaged record)
};

inline void Put_Float(std::string& bytes, std::size_t at, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(bits >> (8 * i));
}

inline std::string Library_Record(const LibraryProfile& p) {
  std::string r(200, '\0');
  r[0] = static_cast<char>(p.kind_index << 4 | p.rotation);
  r[1] = static_cast<char>(p.name_length >= 0 ? p.name_length : int(p.name.size()));
  r[2] = static_cast<char>(p.second_name.size());
  r[3] = static_cast<char>(p.type);
  r[4] = static_cast<char>(p.flags);
  const std::string names = p.name + p.second_name;
  for (std::size_t i = 0; i < names.size() && i < 39; ++i) {
    const unsigned b = static_cast<unsigned char>(names[i]);
    const int n = p.rotation % 8;
    r[5 + i] = static_cast<char>(((b << n) | (b >> (8 - n))) & 0xFF);
  }
  for (std::size_t v = 0; v < p.values.size() && v < 39; ++v) Put_Float(r, 44 + 4 * v, p.values[v]);
  return r;
}

inline std::string Library_File(const std::vector<LibraryProfile>& profiles) {
  std::string bytes;
  for (const LibraryProfile& p : profiles) bytes += Library_Record(p);
  return bytes;
}

// A PROFIL record: the name padded to 16 bytes, the values, three blanks and the kind.
inline std::string Table_Record(const std::string& name, const std::vector<float>& values,
                                char kind) {
  std::string r(160, '\0');
  for (std::size_t i = 0; i < 16; ++i) r[i] = i < name.size() ? name[i] : ' ';
  for (std::size_t v = 0; v < values.size() && v < 35; ++v) Put_Float(r, 16 + 4 * v, values[v]);
  r[156] = r[157] = r[158] = ' ';
  r[159] = kind;
  return r;
}
