// Checks of the steel-profile library data/DATA/PROFIL: the layout both of the program's
// readers rely on, the round tubes of the chooser's table, the chooser series, the section
// values against the standards, and that the generator under tools/profiles makes the
// stored file again byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "platform/winlib/testing.h"
#include "sections/profile_series.h"
#include "sections/profiles.h"
#include "sections/round_tubes.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "tools/profiles/profil_maker.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string data_dir() {
  const char* home = std::getenv("TARNO_HOME");
  return std::string(home ? home : "data") + "/DATA";
}

// The installed DATA directory as the program finds it, for the lookups.
class ProfilFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    setenv("ZEP_DATA", data_dir().c_str(), 1);
    Winlib_Reset();
    bytes = Read_File_Bytes(data_dir() + "/PROFIL");
    ASSERT_FALSE(bytes.empty()) << "library missing: " << data_dir() << "/PROFIL";
  }
  void TearDown() override {
    unsetenv("ZEP_DATA");
    Winlib_Reset();
  }
  int records() const { return int(bytes.size() / 160); }
  std::string name(int record) const {  // 0-based
    std::string n = bytes.substr(size_t(record) * 160, 16);
    return n.substr(0, n.find(' '));
  }
  std::string bytes;
};

TEST_F(ProfilFile, GeneratorRemakesTheStoredFile) {
  const std::string made = profile_library::Profil_Bytes(profile_library::Make_Records(profile_library::Default_Tables()));
  EXPECT_TRUE(Bytes_Equal(made, bytes)) << "data/DATA/PROFIL differs from what make_profil makes";
}

TEST_F(ProfilFile, RecordsFollowTheLayoutOfBothReaders) {
  EXPECT_EQ(bytes.size() % 160, 0u);
  EXPECT_LE(records(), kProfileRecords) << "the lookup searches no further";
  for (int r = 0; r < records(); ++r) {
    const char* record = bytes.data() + size_t(r) * 160;
    SCOPED_TRACE(name(r));
    EXPECT_EQ(record[15], ' ') << "the older reader takes 15 name bytes";
    EXPECT_EQ(std::string(record + 156, 3), "   ");
    EXPECT_NE(std::strchr("DKT", record[159]), nullptr) << "kind letter";
    const std::string n = bytes.substr(size_t(r) * 160, 16);
    for (char c : n.substr(0, n.find(' '))) {
      EXPECT_FALSE(std::islower(static_cast<unsigned char>(c)));
    }
    if (r > 0) {
      EXPECT_LT(name(r - 1), name(r)) << "names strictly ascending by bytes";
    }
  }
}

TEST_F(ProfilFile, RoundTubesAreTheChoosersTable) {
  // Pairs in tenths of a millimetre, the precision of the table's texts.
  std::set<std::pair<long, long>> stored, table;
  for (int r = 0; r < records(); ++r) {
    if (name(r)[0] != 'R') continue;
    float d = 0, t = 0;
    ASSERT_EQ(std::sscanf(name(r).c_str(), "R%fX%f", &d, &t), 2) << name(r);
    stored.insert({std::lround(d * 10), std::lround(t * 10)});
  }
  char found[16];
  for (int d = 0; d < kRoundTubeDiameters; ++d) {
    int first = 0, last = 0;
    Round_Tube_Range(d, &first, &last);
    for (int t = first; t <= last; ++t) {
      const double D = std::strtod(Round_Tube_Diameter_Text(d), nullptr);
      const double wall = std::strtod(Round_Tube_Thickness_Text(t), nullptr);
      table.insert({std::lround(D * 10), std::lround(wall * 10)});
      Get_Round_Tube_Name(d, t, found);
      EXPECT_NE(std::string(found), " ??? ") << D << " x " << wall;
    }
  }
  EXPECT_EQ(table.size(), 1237u);
  EXPECT_EQ(stored, table);
}

TEST_F(ProfilFile, EveryNameOfTheSeriesIsFound) {
  float values[kProfileValues];
  char kind[5];
  for (int series : {1, 3, 4, 5})
    for (int p = 0; p < Profile_Series_Count(series); ++p) {
      const char* n = Profile_Series_Name(series, p);
      EXPECT_GT(Get_Profile_Values(n, values, kind), 0) << "series " << series << ": " << n;
    }
  EXPECT_STREQ(Profile_Series_Name(5, 32), "IPE300") << "the position of every new description";
  const int record = Get_Profile_Values("IPE300", values, kind);
  EXPECT_GT(record, 0);
  std::printf("IPE300 is record %d of %d\n", record, records());
}

// Values 1-4 h, b, tw, tf (cm), 5 A (cm2), 14 I_y (cm4), 15/16 W_y (cm3), 19 I_z (cm4).
TEST_F(ProfilFile, SectionValuesAgreeWithTheStandards) {
  struct Case {
    const char* name;
    const char* source;
    double h, b, tw, tf, area, inertia_y;
    double tolerance;  // relative, the last digit the source prints
  };
  const double D = 114.3, t = 6.3, d = D - 2 * t;
  const Case cases[] = {
      {"IPE300", "EN 10365 / DIN 1025-5 section table", 30, 15, 0.71, 1.07, 53.8, 8356, 0.001},
      {"HE300B", "EN 10365 / DIN 1025-2 section table", 30, 30, 1.1, 1.9, 149.1, 25170, 0.001},
      {"I300", "DIN 1025-1 Table 1", 30, 12.5, 1.08, 1.62, 69.0, 9800, 0.002},
      {"I80", "DIN 1025-1 Table 1", 8, 4.2, 0.39, 0.59, 7.57, 77.8, 0.002},
      // EN 10220 tube: A = pi (D^2 - d^2) / 4 = 21.4 cm2, I = pi (D^4 - d^4) / 64 = 313 cm4.
      {"R114.3X6.3", "closed form", 11.43, 11.43, 0.63, 0.63, kPi * (D * D - d * d) / 400,
       kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64e4, 1e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + c.source);
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(c.name, L, kind), 0);
    EXPECT_FLOAT_EQ(L[0], float(c.h));
    EXPECT_FLOAT_EQ(L[1], float(c.b));
    EXPECT_FLOAT_EQ(L[2], float(c.tw));
    EXPECT_FLOAT_EQ(L[3], float(c.tf));
    EXPECT_NEAR(L[4], c.area, c.area * std::max(c.tolerance, 0.0006));
    EXPECT_NEAR(L[13], c.inertia_y, c.inertia_y * c.tolerance);
    EXPECT_NEAR(L[14], 2 * L[13] / L[0], 1e-3 * L[14]) << "doubly symmetric: W = 2 I / h";
    EXPECT_FLOAT_EQ(L[14], L[15]);
  }
  float L[kProfileValues];
  char kind[5];
  EXPECT_NEAR((Get_Profile_Values("R114.3X6.3", L, kind), L[4]), 21.4, 0.05);
  EXPECT_NEAR(L[13], 313, 0.5);
}

// A half beam is the upper half of its parent: half the area, the same flange, the centroid
// inside the half and the moduli at its two fibres I / e.
TEST_F(ProfilFile, HalfBeamsAreHalvesOfTheirParents) {
  for (const char* parent : {"IPE300", "I300"}) {
    SCOPED_TRACE(parent);
    float P[kProfileValues], H[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(parent, P, kind), 0);
    ASSERT_GT(Get_Profile_Values((std::string("1/2") + parent).c_str(), H, kind), 0);
    EXPECT_STREQ(kind, "   T");
    EXPECT_FLOAT_EQ(H[0], P[0] / 2);
    EXPECT_NEAR(H[4], P[4] / 2, 1e-4 * P[4]);
    EXPECT_NEAR(H[18], P[18] / 2, 1e-4 * P[18]);
    EXPECT_GT(H[6], 0);
    EXPECT_LT(H[6], H[0] / 2) << "centroid nearer the flange";
    EXPECT_NEAR(H[14], H[13] / H[6], 1e-4 * H[14]);
    EXPECT_NEAR(H[15], H[13] / (H[0] - H[6]), 1e-4 * H[15]);
    // Parallel-axis theorem: the parent's I_y from its two halves.
    const double lever = P[0] / 2 - H[6];
    EXPECT_NEAR(P[13], 2 * (H[13] + H[4] * lever * lever), 1e-4 * P[13]);
  }
}

}  // namespace
