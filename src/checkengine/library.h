// Check-engine library: the binary result files, the load-case result files and the check
// information of a run, and the reset of its module state.
//
// Registers nothing: the calculation driver and the wall program's check runs call the
// writers and readers directly.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Checkengine_State();
