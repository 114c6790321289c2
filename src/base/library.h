// Base library: how the program takes the tool layer in, and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Called once by the program's composition root before anything else runs: the window library ends a run that cannot go on through the one fatal exit.
void Register_Base();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Base_State();
