// The EC3 pages of the annex editor: the general part (EN 1993-1-1 with lateral torsional
// buckling, EN 1993-1-2) and the connection part (EN 1993-1-8, EN 1993-1-5, EN 1993-1-9,
// EN 1993-6) as collapsible sections of a scrollable view area, limited to the part
// switches of the running application (ec3_parts.h). The fields are bound to the block.
//
// Module state (Annex_State.ec3_page, annex_state.h): the expand switches of the six sections, the
// colours made at the first build and the activity flags the items point to; Reset_NAD_EC3_Page
// restores a fresh process.
#pragma once

#include "annex/ec3_steel.h"

extern int& NadEC3_Open_Grundnorm;      // EN 1993-1-1, 1 at start
extern int& NadEC3_Open_Brandfall;      // EN 1993-1-2, 0 at start
extern int& NadEC3_Open_Anschluesse;    // EN 1993-1-8, 1 at start
extern int& NadEC3_Open_Plattenbeulen;  // EN 1993-1-5, 0 at start
extern int& NadEC3_Open_Ermuedung;      // EN 1993-1-9, 0 at start
extern int& NadEC3_Open_Kranbahnen;     // EN 1993-6, 0 at start

// Clears the area, adds both pages from y 20 and updates the area; 1 when built, 0 for a
// bad area or a null block. Fields can be changed only with `editable` non-zero.
int Edit_NAD_EC3(int slot, NadEC3* block, int editable);
// The sections of one page from the title y `*y`; `*y` becomes the title y of a following
// section.
void Edit_NAD_EC3_1(int slot, int* y, NadEC3_1* part, int editable);
void Edit_NAD_EC3_8(int slot, int* y, NadEC3_8* part, int editable);

void Reset_NAD_EC3_Page();
