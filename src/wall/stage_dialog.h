// The dialog "Aushub %d" behind the main sheet's button 16 "Aushub": one excavation stage.
// Page "Allgemein": the active flag, name, excavation and water levels, design situation,
// foot support with its values, the position of the earth-resistance resultant, the
// driving-depth addition, the given shear-zero point, the earth pressure of the wall design
// and the compaction pressure. Pages "Anker" and "Lager": which anchors and supports act in
// the stage. Page "Lastfälle": which load cases act in it and which of them take part in
// the redistribution. Page "Erddruckumlagerung": the redistribution of the earth pressure
// (range, figure, factors and the points of the free figure).
//
// The dialog works on copies of the stage, its activation pairs and the two flags of every
// load case; only a confirmation writes them back. The other four pages are open only while
// the stage is active.
//
// Module state: the working copy of the dialog that is open (none between calls).
#pragma once

struct ComponentData;

// 1 when confirmed (the stage, its activation pairs and the load cases' flags of this stage
// written back), 0 when cancelled or for a stage index outside 0 ... 19 (nothing changed).
int Edit_Aushub(ComponentData* component, int stage);
