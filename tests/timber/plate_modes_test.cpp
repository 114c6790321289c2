// Failure modes of joints with steel and aluminium plates against EN 1995-1-1 written out
// here: (8.9) thin plate a (√2 − 1)·f·t·d, b √(2·M·f·d); (8.10) thick plate c f·t·d,
// d f·t·d·[√(2 + 4·M/(f·d·t²)) − 1], e 2·√(M·f·d); (8.11) middle plate f, g, h; (8.12) and
// (8.13) two outer plates j/l 0.5·f·t2·d, k √(2·M·f·d), m 2·√(M·f·d) — all without the
// rope-effect terms and without the factor 1.15 (which holds only with the annex block) —
// with (8.32) f_h = 0.082·(1 − 0.01·d)·ρk for bolts and dowels along the grain, (8.15)
// 0.082·ρk·d^-0.3 for nails and M_y = 0.3·f_u·d^2.6 (8.14).
#include <gtest/gtest.h>

#include <cmath>

#include "annex_fixture.h"
#include "timber/failure_modes.h"
#include "timber/fastener_records.h"
#include "timber/plate_modes.h"

namespace {

class PlateModes : public AnnexFixture {};

constexpr double kWurzel2 = 1.4142135623730951;

double my(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double fh_dubel(double rho, double d) { return 0.082 * (1 - 0.01 * d) * rho; }
double fh_nagel(double rho, double d) { return 0.082 * rho * std::pow(d, -0.3); }

struct Teil {
  int modus = 0;
  double wert = 0;
};

Teil kleiner(Teil a, Teil b) { return b.wert < a.wert ? b : a; }

Teil duenn(double f, double t, double d, double M) {
  return kleiner({11, (kWurzel2 - 1) * f * t * d}, {12, std::sqrt(2 * M * f * d)});
}

double modus_d(double f, double t, double d, double M) {
  return f * t * d * (std::sqrt(2 + 4 * M / (f * d * t * t)) - 1);
}

Teil dick(double f, double t, double d, double M) {
  return kleiner(kleiner({13, f * t * d}, {14, modus_d(f, t, d, M)}),
                 {15, 2 * std::sqrt(M * f * d)});
}

// A bolt d 12 (fitted, f_u 400) through a steel plate t1 into softwood t2 60, ρ 350, single
// shear, rule set 2.
VmEingabe bolzen(double t1, double dRechen, int art1 = 12) {
  VmEingabe e;
  e.typ = 30;
  e.d = 12;
  e.dRechen = dRechen;
  e.passgenau = 1;
  e.stahlGuete = -1;
  e.fuk = 400;
  e.schnittigkeit = 1;
  e.norm = 2;
  e.art1 = art1;
  e.t1 = t1;
  e.t2 = 60;
  e.gammaM2 = 1.3;
  e.gammaM3 = 1.1;
  return e;
}

// Another fastener of diameter d and f_u through the plate t1 (compared with d).
VmEingabe mittel(int typ, double d, double fu, double t1, double t2) {
  VmEingabe e = bolzen(t1, d);
  e.typ = typ;
  e.d = d;
  e.fuk = fu;
  e.t2 = t2;
  return e;
}

// A wood screw d 6 (f_u 500) through a 6 mm plate into 80 mm of timber, its threaded part
// 50 mm long and its unthreaded part le mm beyond the plate.
VmEingabe schraube(double le) {
  VmEingabe e = mittel(2, 6, 500, 6, 80);
  e.lGewinde = 50;
  e.l = 6 + 50 + le;
  return e;
}

VmErgebnis ergebnis(double rho2 = 350, double eindring = 1000) {
  VmErgebnis r;
  r.rhok2 = rho2;
  r.eindringTiefe = eindring;
  r.kmod2 = 0.8;
  return r;
}

TEST_F(PlateModes, PlateThicknessDecidesTheModes) {
  const double f = fh_dubel(350, 12);
  const double M = my(400, 12);
  const double fn = fh_nagel(350, 4);
  const double Mn = my(600, 4);
  struct Case {
    const char* what;
    VmEingabe e;
    int fall;
    double x;
  };
  const VmEingabe nagel = mittel(22, 4, 600, 2, 60);
  const Case cases[] = {
      {"steel 3, d_p 12: thin", bolzen(3, 12), 0, 0},
      {"steel 12, d_p 12: thick", bolzen(12, 12), 2, 1},
      {"steel 9, d_p 12: between", bolzen(9, 12), 1, 0.5},
      {"aluminium 8, d_p 6 compared with 8.65", bolzen(8, 6, 16), 1,
       2 * 8 / (6 * 1.4422495703074083) - 1},
      {"special nail 22 through 2 mm steel: thick", nagel, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VmErgebnis r = ergebnis();
    Calc_Versagensmodi_Stahlblech(c.e, &r);
    const bool n = c.e.typ == 22;
    const double ff = n ? fn : f;
    const double MM = n ? Mn : M;
    const double d = c.e.d;
    const Teil a = duenn(ff, 60, d, MM);
    const Teil b = dick(ff, 60, d, MM);
    EXPECT_EQ(r.blechFall, c.fall);
    EXPECT_NEAR(r.FvRk, (1 - c.x) * a.wert + c.x * b.wert, 1e-8);
    EXPECT_EQ(r.FvRd, r.FvRk);
    EXPECT_EQ(r.gammaM, 1.0);
    EXPECT_EQ(r.modusRk, c.fall == 0 ? a.modus : c.fall == 2 ? b.modus : b.modus + 14);
    EXPECT_NEAR(r.fh2k, ff, 1e-12);
    EXPECT_NEAR(r.MyRk, MM, 1e-9);
  }
}

TEST_F(PlateModes, NailPenetrationShorterThanMember2) {
  // Nail d 4 whose point reaches 8 mm into member 2 of 40 mm: the modes take t = 8. A rope
  // effect of 20 N comes off modes 11 and 13 in the characteristic routine only.
  const double f = fh_nagel(350, 4);
  struct Case {
    double t1, fu;
    int modus;
    double wert;  // at t = 8
  };
  const Case cases[] = {
      {1, 600, 11, (kWurzel2 - 1) * f * 8 * 4 - 20},
      {4, 600, 13, f * 8 * 4 - 20},
      {4, 150, 14, modus_d(f, 8, 4, my(150, 4))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modus);
    VmErgebnis r = ergebnis(350, 8);
    r.dFvSeil = 20;
    Calc_Versagensmodi_Stahlblech(mittel(0, 4, c.fu, c.t1, 40), &r);
    EXPECT_EQ(r.modusRk, c.modus);
    EXPECT_NEAR(r.FvRk, c.wert, 1e-9);
  }
  // The design routine: f·kmod2/γM2 and M_y/γM3 at t = 8, no deduction.
  VmErgebnis r = ergebnis(350, 8);
  r.dFvSeil = 20;
  Calc_Versagensmodi_Stahlblech_Rd(mittel(0, 4, 600, 4, 40), &r);
  const double fd = f * 0.8 / 1.3;
  EXPECT_EQ(r.modusRd, 13);
  EXPECT_NEAR(r.FvRd, fd * 8 * 4, 1e-9);
  EXPECT_NEAR(r.fh2d, fd, 1e-12);
  EXPECT_NEAR(r.MyRd, my(600, 4) / 1.1, 1e-9);
  EXPECT_EQ(r.blechFall, 2);
}

TEST_F(PlateModes, RuleSetOneComparesDesignValues) {
  const double f = fh_dubel(350, 12);
  const double M = my(400, 12);
  // Thick plate, t2 100: mode 15 by √(2·M·f·d)·1.2856486930664501 (= 2·√(M·f·d)/1.1).
  VmEingabe e = bolzen(12, 12);
  e.norm = 1;
  e.t2 = 100;
  VmErgebnis r = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &r);
  EXPECT_EQ(r.modusRk, 15);
  EXPECT_NEAR(r.FvRd, 2 * std::sqrt(M * f * 12) / 1.1, 1e-9);
  EXPECT_NEAR(r.FvRk, 2 * std::sqrt(M * f * 12), 1e-9);
  EXPECT_EQ(r.gammaM, 1.1);

  // Between (t1 9, x 0.5), t2 60: the thin part is mode 11 by design value (7532/1.3 below
  // 6820/1.1, though 12 is the smaller value), the thick part mode 14 (/1.2); each part
  // multiplied back by its own factor; γ of mode 28.
  e = bolzen(9, 12);
  e.norm = 1;
  r = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &r);
  const double a11 = (kWurzel2 - 1) * f * 60 * 12;
  const double b14 = modus_d(f, 60, 12, M);
  EXPECT_LT(std::sqrt(2 * M * f * 12), a11);
  EXPECT_EQ(r.modusRk, 28);
  EXPECT_NEAR(r.FvRd, 0.5 * a11 / 1.3 + 0.5 * b14 / 1.2, 1e-9);
  EXPECT_NEAR(r.FvRk, 0.5 * a11 + 0.5 * b14, 1e-9);
  EXPECT_EQ(r.gammaM, 1.2);

  // Timber without density: every mode 0 (code 159). Equal design values: the thick plate
  // takes 14 rather than 13, the thin plate 12 rather than 11.
  for (double t1 : {12.0, 3.0}) {
    e = bolzen(t1, 12);
    e.norm = 1;
    r = ergebnis(0);
    Calc_Versagensmodi_Stahlblech(e, &r);
    EXPECT_EQ(r.modusRk, t1 > 6 ? 14 : 12);
    EXPECT_EQ(r.gammaM, t1 > 6 ? 1.2 : 1.1);
    EXPECT_EQ(r.FvRk, 0);
    EXPECT_EQ(r.hinweis, 159);
  }

  // With the annex block: every mode by the factor for connections, the yield modes × 1.15.
  Use_EC5();
  ec5_.gamma_connections = 1.25;
  e = bolzen(12, 12);
  e.norm = 1;
  e.t2 = 100;
  r = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &r);
  EXPECT_EQ(r.modusRk, 15);
  EXPECT_NEAR(r.FvRd, 2.3 * std::sqrt(M * f * 12) / 1.25, 1e-9);
  EXPECT_NEAR(r.FvRk, 2.3 * std::sqrt(M * f * 12), 1e-9);
  EXPECT_EQ(r.gammaM, 1.25);
}

TEST_F(PlateModes, TwoOuterPlates) {
  const double f = fh_dubel(350, 12);
  const double M = my(400, 12);
  const double k = std::sqrt(2 * M * f * 12);
  const double m = 2 * std::sqrt(M * f * 12);
  struct Case {
    double t1, t2;
    int modus;
    double wert;
  };
  // Thin: k below j; thick: l (t2 60) or m (t2 80); between the halves of both.
  const Case cases[] = {
      {3, 60, 20, k},
      {12, 60, 21, 0.5 * f * 60 * 12},
      {12, 80, 22, m},
      {9, 60, 23, 0.5 * k + 0.5 * 0.5 * f * 60 * 12},
      {9, 80, 24, 0.5 * k + 0.5 * m},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modus);
    VmEingabe e = bolzen(c.t1, 12);
    e.schnittigkeit = 2;
    e.t2 = c.t2;
    VmErgebnis r = ergebnis();
    Calc_Versagensmodi_Stahlblech(e, &r);
    EXPECT_EQ(r.modusRk, c.modus);
    EXPECT_NEAR(r.FvRk, c.wert, 1e-9);
  }
  // Three shear planes: 0 with mode 19 in both routines.
  VmEingabe e = bolzen(12, 12);
  e.schnittigkeit = 3;
  e.norm = 1;
  VmErgebnis r = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &r);
  EXPECT_EQ(r.modusRk, 19);
  EXPECT_EQ(r.FvRk, 0);
  EXPECT_EQ(r.gammaM, 1.3);
  Calc_Versagensmodi_Stahlblech_Rd(e, &r);
  EXPECT_EQ(r.modusRd, 19);
  EXPECT_EQ(r.FvRd, 0);
}

TEST_F(PlateModes, WoodScrewThroughThickPlate) {
  // The wood screw: M_y = 0.15·f_u·d^2.6 and
  // M_2 = 0.3·f_u·d^2.6; mode 15 is a = 2·√(M_2·f·d), b = √2·√((M_2 + M_y)·f·d) while
  // l_e ≤ b/(f·d) (21.7 here), c = l_e·f·d + 2·√(M_y·f·d), whichever is least.
  const double f = fh_nagel(350, 6);
  const double My = 0.15 * 500 * std::pow(6, 2.6);
  const double M2 = 2 * My;
  const double a = 2 * std::sqrt(M2 * f * 6);
  const double b = kWurzel2 * std::sqrt((M2 + My) * f * 6);
  struct Case {
    double le;
    double wert;
  };
  const Case cases[] = {{0, 2 * std::sqrt(My * f * 6)}, {10, b}, {30, a}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.le);
    VmErgebnis r = ergebnis();
    Calc_Versagensmodi_Stahlblech(schraube(c.le), &r);
    EXPECT_EQ(r.modusRk, 15);
    EXPECT_NEAR(r.FvRk, c.wert, 1e-9);
    EXPECT_NEAR(r.MyRk, My, 1e-9);
  }
  // The design routine with f_u 400 and √2 in place of 2 in c.
  VmErgebnis r = ergebnis();
  Calc_Versagensmodi_Stahlblech_Rd(schraube(0), &r);
  const double Myd = 0.15 * 400 * std::pow(6, 2.6) / 1.1;
  const double fd = f * 0.8 / 1.3;
  EXPECT_EQ(r.modusRd, 15);
  EXPECT_NEAR(r.MyRd, Myd, 1e-9);
  EXPECT_NEAR(r.FvRd, kWurzel2 * std::sqrt(Myd * fd * 6), 1e-9);
}

TEST_F(PlateModes, FastenerData) {
  // A dowel takes f_u of its steel grade (S355, 490 N/mm²), a bolt only with a grade given.
  struct Case {
    int typ, guete;
    double fu;
  };
  for (const Case& c : {Case{29, 4, 490}, Case{30, 4, 490}, Case{30, -1, 400}}) {
    SCOPED_TRACE(c.typ * 100 + c.guete);
    VmEingabe e = bolzen(12, 12);
    e.typ = c.typ;
    e.stahlGuete = c.guete;
    VmErgebnis r = ergebnis();
    Calc_Versagensmodi_Stahlblech(e, &r);
    EXPECT_EQ(r.fukVerwendet, c.fu);
    EXPECT_NEAR(r.MyRk, my(c.fu, 12), 1e-9);
  }
  // A bolt in a hole not fitted bears as d 13; a disc dowel computes as its bolt of dBolzen.
  VmEingabe e = bolzen(12, 12);
  e.passgenau = 0;
  VmErgebnis bolt = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &bolt);
  EXPECT_NEAR(bolt.fh2k, fh_dubel(350, 13), 1e-12);
  EXPECT_NEAR(bolt.FvRk, dick(fh_dubel(350, 13), 60, 12, my(400, 12)).wert, 1e-9);
  e.typ = 26;
  e.d = 65;
  e.dBolzen = 12;
  VmErgebnis scheibe = ergebnis();
  Calc_Versagensmodi_Stahlblech(e, &scheibe);
  EXPECT_EQ(scheibe.FvRk, bolt.FvRk);
  EXPECT_EQ(scheibe.modusRk, bolt.modusRk);
}

TEST_F(PlateModes, MiddlePlate) {
  // Dowel d 12 (f_u 400) through a steel plate between two softwood members, ρ 350:
  // (8.11) f f·t1·d, g f·t1·d·[√(2 + 4·M/(f·d·t1²)) − 1], h 2·√(M·f·d).
  const double f = fh_dubel(350, 12);
  const double M = my(400, 12);
  VmMittel m;
  m.typ = 29;
  m.d = 12;
  m.passgenau = 1;
  VmGlied g;
  g.rho = 350;
  struct Case {
    double t1;
    int modus;
    double wert;
  };
  const Case cases[] = {{20, 16, f * 20 * 12},
                        {40, 17, modus_d(f, 40, 12, M)},
                        {100, 18, 2 * std::sqrt(M * f * 12)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modus);
    g.t = c.t1;
    VmErgebnis r;
    Calc_Versagensmodi_Stahlblech_innen(2, m, 0, g, 400, &r);
    EXPECT_EQ(r.modusRk, c.modus);
    EXPECT_NEAR(r.FvRk, c.wert, 1e-9);
    EXPECT_EQ(r.FvRd, r.FvRk);
    EXPECT_NEAR(r.fh1k, f, 1e-12);
    // Rule set 1: the same mode by its design value here, with its factor.
    Calc_Versagensmodi_Stahlblech_innen(1, m, 0, g, 400, &r);
    EXPECT_EQ(r.modusRk, c.modus);
    EXPECT_EQ(r.gammaM, Get_GammaM_Versagensmodus(c.modus, 1));
    EXPECT_NEAR(r.FvRd, c.wert / r.gammaM, 1e-9);
  }

  // A wood screw d 6 in the design routine: M_y,d = 0.15·400·d^2.6/γM3, so that mode 18
  // carries (a yield moment of 0 would make it 0 and the joint worthless).
  m.typ = 2;
  m.d = 6;
  g.t = 40;
  const VmBemessungsbeiwerte b{1.3, 1.0, 1.1, 0.8, 0.5};
  VmErgebnis r;
  Calc_Versagensmodi_Stahlblech_innen_Rd(b, m, 0, g, 500, &r);
  const double fd = fh_nagel(350, 6) * 0.8 / 1.3;
  const double Md = 0.15 * 400 * std::pow(6, 2.6) / 1.1;
  EXPECT_NEAR(r.MyRd, Md, 1e-9);
  EXPECT_NEAR(r.fh1d, fd, 1e-12);
  EXPECT_EQ(r.modusRd, 18);
  EXPECT_NEAR(r.FvRd, 2 * std::sqrt(Md * fd * 6), 1e-9);
  EXPECT_EQ(r.fukVerwendet, 500);
}

}  // namespace
