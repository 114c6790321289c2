// The warping stage of the classical thin-walled method: sectorial ordinates of straight
// centre lines of constant thickness, spread node by node from the first node, reduced in a
// closed cell by the cell's torsion flow times L/t so that they stay single-valued round it;
// then the warping constant about the shear centre, the ordinates about it and the Wagner
// value of warping.
//
// Owns no state. Reads the nodes and lines of the model and the cell chains of dwqb_cells.h;
// writes every line's omega_start and omega_end (about the shear centre, mean-free) and its
// torsion flow into the line's further double `extra`; uses the nodes' count, work1, dy, dz.
#pragma once

#include <cstdint>
#include <vector>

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
};

void Classical_Warping(const ClassicalWarpingInput* in, ClassicalWarpingValues* out);
