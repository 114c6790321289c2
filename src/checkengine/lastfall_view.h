// Case views: a window onto the loaded block of a load-case result file
// (lastfall_results.h) that a getter moves over the points of every load case.
//
// A view copies the block's geometry when it is made: case count, points per case (the
// block's K), values per point (the block's stride S, the distance of two points in
// memory) and values per case (K * S), and the load-case numbers and kinds. A selection
// moves the data pointer to its first point; the next selection, Reset_Lastfall_View and
// Free_Lastfall_View first move it back, so selections never add up.
//
// The view points into the record's buffer: it is valid until the block is freed or read
// again. Module state: none.
#pragma once

#include <vector>

#include "checkengine/lastfall_results.h"

struct LastfallCaseView {
  const double* base = nullptr;  // the block's data
  const double* data = nullptr;  // base advanced to the selected first point
  std::vector<int> numbers;
  std::vector<int> kinds;
  // Selection.
  int first_index = 0;
  int first_point = 0;
  int point_count = 0;
  int values = 0;   // values per point of a selected row
  int stride = 0;   // doubles from one load case to the next
  // The loaded block.
  int cases = 0;
  int points = 0;
  int values_per_point = 0;
  long long values_per_case = 0;
  long long size = 0;  // buffer size for a getter: max(b * c, cases, cases * values per case, 1)
};

// Empties the view and, with a record, makes it a view of its block; 1 on success, 0 when
// memory is short.
int Init_Lastfall_View(const LastfallResults* record, LastfallCaseView* view);
// Points p .. p + n - 1 of every case from index a on; refused (0, nothing selected) when
// a value is negative, p + n exceeds the points or a the case count. A view without data
// answers 1 and selects nothing.
int Select_Lastfall_View(int a, int p, int n, LastfallCaseView* view);
void Reset_Lastfall_View(LastfallCaseView* view);
void Free_Lastfall_View(LastfallCaseView* view);
