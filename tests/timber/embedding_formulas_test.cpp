// Embedding-strength formulas, k90 and displacement modulus of one fastener, checked
// against the equations of EN 1995-1-1 named at each case.
#include <gtest/gtest.h>

#include <cmath>

#include "annex_fixture.h"
#include "timber/embedding_formulas.h"
#include "timber/fastener_records.h"

namespace {

class EmbeddingFormulas : public AnnexFixture {};

TEST_F(EmbeddingFormulas, EmbeddingStrengthOfTimberAndPanels) {
  // (8.32): 0.082·(1 - 0.01·12)·350.
  EXPECT_NEAR(Calc_Lochleibung_Holz(12, 350, 1), 25.256, 1e-9);
  // (8.15): 0.082·350·4^-0.3.
  EXPECT_NEAR(Calc_Lochleibung_Holz(4, 350, 0), 18.9349, 1e-4);
  // (8.20), (8.21): 0.11·ρ·(1 - 0.01·d) and 0.11·ρ·d^-0.3.
  EXPECT_NEAR(Calc_Lochleibung_Sperrholz(10, 400, 1), 0.11 * 400 * 0.9, 1e-9);
  EXPECT_NEAR(Calc_Lochleibung_Sperrholz(4, 400, 0), 0.11 * 400 * std::pow(4, -0.3), 1e-9);
  // (8.22), (8.23): particleboard and OSB predrilled and not; then fibreboard and gypsum.
  EXPECT_NEAR(Calc_Lochleibung_Spanplatte(10, 32, 1), 50 * std::pow(10, -0.6) * std::pow(32, 0.2),
              1e-9);
  EXPECT_NEAR(Calc_Lochleibung_Spanplatte(4, 32, 0), 65 * std::pow(4, -0.7) * std::pow(32, 0.1),
              1e-9);
  EXPECT_NEAR(Calc_Lochleibung_Faserplatte(4, 15), 30 * std::pow(4, -0.3) * std::pow(15, 0.6),
              1e-9);
  EXPECT_NEAR(Calc_Lochleibung_Gipsplatte(4, 12.5),
              3.9 * std::pow(4, -0.6) * std::pow(12.5, 0.7), 1e-9);
  EXPECT_NEAR(Calc_Lochleibung_37(10), 33.3, 1e-9);
  // All angles 0: only the cos² terms of the grain, 1.2 and 2.5, remain.
  EXPECT_NEAR(Calc_Lochleibung_Winkel(8, 350, 0, 0, 0), 0.082 * 350 * std::pow(8, -0.15) / 3.0,
              1e-9);
  const double pi2 = std::acos(0.0);
  EXPECT_NEAR(Calc_Lochleibung_Winkel(8, 350, pi2, pi2, pi2),
              0.082 * 350 * std::pow(8, -0.15) / (0.5 + 0.024 * 8), 1e-9);
  EXPECT_EQ(Get_Mindestwert_3d(6), 24);
  EXPECT_EQ(Get_Mindestwert_3d(10), 30);
  EXPECT_EQ(Get_Mindestwert_5d(4), 24);
  EXPECT_EQ(Get_Mindestwert_5d(6), 30);
}

TEST_F(EmbeddingFormulas, K90ByCategoryAndRuleSet) {
  // (8.33): 1.35 + 0.015·d softwood, 0.90 + 0.015·d hardwood, 1.30 + 0.015·d LVL.
  struct Case {
    double d;
    int category;
    double din;
    double ec5;
  };
  const Case cases[] = {
      {8, 0, 1, 1.47},      // DIN 1052: no reduction up to 8 mm
      {12, 0, 1.53, 1.53},  {12, 1, 1.08, 1.08}, {12, 10, 1.48, 1.48},
      {12, -10, 1.53, 1.53}, {12, 17, 1.08, 1.08},
      {12, 4, 0, 0},        // OSB has none
      {6, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << " category " << c.category);
    Holz_NAD_EC5 = nullptr;
    EXPECT_NEAR(Get_k90(c.d, c.category), c.din, 1e-12);
    Use_EC5();
    EXPECT_NEAR(Get_k90(c.d, c.category), c.ec5, 1e-12);
  }
}

TEST_F(EmbeddingFormulas, DisplacementModulusByTypeAndRuleSet) {
  // Table 7.1 of EN 1995-1-1 with ρ_m = 1.2·ρ_k and d/23 under the annex block; the DIN
  // form takes ρ_k and d/20. Members: C24 after DIN 1052 (ρ_k 350) unless a plate.
  const VmGlied c24{40, 0, 0, 5, 0, 0};
  const VmGlied blech{5, 0, 12, 0, 0, 0};
  const VmMittel duebel{29, 12, 1, 0, 0};
  const VmMittel nagel{0, 4, 0, 0, 0};
  EXPECT_NEAR(Calc_Verschiebungsmodul(duebel, c24, c24, nullptr), 3928.74, 0.01);
  EXPECT_NEAR(Calc_Verschiebungsmodul(duebel, c24, blech, nullptr), 2 * 3928.74, 0.02);
  EXPECT_NEAR(Calc_Verschiebungsmodul(duebel, blech, c24, nullptr), 2 * 3928.74, 0.02);
  EXPECT_NEAR(Calc_Verschiebungsmodul(nagel, c24, c24, nullptr),
              std::pow(350, 1.5) * std::pow(4, 0.8) * 0.04, 1e-6);
  EXPECT_EQ(Calc_Verschiebungsmodul({47, 12, 1, 0, 0}, c24, c24, nullptr), 0);
  // Two timber members: the geometric mean of their densities, √(350·380) for C24 and C30.
  const VmGlied c30{40, 0, 0, 7, 0, 0};  // DIN C30, ρ_k 380
  EXPECT_NEAR(Calc_Verschiebungsmodul({26, 65, 0, 0, 0}, c24, c30, nullptr),
              0.3 * std::sqrt(350.0 * 380.0) * 65, 1e-6);
  Use_EC5();
  EXPECT_NEAR(Calc_Verschiebungsmodul(duebel, c24, c24, nullptr), 4490.84, 0.01);
  EXPECT_NEAR(Calc_Verschiebungsmodul(nagel, c24, c24, nullptr), 869.76, 0.01);
  EXPECT_NEAR(Calc_Verschiebungsmodul({1, 2, 0, 0, 0}, c24, c24, nullptr),
              std::pow(420, 1.5) * std::pow(2, 0.8) * 0.025, 1e-6);
}

}  // namespace
