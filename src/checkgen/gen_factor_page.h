// The page "Faktorisierung" of the generation dialog: whether the collectives take the
// standard factors (of the check type, the superposition settings and a design situation)
// or user-defined ones (per action or per load case), and the factors themselves, in a view
// area of the dialog kit.
//
// The page edits the generator's factor tables (gen_rules.h) and Gen_Factor_Definition,
// Gen_Factor_Basis and Gen_Situation directly; the settings are those of gen_state.h.
//
// Module state (Checkgen_State.gen_factor_page, checkgen_state.h): the definition and situation
// the page showed last, so that a click can tell what changed; Reset_Checkgen_State.
#pragma once

// Fills the area (standard factors made first) and shows it.
void Draw_Factor_Page(int area);
// After the area handled a click: back to "standard" asks "Faktoren auf "standard"
// zurücksetzen?" (yes: persistent situation and the standard factors; no: user-defined
// again); another situation makes the factors anew. The page is drawn again.
void Factor_Page_Event(int area);
