// The selection sheet "Nationale Anwendungsdokumente": the list of annex sets with their
// flags, from which the user makes a set active, and the button that starts the annex
// editor of the environment.
//
// The list is read from disk each time the sheet opens and after the editor ran, so sets
// written meanwhile appear. A click in the list only moves the active name (the frame moves
// on the refill); the set is activated once, when the sheet closes: OK keeps the clicked
// name, cancel puts back the name active when the sheet opened. Both load the set again
// from its file.
//
// The editor "RID-Orad" is taken from the installation's EXEC directory only and gets
// exactly two arguments, its own path and the active name, as one argument vector (no shell
// between); a name holding control characters is refused. Where the environment reports
// the tool as not installed, the program's own annex editor (registered through
// Set_NAD_Internal_Editor) takes the active name instead; without one the list is only
// read again.
//
// Module state (Annex_State.selection, annex_state.h): the remembered centre of the sheet (the
// screen centre on first use), the clicked row, the flag indices the list's draw items point to,
// and the internal editor. Reset_Annex_State returns it to the state of a fresh process.
#pragma once

// The sheet; the result of the final Activate_NAD.
int Edit_NAD_Selection();
// Forwarders: the wall's settings dialog and the check editor call the first; the second
// does the same for callers of the older name.
int Run_NAD_Selection();
int Call_NAD_Selection();
// Called by the check model's annex button before the selection; does nothing here.
void NAD_Selection_Hook();
// Fills the sheet's list area from the annex list (rows 25 pixels apart from y = 5).
void Fill_NAD_List_Area(int area);
// The name shown for a set: shortened until it is at most `width` pixels wide in the font
// 0x1000, by dropping its last character and appending "...", keeping at least one
// character of the name.
const char* Shorten_NAD_Name(const char* name, int width);
// The program's own annex editor, called with the active name where the environment's tool
// is not installed; null: none.
void Set_NAD_Internal_Editor(int (*editor)(const char* name));
