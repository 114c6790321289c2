// The element callback table of the beam solver.
//
// The solver core keeps the books of a beam problem (intervals, items, equation system,
// iteration, result points) and leaves all mechanics to these 28 callbacks. A caller hands
// a table to ClcTruv_DefineProblem, which copies it; the copy serves until the next problem,
// and freeing the old problem already goes through the new table.
//
// Every slot may be empty: the core skips an empty slot instead of calling it. The element
// calculation fills all slots but Node_Stiffness and Node_SpringCondValues.
//
// Conventions of the arguments: nc is the problem's component count; a state vector holds
// nc values in slot order; element matrices are full and row-major, 2nc x 2nc with the start
// state before the end state. Arrays of several right-hand sides are stored by rows: value j
// of right-hand side r of a block at [j * stride + r * step].
//
// Owns no state.
#pragma once

struct TruvInterval;
struct TruvLoadItem;
struct TruvSpringItem;
struct TruvLoad;

// One group of the deviation record: what the convergence test of an element found.
struct Truv_Deviation_Group {
  int reserved;            // not read by the core
  double deviation;
  double limit;
  double x;                // where the deviation occurs
  const char* name;        // component name
};

// Handed by the load-collective solution to Elem_Converged; group 0 holds deformations,
// group 1 section forces. The core clears it (zeros, "???") before every call.
struct Truv_Deviation_Record {
  Truv_Deviation_Group group[2];
};

// The slots in their fixed order; the comment gives when the core calls each one.
struct TruvElementOps {
  // 0: the two nodes of a new problem, both halves after a split (old, then new part),
  //    every interval that receives a section.
  int (*Elem_Update)(TruvInterval* interval);
  // 1: once per interval while subdividing. Answers the minimum number of equal pieces and
  //    may give cut positions (each a distance from the previous cut) in its own array.
  int (*Elem_Subdivide)(TruvInterval* interval, int* count, double** positions);
  // 2: every node, the end point included, when the interval list is freed.
  int (*Elem_Free)(TruvInterval* interval);
  // 3: after a load item was made, and after a split (new part, then old part).
  int (*Load_Update)(TruvLoadItem* item);
  // 4: before a load item is freed.
  int (*Load_Free)(TruvLoadItem* item);
  // 5: before the load vectors of right-hand side `column` are assembled.
  int (*Load_Scale)(TruvLoadItem* item, int column, double factor);
  // 6: once at the start of a solution; *first is 1 before the first item of an interval.
  int (*Spring_Reset)(TruvSpringItem* item, int* first);
  // 7: when ClcTruv_DefineStuev made a point action; values holds nc zeros.
  int (*Stuev_Values)(int kind, TruvLoad* load, double* values);
  // 8: every interval at every assembly; non-zero: add K (2nc x 2nc).
  int (*Elem_Stiffness)(TruvInterval* interval, double* K);
  // 9: every node, the end point included, for right-hand side l; non-zero: add f (2nc).
  int (*Elem_LoadVector)(TruvInterval* interval, int l, double* f);
  // 10: every node at every assembly; non-zero: add K (nc x nc) at the node.
  int (*Node_Stiffness)(TruvInterval* interval, double* K);
  // 11: every node with a boundary-condition object; flag word: 2 add K, 1 apply d[11].
  int (*Node_BoundCond)(TruvInterval* interval, double* d, double* K);
  // 12: every interval after every solution of the equation system.
  int (*Elem_StoreSolution)(TruvInterval* interval, int nrhs, const double* start,
                            const double* end, int stride, int step);
  // 13: every interval that starts or ends at a boundary-condition point, once after the
  //     last step: only the node forces at those points are read.
  int (*Elem_EndForces)(TruvInterval* interval, int nrhs, double* node_a, double* node_b,
                        int stride, int step);
  // 14: every result point once after the solution: in the solution of all load cases the
  //     points of an interval right after its Elem_StoreSolution of the last step possible,
  //     else after Iter_Done.
  int (*Elem_PointValues)(TruvInterval* interval, double x, double* out, int nrhs, int step,
                          int case_stride);
  // 15: every boundary-condition point once after Elem_EndForces.
  int (*Node_Reactions)(TruvInterval* interval, int nrhs, const double* state,
                        int state_stride, int state_step, const double* node_forces,
                        int force_stride, int force_step, double* out, int out_step,
                        int case_stride);
  // 16: every node with a spring condition once after the solution.
  int (*Node_SpringCondValues)(TruvInterval* interval, const double* point_values, int nrhs,
                               int point_step, int point_case_stride, double* out,
                               int out_step, int case_stride);
  // 17: after a spring item was made, and after a split (new part, then old part).
  int (*Spring_Update)(TruvSpringItem* item);
  // 18: every spring item, by ClcTruv_VisitSprings.
  int (*Spring_Visit)(TruvSpringItem* item);
  // 19: before a spring item is freed.
  int (*Spring_Free)(TruvSpringItem* item);
  // 20: every spring item of type 1 (and any type outside 2-5) at every assembly.
  int (*Spring_Stiffness)(TruvSpringItem* item, double* K);
  // 21: every spring item of types 2-5 at every assembly; K is nc x nc.
  int (*PointSpring_Stiffness)(TruvSpringItem* item, double* K);
  // 22: start of iteration step k.
  int (*Iter_Begin)(int k, int nrhs);
  // 23: after the convergence tests of each step.
  int (*Iter_End)();
  // 24: start of each step, every interval, before the system is cleared.
  int (*Elem_IterBegin)(TruvInterval* interval);
  // 25: after the solution of each step, every interval; non-zero: converged.
  int (*Elem_Converged)(TruvInterval* interval, Truv_Deviation_Record* deviation);
  // 26: once before the step loop; answers the maximum number of steps.
  int (*Iter_MaxSteps)(int proposal);
  // 27: once after the step loop.
  int (*Iter_Done)(int steps, int maximum);
};

static_assert(sizeof(TruvElementOps) == 28 * sizeof(int (*)()),
              "the element callback table has exactly 28 slots");
