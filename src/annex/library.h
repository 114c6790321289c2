// Annex library: how the program takes the national-annex sets in, and the reset of their
// module state.
//
// Owns no module state of its own: the library's state is one record, Annex_State
// (annex_state.h), and its reset is defined beside it.
#pragma once

// Called once by the program's composition root: registers the input-file block that
// carries the active set's name. The layers above fill their hook table (client_hooks.h)
// in their registration.
void Register_Annex();
// The library's state record back to the state of a fresh process (tests).
void Reset_Annex_State();
