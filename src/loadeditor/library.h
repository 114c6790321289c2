// Loadeditor library: how the program takes the load-structure editor in, and the reset of
// its module state.
//
// Owns no module state of its own: the library's state is one record, Loadeditor_State
// (loadeditor_state.h), and its reset is defined beside it.
#pragma once

// Called once by the program's composition root: the editor gets the wall program's
// settings (the assistant offers only the building scheme; mode DIN 1055-100 without
// imperfections).
void Register_Loadeditor();
// The library's state record back to the state of a fresh process (tests).
void Reset_Loadeditor_State();
