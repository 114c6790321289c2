// "Generierung benutzerdefinierter Extremierungsvorschriften": the dialog that makes a rule's
// factor table from a superposition rule, basis, check kind, combination, pair of partial
// factors for permanent actions and the rows chosen in the selection list.
//
// The rule's default fields are its second members: rule2 the default rule, basis2 the
// default basis, kind2 and komb2 the default kind and combination; norm2 holds the chosen
// pair (0 to 2).
//
// Module state (Checkgen_State.user_extr_edit, checkgen_state.h): the sheet's centre, remembered
// for the run; Reset_Checkgen_State.
#pragma once

#include "checkgen/nchw_model.h"

// Code 32 when the table was made anew, 30 when the rule was left unchanged.
int Edit_User_Extr(Nchw* check, Extr* extr);
