// The banded equation system of the solver, shared by the solutions and the result access.
//
// Module state (system.cpp): one system at a time, valid until the next allocation or the
// next problem. Invariants: neq = blocks * nc; the band holds 2nc values per row (the
// diagonal first), entry (r, c) at r * band + (c - r) for c >= r only; right-hand sides and
// the arrays of the boundary-condition points hold value (r, column l) at r * nrhs + l;
// start[] and node[] have one entry per interval plus one for the end point.
#pragma once

#include <vector>

#include "beam/pool.h"
#include "beam/solution.h"

struct TruvInterval;
struct TruvNode;

struct TruvSystem {
  int nrhs = 0;
  int band = 0;
  int neq = 0;
  int nc = 0;
  int couplings = 0;           // interval ends with coupling springs
  int intervals = 0;
  double threshold = 0;        // kSingularPivot x the largest diagonal after the element matrices
  // What Clear_System zeroes holds zeros and nothing has written into it since: the storage
  // as ClcTruv_AllocEquations leaves it.
  bool cleared = false;
  // All doubles of the system in one allocation, sized without clearing: Clear_System sets
  // what the assembly adds to, and the solutions fill the blocks of the points they read.
  std::vector<double, Truv_Uncleared<double>> storage;
  double* band_matrix = nullptr;
  double* diag_elements = nullptr;  // |diagonal| after the element matrices
  double* diag_assembled = nullptr; // |diagonal| after the whole assembly
  double* rhs = nullptr;            // right-hand sides, overwritten by the solution
  double* state_copy = nullptr;     // the solution with the point actions, and
  double* node_forces = nullptr;    // the node forces: both at boundary-condition points only
  std::vector<int> node;       // T: block of the node at each interval's start
  std::vector<int> start;      // S: block of each interval's own start
  // The intervals whose solution is not yet stored into them (Truv_Store_Later), in list
  // order, with their indexes and what of them is stored since (nothing, the end forces, the
  // whole: the parts of load_vectors.h): their columns stay in rhs until the first reader of
  // the interval stores them. The readers come down the list, so each search starts after
  // the interval found last.
  std::vector<TruvInterval*> waiting;
  std::vector<int> waiting_index;
  std::vector<char> waiting_stored;
  std::size_t waiting_left = 0;
  std::size_t waiting_cursor = 0;
};

TruvSystem& Truv_System();
void Truv_Free_System();

// The system with every value zeroed that the assembly adds to: the matrix, the diagonals
// and the right-hand sides.
void Clear_System();
void Assemble_System();
// Adds the load vectors of every right-hand side, interval by interval; `enter` (null for
// none) runs for each node before its vectors, while the element's cases are at hand.
void Add_Load_Vectors(void (*enter)(TruvNode* node, int nrhs));
Truv_Status Truv_Initial_Status();
// The solution of interval i (the i-th of the list) stored into it: Elem_StoreSolution on
// its blocks of the right-hand sides.
void Truv_Store_Interval_Solution(TruvInterval* interval, int i);
// Leaves the store of interval i to its first reader: a solution whose result points wait
// for their reader reads most intervals never. Only where no step follows that reads the
// stored states (no iteration mode).
void Truv_Store_Later(TruvInterval* interval, int i);
// Stores the interval's solution if it waits (before its points are read).
void Truv_Store_Waiting(TruvInterval* interval);
// Stores the end forces of the interval's solution if it waits with none stored (before the
// standard element's end forces are read, which read no more); its first reader of points
// stores the rest.
void Truv_Store_Waiting_Forces(TruvInterval* interval);
// Stores every waiting interval: before the right-hand sides, the element cases or the
// intervals change.
void Truv_Store_All_Waiting();
// Solves every right-hand side at once into the status given.
void Solve_Band_System(Truv_Status* status);
// The x and kinematic name of an equation row; x = -1 and "???" when no interval is found.
int Truv_Row_Place(int row, double* x, int* code);
