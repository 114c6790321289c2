// The EC5 page of the annex editor: groups with a picture each (material factors, kmod,
// kdef, deflection limits, crack factor, torsion, serviceability, glulam buckling) and the
// EN 1995-1-1 chapter table with the rule switches of the German annex, limited to the part
// switches of the running application (ec5_parts.h). The fields are bound to the block.
//
// The pictures are parts of one strip, "NAD\EC5-Bildleiste.bmp" beside the installation,
// nine pictures one below the other.
//
// Module state (Annex_State.ec5_page, annex_state.h): the expand switches of the groups (all 1 at
// start), the colours made at the first build, the activity flags and the crack-rule check box the
// items point to, and the block being edited; Reset_Annex_State restores a fresh process.
#pragma once

#include "annex/ec5_timber.h"

inline constexpr int kNadEC5Groups = 9;
// The expand switches in the order of the groups on the page.
extern int (&NadEC5_Open)[kNadEC5Groups];

// Builds the page in the view area `slot`; fields can be changed only with `editable`
// non-zero. 1 when built, 0 for a bad area or a null block.
int Edit_NAD_EC5(int slot, NadEC5* block, int editable);
// A row: the two bands from y - 10 to y + height (y + 2 for height 1) and the non-empty
// texts at x 10, 67 and 206; for a height of 0 or less only y + height is returned.
int Add_NAD_EC5_Row(int slot, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font);
// Draw callback of the picture items: picture *number (1 to 9) of the strip at (x1, y1).
void Draw_NAD_EC5_Picture(int x1, int y1, int x2, int y2, void* number);
// Change function of the crack-rule check box: 2 (after the German annex) when ticked, 1
// when cleared, into the block being edited.
void Set_NAD_EC5_Crack_Rule(int value, double* unused);
