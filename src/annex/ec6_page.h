// The editor page of the EC6 block (masonry, EN 1996-1-1): a title band with the check box
// that expands the page, then the partial factors γM of 2.4.3 (persistent and transient;
// accidental and earthquake with part 1) and of 2.4.4 (serviceability).
//
// Part switches: with part words of the catalogue, part i of block 6 as shown there;
// without, part 0 and, only for the applications 100 and 94, part 1.
//
// Module state (Annex_State.ec6_page and .parts, annex_state.h): the part switches, the expand
// switch (1 at start), the field activity of the last call and the always-on activity of the
// title's check box; Reset_Annex_State.
#pragma once

#include "annex/ec6_masonry.h"

extern int (&NadEC6_Part)[2];

// Sets the part switches from the catalogue.
void Set_NAD_EC6_Parts();
// Fills the area (cleared first); the fields can be changed only when editable is non-zero.
// Returns 1 (the area is updated).
int Edit_NAD_EC6(int area, NadEC6* block, int editable);
// A row of the page (see block_page_rows.h); returns y + height.
int Add_NAD_EC6_Row(int area, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font);
