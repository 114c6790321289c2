// Loads library: how the program takes the load and check model in, the registration of its
// services and the reset of its module state.
//
// Owns no module state of its own; its modules reset theirs through Reset_Loads_State.
#pragma once

// Called once by the program's composition root: the annex sets get the lookup of the
// combination-factor tables by name, through which their EC0 transfer writes them.
void Register_Loads();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Loads_State();
