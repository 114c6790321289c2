// Services of the member design options beside the two pages: the hand-over of the material
// block between the DIN 1045-1 and the EC 2 block of the page state (page_state.h), and the
// named sets of member design options in the user's scheme store (dialogkit/scheme_store.h,
// kind "STBEM_DATA"; each set holds one design-option block of the input file's form,
// options_block.h).
//
// Owns no state.
#pragma once

#include <cstdio>

// Copies the material block (class, steels, density, the user-defined concrete and steel)
// from one code block of the page state into the other: codes 1 (DIN 1045-1) and 4 (EC 2).
// The reduction coefficient alpha belongs to the DIN block only and is never carried over.
// 1 when the codes are equal (nothing done) or the copy was made; 0 for another code or
// when the scratch record cannot be allocated.
int Copy_Material_Between_Working_Copies(int from, int to);

// Scheme callbacks; `member_kind` points to the int member kind of the page state.
// Reads one design-option block and loads the page state from it: 1, or 0 (nothing
// changed) for a block that cannot be read.
int Read_Stbem_Scheme(std::FILE* file, void* member_kind);
// Stores the page state into a new record with the defaults and writes its block (index 0):
// 1 when written, 0 when the record cannot be made or a write failed.
int Write_Stbem_Scheme(std::FILE* file, void* member_kind);

// The dialog that saves the page state as a named set and loads a stored one
// ("Bemessungsangaben für Stäbe speichern und laden"): 1 when a set was loaded.
int Edit_Bemessungsangaben_Sets(int member_kind);
