// The check engine's error list: failed steps of the engine as one-line messages in a
// print-list text block, the component file "QUAVNWER.TMP", which the application shows in
// its table viewer when the run is over.
//
// File: the header "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" (a text table with no title, heading or
// unit lines), one line per message (a blank, the message, a newline) and "#END_OF_TEXT\n"
// when the list is closed.
//
// The list never ends the program: a file that cannot be made or written is told once in a
// message box and the list then drops every message until the next reset.
//
// Module state (nw_errors.cpp): the list state (-1 off, the start; 0 on, no file yet; 1 open;
// 2 failed), the open file, the file name set by the application and the name in use, and
// whether a message was written since the last reset. Messages after a close and before the
// next reset are dropped. Reset_Nw_Errors returns to the start (closing, not deleting).
#pragma once

// printf-style; user texts (names) go into the values, never into the format.
void Log_Nachweis_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// 1 once the list has been switched on by a reset, 0 while it is off.
int Has_Nachweis_Error_List();
// Ends and closes an open list and, when a message was written, shows it under the title
// "Fehlermeldungen und Warnungen": the viewer's answer then, else 0.
int Close_Nachweis_Error_List();
// Switches the list on: closes an open file without its end line, deletes the old list and
// forgets that anything was written.
void Reset_Nachweis_Error_List();
// The component file name of the next list; null or empty: "QUAVNWER.TMP".
void Set_Nachweis_Error_List_Name(const char* name);

void Reset_Nw_Errors();
