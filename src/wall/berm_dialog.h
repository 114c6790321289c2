// The sheet "Beschreibung der Bermen" behind the main sheet's button "Böschungen": the berms
// of the terrain behind the wall (at most 10 rows of a table) and the terrain end beyond the
// last berm.
//
// The sheet works on rows of its own: each row carries the fourth double of its berm, which
// the sheet does not show, so that it stays with its berm when rows are deleted, inserted or
// sorted (a new row brings 30.0). Nothing reaches the caller's variables before the user
// confirms.
//
// Module state: none; the sheet is centred anew on every opening.
#pragma once

#include <vector>

struct Boeschung;

// 1 when confirmed: the count is the number of rows, the berms are the rows in their order,
// and the three terrain-end values are stored; 0 when cancelled, nothing changed.
int Edit_Bermen_Boeschungen(int* berm_count, std::vector<Boeschung>* berms, double* terrain_angle,
                            double* terrain_edge_y, double* terrain_unit_weight);

