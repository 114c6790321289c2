// The round-tube table (see round_tubes.h): outer diameters and wall thicknesses of steel
// tubes after EN 10220, as the profile library holds them.
#include "sections/round_tubes.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/sheet.h"
#include "sections/profiles.h"

namespace {

constexpr const char* kThicknesses[kRoundTubeThicknesses] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

struct Diameter {
  const char* text;
  int first, last;
};

constexpr Diameter kDiameters[kRoundTubeDiameters] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},
    {"  19.0", 0, 13},  {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},
    {"  26.9", 0, 16},  {"  30.0", 0, 16},  {"  31.8", 0, 17},  {"  33.7", 0, 17},
    {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},  {"  48.3", 1, 21},
    {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},
    {"  82.5", 3, 26},  {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},
    {" 114.3", 5, 30},  {" 127.0", 5, 31},  {" 133.0", 5, 31},  {" 139.7", 5, 32},
    {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},  {" 177.8", 8, 35},
    {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37},
    {" 457.0", 10, 37}, {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37},
    {" 660.0", 12, 37}, {" 711.0", 12, 30}, {" 762.0", 12, 31}, {" 813.0", 12, 32},
    {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

constexpr int kTubeRecords = 1237;

double number(const char* text) { return std::strtod(text, nullptr); }

}  // namespace

const char* Round_Tube_Diameter_Text(int d) {
  return d >= 0 && d < kRoundTubeDiameters ? kDiameters[d].text : nullptr;
}

const char* Round_Tube_Thickness_Text(int t) {
  return t >= 0 && t < kRoundTubeThicknesses ? kThicknesses[t] : nullptr;
}

bool Round_Tube_Range(int d, int* first, int* last) {
  if (d < 0 || d >= kRoundTubeDiameters) return false;
  *first = kDiameters[d].first;
  *last = kDiameters[d].last;
  return true;
}

void Get_Round_Tube_Name(int d, int t, char* name) {
  std::strcpy(name, " ??? ");
  if (d < 0 || d >= kRoundTubeDiameters || t < kDiameters[d].first || t > kDiameters[d].last)
    return;
  const double diameter = number(kDiameters[d].text), thickness = number(kThicknesses[t]);
  const char* data = ZEPGetEnv("DATA");
  if (!data) return;
  std::FILE* f = std::fopen(Host_Path((std::string(data) + "\\PROFIL").c_str()).c_str(), "rb");
  if (!f) return;
  // The tubes follow every name that sorts before "R0": how many that are depends on the
  // library's content, so the first tube is looked up rather than taken at a fixed record.
  const int first = Profile_Library_Lower_Bound(f, "R0", kProfileRecords);
  if (std::fseek(f, long(first - 1) * kProfileRecordSize, SEEK_SET) == 0) {
    unsigned char record[kProfileRecordSize];
    for (int i = 0; i < kTubeRecords; ++i) {
      if (std::fread(record, 1, sizeof record, f) != sizeof record) break;
      char stored[16];
      std::memcpy(stored, record, 15);
      stored[15] = '\0';
      float rd = 0, rt = 0;
      if (std::sscanf(stored, "R%fX%f", &rd, &rt) != 2) break;
      if (std::fabs(rd - diameter) < 0.01 && std::fabs(rt - thickness) < 0.01) {
        char* end = std::strchr(stored, ' ');
        if (end) *end = '\0';
        std::snprintf(name, 16, "%s", stored);
        break;
      }
    }
  }
  std::fclose(f);
}

int Find_Round_Tube(const char* name, int* d, int* position, int* t) {
  *d = *position = *t = -1;
  if (!name || name[0] != 'R') return 0;
  std::string copy = name;
  for (char& c : copy)
    if (c == 'R' || c == 'X') c = ' ';
  float diameter = 0, thickness = 0;
  if (std::sscanf(copy.c_str(), "%f%f", &diameter, &thickness) != 2) return 0;
  for (int i = 0; i < kRoundTubeDiameters; ++i)
    if (std::fabs(number(kDiameters[i].text) - diameter) < 0.01) *d = i;
  if (*d < 0) return 0;
  for (int j = kDiameters[*d].first; j <= kDiameters[*d].last; ++j)
    if (std::fabs(number(kThicknesses[j]) - thickness) < 0.01) {
      *t = j;
      *position = j - kDiameters[*d].first;
      return 1;
    }
  return 0;
}

int Clamp_Round_Tube_Indices(int* d, int* t, int* position) {
  if (*d < 0) *d = 0;
  if (*d >= kRoundTubeDiameters) *d = kRoundTubeDiameters - 1;
  const Diameter& r = kDiameters[*d];
  if (*t < r.first) *t = r.first;
  if (*t > r.last) *t = r.last;
  const int p = *t - r.first;
  if (position) *position = p;
  return p;
}

void Fill_Round_Tube_Diameters(int list, int colour) {
  for (const Diameter& d : kDiameters) Fill_Stringlist_of_PS(list, colour, d.text);
}

void Fill_Round_Tube_Thicknesses(int d, int list, int colour) {
  if (d < 0 || d >= kRoundTubeDiameters) return;
  for (int t = kDiameters[d].first; t <= kDiameters[d].last; ++t)
    Fill_Stringlist_of_PS(list, colour, kThicknesses[t]);
}
