// Checkgen library: how the program takes the check editor in, and the reset of its module
// state.
//
// Owns no module state of its own: the library's state is one record, Checkgen_State
// (checkgen_state.h), and its reset is defined beside it.
#pragma once

// Called once by the program's composition root: the generation limits of the wall program
// (5000, 5000, 1000, 100) and the seams of the load model and the annex sets into the editors
// (Register_Editor_Hooks). The wall names its catalogue itself (Set_Nachweis_Def_Name).
void Register_Checkgen();
// The library's state record back to the state of a fresh process (tests).
void Reset_Checkgen_State();
