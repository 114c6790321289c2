// Figure writer: drawing calls in world coordinates become the command lines of a
// "#SHOWGRAFIC" figure block in the current print-list file.
//
// The one state of the writer is Oli_Plot (OliPlotState): the current file Oli_File, the
// window's scales, rotation and directions, the text angle, the bounding box of what was
// drawn, the colour switches and colours, the single group save slot, the format version
// and the fields of the vector plot stream. It lives for the process: opening a figure
// overwrites the window, scales, rotation, directions and text angle, but neither the
// bounding box nor the colour settings. The caller ends every figure with " -1".
//
// Coordinates passed in are world units; every coordinate written is a paper coordinate:
// turned by the figure's rotation, then x times sx and y times sy. Text heights, dash
// lengths and symbol sizes are paper centimetres. Writes to a null Oli_File are dropped,
// so a figure opened on no file is silently discarded. Texts are written between the
// bytes 0xAE and 0xAF; line breaks and those two bytes inside a text are replaced first.
#pragma once

#include <cstdio>

// Six caption texts of a figure: three lines of a first group, then three of a second.
// An empty text is not written.
struct OliPlotCaptions {
  char text[6][80];
};

// The vector plot stream that can mirror a figure; closed (file null) unless opened.
struct OliPlotVectorStream {
  FILE* file = nullptr;
  int pen = 0;
  int filling = 0;  // -1: no areas
  int line_type = 0;
  int font = 0;
  double plot_scale = 1;
  int colour_count = 5;
  int entity_number = 1;
  int point_number = 1;
};

// What OliPlot_Begin_Group saves and OliPlot_End_Group restores: one slot, not a stack.
struct OliPlotGroupSlot {
  double text_angle = 0;
  double rotation = 0;
  int pen = 0;
  int filling = 0;
  int line_type = 0;
  int font = 0;
};

struct OliPlotState {
  FILE* Oli_File = nullptr;       // not owned: the caller opens and closes it
  FILE* Oli_File_Prev = nullptr;  // kept by OliPlot_Push_File
  double sx = 1;                  // paper centimetres per world unit along x
  double sy = 1;
  double scale_max = 1;  // the larger of sx and sy
  double scale_min = 1;  // the smaller of sx and sy
  double rotation = 0;    // radians
  double text_angle = 0;  // radians, for the turned texts
  double y_sum = 0;       // y1 + y2 of the window as opened
  int y_direction = 0;    // 0: y grows upward, 2: downward
  int y_down = 0;         // 0 or 1, the same fact
  int x_direction = 1;    // 1: x grows to the right, 3: to the left
  double orientation = 1;  // +1 when both axes run the same way, else -1
  double box_xmin = 1e100;  // bounding box in world units before the rotation
  double box_ymin = 1e100;
  double box_xmax = -1e100;
  double box_ymax = -1e100;
  int rgb_mode = 1;    // writes the codes 50 to 53 and 59 to 62
  int colours_on = 1;  // off: every colour command is " 20  0"
  int line_red = 0, line_green = 0, line_blue = 0;
  double line_brightness = 0;  // percent
  int fill_red = 0, fill_green = 0, fill_blue = 0;
  double fill_brightness = 0;
  int colour_tag = 0;
  OliPlotGroupSlot group_slot;
  int dimension_options = 0;
  int dimension_state = 0;  // 0 whenever a figure opens
  int diagram_flag = 1;
  int format_version = 338;
  OliPlotVectorStream vector;
};

extern OliPlotState Oli_Plot;
// The current print-list file of the figure writer (the field of Oli_Plot).
extern FILE*& Oli_File;

// Back to the state of program start (tests).
void OliPlot_Reset_State();

// Opening and streams --------------------------------------------------------------------

void OliPlot_Open_Window(FILE* file, double x1, double y1, double x2, double y2, double sx,
                         double sy, double rotation, const OliPlotCaptions* captions);
void OliPlot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                  double rotation, const OliPlotCaptions* captions);
void OliPlot_Begin_Grafic(FILE* file, double x1, double y1, double x2, double y2, double sx,
                          double sy);
void OliPlot_Push_File(FILE* file);
void OliPlot_Pop_File();
void OliPlot_Paper_to_World(double length, double* wx, double* wy);
void OliPlot_World_To_Paper(double x, double y, double* px, double* py);

// Paper coordinates (cm) are written held to +-OliPlot_Paper_Limit. A page is some 30 cm
// and its figure is clipped to its window, so nothing of a drawing lies that far off; a
// drawing of absurd size (a wall of 1e300 m) would otherwise fill the list with numbers of
// hundreds of digits. A value that is no number stays as it is (it compares false).
inline constexpr double OliPlot_Paper_Limit = 1000.0;
// Inline: every coordinate of every command passes through it.
inline double OliPlot_On_Paper(double v) {
  return v < -OliPlot_Paper_Limit ? -OliPlot_Paper_Limit
                                  : v > OliPlot_Paper_Limit ? OliPlot_Paper_Limit : v;
}
// Index of the drawing scale 1:5 ... 1:1500 for a world extent (metres) on a paper area
// (centimetres), or -1 when it does not fit at 1:1500: the message layer is then set to
// its box mode and says so.
int OliPlot_Choose_Scale(double paper_w, double paper_h, double world_w, double world_h);

void Oli_Set_Format_Version(int version);
int Oli_Get_Format_Version();
void OliPlot_Set_Dimension_Options(int word);

// Text angle -----------------------------------------------------------------------------

void OliPlot_Set_Angle(double angle);
double OliPlot_Get_Angle();

// Bounding box ---------------------------------------------------------------------------

void OliPlot_Reset_Box();
void OliPlot_Get_Box(double* xmin, double* ymin, double* xmax, double* ymax);

// Colours --------------------------------------------------------------------------------

void OliPlot_Set_Colours_On(int flag);
void OliPlot_Set_Colour(int index);
void OliPlot_Set_RGB_Mode(int flag);
int OliPlot_Get_RGB_Mode();
void OliPlot_Set_RGB(int packed);
void OliPlot_Set_RGB3(int red, int green, int blue);
void OliPlot_Set_Brightness(double percent);
void OliPlot_Set_Fill_RGB(int packed);
void OliPlot_Set_Fill_RGB3(int red, int green, int blue);
void OliPlot_Set_Fill_Brightness(double percent);
void OliPlot_Set_Colour_Tagged(int tag, int index);
void OliPlot_Command_61();
void OliPlot_Command_59();
void OliPlot_Command_60();
// Packed colour 0xBBGGRR, each part clamped to 0..255.
int Pack_RGB(int red, int green, int blue);
void Unpack_RGB(int packed, int* red, int* green, int* blue);
// Changes a colour's lightness by percent in place (HSL); not clamped.
void OliPlot_Shade_RGB(int* red, int* green, int* blue, double percent);
// The palette index nearest to the packed colour made lighter resp. darker by percent.
int Lighter_Colour_Index(int packed, double percent);
int Darker_Colour_Index(int packed, double percent);

// Line style and groups ------------------------------------------------------------------

void OliPlot_Set_Dash(int kind);
void OliPlot_Begin_Group();
void OliPlot_End_Group();

// Lines and areas ------------------------------------------------------------------------

void OliPlot_Line(double x1, double y1, double x2, double y2);
void OliPlot_Rectangle(double x1, double y1, double x2, double y2);
void OliPlot_Rectangle_Centred(double x, double y, double width, double height);
void OliPlot_Fill_Rectangle(double x1, double y1, double x2, double y2);
void OliPlot_Fill_Rectangle_Centred(double x, double y, double width, double height);
void OliPlot_Fill_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1,
                                      double hy1, double hx2, double hy2);
// n >= 2: closed through a line from the first to the last point; n <= -2: |n| points
// left open; nothing otherwise.
void OliPlot_Polyline(int n, const double xs[], const double ys[]);
void OliPlot_Fill_Polygon(int n, const double xs[], const double ys[]);
void OliPlot_Fill_Polygon_Coloured(int n, const double xs[], const double ys[]);
// One part of a filled curve (n >= 2), as the calls in their order write it: the fill
// colour index, the outline colour (packed RGB), the polygon where colours are on, the
// edge colour unless it is negative, and the line from the first point to the second.
void OliPlot_Fill_Part(int fill, int outline, int edge, int n, const double xs[],
                       const double ys[]);
// Two parts of the same polygon, as OliPlot_Fill_Part(fill, outline, -1, ...) and then
// OliPlot_Fill_Part(inner_fill, inner_outline, edge, ...) write them (a curve's outer and
// inner part where they have the same corners).
void OliPlot_Fill_Part_Twice(int fill, int outline, int inner_fill, int inner_outline, int edge,
                             int n, const double xs[], const double ys[]);
void OliPlot_Fill_Triangle(const double xs[3], const double ys[3]);
// Holes: nholes polygons whose points follow each other in hole_xs, hole_ys, their counts
// in hole_counts; ncircles round holes given by centre and area.
void OliPlot_Fill_Polygon_With_Holes(int n, const double xs[], const double ys[], int nholes,
                                     const int hole_counts[], const double hole_xs[],
                                     const double hole_ys[], int ncircles,
                                     const double circle_xs[], const double circle_ys[],
                                     const double circle_areas[]);
void OliPlot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);

// Texts ----------------------------------------------------------------------------------

void OliPlot_Text(double x, double y, const char* text);
void OliPlot_Text_Rotated(double x, double y, const char* text);
void OliPlot_Text_Centred(double x, double y, const char* text);
void OliPlot_Text_Centred_Rotated(double x, double y, const char* text);
void OliPlot_Text_Left_Of(double x, double y, const char* text);
void OliPlot_Text_Below(double x, double y, const char* text);
void OliPlot_Text_Above(double x, double y, const char* text);
void OliPlot_Text_Centred_Vertical(double x, double y, const char* text);
// vertical: 0 bottom, 4 middle, else top; horizontal: 1 right, 4 centre, else left.
// The formatted text is cut to 254 characters.
void OliPlot_Printf_Centred(double x, double y, int vertical, int horizontal,
                            const char* format, ...) __attribute__((format(printf, 5, 6)));
void OliPlot_Printf_Centred_Rotated(double x, double y, int vertical, int horizontal,
                                    const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Vector plot file ---------------------------------------------------------------------
// While Oli_Plot.vector.file is open, every primitive also writes its entity into it:
// world coordinates after the rotation, not scaled, y mirrored to y1 + y2 - y in a y-down
// window; angles in degrees. Entity and point numbers restart at 1 after each header.

// Writes the header of a vector plot file: title, drawing size in paper cm, the colour,
// pen, line-type, font, filling, coordinate-system and layer tables. x_offset and y_offset
// are the world origin's offsets (-xmin, -ymin) of the drawing.
using OliPlotVectorHeader = void (*)(FILE* file, const char* title, double x_offset,
                                     double y_offset, double width, double height);
void OliPlot_Write_Vector_Header(FILE* file, const char* title, double x_offset,
                                 double y_offset, double width, double height);
// The grey header; sets the colour count to 5 first.
void OliPlot_Write_Vector_Header_Grey(FILE* file, const char* title, double x_offset,
                                      double y_offset, double width, double height);
// Makes `file` the vector stream (owned from here until OliPlot_Close_Vector_File) with the
// plot scale in paper cm per world unit; a null file only stores both. A stream still open
// is closed first.
void OliPlot_Open_Vector_File(FILE* file, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const char* title,
                              OliPlotVectorHeader header);
// The same with the title formatted (at most 254 characters) and the coloured resp. grey
// header; with a null file the formatted title's length, else 0.
int OliPlot_Open_Vector_File_Colour(FILE* file, double x1, double y1, double x2, double y2,
                                    double scale, double rotation, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
int OliPlot_Open_Vector_File_Grey(FILE* file, double x1, double y1, double x2, double y2,
                                  double scale, double rotation, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
// Pen, filling (-1: no areas), line type and font of the entities to come, clamped to
// their tables; they only store the value.
void OliPlot_Set_Pen(int pen);
void OliPlot_Set_Filling(int filling);
void OliPlot_Set_Line_Type(int line_type);
void OliPlot_Set_Font(int font);
// "-setlayer" with the layer clamped to 0..4, while the file is open.
void OliPlot_Set_Layer(int layer);
// Ends the file ("*EOI"), closes it and forgets it; nothing when none is open. A file that
// could not be written completely is reported through the message layer.
void OliPlot_Close_Vector_File();

// Sorting support for dimension chains (qsort style: -1, 0, 1) ---------------------------

int OliPlot_Compare_Ascending(const void* a, const void* b);
int OliPlot_Compare_Descending(const void* a, const void* b);
// Pairs of doubles compared by their second member.
int OliPlot_Compare_Second_Ascending(const void* a, const void* b);
int OliPlot_Compare_Second_Descending(const void* a, const void* b);
