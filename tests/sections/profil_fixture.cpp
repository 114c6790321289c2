// The test profile library (see profil_fixture.h).
#include "profil_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/winlib/testing.h"
#include "sections/round_tubes.h"

namespace {

// IPE 300 after EN 10365 (h, b, t_w, t_f in mm); the others are made-up values that keep
// the four places distinct.
struct Named {
  const char* name;
  float L[4];
};
constexpr Named kNamed[] = {{"IPE300", {300, 150, 7.1f, 10.7f}},
                            {"HE140A", {133, 140, 5.5f, 8.5f}},
                            {"F30X5", {30, 5, 7, 9}},
                            {"Z100", {100, 55, 45, 6.5f}},
                            {"U100", {100, 50, 6, 8.5f}}};

std::string trim(const char* text) {
  std::string s = text;
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

}  // namespace

void ProfilFixture::Values_Of(const std::string& name, float* values) {
  for (int i = 0; i < 35; ++i) values[i] = 0.5f * float(i);
  for (const Named& n : kNamed)
    if (name == n.name) std::copy(n.L, n.L + 4, values);
}

int ProfilFixture::Record_Of(const std::string& name) const {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : int(it - names.begin()) + 1;
}

ProfilFixture::ProfilFixture() {
  std::vector<std::string> before, tubes, after;
  for (const Named& n : kNamed) (n.name[0] < 'R' ? before : after).push_back(n.name);
  for (int i = 0; before.size() < 894; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "A%04d", i);
    before.push_back(name);
  }
  for (int d = 0; d < kRoundTubeDiameters; ++d) {
    int first = 0, last = 0;
    Round_Tube_Range(d, &first, &last);
    for (int t = first; t <= last; ++t)
      tubes.push_back("R" + trim(Round_Tube_Diameter_Text(d)) + "X" +
                      trim(Round_Tube_Thickness_Text(t)));
  }
  for (int i = 0; after.size() < 233; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ZZ%04d", i);
    after.push_back(name);
  }
  for (auto* part : {&before, &tubes, &after}) {
    std::sort(part->begin(), part->end());
    names.insert(names.end(), part->begin(), part->end());
  }
  std::string bytes;
  for (const std::string& name : names) {
    char record[160];
    std::memset(record, ' ', 16);
    std::memcpy(record, name.data(), std::min<size_t>(name.size(), 15));
    float values[35];
    Values_Of(name, values);
    for (int i = 0; i < 35; ++i) {
      uint32_t bits;
      std::memcpy(&bits, &values[i], 4);
      for (int b = 0; b < 4; ++b) record[16 + 4 * i + b] = char(bits >> (8 * b));
    }
    std::memcpy(record + 156, "   I", 4);
    bytes.append(record, sizeof record);
  }
  dir.write("PROFIL", bytes);
  setenv("ZEP_DATA", dir.path().c_str(), 1);
  Winlib_Reset();
}

ProfilFixture::~ProfilFixture() {
  unsetenv("ZEP_DATA");
  Winlib_Reset();
}
