// Writers of load-case result files: per load case the values of all points, one block of
// doubles per case, writable at once or one case at a time.
//
// Layout (little-endian):
//   0   cases in use    int32  leading case slots whose codes are valid
//   4   reserved        int32  0
//   8   points per case b
//   12  values per point c
//   16  values per case  b * c
//   20  data offset      24 + 4 * R   (R = case slots)
//   24  R case codes     int32 each, -1 for a slot not yet written; a code is
//                        kind * kLastfallKindFactor + load-case number
//   data offset          R cases, case r at data offset + r * b * c * 8: b points of c
//                        IEEE doubles
// The reader is Open_Lastfall_Results (lastfall_results.h).
//
// Every writer answers 1 on success and 0 otherwise, without a message; a failed writer
// leaves its partial file behind.
//
// Owns no module state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

inline constexpr int kLastfallHeaderBytes = 24;
// code = kind * kLastfallKindFactor + load-case number
inline constexpr int32_t kLastfallKindFactor = 100000;

struct LastfallFileDesc {
  int case_slots = 0;        // R
  int points = 0;            // b
  int values = 0;            // c
  std::function<int32_t(int case_index)> get_code;
  // The c doubles of one point of one case; null: failure.
  std::function<const double*(int case_index, int point)> get_point;
};

// The whole file: cases in use R, the R codes, every case's points.
int Write_Lastfall_File(const char* suffix, const LastfallFileDesc* desc);
// A new file (mode "w+b") with no case in use and every code -1, open for
// Write_Lastfall_File_Case; null on failure (nothing stays open).
std::FILE* Create_Lastfall_File(const char* suffix, const LastfallFileDesc* desc);
// Writes case r (code and points) into a file made by Create_Lastfall_File. Refused, with
// the file unchanged, when its header cannot be read, r lies outside 0 .. R - 1, b, c or
// b * c differ from the description or the code slot of r does not lie before the data.
// The cases-in-use word becomes max(word, r + 1), never above R.
int Write_Lastfall_File_Case(std::FILE* file, int r, const LastfallFileDesc* desc);
// 1 when the file was closed without an error.
int Close_Lastfall_File(std::FILE* file);
