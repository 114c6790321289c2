// Writers of the point files and fixed-record files, and what the reader of the check
// information makes of their bytes.
#include "checkengine/xtr_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "checkengine/nachweis_info.h"
#include "component_dir.h"
#include "support/file_bytes.h"

namespace {

class XtrFileTest : public ComponentDirTest {
 protected:
  // Reads the component file back as check information.
  int read_back(const std::string& suffix) {
    TestFile file(std::fopen(path(suffix).c_str(), "rb"));
    return file ? Read_Nachweis_Info(file.get()) : -1;
  }
};

// A description of n points with m values each: key 0 and x = 0.05 i in every value.
XtrPointDesc points(int n, int m) {
  XtrPointDesc d;
  d.key_capacity = 1;
  d.point_count = n;
  d.values_per_point = m;
  d.get_point = [m](int i, XtrPointRecord* r) {
    r->key = 0;
    for (int v = 0; v < m; ++v) r->values[v] = 0.05 * i;
    return 1;
  };
  return d;
}

TEST_F(XtrFileTest, FileSizesFollowTheLayoutTable) {
  // Header 4 words, per point a key and m floats, the assignment count.
  struct Case {
    int points, values;
    std::size_t size;
  } cases[] = {
      {0, 1, 20},                            // 16-byte header + count 0
      {101, 1, 4 * 4 + 101 * (4 + 4) + 4},   // "sys2.xtr": 828
      {3, 9, 16 + 3 * (4 + 9 * 4) + 4},      // "sys4.xtr": 140
      {2, kXtrMaxValues, 16 + 2 * (4 + 11 * 4) + 4},
  };
  for (const Case& c : cases) {
    const XtrPointDesc d = points(c.points, c.values);
    ASSERT_EQ(Write_Xtr_File("sys2.xtr", &d), 1);
    EXPECT_EQ(bytes("sys2.xtr").size(), c.size) << c.points << " points, " << c.values;
  }
}

TEST_F(XtrFileTest, SupportPointsMatchTheGoldenFileAndReadBack) {
  // Three support points as the wall program describes them: keys 0, ~1 and -1 at
  // x = 0, 2, 4, eight zeros each.
  const int keys[] = {0, ~1, -1};
  XtrPointDesc d;
  d.key_capacity = 3;
  d.point_count = 3;
  d.values_per_point = 9;
  d.get_point = [&](int i, XtrPointRecord* r) {
    r->key = keys[i];
    r->values[0] = 2.0 * i;
    return 1;
  };
  ASSERT_EQ(Write_Xtr_File("sys4.xtr", &d), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("sys4.xtr"), fixture("sys4_three_supports.xtr")));

  Set_Nachweis_Values_Per_Point(9);
  ASSERT_EQ(read_back("sys4.xtr"), 1);
  const NachweisInfo& info = Get_Nachweis_Info();
  ASSERT_EQ(info.points.count, 3);
  EXPECT_EQ(info.points.raw_key, (std::vector<int>{0, -2, -1}));
  // Keys by absolute value, registered per run: 0, 2, 1 sorted to 0, 1, 2.
  EXPECT_EQ(info.points.keys, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(info.points.key_first, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(info.points.key_index, (std::vector<int>{0, 2, 1}));
  for (int i = 0; i < 3; ++i) {
    const float* v = Get_Nachweispunkt(i);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v[0], 2.0f * i);
    EXPECT_EQ(v[8], 0.0f);
  }
}

TEST_F(XtrFileTest, DoublesArriveAsSinglePrecisionFloats) {
  XtrPointDesc d = points(1, 1);
  d.get_point = [](int, XtrPointRecord* r) {
    r->values[0] = 0.1;
    return 1;
  };
  ASSERT_EQ(Write_Xtr_File("sys2.xtr", &d), 1);
  const std::string b = bytes("sys2.xtr");
  ASSERT_EQ(b.size(), 28u);
  float value;
  std::memcpy(&value, b.data() + 20, 4);
  EXPECT_EQ(value, 0.1f);
  EXPECT_NE(static_cast<double>(value), 0.1);
}

TEST_F(XtrFileTest, RefusedDescriptionsAndFailingGetters) {
  // More values than a record buffer holds: refused before any file is made.
  XtrPointDesc wide = points(2, kXtrMaxValues + 1);
  EXPECT_EQ(Write_Xtr_File("sys2.xtr", &wide), 0);
  EXPECT_FALSE(exists("sys2.xtr"));
  XtrPointDescEx wide_ex;
  wide_ex.point_count = 1;
  wide_ex.values_per_point = kXtrMaxValues + 1;
  wide_ex.get_point = wide.get_point;
  EXPECT_EQ(Write_Xtr_File_Ex("sys2.xtr", &wide_ex), 0);
  EXPECT_FALSE(exists("sys2.xtr"));
  // A negative key capacity would make the file unreadable.
  XtrPointDesc negative = points(1, 1);
  negative.key_capacity = -1;
  EXPECT_EQ(Write_Xtr_File("sys2.xtr", &negative), 0);
  EXPECT_FALSE(exists("sys2.xtr"));
  EXPECT_EQ(Write_Xtr_File(nullptr, &wide), 0);
  EXPECT_EQ(Write_Xtr_File("sys2.xtr", nullptr), 0);

  // A point getter answering 0 ends the writing; the partial file stays.
  XtrPointDesc failing = points(5, 1);
  failing.get_point = [](int i, XtrPointRecord* r) {
    r->key = 0;
    return i < 2 ? 1 : 0;
  };
  EXPECT_EQ(Write_Xtr_File("sys2.xtr", &failing), 0);
  EXPECT_EQ(bytes("sys2.xtr").size(), 16u + 2 * 8);

  // Assignments announced without a getter.
  XtrPointDesc no_getter = points(1, 1);
  no_getter.assignment_count = 1;
  EXPECT_EQ(Write_Xtr_File("sys4.xtr", &no_getter), 0);
}

TEST_F(XtrFileTest, AssignmentsOfThePlainFormAndWhatTheReaderMakesOfThem) {
  const XtrAssignment list[] = {{0, 4}, {1, kXtrExtrDetailCode | 6}, {7, 3}, {0, 5}};
  XtrPointDesc d = points(2, 1);
  d.assignment_count = 4;
  d.get_assignment = [&](int k, XtrAssignment* a) {
    *a = list[k];
    return 1;
  };
  ASSERT_EQ(Write_Xtr_File("sys2.xtr", &d), 1);
  EXPECT_EQ(bytes("sys2.xtr").size(), 16u + 2 * 8 + 4 + 4 * 8);
  ASSERT_EQ(read_back("sys2.xtr"), 1);
  const NachweisSet& p = Get_Nachweis_Info().points;
  // Point 0: check detail 4 (ordinal 0), overwritten by 5 (ordinal 3); index 7 is skipped.
  EXPECT_EQ(p.detail, (std::vector<int>{5, -1}));
  EXPECT_EQ(p.detail_ordinal, (std::vector<int>{3, -1}));
  EXPECT_EQ(p.extr_detail, (std::vector<int>{-1, 6}));
  EXPECT_EQ(p.extr_ordinal, (std::vector<int>{-1, 1}));
  EXPECT_EQ(p.detail_count, 2);  // both assignments of point 0 count
  EXPECT_EQ(p.extr_count, 1);
}

TEST_F(XtrFileTest, ExtendedFormMatchesTheGoldenFileAndReadsBack) {
  const std::string abc = "abc";
  XtrPointDescEx d;
  d.blob_flag = 1;
  d.key_capacity = 2;
  d.point_count = 2;
  d.values_per_point = 2;
  d.first_count = 1;
  d.second_count = 2;
  d.get_point = [](int i, XtrPointRecord* r) {
    r->key = i == 0 ? 7 : 9;
    r->values[0] = i == 0 ? 1.5 : 3.0;
    r->values[1] = i == 0 ? 2.25 : -0.5;
    return 1;
  };
  d.get_blob = [&](int i, int32_t* length, const void** bytes) {
    *length = i == 0 ? 0 : 3;
    *bytes = i == 0 ? nullptr : abc.data();
    return 1;
  };
  d.get_first = [](int, XtrAssignment* a) {
    *a = {0, 4};
    return 1;
  };
  d.get_second = [](int k, XtrAssignment* a) {
    *a = k == 0 ? XtrAssignment{1, kXtrExtrDetailCode | 6} : XtrAssignment{5, 2};
    return 1;
  };
  ASSERT_EQ(Write_Xtr_File_Ex("sys2.xtr", &d), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("sys2.xtr"), fixture("extended_blobs.xtr")));

  Set_Nachweis_Values_Per_Point(2);
  ASSERT_EQ(read_back("sys2.xtr"), 1);
  EXPECT_EQ(Get_Punkt_Blob(0), nullptr);  // a size of 0 adds no bytes
  ASSERT_NE(Get_Punkt_Blob(1), nullptr);
  EXPECT_EQ(std::string(Get_Punkt_Blob(1)->begin(), Get_Punkt_Blob(1)->end()), "abc");
  EXPECT_EQ(Get_Nachweispunkt(1)[1], -0.5f);
  EXPECT_EQ(Get_Punkt_Detail(0), 4);
  EXPECT_EQ(Get_Punkt_ExtrDetail(1), 6);
  EXPECT_EQ(Get_Punkt_Detail(1), -1);  // the assignment of point 5 was skipped
  int key = 0;
  const float* values = nullptr;
  EXPECT_EQ(Get_Punkt_Key(1, &key, &values), 1);
  EXPECT_EQ(key, 9);
  EXPECT_EQ(values, Get_Nachweispunkt(1));

  // Blobs announced without their getter.
  d.get_blob = nullptr;
  EXPECT_EQ(Write_Xtr_File_Ex("sys4.xtr", &d), 0);
  EXPECT_FALSE(exists("sys4.xtr"));
}

TEST_F(XtrFileTest, RecordFileHoldsTheRecordsBackToBack) {
  const char records[][4] = {{'a', 'b', 'c', 'd'}, {'e', 'f', 'g', 'h'}};
  XtrRecordDesc d;
  d.count = 2;
  d.length = 3;
  d.get_record = [&](int i) -> const void* { return records[i]; };
  ASSERT_EQ(Write_Record_File("REC.TMP", &d), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("REC.TMP"), "abcefg"));

  d.get_record = [&](int i) -> const void* { return i == 0 ? records[0] : nullptr; };
  EXPECT_EQ(Write_Record_File("REC.TMP", &d), 0);
  EXPECT_TRUE(Bytes_Equal(bytes("REC.TMP"), "abc"));
}

}  // namespace
