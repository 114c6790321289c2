// The work record of every beam element: material constants and section values at both
// ends, length and chord length, the eccentric offsets of the element axis and the
// transformations between the section's axes and the beam's axes.
//
// Elem_Update makes the record (state 0), every element routine prepares it on first use
// through Prepare_Element (state 1), a later Elem_Update sets it back to 0, Elem_Free frees
// it. Section values at inner positions are computed on demand and cached per element.
// The record also keeps one TruvElementCase per right-hand side (iteration.h); the arrays of
// all its cases lie in one block of the record, laid out by Elem_IterBegin. The element
// routines keep their vectors and matrices in fixed arrays (kDofMaxOrder): a solution of a
// problem already laid out allocates nothing.
//
// Owns no module state; reads the problem's slot tables (setup.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "beam/pool.h"
#include "beam/setup.h"

struct TruvInterval;
struct TruvSpringItem;

// Section values of an element position in SI units (26 doubles).
struct TruvSectionValues {
  double xi;
  double alphaPrincipal;
  double yS, zS;        // centroid
  double yM, zM;        // shear centre
  double A;
  double IT;
  double Iw;
  double alphaRef;
  double yR, zR;        // reference point
  double Sz, Sy;        // first moments
  double Iy, Iz, Iyz;   // about the reference axes
  double s17, s18, s19, s20, s21;
  double p, py, pz;
  double s25;
};

// Bits of TruvElementData::geometry_flags.
enum : int {
  kElemEccentric = 1,    // an end offset above 1e-6
  kElemTilted = 2,       // the offsets differ between the ends
  kElemNodeTilt = 0x10,  // node_tilt holds a tilt
  kElemTransformed = 0x20,  // T is not the identity
};

// Case flags. The five load bits also say which load arrays of the case hold values in the
// current solution: the arrays of a load kind whose bit is clear count as 0 whatever they
// hold, and the first load of a kind that a solution enters clears them (Begin_Case_Loads).
// A recalculation therefore resets only the flags, not the arrays.
enum : int {
  kCaseLineLoads = 2,
  kCaseNodalLoads = 4,
  kCaseImposed = 8,
  kCaseStrains = 0x10,
  kCasePreDeformed = 0x20,
  kCaseTransformBuilt = 0x10000,
  kCaseLoadsTurned = 0x20000,
};

// A run of doubles inside an element's case block (TruvElementData::case_block): its place
// and length. A view never changes its length: assigning to it copies values into its place
// (as many as both sides hold), so the block's layout stays as Elem_IterBegin laid it out.
// The case records make their views on demand; a view is moved, never copied.
class TruvCaseArray {
 public:
  TruvCaseArray() = default;
  TruvCaseArray(double* place, std::size_t length) : p_(place), n_(length) {}
  TruvCaseArray(TruvCaseArray&& other) noexcept : p_(other.p_), n_(other.n_) {
    other.p_ = nullptr;
    other.n_ = 0;
  }
  TruvCaseArray(const TruvCaseArray&) = delete;
  TruvCaseArray& operator=(const TruvCaseArray& other) { return take(other.p_, other.n_); }
  TruvCaseArray& operator=(const std::vector<double>& v) { return take(v.data(), v.size()); }
  TruvCaseArray& operator=(std::initializer_list<double> v) { return take(v.begin(), v.size()); }

  double* data() { return p_; }
  const double* data() const { return p_; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  double* begin() { return p_; }
  double* end() { return p_ + n_; }
  const double* begin() const { return p_; }
  const double* end() const { return p_ + n_; }
  double& operator[](std::size_t i) { return p_[i]; }
  const double& operator[](std::size_t i) const { return p_[i]; }

 private:
  TruvCaseArray& take(const double* values, std::size_t count) {
    if (values != p_) std::copy_n(values, std::min(count, n_), p_);
    return *this;
  }
  double* p_ = nullptr;
  std::size_t n_ = 0;
};

// The arrays of a case. The block keeps them in three regions, each holding its arrays for
// one case after the other, so that a pass over the cases reads only what it needs: the
// loads and end forces (entering the loads, storing the solution), the end-state rows
// (storing the solution, the result points) and the rest.
enum TruvCaseArrayId : int {
  kCaseLineStart, kCaseLineEnd, kCaseLoadVector, kCaseEndForces,  // region 0
  kCaseEndStates,                                                  // region 1
  kCaseState, kCaseNodalStart, kCaseNodalEnd, kCaseImposedStart, kCaseImposedEnd,
  kCaseStrainStart, kCaseStrainEnd, kCasePredeformStart, kCasePredeformEnd, kCasePrevState,
  kCasePrevEndForces, kCaseLineMatrixStart, kCaseLineMatrixEnd, kCaseNodalMatrixStart,
  kCaseNodalMatrixEnd, kCaseImposedMatrixStart, kCaseImposedMatrixEnd, kCasePreDeformation,
  kCasePreDeformationInverse, kCaseArrayCount
};

// Where each array of case i lies in the block: at start + i * stride (in doubles), with
// its size; and what the block was laid out for (case count, Dof_Count, iteration mode; -1
// before the first layout).
struct TruvCaseLayout {
  int count = -1, n = -1, mode = -1;
  std::size_t length = 0;  // doubles of the whole block
  std::size_t start[kCaseArrayCount]{};
  std::size_t stride[kCaseArrayCount]{};
  std::size_t size[kCaseArrayCount]{};

  double* at(double* block, int i, TruvCaseArrayId id) const {
    return block + start[id] + static_cast<std::size_t>(i) * stride[id];
  }
};

// What an element keeps of one right-hand side of the current solution (vectors by slot,
// n = Dof_Count): the flags and its index in the element's case block, whose views the
// functions below make. The state and the previous-step copies exist only in the
// iteration modes, the six matrices and the two transformations only in second-order mode;
// absent ones are empty, as is every array of a record that was never laid out. The load
// arrays (line to strain and their matrices) hold values only under their flag.
struct TruvElementCase {
  int flags = 0;
  int index = 0;  // of the case in the block
  double end_extras[2]{};
  double* block = nullptr;
  const TruvCaseLayout* layout = nullptr;

  TruvCaseArray array(TruvCaseArrayId id) const {
    return layout && layout->size[id]
               ? TruvCaseArray(layout->at(block, index, id), layout->size[id])
               : TruvCaseArray();
  }
  TruvCaseArray state() const { return array(kCaseState); }  // 2n: start, end; iterating only
  TruvCaseArray end_forces() const { return array(kCaseEndForces); }   // 2n
  // The input of the result evaluation: 4 rows of 2n values (setup.h, End_State_Index).
  double* end_states() const { return array(kCaseEndStates).data(); }
  TruvCaseArray line_start() const { return array(kCaseLineStart); }  // n each
  TruvCaseArray line_end() const { return array(kCaseLineEnd); }
  TruvCaseArray nodal_start() const { return array(kCaseNodalStart); }
  TruvCaseArray nodal_end() const { return array(kCaseNodalEnd); }
  TruvCaseArray imposed_start() const { return array(kCaseImposedStart); }
  TruvCaseArray imposed_end() const { return array(kCaseImposedEnd); }
  TruvCaseArray predeform_start() const { return array(kCasePredeformStart); }
  TruvCaseArray predeform_end() const { return array(kCasePredeformEnd); }
  TruvCaseArray strain_start() const { return array(kCaseStrainStart); }
  TruvCaseArray strain_end() const { return array(kCaseStrainEnd); }
  TruvCaseArray line_matrix_start() const { return array(kCaseLineMatrixStart); }  // n x n
  TruvCaseArray line_matrix_end() const { return array(kCaseLineMatrixEnd); }
  TruvCaseArray nodal_matrix_start() const { return array(kCaseNodalMatrixStart); }
  TruvCaseArray nodal_matrix_end() const { return array(kCaseNodalMatrixEnd); }
  TruvCaseArray imposed_matrix_start() const { return array(kCaseImposedMatrixStart); }
  TruvCaseArray imposed_matrix_end() const { return array(kCaseImposedMatrixEnd); }
  TruvCaseArray load_vector() const { return array(kCaseLoadVector); }  // 2n
  TruvCaseArray prev_state() const { return array(kCasePrevState); }    // 2n
  TruvCaseArray prev_end_forces() const { return array(kCasePrevEndForces); }
  TruvCaseArray pre_deformation() const { return array(kCasePreDeformation); }  // 2n x 2n
  TruvCaseArray pre_deformation_inverse() const { return array(kCasePreDeformationInverse); }
};

struct TruvElementData {
  int state = 0;         // 0 to be prepared, 1 prepared
  int varies = 1;
  double E = 0, G = 0, alphaT = 0;
  double L = 0, Lc = 0;
  double inverse_Lc = 0;  // 1 / Lc, 0 for Lc = 0
  TruvSectionValues start_values{};
  TruvSectionValues end_values{};
  std::vector<TruvSectionValues> cache;
  std::vector<double> spring_matrices;  // flags word as a double, then 4 n x n and one 2n x 2n
  int spring_flags = 0;
  int geometry_flags = 0;
  double force_rotation[9]{};
  double force_tilt[9]{};
  std::vector<double> node_tilt;        // n x n
  double offset_a[4]{};
  double offset_b[4]{};
  std::vector<double> Ka, T, Tinv, Kb;  // 2n x 2n each
  std::vector<double> work;             // 2n
  std::vector<TruvElementCase> cases;   // one per right-hand side
  // The arrays of all cases in the regions of their layout; a later solution of the same
  // layout reuses them. A new block is left unset: a solution writes every array before it
  // reads it (iteration.cpp).
  std::vector<double, Truv_Uncleared<double>> case_block;
  TruvCaseLayout case_layout;
};

TruvElementData* Element_Data(const TruvInterval* element);

// v := M v, or M^T v when transposed, for a square M of the given order (at most
// kDofMaxOrder): the element routines turn their vectors in place, without a heap copy.
void Element_Multiply(const double* M, double* v, int order, bool transposed);

// The non-zero entries of a square matrix M of order m (at most kDofMaxOrder) column by
// column, for the products M^T v of many load cases: out(c) = sum over j of M(j, c) v(j), in
// the order of j, the zero entries left out (they add nothing).
class Element_Columns {
 public:
  Element_Columns(const double* M, int m);
  void times(const double* v, double* out) const {
    for (int c = 0; c < m_; ++c) {
      double sum = 0;
      for (int k = first_[c]; k < first_[c + 1]; ++k) sum += value_[k] * v[row_[k]];
      out[c] = sum;
    }
  }
  // times() of two vectors v0 and v1 at once, given as pairs (v0(j), v1(j)) one after the
  // other: both sums in the two lanes of a vector, each lane rounded as times() rounds it.
  void times_pair(const double* pairs, double* out0, double* out1) const {
    using Lanes = double __attribute__((vector_size(16)));
    for (int c = 0; c < m_; ++c) {
      Lanes sum = {0, 0};
      for (int k = first_[c]; k < first_[c + 1]; ++k) {
        Lanes v;
        std::memcpy(&v, pairs + 2 * row_[k], sizeof v);
        sum += value_[k] * v;
      }
      out0[c] = sum[0];
      out1[c] = sum[1];
    }
  }

 private:
  int m_;
  int first_[kDofMaxOrder + 1];
  int row_[kDofMaxOrder * kDofMaxOrder];
  double value_[kDofMaxOrder * kDofMaxOrder];
};

// Element slots 0 and 2.
int Elem_Update(TruvInterval* element);
int Elem_Free(TruvInterval* element);

TruvElementData* Prepare_Element(TruvInterval* element);
int Section_Values_At(TruvInterval* element, TruvSectionValues* out, double xi);
// The values at xi, cached when keep is non-zero; answers 1, or keep for a new entry.
int Section_Values_Cached(TruvInterval* element, int keep, TruvSectionValues* out, double xi);
int Tilt_Section_Values(const TruvElementData* data, TruvSectionValues* values);

// The nine bedding sums of an element's distributed springs, for its subdivision.
struct Truv_Bedding_Sums {
  int done;
  double* sums;  // 9 values
  const TruvSectionValues* values;
};
void Add_Bedding_Section_Sums(TruvSpringItem* item, Truv_Bedding_Sums* accumulator);
int Bedding_Sums_Visitor(TruvSpringItem* item, void* accumulator);
