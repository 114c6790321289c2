// Pictures of steel profiles: an analysed mid-line model (profile_model.h), a library
// profile by name, or a solid round or flat bar, drawn on the screen into a rectangle or
// written as figure commands of a print list, with the ruler of the window library along
// the screen picture.
//
// The screen picture is mirrored in y (profile y grows to the left) and z grows downwards;
// in figures the y axis points upwards (Y = y0 + scale (z max - z)). One scale, the
// smaller of width and height over the profile's extent, keeps the proportions. Each wall
// line is filled and its edges drawn, except the edges that end on a node where more than
// one line meets: there the outlines of the lines run into each other.
//
// Module state (profile_draw.cpp): the drawing settings, the plot settings and the view of
// the last screen picture (Profile_View), which the four ruler transforms read; every
// drawing replaces the view. Reset_Profile_Draw restores all three.
#pragma once

#include <cstdio>

#include "hostlink/profile_library.h"
#include "hostlink/profile_model.h"

// The colour value that Set_Profile_Draw_Colours replaces by the colour's default.
inline constexpr int kProfileDefaultColour = 0x40000000;

// Window-library colours and the ruler switch. A colour that still holds
// kProfileDefaultColour (fill and ruler colours at start) is drawn in its default.
struct ProfileDrawSettings {
  int fill, edge, ruler, ruler_colour_1, ruler_colour_2;
};

struct ProfilePlotSettings {
  int fill_red, fill_green, fill_blue;
  int edge_red, edge_green, edge_blue;
  int head_1, head_2;  // written as "  4 %d" and " 20 %d" before a model's figure
};

// Screen origin of the picture, the profile's y max and z min and the scale in pixels per
// length unit.
struct ProfileView {
  int x_origin, y_origin;
  float y_max, z_min, scale;
};

// Analyses the model and draws it into the screen rectangle (x0, y0)-(x1, y1); nothing
// when its outline has no width or no height. The _If form takes a null model.
void Draw_ProfilModell(ProfilModell* model, int x0, int y0, int x1, int y1);
void Draw_ProfilModell_If(ProfilModell* model, int x0, int y0, int x1, int y1);
// Analyses the model and writes its figure for the rectangle (x0, y0)-(x1, y1) of the
// figure into the open print list; nothing for a null file or model or an outline without
// width or height.
void Plot_ProfilModell(std::FILE* file, ProfilModell* model, double x0, double y0, double x1,
                       double y1);

// The library profile of the name, by its model; a round bar (kind O) directly. The
// drawing answers 0 when the name is not in the library, else 1.
int Draw_Profile_By_Name(const char* name, int x0, int y0, int x1, int y1);
void Plot_Profile_By_Name(std::FILE* file, const char* name, double x0, double y0, double x1,
                          double y1);

// Solid round (kind O, 60 corners) and flat (kind F) bars without a model; other kinds are
// ignored. Every edge is drawn; the figure has fixed colours and no " 20" head line.
void Draw_Bar_Profile(const ProfilEintrag* entry, int x0, int y0, int x1, int y1);
void Plot_Bar_Profile(std::FILE* file, const ProfilEintrag* entry, double x0, double y0, double x1,
                      double y1);

// Each colour given as kProfileDefaultColour takes its default: fill (129, 157, 186),
// edge black, ruler (237, 228, 203) and (168, 137, 57).
void Set_Profile_Draw_Colours(int fill, int edge, int ruler, int ruler_colour_1,
                              int ruler_colour_2);
void Set_Profile_Plot_Colours(int fill_red, int fill_green, int fill_blue, int edge_red,
                              int edge_green, int edge_blue, int head_1, int head_2);
const ProfileDrawSettings& Profile_Draw_Settings();
ProfileView& Profile_View();

// The ruler's transforms between profile coordinates and screen pixels of the last
// picture (truncated towards zero on the way to the screen).
int Ruler_Y_To_Screen_X(float y);
int Ruler_Z_To_Screen_Y(float z);
float Ruler_Screen_X_To_Y(int x);
float Ruler_Screen_Y_To_Z(int y);

void Reset_Profile_Draw();
