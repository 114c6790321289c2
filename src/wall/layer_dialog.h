// The sheet "Beschreibung der Bodenparameter" behind the main sheet's button "Bodenschichten":
// the soil layers from the wall head downwards in one table, and the two load cases that
// carry the soil and wall self-weight and the water pressure.
//
// The sheet works on rows of its own. Each row carries a copy of its layer, so the fields the
// sheet does not show stay with their layer when rows are deleted, inserted or sorted (a new
// row brings the fields of a new layer); nothing reaches the caller's variables or the load
// structure before the user confirms. Of a row's level and thickness one is entered (the box
// clicked last) and the other follows from the row above.
//
// Module state: none; the sheet is centred anew on every opening.
#pragma once

#include <vector>

struct Bodenschicht;
struct ComponentData;

// 1 when confirmed: the layers are the rows whose thickness exceeds 0.01 m, in table order,
// the last reaching down to 99 m, whether entered shallower or deeper (one that begins at or
// below 99 m keeps its own bottom); a row reaching below 999 m refuses the confirmation with
// a box that names it, and the sheet stays open. Every soil-weight and water-pressure load
// record is replaced by one on each chosen load case (none, and a box that says so, when no
// load case of a permanent action exists); the two positions in the offered list are stored.
// The record's layer count follows the rows. 0 when cancelled: nothing changed.
int Edit_Bodenschichten(ComponentData* component, std::vector<Bodenschicht>* layers,
                        int* self_weight_load_case, int* water_pressure_load_case);
