// Round sections (bored piles): the disc's section values against the closed forms A = πr²,
// I = πr⁴/4 (plus the parallel-axis terms), and its resultants under the parabola-rectangle law
// of B25 against a fibre integration written here: thin strips parallel to the zero-strain
// line with their own law, σ = −fcd·(1 − (1 − ε/εc2)²) for εc2 = −2 ‰ ≤ ε ≤ 0 and −fcd below
// (EN 1992-1-1 3.1.7 with the B25 line's β_R 17.5 N/mm² of DIN 1045 (1988)), and the
// bars of BSt 500 S linear up to 2.381 ‰.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/reset_all.h"
#include "xsection/materials.h"
#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/section_model.h"
#include "xsection/section_values.h"
#include "xsection/strain_plane.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kR = 0.45;                    // pile radius
constexpr double kFcd = 17500;                 // kN/m²
constexpr double kEs = 500000 / 2.381;         // kN/m² per ‰
constexpr double kBar = kPi * 0.02 * 0.02 / 4;  // Ø 20
constexpr double kBarRadius = 0.37;            // bar centres

class RoundSection : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// A disc of radius kR at (yc, zc) with `bars` bars of Ø 20 evenly on kBarRadius around it.
struct Pile {
  Querschnitt* q = Create_Querschnitt(1, 0);
  Pile(double yc, double zc, int bars) {
    Spannungsdehnungslinie* concrete = Create_Spannungsdehnungslinie(Lookup_Material("B25"));
    Spannungsdehnungslinie* steel = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, concrete);
    Add_Spannungsdehnungslinie(q, steel);
    Querschnittsknoten* centre = Create_Querschnittsknoten(1, yc, zc);
    Add_Querschnittsknoten(q, centre);
    Add_Querschnittsgruppe(q, Create_Querschnittskreis(1, concrete, centre, kR));
    for (int i = 0; i < bars; ++i) {
      const double a = 2 * kPi * i / bars;
      Querschnittsknoten* k = Create_Querschnittsknoten(i + 2, yc + kBarRadius * std::cos(a),
                                                        zc + kBarRadius * std::sin(a));
      Add_Querschnittsknoten(q, k);
      Querschnittsgruppe* g = Create_Querschnittspunktgruppe(i + 2, steel);
      Add_Querschnittspunkt(g, k, kBar);
      Add_Querschnittsgruppe(q, g);
    }
  }
  ~Pile() { Free_Querschnitt(q); }
};

double concrete_stress(double eps) {
  if (eps >= 0) return 0;
  if (eps <= -2) return -kFcd;
  const double u = 1 - eps / -2;
  return -kFcd * (1 - u * u);
}

// N and My of the pile centred at the origin under ε = e0 + kz·z: the disc in strips of
// constant z (z = −r·cos θ, dA = 2r²·sin²θ dθ, midpoint rule in θ), the bars as points.
void fibres(double e0, double kz, int bars, double* N, double* My) {
  constexpr int kStrips = 200000;
  *N = *My = 0;
  const double dt = kPi / kStrips;
  for (int i = 0; i < kStrips; ++i) {
    const double t = (i + 0.5) * dt, z = -kR * std::cos(t);
    const double dA = 2 * kR * kR * std::sin(t) * std::sin(t) * dt;
    const double s = concrete_stress(e0 + kz * z) * dA;
    *N += s;
    *My += s * z;
  }
  for (int i = 0; i < bars; ++i) {
    const double z = kBarRadius * std::sin(2 * kPi * i / bars);
    const double s = kEs * std::clamp(e0 + kz * z, -2.381, 2.381) * kBar;
    *N += s;
    *My += s * z;
  }
}

}  // namespace

// The section values of an off-centre disc: area, static moments and both second moments
// about the origin (parallel axes) and about the centroid, to 1e-10 of πr⁴/4.
TEST_F(RoundSection, DiscSectionValuesAreTheClosedForms) {
  const double yc = 0.1, zc = -0.2, A = kPi * kR * kR, I = kPi * std::pow(kR, 4) / 4;
  Pile pile(yc, zc, 0);
  double v[kQuerschnittswerte];
  ASSERT_EQ(Calc_Querschnittswerte(pile.q, kWahlBeton, 0, v), 1);
  EXPECT_NEAR(v[0], A, 1e-12);
  EXPECT_NEAR(v[1], yc, 1e-12);
  EXPECT_NEAR(v[2], zc, 1e-12);
  EXPECT_NEAR(v[3], I + A * zc * zc, 1e-10 * I);  // ∫z² dA
  EXPECT_NEAR(v[4], I + A * yc * yc, 1e-10 * I);  // ∫y² dA
  EXPECT_NEAR(v[5], A * yc * zc, 1e-10 * I);      // ∫yz dA
  EXPECT_NEAR(v[6], I, 1e-10 * I);
  EXPECT_NEAR(v[7], I, 1e-10 * I);
  EXPECT_NEAR(I, 0.0322062, 1e-7);  // r = 0.45
}

// The pile of radius 0.45 with 10 bars Ø 20 under the smooth law: −1 ‰ / 0 at the edges (the
// whole disc on the parabola), and −3.5 ‰ / +3 ‰ (cut at 0 and at −2 ‰, bars yielding on both
// sides). Against the strips to 1e-7.
TEST_F(RoundSection, ResultantsAgreeWithAFibreIntegration) {
  struct Case {
    double top, bottom;  // strain at z = +r and at z = −r, ‰
  };
  Pile pile(0, 0, 10);
  for (const Case c : {Case{-1, 0}, Case{-3.5, 3}, Case{-2, -2}}) {
    const double kz = (c.top - c.bottom) / (2 * kR), e0 = (c.top + c.bottom) / 2;
    const Dehnungsebene_yz yz{e0, 0, kz, 0};
    Dehnungsebene plane{};
    Ebene_Kartesisch_zu_Polar(&yz, &plane);
    Schnittgroessen s{};
    ASSERT_EQ(Calc_Schnittgroessen(pile.q, &plane, 1.0, &s), 1);
    double N, My;
    fibres(e0, kz, 10, &N, &My);
    EXPECT_NEAR(s.N, N, 1e-7 * std::fabs(N)) << c.top << " " << c.bottom;
    EXPECT_NEAR(s.My, My, 1e-7 * std::fabs(N) * kR) << c.top << " " << c.bottom;
    EXPECT_NEAR(s.Mz, 0, 1e-9 * std::fabs(N)) << c.top << " " << c.bottom;
  }
}
