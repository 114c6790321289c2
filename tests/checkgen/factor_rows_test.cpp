// Factor rows of a check: the tables chosen by rule, kind, combination and check type, the
// rows made of the published action rows, the annex rule on ψ of the leading action, the
// comparison of row sets and the single ψ values of an action row.
#include "checkgen/factor_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "factor_structure.h"
#include "loads/combination_factors.h"

namespace {

struct Result {
  std::vector<ExtrRow> rows;
  int count = -1, rule = -1, by_load_case = -1, kind = -1, komb = -1;
};

Result Factors(const Nchw* check) {
  Result r;
  r.rows = Get_Nchw_Factors(check, &r.count, &r.rule, &r.by_load_case, &r.kind, &r.komb);
  return r;
}

const ExtrRow* Row(const Result& r, int nr) {
  for (const ExtrRow& row : r.rows)
    if (row.nr == nr) return &row;
  return nullptr;
}

using FactorRows = FactorTest;

// EN 1990:2002 Table A1.1, recommended ψ0 / ψ1 / ψ2 for buildings: the built-in Eurocode
// rows at the category of each action, read through a rare (ψ0 accompanying) and a
// frequent (ψ1 leading, ψ2 accompanying) serviceability check.
TEST_F(FactorRows, EurocodePsiRowsEqualEn1990TableA11) {
  const struct {
    int category;
    double psi0, psi1, psi2;
  } cases[] = {
      {kCatWohn, 0.7, 0.5, 0.3},        // category A, domestic and residential
      {kCatLager, 1.0, 0.9, 0.8},       // category E, storage
      {kCatFahrzeug30, 0.7, 0.7, 0.6},  // category F, vehicle weight up to 30 kN
      {kCatSchnee, 0.5, 0.2, 0.0},      // snow, sites up to 1000 m
      {kCatWind, 0.6, 0.2, 0.0},        // wind
      {kCatTemperatur, 0.6, 0.5, 0.0},  // temperature (non-fire)
  };
  int nr = 0;
  for (const auto& c : cases) Action(++nr, 2, c.category);
  Publish_Einw_Tables(0);
  const Result rare = Factors(Check(50, 2, 2, 1));
  const Result frequent = Factors(Check(50, 2, 2, 2));
  ASSERT_EQ(rare.count, 6);
  ASSERT_EQ(frequent.count, 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(rare.rows[i].psi_dom, 1.0);
    EXPECT_DOUBLE_EQ(rare.rows[i].psi_sub, cases[i].psi0);
    EXPECT_DOUBLE_EQ(frequent.rows[i].psi_dom, cases[i].psi1);
    EXPECT_DOUBLE_EQ(frequent.rows[i].psi_sub, cases[i].psi2);
  }
}

// EN 1990:2002 Table A1.2(B) (STR/GEO, set B): permanent γG,sup 1.35, γG,inf 1.00;
// variable γQ 1.50 unfavourable, 0 favourable. Table A1.2(A) (EQU): γG,sup 1.10,
// γG,inf 0.90, the pair that Kombi_Norm 2 chooses under DIN 1055-100.
TEST_F(FactorRows, UltimateLimitStatePartialFactorsEqualEn1990TableA12) {
  Action(1, 1, 1);
  Action(2, 2, kCatWohn);
  Publish_Einw_Tables(0);
  const Result eurocode = Factors(Check(50, 2, 1));
  ASSERT_EQ(eurocode.count, 2);
  EXPECT_DOUBLE_EQ(Row(eurocode, 1)->gamma_sup, 1.35);
  EXPECT_DOUBLE_EQ(Row(eurocode, 1)->gamma_inf, 1.0);
  EXPECT_DOUBLE_EQ(Row(eurocode, 2)->gamma_sup, 1.5);
  EXPECT_DOUBLE_EQ(Row(eurocode, 2)->gamma_inf, 0.0);

  Kombi_Norm = 3;
  EXPECT_DOUBLE_EQ(Row(Factors(Check(50, 1, 1)), 1)->gamma_sup, 1.05);
  EXPECT_DOUBLE_EQ(Row(Factors(Check(50, 1, 1)), 1)->gamma_inf, 0.95);
  Kombi_Norm = 2;
  const Result din = Factors(Check(50, 1, 1));
  EXPECT_DOUBLE_EQ(Row(din, 1)->gamma_sup, 1.1);
  EXPECT_DOUBLE_EQ(Row(din, 1)->gamma_inf, 0.9);
  // The leading action takes ψ 1 (DIN1045_psi_X), the others ψ0 of category A: 0.7.
  EXPECT_DOUBLE_EQ(Row(din, 2)->psi_dom, 1.0);
  EXPECT_DOUBLE_EQ(Row(din, 2)->psi_sub, 0.7);
  EXPECT_EQ(din.rule, 1);
  EXPECT_EQ(din.kind, 1);
  EXPECT_EQ(din.komb, 1);
  EXPECT_EQ(din.by_load_case, 0);
}

// Ultimate limit state by check type: the fatigue type 33 under DIN 1055-100 takes the
// "mued" tables, 71 and 81 their accidental-like rows, an ordinary type ψ 1 leading and ψ0
// accompanying; under the Eurocode 214 takes ψ1 / ψ2, which the annex's default option
// words (2, 2) turn into ψ2 / ψ2. Shown for a permanent action and a category A action.
TEST_F(FactorRows, CheckTypesChooseTheirTables) {
  Action(1, 1, 1);
  Action(2, 2, kCatWohn);
  Publish_Einw_Tables(0);
  const struct {
    int id, rule;
    double permanent_sup, psi_dom, psi_sub;
  } cases[] = {
      {33, 1, 1.0, 1.0, 1.0}, {71, 1, 1.0, 0.5, 0.3},  {81, 1, 1.0, 0.3, 0.3},
      {50, 1, 1.35, 1.0, 0.7}, {214, 2, 1.0, 0.3, 0.3}, {50, 2, 1.35, 1.0, 0.7},
      {50, 4, 1.35, 1.0, 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id * 10 + c.rule);
    const Result r = Factors(Check(c.id, c.rule, 1));
    ASSERT_EQ(r.count, 2);
    EXPECT_DOUBLE_EQ(r.rows[0].gamma_sup, c.permanent_sup);
    EXPECT_DOUBLE_EQ(r.rows[1].psi_dom, c.psi_dom);
    EXPECT_DOUBLE_EQ(r.rows[1].psi_sub, c.psi_sub);
  }
}

// Frequent serviceability under the Eurocode: wind stays with ψ1 0.2 and ψ2 0 (γsup 1.0),
// a roof has ψ 0 and 0 and is dropped, a permanent action takes ψ 1 and 1 whatever the ψ
// rows hold, and an accidental action is not selected.
TEST_F(FactorRows, FrequentCombinationDropsActionsWithoutPsi) {
  Action(1, 1, kCatDach);
  Action(2, 2, kCatWind);
  Action(3, 2, kCatDach);
  Action(4, 6, 1);
  Publish_Einw_Tables(0);
  const Result r = Factors(Check(50, 2, 2, 2));
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.rows[0].nr, 1);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_dom, 1.0);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_sub, 1.0);
  EXPECT_EQ(r.rows[1].nr, 2);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_dom, 0.2);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_sub, 0.0);
  EXPECT_DOUBLE_EQ(r.rows[1].gamma_sup, 1.0);
  EXPECT_EQ(Find_EinwRow(4)->selected, 0);
}

// Accidental and earthquake actions take part only under the characteristic rule 8, in
// the last column (gamma_altenorm_allways_sup: 1.0); check type 1 takes the restraint
// factor 0.5714 of gamma_altenorm_NCHW001_sup.
TEST_F(FactorRows, AccidentalActionsOnlyUnderTheCharacteristicRule) {
  Action(1, 6, 1);
  Action(2, 4, kCatTemperatur);
  Publish_Einw_Tables(0);
  const Result din = Factors(Check(50, 1, 1));
  ASSERT_EQ(din.count, 1);
  EXPECT_EQ(din.rows[0].nr, 2);

  const Result other = Factors(Check(50, 8));
  ASSERT_EQ(other.count, 2);
  EXPECT_DOUBLE_EQ(Row(other, 1)->gamma_sup, 1.0);
  EXPECT_DOUBLE_EQ(Row(other, 1)->gamma_inf, 0.0);
  EXPECT_DOUBLE_EQ(Row(other, 2)->gamma_sup, 1.0);
  const Result type1 = Factors(Check(1, 8));
  EXPECT_DOUBLE_EQ(Row(type1, 2)->gamma_sup, 0.5714);
}

// The fatigue check 43 under the Eurocode keeps every selected action, roofs included, and
// takes fatigue-relevant ones fully.
TEST_F(FactorRows, FatigueCheckKeepsEveryActionAndTakesFatigueRelevantOnesFully) {
  Action(1, 2, kCatDach);
  Action(2, 2, kCatWohn, 1);
  Action(3, 2, kCatWohn);
  Publish_Einw_Tables(0);
  const Result r = Factors(Check(43, 2, 1));
  ASSERT_EQ(r.count, 3);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_dom + r.rows[0].psi_sub, 0.0);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_dom, 1.0);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_sub, 1.0);
  EXPECT_DOUBLE_EQ(r.rows[2].psi_dom, 0.5);  // Eurocode ψ1, category A
  EXPECT_DOUBLE_EQ(r.rows[2].psi_sub, 0.3);
}

// The annex's EC1 option words: the wind word 2 lets wind lead with ψ2 under check type
// 224; the word of the other variable actions 0 keeps their ψ1. Other types are untouched.
TEST_F(FactorRows, AnnexWindOptionLetsWindLeadWithItsAccompanyingPsi) {
  Action(1, 2, kCatWind);
  Action(2, 2, kCatWohn);
  Publish_Einw_Tables(0);
  NadEC1* ec1 = Get_NAD_EC1();
  ASSERT_NE(ec1, nullptr);
  ec1->option_word_1 = 0;
  ec1->option_word_2 = 2;
  const Result r = Factors(Check(224, 2, 1));
  ASSERT_EQ(r.count, 2);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_dom, 0.0);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_sub, 0.0);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_dom, 0.5);
  EXPECT_DOUBLE_EQ(r.rows[1].psi_sub, 0.3);

  ec1->option_word_1 = 2;
  std::vector<ExtrRow> rows = r.rows;
  Apply_NAD_Leading_Psi(0, rows.data(), 2);
  EXPECT_DOUBLE_EQ(rows[1].psi_dom, 0.3);
}

// Snow above 1000 m (Schnee_Option): DIN 1055-100:2001-03 Table A.2 gives ψ1 0.5 and
// ψ2 0.2 for snow at such sites, against 0.2 and 0 below.
TEST_F(FactorRows, SnowOptionChoosesTheSnowVariants) {
  Action(1, 2, kCatSchnee);
  Publish_Einw_Tables(0);
  EXPECT_EQ(Factors(Check(50, 1, 2, 2)).count, 1);
  EXPECT_DOUBLE_EQ(Factors(Check(50, 1, 2, 2)).rows[0].psi_dom, 0.2);
  Schnee_Option = 1;
  const Result r = Factors(Check(50, 1, 2, 2));
  EXPECT_DOUBLE_EQ(r.rows[0].psi_dom, 0.5);
  EXPECT_DOUBLE_EQ(r.rows[0].psi_sub, 0.2);
}

// No rows: a type without extremisation rules in the calculation mode (only count is
// written), an unknown rule, a kind or combination without tables, no action.
TEST_F(FactorRows, NoRowsWhereNoTableApplies) {
  Action(1, 1, 1);
  Publish_Einw_Tables(0);
  Nchw* check = Check(50, 2, 1);
  typ_.extr_modes = 2;
  const Result off = Factors(check);
  EXPECT_TRUE(off.rows.empty());
  EXPECT_EQ(off.count, 0);
  EXPECT_EQ(off.rule, -1);

  const struct { int rule, kind, komb; } none[] = {{64, 1, 1}, {0, 1, 1}, {1, 3, 1}, {2, 2, 8}};
  for (const auto& c : none) {
    const Result r = Factors(Check(50, c.rule, c.kind, c.komb));
    EXPECT_TRUE(r.rows.empty()) << c.rule << " " << c.kind << " " << c.komb;
    EXPECT_EQ(r.count, 0);
  }
  Free_All_Einw();
  Publish_Einw_Tables(0);
  EXPECT_TRUE(Factors(Check(50, 2, 1)).rows.empty());
}

// Only categories 0 to 10 have a ψ: an action without category (0, row category -1) or
// beyond the eleven is skipped, even when every row is kept.
TEST_F(FactorRows, ActionsOutsideTheElevenCategoriesAreSkipped) {
  Action(1, 2, 0);
  Action(2, 2, 12);
  Action(3, 2, 11);
  Publish_Einw_Tables(0);
  Select_Actions({1, 2, 3});
  const double* psi = Find_Kombi_Table("Eurocode_psi_1", nullptr, true);
  const double* sup = Find_Kombi_Table("Eurocode_gamma_sup1_norm", nullptr, true);
  const double* inf = Find_Kombi_Table("Eurocode_gamma_inf1_norm", nullptr, true);
  int count = -1;
  const std::vector<ExtrRow> rows = Build_Factor_Rows(0, inf, sup, psi, psi, &count, 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rows[0].nr, 3);
  EXPECT_DOUBLE_EQ(rows[0].psi_dom, 0.7);  // category 11 "other": 0-based 10
}

TEST_F(FactorRows, CompareFactorRows) {
  const ExtrRow a[] = {{1, 1.0, 0.7, 1.35, 1.0}, {2, 1.0, 0.6, 1.5, 0.0}};
  ExtrRow b[] = {{1, 1.0, 0.7, 1.35, 1.0}, {2, 1.0, 0.6, 1.5, 0.0}};
  EXPECT_EQ(Compare_Factor_Rows(nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(Compare_Factor_Rows(a, 2, b, 2), 0);
  EXPECT_EQ(Compare_Factor_Rows(a, 2, b, 1), 1);
  b[1].gamma_inf = 0.1;
  EXPECT_EQ(Compare_Factor_Rows(a, 2, b, 2), 1);
}

// ψ2 (and ψ1) of single action rows: variable actions by category, restraints only for
// temperature, settlement and other; every other row 1.
TEST_F(FactorRows, SinglePsiValuesOfAnActionRow) {
  const struct {
    int kind, category;
    double din_psi2, ec_psi2, ec_psi1;
  } cases[] = {
      {2, kCatWohn, 0.3, 0.3, 0.5},       {2, kCatWind, 0.0, 0.0, 0.2},  // DIN 1055-100 ψ1 of wind
                                                                         // is 0.5, EN 1990 0.2
      {4, kCatTemperatur, 0.0, 0.0, 0.5}, {4, 10, 1.0, 1.0, 1.0},        // settlement
      {4, kCatSchnee, 1.0, 1.0, 1.0},     {1, kCatWohn, 1.0, 1.0, 1.0}, {2, 0, 1.0, 1.0, 1.0},
  };
  int nr = 0;
  for (const auto& c : cases) Action(++nr, c.kind, c.category);
  Publish_Einw_Tables(0);
  for (int i = 0; i < nr; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(Get_EinwRow_Psi2(&Einw_Rows[i]), cases[i].din_psi2);
    EXPECT_DOUBLE_EQ(Get_EinwRow_Psi2_NAD(&Einw_Rows[i]), cases[i].ec_psi2);
    EXPECT_DOUBLE_EQ(Get_EinwRow_Psi1_NAD(&Einw_Rows[i]), cases[i].ec_psi1);
  }
  EXPECT_DOUBLE_EQ(Get_EinwRow_Psi2(nullptr), 1.0);
}

}  // namespace
