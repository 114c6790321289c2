// Dialogkit library: how the program takes the dialog kit in, and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Called once by the program's composition root before anything else runs: the table editor and the hover tracker join the dialogs' service table, the notice window the message layer.
void Register_Dialogkit();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Dialogkit_State();
