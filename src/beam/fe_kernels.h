// Integration kernels of the element calculation: Galerkin integration of element
// stiffness matrices and load vectors over a fixed point rule on the local coordinate
// 0 ... 1, the interpolation of the element state at a point, and the evaluation of
// element values from polynomial shape functions.
//
// The kernels know nothing of beams: what is integrated comes from the rule with its field
// blocks (built by the problem set-up) and from a callback that answers the material
// coefficients at each point. Matrices are dense and row-major.
//
// Module state (fe_kernels.cpp): one working storage for all kernels (the interpolated-value
// scratch, the coefficient arrays and flag words). The kernels are therefore not
// re-entrant: a callback must not call a kernel.
#pragma once

#include <cstdint>

inline constexpr int kFeMaxValues = 50;
inline constexpr int kFeMaxOrders = 3;
inline constexpr int kFeMaxBlocks = 6;
// Flag bit of a pair word (the coefficient matrix is diagonal) and of a callback's count
// (only the pairs (m, m) exist).
inline constexpr int kFeDiagonal = 0x1000;

// A named table of doubles: the values of shape functions at the points of a rule (one row
// per point, one column per function) or a set of polynomials (one row of coefficients per
// function).
struct FE_Table {
  const char* name;
  const double* values;
  const std::uint16_t* space;  // polynomial: {ncoef, 1, ndims, degree}; table: {4, 1, 0, 0}
  int kind;                    // 0 plain rows, 2 packed upper triangles
  std::uint16_t rows;          // points of a point table, functions of a polynomial set
  std::uint16_t stride;        // doubles per row
  std::uint16_t shape[2];
};
using FE_Polynom = FE_Table;

// One quantity interpolated from the element state for the callbacks.
struct FE_Interp {
  int norders;
  int nfun;
  const int* outpos;                // norders positions in the scratch
  const int* dofpos;                // nfun positions in the state array
  const FE_Table* const* table;     // norders point tables
};

// One field of the element; a null dofpos makes it inactive.
struct FE_Block {
  int nfun;
  const int* dofpos;                // positions in the element vector
  int reserved;
  const FE_Table* table[kFeMaxOrders];  // 0th, 1st, 2nd derivative; null: no term
  int ninterp;
  const FE_Interp* const* interp;
};

struct FE_Rule {
  int npoints;
  int nvalues;                      // scratch entries cleared before each callback
  int ndof;
  int norders;
  int nblocks;
  const double* weights;
  const double* points;
  const FE_Block* blocks[kFeMaxBlocks];
};

struct FE_EvalGroup {
  int count;
  int nfun;
  const int* outpos;
  const int* dofpos;
  const FE_Polynom* const* polynom;  // count polynomial sets; null leaves the output 0
};

struct FE_EvalSet {
  int nout;
  int ngroups;
  const FE_EvalGroup* const* groups;
};

// The material law of an element at integration point p (x on 0 ... 1, not times L). The
// answer is the count of derivative orders filled, possibly or-ed with kFeDiagonal.
using FE_Load_Fn = int (*)(int p, double x, const double* values, void* context,
                           double** vectors, int* flags);
using FE_Stiffness_Fn = int (*)(int p, double x, const double* values, void* context,
                                double** matrices, int* flags, int norders);
// Writes both counts; answers 0 to skip the point.
using FE_Combined_Fn = int (*)(int p, double x, const double* values, void* context,
                               int* stiffness_count, double** matrices, int* pair_flags,
                               int* load_count, double** vectors, int* order_flags, int norders);

// One term of a load that varies linearly along the element: at x it puts
// sign * ((1 - x) a[slot] + x b[slot]) on derivative order `order` of field block `block`.
// FE_Resolve_Linear_Terms fills in where the block's table and positions lie in the rule.
struct FE_Linear_Term {
  int order;
  int block;
  int slot;
  double sign;
  const FE_Table* table;
  const int* dofpos;
  int nfun;
  // Bit j: term j of the same resolved array (j after this one) fills positions of its own,
  // none shared with this term's, and neither fills one twice.
  unsigned apart_after = 0;
};

// scratch[outpos[t]] := sum_i state[dofpos[i]] * table[t](p, i) for every field of the blocks.
void FE_Interpolate_State(const FE_Block* const* blocks, int nblocks, const double* state, int p);
void FE_Integrate_Load(const FE_Rule* rule, FE_Load_Fn callback, void* context, double length,
                       const double* state, double* f);
// Looks up the table and positions of each term in the rule and keeps, in their order, the
// terms that take part (a block and a table of their order exist), with which of the later
// ones each fills positions apart from; answers their count.
int FE_Resolve_Linear_Terms(const FE_Rule* rule, FE_Linear_Term* terms, int nterms);
// The vector FE_Integrate_Load gives for a callback that sets exactly these terms at every
// point (zero terms left out), bit for bit, without the callback and its work areas: the
// terms must be resolved against the rule and sorted by order and, within an order, by
// block (one term per order and block).
void FE_Integrate_Linear_Load(const FE_Rule* rule, const FE_Linear_Term* terms, int nterms,
                              double length, const double* a, const double* b, double* f);
void FE_Integrate_Stiffness(const FE_Rule* rule, FE_Stiffness_Fn callback, void* context,
                            double length, const double* state, double* K);
void FE_Integrate_Stiffness_Load(const FE_Rule* rule, FE_Combined_Fn callback, void* context,
                                 double length, const double* state, double* K, double* f);
// The set's nout outputs at xi for a state u, in two steps for many states at one point: the
// polynomial values of the set at xi once, then the outputs of each state from them. Every
// output a group's polynomial gives is the sum of its functions at xi times the state at
// their positions; an output no polynomial gives is 0, and where two groups give the same
// output the later one stands. The functions that are exactly 0 at xi (all but one of each
// set at an element's end) are left out of the sums: they add nothing.
// A set needing more than kFeMaxEvalOutputs outputs or kFeMaxEvalShapes values keeps only
// the groups within them.
inline constexpr int kFeMaxEvalOutputs = 32;
inline constexpr int kFeMaxEvalShapes = 128;
struct FE_EvalPoint {
  int nout;                                // outputs cleared before the entries are written
  int count;                               // entries, in the order of the groups
  int out[kFeMaxEvalOutputs];              // output position of each entry
  int terms[kFeMaxEvalOutputs];            // its non-zero functions
  int dof[kFeMaxEvalShapes];               // their positions in the state array, entry by entry
  double shapes[kFeMaxEvalShapes];         // and their values
};
void FE_Eval_Shapes(const FE_EvalSet* set, double xi, FE_EvalPoint* point);
// The outputs of one state from the point's values. Only the entries are written: the
// caller clears the point's nout outputs first, once for all states it evaluates there
// (each state writes the same entries). Inline, as an element's result points call it for
// every load case.
inline void FE_Eval_Element_Values_From(const FE_EvalPoint* point, const double* u,
                                        double* out) {
  int k = 0;
  for (int e = 0; e < point->count; ++e) {
    double sum = 0;
    for (const int end = k + point->terms[e]; k < end; ++k)
      sum += u[point->dof[k]] * point->shapes[k];
    out[point->out[e]] = sum;
  }
}
// FE_Eval_Element_Values_From of two states at once, in the two lanes of a vector: each
// lane's sums are rounded as the single form rounds them, so the outputs are the same bit
// for bit.
inline void FE_Eval_Element_Values_Pair(const FE_EvalPoint* point, const double* u0,
                                        const double* u1, double* out0, double* out1) {
  using Lanes = double __attribute__((vector_size(16)));
  int k = 0;
  for (int e = 0; e < point->count; ++e) {
    Lanes sum = {0, 0};
    for (const int end = k + point->terms[e]; k < end; ++k) {
      const Lanes u = {u0[point->dof[k]], u1[point->dof[k]]};
      sum += u * point->shapes[k];
    }
    out0[point->out[e]] = sum[0];
    out1[point->out[e]] = sum[1];
  }
}

// Function i of a polynomial set at x (n variables given; surplus variables are ignored).
double FE_Polynom_Eval(const FE_Polynom* polynom, unsigned i, unsigned n, const double* x);
// A tensor-product polynomial of d variables and the given degree from its coefficients.
double FE_Polynom_Eval_Dims(int d, int degree, const double* coef, const double* x);
// R(i, c) := sum_k value of function i at point k * W(k, c).
void FE_Polynom_Weighted_Sums(int nfun, const FE_Polynom* polynom, int nvars, int npoints,
                              const double* points, int ncols, const double* W, double* R);
// out(c) := sum_i value of function i at x * Y(i, c).
void FE_Polynom_Interpolate(int nfun, const FE_Polynom* polynom, int nvars, const double* x,
                            int ncols, const double* Y, double* out);

// The interpolated-value scratch that the callbacks read.
const double* FE_Scratch();
