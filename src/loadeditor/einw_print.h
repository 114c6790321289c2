// The print-list chapter of the load structure: the table of the named alternative groups
// and the strip graphic ("#STRIPEGRAFIC") that draws the tree of actions, load-case folders,
// load cases and imperfections one row at a time, each row with its symbol, number and name
// and, on the right, how the object is superposed.
//
// Strip rows (coordinates in strip units, y upwards within a row): a row line ("65 260" for
// an action, "58 58" for every other row, "0 2200 0 85" for the legend), the figure commands
// 27 (symbol at its top-left corner), 7 (text size), 2 (text at its baseline) and 1 (line),
// and "0" closing the row. The tree's vertical lines are drawn row by row: every row repeats
// the continuation line of each open level that still has children below it.
//
// The wall program copies the chapter into its stage lists and replaces exactly the two lines
// after "#STRIPEGRAFIC" ("1 0 4" and the title); nothing may stand between them.
//
// Module state (Loadeditor_State.print, loadeditor_state.h): the stack of open tree levels while a chapter is written
// (at most kEinwPrintLevels, each the x of its continuation line, 0 once its last child is
// reached); it is empty between calls.
#pragma once

#include <cstdio>

struct Ordner;

inline constexpr int kEinwPrintLevels = 29;

// Brings the automatic load-duration classes up to date and writes the chapter. Write errors
// are left to the stream; the return value is 0.
int Print_Einw_List(std::FILE* file);
// The rows of one folder (symbol at x) and of everything inside it; is_last when the folder
// is the last item of what holds it.
void Print_Ordner_Rows(std::FILE* file, const Ordner* ordner, int x, int is_last);
