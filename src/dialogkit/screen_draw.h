// Screen drawing: routines that draw straight onto the current window through the window
// library's primitives, outside the scrollable view areas: the blank one-bit picture of
// transparent picture buttons, texts in a given font and colour and the boxes behind
// them, drawing in world coordinates through one module-wide transform (lines, bands,
// circles, polygons, arrows, axis crosses, dimension lines and their texts), and the
// shading of palette colours.
//
// Module state (screen_draw.cpp): the world transform, line width and line style, for the
// whole process. Every world routine reads them at its start; the line routines leave the
// line style as they found it. Coordinates reaching the library are rounded half away
// from zero. Colours are palette indices; negative numbers name the environment's colours.
#pragma once

#include <string>

#include "platform/winlib/sheet.h"

// A one-bit picture of the library's picture buttons; the bits belong to the holder.
using BlankPicture = RasterPicture;

// Width and height are positive; bits become one zeroed row of (width + 7) / 8 bytes and
// row bytes 0, so a button of this picture shows what lies beneath it. Returns 0.
int Init_Blank_Picture(BlankPicture* picture, int width, int height);
// Frees the row of a blank picture.
void Free_Blank_Picture(BlankPicture* picture);

// Texts at screen pixels (base point as pxText takes it); colour and font are restored.
void Draw_Text_In_Font(int x, int y, const char* text, int font, int colour);
// The colour by state: -1 -> -6, 0 -> -1, any other -> -9.
void Draw_Text_In_State(int x, int y, const char* text, int font, int state);
// Width of the text in the font without the bold bit, plus 3, or plus 5 for bold.
int Calc_Text_Width_In_Font(const char* text, int font);
// The box behind a text of characters 8-pixel characters whose base line is y.
void Fill_Text_Background(int x, int y, double characters, int colour);
void Clear_Text_Background(int x, int y, double characters);

// World transform.
void Set_World_Transform(double origin_x, double origin_y, double angle, double scale_x,
                         double scale_y);
double Get_World_Scale_X(void);
double Get_World_Scale_Y(void);
// Both pointers: a point; one pointer: a length, only scaled; none: nothing.
void World_To_Screen(double* x, double* y);
void Screen_To_World(double* x, double* y);
double Calc_Screen_Length(double x1, double y1, double x2, double y2);

void Set_Line_Width(int pixels);
void Set_Line_Style(int style);
int Get_Line_Style(void);
// User fill patterns of 16 words handed to the library (dots, scatter, stripes).
void Set_Fill_Pattern_Dots(void);
void Set_Fill_Pattern_Scatter(void);
void Set_Fill_Pattern_Stripes(void);

// World drawing.
void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Point(double x, double y);
// A band of the given width along the segment, filled; pattern (16 words) may be null.
void Draw_World_Band(double x1, double y1, double x2, double y2, double width,
                     const unsigned short* pattern);
void Draw_World_Frame(double x1, double y1, double x2, double y2);
void Draw_World_Frame_Centred(double x, double y, double width, double height);
void Fill_World_Rect(double x1, double y1, double x2, double y2);
void Fill_World_Rect_Centred(double x, double y, double width, double height);
void Erase_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double x, double y, double r);
void Fill_World_Circle(double x, double y, double r);
void Draw_World_Outline(int n, const double x[], const double y[]);
void Fill_World_Polygon(int n, const double x[], const double y[]);
// Shaft from P1 to P2 and a head at P2 (length limited to the shaft, width to that
// length); filled 1 fills the head, else two lines.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled);
// Two arrows with filled heads from (x, y) along the axes of a frame turned by angle, of
// the given lengths (in the units that scale turns into world units, as
// Map_Points_To_Global takes them), each tip labelled in font 4096. Heads 10 pixels long
// and 6 wide, labels 4 pixels beyond the tips, whatever the transform.
void Draw_World_Axes(double x, double y, const char* x_label, const char* y_label,
                     double length_x, double length_y, double angle, double scale);
void Draw_World_Text(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Twice(double x, double y, const char* text, int font);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// Placed in a 10-pixel box around the point by the library's box form, code 192 plus
// vertical 0 -> 8, 4 -> 16, other -> 32, plus horizontal 1 -> 4, 4 -> 2, other -> 1.
void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int vertical,
                           int horizontal);

// A dimension line between two world points (mode 0 horizontal, 1 vertical, other values
// along the line through them), offset world units beyond the outer point across its
// direction (a positive offset on the side where the local y of Map_Points_To_Local
// grows: larger y for mode 0, smaller x for mode 1); extension lines from the points,
// oblique ticks at its ends, and the text with its superscript centred along it in
// graphic text (expansion 0.7, spacing 0.1, heights 12 and 8.4), reading from left to
// right or from the bottom up.
void Draw_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text,
                    const char* superscript, double offset);
// The dimension labelled with its length along the dimension's direction (the distance of
// the points along the line, their horizontal or vertical distance in modes 0 and 1);
// nothing below 0.01.
void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset);
// The text of a dimension of d metres in centimetres, German practice: half centimetres
// as a raised "5". False when nothing is drawn (d rounded to 3 decimals below 0.01).
bool Dimension_Value_Text(double d, std::string* text, std::string* superscript);

// Colour shading: the lightness of the colour in the HSL model changed by percent (40
// lightens by 40 %, negative darkens), unclamped, and the nearest palette index of the
// result; Shade_RGB writes the rounded channels back instead.
int Shade_Colour(int colour, double percent);
void Shade_RGB(int* red, int* green, int* blue, double percent);

// The start values of the transform, line width and style (for tests).
void Screen_Draw_Reset(void);
