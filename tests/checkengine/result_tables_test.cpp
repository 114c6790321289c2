// Result-store blocks from table descriptions: point values without keys, case numbers and
// sources from the row getters, the copy of every case and its failure, and the copy of
// one row into one case with its range checks.
#include <gtest/gtest.h>

#include <vector>

#include "checkengine/result_tables.h"
#include "support/reset_all.h"

namespace {

// Case r, point p, component c holds 100 r + 10 p + c.
double value_of(int r, int p, int c) { return 100 * r + 10 * p + c; }

// 3 rows of 4 points with 2 components; row r stands for source number 20 + r and the
// object &objects[r]. Points: key 7 and the values p + 0.25, p + 0.5, p + 0.75; the getter
// refuses point 2.
struct Tables {
  Tables() {
    for (int r = 0; r < 3; ++r)
      for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 2; ++c) values.push_back(value_of(r, p, c));
    table.rows = 3;
    table.points = 4;
    table.components = 2;
    table.get_number = [](int r) { return 20 + r; };
    table.get_object = [this](int r) -> void* { return &objects[r]; };
    table.get_values = [this](int r, int p) -> const double* {
      return r == failing_row && p == failing_point ? nullptr : &values[(r * 4 + p) * 2];
    };
    points.point_count = 4;
    points.values_per_point = 3;
    points.get_point = [](int p, XtrPointRecord* record) {
      if (p == 2) return 0;
      record->key = 7;
      for (int j = 0; j < 3; ++j) record->values[j] = p + 0.25 * (j + 1);
      return 1;
    };
  }
  std::vector<double> values;
  int objects[3] = {};
  int failing_row = -1, failing_point = -1;
  ResultTableDesc table;
  XtrPointDesc points;
};

class ResultTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  Tables t_;
};

TEST_F(ResultTablesTest, CopyTakesPointValuesCaseSourcesAndEveryCase) {
  ResultBlock* block = Copy_Result_Table(1, 2, &t_.points, &t_.table);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->kind, 1);
  EXPECT_EQ(block->sub_kind, 2);
  EXPECT_EQ(block->point_count, 4);
  EXPECT_EQ(block->case_count, 3);
  EXPECT_EQ(block->ints_per_point_case, 0);
  EXPECT_EQ(block->doubles_per_point, 3);
  EXPECT_EQ(block->doubles_per_point_case, 2);
  // The values, not the key; the refused point 2 keeps zeros.
  const std::vector<double> point_values(block->point_values, block->point_values + 12);
  EXPECT_EQ(point_values, (std::vector<double>{0.25, 0.5, 0.75, 1.25, 1.5, 1.75, 0, 0, 0, 3.25,
                                               3.5, 3.75}));
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(block->case_numbers[r], 20 + r);
    EXPECT_EQ(block->case_sources[r], &t_.objects[r]);
    ResultArray view;
    ASSERT_EQ(Get_ResultBlock_Fall(block, r, &view), 1);
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 2; ++c) EXPECT_EQ(view.data[p * view.stride + c], value_of(r, p, c));
  }
}

TEST_F(ResultTablesTest, DescriptionOnlyLeavesTheCaseValuesAndUnsetGettersKeepDefaults) {
  t_.table.get_number = nullptr;
  t_.table.get_object = nullptr;
  t_.points.point_count = 2;  // points 2 and 3 are not asked
  ResultBlock* block = Create_ResultBlock_From_Desc(2, 60, &t_.points, &t_.table);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->case_numbers[2], 3);
  EXPECT_EQ(block->case_sources[2], nullptr);
  EXPECT_EQ(block->point_values[3 * 3], 0.0);
  for (int i = 0; i < block->case_count * block->case_stride; ++i)
    ASSERT_EQ(block->case_values[i], 0.0) << i;
}

// A table with a row getter is copied a whole case at a time: the getter gets each case's
// start and the block's point stride, the point getter is not asked, and a refused row
// leaves no block.
TEST_F(ResultTablesTest, RowGetterFillsWholeCases) {
  t_.table.get_values = nullptr;
  int refused = -1;
  t_.table.get_row = [&](int r, double* out, int stride) {
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 2; ++c) out[p * stride + c] = value_of(r, p, c) + 0.5;
    return r != refused;
  };
  ResultBlock* block = Copy_Result_Table(1, 2, &t_.points, &t_.table);
  ASSERT_NE(block, nullptr);
  for (int r = 0; r < 3; ++r)
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 2; ++c)
        EXPECT_EQ(block->case_values[r * block->case_stride + p * block->point_stride + c],
                  value_of(r, p, c) + 0.5);
  refused = 1;
  EXPECT_EQ(Copy_Result_Table(1, 2, &t_.points, &t_.table), nullptr);
  EXPECT_EQ(Count_ResultBlocks(), 1);
}

TEST_F(ResultTablesTest, FailedCopyLeavesNoBlock) {
  ASSERT_NE(Copy_Result_Table(1, 2, &t_.points, &t_.table), nullptr);
  t_.failing_row = 2;
  t_.failing_point = 1;
  EXPECT_EQ(Copy_Result_Table(1, 60, &t_.points, &t_.table), nullptr);
  EXPECT_EQ(Count_ResultBlocks(), 1);
  EXPECT_EQ(Find_ResultBlock(1, 60), nullptr);

  t_.points.values_per_point = kXtrMaxValues + 1;
  EXPECT_EQ(Copy_Result_Table(1, 60, &t_.points, &t_.table), nullptr);
  EXPECT_EQ(Copy_Result_Table(1, 60, nullptr, &t_.table), nullptr);
  EXPECT_EQ(Copy_Result_Table(1, 60, &t_.points, nullptr), nullptr);
  EXPECT_EQ(Count_ResultBlocks(), 1);
}

TEST_F(ResultTablesTest, SetCaseCopiesOneRowAfterCheckingBothRanges) {
  ResultBlock* block = Create_ResultBlock_From_Desc(1, 2, &t_.points, &t_.table);
  ASSERT_NE(block, nullptr);
  int source = 0;
  ASSERT_EQ(Set_ResultBlock_Case(block, 0, 77, &source, &t_.table, 2), 1);
  EXPECT_EQ(block->case_numbers[0], 77);
  EXPECT_EQ(block->case_sources[0], &source);
  EXPECT_EQ(block->case_values[3 * 2 + 1], value_of(2, 3, 1));

  // Every refusal leaves case 2 (number 22) and its zeros as they were.
  Tables wider;
  wider.table.components = 3;
  struct Case {
    const char* what;
    ResultBlock* block;
    int a;
    const ResultTableDesc* table;
    int b;
  };
  const Case cases[] = {
      {"null block", nullptr, 2, &t_.table, 0},
      {"null table", block, 2, nullptr, 0},
      {"case beyond the block", block, 3, &t_.table, 0},
      {"negative case", block, -1, &t_.table, 0},
      {"row beyond the table", block, 2, &t_.table, 3},
      {"negative row", block, 2, &t_.table, -1},
      {"other shape", block, 2, &wider.table, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Set_ResultBlock_Case(c.block, c.a, 5, &source, c.table, c.b), 0) << c.what;
    EXPECT_EQ(block->case_numbers[2], 22) << c.what;
    EXPECT_EQ(block->case_values[2 * block->case_stride], 0.0) << c.what;
  }
  t_.failing_row = 1;
  t_.failing_point = 0;
  EXPECT_EQ(Set_ResultBlock_Case(block, 2, 5, &source, &t_.table, 1), 0);
  EXPECT_EQ(block->case_numbers[2], 22);
}

}  // namespace
