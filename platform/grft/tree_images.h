// Graphics and tree library: the small pictures of tree views, also drawn on sheets.
//
// Owns the pictures a program defines (tree_images.cpp): numbered pixel patterns with
// their palettes, kept for the whole run; a defined number replaces the built-in box of
// that number.
#pragma once

// Draws tree-view picture number image centred on (x, y); the colour is the background
// under it (-1: none). The built-in pictures are 12-pixel squares: even numbers an empty
// box, odd numbers a ticked one.
void Draw_TreeViewImage(int image, int x, int y, int colour);

// Defines (or redefines) picture number image: width x height pixels given row by row,
// one character a pixel: '0' to '9' pick that entry of the palette (colour indices), any
// other character leaves the pixel transparent. Nothing happens for a pattern shorter
// than width x height, a size outside 1 to 64 or a palette entry the pattern names but
// the palette lacks.
void Define_TreeViewImage(int image, int width, int height, const char* pixels,
                          const int* palette, int colours);
