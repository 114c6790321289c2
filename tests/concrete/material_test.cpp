// The material set of a reinforced-concrete member against the standards' own values:
// DIN 1045-1:2008 Tab. 9 (E_cm = α_i·9500·f_cm^(1/3), f_ctm = 0.30·f_ck^(2/3) and
// 2.12·ln(1 + f_cm/10) from C55/67), EN 1992-1-1 Tab. 3.1 (E_cm = 22·(f_cm/10)^0.3 GPa,
// ε_c1 = 0.7·f_cm^0.31, ε_c2, ε_cu2 and n above C50/60), EN 1992-1-1 Tab. 11.3.1 (f_lcm of
// lightweight concrete), DIN 1045:1988 (β_WN, β_R, E_b) and the annex blocks as installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <string>

#include "annex/active_set.h"
#include "annex/ec2_params.h"
#include "annex/norm_titles.h"
#include "concrete/din1045_material.h"
#include "concrete/material.h"
#include "concrete/material_maps.h"
#include "concrete/material_rules.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class Material : public ::testing::Test {
 protected:
  TempDir dram{"dram"};
  StbMaterial set{};
  void SetUp() override {
    setenv("ZEP_DRAM", dram.path().c_str(), 1);
    Winlib_Reset();
    Reset_All_State();
    ASSERT_EQ(Alloc_StbMaterial(&set, 1, 2), 0);
  }
  void TearDown() override {
    Free_StbMaterial(&set);
    unsetenv("ZEP_DRAM");
    Winlib_Reset();
    Reset_All_State();
  }
  // A current-rules set with one concrete row and two steel rows.
  void choose(int ec2, int klasse, double rho, double alpha, double gamma_c, int sorte = 3) {
    set.new_rules = 1;
    set.ec2 = ec2;
    set.ec2_bridges = set.austria = set.bridge_mode = set.nonlinear = set.situation = 0;
    set.xi_lim = 0;
    set.gamma_c = gamma_c;
    set.gamma_s = 1.0;
    set.beton[0].klasse = klasse;
    set.beton[0].rho = rho;
    set.beton[0].alpha = alpha;
    set.stahl[0].sorte = sorte;
    set.stahl[1].sorte = 4;
  }
};

TEST_F(Material, BuildsConcreteRowsAsTheStandardsTableThem) {
  struct Case {
    int ec2, klasse;
    double fck, fcm, fcd, ecm, fctm, eps_c2, eps_c2u;
    const char* name;
  } const cases[] = {
      // DIN 1045-1 Tab. 9: C30/37 E_cm 28300, f_ctm 2.9 (α_i = 0.8 + 38/440).
      {0, 9, 30, 38, 25.5, 28309.36, 2.89647, -2.0, -3.5, " C30/37"},
      // C20/25: E_cm 24900, f_ctm 2.2.
      {0, 7, 20, 28, 17.0, 24913.83, 2.21042, -2.0, -3.5, " C20/25"},
      // EN 1992-1-1 Tab. 3.1: C20/25 E_cm 30 GPa.
      {1, 7, 20, 28, 17.0, 29961.95, 2.21042, -2.0, -3.5, " C20/25"},
  };
  for (const Case& c : cases) {
    choose(c.ec2, c.klasse, 2200, 0.85, 1.0);
    EXPECT_EQ(Build_StbMaterial(&set, 0), 0);
    const StbBeton& b = set.beton[0];
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(b.name, c.name);
    EXPECT_DOUBLE_EQ(b.fck, c.fck);
    EXPECT_DOUBLE_EQ(b.fcm, c.fcm);
    EXPECT_NEAR(b.fcd, c.fcd, 1e-9);
    EXPECT_NEAR(b.ecm, c.ecm, 0.01);
    EXPECT_NEAR(b.fctm, c.fctm, 1e-5);
    EXPECT_NEAR(b.fctk05, 0.7 * c.fctm, 1e-5);
    EXPECT_EQ(b.eps_c2, c.eps_c2);
    EXPECT_EQ(b.eps_c2u, c.eps_c2u);
    EXPECT_EQ(b.n, 2.0);
    EXPECT_EQ(b.eta1, 1.0);
  }

  // DIN 1045:1988: B35 with β_WN 35, β_R 23, E_b 34000; f_ct = 0.25·β_WN^(2/3).
  set.new_rules = 0;
  set.beton[0].klasse = 2;
  set.stahl[0].sorte = 2;
  set.xi_lim = 0.3;
  Build_StbMaterial(&set, 0);
  EXPECT_EQ(set.beton[0].fck, 35);
  EXPECT_EQ(set.beton[0].fcd, 23);
  EXPECT_EQ(set.beton[0].fcm, 40);
  EXPECT_EQ(set.beton[0].ecm, 34000);
  EXPECT_NEAR(set.beton[0].fctm, 2.674969, 1e-6);
  EXPECT_EQ(set.beton[0].fctk05, set.beton[0].fctm);
  EXPECT_EQ(set.stahl[0].eps_s, 3.0);
  EXPECT_EQ(set.xi_lim, 0);
  EXPECT_EQ(set.gamma_c, 1.0);
}

TEST_F(Material, BuildsSteelRowsStrainLimitsAndTheNonlinearOption) {
  choose(0, 9, 2200, 0.85, 1.0, 4);
  set.stahl[1].sorte = 11;
  set.xi_lim = 0.45;
  EXPECT_EQ(Build_StbMaterial(&set, 0), 0);
  // Grades A and B alike carry the design values f_tk = 1.05·f_yk and ε_uk = 25 ‰.
  EXPECT_STREQ(set.stahl[0].name, " B500B    ");
  EXPECT_EQ(set.stahl[0].ftk, 525);
  EXPECT_EQ(set.stahl[0].eps_uk, 25);
  EXPECT_EQ(set.stahl[1].ftk, 550);
  EXPECT_EQ(set.stahl[1].eps_uk, 20);
  EXPECT_NEAR(set.stahl[0].eps_s, 3.5 * (1 / 0.45 - 1), 1e-9);  // 4.27778
  EXPECT_EQ(set.xi_lim, 0.45);

  // Glass fibre: the check raises γ_s to 2.0, so ε_uk = 290·1000/60000 = 4.8333 ‰; x/d 0.2
  // asks for 14 ‰ and is cut.
  choose(0, 9, 2200, 0.85, 1.0, 5);
  set.xi_lim = 0.2;
  EXPECT_EQ(Build_StbMaterial(&set, 0), 1);
  EXPECT_EQ(set.situation, 2);
  EXPECT_EQ(set.gamma_s, 2.0);
  EXPECT_NEAR(set.stahl[0].eps_uk, 4.83333, 1e-5);
  EXPECT_EQ(set.stahl[0].eps_s, set.stahl[0].eps_uk);
  // The limit then follows the cut strain: x/d = 3.5/(3.5 + 4.8333).
  EXPECT_NEAR(set.xi_lim, 3.5 / (3.5 + 290.0 / 60), 1e-9);

  choose(1, 9, 2200, 1.0, 1.5);
  set.gamma_s = 1.15;
  set.nonlinear = 1;
  Build_StbMaterial(&set, 0);
  EXPECT_NEAR(set.beton[0].fck, 30 * 1.3 / 1.5, 1e-9);
  EXPECT_EQ(set.gamma_c, 1.3);
  EXPECT_EQ(set.gamma_s, 1.3);
  EXPECT_NEAR(set.stahl[0].fyk, 500 * 1.3 / 1.15, 1e-9);
  EXPECT_NEAR(set.beton[0].eps_c2, Calc_Eps_c1(4, 9, 26, 2200, nullptr), 1e-12);
}

TEST_F(Material, CheckNormalisesFlagsIndexesAndDensities) {
  set.new_rules = 5;
  Check_StbMaterial(&set);
  EXPECT_EQ(set.new_rules, 1);

  set.new_rules = 0;
  set.ec2 = set.austria = set.bridge_mode = set.ec2_bridges = 1;
  set.gamma_c = 1.5;
  Check_StbMaterial(&set);
  EXPECT_EQ(set.ec2 + set.austria + set.bridge_mode + set.ec2_bridges, 0);
  EXPECT_EQ(set.gamma_c, 1.0);
  EXPECT_EQ(set.gamma_s, 1.0);

  struct Row {
    int leicht;
    double rho;
    int bridge, leicht_after;
    double rho_after;
  } const rows[] = {
      {0, 1500, 0, 1, 1500}, {0, 2100, 0, 0, 2200}, {1, 2100, 0, 1, 2000}, {0, 500, 0, 1, 800},
      {0, 2500, 0, 0, 2200}, {0, 1500, 1, 0, 2200}, {1, 2100, 1, 0, 2200},
  };
  for (const Row& r : rows) {
    Set_Betonnorm_Variante(1);
    choose(0, 9, r.rho, 0, 0);
    set.beton[0].leicht = r.leicht;
    set.bridge_mode = r.bridge;
    Check_StbMaterial(&set);
    EXPECT_EQ(set.beton[0].leicht, r.leicht_after) << r.rho;
    EXPECT_EQ(set.beton[0].rho, r.rho_after) << r.rho;
    EXPECT_EQ(set.beton[0].alpha, 0.85);
    EXPECT_EQ(Get_Betonnorm_Variante(), r.bridge ? 0 : 1);
  }
  Set_Betonnorm_Variante(1);

  choose(0, 17, 2200, 0.85, 1);
  set.austria = 1;
  set.stahl[0].sorte = 6;
  Check_StbMaterial(&set);
  EXPECT_EQ(set.beton[0].klasse, 29);
  EXPECT_EQ(set.stahl[0].sorte, 11);

  choose(0, 31, 1500, 0.85, 1);
  Check_StbMaterial(&set);
  EXPECT_EQ(set.beton[0].klasse, 7);
  EXPECT_EQ(set.beton[0].rho, 2200);
  EXPECT_EQ(set.beton[0].leicht, 0);
}

TEST_F(Material, EurocodeSetsTakeAlphaAndFactorsFromTheActiveAnnex) {
  // DIN EN 1992-1-1/NA: α_cc 0.85, α_lcc 0.75; the recommended values 1.0 and 0.85.
  struct Case {
    const char* annex;
    int leicht;
    double rho, alpha;
  } const cases[] = {{"Deutschland", 0, 2200, 0.85}, {"Deutschland", 1, 1600, 0.75},
                     {"EC-Standardparameter", 0, 2200, 1.0},
                     {"EC-Standardparameter", 1, 1600, 0.85}};
  for (const Case& c : cases) {
    Select_NAD(c.annex);
    choose(1, 9, c.rho, 0, 0);
    set.beton[0].leicht = c.leicht;
    Build_StbMaterial(&set, 1);
    EXPECT_EQ(set.beton[0].alpha, c.alpha) << c.annex << " " << c.rho;
    EXPECT_EQ(set.gamma_c, set.nad_ec2->gamma_c_sls);
  }

  NadEC2 en{};
  Init_NAD_EC2(4, &en);
  double gc = 0, gs = 0;
  Get_Teilsicherheitsbeiwerte(4, 30, 0, &gc, &gs, &en);
  EXPECT_EQ(gc, 1.5);
  EXPECT_EQ(gs, 1.15);
  Get_Teilsicherheitsbeiwerte(4, 30, 1, &gc, &gs, &en);
  EXPECT_EQ(gc, 1.2);
  EXPECT_EQ(gs, 1.0);
  Get_Teilsicherheitsbeiwerte(4, 30, 2, &gc, &gs, &en);  // left as they are
  EXPECT_EQ(gc, 1.2);
  // DIN 1045-1 5.3.3: γ_c = 1.5/(1.1 − f_ck/500) for C60/75.
  Get_Teilsicherheitsbeiwerte(1, 60, 0, &gc, &gs, nullptr);
  EXPECT_NEAR(gc, 1.5 / (1.1 - 60.0 / 500), 1e-12);
}

TEST(MaterialRules, AgainstTheTablesOfTheStandards) {
  double u = 0;
  // EN 1992-1-1 Tab. 3.1.
  EXPECT_NEAR(Calc_Ecm(4, 9, 30, 2200, &u), 32836.6, 0.1);
  EXPECT_NEAR(u, 1.05 * 32836.6, 0.2);
  EXPECT_EQ(Calc_Eps_c2(4, 13, 50, 2200, &u), -2.0);
  EXPECT_EQ(u, -3.5);
  EXPECT_NEAR(Calc_Eps_c2(4, 18, 90, 2200, &u), -2.6, 1e-12);
  EXPECT_NEAR(u, -2.6, 1e-12);
  EXPECT_NEAR(Calc_Eps_c2(4, 15, 60, 2200, &u), -2.28802, 1e-5);
  EXPECT_NEAR(u, -2.88350, 1e-5);
  EXPECT_NEAR(Calc_n_Parabola(4, 15, 60), 1.58954, 1e-5);
  EXPECT_NEAR(Calc_n_Parabola(4, 30, 90), 1.4, 1e-12);
  EXPECT_NEAR(Calc_Eps_c1(4, 9, 30, 2200, &u), -0.7 * std::pow(38, 0.31), 1e-12);  // 2.2 ‰
  EXPECT_NEAR(Calc_Eps_c1(4, 9, 30, 2200, nullptr), -2.2, 0.05);  // the table's rounded value
  // DIN 1045-1 Tab. 9: C55/67 f_ctm 4.2 from the logarithmic rule.
  EXPECT_NEAR(Calc_fctm(1, 14, 55, 2200, 0), 2.12 * std::log(1 + 6.3), 1e-12);
  EXPECT_NEAR(Calc_fctm(1, 14, 55, 2200, 0), 4.21429, 1e-5);
  // A user concrete of f_ck 31 takes the values of C35/45 (ε_c1 −2.4), not of C30/37 (−2.3).
  EXPECT_EQ(Calc_Eps_c1(1, 30, 31, 2200, &u), -2.4);
  EXPECT_EQ(Find_Klasse_Of_fck(31), 5);
  EXPECT_EQ(Find_Klasse_Of_fck(30), 4);
  EXPECT_EQ(Find_Klasse_Of_fck(200), 24);
  // EN 1992-1-1 Tab. 11.3.1: f_lcm of LC12/13 17, LC16/18 22, LC20/22 28 MPa; continuous
  // with f_ck + 8 from there on. Normal-weight DIN 1045-1 rows keep f_ck + 8.
  const double fcm_cases[][4] = {{4, 12, 1800, 17}, {4, 16, 1800, 22}, {4, 20, 1800, 28},
                                 {4, 19.999, 1800, 27.999}, {1, 12, 1800, 20},
                                 {0, 12, 2200, 17}, {4, 8, 1800, 8}};
  for (const auto& c : fcm_cases)
    EXPECT_NEAR(Calc_fcm(int(c[0]), c[1], c[2]), c[3], 1e-3) << c[0] << " " << c[1];
  // Lightweight ε_lc1 = −f_lcm/E_lcm: LC12/13 at 1600 kg/m³, 17/(22000·2^0.3·(16/22)²)·1000.
  const double e_lc = 22000 * std::pow(2.0, 0.3) * std::pow(1600.0 / 2200, 2);
  EXPECT_NEAR(Calc_Eps_c1(4, 5, 12, 1600, &u), -17 / e_lc * 1000, 1e-9);
}

TEST(MaterialRules, LightweightFactorsActOnLightweightConcreteOnly) {
  // EN 1992-1-1 Tab. 3.1: C30/37 E_cm = 22000·3.8^0.3 = 32837 MN/m², f_ctm = 0.3·30^(2/3) =
  // 2.8965 (DIN 1045-1 Tab. 9 rounds it to 2.9). 11.3.2 and 11.3.1 scale them by η_E =
  // (ρ/2200)² and η_1 = 0.4 + 0.6·ρ/2200 only for lightweight concrete (ρ ≤ 2000).
  const double ecm = 22000 * std::pow(3.8, 0.3), fctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
  struct Case {
    double rho, eta_e, eta_1;
  };
  constexpr Case kCases[] = {
      {2400, 1, 1}, {2200, 1, 1}, {2001, 1, 1},  // normal concrete: heavy, standard, just above
      {2000, (2000 / 2200.0) * (2000 / 2200.0), 0.4 + 0.6 * 2000 / 2200.0},
      {1600, (1600 / 2200.0) * (1600 / 2200.0), 0.4 + 0.6 * 1600 / 2200.0},
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(Calc_Ecm(4, 9, 30, c.rho, nullptr), ecm * c.eta_e, 1e-6) << c.rho;
    EXPECT_NEAR(Calc_Ec_Tangent(4, 9, 30, c.rho), 1.05 * ecm * c.eta_e, 1e-6) << c.rho;
    EXPECT_NEAR(Calc_Ecm(1, 9, 30, c.rho, nullptr),
                (0.8 + 38 / 440.0) * 9500 * std::cbrt(38.0) * c.eta_e, 1e-6) << c.rho;
    EXPECT_NEAR(Calc_fctm(4, 9, 30, c.rho, 0), fctm * c.eta_1, 1e-9) << c.rho;
    EXPECT_NEAR(Calc_Beton_Fctm(30000, c.rho), 2900 * c.eta_1, 1e-9) << c.rho;  // kN/m²
    EXPECT_NEAR(Calc_LC_Eta1(c.rho), c.eta_1, 1e-12) << c.rho;
    EXPECT_EQ(Is_Leichtbeton(c.rho), c.rho < 2001) << c.rho;
  }
}

TEST(MaterialMaps, PositionsAndIndexes) {
  Winlib_Reset();
  int l = -7;
  EXPECT_EQ(Map_Betonklasse_To_Material(22, 1, &l), 5);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(Map_Material_To_Betonklasse(5, 1, 1), 22);
  EXPECT_EQ(Map_Material_To_Betonklasse(5, 1, 0), 6);
  EXPECT_EQ(Map_Betonklasse_To_Material(34, 1, &l), 30);
  EXPECT_EQ(l, 0);
  const int class30[][2] = {{1, 34}, {4, 22}, {10, 45}};
  for (const auto& c : class30) EXPECT_EQ(Map_Material_To_Betonklasse(30, c[0], 0), c[1]);
  for (int sep : {5, 21, 33}) {
    EXPECT_EQ(Map_Betonklasse_To_Material(sep, 1, &l), sep);
    EXPECT_EQ(Map_Betonklasse_To_Material(sep, 7, &l), -1);
  }
  for (int p : {0, 7, 40}) {
    EXPECT_EQ(Map_Betonklasse_To_Material(p, 8, &l), p);
    EXPECT_EQ(Map_Stahlsorte_To_Material(p, 8), p);
  }
  // Steel position 4 of list 1: the user steel for the wall (81) and 80, B550 for 32.
  const int app_grades[][2] = {{81, 13}, {80, 13}, {32, 7}};
  for (const auto& app_grade : app_grades) {
    Winlib_Set_Application_Number(app_grade[0]);
    EXPECT_EQ(Map_Stahlsorte_To_Material(4, 1), app_grade[1]) << app_grade[0];
  }
  Winlib_Reset();
}

// Every entry of each choice list (separators left out; the lattice girder of the steel lists
// is not in these lists) maps to an index and back to its position.
TEST(MaterialMaps, RoundTripsOverEveryListEntry) {
  struct Concrete {
    int code, count;
    std::initializer_list<int> separators;
  } const concrete[] = {{0, 5, {}},          {1, 35, {5, 21, 33}},        {2, 35, {5, 21, 33}},
                        {3, 28, {15, 26}},  {4, 23, {5, 21}},            {5, 15, {}},
                        {6, 17, {15}},      {7, 33, {5, 21}},            {10, 46, {5, 21, 33, 44}}};
  for (const Concrete& c : concrete)
    for (int p = 0; p < c.count; ++p) {
      if (std::find(c.separators.begin(), c.separators.end(), p) != c.separators.end()) continue;
      int l = 0;
      const int r = Map_Betonklasse_To_Material(p, c.code, &l);
      EXPECT_EQ(Map_Material_To_Betonklasse(r, c.code, l), p) << "code " << c.code << " pos " << p;
    }

  struct Steel {
    int app, code;
    std::initializer_list<int> entries;
  } const steel[] = {
      {81, 0, {0, 1, 2}},       {81, 1, {0, 1, 2, 4}},   {32, 1, {0, 1, 2, 4, 5, 7}},
      {81, 2, {0, 1, 2, 4, 5, 7}}, {32, 2, {0, 1, 2, 4, 5, 7, 8, 9, 10, 12}},
      {81, 3, {0, 2, 3, 5}},    {81, 4, {0, 1, 2, 4}},   {81, 5, {0}},
      {81, 6, {0, 2}},          {81, 7, {0, 1, 2}},      {81, 10, {0, 1, 2, 4, 5, 7, 8, 10}},
      {32, 10, {0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 13, 15}},
  };
  for (const Steel& s : steel) {
    Winlib_Set_Application_Number(s.app);
    for (int p : s.entries)
      EXPECT_EQ(Map_Material_To_Stahlsorte(Map_Stahlsorte_To_Material(p, s.code), s.code), p)
          << "app " << s.app << " code " << s.code << " pos " << p;
  }
  Winlib_Reset();
}

TEST_F(Material, UserRowsCopiesAndNames) {
  choose(0, kStbKlasseFrei, 2200, 0.85, 1.0, kStbSorteFrei);
  Set_Freies_Material(&set, 0, 0, 31, 0.85 * 31, -2.0, -3.5, 2.0, 0, 0);
  Set_Freies_Material(&set, 1, 0, 450, 0, 0, 0, 0, 0, 0);
  Build_StbMaterial(&set, 0);
  EXPECT_STREQ(set.beton[0].name, " frei");
  EXPECT_NEAR(set.beton[0].alpha, 0.85, 1e-12);
  EXPECT_NEAR(set.beton[0].ecm, Calc_Ecm(1, 30, 31, 2200, nullptr), 1e-9);
  EXPECT_NEAR(set.beton[0].fcd, 0.85 * 31, 1e-9);
  EXPECT_EQ(set.stahl[0].es, 200000);
  EXPECT_EQ(set.stahl[0].ftk, 450);
  EXPECT_EQ(set.stahl[0].fyk_c, 450);

  // A user concrete of no strength keeps its α instead of dividing by zero.
  set.beton[0].alpha = 0.8;
  Set_Freies_Material(&set, 0, 0, 0, 0, -2.0, -3.5, 2.0, 0, 0);
  EXPECT_EQ(set.beton[0].alpha, 0.8);

  StbMaterial copy{};
  Copy_StbMaterial(&set, &copy);
  EXPECT_EQ(copy.n_stahl, 2);
  EXPECT_NE(copy.beton, set.beton);
  EXPECT_STREQ(copy.stahl[1].name, set.stahl[1].name);
  EXPECT_EQ(copy.nad_ec2->alpha_cc, set.nad_ec2->alpha_cc);
  Free_StbMaterial(&copy);
  EXPECT_EQ(copy.beton, nullptr);

  EXPECT_STREQ(Get_Betonklasse_Name(30), "frei");
  EXPECT_STREQ(Get_Betonklasse_Name(31), "");
  EXPECT_STREQ(Get_Stahlsorte_Name(13, 1), "Biegebemessung");
  EXPECT_STREQ(Get_Stahlsorte_Name(3, 0), " B500A    ");
  EXPECT_STREQ(Betonklasse_Leicht_Name(9), " LC30/33");
}

}  // namespace
