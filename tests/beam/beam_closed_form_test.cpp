// The beam solved end to end with the element calculation, against closed-form solutions
// of the Euler-Bernoulli beam: simply supported under a uniform load, the cantilever with
// a tip load, and the infinite beam on an elastic (Winkler) foundation after Hetenyi.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/load_wrappers.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "beam_fixture.h"

namespace {

// E = 2.1e8 kN/m2, Iy = 10000 cm4: EI = 21000 kNm2; A = 100 cm2.
constexpr double kEI = 21000;

int steel(const TruvSection*, TruvMaterial* m) {
  *m = {1, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}
int profile(const TruvSection*, double, int, double* r) {
  r[kSvArea] = 100;
  r[kSvIy] = 10000;
  r[kSvIz] = 10000;
  return 1;
}

class ClosedFormTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    ops_.material = steel;
    ops_.values = profile;
    Init_TruvSection(&section_, &ops_, nullptr);
    Update_TruvSection(&section_);
    Attach_TruvBond(Create_TruvBond(&section_, 2), &section_);
  }
  void TearDown() override {
    BeamTest::TearDown();
    Free_TruvSection(&section_);
  }

  // A rigid support of a component (1 u, 3 w, 5 phi-y) at relative position t.
  void Support(int component, double t) {
    BondValues v{};
    v.stiffness = -1;
    v.position = t;
    Add_Bond_Point(&section_, component, &v, nullptr);
  }

  void Solve(double length, int divisions, double spacing) {
    Setup_Beam_Problem(0x09, length, nullptr);
    Define_Section(0, length, &section_);
    Define_Bond_Springs(0, length, &section_);
    Loads();
    ASSERT_EQ(Check_System_and_Loadcases(divisions), 1);
    ASSERT_EQ(ClcTruv_Solve(spacing), 1);
  }
  std::function<void()> Loads = [] {};

  // Value k of the first result point at x (k: 0 u, 1 w, 2 phi-y, 3 N, 4 Vz, 5 My).
  double At(double x, int k) {
    double* xs;
    double* values;
    int count, nrhs, vpp;
    ClcTruv_GetResults(&xs, &values, &count, &nrhs, &vpp);
    for (int p = 0; p < count; ++p)
      if (std::fabs(xs[p] - x) < 1e-9) return values[p * vpp + k];
    ADD_FAILURE() << "no result point at " << x;
    return NAN;
  }

  TruvSectionOps ops_{};
  TruvSection section_{};
  char case_ = 0;
};

TEST_F(ClosedFormTest, SimplySupportedBeamUnderUniformLoad) {
  const double L = 4, q = 10;
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {};
    v[2] = q;
    Add_Line_Load(&case_, 0, L, v, nullptr, v, nullptr);
  };
  Solve(L, 8, 0.5);
  EXPECT_NEAR(At(2, 1), 5 * q * std::pow(L, 4) / (384 * kEI), 1e-6 * 1.5873e-3);
  EXPECT_NEAR(At(2, 1), 1.58730e-3, 1e-8);
  EXPECT_NEAR(std::fabs(At(2, 5)), q * L * L / 8, 1e-6 * 20);
  EXPECT_NEAR(std::fabs(At(0, 2)), q * L * L * L / (24 * kEI), 1e-6 * 1.26984e-3);
  EXPECT_NEAR(std::fabs(At(2, 4)), 0, 1e-6);
  // The reactions at the two supports: qL/2 each.
  double* x;
  double* values;
  int count, nrhs, vpb;
  ClcTruv_GetBoundCondResults(&x, &values, &count, &nrhs, &vpb);
  ASSERT_EQ(count, 2);
  EXPECT_NEAR(std::fabs(values[0 * vpb + 3 + 1]), q * L / 2, 1e-6 * 20);
  EXPECT_NEAR(std::fabs(values[1 * vpb + 3 + 1]), q * L / 2, 1e-6 * 20);
}

TEST_F(ClosedFormTest, CantileverWithTipLoad) {
  const double L = 3, P = 10;
  Support(1, 0);
  Support(3, 0);
  Support(5, 0);
  Loads = [&] {
    double v[11] = {};
    v[2] = P;
    Add_Point_Load(&case_, L, 2, v, nullptr);
  };
  Solve(L, 6, 0.5);
  EXPECT_NEAR(At(L, 1), P * L * L * L / (3 * kEI), 1e-6 * 4.28571e-3);
  EXPECT_NEAR(At(L, 1), 4.28571e-3, 1e-8);
  EXPECT_NEAR(std::fabs(At(L, 2)), P * L * L / (2 * kEI), 1e-6 * 2.14286e-3);
  EXPECT_NEAR(std::fabs(At(0, 5)), P * L, 1e-6 * 30);
  EXPECT_NEAR(std::fabs(At(1.5, 5)), P * 1.5, 1e-6 * 30);
}

// Beam on elastic foundation (Hetenyi): w0 = P lambda / (2k), M0 = P / (4 lambda),
// lambda = (k / (4EI))^(1/4); a 20 m beam is long enough to stand for the infinite one.
TEST_F(ClosedFormTest, BeamOnElasticFoundation) {
  const double L = 20, k = 10000, P = 100;
  Support(1, 0);  // holds the axial displacement only
  BondValues a{}, b{};
  a.stiffness = b.stiffness = k;
  Add_Bond_Line(&section_, 3, &a, &b, nullptr);
  Loads = [&] {
    double v[11] = {};
    v[2] = P;
    Add_Point_Load(&case_, L / 2, 2, v, nullptr);
  };
  Solve(L, 40, 0.25);
  const double lambda = std::pow(k / (4 * kEI), 0.25);
  EXPECT_NEAR(At(L / 2, 1), P * lambda / (2 * k), 0.01 * 2.93698e-3);
  EXPECT_NEAR(P * lambda / (2 * k), 2.93698e-3, 1e-8);
  EXPECT_NEAR(std::fabs(At(L / 2, 5)), P / (4 * lambda), 0.01 * 42.561);
}

// Two equal spans l under a uniform load q, the statically indeterminate case of the
// continuous-beam tables: end reactions 3ql/8, middle reaction 10ql/8, support moment
// ql^2/8 against the span moment ql^2/16 of opposite sign at l/2; there w = ql^4/(192 EI)
// (5ql^4/384 less the end moment's Ml^2/16); the end slope w' = ql^3/(48 EI), so the
// rotation phi-y = -w' is negative at the start and positive at the end.
TEST_F(ClosedFormTest, TwoEqualSpansUnderUniformLoad) {
  const double l = 4, q = 10;
  Support(1, 0);
  Support(3, 0);
  Support(3, 0.5);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {};
    v[2] = q;
    Add_Line_Load(&case_, 0, 2 * l, v, nullptr, v, nullptr);
  };
  Solve(2 * l, 16, 0.5);
  EXPECT_NEAR(At(l / 2, 1), q * std::pow(l, 4) / (192 * kEI), 1e-6 * 6.3492e-4);
  EXPECT_NEAR(At(0, 2), -q * l * l * l / (48 * kEI), 1e-6 * 6.3492e-4);
  EXPECT_NEAR(At(2 * l, 2), q * l * l * l / (48 * kEI), 1e-6 * 6.3492e-4);
  EXPECT_NEAR(std::fabs(At(l, 5)), q * l * l / 8, 1e-6 * 20);
  // Hogging over the middle support, sagging in the span: opposite signs.
  EXPECT_NEAR(At(l / 2, 5) / At(l, 5), -0.5, 1e-6);
  double* x;
  double* values;
  int count, nrhs, vpb;
  ClcTruv_GetBoundCondResults(&x, &values, &count, &nrhs, &vpb);
  ASSERT_EQ(count, 3);
  const double reaction[3] = {3 * q * l / 8, 10 * q * l / 8, 3 * q * l / 8};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(std::fabs(values[i * vpb + 3 + 1]), reaction[i], 1e-6 * 50) << "support " << i;
}

}  // namespace
