// Embedding strength of the two members of a fastener joint: the choice between the dowel
// and the nail rules, k90 and its notice, metal plates, user formulas and the codes of
// members without a value. Hand values after EN 1995-1-1 as named.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annex_fixture.h"
#include "timber/fastener_records.h"
#include "timber/joint_embedding.h"

namespace {

class JointEmbedding : public AnnexFixture {};

constexpr double kPi2 = std::numbers::pi / 2;

VmGlied glied(int art, double rho, double alpha = 0, double t = 40, int guete = 0) {
  return VmGlied{t, rho, art, guete, alpha, 0};
}

struct Werte {
  int code;
  double fh1;
  double fh2;
};

Werte rechne(const VmMittel& m, const VmGlied& g1, const VmGlied& g2,
             const Lochleibungsformel* u1 = nullptr, const Lochleibungsformel* u2 = nullptr) {
  Werte w{-1, -1, -1};
  w.code = Calc_Lochleibungsfestigkeiten(&w.fh1, &w.fh2, m, g1, g2, u1, u2);
  return w;
}

TEST_F(JointEmbedding, NailRules) {
  // (8.15): 0.082·ρ·d^-0.3; softwood against hardwood takes the smaller density for both.
  const Werte nagel = rechne({0, 4, 0, 0, 0}, glied(0, 350), glied(1, 530));
  EXPECT_EQ(nagel.code, 0);
  EXPECT_NEAR(nagel.fh1, 18.9349, 1e-4);
  EXPECT_NEAR(nagel.fh2, 18.9349, 1e-4);
  // A wood screw of 8 mm counts as predrilled: 0.082·(1 - 0.08)·ρ.
  const Werte schraube = rechne({5, 8, 0, 0, 0}, glied(2, 400), glied(2, 400));
  EXPECT_NEAR(schraube.fh1, 0.082 * 0.92 * 400, 1e-9);
  EXPECT_NEAR(schraube.fh2, 0.082 * 0.92 * 400, 1e-9);
  // Different materials, each its own: OSB (8.22) against glulam.
  const Werte osb = rechne({0, 4, 0, 0, 0}, glied(4, 550, 0, 18), glied(3, 380));
  EXPECT_NEAR(osb.fh1, 65 * std::pow(4, -0.7) * std::pow(18, 0.1), 1e-9);
  EXPECT_NEAR(osb.fh2, 0.082 * 380 * std::pow(4, -0.3), 1e-9);
  // Laminated beech of grade 1 above 7.9 mm: 0.8 of the timber value for both members.
  const Werte buche = rechne({0, 8, 1, 0, 0}, glied(17, 730, 0, 40, 1), glied(17, 730, 0, 40, 1));
  EXPECT_NEAR(buche.fh2, 0.8 * 0.082 * 730 * 0.92, 1e-9);
  // A steel plate as member 1 takes member 2's value and reports nothing.
  const Werte blech = rechne({0, 4, 0, 0, 0}, glied(12, 78500, 0, 3), glied(0, 350));
  EXPECT_EQ(blech.code, 0);
  EXPECT_NEAR(blech.fh1, blech.fh2, 1e-12);
  EXPECT_NEAR(blech.fh2, 18.9349, 1e-4);
  // Veneer product -12 predrilled: 0.8·0.082·ρ·g; a thin board with a grade a third of it.
  const Werte platte = rechne({0, 4, 1, 0, 0}, glied(-12, 500, 0, 3), glied(-12, 500, 0, 3, 1));
  EXPECT_NEAR(platte.fh1, 0.8 * 0.082 * 500 * 0.96, 1e-9);
  EXPECT_NEAR(platte.fh2, platte.fh1 / 3, 1e-9);
  // LVL (8.33, 1.30 + 0.015·d): the notice of member 2 at 8.000005 mm is cleared by member 1;
  // at 6 mm both take k90 = 1 and the notice stays.
  const double d = 8.000005;
  const Werte lvl = rechne({0, d, 1, 0, 0}, glied(10, 480, kPi2), glied(10, 480, kPi2));
  EXPECT_EQ(lvl.code, 0);
  EXPECT_NEAR(lvl.fh2, 37 * (1 - 0.01 * d), 1e-9);
  EXPECT_NEAR(lvl.fh1, 37 * (1 - 0.01 * d) / (1.30 + 0.015 * d), 1e-9);
  EXPECT_EQ(rechne({0, 6, 1, 0, 0}, glied(10, 480, kPi2), glied(10, 480, kPi2)).code, 1008);
}

TEST_F(JointEmbedding, DowelRulesWithK90) {
  // A bolt of 8 mm under DIN 1052: k90 1 at any angle, notice 1008.
  const Werte bolzen8 = rechne({30, 8, 1, 0, 0}, glied(0, 350, kPi2), glied(0, 350, kPi2));
  EXPECT_EQ(bolzen8.code, 1008);
  EXPECT_NEAR(bolzen8.fh1, 0.082 * 0.92 * 350, 1e-9);
  EXPECT_NEAR(bolzen8.fh2, 0.082 * 0.92 * 350, 1e-9);
  // (8.31) to (8.33): d 12 across the grain, 25.256 / 1.53 = 16.507.
  const Werte bolzen12 = rechne({30, 12, 1, 0, 0}, glied(0, 350), glied(0, 350, kPi2));
  EXPECT_EQ(bolzen12.code, 0);
  EXPECT_NEAR(bolzen12.fh1, 25.256, 1e-9);
  EXPECT_NEAR(bolzen12.fh2, 16.507, 1e-3);
  // Member 2 is held to k90 = 1 a hair above 8 mm, member 1 is not.
  const double d = 8.000005;
  const Werte knapp = rechne({30, d, 1, 0, 0}, glied(0, 350, kPi2), glied(0, 350, kPi2));
  EXPECT_EQ(knapp.code, 1008);
  EXPECT_NEAR(knapp.fh2, 0.082 * (1 - 0.01 * d) * 350, 1e-9);
  EXPECT_NEAR(knapp.fh1, knapp.fh2 / (1.35 + 0.015 * d), 1e-9);
  // A thick predrilled screw takes the dowel rules: plywood (8.20) without k90.
  const Werte sperr = rechne({11, 10, 1, 0, 0}, glied(6, 400), glied(0, 350));
  EXPECT_NEAR(sperr.fh1, 0.11 * 0.9 * 400, 1e-9);
  // A steel plate as member 2 takes member 1's value.
  const Werte blech = rechne({30, 12, 1, 0, 0}, glied(0, 350), glied(12, 78500, 0, 8));
  EXPECT_EQ(blech.code, 0);
  EXPECT_NEAR(blech.fh2, 25.256, 1e-9);
}

TEST_F(JointEmbedding, MembersWithoutValueAndUserFormulas) {
  // Gypsum board has no dowel value: 0 and 159.
  const Werte gips = rechne({30, 12, 1, 0, 0}, glied(0, 350), glied(5, 680, 0, 12.5));
  EXPECT_EQ(gips.code, 159);
  EXPECT_EQ(gips.fh2, 0);
  EXPECT_NEAR(gips.fh1, 25.256, 1e-9);
  // Member 1 without value: 158; both: 159 wins.
  EXPECT_EQ(rechne({30, 12, 1, 0, 0}, glied(13, 500), glied(0, 350)).code, 158);
  EXPECT_EQ(rechne({30, 12, 1, 0, 0}, glied(13, 500), glied(13, 500)).code, 159);
  // A user formula {1, 0, 0, 1}: f = ρ; inactive it leaves 0 and the code.
  const Lochleibungsformel rho{1, 0, 0, 1, 1};
  const Lochleibungsformel aus{1, 0, 0, 1, 0};
  const Werte frei = rechne({0, 4, 0, 0, 0}, glied(-999, 420), glied(0, 350), &rho, nullptr);
  EXPECT_EQ(frei.code, 0);
  EXPECT_NEAR(frei.fh1, 420, 1e-9);
  EXPECT_EQ(rechne({0, 4, 0, 0, 0}, glied(0, 350), glied(-999, 420), nullptr, &aus).code, 159);
}

TEST_F(JointEmbedding, OneMemberAndNullPlaces) {
  double f = -1;
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(&f, {30, 8, 1, 0, 0}, glied(0, 350, kPi2), nullptr),
            1008);
  EXPECT_NEAR(f, 0.082 * 0.92 * 350, 1e-9);
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(&f, {0, 4, 0, 0, 0}, glied(-10, 350), nullptr), 0);
  EXPECT_NEAR(f, 18.9349, 1e-4);
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(&f, {0, 4, 0, 0, 0}, glied(12, 78500), nullptr), 0);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(&f, {0, 4, 0, 0, 0}, glied(13, 500), nullptr), 158);
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(nullptr, {0, 4, 0, 0, 0}, glied(13, 500), nullptr), 0);
  EXPECT_EQ(Calc_Lochleibungsfestigkeiten(nullptr, nullptr, {0, 4, 0, 0, 0}, glied(0, 350),
                                          glied(13, 500), nullptr, nullptr),
            159);
  EXPECT_NEAR(Calc_Lochleibung_Bolzen(12, 350), 25.256, 1e-9);
}

}  // namespace
