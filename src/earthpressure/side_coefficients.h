// Coefficients, stresses and soil ordinates of every layer of one wall side.
//
// Works on a copy of the side in the working storage (the caller's side and parameters
// are read only) and hands back one layer result per layer down to `tiefe_bis`, in a
// result array the caller owns (block allocator; the caller releases the texts and the
// array). aktiv 1 is the active, 0 the passive side.
#pragma once

#include "earthpressure/earth_side.h"

int Calc_Erddruck_Beiwerte(int aktiv, const ErddruckSeite* side,
                           const ErddruckSeitenparameter* params,
                           ErddruckSchichtErgebnis** results);
// The active coefficients of the side as if every layer had phi 40 and no cohesion; each
// result's k_min holds its k_cal. Scaled with the parameters' factor when that is > 0.
int Calc_Erddruck_Beiwerte_Minimum(const ErddruckSeite* side,
                                   const ErddruckSeitenparameter* params,
                                   ErddruckSchichtErgebnis** results);

// Point of action of a trapezoid of ordinates e1 (top) and e2 (bottom) from `top` over h.
double Calc_Erddruck_Angriffspunkt(double top, double h, double e1, double e2);

// Releases the array of n results (their texts are shared: nothing else to release).
void Free_Erddruck_Schichtergebnisse(int n, ErddruckSchichtErgebnis** results);

// The top and bottom members of the ordinate pairs of a layer result that are carried
// along a depth range (stresses, load and soil ordinates, water), in record order.
using ErddruckFeld = double ErddruckSchichtErgebnis::*;
struct ErddruckPaar {
  ErddruckFeld oben, unten;
};
inline constexpr ErddruckPaar ERDDRUCK_ORDINATENPAARE[] = {
    {&ErddruckSchichtErgebnis::sigma_oben, &ErddruckSchichtErgebnis::sigma_unten},
    {&ErddruckSchichtErgebnis::sigma_gel_oben, &ErddruckSchichtErgebnis::sigma_gel_unten},
    {&ErddruckSchichtErgebnis::h_last_oben, &ErddruckSchichtErgebnis::h_last_unten},
    {&ErddruckSchichtErgebnis::e_koh_oben, &ErddruckSchichtErgebnis::e_koh_unten},
    {&ErddruckSchichtErgebnis::e_q_h_oben, &ErddruckSchichtErgebnis::e_q_h_unten},
    {&ErddruckSchichtErgebnis::e_q_v_oben, &ErddruckSchichtErgebnis::e_q_v_unten},
    {&ErddruckSchichtErgebnis::e_hl_h_oben, &ErddruckSchichtErgebnis::e_hl_h_unten},
    {&ErddruckSchichtErgebnis::e_hl_v_oben, &ErddruckSchichtErgebnis::e_hl_v_unten},
    {&ErddruckSchichtErgebnis::e_aktiv_oben, &ErddruckSchichtErgebnis::e_aktiv_unten},
    {&ErddruckSchichtErgebnis::e_ruhe_oben, &ErddruckSchichtErgebnis::e_ruhe_unten},
    {&ErddruckSchichtErgebnis::e_h_oben, &ErddruckSchichtErgebnis::e_h_unten},
    {&ErddruckSchichtErgebnis::e_v_oben, &ErddruckSchichtErgebnis::e_v_unten},
    {&ErddruckSchichtErgebnis::e_w_oben, &ErddruckSchichtErgebnis::e_w_unten},
    {&ErddruckSchichtErgebnis::e_w_v_oben, &ErddruckSchichtErgebnis::e_w_v_unten},
};
