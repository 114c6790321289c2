// Wall library: the start-up function that hands the wall's type tables, input-file block and
// main-sheet services to the layers below, and the reset of its module state.
#pragma once

// Registers the wall's type provider, then the real reader and writer of the load structure
// in the input file (they need the provider), the wall's result lists, its result menus and
// views with the table-properties block of the input file (freed at exit), its main-sheet
// services, and the hook table of the beam calculation driver with the check engine's
// progress hooks. Called once by the composition root before the program runs.
void Register_Wall();

// Every module of the library back to the state of a fresh process (tests).
void Reset_Wall_State();
