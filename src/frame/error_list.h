// The error list of older checks: messages collected as a print-list table in a component
// file, copied into other lists, and the note that a check cannot be made; with the names
// between « » that these lists carry.
//
// The list is shown in the graphics library's table sheet titled "Fehlermeldungen".
//
// Module state: the once-flag of the table colours and the sheet's settings record;
// Reset_Error_List clears both (and the library's table colours). Every operation takes a
// null file as "no list" and does nothing.
#pragma once

#include <cstdio>

// Opens the component file (identifier + suffix) with "w+" and writes the table header;
// null when it cannot be opened.
FILE* Open_Error_List(const char* suffix);
// Writes the text as a row of the list when the file is open; returns value unchanged.
int Add_Error_List_Line(FILE* file, int value, const char* text);
// Copies every line of the source from its start (lines of up to 199 characters), then
// "#END_OF_TEXT"; 1 when a file is missing, else 0.
int Copy_Error_List(FILE* target, FILE* source);
// The bold note that the check cannot be made, then the source's lines when given.
void Write_Check_Not_Possible(FILE* target, FILE* source);
// Once per process: the two backgrounds of the table sheet become light grey (the palette
// index of RGB 240, 240, 240) and its button frames the button colour.
void Set_Table_Colours_Once();
// Ends the list, reads it back from its start and shows it in the table sheet; the sheet's
// settings record starts as the whole screen less a border (first showing only).
void Show_Error_List(FILE* file);
// The sheet's settings record (13 values), for tests.
const int* Error_List_Sheet_Settings();
void Reset_Error_List();

// A name between « and », at most 100 characters (the buffer holds 101); 1 on failure.
int Read_Quoted_Name(FILE* file, char* text);
int Write_Quoted_Name(FILE* file, const char* text);
