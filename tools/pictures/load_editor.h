// Picture drawing: the pictures of the two editors' dialogs: the load-structure editor's
// strip of button faces, the note symbol beside the hint that checks exist and the tab
// symbols of the sheet of saved structures; the check editor's button bar, the symbol of its
// generation-rule page and the faces of its extra buttons. Both draw with the same small
// symbols. Owns nothing.
#pragma once

#include <vector>

#include "tools/pictures/pictures.h"

namespace pictures {

// Appends "Einwbuts.bmp", "infospot.bmp" and "copysave.bmp".
void Add_Load_Editor_Pictures(std::vector<Picture>& all);
// Appends "nchwbuts.bmp", "nchwrule.bmp", "dtlnchwb.bmp" and "NAD/Nad-EC2-Button.bmp".
void Add_Check_Editor_Pictures(std::vector<Picture>& all);

}  // namespace pictures
