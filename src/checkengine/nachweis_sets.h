// Filling the check information (nachweis_info.h) entry by entry: shared by the reader of
// point files and the builder from a description, so that both register keys, assign
// details and sort the key tables alike.
//
// A set being filled holds only complete entries; Finish_Nachweis_Set turns the keys of its
// entries into key indices and makes the whole set the window, so a set left half-filled by
// a failure is consistent all the same.
#pragma once

#include <vector>

#include "checkengine/nachweis_info.h"

// The process-wide information, for the filling modules.
NachweisInfo& Nachweis_Info_State();

// Empties the set and prepares it for `expected` entries of `width` values and a key table
// of `capacity` keys (at most `expected` are ever registered, so no more are reserved).
void Begin_Nachweis_Set(NachweisSet* set, int capacity, int width, int expected);
// Appends an entry: its raw key, its table key, `width` values and its bytes. The key is
// registered when it differs from the previous entry's and the table is not full.
void Append_Nachweis_Entry(NachweisSet* set, int raw_key, int key, const float* values,
                           std::vector<unsigned char> blob);
// Gives entry `index` a check-detail (extremisation-detail) number from the assignment at
// `ordinal`; an index outside the entries is skipped.
void Assign_Nachweis_Detail(NachweisSet* set, int index, bool extremisation, int number,
                            int ordinal);
// Sorts the key table and replaces each entry's key by its index in it; the window
// becomes the full set.
void Finish_Nachweis_Set(NachweisSet* set);
