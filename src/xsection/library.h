// Cross-section library: the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Xsection_State();
