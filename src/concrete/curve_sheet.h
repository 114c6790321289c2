// The sheet of a freely defined material curve: shows the concrete or the steel panel of
// curve_panels.h on its own for a caller's set of material values and writes the edited
// values back when the user confirms. Other hosts open it from their option pages; the wall
// program never does.
//
// Module state (curve_sheet.cpp): the sheet centre, kept between openings.
// Reset_Curve_Sheet (tests).
#pragma once

// The material set is an array of doubles: for concrete f_ck, eps_c2 and eps_c2u (negative,
// per mille), n_c, E_cm, f_ctm and the density; for steel f_yk, f_tk, eps_su, E_s. The code
// is handed to the formulas of the concrete panel (its class is the free class 30). 1 when
// the user confirmed (the set holds the edited values; the density is never written), 0 when
// the user broke off (the set unchanged).
int Edit_Free_Material_Curve(int concrete, int code, double* set);

void Reset_Curve_Sheet();
