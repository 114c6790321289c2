// Print-list renderer: stopping a rendering from outside.
//
// Rendering a large document takes a minute; a program that is asked to stop (an outside
// signal) must not go on to the end and announce the PDF as written. The program registers
// the poll of its own stop note; the stream of Oli_Render_List polls it at every block it
// reads, the layout of a whole document at every block and the drawing at every page, and a
// rendering that was stopped writes no PDF (the previous one stays) and reports so. The poll must be cheap and must not take the note:
// every phase asks again, and the program's own handling of the signal follows afterwards.
//
// Module state: the registered poll (none: a rendering is never stopped).
#pragma once

#include <string>

void Oli_Set_Stop_Poll(bool (*poll)(void));
// The poll's answer; false without one.
bool Oli_Stop_Requested(void);
// The message of a rendering that was stopped: it names the PDF that stays as it was, and
// says nothing that a script could take for the PDF written.
std::string Oli_Stopped_Message(const std::string& pdf);
