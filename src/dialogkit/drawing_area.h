// The current drawing area: dialog pages select their view area and then add texts,
// symbols with indices, clickable texts, lines and boxes to it in a current font and
// colour. Every text routine returns the width it used, so the caller places the next
// element at x + width; with no current area (a negative slot) nothing is added and 0 is
// returned. Lines and boxes take world coordinates through a small transform (scale,
// rotation, offset) that is the identity unless a caller sets it.
//
// Module state (drawing_area.cpp): the one DrawingState. Select_Drawing_Area resets font
// and colours; the transform and the line flag keep their values until changed.
#pragma once

// Font flags: 4096 the normal font, 4098 its smaller variant, 0x10000 bold, 0x20000 and
// 0x40000 the two shade styles of the view-area items.
inline constexpr int kDrawingFont = 4096;
inline constexpr int kDrawingBold = 0x10000;
inline constexpr int kDrawingStyleBits = 0x70000;

struct DrawingState {
  int area = -1;
  int font = kDrawingFont;
  int colour = 0;
  int background = 0;
  // Taken from the page's hover-area entry, for the hover tracker.
  int escape = 0;
  int area_x1 = -1000, area_y1 = -1000;
  int* dx = nullptr;
  int* dy = nullptr;
  double scale = 1, angle = 0, offset_x = 0, offset_y = 0;
  int line_flag = 1;
};
const DrawingState& Drawing_State(void);

// Selection and state.
void Select_Drawing_Area(int area);
void Set_Drawing_Font(int flags);
void Set_Drawing_Colour(int colour);
void Set_Drawing_Background(int colour);
int Get_Drawing_Area(void);
int Get_Drawing_Font(void);
int Get_Drawing_Colour(void);
int Get_Drawing_Background(void);
// The marked-up width in the font without style bits, plus 3, plus 2 more with a style
// bit; an empty text gives 0, or 2 with a style bit.
int Text_Width_in_Font(const char* text, int flags);
// The colour of inactive texts, (198, 195, 198).
int Inactive_Grey(void);

// Texts on baseline y; active points at a flag: non-zero draws in the text colour, else
// in inactive grey. The _Raw forms skip the test for a current area.
int Draw_Text(int x, int y, const char* text, const int* active);
int Draw_Text_Raw(int x, int y, const char* text, const int* active);
int Draw_Text_Shadowed(int x, int y, const char* text, const int* active);
int Draw_Remark_Text(int x, int y, const char* text, const int* active);
int Draw_Text_Bold_Remark(int x, int y, const char* text, const int* active);
int Draw_Text_Format(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Draw_Text_Shadowed_Format(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A text that stores value into target when clicked (only while active).
int Draw_Clickable_Text(int x, int y, const char* text, int value, int* target,
                        const int* active);
int Draw_Clickable_Text_Raw(int x, int y, const char* text, int value, int* target,
                            const int* active);
// A quantity with a subscript index ("G" with "dst"); an empty index leaves it out.
int Draw_Symbol(int x, int y, const char* symbol, const char* index, const int* active);
int Draw_Symbol_Raw(int x, int y, const char* symbol, const char* index, const int* active);
int Draw_Symbol_Bold(int x, int y, const char* symbol, const char* index, const int* active);
// A symbol with index aligned as Draw_Text_Aligned by their total width.
int Draw_Symbol_Aligned(int x, int y, const char* symbol, const char* index, int vertical,
                        int align, const int* active);
int Draw_Symbol_Aligned_Raw(int x, int y, const char* symbol, const char* index, int vertical,
                            int align, const int* active);
// A symbol with a subscript and a superscript.
int Draw_Symbol_Sub_Super(int x, int y, const char* symbol, const char* subscript,
                          const char* superscript, const int* active);
int Draw_Text_Underlined(int x, int y, const char* text, const int* active);
int Draw_Text_on_Box(int x, int y, const char* text, const int* active);
int Draw_Caption_on_Box(int x, int y, const char* text, const int* active);
// align 1: the text ends at x; 4: centred on x. vertical 0: y + 9, 4: y + 5, other: y.
int Draw_Text_Aligned(int x, int y, const char* text, int vertical, int align,
                      const int* active);
// Centred in the current page's area; the second form keeps the font flags.
int Draw_Text_Centred(int y, const char* text, const int* active);
int Draw_Text_Centred_Keep_Font(int y, const char* text, const int* active);
// The widest of n texts at a fixed stride in bytes, rounded down to 8, plus 33.
int Max_Text_Width(const char* first, int stride, int n, int flags);

// World transform of lines and boxes.
void Set_Area_Transform(double offset_x, double offset_y, double angle, double scale);
double Get_Area_Scale(void);
void World_To_Area(double* x, double* y);
void Area_To_World(double* x, double* y);
double World_Distance(double x1, double y1, double x2, double y2);
void Set_Line_Flag(int flag);

// Lines (only while the line flag is 1) in the text colour, boxes in the background colour.
void Draw_Line(double x1, double y1, double x2, double y2);
void Draw_Box(double x1, double y1, double x2, double y2);
void Draw_Frame(double x1, double y1, double x2, double y2);
void Draw_Circle(double x, double y, double radius);
void Draw_Arc(double x, double y, double radius, double from, double to);
void Draw_Polygon(int n, const double x[], const double y[]);
void Draw_Quarter_Disc(double x, double y, double radius);
// An arrow from the first point to the second: the shaft and two head lines size pixels
// back from the tip and 5 pixels apart, placed in the frame of the shaft. Bit 1 of kind:
// the first point is given in area pixels, bit 2: the second (kinds 0, 1 and 3 are used).
void Draw_Arrow(int kind, double x1, double y1, double x2, double y2, double size);
// The polygon filled in the background colour; the kit keeps its points while an item of
// the area shows them.
void Draw_Filled_Polygon(int n, const double x[], const double y[]);

// Indented levels: x = level * step + base (base 10, step 20 at start), and the colours
// of texts at a position (from base + 2 step, from base + step, below).
void Set_Indent_Defaults(void);
void Set_Indent_Base(double base);
void Set_Indent_Step(double step);
int Indent_X(int level);
int Indent_Colour(int x);
int Indent_Colour_2(int x);
// The palettes of the two sets (colour indices, deepest level first), in place of the
// colours looked up on first use.
void Set_Indent_Colours(int deep, int middle, int shallow);
void Set_Indent_Colours_2(int deep, int middle, int shallow);

// The start state (for tests).
void Drawing_Area_Reset(void);
