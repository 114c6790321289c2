// The selection of a check type for a new check: the catalogue's structure tree with the
// description of the type clicked last.
//
// Module state (Checkgen_State.type_selection, checkgen_state.h): the sheet's centre, remembered
// for the run (the screen centre at first use); Reset_Checkgen_State.
#pragma once

struct NchwTyp;

// "einen neuen Nachweis hinzufügen" with the tree; OK is active only while a type node is
// selected. The chosen type, or null on cancel or when the selected node's id is not in
// the catalogue. The description corrects material (15), kinds (0) and komb_mask (7) of the
// type it shows, as the check pages do.
NchwTyp* Select_Nchw_Typ();
