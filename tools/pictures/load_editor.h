// Picture drawing: the pictures of the load-structure editor's dialog: its strip of button
// faces, the note symbol beside the hint that checks exist, and the tab symbols of the
// sheet of saved structures. Owns nothing.
#pragma once

#include <vector>

#include "tools/pictures/pictures.h"

namespace pictures {

// Appends "Einwbuts.bmp", "infospot.bmp" and "copysave.bmp".
void Add_Load_Editor_Pictures(std::vector<Picture>& all);

}  // namespace pictures
