// Value sources of the result tables: what the table properties install when the owner
// gives none (the standard grid and min/max getters, and the grid row callback handed to
// the grid writers), and the getters of the wall's line tables.
//
// Area elements in three dimensions are tabulated in the plane of their area: their grid
// rectangle, the grid point's place in them and their raster positions are taken from the
// (u, v) of their corners (areaCorners), and a 3-D area vertex enters the raster at its
// (areaU, areaV). Two-dimensional elements use their corners' x and y.
//
// Owns no module state.
#pragma once

#include <cstdint>

#include "geometry/search_grid.h"

class Geometric;
class Point;

// A new PointOnArea at the grid point's local coordinates for a 2-D triangle or
// quadrilateral, or a 3-D area triangle or quadrilateral, that holds the point; else null.
Thing* Standard_Grid_Getter(Geometric* object, const Vec2D& position, std::int32_t userValue);
// Enters the node values of area vertices and the area values of triangles and
// quadrilaterals (2-D and 3-D) into the raster; other objects are passed over. 1 when a
// value request answered status 2.
int Standard_Grid_Range_Getter(Geometric* object, BoxGrid2D* grid, const GridCellRange& range,
                               std::int32_t userValue);
// The grid rectangle of an area element (see above); an empty box for other objects.
void Grid_Row_Box(Box2D* box, const Geometric* object);

// The wall's line tables: any Point as itself; no grid point values; line vertices entered
// into the raster by their node values.
Point* Wall_Point_Getter(Geometric* object);
Thing* Wall_Line_Edge_Getter(Geometric* object, const Vec2D& position, std::int32_t userValue);
int Wall_Line_Vertex_Getter(Geometric* object, BoxGrid2D* grid, const GridCellRange& range,
                            std::int32_t userValue);
