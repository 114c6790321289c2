// Result viewer model library: the reset of its module state.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Feview_State();
