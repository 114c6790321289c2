// Print-list viewers: a table of a print-list file, a plain text file or a text shown in
// the graphics library's table sheet.
//
// The text viewers wrap their lines into a one-table print list ("#SHOWTABLE" block with
// no title, heading or unit lines, each line behind one blank so that no line of the text
// is read as a keyword) in a temporary file, show it with the table viewer and remove it
// again. Failures are told in a message box and nothing is left behind.
//
// Module state (viewer.cpp): the property record of the table sheet, filled at the first
// showing of the process and afterwards changed only by the sheet (it keeps where the user
// left the sheet), and the viewer that stands in for the table sheet. Reset_Viewers forgets
// both (tests).
#pragma once

// The first table of the print-list file under the title: 1 when it was shown, else 0
// after the box "Fehler beim Anzeigen der Tabelle "<title>"".
int Show_OLI_Table_File(const char* path, const char* title);
// The file's lines as a text table: 1 when shown, else 0 after the box "Fehler beim
// Anzeigen der Datei <path>" (or the table viewer's box).
int Show_Text_File(const char* path, const char* title);
// The text's lines as a text table: 1 when shown, else 0 after the box "Fehler beim
// Anzeigen des Textes "<title>"" (or the table viewer's box).
int Show_Text(const char* text, const char* title);

// While a viewer is set, Show_OLI_Table_File hands path and title to it and returns its
// result instead of opening the table sheet (the calculation's tests record the lists shown
// this way). Null puts the sheet back. Returns the viewer set before.
using TableFileViewer = int (*)(const char* path, const char* title);
TableFileViewer Set_Table_File_Viewer(TableFileViewer viewer);

void Reset_Viewers(void);
