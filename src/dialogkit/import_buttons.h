// Picture buttons of the kit's pages that start an import of values (from a component of
// the environment, from an ASCII file, with a file finder) or delete all load
// combinations, and the page that reactivates the program's advisory notes.
//
// The buttons go into the current drawing area (nothing without one, width 0); a click
// stores the button's value into the caller's target. Each routine returns the width it
// used, so the caller places the next element at x + width.
//
// Module state (import_buttons.cpp): the reactivation click of the notes page, the
// activity of its button and the looked-up colours. Reset_Import_Buttons clears it (tests).
#pragma once

// Delete button with the text ".... alle Lastkollektive löschen" beside it.
int Draw_Delete_All_Button(int x, int y, const char* comment, int value, int* target,
                           int* active);
// "<label>" and the environment's programs, then the import button; label null: the
// default. The button is active while the force-set picker is installed and *source is
// non-zero (source null: never).
int Draw_Component_Import_Button(int x, int y, const char* label, int value, int* target,
                                 int* source);
// "<label> Datei ..." and the import button, active while *source is non-zero.
int Draw_File_Import_Button(int x, int y, const char* label, int value, int* target,
                            int* source);
// The button that opens a file finder.
int Draw_File_Finder_Button(int x, int y, int value, int* target, int* active);

// The four advisory notes of the program; 1: the note is shown, 0: switched off.
struct NoteFlags {
  int note[4];
};

// The page that counts the switched-off notes and reactivates them, centred in width
// pixels of the view area. A click on its button since the last drawing switches all four
// notes on before the page is drawn again.
void Draw_Notes_Page(int area, NoteFlags* flags, int width);

void Reset_Import_Buttons(void);
