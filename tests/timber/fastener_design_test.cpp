// The fastener design from input to result: routing by fastener type (spacings beside a
// metal plate 2.4·d0 and 1.2·d0, the effective length of inclined screws), the modification
// factors, and the design values FvRd = √(kmod1·kmod2)·FvRk/γM. The nail joint C24/C24 checks
// against EN 1995-1-1 (8.6) f: √(2·M_y·f_h·d) = 1001.13 N with M_y = 0.3·600·4^2.6 and
// f_h = 0.082·350·4^-0.3 (the failure-mode tests work it out).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annex_fixture.h"
#include "installation.h"
#include "platform/text/cp850.h"
#include "support/files.h"
#include "timber/connectors.h"
#include "timber/design_steps.h"
#include "timber/fastener_design.h"
#include "timber/fastener_messages.h"
#include "timber/fastener_records.h"
#include "timber/fastener_sizes.h"
#include "timber/message_lists.h"

namespace {

class FastenerDesign : public AnnexFixture {
 protected:
  // Nail d 4 × 80 through C24 40/40 (DIN 1052 Table F.5, ρk 350), single shear, service
  // class 1, medium-term loads (kmod 0.8).
  static VmEingabe nagel() {
    VmEingabe e;
    e.typ = 0;
    e.d = 4;
    e.dKopf = 10;
    e.l = 80;
    e.fuk = 600;
    e.stahlGuete = -1;
    e.art1 = e.art2 = 0;
    e.guete1 = e.guete2 = 5;
    e.t1 = e.t2 = 40;
    e.schnittigkeit = 1;
    e.einschraubWinkel = 90;
    e.nutzungsklasse1 = e.nutzungsklasse2 = 1;
    e.kled = 2;
    e.rueckenWinkel1 = e.rueckenWinkel2 = 90;
    e.gammaM1 = e.gammaM2 = 1.3;
    e.gammaM3 = 1.1;
    e.anzahl = 1;
    e.kennungD = 1;  // the relaxed minimum thickness of nails (40 mm suffice for d 4)
    return e;
  }
  static VmErgebnis entwurf(const VmEingabe& e, int erwartet = 0) {
    VmErgebnis r;
    EXPECT_EQ(Vm_Bemessung(e, &r), erwartet);
    return r;
  }
};

constexpr double kFvRkModus6 = 1001.13;  // see the top of the file

TEST_F(FastenerDesign, NailJointEndToEnd) {
  Add_Vm_Code(&Vm_Hinweisliste, 999);
  Add_Vm_Code(&Vm_Fehlerliste, 999);

  // Rule set 2: the smallest mode, mode 6, at its characteristic value; the failure modes'
  // design value stays (EN 1995-1-1 with material design values).
  VmEingabe e = nagel();
  e.norm = 2;
  VmErgebnis r = entwurf(e);
  EXPECT_EQ(r.modusRk, 6);
  EXPECT_NEAR(r.FvRk, kFvRkModus6, 0.005);
  EXPECT_EQ(r.kmod1, 0.8);
  EXPECT_EQ(r.kmod2, 0.8);
  // Mode 6 from f_h,d = f_h,k · 0.8 / 1.3 and M_y,d = M_y,k / 1.1: √(2 · 6015.0 · 11.652 · 4).
  EXPECT_EQ(r.modusRd, 6);
  EXPECT_NEAR(r.FvRd, 748.804, 0.0005);
  EXPECT_EQ(r.FvRkGesamt, r.FvRk);
  EXPECT_EQ(r.FvRdGesamt, r.FvRd);
  EXPECT_EQ(r.rhok1, 350);
  EXPECT_EQ(r.schnitte, 1);
  EXPECT_GT(r.abstaende1[0], 0);
  EXPECT_GT(r.Kser, 0);
  for (const VmCodeliste* l : {&Vm_Hinweisliste, &Vm_Fehlerliste})
    for (int i = 0; i < l->anzahl; ++i) EXPECT_NE(l->codes[i], 999);

  // Rule set 0 (DIN 1052): FvRd = kmod · FvRk / 1.1.
  e.norm = 0;
  r = entwurf(e);
  EXPECT_GT(r.FvRk, 0);
  EXPECT_EQ(r.gammaM, 1.1);
  EXPECT_NEAR(r.FvRd, 0.8 * r.FvRk / 1.1, 1e-9);
}

TEST_F(FastenerDesign, DesignValueTakesTheMeanOfBothModificationFactors) {
  // Member 2 of user material with kmod 0.9: FvRd = √(0.8 · 0.9) · FvRk / γM under rule set 1.
  VmEingabe e = nagel();
  e.norm = 1;
  e.guete2 = -999;
  e.materialFrei.rhok = 350;
  e.materialFrei.kennwert = 2.5;
  e.materialFrei.kmodWerte[1][2] = 0.9;
  const VmErgebnis r = entwurf(e);
  EXPECT_EQ(r.kmod1, 0.8);
  EXPECT_EQ(r.kmod2, 0.9);
  EXPECT_GT(r.gammaM, 1.0);
  EXPECT_NEAR(r.FvRd, std::sqrt(0.72) * r.FvRk / r.gammaM, 1e-9);
}

TEST_F(FastenerDesign, ModificationFactors) {
  VmEingabe e = nagel();
  e.kmod = 0.6;
  VmErgebnis r = entwurf(e);
  EXPECT_EQ(r.kmod1, 0.6);
  EXPECT_EQ(r.kmod2, 0.6);
  e.kmodBerechnen = 1;  // from the grade library (DIN 1052 Table F.1) despite the given value
  r = entwurf(e);
  EXPECT_EQ(r.kmod1, 0.8);

  // A steel plate as member 1 takes member 2's factor.
  VmEingabe b = nagel();
  b.typ = 30;
  b.d = 12;
  b.l = 100;
  b.art1 = 12;
  b.guete1 = 0;
  b.t1 = 10;
  b.t2 = 100;
  b.nutzungsklasse2 = 3;  // DIN 1052 Table F.1: 0.65
  b.kmodBerechnen = 1;
  r = entwurf(b);
  EXPECT_EQ(r.kmod2, 0.65);
  EXPECT_EQ(r.kmod1, 0.65);
}

TEST_F(FastenerDesign, InclinationKeptForScrewsOnly) {
  // A nail given at 45° is designed perpendicular to the surface; an approved screw keeps it.
  VmEingabe e = nagel();
  const VmErgebnis gerade = entwurf(e);
  e.einschraubWinkel = 45;
  const VmErgebnis schraeg = entwurf(e);
  ASSERT_GT(gerade.FvRk, 0);
  EXPECT_EQ(schraeg.FvRk, gerade.FvRk);
  EXPECT_EQ(schraeg.eindringTiefe, gerade.eindringTiefe);

  VmEingabe s = nagel();
  s.typ = 12;
  s.d = 6;
  s.l = 120;
  s.t2 = 100;
  s.dKopf = 12;
  const VmErgebnis s90 = entwurf(s);
  s.einschraubWinkel = 45;
  const VmErgebnis s45 = entwurf(s);
  EXPECT_NE(s45.eindringTiefe, s90.eindringTiefe);
}

TEST_F(FastenerDesign, RopeEffectAndKilonewtonOutput) {
  VmEingabe e = nagel();
  e.einhaengeeffekt = 1;
  e.art1 = 9;  // gypsum fibreboard, where DIN 1052 admits the rope effect of nails
  e.guete1 = 0;
  e.t1 = 15;
  e.t2 = 80;  // a point 65 mm deep holds (DIN 1052: at least 12·d)
  const VmErgebnis n = entwurf(e);
  e.ausgabeKN = 1;
  const VmErgebnis k = entwurf(e);
  ASSERT_GT(n.dFvSeil, 0);

  // The rope effect is measured against the lateral capacity (DIN 1052 12.2: k 0.5 of nails)
  // and added to it.
  e.ausgabeKN = 0;
  e.einhaengeeffekt = 0;
  const VmErgebnis ohne = entwurf(e);
  EXPECT_NEAR(n.dFvSeil, std::min(0.5 * ohne.FvRk, 0.25 * n.FaxRk), 1e-9);
  EXPECT_NEAR(n.FvRk, ohne.FvRk + n.dFvSeil, 1e-9);
  const double VmErgebnis::*kraefte[] = {
      &VmErgebnis::FvRk,       &VmErgebnis::FvRkDuebel, &VmErgebnis::FvRd,
      &VmErgebnis::FvRdDuebel, &VmErgebnis::FvRkGesamt, &VmErgebnis::FvRdGesamt,
      &VmErgebnis::FaxRk,      &VmErgebnis::FaxRd,      &VmErgebnis::dFvSeil};
  for (auto f : kraefte) EXPECT_DOUBLE_EQ(k.*f, 0.001 * (n.*f));
  EXPECT_EQ(k.rhok1, n.rhok1);
  EXPECT_EQ(k.kmod1, n.kmod1);
  EXPECT_EQ(k.gammaM, n.gammaM);
  EXPECT_EQ(k.Kser, n.Kser);
  EXPECT_EQ(0, std::memcmp(k.abstaende1, n.abstaende1, sizeof n.abstaende1));
}

TEST_F(FastenerDesign, StapleCrownCloseToTheGrain) {
  // DIN 1052 12.5: a staple whose crown makes less than 30° with the grain carries 70 %.
  VmEingabe e = nagel();
  e.typ = 1;
  e.d = 2;
  e.l = 60;
  e.t1 = 24;
  e.fuk = 600;
  const VmErgebnis quer = entwurf(e);
  e.rueckenWinkel1 = 20;
  e.rueckenWinkel2 = 45;
  const VmErgebnis laengs = entwurf(e);
  ASSERT_GT(quer.FvRk, 0);
  EXPECT_EQ(quer.fukVerwendet, 800);  // staple wire at least 800 N/mm²
  EXPECT_NEAR(laengs.FvRk, 0.7 * quer.FvRk, 1e-9);
  EXPECT_NEAR(laengs.FvRd, 0.7 * quer.FvRd, 1e-9);
}

TEST_F(FastenerDesign, ConnectorNailsTakeTheirOwnSteelAndTheEc5Rules) {
  // Types 45 and 46: f_u,k 600 and rule set 1 whatever the input says.
  for (int typ : {45, 46}) {
    SCOPED_TRACE(typ);
    VmEingabe e = nagel();
    e.typ = typ;
    e.norm = 1;
    e.fuk = 600;
    const VmErgebnis ref = entwurf(e);
    ASSERT_GT(ref.FvRk, 0);
    e.norm = 0;
    e.fuk = 900;
    const VmErgebnis r = entwurf(e);
    EXPECT_EQ(r.fukVerwendet, 600);
    EXPECT_EQ(r.FvRk, ref.FvRk);
    EXPECT_EQ(r.FvRd, ref.FvRd);
    EXPECT_EQ(r.gammaM, ref.gammaM);
  }
}

TEST_F(FastenerDesign, FailedInputCheckLeavesTheResultAlone) {
  // Without the relaxed rule a nail of d 4 needs more than 40 mm of member 2 (fault 15).
  VmEingabe e = nagel();
  e.kennungD = 0;
  VmErgebnis r;
  r.FvRk = 123;
  r.kmod1 = 7;
  const int code = Vm_Bemessung(e, &r);
  EXPECT_EQ(code, 15);
  EXPECT_EQ(r.FvRk, 123);
  EXPECT_EQ(r.kmod1, 7);
  EXPECT_STRNE(Get_Vm_Meldungstext(code), " ");
}

// Ring, disc and toothed-plate dowels read their row of the size tables. Without the size
// files (as the program ships, data/README) or with a size beyond the table the design is
// refused with code 5 and its message instead of a success with zero capacity.
TEST_F(FastenerDesign, ConnectorWithoutItsSizeRowIsRefused) {
  struct Fall {
    const char* what;
    int typ, groesse;
    bool tables;
    int code;
  };
  const Fall faelle[] = {
      {"ring dowel A1, no size file", 25, 0, false, 5},
      {"toothed plate C1, no size file", 26, 0, false, 5},
      {"disc dowel B1, no size file", 31, 0, false, 5},
      {"toothed plate C2, no size file", 32, 0, false, 5},
      {"ring dowel A1, size beyond the table", 25, 1, true, 5},
      {"ring dowel A1, its row", 25, 0, true, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Reset_Fastener_Sizes();
    TempDir empty;
    Installation home(f.tables ? Fixture_Path("timber", "sizes") : empty.path());
    Read_Duebel_A1();
    Read_Duebel_C1();
    Read_Duebel_B1();
    Read_Duebel_C2();
    VmEingabe e = nagel();
    e.typ = f.typ;
    e.groesse = f.groesse;
    e.d = 65;
    e.dBolzen = 12;
    e.t1 = e.t2 = 80;
    VmErgebnis r;
    r.FvRkDuebel = 123;
    const int code = Vm_Bemessung(e, &r);
    EXPECT_EQ(code, f.code);
    if (f.code == 5) {
      EXPECT_EQ(r.FvRkDuebel, 123);  // the result is left alone
      EXPECT_STREQ(Get_Vm_Meldungstext(code), "Dübelgröße nicht in der Größentabelle (Datei fehlt)"_cp);
    } else {
      EXPECT_GT(r.FvRkDuebel, 0);
    }
  }
}

// The type-dependent steps on a working copy.
class DesignSteps : public FastenerDesign {};

TEST_F(DesignSteps, SpacingsBesideAMetalPlate) {
  struct Fall {
    const char* what;
    int typ, passgenau;
    double d, a12, a3456;
  };
  const Fall faelle[] = {
      {"bolt, hole d + 1", 30, 0, 16, 40.8, 20.4},
      {"dowel, fitted", 29, 1, 12, 28.8, 14.4},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.what);
    VmEingabe e = nagel();
    e.typ = c.typ;
    e.d = c.d;
    e.passgenau = c.passgenau;
    e.art1 = 12;
    VmErgebnis r;
    r.rhok2 = 350;
    Calc_Vm_Mindestabstaende(e, &r);
    EXPECT_NEAR(r.abstaende1[0], c.a12, 1e-9);
    EXPECT_NEAR(r.abstaende1[1], c.a12, 1e-9);
    for (int i = 2; i < 6; ++i) EXPECT_NEAR(r.abstaende1[i], c.a3456, 1e-9) << i;
    EXPECT_GT(r.abstaende2[0], 0);  // the timber member by its own rules
    EXPECT_GT(r.abstandCode2, 0);
  }
}

TEST_F(DesignSteps, RingDowelTakesTheAngleWithTheSmallerFactor) {
  Installation home(Fixture_Path("timber", "sizes"));
  ASSERT_EQ(Read_Duebel_A1(), 1);
  VmEingabe e = nagel();
  e.typ = 25;
  e.d = 65;
  e.t1 = e.t2 = 80;
  VmGlied g1;
  g1.t = 80;
  const VmGlied g2 = g1;
  const double bei90 = Calc_Ringduebel(65, 15, 90, g1, g2, 350, nullptr);
  ASSERT_LT(bei90, Calc_Ringduebel(65, 15, 0, g1, g2, 350, nullptr));
  for (auto [a1, a2] : {std::pair{0.0, 90.0}, std::pair{90.0, 0.0}}) {
    e.alpha1 = a1;
    e.alpha2 = a2;
    VmErgebnis r;
    r.rhok1 = r.rhok2 = 350;
    EXPECT_EQ(Calc_Vm_Tragfaehigkeit(&e, &r), 0);
    EXPECT_NEAR(r.FvRkDuebel, bei90, 1e-9) << a1 << " " << a2;
    EXPECT_EQ(r.FvRk, 0);
  }
}

TEST_F(DesignSteps, PinFasteners) {
  // A screw at 30° through 40 into 60 mm, l 300: it reaches only (40 + 60) / sin 30° = 200.
  VmEingabe s = nagel();
  s.typ = 12;
  s.d = 6;
  s.l = 300;
  s.t1 = 40;
  s.t2 = 60;
  s.einschraubWinkel = 30;
  s.lGewinde = 300;
  VmErgebnis r;
  r.rhok1 = r.rhok2 = 350;
  EXPECT_EQ(Calc_Vm_Tragfaehigkeit(&s, &r), 0);
  EXPECT_NEAR(r.eindringTiefe, 60, 1e-9);
  EXPECT_NEAR(s.l, 200, 1e-9);
  EXPECT_NEAR(s.lGewinde, 200, 1e-9);

  // A nail whose point reaches only 3·d into member 2: penetration < 4·d.
  VmEingabe n = nagel();
  n.l = 52;
  r = {};
  r.rhok1 = r.rhok2 = 350;
  EXPECT_EQ(Calc_Vm_Tragfaehigkeit(&n, &r), 8);
  EXPECT_EQ(r.schnitte, 0);
  EXPECT_NEAR(r.eindringTiefe, 12, 1e-9);
}

TEST_F(DesignSteps, AluminiumPlateWithoutItsParameterBlock) {
  // A dowel d 12 beside an aluminium plate 10 mm (grade 0) as member 1: EN 1999-1-1 Table 8.5
  // F_b,Rk = k1 · α_b · f_u · d · t, and with Alu_NAD_EC9 null γ_M2 = 1.25 (EN 1999-1-1 6.1.3).
  VmEingabe e = nagel();
  e.typ = 29;
  e.d = 12;
  e.passgenau = 1;
  e.art1 = 16;
  e.guete1 = 0;
  e.t1 = 10;
  e.t2 = 100;
  VmErgebnis r;
  r.rhok1 = r.rhok2 = 350;
  EXPECT_EQ(Calc_Vm_Tragfaehigkeit(&e, &r), 0);
  EXPECT_EQ(r.gammaAlu, 1.25);
  EXPECT_GT(r.FbRkAlu, 0);
  EXPECT_NEAR(r.FbRdAlu, r.FbRkAlu / 1.25, 1e-9);
  EXPECT_NEAR(r.FbRkAlu, r.aluWert1 * r.aluWert2 * r.fAlu * 12 * 10, 1e-9);

  // With the block its γ_M2 holds.
  NadEC9 ec9{};
  Init_NAD_EC9(&ec9);
  ec9.gamma_m2 = 1.4;
  Alu_NAD_EC9 = &ec9;
  r = {};
  r.rhok1 = r.rhok2 = 350;
  Calc_Vm_Tragfaehigkeit(&e, &r);
  Alu_NAD_EC9 = nullptr;
  EXPECT_EQ(r.gammaAlu, 1.4);
}

}  // namespace
