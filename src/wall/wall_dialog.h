// The sheet "WANDPARAMETER" behind the main sheet's button 15: the wall kind, the profile of
// a sheet-pile or soldier-pile wall with its section values from the profile libraries (or
// typed in for a free profile), and the pile arrangement of a bored-pile wall.
//
// The sheet edits the wall block in place; both of its buttons close it and keep what was
// edited. The kind 2 (bored piles) cannot be chosen here, but a block that holds it shows
// its page.
//
// Module state (wall_dialog.cpp): the sheet's top-left corner, known after the first
// opening (the sheet reopens where the user left it), and the state of the open sheet.
// Reset_Wall_Dialog forgets the corner (tests).
#pragma once

struct WallData;

// Always 1: the main loop then removes the stage print lists and redraws.
int Edit_Wandparameter(WallData* wall);

void Reset_Wall_Dialog();
