// Combination factors of the geotechnical check types against the default DIN 1054:2010 set,
// with ψ from a fake coefficient lookup, and the German EC1 block the ψ requests use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "geotech/combination_din1054.h"
#include "geotech/safety_factors.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

constexpr double kPsi1 = 0.7, kPsi2 = 0.5;
int psi_calls = 0;
int32_t psi_situation = 0;
const NadEC1* psi_block = nullptr;

int fake_psi(FaktorAnfrage* request, const NadEC1* ec1, double* psi1, double* psi2, double* g,
             double* b) {
  ++psi_calls;
  psi_situation = request->design_situation;
  psi_block = ec1;
  *psi1 = kPsi1;
  *psi2 = kPsi2;
  *g = *b = 99.0;
  return 0;  // the result code is not used
}

class Kombinationsbeiwerte : public ::testing::Test {
 protected:
  TempDir data{"data"};
  void SetUp() override {
    setenv("ZEP_DATA", data.path().c_str(), 1);
    Reset_All_State();
    psi_calls = 0;
    Set_DIN1054_Psi_Source(fake_psi);
    Init_Sicherheitsbeiwerte_2010(&set, 1, 1, kSbWallFlags);
  }
  void TearDown() override {
    Reset_All_State();
    unsetenv("ZEP_DATA");
  }
  Sicherheitsbeiwerte2010 set;
};

enum Lookup { L2010, LExt, L2005, LEinfach };

struct Case {
  const char* name;
  Lookup lookup;
  int32_t type, situation, category;
  int result;
  double f[4];
};

constexpr int32_t kPerm = 1, kVar = 2, kAcc = 6, kQuake = 7;

TEST_F(Kombinationsbeiwerte, TableOfCases) {
  Sicherheitsbeiwerte2005 set2005;
  Init_Sicherheitsbeiwerte_2005(&set2005, 1, 1, 1034);
  double ext[38];
  for (int i = 0; i < 36; ++i) ext[i] = set.actions[i];
  ext[36] = set.sls[0];
  ext[37] = set.sls[1];
  const Case cases[] = {
      {"455 permanent BS-T: GEO-2 gG, gG,inf", L2010, 455, 2, kPerm, 1, {kPsi1, kPsi2, 1.20, 1.00}},
      {"211 variable BS-P: GEO-2 gQ", L2010, 211, 1, kVar, 1, {kPsi1, kPsi2, 1.50, 0}},
      // The sinking check is a GEO-2 check (DIN 1054:2010-12 A 9.6; GZ 1B in the 2005 terms),
      // not one of the overall stability: Tab. A 2.1 GEO-2 gives 1.35 / 1.00 and 1.50 in BS-P.
      {"457 permanent BS-P: GEO-2", L2010, 457, 1, kPerm, 1, {kPsi1, kPsi2, 1.35, 1.00}},
      {"457 variable BS-P: GEO-2 gQ", L2010, 457, 1, kVar, 1, {kPsi1, kPsi2, 1.50, 0}},
      {"457 variable BS-T: GEO-2 gQ", L2010, 457, 2, kVar, 1, {kPsi1, kPsi2, 1.30, 0}},
      {"454 permanent BS-P: GEO-3", L2010, 454, 1, kPerm, 1, {1, 1, 1.00, 1.00}},
      {"454 variable BS-P: GEO-3 gQ", L2010, 454, 1, kVar, 1, {1, 1, 1.30, 0}},
      {"450 permanent BS-P: EQU", L2010, 450, 1, kPerm, 1, {kPsi1, kPsi2, 1.10, 0.90}},
      {"450 variable BS-T: EQU gQ,dst", L2010, 450, 2, kVar, 1, {kPsi1, kPsi2, 1.25, 0}},
      {"450 accidental BS-P", L2010, 450, 1, kAcc, 1, {kPsi1, kPsi2, 1, 0}},
      {"450 accidental BS-A", L2010, 450, 8, 99, 1, {kPsi1, kPsi2, 1, 0}},
      {"450 earthquake BS-E", L2010, 450, 16, kQuake, 1, {kPsi1, kPsi2, 1, 0}},
      {"455 accidental BS-A", L2010, 455, 8, kAcc, 1, {kPsi1, kPsi2, 1, 1}},
      {"455 accidental BS-T", L2010, 455, 2, 100, 1, {kPsi1, kPsi2, 0, 0}},
      {"455 earthquake BS-E", L2010, 455, 16, kQuake, 1, {kPsi1, kPsi2, 1, 1}},
      {"454 earthquake BS-A", L2010, 454, 8, kQuake, 1, {1, 1, 0, 0}},
      {"471 variable", L2010, 471, 1, kVar, 1, {1, 1, 0, 0}},
      {"471 permanent: SLS gG", L2010, 471, 1, kPerm, 1, {1, 1, 1.00, 1.00}},
      {"470 variable: SLS gQ", L2010, 470, 1, kVar, 1, {1, 1, 1.00, 0}},
      {"470 accidental BS-A", L2010, 470, 8, kAcc, 1, {1, 1, 0, 0}},
      {"453 not handled", L2010, 453, 1, kPerm, 0, {0, 0, 0, 0}},
      {"449 not handled", L2010, 449, 1, kPerm, 0, {0, 0, 0, 0}},
      {"situation code 4", L2010, 455, 4, kPerm, 0, {0, 0, 0, 0}},
      {"category 101 before the type", L2010, 453, 1, 101, 1, {0, 0, 0, 0}},
      {"Ext 1450 accidental BS-A", LExt, 1450, 8, kAcc, 1, {kPsi1, kPsi2, 1, 1}},
      {"Ext 1450 accidental BS-P", LExt, 1450, 1, kAcc, 1, {kPsi1, kPsi2, 0, 0}},
      {"Ext 1455 permanent BS-T", LExt, 1455, 2, kPerm, 1, {kPsi1, kPsi2, 1.20, 1.00}},
      {"Ext 211 variable BS-P", LExt, 211, 1, kVar, 1, {kPsi1, kPsi2, 1.50, 0}},
      {"Ext 455 not handled", LExt, 455, 1, kPerm, 0, {0, 0, 0, 0}},
      {"2005 434 permanent LF 1", L2005, 434, 1, kPerm, 1, {1, 1, 1.35, 1.00}},
      // LF 3 of GZ 1B: γG = γQ = 1.00 (DIN 1054:2005-01 Tab. 2 as data/README quotes it).
      {"2005 434 permanent code 4: LF 3", L2005, 434, 4, kPerm, 1, {1, 1, 1.00, 1.00}},
      {"2005 430 variable LF 2: GZ 1A gQ,dst", L2005, 430, 2, kVar, 1, {1, 1, 1.30, 0}},
      {"2005 434 accidental code 8", L2005, 434, 8, kAcc, 1, {1, 1, 1.00, 1.00}},
      {"2005 434 accidental code 4", L2005, 434, 4, kAcc, 1, {1, 1, 0, 0}},
      {"2005 433 variable", L2005, 433, 1, kVar, 0, {0, 0, 0, 0}},
      {"2005 category 101", L2005, 440, 1, 101, 1, {1, 1, 0, 0}},
      {"2005 438 not handled", L2005, 438, 1, kPerm, 0, {0, 0, 0, 0}},
      {"Einfach 403 variable", LEinfach, 403, 1, kVar, 0, {0, 0, 0, 0}},
      {"Einfach 403 permanent", LEinfach, 403, 1, kPerm, 1, {1, 1, 1, 1}},
      {"Einfach 410 variable", LEinfach, 410, 1, kVar, 1, {1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    FaktorAnfrage q;
    q.check_type = c.type;
    q.design_situation = c.situation;
    q.action_category = c.category;
    double f[4] = {-1, -1, -1, -1};
    int result = -1;
    switch (c.lookup) {
      case L2010: result = Get_Kombinationsbeiwerte_DIN1054(&q, &set, &f[0], &f[1], &f[2], &f[3]); break;
      case LExt: result = Get_Kombinationsbeiwerte_DIN1054_Ext(&q, ext, &f[0], &f[1], &f[2], &f[3]); break;
      case L2005: result = Get_Kombinationsbeiwerte_DIN1054_2005(&q, &set2005, &f[0], &f[1], &f[2], &f[3]); break;
      case LEinfach: result = Get_Kombinationsbeiwerte_Einfach(&q, &f[0], &f[1], &f[2], &f[3]); break;
    }
    EXPECT_EQ(result, c.result) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(f[i], c.f[i]) << c.name << " value " << i + 1;
  }
}

TEST_F(Kombinationsbeiwerte, PsiRequestTranslatesTheSituation) {
  const int32_t codes[][2] = {{1, 1}, {2, 1}, {8, 2}, {16, 4}};
  for (const auto& code : codes) {
    FaktorAnfrage q;
    q.check_type = 455;
    q.design_situation = code[0];
    q.action_category = kVar;
    double f[4];
    ASSERT_EQ(Get_Kombinationsbeiwerte_DIN1054(&q, &set, &f[0], &f[1], &f[2], &f[3]), 1);
    EXPECT_EQ(psi_situation, code[1]) << code[0];
    EXPECT_EQ(q.design_situation, code[0]) << "the caller's request stays";
  }
}

std::string values_block(const std::string& name, int word) {
  return "#NAD\n" + name + "\n1\n\n~DATA\n1 " + std::to_string(word) + " " +
         std::to_string(word) + "\n\n~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n";
}

TEST_F(Kombinationsbeiwerte, GermanBlockIsReadOnceAndTheActiveSetStays) {
  data.write("NAD/WUSL-Tabs.val",
             values_block("EC-Standardparameter", 2) + values_block("Deutschland", 1));
  NadEC1 active;  // the user's set, e.g. local definitions, with other option words
  active.option_word_1 = active.option_word_2 = 2;
  Set_NAD_EC1_Stand_In(&active);

  FaktorAnfrage q;
  q.check_type = 455;
  q.action_category = kVar;
  double f[4];
  ASSERT_EQ(Get_Kombinationsbeiwerte_DIN1054(&q, &set, &f[0], &f[1], &f[2], &f[3]), 1);
  ASSERT_NE(psi_block, nullptr);
  EXPECT_EQ(psi_block->option_word_1, 1) << "the German block, not the active one";
  EXPECT_EQ(psi_block->mode, 2);
  const NadEC1* first = psi_block;

  // The values file is not read again for further lookups.
  data.write("NAD/WUSL-Tabs.val", values_block("Deutschland", 2));
  for (int i = 0; i < 20; ++i) Get_Kombinationsbeiwerte_DIN1054(&q, &set, &f[0], &f[1], &f[2], &f[3]);
  EXPECT_EQ(psi_block, first);
  EXPECT_EQ(psi_block->option_word_1, 1);
  EXPECT_EQ(psi_calls, 21);

  EXPECT_EQ(Get_NAD_EC1(), &active);
  EXPECT_EQ(active.option_word_1, 2);
  EXPECT_TRUE(Winlib_Boxes().empty()) << "no dialog during a calculation";
}

TEST_F(Kombinationsbeiwerte, WithoutValuesFileTheBlockKeepsTheActivationDefaults) {
  const NadEC1* block = German_NAD_EC1();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->option_word_1, 2);
  EXPECT_EQ(block->option_word_2, 2);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

}  // namespace
