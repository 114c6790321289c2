// Result tables: the common frame of every table (title lines, head, foot lines with the
// extremes, end), the row writer, and the node table (kind 0) and parts table (kind 3) of a
// view part. Line tables (line_tables.h) use the same frame and row writer.
//
// Frame: the object line (locator 0, default title block 1 line 0), the result-set line
// (locator 1, default block 2 line 0) and the limit line (locator 2, default block 2 line
// 1) are filled or cleared, the foot lines (foot block 1, lines 0 and 1) set to zeros, the
// head written, the rows written between the print-progress hooks, the foot lines filled
// with the extremes and the end written. Formats are shared and keep their last texts, so
// every table fills or clears each of these lines itself.
//
// Row writer: the row format is cut into pieces of one conversion each ("%%" is none; the
// text before the first conversion belongs to the first piece). The integers take the
// first pieces, then each further piece takes the next value. A value of status bit 0x1
// is formatted (with 0x1000000 the conversion is enclosed in 0xCE "(" 0xCE "u" ... 0xCE
// ")"); any other value is replaced by a placeholder of the conversion's width. Pieces
// without a value get the placeholder of status 0; values without a piece are dropped.
// Every piece goes through the checked formatter.
//
// Module state (result_tables.cpp): the shared value, status and tolerance buffers (60
// entries at first, grown for wider tables, never shrunk). The writers are not re-entrant.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "geometry/boxes.h"
#include "geometry/geometric.h"

class TableFormat;
class FEViewPart;
class FEViewLineCut;
class Point;
struct ColumnExtremes;

// Status bits of a value beyond the value protocol's own.
inline constexpr std::int32_t kValueHighlighted = 0x1000000;
inline constexpr std::int32_t kValueBlank = 0x2000000;

// Maps a visited object to the point whose values a row lists; null skips the object.
using NodeGetter = Point* (*)(Geometric* object);
// Whether a parts table lists the object.
using ElementFilter = bool (*)(Geometric* object);

// Parts-table option: no number column.
inline constexpr std::int32_t kPartsNoNumber = 0x100;
// Parts-table option: the first value column is the object's position (a depth along the
// wall); the min and max lines give there the position of the extremes, of all the other
// columns where they lie at one position and blank where they lie apart, as the line
// tables do. Unpaired tables only.
inline constexpr std::int32_t kPartsPositionColumn = 0x200;

// One row into the file: row format `rowFormat` of the format with the integers first and
// then the values with their statuses; ends with a line feed. 0 for a missing file or
// format, a row format the format does not have, or a failed write.
int writeTableRow(std::FILE* file, const TableFormat* format, int rowFormat,
                  const std::int32_t* ints, int intCount, const double* values, int valueCount,
                  const std::int32_t* statuses);

void fillObjectLine(TableFormat* format, const Geometric* object);
void fillResultSetLine(TableFormat* format);
// The limit line: formatted with both limits when one of them is positive, else cleared.
void fillLimitLine(TableFormat* format, float limitPercent, float limitAbsolute);
// The same line of a grid table: always formatted with the spacings and origins.
void fillGridLine(TableFormat* format, float spacingX, float spacingY, float originX,
                  float originY);
// The description of a line cut into title line (block, line), written with the row
// formats of "XY_CUT_DESC"; nothing with the format's flag 0x2000.
void fillCutDescription(TableFormat* format, int block, int line, const FEViewLineCut* cut);
// Foot block 1: line 0 the first `count` minima, line 1 the maxima (0 to 24 values); for
// any other count, or when the line's format does not take them, both lines are blanked.
// With `given`, a slot whose flag is false (no row had a value there) shows the same
// "------" as the rows do instead of a minimum and maximum of 0, as long as at least one
// slot has a value (an empty table keeps its zeros).
void fillExtremeLines(TableFormat* format, int count, const float* minima, const float* maxima,
                      const bool* given = nullptr);
// The same with a status for each slot of each line (statuses[0] the minima's, statuses[1]
// the maxima's): kValueOk prints the value, kValueNoData "------", kValueBlank blanks.
void fillExtremeLines(TableFormat* format, int count, const float* minima, const float* maxima,
                      const std::int32_t* const statuses[2]);
// The same from the first `count` slots of a table's gathered extremes, with their flags.
void fillExtremeLines(TableFormat* format, int count, const ColumnExtremes& extremes);

// Node table: one row (row format 0: the point's number, x, y, the values) per node of the
// part whose mapped position lies in `range` and that holds a significant value. 1 when
// written, 0 for a missing file, format, id list, part or getter.
int writeNodeTable(std::FILE* file, TableFormat* format, ValueKeyList ids, FEViewPart* part,
                   const Box2D& range, NodeGetter nodeGetter, float limitPercent,
                   float limitAbsolute);
// The same with count / 2 columns: column j covers ids j and j + count / 2.
int writeNodeTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                         FEViewPart* part, const Box2D& range, NodeGetter nodeGetter,
                         float limitPercent, float limitAbsolute);

// Parts table: one row (row format 0: the number unless `options` has 0x100, the values)
// per object of the part (the part included) that the filter accepts and that holds a
// valid value; with kPartsPositionColumn the foot lines' first slot as described there.
// 1 when written, 0 for a missing file, format, id list or part.
int writePartsTable(std::FILE* file, TableFormat* format, ValueKeyList ids, FEViewPart* part,
                    ElementFilter filter, std::int32_t options);
int writePartsTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                          FEViewPart* part, ElementFilter filter, std::int32_t options);

// --- shared with the line tables ---

// The shared buffers with room for at least n entries each.
struct TableBuffers {
  double* values;
  std::int32_t* statuses;
  float* tolerances;
};
TableBuffers Table_Buffers(int n);

// The value columns of a table: with paired ids count / 2 of them (ids j and j + count / 2
// share column j), else one per id.
struct TableColumns {
  int count;
  bool paired;

  TableColumns(ValueKeyList ids, bool paired_)
      : count(paired_ ? std::max(1, ids.count / 2) : ids.count), paired(paired_) {}
  int of(int id) const { return paired ? id % count : id; }
};

// After a written row: the environment's busy callback when one is installed.
void Table_Row_Written();
