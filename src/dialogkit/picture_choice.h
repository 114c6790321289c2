// Picture choice sheets: small pop-up sheets that offer a row or a column of pictures and
// return the one clicked, opened with a zoom animation; and the picture button of a
// visual check.
//
// Module state (picture_choice.cpp): for each of the two sheets the mouse position
// relative to the sheet's corner when it last closed, where the mouse is put the next
// time (the middle of the first picture before the first use).
#pragma once

// What a picture sheet offers. The pictures lie in one image file, side by side (row) or
// one above the other (column), 5 pixels apart; the colour (192, 192, 192) of the file is
// transparent.
struct PictureChoice {
  int start_x = 0, start_y = 0;  // where the zoom animation starts
  int x = 0, y = 0;              // upper left corner, moved onto the screen if need be
  const char* title = "";
  int picture_width = 0, picture_height = 0;
  int count = 0;
  const char* const* comments = nullptr;  // count tooltips; the column also shows them
  const char* picture_file = "";
};

// The number of the picture clicked (1 to count), 99 for Escape or a click beside the
// pictures or outside the sheet, -1 when the sheet ended with count + 1.
int Choose_Picture_Row(PictureChoice choice);
int Choose_Picture_List(PictureChoice choice);

// A picture button showing an eye, with the tooltip "optische Kontrolle"; its handle.
int Add_Visual_Check_Button(int x, int y, int code);

// Seven rectangles from the first rectangle to the second (the last one is the second),
// each drawn by exclusive-or, shown for 10 ms and taken away again.
void Animate_Zoom_Rectangle(int x0, int y0, int x1, int y1, int tx0, int ty0, int tx1, int ty1);

// Forgets the remembered mouse positions (for tests).
void Picture_Choice_Reset(void);
