// Two small sheets of the editor dialog: "Darstellungsoptionen", which chooses the standard
// after which the action page names and offers kinds and categories (Einw_Mode), and
// "Bezeichnungen der alternativen Gruppen", which edits the names of the groups A to J.
//
// Module state (Loadeditor_State.options, loadeditor_state.h): where each sheet was left (kept between calls).
#pragma once

#include <vector>

// Entry of a display mode in the choice list ("?????" for an unknown mode).
const char* Einw_Mode_Name(int mode);

// The sheet "Darstellungsoptionen" offering the allowed modes in their order; on OK sets
// Einw_Mode, rebuilds the kind labels and shows an action page again. 1 on OK.
int Edit_Einw_View_Options(const std::vector<int>& modes);
// The sheet "Bezeichnungen der alternativen Gruppen"; on OK stores the ten names, each cut
// until "A: " and the name fit 250 pixels, and shows a load-case page again. 1 on OK.
int Edit_Alt_Group_Names();
