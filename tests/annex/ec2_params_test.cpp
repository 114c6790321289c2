// The EC2 block: its word layout, the recommended values against EN 1992-1-1, the German
// values against DIN EN 1992-1-1/NA, the "#EC2" section written and read back, the older
// formats and damaged sections, and the range check, comparison and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "annex/ec2_params.h"
#include "annex/norm_titles.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class Ec2Params : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
};

NadEC2 init(int code) {
  NadEC2 b;
  std::memset(&b, 0, sizeof b);
  Init_NAD_EC2(code, &b);
  return b;
}

std::string section(const NadEC2& block) {
  TempDir dir;
  const std::string path = dir.file("ec2");
  std::FILE* f = std::fopen(path.c_str(), "w");
  EXPECT_EQ(Write_NAD_EC2(f, &block), 1);
  std::fclose(f);
  return Read_File_Bytes(path);
}

NadEC2 read_section(const std::string& text) {
  TempDir dir;
  std::FILE* f = std::fopen(dir.write("ec2", text).c_str(), "r");
  NadEC2 b;
  std::memset(&b, 0x55, sizeof b);
  Read_NAD_EC2(f, &b);
  std::fclose(f);
  return b;
}

// Lines first to last (from 1) of a text, line ends included.
std::string lines(const std::string& text, int first, int last) {
  std::size_t from = 0;
  for (int n = 1; n < first; ++n) from = text.find('\n', from) + 1;
  std::size_t to = from;
  for (int n = first; n <= last; ++n) to = text.find('\n', to) + 1;
  return text.substr(from, to - from);
}

void replace(std::string* text, const std::string& from, const std::string& to) {
  const std::size_t at = text->find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text->replace(at, from.size(), to);
}

TEST_F(Ec2Params, FieldsStandAtTheWordsTheConcreteDesignCounts) {
  // The concrete design reads the block as 8-byte words: word 0 holds the leading int, the
  // name tables of 12×5, 4×11 and 4×21 bytes end before word 25.
  struct Case {
    const char* field;
    std::size_t offset;
    std::size_t word;
  };
  const Case cases[] = {
      {"variant", offsetof(NadEC2, variant), 0},
      {"c_min_dur", offsetof(NadEC2, c_min_dur), 25},
      {"gamma_c", offsetof(NadEC2, gamma_c), 49},
      {"gamma_s", offsetof(NadEC2, gamma_s), 53},
      {"gamma_c_sls", offsetof(NadEC2, gamma_c_sls), 65},
      {"gamma_s_sls", offsetof(NadEC2, gamma_s_sls), 66},
      {"alpha_cc", offsetof(NadEC2, alpha_cc), 70},
      {"alpha_lct", offsetof(NadEC2, alpha_lct), 75},
      {"r_sup_immediate", offsetof(NadEC2, r_sup_immediate), 155},
      {"r_sup_post", offsetof(NadEC2, r_sup_post), 156},
      {"r_inf_immediate", offsetof(NadEC2, r_inf_immediate), 157},
      {"r_inf_post", offsetof(NadEC2, r_inf_post), 158},
  };
  for (const Case& c : cases) EXPECT_EQ(c.offset, c.word * 8) << c.field;
}

struct ValueCase {
  const char* source;
  double actual;
  double expected;
};

void expect_values(const ValueCase* cases, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_NEAR(cases[i].actual, cases[i].expected, 1e-12) << cases[i].source;
}

TEST_F(Ec2Params, RecommendedValuesAreThoseOfEN1992) {
  const NadEC2 b = init(4);
  const ValueCase cases[] = {
      {"EN 1992-1-1 Table 2.1N γc persistent", b.gamma_c[0], 1.5},
      {"EN 1992-1-1 Table 2.1N γc accidental", b.gamma_c[3], 1.2},
      {"EN 1992-1-1 Table 2.1N γs persistent", b.gamma_s[0], 1.15},
      {"EN 1992-1-1 Table 2.1N γs accidental", b.gamma_s[3], 1.0},
      {"EN 1992-1-1 3.1.6(1)P α_cc", b.alpha_cc, 1.0},
      {"EN 1992-1-1 5.5(4) k1", b.k1_redist, 0.44},
      {"EN 1992-1-1 5.5(4) k2", b.k2_redist, 1.25},
      {"EN 1992-1-1 5.5(4) k3", b.k3_redist, 0.54},
      {"EN 1992-1-1 5.5(4) k4", b.k4_redist, 1.25},
      {"EN 1992-1-1 5.5(4) k5", b.k5_redist, 0.7},
      {"EN 1992-1-1 5.5(4) k6", b.k6_redist, 0.8},
      {"EN 1992-1-1 6.2.2(1) C_Rd,c = 0.18/γc", b.c_rdc, 0.18},
      {"EN 1992-1-1 6.2.2(1) k1", b.k1_shear, 0.15},
      {"EN 1992-1-1 eq. (6.3N) 0.035, held as x/γc with γc 1.5", b.v_min, 0.035 * 1.5},
      {"EN 1992-1-1 6.2.2(6) ν = 0.6(1 − fck/250)", b.nu_shear, 0.6},
      {"EN 1992-1-1 6.2.3(3) ν1 = ν", b.nu1, 0.6},
      {"EN 1992-1-1 6.2.3(2) cot θ ≥ 1", b.cot_theta_min, 1.0},
      {"EN 1992-1-1 6.2.3(2) cot θ ≤ 2.5", b.cot_theta_max, 2.5},
      {"EN 1992-1-1 11.6.1(1) v_l,min 0.028, held as x/γc", b.v_lmin, 0.028 * 1.5},
      {"EN 1992-1-1 Table 4.4N S4 X0 10 mm", b.c_min_dur[1], 1.0},
      {"EN 1992-1-1 Table 4.4N S4 XC1 15 mm", b.c_min_dur[2], 1.5},
      {"EN 1992-1-1 Table 4.4N S4 XC2 25 mm", b.c_min_dur[3], 2.5},
      {"EN 1992-1-1 Table 4.4N S4 XC3 25 mm", b.c_min_dur[4], 2.5},
      {"EN 1992-1-1 Table 4.4N S4 XC4 30 mm", b.c_min_dur[5], 3.0},
      {"EN 1992-1-1 Table 4.4N S4 XD1 35 mm", b.c_min_dur[6], 3.5},
      {"EN 1992-1-1 Table 4.4N S4 XD2 40 mm", b.c_min_dur[7], 4.0},
      {"EN 1992-1-1 Table 4.4N S4 XD3 45 mm", b.c_min_dur[8], 4.5},
      {"EN 1992-1-1 Table 4.4N S4 XS1 35 mm", b.c_min_dur[9], 3.5},
      {"EN 1992-1-1 Table 4.4N S4 XS2 40 mm", b.c_min_dur[10], 4.0},
      {"EN 1992-1-1 Table 4.4N S4 XS3 45 mm", b.c_min_dur[11], 4.5},
      {"EN 1992-1-1 4.4.1.3(1)P Δc_dev 10 mm", b.dc_dev, 1.0},
      {"EN 1992-1-1 Table 7.4N K single span", b.k_slenderness[0], 1.0},
      {"EN 1992-1-1 Table 7.4N K end span", b.k_slenderness[1], 1.3},
      {"EN 1992-1-1 Table 7.4N K interior span", b.k_slenderness[2], 1.5},
      {"EN 1992-1-1 Table 7.4N K flat slab", b.k_slenderness[3], 1.2},
      {"EN 1992-1-1 Table 7.4N K cantilever", b.k_slenderness[4], 0.4},
      {"EN 1992-1-1 5.8.3.1(1) 20·A·B·C, A 0.7, B 1.1, C 0.7", b.lambda_lim, 20 * 0.7 * 1.1 * 0.7},
      {"EN 1992-1-1 5.2(5) θ0 = 1/200", 1 / b.theta0_inv, 1.0 / 200},
      {"EN 1992-1-1 5.10.9(1)P r_sup pre-tensioned", b.r_sup_immediate, 1.05},
      {"EN 1992-1-1 5.10.9(1)P r_inf pre-tensioned", b.r_inf_immediate, 0.95},
      {"EN 1992-1-1 5.10.9(1)P r_sup post-tensioned", b.r_sup_post, 1.10},
      {"EN 1992-1-1 5.10.9(1)P r_inf post-tensioned", b.r_inf_post, 0.90},
      {"EN 1992-1-1 9.2.1.1(1) A_s,min 0.26 fctm/fyk bt d", b.as_min_beam, 0.26},
      {"EN 1992-1-1 9.2.1.1(1) A_s,min ≥ 0.0013 bt d", b.as_min_beam_floor, 0.0013},
      {"EN 1992-1-1 9.5.2(2) A_s,min 0.10 NEd/fyd", b.as_min_column, 0.10},
      {"EN 1992-1-1 9.5.2(2) A_s,min ≥ 0.002 Ac", b.as_min_column_floor, 0.002},
      {"EN 1992-1-1 9.6.2(1) A_s,vmin 0.002 Ac", b.as_vmin_wall, 0.002},
      {"EN 1992-1-1 9.2.2(5) ρ_w,min 0.08 √fck/fyk", b.rho_w_min, 0.08},
      {"EN 1992-1-1 7.3.4(3) k3", b.k3_crack, 3.4},
      {"EN 1992-1-1 7.3.4(3) k4", b.k4_crack, 0.425},
      {"EN 1992-1-1 12.3.1(1) α_cc,pl", b.alpha_cc_pl, 0.8},
      {"EN 1992-1-1 11.3.5(1) α_lcc", b.alpha_lcc, 0.85},
      {"EN 1992-1-1 5.8.6(3) γ_cE", b.gamma_ce, 1.2},
  };
  expect_values(cases, std::size(cases));

  EXPECT_EQ(b.format_number, 1);
  EXPECT_EQ(b.variant, 0);
  EXPECT_EQ(b.k2_redist_mode, 2);
  EXPECT_EQ(b.nu1_bridge_mode, 2);
  EXPECT_EQ(b.lambda_c_mode, 1);
  EXPECT_EQ(b.rebar_class_fire, 0);
  EXPECT_EQ(b.hsc_class_fire, 1);
  EXPECT_STREQ(b.exposure_names[1], "X0 ");
  EXPECT_STREQ(b.exposure_names[11], "XS3");
  EXPECT_STREQ(b.surface_names[3], "sehr glatt");
  EXPECT_STREQ(b.situation_names[0], "st\x84ndig/ver\x84nderlich");
  EXPECT_STREQ(b.situation_names[3], "au\xE1" "ergew\x94hnlich");

  // The bridge code gives the same set; a missing block gives 0.
  const NadEC2 bridge = init(21);
  EXPECT_EQ(Differs_NAD_EC2(&b, &bridge), 0);
  EXPECT_EQ(std::memcmp(&b, &bridge, sizeof b), 0);
  EXPECT_EQ(Init_NAD_EC2(4, nullptr), 0);
}

TEST_F(Ec2Params, GermanValuesAreThoseOfTheGermanAnnex) {
  Set_NAD_Concrete_Edition(0);
  const NadEC2 b = init(1);
  const ValueCase cases[] = {
      {"NA NDP 3.1.6(1)P α_cc", b.alpha_cc, 0.85},
      {"NA NDP 2.4.2.4(1) Table 2.1DE γc accidental", b.gamma_c[3], 1.3},
      {"NA NDP 2.4.2.4(1) Table 2.1DE γs accidental", b.gamma_s[3], 1.0},
      {"NA NDP 4.4.1.3(1)P Δc_dev 15 mm", b.dc_dev, 1.5},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XC1 10 mm", b.c_min_dur[2], 1.0},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XC2 20 mm", b.c_min_dur[3], 2.0},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XC3 20 mm", b.c_min_dur[4], 2.0},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XC4 25 mm", b.c_min_dur[5], 2.5},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XD1 40 mm", b.c_min_dur[6], 4.0},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XD3 40 mm", b.c_min_dur[8], 4.0},
      {"NA NDP 4.4.1.2(5) Table 4.4DE XS2 40 mm", b.c_min_dur[10], 4.0},
      {"NA NDP 4.4.1.2(6) Δc_dur,γ XD1 +10 mm", b.dc_dur_gamma[6], 1.0},
      {"NA NDP 4.4.1.2(6) Δc_dur,γ XD2 +5 mm", b.dc_dur_gamma[7], 0.5},
      {"NA NDP 4.4.1.2(6) Δc_dur,γ XD3 0", b.dc_dur_gamma[8], 0.0},
      {"NA NDP 4.4.1.2(6) Δc_dur,γ XS1 +10 mm", b.dc_dur_gamma[9], 1.0},
      {"NA NDP 4.4.1.2(6) Δc_dur,γ XS2 +5 mm", b.dc_dur_gamma[10], 0.5},
      {"NA NDP 5.5(4) k1", b.k1_redist, 0.64},
      {"NA NDP 5.5(4) k2", b.k2_redist, 0.8},
      {"NA NDP 5.5(4) k3", b.k3_redist, 0.72},
      {"NA NDP 5.5(4) k4", b.k4_redist, 0.8},
      {"NA NDP 6.2.2(1) C_Rd,c = 0.15/γc", b.c_rdc, 0.15},
      {"NA NDP 6.2.2(1) k1", b.k1_shear, 0.12},
      {"NA NDP 6.2.3(2) cot θ ≤ 3.0", b.cot_theta_max, 3.0},
      {"NA NDP 6.2.5(1) c verzahnt", b.joint_c[0], 0.5},
      {"NA NDP 6.2.5(1) c rau", b.joint_c[1], 0.4},
      {"NA NDP 6.2.5(1) c glatt", b.joint_c[2], 0.2},
      {"NA NDP 6.2.5(1) c sehr glatt", b.joint_c[3], 0.0},
      {"NA NDP 6.2.5(1) μ verzahnt", b.joint_mu[0], 0.9},
      {"NA NDP 6.2.5(1) μ rau", b.joint_mu[1], 0.7},
      {"NA NDP 6.2.5(1) μ glatt", b.joint_mu[2], 0.6},
      {"NA NDP 6.2.5(1) μ sehr glatt", b.joint_mu[3], 0.5},
      {"NA NDP 6.2.5(1) ν verzahnt", b.joint_nu[0], 0.70},
      {"NA NDP 6.2.5(1) ν rau", b.joint_nu[1], 0.50},
      {"NA NDP 6.2.5(1) ν glatt", b.joint_nu[2], 0.20},
      {"NA NDP 6.2.5(1) ν sehr glatt", b.joint_nu[3], 0.0},
      // The bridge rows repeat the building rows.
      {"γc bridge accidental = γc", b.gamma_c_bridge[3], 1.3},
      {"α_cc bridge = α_cc", b.alpha_cc_bridge, 0.85},
      {"cot θ min bridge = cot θ min", b.cot_theta_min_bridge, 0.5773503},
      {"ν1 bridge = ν1", b.nu1_bridge, 0.75},
      {"A_s,min column bridge", b.as_min_column_bridge, 0.15},
  };
  expect_values(cases, std::size(cases));
  EXPECT_EQ(b.k2_redist_mode, 1);
  EXPECT_EQ(b.k4_redist_mode, 1);
  EXPECT_EQ(b.as_min_beam_mode, 2);

  // The older editions (switch 1): DIN 1045-1:2001, 10.3.6, βct and μ, ν of shear.
  Set_NAD_Concrete_Edition(1);
  const NadEC2 old = init(1);
  const double c2001[] = {2.4, 2.0, 1.4, 0.0}, mu2001[] = {1.0, 0.7, 0.6, 0.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(old.joint_c[i], c2001[i]);
    EXPECT_DOUBLE_EQ(old.joint_mu[i], mu2001[i]);
    EXPECT_DOUBLE_EQ(old.joint_nu[i], old.nu_shear);
  }
  EXPECT_DOUBLE_EQ(old.nu_shear, 0.75);
}

TEST_F(Ec2Params, GermanValuesKeepTheBridgeStressLimitsAndScatterACopyGave) {
  NadEC2 material;
  std::memset(&material, 0, sizeof material);
  NadEC2 active = init(4);
  active.k3_stress = 0.7;
  active.r_inf_post = 0.85;
  Copy_NAD_EC2(&material, &active);
  Init_NAD_EC2(1, &material);
  EXPECT_DOUBLE_EQ(material.k1_stress, 0.6);
  EXPECT_DOUBLE_EQ(material.k3_stress, 0.7);
  EXPECT_DOUBLE_EQ(material.k5_stress, 0.65);
  EXPECT_DOUBLE_EQ(material.r_sup_immediate, 1.05);
  EXPECT_DOUBLE_EQ(material.r_sup_post, 1.10);
  EXPECT_DOUBLE_EQ(material.r_inf_immediate, 0.95);
  EXPECT_DOUBLE_EQ(material.r_inf_post, 0.85);
  EXPECT_DOUBLE_EQ(material.alpha_cc, 0.85);
  EXPECT_EQ(material.format_number, 1);
}

template <std::size_t N, std::size_t M>
void expect_texts(const char* const (&actual)[N], const char* const (&expected)[M]) {
  ASSERT_EQ(N, M);
  for (std::size_t i = 0; i < N; ++i) EXPECT_STREQ(actual[i], expected[i]) << i;
}

TEST_F(Ec2Params, ExposureClassTables) {
  const char* const expo[] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                              "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  expect_texts(Expo_Klassen_Namen, expo);
  const char* const xf[] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1",
                            "XA2", "XA3", "XM1", "XM2", "XM3"};
  expect_texts(Expo_Klassen_XF_XA, xf);
  const char* const moisture[] = {"---", "WO ", "WF ", "WA ", "WS "};
  expect_texts(Expo_Klassen_Feuchte, moisture);
}

// Every value and every switch different, so that two items swapped between writer and
// reader cannot go unseen; values with at most six decimals.
NadEC2 distinct_block() {
  NadEC2 b = init(4);
  char* bytes = reinterpret_cast<char*>(&b);
  for (int i = 0; i < kNadEC2Values; ++i) {
    const double v = 0.5 + 0.001 * i;
    std::memcpy(bytes + offsetof(NadEC2, c_min_dur) + 8 * i, &v, 8);
  }
  for (int i = 0; i < 19; ++i) {
    const int32_t v = 3 + i;
    std::memcpy(bytes + offsetof(NadEC2, as_min_beam_mode) + 4 * i, &v, 4);
  }
  b.variant = 2;
  b.k_fire_column = 1.0;  // what a non-zero variant makes of them
  b.k_m_fire = 1.0;
  b.spare_selector = 7;
  b.spare_value_1 = 0.125;
  b.spare_value_2 = -2.5;
  return b;
}

TEST_F(Ec2Params, SectionOfFormat18ReadsBackEqual) {
  const NadEC2 b = distinct_block();
  const std::string text = section(b);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30);
  EXPECT_EQ(lines(text, 8, 8), " 18\n");
  EXPECT_EQ(lines(text, 17, 17), " 7 2\n");  // spare_selector, variant
  EXPECT_EQ(lines(text, 27, 27), " 0.623000  0.624000  0.625000  0.626000 0.627000\n");

  const NadEC2 back = read_section(text);
  EXPECT_EQ(back.format_number, 18);
  EXPECT_EQ(Differs_NAD_EC2(&back, &b), 0);
  EXPECT_DOUBLE_EQ(back.spare_value_1, 0.125);
  EXPECT_DOUBLE_EQ(back.spare_value_2, -2.5);
  // The switches are out of range on purpose: the reader stores them as they stand.
  EXPECT_EQ(back.nu1_bridge_mode, 21);

  // The German lower limit of cot θ, 1/√3, keeps six decimals.
  const NadEC2 german = init(1);
  const std::string german_text = section(german);
  EXPECT_EQ(lines(german_text, 1, 1),
            " 1 1 2 2 2 2 2 2 2 1.500000 0.000000 0.000000 1.000000 1.000000\n");
  EXPECT_NE(lines(german_text, 4, 4).find(" 0.577350 "), std::string::npos);
  const NadEC2 german_back = read_section(german_text);
  EXPECT_EQ(german_back.cot_theta_min, 0.577350);
  EXPECT_EQ(Differs_NAD_EC2(&german_back, &german), 0);
}

// A section of an older format: lines 1 to 7 as format 18 writes them, the format number,
// and what formats 1 to 12 added, with `variant` as the variant item.
std::string older_section(const NadEC2& head, int format, int variant) {
  const std::pair<int, std::string> added[] = {
      {1, " 2 0.55 0.25\n"},                   // nu1_l_mode nu1_l spare_value_1
      {2, " 1 0.12 1 0.003\n"},                // minimum reinforcement of columns and walls
      {3, " 2 0.4 1\n"},                       // lambda_c_mode lambda_c rebar_class_fire
      {4, " 1 1.3 1.5 1.2 0.4\n"},             // k_slenderness
      {5, " 0.9 0.8 0.8\n"},                   // alpha_cc alpha_cc_pl alpha_ct_pl
      {6, " 1.4\n"},                           // k_p
      {7, " 0.15 0.33 1 0.25 1.1 1.2 0.002 0.0013\n"
          " 1.5 1.15 1.5 1.15 1.5 1.15 1.25 1\n"
          " 0 " + std::to_string(variant) + "\n"
          " 0.6 0.6 0.6 0.6\n"
          " 0.85 0.85\n"},
      {8, " 2 1.7\n"},  // hsc_class_fire k_fire_column
      {9, " 1.2\n"},
      {10, " 0.9\n"},  // k_m_fire
      {11, " 1 10.78\n"},
      {12, " 0.7\n"},
  };
  std::string text = lines(section(head), 1, 7) + " " + std::to_string(format) + "\n";
  for (const auto& [since, items] : added)
    if (format >= since) text += items;
  return text;
}

TEST_F(Ec2Params, OlderFormatsFillWhatTheyLack) {
  NadEC2 head = init(4);
  head.v_min = 0.035;
  head.nu_shear = 0.55;
  head.nu_torsion = 0.3;
  head.nu_l_shear = 0.45;
  head.nu_l_torsion = 0.2;

  // Format 6: v_min without the factor 1.5, no ν of torsion of its own.
  const NadEC2 f6 = read_section(older_section(head, 6, 0));
  EXPECT_EQ(f6.format_number, 6);
  EXPECT_DOUBLE_EQ(f6.v_min, 0.0525);
  EXPECT_DOUBLE_EQ(f6.nu_torsion, 0.55);
  EXPECT_DOUBLE_EQ(f6.nu_l_torsion, 0.45);
  EXPECT_DOUBLE_EQ(f6.gamma_c_sls, 1.0);
  EXPECT_DOUBLE_EQ(f6.gamma_s_sls, 1.0);
  EXPECT_DOUBLE_EQ(f6.spare_value_1, 0.25);
  EXPECT_DOUBLE_EQ(f6.as_vmin_wall, 0.003);
  EXPECT_DOUBLE_EQ(f6.k_p, 1.4);
  EXPECT_DOUBLE_EQ(f6.gamma_c[3], 1.2);  // first read from format 7 on

  // Format 12 wrote words of its own after nu1_l, in the places of γ sls and of
  // spare_value_2: skipped, and the kept word is not converted.
  head.v_min = 0.0525;
  head.spare_value_2 = 0.375;
  std::string text = older_section(head, 12, 0);
  replace(&text, " 0.375000 ", " Kennung ");
  replace(&text, " 0.55 0.25\n", " 0.55 frei\n");
  replace(&text, " 1.1 1.2 0.002", " s1 s2 0.002");
  const NadEC2 f12 = read_section(text);
  EXPECT_EQ(f12.format_number, 12);
  EXPECT_EQ(f12.spare_value_2, 0.0);
  EXPECT_EQ(f12.spare_value_1, 0.0);
  EXPECT_DOUBLE_EQ(f12.gamma_c_sls, 1.0);
  EXPECT_DOUBLE_EQ(f12.as_min_column_floor, 0.002);
  EXPECT_DOUBLE_EQ(f12.nu_l_torsion, 0.33);
  EXPECT_DOUBLE_EQ(f12.gamma_c[3], 1.25);
  EXPECT_DOUBLE_EQ(f12.redist_extra, 0.7);
  EXPECT_DOUBLE_EQ(f12.v_min, 0.0525);
  EXPECT_DOUBLE_EQ(f12.nu_torsion, 0.3);
}

TEST_F(Ec2Params, Format10TakesBridgeValuesByTheVariantItem) {
  const NadEC2 head = init(4);
  const NadEC2 german = read_section(older_section(head, 10, 1));
  EXPECT_EQ(german.format_number, 10);
  EXPECT_EQ(german.variant, 1);
  const double bridge[] = {german.alpha_cc_bridge, german.alpha_ct_bridge,
                           german.c_rdc_bridge, german.v_min_bridge,
                           german.k1_shear_bridge, german.cot_theta_min_bridge,
                           german.cot_theta_max_bridge, german.alpha_cw_bridge,
                           german.nu1_bridge, german.k1_fatigue_bridge,
                           german.as_min_column_bridge, german.as_min_column_floor_bridge};
  const double german_bridge[] = {0.85, 1.0, 0.15, 0.0525, 0.12, 1.0,
                                  1.75, 1.0, 0.75, 1.0, 0.15, 0.003};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(bridge[i], german_bridge[i]) << i;
  EXPECT_EQ(german.as_min_column_bridge_mode, 2);
  EXPECT_EQ(german.v_min_bridge_mode, 2);
  EXPECT_EQ(german.nu1_bridge_mode, 1);
  const double gamma_c[] = {1.5, 1.5, 1.5, 1.3}, gamma_s[] = {1.15, 1.15, 1.15, 1.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(german.gamma_c_bridge[i], gamma_c[i]);
    EXPECT_DOUBLE_EQ(german.gamma_s_bridge[i], gamma_s[i]);
  }
  EXPECT_DOUBLE_EQ(german.r_sup_immediate, 1.05);
  EXPECT_DOUBLE_EQ(german.r_sup_post, 1.10);
  EXPECT_DOUBLE_EQ(german.r_inf_immediate, 0.95);
  EXPECT_DOUBLE_EQ(german.r_inf_post, 0.90);
  // The file holds 1.7 and 0.9; the German annex has 1.0 for both.
  EXPECT_DOUBLE_EQ(german.k_fire_column, 1.0);
  EXPECT_DOUBLE_EQ(german.k_m_fire, 1.0);

  const NadEC2 en = read_section(older_section(head, 10, 0));
  EXPECT_EQ(en.variant, 0);
  EXPECT_DOUBLE_EQ(en.c_rdc_bridge, 0.18);
  EXPECT_DOUBLE_EQ(en.cot_theta_max_bridge, 2.5);
  EXPECT_DOUBLE_EQ(en.as_min_column_floor_bridge, 0.002);
  EXPECT_EQ(en.nu1_bridge_mode, 2);
  EXPECT_DOUBLE_EQ(en.gamma_c_bridge[3], 1.2);
  EXPECT_DOUBLE_EQ(en.r_sup_immediate, 1.0);
  EXPECT_DOUBLE_EQ(en.r_sup_post, 1.0);
  EXPECT_DOUBLE_EQ(en.r_inf_immediate, 1.0);
  EXPECT_DOUBLE_EQ(en.r_inf_post, 0.90);
  EXPECT_DOUBLE_EQ(en.k_fire_column, 1.7);
  EXPECT_DOUBLE_EQ(en.k_m_fire, 0.9);
}

TEST_F(Ec2Params, DamagedSectionKeepsRecommendedValuesAndFormatZero) {
  NadEC2 head = init(4);
  head.k1_redist = 0.6;  // line 2, read before the damage
  head.c_rdc = 0.16;     // line 3
  head.spare_value_2 = 0.375;
  const std::string good = section(head);

  struct Case {
    const char* what;
    std::string from, to;
  };
  const Case cases[] = {
      {"no number in line 3", " 0.160000 ", " 0,16 "},
      {"spare_value_2 is no number", " 0.375000 ", " Kennung "},
      {"spare_value_2 longer than 64 characters", " 0.375000 ",
       " 0.375" + std::string(60, '0') + " "},
      {"format number is no integer", "\n 18\n", "\n 18.0\n"},
      {"section ends early", lines(good, 25, 30), " 0.85 1.0\n"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    replace(&text, c.from, c.to);
    const NadEC2 b = read_section(text);
    EXPECT_EQ(b.format_number, 0) << c.what;
    EXPECT_DOUBLE_EQ(b.theta0_inv, 200) << c.what;
    EXPECT_DOUBLE_EQ(b.k_m_fire, 0.95) << c.what;
  }
  // The values before the damage stay read, the rest keep the recommended values.
  std::string text = good;
  replace(&text, " 0.160000 ", " x ");
  const NadEC2 b = read_section(text);
  EXPECT_DOUBLE_EQ(b.k1_redist, 0.6);
  EXPECT_DOUBLE_EQ(b.c_rdc, 0.18);
  EXPECT_DOUBLE_EQ(b.spare_value_2, 0.0);

  // A word of exactly 64 characters is still a number.
  text = good;
  replace(&text, " 0.375000 ", " 0.375" + std::string(59, '0') + " ");
  EXPECT_EQ(read_section(text).format_number, 18);
}

TEST_F(Ec2Params, RangeCheckCountsAndRepairs) {
  NadEC2 b = init(4);
  b.nu1_mode = 5;
  b.hsc_class_fire = 0;
  b.spare_selector = 3;
  b.lambda_c_mode = 9;  // not checked
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 0), 3);
  EXPECT_EQ(b.nu1_mode, 5);
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 1), 3);
  EXPECT_EQ(b.nu1_mode, 2);
  EXPECT_EQ(b.hsc_class_fire, 1);
  EXPECT_EQ(b.spare_selector, 1);
  EXPECT_EQ(b.lambda_c_mode, 9);
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 1), 0);

  b.rebar_class_fire = 2;
  b.as_min_beam_mode = 0;
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 1), 2);
  EXPECT_EQ(b.rebar_class_fire, 0);
  EXPECT_EQ(b.as_min_beam_mode, 2);

  // Every call with a German variant sets the fire factors of high-strength concrete to 1.
  EXPECT_DOUBLE_EQ(b.k_fire_column, 1.1);
  b.variant = 1;
  EXPECT_EQ(Check_NAD_EC2_Switches(&b, 0), 0);
  EXPECT_DOUBLE_EQ(b.k_fire_column, 1.0);
  EXPECT_DOUBLE_EQ(b.k_m_fire, 1.0);
  EXPECT_EQ(Check_NAD_EC2_Switches(nullptr, 1), 0);
}

TEST_F(Ec2Params, ComparisonAndCopy) {
  const NadEC2 a = init(4);
  struct Case {
    const char* what;
    void (*change)(NadEC2*);
    int differs;
  };
  const Case cases[] = {
      {"alpha_cc by 0.00005", [](NadEC2* b) { b->alpha_cc += 0.00005; }, 0},
      {"surface names", [](NadEC2* b) { std::strcpy(b->surface_names[0], "anders"); }, 0},
      {"spare values", [](NadEC2* b) { b->spare_value_1 = b->spare_value_2 = 3; }, 0},
      {"format number 0", [](NadEC2* b) { b->format_number = 0; b->alpha_cc = 2; }, 0},
      {"alpha_cc by 0.0002", [](NadEC2* b) { b->alpha_cc += 0.0002; }, 1},
      {"last value", [](NadEC2* b) { b->r_inf_post = 0.8; }, 1},
      {"first value", [](NadEC2* b) { b->c_min_dur[0] = 0.5; }, 1},
      {"variant", [](NadEC2* b) { b->variant = 1; }, 1},
      {"a mode", [](NadEC2* b) { b->nu1_bridge_mode = 1; }, 1},
      {"spare selector", [](NadEC2* b) { b->spare_selector = 2; }, 1},
  };
  for (const Case& c : cases) {
    NadEC2 b = a;
    c.change(&b);
    EXPECT_EQ(Differs_NAD_EC2(&a, &b), c.differs) << c.what;
  }
  EXPECT_EQ(Differs_NAD_EC2(&a, nullptr), 1);

  // A section of format 0 is read but not comparable.
  std::string text = lines(section(init(1)), 1, 7) + " 0\n";
  const NadEC2 f0 = read_section(text);
  EXPECT_EQ(f0.format_number, 0);
  EXPECT_DOUBLE_EQ(f0.alpha_ct, 1.0);
  EXPECT_DOUBLE_EQ(f0.k1_redist, 0.64);
  EXPECT_EQ(Differs_NAD_EC2(&f0, &a), 0);

  // The copy takes names, values, switches and selector, not the format number and the two
  // spare values.
  NadEC2 source = distinct_block();
  std::strcpy(source.surface_names[1], "gerillt");
  source.format_number = 18;
  NadEC2 target = init(1);
  target.format_number = 3;
  target.spare_value_1 = 4;
  Copy_NAD_EC2(&target, &source);
  EXPECT_EQ(target.format_number, 3);
  EXPECT_EQ(target.spare_value_1, 4);
  EXPECT_EQ(target.spare_value_2, 0);
  EXPECT_STREQ(target.surface_names[1], "gerillt");
  EXPECT_EQ(target.spare_selector, 7);
  EXPECT_EQ(Differs_NAD_EC2(&target, &source), 0);
  Copy_NAD_EC2(&target, nullptr);
  EXPECT_EQ(target.spare_selector, 7);
}

}  // namespace
