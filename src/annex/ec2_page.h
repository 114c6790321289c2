// The EC2 page of the annex editor: the block's parameters in three collapsible sections
// (EN 1992-1-1, EN 1992-1-2, EN 1992-2) of a scrollable view area, one row per parameter
// with its clause, symbol, number field and explanation, limited to the part switches of
// the running application (ec2_parts.h). Parameters held as a value or as the factor x of a
// formula get a pair of radio buttons bound to their mode field and a picture of the
// formula ("NAD\NAD_Func*.bmp" in the data folder; a missing picture draws nothing).
//
// The fields are bound to the block: the user's changes go straight into it. The caller
// rebuilds the page after a click on a check box or a radio button.
//
// Module state (Annex_State.ec2_page, annex_state.h): the open switches of the sections, the
// colours made at the first build and the activity flags the items point to; Reset_Annex_State
// restores a fresh process.
#pragma once

#include "annex/ec2_params.h"

extern int& NadEC2_Open_Hochbau;    // 1 at start
extern int& NadEC2_Open_Bruecken;   // 1 at start
extern int& NadEC2_Open_Brandfall;  // 0 at start

// One row: two boxes in the row colour (height above 0) and the non-empty texts, the
// chapter at x 10, the symbol at x 67 and the explanation at x 206, all at y. Returns
// y + height.
int Add_NAD_EC2_Row(int slot, int y, int height, const char* chapter, const char* symbol,
                    const char* explanation, int font);
// Builds the page in the view area `slot`; the fields can be changed only with `editable`
// non-zero. A non-zero variant sets k_fire_column and k_m_fire to 1.0.
int Edit_NAD_EC2(int slot, NadEC2* block, int editable);
