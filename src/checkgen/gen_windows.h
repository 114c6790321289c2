// The list windows of the generation dialog: on the grouping page the ungrouped load cases
// and imperfections beside two of the nine groupings, on the mode page the three mode lists
// (acting either way, always unfavourable, always favourable). Entries are dragged from one
// window to another of the same page.
//
// Window codes (also their return codes on the sheet): 21, 22, 23 the mode lists 3, 2, 1;
// 31 the ungrouped list; 32 and 33 the groupings Gen_Grouping_Pair + 1 and + 2. The lists are
// those of gen_state.h; a window shows one entry a row, 16 pixels apart, with its tree
// picture (grouping, load case or imperfection) and its label.
//
// Module state (Checkgen_State.gen_windows, checkgen_state.h): Gen_Grouping_Pair, the screen
// rectangle and scroll offset of each window as the dialog placed and last drew it, and the
// colours; Reset_Checkgen_State.
#pragma once

#include <vector>

#include "checkgen/gen_state.h"

// 0 to 7: the grouping page shows groupings pair + 1 and pair + 2.
extern int& Gen_Grouping_Pair;

// The list a window shows; null for another code.
std::vector<GenRef>* Gen_Window_List(int code);
// Where the dialog put the window (screen pixels).
void Set_Gen_Window(int code, int x1, int y1, int x2, int y2);
// Draws the window's list (the paint callback of its area does the same, with the area's
// scroll offset; its record is the code).
void Draw_Gen_Window(int code);
void Paint_Gen_Window(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                      void* record);
// After a left press in the window: the entry under the mouse follows it until the button
// is let go; dropped on another window of the same page it is appended to that list,
// removed from its own, and the target is sorted (groupings, load cases, imperfections,
// each by row). Both windows are drawn again; a drop elsewhere changes nothing. 1 when an
// entry moved.
int Drag_Gen_Entry(int code);
// The slider of the grouping page (0 to 4000): pair (position + 150) / 500, at most 7; both
// grouping windows drawn again.
void Set_Grouping_Pair(int position);
// The mode page's windows become the modes: every entry of the mode-3, 2 and 1 lists gives
// its row or grouping that mode, the rows take the groupings their lists give them, the mode
// lists are built again (groupings with members, then the ungrouped rows, by mode) and every
// member of a grouping takes the grouping's mode.
void Apply_Window_Modes();
