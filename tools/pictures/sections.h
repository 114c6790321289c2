// Picture drawing: the section pictures of the member option pages (tools/stbemop_*.bmp),
// drawn on the transparent light grey: the concrete in pale grey, reinforcing bars in steel
// blue, dimensions in blue; and the stress-strain sketches of the design page
// (tools/bemop_fcd.bmp, tools/bemop_fyk.bmp), the law in red. Owns nothing.
#pragma once

#include <vector>

#include "tools/pictures/pictures.h"

namespace pictures {

// Appends the section pictures, named as the option pages draw them.
void Add_Section_Pictures(std::vector<Picture>& all);

}  // namespace pictures
