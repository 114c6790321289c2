// Rope effect against DIN 1052 12.2 / EN 1995-1-1 8.2.2(2): the addition is the smaller of
// k·F and a quarter of the withdrawal capacity, with k by fastener type; and the stand-alone
// axial design of one fastener.
#include <gtest/gtest.h>

#include <algorithm>

#include "annex_fixture.h"
#include "timber/axial_capacity.h"
#include "timber/axial_setup.h"
#include "timber/fastener_records.h"
#include "timber/message_lists.h"

namespace {

class AxialSetup : public AnnexFixture {
 protected:
  // Two members of user material with ρk 350, 80 mm thick; nail d 4 with head 10.
  static VmEingabe input(int typ, double d) {
    VmEingabe e;
    e.typ = typ;
    e.d = d;
    e.dKopf = 10;
    e.einschraubWinkel = 90;
    e.art1 = e.art2 = -999;
    e.materialFrei.rhok = 350;
    e.t1 = e.t2 = 80;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.schnittigkeit = 1;
    return e;
  }
  static VmErgebnis result() {
    VmErgebnis r;
    r.rhok1 = r.rhok2 = 350;
    r.kmod1 = r.kmod2 = 0.9;
    r.modusRk = 6;
    return r;
  }
};

TEST_F(AxialSetup, RopeEffectIsTheSmallerOfShareAndQuarterWithdrawal) {
  // Nail d 4, l_p 80, through a gypsum fibreboard (category 9, where DIN 1052 admits the
  // rope effect of nails) into ρk 350: F_ax = 18e-6 · 350² · 4 · 80 = 705.6 N (DIN 1052
  // (12.8); the head of 10 mm in 80 mm carries more), a quarter 176.4 N.
  VmEingabe nagel = input(0, 4);
  nagel.art1 = 9;
  VmErgebnis r = result();
  EXPECT_NEAR(Calc_Einhaengeeffekt(nagel, 1000, 80, 0, &r), 176.4, 1e-9);
  EXPECT_NEAR(r.dFvSeil, 176.4, 1e-9);
  r = result();
  EXPECT_NEAR(Calc_Einhaengeeffekt(nagel, 200, 80, 0, &r), 100, 1e-9);  // k 0.5

  // k by type (DIN 1052 admits nails only through gypsum fibreboard), checked where k·F governs (F = 1) and where the quarter does (F = 1e7); the
  // withdrawal value comes from the withdrawal routine on the same input.
  struct Fall {
    const char* what;
    int typ;
    double d;
    bool ec5;
    int art1;
    double k;
  };
  const Fall faelle[] = {
      {"nail, EC5", 0, 4, true, -999, 0.15},
      {"wood screw, DIN 1052", 4, 6, false, -999, 1.0},
      {"special nail through gypsum fibreboard, DIN 1052", 16, 4, false, 9, 0.5},
      {"bolt, DIN 1052", 30, 16, false, -999, 0.25},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.what);
    Holz_NAD_EC5 = c.ec5 ? &ec5_ : nullptr;
    VmEingabe e = input(c.typ, c.d);
    e.art1 = c.art1;
    e.dKopf = 2 * c.d;
    e.dScheibe = 58;
    e.l = e.lGewinde = 120;
    const double K = 2.5;
    VmErgebnis ref = result();
    const double Fax = c.ec5 ? Calc_Ausziehtragfaehigkeit_EC5(e, 80, K, &ref)
                             : Calc_Ausziehtragfaehigkeit_DIN(e, 80, K, &ref);
    ASSERT_GT(Fax, 4.0);
    for (double F : {1.0, 1e7}) {
      VmErgebnis rr = result();
      EXPECT_NEAR(Calc_Einhaengeeffekt(e, F, 80, K, &rr), std::min(c.k * F, 0.25 * Fax), 1e-9)
          << "F " << F;
    }
  }
}

TEST_F(AxialSetup, InadmissibleRopeEffectLeavesTheResultAlone) {
  // A nail in predrilled holes, and a staple that is not resin-coated in mode 0.
  VmEingabe nagel = input(0, 4);
  nagel.vorgebohrt = 1;
  VmEingabe klammer = input(1, 2);
  for (const VmEingabe& e : {nagel, klammer}) {
    VmErgebnis r = result();
    r.modusRk = 0;
    r.dFvSeil = 123;
    EXPECT_EQ(Calc_Einhaengeeffekt(e, 1000, 80, 0, &r), 0);
    EXPECT_EQ(r.dFvSeil, 123);
  }
  EXPECT_EQ(Calc_Einhaengeeffekt(input(0, 4), 1000, 80, 0, nullptr), 0);
}

TEST_F(AxialSetup, StandAloneAxialDesign) {
  // Nail d 4 × 100 through C24 members 40/60 (DIN 1052 Table F.5, ρk 350), single shear,
  // kmod from service class 1 and medium-term loads (DIN 1052 Table F.1: 0.8), kN output.
  VmEingabe e = input(0, 4);
  e.art1 = e.art2 = 0;
  e.guete1 = e.guete2 = 5;
  e.t1 = 40;
  e.t2 = 60;
  e.l = 100;
  e.fuk = 600;
  e.nutzungsklasse1 = e.nutzungsklasse2 = 1;
  e.kled = 2;
  e.ausgabeKN = 1;
  Add_Vm_Code(&Vm_Fehlerliste, 99);
  VmErgebnis r;
  r.FvRk = 5;
  EXPECT_EQ(Calc_Axialtragfaehigkeit(e, &r), 0);
  EXPECT_EQ(r.FvRk, 0);
  EXPECT_EQ(Vm_Fehlerliste.anzahl, 0);
  EXPECT_EQ(r.rhok1, 350);
  EXPECT_EQ(r.rhok2, 350);
  EXPECT_EQ(r.kmod1, 0.8);
  EXPECT_EQ(r.kmod2, 0.8);
  EXPECT_EQ(r.gammaM, 1.0);
  EXPECT_EQ(r.schnitte, 1);
  // The nail's point reaches 60 mm into member 2: F_ax = 18e-6 · 350² · 4 · 60 = 529.2 N.
  EXPECT_NEAR(r.eindringTiefe, 60, 1e-9);
  EXPECT_NEAR(r.FaxRk, 0.5292, 1e-12);

  // A given kmod holds for both members unless it is 0.
  e.kmod = 0.6;
  Calc_Axialtragfaehigkeit(e, &r);
  EXPECT_EQ(r.kmod1, 0.6);
  EXPECT_EQ(r.kmod2, 0.6);
}

}  // namespace
