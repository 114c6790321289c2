// Result tables from descriptions: the wall program describes its results per load case,
// extremisation or load collective through getters (ResultTableDesc) instead of handing
// over arrays; these routines turn such a description, together with the point description
// of the binary result files (XtrPointDesc), into a block of the result store.
//
// A block made here has no ints per point and case, the point description's values as its
// doubles per point, the table's components as doubles per point and case and the table's
// rows as cases. A point's own values come from the point getter (its key is not taken);
// the case numbers and sources from the row getters.
//
// Every routine answers null or 0 on failure and writes no message. A block that could not
// be filled is taken out of the store again, so a failure leaves the store as it was.
//
// Owns no module state.
#pragma once

#include <functional>

#include "checkengine/result_store.h"
#include "checkengine/xtr_file.h"

struct ResultTableDesc {
  int rows = 0;        // cases: load cases, extremisations or load collectives
  int points = 0;
  int components = 0;  // doubles per point and case
  // The number and the object of the case's source; unset: the store's numbers 1, 2, ...
  // and no source.
  std::function<int(int row)> get_number;
  std::function<void*(int row)> get_object;
  // `components` doubles of one point in one case; null: failure.
  std::function<const double*(int row, int point)> get_values;
  // Optional, for tables of many cases: the `components` doubles of every point of one case
  // written at out + point * point_stride, the values get_values gives; false: failure.
  // Taken instead of get_values when the whole case is copied.
  std::function<bool(int row, double* out, int point_stride)> get_row;
};

// The block with its point values and case numbers and sources; the case values stay 0.
// Null for a missing description, a point description with more than kXtrMaxValues values
// per point, or when the store cannot make the block. Points beyond the point
// description's count keep their values 0, as do those whose getter answers 0.
ResultBlock* Create_ResultBlock_From_Desc(int kind, int sub_kind, const XtrPointDesc* points,
                                          const ResultTableDesc* table);
// The same with every case's values; null (and no block) when a value getter answers null.
ResultBlock* Copy_Result_Table(int kind, int sub_kind, const XtrPointDesc* points,
                               const ResultTableDesc* table);
// Row b of the table into case a of the block, then the case's number and source. 0, with
// the block unchanged, for a null argument, a outside the block's cases, b outside the
// table's rows, or a table whose points or components differ from the block's; 0 too when
// a value getter answers null (the points copied before it stay).
int Set_ResultBlock_Case(ResultBlock* block, int a, int number, void* source,
                         const ResultTableDesc* table, int b);
