// The user's comment of an action or a check in the print list: a paragraph beside a
// small logo (or without it), wrapped to a pixel width in the print font.
//
// A comment is a zero-terminated code page 850 text whose lines are separated by line
// feeds; it may be null. A comment without visible content (null, empty, exactly one
// blank or exactly one line feed) prints nothing at all, and neither does a null file.
//
// Module state: the wrap width (600 pixels beside the logo, 675 without), which
// Write_Wrapped_Text uses. Reset_User_Comment_Print restores it (tests).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The comment beside the logo figure "UserCommentLogo.ocm" of the environment's font
// directory, indented by 1.4 cm; afterwards the print position lies below the logo and
// the text.
void Print_User_Comment(std::FILE* file, const char* comment);
// The comment as a paragraph alone, without logo and margin change.
void Print_User_Comment_Plain(std::FILE* file, const char* comment);
// The text as lines of the open paragraph, wrapped to the current wrap width in the
// current font; an empty line is written as one blank.
void Write_Wrapped_Text(std::FILE* file, const char* text);

// The pieces of the text wrapped to width pixels in the window library's current font:
// a line longer than the width breaks after its last blank before the point where it got
// too wide (the blank stays with the line), a word without such a blank after the
// character that made it too wide. An empty string stands for an empty line.
std::vector<std::string> Wrap_Text_Pixels(const char* text, int width);

void Reset_User_Comment_Print();
