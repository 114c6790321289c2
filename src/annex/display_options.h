// The sheet "Darstellungsoptionen": whether the editors and print lists of the annex blocks
// show all rules or only the parts the chosen application of the catalogue uses.
//
// The sheet works on copies of the catalogue's display choice and chosen entry; only OK
// writes them back, with the current mask and application number (all rules: mask 0x26f and
// application 0) and the show-all-rules flag, the opposite of the display choice. Without
// catalogue entries the choice is "alle Regeln darstellen".
//
// Module state (Annex_State.display, annex_state.h): the remembered centre of the sheet (the
// screen centre on first use) and the activity flag of its buttons; Reset_Annex_State returns it
// to the start.
#pragma once

// 1 when the user closed the sheet with OK, else 0.
int Edit_NAD_Display_Options();
