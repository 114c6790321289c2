// Member design factors, stability, splitting, effective numbers and the formula routines of
// the timber library. Independent sources named per case: EN 1995-1-2 (4.2) and table 4.1
// for charring, EN 1995-1-1 (8.18) splitting, (8.71) the effective number of connectors,
// (6.25)-(6.28) buckling.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_fixture.h"
#include "timber/formula_routines.h"
#include "timber/member_factors.h"
#include "timber/member_stability.h"

namespace {

class MemberFormulas : public AnnexFixture {};

TEST_F(MemberFormulas, FactorsAndFireDesign) {
  struct Kc90 {
    int category;
    double l1, h, k;
  };
  for (const Kc90& c : {Kc90{0, 400, 200, 1.25}, Kc90{0, 399, 200, 1}, Kc90{3, 400, 200, 1.5},
                        Kc90{19, 400, 100, 1}, Kc90{19, 400, 79, 1.25}, Kc90{4, 900, 1, 1}}) {
    EXPECT_EQ(Get_kc90(c.category, c.l1, c.h), c.k) << c.category << " " << c.l1 << " " << c.h;
  }
  for (const auto& [category, k] : {std::pair{-10, 1.0}, {0, 1.25}, {5, 1.15}, {16, 1.0},
                                    {18, 1.1}, {20, 1.0}}) {
    EXPECT_EQ(Get_k_fi(category), k) << category;
  }
  EXPECT_EQ(Get_Kategorie_Klasse(2, 0.5), 6);
  EXPECT_EQ(Get_Kategorie_Klasse(2, 1.0), 7);
  EXPECT_EQ(Get_Kategorie_Klasse(5, 0), 2);
  EXPECT_EQ(Get_Kategorie_Klasse(12, 0), -1);

  // EN 1995-1-2 (4.2) with d0 = 7 mm and k0 of table 4.1 (t/20 below 20 minutes).
  EXPECT_NEAR(Calc_Abbrandtiefe_ef(0.8, 30, 0, 0, 1, 1), 31, 1e-12);
  EXPECT_NEAR(Calc_Abbrandtiefe_ef(0.8, 10, 0, 0, 1, 1), 8 + 3.5, 1e-12);
  EXPECT_NEAR(Calc_Abbrandtiefe_ef(0.8, 60, 30, 40, 2, 1), 7 + 25, 1e-12);
  // Residual section 100 × 200 charred 20 mm on four sides: p = 2·(60 + 160), A = 60·160.
  EXPECT_NEAR(Calc_Restflaeche_Faktor(0, 20, 100, 200), 1 - 440.0 / (225 * 9600), 1e-12);
  EXPECT_EQ(Calc_Restflaeche_Faktor(0, 60, 100, 200), 0.001);

  // Crack factor: DIN rules 1; the German annex's 2.0/f_v,k; the block's own values.
  EXPECT_EQ(Get_kcr(0, 4), 1);
  ec5_.crack_rule = 2;
  Use_EC5();
  EXPECT_NEAR(Get_kcr(0, 4), 0.5, 1e-12);
  EXPECT_NEAR(Get_kcr(2, 5), 0.5, 1e-12);
  EXPECT_EQ(Get_kcr(1, 0), 0.67);
  ec5_.crack_rule = 1;
  EXPECT_EQ(Get_kcr(0, 4), ec5_.kcr_solid);
  EXPECT_EQ(Get_kcr(6, 4), ec5_.kcr_other);
}

TEST_F(MemberFormulas, StabilitySplittingAndEffectiveNumbers) {
  // EN 1995-1-1 (8.18): max(7d, (13d - 30)·ρk/400) = max(21.7, 9.01).
  EXPECT_NEAR(Calc_tMin_Spalten_818(3.1, 350), 21.7, 1e-12);
  EXPECT_NEAR(Calc_tMin_Spalten_819(6, 500), (78 - 30) * 500 / 200.0, 1e-12);
  // (6.27)/(6.25): k and kc for β_c 0.2, λ_rel 1.7682 (C24, 100 × 100, l_ef 3000).
  const double k = Calc_k_Knick(0.2, 1.7682);
  EXPECT_NEAR(Calc_kc(k, 1.7682), 0.28281, 5e-5);
  EXPECT_EQ(Calc_kc(Calc_k_Knick(0.2, 0.1), 0.1), 1);
  EXPECT_EQ(Calc_Lambda_rel_m(24, 0), 0);

  EXPECT_EQ(Calc_nef_Nagel(4, 0, 1, 10, 0), 1);
  // Nails d 4 at a1 = 40 (10·d): k_ef 0.85, n^0.85 along the grain.
  EXPECT_NEAR(Calc_nef_Nagel(4, 0, 5, 40, 0), std::pow(5, 0.85), 1e-12);
  // Bolts at 270° are across the grain: n.
  EXPECT_NEAR(Calc_nef_Stabduebel(12, 4, 60, 270), 4, 1e-12);
  EXPECT_NEAR(Calc_nef_Stabduebel(12, 4, 60, 180),
              std::pow(4, 0.9) * std::pow(60 / 120.0, 0.25), 1e-12);
  // EN 1995-1-1 (8.71): 2 + (1 - n/20)·(n - 2), 10 above 20.
  struct Row {
    int n;
    double nef;
  };
  for (const Row& r : {Row{1, 1}, Row{10, 6}, Row{20, 2}, Row{21, 10}, Row{30, 10}}) {
    Holz_NAD_EC5 = nullptr;
    EXPECT_NEAR(Calc_nef_Duebel(r.n, 0), r.nef, 1e-12) << r.n;
    Use_EC5();
    EXPECT_NEAR(Calc_nef_Duebel(r.n, 0), r.nef, 1e-12) << r.n;
  }
  Holz_NAD_EC5 = nullptr;
  EXPECT_EQ(Calc_nef(25, 65, 0, 30, 0, 90), 10);  // without the block at most 10
  EXPECT_EQ(Calc_nef(31, 65, 0, 3, 0, 0), Calc_nef_Duebel(3, 0));
  EXPECT_EQ(Calc_nef(30, 12, 0, 4, 60, 90), 4);

  EXPECT_NEAR(Get_Lochdurchmesser(16), 18, 1e-12);
  EXPECT_NEAR(Get_Lochdurchmesser(15.9), 16.9, 1e-12);
  EXPECT_NEAR(Get_Lochdurchmesser(27), 30, 1e-12);
  EXPECT_EQ(Ist_Stiftfoermig(46), 1);
  EXPECT_EQ(Ist_Stiftfoermig(30), 0);
  EXPECT_NEAR(Get_Faktor_Stufen(400), 3.25, 1e-12);
  EXPECT_EQ(Calc_Faktor_450(0), -1);
}

TEST_F(MemberFormulas, FormulaRoutines) {
  int fall = -1;
  double w = 0, r = 0, v = 0;
  // v = b·d²·35·e·f/h = 1·1·35·1·1/100 = 0.35 is the smallest.
  EXPECT_NEAR(Calc_Minimum_Drei_Modi(10, 1, 5, 1, 1, 1, 1, 100, 0, 0, &fall, &w, &r, &v), 0.35, 1e-12);
  EXPECT_EQ(fall, 2);
  // r = min(c, b)·d·e·f = 2 equals w = a·e/g = 2: case 1.
  EXPECT_NEAR(Calc_Minimum_Drei_Modi(2, 2, 5, 1, 1, 1, 1, 0.001, 0, 0, &fall, &w, &r, &v), 2, 1e-12);
  EXPECT_EQ(fall, 1);

  // A distance of 50 counts 30: f + 60 for each end.
  EXPECT_NEAR(Calc_Randsumme_Produkt(1, 1, 0, 0, 50, 50, 10, 1, 2), 2 * (10 + 60), 1e-12);
  EXPECT_NEAR(Calc_Randsumme_Produkt(1, 1, 0, 0, 50, 10, 10, 1, 4), (10 + 60) + (10 + 40) + 120, 1e-12);

  // Batten over ⌊3.9⌋ / 1 = 3 spans: end support r 0.4 and t 0.3663; one span inside r 0.
  const double A = 2 * 0.001;
  EXPECT_NEAR(Calc_Auflagerkraft_Rand(0, 3.9, 1, 0, 2, 0, 0, 1, 1.5),
              1 * (A * 0.5 * 0.3663 + 0.4 * 1 * A), 1e-12);
  EXPECT_NEAR(Calc_Auflagerkraft_Innen(0, 1, 1, 0, 2, 0, 0, 1, 1), 0, 1e-12);

  EXPECT_NEAR(Get_Faktor_Tabelle(0.85), 1.275, 1e-12);
  EXPECT_EQ(Get_Faktor_Tabelle(0.95), 2);
  EXPECT_NEAR(Get_Faktor_Tabelle(0.25), (0.927 + 0.934) / 2, 1e-12);
  EXPECT_EQ(Get_Grenzwert_Verhaeltnis(5), -1);
  EXPECT_NEAR(Get_Grenzwert_Verhaeltnis(1.5), 100, 1e-12);

  double p = 0;
  EXPECT_NEAR(timber::Calc_Ausnutzung(-50, 100, 2, &p), 25, 1e-12);
  EXPECT_EQ(p, 50);
  EXPECT_EQ(Calc_Mittel_Gewichtet(2, 1, 1), -1);
  EXPECT_EQ(Calc_Winkel_Interaktion(0.3, 0, 1, 1), 0);
  EXPECT_NEAR(Calc_Winkel_Interaktion(0, 7, 1, 1), 7, 1e-12);
}

}  // namespace
