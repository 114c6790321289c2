// Resultout library: how the program takes the output selections in, and the reset of the
// library's module state.
//
// Owns the module state of the input-file block: whether the output control was loaded in
// this run.
#pragma once

// Called once by the program's composition root, before the input file is read: the output
// selections join the input file at their place among its blocks.
void Register_Resultout();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Resultout_State();
