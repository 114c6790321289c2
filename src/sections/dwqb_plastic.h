// Plastic neutral axes and plastic section moduli of the thin-walled section: for bending
// about each coordinate axis the level that halves the area and the first moment of the area
// about that level, taken positive on both sides. Every line counts as a thin strip of its
// mean thickness along its course: straight between its two nodes, or an arc walked by the
// short chords of Dwqb_Course_Pieces.
//
// The level is found by a bracketed search over the extents of the courses: each step takes
// the mean of the bisection point and the secant point of the area balance. It ends when the
// two sides differ by less than 0.0001·A, when the bracket is narrower than 0.001, or after
// 50 balances. The balance sees a line lying along the level within its own thickness as
// split by that thickness; the moduli take the strips as thin lines.
//
// Module state (dwqb_plastic.cpp): the four results of the last search and the balances it
// took; Reset_Dwqb_Plastic clears them.
#pragma once

#include <cstdint>

struct PlasticValues {
  double y_pl;    // the level y = y_pl that halves the area (axis parallel to z)
  double z_pl;    // the level z = z_pl (axis parallel to y)
  double W_pl_z;  // ∫|y − y_pl| dA
  double W_pl_y;  // ∫|z − z_pl| dA
  int32_t balances_y, balances_z;  // area balances each search evaluated
};

inline constexpr int kPlasticMaxBalances = 50;

// A: the section's area; (y_0, z_0): the starting levels, the centroid.
void Plastic_Moduli(double A, double y_0, double z_0);
const PlasticValues& Dwqb_Plastic_Values();
// Puts W_pl,y and W_pl,z in place of the last search's moduli, its levels kept: the moduli of
// a section whose centre lines leave part of it out (the root fillets of a rolled profile).
// The next search computes its own again.
void Set_Dwqb_Plastic_Moduli(double W_pl_y, double W_pl_z);

void Reset_Dwqb_Plastic();
