// Grid tables of a view part: the values at the points of a regular grid (kind 1) and the
// value ranges per raster cell (kind 2), in the frame of result_tables.h.
//
// The grid lies over `range` with grid point (i, j) at (originX + i spacingX, originY + j
// spacingY); the cells are bounded by the same lines. Every object of the part (its
// sub-groups walked, not listed) is offered to the grid with its rectangle from the row
// callback; where the callback gives an empty box the object's own box is taken, so that
// vertices reach the min/max getters. The environment's busy callback follows each object.
//
// Kind 1 rows (row format 0): the grid indices counted from 1 (first index running fastest),
// the mapped position of the getter's point, the values; a point whose statuses lack 1 and
// 8 is passed over, one without a valid value too, status 2 stops the table. Foot lines:
// the corners of `range`, then per column the part's value ranges.
// Kind 2 rows (row format 0, no placeholders): the cell indices counted from 1, the lower
// corner, the minima of all ids, the upper corner, the maxima of all ids. Foot lines: the
// corners of `range`, then per column the extremes over all cells.
//
// The records the grid getter makes belong to the grid and are deleted with it. The limit
// line carries spacingX, spacingY, originX and originY. No module state of its own (the
// shared buffers of result_tables.h).
#pragma once

#include <cstdio>

#include "geometry/boxes.h"
#include "geometry/search_grid.h"

class TableFormat;
class FEViewPart;

// A new record for the grid point (the grid owns it), or null.
using GridGetter = PointGrid2D::MakePoint;
// Enters an object's values into the raster's cells.
using GridRangeGetter = BoxGrid2D::FillCells;

struct GridLayout {
  Box2D range;
  float spacingX, spacingY, originX, originY;
};

// 1 when written, 0 for a missing file, format, id list, part or getter.
int writeGridTable(std::FILE* file, TableFormat* format, ValueKeyList ids, FEViewPart* part,
                   const GridLayout& grid, GridGetter getter, GridBoxOf rowBox);
int writeGridTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                         FEViewPart* part, const GridLayout& grid, GridGetter getter,
                         GridBoxOf rowBox);
int writeMinMaxGridTable(std::FILE* file, TableFormat* format, ValueKeyList ids,
                         FEViewPart* part, const GridLayout& grid, GridRangeGetter getter,
                         GridBoxOf rowBox);
int writeMinMaxGridTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                               FEViewPart* part, const GridLayout& grid,
                               GridRangeGetter getter, GridBoxOf rowBox);
