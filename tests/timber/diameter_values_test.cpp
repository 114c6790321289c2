// Fastener values by nominal diameter: the approval step tables at and beside their
// thresholds, the power formulas and the washer intervals.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_fixture.h"
#include "timber/diameter_values.h"

namespace {

class DiameterValues : public AnnexFixture {};

TEST_F(DiameterValues, StepTablesAtTheirThresholds) {
  struct Case {
    const char* what;
    double (*f)(double);
    double d;
    double value;
  };
  const Case cases[] = {
      {"SPAX yield moment at a threshold", Get_Fliessmoment_SPAX, 8.0, 20000},
      {"SPAX yield moment just below it", Get_Fliessmoment_SPAX, 7.99, 11800},
      {"SPAX yield moment below the table", Get_Fliessmoment_SPAX, 2.4, 0},
      {"SPAX variant without the annex block", Get_Fliessmoment_SPAX_Variante, 8.0, 0},
      {"ASSY yield moment", Get_Fliessmoment_ASSY, 6.0, 10000},
      {"ASSY yield moment, top row", Get_Fliessmoment_ASSY, 14.0, 86000},
      {"ASSY variant: thresholds of its own", Get_Fliessmoment_ASSY_Variante, 6.0, 5500},
      {"ASSY variant below 2.9", Get_Fliessmoment_ASSY_Variante, 2.8, 0},
      {"bolt thread", Get_Gewinde_Durchmesser, 12, 10.9},
      {"bolt thread below 6: 0.85·d", Get_Gewinde_Durchmesser, 5, 4.25},
      {"bolt thread from 33 on: 0.85·d", Get_Gewinde_Durchmesser, 36, 30.6},
      {"bolt thread just below 33", Get_Gewinde_Durchmesser, 32.9, 27.9},
      {"SPAX VG tension", Get_Zugtragfaehigkeit_SPAX_VG, 5.6, 6200},
      {"SPAX VG tension ends at 2.99", Get_Zugtragfaehigkeit_SPAX_VG, 2.5, 0},
      // The DIN column has no row at 5.59: row 4.99 applies.
      {"SPAX tension, DIN form", Get_Zugtragfaehigkeit_SPAX, 5.6, 3800},
      {"SPAX tension, DIN form, 2.49", Get_Zugtragfaehigkeit_SPAX, 2.49, 1000},
      {"ASSY variant tension", Get_Zugtragfaehigkeit_ASSY_Variante, 3.0, 1800},
      {"ASSY variant tension, top row", Get_Zugtragfaehigkeit_ASSY_Variante, 10, 19000},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.f(c.d), c.value) << c.what;

  EXPECT_EQ(Get_Zugtragfaehigkeit_ASSY(3.0, 0), 2800);
  EXPECT_EQ(Get_Zugtragfaehigkeit_ASSY(3.0, 1), 2800);
  EXPECT_EQ(Get_Zugtragfaehigkeit_ASSY(12, 1), 45000);
  EXPECT_EQ(Get_Zugtragfaehigkeit_ASSY(12, 0), 41000);
  EXPECT_EQ(Get_Fliessmoment_Verbinderschraube(4.0, 0), 3500);
  EXPECT_EQ(Get_Fliessmoment_Verbinderschraube(4.1, 0), 5000);
  EXPECT_EQ(Get_Fliessmoment_Verbinderschraube(4.0, 2), 4270);
}

TEST_F(DiameterValues, AnnexFormsOfTheSpaxTables) {
  Use_EC5();
  EXPECT_DOUBLE_EQ(Get_Fliessmoment_SPAX(8.0), 90 * std::pow(8.0, 2.6));
  EXPECT_DOUBLE_EQ(Get_Fliessmoment_SPAX_Variante(8.0), 60 * std::pow(8.0, 2.6));
  EXPECT_EQ(Get_Zugtragfaehigkeit_SPAX(5.6), 9900);
  EXPECT_EQ(Get_Zugtragfaehigkeit_SPAX(2.49), 2000);
}

TEST_F(DiameterValues, YieldMomentFromTensileStrength) {
  // EN 1995-1-1 (8.14): M_y,Rk = 0.3·f_u,k·d^2.6 = 6616.50 Nmm for d 4, f_u 600.
  EXPECT_NEAR(Calc_Fliessmoment_fu(4, 600), 6616.50, 0.01);
  EXPECT_NEAR(Calc_Fliessmoment_fu_Halb(4, 600), 3308.25, 0.01);
}

TEST_F(DiameterValues, WasherIntervalsByKind) {
  struct Case {
    double d;
    int kind;
    double outer;
  };
  const Case cases[] = {
      {4, 0, 20},   {4.5, 0, -1},  {4, 1, -1},    // only kind 0 below 4.5
      {12, 0, 44},  {13, 0, 44},   {13, 2, -1},   // [11, 13] closed at 13
      {14, 0, 50},  {16, 0, 56},   {18, 0, -1},   // a gap between 17 and 19
      {8, 2, 25},   {10, 3, 32},   {30, 0, 105},  {31.5, 0, -1},
      {12, 4, -1},  {12, -1, -1},                 // no such kind
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get_Scheibendurchmesser(c.d, c.kind), c.outer) << c.d << " kind " << c.kind;
}

}  // namespace
