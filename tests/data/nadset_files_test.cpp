// The installed annex sets under data/DATA/NAD and the version file: the generator under
// tools/nadsets makes the stored files again byte for byte, the German set carries the
// values its file is meant to hold, and the version file agrees with the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/active_set.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "tools/nadsets/nadset_maker.h"

namespace {

std::string home() {
  const char* h = std::getenv("TARNO_HOME");
  return h ? h : "data";
}

class NadSetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
  }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(NadSetFiles, GeneratorRemakesTheStoredFiles) {
  TempDir out{"nadsets"};
  ASSERT_TRUE(Write_Installed_NAD_Files(out.path()));
  for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.val"}) {
    const std::string stored = Read_File_Bytes(home() + "/DATA/NAD/" + name);
    ASSERT_FALSE(stored.empty()) << name;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(out.file(name)), stored)) << name;
  }
}

TEST_F(NadSetFiles, GermanSetHoldsTheValuesTheGermanAnnexLeavesToTheReader) {
  NadSet set;
  Make_German_Set(&set);
  EXPECT_EQ(set.flag_index, 18);
  EXPECT_STREQ(set.name, "Deutschland");
  EXPECT_EQ(set.variant, 1);
  const NadEC2& c = set.ec2;
  const double bridge[][2] = {{c.alpha_cc_bridge, 0.85}, {c.alpha_ct_bridge, 1.0},
                              {c.c_rdc_bridge, 0.15},    {c.v_min_bridge, 0.0525},
                              {c.k1_shear_bridge, 0.12}, {c.cot_theta_min_bridge, 1.0},
                              {c.cot_theta_max_bridge, 1.75}, {c.alpha_cw_bridge, 1.0},
                              {c.nu1_bridge, 0.75},      {c.k1_fatigue_bridge, 1.0}, {c.as_min_column_bridge, 0.15}, {c.as_min_column_floor_bridge, 0.003},
                              {c.k1_stress, 0.6},        {c.k2_stress, 0.45},
                              {c.k3_stress, 0.8},        {c.k4_stress, 1.0},
                              {c.k5_stress, 0.65},       {c.r_sup_immediate, 1.05},
                              {c.r_sup_post, 1.10},      {c.r_inf_immediate, 0.95},
                              {c.r_inf_post, 0.90},      {c.k_fire_column, 1.0},
                              {c.k_m_fire, 1.0},         {c.alpha_cc, 0.85}};
  for (size_t i = 0; i < std::size(bridge); ++i) EXPECT_DOUBLE_EQ(bridge[i][0], bridge[i][1]) << i;
  EXPECT_EQ(c.as_min_column_bridge_mode, 2);
  EXPECT_EQ(c.v_min_bridge_mode, 2);
  EXPECT_EQ(c.nu1_bridge_mode, 1);
  const double gamma_c[] = {1.5, 1.5, 1.5, 1.3};
  const double gamma_s[] = {1.15, 1.15, 1.15, 1.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(c.gamma_c_bridge[i], gamma_c[i]) << i;
    EXPECT_DOUBLE_EQ(c.gamma_s_bridge[i], gamma_s[i]) << i;
  }
  EXPECT_DOUBLE_EQ(set.ec3.general.gamma_m1, 1.1);
  EXPECT_EQ(set.ec5.variant, 1);
  EXPECT_EQ(set.ec5.na_20 + set.ec5.na_21 + set.ec5.na_8_1_6 + set.ec5.na_7, 4);
  EXPECT_DOUBLE_EQ(set.ec5.kshape_coefficient, 0.05);
  EXPECT_DOUBLE_EQ(set.ec5.kshape_maximum, 1.3);
}

TEST_F(NadSetFiles, VersionFileAgreesWithTheProgram) {
  const std::string text = Read_File_Bytes(home() + "/QJ-SENKWERK/VERSION");
  EXPECT_EQ(text.substr(0, text.find('\n')), CurOb_Versionstring());
}

}  // namespace
