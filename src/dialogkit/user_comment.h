// The sheet in which the user writes the free comment of an action or a check, and the
// wrapping of a text into a view area.
//
// The sheet is modal: defined, edited and removed within one call. Between calls it keeps
// only where it stood (a sheet moved by the user reopens there) and the two colours it
// looked up. Reset_User_Comment_Sheet forgets both (tests).
#pragma once

// Edits the comment (may be null) in a sheet with the title. Confirmed: a new heap copy
// of the edited text (release with Free_Text_Block), the old comment freed; cancelled or
// closed: the very pointer passed in. The caller assigns the result back to its record.
char* Edit_User_Comment(char* comment, const char* title);

// Adds the text wrapped to width pixels in the font as text items at (x, *y) of the view
// area, one line every step pixels (empty lines included); *y ends below the last line.
void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text,
                                   int font, int colour, int step);

void Reset_User_Comment_Sheet(void);
