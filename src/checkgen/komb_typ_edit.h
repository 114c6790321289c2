// The editor of a combination-type table: a sheet with the menu bar "Typ  Ansicht
// Bearbeiten  Auswahl" (four words that open their pop-up menus) over a view area that
// lists the load cases with a box that activates each and its ψ, γF and factor.
//
// The editor works on the working state of komb_typ.h: the boxes are bound to the
// selection marks of the published load-case rows, the fields to the working rows. A
// standard table is shown but not edited.
//
// Module state (Checkgen_State.komb_typ_edit, checkgen_state.h): the sheet's centre (the screen
// centre at first use), the two colours of the list (made on first use) and whether the last
// drawing hid inactive load cases; Reset_Checkgen_State gives the start values back.
#pragma once

#include <memory>

#include "checkgen/komb_typ.h"

// Edits the table (owned, may be none) in a sheet with the caller's title and returns the
// edited table; on cancel the table as loaded (Prepare_KombTyp). Without load cases it says
// so and returns the prepared table at once.
std::unique_ptr<KombTyp> Edit_KombTyp(const char* title, std::unique_ptr<KombTyp> table);
// Fills the editor's view area from the working state and shows it; back at the start of
// the list when hiding inactive load cases was switched since the last drawing.
void Draw_KombTyp(int view_area);
// The menu entries 1 to 8: 1/2 all or only active load cases listed, 3/4 ψ and γF or the
// factors edited, 5/6 every load case active or inactive, 7 back to the standard table
// (asked, and only for a user-defined table when one can be made), 8 user-defined.
void KombTyp_Menu_Handler(int code);
// The main-lane note under a standard table (Draw_Hauptspur_Note), from y on.
void Draw_KombTyp_Note(int view_area, int* y);
