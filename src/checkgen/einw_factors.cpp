// The factors of a load case by check type and folder table type (see einw_factors.h).
//
// Only the default of check types without a family is here so far: the load case takes
// part fully as leading and accompanying action, unfavourable with γ 1, favourable with 0.
#include "checkgen/einw_factors.h"

int Bruecken_Situation = -1;

void Get_Einw_Factors(int /*typ_id*/, int /*table_type*/, const int* /*options*/, double* psi_dom,
                      double* psi_sub, double* gamma_sup, double* gamma_inf) {
  *psi_dom = 1.0;
  *psi_sub = 1.0;
  *gamma_sup = 1.0;
  *gamma_inf = 0.0;
}

void Reset_Einw_Factors() { Bruecken_Situation = -1; }
