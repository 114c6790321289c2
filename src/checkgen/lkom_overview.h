// The overview window of load collectives: one row per collective of the check that owns
// Gen_First_Lkom (lkom_gen.h), one column per published load case and, for nonlinear check
// types, per imperfection; each cell the factor of the collective's entry or a grey stroke.
//
// The sheet is as large as its table: 35 pixels per column and 18 per collective, plus the
// frame and the heads (135 pixels in height), at most the screen less 15 pixels.
//
// Module state (Checkgen_State.lkom_overview, checkgen_state.h): the sheet's centre (the screen
// centre at first use, then where the user left it) and the colours (made on first use);
// Reset_Checkgen_State.
#pragma once

struct Nchw;

// Shows the window until it is closed; nothing while no collective is the first of a run.
void Show_Lkom_Overview();
// The size of the overview sheet of the check's collectives.
void Lkom_Overview_Size(const Nchw* check, int* width, int* height);
