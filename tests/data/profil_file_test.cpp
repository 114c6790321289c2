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
#include "sections/section_description.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "tools/profiles/profil_maker.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Expects `value` to match `printed`, a table value printed to three significant digits:
// within `units` of its last digit, plus the float rounding of the stored value.
void expect_printed(double value, double printed, double units = 0.5) {
  const double unit = std::pow(10.0, std::floor(std::log10(printed)) - 2);
  EXPECT_NEAR(value, printed, units * unit + 1e-4 * printed);
}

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
    EXPECT_NE(std::strchr("DFKLRTU", record[159]), nullptr) << "kind letter";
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
  for (int series = 1; series <= kProfileSeries; ++series)
    for (int p = 0; p < Profile_Series_Count(series); ++p) {
      const char* n = Profile_Series_Name(series, p);
      EXPECT_GT(Get_Profile_Values(n, values, kind), 0) << "series " << series << ": " << n;
    }
  EXPECT_STREQ(Profile_Series_Name(5, 32), "IPE300") << "the position of every new description";
  const int record = Get_Profile_Values("IPE300", values, kind);
  EXPECT_GT(record, 0);
  // The layout the chooser was made for: 2,364 records, 894 of them before the round tubes,
  // IPE300 record 311, and these series sizes. The library holds only sourced profiles, so
  // the figures are printed beside those, not required.
  constexpr int kFullSeries[kProfileSeries + 1] = {0,  43, 22, 19, 193, 114, 109,
                                                   3,  390, 6, 19, 24,  175, 9};
  int before_tubes = 0;
  while (before_tubes < records() && name(before_tubes)[0] != 'R') ++before_tubes;
  std::printf("%d records (full layout 2364), %d before the tubes (894), IPE300 record %d (311)\n",
              records(), before_tubes, record);
  for (int series = 1; series <= kProfileSeries; ++series)
    std::printf("series %2d: %3d names (%d)\n", series, Profile_Series_Count(series),
                kFullSeries[series]);
}

// The variants of the I and H sections (IPE AA, A, O, V, 750; HE AA, C, by mass; HD): each
// row of the table against the sectional area EN 10365 prints beside the dimensions, so a
// wrong digit in h, b, tw, tf or r shows up (an r of 30 mm instead of 27 mm moves HE 700 x
// 352 by 1.5 cm2), and the record the library holds under the row's name.
TEST_F(ProfilFile, VariantsAgreeWithTheAreasEn10365Prints) {
  namespace pl = profile_library;
  const struct {
    const char* designation;
    const char* name;
  } names[] = {{"HEA 300", "HE300A"},        {"HEAA 300", "HE300AA"},   {"HEC 100", "HE100C"},
               {"HE 600X337", "HE600X337"},   {"IPEA 300", "IPEA300"},   {"IPEAA 80", "IPEAA80"},
               {"IPE 750X134", "IPE750X134"}, {"HD 260X54.1", "HD260X54.1"}};
  for (const auto& n : names) EXPECT_EQ(pl::Library_Name(n.designation), n.name);

  const auto rows = pl::Read_Table(pl::Default_Tables() + "/en10365_variants.txt");
  ASSERT_EQ(rows.size(), 143u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.designation);
    ASSERT_EQ(row.numbers.size(), 6u);
    const double h = row.numbers[0], b = row.numbers[1], tw = row.numbers[2],
                 tf = row.numbers[3], r = row.numbers[4], printed = row.numbers[5];
    // Flanges, web and the four root fillets (a square r x r less a quarter circle each).
    const double area = (2 * b * tf + (h - 2 * tf) * tw + (4 - kPi) * r * r) / 100;
    // The printed area is rounded to a tenth (one unit of its last digit for the smallest
    // sections, whose tables round the dimensions too).
    EXPECT_NEAR(area, printed, 0.055 + 1e-3 * printed);
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(pl::Library_Name(row.designation).c_str(), L, kind), 0);
    EXPECT_STREQ(kind, "   D");
    EXPECT_FLOAT_EQ(L[0], float(h / 10));
    EXPECT_FLOAT_EQ(L[1], float(b / 10));
    EXPECT_FLOAT_EQ(L[2], float(tw / 10));
    EXPECT_FLOAT_EQ(L[3], float(tf / 10));
    EXPECT_NEAR(L[4], area, 1e-3 * area) << "the outline integrated with its fillet arcs";
  }
}

// The American wide-flange beams against the AISC Shapes Database v15.0: each row's outline
// (flanges, web and the four fillets of radius kdes - tf) against the area and moment of
// inertia the database prints beside it, and the record the library holds under the row's
// metric label. The database prints the dimensions to three significant digits, which moves
// A by up to half and Ix by up to one per cent; a wrong digit moves them further (W14x550 with
// tf 3.28 instead of 3.82 loses 11 % of its area).
TEST_F(ProfilFile, AmericanWideFlangeBeamsAgreeWithTheAiscDatabase) {
  namespace pl = profile_library;
  const auto rows = pl::Read_Table(pl::Default_Tables() + "/aisc_w_shapes.txt");
  ASSERT_EQ(rows.size(), 108u);
  EXPECT_EQ(Profile_Series_Count(12), 108);
  constexpr double kCm = 2.54;  // cm per inch
  for (const auto& row : rows) {
    SCOPED_TRACE(row.designation);
    ASSERT_EQ(row.numbers.size(), 7u);
    const double d = row.numbers[0], bf = row.numbers[1], tw = row.numbers[2],
                 tf = row.numbers[3], r = row.numbers[4] - tf, printed_area = row.numbers[5],
                 printed_inertia = row.numbers[6];
    const double area = 2 * bf * tf + (d - 2 * tf) * tw + (4 - kPi) * r * r;
    const double lever = d / 2 - tf - 0.2234 * r;
    const double inertia = (bf * d * d * d - (bf - tw) * std::pow(d - 2 * tf, 3)) / 12 +
                           4 * ((1 - kPi / 4) * r * r * lever * lever + 0.00755 * std::pow(r, 4));
    EXPECT_NEAR(area, printed_area, 0.006 * printed_area);
    EXPECT_NEAR(inertia, printed_inertia, 0.012 * printed_inertia);
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(pl::Library_Name(row.designation).c_str(), L, kind), 0);
    EXPECT_STREQ(kind, "   D");
    EXPECT_FLOAT_EQ(L[0], float(d * kCm));
    EXPECT_FLOAT_EQ(L[1], float(bf * kCm));
    EXPECT_FLOAT_EQ(L[3], float(tf * kCm));
    EXPECT_NEAR(L[4], area * kCm * kCm, 1e-3 * L[4]) << "the outline integrated with its fillet arcs";
    EXPECT_NEAR(L[13], inertia * std::pow(kCm, 4), 1e-3 * L[13]);
    EXPECT_FLOAT_EQ(L[25], float(r * kCm)) << "root radius";
  }
  EXPECT_STREQ(Profile_Series_Name(12, 0), "W100X19.3");
}

// The American channels and standard beams with sloped flanges keep the values the AISC
// Shapes Database v15.0 prints. Each row is checked against itself: the flanges of their mean
// thickness tf and the web between them (fillets left out) give an area a little below the
// printed one and nearly the printed Ix (C: A 0.3 to 1.0 % below, Ix within 0.5 %; S: A 0.6
// to 1.9 % below, Ix within 1.1 %), and the printed moduli are Ix / (d / 2) and Iy / (bf - x)
// to their three digits, so a wrong digit in d, bf, tw, tf, A, Ix, Iy or x shows up. The record
// holds the printed values, converted to cm.
TEST_F(ProfilFile, AmericanChannelsAndStandardBeamsKeepTheirPrintedValues) {
  namespace pl = profile_library;
  constexpr double kCm = 2.54;  // cm per inch
  const struct {
    const char* table;
    int series;
    size_t rows;
    bool channels;
    double area_below, inertia;  // relative bounds of the plain outline
  } tables[] = {{"/aisc_c_shapes.txt", 2, 22, true, 0.012, 0.006},
                {"/aisc_s_shapes.txt", 9, 7, false, 0.02, 0.012}};
  for (const auto& t : tables) {
    const auto rows = pl::Read_Table(pl::Default_Tables() + t.table);
    ASSERT_EQ(rows.size(), t.rows) << t.table;
    EXPECT_EQ(Profile_Series_Count(t.series), int(t.rows));
    for (const auto& row : rows) {
      SCOPED_TRACE(row.designation);
      ASSERT_EQ(row.numbers.size(), t.channels ? 10u : 9u);
      const auto& n = row.numbers;
      const double d = n[0], bf = n[1], tw = n[2], tf = n[3], area = n[4], iy = n[5],
                   sy = n[6], iz = n[7], sz = n[8], x = t.channels ? n[9] : bf / 2;
      const double plain_area = 2 * bf * tf + (d - 2 * tf) * tw;
      const double plain_inertia = (bf * d * d * d - (bf - tw) * std::pow(d - 2 * tf, 3)) / 12;
      EXPECT_LT(plain_area, area) << "the fillets are left out";
      EXPECT_GT(plain_area, (1 - t.area_below) * area);
      EXPECT_NEAR(plain_inertia, iy, t.inertia * iy);
      EXPECT_NEAR(iy / (d / 2), sy, 0.006 * sy);
      EXPECT_NEAR(iz / (bf - x), sz, 0.01 * sz);
      float L[kProfileValues];
      char kind[5];
      ASSERT_GT(Get_Profile_Values(pl::Library_Name(row.designation).c_str(), L, kind), 0);
      EXPECT_STREQ(kind, t.channels ? "   U" : "   D");
      EXPECT_FLOAT_EQ(L[0], float(d * kCm));
      EXPECT_FLOAT_EQ(L[1], float(bf * kCm));
      EXPECT_FLOAT_EQ(L[2], float(tw * kCm));
      EXPECT_FLOAT_EQ(L[3], float(tf * kCm));
      EXPECT_FLOAT_EQ(L[4], float(area * kCm * kCm));
      EXPECT_FLOAT_EQ(L[13], float(iy * std::pow(kCm, 4)));
      EXPECT_FLOAT_EQ(L[18], float(iz * std::pow(kCm, 4)));
      EXPECT_FLOAT_EQ(L[6], float(d * kCm / 2));
      EXPECT_FLOAT_EQ(L[7], float(x * kCm)) << "centroid from the back of the web";
      EXPECT_FLOAT_EQ(L[14], L[15]);
      EXPECT_NEAR(L[20], sz * std::pow(kCm, 3), 0.01 * L[20]) << "W_z at the flange tips";
      EXPECT_FLOAT_EQ(L[25], 0.0f) << "no root radius printed";
    }
  }
  EXPECT_STREQ(Profile_Series_Name(2, 0), "C150X12.2");
  EXPECT_STREQ(Profile_Series_Name(9, 6), "S75X8.5");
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
      // Channels: area and I_y printed in DIN 1026-1 Table 1 (to three digits).
      {"U100", "DIN 1026-1 Table 1", 10, 5, 0.6, 0.85, 13.5, 206, 0.004},
      {"U400", "DIN 1026-1 Table 1", 40, 11, 1.4, 1.8, 91.5, 20350, 0.001},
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
    EXPECT_NEAR(L[14], 2 * L[13] / L[0], 1e-3 * L[14]) << "symmetric about y: W = 2 I / h";
    EXPECT_FLOAT_EQ(L[14], L[15]);
  }
  float L[kProfileValues];
  char kind[5];
  EXPECT_NEAR((Get_Profile_Values("R114.3X6.3", L, kind), L[4]), 21.4, 0.05);
  EXPECT_NEAR(L[13], 313, 0.5);
}

// The torsion constant of the I and H sections with parallel flanges is the one the section
// tables of EN 10365 print (the producers' catalogues of these sections, column I_t, cm4); the
// tapered-flange sections of DIN 1025-1 and the half beams carry none, and the thin-walled
// analysis works theirs out.
TEST_F(ProfilFile, TorsionConstantsOfTheParallelFlangeSectionsAreThoseEn10365Prints) {
  struct Case {
    const char* name;
    double printed, units = 0.5;
  };
  constexpr Case kCases[] = {
      {"IPE80", 0.70, 5},  // printed to two decimals
      {"IPE200", 6.98},   {"IPE300", 20.12},  {"IPE600", 165.4},  {"HE200B", 59.28},
      {"HE300A", 85.17},  {"HE300B", 185.0},  {"HE300M", 1408},   {"HE1000A", 822.4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(c.name, L, kind), 0);
    expect_printed(L[23], c.printed, c.units);
  }
  for (const char* none : {"IPN300", "I300", "1/2IPE300", "U100"}) {
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(none, L, kind), 0) << none;
    EXPECT_EQ(L[23], 0) << none;
  }
}

// A channel is symmetric about its strong axis only: its centroid lies near the back of the
// web, and the weak-axis modulus at the flange tips is the one the tables print.
TEST_F(ProfilFile, ChannelsHaveTheirCentroidNearTheWeb) {
  // DIN 1026-1 Table 1, U 100: e_y 1.55 cm, I_z 29.3 cm4, W_z 8.49 cm3. The outline gives
  // I_z half a per cent below the printed value (29.15), hence the wider bounds there.
  float L[kProfileValues];
  char kind[5];
  ASSERT_GT(Get_Profile_Values("U100", L, kind), 0);
  EXPECT_STREQ(kind, "   U");
  EXPECT_FLOAT_EQ(L[6], 5.0f) << "centroid at mid-height";
  EXPECT_NEAR(L[7], 1.55, 0.005);
  EXPECT_NEAR(L[18], 29.3, 0.2);
  EXPECT_NEAR(L[20], 8.49, 0.05) << "W_z at the flange tips";
  EXPECT_NEAR(L[19], L[18] / L[7], 1e-4 * L[19]) << "W_z at the back of the web";
  EXPECT_FLOAT_EQ(L[8], 0.0f);
}

// Angles against the section tables of EN 10056-1 angles (the UK producers' tables; L 65 x
// 65 x 7 from the continental producer's, the UK table misprinting its area as 8.73). The
// angle lies with its heel at the top left: leg h standing, leg b lying along the top, so
// the centroid lies c_y below the top face and c_z right of the left face, I_y is the
// moment about the axis parallel to leg b, and the moduli at the two fibres are I / c and
// I / (h - c), the second the one the tables print.
TEST_F(ProfilFile, AnglesAgreeWithTheirSectionTables) {
  struct Case {
    const char* name;
    double h, b, t, area, iy, iz, cy, cz, tan_alpha, wy;
    double units = 0.5;  // allowed difference, in units of the last printed digit
  } const cases[] = {
      {"L20X3", 2, 2, 0.3, 1.12, 0.392, 0.392, 0.598, 0.598, 1, 0.279},
      // Both tables print I 7.14 and c 1.25 where the outline gives 7.148 and 1.257.
      {"L45X4.5", 4.5, 4.5, 0.45, 3.90, 7.14, 7.14, 1.25, 1.25, 1, 2.20, 1},
      {"L65X7", 6.5, 6.5, 0.7, 8.70, 33.4, 33.4, 1.85, 1.85, 1, 7.18},
      {"L100X10", 10, 10, 1, 19.2, 177, 177, 2.82, 2.82, 1, 24.6},
      {"L180X18", 18, 18, 1.8, 61.9, 1870, 1870, 5.10, 5.10, 1, 145},  // continental table
      {"L200X24", 20, 20, 2.4, 90.6, 3330, 3330, 5.84, 5.84, 1, 235},
      {"L30X20X3", 3, 2, 0.3, 1.43, 1.25, 0.437, 0.99, 0.502, 0.427, 0.621},
      {"L65X50X5", 6.5, 5, 0.5, 5.54, 23.2, 11.9, 1.99, 1.25, 0.577, 5.14},
      {"L150X90X12", 15, 9, 1.2, 27.5, 627, 171, 5.08, 2.12, 0.358, 63.3},
      {"L200X100X10", 20, 10, 1, 29.2, 1220, 210, 6.93, 2.01, 0.263, 93.2},
  };
  // The tables print three significant digits: half a unit of the last one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto near = [&c](double value, double printed) { expect_printed(value, printed, c.units); };
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(c.name, L, kind), 0);
    EXPECT_STREQ(kind, "   L");
    EXPECT_FLOAT_EQ(L[0], float(c.h));
    EXPECT_FLOAT_EQ(L[1], float(c.b));
    EXPECT_FLOAT_EQ(L[2], float(c.t));
    EXPECT_FLOAT_EQ(L[3], float(c.t));
    near(L[4], c.area);
    near(L[13], c.iy);
    near(L[18], c.iz);
    near(L[6], c.cy);
    near(L[7], c.cz);
    EXPECT_NEAR(L[8], c.tan_alpha, 0.001);
    near(L[15], c.wy);
    EXPECT_NEAR(L[14], L[13] / L[6], 1e-4 * L[14]);
    EXPECT_NEAR(L[5], 0.785 * L[4], 1e-4 * L[5]);
  }
}

// Square hollow sections against the UK producers' tables of hot-finished sections to
// EN 10210 (A, I, W_el, I_t printed to three digits), worked out as the standard does with
// the corner radii 1.5 t outside and t inside.
TEST_F(ProfilFile, SquareHollowSectionsAgreeWithTheirSectionTables) {
  struct Case {
    const char* name;
    double b, t, area, inertia, modulus, torsion;
  } const cases[] = {
      {"MSH40X40X3.2", 4, 0.32, 4.60, 10.2, 5.11, 16.5},
      {"MSH60X60X8.0", 6, 0.8, 16.0, 69.7, 23.2, 118},
      {"MSH100X100X10.0", 10, 1, 34.9, 462, 92.4, 761},
      {"MSH150X150X14.2", 15, 1.42, 75.0, 2260, 302, 3710},
      {"MSH200X200X16.0", 20, 1.6, 115, 6390, 639, 10300},
      {"MSH400X400X16.0", 40, 1.6, 243, 59300, 2970, 92400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float L[kProfileValues];
    char kind[5];
    ASSERT_GT(Get_Profile_Values(c.name, L, kind), 0);
    EXPECT_STREQ(kind, "   R");
    EXPECT_FLOAT_EQ(L[0], float(c.b));
    EXPECT_FLOAT_EQ(L[1], float(c.b));
    EXPECT_FLOAT_EQ(L[2], float(c.t));
    EXPECT_FLOAT_EQ(L[3], float(c.t));
    expect_printed(L[4], c.area);
    expect_printed(L[13], c.inertia);
    expect_printed(L[18], c.inertia);
    for (int w : {14, 15, 19, 20}) expect_printed(L[w], c.modulus);
    expect_printed(L[23], c.torsion);
    EXPECT_NEAR(L[6], c.b / 2, 1e-5);
    EXPECT_NEAR(L[7], c.b / 2, 1e-5);
    EXPECT_FLOAT_EQ(L[25], float(1.5 * c.t));
    EXPECT_FLOAT_EQ(L[26], float(c.t));
  }
}

// The flat bar 100 x 10 of EN 10058, stored on edge (h = width, b = web = thickness): its
// description's outline turns with the mirror flag, and its flat-bar dimensions are width
// and thickness, swapped when mirrored.
TEST_F(ProfilFile, FlatBarTurnsWithTheMirrorFlag) {
  float L[kProfileValues];
  char kind[5];
  ASSERT_GT(Get_Profile_Values("F100X10", L, kind), 0);
  EXPECT_STREQ(kind, "   F");
  EXPECT_FLOAT_EQ(L[4], 10.0f);
  EXPECT_NEAR(L[13], 1.0 * 10 * 10 * 10 / 12, 1e-4) << "I = t b^3 / 12";
  EXPECT_NEAR(L[18], 10.0 * 1 * 1 * 1 / 12, 1e-5);
  struct Case {
    int mirrored;
    double o1, o2, o3, width, thickness;
  } const cases[] = {{0, 10, 1, 1, 10, 1}, {1, 1, 1, 10, 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mirrored ? "mirrored" : "as stored");
    Querschnittsbeschreibung q;
    Init_Querschnittsbeschreibung(&q);
    std::strcpy(q.name, "F100X10");
    q.kind = 10;
    q.settings[Qs_Mirrored] = c.mirrored;
    ASSERT_EQ(Update_Querschnittsbeschreibung(&q), 1);
    EXPECT_GT(q.settings[Qs_Library_Number], 0);
    double o[10], end[10];
    Get_Querschnitt_Outline(&q, o, end);
    EXPECT_FLOAT_EQ(float(o[0]), float(c.o1));
    EXPECT_FLOAT_EQ(float(o[1]), float(c.o2));
    EXPECT_FLOAT_EQ(float(o[2]), float(c.o3));
    double width = 0, thickness = 0;
    ASSERT_EQ(Get_Flat_Bar_Dimensions(&q, 0.5, &width, &thickness), 1);
    EXPECT_FLOAT_EQ(float(width), float(c.width));
    EXPECT_FLOAT_EQ(float(thickness), float(c.thickness));
  }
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

namespace {

// Changing a description's shape kind against the installed library: the series of the
// kind, its entry at the stored position, the refresh of the dimensions from the library.
TEST_F(ProfilFile, ChangingTheKindNamesTheSeriesEntry) {
  struct Case {
    int series, position, second, kind;
    const char* name;  // expected afterwards
    int series_after;
  } const cases[] = {
      {5, 32, 0, 0, "IPE300", 5},     // a new description keeps its profile
      {4, 5, 0, 0, "HD260X54.1", 4},  // kind 0 keeps series 4
      {2, 3, 0, 0, "I160", 5},        // ... and takes 5 from any other
      {4, 500, 0, 0, "HE900X466", 4}, // clamped to the last entry
      {4, -4, 0, 0, "HD260X114", 4},  // negative gives 0
      {5, 32, 0, 1, "MSH180X180X16.0", 8},  // kind 1: the hollow sections, in byte order
      {1, 40, 0, 3, "1/2IPE80", 1},   // kind 3 keeps the half beams
      {11, 9, 0, 2, "U100", 11},      // kind 2 keeps the channels
      {5, 32, 0, 2, "C380X74", 2},    // ... else takes series 2, clamped to its last entry
      {5, 32, 0, 4, "L150X10", 6},    // kind 4: the angles at the stored position
      {6, 500, 0, 4, "L200X100X15", 6},
      {5, 28, 15, 6, "R114.3X6.3", 5},
      {5, 99, -1, 6, "R1016.0X4.5", 5},  // indices clamped into the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("to kind ") + std::to_string(c.kind) + ": " + c.name);
    Querschnittsbeschreibung q;
    Init_Querschnittsbeschreibung(&q);
    Update_Querschnittsbeschreibung(&q);
    q.settings[Qs_Series] = c.series;
    q.settings[Qs_Position] = c.position;
    q.settings[Qs_Second_Position] = c.second;
    ASSERT_EQ(Change_Querschnitt_Kind(c.kind, &q), 1);
    EXPECT_EQ(q.kind, c.kind);
    EXPECT_STREQ(q.name, c.name);
    EXPECT_EQ(q.settings[Qs_Series], c.series_after);
    EXPECT_EQ(q.settings[Qs_Parametric], 0);
    float L[kProfileValues];
    char kind[5];
    const int record = Get_Profile_Values(c.name, L, kind);
    EXPECT_EQ(q.settings[Qs_Library_Number], record);
    EXPECT_FLOAT_EQ(float(q.A[0]), L[0]) << "height refreshed from the library";
    EXPECT_FLOAT_EQ(float(q.A[5]), L[3]) << "flange thickness";
  }
}

TEST_F(ProfilFile, ChangingTheKindOfOtherDescriptions) {
  Querschnittsbeschreibung q;
  // Kinds 7 to 12 make a library profile parametric, filled from its outline.
  Init_Querschnittsbeschreibung(&q);
  ASSERT_EQ(Change_Querschnitt_Kind(10, &q), 1);
  EXPECT_EQ(q.settings[Qs_Parametric], 1);
  EXPECT_DOUBLE_EQ(q.A[0], 30.0f) << "flat bar: width = height of IPE300";
  EXPECT_DOUBLE_EQ(q.A[1], 0.71f) << "thickness = its web";
  EXPECT_STREQ(q.name, "IPE300");

  // A parametric description stays parametric; a round tube is never tapered.
  const double start[10] = {40, 20, 1, 2, 20, 8, 4, 4, 2, 2};
  const double end[10] = {30, 20, 1, 2, 20, 8, 4, 4, 2, 2};
  Set_Querschnitt_Parametric(&q, 5, 110, 0, 1, start, end);
  ASSERT_EQ(Change_Querschnitt_Kind(6, &q), 1);
  EXPECT_EQ(q.kind, 6);
  EXPECT_EQ(q.settings[Qs_Parametric], 1);
  EXPECT_EQ(q.settings[Qs_Tapered], 0);
  EXPECT_DOUBLE_EQ(q.A[0], 40);
  EXPECT_DOUBLE_EQ(q.B[0], 40);

  // A profile of the profile manager keeps its name; tubes and flat bars get their series.
  Init_Querschnittsbeschreibung(&q);
  std::strcpy(q.name, "MANAGED");
  q.settings[Qs_Position] = 65536;
  for (auto [kind, series] : {std::pair{6, 4096}, std::pair{10, 4097}}) {
    ASSERT_EQ(Change_Querschnitt_Kind(kind, &q), 1);
    EXPECT_EQ(q.settings[Qs_Series], series);
    EXPECT_STREQ(q.name, "MANAGED");
    EXPECT_EQ(q.settings[Qs_Parametric], 0);
  }
  ASSERT_EQ(Change_Querschnitt_Kind(999, &q), 1);
  EXPECT_EQ(q.kind, 999);
  EXPECT_STREQ(q.name, "MANAGED");
}

// A library cut inside a record: names in whole records before the cut are found with their
// values, the cut record and those after it are not; a missing library gives the fallback.
TEST_F(ProfilFile, ShortOrMissingLibrary) {
  float full[kProfileValues], L[kProfileValues];
  char kind[5];
  const int ipe300 = Get_Profile_Values("IPE300", full, kind);
  const int he300b = Get_Profile_Values("HE300B", L, kind);
  ASSERT_GT(ipe300, he300b);
  TempDir dir("profil");
  dir.write("PROFIL", bytes.substr(0, size_t(ipe300 - 1) * 160 + 80));
  setenv("ZEP_DATA", dir.path().c_str(), 1);
  Winlib_Reset();
  Reset_All_State();
  EXPECT_EQ(Get_Profile_Values("HE300B", L, kind), he300b);
  EXPECT_EQ(Get_Profile_Values("IPE300", L, kind), 0);
  EXPECT_STREQ(kind, "ERR");
  for (const char* beyond : {"IPE600", "IPN80", "R1016.0X40.0"})
    EXPECT_EQ(Get_Profile_Values(beyond, L, kind), 0) << beyond;
  char tube[16];
  Get_Round_Tube_Name(28, 15, tube);
  EXPECT_STREQ(tube, " ??? ");

  dir.write("PROFIL", "");
  std::remove(dir.file("PROFIL").c_str());
  Reset_All_State();
  Querschnittsbeschreibung q;
  Init_Querschnittsbeschreibung(&q);
  Update_Querschnittsbeschreibung(&q);
  EXPECT_EQ(q.settings[Qs_Library_Number], 0);
  EXPECT_DOUBLE_EQ(q.A[0], 20);
  EXPECT_DOUBLE_EQ(q.A[1], 10);
  EXPECT_DOUBLE_EQ(q.A[5], 1);
  EXPECT_DOUBLE_EQ(q.A[6], 1);
}

}  // namespace
