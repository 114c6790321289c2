// The outputs of one result row of the wall along the beam view: which XY plots and line
// tables a result type writes (each behind its key of the print selection), and the value
// source that answers the beam view's queries from the current result record.
//
// A result record describes one row (case) of a result block: row 0 the wall's points, row 1
// the support nodes, each with its per-point flag words, coordinates and values; row 0 also
// carries the chosen-component list (one entry per component: -1 always shown, 0 never,
// otherwise the flag bits a point must share).
//
// Module state (wall_state.result_record, wall_state.h): the current result record, set while
// Write_Result_Outputs runs (the view's value queries read it); none otherwise.
#pragma once

#include <cstdint>
#include <cstdio>

#include "resultout/print_hooks.h"

class Geometric;
struct ViewSelectionListRow;

struct WallResultHalf {
  int kind;                  // 1 wall points, 2 support nodes; 0 empty
  const int* ints;           // per point `ints_per_point` words, the first its flag word
  int ints_per_point;
  const double* coords;      // per point `coord_stride` values, the first its position
  int coord_stride;
  const double* values;      // per point `value_stride` values, component k at k
  int value_stride;
  const int* row_ints;       // the row's words, the first its flag word
  int components;
  int points;
  const int* component_list;  // `components` entries; none: every component shown
};

struct WallResultRecord {
  int code;  // check type * 100 + result type
  int row_id;
  int row_index;
  const void* row_record;
  int block_serial;  // the block of the rows (Get_Piece_Extremes); 0: none
  char title[201];
  WallResultHalf rows[2];
};

// Where and what the outputs of a diagram go to: the file and the stage and check selection.
struct WallOutputContext {
  std::FILE* file;
  int stage;
  std::int32_t check_type;
};

// The outputs of the record's result type in their order; 0 for a type without a list or a
// missing file, else 1 when the file shows no error.
int Write_Result_Outputs(const WallOutputContext* context, const WallResultRecord* record);
// The plot of an XY-plot row with the curves whose key is selected: curve i has keys[i]
// (a curve beyond the list has no key and stays). Nothing is written without a curve left.
// The plot's curve list is the same afterwards. 1 when written.
int Write_XY_Output(std::FILE* file, const ViewSelectionListRow* row, const int* keys,
                    int key_count, Geometric* collection);
// The beam view's value source for the current record: kind 0 (wall point) asks component
// 2000 + k, kind 1 (support) 1000 + k, either 100 for the position; status 1 with the value,
// status 8 and 0 for anything else or a component not chosen at the point.
double Get_Result_Value(int kind, int index, int* status, int key);

// The wall's print hooks of the result tables: no progress display, a box when the print
// file could not be written, and the course of the record's values between its result points
// (Wall_Piece_Extremes). The composition root registers them.
ResultPrintHooks Wall_Result_Print_Hooks();

void Reset_Result_Outputs();
