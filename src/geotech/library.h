// Geotech library: how the program takes the slip-joint check, the DIN 1054 safety-factor
// sets and the advisory notes in, and the reset of its module state.
#pragma once

// Registers the safety-factor block of the input file with its reader hook, and the notes'
// row of the input file that arms the advisory notes again.
void Register_Geotech();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Geotech_State();
