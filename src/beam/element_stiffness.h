// The element stiffness matrix and the stiffness slots of springs.
//
// Elem_Stiffness integrates the linear beam (and, in second-order mode, the normal-force,
// load-offset and lateral-torsional terms) over the element with the 7-point rule; the
// spring slots bring a spring's stiffness into the coordinates of the assembled degrees of
// freedom. Section_Results_At turns evaluated fields into deformations and section forces.
//
// Owns no state.
#pragma once

struct TruvInterval;
struct TruvSectionValues;
struct TruvSpringItem;

// Element slot 8 and the spring slots 21 and 20.
int Elem_Stiffness(TruvInterval* element, double* K);
int PointSpring_Stiffness(TruvSpringItem* item, double* K);
int Spring_Stiffness(TruvSpringItem* item, double* K);

int Stiffness_Integrand(int p, double x, const double* values, void* context, double** matrices,
                        int* flags, int norders);

// The context of Section_State_Integrand.
struct Truv_State_Context {
  TruvInterval* element;
  double minus_Lc;
  double Lc;
  double inverse_Lc;  // 0 when Lc is 0
  int mode;
  const double* b;  // the load-offset matrices of both ends, or null
};

// The nonlinear-section mode's combined integrand: the stiffness of Stiffness_Integrand with
// the element's moduli and section values, and the load vector of the section's internal
// forces. Sections carry no state of their own in this program, so the internal forces are
// zero and so is the load vector.
int Section_State_Integrand(int p, double x, const double* values, void* context,
                            int* stiffness_count, double** matrices, int* pair_flags,
                            int* load_count, double** vectors, int* order_flags, int norders);

// Deformations, derivatives (optional) and section forces by code (7 each) and the four
// torsion values from the 21 evaluated fields e of a point.
void Section_Results_At(TruvInterval* element, const TruvSectionValues* sv, const double* e,
                        int mode, double* def, double* der, double* frc, double* tor);
