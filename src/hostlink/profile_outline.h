// The closed outlines of a steel profile: polygons around the material, outer outlines with
// their holes, signed areas (circular segments included), the total area and the extent.
// The store is filled from an analysed mid-line model (profile_model.h), for a solid circle,
// or ring by ring by hand, and read through counts, the extent and single vertices.
//
// A chain is a vector of points; a closed chain repeats its first point at the end, so an
// outline's vertex count is its point count minus one. The third value of a point is the
// rise of the circular arc from it to the next point (0: a straight edge; positive bulges
// to the left of the edge's direction, y to the right and z upwards), or, while the joining
// of mode 2 runs, the marker 1.0 of a point in the middle of an arc. An outline of positive
// area runs counter-clockwise in that sense and is an outer outline; one of negative area
// is a hole of every outer outline that holds its first point.
//
// Modes: 0 plain, 1 curved wall faces sampled twice as densely (arcs of the hand entry every
// 6 degrees instead of 15), 2 arcs kept as rises.
//
// Module state (profile_outline_join.cpp): the one process-wide store below. Every builder
// releases it first; Free_Profile_Outlines empties it (also the reset of the tests). The
// slot table is used only while outlines are built or entered by hand.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "hostlink/profile_model.h"

struct UmrissPunkt {
  double y, z;  // relative to the centroid of the section
  double third;
};

using UmrissKette = std::vector<UmrissPunkt>;

struct Umriss {
  int32_t vertex_count = 0;
  double area = 0;  // signed: positive for an outer outline, negative for a hole
  UmrissKette chain;
};

struct Aussenumriss {
  int32_t outline = 0;          // index into the outline array
  double net_area = 0;          // its area plus the (negative) areas of its holes
  std::vector<int32_t> holes;  // indexes into the outline array, in the order assigned
};

struct UmrissSpeicher {
  // Slot 2k runs along the first side of line k from its start to its end node, slot
  // 2k + 1 along the second side back; in the hand entry slot k - 1 holds open ring k.
  std::vector<UmrissKette> slots;
  std::vector<Umriss> outlines;
  std::vector<Aussenumriss> outer;
  double total_area = 0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  // Hand entry: the open ring (1-based), its negative once closed, 0 before the first; the
  // ring count and the arc mode of Begin_Manual_Outlines.
  int32_t manual_ring = 0;
  int32_t manual_rings = 0;
  int32_t manual_mode = 0;
};

UmrissSpeicher& Profile_Outline_Store();

// Hands the model to the thin-walled analysis and samples the outline pieces of its lines
// into the chain slots, relative to the section's centroid; the number of slots used, 0
// when the analysis is not registered, gives no section values or the model has no lines.
int Collect_Profile_Outline_Pieces(const ProfilModell* model, int mode);
// Joins the chains of the slots around the nodes into closed outlines and fills the
// outline array, the outer outlines with their holes, the total area and the extent; the
// slot table is released. The number of outer outlines.
int Join_Profile_Outlines(const ProfilModell* model, int mode);
// 1 when (y, z) lies inside the closed chain, 0 outside, within 0.001 of a vertex, or for
// an empty chain. Works in truncated thousandths with the scan line half a unit above.
int Point_In_Outline(const UmrissKette& chain, double y, double z);

// The store for the model; the number of outer outlines, 0 for a null model or when the
// analysis gives no outline.
int Build_Profile_Outlines(const ProfilModell* model, int mode);
void Free_Profile_Outlines();

int Count_Outer_Outlines();
// 1 and the extent of all outlines, or 0 (outputs untouched) without an outer outline.
int Get_Outline_Extent(double* y_min, double* y_max, double* z_min, double* z_max);
// Ring 0 of outer outline i is the outline itself, rings 1 to the hole count its holes.
// Indexes out of range give 0 and leave the outputs untouched.
int Get_Outline_Hole_Count(int i);
int Get_Outline_Point_Count(int i, int k);
int Get_Outline_Point(int i, int k, int n, double* y, double* z, double* third);

// The store holds one solid circle of the diameter about the origin: 24 vertices, 60 in
// mode 1, two half-circle arcs in mode 2. The outline.
const Umriss* Build_Circle_Outline(double diameter, int mode);

// Hand entry: begin with the ring count; for each ring open it, add its vertices (with the
// rise of the arc to the next vertex) and close it (orientation 1 or more: made positive,
// negative: made negative, 0: kept); finish. Calls outside an open ring do nothing.
int Begin_Manual_Outlines(int rings, int mode);
int Next_Manual_Ring();
void Add_Manual_Point(double y, double z, double rise);
void Close_Manual_Ring(int orientation);
int Finish_Manual_Outlines();

// The figure commands of all outlines for the figure rectangle (x0, y0)-(x1, y1): outer
// outlines filled, holes white, edges black. Nothing for a null file, an empty store or an
// extent without width or height.
void Plot_Profile_Outlines(std::FILE* file, double x0, double y0, double x1, double y1);
// The faces of a member whose cross section is the store's outlines (built for the model
// first when one is given), extruded from start to end: side faces, then the start caps,
// then the end caps. axes: the member's x, y and z axis, three components each; a section
// point (y, z) lies at the end point + 0.01 (y e_y + z e_z).
void Write_Extruded_Profile(const ProfilModell* model, std::FILE* file, int id, int mode,
                            const double start[3], const double end[3], const double axes[9]);
