// Loads library: how the program takes the load and check model in, and the reset of its module state.
//
// Owns no module state of its own; its modules reset theirs through Reset_Loads_State.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Loads_State();
