// Stress-strain evaluation: the seven shape laws at chosen points of their shape parameter F
// (values from the laws' closed forms), their tangents against central differences, the
// segment search at and beyond the bounds, and the strain of a point from the plane, the
// line's own plane and the group's initial strain.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/reset_all.h"
#include "xsection/materials.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"
#include "xsection/stress_strain.h"

namespace {

class StressStrain : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// One segment of the given law: origin strain 1, F = (ε − 1)/2, σ = 10 − 4·f(F).
Spannungsdehnungslinie law_line(int art, double n) {
  Spannungsdehnungslinie l{};
  l.segment_count = 1;
  l.segmente[0] = Dehnungssegment{1, 100, 0, 0, 10, -4, 0.5, n, art};
  return l;
}

double stress_at(const Spannungsdehnungslinie& l, double eps, double* tangent = nullptr) {
  double s = -99, t = -99;
  Calc_Spannung_Tangente(&l, 1, eps, &s, &t);
  if (tangent != nullptr) *tangent = t;
  return s;
}

TEST_F(StressStrain, ShapeLawsAndTheirTangents) {
  struct Case {
    int art;
    double n, F, f, df;  // f(F) and f'(F) of the law
  };
  const Case cases[] = {
      {0, 0, 0.5, 0, 0},
      {1, 1, -0.5, -0.5, 1},
      {2, 2, 0.5, 0.75, 1},
      {2, 2, 1.5, 0.75, -1},  // the square parabola falls again beyond F = 1
      {3, 2, 0.5, 0.75, 1},
      {3, 2, 1.0, 1, 0},
      {3, 3, 0.5, 0.875, 0.75},
      {7, 2, 0.5, 0.75, 1},  // every art above 6 is the parabola with exponent n
      {4, 3, 0.5, 1.25 / 1.5, 1.75 / 2.25},  // (nF − F²)/(1 + (n − 2)F)
      {4, 3, 1.0, 1, 0},
      {4, 3, 2.0, 1, 0},
      {5, 0, 0.5, 1.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
      {5, 0, 1.5, 1, 0},
      {6, 0, 0.6, 0.2, 0.75},
      {6, 0, -0.6, 0.2, -0.75},
      {-1, 2, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "art " << c.art << " n " << c.n << " F " << c.F);
    const Spannungsdehnungslinie l = law_line(c.art, c.n);
    const double eps = 1 + 2 * c.F;
    double tangent;
    const double sigma = stress_at(l, eps, &tangent);
    const double sigma0 = c.art < 0 ? 0 : 10;
    EXPECT_NEAR(sigma, sigma0 - 4 * c.f, 1e-14);
    EXPECT_NEAR(tangent, -4 * 0.5 * c.df, 1e-14);
    const double h = 1e-6;
    if (std::fabs(c.F - 1) > 1e-3) {
      const double fd = (stress_at(l, eps + h) - stress_at(l, eps - h)) / (2 * h);
      EXPECT_NEAR(tangent, fd, 1e-7);
    }
  }
}

// The quarter circle of art 6 ends at F = −1; a strain below it means the line's segment 0
// does not cover the strains that occur, which a debug build stops at.
TEST_F(StressStrain, QuarterCircleBelowItsStartIsAFault) {
  const Spannungsdehnungslinie l = law_line(6, 0);
  EXPECT_DEBUG_DEATH(stress_at(l, 1 + 2 * -1.5), "");
}

TEST_F(StressStrain, SegmentSearch) {
  Spannungsdehnungslinie l{};
  l.segment_count = 3;
  l.segmente[0] = Dehnungssegment{0, -1, 0, 0, 0, 1, 1, 1, 1};  // σ = ε up to −1
  l.segmente[1] = Dehnungssegment{0, 1, 0, 0, 5, 0, 1, 1, 0};   // 5 up to 1
  l.segmente[2] = Dehnungssegment{0, 2, 0, 0, 7, 0, 1, 1, 0};   // 7 up to 2
  EXPECT_EQ(stress_at(l, 1), 5) << "a strain at a bound belongs to the segment below it";
  EXPECT_EQ(stress_at(l, 1.5), 7);
  EXPECT_EQ(stress_at(l, -4), -4) << "below segment 0: its law goes on";
  EXPECT_EQ(stress_at(l, 2.5), -99) << "above every bound nothing is written";
  double s = 1;
  const Querschnittsgruppe group{{}, Gruppe_Punkte, &l, nullptr, nullptr, 0, {0, 1}, {}};
  const Dehnungsebene beyond{0, 2.5, 0, 0};
  Calc_Dehnung_Spannung(nullptr, &group, &beyond, 0, 0, nullptr, &s);
  EXPECT_EQ(s, 0) << "steel beyond its last bound carries nothing";
  l.segment_count = 0;
  EXPECT_EQ(stress_at(l, 0), -99);
  s = 1;
  Calc_Dehnung_Spannung(nullptr, &group, &beyond, 0, 0, nullptr, &s);
  EXPECT_EQ(s, 0);
}

// The built-in lines evaluated on a private copy: C30/37 at −1 ‰ on the parabola
// f_cd·(1 − (1 − ε/2)²) with f_cd = 0.85·30/1.5 = 17.0 N/mm² (DIN 1045-1 9.1.6), BSt 500 S elastic with E = 500/2.381 and yielding beyond.
TEST_F(StressStrain, BuiltInLinesOnAPrivateCopy) {
  struct Case {
    const char* name;
    double eps, sigma;
  };
  const Case cases[] = {
      {"C30/37", -1, -17000 * 0.75}, {"C30/37", -3, -17000}, {"C30/37", 1, 0},
      {"BSt 500 S", -1, -500000 / 2.381}, {"BSt 500 S", 4, 500000}, {"BSt 500 S", 9, 500000},
  };
  for (const Case& c : cases) {
    Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(Lookup_Material(c.name));
    double s = 0;
    EXPECT_EQ(Get_Spannung_Dehnung(l, c.eps, &s), 1);
    EXPECT_NEAR(s, c.sigma, 1e-9) << c.name << " at " << c.eps;
    EXPECT_EQ(l->segment_count, 0) << "the caller's line stays unevaluated";
    Free_Spannungsdehnungslinie(l);
  }
  double s = 1;
  EXPECT_EQ(Get_Spannung_Dehnung(nullptr, 1, &s), 0);
  EXPECT_EQ(s, 0);
}

// ε = plane + Materialebenenfaktor·(line's own plane) − λ·(group's initial strain).
TEST_F(StressStrain, StrainOfAPointComposesThePlanes) {
  Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
  l->werte.epsV = 0.2;
  l->werte.kappaV = 0.5;
  l->werte.winkelV = std::numbers::pi / 2;  // own gradient along z
  Setup_Spannungsdehnungslinie(l, nullptr);
  Querschnittsgruppe* g = Create_Querschnittspunktgruppe(1, l);
  Set_Querschnitt_Modus(kModusVordehnung);
  const Vordehnungsebene initial{0.1, 1, 0, kModusVordehnung};
  Set_Gruppe_Vordehnung(g, &initial);

  const double y = 0.4, z = -0.6;
  const Dehnungsebene plane{0, -1, 2, 0.5};  // −1 + 2y
  const double own = 0.2 + 0.5 * z, pre = 0.1 + 1 * y;
  double eps = 0, sigma = 0;
  ASSERT_EQ(Calc_Dehnung_Spannung(nullptr, g, &plane, y, z, &eps, &sigma), 1);
  EXPECT_NEAR(eps, -1 + 2 * y + own - 0.5 * pre, 1e-15);
  EXPECT_NEAR(sigma, eps * 500000 / 2.381, 1e-9);
  Set_Materialebenenfaktor(0.5);
  Calc_Dehnung_Spannung(nullptr, g, &plane, y, z, &eps, nullptr);
  EXPECT_NEAR(eps, -1 + 2 * y + 0.5 * own - 0.5 * pre, 1e-15);
  Calc_Dehnung_Spannung(nullptr, nullptr, nullptr, y, z, &eps, nullptr);
  EXPECT_EQ(eps, 0) << "no plane and no group: no strain";
  Free_Querschnittsgruppe(g);
  Free_Spannungsdehnungslinie(l);
}

}  // namespace
