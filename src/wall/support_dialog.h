// The dialog "Lager" behind the main sheet's button "Auflager": the supports of the wall in
// one table (name, level, angle and per degree of freedom y, z and rotation its kind and
// spring constant). Which supports act in a stage is chosen with the stage.
//
// The dialog works on rows of its own. Each row carries a copy of its support, so the fields
// the dialog does not show (and the id that the stages' activation lists refer to) stay with
// their support when rows are deleted, inserted or duplicated; a new row brings the fields
// of a new support. Nothing reaches the record before the user confirms.
//
// Module state: the rows of the dialog that is open (none between calls).
#pragma once

struct ComponentData;

// 1 when confirmed: the supports are the rows in table order (none when every row was
// deleted); a row keeps its id unless it has none or an earlier row has it already, then it
// takes the next id of the record's counter. 0 when cancelled: nothing changed.
int Edit_Auflager(ComponentData* component);
