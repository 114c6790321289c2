// The warping stage of the classical thin-walled method: sectorial ordinates of the centre
// lines of constant thickness, spread node by node from the first node, reduced in a closed
// cell by the cell's torsion flow times L/t so that they stay single-valued round it; then
// the warping constant about the shear centre, the ordinates about it and the Wagner value of
// warping. Along a straight line the ordinate is linear; along an arc it grows with the area
// the radius from the pole sweeps (dω = r⊥ ds), and every integral over it walks the arc's
// chord pieces (Dwqb_Omega_Pieces).
//
// Owns no state. Reads the nodes and lines of the model and the cell chains of dwqb_cells.h;
// writes every line's omega_start and omega_end (about the shear centre, mean-free) and its
// torsion flow into the line's further double `extra`; uses the nodes' count, work1, dy, dz.
#pragma once

#include <cstdint>
#include <vector>

#include "sections/dwqb_model.h"

// The chord pieces of the part f0 … f1 of a line's course with the sectorial ordinate at
// their ends, piece(y1, z1, y2, z2, w1, w2). The line's omega_start and omega_end hold the
// ordinates at its nodes about the pole (y_P, z_P); `scale` is the factor the ordinates took
// since they were spread (1, or the factor of a given warping constant). Straight: ω linear
// between the two. Arc: ω(f) = ω_start + scale·(sweep(f) − f·sweep(1)) + f·(ω_end − ω_start)
// with sweep the doubled area swept about the pole, so that the cell's correction (linear in
// the arc length) and any shift of the ordinates stay as the ends carry them.
template <class Piece>
void Dwqb_Omega_Pieces(const DwqbLine* l, double y_P, double z_P, double scale, double f0,
                       double f1, Piece piece) {
  const double ws = l->omega_start, d = l->omega_end - l->omega_start;
  if (!Dwqb_Curved(l)) {
    Dwqb_Course_Pieces_Between(l, f0, f1,
                               [&](double y1, double z1, double y2, double z2, double g1,
                                   double g2) { piece(y1, z1, y2, z2, ws + d * g1, ws + d * g2); });
    return;
  }
  auto sweep = [&](double y1, double z1, double y2, double z2) {
    return (z_P - z1) * (y2 - y1) - (y_P - y1) * (z2 - z1);
  };
  double total = 0, swept = 0;
  Dwqb_Course_Pieces(l, [&](double y1, double z1, double y2, double z2) {
    total += sweep(y1, z1, y2, z2);
  });
  if (f0 > 0)
    Dwqb_Course_Pieces_Between(l, 0.0, f0, [&](double y1, double z1, double y2, double z2,
                                               double, double) { swept += sweep(y1, z1, y2, z2); });
  auto at = [&](double f) { return ws + scale * (swept - f * total) + f * d; };
  double w1 = at(f0);
  Dwqb_Course_Pieces_Between(l, f0, f1,
                             [&](double y1, double z1, double y2, double z2, double, double g2) {
                               swept += sweep(y1, z1, y2, z2);
                               const double w2 = at(g2);
                               piece(y1, z1, y2, z2, w1, w2);
                               w1 = w2;
                             });
}

// What the classical method knows when the stage runs.
struct ClassicalWarpingInput {
  double y_P, z_P;  // the pole: the centroid the method works about
  double y_S, z_S;  // the centroid of the value area
  double y_M, z_M;  // the shear centre
  double A;         // the area
  double I_T;       // the torsion constant
  double alpha, I_1, I_2;
  // The torsion flow of each cell, in the order of Dwqb_Cell_Chains().
  std::vector<double> cell_flows;
  int32_t flags;   // the exchange block's flags word; bit 3: the warping constant is given
  double I_given;  // the given warping constant
};

struct ClassicalWarpingValues {
  double I_w;         // about the shear centre; 0 below 1e-6
  double I_w_centre;  // with the centroid of the value area as pole
  double omega_min, omega_max;  // about the shear centre
  double flow_min, flow_max;    // of the lines' torsion flows
  double r_w;
  double i_p2;  // (I_1 + I_2)/A
  double omega_scale;  // the factor of a given warping constant on the ordinates, else 1
};

void Classical_Warping(const ClassicalWarpingInput* in, ClassicalWarpingValues* out);
