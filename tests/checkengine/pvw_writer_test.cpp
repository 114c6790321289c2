// Heads and value lines of the curve files: the numbers the option word asks for, the
// wrapping after ten values, the columns without value, the selectors of the four writers
// and the clamping of values.
#include "checkengine/pvw_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "checkengine/extr_callbacks.h"
#include "loads/check_model.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

class PvwWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }

  std::string written() { return File_Bytes(file_.get()); }

  TestFile file_ = File_With("");
};

std::vector<PVWSpalte> columns(int selector, int count) {
  std::vector<PVWSpalte> c;
  for (int i = 0; i < count; ++i) c.push_back({selector, i});
  return c;
}

// Number of value tokens on each line.
std::vector<int> tokens_per_line(const std::string& text) {
  std::vector<int> counts;
  int n = 0;
  bool in_token = false;
  for (char ch : text) {
    if (ch == '\n') {
      counts.push_back(n);
      n = 0;
      in_token = false;
    } else if (ch == ' ') {
      in_token = false;
    } else if (!in_token) {
      in_token = true;
      ++n;
    }
  }
  return counts;
}

TEST_F(PvwWriterTest, OptionWordStartsAtLineAndFlag) {
  EXPECT_EQ(Get_Extr_Output_Flags(), 6);
  EXPECT_EQ(Set_Extr_Output_Flags(0), 6);
  EXPECT_EQ(Get_Extr_Output_Flags(), 0);
}

// One line through each writer that takes numbers; the values are clamped: -2e31 becomes
// -1e30, 1e-31 becomes the value 0 (not the " 0" of a column without value).
TEST_F(PvwWriterTest, NumbersThenClampedValues) {
  const double a[] = {1.5, -2e31, 1e-31};
  const std::string values = " 1.50000e+00 -1.00000e+30 0.00000e+00\n";
  struct Case {
    int flags;
    std::string want;
  };
  const Case cases[] = {
      {6, " 3 1\n" + values},
      {7, " 3 3 1\n" + values},
      {1, " 3\n" + values},
      {0, values},
      {6 | kPvwNoWrap, " 3 1" + values},
  };
  const auto stride_cols = columns(2, 3);
  const auto direct_cols = columns(0, 3);
  const PVWArrays arrays = {{a, nullptr, nullptr, nullptr}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    Set_Extr_Output_Flags(c.flags);
    TestFile f1 = File_With("");
    EXPECT_EQ(Write_PVW_Values(f1.get(), 3, 1, stride_cols.data(), 3, arrays), 1);
    EXPECT_TRUE(Bytes_Equal(File_Bytes(f1.get()), c.want)) << "flags " << c.flags;
    TestFile f2 = File_With("");
    EXPECT_EQ(Write_PVW_Values_Two(f2.get(), 3, 1, direct_cols.data(), 3, a, nullptr), 1);
    EXPECT_TRUE(Bytes_Equal(File_Bytes(f2.get()), c.want)) << "two, flags " << c.flags;
  }
}

// Each value reads as the C library's "%.5e" of the clamped value writes it: exact halves of
// the sixth digit, values just off a half, the clamping bounds, no numbers, and numbers of
// every size; and the line's numbers as its "%d".
TEST_F(PvwWriterTest, ValuesReadAsTheLibrarysExponentForm) {
  std::vector<double> values = {0.0,      -0.0,      1.5,       -2.5,      123456.5,
                                123457.5, 1.000005,  9.999995,  9.9999949, 1e30,
                                -1e30,    1.0000001e30, 2e-30,  -1.0000001e-30, 1e-300,
                                0.1,      -0.3,      2.0 / 3.0, 1e15 + 0.5, 4.94e-324,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  unsigned state = 12345;
  for (int i = 0; i < 200; ++i) {
    state = state * 1103515245u + 12345u;
    const double mantissa = (state >> 8) / double(1 << 24);
    values.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, i % 61 - 30));
  }
  const int n = static_cast<int>(values.size());
  const auto cols = columns(0, n);
  Set_Extr_Output_Flags(7 | kPvwNoWrap);
  Write_PVW_Values_Two(file_.get(), -12, 1234567, cols.data(), n, values.data(), nullptr);
  char text[64];
  std::snprintf(text, sizeof text, " %d %d %d", n, -12, 1234567);
  std::string want = text;
  for (const double v : values) {
    std::snprintf(text, sizeof text, " %.5le", Clamp_Result_Value(v));
    want += text;
  }
  EXPECT_TRUE(Bytes_Equal(written(), want + "\n"));
}

TEST_F(PvwWriterTest, TenValuesALineUnlessNoWrap) {
  std::vector<double> a(25);
  for (int i = 0; i < 25; ++i) a[static_cast<size_t>(i)] = i + 1;
  const auto cols = columns(2, 25);
  const PVWArrays arrays = {{a.data(), nullptr, nullptr, nullptr}, {1, 0, 0, 0}};

  Set_Extr_Output_Flags(0);
  Write_PVW_Values(file_.get(), 1, 0, cols.data(), 25, arrays);
  EXPECT_EQ(tokens_per_line(written()), (std::vector<int>{10, 10, 5}));

  Set_Extr_Output_Flags(kPvwNoWrap);
  TestFile one = File_With("");
  Write_PVW_Values(one.get(), 1, 0, cols.data(), 25, arrays);
  EXPECT_EQ(tokens_per_line(File_Bytes(one.get())), (std::vector<int>{25}));

  // The plain writer always wraps; exactly twenty values leave no empty line behind.
  TestFile plain = File_With("");
  Write_PVW_Values_Plain(plain.get(), cols.data(), 20, 1, a.data(), 0, nullptr);
  EXPECT_EQ(tokens_per_line(File_Bytes(plain.get())), (std::vector<int>{10, 10}));
}

// A column without value writes " 0" and leaves room for ten values on its line.
TEST_F(PvwWriterTest, ColumnWithoutValueDoesNotCountTowardsTen) {
  std::vector<double> a(11, 2.0);
  auto cols = columns(2, 11);
  cols.insert(cols.begin(), PVWSpalte{2, -1});
  const PVWArrays arrays = {{a.data(), nullptr, nullptr, nullptr}, {1, 0, 0, 0}};
  Set_Extr_Output_Flags(0);
  Write_PVW_Values(file_.get(), 1, 0, cols.data(), 12, arrays);
  const std::string text = written();
  EXPECT_EQ(text.rfind(" 0 2.00000e+00", 0), 0u) << text;
  EXPECT_EQ(tokens_per_line(text), (std::vector<int>{11, 1}));
}

TEST_F(PvwWriterTest, SelectorsOfTheFourArrayWriter) {
  const double a[] = {0, 1, 2, 3, 4, 5, 6, 7};
  const double b[] = {10, 11, 12, 13, 14, 15, 16, 17};
  const double c[] = {20, 21, 22, 23};
  const double d[] = {30, 31, 32, 33};
  const PVWArrays arrays = {{a, b, c, d}, {4, 2, 1, 3}};
  struct Case {
    PVWSpalte column;
    double want;
  };
  const Case cases[] = {
      {{2, 1}, 4},            // A[4 x 1]
      {{3, 3}, 16},           // B[2 x 3]
      {{4, 2}, 22},           // C[1 x 2]
      {{5, 1}, 33},           // D[3 x 1]
      {{9, 0x00020001}, 5},   // A[2 + 1 x (4 - 1)]
      {{10, 0x00010002}, 13},  // B[1 + 2 x (2 - 1)]
      {{11, 0x00030005}, 23},  // C[3 + 5 x 0]
      {{12, 0x00000001}, 32},  // D[0 + 1 x 2]
      {{0, 1}, 0},            // selectors of the two-array writer give 0 here
      {{7, 1}, 0},
  };
  Set_Extr_Output_Flags(0);
  for (const Case& c : cases) {
    TestFile f = File_With("");
    Write_PVW_Values(f.get(), 1, 0, &c.column, 1, arrays);
    char want[40];
    std::snprintf(want, sizeof want, " %.5le\n", c.want);
    EXPECT_EQ(File_Bytes(f.get()), want) << "selector " << c.column.selector;
  }
  // The plain writer takes only selectors 2 and 3.
  const PVWSpalte plain[] = {{2, 1}, {3, 1}, {4, 1}, {9, 1}};
  Write_PVW_Values_Plain(file_.get(), plain, 4, 4, a, 2, b);
  EXPECT_EQ(written(), " 4.00000e+00 1.20000e+01 0.00000e+00 0.00000e+00\n");
}

// A summary row: selectors ignored, all values on one line, always ended.
TEST_F(PvwWriterTest, SummaryRowOnOneLine) {
  std::vector<double> v(12, -3.25);
  auto cols = columns(99, 12);
  cols[5].index = -1;
  Write_PVW_Row(file_.get(), 7, 2, cols.data(), 12, v.data());
  const std::string text = written();
  EXPECT_EQ(text.rfind(" 7 2\n -3.25000e+00", 0), 0u) << text;
  EXPECT_EQ(tokens_per_line(text), (std::vector<int>{2, 12}));

  Set_Extr_Output_Flags(0);
  TestFile empty = File_With("");
  Write_PVW_Row(empty.get(), 1, 0, nullptr, 0, nullptr);
  EXPECT_EQ(File_Bytes(empty.get()), "\n");
}

class PvwHeaderTest : public PvwWriterTest {};

TEST_F(PvwHeaderTest, DefaultHeadsByKind) {
  char wand[] = "Wand";
  char e[] = "E";
  char framed[] = "W\xAE" "a\xAF\nb";
  Nachweis check{};
  check.head = {5, 4, 1, wand, nullptr};
  Lastkollektiv lk{};
  lk.head = {0, 9, 2, e, nullptr};
  Nachweis odd{};
  odd.head = {5, 6, 2, framed, nullptr};
  struct Case {
    void* object;
    int kind;
    int answer;
    std::string want;
  };
  const Case cases[] = {
      {&check, 5, 1, "ZODIVAZE 200\n\xAE" "4\xAF\n\xAENachweis 4\xAF\n\xAEWand\xAF\n"},
      {nullptr, 0, 1, "ZODIVAZE 200\n\xAE" "0\xAF\n\xAEZusammenfassung\xAF\n\xAE \xAF\n"},
      {&check, 3, 1, "ZODIVAZE 200\n\xAE" "0\xAF\n\xAEZusammenfassung\xAF\n\xAE \xAF\n"},
      {&lk, 1, 1, "ZODIVAZE 200\n\xAE" "9\xAF\n\xAE" "E\xAF\n\xAE \xAF\n"},
      // A name with frame bytes and a line break keeps the head's lines intact.
      {&odd, 5, 1, "ZODIVAZE 200\n\xAE" "6\xAF\n\xAENachweis 6\xAF\n\xAEW<a> b\xAF\n"},
      {nullptr, 3, 0, ""},  // a missing object answers only for kind 0
      {&check, 6, 0, ""},
      {&check, -1, 0, ""},
  };
  for (const Case& c : cases) {
    TestFile f = File_With("");
    EXPECT_EQ(Write_PVW_Header(f.get(), c.object, c.kind), c.answer) << "kind " << c.kind;
    EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()), c.want)) << "kind " << c.kind;
  }
}

// The application's head replaces the defaults; without subtitle there is no subtitle line,
// an empty title is one blank, and an answer 0 writes nothing.
TEST_F(PvwHeaderTest, ApplicationHead) {
  Extr_Callbacks().list_header = [](void*, int kind, PVWHeaderInfo* info) {
    info->number = 12;
    info->title = "";
    return kind == 2 ? 1 : 0;
  };
  EXPECT_EQ(Write_PVW_Header(file_.get(), nullptr, 2), 1);
  EXPECT_EQ(Write_PVW_Header(file_.get(), nullptr, 0), 0);
  EXPECT_TRUE(Bytes_Equal(written(), "ZODIVAZE 200\n\xAE" "12\xAF\n\xAE \xAF\n"));
}

}  // namespace
