// The dialog "Allgemeine Einstellungen" behind the main sheet's button 11 "globale
// Einstellungen": the settings of the whole wall that no stage owns. Page
// "Berechnungsoptionen": the standard of the soil checks and its design basis, the earth
// resistance, wall friction, block-load spreading, minimum earth pressure, the DIN 1054:2005-01
// partial factors (two nested sheets), the DIN 1054:2010 factor set and the national annex set.
// Page "Bildschirmdarstellung": the colours and hatch patterns of the soil layers in the
// drawings, and the overview of the hatch patterns ("Konturübersicht").
//
// The dialog works on a copy of everything it shows, the factor set included; only a
// confirmation writes the copy back. The annex set chosen with the annex button is the
// program's active set at once, as the selection sheet has it.
//
// Module state: the working copy of the dialog that is open (none between calls).
#pragma once

struct ComponentData;

// 1 when confirmed (every edited field, the 75 partial factors, the factor set and the layer
// display written back; a stage whose situation the chosen edition lacks moved to the one it
// takes, named in a box), 0 when cancelled (nothing changed).
int Edit_Global_Settings(ComponentData* component);

// The print list "<component>_kontur.oli": one figure with the 61 hatch patterns, shown with
// the print-list viewer. Nothing is shown when the list cannot be written.
void Show_Kontur_Uebersicht();
