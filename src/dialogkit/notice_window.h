// The notice window of the message channels: a one-page wizard (mode 1, the one button
// "Weiter      ") that shows the lines of a channel on a light yellow page, optionally with
// the check box "Diesen Hinweis nicht nochmal anzeigen" or a question. The message layer
// (src/base) reaches it only through the hooks that Install_Notice_Window registers.
//
// Module state (notice_window.cpp): the one page record of the window, given its defaults
// the first time a notice is shown and kept for the run (so its scroll origin too).
#pragma once

// Draws a text with 0xCE mark-up into the current drawing area at (x, y): a piece marked
// B is drawn shadowed, a piece marked C with a colour index ("C12 text") in that colour,
// any other marked piece not at all; the plain text around the pieces as it is.
void Msg_Draw_Text(int x, int y, const char* text);
// Draw callback of the notice page: the shown channel's lines and the check box.
void Msg_Notice_Page(int area, int table);
// Registers the drawing of mode 4 and the notice window with the message layer (program
// start-up and tests).
void Install_Notice_Window(void);

// The page record back to its first use (for tests).
void Notice_Window_Reset(void);
