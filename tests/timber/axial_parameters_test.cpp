// Withdrawal and head pull-through parameters, washer areas, the rope-effect rule and the
// nail-row factor. Independent values: DIN 1052:2008 table 14 (f1,k = 18·10⁻⁶·ρk² for smooth
// nails, 30/40/50·10⁻⁶·ρk² for the withdrawal classes of special nails, ρk up to 500 kg/m³),
// table 15 (f2,k = 60·10⁻⁶·ρk²), and the bearing area of the standard washer 28 mm on M12
// (664 mm²).
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "timber/axial_parameters.h"

namespace {

class AxialParameters : public AnnexFixture {
 protected:
  void Annex(int variant) {
    ec5_.variant = variant;
    Use_EC5();
  }
};

TEST_F(AxialParameters, WithdrawalParameters) {
  // Without annex block (DIN 1052).
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(0, 0, 0, 0, 600), 18e-6 * 500 * 500);  // 4.5
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(1, 25, 0, 0, 350), 18e-6 * 350 * 350 * 0.3333333);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(1, 20, 0, 0, 350), 18e-6 * 350 * 350);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(17, 0, 0, 1, 350), 0.7 * 30e-6 * 350 * 350);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(38, 0, 1, 0, 350), 40e-6 * 350 * 350);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(41, 0, 0, 0, 350), 50e-6 * 350 * 350);
  EXPECT_EQ(Get_Ausziehparameter_Nagel(30, 0, 0, 0, 350), 0);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Schraube(6, 0, 400, 6), 70e-6 * 400 * 400);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Schraube(14, 0, 400, 6), 80e-6 * 400 * 400);
  struct Row {
    double d, spax, assy;
  };
  for (const Row& r : {Row{5, 14, 12}, Row{6, 12, 11.5}, Row{8, 12, 11}, Row{10, 11.5, 10},
                       Row{12, 11, 10}, Row{14, 10, 10}}) {
    SCOPED_TRACE(r.d);
    EXPECT_EQ(Get_Ausziehparameter_SPAX_Tabelle(r.d), r.spax);
    EXPECT_EQ(Get_Ausziehparameter_Schraube(11, 0, 400, r.d), r.spax);
    EXPECT_EQ(Get_Ausziehparameter_ASSY_Tabelle(r.d), r.assy);
  }

  // German annex (variant 1): 20·10⁻⁶·ρk² for nails, staples above v 20 by 2/3, the ASSY
  // table; predrilled special nails of classes 1 and 2 carry nothing.
  Annex(1);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(0, 0, 0, 0, 400), 20e-6 * 400 * 400);
  EXPECT_DOUBLE_EQ(Get_Ausziehparameter_Nagel(1, 25, 0, 0, 400), 20e-6 * 400 * 400 * 2 / 3);
  EXPECT_EQ(Get_Ausziehparameter_Nagel(16, 0, 1, 0, 400), 0);
  EXPECT_EQ(Get_Ausziehparameter_Schraube(14, 0, 400, 6), 11.5);
  // Recommended values (variant 0): no screw values, no class-3 special nails.
  Annex(0);
  EXPECT_EQ(Get_Ausziehparameter_Schraube(6, 0, 400, 6), 0);
  EXPECT_EQ(Get_Ausziehparameter_Nagel(22, 0, 0, 0, 400), 0);
}

TEST_F(AxialParameters, HeadPullThroughParameters) {
  EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Nagel(0, 0, 400), 60e-6 * 400 * 400);
  EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Nagel(20, 0, 400), 80e-6 * 400 * 400);   // B
  EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Nagel(42, 0, 400), 160e-6 * 400 * 400);  // F
  EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Schraube(7, 0, 400, 40, 10, 0), 100e-6 * 400 * 400);

  struct Case {
    const char* what;
    int typ, art;
    double t, dk;
    int scheibe;
    double wert;
  };
  const Case cases[] = {
      {"screw 11 in OSB 15 mm", 11, 4, 15, 10, 0, 8},
      {"screw 11 in OSB 7 mm", 11, 4, 7, 10, 0, 0},
      {"screw 11 in OSB 10 mm: 80e-6·min(ρ, 380)²", 11, 4, 10, 8, 0, 80e-6 * 380 * 380},
      {"screw 11 in OSB 10 mm, head wider than t/1.2", 11, 4, 10, 9, 0, 0},
      {"screw 11 in plywood 5 mm", 11, 6, 5, 4, 0, 0},
      {"screw 11 in timber, d_k 14", 11, 0, 60, 14, 0, 13},
      {"screw 11 in timber, d_k 20", 11, 0, 60, 20, 0, 11 + 0.2 * (16 - 20)},
      {"screw 11 in timber with washer, d_k 20", 11, 0, 60, 20, 1, 13},
      {"screw 12 in timber, d_k 40 cut at 32", 12, 0, 60, 40, 0, 16 + 0.5 * (16 - 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Schraube(c.typ, c.art, 450, c.t, c.dk, c.scheibe),
                     c.wert);
  }

  // The approved screws by head diameter; in timber the head must be 1.8·d wide.
  EXPECT_EQ(Get_Kopfdurchzieh_ASSY(14, -1, 6, 60, 0), 13);
  EXPECT_EQ(Get_Kopfdurchzieh_ASSY(14, 20, 6, 60, 0), 10);
  EXPECT_EQ(Get_Kopfdurchzieh_ASSY(10, -1, 6, 60, 0), 0);
  EXPECT_EQ(Get_Kopfdurchzieh_ASSY_2(40, 6, 60, 0), 10);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(11, 0, 14, 6, 0, 60, 0), 27 - 14);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(11, 0, 14, 6, 40, 60, 0), 29 - 14);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(44, 3, 14, 6, 0, 60, 0), 29 - 14);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(12, 0, 34, 6, 0, 60, 0), 0);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX_2(12, 0, 34, 6, 0, 60, 0), 16 + 0.5 * (16 - 32));
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(11, 0, 12, 6, 0, 15, 4), 8);
  EXPECT_EQ(Get_Kopfdurchzieh_SPAX(11, 0, 14, 6, 0, 15, 4), 0);  // 15 < 1.2 · 14

  // With the annex block: reduction × 2/3; recommended values: no special nails.
  Annex(1);
  EXPECT_DOUBLE_EQ(Get_Kopfdurchziehparameter_Nagel(0, 1, 400), 70e-6 * 400 * 400 * 2 / 3);
  Annex(0);
  EXPECT_EQ(Get_Kopfdurchziehparameter_Nagel(16, 0, 400), 0);
  EXPECT_EQ(Get_Kopfdurchziehparameter_Schraube(2, 0, 400, 40, 10, 0), 0);
}

TEST_F(AxialParameters, WasherAreas) {
  EXPECT_EQ(Calc_Scheibenflaeche_Bolzen(12, 28), 664);
  EXPECT_EQ(Calc_Scheibenflaeche_Bolzen(16, 34), 1020);
  // Any other washer: d_w · (min(4·d - d_w, 60) + π/4 · d_w) - π/4 · (d + 2)².
  EXPECT_NEAR(Calc_Scheibenflaeche_Bolzen(12, 40), 40 * (8 + 0.7853981633975 * 40) -
                                                       0.7853981633975 * 14 * 14,
              1e-9);
  EXPECT_NEAR(Calc_Scheibenflaeche(12, 40), (1600 - 169) * 0.7853981633975, 1e-9);
  EXPECT_NEAR(Calc_Scheibenflaeche_Begrenzt(12, 3), (36 * 36 - 169) * 0.7853981633975, 1e-9);
  Annex(1);
  EXPECT_NEAR(Calc_Scheibenflaeche_Bolzen(12, 28), 0.75 * 3.14159265359 * (28 * 28 - 14 * 14),
              1e-9);
}

TEST_F(AxialParameters, RopeEffect) {
  struct Case {
    const char* what;
    int annex;  // -1 none, else the variant
    int typ, klammer, vorgebohrt, art1, art2, modus;
    int ergebnis;
  };
  const Case cases[] = {
      {"predrilled nail, Fermacell", -1, 0, 0, 1, 9, 0, 1, 0},
      {"nail, Fermacell", -1, 0, 0, 0, 9, 0, 1, 1},
      {"bolt between timber", -1, 30, 0, 0, 0, 0, 1, 1},
      {"screw, gypsum board", -1, 5, 0, 0, 5, 0, 1, 0},
      {"screw, Kerto-S on steel plate", -1, 5, 0, 0, 10, 12, 1, 0},
      {"dowel", -1, 29, 0, 0, 0, 0, 1, 0},
      {"disc dowel with bolt", -1, 26, 0, 0, 0, 0, 1, 1},
      {"staple, mode 0", -1, 1, 1, 0, 0, 0, 0, 0},
      {"staple flag", -1, 1, 1, 0, 0, 0, 1, 1},
      {"special nail 23 beside a steel plate", -1, 23, 0, 0, 12, 0, 1, 1},
      {"nail in timber, DIN", -1, 0, 0, 0, 0, 0, 1, 0},
      {"nail in timber, recommended values", 0, 0, 0, 0, 0, 0, 1, 1},
      {"nail in timber, German annex", 1, 0, 0, 0, 0, 0, 1, 1},
      {"staple without flag in timber, German annex", 1, 1, 0, 0, 2, 0, 1, 1},
      {"nail, category 13 (no timber, panel or plate), German annex", 1, 0, 0, 0, 13, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holz_NAD_EC5 = nullptr;
    if (c.annex >= 0) Annex(c.annex);
    EXPECT_EQ(Check_Einhaengeeffekt(c.typ, c.klammer, c.vorgebohrt, c.art1, c.art2, c.modus),
              c.ergebnis);
  }
}

TEST_F(AxialParameters, NailRowFactor) {
  struct Case {
    double a1;
    int vorgebohrt;
    double kef;
  };
  // d 4: 14·d = 56, 10·d = 40, 7·d = 28, 4·d = 16.
  for (const Case& c : {Case{60, 0, 1}, Case{48, 0, 0.925}, Case{34, 0, 0.775}, Case{14, 0, 0.35},
                        Case{22, 1, 0.6}, Case{8, 1, 0.25}}) {
    SCOPED_TRACE(c.a1);
    EXPECT_NEAR(Calc_kef_Nagelreihe(4, c.a1, c.vorgebohrt), c.kef, 1e-12);
  }
}

}  // namespace
