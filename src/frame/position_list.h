// Position texts: the number and title of a structural position read from a small text
// file, and the print list that starts with them.
//
// Module state: the position record (number of at most 6, title of at most 50 characters)
// and the file name that Read_Position_File_In appends to a drive; Reset_Position_List
// clears both.
#pragma once

#include <cstdio>

inline constexpr int kPositionNumberLength = 6;
inline constexpr int kPositionTitleLength = 50;

// Reads number and title: from the second and third line when the file has a second line,
// else from the first line split at its first colon. Longer texts are cut. 1 when the file
// or its first line is missing (the record is then unchanged), else 0.
int Read_Position_File(const char* path);
// The same for the file named by the first four characters of the prefix (a drive and its
// root, "C:\\") followed by the position file name.
int Read_Position_File_In(const char* prefix);
void Set_Position_File_Name(const char* name);

const char* Position_Number();
const char* Position_Title();

// Opens the component file (identifier + suffix) with "w" and starts a print list with the
// position: a new page unless `no_new_page` is set, the page flags 896, the layout 4115 and
// a contents entry " POS. number: title". Null when the file cannot be opened.
std::FILE* Open_Position_List(const char* suffix, const char* number, const char* title,
                              int no_new_page);

// The picture of the position: the screen area below the menu in light green, the bitmap of
// the name (suffix BMP) drawn into it when it is installed, else the environment's drawing
// of the name (suffix RPC) at (x, y), and the name in grey at the bottom right.
void Show_Position_Picture(const char* name, int x, int y);

void Reset_Position_List();
