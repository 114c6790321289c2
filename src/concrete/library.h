// Concrete library: its registration in the program and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Puts the design-option blocks into the component's input file and the DIN 1045-1
// records into the dialog kit's material hook. Once, at start-up.
void Register_Concrete();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Concrete_State();
