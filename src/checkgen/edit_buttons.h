// The single buttons through which a property sheet of the calculation side opens the two
// editors: the load structure (actions and load cases) and the checks with their load
// collectives. Each shows a square picture and the editor's hint; the caller's return code
// is what Edit_Prop_Sheet answers when the button is pressed.
//
// Module state (Checkgen_State.edit_buttons, checkgen_state.h): the pictures made so far, one per
// kind and edge length, kept because a button refers to its picture for as long as the sheet is
// open. Reset_Checkgen_State drops them (no sheet may show one then).
#pragma once

// Edge lengths of the pictures in pixels; other sizes are brought into this range.
inline constexpr int kEditButtonMinSize = 16;
inline constexpr int kEditButtonMaxSize = 64;

// Add the button at (x, y) of the innermost sheet with a picture of size × size pixels;
// the button's handle (0 without a sheet).
int Add_Einw_Edit_Button(int x, int y, int size, int code);
int Add_Nchw_Edit_Button(int x, int y, int size, int code);
