// The shear table of a thin-walled section calculated by the outline method: one record per
// shear entry of the result buffer with the resultants of its line's flows (a curved line's
// record holds its pieces in a sub-table), their totals about the shear centre, and the
// correction that makes the totals meet the unit shear forces exactly.
//
// The flows of the outline method carry their unit forces only up to the ratio of the
// centre-line to the outline moments; a caller that spreads a shear force over the records
// needs the totals to be the unit forces themselves, so the difference is spread over the
// records in proportion to their areas.
//
// Owns no state: a table belongs to its caller, one block of header and records made with
// Alloc_Block; Free_Shear_Table releases it with the sub-tables of its records.
#pragma once

#include <cstdint>

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_walker.h"

struct ShearTable {
  ShearSubTable list;  // the records behind the header, their count and capacity
  int32_t cells;       // of the whole section
  double y_M, z_M;     // the shear centre the totals are taken about
  ShearTotals totals;
  double area;  // Σ of the records' outline areas (of their pieces, where they have pieces)
};

// Fills *table with one record per shear entry of the last calculation, growing it (or
// making it) to hold at least max(entries, minimum) records; the old records' sub-tables are
// freed first. The totals are summed about the shear centre; when the forces differ from the
// unit values (∫q1 dy = 1, ∫q2 dz = 1, the cross terms 0) or the moments of the two unit
// flows from 0 by more than 0.00001, c·A is added to each record's four force resultants
// (c = the difference over the total area) and the totals are summed again. 1; 0 without the
// outline method or a result buffer (the table untouched), or when the walk stops.
int Build_Shear_Table(ShearTable** table, int minimum);
// The sub-tables of all records and the table itself; *table becomes null.
void Free_Shear_Table(ShearTable** table);
// The record's sub-table (pieces of a curved line), recursively; the reference becomes null.
void Free_Shear_Record(ShearTableRecord* record);
// The records in ascending order of their line numbers.
void Sort_Shear_Table(ShearTable* table);
// Zeroes the record and fills it for the line (Fill_Shear_Record). 1; 0 without a line or
// result, the record then zero.
int Make_Shear_Record(const DwqbLine* line, ShearTableRecord* record);
