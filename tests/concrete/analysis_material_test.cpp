// The material set of a special analysis: the laws, factors and creep it applies, the
// snapshot it keeps and the restoration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "concrete/analysis_material.h"
#include "concrete/material.h"
#include "fresh_process.h"

namespace {

class AnalysisMaterial : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    ASSERT_EQ(Alloc_StbMaterial(&set, 1, 2), 0);
    // C30/37 with B500A and B500B after DIN 1045-1, alpha 0.85.
    set.new_rules = 1;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.beton[0].klasse = 9;
    set.beton[0].rho = 2200;
    set.beton[0].alpha = 0.85;
    set.stahl[0].sorte = 3;
    set.stahl[1].sorte = 4;
    Build_StbMaterial(&set, 0);
    built_beton = set.beton[0];
  }
  void TearDown() override {
    Free_StbMaterial(&set);
    FreshProcess::TearDown();
  }
  StbMaterial set{};
  StbBeton built_beton{};
};

TEST_F(AnalysisMaterial, BilinearLawFromTheModulus) {
  set.law = 2;
  set.beton[0].ecm = 30000;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  const StbBeton& c = set.beton[0];
  EXPECT_DOUBLE_EQ(c.fcd, 17.0);                  // 0.85 * 30 / 1.5
  EXPECT_DOUBLE_EQ(c.ecm, 20000.0);               // 30000 / 1.5
  EXPECT_DOUBLE_EQ(c.eps_c2, -17.0 / 20000 * 1000);  // -0.85 per mille
  EXPECT_EQ(c.n, 1.0);
  EXPECT_EQ(c.law_kind, 0);
  EXPECT_EQ(c.klasse, kStbKlasseFrei);
  EXPECT_DOUBLE_EQ(c.fctm, built_beton.fctm / 1.5);
  // B500B: f_tk = 1.08 f_yk, eps_uk 50; eps_s = f_yd / E_s.
  const StbStahl& s = set.stahl[1];
  EXPECT_DOUBLE_EQ(s.ftk, 540.0);
  EXPECT_EQ(s.eps_uk, 50.0);
  EXPECT_DOUBLE_EQ(s.fyd, 500 / 1.15);
  EXPECT_DOUBLE_EQ(s.eps_s, 500 / 1.15 * 1000 / 200000);
  EXPECT_EQ(set.gamma_c, 1.5);
  EXPECT_EQ(set.gamma_s, 1.15);
}

TEST_F(AnalysisMaterial, NonlinearLawWithThePlasticityNumberOfTheDesignStrength) {
  set.law = 1;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  const StbBeton& c = set.beton[0];
  EXPECT_EQ(c.law_kind, 1);
  EXPECT_DOUBLE_EQ(c.fcd, 38 / 1.5);
  EXPECT_DOUBLE_EQ(c.ecm, built_beton.ecm / 1.5);
  EXPECT_EQ(c.eps_c2, -2.3);  // DIN 1045-1 Tab. 9, C30/37: eps_c1
  // k = -eps_c1 E_c0 / f_c with E_c0 = E_cm / alpha_i, alpha_i = 0.8 + f_c/440 (DIN 1045-1
  // 9.1.5), f_c = f_cd here.
  const double fc = 38 / 1.5, ec0 = c.ecm / (0.8 + fc / 440);
  EXPECT_NEAR(c.n, 2.3 * ec0 / fc * 0.001, 1e-12);
}

TEST_F(AnalysisMaterial, CreepStretchesTheStrainsAndSoftensTheModulus) {
  set.law = 2;
  set.beton[0].ecm = 30000;
  set.beton[0].phi = 2;
  set.beton[0].eps_cs = -0.5;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  const StbBeton& c = set.beton[0];
  EXPECT_DOUBLE_EQ(c.eps_c2, -0.85 * 3);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5 * 3);
  EXPECT_DOUBLE_EQ(c.ecm, 20000.0 / 3);
  EXPECT_EQ(c.eps_cs_used, -0.5);
}

TEST_F(AnalysisMaterial, AnnexFactorsOutsideEurocode2AreOne) {
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 1), 1);
  EXPECT_EQ(set.gamma_c, 1.0);
  EXPECT_EQ(set.gamma_s, 1.0);
  EXPECT_EQ(set.beton[0].fcd, 30.0) << "alpha 1 and gamma_c 1";
}

TEST_F(AnalysisMaterial, RestorationRebuildsOnceAndKeepsWhatThePreparationsLeft) {
  const StbStahl steel = set.stahl[1];
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  EXPECT_EQ(Restore_StbMaterial(&set), 1);
  EXPECT_EQ(Restore_StbMaterial(&set), 0);
  EXPECT_EQ(set.beton[0].klasse, 9);
  EXPECT_EQ(std::memcmp(&set.beton[0], &built_beton, sizeof built_beton), 0);
  const StbStahl& s = set.stahl[1];
  EXPECT_EQ(s.sorte, steel.sorte);
  EXPECT_EQ(s.fyd, steel.fyd);
  EXPECT_EQ(s.ftk, steel.ftk);
  EXPECT_DOUBLE_EQ(s.eps_s, steel.eps_s);
  EXPECT_EQ(s.eps_uk, steel.eps_uk);
  EXPECT_EQ(s.es, steel.es);

  // Two preparations: the second snapshot holds the prepared values.
  set.law = 2;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  const double prepared_ecm = set.beton[0].ecm;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  EXPECT_EQ(Restore_StbMaterial(&set), 1);
  EXPECT_EQ(set.beton[0].klasse, kStbKlasseFrei);
  EXPECT_DOUBLE_EQ(set.beton[0].ecm, prepared_ecm);
}

TEST_F(AnalysisMaterial, MoreSteelRowsThanTheSnapshotAreRefused) {
  set.n_stahl = 1;
  ASSERT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.5, 1.15, 0), 1);
  set.n_stahl = 2;
  const StbBeton beton = set.beton[0];
  const StbStahl steel = set.stahl[1];
  EXPECT_EQ(Prepare_StbMaterial_For_Analysis(&set, 1.3, 1.0, 0), 0);
  EXPECT_EQ(std::memcmp(&set.beton[0], &beton, sizeof beton), 0);
  EXPECT_EQ(set.stahl[1].ftk, steel.ftk);
  EXPECT_EQ(set.stahl[1].eps_s, steel.eps_s);
  EXPECT_EQ(set.gamma_c, 1.5);
  EXPECT_EQ(Restore_StbMaterial(&set), 1);
}

}  // namespace
