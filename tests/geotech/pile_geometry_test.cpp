// Pile geometry: diameters, base area, circumference, foot layer and small routines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geotech/pile_geometry.h"
#include "pile_fixture.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class PileGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Init_Pfahl(1, &pile);
  }
  void TearDown() override {
    Free_Pfahl(&pile);
    Reset_All_State();
  }
  Pfahl pile;
};

// Square driven pile a = 0.35 m: equivalent diameter of equal area 1.13·a, four sides.
TEST_F(PileGeometry, SquareDrivenPileUsesEquivalentDiameterAndPrintsTheConversion) {
  pile.kind = 1;
  pile.driven_section = 1;
  pile.shaft_diameter = 0.35;
  TempDir dir;
  const std::string path = dir.path() + "/list.oli";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_NEAR(Calc_Pfahldurchmesser(file, 1, &pile), 0.3955, 1e-12);
  std::fclose(file);
  EXPECT_STREQ(Get_Pfahldurchmesser_Symbol(), "D\xCE\\eq\xCEr");
  const std::string text = Read_File_Bytes(path);
  EXPECT_NE(text.find("D\xCE\\eq\xCEr = 1.13\xCE/.\xCEr0.350 = 0.39"), std::string::npos) << text;
  EXPECT_NEAR(Calc_Schaftumfang(nullptr, &pile), 1.40, 1e-12);
}

TEST_F(PileGeometry, DiameterSymbolFollowsSectionAndEdition) {
  pile.kind = 1;
  pile.driven_section = 2;  // other non-round section: 1.13·a, plain symbol
  pile.shaft_diameter = 0.4;
  EXPECT_NEAR(Calc_Pfahldurchmesser(nullptr, 1, &pile), 0.452, 1e-12);
  EXPECT_STREQ(Get_Pfahldurchmesser_Symbol(), "D\xCE\\s\xCEr");
  EXPECT_NEAR(Calc_Pfahldurchmesser(nullptr, 0, &pile), 0.452, 1e-12);
  EXPECT_STREQ(Get_Pfahldurchmesser_Symbol(), "D");
  pile.driven_section = 0;
  EXPECT_DOUBLE_EQ(Calc_Pfahldurchmesser(nullptr, 1, &pile), 0.4);
}

// A_b = π/4·d²: with the enlarged base d = D_F, else the shaft diameter; U_s = π·D.
TEST_F(PileGeometry, BoredPileBaseAreaAndCircumference) {
  EXPECT_NEAR(Calc_Pfahlfussflaeche(nullptr, 1, &pile), std::numbers::pi / 4 * 1.4 * 1.4, 1e-12);
  EXPECT_NEAR(Calc_Pfahlfussflaeche(nullptr, 1, &pile), 1.539, 5e-4);
  EXPECT_STREQ(Get_Pfahlfussdurchmesser_Symbol(), "D\xCE\\b\xCEr");
  EXPECT_NEAR(Calc_Schaftumfang(nullptr, &pile), 2.76, 5e-3);
  pile.enlarged_base = 0;
  EXPECT_NEAR(Calc_Pfahlfussflaeche(nullptr, 1, &pile), 0.60821, 5e-6);
  pile.equivalent_diameter = 1;
  EXPECT_DOUBLE_EQ(Calc_Schaftumfang(nullptr, &pile), 0.0);
  pile.kind = 2;  // a micropile keeps its circumference
  EXPECT_NEAR(Calc_Schaftumfang(nullptr, &pile), std::numbers::pi * 0.88, 1e-12);
  pile.kind = 3;
  EXPECT_DOUBLE_EQ(Calc_Pfahldurchmesser(nullptr, 1, &pile), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Pfahlfussflaeche(nullptr, 1, &pile), 0.0);
}

TEST_F(PileGeometry, FootLayerTakesTheLowerLayerOnABoundary) {
  PileProfile p({2.0, 3.0, 4.0}, 1.0);  // bottoms at 3, 6, 10
  struct Case {
    double foot;
    int layer;
  } cases[] = {{2.0, 0}, {3.0, 1}, {2.999999, 1}, {5.9, 1}, {6.0, 2}, {30.0, 2}};
  for (const Case& c : cases) {
    pile.foot[2] = c.foot;
    EXPECT_EQ(Get_Fussschicht(&p.profile, &pile), c.layer) << c.foot;
  }
  p.profile.count = 0;
  EXPECT_EQ(Get_Fussschicht(&p.profile, &pile), -1);
  p.profile.count = 3;
}

TEST_F(PileGeometry, NoteGateAndUtilisation) {
  PfahlEinstellungen s;
  Init_Pfahl_Einstellungen(&s);
  EXPECT_TRUE(Pfahl_Hinweise_Aktiv(&s, &pile));
  s.note_switch = 0;
  EXPECT_FALSE(Pfahl_Hinweise_Aktiv(&s, &pile));
  pile.negative_skin_friction = 1;
  EXPECT_TRUE(Pfahl_Hinweise_Aktiv(&s, &pile));
  Free_Pfahl_Einstellungen(&s);

  EXPECT_DOUBLE_EQ(pfahl::Calc_Ausnutzung(0.5), 2.0);
  EXPECT_DOUBLE_EQ(pfahl::Calc_Ausnutzung(0.004), 99.9);   // rounds to 0: overload
  EXPECT_DOUBLE_EQ(pfahl::Calc_Ausnutzung(-1.0), 99.9);
  EXPECT_DOUBLE_EQ(pfahl::Calc_Ausnutzung(0.006), 99.9);   // 166.7 capped
}

}  // namespace
