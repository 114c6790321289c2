// The editor page of the EC0 block: the load factors of buildings and bridges in a view
// area, each section under a header box with a check box that opens or closes it, shown when
// the running application uses that part (Is_NAD_Part_Shown(0, 0) buildings, (0, 1)
// bridges).
//
// An open section shows its pictures with the number fields over them, rows 22 pixels
// apart: γsup and γinf at x = 262 and 321 ("%5.2f"), ψ at x = 231, 281, 331 (and 381 for
// ψ2E of buildings) ("%4.2f"), the track factors a at x = 281. A railway row whose ψ1 is
// negative holds the track factor a in its place and has no ψ1 field. A missing picture
// draws nothing; the fields stay.
//
// Module state (Annex_State.ec0_page, annex_state.h): the two open switches NadEC0_Open_Hochbau
// and NadEC0_Open_Bruecken (both open at start) and the field activity of the last call;
// Reset_Annex_State restores them.
#pragma once

#include "annex/ec0_factors.h"

extern int& NadEC0_Open_Hochbau;
extern int& NadEC0_Open_Bruecken;

// Fills the area with the block's page (the area is cleared first and updated at the end);
// the fields can be changed only when editable is non-zero. Returns the y below the page.
int Edit_NAD_EC0(int area, NadEC0* block, int editable);
