// The blocks of the active annex set as the rest of the program reaches them.
//
// Until the active set itself is in the program, the accessors answer the blocks that tests
// stand in with; without one, the EC0 accessor answers a block of its own that holds the
// defaults (what an activation leaves when no annex file can be read), and the EC1 accessor
// none (the combination coefficients then keep their table values).
//
// Every accessor reads the application catalogue first (once).
//
// Module state: the stand-in pointers and the default EC0 block; Reset_Active_Set clears them.
#pragma once

struct NadEC0;
struct NadEC1;

NadEC0* Get_NAD_EC0();
// The EC1 block of the active set; null when there is none.
NadEC1* Get_NAD_EC1();
// Tests: the blocks the accessors answer (null: as without a stand-in). The caller keeps them
// alive.
void Set_NAD_EC0_Stand_In(NadEC0* block);
void Set_NAD_EC1_Stand_In(NadEC1* block);
void Reset_Active_Set();
