// The EC3 block: its defaults against EN 1993, the "#EC3" section written and read back, the
// short and older forms a reader meets, and the comparison and copy.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec3_steel.h"
#include "section_io.h"

namespace {

NadEC3 recommended() {
  NadEC3 b;
  Init_NAD_EC3(&b);
  return b;
}

NadEC3 german() {
  NadEC3 b;
  Init_NAD_EC3_Deutschland(&b);
  return b;
}

// Reads the text as the block's section (mode 1: behind "#EC3"; 0: inside a "#NAD" block).
NadEC3 read_block(const std::string& text, int mode = 1, int* result = nullptr) {
  NadEC3 b = german();
  SectionFile file(text);
  const int r = Read_NAD_EC3(file.get(), &b, mode);
  if (result != nullptr) *result = r;
  return b;
}

const std::string kGermanText =
    " EC3-1 Parameter\n"
    " 4 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " EC3-8 Parameter\n"
    " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000\n";

TEST(Ec3Steel, DefaultsAreThoseOfEN1993) {
  const NadEC3 r = recommended();
  const NadEC3 g = german();
  struct Case {
    const char* what;
    double value;
    double expected;
  };
  const Case cases[] = {
      // EN 1993-1-1, 6.1(1) note 2B.
      {"γM0", r.general.gamma_m0, 1.00},
      {"γM1", r.general.gamma_m1, 1.00},
      {"γM2", r.general.gamma_m2, 1.25},
      // DIN EN 1993-1-1/NA, to 6.1(1).
      {"γM1 German annex", g.general.gamma_m1, 1.10},
      // EN 1993-1-1, 6.3.2.3(1).
      {"λ̄LT,0", r.general.lambda_lt0, 0.4},
      {"β", r.general.beta, 0.75},
      // EN 1993-1-8, Table 2.1.
      {"γM3", r.connection.gamma_m3, 1.25},
      {"γM3,ser", r.connection.gamma_m3_ser, 1.1},
      {"γM4", r.connection.gamma_m4, 1.0},
      {"γM5", r.connection.gamma_m5, 1.0},
      {"γM6,ser", r.connection.gamma_m6_ser, 1.0},
      {"γM7", r.connection.gamma_m7, 1.1},
      // EN 1993-1-5, 5.1(2).
      {"η", r.connection.eta, 1.2},
      // EN 1993-1-9, Table 3.1: damage tolerant / safe life at low and high consequence.
      {"γMf low, damage tolerant", r.connection.gamma_mf_low_tolerant, 1.00},
      {"γMf low, safe life", r.connection.gamma_mf_low_safe_life, 1.15},
      {"γMf high, damage tolerant", r.connection.gamma_mf_high_tolerant, 1.15},
      {"γMf high, safe life", r.connection.gamma_mf_high_safe_life, 1.35},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.what;
  EXPECT_EQ(r.variant, 0);
  EXPECT_EQ(g.variant, 1);
  EXPECT_EQ(r.general.format, 4);
  EXPECT_EQ(r.connection.format, 4);
  EXPECT_EQ(g.connection.shear_lag_note, 3);
}

TEST(Ec3Steel, GermanDefaultsWrittenAndReadBackKeepAllButTheVariant) {
  const NadEC3 g = german();
  EXPECT_EQ(Section_Text([&g](std::FILE* f) { EXPECT_EQ(Write_NAD_EC3(f, &g), 1); }),
            kGermanText);
  int result = -1;
  NadEC3 back = read_block(kGermanText, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(back.variant, 0);  // the variant is the file header's, not the section's
  EXPECT_EQ(back.general.format, 4);
  EXPECT_EQ(back.connection.format, 4);
  EXPECT_DOUBLE_EQ(back.general.gamma_m2_accidental, 1.15);
  Set_NAD_EC3_Variant(&back, 1);
  EXPECT_EQ(Differs_NAD_EC3(&back, &g), 0);

  // The same with CR LF line ends.
  std::string crlf;
  for (char c : kGermanText) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  back = read_block(crlf, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(back.connection.format, 4);
  EXPECT_DOUBLE_EQ(back.connection.gamma_m_ser, 1.0);
}

TEST(Ec3Steel, GeneralPartOfFormat1TakesTheRecommendedRestAndComparesEqual) {
  const NadEC3 b = read_block(" EC3-1 Parameter\n 1 1.05 1.15 1.3 1.01 1.02 1.03\n");
  EXPECT_EQ(b.general.format, 1);
  EXPECT_DOUBLE_EQ(b.general.gamma_m0, 1.05);
  EXPECT_DOUBLE_EQ(b.general.gamma_m1, 1.15);
  EXPECT_DOUBLE_EQ(b.general.gamma_m2, 1.3);
  EXPECT_DOUBLE_EQ(b.general.gamma_m2_accidental, 1.03);
  EXPECT_EQ(b.general.modify_chi_lt, 0);
  EXPECT_DOUBLE_EQ(b.general.gamma_m_fi, 1.0);
  EXPECT_DOUBLE_EQ(b.general.beta, 0.75);
  EXPECT_EQ(b.general.kc_from_table, 1);
  // No connection part: the recommended values with format 0.
  EXPECT_EQ(b.connection.format, 0);
  EXPECT_DOUBLE_EQ(b.connection.gamma_m3, 1.25);
  // A general part before format 2 equals any other; so does a connection part of format 0.
  NadEC3 other = german();
  other.variant = 0;
  other.general.gamma_m0 = 2.0;
  other.connection.gamma_m7 = 2.0;
  EXPECT_EQ(Differs_NAD_EC3_1(&b.general, &other.general), 0);
  EXPECT_EQ(Differs_NAD_EC3(&b, &other), 0);
}

TEST(Ec3Steel, ShortLineTwoOfTheGeneralPartCountsAsRead) {
  // The failed integer read of line 2 takes the blank that begins the next line, so
  // " EC3-8 Parameter" is no longer found and the connection part keeps its defaults.
  const std::string line1 = " 4 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n";
  const std::string connection =
      " EC3-8 Parameter\n 4 1.3 1.0 1.0 1.0 1.1 1.1\n 2 1.2\n 1.0 1.15 1.15 1.35\n 1.0\n";
  NadEC3_1 part;
  {
    SectionFile file(line1 + " 0.2 0.9\n" + connection);
    EXPECT_EQ(Read_NAD_EC3_1(file.get(), &part), 0);
  }
  {
    SectionFile file(line1);  // only the end of the file fails line 2
    EXPECT_EQ(Read_NAD_EC3_1(file.get(), &part), 1);
  }
  int result = -1;
  const NadEC3 b = read_block(" EC3-1 Parameter\n" + line1 + " 0.2 0.9\n" + connection, 1, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.general.format, 4);
  EXPECT_EQ(b.general.modify_chi_lt, 1);
  EXPECT_DOUBLE_EQ(b.general.lambda_lt0, 0.2);
  EXPECT_DOUBLE_EQ(b.general.beta, 0.9);
  EXPECT_EQ(b.general.f_given, 0);
  EXPECT_DOUBLE_EQ(b.general.f, 1.0);
  EXPECT_EQ(b.general.kc_from_table, 1);
  EXPECT_DOUBLE_EQ(b.general.kc, 1.0);
  EXPECT_EQ(b.connection.format, 0);
  EXPECT_DOUBLE_EQ(b.connection.gamma_m3, 1.25);
  EXPECT_EQ(b.connection.shear_lag_note, 3);
}

TEST(Ec3Steel, PartsThatEndEarlyKeepWhatWasRead) {
  // The general part stores its format number before its factors.
  NadEC3_1 general;
  {
    SectionFile file(" 3 1.05 1.15\n#EC5\n");
    EXPECT_EQ(Read_NAD_EC3_1(file.get(), &general), 1);
  }
  EXPECT_EQ(general.format, 3);
  EXPECT_DOUBLE_EQ(general.gamma_m1, 1.15);
  EXPECT_DOUBLE_EQ(general.gamma_m2, 1.25);
  // The connection part stores it only on success: here its line 2 lacks η.
  int result = -1;
  const NadEC3 b = read_block(kGermanText.substr(0, kGermanText.find(" EC3-8")) +
                                  " EC3-8 Parameter\n 2 1.3 1.1 1.2 1.05 1.15 1.2\n 3\n#EC5\n 17\n",
                              1, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.general.format, 4);
  const NadEC3_8& c = b.connection;
  EXPECT_EQ(c.format, 0);
  EXPECT_DOUBLE_EQ(c.gamma_m3, 1.3);
  EXPECT_DOUBLE_EQ(c.gamma_m4, 1.1);
  EXPECT_DOUBLE_EQ(c.gamma_m5, 1.2);
  EXPECT_DOUBLE_EQ(c.gamma_m6_ser, 1.05);
  EXPECT_DOUBLE_EQ(c.gamma_m7, 1.15);
  EXPECT_DOUBLE_EQ(c.gamma_m3_ser, 1.2);
  EXPECT_EQ(c.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(c.eta, 1.2);
  EXPECT_DOUBLE_EQ(c.gamma_mf_high_safe_life, 1.35);
}

TEST(Ec3Steel, OlderAnnexFileForms) {
  // The form with " EC3 Parameter" and the variant before the section text.
  NadEC3 b = read_block(" EC3 Parameter\n 1\n" + kGermanText, 0);
  EXPECT_EQ(b.variant, 1);
  const NadEC3 g = german();
  EXPECT_EQ(Differs_NAD_EC3(&b, &g), 0);
  EXPECT_EQ(b.connection.format, 4);

  // The oldest form: " EC3-8 Parameter", the variant, a general part and six joint factors.
  int result = -1;
  b = read_block(" EC3-8 Parameter\n 1\n 1 1.0 1.1 1.25 1.0 1.0 1.15\n 1.3 1.1 1.2 1.05 1.15 1.2\n",
                 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(b.variant, 1);
  EXPECT_EQ(b.general.format, 1);
  EXPECT_DOUBLE_EQ(b.general.gamma_m1, 1.1);
  EXPECT_EQ(b.connection.format, 0);
  EXPECT_DOUBLE_EQ(b.connection.gamma_m3, 1.3);
  EXPECT_DOUBLE_EQ(b.connection.gamma_m3_ser, 1.2);
  EXPECT_DOUBLE_EQ(b.connection.eta, 1.2);

  // A "#NAD" block without an EC3 part: the search stops at the next block.
  b = read_block(" Lastfaktoren\n 1.35 1.0\n#NAD\n EC3 Parameter\n 1\n" + kGermanText, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.variant, 0);
  EXPECT_EQ(b.general.format, 0);
  EXPECT_DOUBLE_EQ(b.general.gamma_m1, 1.0);
}

TEST(Ec3Steel, ComparisonRulesAndCopy) {
  NadEC3 a = german();
  NadEC3 b = german();
  b.connection.gamma_m7 += 0.00005;
  EXPECT_EQ(Differs_NAD_EC3(&a, &b), 0);
  b.connection.gamma_m7 += 0.001;
  EXPECT_EQ(Differs_NAD_EC3(&a, &b), 1);
  b.connection.format = 0;
  EXPECT_EQ(Differs_NAD_EC3_8(&a.connection, &b.connection), 0);
  EXPECT_EQ(Differs_NAD_EC3_8(&a.connection, nullptr), 1);
  b = german();
  b.connection.shear_lag_note = 2;
  EXPECT_EQ(Differs_NAD_EC3_8(&a.connection, &b.connection), 1);
  b = german();
  b.general.kc_from_table = 0;
  EXPECT_EQ(Differs_NAD_EC3_1(&a.general, &b.general), 1);
  b = german();
  b.variant = 0;
  EXPECT_EQ(Differs_NAD_EC3(&a, &b), 1);

  // A copy takes the values but keeps the destination's variant and format numbers.
  NadEC3 target = recommended();
  target.general.format = 2;
  target.connection.format = 0;
  Copy_NAD_EC3(&target, &a);
  EXPECT_EQ(target.variant, 0);
  EXPECT_EQ(target.general.format, 2);
  EXPECT_EQ(target.connection.format, 0);
  EXPECT_DOUBLE_EQ(target.general.gamma_m1, 1.1);
  EXPECT_DOUBLE_EQ(target.general.gamma_m2_accidental, 1.15);
}

}  // namespace
