// The detail-point and control-point lists: the three section forms, the look-ups through
// the check information (nearest point of a key, window start), the caller's default
// records, and the reading errors (short lines, oversized counts, versions, early end).
#include "checkengine/detail_points.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "checkengine/nachweis_info.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

// Twelve points (s = values[0]): 0 key 3 at s 0 with check detail 11, 1 key 3 at s 2 with
// check detail 12, 2 key 4 with extremisation detail 20 only, 3 key 5 at s 0.5 with check
// detail 13, 4 to 11 key 6 at s = index, of which 10 has check detail 40. Nodes: 0 key 8
// with check detail 30, 1 key 9 with extremisation detail 31.
class DetailPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    NachweisInfoDesc d;
    d.key_capacity = 8;
    d.node_key_capacity = 4;
    d.point_count = 12;
    d.node_count = 2;
    d.search_coords = 1;
    d.point_details = 4;
    d.point_extr_details = 1;
    d.node_details = 1;
    d.node_extr_details = 1;
    d.get_point = [](int i, int* key, int* flags, double* values) {
      static const int keys[] = {3, 3, 4, 5};
      static const double s[] = {0.0, 2.0, 1.0, 0.5};
      *key = i < 4 ? keys[i] : 6;
      *flags = 1;
      values[0] = i < 4 ? s[i] : i;
      return 1;
    };
    d.get_node = [](int j, int* key, int* flags, double*) {
      *key = 8 + j;
      *flags = 1;
      return 1;
    };
    d.get_point_detail = [](int k, int* code, int* index) {
      static const int codes[] = {11, 12, 13, 40};
      static const int points[] = {0, 1, 3, 10};
      *code = codes[k];
      *index = points[k];
      return 1;
    };
    d.get_point_extr_detail = [](int, int* code, int* index) {
      *code = 20;
      *index = 2;
      return 1;
    };
    d.get_node_detail = [](int, int* code, int* index) {
      *code = 30;
      *index = 0;
      return 1;
    };
    d.get_node_extr_detail = [](int, int* code, int* index) {
      *code = 31;
      *index = 1;
      return 1;
    };
    ASSERT_EQ(Build_Nachweis_Info(&d), 1);
    detail_default_.ints[0] = 77;
    detail_default_.ints[1] = 78;
    control_default_.ints[0] = 88;
  }
  void TearDown() override { Reset_All_State(); }

  Detailpunkt detail_default_{};
  Detailpunkt control_default_{};
};

const char kDetailpoints[] =
    "HEAD\n"
    "DETAILPOINTS\n"
    "1\n"
    "8 2 100 200\n"
    "4\n"
    "3 1.8 25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\n"
    "3 0.1 1 5 and the rest of the line\n"
    "99 0.0 0\n"
    "6 9.7 1 9\n";

TEST_F(DetailPointsTest, WithoutSectionBothLookUpsAnswerTheDefaults) {
  TestFile file = File_With("HEAD\nOTHER\n");
  EXPECT_EQ(Read_Detailpunkte(file.get(), nullptr, &detail_default_, &control_default_), 1);
  EXPECT_EQ(Find_Detailpunkt(0)->ints[0], 77);
  EXPECT_EQ(Find_Kontrollpunkt(0)->ints[0], 88);
  // The next reading installs its own defaults; null is a zero record.
  EXPECT_EQ(Read_Kontrollpunkte(file.get(), nullptr, 1, nullptr, 2, &detail_default_), 1);
  EXPECT_EQ(Find_Detailpunkt(0)->ints[0], 0);
  EXPECT_EQ(Find_Kontrollpunkt(1)->ints[0], 77);
}

TEST_F(DetailPointsTest, DetailpointsSection) {
  TestFile file = File_With(kDetailpoints);
  ASSERT_EQ(Read_Detailpunkte(file.get(), nullptr, &detail_default_, &control_default_), 1);

  // Node of key 8 with a check-detail number.
  const Detailpunkt* node = Find_Kontrollpunkt(0);
  EXPECT_EQ(node->index, 0);
  EXPECT_EQ(node->ints[0], 100);
  EXPECT_EQ(node->ints[1], 200);
  EXPECT_EQ(node->ints[2], 0);
  EXPECT_EQ(Find_Kontrollpunkt(1)->ints[0], 88);

  // Key 3 exists twice: s = 1.8 lies nearest to point 1; k = 25 keeps 18 integers.
  const Detailpunkt* far = Find_Detailpunkt(1);
  EXPECT_EQ(far->index, 1);
  for (int i = 0; i < kDetailpunktInts; ++i) EXPECT_EQ(far->ints[i], i + 1);
  // s = 0.1 lies nearest to point 0; integers not given keep the default's.
  const Detailpunkt* near = Find_Detailpunkt(0);
  EXPECT_EQ(near->ints[0], 5);
  EXPECT_EQ(near->ints[1], 78);
  // Key 99 has no point: dropped. Point 2 has no record: the default.
  EXPECT_EQ(Find_Detailpunkt(2), Find_Detailpunkt(3));
  EXPECT_EQ(Find_Detailpunkt(2)->ints[0], 77);

  // After a window start of 10, point 0 of the window is point 10.
  Set_Punkt_Window(10, 2);
  EXPECT_EQ(Find_Detailpunkt(0)->index, 10);
  EXPECT_EQ(Find_Detailpunkt(0)->ints[0], 9);

  Free_Detail_Kontrollpunkte();
  EXPECT_EQ(Find_Detailpunkt(0)->ints[0], 77);
  EXPECT_EQ(Find_Kontrollpunkt(0)->ints[0], 88);
}

// A record whose line ends before its numbers, a count beyond what the file can hold and a
// negative count end the reading with 0; the records read before stay.
TEST_F(DetailPointsTest, DamagedDetailpointsSections) {
  struct Case {
    const char* name;
    std::string text;
    int kept_point;  // -1: none
  };
  const Case cases[] = {
      {"short line", "DETAILPOINTS\n0\n2\n3 0.0 1 4\n3 1.8 4 1 2\n5 0.5 1 6\n", 0},
      {"line without k", "DETAILPOINTS\n0\n1\n3 0.0\n1 4\n", -1},
      {"huge count", "DETAILPOINTS\n0\n1000000000\n3 0.0 1 4\n", -1},
      {"negative count", "DETAILPOINTS\n-1\n", -1},
      {"missing records", "DETAILPOINTS\n1\n", -1},
  };
  for (const Case& c : cases) {
    TestFile file = File_With(c.text);
    EXPECT_EQ(Read_Detailpunkte(file.get(), nullptr, &detail_default_, nullptr), 0) << c.name;
    if (c.kept_point >= 0) {
      EXPECT_EQ(Find_Detailpunkt(c.kept_point)->ints[0], 4) << c.name;
    }
    EXPECT_EQ(Find_Detailpunkt(3)->ints[0], 77) << c.name;
  }
}

TEST_F(DetailPointsTest, CombinedSectionsWithSecondKey) {
  const std::string text =
      "CTRL\n0\n1\n8 1.0 2.0 1 55\n"
      "DET\n0\n1\n5 0.4 0.0 1 66\n";
  TestFile file = File_With(text);
  ASSERT_EQ(Read_Detailpunkte_Kombiniert(file.get(), "DET", 2, nullptr, "CTRL", 2, nullptr), 1);
  EXPECT_EQ(Find_Kontrollpunkt(0)->ints[0], 55);
  EXPECT_EQ(Find_Detailpunkt(3)->ints[0], 66);

  // The same key twice: only the control points.
  ASSERT_EQ(Read_Detailpunkte_Kombiniert(file.get(), "CTRL", 2, nullptr, "CTRL", 2, nullptr), 1);
  EXPECT_EQ(Find_Kontrollpunkt(0)->ints[0], 55);
  EXPECT_EQ(Find_Detailpunkt(3)->ints[0], 0);

  // Without the line "0" before the count.
  TestFile bad = File_With("CTRL\n1\n8 1.0 2.0 1 55\n");
  EXPECT_EQ(Read_Detailpunkte_Kombiniert(bad.get(), "DET", 2, nullptr, "CTRL", 2, nullptr), 0);
}

const char kControlpoints[] =
    "CONTROLPOINTS\n"
    "1\n"
    "2 2\n"
    "3 1 0 7 1.9\n"
    "TXB4\n\xAE" "Bolt\xAF\n"
    "2 41 42 43\n"
    "8 0 1 0 0.0\n"
    "TXB1\n\xAEx\xAF\n"
    "0\n"
    "7 1\n"
    "5 0 0 0 0\n"
    "TXB0\n"
    "0\n"
    "5 1\n"
    "9 1 1 4 0.0\n"
    "TXB0\n"
    "1 6\n"
    "0\n";

TEST_F(DetailPointsTest, ControlpointsSection) {
  TestFile file = File_With(kControlpoints);
  ASSERT_EQ(Read_Kontrollpunkte(file.get(), nullptr, 2, &detail_default_, 5, &control_default_),
            1);
  // Type 2: key 3 nearest to 1.9 is point 1.
  const Detailpunkt* point = Find_Detailpunkt(1);
  EXPECT_EQ(point->index, 1);
  EXPECT_EQ(point->section_type, 2);
  EXPECT_EQ(point->number, 3);
  EXPECT_EQ(point->switches, 1);
  EXPECT_EQ(point->extra, 7);
  EXPECT_FLOAT_EQ(point->position, 1.9f);
  ASSERT_NE(point->comment, nullptr);
  EXPECT_STREQ(point->comment, "Bolt");
  EXPECT_EQ(point->ints[0], 41);
  EXPECT_EQ(point->ints[1], 42);
  EXPECT_EQ(point->ints[2], 0);  // the default's third integer
  // Key 8 has no point (the sanitizer build sees the dropped comment freed); type 7 is
  // read and dropped. Type 5: node key 9, which has an extremisation-detail number.
  const Detailpunkt* node = Find_Kontrollpunkt(1);
  EXPECT_EQ(node->index, 1);
  EXPECT_EQ(node->switches, 3);
  EXPECT_EQ(node->ints[0], 6);
  EXPECT_EQ(node->section_type, 5);
  EXPECT_STREQ(node->comment, "");
  EXPECT_EQ(Find_Kontrollpunkt(0)->ints[0], 88);
}

TEST_F(DetailPointsTest, DamagedControlpointsSections) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"version 2", "CONTROLPOINTS\n2\n0\n"},
      {"end before type 0", "CONTROLPOINTS\n1\n2 0\n"},
      {"no text block", "CONTROLPOINTS\n1\n2 1\n3 1 0 7 1.9\n2 41 42\n0\n"},
      {"short integers", "CONTROLPOINTS\n1\n2 1\n3 1 0 7 1.9\nTXB0\n3 41 42\n0\n"},
      {"huge count", "CONTROLPOINTS\n1\n2 99999999\n0\n"},
  };
  for (const Case& c : cases) {
    TestFile file = File_With(c.text);
    EXPECT_EQ(Read_Kontrollpunkte(file.get(), nullptr, 2, nullptr, 5, nullptr), 0) << c.name;
    EXPECT_EQ(Find_Detailpunkt(1)->index, 0) << c.name;  // nothing kept: the zero default
  }
}

}  // namespace
