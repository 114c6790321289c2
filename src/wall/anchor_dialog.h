// The sheet "Beschreibung der Anker" behind the main sheet's button 17 "Anker": the anchors
// of the wall in one table (at most 20 rows) and the factor of the wall friction on anchor
// substitute walls. Which anchors act in a stage is chosen in the stage dialog.
//
// The sheet works on rows of its own. Each row carries, besides what it shows, the anchor's
// id, its prestress P and the double the input file does not hold, taken from the anchor of
// the row when the sheet opens: they stay with their anchor when rows are deleted, inserted
// or sorted. Nothing reaches the record before the user confirms.
//
// On confirmation every row becomes an anchor in table order; a row whose id is negative or
// used by an earlier row gets the next id of the record's counter (ids must stay unique:
// the stages' activation lists name anchors by id). The anchors are then ordered by their
// level z, top first.
//
// Module state: the enabling flag of the friction factor while the sheet is drawn.
#pragma once

struct ComponentData;

// 1 when confirmed (anchors, anchor count, id counter and friction factor stored), 0 when
// cancelled (nothing changed).
int Edit_Anker(ComponentData* component);
