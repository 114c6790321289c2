// Penetration of nails and screws: case codes, penetration length, effective shear planes
// and the notes and faults they leave in the code lists; the two-sided test of a
// three-member joint; the bounds of the lists.
#include <gtest/gtest.h>

#include <vector>

#include "annex_fixture.h"
#include "timber/message_lists.h"
#include "timber/penetration.h"

namespace {

class Penetration : public AnnexFixture {};

std::vector<int> codes(const VmCodeliste& l) { return {l.codes, l.codes + l.anzahl}; }

TEST_F(Penetration, CaseLengthShearPlanesAndNotes) {
  // d 4: minimum penetration 4·d = 16 (EN 1995-1-1 8.3.1.2), DIN rules.
  struct Case {
    const char* what;
    int n;
    double l, alpha, t1, t2;
    int fall;
    double laenge;
    int schnitte;
    std::vector<int> hinweise;
    std::vector<int> fehler;
  };
  const Case cases[] = {
      {"point in member 2, p 36 >= 16", 1, 60, 90, 24, 60, 1, 36, 1, {86}, {}},
      {"short point, r 8 < 36", 1, 36, 90, 24, 20, 1, 12, 0, {86, 8}, {}},
      {"short point deep inside member 2", 1, 36, 90, 24, 60, 2, 12, 0, {85}, {}},
      {"ends at the joint", 1, 48, 30, 24, 60, 0, 24, 0, {}, {84}},
      {"single shear through member 2", 1, 100, 90, 24, 40, 4, 40, 1, {}, {}},
      {"double shear, point in member 3", 2, 80, 90, 24, 40, 3, 16, 2, {87}, {}},
      {"double shear, point short in member 3", 2, 70, 90, 24, 40, 3, 6, 1, {87, 8}, {}},
      {"double shear through 24/40/24", 2, 100, 90, 24, 40, 4, 24, 2, {}, {88}},
      {"three shear planes are none", 3, 100, 90, 24, 40, 0, 100, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Vm_Codelisten();
    double laenge = -1;
    int schnitte = -1;
    EXPECT_EQ(Calc_Eindringtiefe(c.n, 4, c.l, c.alpha, c.t1, c.t2, &laenge, &schnitte), c.fall);
    EXPECT_NEAR(laenge, c.laenge, 1e-9);
    EXPECT_EQ(schnitte, c.schnitte);
    EXPECT_EQ(codes(Vm_Hinweisliste), c.hinweise);
    EXPECT_EQ(codes(Vm_Fehlerliste), c.fehler);
  }
  EXPECT_EQ(Calc_Eindringtiefe(1, 4, 60, 90, 24, 60, nullptr, nullptr), 1);
}

TEST_F(Penetration, AnnexBlockLowersTheMinimumAndNotesBelow8d) {
  Use_EC5();
  ec5_.variant = 0;  // recommended values: 1·d
  double laenge = 0;
  int schnitte = 0;
  // p 12 >= d: one shear plane; 8 appended twice (p < 4·d and p >= d), 137 as 12 < 32.
  EXPECT_EQ(Calc_Eindringtiefe(1, 4, 36, 90, 24, 20, &laenge, &schnitte), 1);
  EXPECT_EQ(schnitte, 1);
  EXPECT_EQ(codes(Vm_Hinweisliste), (std::vector<int>{86, 8, 8, 137}));
  Clear_Vm_Codelisten();
  ec5_.variant = 1;  // German annex: 4·d again
  EXPECT_EQ(Calc_Eindringtiefe(1, 4, 36, 90, 24, 20, &laenge, &schnitte), 1);
  EXPECT_EQ(schnitte, 0);
  EXPECT_EQ(codes(Vm_Hinweisliste), (std::vector<int>{86, 8, 137}));
}

TEST_F(Penetration, CodeListsKeepDuplicatesAndDropBeyond500) {
  EXPECT_EQ(Add_Vm_Code(&Vm_Fehlerliste, 84), 1);
  EXPECT_EQ(Add_Vm_Code(&Vm_Fehlerliste, 84), 1);
  EXPECT_EQ(codes(Vm_Fehlerliste), (std::vector<int>{84, 84}));
  for (int i = 0; i < kVmCodes; ++i) Add_Vm_Code(&Vm_Hinweisliste, 1000 + i % 7);
  EXPECT_EQ(Add_Vm_Code(&Vm_Hinweisliste, 9), 0);
  EXPECT_EQ(Vm_Hinweisliste.anzahl, 500);
  EXPECT_EQ(Vm_Hinweisliste.codes[499], 1000 + 499 % 7);

  // A full note list: the penetration check adds nothing and computes the same.
  double laenge = 0;
  int schnitte = 0;
  EXPECT_EQ(Calc_Eindringtiefe(1, 4, 36, 90, 24, 20, &laenge, &schnitte), 1);
  EXPECT_EQ(laenge, 12);
  EXPECT_EQ(schnitte, 0);
  EXPECT_EQ(Vm_Hinweisliste.anzahl, 500);
  EXPECT_EQ(Vm_Hinweisliste.codes[499], 1000 + 499 % 7);

  Clear_Vm_Codelisten();
  EXPECT_EQ(Vm_Hinweisliste.anzahl, 0);
  EXPECT_EQ(Vm_Fehlerliste.anzahl, 0);
}

TEST_F(Penetration, FastenersFromBothOuterMembers) {
  // d 4 (w 16), outer members 24, middle member 60.
  struct Case {
    const char* what;
    double t2;
    int ueberlappen;
    double l;
    int result;
  };
  const Case cases[] = {
      {"both points in member 2, 20 mm apart", 60, 0, 44, 1},  // 61 - 20 = 41 > 16
      {"points cross each other", 60, 0, 70, 0},              // 61 - 46 = 15 <= 16
      {"points overlap, allowed", 60, 1, 52, 1},               // 28 + 28 < 61
      {"points overlap too far", 60, 1, 56, 0},                // 32 + 32 >= 61
      {"too short on both sides", 60, 0, 30, 0},
      {"through member 2", 30, 0, 80, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Check_Eindringung_Beidseitig(24, c.t2, 24, c.ueberlappen, c.l, 4), c.result)
        << c.what;

  VmEindringSeite a{44, 4, 90};
  VmEindringSeite b{44, 4, 90};
  EXPECT_EQ(Check_Eindringung_Beidseitig_Winkel(24, 60, 24, 0, &a, &b), 1);
  EXPECT_EQ(a.anzahl, 1);
  EXPECT_EQ(a.rest, 20);
  EXPECT_EQ(a.fall, 0);
  VmEindringSeite lang{107.5, 4, 90};
  VmEindringSeite kurz{44, 4, 90};
  EXPECT_EQ(Check_Eindringung_Beidseitig_Winkel(24, 60, 24, 0, &lang, &kurz), 0);
  EXPECT_EQ(lang.fall, 4);  // within 1 mm of the far face
}

}  // namespace
