// The beam solved end to end with the element calculation, against closed-form solutions
// of the Euler-Bernoulli beam: simply supported under a uniform load, the cantilever with
// a tip load, the infinite beam on an elastic (Winkler) foundation after Hetenyi, and the
// deflections between the nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/load_wrappers.h"
#include "beam/results.h"
#include "beam/element_subdivision.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "beam_fixture.h"

namespace {

// E = 2.1e8 kN/m2, Iy = 10000 cm4: EI = 21000 kNm2; A = 100 cm2.
constexpr double kEI = 21000;


class ClosedFormTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    ops_.material = Steel_Material;
    ops_.values = Steel_Profile;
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

// The records, results and system of a problem are taken again by the next one: a short
// beam solved after a longer, finer and more loaded one must show nothing of it. Simply
// supported under a midspan load: w = P L^3 / (48 EI), M = P L / 4.
TEST_F(ClosedFormTest, ProblemAfterALargerOneKeepsNothingOfIt) {
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  char other_case = 0;
  Loads = [&] {
    double v[11] = {};
    v[2] = 25;
    Add_Line_Load(&case_, 0, 12, v, nullptr, v, nullptr);
    Add_Line_Load(&other_case, 2, 9, v, nullptr, v, nullptr);
    Add_Point_Load(&other_case, 5, 2, v, nullptr);
  };
  Solve(12, 48, 0.1);
  const double L = 4, P = 10;
  Loads = [&] {
    double v[11] = {};
    v[2] = P;
    Add_Point_Load(&case_, L / 2, 2, v, nullptr);
  };
  Solve(L, 8, 0.5);
  EXPECT_NEAR(At(2, 1), P * L * L * L / (48 * kEI), 1e-6 * 6.34921e-4);
  EXPECT_NEAR(std::fabs(At(2, 5)), P * L / 4, 1e-6 * 10);
  EXPECT_EQ(ClcTruv_GetNumLoadcases(), 1);
  double* x;
  double* values;
  int count, nrhs, vpp;
  ClcTruv_GetResults(&x, &values, &count, &nrhs, &vpp);
  EXPECT_DOUBLE_EQ(x[count - 1], L);
  ClcTruv_GetBoundCondResults(&x, &values, &count, &nrhs, &vpp);
  ASSERT_EQ(count, 2);
  EXPECT_NEAR(std::fabs(values[0 * vpp + 3 + 1]), P / 2, 1e-6 * 10);
  EXPECT_NEAR(std::fabs(values[1 * vpp + 3 + 1]), P / 2, 1e-6 * 10);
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

// The finite free beam on a Winkler foundation with a central load (Hetenyi, Beams on
// Elastic Foundation, 1946): w0 = P lambda / (2k) (cosh lL + cos lL + 2) / (sinh lL + sin lL),
// M0 = P / (4 lambda) (cosh lL - cos lL) / (sinh lL + sin lL); the bedding reaction is k w.
TEST_F(ClosedFormTest, FiniteBeamOnElasticFoundation) {
  const double L = 20, k = 10000, P = 100;
  Support(1, 0);
  BondValues a{}, b{};
  a.stiffness = b.stiffness = k;
  Add_Bond_Line(&section_, 3, &a, &b, nullptr);
  Loads = [&] {
    double v[11] = {};
    v[2] = P;
    Add_Point_Load(&case_, L / 2, 2, v, nullptr);
  };
  Truv_Extra_Point_Values = 21;  // the wall's additional values: groups 2 to 4
  Solve(L, 80, 0.25);
  const double lambda = std::pow(k / (4 * kEI), 0.25), lL = lambda * L;
  const double den = std::sinh(lL) + std::sin(lL);
  const double w0 = P * lambda / (2 * k) * (std::cosh(lL) + std::cos(lL) + 2) / den;
  const double M0 = P / (4 * lambda) * (std::cosh(lL) - std::cos(lL)) / den;
  EXPECT_NEAR(w0, 2.937133e-3, 1e-9);
  EXPECT_NEAR(At(L / 2, 1), w0, 1e-4 * w0);
  EXPECT_NEAR(At(L / 2, 5), M0, 1e-4 * M0);  // sagging under the load
  EXPECT_NEAR(At(L / 2, 13), k * w0, 1e-4 * k * w0);
}

// Self weight: a load per unit volume times the section area A = 100 cm2 = 0.01 m2 acts as
// q = 0.01 gamma on the simply supported beam: M = qL^2/8, w = 5qL^4/(384EI).
TEST_F(ClosedFormTest, SelfWeightActsWithTheSectionArea) {
  const double L = 4, gamma = 78.5, q = 0.01 * gamma;
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {};
    v[2] = gamma;
    Add_Area_Load(&case_, 0, L, v);
  };
  Solve(L, 8, 0.5);
  EXPECT_NEAR(At(2, 1), 5 * q * std::pow(L, 4) / (384 * kEI), 1e-6 * 1.246e-4);
  EXPECT_NEAR(At(2, 5), q * L * L / 8, 1e-6 * 1.57);
}

// A temperature gradient gives the imposed curvature kappa = alphaT dT/dz: the free
// (simply supported) beam bends with w(L/2) = kappa L^2 / 8 and no moment, the fully
// clamped beam stays straight with |M| = EI kappa. A uniform temperature rise restrained
// axially gives the compression N = -EA alphaT dT (any strength-of-materials text).
struct TemperatureCase {
  const char* name;
  int supports;  // 0 simply supported, 1 clamped at both ends
  double dT, gradient;
  double w_mid, M, N;
};

TEST_F(ClosedFormTest, TemperatureLoads) {
  const double L = 4, alphaT = 1.2e-5, EA = 2.1e8 * 0.01;
  const double kappa = alphaT * 10;
  const TemperatureCase cases[] = {
      {"simply supported, gradient", 0, 0, 10, kappa * L * L / 8, 0, 0},
      {"clamped, gradient", 1, 0, 10, 0, kEI * kappa, 0},
      {"clamped, uniform rise", 1, 20, 0, 0, 0, -EA * alphaT * 20},
  };
  for (const TemperatureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Support(1, 0);
    Support(3, 0);
    Support(3, 1);
    if (c.supports) {
      Support(1, 1);
      Support(5, 0);
      Support(5, 1);
    }
    Loads = [&] {
      double v[11] = {};
      v[0] = c.dT;
      v[4] = c.gradient;
      Add_Temperature_Load(&case_, 0, L, v, v);
    };
    Solve(L, 8, 0.5);
    EXPECT_NEAR(std::fabs(At(2, 1)), c.w_mid, 1e-6 * 1e-4);
    EXPECT_NEAR(std::fabs(At(2, 5)), c.M, 1e-6 * 2.52);
    EXPECT_NEAR(std::fabs(At(1, 5)), c.M, 1e-6 * 2.52);
    EXPECT_NEAR(At(2, 3), c.N, 1e-5 * 504);  // rigid supports are springs of 1e12
  }
}

// Settlement delta of the middle support of a two-span beam (spans l): the middle support
// acts as a load R = 6 EI delta / l^3 on the simply supported beam of length 2l, so
// M = R l / 2 = 3 EI delta / l^2 over it. Displacements are given in thousandths.
TEST_F(ClosedFormTest, SettlementOfTheMiddleSupport) {
  const double l = 4, delta = 0.01;
  Support(1, 0);
  Support(3, 0);
  Support(3, 0.5);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {};
    v[2] = 1000 * delta;
    Add_Stuev_Load(&case_, l, v, nullptr);
  };
  Solve(2 * l, 8, 0.5);
  EXPECT_NEAR(At(l, 1), delta, 1e-9);
  EXPECT_NEAR(std::fabs(At(l, 5)), 3 * kEI * delta / (l * l), 1e-6 * 39.375);
  EXPECT_NEAR(std::fabs(At(l / 2, 5)), 1.5 * kEI * delta / (l * l), 1e-6 * 39.375);
  EXPECT_NEAR(At(0, 1), 0, 1e-9);
}

// A pre-deformation is stress-free in first-order theory: the simply supported beam shows
// the cubic shape w = 4 w0 x (L - x) / L^2 given by its end slopes (in thousandths) and
// carries no moment.
TEST_F(ClosedFormTest, PreDeformationIsStressFreeInFirstOrderTheory) {
  const double L = 4, w0 = 0.004;
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  Loads = [&] {
    double a[11] = {}, b[11] = {};
    a[4] = -1000 * 4 * w0 / L;  // phi-y = -w'
    b[4] = 1000 * 4 * w0 / L;
    Add_Predeformation_Load(&case_, 0, L, a, nullptr, b, nullptr);
  };
  Solve(L, 8, 0.5);
  for (double x : {0.5, 1.0, 2.0, 3.5}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(At(x, 1), 4 * w0 * x * (L - x) / (L * L), 1e-9);
    EXPECT_NEAR(At(x, 5), 0, 1e-9);
    EXPECT_NEAR(At(x, 4), 0, 1e-9);
  }
}

// Bedding cuts a 20 m stretch into pieces of about the decay length 1/lambda of the beam
// on elastic foundation, lambda = (k / (4 EI))^(1/4), with k the mean of the two transverse
// beddings (here k/2 for a bedding in w alone) and not below 2 % of the stretch:
// k = 1e4: 1/lambda = 2.0246 m, m = trunc(20/2.0246 + 0.9) = 10; k = 1e9: 0.4 m, m = 50.
TEST_F(ClosedFormTest, BeddingShortensThePieces) {
  for (const auto& [k, pieces] : {std::pair{1e4, 10}, std::pair{1e9, 50}}) {
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    TruvElementOptions options;
    Get_Element_Options(&options);
    options.max_piece_length = 0;  // no count from the section's extent
    Set_Element_Options(&options);
    BondValues a{}, b{};
    a.stiffness = b.stiffness = k;
    Add_Bond_Line(&section_, 3, &a, &b, nullptr);
    Setup_Beam_Problem(0x09, 20, nullptr);
    Define_Section(0, 20, &section_);
    Define_Bond_Springs(0, 20, &section_);
    int count = -1;
    double* positions = nullptr;
    EXPECT_EQ(Elem_Subdivide(&Truv_Core().first->interval, &count, &positions), pieces);
    EXPECT_EQ(count, 0);
  }
}

// An imposed displacement entered at the end of the element left of x = 2 is a jump delta
// of w there: the statically determinate beam follows it without forces, as two straight
// pieces of equal slope -delta/L, w(2-) = -delta/2, w(2+) = +delta/2 (rigid-body kinematics).
TEST_F(ClosedFormTest, ImposedDisplacementJumpLeavesTheDeterminateBeamFree) {
  const double L = 4, delta = 0.01;
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {};
    v[2] = 1000 * delta;
    Add_Stuev_Item_Load(&case_, 2, 2, v, nullptr);
  };
  Solve(L, 8, 0.5);
  EXPECT_NEAR(At(1, 1), -delta / 4, 1e-9);
  EXPECT_NEAR(At(3, 1), delta / 4, 1e-9);
  EXPECT_NEAR(At(1, 5), 0, 1e-9);
  EXPECT_NEAR(At(3, 5), 0, 1e-9);
}

// A short stiff beam on a bedding growing linearly from k0 to k1 settles as a rigid body,
// w = a + b x, with the resultant and the moment of the bedding pressure in equilibrium
// with the load: a K0 + b K1 = qL, a K1 + b K2 = qL^2/2, Kj = integral of k x^j.
TEST_F(ClosedFormTest, LinearlyGrowingBeddingCarriesARigidBeam) {
  const double L = 2, k0 = 0.01, k1 = 0.03, q = 1;
  Support(1, 0);
  BondValues a{}, b{};
  a.stiffness = k0;
  b.stiffness = k1;
  Add_Bond_Line(&section_, 3, &a, &b, nullptr);
  Loads = [&] {
    double v[11] = {};
    v[2] = q;
    Add_Line_Load(&case_, 0, L, v, nullptr, v, nullptr);
  };
  Solve(L, 8, 0.5);
  const double K0 = L * (k0 + k1) / 2, K1 = L * L * (k0 / 6 + k1 / 3);
  const double K2 = L * L * L * (k0 / 12 + k1 / 4);
  const double det = K0 * K2 - K1 * K1;
  const double w0 = (q * L * K2 - q * L * L / 2 * K1) / det;
  const double slope = (K0 * q * L * L / 2 - K1 * q * L) / det;
  EXPECT_NEAR(At(0, 1), w0, 1e-5 * w0);
  EXPECT_NEAR(At(L, 1), w0 + slope * L, 1e-5 * w0);
}

// Second-order theory: the simply supported beam under the axial compression P and a
// uniform load q (Timoshenko & Gere, Theory of Elastic Stability, 1961, art. 1.11), with
// k = sqrt(P / EI): M(L/2) = q/k^2 (sec(kL/2) - 1),
// w(L/2) = q/(EI k^4) (sec(kL/2) - 1) - q L^2 / (8 EI k^2).
int one_entry(const LastkollektivGruppe*) { return 1; }
int the_entry(const LastkollektivGruppe* c, int, int* kind, const void** target, double* f1,
              double* f2) {
  *kind = 2;
  *target = c;
  *f1 = *f2 = 1;
  return 1;
}

TEST_F(ClosedFormTest, SecondOrderAmplificationUnderCompression) {
  const double L = 4, q = 10, P = 1000;
  Support(1, 0);
  Support(3, 0);
  Support(3, 1);
  Setup_Beam_Problem(0x09, L, nullptr);
  Define_Section(0, L, &section_);
  Define_Bond_Springs(0, L, &section_);
  double line[11] = {}, axial[11] = {};
  line[2] = q;
  axial[0] = -P;
  Add_Line_Load(&case_, 0, L, line, nullptr, line, nullptr);
  Add_Point_Load(&case_, L, 2, axial, nullptr);
  ASSERT_EQ(Check_System_and_Loadcases(16), 1);
  Truv_Collective_Access = {one_entry, the_entry, nullptr};
  Set_Truv_Collective_Steps_Hook([](const LastkollektivGruppe*) { return 1; });  // second order
  ASSERT_EQ(ClcTruv_SolveCollectiveAlone(reinterpret_cast<const LastkollektivGruppe*>(&case_), 0.5), 1);
  const double k = std::sqrt(P / kEI), sec = 1 / std::cos(k * L / 2);
  const double M = q / (k * k) * (sec - 1);
  const double w = q / (kEI * std::pow(k, 4)) * (sec - 1) - q * L * L / (8 * kEI * k * k);
  EXPECT_NEAR(At(L / 2, 3), -P, 1e-6 * P);
  EXPECT_NEAR(At(L / 2, 1), w, 1e-4 * w);
  EXPECT_NEAR(At(L / 2, 5), M, 1e-4 * M);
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

// Deflections and rotations between the nodes: the interpolated end states plus the
// particular solution of the element load make the element exact for the Euler-Bernoulli
// beam under a linear load. Closed forms (any beam-deflection table, e.g. Roark's Formulas
// for Stress and Strain, table 8.1) on the solver's rigid supports, which are springs of
// k = ClcTruv_GetRigidValue() = 1e12 and give way by about 1e-8 of the deflection: the
// closed forms take that in.
// Propped cantilever, clamped at 0 (springs k on w and phi-y), propped at L (k on w), uniform
// q: the force method gives the prop force R from w(L) = R / k with
// w(x) = dA + tA x + q x^2 (6L^2 - 4Lx + x^2) / (24EI) - R x^2 (3L - x) / (6EI),
// dA = (qL - R) / k, tA = (qL^2/2 - RL) / k.
struct Deflection {
  double w, slope;  // w and w'
};
Deflection propped_cantilever(double L, double q, double x) {
  const double k = ClcTruv_GetRigidValue();
  const double R = (q * L / k + q * L * L * L / (2 * k) + q * std::pow(L, 4) / (8 * kEI)) /
                   (2 / k + L * L / k + L * L * L / (3 * kEI));
  const double dA = (q * L - R) / k, tA = (q * L * L / 2 - R * L) / k;
  return {dA + tA * x + q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * kEI) -
              R * x * x * (3 * L - x) / (6 * kEI),
          tA + q * x * (3 * L * L - 3 * L * x + x * x) / (6 * kEI) -
              R * x * (2 * L - x) / (2 * kEI)};
}
// Simply supported beam under the trapezoidal load qa ... qb: the uniform part
// qa x (L^3 - 2Lx^2 + x^3) / (24EI), the triangular part
// (qb - qa) x (7L^4 - 10L^2x^2 + 3x^4) / (360 EI L), and the supports' give under the
// reactions RA, RB.
Deflection simply_supported(double L, double qa, double qb, double RA, double RB, double x) {
  const double k = ClcTruv_GetRigidValue(), t = qb - qa, L4 = std::pow(L, 4);
  const double dA = RA / k, dB = RB / k;
  return {dA + (dB - dA) * x / L + qa * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI) +
              t * x * (7 * L4 - 10 * L * L * x * x + 3 * std::pow(x, 4)) / (360 * kEI * L),
          (dB - dA) / L + qa * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * kEI) +
              t * (7 * L4 - 30 * L * L * x * x + 15 * std::pow(x, 4)) / (360 * kEI * L)};
}

// The load of each case: a line load in w (code 2), in v (code 1, bending about z with
// phi-z = +v') or a line moment m_y (code 4) growing linearly from 0 to qb. The moment acts
// on w as the uniform load dm/dx = qb / L plus the force -qb at the end (virtual work of
// m_y phi-y = -m_y w', integrated by parts), so the reactions are qb/2 and -qb/2.
struct InteriorCase {
  const char* name;
  int code;
  bool clamped;  // propped cantilever, else simply supported
  double L, qa, qb;
  int divisions;
};

TEST_F(ClosedFormTest, DeflectionsBetweenTheNodes) {
  // The value the propped cantilever had at x = 1.25 m before (the end states alone):
  // 0.00087184 m against the closed form on rigid supports, q x^2 (3L^2 - 5Lx + 2x^2) / (48EI).
  EXPECT_NEAR(12 * 1.5625 * (75 - 5 * 5 * 1.25 + 2 * 1.5625) / (48 * kEI), 0.00087193, 5e-9);
  EXPECT_NEAR(propped_cantilever(5, 12, 1.25).w, 0.00087193, 5e-9);
  const InteriorCase cases[] = {
      {"propped cantilever, uniform load", 2, true, 5, 12, 12, 2},
      {"simply supported, trapezoidal load", 2, false, 6, 4, 16, 3},
      {"simply supported, trapezoidal load in v", 1, false, 6, 4, 16, 3},
      {"simply supported, linearly growing line moment", 4, false, 6, 0, 30, 3},
  };
  for (const InteriorCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const bool in_v = c.code == 1;
    Support(1, 0);
    for (double t : {0.0, 1.0}) {
      Support(3, t);
      if (in_v) Support(2, t);
    }
    if (c.clamped) Support(5, 0);
    Setup_Beam_Problem(in_v ? 0x0B : 0x09, c.L, nullptr);
    Define_Section(0, c.L, &section_);
    Define_Bond_Springs(0, c.L, &section_);
    double a[11] = {}, b[11] = {};
    a[c.code] = c.qa;
    b[c.code] = c.qb;
    Add_Line_Load(&case_, 0, c.L, a, nullptr, b, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(c.divisions), 1);
    ASSERT_EQ(ClcTruv_Solve(0.25), 1);
    const double L = c.L;
    auto closed = [&](double x) {
      if (c.clamped) return propped_cantilever(L, c.qa, x);
      if (c.code == 4) return simply_supported(L, c.qb / L, c.qb / L, c.qb / 2, -c.qb / 2, x);
      const double RA = L * (2 * c.qa + c.qb) / 6, RB = L * (c.qa + 2 * c.qb) / 6;
      return simply_supported(L, c.qa, c.qb, RA, RB, x);
    };
    // Deflection and rotation among the point's values: w, phi-y = -w' (slots 1, 2 of u, w,
    // phi-y), or v, phi-z = +v' (slots 1, 4 of u, v, w, phi-y, phi-z).
    const int deflection = 1, rotation = in_v ? 4 : 2;
    const double sign = in_v ? 1 : -1;
    double w_max = 0, slope_max = 0;
    for (double x = 0; x <= L; x += 0.01) {
      w_max = std::max(w_max, std::fabs(closed(x).w));
      slope_max = std::max(slope_max, std::fabs(closed(x).slope));
    }
    double* xs;
    double* values;
    int count, nrhs, vpp;
    ClcTruv_GetResults(&xs, &values, &count, &nrhs, &vpp);
    TruvInterval** intervals = ClcTruv_GetPointIntervals();
    int interior = 0;
    for (int p = 0; p < count; ++p) {
      const TruvInterval* iv = intervals[p];
      if (xs[p] - iv->xa < 1e-9 || iv->xe - xs[p] < 1e-9) continue;
      SCOPED_TRACE(xs[p]);
      ++interior;
      EXPECT_NEAR(values[p * vpp + deflection], closed(xs[p]).w, 1e-9 * w_max);
      EXPECT_NEAR(values[p * vpp + rotation], sign * closed(xs[p]).slope, 1e-9 * slope_max);
    }
    EXPECT_GE(interior, 4);
  }
}

// Solving the same problem again reuses every element's per-case storage: nothing of the
// first solution may leak into the second, which must agree with it bit for bit.
TEST_F(ClosedFormTest, SolvingAgainGivesTheSameResultsBitForBit) {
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
  const auto results = [] {
    double* xs;
    double* values;
    int count, nrhs, vpp;
    ClcTruv_GetResults(&xs, &values, &count, &nrhs, &vpp);
    return std::vector<double>(values, values + static_cast<std::size_t>(count) * nrhs * vpp);
  };
  const std::vector<double> first = results();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(ClcTruv_Solve(0.5), 1);
  const std::vector<double> second = results();
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

// A solution whose result points wait for their reader stores the end forces of the
// intervals next to the supports first, where the supports' values read them, and the rest
// of those intervals when the points are read: supports and points are those of the
// solution that stores every interval whole at once, bit for bit, in both load cases. In
// between, the elements' storage held a solution under other loads.
TEST_F(ClosedFormTest, PointsReadAfterTheSupportsAreTheWholeSolutionsOwn) {
  const double l = 4;
  double q = 10;
  char other_case = 0;
  Support(1, 0);
  Support(3, 0);
  Support(3, 0.5);
  Support(3, 1);
  Loads = [&] {
    double v[11] = {}, w[11] = {};
    v[2] = q;
    w[2] = -3;
    w[0] = 2;
    Add_Line_Load(&case_, 0, 2 * l, v, nullptr, v, nullptr);
    Add_Line_Load(&other_case, l / 2, 2 * l, w, nullptr, v, nullptr);
  };
  const auto family = [](auto get) {
    double* xs;
    double* values;
    int count, nrhs, per;
    get(&xs, &values, &count, &nrhs, &per);
    return std::vector<double>(values, values + static_cast<std::size_t>(count) * nrhs * per);
  };
  Solve(2 * l, 16, 0.5);
  const std::vector<double> supports = family(ClcTruv_GetBoundCondResults);
  const std::vector<double> points = family(ClcTruv_GetResults);
  ASSERT_EQ(ClcTruv_GetNumLoadcases(), 2);
  q = 25;
  Solve(2 * l, 16, 0.5);
  q = 10;
  Setup_Beam_Problem(0x09, 2 * l, nullptr);
  Define_Section(0, 2 * l, &section_);
  Define_Bond_Springs(0, 2 * l, &section_);
  Loads();
  ASSERT_EQ(Check_System_and_Loadcases(16), 1);
  ASSERT_EQ(ClcTruv_Solve_Points_Later(0.5), 1);
  ASSERT_EQ(ClcTruv_PointResultsPending(), 1);
  const std::vector<double> supports_later = family(ClcTruv_GetBoundCondResults);
  const std::vector<double> points_later = family(ClcTruv_GetResults);
  ASSERT_EQ(supports_later.size(), supports.size());
  ASSERT_EQ(points_later.size(), points.size());
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(std::memcmp(supports.data(), supports_later.data(), supports.size() * sizeof(double)), 0);
  for (std::size_t k = 0; k < points.size(); ++k)
    EXPECT_EQ(std::memcmp(&points[k], &points_later[k], sizeof(double)), 0) << k;
}

// The load cases of one solution are solved, stored and evaluated side by side, two at a
// time where they can be: each case's points and supports are, bit for bit, those of a
// solution of that case alone. Three cases: a pair and one left over.
TEST_F(ClosedFormTest, EachLoadCaseIsTheSolutionOfItsLoadsAlone) {
  const double l = 4;
  Support(1, 0);
  Support(3, 0);
  Support(3, 0.5);
  Support(3, 1);
  char cases[3] = {};
  const double q[3][2] = {{10, 10}, {-3, 7}, {0.5, -12}};
  int only = -1;  // the case loaded alone; -1 all three
  Loads = [&] {
    for (int c = 0; c < 3; ++c) {
      if (only >= 0 && c != only) continue;
      double a[11] = {}, b[11] = {};
      a[2] = q[c][0];
      b[2] = q[c][1];
      a[0] = 0.1 * c;
      Add_Line_Load(&cases[c], 0, 2 * l, a, nullptr, b, nullptr);
    }
  };
  const auto family = [](auto get, int c) {
    double* xs;
    double* values;
    int count, nrhs, per;
    get(&xs, &values, &count, &nrhs, &per);
    const std::size_t size = static_cast<std::size_t>(count) * per;
    return std::vector<double>(values + c * size, values + (c + 1) * size);
  };
  Solve(2 * l, 16, 0.5);
  ASSERT_EQ(ClcTruv_GetNumLoadcases(), 3);
  std::vector<std::vector<double>> points, supports;
  for (int c = 0; c < 3; ++c) {
    points.push_back(family(ClcTruv_GetResults, ClcTruv_GetLoadcaseIndex(&cases[c])));
    supports.push_back(family(ClcTruv_GetBoundCondResults, ClcTruv_GetLoadcaseIndex(&cases[c])));
  }
  for (only = 0; only < 3; ++only) {
    SCOPED_TRACE(only);
    Solve(2 * l, 16, 0.5);
    ASSERT_EQ(ClcTruv_GetNumLoadcases(), 1);
    const std::vector<double> alone = family(ClcTruv_GetResults, 0);
    ASSERT_EQ(alone.size(), points[only].size());
    for (std::size_t k = 0; k < alone.size(); ++k)
      EXPECT_EQ(std::memcmp(&alone[k], &points[only][k], sizeof(double)), 0) << k;
    const std::vector<double> alone_supports = family(ClcTruv_GetBoundCondResults, 0);
    ASSERT_EQ(alone_supports.size(), supports[only].size());
    EXPECT_EQ(std::memcmp(alone_supports.data(), supports[only].data(),
                          alone_supports.size() * sizeof(double)),
              0);
  }
}

}  // namespace

// A load whose end lies a fraction of a millimetre from another's made an element of that
// length, some 10^17 times stiffer than the beam about it; the elimination kept too few digits
// of the rest (with the end 0.1 mm away: the deflection off by 6e-4, the support's reaction by
// 6.5e-4 of qL/2 in this statically determinate beam). With a load tolerance of 1 mm the ends
// take one node, the loads on either side cover the piece between, and the simply supported
// beam under the uniform load q in three pieces is the closed form again:
// w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI), the reactions qL/2. An end farther away than
// the tolerance keeps its node.
TEST_F(ClosedFormTest, LoadEndsWithinTheToleranceTakeOneNode) {
  const double L = 4, q = 10, at = 1.3;
  for (const double d : {1e-4, 4e-4, 1e-2}) {
    SCOPED_TRACE(d);
    Support(1, 0);
    Support(3, 0);
    Support(3, 1);
    Setup_Beam_Problem(0x09, L, nullptr);
    ClcTruv_SetLoadNodeTolerance(0.001);
    Define_Section(0, L, &section_);
    Define_Bond_Springs(0, L, &section_);
    double v[11] = {};
    v[2] = q;
    Add_Line_Load(&case_, 0, at, v, nullptr, v, nullptr);
    Add_Line_Load(&case_, at, at + d, v, nullptr, v, nullptr);
    Add_Line_Load(&case_, at + d, L, v, nullptr, v, nullptr);
    ASSERT_EQ(Check_System_and_Loadcases(8), 1);
    ASSERT_EQ(ClcTruv_Solve(0.5), 1);
    double* xs;
    double* values;
    int count, nrhs, vpp;
    ClcTruv_GetResults(&xs, &values, &count, &nrhs, &vpp);
    bool beyond = false;  // a result point at the far end of the piece
    for (int p = 0; p < count; ++p) {
      const double x = xs[p];
      if (std::fabs(x - (at + d)) < 1e-9) beyond = true;
      const double w = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI);
      EXPECT_NEAR(values[p * vpp + 1], w, 1e-7 * 1.5873e-3) << "x = " << x;
    }
    EXPECT_EQ(beyond, d > 0.001);
    ClcTruv_GetBoundCondResults(&xs, &values, &count, &nrhs, &vpp);
    ASSERT_EQ(count, 2);
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(std::fabs(values[i * vpp + 3 + 1]), q * L / 2, 1e-7 * q * L / 2) << i;
    TearDown();
    SetUp();
  }
}
