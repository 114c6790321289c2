// Frame library: how the program takes the frame in, and the reset of its module state.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Frame_State();
