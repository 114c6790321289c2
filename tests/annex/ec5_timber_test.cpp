// The EC5 block: its defaults against EN 1995-1-1, the "#EC5" section written and read back,
// the switches older formats take from their variant, and the comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "annex/ec5_timber.h"
#include "section_io.h"

namespace {

NadEC5 defaults() {
  NadEC5 b;
  Init_NAD_EC5(&b);
  return b;
}

NadEC5 read_block(const std::string& text, int* result = nullptr, int mode = 1) {
  NadEC5 b = defaults();
  SectionFile file(text);
  const int r = Read_NAD_EC5(file.get(), &b, mode);
  if (result != nullptr) *result = r;
  return b;
}

const std::string kDefaultText =
    " 17\n 0\n 0\n"
    " 0 0.670000 0.670000 1.000000\n"
    " 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n"
    " 0\n 0\n 0\n 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.60 0.70 0.80 0.90 1.10\n"
    " 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n 0  \n 0  \n 0  \n"
    " 0.150000 2.000000 1.000000\n"
    " 1.300000 \n";

// A section of the given format carrying the items up to format 9 (the serviceability
// combination, here 2), with values that differ from the defaults where they are read.
std::string up_to_format9(int format, int variant) {
  return " " + std::to_string(format) + "\n " + std::to_string(variant) +
         "\n 1\n 0 0.67 0.67 1.0\n 1\n"
         " 1.3 1.3 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 1.0\n 1.37 1.38\n"
         " 1\n 1\n 1\n 1 1\n 1 1.25 1.20 0.90\n"
         " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
         " 0.60 0.80 2.00\n 300 200 300 150 100 150 2 0.5 0.9 2\n";
}

TEST(Ec5Timber, DefaultsAreThoseOfEN1995) {
  const NadEC5 b = defaults();
  // EN 1995-1-1, Table 3.1, solid timber, glued laminated timber and LVL: kmod by
  // load-duration class (permanent to instantaneous) in service classes 1, 2 and 3.
  const double kmod[5][3] = {{0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65},
                             {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
  for (int d = 0; d < kEc5DurationClasses; ++d)
    for (int s = 0; s < kEc5ServiceClasses; ++s)
      EXPECT_DOUBLE_EQ(b.kmod[d][s], kmod[d][s]) << "duration " << d << " class " << s + 1;
  // EN 1995-1-1, Table 3.2, solid timber: kdef 0.60, 0.80, 2.00.
  EXPECT_DOUBLE_EQ(b.kdef[0], 0.60);
  EXPECT_DOUBLE_EQ(b.kdef[1], 0.80);
  EXPECT_DOUBLE_EQ(b.kdef[2], 2.00);
  // EN 1995-1-1, 6.1.8(4): kshape = min(1 + 0.15 h/b, 2.0) for rectangular sections.
  EXPECT_DOUBLE_EQ(b.kshape_coefficient, 0.15);
  EXPECT_DOUBLE_EQ(b.kshape_maximum, 2.0);
  // EN 1995-1-1, Table 2.3: solid timber 1.3, LVL 1.2, punched metal plates 1.25,
  // accidental combinations 1.0. Glued laminated timber keeps the German annex's 1.3 where
  // Table 2.3 recommends 1.25: the program's default.
  EXPECT_DOUBLE_EQ(b.gamma_solid, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_lvl, 1.2);
  EXPECT_DOUBLE_EQ(b.gamma_punched_plates, 1.25);
  EXPECT_DOUBLE_EQ(b.gamma_accidental, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_glulam, 1.3);
  // EN 1995-1-1, 6.1.7(2): kcr 0.67 for solid and glued laminated timber.
  EXPECT_DOUBLE_EQ(b.kcr_solid, 0.67);
  EXPECT_EQ(b.format, 17);
  EXPECT_EQ(b.variant, 0);
}

TEST(Ec5Timber, WrittenAndReadBackRoundsToWhatTheSectionCarries) {
  EXPECT_EQ(Section_Text([](std::FILE* f) {
              const NadEC5 d = defaults();
              EXPECT_EQ(Write_NAD_EC5(f, &d), 1);
            }),
            kDefaultText);

  // Every field away from its default, so that a field read into its neighbour shows.
  NadEC5 b = defaults();
  b.variant = 1;
  b.na_1 = 1;
  b.na_11 = 1;
  b.gamma_lvl = 1.21;
  b.gamma_particleboard = 1.31;
  b.gamma_hard_fibreboard = 1.32;
  b.gamma_medium_fibreboard = 1.33;
  b.gamma_mdf = 1.34;
  b.gamma_soft_fibreboard = 1.35;
  b.gamma_connections = 1.36;
  b.gamma_punched_plates = 1.26;
  b.gamma_steel_connections = 1.37;
  b.gamma_gypsum = 1.38;
  b.na_4 = 1;
  b.threaded_rods = 1;
  b.simplified_method = 1;
  b.short_term_mean = 1;
  b.fire_switch = 0;
  b.gamma_solid = 1.234;
  b.gamma_glulam = 1.256;
  b.gamma_accidental = 1.01;
  b.gamma_fire = 1.024;
  for (int d = 0; d < kEc5DurationClasses; ++d)
    for (int s = 0; s < kEc5ServiceClasses; ++s) b.kmod[d][s] = 0.5 + 0.01 * (3 * d + s) + 0.001;
  b.kdef[0] = 0.61;
  b.kdef[1] = 0.81;
  b.kdef[2] = 2.01;
  b.winst_normal = 301.4;
  b.winst_cantilever = 151;
  b.wfin_normal = 201;
  b.wfin_cantilever = 101;
  b.wnet_normal = 302;
  b.wnet_cantilever = 152.6;
  b.crack_rule = 2;
  b.sls_combination = 2;
  b.kcr_solid = 0.671;
  b.kcr_other = 0.99;
  b.na_20 = 1;
  b.na_8_1_6 = 1;
  b.kshape_coefficient = 0.05;
  b.kshape_maximum = 1.3;
  b.glulam_slenderness = 0.9;
  b.gamma_clt = 1.4;

  int result = -1;
  const NadEC5 back = read_block(
      Section_Text([&b](std::FILE* f) { EXPECT_EQ(Write_NAD_EC5(f, &b), 1); }), &result);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(back.gamma_solid, 1.23);
  EXPECT_DOUBLE_EQ(back.gamma_fire, 1.02);
  EXPECT_EQ(back.fire_switch, 0);
  NadEC5 expected = b;
  const auto two_decimals = [](double& v) { v = std::round(v * 100) / 100; };
  for (double* v : {&expected.gamma_solid, &expected.gamma_glulam, &expected.gamma_accidental,
                    &expected.kcr_solid, &expected.kcr_other})
    two_decimals(*v);
  for (auto& row : expected.kmod)
    for (double& v : row) two_decimals(v);
  expected.winst_normal = 301;
  expected.wnet_cantilever = 153;
  EXPECT_EQ(back.format, 17);
  EXPECT_EQ(Differs_NAD_EC5(&back, &expected), 0);
  EXPECT_EQ(Differs_NAD_EC5(&back, &b), 1);
}

TEST(Ec5Timber, OlderFormatsTakeTheMissingSwitchesFromTheVariant) {
  struct Case {
    int variant;
    int32_t switches;
    double kshape_coefficient, kshape_maximum;
  };
  // DIN EN 1995-1-1/NA to 6.1.8: kshape = min(1 + 0.05 h/b, 1.3); EN 1995-1-1, 6.1.8:
  // min(1 + 0.15 h/b, 2.0).
  for (const Case& c : {Case{1, 1, 0.05, 1.3}, Case{0, 0, 0.15, 2.0}}) {
    int result = -1;
    const NadEC5 b = read_block(up_to_format9(9, c.variant), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.format, 9);
    EXPECT_EQ(b.variant, c.variant);
    EXPECT_EQ(b.na_20, c.switches);
    EXPECT_EQ(b.na_21, c.switches);
    EXPECT_EQ(b.na_8_1_6, c.switches);
    EXPECT_EQ(b.na_7, c.switches);
    EXPECT_DOUBLE_EQ(b.kshape_coefficient, c.kshape_coefficient);
    EXPECT_DOUBLE_EQ(b.kshape_maximum, c.kshape_maximum);
    EXPECT_DOUBLE_EQ(b.glulam_slenderness, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_fire, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_clt, 1.3);
    // What format 9 does carry lands in its fields.
    EXPECT_DOUBLE_EQ(b.gamma_lvl, 1.21);
    EXPECT_DOUBLE_EQ(b.gamma_punched_plates, 1.26);
    EXPECT_DOUBLE_EQ(b.gamma_gypsum, 1.38);
    EXPECT_DOUBLE_EQ(b.gamma_solid, 1.25);
    EXPECT_DOUBLE_EQ(b.gamma_accidental, 0.90);
    EXPECT_EQ(b.simplified_method, 1);
    EXPECT_EQ(b.crack_rule, 2);
    EXPECT_DOUBLE_EQ(b.kcr_other, 0.9);
    EXPECT_EQ(b.sls_combination, 2);
  }

  // A section that ends early keeps the defaults: the variant rule is not applied.
  int result = -1;
  const NadEC5 b = read_block(up_to_format9(12, 1) + " 1 1.10\n 1  \n", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.format, 12);
  EXPECT_EQ(b.na_21, 1);
  EXPECT_DOUBLE_EQ(b.gamma_fire, 1.10);
  EXPECT_EQ(b.na_20, 0);
  EXPECT_DOUBLE_EQ(b.kshape_coefficient, 0.15);

  // Format 0 and a negative format carry nothing but still take the variant's switches.
  for (const char* text : {" 0\n 1\n 3.5\n", " -2\n 1\n"}) {
    const NadEC5 old = read_block(text, &result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_EQ(old.na_7, 1) << text;
    EXPECT_DOUBLE_EQ(old.kshape_maximum, 1.3) << text;
    EXPECT_DOUBLE_EQ(old.gamma_solid, 1.3) << text;
  }
}

TEST(Ec5Timber, OlderAnnexFileBlock) {
  int result = -1;
  NadEC5 b = read_block(" EC2 Parameter\n 1\n EC5 Parameter\n" + up_to_format9(9, 1), &result, 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(b.format, 9);
  EXPECT_EQ(b.na_7, 1);
  // Without " EC5 Parameter" in the current "#NAD" block the defaults stay.
  b = read_block(" EC2 Parameter\n#NAD\n EC5 Parameter\n" + up_to_format9(9, 1), &result, 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.format, 17);
  EXPECT_EQ(b.na_7, 0);
}

TEST(Ec5Timber, ComparisonIsExactFromFormat10AndLeavesFireOut) {
  const NadEC5 a = defaults();
  const std::function<void(NadEC5&)> compared[] = {
      [](NadEC5& b) { b.variant = 1; },
      [](NadEC5& b) { b.na_1 = 1; },
      [](NadEC5& b) { b.gamma_gypsum += 1e-9; },
      [](NadEC5& b) { b.short_term_mean = 1; },
      [](NadEC5& b) { b.gamma_accidental = 1.1; },
      [](NadEC5& b) { b.kmod[4][2] = 0.91; },
      [](NadEC5& b) { b.kdef[2] = 2.1; },
      [](NadEC5& b) { b.wnet_cantilever = 200; },
      [](NadEC5& b) { b.crack_rule = 2; },
      [](NadEC5& b) { b.sls_combination = 2; },
      [](NadEC5& b) { b.kcr_other = 0.9; },
      [](NadEC5& b) { b.na_7 = 1; },
      [](NadEC5& b) { b.kshape_maximum = 1.3; },
      [](NadEC5& b) { b.glulam_slenderness = 0.9; },
      [](NadEC5& b) { b.gamma_clt = 1.25; },
  };
  int n = 0;
  for (const auto& change : compared) {
    NadEC5 b = a;
    change(b);
    EXPECT_EQ(Differs_NAD_EC5(&a, &b), 1) << "change " << n;
    b.format = 9;
    EXPECT_EQ(Differs_NAD_EC5(&a, &b), 0) << "change " << n;
    ++n;
  }
  NadEC5 b = a;
  b.gamma_fire = 1.3;
  b.fire_switch = 0;
  b.format = 10;
  EXPECT_EQ(Differs_NAD_EC5(&a, &b), 0);

  // A copy takes every field but the format number.
  NadEC5 target = defaults();
  target.format = 9;
  b.format = 17;
  Copy_NAD_EC5(&target, &b);
  EXPECT_EQ(target.format, 9);
  EXPECT_DOUBLE_EQ(target.gamma_fire, 1.3);
}

}  // namespace
