// Numbers read a line at a time (the "%i" forms for integers) and across lines.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/line_numbers.h"
#include "support/file_bytes.h"

namespace {

TEST(ReadLineInts, ParsesUpToNNumbersOfOneLine) {
  struct Case {
    std::string line;
    std::vector<int> want;
  };
  const Case cases[] = {
      {"12 0x10 word 7\n", {12, 16, 0, 0}},
      {"010 -3 +4 5 6\n", {8, -3, 4, 5}},    // a leading 0 is octal
      {"12abc 5\r\n", {12, 5, 0, 0}},          // the rest of a word is skipped
      {"99999999999 -99999999999\n", {INT_MAX, INT_MIN, 0, 0}},
      {"\n", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TestFile f = File_With(c.line + "9 9 9 9\n");
    std::vector<int> values(4, -1);
    EXPECT_EQ(Read_Line_Ints(f.get(), values.data(), 4), 1) << c.line;
    EXPECT_EQ(values, c.want) << c.line;
    EXPECT_EQ(Rest_Of(f.get()), "9 9 9 9\n") << c.line;
  }
}

TEST(ReadLineInts, ReadsLongLinesWholeAndReportsTheEnd) {
  // Only the first 199 characters count; the next read starts on the next line.
  TestFile f = File_With("1" + std::string(197, ' ') + "2 3\n4\n");
  int values[3] = {-1, -1, -1};
  EXPECT_EQ(Read_Line_Ints(f.get(), values, 3), 1);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(values[2], 0);
  EXPECT_EQ(Read_Line_Ints(f.get(), values, 3), 1);
  EXPECT_EQ(values[0], 4);
  EXPECT_EQ(Read_Line_Ints(f.get(), values, 3), 0);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(Read_Line_Ints(nullptr, values, 3), 0);
  TestFile g = File_With("5\n");
  EXPECT_EQ(Read_Line_Ints(g.get(), values, 0), 1);
}

// The whole-number readers of fields that a damaged file must not turn into 0: a word that
// is no whole integer within int fails the read; a line that ends early is no damage.
TEST(ReadWholeInts, RefuseEveryWordThatIsNoWholeNumber) {
  struct Case {
    std::string line;
    int result;
    std::vector<int> want;  // when read
  };
  const Case cases[] = {
      {"1 0x10\n", 1, {1, 16}},
      {" 7\n", 1, {7, 0}},  // the text flag missing, as in older files
      {"\n", 1, {0, 0}},
      {"1 0 beyond the fields\n", 1, {1, 0}},
      {"nan 0\n", 0, {}},
      {"1 inf\n", 0, {}},
      {"1.5 0\n", 0, {}},
      {"12abc\n", 0, {}},
      {"3000000000 0\n", 0, {}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    TestFile f = File_With(c.line);
    int values[2] = {-1, -1};
    EXPECT_EQ(Read_Line_Whole_Ints(f.get(), values, 2), c.result) << c.line;
    if (c.result == 1) {
      EXPECT_EQ(std::vector<int>(values, values + 2), c.want) << c.line;
    }
  }
  struct Word {
    const char* text;
    int result;
  };
  for (const Word& w : {Word{" \n-12 x", 1}, Word{"4", 1}, Word{"nan", 0}, Word{"inf", 0},
                        Word{"1.5", 0}, Word{"2147483648", 0}, Word{"-2147483648", 1}}) {
    TestFile f = File_With(w.text);
    int value = 0;
    EXPECT_EQ(Read_Whole_Int(f.get(), &value), w.result) << w.text;
  }
}

TEST(ReadLineDoubles, ParsesRealsOfOneLine) {
  TestFile f = File_With("1.5 -2e3 x 4\n");
  double values[4] = {-1, -1, -1, -1};
  EXPECT_EQ(Read_Line_Doubles(f.get(), values, 4), 1);
  EXPECT_DOUBLE_EQ(values[0], 1.5);
  EXPECT_DOUBLE_EQ(values[1], -2000.0);
  EXPECT_EQ(values[2], 0.0);
  EXPECT_EQ(values[3], 0.0);
}

TEST(ReadNumbers, ReadAcrossLinesUntilOneFails) {
  TestFile f = File_With("1\n 0x1F\n3 x 4");
  int ints[5] = {-1, -1, -1, -1, -1};
  EXPECT_EQ(Read_Ints(f.get(), ints, 5), 3);
  EXPECT_EQ(std::vector<int>(ints, ints + 5), (std::vector<int>{1, 31, 3, 0, 0}));
  TestFile g = File_With("0.5\n\n-1e-3 2");
  double doubles[2] = {-1, -1};
  EXPECT_EQ(Read_Doubles(g.get(), doubles, 2), 2);
  EXPECT_DOUBLE_EQ(doubles[1], -1e-3);
  EXPECT_EQ(Read_Ints(nullptr, ints, 5), 0);
  EXPECT_EQ(Read_Ints(g.get(), ints, 0), 0);
}

}  // namespace
