// Geotech library: how the program takes the slip-joint check and the DIN 1054 safety-factor
// sets in, and the reset of its module state.
#pragma once

// Registers the safety-factor block of the input file and its reader hook.
void Register_Geotech();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Geotech_State();
