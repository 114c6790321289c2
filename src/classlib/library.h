// Classlib library: how the program takes the class library in, and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Called once by the program's composition root before anything else runs: the class library registers its error table and its own classes.
void Register_Classlib();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Classlib_State();
