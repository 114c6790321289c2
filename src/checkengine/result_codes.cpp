// Result codes and result blocks of check values (see result_codes.h).
#include "checkengine/result_codes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr uint32_t kCodeFlag = 0x80000000u;
constexpr int kGroupShift = 18;
constexpr uint32_t kCollectiveMask = 0x3FFFFu;  // bits 0 to 17
constexpr uint32_t kGroupMask = 0x1FFFu;        // 13 bits above them

// The plane a selector reads: 0 and 1 the minimum and maximum of set 1, 2 and 3 of set 2.
int plane_of(int selector) {
  if (selector >= 2 && selector <= 5) return selector - 2;
  if (selector >= 9 && selector <= 12) return selector - 9;
  return -1;
}

// Whether the column's element lies in a plane of c x c values, c = stride - 1.
bool inside(const PVWSpalte& column, int stride) {
  const int c = stride - 1;
  if (column.selector <= 5) return column.index < c;
  return (column.index >> 16) < c && (column.index & 0xFFFF) < c;
}

// The request's block over its points cut to the rows of set 1; each point's columns
// filled by fill(out, r).
template <typename Fill>
ResultBlock* make_block(const CheckValueRequest& q, Fill fill) {
  const int p = std::max(0, std::min(q.points, q.set1->rows));
  // The fill writes every column that has a source; the others are zeros, written here, so
  // the block's case values need no clearing first.
  ResultBlock* block =
      Create_ResultBlock_Unset_Cases(q.kind, q.sub_kind, p, q.ints_per_point, q.doubles_per_point,
                                     q.column_count, 1);
  if (!block) return nullptr;
  const std::size_t n = std::size_t(block->point_count);
  if (q.ints)
    std::copy_n(q.ints, n * std::size_t(block->ints_per_point_case), block->point_case_flags);
  if (q.doubles)
    std::copy_n(q.doubles, n * std::size_t(block->doubles_per_point), block->point_values);
  std::vector<int> zeros;
  for (int j = 0; j < block->point_stride; ++j)
    if (!q.columns || j >= q.column_count || q.columns[j].index < 0) zeros.push_back(j);
  for (int r = 0; r < block->point_count; ++r) {
    double* out = block->case_values + std::size_t(r) * std::size_t(block->point_stride);
    for (int j : zeros) out[j] = 0.0;
    fill(out, r);
  }
  block->case_checks[0] = q.case_value;
  block->case_numbers[0] = q.case_code;
  block->case_sources[0] = q.case_object;
  Merge_ResultBlock_Flags(block);
  return block;
}

}  // namespace

int32_t Make_Result_Code(int32_t group, int32_t collective) {
  return int32_t((uint32_t(collective) & kCollectiveMask) |
                 ((uint32_t(group) & kGroupMask) << kGroupShift) | kCodeFlag);
}

int Split_Result_Code(int32_t code, int32_t* group, int32_t* collective) {
  const bool packed = code < 0;
  const int32_t g = packed ? int32_t((uint32_t(code) >> kGroupShift) & kGroupMask) : 0;
  const int32_t k = packed ? int32_t(uint32_t(code) & kCollectiveMask) : code;
  if (group) *group = g;
  if (collective) *collective = k;
  return packed ? 1 : 0;
}

int Select_Werte(double* out, const PVWSpalte* columns, int count, const double* row1, int n1,
                 const double* row2, int n2) {
  if (!out || !columns) return 0;
  for (int j = 0; j < count; ++j) {
    const PVWSpalte& c = columns[j];
    if (c.index < 0) continue;
    const double* row = c.selector == 0 ? row1 : c.selector == 1 ? row2 : nullptr;
    const int n = c.selector == 0 ? n1 : n2;
    out[j] = row && c.index < n ? Clamp_Result_Value(row[c.index]) : 0.0;
  }
  return 1;
}

int Select_Extrema(double* out, const PVWSpalte* columns, int count, int stride1a,
                   const double* plane1a, int stride1b, const double* plane1b, int stride2a,
                   const double* plane2a, int stride2b, const double* plane2b) {
  if (!out || !columns) return 0;
  const PVWArrays planes = {{plane1a, plane1b, plane2a, plane2b},
                            {stride1a, stride1b, stride2a, stride2b}};
  for (int j = 0; j < count; ++j) {
    const PVWSpalte& c = columns[j];
    if (c.index < 0) continue;
    const int k = plane_of(c.selector);
    out[j] = k >= 0 && inside(c, planes.stride[k])
                 ? Clamp_Result_Value(Pick_PVW_Extrema_Value(planes, c))
                 : 0.0;
  }
  return 1;
}

ResultBlock* Create_ResultBlock_Werte(const CheckValueRequest* request) {
  if (!request || !request->set1) return nullptr;
  const CheckValueRequest& q = *request;
  const int n2 = q.set2 ? q.set2->components : 0;
  return make_block(q, [&](double* out, int r) {
    Select_Werte(out, q.columns, q.column_count, ResultArray_Row(q.set1, r), q.set1->components,
                 ResultArray_Row(q.set2, r), n2);
  });
}

ResultBlock* Create_ResultBlock_Extrema(const CheckValueRequest* request) {
  if (!request || !request->set1) return nullptr;
  const CheckValueRequest& q = *request;
  const int s1 = q.set1->components + 1;
  const int s2 = q.set2 ? q.set2->components + 1 : 0;
  return make_block(q, [&](double* out, int r) {
    Select_Extrema(out, q.columns, q.column_count, s1, ResultArray_Min_Row(q.set1, r), s1,
                   ResultArray_Max_Row(q.set1, r), s2, ResultArray_Min_Row(q.set2, r), s2,
                   ResultArray_Max_Row(q.set2, r));
  });
}
