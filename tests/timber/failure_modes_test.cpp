// Failure modes between timber members against EN 1995-1-1 (8.6) and (8.7) written out here
// in the standard's own form (without the rope-effect terms, and without the factors 1.05
// and 1.15 unless the annex block is set), with the embedding strengths of (8.15)
// 0.082·ρk·d^-0.3 (nails) and (8.32) 0.082·(1 − 0.01·d)·ρk (dowels, force along the grain)
// and M_y = 0.3·f_u·d^2.6 (8.14).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "annex_fixture.h"
#include "timber/diameter_values.h"
#include "timber/failure_modes.h"
#include "timber/fastener_records.h"

namespace {

class FailureModes : public AnnexFixture {};

VmMittel mittel(int typ, double d, int passgenau = 1, int gewinde = 0) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  m.passgenau = passgenau;
  m.gewinde = gewinde;
  return m;
}

VmGlied glied(double t, double rho, int art = 0) {
  VmGlied g;
  g.t = t;
  g.rho = rho;
  g.art = art;
  return g;
}

double my(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double fh_nagel(double rho, double d) { return 0.082 * rho * std::pow(d, -0.3); }
double fh_dubel(double rho, double d) { return 0.082 * (1 - 0.01 * d) * rho; }

// EN 1995-1-1 (8.6) (a) to (f), single shear.
std::array<double, 6> johansen(double f1, double f2, double t1, double t2, double d, double M) {
  const double b = f2 / f1;
  const double r = t2 / t1;
  return {f1 * t1 * d,
          f2 * t2 * d,
          f1 * t1 * d / (1 + b) *
              (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r)),
          f1 * t1 * d / (2 + b) *
              (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b),
          f1 * t2 * d / (1 + 2 * b) *
              (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * M / (f1 * d * t2 * t2)) - b),
          std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d)};
}

// The governing mode (1-based) of the values: the smallest.
template <std::size_t N>
int kleinster(const std::array<double, N>& w) {
  std::size_t k = 0;
  for (std::size_t i = 1; i < N; ++i)
    if (w[i] < w[k]) k = i;
  return static_cast<int>(k) + 1;
}

// EN 1995-1-1 (8.7) (g) to (k), double shear, as modes 7 to 10.
std::array<double, 4> johansen2(double f1, double f2, double t1, double t2, double d, double M) {
  const auto e = johansen(f1, f2, t1, t2, d, M);
  return {f1 * t1 * d, 0.5 * f2 * t2 * d, e[3], e[5]};
}

TEST_F(FailureModes, NailBetweenEqualSoftwoodMembers) {
  // Nail d 4, f_u 600, ρ 350 on both sides, 40/40, rule set 2: β = 1 and mode 6 reads
  // √(2·M_y·f_h·d).
  const double M = my(600, 4);
  const double fh = fh_nagel(350, 4);
  EXPECT_NEAR(M, 6616.50, 0.005);
  EXPECT_NEAR(fh, 18.9349, 0.00005);
  const auto e = johansen(fh, fh, 40, 40, 4, M);
  const double listed[6] = {3029.59, 3029.59, 1254.90, 1169.01, 1169.01, 1001.13};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], listed[i], 0.005) << "mode " << i + 1;

  VmErgebnis r;
  Calc_Versagensmodi_Holz(2, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350), 600,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 6);
  EXPECT_NEAR(r.FvRk, std::sqrt(2 * M * fh * 4), 1e-9);
  EXPECT_NEAR(r.FvRk, 1001.13, 0.005);
  EXPECT_EQ(r.gammaM, 1.0);
  EXPECT_NEAR(r.MyRk, M, 1e-9);
  EXPECT_NEAR(r.fh1k, fh, 1e-12);
  EXPECT_EQ(r.beta, 1.0);
  EXPECT_EQ(r.kEindring, 1.0);
  EXPECT_EQ(r.fukVerwendet, 600);

  // The rope-effect addition comes off modes 1 and 2 only: with 1929.59 both read 1100, less
  // than mode 6 by design value (1100/1.3 < 1001.13/1.1) under rule set 1 but not by value.
  // Equal modes 1 and 2: mode 1.
  r = {};
  r.dFvSeil = 1929.590163134565;
  Calc_Versagensmodi_Holz(1, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350), 600,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 1);
  EXPECT_NEAR(r.FvRk, 1100, 1e-6);
  EXPECT_EQ(r.gammaM, 1.3);
  Calc_Versagensmodi_Holz(2, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350), 600,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 6);

  // With the annex block the hinge modes carry 1.05 and 1.15: (f) 1151.30 governs before
  // (d)/(e) 1227.46 and (c) 1254.90; every mode by the one factor for connections.
  Use_EC5();
  ec5_.gamma_connections = 1.25;
  r = {};
  Calc_Versagensmodi_Holz(1, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350), 600,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 6);
  EXPECT_NEAR(r.FvRk, 1151.30, 0.005);
  EXPECT_EQ(r.gammaM, 1.25);

  // Dowel d 12 (ρ 350 / 450, t 25 / 80), rule set 2: mode 4 × 1.05 stays below mode 6 × 1.15.
  r = {};
  Calc_Versagensmodi_Holz(2, 1, mittel(29, 12), 0, 90, 0, glied(25, 350), glied(80, 450), 360,
                          nullptr, nullptr, &r);
  const auto e4 = johansen(fh_dubel(350, 12), fh_dubel(450, 12), 25, 80, 12, my(360, 12));
  EXPECT_EQ(r.modusRk, 4);
  EXPECT_NEAR(r.FvRk, 1.05 * e4[3], 1e-9);
  EXPECT_LT(1.05 * e4[3], 1.15 * e4[5]);
}

TEST_F(FailureModes, EachModeGovernsItsJoint) {
  // Dowel d 12, f_u 360, ρ 350 (member 1) and 450 (member 2), rule set 2; a rope-effect
  // addition of 100 N comes off the embedding modes 1, 2, 7 and 8.
  const double M = my(360, 12);
  const double f1 = fh_dubel(350, 12);
  const double f2 = fh_dubel(450, 12);
  struct Case {
    int n;
    double t1, t2;
    int modus;
  };
  const Case cases[] = {{1, 15, 80, 1}, {1, 80, 5, 2},     {1, 12, 12, 3},   {1, 25, 80, 4},
                        {1, 80, 20, 5}, {1, 60, 60, 6},    {2, 15, 160, 7},  {2, 80, 10, 8},
                        {2, 25, 160, 9}, {2, 60, 120, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modus);
    VmErgebnis r;
    r.dFvSeil = 100;
    Calc_Versagensmodi_Holz(2, c.n, mittel(29, 12), 0, 90, 0, glied(c.t1, 350), glied(c.t2, 450),
                            360, nullptr, nullptr, &r);
    const double w = c.n == 1 ? johansen(f1, f2, c.t1, c.t2, 12, M)[c.modus - 1]
                              : johansen2(f1, f2, c.t1, c.t2, 12, M)[c.modus - 7];
    const bool einbettung = c.modus <= 2 || c.modus == 7 || c.modus == 8;
    const double soll = einbettung ? w - 100 : w;
    EXPECT_EQ(r.modusRk, c.modus);
    EXPECT_NEAR(r.FvRk, soll, 1e-8);
    EXPECT_NEAR(r.beta, 450.0 / 350, 1e-12);
  }
}

TEST_F(FailureModes, ShearPlanesAfterThePenetrationCheck) {
  const double M = my(800, 12);
  const double f = fh_dubel(350, 12);
  // Two shear planes, t2 = 2·t1, modes 9 and 10 far above: modes 7 and 8 are equal and 7
  // governs.
  VmErgebnis r;
  Calc_Versagensmodi_Holz(1, 2, mittel(29, 12), 0, 90, 0, glied(20, 350), glied(40, 350), 800,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 7);
  EXPECT_NEAR(r.FvRk, f * 20 * 12, 1e-9);
  EXPECT_EQ(r.gammaM, 1.3);
  EXPECT_GT(johansen2(f, f, 20, 40, 12, M)[2], f * 20 * 12);

  // A nail of two shear planes whose point ends 30 mm into member 2 carries in single shear
  // with that penetration.
  const double fn = fh_nagel(350, 4);
  const double Mn = my(600, 4);
  Calc_Versagensmodi_Holz(2, 2, mittel(0, 4), 60, 90, 0, glied(30, 350), glied(40, 350), 600,
                          nullptr, nullptr, &r);
  const auto e = johansen(fn, fn, 30, 30, 4, Mn);
  EXPECT_EQ(r.modusRk, kleinster(e));
  EXPECT_NEAR(r.FvRk, e[kleinster(e) - 1], 1e-9);

  // Three shear planes: 0 with mode 7 in both routines.
  r.dFvSeil = 50;
  Calc_Versagensmodi_Holz(2, 3, mittel(29, 12), 0, 90, 0, glied(20, 350), glied(40, 350), 800,
                          nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRk, 7);
  EXPECT_EQ(r.FvRk, 0);
  VmBemessungsbeiwerte b{1.3, 1.3, 1.1, 0.8, 0.8};
  r.FvRd = 1;
  Calc_Versagensmodi_Holz_Rd(b, 3, mittel(29, 12), 0, 90, 0, glied(20, 350), glied(40, 350), 800,
                             nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRd, 7);
  EXPECT_EQ(r.FvRd, 0);
}

TEST_F(FailureModes, RuleSetOneComparesDesignValues) {
  // User embedding strengths of 10 N/mm² on both sides, dowel d 10, t1 15, t2 100 and
  // M_y 14175: mode 1 f·t1·d = 1500, mode 4 1500/3·(√(4 + 12·14175/22500) − 1) = 1200, the
  // other design values above 1000. 1200/1.2 = 1000 < 1500/1.3: mode 4.
  Lochleibungsformel u;
  u.c = 10;
  u.aktiv = 1;
  const double fu = 14175 / (0.3 * std::pow(10, 2.6));
  VmErgebnis r;
  Calc_Versagensmodi_Holz(1, 1, mittel(29, 10), 0, 90, 0, glied(15, 0, -999), glied(100, 0, -999),
                          fu, &u, &u, &r);
  EXPECT_EQ(r.modusRk, 4);
  EXPECT_NEAR(r.FvRk, 1200, 1e-9);
  EXPECT_EQ(r.gammaM, 1.2);
  EXPECT_EQ(r.hinweis, 0);

  // An embedding strength of 0 (code 159): every mode 0, the lowest number governs.
  Lochleibungsformel null = u;
  null.c = 0;
  Calc_Versagensmodi_Holz(1, 1, mittel(29, 10), 0, 90, 0, glied(15, 0, -999), glied(100, 0, -999),
                          fu, &null, &null, &r);
  EXPECT_EQ(r.modusRk, 1);
  EXPECT_EQ(r.FvRk, 0);
  EXPECT_EQ(r.hinweis, 159);
}

TEST_F(FailureModes, GammaByMode) {
  struct Case {
    int modus, norm;
    double gamma;
  };
  // 1.3 embedding only, 1.2 one plastic hinge, 1.1 two; rule set 2 without factors.
  const Case cases[] = {{1, 1, 1.3},  {3, 1, 1.3},  {5, 1, 1.2},  {6, 1, 1.1}, {9, 1, 1.2},
                        {10, 1, 1.1}, {11, 1, 1.3}, {12, 1, 1.1}, {17, 1, 1.2}, {22, 1, 1.1},
                        {28, 1, 1.2}, {29, 1, 1.1}, {30, 1, -1.0}, {17, 2, 1.0}, {30, 2, 1.0}};
  for (const Case& c : cases)
    EXPECT_EQ(Get_GammaM_Versagensmodus(c.modus, c.norm), c.gamma) << c.modus << "/" << c.norm;
  Use_EC5();
  ec5_.gamma_connections = 1.25;
  EXPECT_EQ(Get_GammaM_Versagensmodus(6, 1), 1.25);
  EXPECT_EQ(Get_GammaM_Versagensmodus(6, 2), 1.0);
}

TEST_F(FailureModes, FastenerRules) {
  // Bolt d 12 in a hole not fitted: the embedding strength of d 13, the modes with d 12.
  VmErgebnis r;
  Calc_Versagensmodi_Holz(2, 1, mittel(30, 12, 0), 0, 90, 0, glied(15, 350), glied(80, 350), 360,
                          nullptr, nullptr, &r);
  const double f13 = fh_dubel(350, 13);
  EXPECT_NEAR(r.fh1k, f13, 1e-12);
  const auto e = johansen(f13, f13, 15, 80, 12, my(360, 12));
  EXPECT_EQ(r.modusRk, kleinster(e));
  EXPECT_NEAR(r.FvRk, e[kleinster(e) - 1], 1e-9);
  Calc_Versagensmodi_Holz(2, 1, mittel(30, 12, 1), 0, 90, 0, glied(15, 350), glied(80, 350), 360,
                          nullptr, nullptr, &r);
  EXPECT_NEAR(r.fh1k, fh_dubel(350, 12), 1e-12);

  // Yield moments by type: wood screws 0.15·f_u·d^2.6 (design routine 60·d^2.6), a bolt with
  // its thread in the shear plane at the thread diameter, the connector screw 3500 / 5000, a
  // SPAX screw by its second rule without the annex block 0, so that mode 6 gives 0.
  struct Case {
    VmMittel m;
    int variante;
    double rk, rd;
  };
  const Case cases[] = {
      {mittel(0, 4), 0, my(600, 4), my(600, 4) / 1.1},
      {mittel(2, 6), 0, 0.15 * 600 * std::pow(6, 2.6), 60 * std::pow(6, 2.6) / 1.1},
      {mittel(30, 12, 1, 1), 0, my(600, Get_Gewinde_Durchmesser(12)),
       my(600, Get_Gewinde_Durchmesser(12)) / 1.1},
      {mittel(46, 4), 0, 3500, 3500 / 1.1},
      {mittel(46, 5), 0, 5000, 5000 / 1.1},
      {mittel(11, 6), 1, 0, 0},
  };
  const VmBemessungsbeiwerte b{1.3, 1.3, 1.1, 0.8, 0.8};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m.typ);
    r = {};
    Calc_Versagensmodi_Holz(2, 1, c.m, 100, 90, c.variante, glied(40, 350), glied(60, 350), 600,
                            nullptr, nullptr, &r);
    EXPECT_NEAR(r.MyRk, c.rk, 1e-9);
    Calc_Versagensmodi_Holz_Rd(b, 1, c.m, 100, 90, c.variante, glied(40, 350), glied(60, 350), 600,
                               nullptr, nullptr, &r);
    EXPECT_NEAR(r.MyRd, c.rd, 1e-9);
  }
  EXPECT_EQ(r.modusRk, 6);
  EXPECT_EQ(r.FvRk, 0);
}

TEST_F(FailureModes, StaplesThroughFermacell) {
  // A staple leg of d > 1.5 through a Fermacell side member carries as the nail of the same
  // wire times 1.5/d, in both routines.
  const VmBemessungsbeiwerte b{1.3, 1.3, 1.1, 0.9, 0.9};
  for (double d : {1.8, 1.5}) {
    SCOPED_TRACE(d);
    VmErgebnis klammer;
    VmErgebnis nagel;
    for (VmErgebnis* r : {&klammer, &nagel}) {
      const int typ = r == &klammer ? 1 : 0;
      Calc_Versagensmodi_Holz(2, 1, mittel(typ, d), 60, 90, 0, glied(12.5, 1000, 9),
                              glied(60, 350), 800, nullptr, nullptr, r);
      Calc_Versagensmodi_Holz_Rd(b, 1, mittel(typ, d), 60, 90, 0, glied(12.5, 1000, 9),
                                 glied(60, 350), 800, nullptr, nullptr, r);
    }
    const double k = d > 1.5 ? 1.5 / d : 1;
    EXPECT_GT(nagel.FvRk, 0);
    EXPECT_NEAR(klammer.FvRk, nagel.FvRk * k, 1e-9);
    EXPECT_NEAR(klammer.FvRd, nagel.FvRd * k, 1e-9);
  }
}

TEST_F(FailureModes, DesignRoutineTakesDesignValues) {
  // The nail d 4 between 40/40 softwood members: f_h·kmod/γM1, M_y/γM3, no rope-effect
  // deduction; mode 6 √(2·M_y,d·f_h,d·d) with β = 1.
  const VmBemessungsbeiwerte b{1.3, 1.3, 1.1, 0.8, 0.8};
  const double fd = fh_nagel(350, 4) * 0.8 / 1.3;
  const double Md = my(600, 4) / 1.1;
  VmErgebnis r;
  r.dFvSeil = 2500;
  Calc_Versagensmodi_Holz_Rd(b, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350), 600,
                             nullptr, nullptr, &r);
  EXPECT_EQ(r.modusRd, 6);
  EXPECT_NEAR(r.FvRd, std::sqrt(2 * Md * fd * 4), 1e-9);
  EXPECT_NEAR(r.fh1d, fd, 1e-12);
  EXPECT_NEAR(r.fh2d, fd, 1e-12);
  EXPECT_NEAR(r.MyRd, Md, 1e-9);
  EXPECT_NEAR(r.beta, 1, 1e-12);

  // kmod1 0: no design embedding strength, FvRd 0 and the mode left alone; no record at all.
  VmBemessungsbeiwerte ohne = b;
  ohne.kmod1 = 0;
  r.FvRd = 1;
  r.modusRd = 42;
  Calc_Versagensmodi_Holz_Rd(ohne, 1, mittel(0, 4), 90, 90, 0, glied(40, 350), glied(40, 350),
                             600, nullptr, nullptr, &r);
  EXPECT_EQ(r.FvRd, 0);
  EXPECT_EQ(r.modusRd, 42);
  EXPECT_EQ(Calc_Versagensmodi_Holz_Rd(b, 1, mittel(0, 4), 90, 90, 0, glied(40, 350),
                                       glied(40, 350), 600, nullptr, nullptr, nullptr),
            0);
}

}  // namespace
