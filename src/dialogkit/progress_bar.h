// Progress bars: up to six thin horizontal bars drawn straight onto the screen over
// whatever it shows, each optionally on a framed panel of its own, filled from left to
// right as a fraction grows; and the save-and-clear of one screen rectangle that the framed
// bars share.
//
// A bar's track is eight pixels high from its top row y and runs from x to x + width; it
// looks sunken (black upper and left edge, light lower and right edge). The filled part is
// drawn in blue bands and ends in a black line. A framed bar saves the screen under its
// panel and puts it back when it closes; an unframed one leaves the environment's sheet
// background where it was.
//
// Module state (progress_bar.cpp): the six slots, the eight colour indices and the one
// saved rectangle with its screen handle. Invariant: the saved rectangle is shared, so at
// most one framed bar (or one save-and-clear) may be open at a time; closing an unframed
// bar does not touch it. Reset_Progress_Bars frees everything (tests).
#pragma once

inline constexpr int kProgressBars = 6;

// Opens a bar in the first free slot and draws its empty track: the slot (0 to 5), or -1
// when all six are open (then nothing is drawn).
int Open_Progress_Bar(int x, int y, int width, int framed);
// Fills the bar to width x fraction pixels (cut towards zero, kept within 0 and width).
// Nothing happens, not even the delay, when that is the length already shown.
void Set_Progress_Bar(int slot, double fraction);
// Seconds to wait after each visible change, so that a fast loop still shows every step.
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
// Slots outside 0 to 5 and slots that are not open are ignored by the three calls above.

// Saves the screen under the rectangle (as the shared saved rectangle) and fills it with
// the environment's sheet background; the restore puts the saved screen back.
void Save_And_Clear_Screen_Rectangle(int left, int top, int right, int bottom);
void Restore_Saved_Screen_Rectangle(void);

void Reset_Progress_Bars(void);
