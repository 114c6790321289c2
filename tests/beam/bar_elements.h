// A small element table for the solver's tests: bars along x with the one component u.
//
// A bar's section is a BarSection (its first int is the subdivision flag, then the axial
// stiffness k = EA/L of the whole section). Loads are BarLoad values: point loads act at the
// item's side, point actions add their value to the node. A boundary condition is a
// BarSupport (its d value; -1 fixes the node); a point or coupling spring a BarSpring. Every solution stored is kept per interval.
#pragma once

#include <map>
#include <vector>

#include "beam/element_ops.h"

struct BarSection {
  int subdivide;
  double k;
};
struct BarLoad {
  double value;
};
struct BarSupport {
  double d;
};
// A point or coupling spring on u.
struct BarSpring {
  double k;
};

// What the table saw: stored solutions (u at start and end per right-hand side), the
// arguments of the result callbacks.
struct BarRecord {
  std::map<const TruvInterval*, std::vector<double>> solution;  // ua0, ub0, ua1, ub1, ...
  std::vector<double> point_x;
  int converged_answer = 1;       // what Elem_Converged answers
  double deviation = 0;           // deviation it reports in both groups
  int iter_max = -1;              // Iter_MaxSteps: -1 keeps the proposal
  int steps_begun = 0;
  std::vector<double> scale_calls;  // factor of every Load_Scale
};
BarRecord& Bar_Record();

// The bar table; with_iteration adds the iteration slots (22-27).
TruvElementOps Bar_Ops(bool with_iteration);
// One-component problem (code 0) of the given length with the bar table.
void Define_Bar_Problem(double length, bool with_iteration = false);

TruvLoad* As_Load(BarLoad* load);
