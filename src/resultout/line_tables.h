// Line tables: the values along the line pieces of a view part (the beam of the wall, the
// segments of a line cut), one row per end of a piece with its station (the position along
// the line) and the values. The frame and the row writer are those of result_tables.h.
//
// Walk: a line piece met directly in the part writes its start and end row at once; a
// group's line pieces are collected first (LineTableRow), ranged over the group, selected
// (with LineTableParams) and then written in collection order. Selection, per section (the
// rows up to and including a node row, or the last row): node rows (options 0x1), rows
// that carry a column extreme (0x2), and intermediate rows (0x4): all (mode 0), the rows
// where a column turns (a local extreme) and those the straight-line reduction cannot do
// without (mode 1), none (mode 2). A row is a node row when its point answers a label code
// of at least 1 (the beam view labels the ends, supports and springs). Written rows are left
// out when no value reaches its column tolerance and when they repeat the last written row
// (station within 0.001, values within the fine tolerance) unless the owner changes there.
//
// The min and max lines give each column's extremes over the rows, with their station. Where
// the print hooks know a value's course between the two points of a line piece
// (Line_Piece_Extremes), the pieces at a column's extreme are asked, and the line gives the
// extreme between the points with its station: a table's rows are its result points, the
// largest moment lies where the shear vanishes.
//
// A table has at most kLineTableColumns value ids: further ids are not written.
//
// Module state (line_tables.cpp): the row collection (grows by 50 rows, never shrinks) and
// the reduction's stack, shared by all line tables; the writer is not re-entrant.
#pragma once

#include <cstdint>
#include <cstdio>

#include "resultout/result_tables.h"

class LineSegment;

inline constexpr int kLineTableColumns = 30;

// Bits of LineTableParams::options.
inline constexpr std::int32_t kLineNodeRows = 0x1;
inline constexpr std::int32_t kLineExtremeRows = 0x2;
inline constexpr std::int32_t kLineIntermediateRows = 0x4;
inline constexpr std::int32_t kLineModeMask = 0xF00;
// Bits of LineTableParams::formatFlags (the table format's flags).
inline constexpr std::int32_t kLineNoStationRange = 0x1;
inline constexpr std::int32_t kLineByMagnitude = 0x2;
inline constexpr std::int32_t kLineHighlight = 0x4;
inline constexpr std::int32_t kLineNoOwnerHeading = 0x4000;

struct LineTableParams {
  std::int32_t options;
  std::int32_t formatFlags;
  const Box2D* region;  // null: none
  float limitPercent;
  float limitAbsolute;
  float spacingY;  // absolute deviation of the reduction
  float originY;   // deviation of the reduction in percent of the column's range
  float spacingX;
  float originX;
};

// Row flags.
inline constexpr std::uint32_t kRowNode = 0x1000000;
inline constexpr std::uint32_t kRowExtreme = 0x2000000;
inline constexpr std::uint32_t kRowReduced = 0x4000000;

struct LineTableRow {
  float station;
  float y, z;
  float values[kLineTableColumns];
  std::int32_t node;  // below 1: none
  std::int32_t statuses[kLineTableColumns];
  Geometric* owner;
  std::uint32_t flags;
  const LineSegment* piece;  // the line piece whose end the row is
};

// The walk hook's answer for a group.
inline constexpr int kLineWalkGo = 0;
inline constexpr int kLineWalkSkip = 1;
inline constexpr int kLineWalkStop = 2;
using LineWalkHook = int (*)(Geometric* group, void* writerArg, void* callbackData);

// Writes the table; 0 when the file, format, id list, part or getter is missing, else 1.
int writeLineValueTable(std::FILE* file, TableFormat* format, ValueKeyList ids,
                        FEViewPart* part, NodeGetter nodeGetter, const LineTableParams* params,
                        LineWalkHook hook, void* writerArg, void* callbackData);
// The same with count / 2 columns: column j covers ids j and j + count / 2.
int writeLineValueTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                              FEViewPart* part, NodeGetter nodeGetter,
                              const LineTableParams* params, LineWalkHook hook,
                              void* writerArg, void* callbackData);

// The heading row of the owner's rows; nothing for an owner without positive number or
// type-name text, or with the format's flag 0x4000. 0 when the write failed.
int writeOwnerHeading(std::FILE* file, const TableFormat* format, const Geometric* owner);
