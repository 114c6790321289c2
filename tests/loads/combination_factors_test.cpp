// Combination coefficients and partial factors: the lookup by standard, limit state, design
// situation and category, the tables against the standards they come from, the EC1 rule of
// the serviceability checks, the annex standards and the application's hook.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "loads/combination_factors.h"
#include "loads/editor_bridge.h"
#include "support/reset_all.h"

namespace {

struct Answer {
  int result;
  std::array<double, 4> f;
};

Answer ask(FaktorAnfrage* q) {
  Answer a{};
  a.result = Get_Psi_Factors(q, &a.f[0], &a.f[1], &a.f[2], &a.f[3]);
  return a;
}

FaktorAnfrage question(int type, int limit, int standard, int combination, int situation,
                       int category, int psi, int flags = 0) {
  FaktorAnfrage q;
  q.check_type = type;
  q.limit_state = limit;
  q.standard = standard;
  q.combination = combination;
  q.design_situation = situation;
  q.action_category = category;
  q.psi_category = psi;
  q.flags = flags;
  return q;
}

class CombinationFactors : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

struct Case {
  const char* what;
  FaktorAnfrage q;
  int result;
  std::array<double, 4> f;
};

TEST_F(CombinationFactors, LookupByStandardSituationAndCategory) {
  const Case cases[] = {
      // Eurocode, ultimate, persistent: wind leads with ψX, accompanies with ψ0 = 0.6.
      {"EC wind", question(0, 1, 2, 2, 1, 2, 8), 1, {1.0, 0.6, 1.5, 0.0}},
      {"EC permanent", question(0, 1, 2, 2, 1, 1, 1), 1, {1.0, 1.0, 1.35, 1.0}},
      {"EC accidental in persistent", question(0, 1, 2, 2, 1, 6, 1), 0, {0, 0, 0, 0}},
      {"EC accidental in earthquake", question(0, 1, 2, 2, 4, 6, 1), 0, {0, 0, 0, 0}},
      {"EC earthquake counts as 6", question(0, 1, 2, 2, 4, 7, 1), 1, {1, 1, 1, 1}},
      {"EC earthquake in accidental", question(0, 1, 2, 2, 2, 7, 1), 0, {0, 0, 0, 0}},
      {"EC category 99 as 6", question(0, 1, 2, 2, 2, 99, 1), 1, {1, 1, 1, 1}},
      {"EC situation 8", question(0, 1, 2, 2, 8, 1, 1), 0, {0, 0, 0, 0}},
      {"EC type 43 frequent", question(43, 1, 2, 2, 1, 2, 1, 1 << 16), 1, {0.5, 0.3, 1, 0}},
      {"EC type 43 characteristic", question(43, 1, 2, 2, 1, 2, 1), 1, {1, 1, 1, 0}},
      {"EC SLS quasi-permanent", question(0, 2, 2, 4, 1, 2, 2), 1, {0.6, 0.6, 1, 0}},
      {"EC SLS combination 3", question(0, 2, 2, 3, 1, 2, 2), 0, {0, 0, 0, 0}},
      // Type 81 under the installed German set, whose option word 2 makes ψ of leading wind
      // that of the others (0): no factor.
      {"EC type 81 wind", question(81, 1, 2, 2, 1, 2, 8), 0, {0, 0, 0, 0}},
      // DIN 1055-100: combination 2 takes the _nor1 pair.
      {"DIN permanent nor1", question(0, 1, 1, 2, 1, 1, 1), 1, {1.0, 1.0, 1.1, 0.9}},
      {"DIN permanent nor2", question(0, 1, 1, 4, 1, 1, 1), 1, {1.0, 1.0, 1.05, 0.95}},
      {"DIN snow above 1000 m", question(0, 1, 1, 2, 1, 2, 7, 1), 1, {1.0, 0.7, 1.5, 0.0}},
      {"DIN snow", question(0, 1, 1, 2, 1, 2, 7), 1, {1.0, 0.5, 1.5, 0.0}},
      {"DIN fatigue type 33", question(33, 1, 1, 2, 16, 2, 9), 1, {0.5, 0.5, 1, 0}},
      {"DIN earthquake spe2", question(0, 1, 1, 4, 4, 3, 1), 1, {1, 1, 1, 0}},
      {"DIN SLS frequent snow", question(0, 2, 1, 2, 1, 2, 7, 1), 1, {0.5, 0.2, 1, 0}},
      // Older standards: the global safety factor 1/1.75 as the factor file gives it.
      {"old type 1 restraint", question(1, 1, 8, 2, 1, 4, 1), 1, {1.0, 1.0, 0.5714, 0.0}},
      {"old type 2 variable", question(2, 2, 8, 2, 2, 2, 3), 1, {1, 1, 0.8, 0}},
      {"DIN 18800 H", question(0, 1, 4, 2, 2, 2, 1), 1, {0.9, 0.9, 1, 0}},
      {"DIN 18800 SLS accidental", question(0, 2, 4, 2, 2, 2, 1), 0, {0, 0, 0, 0}},
      {"unknown standard", question(0, 1, 3, 2, 1, 1, 1), 0, {0, 0, 0, 0}},
      {"ψ category 0", question(0, 1, 2, 2, 1, 2, 0), 0, {0, 0, 0, 0}},
      {"ψ category 12", question(0, 1, 2, 2, 1, 2, 12), 0, {0, 0, 0, 0}},
      {"ψ category 0, permanent", question(0, 1, 2, 2, 1, 1, 0), 1, {1.0, 1.0, 1.35, 1.0}},
      {"category 8", question(0, 1, 2, 2, 1, 8, 1), 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    FaktorAnfrage q = c.q;
    const Answer a = ask(&q);
    EXPECT_EQ(a.result, c.result) << c.what;
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a.f[i], c.f[i]) << c.what << " value " << i;
  }
}

TEST_F(CombinationFactors, WithoutQuestionTheBuiltInOneIsAsked) {
  // DIN 1055-100, ultimate, combination 2, persistent, variable, ψ category 1.
  const Answer a = ask(nullptr);
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(a.f, (std::array<double, 4>{1.0, 0.7, 1.5, 0.0}));
  EXPECT_EQ(Get_Psi_Factors(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

std::array<double, 11> table(const char* name) {
  int size = 0;
  const double* v = Find_Kombi_Table(name, &size);
  EXPECT_NE(v, nullptr) << name;
  EXPECT_EQ(size, 11) << name;
  std::array<double, 11> out{};
  for (int i = 0; v != nullptr && i < 11; ++i) out[i] = v[i];
  return out;
}

TEST_F(CombinationFactors, PsiTablesAreThoseOfTheStandards) {
  // EN 1990:2002 Table A1.1, recommended ψ0, ψ1, ψ2 for categories A/B, C/D, E, F, G, H,
  // snow at most 1000 m above sea level, wind and temperature (ψ categories 1 to 9).
  const double en1990[9][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8},
                               {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0.0, 0.0, 0.0},
                               {0.5, 0.2, 0.0}, {0.6, 0.2, 0.0}, {0.6, 0.5, 0.0}};
  const auto ec0 = table("Eurocode_psi_0"), ec1 = table("Eurocode_psi_1");
  const auto ec2 = table("Eurocode_psi_2");
  const auto din0 = table("DIN1045_psi_0"), din1 = table("DIN1045_psi_1");
  const auto din2 = table("DIN1045_psi_2");
  for (int k = 0; k < 9; ++k) {
    EXPECT_DOUBLE_EQ(ec0[k], en1990[k][0]) << k + 1;
    EXPECT_DOUBLE_EQ(ec1[k], en1990[k][1]) << k + 1;
    EXPECT_DOUBLE_EQ(ec2[k], en1990[k][2]) << k + 1;
    // DIN 1055-100:2001-03 Table A.2 departs only in ψ1 of wind: 0.5.
    EXPECT_DOUBLE_EQ(din0[k], en1990[k][0]) << k + 1;
    EXPECT_DOUBLE_EQ(din1[k], k == 7 ? 0.5 : en1990[k][1]) << k + 1;
    EXPECT_DOUBLE_EQ(din2[k], en1990[k][2]) << k + 1;
  }
  // EN 1990 Table A1.1, snow above 1000 m (Finland, Iceland, ... and elsewhere).
  const auto snow0 = table("DIN1045_psi_0snow"), snow1 = table("DIN1045_psi_1snow");
  const auto snow2 = table("DIN1045_psi_2snow");
  EXPECT_EQ((std::array<double, 3>{snow0[6], snow1[6], snow2[6]}),
            (std::array<double, 3>{0.7, 0.5, 0.2}));
}

TEST_F(CombinationFactors, GammaTablesAreThoseOfEN1990) {
  int n = 0;
  // EN 1990 Table A1.2(B): γG,sup 1.35, γG,inf 1.00, γQ 1.50 and 0 when favourable.
  const double* sup = Find_Kombi_Table("Eurocode_gamma_sup1_norm", &n);
  const double* inf = Find_Kombi_Table("Eurocode_gamma_inf1_norm", &n);
  ASSERT_TRUE(sup && inf);
  EXPECT_EQ(n, 6);
  EXPECT_DOUBLE_EQ(sup[0], 1.35);
  EXPECT_DOUBLE_EQ(inf[0], 1.00);
  EXPECT_DOUBLE_EQ(sup[1], 1.50);
  EXPECT_DOUBLE_EQ(inf[1], 0.0);
  // EN 1990 Table A1.2(A), static equilibrium: γG,sup 1.10, γG,inf 0.90.
  EXPECT_DOUBLE_EQ(Find_Kombi_Table("DIN1045_gamma_sup1_linear_nor1", &n)[0], 1.10);
  EXPECT_DOUBLE_EQ(Find_Kombi_Table("DIN1045_gamma_inf1_linear_nor1", &n)[0], 0.90);
}

TEST_F(CombinationFactors, TablesAreFoundByControlWordExceptTheFiveWithout) {
  int n = 0;
  for (const char* name : {"Eurocode_psi_2_erdbeben", "Eurocode_gamma_sup1_erdbeben",
                           "Eurocode_gamma_inf1_erdbeben", "Eurocode_gamma_sup1_gebrauch",
                           "Eurocode_gamma_inf1_gebrauch"}) {
    EXPECT_EQ(Find_Kombi_Table(name, &n), nullptr) << name;
    EXPECT_NE(Find_Kombi_Table(name, &n, true), nullptr) << name;
  }
  EXPECT_EQ(Find_Kombi_Table("Eurocode_psi_0:", &n), nullptr);
  EXPECT_EQ(Find_Kombi_Table("", &n, true), nullptr);
  // A table set by word is what the lookup uses; a reset brings the initial values back.
  Find_Kombi_Table("gamma_altenorm_NCHW001_sup", &n)[3] = 0.6;
  FaktorAnfrage q = question(1, 1, 8, 2, 1, 4, 1);
  EXPECT_DOUBLE_EQ(ask(&q).f[2], 0.6);
  Reset_All_State();
  EXPECT_DOUBLE_EQ(ask(&q).f[2], 0.5714);
}

TEST_F(CombinationFactors, Ec1OptionWordsMakePsiLeadEqualPsiOther) {
  NadEC1 active;
  active.option_word_1 = 1;
  active.option_word_2 = 1;
  Set_NAD_EC1_Stand_In(&active);
  FaktorAnfrage wind = question(81, 1, 2, 2, 1, 2, 8);
  EXPECT_EQ(ask(&wind).f, (std::array<double, 4>{0.2, 0.0, 1.0, 0.0}));
  active.option_word_2 = 2;  // ψ lead becomes ψ other = 0: the zero rule clears all
  EXPECT_EQ(ask(&wind).result, 0);
  EXPECT_EQ(ask(&wind).f, (std::array<double, 4>{0, 0, 0, 0}));
  // Option word 1 rules every other ψ category: ψ1 0.5 of category A becomes ψ2 0.3.
  FaktorAnfrage office = question(224, 1, 2, 2, 1, 4, 1);
  EXPECT_EQ(ask(&office).f, (std::array<double, 4>{0.5, 0.3, 1.0, 0.0}));
  active.option_word_1 = 2;
  EXPECT_EQ(ask(&office).f, (std::array<double, 4>{0.3, 0.3, 1.0, 0.0}));
  // Other check types are not touched.
  FaktorAnfrage other = question(0, 1, 2, 2, 2, 2, 1);
  EXPECT_EQ(ask(&other).f, (std::array<double, 4>{0.5, 0.3, 1.0, 0.0}));

  // A block of the caller's own: the same lookup, the active set's block unchanged.
  active.option_word_2 = 1;
  NadEC1 own;
  own.option_word_2 = 2;
  std::array<double, 4> f{};
  EXPECT_EQ(Get_Psi_Factors_With_EC1(&wind, &own, &f[0], &f[1], &f[2], &f[3]), 0);
  EXPECT_EQ(f, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Get_NAD_EC1(), &active);
  EXPECT_EQ(active.option_word_2, 1);
  EXPECT_EQ(ask(&wind).f, (std::array<double, 4>{0.2, 0.0, 1.0, 0.0}));
  // Without any block nothing changes.
  EXPECT_EQ(Get_Psi_Factors_With_EC1(&wind, nullptr, &f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(f, (std::array<double, 4>{0.2, 0.0, 1.0, 0.0}));
}

struct EinwCall {
  int calls = 0;
  int type = 0, table_type = 0;
  const int* options = nullptr;
  std::array<double, 4> answer{};
};
EinwCall einw;

void fake_einw_factors(int type, int table_type, const int* options, double* a, double* b,
                       double* c, double* d) {
  ++einw.calls;
  einw.type = type;
  einw.table_type = table_type;
  einw.options = options;
  *a = einw.answer[0];
  *b = einw.answer[1];
  *c = einw.answer[2];
  *d = einw.answer[3];
}

TEST_F(CombinationFactors, AnnexStandardsAskTheEditorAndApplyTheZeroRule) {
  einw = EinwCall{};
  FaktorAnfrage q = question(61, 1, 32, 2, 1, 2, 1);
  q.annex_action_type = 101;
  // Unregistered: the action takes no part.
  EXPECT_EQ(ask(&q).result, 0);
  EinwEditorBridge bridge{};
  bridge.Get_Einw_Factors = fake_einw_factors;
  Register_Einw_Editor_Bridge(bridge);

  einw.answer = {0.8, 0.6, 1.35, 0.0};
  EXPECT_EQ(ask(&q).result, 1);
  EXPECT_EQ(ask(&q).f, einw.answer);
  EXPECT_EQ(einw.type, 61);
  EXPECT_EQ(einw.table_type, 101);
  ASSERT_NE(einw.options, nullptr);  // the all-zero record stands in for a missing one
  EXPECT_EQ(einw.options[0], 0);
  const int32_t options[20] = {7};
  q.situation_record = options;
  q.standard = 16;
  ask(&q);
  EXPECT_EQ(einw.options, options);

  einw.answer = {0.0, 0.0, 1.5, 1.0};
  EXPECT_EQ(ask(&q).result, 0);
  EXPECT_EQ(ask(&q).f, (std::array<double, 4>{0, 0, 0, 0}));
  const int before = einw.calls;
  q.annex_action_type = 100;
  EXPECT_EQ(ask(&q).result, 0);
  EXPECT_EQ(einw.calls, before);
}

std::array<double, 4> hook_answer;
int hook_result = 1;
int fake_hook(FaktorAnfrage*, double* a, double* b, double* c, double* d) {
  *a = hook_answer[0];
  *b = hook_answer[1];
  *c = hook_answer[2];
  *d = hook_answer[3];
  return hook_result;
}

TEST_F(CombinationFactors, AppEntryAsksTheHookAndAppliesTheZeroRuleAgain) {
  std::array<double, 4> f{};
  FaktorAnfrage q = question(0, 1, 2, 2, 1, 2, 8);
  EXPECT_EQ(Get_Psi_Factors_App(&q, &f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(f, (std::array<double, 4>{1.0, 0.6, 1.5, 0.0}));

  Set_Psi_Hook(fake_hook);
  hook_answer = {0.7, 0.5, 1.5, 0.0};
  EXPECT_EQ(Get_Psi_Factors_App(&q, &f[0], &f[1], &f[2], &f[3]), 1);
  EXPECT_EQ(f, hook_answer);
  hook_answer = {0.7, 0.5, 0.0, 0.0};
  EXPECT_EQ(Get_Psi_Factors_App(&q, &f[0], &f[1], &f[2], &f[3]), 0);
  EXPECT_EQ(f, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Get_Psi_Factors_App(&q, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace
