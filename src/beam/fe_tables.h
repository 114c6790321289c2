// The shape functions of the beam element and the 7-point rule they are integrated with.
//
// Shape functions on the local coordinate xi in [0, 1]: linear LINE2 (1 - xi, xi), the
// quadratic set LINE2P (1 - xi, xi(1 - xi)/2, xi, -xi(1 - xi)/2) and the cubic Hermite set
// HLINE2 (1 - 3xi^2 + 2xi^3, xi - 2xi^2 + xi^3, 3xi^2 - 2xi^3, -xi^2 + xi^3), each with its
// derivatives (prefix d, d2, d3). Every set exists as polynomial coefficients
// (FE_POLYNOM_..., constant term first) and as values at the points of the rule
// (FE_INT_FUNCT_LINE7_..., one row per point).
//
// The degree-7 Hermite set H3LINE2 (8 functions: value and first to third derivative at 0,
// then the same at 1) comes with its three derivatives in both forms too.
//
// Exact integrals over [0, 1] (FE_INT_<set>, FE_INT_<set>_<set>): of each function, or of
// the products of two functions of a set as a packed symmetric matrix (upper triangle
// column by column, entry (i, j), i <= j, at j(j + 1)/2 + i); the _BASIS2 tables hold two
// rows, weighted with 1 and with xi. The element routines use the point tables only.
//
// Owns constant tables only; the point tables are filled once at start-up from the
// polynomials.
#pragma once

#include "beam/fe_kernels.h"

inline constexpr int kFeLine7Points = 7;
// The 7-point Gauss-Legendre rule mapped to [0, 1], points ascending; weights sum to 1.
extern const double FE_INT_POINT_LINE7[kFeLine7Points];
extern const double FE_INT_FACTOR_LINE7[kFeLine7Points];

extern const FE_Polynom FE_POLYNOM_LINE2;
extern const FE_Polynom FE_POLYNOM_dLINE2;
extern const FE_Polynom FE_POLYNOM_LINE2P;
extern const FE_Polynom FE_POLYNOM_dLINE2P;
extern const FE_Polynom FE_POLYNOM_HLINE2;
extern const FE_Polynom FE_POLYNOM_dHLINE2;
extern const FE_Polynom FE_POLYNOM_d2HLINE2;
extern const FE_Polynom FE_POLYNOM_d3HLINE2;

extern const FE_Table FE_INT_FUNCT_LINE7_LINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_dLINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_LINE2P;
extern const FE_Table FE_INT_FUNCT_LINE7_dLINE2P;
extern const FE_Table FE_INT_FUNCT_LINE7_HLINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_dHLINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_d2HLINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_d3HLINE2;

extern const FE_Polynom FE_POLYNOM_H3LINE2;
extern const FE_Polynom FE_POLYNOM_dH3LINE2;
extern const FE_Polynom FE_POLYNOM_d2H3LINE2;
extern const FE_Polynom FE_POLYNOM_d3H3LINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_H3LINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_dH3LINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_d2H3LINE2;
extern const FE_Table FE_INT_FUNCT_LINE7_d3H3LINE2;

extern const FE_Table FE_INT_LINE2;
extern const FE_Table FE_INT_dLINE2;
extern const FE_Table FE_INT_LINE2_LINE2;
extern const FE_Table FE_INT_dLINE2_dLINE2;
extern const FE_Table FE_INT_LINE2_BASIS2;
extern const FE_Table FE_INT_dLINE2_BASIS2;
extern const FE_Table FE_INT_LINE2_LINE2_BASIS2;
extern const FE_Table FE_INT_dLINE2_dLINE2_BASIS2;
extern const FE_Table FE_INT_HLINE2;
extern const FE_Table FE_INT_dHLINE2;
extern const FE_Table FE_INT_HLINE2_HLINE2;
extern const FE_Table FE_INT_dHLINE2_dHLINE2;
extern const FE_Table FE_INT_d2HLINE2_d2HLINE2;
extern const FE_Table FE_INT_HLINE2_BASIS2;
extern const FE_Table FE_INT_dHLINE2_BASIS2;
extern const FE_Table FE_INT_HLINE2_HLINE2_BASIS2;
extern const FE_Table FE_INT_dHLINE2_dHLINE2_BASIS2;
