// The set-up of a beam problem: which state variables the beam carries, their slots in the
// node vectors, the description of the finite element that all element routines share,
// and the numeric settings of the element calculation.
//
// Module state (setup.cpp): the problem flags, the slot tables, the element description
// (rule, field blocks, interpolated fields, evaluation set), the element parameters and
// options. One problem at a time; Reset_Beam_Setup brings
// everything back to the initial values (tests).
#pragma once

#include "beam/element_ops.h"
#include "beam/fe_kernels.h"

// Problem flag bits: which fields the element carries.
enum : int {
  kDofBending1 = 0x01,   // w and phi-y, cubic Hermite
  kDofBending2 = 0x02,   // v and phi-z, cubic Hermite
  kDofTorsion = 0x04,    // phi-x, St-Venant torsion, linear
  kDofAxial = 0x08,      // u, linear
  kDofWarping = 0x10,    // phi-x and psi, warping torsion, cubic Hermite
};

// Field blocks of the element, in the order in which they are numbered.
enum TruvField { kFieldBending1, kFieldBending2, kFieldWarping, kFieldTorsion, kFieldAxial,
                 kFieldCount };

inline constexpr int kDofCodes = 11;
// Length of an element vector of the largest problem (2 x Dof_Count): the element routines
// keep their vectors and matrices in fixed arrays of this order, never on the heap.
inline constexpr int kDofMaxOrder = 2 * kDofCodes;
inline constexpr int kDofUnused = 99999;

// The slots of the problem: Dof_Count enabled codes in ascending order.
struct TruvDofTables {
  int count;                      // Dof_Count
  int order[kDofCodes];           // Dof_Order: code of slot i
  int index[kDofCodes];           // Dof_Index: slot of code, kDofUnused when disabled
  int active[kDofCodes];          // Dof_Active
  // Element-vector positions of each field: Hermite fields (value start, rotation start,
  // value end, rotation end), linear fields (start, end); -1 when the field is disabled.
  int field_pos[kFieldCount][4];
  int field_block[kFieldCount];   // block number of each field, -1 when disabled
  int block_count;
  // Per slot: the owning block (low 16 bits), the derivative order + 1 (bits 16-19) and
  // bit 20 for psi.
  int field_map[kDofCodes];
  int extra_values;               // 4 with torsion, else 0
};

// Numeric settings of the element calculation (46 words).
struct TruvElementParams {
  int max_steps;                  // what Iter_MaxSteps answers
  int reserved;
  double state_tol[kDofCodes];    // convergence tolerance of the state, per code
  double force_tol[kDofCodes];    // convergence tolerance of the end forces, per code
};

// Options of the interval subdivision.
struct TruvElementOptions {
  double max_piece_length;
  double torsion_length_factor;
  double bedding_length_factor;   // values <= 0 count as 1
  double buckling_length_factor;
  double axial_force_scale;       // used times 0.001; <= 0 gives 0.001
};

// The element's description: the rule with its blocks and the evaluation set for results.
// The end-state array the interpolation reads holds 4 rows of 2n values (n = Dof_Count: the
// kinematic values by slot, then the conjugate forces by slot): rows 0 and 1 the start, 2
// and 3 the end, rows 1 and 3 the xi-derivatives. It never exceeds kEndStateValues (n = 7).
inline constexpr int kEndStateValues = 56;
inline constexpr int kInterpValues = 21;
inline constexpr int kEvalOutputs = 14;
// The terms of a distributed load (the value of a code on a field's value or slope), those
// of the problem's fields in the order FE_Integrate_Linear_Load needs.
inline constexpr int kLineLoadTerms = 8;
struct TruvElementDesc {
  FE_Rule rule;
  FE_EvalSet eval;
  FE_Linear_Term line_load[kLineLoadTerms];
  int line_load_terms;
};

// The element table of the element calculation (element_table.cpp).
extern TruvElementOps Truv_Element_Ops;

// Describes the problem to the solver core and builds the element description. Null
// callbacks take Truv_Element_Ops.
void Setup_Beam_Problem(int flags, double length, const TruvElementOps* callbacks);
int Get_Problem_Flags();
const TruvDofTables& Truv_Dofs();
const TruvElementDesc& Truv_Element_Desc();

// Copy in or out; 0 for a null record, else 1.
int Set_Element_Parameters(const TruvElementParams* params);
int Get_Element_Parameters(TruvElementParams* params);
int Set_Element_Options(const TruvElementOptions* options);
int Get_Element_Options(TruvElementOptions* options);
const TruvElementParams& Truv_Params();
const TruvElementOptions& Truv_Options();

// Position in the end-state array of the kinematic value (force 0) or the conjugate force
// (force 1) of a code in row 0-3; -1 when the problem has no such value.
int End_State_Index(int row, int code, int force);

// Position of a value in a result point's value vector: kinds 0-4 the state (even kinds)
// or the conjugate force (odd kinds) of a code, kind 5 the problem's own value `code`;
// -1 when the problem has no such value.
int Get_Result_Value_Index(int code, int kind);

// A value the element calculation may ask the application for: seven words whose meaning
// the hook and its caller agree on, and the value out. No hook is installed in this
// program, so Default_Value_Hook answers 0.0.
using TruvValueHook = int (*)(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6,
                              void* a7, double* value);
// Returns the hook installed before; null removes it.
TruvValueHook Set_Truv_Value_Hook(TruvValueHook hook);
// The installed hook's answer; without one 0.0 through `value` and 1 (0 for a null value).
int Default_Value_Hook(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* a7,
                       double* value);

void Reset_Beam_Setup();
