// The element side of the solver's iteration: the iteration mode and step, the
// per-right-hand-side records of an element, the convergence test and the transformations
// with which a pre-deformation shifts and turns an element and its loads.
//
// Module state (iteration.cpp): Truv_Iter_Mode, Truv_Iter_Step and
// Truv_Omit_Load_Deformation, set by the iteration slots; Reset_Truv_Iteration brings them
// back (tests).
#pragma once

#include "beam/element_ops.h"

struct TruvElementCase;
struct TruvInterval;

// Bit 1 second-order mode, bit 4 nonlinear-section mode; 0 outside an iteration.
extern int Truv_Iter_Mode;
// The current step and the number of right-hand sides.
extern int Truv_Iter_Step[2];
// 1: the pre-deformation is not added to the reported deformations.
extern int Truv_Omit_Load_Deformation;

inline constexpr int kIterSecondOrder = 1;
inline constexpr int kIterNonlinearSection = 4;

// Element slots 26, 22, 23, 27, 11, 24 and 25.
int Iter_MaxSteps(int mode);
int Iter_Begin(int k, int nrhs);
int Iter_End();
int Iter_Done(int steps, int maximum);
int Node_BoundCond(TruvInterval* element, double* d, double* K);
int Elem_IterBegin(TruvInterval* element);
int Elem_Converged(TruvInterval* element, Truv_Deviation_Record* record);

// Before a load of the kind `flag` (one of the five load bits of the case flags) enters the
// case: clears the arrays of that kind when the case holds none of it yet in this solution,
// and sets the flag.
void Begin_Case_Loads(TruvElementCase* c, int flag);

// Parts: 1 shift, 2 chord tilt, 4 mean twist. T and Tinv are 2n x 2n (either may be null).
void Build_Displacement_Transform(TruvElementCase* c, double* T, double* Tinv, double Lc,
                                  int parts);
// Builds the case's pre-deformation matrix and its inverse once (second-order mode).
void Ensure_Displacement_Transform(TruvElementCase* c, double Lc);
void Rotate_Work_Loads(TruvElementCase* c, double Lc);
void Deflection_Node_Transform(const TruvElementCase* c, double* M, int end);

void Reset_Truv_Iteration();
