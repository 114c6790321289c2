// The integration kernels and the shape-function tables, against textbook integrals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/fe_kernels.h"
#include "beam/fe_tables.h"

namespace {

constexpr int kLinear[] = {0, 1};
constexpr int kHermite[] = {0, 1, 2, 3};

FE_Block linear_block(const int* dofpos = kLinear) {
  return {2, dofpos, 0, {&FE_INT_FUNCT_LINE7_LINE2, &FE_INT_FUNCT_LINE7_dLINE2, nullptr}, 0,
          nullptr};
}

FE_Block hermite_block() {
  return {4, kHermite, 3,
          {&FE_INT_FUNCT_LINE7_HLINE2, &FE_INT_FUNCT_LINE7_dHLINE2, &FE_INT_FUNCT_LINE7_d2HLINE2},
          0, nullptr};
}

FE_Rule rule_of(int ndof, std::initializer_list<const FE_Block*> blocks) {
  FE_Rule rule{kFeLine7Points, 21, ndof, 3, static_cast<int>(blocks.size()),
               FE_INT_FACTOR_LINE7, FE_INT_POINT_LINE7, {}};
  int k = 0;
  for (const FE_Block* b : blocks) rule.blocks[k++] = b;
  return rule;
}

// The material law of a test: every pair (m, o) listed gets the matrix D.
struct Law {
  std::vector<std::pair<int, int>> pairs;
  std::vector<double> D;  // nblocks x nblocks
  int pair_flags = 1;
  int result_bits = 0;
  bool saw_nonzero_value = false;
};

int law_stiffness(int, double, const double* values, void* context, double** matrices,
                  int* flags, int norders) {
  Law& law = *static_cast<Law*>(context);
  for (int k = 0; k < 21; ++k) law.saw_nonzero_value |= values[k] != 0;
  for (auto [m, o] : law.pairs) {
    flags[m * norders + o] = law.pair_flags;
    std::copy(law.D.begin(), law.D.end(), matrices[m * norders + o]);
  }
  return 3 | law.result_bits;
}

int uniform_load(int, double, const double* values, void* context, double** vectors, int* flags) {
  const double q = *static_cast<double*>(context);
  EXPECT_EQ(values[0], 0.0);  // no state: nothing interpolated
  for (int j = 0; j < 3; ++j) {
    flags[j] = 1;
    vectors[j][0] = j == 0 ? q : 1;
  }
  return 3;
}

// Textbook values of the 7-point Gauss-Legendre rule on [-1, 1] (Abramowitz and Stegun,
// table 25.4).
TEST(FeTables, GaussRuleReproducesTheTextbookValues) {
  const double t[] = {-0.949107912342759, -0.741531185599394, -0.405845151377397, 0,
                      0.405845151377397,  0.741531185599394,  0.949107912342759};
  const double w[] = {0.129484966168870, 0.279705391489277, 0.381830050505119, 0.417959183673469,
                      0.381830050505119, 0.279705391489277, 0.129484966168870};
  for (int k = 0; k < kFeLine7Points; ++k) {
    EXPECT_NEAR(FE_INT_POINT_LINE7[k], (1 + t[k]) / 2, 1e-15);
    EXPECT_NEAR(FE_INT_FACTOR_LINE7[k], w[k] / 2, 1e-15);
  }
  EXPECT_NEAR(FE_INT_POINT_LINE7[0], 0.02544604382862, 1e-14);
  EXPECT_NEAR(FE_INT_FACTOR_LINE7[3], 0.20897959183674, 1e-14);
  // Exact for polynomials up to degree 13: the integral of xi^k over [0, 1] is 1/(k + 1).
  for (int k = 0; k <= 13; ++k) {
    double sum = 0;
    for (int p = 0; p < kFeLine7Points; ++p) sum += FE_INT_FACTOR_LINE7[p] * std::pow(FE_INT_POINT_LINE7[p], k);
    EXPECT_NEAR(sum, 1.0 / (k + 1), 1e-15) << k;
  }
}

TEST(FeTables, PointTablesAreThePolynomialsAtTheRulePoints) {
  const double xi = FE_INT_POINT_LINE7[1];
  const double* h = FE_INT_FUNCT_LINE7_HLINE2.values + 1 * 4;
  EXPECT_DOUBLE_EQ(h[0], 1 - 3 * xi * xi + 2 * xi * xi * xi);
  EXPECT_DOUBLE_EQ(h[1], xi - 2 * xi * xi + xi * xi * xi);
  EXPECT_DOUBLE_EQ(FE_INT_FUNCT_LINE7_d2HLINE2.values[1 * 4 + 2], 6 - 12 * xi);
  EXPECT_DOUBLE_EQ(FE_INT_FUNCT_LINE7_LINE2P.values[1 * 4 + 3], -xi * (1 - xi) / 2);
  const double half = 0.5;
  EXPECT_DOUBLE_EQ(FE_Polynom_Eval(&FE_POLYNOM_HLINE2, 1, 1, &half), 0.125);
  EXPECT_DOUBLE_EQ(FE_Polynom_Eval(&FE_POLYNOM_d3HLINE2, 2, 1, &half), -12);
  EXPECT_EQ(FE_Polynom_Eval(&FE_POLYNOM_HLINE2, 4, 1, &half), 0);
  EXPECT_EQ(FE_Polynom_Eval(&FE_POLYNOM_HLINE2, 0, 0, &half), 0);
}

// Each function of the degree-7 Hermite set is 1 for its own end condition (value, first to
// third derivative at 0, then at 1) and 0 for the seven others; the point tables agree.
TEST(FeTables, DegreeSevenHermiteFunctionsMeetTheirEndConditions) {
  const FE_Polynom* derivatives[] = {&FE_POLYNOM_H3LINE2, &FE_POLYNOM_dH3LINE2,
                                     &FE_POLYNOM_d2H3LINE2, &FE_POLYNOM_d3H3LINE2};
  for (int end = 0; end < 2; ++end) {
    const double xi = end;
    for (int d = 0; d < 4; ++d)
      for (unsigned i = 0; i < 8; ++i)
        EXPECT_NEAR(FE_Polynom_Eval(derivatives[d], i, 1, &xi), i == unsigned(4 * end + d) ? 1 : 0,
                    1e-12)
            << "end " << end << ", derivative " << d << ", function " << i;
  }
  const double xi = FE_INT_POINT_LINE7[2];
  EXPECT_DOUBLE_EQ(FE_INT_FUNCT_LINE7_d2H3LINE2.values[2 * 8 + 5],
                   FE_Polynom_Eval(&FE_POLYNOM_d2H3LINE2, 5, 1, &xi));
}

// The exact integrals against the textbook: the consistent mass matrix of a unit Euler-
// Bernoulli beam element (Przemieniecki, Theory of Matrix Structural Analysis), and the
// bending stiffness matrix [12, 6, -12, 6; 4, -6, 2; 12, -6; 4] of a unit beam.
TEST(FeTables, ExactIntegralsAreTheTextbookMatrices) {
  const double mass[4][4] = {{156, 22, 54, -13}, {22, 4, 13, -3}, {54, 13, 156, -22},
                             {-13, -3, -22, 4}};
  const double bending[4][4] = {{12, 6, -12, 6}, {6, 4, -6, 2}, {-12, -6, 12, -6},
                                {6, 2, -6, 4}};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i <= j; ++i) {
      EXPECT_NEAR(FE_INT_HLINE2_HLINE2.values[j * (j + 1) / 2 + i], mass[i][j] / 420, 1e-15);
      EXPECT_NEAR(FE_INT_d2HLINE2_d2HLINE2.values[j * (j + 1) / 2 + i], bending[i][j], 1e-12);
    }
  // A uniform load on a unit beam: end forces 1/2, end moments 1/12.
  const double load[] = {0.5, 1.0 / 12, 0.5, -1.0 / 12};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(FE_INT_HLINE2.values[i], load[i], 1e-15);
  // Weighted with xi: the integral of xi (1 - xi) is 1/6, of xi^2 is 1/3.
  EXPECT_EQ(FE_INT_LINE2_BASIS2.rows, 2);
  EXPECT_NEAR(FE_INT_LINE2_BASIS2.values[2 + 0], 1.0 / 6, 1e-15);
  EXPECT_NEAR(FE_INT_LINE2_BASIS2.values[2 + 1], 1.0 / 3, 1e-15);
  EXPECT_NEAR(FE_INT_dLINE2_dLINE2.values[1], -1, 1e-15);
}

TEST(FeKernels, TwoVariablePolynomialIgnoresSurplusVariables) {
  // 1 + 2x + 3y + 4xy: the power of x runs fastest.
  static const double coef[] = {1, 2, 3, 4};
  static const std::uint16_t space[] = {4, 1, 2, 1};
  const FE_Polynom p{"test", coef, space, 0, 1, 4, {4, 1}};
  const double x[] = {2, 3, 7};
  EXPECT_DOUBLE_EQ(FE_Polynom_Eval(&p, 0, 2, x), 38);
  EXPECT_DOUBLE_EQ(FE_Polynom_Eval(&p, 0, 3, x), 38);
  EXPECT_DOUBLE_EQ(FE_Polynom_Eval(&p, 0, 1, x), 5);
}

// A bedding D(0,0) = k on a linear field: the consistent matrix kL/6 [[2, 1], [1, 2]].
TEST(FeKernels, LinearBeddingIsKLOverThreeAndSix) {
  const FE_Block block = linear_block();
  const FE_Rule rule = rule_of(2, {&block});
  Law law{{{0, 0}}, {4.0}};
  double K[4];
  FE_Integrate_Stiffness(&rule, law_stiffness, &law, 1.5, nullptr, K);
  EXPECT_NEAR(K[0], 4 * 1.5 / 3, 1e-14);
  EXPECT_NEAR(K[1], 4 * 1.5 / 6, 1e-14);
  EXPECT_NEAR(K[2], 4 * 1.5 / 6, 1e-14);
  EXPECT_NEAR(K[3], 4 * 1.5 / 3, 1e-14);
  EXPECT_FALSE(law.saw_nonzero_value);
}

// Bending D(2,2) = EI with the raw Hermite functions (rotation unknowns L w'):
// EI/L^3 [[12, 6, -12, 6], [6, 4, -6, 2], [-12, -6, 12, -6], [6, 2, -6, 4]].
TEST(FeKernels, HermiteBendingGivesTheTextbookBeamMatrix) {
  const FE_Block block = hermite_block();
  const FE_Rule rule = rule_of(4, {&block});
  const double EI = 21000, L = 2.5;
  Law law{{{2, 2}}, {EI}};
  double K[16];
  FE_Integrate_Stiffness(&rule, law_stiffness, &law, L, nullptr, K);
  const double expected[16] = {12, 6, -12, 6, 6, 4, -6, 2, -12, -6, 12, -6, 6, 2, -6, 4};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(K[i], expected[i] * EI / (L * L * L), 1e-9) << i;
}

TEST(FeKernels, ZeroLengthKeepsOnlyTermsWithOneDerivative) {
  const FE_Block block = hermite_block();
  const FE_Rule rule = rule_of(4, {&block});
  Law all{{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}}, {1.0}};
  Law mixed{{{0, 1}, {1, 0}}, {1.0}};
  double K0[16], K1[16];
  FE_Integrate_Stiffness(&rule, law_stiffness, &all, 0, nullptr, K0);
  // s(1) = w does not depend on L: the mixed pairs alone at any length.
  FE_Integrate_Stiffness(&rule, law_stiffness, &mixed, 3, nullptr, K1);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(K0[i], K1[i], 1e-15) << i;
  EXPECT_NE(K0[1], 0);

  // Only order 1 of the load: f = integral of N' = N(1) - N(0).
  double q = 5;
  double f[4];
  FE_Integrate_Load(&rule, uniform_load, &q, 0, nullptr, f);
  const double expected[4] = {-1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i], expected[i], 1e-15) << i;
}

// Uniform load q on the raw Hermite functions: qL [1/2, 1/12, 1/2, -1/12] plus the
// derivative terms N(1) - N(0) and (N'(1) - N'(0))/L.
TEST(FeKernels, UniformLoadIntegratesTheShapeFunctions) {
  const FE_Block block = hermite_block();
  const FE_Rule rule = rule_of(4, {&block});
  double q = 6;
  const double L = 2;
  double f[4];
  FE_Integrate_Load(&rule, uniform_load, &q, L, nullptr, f);
  const double load[4] = {q * L / 2, q * L / 12, q * L / 2, -q * L / 12};
  const double d1[4] = {-1, 0, 1, 0};
  const double d2[4] = {0, -1, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i], load[i] + d1[i] + d2[i] / L, 1e-13) << i;
}

// A load q = (1 - xi) a + xi b on a term of derivative order k whose table holds xi^i for
// function i: with dx = L dxi and d/dx = 1/L d/dxi the vector is the closed form
// f_i = L^(1-k) * integral over 0 ... 1 of q xi^i dxi = L^(1-k) (a / ((i+1)(i+2)) + b / (i+2)),
// which the 7-point Gauss rule integrates exactly. Each path of the kernel (one cubic field,
// a cubic field with a linear one apart from it, the general loop) for the orders 0 ... 4.
TEST(FeKernels, LinearLoadOfEachOrderIsTheClosedFormIntegral) {
  std::vector<double> powers(kFeLine7Points * 4);
  for (int p = 0; p < kFeLine7Points; ++p)
    for (int i = 0; i < 4; ++i) powers[p * 4 + i] = std::pow(FE_INT_POINT_LINE7[p], i);
  const FE_Table table{"powers", powers.data(), nullptr, 0, kFeLine7Points, 4, {kFeLine7Points, 4}};
  const FE_Rule rule = rule_of(6, {});
  const double L = 2, a[] = {3, -1}, b[] = {5, 2};
  const auto closed_form = [&](int k, int slot, int i) {
    return std::pow(L, 1 - k) * (a[slot] / ((i + 1) * (i + 2)) + b[slot] / (i + 2));
  };
  static const int cubic[] = {0, 1, 2, 3};
  static const int linear[] = {4, 5};
  for (int k = 0; k <= 4; ++k) {
    const int m = (k + 1) % 5;
    FE_Linear_Term one{k, 0, 0, 1.0, &table, cubic, 4};
    double f[6] = {};
    FE_Integrate_Linear_Load(&rule, &one, 1, L, a, b, f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i], closed_form(k, 0, i), 1e-13) << k << " " << i;
    for (const unsigned apart : {1u << 1, 0u}) {
      FE_Linear_Term two[] = {{k, 0, 0, 1.0, &table, cubic, 4, apart},
                              {m, 1, 1, -1.0, &table, linear, 2}};
      FE_Integrate_Linear_Load(&rule, two, 2, L, a, b, f);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(f[i], closed_form(k, 0, i), 1e-13) << k << " " << apart << " " << i;
      for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(f[4 + i], -closed_form(m, 1, i), 1e-13) << m << " " << apart << " " << i;
    }
  }
}

TEST(FeKernels, DiagonalFlagsReadOnlyTheDiagonal) {
  static const int second[] = {2, 3};
  const FE_Block a = linear_block();
  const FE_Block b = linear_block(second);
  const FE_Rule rule = rule_of(4, {&a, &b});
  Law coupled{{{0, 0}}, {1, 1, 1, 1}};
  double K[16];
  FE_Integrate_Stiffness(&rule, law_stiffness, &coupled, 1, nullptr, K);
  EXPECT_NEAR(K[0 * 4 + 2], 1.0 / 3, 1e-15);  // block 0 with block 1
  coupled.pair_flags = 1 | kFeDiagonal;
  FE_Integrate_Stiffness(&rule, law_stiffness, &coupled, 1, nullptr, K);
  EXPECT_EQ(K[0 * 4 + 2], 0);
  EXPECT_NEAR(K[2 * 4 + 2], 1.0 / 3, 1e-15);

  // Result bit 0x1000: only the pairs (m, m) exist.
  Law pairs{{{0, 1}, {1, 1}}, {1, 0, 0, 1}, 1, kFeDiagonal};
  FE_Integrate_Stiffness(&rule, law_stiffness, &pairs, 1, nullptr, K);
  EXPECT_NEAR(K[0], 1, 1e-15);  // integral of N0'^2 over a unit element
  EXPECT_NEAR(K[1], -1, 1e-15);
}

TEST(FeKernels, CombinedIntegrationEqualsTheSeparateOnes) {
  const FE_Block block = hermite_block();
  const FE_Rule rule = rule_of(4, {&block});
  struct Both {
    static int call(int, double x, const double*, void*, int* kc, double** matrices, int* pf,
                    int* lc, double** vectors, int* of, int norders) {
      *kc = 3;
      *lc = 1;
      pf[2 * norders + 2] = 1;
      matrices[2 * norders + 2][0] = 10;
      of[0] = 1;
      vectors[0][0] = x;  // a triangular load 0 ... 1
      return 1;
    }
  };
  double K[16], f[4];
  FE_Integrate_Stiffness_Load(&rule, Both::call, nullptr, 1, nullptr, K, f);
  EXPECT_NEAR(K[0], 120, 1e-12);
  // Triangular load 0 -> q on a unit element: [3/20, 1/30, 7/20, -1/20] q.
  EXPECT_NEAR(f[0], 3.0 / 20, 1e-15);
  EXPECT_NEAR(f[1], 1.0 / 30, 1e-15);
  EXPECT_NEAR(f[2], 7.0 / 20, 1e-15);
  EXPECT_NEAR(f[3], -1.0 / 20, 1e-15);
}

TEST(FeKernels, ElementValuesWriteEachOutput) {
  static const int out_a[] = {0, 1};
  static const int out_b[] = {1};
  static const int dof[] = {0, 1, 2, 3};
  static const int out_c[] = {2};
  static const FE_Polynom* const pa[] = {&FE_POLYNOM_HLINE2, &FE_POLYNOM_LINE2};
  static const FE_Polynom* const pb[] = {&FE_POLYNOM_dHLINE2};
  static const FE_Polynom* const pc[] = {nullptr};
  const FE_EvalGroup a{2, 4, out_a, dof, pa};
  const FE_EvalGroup b{1, 4, out_b, dof, pb};
  const FE_EvalGroup c{1, 4, out_c, dof, pc};
  const FE_EvalGroup* groups[] = {&a, nullptr, &b, &c};
  const FE_EvalSet set{3, 4, groups};
  const double u[] = {1, 0, 0, 0};
  double out[3] = {9, 9, 9};
  FE_EvalPoint half;
  FE_Eval_Shapes(&set, 0.5, &half);
  std::fill(out, out + half.nout, 0.0);
  FE_Eval_Element_Values_From(&half, u, out);
  EXPECT_DOUBLE_EQ(out[0], 0.5);
  EXPECT_DOUBLE_EQ(out[1], -1.5);  // the later group's value stands
  EXPECT_EQ(out[2], 0);

  // The element results evaluate two load cases at once: each lane gives the single form's
  // outputs bit for bit, at an end (where all but one function vanish) and inside.
  const double v[] = {0.3, -1.7, 2.9, 0.11};
  for (const double xi : {0.0, 0.37, 1.0}) {
    FE_EvalPoint point;
    FE_Eval_Shapes(&set, xi, &point);
    double single_u[3] = {}, single_v[3] = {}, pair_u[3] = {}, pair_v[3] = {};
    FE_Eval_Element_Values_From(&point, u, single_u);
    FE_Eval_Element_Values_From(&point, v, single_v);
    FE_Eval_Element_Values_Pair(&point, u, v, pair_u, pair_v);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(pair_u[k], single_u[k]) << xi << " " << k;
      EXPECT_EQ(pair_v[k], single_v[k]) << xi << " " << k;
    }
  }
}

}  // namespace
