// Print-list renderer: the fill patterns of the palette entries 0 to 64.
//
// The entries are the fill patterns that soil layers are printed with: line hatchings at
// several angles and spacings, cross-hatchings, dots, dashes and circles, each drawn over a
// light tint of the entry's colour. The entries that the program's own drawings fill with
// (label backgrounds, black, arrows, level marks, the earth-pressure areas, the wall, the
// anchors' grout bodies and the bands of bar symbols) stay plain colours. The table is in
// docs/printlist-fill-patterns.md.
//
// The strokes of a pattern are laid on a grid anchored at the page's corner, so that two
// areas of the same pattern side by side continue each other. Owns no module state.
#pragma once

struct OliColour;
class OliCanvas;

enum class OliHatchKind { Lines, Cross, Dots, Dashes, Circles };

struct OliHatch {
  OliHatchKind kind = OliHatchKind::Lines;
  double angle = 45;     // degrees, counter-clockwise on the page (lines, cross, dashes)
  double spacing = 0.2;  // cm between the lines or grid points
};

// The pattern of a palette entry; false for a plain entry (and any index outside 0..64).
bool Oli_Hatch_Of(int index, OliHatch* hatch);

// Strokes the pattern in `ink` over the current clip of the canvas (user space in cm),
// inside the rectangle [x1, x2] x [y1, y2] of the page.
void Oli_Draw_Hatch(OliCanvas* canvas, const OliHatch& hatch, const OliColour& ink, double x1,
                    double y1, double x2, double y2);
