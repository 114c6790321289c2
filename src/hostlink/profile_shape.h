// Shared by the makers of profile models (profile_model.cpp, profile_builders.cpp): a
// model from a list of nodes and a list of lines, made with New_ProfilModell,
// Set_ProfilKnoten and Set_ProfilLinie, so the blocks and the line counts of the nodes are
// those every model has. Owns no state.
#pragma once

#include <vector>

#include "hostlink/profile_model.h"

namespace hostlink {

struct ShapeNode {
  double y, z;
};

// A line in the order of the builders' tables; what is left out is 0.
struct ShapeLine {
  int start, end;
  double t_start, t_end;
  double angle_start = 0, angle_end = 0;
  double radius_a_start = 0, radius_a_end = 0, radius_b_start = 0, radius_b_end = 0;
  double rise = 0;
};

// Null when memory runs out.
ProfilModell* Build_Profile_Shape(const std::vector<ShapeNode>& nodes,
                                  const std::vector<ShapeLine>& lines);

// A closed ring: two half circles (h the outer diameter, t the wall) or, for the oval of
// height h and width b, four arcs from Solve_Ellipse_Arcs.
ProfilModell* Build_Circle_Shape(double h, double t);
ProfilModell* Build_Oval_Shape(double h, double b, double t);

}  // namespace hostlink
