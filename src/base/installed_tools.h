// Whether a tool of the host environment is installed.
//
// The force-set picker belongs to the host link; its installation test lives here, in the
// tool layer, so that the dialog kit can ask it without depending on the host link.
// Owns no state.
#pragma once

// 1 when the environment directory "EXEC" is known and holds the executable picker
// "KrfPickr.exe", else 0.
int Selector_Tool_Available(void);
