// Drawing families of the figure writer: curved shapes and framed labels, dimension lines
// and chains, engineering marks (axis cross, level marks, supports, force arrows, line
// loads) and x-y diagrams.
//
// They draw through the state and primitives of figure.h (Oli_Plot, the current figure,
// its scales and rotation, the bounding box, the colour switches and the group commands)
// and write nothing but figure command lines. Coordinates are world units of the open
// figure; text heights and symbol sizes are paper centimetres unless said otherwise; a
// paper length k is k/sx along x and k/sy along y in world units. Angles of the curved
// shapes are degrees; angles of the marks and arrows radians unless said otherwise.
//
// Composite drawings are one group each (" 30" ... " 31"), so every one of them leaves the
// text angle and the rotation as it found them. The only state carried between calls is
// in Oli_Plot: the dimension options and stagger word, and the diagram flag.
#pragma once

#include <cstdio>

#include "base/pointer_array.h"

// Arcs, circles and labels -----------------------------------------------------------------
// A circle is given by its diameter d (world units).

// Arc from `start` over `sweep` degrees; each axis by its own scale.
void OliPlot_Arc_Scaled(double x, double y, double d, double start, double sweep);
// Arc whose radius is scaled by sx in both directions: round on paper when sx != sy.
void OliPlot_Arc(double x, double y, double d, double start, double sweep);
// Filled circles of 32 points: per-axis scales resp. round on paper.
void OliPlot_Fill_Circle_Scaled(double x, double y, double d);
void OliPlot_Fill_Circle(double x, double y, double d);
void OliPlot_Fill_Sector(double x, double y, double d, double start, double sweep);
void OliPlot_Fill_Ring(double x, double y, double outer_d, double inner_d);
// A rectangle centred on (x, y) whose shorter sides are half circles.
void OliPlot_Oblong(double x, double y, double width, double height);
void OliPlot_Fill_Oblong(double x, double y, double width, double height);
// Text or number in a framed box on a background of colour 0; height in paper cm.
void OliPlot_Label_Box(double x, double y, double height, const char* text);
void OliPlot_Number_Box(double x, double y, double height, int number);
// Text in a framed box sized from size / scale (world units).
void OliPlot_Text_Box(double x, double y, double size, double scale, const char* text);
// Text or number in a framed circle sized from size / scale.
void OliPlot_Text_Circle(double x, double y, double size, double scale, const char* text);
void OliPlot_Number_Circle(double x, double y, double size, double scale, int number);

// The sample sheet of the 65 fill patterns (colour indices 0 to 64) for soil layers: a
// paragraph and one figure on the open print list.
void OliPlot_Fill_Pattern_Sheet(std::FILE* file);
// The same sheet in the component's ".TMP" print list, shown in the viewer; the viewer's
// result, or 0 when the list could not be written.
int Show_Fill_Pattern_Sheet(void);

// Dimension lines and chains ---------------------------------------------------------------
// h is the size of ticks and texts in paper cm. The results are 0, or the stagger distance
// (2.0 or 3.2, in text heights) of a centred text that did not fit between its points.

// Dimension with a given main text and raised small text (empty or null: none), the text
// length D in world units and the placement p: -1 before the first point, 1 beyond the
// second, 0 centred (staggered when longer than the line).
double OliPlot_Dimension(double x1, double y1, double x2, double y2, double h,
                         const char* main_text, const char* small_text, double length,
                         int placement);
// The distance divided by the unit u as whole centimetres up to 99, metres with two
// decimals from 100 on, and a raised 5 for a half. Mode m: +-1 text beyond the line's
// ends, +-2 outside only when it does not fit, else centred.
double OliPlot_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double h,
                               double unit);
// As OliPlot_Dimension_Value; 0 without drawing when |u| < 0.00001.
double OliPlot_Dimension_Line(double x1, double y1, double x2, double y2, double h, double unit,
                              int mode);
// The distance in metres: centimetres below 1 m, metres with two decimals from 1 m on.
double OliPlot_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
// The points projected on the line A-B, dimensioned neighbour by neighbour in metres.
void OliPlot_Dimension_Points(int n, const double x[], const double y[], double xa, double ya,
                              double xb, double yb, double h);
// The distance with its tenth as the raised digit.
double OliPlot_Dimension_Tenths(double x1, double y1, double x2, double y2, double h, int mode);
// OliPlot_Dimension_Tenths of the points moved by `offset` along the line's left normal.
double OliPlot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                                double h, int mode);

// A chain is a PtrArr made by PtrArr_New whose items are blocks of two doubles {x, y}. The
// chain drawings consume it: they free every point and the array (PtrArr_Free).
// 1, or 0 when the point could not be allocated.
int OliPlot_Chain_Add_Point(PtrArr* chain, double x, double y);
// kind 0: along x, right to left; 1: along y, top down; 2: along x ascending; 3: along y
// ascending; the points are moved to y = level (kinds 0, 2) resp. x = level (1, 3). unit
// "cm": OliPlot_Dimension_Line with u and m; "mm": tenths; anything else: metres.
// Returns the largest result of the dimensions.
double OliPlot_Dimension_Chain(PtrArr* chain, const char* unit_name, int kind, double level,
                               double h, double unit, int mode);
// The chain along the line through (x, y) at `angle` (radians).
double OliPlot_Dimension_Chain_Turned(PtrArr* chain, const char* unit_name, double x, double y,
                                      double angle, double h, double unit, int mode);

// Marks, supports and load arrows ----------------------------------------------------------
// Symbols stand the same way up on paper whatever the window's directions.

void OliPlot_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                        double size, double angle);
void OliPlot_Level_Mark(double x, double y, double length, const char* upper_text,
                        const char* lower_text, int colour, double size);
void OliPlot_Level_Triangle(double x, double y, const char* text, int filled, double size);
// The same with the text written as if the triangle stood at text_y (marks closer than
// their texts are high spread their texts).
void OliPlot_Level_Triangle_Text_At(double x, double y, double text_y, const char* text,
                                    int filled, double size);
void OliPlot_Water_Level(double x, double y, const char* text, double size);
// Triangle with its apex at the support point, base bar and hinge dot; angle in degrees.
void OliPlot_Support_Symbol(double x, double y, double angle, int colour, int hinge, int base,
                            double size);
// Arrow whose tip is the point, pointing in the direction `angle`; style 0 open head,
// 1 outlined head, 2 filled head in colour 55. The text is written as it is.
void OliPlot_Force_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text);
// A row of arrows of length g on the line, one per 2 mm of paper, from the side of
// growing y; the text (none when null or empty) centred between the base and the top line.
void OliPlot_Line_Load(double x1, double y1, double x2, double y2, double arrow_length,
                       double text_height, const char* text);
// The label of a load row: its text on a background centred at the point (inside the
// caller's group; colour and text angle are left set), and the size of that background in
// figure units.
void OliPlot_Load_Label(double x, double y, double text_height, const char* text);
void OliPlot_Load_Label_Size(double text_height, const char* text, double* width,
                             double* height);
void OliPlot_Axis_Arrow(double x, double y, double size, double angle, const char* text);
// Arrow from the second point to the first.
void OliPlot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                           double head_width, int style);
void OliPlot_Force_Arrow_Plain(double x, double y, double angle, double length,
                               double head_length, double head_width, int style);
// Arc of radius |radius| from start to end (radians) with a force arrow at its end.
void OliPlot_Moment_Arrow(double x, double y, double radius, double start, double end,
                          double length, double head_length, double head_width, int style,
                          double text_height, const char* text);
void OliPlot_Vertical_Force(double x, double y, double length, const char* text);
void OliPlot_Horizontal_Force(double x, double y, double length, const char* text);
// As the line load with arrow lengths from q1 to q2, one arrow per 2 cm of paper.
void OliPlot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                            double text_height, const char* text);

// Diagrams ---------------------------------------------------------------------------------

// An x-y diagram inside a figure; sizes and margins in paper cm, ranges in the diagram's
// units. Owned by the caller; read only by OliPlot_Open_Diagram.
struct OliDiagram {
  double width;
  double height;
  double top_margin;
  double right_margin;
  double bottom_margin;
  double left_margin;
  double x_min, x_max;
  double y_min, y_max;
  int x_mode;  // 1: x grows to the right; else to the left (3: x title left of its anchor)
  int y_mode;  // 0: y grows upward; else downward (2: y title above its anchor)
  double x_step;  // tick distances; 0 or less: no ticks
  double y_step;
  int grid;  // non-zero: a dashed grid line at every tick
  char x_title[100];
  char y_title[100];
};

// Fills the defaults (5 x 5 cm, margins 0.5, ranges 0..100, no ticks) and returns the record.
OliDiagram* OliPlot_Init_Diagram(OliDiagram* diagram);
// Opens a figure for the diagram with axes, titles, ticks and grid: 0. An empty range
// writes nothing and gives 1; the caller then skips its curves.
int OliPlot_Open_Diagram(std::FILE* file, const OliDiagram* diagram);
// " -1" when the diagram flag is set.
void OliPlot_Close_Diagram();
// A whole figure of the polyline through n points with its two axes.
void OliPlot_Curve_Figure(std::FILE* file, int n, const double x[], const double y[],
                          int x_mode, int y_mode, double width, double height);
