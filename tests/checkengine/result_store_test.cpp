// The result store: block layout, serials, views, walks with deletion and separate lists.
#include "checkengine/result_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/reset_all.h"

namespace {

class ResultStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

std::vector<int> serials(const ResultBlockList& list) {
  std::vector<int> s;
  for (const ResultBlock* b = list.head; b; b = b->next) {
    s.push_back(b->serial);
    // The back links mirror the forward ones.
    EXPECT_EQ(b->next ? b->next->previous : list.tail, b);
  }
  return s;
}

std::vector<int> store() {
  ResultBlockList list{};
  Save_ResultBlock_List(&list);
  std::vector<int> s = serials(list);
  Restore_ResultBlock_List(&list);
  return s;
}

bool aligned(const void* p, std::size_t a) { return reinterpret_cast<std::uintptr_t>(p) % a == 0; }

TEST_F(ResultStoreTest, BlockLayoutFitsTheBufferWithEveryArrayAligned) {
  // Odd counts, so that an array sized with another type's width or left unaligned shows
  // up under the address sanitizer.
  ResultBlock* b = Create_ResultBlock(1, 203, 3, 1, 1, 5, 3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->point_stride, 5);
  EXPECT_EQ(b->case_stride, 15);
  EXPECT_TRUE(aligned(b->case_values, alignof(double)));
  EXPECT_TRUE(aligned(b->case_sources, alignof(void*)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b->case_numbers[i], i + 1);
    EXPECT_EQ(b->case_checks[i], 0);
    EXPECT_EQ(b->case_sources[i], nullptr);
    b->case_sources[i] = b;  // the whole pointer width is writable
  }
  for (int i = 0; i < 45; ++i) EXPECT_EQ(b->case_values[i], 0.0);
  b->point_case_flags[0 * 3 + 1] = 0x1;  // case 0, point 1
  b->point_case_flags[0 * 3 + 2] = 0x4;
  b->point_case_flags[2 * 3 + 0] = 0x2;  // case 2, point 0
  ASSERT_EQ(Merge_ResultBlock_Flags(b), 1);
  EXPECT_EQ(b->merged_flags[0], 0x5);
  EXPECT_EQ(b->merged_flags[1], 0);
  EXPECT_EQ(b->merged_flags[2], 0x2);
  EXPECT_EQ(Merge_ResultBlock_Flags(nullptr), 0);
  EXPECT_EQ(Find_ResultBlock(1, 203), b);
  EXPECT_EQ(Find_ResultBlock(1, 3), nullptr);
}

TEST_F(ResultStoreTest, SerialsKeepGrowingAndNegativeCountsAreZero) {
  EXPECT_EQ(Count_ResultBlocks(), 0);
  ResultBlock* first = Create_ResultBlock(1, 1, 2, 0, 0, 4, 3);
  EXPECT_EQ(first->serial, 1);
  ResultBlock* empty = Create_ResultBlock(2, 1, -4, -1, -1, -1, -2);
  EXPECT_EQ(empty->buffer, nullptr);
  EXPECT_EQ(empty->point_count, 0);
  EXPECT_EQ(empty->case_count, 0);
  ResultArray view{};
  EXPECT_EQ(Get_ResultBlock_Fall(empty, 0, &view), 0);
  EXPECT_EQ(Count_ResultBlocks(), 2);
  EXPECT_EQ(Count_ResultBlock_Cases(), 3);
  Free_All_ResultBlocks();
  EXPECT_EQ(Count_ResultBlocks(), 0);
  EXPECT_EQ(Create_ResultBlock(1, 1, 1, 0, 0, 1, 1)->serial, 3);
}

TEST_F(ResultStoreTest, Views) {
  ResultBlock* b = Create_ResultBlock(1, 1, 4, 0, 0, 36, 2);
  ResultArray v{};
  ASSERT_EQ(Get_ResultBlock_Fall(b, 1, &v), 1);
  EXPECT_EQ(v.data, b->case_values + 4 * 36);
  EXPECT_EQ(v.rows, 4);
  EXPECT_EQ(v.components, 36);
  EXPECT_EQ(v.stride, 36);
  ASSERT_EQ(Get_ResultBlock_Fall_MinMax(b, 1, &v), 1);
  EXPECT_EQ(v.components, 18);
  EXPECT_EQ(v.minOffset, 0);
  EXPECT_EQ(v.maxOffset, 18);
  ASSERT_EQ(Get_ResultBlock_Point_MinMax(b, 1, 3, &v), 1);
  EXPECT_EQ(v.data, b->case_values + 4 * 36 + 3 * 36);
  EXPECT_EQ(v.rows, 1);
  EXPECT_EQ(v.maxOffset, 18);
  ASSERT_EQ(Get_ResultBlock_Point(b, 0, 2, &v), 1);
  EXPECT_EQ(v.components, 36);

  // Outside the block: 0 and a zeroed view; a null view is left alone.
  const struct {
    int fall, point;
  } outside[] = {{2, 0}, {-1, 0}, {0, 4}, {0, -1}};
  for (const auto& o : outside) {
    v = ResultArray{b->case_values, 9, 9, 9, 9, 9};
    EXPECT_EQ(Get_ResultBlock_Point(b, o.fall, o.point, &v), 0);
    EXPECT_EQ(v.data, nullptr);
    EXPECT_EQ(v.rows + v.components + v.stride + v.maxOffset, 0);
  }
  v = ResultArray{b->case_values, 9, 9, 9, 9, 9};
  EXPECT_EQ(Get_ResultBlock_Fall(b, 2, &v), 0);
  EXPECT_EQ(v.data, nullptr);
  EXPECT_EQ(Get_ResultBlock_Fall(nullptr, 0, &v), 0);
  EXPECT_EQ(Get_ResultBlock_Fall(b, 5, nullptr), 0);
}

TEST_F(ResultStoreTest, WalksFreeOnNegativeAnswers) {
  for (int i = 0; i < 4; ++i) Create_ResultBlock(1, i, 1, 0, 0, 1, 1);
  // Free the odd serials, keep going with their magnitude.
  EXPECT_EQ(Iterate_ResultBlock([](ResultBlock* b, void*) { return b->serial % 2 ? -3 : 2; },
                                nullptr),
            2);
  EXPECT_EQ(store(), (std::vector<int>{2, 4}));
  // 0 stops at the first block.
  int calls = 0;
  EXPECT_EQ(Iterate_ResultBlock(
                [](ResultBlock*, void* u) {
                  ++*static_cast<int*>(u);
                  return 0;
                },
                &calls),
            0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Iterate_ResultBlock([](ResultBlock*, void*) { return -1; }, nullptr), 1);
  EXPECT_EQ(Count_ResultBlocks(), 0);
  EXPECT_EQ(Iterate_ResultBlock([](ResultBlock*, void*) { return 0; }, nullptr), 1);
  EXPECT_EQ(Iterate_ResultBlock(nullptr, nullptr), 1);
}

TEST_F(ResultStoreTest, SeparateLists) {
  for (int i = 0; i < 3; ++i) Create_ResultBlock(1, i, 1, 0, 0, 1, 1);  // serials 1 2 3
  ResultBlockList list{};
  ASSERT_EQ(Save_ResultBlock_List(&list), 1);
  EXPECT_EQ(Count_ResultBlocks(), 0);
  for (int i = 0; i < 2; ++i) Create_ResultBlock(1, i, 1, 0, 0, 1, 1);  // serials 4 5
  ResultBlockList other{};
  Save_ResultBlock_List(&other);
  ResultBlock* stranger = Create_ResultBlock(1, 9, 1, 0, 0, 1, 1);  // 6, stays in the store

  EXPECT_EQ(Append_ResultBlock_List(&list, &other, stranger), 0);
  EXPECT_EQ(serials(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(serials(other), (std::vector<int>{4, 5}));
  ASSERT_EQ(Append_ResultBlock_List(&list, &other, list.head), 1);
  EXPECT_EQ(serials(list), (std::vector<int>{1, 4, 5, 2, 3}));
  EXPECT_EQ(other.head, nullptr);
  EXPECT_EQ(other.tail, nullptr);
  EXPECT_EQ(Append_ResultBlock_List(&list, &other, nullptr), 1);  // empty other

  // Into an empty list, then in front of the head.
  ResultBlockList front{};
  Create_ResultBlock(1, 7, 1, 0, 0, 1, 1);  // 7
  Free_ResultBlock(stranger);
  ResultBlockList seven{};
  Save_ResultBlock_List(&seven);
  ASSERT_EQ(Insert_ResultBlock_List(&front, &seven, nullptr), 1);
  EXPECT_EQ(serials(front), (std::vector<int>{7}));
  ASSERT_EQ(Insert_ResultBlock_List(&list, &front, nullptr), 1);
  EXPECT_EQ(serials(list), (std::vector<int>{7, 1, 4, 5, 2, 3}));

  // Out of the list: positive answers move, negative ones free, 0 stays.
  ResultBlockList taken = Extract_ResultBlocks(
      &list, [](ResultBlock* b, void*) { return b->serial == 7 ? -1 : b->serial % 2 ? 0 : 1; },
      nullptr);
  EXPECT_EQ(serials(taken), (std::vector<int>{4, 2}));
  EXPECT_EQ(serials(list), (std::vector<int>{1, 5, 3}));

  EXPECT_EQ(Free_ResultBlock_In(&list, taken.head), 0);
  EXPECT_EQ(Free_ResultBlock_In(&list, list.tail), 1);
  EXPECT_EQ(Iterate_ResultBlock_List(&list, [](ResultBlock* b, void*) { return b->serial == 1 ? -1 : 1; },
                                     nullptr),
            1);
  EXPECT_EQ(serials(list), (std::vector<int>{5}));
  EXPECT_EQ(Free_ResultBlock_List(&taken), 1);
  EXPECT_EQ(taken.head, nullptr);
  EXPECT_EQ(Free_ResultBlock_List(nullptr), 0);

  // Back into the store; whatever the store held is freed.
  Create_ResultBlock(1, 8, 1, 0, 0, 1, 1);
  ASSERT_EQ(Restore_ResultBlock_List(&list), 1);
  EXPECT_EQ(store(), (std::vector<int>{5}));
}

}  // namespace
