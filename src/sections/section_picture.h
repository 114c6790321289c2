// The screen picture of an imported special section, drawn from the "PICTURE" block of its
// text into a rectangle of the window library's screen. The block holds the picture in
// units of the picture's size: a thin-walled section as wall segments (y1 z1 y2 z2 and the
// thickness per line), a thick-walled one as polygons (the outline first, then its holes).
// Owns no state.
#pragma once

struct ImportedSection;

// Fills the rectangle (x0, y0)-(x1, y1) with the picture background; then, when the section
// has a picture and the kind filter is 3 or the section's kind, draws the picture inside the
// margin, clipped to the rectangle. The viewport is the caller's again afterwards.
void Draw_Section_Picture(const ImportedSection* section, int x0, int y0, int x1, int y1,
                          int margin, int kind_filter);
