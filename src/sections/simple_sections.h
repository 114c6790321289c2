// Section values of simple solid shapes: a rectangle, two or three rectangles stacked on one
// vertical axis, a round bar or tube, or section values given in SI units, turned into one
// fixed vector of section values for the section builder's flat and round bars. The torsion
// constant of a solid rectangle comes from the Saint-Venant series.
//
// Owns no state and allocates nothing.
#pragma once

// Dimensions of a solid shape; d6 to d8 are not read. Meaning by shape code:
//   1  rectangle: d0 width b (along y), d1 height h (along z)
//   2  two stacked rectangles, z downward from the upper edge: upper width d0, height d3;
//      lower height d1, width d2
//   3  three stacked rectangles, z upward from the lower edge: top height d0, width d1;
//      middle height d2, width d3; bottom height d4, width d5
//   4  round bar or tube: d0 outer diameter, d1 inner diameter (not above 0: solid bar)
//   99 given values in m, m², m³, m⁴: d0 A, d1 I_y, d2 I_z, d3 I_T, d4 width, d5 height,
//      d9/d10 W_y at the lower/upper edge, d11/d12 W_z at the +y/-y edge (0: from the extents)
//   other: d0 A (m²), d2 and d3 section moduli (m³)
// All rectangles are centred on the vertical axis.
struct SimpleSectionInput {
  float d[13] = {};
};

// Number of values Simple_Section_Values fills at most.
inline constexpr int kSimpleSectionValueCount = 17;

// Torsion constant (into *it) and torsion section modulus (the result) of a solid rectangle
// with sides a and b, in either order. A side not above 0 gives 0 for both.
double Rect_Torsion_Values(double* it, double a, double b);

// Fills the first n values (in the unit of the dimensions; the SI codes convert to cm):
//   0 A, 1 W_T, 2 I_y/e_lower, 3 I_y/e_upper (negative), 4 I_z/e_+y, 5 I_z/e_-y (negative),
//   6 shear area A_z, 7 shear area A_y, 8 I_y, 9 I_z, 10 I_T, 11 y of the centroid (0),
//   12 z of the centroid from the shape's reference edge, 13 y_min, 14 y_max, 15 z_min (0),
//   16 z_max (the total height).
// Values past the 17th are set to 0; n below 1 writes nothing. Codes outside 1 to 4 and 99
// always write values 0 to 3 (A, 0, then the moduli d3 and d2), so n must be at least 4.
// Always 0.
int Simple_Section_Values(int code, const SimpleSectionInput* input, double* values, int n);
