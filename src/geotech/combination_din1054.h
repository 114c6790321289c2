// Combination factors of the geotechnical check types: for one action of a check, the two
// combination coefficients ψ and the partial factors for an unfavourable and a favourable
// effect, taken from the component's DIN 1054 set.
//
//   Get_Kombinationsbeiwerte_DIN1054       check types 211, 450-460, 470-475 (2010 layout)
//   Get_Kombinationsbeiwerte_DIN1054_Ext   the same with the types raised by 1000 (211 stays)
//   Get_Kombinationsbeiwerte_DIN1054_2005  check types 430-437 (2005 layout)
//   Get_Kombinationsbeiwerte_Einfach       check types 401-429 (global safety factors)
//
// The request words read are the check type, the design situation (1 BS-P, 2 BS-T, 8 BS-A,
// 16 BS-E; the 2005 lookup also 4) and the action category (1 permanent; 6, 99, 100
// accidental; 7 earthquake; other values up to 98 variable; above 100 no factors: the 2010
// lookups answer 0 for all four, the 2005 one ψ = 1 without γ, the global-safety one 1 for
// all four). Every output is written (null outputs are skipped); 1 when the type and
// situation are handled.
//
// ψ of the check types 450 and 211, 451 ... comes from the German annex: the module keeps its
// own German EC1 block, built once from the installation's built-in values file, and asks the
// coefficient lookup with it. The user's active annex set is never switched and no dialog
// opens during a calculation.
//
// Module state: the German EC1 block (built on first use) and the ψ source; both are dropped
// by Reset_Kombinationsbeiwerte_DIN1054.
#pragma once

#include "loads/combination_factors.h"

struct NadEC1;
struct Sicherheitsbeiwerte2005;
struct Sicherheitsbeiwerte2010;

int Get_Kombinationsbeiwerte_DIN1054(FaktorAnfrage* request, const Sicherheitsbeiwerte2010* set,
                                     double* out1, double* out2, double* out3, double* out4);
// `factors`: the 36 action values of a Sicherheitsbeiwerte2010 followed by its two SLS values.
int Get_Kombinationsbeiwerte_DIN1054_Ext(FaktorAnfrage* request, const double* factors,
                                         double* out1, double* out2, double* out3, double* out4);
int Get_Kombinationsbeiwerte_DIN1054_2005(FaktorAnfrage* request,
                                          const Sicherheitsbeiwerte2005* set, double* out1,
                                          double* out2, double* out3, double* out4);
int Get_Kombinationsbeiwerte_Einfach(FaktorAnfrage* request, double* out1, double* out2,
                                     double* out3, double* out4);

// The German EC1 block the ψ requests use (built on the first call).
const NadEC1* German_NAD_EC1();

// The function that answers the ψ requests; Get_Psi_Factors_With_EC1 unless replaced (tests).
using PsiWithEC1Fn = int (*)(FaktorAnfrage* request, const NadEC1* ec1, double* psi_lead,
                             double* psi_other, double* gamma_sup, double* gamma_inf);
void Set_DIN1054_Psi_Source(PsiWithEC1Fn source);

void Reset_Kombinationsbeiwerte_DIN1054();
