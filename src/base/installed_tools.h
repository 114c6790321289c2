// Whether a tool of the host environment is installed.
//
// The force-set picker belongs to the host link; its installation test lives here, in the
// tool layer, so that the dialog kit can ask it without depending on the host link.
// Module state: whether the cross-section program was found once (a positive answer is
// remembered for the run). Reset_Installed_Tools forgets it (tests).
#pragma once

// 1 when the environment directory "EXEC" is known and holds the executable picker
// "KrfPickr.exe", else 0.
int Selector_Tool_Available(void);

// 1 when the cross-section program "QJ-SEKO\K.exe" is in the environment directory
// "EXEC"; a positive answer is remembered.
int Sibling_Program_Installed(void);

void Reset_Installed_Tools(void);
