// The load-structuring assistant "Assistent zur Laststrukturierung": for a user who opens
// the load-structure editor with no action, it offers the load schemes (load_schemes.h),
// shows the chosen scheme's input page and on "fertig" runs the scheme's builder and shows
// the new structure in the editor tree.
//
// Two sheets of 331 x 420 pixels around one centre point: the scheme sheet (state 1) and
// the input sheet (state 2); "weiter" leads from the first to the second, "zurück" back,
// "abbrechen" ends either without touching the lists. Values typed on the input page are
// stored at once in the scheme's values and outlive the run.
//
// Module state (Loadeditor_State.assistant, loadeditor_state.h): the centre point of the sheets, unset until the first
// run (then the screen's centre), following the user's moves for the run of the program.
#pragma once

// The dialog; nothing shows when no scheme is offered.
void Run_Load_Assistant();

// The centre point of the sheets; x below 0 while unset.
void Get_Assistant_Center(int* x, int* y);
