// Printlist library: how the program takes the print-list writers in, and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Printlist_State();
