// Empirical pile resistance tables and their look-ups, checked against DIN 1054:2005-01
// Anhang B/C and EA-Pfähle 2012 §5.4.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/memory.h"
#include "geotech/pile_tables.h"
#include "pile_fixture.h"
#include "support/reset_all.h"

namespace {

class PileTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Init_Pfahl(1, &pile);
  }
  void TearDown() override {
    Free_Block(&s);
    Free_Block(&q);
    Free_Block(&eta);
    Free_Pfahl(&pile);
    Reset_All_State();
  }
  int Points(int layer = 0) {
    return Calc_Spitzenwiderstand_Punkte(&pile, &profile.profile, 1.0, layer, &s, &q, &eta);
  }
  Profilschicht Sand(double qc) {
    Profilschicht l;
    Init_Profilschicht(&l);
    l.soil_kind = 0;
    l.cone_resistance = qc;
    return l;
  }
  Pfahl pile;
  PileProfile profile{{5.0}};
  double* s = nullptr;
  double* q = nullptr;
  double* eta = nullptr;
};

// DIN 1054:2005-01 Anhang B, bored piles, q_b over s/D (Tab. B.1) and q_s (Tab. B.2).
TEST_F(PileTables, DinBoredPileValuesEqualAnnexB) {
  struct Case {
    double qc, sd, qb;
  } cases[] = {{10000, 0.02, 700},  {10000, 0.03, 900},  {10000, 0.10, 2000},
               {15000, 0.02, 1050}, {15000, 0.03, 1350}, {15000, 0.10, 3000},
               {12500, 0.10, 2500},  // linear between the q_c columns
               {40000, 0.10, 4000}};  // clamped at the last column
  for (const Case& c : cases) {
    const Profilschicht l = Sand(c.qc);
    EXPECT_DOUBLE_EQ(Get_Spitzenwiderstand_DIN1054(&l, c.sd), c.qb) << c.qc << " " << c.sd;
  }
  pile.enlarged_base = 0;
  for (double qc : {15000.0, 20000.0}) {
    profile.layer(0) = Sand(qc);
    EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, nullptr, nullptr),
                     120.0);
  }
}

TEST_F(PileTables, DinBoredBasePointsNeedTheStrengthLimit) {
  pile.enlarged_base = 0;
  profile.layer(0) = Sand(9999.0);
  EXPECT_EQ(Points(), 0);
  profile.layer(0) = Sand(9999.996);  // the difference rounds to 0
  EXPECT_EQ(Points(), 4);
  profile.layer(0) = Sand(10000.0);
  ASSERT_EQ(Points(), 4);
  const double expected[4][2] = {{0, 0}, {0.02, 700}, {0.03, 900}, {0.10, 2000}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(s[i], expected[i][0]);
    EXPECT_DOUBLE_EQ(q[i], expected[i][1]);
    EXPECT_DOUBLE_EQ(eta[i], 1.0);
  }
  // The enlarged base takes 75 % of every tabulated value, and the model factor applies.
  pile.enlarged_base = 1;
  pile.model_factors = 1;
  pile.eta_b = 1.1;
  ASSERT_EQ(Points(), 4);
  EXPECT_DOUBLE_EQ(q[3], 2000 * 0.75 * 1.1);
  EXPECT_DOUBLE_EQ(eta[3], 1.1);
}

TEST_F(PileTables, EnlargedBaseReductionLeavesRockAlone) {
  profile.layer(0).soil_kind = 2;
  profile.layer(0).compressive_strength = 5000.0;
  ASSERT_EQ(Points(), 4);
  EXPECT_DOUBLE_EQ(q[1], 5000.0);  // DIN rock q_b, independent of s/D
  EXPECT_DOUBLE_EQ(q[3], 5000.0);
  pile.table_source = 2;
  pile.interpolation_factor = 0.5;
  ASSERT_EQ(Points(), 4);
  EXPECT_DOUBLE_EQ(q[2], 7500.0);
  pile.table_source = 1;  // the 2007 edition has no rock values
  ASSERT_EQ(Points(), 4);
  EXPECT_DOUBLE_EQ(q[2], -1.0);
}

// EA-Pfähle 2012 §5.4, bored piles, skin friction in non-cohesive soil (lower / upper).
TEST_F(PileTables, EaBoredSkinFrictionEqualsSection54) {
  pile.table_source = 2;
  struct Case {
    double qc, f, qs;
  } cases[] = {{7500, 0, 55},    {7500, 1, 80},    {15000, 0, 105}, {15000, 1, 140},
               {25000, 0, 130},  {25000, 1, 170},  {15000, 0.5, 122.5},
               {30000, 1, 170},  // the 25000 column beyond the table
               {15000, 1.7, 140}, {15000, -0.3, 105}};  // f clamped to 0..1
  for (const Case& c : cases) {
    profile.layer(0) = Sand(c.qc);
    pile.interpolation_factor = c.f;
    double v1 = 0;
    EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, nullptr), c.qs)
        << c.qc << " " << c.f;
    EXPECT_DOUBLE_EQ(v1, c.qs);
  }
}

TEST_F(PileTables, EaBasePointsClampAndInterpolate) {
  pile.table_source = 2;
  pile.enlarged_base = 0;
  profile.layer(0) = Sand(30000.0);
  pile.interpolation_factor = 1.7;
  ASSERT_EQ(Points(), 4);
  EXPECT_DOUBLE_EQ(q[1], 2300.0);
  EXPECT_DOUBLE_EQ(q[3], 5300.0);
  // Driven pile type 2: s/D 0.035 and 0.10, value between lower and upper.
  pile.kind = 1;
  pile.interpolation_factor = 0.5;
  profile.layer(0) = Sand(15000.0);
  ASSERT_EQ(Points(), 3);
  EXPECT_DOUBLE_EQ(s[1], 0.035);
  EXPECT_DOUBLE_EQ(q[1], 5250.0);
  EXPECT_DOUBLE_EQ(q[2], 8900.0);
  profile.layer(0) = Sand(7499.0);
  EXPECT_EQ(Points(), 0);
}

TEST_F(PileTables, SimplexPileInCohesiveSoilHasNoBase) {
  Profilschicht clay;
  Init_Profilschicht(&clay);
  clay.soil_kind = 1;
  clay.undrained_shear_strength = 150.0;
  EXPECT_DOUBLE_EQ(Get_Spitzenwiderstand_EA_Rammpfahl1(2, &clay, 0.10, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Spitzenwiderstand_EA_Rammpfahl23(2, &clay, 0.10, 0.0), 850.0);
  EXPECT_DOUBLE_EQ(Get_Spitzenwiderstand_EA_Rammpfahl23(3, &clay, 0.10, 0.0), -1.0);
  EXPECT_DOUBLE_EQ(Get_Spitzenwiderstand_EA_Bohrpfahl(0, &clay, 0.10, 0.0), -1.0);
}

TEST_F(PileTables, SkinFrictionWithoutValues) {
  pile.model_factors = 1;
  pile.eta_s = 1.2;
  double v1 = 0;
  double m = 0;
  pile.resistance_input = 2;
  EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, &m), -1.2);
  EXPECT_DOUBLE_EQ(v1, -1.2);
  EXPECT_DOUBLE_EQ(m, 1.2);
  EXPECT_EQ(Points(), 0);
  pile.resistance_input = 0;
  pile.table_source = 1;
  profile.layer(0) = Sand(7000.0);  // weak layer, switch off
  EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, &m), 0.0);
  pile.weak_layers = 1;
  EXPECT_GT(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, &m), 0.0);
  EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 1, &v1, &m), -1.0);
  EXPECT_DOUBLE_EQ(v1, -1.0);
  EXPECT_DOUBLE_EQ(m, 1.0);
  // DIN: only a type-2 driven pile has skin values (table C.2).
  pile.table_source = 0;
  pile.kind = 1;
  pile.driven_type = 1;
  EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, &m), -1.2);
  pile.driven_type = 2;
  profile.layer(0) = Sand(7500.0);
  EXPECT_DOUBLE_EQ(Get_Mantelreibung_Schicht(&pile, &profile.profile, 0, &v1, &m), 70 * 1.2);
}

TEST_F(PileTables, GivenBaseValuesAndDinDrivenPile) {
  pile.resistance_input = 1;
  pile.settlement_levels[0] = 0.01;
  pile.settlement_levels[1] = 0.02;
  pile.settlement_levels[2] = 0.05;
  profile.layer(0).base_resistance[0] = 1000;
  profile.layer(0).base_resistance[1] = 1200;
  profile.layer(0).base_resistance[2] = 2000;
  struct Case {
    int mode, count;
    double s1, s_last;
  } cases[] = {{1, 4, 0.02, 0.10}, {2, 4, 0.01, 0.05}, {3, 3, 0.035, 0.10}};
  for (const Case& c : cases) {
    pile.settlement_levels_mode = c.mode;
    ASSERT_EQ(Points(), c.count) << c.mode;
    EXPECT_DOUBLE_EQ(s[1], c.s1);
    EXPECT_DOUBLE_EQ(s[c.count - 1], c.s_last);
    EXPECT_DOUBLE_EQ(q[1], 1000.0);  // given values are not reduced for the enlarged base
    EXPECT_DOUBLE_EQ(q[c.count - 1], 2000.0);
  }
  // DIN 1054:2005-01 Tab. C.1: one base value of a driven pile, no settlement dependence.
  pile.resistance_input = 0;
  pile.kind = 1;
  profile.layer(0) = Sand(15000.0);
  ASSERT_EQ(Points(), 1);
  EXPECT_DOUBLE_EQ(q[0], 5000.0);
  profile.layer(0).soil_kind = 1;
  ASSERT_EQ(Points(), 1);
  EXPECT_DOUBLE_EQ(q[0], -1.0);
}

TEST_F(PileTables, SourcesAndLimits) {
  EXPECT_STREQ(Get_Pfahl_Tabellenquelle(0), "DIN 1054:2005-01");
  EXPECT_STREQ(Get_Pfahl_Tabellenquelle(2), "EA-Pf\x84hle 2012");
  EXPECT_EQ(Get_Pfahl_Tabellenquelle(3), nullptr);
  EXPECT_DOUBLE_EQ(Get_Min_qc_Pfahlfuss(), 7500.0);
  EXPECT_DOUBLE_EQ(Get_Min_cu_Pfahlfuss(), 100.0);
}

// DIN 1054:2005-01 Tab. C.4; a missing cell (-1) is never blended into a load.
TEST_F(PileTables, TableC4) {
  struct Case {
    int kind;
    double t, size, load;
  } cases[] = {{1, 3.5, 0.25, 300},  {1, 4.0, 0.40, 700}, {1, 5.0, 0.25, 400},
               {1, 5.5, 0.25, -1},   {1, 5.0, 0.20, -1},  {1, 9.0, 0.50, 1000},
               {1, 1.5, 0.20, 100},  {0, 3.5, 0.25, -1},  {2, 3.5, 0.25, -1},
               {3, 3.5, 0.25, 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Get_Pfahlwiderstand_Tabelle_C4(c.kind, c.t, c.size), c.load)
        << c.kind << " " << c.t << " " << c.size;
  }
}

}  // namespace
