// Two small sheets of the load-structure editor: the warning before a load case with load
// pictures is deleted, and "Objekte neu durchnumerieren".
//
// Module state (Loadeditor_State.sheets, loadeditor_state.h): where each sheet was last (its position is kept between
// calls).
#pragma once

// The sheet "Warnung" about a load case with n load pictures: 1 when the user takes the
// remove button. Installed as the editor's load-picture sheet by Register_Loadeditor.
int Lastbild_Delete_Sheet(int n_lastbilder);
// The renumbering sheet; on OK numbers the ticked kinds, rebuilds the tree and shows the
// current objects again. 1 when it renumbered.
int Renumber_Einw_Objects();
