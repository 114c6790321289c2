// Bearing in aluminium plates against EN 1999-1-1 Table 8.5: at the minimum spacings
// p1 = 2.2·d0, e1 = e2 = 1.2·d0, p2 = 2.4·d0 the factors are k1 = min(1.4·2.4 - 1.7,
// 2.8·1.2 - 1.7, 2.5) = 1.66 and α_b = min(2.2/3 - 0.25, 1.2/3) = 0.4.
#include <gtest/gtest.h>

#include "timber/aluminium_bearing.h"
#include "timber/fastener_records.h"

namespace {

TEST(AluminiumBearing, MinimumSpacingsByHole) {
  const struct {
    int passgenau;
    double p1, e1, p2;
  } cases[] = {{0, 24.2, 13.2, 26.4}, {1, 22, 12, 24}};  // d 10: d0 = 11 or 10
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passgenau);
    double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
    Get_Alu_Mindestabstaende(10, c.passgenau, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, c.p1, 1e-12);
    EXPECT_NEAR(e1, c.e1, 1e-12);
    EXPECT_NEAR(e2, c.e1, 1e-12);
    EXPECT_NEAR(p2, c.p2, 1e-12);
  }
  Get_Alu_Mindestabstaende(10, 0, nullptr, nullptr, nullptr, nullptr);
}

TEST(AluminiumBearing, FactorsAndCapacity) {
  for (double d : {6.0, 12.0, 30.0}) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(Get_Alu_k1(d, 0), 1.66, 1e-12);
    EXPECT_NEAR(Get_Alu_alpha_b(d, 1), 0.4, 1e-12);
  }
  // d 12, t 8, fitted, f_u 270: 1.66 · 0.4 · 270 · 8 · 12 = 17210.88 N.
  VmMittel m;
  m.d = 12;
  m.passgenau = 1;
  double k1 = 0, ab = 0;
  EXPECT_NEAR(Calc_Alu_Lochleibung(m, 8, 270, &k1, &ab), 17210.88, 1e-8);
  EXPECT_NEAR(k1, 1.66, 1e-12);
  EXPECT_NEAR(ab, 0.4, 1e-12);
  EXPECT_NEAR(Calc_Alu_Lochleibung_Faktor(12, 0, 100, nullptr, nullptr), 66.4, 1e-10);
  // A fitted hole of no diameter credits no bearing instead of 0/0.
  EXPECT_EQ(Calc_Alu_Lochleibung_Faktor(0, 1, 100, &k1, &ab), 0);
  EXPECT_EQ(k1, 0);
  EXPECT_EQ(Get_Alu_k1(0, 1), 0);
}

}  // namespace
