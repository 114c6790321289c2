// The dialog "Programmgestütze Erzeugung von Lastkollektiv-Tabellen": the user picks the
// load cases (and, for nonlinear check types, the imperfections) of one collective, the
// superposition rule, the leading action, the check kind, the combination and the γ(G)
// variant, and the program fills the collective's entries (lkom_table.h).
//
// The dialog leaves the view state of the selection list (Einw_View_Lastf, Einw_View_Mode)
// and the marks of the published rows as it set them.
//
// Module state (Checkgen_State.lkom_table_edit, checkgen_state.h): the sheet's centre (the screen
// centre at first use, then where the user left it); Reset_Checkgen_State.
#pragma once

struct NchwTyp;
struct Lkom;

// 30 when cancelled (nothing changed); 32 after "erzeugen": the collective holds the choices
// and its new entries (none when the type allows no collective tables in the calculation
// mode, or when nothing is selected).
int Edit_Lkom_Table(const NchwTyp* typ, Lkom* lkom);
