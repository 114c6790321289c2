// Services of the member design options beside the two pages: the hand-over of the material
// block between the DIN 1045-1 and the EC 2 block of the page state (page_state.h).
//
// Owns no state.
#pragma once

// Copies the material block (class, steels, density, the user-defined concrete and steel)
// from one code block of the page state into the other: codes 1 (DIN 1045-1) and 4 (EC 2).
// The reduction coefficient alpha belongs to the DIN block only and is never carried over.
// 1 when the codes are equal (nothing done) or the copy was made; 0 for another code or
// when the scratch record cannot be allocated.
int Copy_Material_Between_Working_Copies(int from, int to);
