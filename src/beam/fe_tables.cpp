// The shape-function sets of the beam element as polynomials and as values at the points
// of the 7-point rule.
//
// Owns the coefficient tables (constant) and the point tables, which are evaluated from the
// coefficients once at start-up so that both forms can never disagree.
#include "beam/fe_tables.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// Gauss-Legendre abscissae and weights of order 7 on [-1, 1], mapped by (1 + t)/2, w/2.
constexpr double kT1 = 0.4058451513773971669066064;
constexpr double kT2 = 0.7415311855993944398638648;
constexpr double kT3 = 0.9491079123427585245261897;
constexpr double kW0 = 0.4179591836734693877551020;
constexpr double kW1 = 0.3818300505051189449503698;
constexpr double kW2 = 0.2797053914892766679014678;
constexpr double kW3 = 0.1294849661688696932706114;

// Coefficients, one row per function, constant term first.
constexpr double kLine2[] = {1, -1, 0, 1};
constexpr double kDLine2[] = {-1, 1};
constexpr double kLine2P[] = {1, -1, 0, 0, 0.5, -0.5, 0, 1, 0, 0, -0.5, 0.5};
constexpr double kDLine2P[] = {-1, 0, 0.5, -1, 1, 0, -0.5, 1};
constexpr double kHLine2[] = {1, 0, -3, 2, 0, 1, -2, 1, 0, 0, 3, -2, 0, 0, -1, 1};
constexpr double kDHLine2[] = {0, -6, 6, 1, -4, 3, 0, 6, -6, 0, -2, 3};
constexpr double kD2HLine2[] = {-6, 12, -4, 6, 6, -12, -2, 6};
constexpr double kD3HLine2[] = {12, 6, -12, 6};
// The degree-7 Hermite set: value, first, second and third derivative at 0 (functions 0-3)
// and at 1 (functions 4-7), each 1 for its own condition and 0 for the seven others.
constexpr double kH3Line2[] = {
    1, 0, 0,       0,       -35,       84, -70,       20,   //
    0, 1, 0,       0,       -20,       45, -36,       10,   //
    0, 0, 0.5,     0,       -5,        10, -7.5,      2,    //
    0, 0, 0,       1.0 / 6, -2.0 / 3,  1,  -2.0 / 3,  1.0 / 6,
    0, 0, 0,       0,       35,        -84, 70,       -20,  //
    0, 0, 0,       0,       -15,       39, -34,       10,   //
    0, 0, 0,       0,       2.5,       -7, 6.5,       -2,   //
    0, 0, 0,       0,       -1.0 / 6,  0.5, -0.5,     1.0 / 6};
constexpr int kH3Functions = 8;
constexpr int kH3Coefficients = 8;

// Coefficients of the derivative of every function of a set of `nfun` functions with
// `ncoef` coefficients each (constant term first); ncoef - 1 per function.
std::vector<double> derivative(const double* coef, int nfun, int ncoef) {
  std::vector<double> d;
  for (int i = 0; i < nfun; ++i)
    for (int k = 1; k < ncoef; ++k) d.push_back(k * coef[i * ncoef + k]);
  return d;
}

// FE_Space of one-variable sets: {coefficients per function, 1, variables, degree}.
constexpr std::uint16_t kDegree0[] = {1, 1, 1, 0};
constexpr std::uint16_t kDegree1[] = {2, 1, 1, 1};
constexpr std::uint16_t kDegree2[] = {3, 1, 1, 2};
constexpr std::uint16_t kDegree3[] = {4, 1, 1, 3};
constexpr std::uint16_t kDegree4[] = {5, 1, 1, 4};
constexpr std::uint16_t kDegree5[] = {6, 1, 1, 5};
constexpr std::uint16_t kDegree6[] = {7, 1, 1, 6};
constexpr std::uint16_t kDegree7[] = {8, 1, 1, 7};
constexpr std::uint16_t kPointShape[] = {4, 1, 0, 0};

constexpr FE_Polynom polynom(const char* name, const double* coef, const std::uint16_t* space,
                             int nfun) {
  return {name, coef, space, 0, static_cast<std::uint16_t>(nfun), space[0], {space[0], 1}};
}

using PointValues = std::array<double, kFeLine7Points * kH3Functions>;

PointValues point_values(const FE_Polynom& p) {
  PointValues v{};
  for (int k = 0; k < kFeLine7Points; ++k)
    for (unsigned i = 0; i < p.rows; ++i)
      v[k * p.rows + i] = FE_Polynom_Eval(&p, i, 1, &FE_INT_POINT_LINE7[k]);
  return v;
}

FE_Table point_table(const char* name, const PointValues& v, int nfun) {
  return {name, v.data(), kPointShape, 0, kFeLine7Points, static_cast<std::uint16_t>(nfun),
          {static_cast<std::uint16_t>(nfun), 1}};
}

}  // namespace

const double FE_INT_POINT_LINE7[kFeLine7Points] = {
    (1 - kT3) / 2, (1 - kT2) / 2, (1 - kT1) / 2, 0.5, (1 + kT1) / 2, (1 + kT2) / 2, (1 + kT3) / 2};
const double FE_INT_FACTOR_LINE7[kFeLine7Points] = {kW3 / 2, kW2 / 2, kW1 / 2, kW0 / 2,
                                                    kW1 / 2, kW2 / 2, kW3 / 2};

const FE_Polynom FE_POLYNOM_LINE2 = polynom("FE_POLYNOM_LINE2", kLine2, kDegree1, 2);
const FE_Polynom FE_POLYNOM_dLINE2 = polynom("FE_POLYNOM_dLINE2", kDLine2, kDegree0, 2);
const FE_Polynom FE_POLYNOM_LINE2P = polynom("FE_POLYNOM_LINE2P", kLine2P, kDegree2, 4);
const FE_Polynom FE_POLYNOM_dLINE2P = polynom("FE_POLYNOM_dLINE2P", kDLine2P, kDegree1, 4);
const FE_Polynom FE_POLYNOM_HLINE2 = polynom("FE_POLYNOM_HLINE2", kHLine2, kDegree3, 4);
const FE_Polynom FE_POLYNOM_dHLINE2 = polynom("FE_POLYNOM_dHLINE2", kDHLine2, kDegree2, 4);
const FE_Polynom FE_POLYNOM_d2HLINE2 = polynom("FE_POLYNOM_d2HLINE2", kD2HLine2, kDegree1, 4);
const FE_Polynom FE_POLYNOM_d3HLINE2 = polynom("FE_POLYNOM_d3HLINE2", kD3HLine2, kDegree0, 4);

namespace {

const PointValues kLine2Values = point_values(FE_POLYNOM_LINE2);
const PointValues kDLine2Values = point_values(FE_POLYNOM_dLINE2);
const PointValues kLine2PValues = point_values(FE_POLYNOM_LINE2P);
const PointValues kDLine2PValues = point_values(FE_POLYNOM_dLINE2P);
const PointValues kHLine2Values = point_values(FE_POLYNOM_HLINE2);
const PointValues kDHLine2Values = point_values(FE_POLYNOM_dHLINE2);
const PointValues kD2HLine2Values = point_values(FE_POLYNOM_d2HLINE2);
const PointValues kD3HLine2Values = point_values(FE_POLYNOM_d3HLINE2);

}  // namespace

const FE_Table FE_INT_FUNCT_LINE7_LINE2 = point_table("FE_INT_FUNCT_LINE7_LINE2", kLine2Values, 2);
const FE_Table FE_INT_FUNCT_LINE7_dLINE2 =
    point_table("FE_INT_FUNCT_LINE7_dLINE2", kDLine2Values, 2);
const FE_Table FE_INT_FUNCT_LINE7_LINE2P =
    point_table("FE_INT_FUNCT_LINE7_LINE2P", kLine2PValues, 4);
const FE_Table FE_INT_FUNCT_LINE7_dLINE2P =
    point_table("FE_INT_FUNCT_LINE7_dLINE2P", kDLine2PValues, 4);
const FE_Table FE_INT_FUNCT_LINE7_HLINE2 =
    point_table("FE_INT_FUNCT_LINE7_HLINE2", kHLine2Values, 4);
const FE_Table FE_INT_FUNCT_LINE7_dHLINE2 =
    point_table("FE_INT_FUNCT_LINE7_dHLINE2", kDHLine2Values, 4);
const FE_Table FE_INT_FUNCT_LINE7_d2HLINE2 =
    point_table("FE_INT_FUNCT_LINE7_d2HLINE2", kD2HLine2Values, 4);
const FE_Table FE_INT_FUNCT_LINE7_d3HLINE2 =
    point_table("FE_INT_FUNCT_LINE7_d3HLINE2", kD3HLine2Values, 4);

// --- The degree-7 Hermite set ------------------------------------------------------------

namespace {

const std::vector<double> kDH3Line2 = derivative(kH3Line2, kH3Functions, kH3Coefficients);
const std::vector<double> kD2H3Line2 =
    derivative(kDH3Line2.data(), kH3Functions, kH3Coefficients - 1);
const std::vector<double> kD3H3Line2 =
    derivative(kD2H3Line2.data(), kH3Functions, kH3Coefficients - 2);

}  // namespace

const FE_Polynom FE_POLYNOM_H3LINE2 = polynom("FE_POLYNOM_H3LINE2", kH3Line2, kDegree7, 8);
const FE_Polynom FE_POLYNOM_dH3LINE2 =
    polynom("FE_POLYNOM_dH3LINE2", kDH3Line2.data(), kDegree6, 8);
const FE_Polynom FE_POLYNOM_d2H3LINE2 =
    polynom("FE_POLYNOM_d2H3LINE2", kD2H3Line2.data(), kDegree5, 8);
const FE_Polynom FE_POLYNOM_d3H3LINE2 =
    polynom("FE_POLYNOM_d3H3LINE2", kD3H3Line2.data(), kDegree4, 8);

namespace {

const PointValues kH3Line2Values = point_values(FE_POLYNOM_H3LINE2);
const PointValues kDH3Line2Values = point_values(FE_POLYNOM_dH3LINE2);
const PointValues kD2H3Line2Values = point_values(FE_POLYNOM_d2H3LINE2);
const PointValues kD3H3Line2Values = point_values(FE_POLYNOM_d3H3LINE2);

}  // namespace

const FE_Table FE_INT_FUNCT_LINE7_H3LINE2 =
    point_table("FE_INT_FUNCT_LINE7_H3LINE2", kH3Line2Values, 8);
const FE_Table FE_INT_FUNCT_LINE7_dH3LINE2 =
    point_table("FE_INT_FUNCT_LINE7_dH3LINE2", kDH3Line2Values, 8);
const FE_Table FE_INT_FUNCT_LINE7_d2H3LINE2 =
    point_table("FE_INT_FUNCT_LINE7_d2H3LINE2", kD2H3Line2Values, 8);
const FE_Table FE_INT_FUNCT_LINE7_d3H3LINE2 =
    point_table("FE_INT_FUNCT_LINE7_d3H3LINE2", kD3H3Line2Values, 8);

// --- Exact element integrals -----------------------------------------------------------------

namespace {

// The integral over [0, 1] of xi^w times function i of a (times function j of b), from the
// coefficients: the integral of xi^k is 1 / (k + 1).
double integral(const FE_Polynom& a, int i, const FE_Polynom* b, int j, int w) {
  double sum = 0;
  const double* ca = a.values + i * a.stride;
  for (int k = 0; k < a.stride; ++k) {
    if (!b) {
      sum += ca[k] / (k + w + 1);
      continue;
    }
    const double* cb = b->values + j * b->stride;
    for (int l = 0; l < b->stride; ++l) sum += ca[k] * cb[l] / (k + l + w + 1);
  }
  return sum;
}

// One row per weight (1, and xi for the BASIS2 tables): the integrals of the functions, or
// of the products of two functions as a packed upper triangle, column by column.
std::vector<double> integrals(const FE_Polynom& a, bool products, int weights) {
  std::vector<double> v;
  for (int w = 0; w < weights; ++w)
    for (int j = 0; j < a.rows; ++j) {
      if (!products) {
        v.push_back(integral(a, j, nullptr, 0, w));
        continue;
      }
      for (int i = 0; i <= j; ++i) v.push_back(integral(a, i, &a, j, w));
    }
  return v;
}

struct IntegralTable {
  std::vector<double> values;
  FE_Table table;
};

IntegralTable* integral_table(const char* name, const FE_Polynom& a, bool products,
                              int weights) {
  static std::vector<std::unique_ptr<IntegralTable>> kept;
  auto t = std::make_unique<IntegralTable>();
  t->values = integrals(a, products, weights);
  const auto n = static_cast<std::uint16_t>(a.rows);
  const auto per_row = static_cast<std::uint16_t>(t->values.size() / weights);
  t->table = {name, t->values.data(), kPointShape, products ? 2 : 0,
              static_cast<std::uint16_t>(weights), per_row, {n, products ? n : std::uint16_t(1)}};
  kept.push_back(std::move(t));
  return kept.back().get();
}

}  // namespace

#define FE_INTEGRAL(NAME, SET, PRODUCTS, WEIGHTS) \
  const FE_Table NAME = integral_table(#NAME, SET, PRODUCTS, WEIGHTS)->table

FE_INTEGRAL(FE_INT_LINE2, FE_POLYNOM_LINE2, false, 1);
FE_INTEGRAL(FE_INT_dLINE2, FE_POLYNOM_dLINE2, false, 1);
FE_INTEGRAL(FE_INT_LINE2_LINE2, FE_POLYNOM_LINE2, true, 1);
FE_INTEGRAL(FE_INT_dLINE2_dLINE2, FE_POLYNOM_dLINE2, true, 1);
FE_INTEGRAL(FE_INT_LINE2_BASIS2, FE_POLYNOM_LINE2, false, 2);
FE_INTEGRAL(FE_INT_dLINE2_BASIS2, FE_POLYNOM_dLINE2, false, 2);
FE_INTEGRAL(FE_INT_LINE2_LINE2_BASIS2, FE_POLYNOM_LINE2, true, 2);
FE_INTEGRAL(FE_INT_dLINE2_dLINE2_BASIS2, FE_POLYNOM_dLINE2, true, 2);
FE_INTEGRAL(FE_INT_HLINE2, FE_POLYNOM_HLINE2, false, 1);
FE_INTEGRAL(FE_INT_dHLINE2, FE_POLYNOM_dHLINE2, false, 1);
FE_INTEGRAL(FE_INT_HLINE2_HLINE2, FE_POLYNOM_HLINE2, true, 1);
FE_INTEGRAL(FE_INT_dHLINE2_dHLINE2, FE_POLYNOM_dHLINE2, true, 1);
FE_INTEGRAL(FE_INT_d2HLINE2_d2HLINE2, FE_POLYNOM_d2HLINE2, true, 1);
FE_INTEGRAL(FE_INT_HLINE2_BASIS2, FE_POLYNOM_HLINE2, false, 2);
FE_INTEGRAL(FE_INT_dHLINE2_BASIS2, FE_POLYNOM_dHLINE2, false, 2);
FE_INTEGRAL(FE_INT_HLINE2_HLINE2_BASIS2, FE_POLYNOM_HLINE2, true, 2);
FE_INTEGRAL(FE_INT_dHLINE2_dHLINE2_BASIS2, FE_POLYNOM_dHLINE2, true, 2);

#undef FE_INTEGRAL
