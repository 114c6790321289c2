// Buttons drawn into a page's view area: a picture with a click area and a roll-over
// look that the hover tracker shows while the mouse is over it. The global settings of
// the wall use the text button "Konturübersicht".
//
// Owns no state: each button adds its view-area items and its roll-over entry to the
// hover tracker's list of the current page. Coordinates are content coordinates of the
// area; alignment 1 (horizontal) and 2 (vertical) place the button's far edge at x or y,
// 4 its middle, anything else its near edge. active: non-zero active, 0 inactive (grey,
// no click area).
#pragma once

// An 18-pixel-high button width - 1 wide on a picture, with a frame and a centred label;
// clicking it stores value into target. The roll-over picture's name, or null when the
// tracker is off (then nothing is drawn).
const char* Draw_Text_Button(int area, double x, double y, double width, int vertical,
                             int horizontal, const char* label, int value, int* target,
                             int active);
// A picture button, only while the tracker is on: the picture (inactive: the inactive
// picture) with a click area when active, and a roll-over entry when the matching roll-over
// picture is given. The roll-over picture's name, or null.
const char* Draw_Picture_Button(int area, int x, int y, int width, int height, int vertical,
                                int horizontal, const char* picture,
                                const char* inactive_picture, const char* roll_over,
                                const char* inactive_roll_over, int transparent, int value,
                                int* target, int active);
// The same without roll-over, whether the tracker is on or not.
void Draw_Picture_Button_Plain(int area, int x, int y, int width, int height, int vertical,
                               int horizontal, const char* picture,
                               const char* inactive_picture, int transparent, int value,
                               int* target, int active);
// A frame and a centred label without pictures; while the tracker is on, the roll-over
// draws the label bold.
// Inactive: frame (196, 196, 196), label in inactive grey.
void Draw_Framed_Button(int area, double x, double y, double width, int vertical,
                        int horizontal, int frame_colour, int label_colour, const char* label,
                        int value, int* target, int active);
// A radio button and a check box without label: one of four pictures (chosen or not,
// active or not) in the 12 x 12 rectangle at (x, y - 10). Clicking an active radio button
// stores value into selected; clicking an active check box turns its int between 0 and 1.
void Draw_Picture_Radio_Button(int area, int x, int y, int value, int* selected, int active);
void Draw_Picture_Check_Box(int area, int x, int y, int* value, int active);
// Picture switches of a caller's pictures, 36 x 18 at (x, y - 14): the on picture when the
// switch is set, else the off picture, each in its inactive form when *active is 0.
// Clicking an active switch stores value into target (a radio button); clicking an active
// toggle turns its int between 0 and 1.
void Draw_Bitmap_Switch(int area, int x, int y, int value, int* target, const char* off,
                        const char* on, const char* off_inactive, const char* on_inactive,
                        const int* active);
void Draw_Bitmap_Toggle(int area, int x, int y, int* value, const char* off, const char* on,
                        const char* off_inactive, const char* on_inactive, const int* active);
