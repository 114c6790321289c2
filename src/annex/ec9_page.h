// The editor page of the EC9 block (aluminium, EN 1999-1-1): the partial factors of
// cross-sections and members (6.1.3; γM2 with part 1), the constant C of equation (6.15)
// (6.2.1(5)) and the partial factors of joints (8.1.1, with parts 0 and 2). The page has no
// title box.
//
// Part switches: with part words of the catalogue, part i of block 9 as shown there;
// without, all three.
//
// Module state (Annex_State.ec9_page and .parts, annex_state.h): the part switches and the field
// activity of the last call; Reset_Annex_State.
#pragma once

#include "annex/ec9_aluminium.h"

extern int (&NadEC9_Part)[3];

// A factor of the page and the print list: γ's subscript, the explanation and the field.
struct NadEC9Factor {
  const char* subscript;
  const char* explanation;
  double NadEC9::*value;
};
// γM0, γM1, γM2 of 6.1.3 and the six factors of the connections (8.1.1).
extern const NadEC9Factor kNadEC9Members[3];
extern const NadEC9Factor kNadEC9Joints[6];

void Set_NAD_EC9_Parts();
// Fills the area (cleared first); the fields can be changed only when editable is non-zero.
// Returns 1 (the area is updated).
int Edit_NAD_EC9(int area, NadEC9* block, int editable);
// A row of the page (see block_page_rows.h); returns y + height.
int Add_NAD_EC9_Row(int area, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font);
