// The check set of a stage: which checks a wall computes, the tables by standard, the set-up
// of the load cases and of every load case's entry, the coefficient functions and the result
// groups filled from a check's collective groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "check_set_view.h"
#include "checkgen/library.h"
#include "wall/framework.h"
#include "annex/active_set.h"
#include "loads/check_data.h"
#include "platform/text/cp850.h"
#include "geotech/combination_din1054.h"
#include "geotech/safety_factors.h"
#include "loads/combination_factors.h"
#include "wall/calc_state.h"
#include "wall_support.h"

namespace {

// The partial factors of DIN 1054:2005-01, Table 2 (columns LF 1, LF 2, LF 3), in the rows
// the wall record keeps them.
void Din1054_2005_Table(ComponentData* c) {
  const double rows[13][3] = {
      {0.90, 0.90, 0.95}, {1.10, 1.05, 1.00}, {1.20, 1.10, 1.00}, {1.00, 1.00, 1.00},
      {1.50, 1.30, 1.00}, {1.35, 1.20, 1.10}, {1.20, 1.10, 1.00}, {1.00, 1.00, 1.00},
      {1.50, 1.30, 1.10}, {1.00, 1.00, 1.00}, {1.30, 1.20, 1.00}, {1.00, 1.00, 1.00},
      {1.00, 1.00, 1.00}};
  for (int r = 0; r < 13; ++r)
    for (int k = 0; k < 3; ++k) c->partial_factors[r][k] = rows[r][k];
}

class Checks : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    // The check set goes through the check editor with the wall's catalogue.
    Register_Checkgen();
    Init_Nachweis_Definitions();
    Din1054_2005_Table(&c);
    // The DIN 1054 set the EC 7 entries take their factors from (standard values).
    Init_Sicherheitsbeiwerte_2010(&din1054_, 1, 1, kSbWallFlags);
    c.safety_factors = &din1054_;
    c.standard = 1;
    c.wall.wall_kind = 0;
    c.wall.sheet_pile_checks = 0xFF;
  }
  // One permanent load case, active in every stage.
  Lastfall* Permanent() {
    Lastfall* lf = Get_Lastfall(Action(0, 1, {"Eigengewicht"}), 0);
    for (int s = 0; s < 20; ++s) Settings(lf).s[kSettingAushub + s] = 1;
    return lf;
  }
  Sicherheitsbeiwerte2010 din1054_;
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (int32_t i = 0; i < Count_Nachweis(Cur_Nachweisgruppe); ++i)
      ids.push_back(Get_Nachweis(Cur_Nachweisgruppe, i)->head.id);
    return ids;
  }
};

TEST_F(Checks, WantedByWallKindAndFlagBits) {
  struct Case {
    int kind, bit;
    std::vector<int> on;
  };
  const Case cases[] = {
      {0, 0, {415, 445, 458, 11, 211}}, {1, 0, {415, 445, 458, 11, 211}},
      {2, 0, {415, 445, 458}},          {0, 3, {415, 445, 458, 410, 440, 475}},
      {1, 4, {415, 445, 458, 413, 443, 459}}, {2, 5, {415, 445, 458, 409, 439, 474}},
      {0, 6, {415, 445, 458, 411, 441, 455}}, {2, 7, {415, 445, 458, 414, 444, 457}},
  };
  const int all[] = {415, 445, 458, 11,  211, 410, 440, 475, 413, 443, 459, 409, 439,
                     474, 411, 441, 455, 414, 444, 457, 31,  32,  33,  34,  35,  999};
  for (const Case& k : cases) {
    c.wall.wall_kind = k.kind;
    // Only the word of the wall's own kind counts.
    c.wall.sheet_pile_checks = c.wall.soldier_checks = c.wall.bored_pile_checks = 0;
    int& word = k.kind == 0 ? c.wall.sheet_pile_checks
                : k.kind == 1 ? c.wall.soldier_checks : c.wall.bored_pile_checks;
    word = 1 << k.bit;
    for (int id : all) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " bit " << k.bit << " id " << id);
      const bool want = std::find(k.on.begin(), k.on.end(), id) != k.on.end();
      EXPECT_EQ(Is_Nachweis_Wanted(id), want ? 1 : 0);
    }
  }
}

TEST_F(Checks, SheetPileWallUnderDin1054_2005) {
  Permanent();
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{445, 11, 443, 440, 444, 441, 439}));
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(Get_Nachweis(Cur_Nachweisgruppe, i)->head.number, i + 1);
  EXPECT_STREQ(Get_Nachweis(Cur_Nachweisgruppe, 0)->head.name, "DIN 1054 2005 Einbindetiefe");
  EXPECT_STREQ(Get_Nachweis(Cur_Nachweisgruppe, 1)->head.name, "DIN 18800 Tragfähigkeit"_cp);
  EXPECT_EQ(Get_Nachweis(Cur_Nachweisgruppe, 1)->check_type, 11);
  EXPECT_EQ(Calc_Nachweis_Count, 7);
  ASSERT_EQ(Made().size(), 7u);
  EXPECT_EQ(Made()[0].id, 1);  // word 7 of design situation 0
  EXPECT_EQ(Made()[0].name, "LF1");
  EXPECT_EQ(Made()[1].name, "standard");
  EXPECT_EQ(Made()[1].id, 2);
  for (std::size_t k = 2; k < 7; ++k) {
    EXPECT_EQ(Made()[k].id, 1);
    EXPECT_EQ(Made()[k].name, "LF1");
    EXPECT_EQ(Made()[k].number, static_cast<int>(k) + 1);
  }
  // Words 4 to 6 of the table reach the rule reduced: basis 1 and type 1 to 0, rule word 8
  // to choice 3 and 1 to 0.
  EXPECT_EQ(Made()[0].basis, 0);
  EXPECT_EQ(Made()[0].rule, 3);
  EXPECT_EQ(Made()[1].rule, 0);
  EXPECT_EQ(Made()[1].type, 0);
  // The foot check's entry: DIN 1054:2005 LF 1 for a permanent action (γG 1.35, γG,inf 1.00).
  ASSERT_EQ(Made()[0].lastfaelle.size(), 1u);
  EXPECT_FLOAT_EQ(Made()[0].lastfaelle[0].factor[2], 1.35f);
  EXPECT_FLOAT_EQ(Made()[0].lastfaelle[0].factor[3], 1.00f);
  EXPECT_EQ(Made()[0].groups[0].kind, 2);
  EXPECT_EQ(Made()[0].groups[0].mode, 3);
  // The steel check keeps its partial factor in its data.
  NwData* data = Get_Nachweis_Data(Get_Nachweis(Cur_Nachweisgruppe, 1));
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(data->doubles[0], 1.1);
}

TEST_F(Checks, StandardsAndSituationsNameTheirExtremisations) {
  Permanent();
  c.stages[0].design_situation = 3;
  c.standard = 2;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{458, 211, 459, 475, 457, 455, 474}));
  ASSERT_EQ(Made().size(), 7u);
  EXPECT_EQ(Made()[0].name, "BS-E");
  EXPECT_EQ(Made()[0].id, 16);
  EXPECT_EQ(Made()[1].name, "standard");

  c.standard = 0;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{415, 11, 413, 410, 414, 411, 409}));
  for (const MadeExtremierung& e : Made())
    if (e.name != "standard") {
      EXPECT_EQ(e.name, "<null>");
    }

  // Outside the three standards: the wall-design check only.
  c.standard = 5;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{11}));
  // A wall kind outside 0 to 2 has no wall-design checks; a bored pile has its five rows
  // when they are wanted (none is).
  c.standard = 1;
  c.wall.wall_kind = 2;
  c.wall.bored_pile_checks = 0;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 0, 0), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{445}));
}

TEST_F(Checks, CheckWithoutTakingPartGetsNoExtremisation) {
  Permanent();
  c.partial_factors = {};  // no factors: no load case takes part under DIN 1054:2005
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 7);
  EXPECT_TRUE(Made().empty());
  for (int32_t i = 0; i < 7; ++i)
    EXPECT_EQ(Count_Extremierung(Get_Nachweis(Cur_Nachweisgruppe, i)), 0);
}

TEST_F(Checks, TablesStayAsTheyAreAcrossStages) {
  Permanent();
  c.stages[1].design_situation = 2;
  std::vector<MadeExtremierung> made;
  for (int stage : {0, 1, 0}) {
    ASSERT_EQ(Make_Aushub_Nachweise(0, 0, stage), 1);
    for (const MadeExtremierung& m : Made()) made.push_back(m);
  }
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].id, 1);
  EXPECT_EQ(made[1].id, 8);
  EXPECT_EQ(made[2].id, 1);
  EXPECT_EQ(made[1].name, "LF3");
  // Code 8 under DIN 1054:2005 asks for situation 4: the LF 3 column (γG 1.10).
  EXPECT_FLOAT_EQ(made[1].lastfaelle[0].factor[2], 1.10f);
  EXPECT_FLOAT_EQ(made[0].lastfaelle[0].factor[2], 1.35f);
  int count = 0;
  EXPECT_EQ(Get_Fuss_Nachweise(1, &count)->situation, 7);
}

TEST_F(Checks, LoadCaseSetUpMarksSituations) {
  Einwirkung* permanent = Action(0, 1, {"G1", "G2"});
  Einwirkung* traffic = Action(1, 2, {"Q"});
  Einwirkung* impact = Action(1, 6, {"A"});
  ASSERT_EQ(Make_Aushub_Nachweise(0, 0, 0), 1);
  const LastfallSettings& a = Settings(Get_Lastfall(impact, 0));
  EXPECT_EQ(a.s[1], 2);
  EXPECT_EQ(a.s[2], 8);
  EXPECT_EQ(a.s[0], 1);  // the action's type word
  const LastfallSettings& q = Settings(Get_Lastfall(traffic, 0));
  EXPECT_EQ(q.s[1] & 2, 2);
  EXPECT_EQ(q.s[2], 2);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Settings(Get_Lastfall(permanent, k)).s[2], 8 | 2);
  EXPECT_EQ(Get_Lastfall(permanent, 0)->head.number, 1);
  EXPECT_EQ(Get_Lastfall(permanent, 1)->head.number, 2);
  EXPECT_EQ(Get_Lastfall(traffic, 0)->head.number, 3);
  EXPECT_EQ(Get_Lastfall(impact, 0)->head.number, 4);
}

// The wall-design pass (c = 101): the mode from the two bits of setting 2, the group from
// setting 3, and a load case switched off in the stage takes part with zero factors.
TEST_F(Checks, WallDesignEntriesTakeModeGroupAndStageActivation) {
  Einwirkung* traffic = Action(1, 2, {"Q0", "Q1", "Q2", "Q3"});
  const int32_t words[4] = {0, 0x1000000, 0x2000000, 0x3000000};
  for (int k = 0; k < 4; ++k) {
    LastfallSettings& s = Settings(Get_Lastfall(traffic, k));
    s.s[2] = words[k];
    s.s[3] = 5 + k;
    s.s[kSettingAushub] = k == 3 ? 0 : 1;
  }
  c.standard = 2;  // every request goes to the DIN 1054 set
  ASSERT_EQ(Make_Aushub_Nachweise(1, 0, 0), 1);
  ASSERT_EQ(Made().size(), 2u);
  const MadeExtremierung steel = Made().at(1);
  ASSERT_EQ(steel.groups.size(), 4u);
  const int modes[4] = {3, 2, 1, 0};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(steel.groups[k].mode, modes[k]);
    EXPECT_EQ(steel.groups[k].group, 5 + k);
    EXPECT_EQ(steel.lastfaelle[k].participates, 1);
    EXPECT_FLOAT_EQ(steel.lastfaelle[k].factor[0], k == 3 ? 0.0f : 1.0f);
  }
  // Foot pass: the stage branch takes group 0 when bit 0x4000000 is set.
  Settings(Get_Lastfall(traffic, 0)).s[2] = 0x4000000;
  ASSERT_EQ(Make_Aushub_Nachweise(0, 0, 0), 1);
  EXPECT_EQ(Made()[0].groups[0].group, 0);
  EXPECT_EQ(Made()[0].groups[1].group, 6);
}

// In BS-A the steel design takes the rule, entries and rows of the geotechnical checks:
// DIN 1054:2010 Tab. A 2.1 gives γ = 1.10 for STR and GEO-2 together and the check
// combines without coefficients (rule 8), on the safe side of DIN EN 1990 6.4.3.3 (Eq. 6.11b
// with ψ1, ψ2). The accidental action takes part as in the geotechnical checks, and the
// user's grouping of a load case (setting 3) counts in neither. In BS-P the steel design
// keeps the Eurocode rule with its groups.
TEST_F(Checks, AccidentalSteelDesignTakesTheGeotechnicalCollectives) {
  Permanent();
  Lastfall* traffic = Get_Lastfall(Action(1, 2, {"Q"}), 0);
  Lastfall* impact = Get_Lastfall(Action(1, 6, {"A"}), 0);
  for (Lastfall* lf : {traffic, impact}) {
    Settings(lf).s[kSettingAushub] = 1;
    Settings(lf).s[3] = 4;
  }
  c.standard = 2;
  c.stages[0].design_situation = 2;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  ASSERT_EQ(Ids(), (std::vector<int>{458, 211, 459, 475, 457, 455, 474}));
  const MadeExtremierung steel = Made().at(1), resistance = Made().at(2);
  EXPECT_EQ(steel.rule, 3) << "rule word 8, as its index";
  EXPECT_EQ(steel.rule, resistance.rule);
  EXPECT_EQ(steel.type, resistance.type);
  EXPECT_EQ(steel.basis, resistance.basis);
  ASSERT_EQ(steel.lastfaelle.size(), 3u);
  ASSERT_EQ(resistance.lastfaelle.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(steel.lastfaelle[k].participates, 1);
    EXPECT_EQ(steel.lastfaelle[k].participates, resistance.lastfaelle[k].participates);
    for (int f = 0; f < 4; ++f)
      EXPECT_FLOAT_EQ(steel.lastfaelle[k].factor[f], resistance.lastfaelle[k].factor[f]);
    EXPECT_EQ(steel.groups[k].mode, resistance.groups[k].mode);
    EXPECT_EQ(steel.groups[k].group, 0);
  }
  EXPECT_FLOAT_EQ(steel.lastfaelle[0].factor[2], 1.10f) << "γG, BS-A";
  EXPECT_FLOAT_EQ(steel.lastfaelle[1].factor[2], 1.10f) << "γQ, BS-A";
  EXPECT_FLOAT_EQ(steel.lastfaelle[2].factor[2], 1.00f) << "the accidental action itself";

  c.stages[0].design_situation = 0;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  const MadeExtremierung persistent = Made().at(1);
  EXPECT_EQ(persistent.rule, 1) << "rule word 2 (Eurocode), as its index";
  EXPECT_EQ(persistent.type, 0) << "type word 1 (rare), as its index";
  EXPECT_EQ(persistent.groups.at(1).group, 4);
  EXPECT_EQ(persistent.lastfaelle.at(2).participates, 0) << "no accidental action in BS-P";
}

TEST_F(Checks, PartialFactorsOfDin1054_2005) {
  struct Case {
    int type, kind, situation;
    double out3, out4;
    int result;
  };
  const Case cases[] = {
      {443, 1, 1, 1.35, 1.00, 1}, {443, 2, 1, 1.50, 0.0, 1}, {443, 1, 4, 1.10, 1.00, 1},
      {443, 1, 8, 0.0, 0.0, 0},   {433, 2, 1, 0.0, 0.0, 0},  {443, 101, 1, 0.0, 0.0, 0},
      {999, 1, 1, 0.0, 0.0, 0},   {437, 1, 2, 1.05, 0.90, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << " " << k.kind << " " << k.situation);
    FaktorAnfrage r;
    r.check_type = k.type;
    r.action_category = k.kind;
    r.design_situation = k.situation;
    double o[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Get_Teilsicherheitsbeiwerte_DIN1054_2005(&r, &o[0], &o[1], &o[2], &o[3]), k.result);
    EXPECT_DOUBLE_EQ(o[2], k.out3);
    EXPECT_DOUBLE_EQ(o[3], k.out4);
    EXPECT_DOUBLE_EQ(o[0], k.result ? 1.0 : 0.0);
  }
}

// Each check type asks its owner: the answer of the application function is the answer of
// the function named for the (possibly renumbered) request, zeros where none is named.
TEST_F(Checks, ApplicationCoefficientsRouteByCheckType) {
  enum Route { kNone, kPsi, kEinfach, kDin1054 };
  struct Case {
    int type, situation, basis, standard;
    Route route;
    int asked;  // the check type the owner is asked with
  };
  const Case cases[] = {
      {61, 1, 0, 1, kPsi, 331},       {61, 2, 0, 1, kPsi, 332},   {61, 4, 0, 1, kPsi, 333},
      {62, 1, 0, 1, kPsi, 343},       {63, 1, 0, 1, kPsi, 343},   {64, 1, 0, 1, kPsi, 361},
      {61, 8, 0, 1, kNone, 0},        {64, 2, 0, 1, kNone, 0},    {401, 1, 0, 1, kEinfach, 401},
      {429, 1, 0, 1, kEinfach, 429},  {450, 1, 0, 1, kDin1054, 450},
      {479, 1, 0, 1, kDin1054, 479},  {11, 1, 1, 1, kPsi, 11},    {11, 1, 0, 2, kDin1054, 11},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << " " << k.situation);
    c.design_basis = k.basis;
    c.standard = k.standard;
    FaktorAnfrage r;
    r.check_type = k.type;
    r.design_situation = k.situation;
    r.action_category = 1;
    double o[4] = {-1, -1, -1, -1}, e[4] = {0, 0, 0, 0};
    const int got = Get_Kombinationsbeiwerte_App(&r, &o[0], &o[1], &o[2], &o[3]);
    FaktorAnfrage asked = r;
    asked.check_type = k.asked;
    int expected = 0;
    switch (k.route) {
      case kPsi: expected = Get_Psi_Factors(&asked, &e[0], &e[1], &e[2], &e[3]); break;
      case kEinfach: expected = Get_Kombinationsbeiwerte_Einfach(&asked, &e[0], &e[1], &e[2], &e[3]); break;
      case kDin1054:
        expected = Get_Kombinationsbeiwerte_DIN1054(&asked, c.safety_factors, &e[0], &e[1], &e[2], &e[3]);
        break;
      case kNone: break;
    }
    EXPECT_EQ(got, expected);
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(o[j], e[j]) << j;
  }
}

TEST_F(Checks, ResultGroupsFromTheCollectiveGroups) {
  Permanent();
  Settings(Get_Lastfall(Action(1, 2, {"Verkehr"}), 0)).s[kSettingAushub] = 1;
  c.anchor_count = 3;
  c.wall.sheet_pile_checks = 1 << 6;  // the deep slip joint
  ASSERT_EQ(Build_Aushub_Nachweise(0, 1, 0), 1);
  Nachweis* check = Find_Nachweis(Cur_Nachweisgruppe, 441);
  ASSERT_NE(check, nullptr);
  ASSERT_EQ(Fill_Ergebnisgruppen(0, check), 1);
  Ergebnisgruppe* gz1b = Get_Ergebnisgruppe(EG_GZ1B);
  Ergebnisgruppe* gz2b = Get_Ergebnisgruppe(EG_GZ2B);
  // The generator combines G (DIN 1054:2005 LF 1: γG 1.35, γG,inf 1.00) with Q (γQ 1.50 or
  // absent): four rows; the second group holds the same with factor 1 capped at 1.0.
  ASSERT_EQ(gz1b->row_count, 4);
  ASSERT_EQ(gz2b->row_count, 4);
  EXPECT_EQ(gz1b->rows[0].name, "neues Lastkollektiv");
  EXPECT_EQ(gz1b->rows[0].factor1.size(), 2u);
  EXPECT_EQ(gz1b->rows[0].slots.size(), 3u);  // max(2 load cases, 3 anchors)
  const double g[4] = {1.0, 1.35, 1.0, 1.35}, q[4] = {0.0, 0.0, 1.5, 1.5};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    // The rule keeps its factors as 4-byte floats.
    EXPECT_FLOAT_EQ(static_cast<float>(gz1b->rows[r].factor1[0]), static_cast<float>(g[r]));
    EXPECT_FLOAT_EQ(static_cast<float>(gz1b->rows[r].factor1[1]), static_cast<float>(q[r]));
    EXPECT_DOUBLE_EQ(gz2b->rows[r].factor1[0], 1.0);  // capped in the second group only
    EXPECT_FLOAT_EQ(static_cast<float>(gz2b->rows[r].factor1[1]), std::min(static_cast<float>(q[r]), 1.0f));
  }
  EXPECT_DOUBLE_EQ(gz2b->rows[0].factor2[0], 1.0);
  EXPECT_EQ(gz1b->rows[3].action_type[0], 0);
  EXPECT_EQ(gz1b->rows[3].action_type[1], 1);
  EXPECT_EQ(Fill_Ergebnisgruppen(0, nullptr), 0);

  // The walk of the whole set fills each check's rows from its first: 441 is the one check of
  // "GZ 2B", and the checks walked before it have rows of their own.
  for (ErgebnisZeile& row : gz2b->rows) std::fill(row.factor1.begin(), row.factor1.end(), 0.0);
  ASSERT_EQ(Fill_Ergebnisgruppen_All(0), 1);
  ASSERT_EQ(gz2b->row_count, 4);
  for (int r = 0; r < 4; ++r) {
    EXPECT_DOUBLE_EQ(gz2b->rows[r].factor1[0], 1.0) << r;
    EXPECT_FLOAT_EQ(static_cast<float>(gz2b->rows[r].factor1[1]),
                    std::min(static_cast<float>(q[r]), 1.0f))
        << r;
  }

  // A check without collective groups leaves its group with row count 0.
  Nachweis* foot = Find_Nachweis(Cur_Nachweisgruppe, 445);
  ASSERT_NE(foot, nullptr);
  for (int32_t e = Count_Extremierung(foot) - 1; e >= 0; --e)
    Delete_Extremierung(foot, Get_Extremierung(foot, e));
  ASSERT_EQ(Fill_Ergebnisgruppen(0, foot), 1);
  EXPECT_EQ(gz1b->row_count, 0);
}

// A new wall under DIN 1054:2005 gets its collectives through the check editor in every load
// case: the foot check combines G with Q (present or absent) at the factors of
// DIN 1054:2005-01, Table 2 for the stage's load case (LF 1: γG 1.35, γQ 1.50; LF 2: 1.20,
// 1.30; LF 3: 1.00, 1.00, as the quotation named in data/README gives them), γG,inf 1.00 in
// all three.
TEST_F(Checks, Din1054_2005CollectivesInEveryLoadCase) {
  struct Case {
    int situation;
    double gamma_g, gamma_q;
  };
  const Case cases[] = {{0, 1.35, 1.50}, {1, 1.20, 1.30}, {2, 1.00, 1.00}};
  auto fresh = std::make_unique<ComponentData>();
  Init_ComponentData(fresh.get());
  c.partial_factors = fresh->partial_factors;
  Permanent();
  Settings(Get_Lastfall(Action(1, 2, {"Verkehr"}), 0)).s[kSettingAushub] = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "LF " << k.situation + 1);
    c.stages[0].design_situation = k.situation;
    ASSERT_EQ(Build_Aushub_Nachweise(0, 0, 0), 1);
    Nachweis* foot = Find_Nachweis(Cur_Nachweisgruppe, 445);
    ASSERT_NE(foot, nullptr);
    ASSERT_EQ(Fill_Ergebnisgruppen(0, foot), 1);
    // Equal combinations are made once: in LF 3 γG equals γG,inf, which leaves two.
    std::vector<std::pair<float, float>> got, want;
    for (double g : {1.0, k.gamma_g})
      for (double q : {0.0, k.gamma_q})
        want.emplace_back(static_cast<float>(g), static_cast<float>(q));
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    const Ergebnisgruppe* gz1b = Get_Ergebnisgruppe(EG_GZ1B);
    ASSERT_EQ(gz1b->row_count, static_cast<int>(want.size()));
    for (int r = 0; r < gz1b->row_count; ++r)
      got.emplace_back(static_cast<float>(gz1b->rows[r].factor1[0]),
                       static_cast<float>(gz1b->rows[r].factor1[1]));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
}

// Parked sets: each replaced one goes with its check data first; a stage index of 20 frees
// the set at once. The sanitizers see any set lost or freed twice.
TEST_F(Checks, ParkedSetsAreFreedWhenReplaced) {
  Permanent();
  for (int round = 0; round < 2; ++round)
    for (int stage = 0; stage <= 20; ++stage) ASSERT_EQ(Build_Aushub_Nachweise(1, 1, stage), 1);
  EXPECT_EQ(Get_Aushub_Nachweise_Stage(), 20);
}

// The steel check under EC 7 takes gamma_M0 of the active annex set's EC3-1 block and
// hands the block to the steel check.
TEST_F(Checks, Ec3FactorKeptForTheSteelCheck) {
  NadEC3* block = Get_NAD_EC3();
  ASSERT_NE(block, nullptr);
  block->general.gamma_m0 = 1.05;
  block->general.gamma_m1 = 1.15;
  Permanent();
  c.standard = 2;
  ASSERT_EQ(Make_Aushub_Nachweise(1, 0, 0), 1);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Data(Find_Nachweis(Cur_Nachweisgruppe, 211))->doubles[0], 1.05);
  EXPECT_EQ(Stahl_NAD_EC3, block);
  EXPECT_DOUBLE_EQ(Get_Kept_EC3_Factors()[1], 1.15);
}

}  // namespace

namespace {

// Under EC 7 the load-case entries take their partial factors from the component's DIN 1054
// set through the geotechnical lookup (DIN 1054:2010-12 Tab. A 2.1, column BS-P).
TEST_F(Checks, Ec7EntriesTakeTheComponentsDin1054Set) {
  Sicherheitsbeiwerte2010 set;
  Init_Sicherheitsbeiwerte_2010(&set, 1, 1, kSbWallFlags);
  set.actions[4 * 3 + 0] = 1.40;  // GEO-2 γG, BS-P, off its standard value
  set.actions[4 * 7 + 0] = 1.05;  // GEO-3 γG, BS-P, off its standard value
  c.safety_factors = &set;
  c.standard = 2;
  Permanent();
  ASSERT_EQ(Make_Aushub_Nachweise(1, 1, 0), 1);
  const std::vector<int> ids = Ids();
  ASSERT_EQ(Made().size(), ids.size());
  auto entry = [&](int id) {
    const std::size_t k = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    return Made().at(k).lastfaelle.at(0);
  };
  EXPECT_FLOAT_EQ(entry(458).factor[2], 1.40f) << "GEO-2 γG of the component's set";
  EXPECT_FLOAT_EQ(entry(458).factor[3], 1.00f) << "GEO-2 γG,inf";
  // The sinking check is one of GEO-2 (DIN 1054:2010-12 A 9.6): the GEO-3 value does not
  // reach it.
  EXPECT_FLOAT_EQ(entry(457).factor[2], 1.40f) << "GEO-2 γG of the component's set";
  EXPECT_FLOAT_EQ(entry(457).factor[3], 1.00f);
}

}  // namespace
