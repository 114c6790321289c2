// Lateral capacity by the simplified method of DIN 1052:2008, against the formulas worked out
// by hand: R_k = √(2·M_y·f_h,1·d) for nails (M_y = 0.3·f_u·d^2.6), × √(2β/(1+β)) between
// members of different embedding strength, × k for thin members and short points, and the
// embedding strengths f_h = 0.082·ρk·d^-0.3 (nails in softwood), 7·d^-0.7·t^0.9 (Fermacell),
// 0.082·(1 - 0.01·d)·ρk (dowels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "annex_fixture.h"
#include "timber/fastener_records.h"
#include "timber/lateral_simple.h"
#include "timber/message_lists.h"

namespace {

class LateralSimple : public AnnexFixture {};

VmMittel mittel(double d, int typ = 0) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  return m;
}

VmGlied glied(double t, double rho, int art = 0, int guete = 0) {
  VmGlied g;
  g.t = t;
  g.rho = rho;
  g.art = art;
  g.guete = guete;
  return g;
}

double my(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double fh_nagel(double rho, double d) { return 0.082 * rho * std::pow(d, -0.3); }

TEST_F(LateralSimple, NailsAndStaples) {
  // Fermacell 10 mm, nail d 3 ending 50 mm deep in spruce: t_min = 7·d = 21, r1 = 10/21; the
  // thin-board factor 10/21 again, then 2.5/3 (t1 ≤ 12.5, d > 2.5).
  VmErgebnis r;
  const double R = Calc_Nagel_Fermacell(mittel(3), 60, 600, glied(10, 1000, 9), glied(100, 350), &r);
  const double k = (10.0 / 21) * (10.0 / 21) * (2.5 / 3);
  EXPECT_NEAR(r.kEindring, k, 1e-12);
  const double fh1 = 7 * std::pow(3, -0.7) * std::pow(10, 0.9);
  EXPECT_NEAR(r.fh1k, fh1, 1e-9);
  EXPECT_NEAR(R, 0.7 * k * std::sqrt(2 * my(600, 3) * fh1 * 3), 1e-9);

  // Gypsum board side member on softwood: A = 1.1 with f_h,1; Kerto-S: no factor, 0.
  const VmGlied fichte = glied(100, 350);
  r = {};
  const double Rg = Calc_Nagel_Platte(1, mittel(3), 200, 600, glied(12.5, 0, 5), fichte, nullptr,
                                      nullptr, &r);
  EXPECT_EQ(r.faktorA, 1.1);
  EXPECT_NEAR(Rg, r.kEindring * 1.1 * std::sqrt(2 * my(600, 3) * r.fh1k * 3), 1e-9);
  EXPECT_GT(Rg, 0);
  EXPECT_EQ(Calc_Nagel_Platte(1, mittel(3), 200, 600, glied(30, 480, 10), fichte, nullptr, nullptr,
                              &r),
            0);

  // Staple d 1.5 through two softwood members (class 4): 2 · √(2·M_y·f_h,1·d).
  r = {};
  const double Rk = Calc_Klammer(1, mittel(1.5), 100, 800, glied(24, 350), glied(24, 350), nullptr,
                                 nullptr, &r);
  EXPECT_NEAR(Rk, 2 * std::sqrt(2 * my(800, 1.5) * fh_nagel(350, 1.5) * 1.5), 1e-9);

  struct Case {
    const char* what;
    double l, t1;
    int fehler84;
  };
  // Nail d 4 between softwood members: a point only 3·d = 12 deep in member 2 carries nothing,
  // and a nail that does not reach member 2 carries nothing with fault 84.
  for (const Case& c : {Case{"point 3·d deep", 36, 24, 0}, Case{"ends in member 1", 24, 24, 1}}) {
    SCOPED_TRACE(c.what);
    Clear_Vm_Codelisten();
    EXPECT_EQ(Calc_Nagel_Holz(1, mittel(4), c.l, 600, glied(c.t1, 350), glied(60, 350), nullptr,
                              nullptr, &r),
              0);
    const std::vector<int> f(Vm_Fehlerliste.codes, Vm_Fehlerliste.codes + Vm_Fehlerliste.anzahl);
    EXPECT_EQ(std::count(f.begin(), f.end(), 84), c.fehler84);
  }

  // Full thicknesses between spruce and larch-like density 450: √(2β/(1+β)) with
  // β = f_h,2 / f_h,1, and k = 1.
  r = {};
  const double Rh = Calc_Nagel_Holz(1, mittel(4), 200, 600, glied(60, 350), glied(60, 450, 17),
                                    nullptr, nullptr, &r);
  const double b = 450.0 / 350.0;
  EXPECT_NEAR(r.beta, b, 1e-12);
  EXPECT_NEAR(Rh, std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my(600, 4) * fh_nagel(350, 4) * 4), 1e-9);
  EXPECT_EQ(r.FvRk, Rh);

  EXPECT_EQ(Get_Wert_Gipskarton(1.1, 5), 950);
  EXPECT_EQ(Get_Wert_Gipskarton(1.5, 5), 680);
  EXPECT_EQ(Get_Wert_Gipskarton(2, 5), 0);
  EXPECT_EQ(Get_Wert_Gipskarton(2, 0), 800);
}

TEST_F(LateralSimple, ScrewsAndBolts) {
  // Wood screw d 6, f_u 400: the capacity's M_y = 0.15 · 400 · d^2.6 (= the 60·d^2.6 of the side
  // member's requirement); through both members (class 4) k = 1 and β = 1.
  VmErgebnis r;
  const double Rs = Calc_Holzschraube(1, mittel(6, 2), 200, 400, glied(60, 350), glied(60, 350),
                                      nullptr, nullptr, &r);
  const double My = 60 * std::pow(6, 2.6);
  EXPECT_NEAR(r.MyRk, My, 1e-9);
  EXPECT_EQ(r.kEindring, 1);
  EXPECT_NEAR(Rs, std::sqrt(2 * My * r.fh1k * 6), 1e-9);

  // Approved screw 12, d 6, first yield-moment rule, DIN rules: 7900 Nmm; f_u,k 400 whatever
  // the input holds.
  r = {};
  Calc_Zulassungsschraube(1, mittel(6, 12), 120, 90, 0, glied(40, 350), glied(100, 350), nullptr,
                          nullptr, &r);
  EXPECT_EQ(r.MyRk, 7900);
  EXPECT_EQ(r.fukVerwendet, 400);
  EXPECT_GT(r.FvRk, 0);

  // Bolt M16 with its thread in the shear plane: X = 14.8^2.6; not fitted, the embedding of the
  // 17 mm hole (force along the grain).
  VmMittel bolzen = mittel(16, 30);
  bolzen.gewinde = 1;
  r = {};
  Calc_Bolzen_Vereinfacht(1, bolzen, 0, 400, glied(200, 380), glied(200, 380), nullptr, nullptr, &r);
  EXPECT_NEAR(r.MyRk, 0.3 * 400 * 1103.2665729832754, 1e-6);
  EXPECT_NEAR(r.fh1k, 0.082 * (1 - 0.01 * 17) * 380, 1e-9);
  EXPECT_EQ(r.kEindring, 1);
  const double t1req = r.tMin1;
  EXPECT_GT(t1req, 0);

  // Half the side member's requirement: k = 0.5; and tMin1 keeps the larger requirement of
  // the calls on the record (a thinner bolt needs less).
  const double R2 = Calc_Bolzen_Vereinfacht(1, bolzen, 0, 400, glied(t1req / 2, 380),
                                            glied(200, 380), nullptr, nullptr, &r);
  EXPECT_NEAR(r.kEindring, 0.5, 1e-9);
  EXPECT_NEAR(R2, 0.5 * std::sqrt(2 * r.fh1k * r.MyRk * 16), 1e-9);
  Calc_Bolzen_Vereinfacht(1, mittel(8, 30), 0, 400, glied(200, 380), glied(200, 380), nullptr,
                          nullptr, &r);
  EXPECT_EQ(r.tMin1, t1req);
  EXPECT_EQ(Calc_Bolzen_Vereinfacht(1, bolzen, 0, 400, glied(200, 380), glied(200, 380), nullptr,
                                    nullptr, nullptr),
            0);
}

}  // namespace
