// DIN 1054 safety-factor sets: the standard tables against the standards, the standard-value
// tests, and the file records of the 2010, 2005 and 1976 sets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "base/record_file.h"
#include "geotech/safety_factors.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

class SafetyFactors : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

Sicherheitsbeiwerte2010 wall_set() {
  Sicherheitsbeiwerte2010 s;
  Init_Sicherheitsbeiwerte_2010(&s, 1, 1, kSbWallFlags);
  return s;
}

double& act(Sicherheitsbeiwerte2010& s, int row, int k) { return s.actions[4 * (row - 1) + k]; }
double& res(Sicherheitsbeiwerte2010& s, int row, int k) { return s.resistances[4 * (row - 1) + k]; }

// DIN 1054:2010-12 Tab. A 2.1 (actions) and Tab. A 2.2/A 2.3 (resistances, soil parameters):
// columns BS-P, BS-T, BS-A.
TEST_F(SafetyFactors, DefaultSetEqualsDin1054_2010TablesA21ToA23) {
  Sicherheitsbeiwerte2010 s = wall_set();
  struct Row {
    const char* name;
    bool action;
    int row;
    double p, t, a;
  };
  const Row rows[] = {
      {"A 2.1 EQU gG,dst", true, 1, 1.10, 1.05, 1.00},
      {"A 2.1 EQU gG,stb", true, 2, 0.90, 0.90, 0.95},
      {"A 2.1 EQU gQ,dst", true, 3, 1.50, 1.25, 1.00},
      {"A 2.1 GEO-2 gG", true, 4, 1.35, 1.20, 1.10},
      {"A 2.1 GEO-2 gG,E0", true, 6, 1.20, 1.10, 1.00},
      {"A 2.1 GEO-2 gQ", true, 7, 1.50, 1.30, 1.10},
      {"A 2.1 GEO-3 gQ", true, 9, 1.30, 1.20, 1.00},
      {"A 2.2 gR,e", false, 5, 1.40, 1.30, 1.20},
      {"A 2.2 gR,h", false, 6, 1.10, 1.10, 1.10},
      {"A 2.2 piles load tests", false, 7, 1.10, 1.10, 1.10},
      {"A 2.2 gs,t load tests", false, 8, 1.15, 1.15, 1.15},
      {"A 2.2 piles empirical", false, 9, 1.40, 1.40, 1.40},
      {"A 2.2 gs,t empirical", false, 10, 1.50, 1.50, 1.50},
      {"A 2.2 nails", false, 11, 1.40, 1.30, 1.20},
      {"A 2.2 grout bodies ga", false, 12, 1.10, 1.10, 1.10},
      {"A 2.3 GEO-3 gphi'", false, 3, 1.25, 1.15, 1.10},
      {"A 2.3 GEO-3 gc'", false, 4, 1.25, 1.15, 1.10},
  };
  for (const Row& r : rows) {
    for (int k = 0; k < 3; ++k) {
      const double want = k == 0 ? r.p : k == 1 ? r.t : r.a;
      const double got = r.action ? act(s, r.row, k) : res(s, r.row, k);
      EXPECT_DOUBLE_EQ(got, want) << r.name << " column " << k;
    }
    EXPECT_DOUBLE_EQ(r.action ? act(s, r.row, 3) : res(s, r.row, 3), 1.00) << r.name << " BS-E";
  }
  EXPECT_EQ(s.sls[0], 1.0);
  EXPECT_EQ(s.sls[1], 1.0);
  EXPECT_EQ(s.flags, 1567);
  for (int32_t sw : s.row_switches) EXPECT_EQ(sw, 1);
}

// DIN 1054:2021-04 differs from 2010-12 only in its BS-E column.
TEST_F(SafetyFactors, Edition2021DiffersOnlyInBsE) {
  Sicherheitsbeiwerte2010 a = wall_set(), b;
  Init_Sicherheitsbeiwerte_2021(&b, 1, 1, kSbWallFlags);
  for (int i = 0; i < 36; ++i)
    if (i % 4 != 3) {
      EXPECT_EQ(a.actions[i], b.actions[i]) << i;
    }
  for (int i = 0; i < 64; ++i)
    if (i % 4 != 3) {
      EXPECT_EQ(a.resistances[i], b.resistances[i]) << i;
    }
  EXPECT_DOUBLE_EQ(res(b, 8, 3), 1.10) << "tension piles from load tests";
  EXPECT_DOUBLE_EQ(act(b, 2, 3), 0.95);
  EXPECT_DOUBLE_EQ(res(b, 5, 3), 1.20);
}

TEST_F(SafetyFactors, InitWithoutValuesSetsOnlyFlagsAndSwitches) {
  Sicherheitsbeiwerte2010 s;
  std::memset(&s, 0x7f, sizeof s);
  Sicherheitsbeiwerte2010 before = s;
  Init_Sicherheitsbeiwerte_2010(&s, 0, 0, 1044);
  EXPECT_EQ(std::memcmp(s.actions, before.actions, sizeof s.actions), 0);
  EXPECT_EQ(std::memcmp(s.sls, before.sls, sizeof s.sls), 0);
  EXPECT_EQ(std::memcmp(s.resistances, before.resistances, sizeof s.resistances), 0);
  EXPECT_EQ(s.flags, 1044);
  for (int32_t sw : s.row_switches) EXPECT_EQ(sw, 1);
}

TEST_F(SafetyFactors, StandardTests) {
  using Change = std::function<void(Sicherheitsbeiwerte2010&)>;
  struct Case {
    const char* name;
    Change change;
    int actions_2010, resistances_2010;
  };
  const Case cases[] = {
      {"default", [](auto&) {}, 1, 1},
      {"BS-T action row 4 at 1.204", [](auto& s) { act(s, 4, 1) = 1.204; }, 1, 1},
      {"BS-T action row 4 at 1.21", [](auto& s) { act(s, 4, 1) = 1.21; }, 0, 1},
      {"flags 0, everything changed",
       [](auto& s) {
         for (double& v : s.actions) v = 9.0;
         for (double& v : s.resistances) v = 9.0;
         s.sls[0] = 9.0;
         s.flags = 0;
       },
       1, 1},
      {"pile row 8 under 1567", [](auto& s) { res(s, 8, 0) = 2.0; }, 1, 1},
      {"pile row 8 under 1044",
       [](auto& s) {
         res(s, 8, 0) = 2.0;
         s.flags = 1044;
       },
       1, 0},
      {"SLS changed with 0x10", [](auto& s) { s.sls[1] = 1.1; }, 0, 1},
      {"SLS changed without 0x10",
       [](auto& s) {
         s.sls[1] = 1.1;
         s.flags = 1567 & ~kSbFlagSls;
       },
       1, 1},
      {"pull-out row 14 switched off",
       [](auto& s) {
         res(s, 14, 2) = 1.5;
         s.row_switches[24] = 0;
       },
       1, 0},
      {"GEO-3 row off with GEO-3 flag cleared",
       [](auto& s) {
         act(s, 9, 0) = 2.0;
         res(s, 3, 0) = 2.0;
         s.flags = 1567 & ~kSbFlagGeo3;
       },
       1, 1},
  };
  for (const Case& c : cases) {
    Sicherheitsbeiwerte2010 s = wall_set();
    c.change(s);
    EXPECT_EQ(Is_Standard_Einwirkung_2010(&s), c.actions_2010) << c.name;
    EXPECT_EQ(Is_Standard_Widerstand_2010(&s), c.resistances_2010) << c.name;
  }
  Sicherheitsbeiwerte2010 s2010 = wall_set(), s2021;
  Init_Sicherheitsbeiwerte_2021(&s2021, 1, 1, kSbWallFlags);
  EXPECT_EQ(Is_Standard_Einwirkung_2021(&s2010), 0) << "BS-E column of 2010 under the 2021 test";
  EXPECT_EQ(Is_Standard_Widerstand_2021(&s2010), 0);
  EXPECT_EQ(Is_Standard_Einwirkung_2021(&s2021), 1);
  EXPECT_EQ(Is_Standard_Widerstand_2021(&s2021), 1);
}

// DIN 1054:2005-01 Tab. 2 and 3, DIN 1054:1976-11 global factors.
TEST_F(SafetyFactors, Sets2005And1976) {
  Sicherheitsbeiwerte2005 s;
  Init_Sicherheitsbeiwerte_2005(&s, 1, 1, 1034);
  EXPECT_DOUBLE_EQ(s.actions[3 * 5 + 0], 1.35) << "Tab. 2 GZ 1B gG, LF 1";
  EXPECT_DOUBLE_EQ(s.actions[3 * 4 + 2], 1.35) << "Tab. 2 GZ 1A gH, LF 3";
  EXPECT_DOUBLE_EQ(s.resistances[3 * 0 + 1], 1.30) << "Tab. 3 gEp, LF 2";
  EXPECT_DOUBLE_EQ(s.resistances[3 * 5 + 0], 1.15) << "Tab. 3 gM";
  EXPECT_EQ(Is_Standard_Einwirkung_2005(&s), 1);
  EXPECT_EQ(Is_Standard_Widerstand_2005(&s), 1);
  s.actions[3 * 5 + 1] = 1.204;
  EXPECT_EQ(Is_Standard_Einwirkung_2005(&s), 1);
  s.actions[3 * 5 + 1] = 1.21;
  EXPECT_EQ(Is_Standard_Einwirkung_2005(&s), 0);
  s.resistances[3 * 11 + 2] = 1.3;
  EXPECT_EQ(Is_Standard_Widerstand_2005(&s), 0);

  Sicherheitsbeiwerte2005 copy;
  Copy_Sicherheitsbeiwerte_2005(&copy, &s);
  EXPECT_EQ(std::memcmp(&copy, &s, sizeof s), 0);
  Sicherheitsbeiwerte2005 kept = s;
  Init_Sicherheitsbeiwerte_2005(&kept, 0, 0, 7);
  EXPECT_EQ(std::memcmp(kept.actions, s.actions, sizeof s.actions), 0);
  EXPECT_EQ(kept.flags, 7);

  Sicherheitsbeiwerte1976 g;
  Init_Sicherheitsbeiwerte_1976(&g);
  EXPECT_DOUBLE_EQ(g.values[3 * 0 + 0], 2.00) << "ground failure, load, LF 1";
  EXPECT_DOUBLE_EQ(g.values[3 * 4 + 2], 1.05) << "uplift, LF 3";
  EXPECT_EQ(Is_Standard_1976(&g), 1);
  g.values[3 * 8 + 1] = 1.9;
  EXPECT_EQ(Is_Standard_1976(&g), 0);
}

// --- file records ----------------------------------------------------------------------------

std::string written_2010(const Sicherheitsbeiwerte2010& s) {
  TestFile file(std::tmpfile());
  EXPECT_EQ(Write_Sicherheitsbeiwerte_2010(file.get(), &s), 0);
  return File_Bytes(file.get());
}

int read_2010(const std::string& bytes, Sicherheitsbeiwerte2010* s, bool edition2021 = false) {
  TestFile file = File_With(bytes);
  return edition2021 ? Read_Sicherheitsbeiwerte_2021(file.get(), s)
                     : Read_Sicherheitsbeiwerte_2010(file.get(), s);
}

TEST_F(SafetyFactors, BlockBytesOfTheWallSet) {
  const std::string bytes = written_2010(wall_set());
  const std::string head =
      " 1.000000  # Datenversionsnummer\n"
      " 1.200000 # Strukturversionsnummer\n"
      " 1.100000e+00  9.000000e-01  1.500000e+00  1.350000e+00  1.000000e+00  1.200000e+00 "
      " 1.500000e+00  1.000000e+00  1.300000e+00 \n"
      " 1.000000e+00  1.000000e+00  1.250000e+00  1.250000e+00 \n";
  EXPECT_TRUE(Bytes_Equal(bytes.substr(0, head.size()), head));
  const std::string tail = " 1.000000e+00  1.000000e+00 \n 1567 \n";
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_TRUE(Bytes_Equal(bytes.substr(bytes.size() - tail.size()), tail));
  // Version lines, 4 × 3 value lines, the SLS line and the flags.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 + 12 + 2);
}

TEST_F(SafetyFactors, RoundTripKeepsValuesFlagsAndSwitches) {
  Sicherheitsbeiwerte2010 s = wall_set();
  for (int i = 0; i < 36; ++i) s.actions[i] = 1.0 + i / 100.0;
  for (int i = 0; i < 64; ++i) s.resistances[i] = 2.0 + i / 100.0;
  s.sls[1] = 1.2345678;
  s.flags = 1044;
  Sicherheitsbeiwerte2010 back = wall_set();
  back.row_switches[3] = 0;
  ASSERT_EQ(read_2010(written_2010(s), &back), 0);
  for (int i = 0; i < 36; ++i) EXPECT_DOUBLE_EQ(back.actions[i], s.actions[i]) << i;
  for (int i = 0; i < 64; ++i) EXPECT_DOUBLE_EQ(back.resistances[i], s.resistances[i]) << i;
  EXPECT_EQ(back.sls[1], 1.234568);
  EXPECT_EQ(back.flags, 1044);
  EXPECT_EQ(back.row_switches[3], 0) << "switches are not in the file";
}

// A block of structure 1.0: per situation the 9 actions and resistance rows 1-6, 9, 10.
std::string structure_10_block(double value, const char* exponent = "e+00") {
  std::string text = " 1.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n";
  char field[32];
  std::snprintf(field, sizeof field, " %.6f%s ", value, exponent);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 17; ++i) text += field;
    text += "\n";
  }
  return text + " 1.000000e+00  1.000000e+00 \n 1044 \n";
}

TEST_F(SafetyFactors, OlderStructureTakesTheReadersStandardValues) {
  for (const bool y2021 : {false, true}) {
    Sicherheitsbeiwerte2010 s = wall_set();
    for (double& v : s.resistances) v = 0.0;
    ASSERT_EQ(read_2010(structure_10_block(3.0), &s, y2021), 0);
    Sicherheitsbeiwerte2010 standard;
    if (y2021) Init_Sicherheitsbeiwerte_2021(&standard, 1, 1, 0);
    else Init_Sicherheitsbeiwerte_2010(&standard, 1, 1, 0);
    for (int r = 1; r <= 16; ++r)
      for (int k = 0; k < 4; ++k) {
        const bool missing = r == 7 || r == 8 || r >= 11;
        EXPECT_DOUBLE_EQ(res(s, r, k), missing ? res(standard, r, k) : 3.0)
            << "row " << r << " column " << k << (y2021 ? " 2021" : " 2010");
      }
    for (double v : s.actions) EXPECT_EQ(v, 3.0);
    EXPECT_EQ(s.flags, 1044);
  }
}

TEST_F(SafetyFactors, ThreeDigitExponentsReadBack) {
  Sicherheitsbeiwerte2010 s = wall_set();
  ASSERT_EQ(read_2010(structure_10_block(1.35, "e+000"), &s), 0);
  EXPECT_DOUBLE_EQ(act(s, 1, 0), 1.35);
  EXPECT_DOUBLE_EQ(res(s, 10, 3), 1.35);
}

TEST_F(SafetyFactors, NewerStructureAndCutBlockFail) {
  Sicherheitsbeiwerte2010 s = wall_set();
  s.row_switches[0] = 0;
  Sicherheitsbeiwerte2010 before = s;
  std::string newer = written_2010(wall_set());
  const std::size_t at = newer.find(" 1.200000 #");
  newer.replace(at, 9, " 1.300000");
  for (double& v : s.actions) v = 5.0;
  before = s;
  EXPECT_EQ(read_2010(newer, &s), 1);
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << "refused before any value";

  // Cut after the BS-T lines: BS-P and BS-T are read, the rest stays.
  Sicherheitsbeiwerte2010 source = wall_set();
  for (double& v : source.actions) v = 2.5;
  std::string cut = written_2010(source);
  std::size_t end = 0;
  for (int line = 0; line < 2 + 6; ++line) end = cut.find('\n', end) + 1;
  cut.resize(end);
  Sicherheitsbeiwerte2010 t = wall_set();
  t.flags = 3;
  EXPECT_EQ(read_2010(cut, &t), 1);
  EXPECT_EQ(act(t, 4, 1), 2.5);
  EXPECT_EQ(act(t, 4, 2), 1.10) << "BS-A as it was";
  EXPECT_EQ(t.flags, 3);
}

// A factor that is not a finite number, or is negative, makes the block damaged, as a word
// that is no number does: "nan" would pass every check and a negative γG turns the
// permanent load into a relief. The first situation's GEO-2 γG (BS-P) is the fourth field.
TEST_F(SafetyFactors, NonFiniteOrNegativeFactorsFailTheBlock) {
  const std::string good = written_2010(wall_set());
  const std::string field = " 1.350000e+00 ";
  const std::size_t at = good.find(field);
  ASSERT_NE(at, std::string::npos);
  for (const char* word : {"nan", "-nan", "inf", "1e999", "-1.350000e+00", "1.3x0000e+00"}) {
    std::string damaged = good;
    damaged.replace(at + 1, field.size() - 2, word);
    Sicherheitsbeiwerte2010 s = wall_set();
    EXPECT_EQ(read_2010(damaged, &s), 1) << word;
  }
  // Below 1.0 the factor of an unfavourable action is damage too: 0 would drop the action.
  // The favourable γG,stb (the second field, 0.9) may lie there.
  for (const char* word : {"0.000000e+00", "1.000000e-300", "9.900000e-01"}) {
    std::string damaged = good;
    damaged.replace(at + 1, field.size() - 2, word);
    Sicherheitsbeiwerte2010 s = wall_set();
    EXPECT_EQ(read_2010(damaged, &s), 1) << word;
  }
  const std::string stb = " 9.000000e-01 ";
  const std::size_t favourable = good.find(stb);
  ASSERT_NE(favourable, std::string::npos);
  ASSERT_LT(favourable, at);
  std::string zero = good;
  zero.replace(favourable + 1, stb.size() - 2, "0.000000e+00");
  Sicherheitsbeiwerte2010 s = wall_set();
  EXPECT_EQ(read_2010(zero, &s), 0) << "a favourable action may be left out";
}

// The 2005 and 1976 bodies in the current data file.
template <typename Write>
std::string body(Write write) {
  TestFile file(std::tmpfile());
  DFile_Write_Begin(file.get(), 1.0);
  EXPECT_EQ(write(), 0);
  return File_Bytes(file.get());
}

TEST_F(SafetyFactors, Body2005) {
  Sicherheitsbeiwerte2005 s;
  Init_Sicherheitsbeiwerte_2005(&s, 1, 1, 1034);
  s.actions[3 * 10 + 2] = 1.7;
  s.resistances[3 * 7 + 0] = 1.3;
  const std::string bytes = body([&] { return Write_Sicherheitsbeiwerte_2005(&s); });
  EXPECT_NE(bytes.find(" 1.300000 # Strukturversionsnummer\n 1.000000e+00  1.000000e+00 \n"),
            std::string::npos);
  // LF 1 resistance line: rows 1-7, the placeholder 0.0, rows 8-12.
  EXPECT_NE(bytes.find(" 1.100000e+00  0.000000e+00  1.300000e+00  1.250000e+00 "),
            std::string::npos);

  Sicherheitsbeiwerte2005 back;
  Init_Sicherheitsbeiwerte_2005(&back, 0, 0, 77);
  TestFile in = File_With(bytes);
  ASSERT_EQ(DFile_Read_Begin(in.get(), 1.0), 0);
  ASSERT_EQ(Read_Sicherheitsbeiwerte_2005(&back), 0);
  EXPECT_EQ(std::memcmp(back.actions, s.actions, sizeof s.actions), 0);
  EXPECT_EQ(std::memcmp(back.resistances, s.resistances, sizeof s.resistances), 0);
  EXPECT_EQ(back.flags, 77) << "the flags are not in the body";

  // Structure 1.0: per load case 8 action values (no rows 4, 5, 8), 13 resistance values.
  std::string old = " 1.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n"
                    " 1.0 1.0\n";
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 8; ++i) old += " 3.0";
    old += "\n";
    for (int i = 0; i < 13; ++i) old += " 4.0";
    old += "\n";
  }
  Sicherheitsbeiwerte2005 o;
  std::memset(&o, 0, sizeof o);
  TestFile oldfile = File_With(old);
  ASSERT_EQ(DFile_Read_Begin(oldfile.get(), 1.0), 0);
  ASSERT_EQ(Read_Sicherheitsbeiwerte_2005(&o), 0);
  const double lf[3][3] = {{1.35, 1.30, 1.20}, {1.80, 1.60, 1.35}, {1.00, 1.00, 1.00}};
  const int rows[3] = {3, 4, 7};
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(o.actions[3 * rows[j] + k], lf[j][k]);
  EXPECT_EQ(o.actions[3 * 10 + 2], 3.0);
  for (double v : o.resistances) EXPECT_EQ(v, 4.0);
}

TEST_F(SafetyFactors, Body1976) {
  Sicherheitsbeiwerte1976 s;
  Init_Sicherheitsbeiwerte_1976(&s);
  s.values[3 * 8 + 2] = 1.8;
  const std::string bytes = body([&] { return Write_Sicherheitsbeiwerte_1976(&s); });
  const std::size_t line = bytes.find(" 1.000000 # Strukturversionsnummer\n");
  ASSERT_NE(line, std::string::npos);
  // One line of 27 values, LF 1 first; the last value is row 9 of LF 3.
  const std::string values = bytes.substr(line + 35);
  EXPECT_EQ(std::count(values.begin(), values.end(), '\n'), 1);
  EXPECT_EQ(values.rfind(" 1.800000e+00 \n"), values.size() - 15);
  EXPECT_EQ(values.find(" 2.000000e+00  1.250000e+00 "), 0u);
  Sicherheitsbeiwerte1976 back{};
  TestFile in = File_With(bytes);
  ASSERT_EQ(DFile_Read_Begin(in.get(), 1.0), 0);
  ASSERT_EQ(Read_Sicherheitsbeiwerte_1976(&back), 0);
  EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);
}

}  // namespace
