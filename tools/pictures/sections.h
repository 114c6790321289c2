// Picture drawing: the section pictures of the member option pages (tools/stbemop_*.bmp),
// drawn on the transparent light grey: the concrete in pale grey, reinforcing bars in steel
// blue, dimensions in blue. Owns nothing.
#pragma once

#include <vector>

#include "tools/pictures/pictures.h"

namespace pictures {

// Appends the section pictures, named as the option pages draw them.
void Add_Section_Pictures(std::vector<Picture>& all);

}  // namespace pictures
