// The check information of a run: reading point files (keys, assignments, nodes, damaged
// files), building it from a description, windows, accessors, ranks and look-ups.
#include "checkengine/nachweis_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "file_words.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

// A plain file of points with one value each (x = their index) and the given keys.
std::string point_file(int capacity, const std::vector<int>& keys, int nodes = 0) {
  std::string s = i32({capacity, static_cast<int32_t>(keys.size()), 0, nodes});
  for (std::size_t i = 0; i < keys.size(); ++i) s += i32({keys[i]}) + f32({float(i)});
  return s;
}

class NachweisInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }

  static int read(const std::string& bytes) {
    TestFile file = File_With(bytes);
    return Read_Nachweis_Info(file.get());
  }
  static const NachweisSet& points() { return Get_Nachweis_Info().points; }
  static const NachweisSet& nodes() { return Get_Nachweis_Info().nodes; }
};

TEST_F(NachweisInfoTest, KeysAreRegisteredPerRunAndSortedWithTheirOrdinals) {
  struct Case {
    const char* what;
    int capacity;
    std::vector<int> keys;
    std::vector<int> table, first, index;
  } cases[] = {
      {"one run adds one key", 1, {5, 5, -5}, {5}, {0}, {0, 0, 0}},
      {"a key again after another adds a second pair", 3, {7, 5, 7}, {5, 7, 7}, {1, 0, 2},
       {1, 0, 1}},
      {"a full table drops the later keys", 1, {5, 7, 5}, {5}, {0}, {0, -1, 0}},
      {"no table", 0, {3, 4}, {}, {}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(read(point_file(c.capacity, c.keys) + i32({0})), 1);
    EXPECT_EQ(points().keys, c.table);
    EXPECT_EQ(points().key_first, c.first);
    EXPECT_EQ(points().key_index, c.index);
  }
  // Raw keys are kept as read, the group delimiter's sign included; a point without a key
  // has none to give.
  ASSERT_EQ(read(point_file(1, {5, -7}) + i32({0})), 1);
  EXPECT_EQ(points().raw_key, (std::vector<int>{5, -7}));
  int key = 0;
  const float* values = nullptr;
  EXPECT_EQ(Get_Punkt_Key(1, &key, &values), 0);
  EXPECT_EQ(Get_Punkt_Key(0, &key, &values), 1);
  EXPECT_EQ(key, 5);
}

TEST_F(NachweisInfoTest, AssignmentCountsMayBeMissingAtTheEnd) {
  // The file ends after the point records: no assignments when there are no nodes.
  ASSERT_EQ(read(point_file(1, {0, 0})), 1);
  EXPECT_EQ(points().count, 2);
  EXPECT_EQ(points().detail_count, 0);
  // With nodes announced their records are missing: damaged.
  EXPECT_EQ(read(point_file(1, {0, 0}, 1)), 0);

  // Nodes after the point assignments; the node assignment count missing at the end.
  Set_Nachweis_Values_Per_Node(2);
  const std::string file = i32({1, 1, 2, 2}) + i32({0}) + f32({0.5f}) + i32({0}) +
                           i32({-3}) + f32({1, 2}) + i32({4}) + f32({3, 4});
  ASSERT_EQ(read(file), 1);
  ASSERT_EQ(nodes().count, 2);
  // Node keys are stored as read: -3 stays -3.
  EXPECT_EQ(nodes().keys, (std::vector<int>{-3, 4}));
  EXPECT_EQ(Get_Nachweisknoten(1)[1], 4.0f);
  int key = 0;
  const float* values = nullptr;
  ASSERT_EQ(Get_Knoten_Key(0, &key, &values), 1);
  EXPECT_EQ(key, -3);

  // Node assignments: a check detail and an extremisation detail; index 2 is skipped.
  ASSERT_EQ(read(file + i32({3, 1, 8, 0, 0x10000000 | 9, 2, 1})), 1);
  EXPECT_EQ(Get_Knoten_Detail(1), 8);
  EXPECT_EQ(Get_Knoten_ExtrDetail(0), 9);
  EXPECT_EQ(nodes().detail_count, 1);
  EXPECT_EQ(nodes().extr_count, 1);
  EXPECT_EQ(Find_Detail_Knoten(4), 1);
  EXPECT_EQ(Find_Detail_Knoten(-3), -1);
  EXPECT_EQ(Find_ExtrDetail_Knoten(-3), 0);
  EXPECT_EQ(Find_AnyDetail_Knoten(4), 1);
}

TEST_F(NachweisInfoTest, DamagedFilesAnswerZeroWithoutReadingPastTheirEnd) {
  const std::string good = point_file(2, {1, 2}) + i32({1, 0, 3});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"truncated header", i32({1, 2})},
      {"extended header without its key capacity", i32({0x10000001})},
      {"point count far beyond the file", i32({1, 0x7FFFFFFF, 0, 0})},
      {"node count far beyond the file", i32({1, 0, 0, 0x40000000})},
      {"negative point count", i32({1, -1, 0, 0})},
      {"negative node count", i32({1, 0, 0, -5})},
      {"negative key capacity", i32({-1, 0, 0, 0})},
      {"negative node key capacity", i32({1, 0, -1, 0})},
      {"point record cut short", good.substr(0, 16 + 6)},
      {"assignment count cut short", good.substr(0, 16 + 16 + 2)},
      {"assignments far beyond the file", point_file(1, {1}) + i32({0x20000000, 0, 1})},
      {"negative assignment count", point_file(1, {1}) + i32({-1})},
      {"assignment cut short", good.substr(0, good.size() - 2)},
      {"blob far beyond the file", i32({0x10000001, 1, 1, 0, 0}) + i32({1}) + f32({0}) +
                                       i32({0x7FFFFFF0}) + "xy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.bytes), 0);
    EXPECT_LE(points().count, 2);
    EXPECT_LE(points().values.capacity(), 2u);
    EXPECT_EQ(nodes().count, 0);
  }
  // What was read before the damage stays, consistent: the two points without assignments.
  ASSERT_EQ(read(good.substr(0, good.size() - 2)), 0);
  EXPECT_EQ(points().count, 2);
  EXPECT_EQ(points().key_index, (std::vector<int>{0, 1}));
  EXPECT_EQ(Get_Nachweispunkt(1)[0], 1.0f);
  EXPECT_EQ(read(good), 1);
  EXPECT_EQ(Get_Punkt_Detail(0), 3);
  EXPECT_EQ(Read_Nachweis_Info(nullptr), 0);
}

TEST_F(NachweisInfoTest, WindowsOnTenPoints) {
  ASSERT_EQ(read(point_file(1, std::vector<int>(10, 0))), 1);
  struct Case {
    int start, count;
    int window_start, window_count;
  } cases[] = {
      {-2, 5, 0, 3},   {8, 5, 8, 2},   {12, 1, 10, 0}, {0, 10, 0, 10},
      {-20, 5, 0, 0},  {3, -1, 3, 0},  {10, 0, 10, 0},
  };
  for (const Case& c : cases) {
    Set_Punkt_Window(c.start, c.count);
    EXPECT_EQ(points().window_start, c.window_start) << c.start << ", " << c.count;
    EXPECT_EQ(points().window_count, c.window_count) << c.start << ", " << c.count;
  }
  Set_Punkt_Window(8, 5);
  EXPECT_EQ(Punkt_Number(0), 9);
  EXPECT_EQ(Get_Nachweispunkt_Werte(1)[0], 9.0f);  // entry 1 of the window is point 9
  EXPECT_EQ(Get_Nachweispunkt(2), nullptr);
  EXPECT_EQ(Get_Nachweispunkt(-1), nullptr);
  EXPECT_EQ(Get_Punkt_Detail(2), -1);
  Release_Nachweis_Info();
  EXPECT_EQ(points().count, 0);
  EXPECT_EQ(points().window_count, 0);
  EXPECT_EQ(Punkt_Number(0), 1);
}

// Points of key 1 at s = 0, 1, 2, 3 and one of key 2 at s = 1, with details on some.
class LookupTest : public NachweisInfoTest {
 protected:
  void SetUp() override {
    NachweisInfoTest::SetUp();
    // Check details on points 1, 2 and 4, an extremisation detail on point 3.
    ASSERT_EQ(read(point_file(2, {1, 1, 1, 1, 2}) +
                   i32({4, 1, 11, 2, 12, 4, 14, 3, 0x10000000 | 21})),
              1);
  }
};

TEST_F(LookupTest, NearestPointOfTheKeyWithTheWantedDetail) {
  const double at_3 = 3.0, at_half = 1.5, at_far = 1e20;
  // Without search coordinates every candidate is as near: the first one wins.
  Set_Nachweis_Search_Coords(0);
  EXPECT_EQ(Find_Detail_Punkt(1, &at_3), 1);
  EXPECT_EQ(Find_Detail_Punkt(1, nullptr), 1);
  Set_Nachweis_Search_Coords(1);
  EXPECT_EQ(Find_Detail_Punkt(1, &at_3), 2);
  EXPECT_EQ(Find_Detail_Punkt(1, &at_half), 1);  // s = 1 and s = 2 are as near: the first
  EXPECT_EQ(Find_ExtrDetail_Punkt(1, &at_half), 3);
  EXPECT_EQ(Find_AnyDetail_Punkt(1, &at_3), 3);
  EXPECT_EQ(Find_Detail_Punkt(2, &at_half), 4);
  EXPECT_EQ(Find_ExtrDetail_Punkt(2, &at_half), -1);
  EXPECT_EQ(Find_Detail_Punkt(9, &at_half), -1);
  EXPECT_EQ(Find_Detail_Punkt(1, nullptr), -1);
  // A point must come nearer than 1e30 (a squared distance of 1e40 does not).
  EXPECT_EQ(Find_Detail_Punkt(1, &at_far), -1);
}

TEST_F(LookupTest, RanksComeFromTheRunsDetailLists) {
  EXPECT_EQ(Punkt_Detail_Rank(1), -1);  // no lists yet
  std::array<NachweisDetailList, 4> lists;
  lists[kPunktDetailList] = {{11, 12, 14, 12}, {1, 2, 3, 4}};
  lists[kPunktExtrDetailList] = {{21}, {5}};
  Set_Nachweis_Detail_Lists(lists);
  EXPECT_EQ(Punkt_Detail_Rank(0), -1);  // no detail
  EXPECT_EQ(Punkt_Detail_Rank(2), 2);   // first equal entry
  EXPECT_EQ(Punkt_Detail_Rank(4), 3);
  EXPECT_EQ(Punkt_ExtrDetail_Rank(3), 5);
  EXPECT_EQ(Knoten_Detail_Rank(0), -1);
  Set_Punkt_Window(2, 3);
  EXPECT_EQ(Punkt_Detail_Rank(0), 2);  // window entry 0 is point 2
  Clear_Nachweis_Detail_Lists();
  EXPECT_EQ(Punkt_Detail_Rank(0), -1);
}

TEST_F(NachweisInfoTest, BuiltFromADescription) {
  NachweisInfoDesc d;
  d.key_capacity = 2;
  d.point_count = 3;
  d.values_per_point = 2;
  d.node_count = 1;
  d.values_per_node = 3;
  d.search_coords = 0;
  d.point_details = 2;
  d.node_extr_details = 1;
  d.get_point = [](int i, int* key, int* flags, double* values) {
    *key = i == 2 ? 4 : -3;
    *flags = i == 1 ? 0 : 1;  // point 1 delimits a group
    values[0] = 0.5 * i;      // values[1] stays a zero
    return 1;
  };
  d.get_node = [](int, int* key, int* flags, double* values) {
    *key = 12;
    *flags = 0;
    values[2] = 7;
    return 1;
  };
  d.get_point_detail = [](int k, int* code, int* index) {
    *code = 30 + k;
    *index = k == 0 ? 2 : 3;  // the second is outside the points
    return 1;
  };
  d.get_node_extr_detail = [](int, int* code, int* index) {
    *code = 40;
    *index = 0;
    return 1;
  };
  ASSERT_EQ(Build_Nachweis_Info(&d), 1);
  EXPECT_EQ(Get_Nachweis_Info().values_per_point, 2);
  EXPECT_EQ(Get_Nachweis_Info().search_coords, 0);
  EXPECT_EQ(points().raw_key, (std::vector<int>{3, -3, 4}));
  EXPECT_EQ(points().keys, (std::vector<int>{3, 4}));
  EXPECT_EQ(points().key_index, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(points().values, (std::vector<float>{0, 0, 0.5f, 0, 1, 0}));
  EXPECT_EQ(points().detail, (std::vector<int>{-1, -1, 30}));
  EXPECT_EQ(Find_Detail_Punkt(4, nullptr), 2);
  EXPECT_EQ(Get_Knoten_ExtrDetail(0), 40);
  EXPECT_EQ(Get_Nachweisknoten(0)[2], 7.0f);

  // A getter that fails, or is missing for a positive count, fails the build.
  d.get_point_detail = [](int k, int* code, int* index) {
    *code = 1;
    *index = 0;
    return k == 0 ? 1 : 0;
  };
  EXPECT_EQ(Build_Nachweis_Info(&d), 0);
  EXPECT_EQ(points().count, 3);  // what was built stays for the release
  d.get_point_detail = nullptr;
  EXPECT_EQ(Build_Nachweis_Info(&d), 0);
  d.point_details = 0;
  d.point_count = -1;
  EXPECT_EQ(Build_Nachweis_Info(&d), 0);
  EXPECT_EQ(Build_Nachweis_Info(nullptr), 0);
}

}  // namespace
