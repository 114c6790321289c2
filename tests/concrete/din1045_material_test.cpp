// The DIN 1045 (7.88) and DIN 1045-1 material records against the codes' own values:
// DIN 1045-1 Tab. 9 (E_c0m = 9500·(f_ck + 8)^(1/3), alpha_i = 0.8 + f_cm/440,
// f_ctm = 0.30·f_ck^(2/3) and 2.12·ln(1 + f_cm/10) from C55/67, eps_c1 per class),
// DIN 1045-1 Tab. 10 (lightweight E_lcm scaled by (rho/2200)²), DIN 1045-1 5.1.3 and
// 9.1.6 (gamma_c with the high-strength factor 1/(1.1 - f_ck/500)), the CEB-FIP strength
// development beta_cc(t) = exp(s·(1 - (28/t)^0.5)), and the record files read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/record_file.h"
#include "concrete/din1045_material.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class Din1045Material : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    DFile_Reset_State();
  }
  void TearDown() override {
    DFile_Reset_State();
    Winlib_Reset();
    Reset_All_State();
  }
};

TEST_F(Din1045Material, NormalConcreteModulusFollowsTab9) {
  BetonDIN1045_1 c{};
  Init_Beton_DIN1045_1(&c, 2, 0, 1234);
  EXPECT_STREQ(c.name, "C20/25");
  EXPECT_EQ(c.fck, 20000);
  EXPECT_EQ(c.alpha, 0.85);
  EXPECT_EQ(c.rho, 2200) << "normal concrete ignores the density argument";
  EXPECT_EQ(c.valid, 1);
  EXPECT_EQ(c.eps_c1, -0.0021);
  EXPECT_EQ(c.eps_c1u, -0.0035);
  // 9500·28^(1/3) = 28847.6 MN/m²; alpha_i = 0.8 + 28/440 = 0.86364 -> 24913.8 MN/m².
  EXPECT_NEAR(Calc_Beton_Ec0m(20000) / 1000, 9500 * std::cbrt(28.0), 1e-9);
  EXPECT_NEAR(Calc_Beton_Ec0m(20000) / 1000, 28847.6, 0.05);
  EXPECT_NEAR(c.ecm / 1000, 24913.8, 0.05);
  // From f_cm = 80.8 MN/m² on alpha_i stays 1: C80/95 has E_cm = E_c0m = 9500·88^(1/3).
  EXPECT_NEAR(Calc_Beton_Ecm(80000), 9500000 * std::cbrt(88.0), 1e-6);

  // C100/115 takes the last row: eps_c2u -0.0022, n 1.55.
  Init_Beton_DIN1045_1(&c, 14, 0, 0);
  EXPECT_STREQ(c.name, "C100/115");
  EXPECT_EQ(c.eps_c2u, -0.0022);
  EXPECT_EQ(c.n, 1.55);
}

TEST_F(Din1045Material, LightweightConcreteScalesItsModulusByTheDensity) {
  BetonDIN1045_1 c{};
  Init_Beton_DIN1045_1(&c, 2, 1, 1800);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.alpha, 0.8);
  EXPECT_EQ(c.rho, 1800);
  EXPECT_EQ(c.lightweight, 1);
  // 24913.8·(1800/2200)² = 16677.85 MN/m².
  EXPECT_NEAR(c.ecm / 1000, 16677.85, 0.05);
  // eps_lc1 = -1.2·f_lcm/E_c0m = -1.2·28/28847.6 for both strains.
  EXPECT_NEAR(c.eps_c1, -1.2 * 28 / (9500 * std::cbrt(28.0)), 1e-12);
  EXPECT_EQ(c.eps_c1u, c.eps_c1);
}

TEST_F(Din1045Material, AnIndexBeyondTheTableStoresOnlyFlagAndDensity) {
  BetonDIN1045_1 c{};
  Init_Beton_DIN1045_1(&c, 15, 1, 1600);
  EXPECT_EQ(c.lightweight, 1);
  EXPECT_EQ(c.rho, 1600);
  EXPECT_STREQ(c.name, "");
  EXPECT_EQ(c.valid, 0);
  EXPECT_EQ(c.fck, 0);
}

TEST_F(Din1045Material, FormulasMatchTheirClosedForms) {
  struct Case {
    const char* what;
    double got, expected, tolerance;
  };
  const Case cases[] = {
      // 0.3·20^(2/3) = 2.21 -> 2.2 MN/m².
      {"fctm C20/25", Calc_Beton_Fctm(20000, 2200), 2200, 1e-9},
      // 2.12·ln(1 + 68/10) = 4.35 -> 4.4 MN/m².
      {"fctm C60/75", Calc_Beton_Fctm(60000, 2200), 4400, 1e-9},
      // eta_1 = 0.4 + 0.6·1800/2200 scales the lightweight value.
      {"fctm LC20/22", Calc_Beton_Fctm(20000, 1800), 2200 * (0.4 + 0.6 * 1800 / 2200.0), 1e-9},
      {"fctk;0.05 C20/25", Calc_Beton_Fctk005(20000, 2200), 1540, 1e-9},
      // 1.5/(1.1 - 60/500) = 1.5306; up to C50/60 the factor stays 1.
      {"gamma_c C60/75", Calc_Gamma_C(60000, 0), 1.5 / 0.98, 1e-12},
      {"gamma_c C40/50", Calc_Gamma_C(40000, 0), 1.5, 0},
      {"gamma_c accidental", Calc_Gamma_C(40000, 1), 1.3, 0},
      {"gamma_c situation 4", Calc_Gamma_C(40000, 4), 1.0, 0},
      {"gamma_s", Calc_Gamma_S(0), 1.15, 0},
      {"gamma_s accidental", Calc_Gamma_S(1), 1.0, 0},
      // exp(0.25·(1 - (28/7)^0.5)) = e^-0.25 = 0.7788.
      {"beta_cc 7 d type 2", Calc_Beton_Beta_cc(7, 0, 2), std::exp(-0.25), 1e-12},
      {"beta_cc other type", Calc_Beton_Beta_cc(7, 0, 9), std::exp(-0.21), 1e-12},
      {"beta_cc first day", Calc_Beton_Beta_cc(1, 0, 1), 1.0, 0},
      {"eta_1", Calc_LC_Eta1(1100), 0.7, 1e-12},
      {"-a·b/c", Calc_Neg_Ratio(2, 3, 4), -1.5, 0},
      {"-a·b/0", Calc_Neg_Ratio(2, 3, 0), 0, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, c.tolerance) << c.what;
}

TEST_F(Din1045Material, StrainsInterpolateBetweenTheClasses) {
  struct Case {
    double fck, eps_c1, eps_c1u;
    int interval;
  };
  const Case cases[] = {
      {22500, -0.00215, -0.0035, 3},  // halfway between C20/25 and C25/30
      {12000, -0.0018, -0.0035, 0},   // at the first class
      {5000, -0.0018, -0.0035, 0},
      {57500, -0.002675, -0.00335, 10},  // halfway between C55/67 and C60/75
      {100000, -0.003, -0.003, 14},
      {120000, -0.003, -0.003, 15},  // above the table
  };
  for (const Case& c : cases) {
    double e1 = 0, e1u = 0;
    EXPECT_EQ(Interpolate_Beton_Eps_C1(&e1, &e1u, c.fck), c.interval) << c.fck;
    EXPECT_NEAR(e1, c.eps_c1, 1e-12) << c.fck;
    EXPECT_NEAR(e1u, c.eps_c1u, 1e-12) << c.fck;
  }
}

TEST_F(Din1045Material, OldCodeGradesAndTheirFreeStandIns) {
  BetonDIN1045_88 b{};
  EXPECT_EQ(Init_Beton_DIN1045_88(&b, 9), 9) << "index 4 + 5";
  EXPECT_STREQ(b.name, "B55");
  EXPECT_EQ(b.beta_r, 30000);
  EXPECT_EQ(b.e_b, 39000000);

  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_Free_Beton_DIN1045_88(&b), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit B25."_cp);
  EXPECT_STREQ(b.name, "B25");
  EXPECT_EQ(b.beta_wn, 25000);
  EXPECT_EQ(b.tau_02, 1800);
  EXPECT_EQ(b.bond_moderate, 900);

  StahlDIN1045_88 s{};
  Init_Betonstahl_DIN1045_88(&s, 7);
  EXPECT_STREQ(s.name, "BSt 500 S");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Init_Free_Betonstahl_DIN1045_88(&s), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nIntialiesierung mit BSt 500 S."_cp);
  EXPECT_EQ(s.beta_s, 500000);
  EXPECT_EQ(s.grade_factor, 1.4);
  EXPECT_EQ(s.e_s, 210000000);
}

TEST_F(Din1045Material, OldGradesAsNewRecords) {
  BetonDIN1045_1 c{};
  // B25: f_ck = 0.78125·25000 = 19531.25 lies between C16/20 and C20/25.
  EXPECT_EQ(Init_Beton_DIN1045_1_From_B(&c, 1), 2);
  EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
  EXPECT_EQ(c.fck, 19531.25);
  EXPECT_NEAR(c.eps_c1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-12);
  EXPECT_EQ(c.ecm, 30000000) << "the old modulus E_b";
  EXPECT_EQ(c.rho, 2200);

  BetonstahlDIN1045_1 s{};
  Init_Betonstahl_From_Old(&s, 1);
  EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");
  EXPECT_EQ(s.fyk, 420000);
  EXPECT_EQ(s.ftk, 420000);
  EXPECT_EQ(s.eps_uk, 0.005);
  Init_Betonstahl_BSt500(&s, 1);
  EXPECT_STREQ(s.name, "BSt 500 (B)");
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_EQ(s.es, 200000000);
  Init_Betonstahl_BSt500(&s, 2);
  EXPECT_STREQ(s.name, "BSt 500 (B)") << "an unknown index leaves the record";
}

// Writes through the data-file layer into a temporary file and reads it back.
class Din1045Records : public Din1045Material {
 protected:
  TempDir dir{"din1045"};
  std::string path = dir.file("material.dat");

  std::FILE* begin_writing() {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f) DFile_Write_Begin(f, 1.0);
    return f;
  }
  std::FILE* begin_reading(const std::string& bytes) {
    Write_File_Bytes(path, bytes);
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f) DFile_Read_Begin(f, 1.0);
    return f;
  }
};

TEST_F(Din1045Records, ConcreteKeepsEveryStoredValue) {
  BetonDIN1045_1 out{};
  Init_Beton_DIN1045_1(&out, 5, 1, 1650);
  out.alpha = 0.777;
  out.valid = 3;
  std::FILE* f = begin_writing();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Write_Beton_DIN1045_1(&out), 0);
  std::fclose(f);

  BetonDIN1045_1 in{};
  in.eps_c1 = in.eps_c1u = 7;
  f = std::fopen(path.c_str(), "r");
  ASSERT_EQ(DFile_Read_Begin(f, 1.0), 0);
  ASSERT_EQ(Read_Beton_DIN1045_1(&in), 0);
  std::fclose(f);
  EXPECT_STREQ(in.name, "LC35/38");
  EXPECT_EQ(in.lightweight, 1);
  EXPECT_EQ(in.valid, 3);
  EXPECT_EQ(DFile_Current_Version(), 1.0) << "the record's version is popped";
  for (auto m : {&BetonDIN1045_1::fck, &BetonDIN1045_1::alpha, &BetonDIN1045_1::eps_c2,
                 &BetonDIN1045_1::eps_c2u, &BetonDIN1045_1::n, &BetonDIN1045_1::rho,
                 &BetonDIN1045_1::ecm})
    EXPECT_NEAR(in.*m, out.*m, std::fabs(out.*m) * 1e-6);
  EXPECT_EQ(in.eps_c1, 7) << "eps_c1 is not stored";
  EXPECT_EQ(in.eps_c1u, 7);
}

TEST_F(Din1045Records, SteelKeepsEveryStoredValue) {
  BetonstahlDIN1045_1 out{};
  Init_Betonstahl_BSt500(&out, 0);
  std::FILE* f = begin_writing();
  ASSERT_EQ(Write_Betonstahl_DIN1045_1(&out), 0);
  std::fclose(f);
  BetonstahlDIN1045_1 in{};
  f = std::fopen(path.c_str(), "r");
  DFile_Read_Begin(f, 1.0);
  ASSERT_EQ(Read_Betonstahl_DIN1045_1(&in), 0);
  std::fclose(f);
  EXPECT_STREQ(in.name, "BSt 500 (A)") << "blanks of the name survive";
  EXPECT_EQ(in.fyk, out.fyk);
  EXPECT_EQ(in.ftk, out.ftk);
  EXPECT_EQ(in.eps_uk, out.eps_uk);
  EXPECT_EQ(in.es, out.es);
}

TEST_F(Din1045Records, ARecordWithoutVersionIsVersionZero) {
  // Two records behind the data version 1: one begins with its name (no validity flag,
  // no modulus), the next carries its version 1.2.
  std::FILE* f = begin_reading(
      " 1.000000  # Datenversionsnummer\n"
      " C25/30 2.5e+04 8.5e-01 -2.0e-03 -3.5e-03 2.0 0 1.0e+03 0.0\n"
      " 1.200000 # Strukturversionsnummer\n"
      " LC20/22 2.0e+04 8.0e-01 -2.0e-03 -3.5e-03 2.0 1 1.8e+03 0.0 0 1.5e+07\n");
  ASSERT_NE(f, nullptr);
  BetonDIN1045_1 c{};
  ASSERT_EQ(Read_Beton_DIN1045_1(&c), 0);
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_EQ(c.rho, 2200) << "normal concrete";
  EXPECT_EQ(c.valid, 1) << "the flag before version 1.2";
  // E_cm before 1.1: alpha_i·9500·33^(1/3) with alpha_i = 0.8 + 33/440.
  EXPECT_NEAR(c.ecm, (0.8 + 33.0 / 440) * 9500000 * std::cbrt(33.0), 1e-6);
  EXPECT_EQ(DFile_Current_Version(), 1.0) << "the data version is back";

  ASSERT_EQ(Read_Beton_DIN1045_1(&c), 0);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.rho, 1800);
  EXPECT_EQ(c.valid, 0);
  EXPECT_EQ(c.ecm, 1.5e7);
  std::fclose(f);
}

TEST_F(Din1045Records, NewerOrDamagedRecordsAreErrors) {
  struct Case {
    const char* what;
    const char* record;
    bool steel;
  };
  const Case cases[] = {
      {"concrete 1.3", " 1.300000 # Strukturversionsnummer\n C20/25 1 1 1 1 1 0 1 0 1 1\n", false},
      {"steel 2", " 2.000000 # Strukturversionsnummer\n BSt 1 1 1 1 0\n", true},
      {"cut concrete", " 1.200000 # Strukturversionsnummer\n C20/25 2.0e+04 x\n", false},
      {"cut steel", " S500 5.0e+05\n", true},
  };
  for (const Case& c : cases) {
    std::FILE* f = begin_reading(std::string(" 1.000000  # Datenversionsnummer\n") + c.record);
    ASSERT_NE(f, nullptr);
    BetonDIN1045_1 concrete{};
    BetonstahlDIN1045_1 steel{};
    EXPECT_EQ(c.steel ? Read_Betonstahl_DIN1045_1(&steel) : Read_Beton_DIN1045_1(&concrete), 1)
        << c.what;
    EXPECT_EQ(DFile_Current_Version(), 1.0) << c.what;
    std::fclose(f);
  }
}

TEST_F(Din1045Records, ANameTheFileCannotHoldWritesNothing) {
  BetonDIN1045_1 c{};
  Init_Beton_DIN1045_1(&c, 0, 0, 0);
  std::snprintf(c.name, sizeof c.name, "#frei");
  BetonstahlDIN1045_1 s{};
  Init_Betonstahl_BSt500(&s, 0);
  std::snprintf(s.name, sizeof s.name, "#B500");
  std::FILE* f = begin_writing();
  const long before = std::ftell(f);
  EXPECT_EQ(Write_Beton_DIN1045_1(&c), 1);
  EXPECT_EQ(Write_Betonstahl_DIN1045_1(&s), 1);
  EXPECT_EQ(std::ftell(f), before);
  std::fclose(f);
}

}  // namespace
