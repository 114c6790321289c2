// Displays of long-running tasks: a progress window of up to five rows (a label, the current
// step's text, a counter "5 von 10" and a shaded bar) and a wait box ("Bitte etwas
// Geduld") with the current step and the busy animation.
//
// They belong with the message layer of the tool layer, but they draw with the dialog kit's
// view areas, drawing routines, shading and busy animation, so they live here.
//
// Module state (progress_window.cpp): the open record, the enabled flag, the current text,
// maximum and value of the five rows, the remembered window centre, the colours, the view
// area, and whether the wait box is shown. Reset_Progress_Window closes and forgets it all.
#pragma once

#include <cstdint>

inline constexpr int kProgressRows = 5;

struct ProgressRow {
  char label[200];
  int32_t maximum;  // the initial maximum
  int32_t maximal;  // 1: the counter reads "%d von maximal %d"
};

// The caller's record: the head, then its rows (at most kProgressRows are shown).
struct ProgressWindow {
  char title[100];
  char text[100];
  int32_t width;  // -1: the default (200)
  int32_t rows;
  ProgressRow row[kProgressRows];
};

void Progress_Enable();
void Progress_Disable();
void Progress_Init_Record(ProgressWindow* record, int rows);
int Progress_Is_Open();
// Opens the window on the remembered centre (first: the screen's); nothing while disabled.
void Progress_Open(ProgressWindow* record);
// Rows outside 0 to 4 are ignored; every setter redraws while a window is open.
void Progress_Set_Text(int row, const char* text);
void Progress_Set_Max(int row, int maximum);
void Progress_Step(int row);  // only when the row's maximum is above 0
void Progress_Step_Text(int row, const char* text);
void Progress_Set_Current(int row, int value);
int Progress_Get_Current(int row);  // -1 for a row above 4
void Progress_Reset_Row(int row);   // current 0, maximum -1: shown empty
void Progress_Close();
// The view area of the open window, -1 when none is open.
int Progress_Window_Area();

void Wait_Box_Show(const char* text);
void Wait_Box_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As Wait_Box_Printf, but only while the wait box is shown.
void Wait_Box_Update(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Wait_Box_Close();

void Reset_Progress_Window();
