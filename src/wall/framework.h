// The wall's one-time set-up of the shared check framework, the hand-over of the load
// structure to its editor (button 19), and the check engine's progress hooks, which show
// nothing in this program.
//
// Module state (wall_state.framework_done, wall_state.h): the guard of the one-time set-up.
// Reset_Framework_Setup clears it (tests).
#pragma once

#include <cstdio>

// Settings of the load-structure editor, the check blocks and the check catalogue.
inline constexpr int EwEdit_Flags = 40;
inline constexpr int EwEdit_Variant_Fixed = 1;
inline constexpr int NwEdit_Flags = 132;
inline constexpr int Nw_Block_Flags = 11;
// The catalogue's name below the private data directory.
inline constexpr const char* Nachweis_Def_Name = "\\nach0081.def";

// Once per process; later calls return the guard's value and change nothing.
int Init_Nachweis_Definitions();
// The same settings, then the check set of the file becomes the current one.
int Init_Nachweis_Definitions_Read(std::FILE* file);
int Edit_Einwirkungen_Lastfaelle();
// The exchange error hook of the editors' hand-over: a failed adjustment of the checks to
// the load structure (3) or a failed check edit (2) is told to the user. A failed edit of
// the load structure (1) comes the same way as a cancelled one and leaves the structure as
// it was: nothing to tell.
void Report_Exchange_Error(int code);
// The check editor on the current sets with the wall's option word (Edit_Nachweise_Default):
// 1 when the checks came back as the new current set.
int Edit_Nachweise_Definitions();
// The current set to the file: 1 when there is none (nothing to write), else the writer's
// result.
int Write_Current_Nachweisgruppe_Wrap(std::FILE* file);

void Open_Calc_Progress(void* handle);
void Set_Calc_Progress_Range(int line, float start, float maximum);
void Set_Calc_Progress_Text(int line, const char* text);
void Refresh_Calc_Progress();
void Begin_Calc_Progress_Section();
void Reset_Calc_Progress(int level);
void Close_Calc_Progress();
void Step_Calc_Progress(int item);

void Reset_Framework_Setup();
