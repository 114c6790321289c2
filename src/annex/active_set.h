// The blocks of the active annex set as the rest of the program reaches them.
//
// Until the active set itself is in the program, the EC1 accessor answers the block that the
// tests stand in with, and none otherwise (the combination coefficients then keep their
// table values). Module state: the stand-in block pointer; Reset_Active_Set clears it.
#pragma once

struct NadEC1;

// The EC1 block of the active set; null when there is none.
NadEC1* Get_NAD_EC1();
// Tests: the block Get_NAD_EC1 answers (null: none). The caller keeps it alive.
void Set_NAD_EC1_Stand_In(NadEC1* block);
void Reset_Active_Set();
