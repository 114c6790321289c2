// Result-store blocks from the wall program's table descriptions (see result_tables.h).
#include "checkengine/result_tables.h"

#include <algorithm>
#include <cstddef>

namespace {

double* case_point(ResultBlock* block, int fall, int point) {
  return block->case_values + std::size_t(fall) * std::size_t(block->case_stride) +
         std::size_t(point) * std::size_t(block->point_stride);
}

// Row `row` of the table into case `fall`; false at the first point the getter refuses.
bool copy_row(ResultBlock* block, int fall, const ResultTableDesc* table, int row) {
  if (table->get_row && block->point_count > 0)
    return table->get_row(row, case_point(block, fall, 0), block->point_stride);
  if (!table->get_values) return false;
  const int n = block->doubles_per_point_case;
  for (int p = 0; p < block->point_count; ++p) {
    const double* values = table->get_values(row, p);
    if (!values) return false;
    std::copy_n(values, n, case_point(block, fall, p));
  }
  return true;
}

// The block of the description with its point values and case numbers and sources; its
// case values zeroed only when asked, since a copy of the table writes every one of them.
ResultBlock* block_of(int kind, int sub_kind, const XtrPointDesc* points,
                      const ResultTableDesc* table, bool clear_cases) {
  if (!points || !table || points->values_per_point > kXtrMaxValues) return nullptr;
  const auto create = clear_cases ? Create_ResultBlock : Create_ResultBlock_Unset_Cases;
  ResultBlock* block = create(kind, sub_kind, table->points, 0, points->values_per_point,
                              table->components, table->rows);
  if (!block) return nullptr;
  const int n = block->doubles_per_point;
  const int asked = std::min(block->point_count, points->point_count);
  for (int p = 0; p < asked && n > 0 && points->get_point; ++p) {
    XtrPointRecord record;
    if (points->get_point(p, &record))
      std::copy_n(record.values, n, block->point_values + std::size_t(p) * std::size_t(n));
  }
  for (int i = 0; i < block->case_count; ++i) {
    if (table->get_number) block->case_numbers[i] = table->get_number(i);
    if (table->get_object) block->case_sources[i] = table->get_object(i);
  }
  return block;
}

}  // namespace

ResultBlock* Create_ResultBlock_From_Desc(int kind, int sub_kind, const XtrPointDesc* points,
                                          const ResultTableDesc* table) {
  return block_of(kind, sub_kind, points, table, true);
}

ResultBlock* Copy_Result_Table(int kind, int sub_kind, const XtrPointDesc* points,
                               const ResultTableDesc* table) {
  // Every case is written whole below or the block goes again: the large tables of many
  // cases are not cleared first, which would touch their fresh pages twice.
  ResultBlock* block = block_of(kind, sub_kind, points, table, false);
  if (!block) return nullptr;
  for (int i = 0; i < block->case_count; ++i)
    if (!copy_row(block, i, table, i)) {
      Free_ResultBlock(block);
      return nullptr;
    }
  return block;
}

int Set_ResultBlock_Case(ResultBlock* block, int a, int number, void* source,
                         const ResultTableDesc* table, int b) {
  if (!block || !table) return 0;
  // Both ranges and the shape are checked before anything is copied: a case of another
  // block's shape would be written past its slot.
  if (a < 0 || a >= block->case_count || b < 0 || b >= table->rows) return 0;
  if (table->points != block->point_count ||
      table->components != block->doubles_per_point_case)
    return 0;
  if (!copy_row(block, a, table, b)) return 0;
  block->case_numbers[a] = number;
  block->case_sources[a] = source;
  if (!source) Set_ResultBlock_Bound_Mark(nullptr);
  return 1;
}
