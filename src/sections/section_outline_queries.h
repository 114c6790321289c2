// Boundary geometry of one imported special section at a time, for checks that
// look at stresses on the edge of a wall: the corners of the line bands of a
// thin-walled section and the corners and edge normals of the polygons of a
// thick-walled one. All coordinates are relative to the section's centroid
// (".EY_", ".EZ_" of its values; 0 when missing).
//
// Module state (section_outline_queries.cpp): two caches, one per loader, each
// holding the last section it loaded; a request for another section than the
// loaded one answers 0 and leaves the outputs unchanged.
// Reset_Section_Outline_Queries empties both (tests).
//
// Vectors handed out are three doubles (0, y, z).
#pragma once

struct ImportedSection;

// Loads the nodes and lines of a thin-walled section (counts above 100 are
// refused); the line count, 0 on failure. The loaded section is answered from
// memory.
int Load_Line_Geometry(const ImportedSection* section);
// 4 for a line of the loaded section, else 0.
int Get_Line_Corner_Count(const ImportedSection* section, int line);
// Type 0 and 4: (dz, -dy) / L; 1: (dy, dz) / L; 2: (-dz, dy) / L; 3: (-dy, -dz)
// / L, with d the second node less the first. 1 on success, 0 for a zero-length
// line or indices out of range.
int Get_Line_Direction(const ImportedSection* section, int line, int type, double* vector);
// Corner 0 (and 4) at the first node, 1 and 2 at the second, 3 at the first
// again, each half the thickness off the line, with its outward diagonal;
// `flag` becomes 1 on success.
int Get_Line_Corner(const ImportedSection* section, int line, int type, int* flag, double* point,
                    double* vector);

// Loads the polygons of a thick-walled section ("POLYS"; at most 100 polygons
// of at most 100 points each as read), arc edges turned into chains of points;
// the number of polygons, 0 on failure.
int Load_Polygon_Geometry(const ImportedSection* section);
int Get_Polygon_Point_Count(const ImportedSection* section, int polygon);
// The unit normal (dz, -dy) / L of the edge from point k to the next (the last
// closes to the first); 0 for a zero-length edge or indices out of range.
int Get_Polygon_Edge_Normal(const ImportedSection* section, int polygon, int k, double* vector);
// Corner k (k equal to the point count is the first point again) and its
// bisector: `flag` is -1 or 1 by the turn at the corner, 0 for an almost
// straight corner (no vector then).
int Get_Polygon_Corner(const ImportedSection* section, int polygon, int k, int* flag, double* point,
                       double* vector);

void Reset_Section_Outline_Queries();
