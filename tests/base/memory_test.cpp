// Tracked memory, the unsorted-point interpolation and the output sinks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/interpolate.h"
#include "base/memory.h"

namespace {

class TrackedMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Block_Extra(0);
    Reset_Block_Count();
  }
  void TearDown() override { Set_Block_Extra(0); }
};

bool all_zero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i)
    if (b[i] != 0) return false;
  return true;
}

TEST_F(TrackedMemory, CountsZeroesAndReleases) {
  EXPECT_EQ(Realloc_Block(nullptr, 0, 1), nullptr);
  EXPECT_EQ(Get_Block_Count(), 0);

  char* block = static_cast<char*>(Realloc_Block(nullptr, 10, 1));
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(all_zero(block, 10));
  EXPECT_EQ(Get_Block_Count(), 1);

  std::memset(block, 0x5A, 10);
  block = static_cast<char*>(Realloc_Block(block, 20, 1));
  EXPECT_TRUE(all_zero(block, 20));  // the old bytes too
  std::memset(block, 0x5A, 20);
  block = static_cast<char*>(Realloc_Block(block, 30, 0));
  EXPECT_EQ(block[19], 0x5A);
  EXPECT_EQ(Get_Block_Count(), 1);  // resizes are no new blocks

  // Size 0 with a block: the block is neither resized nor released.
  EXPECT_EQ(Realloc_Block(block, 0, 0), nullptr);
  EXPECT_EQ(block[0], 0x5A);

  Free_Block(&block);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(Get_Block_Count(), 0);
  Free_Block(&block);
  EXPECT_EQ(Get_Block_Count(), 0);
}

TEST_F(TrackedMemory, SpareBytesAndCopies) {
  Set_Block_Extra(-4);
  EXPECT_EQ(Realloc_Block(nullptr, 0, 1), nullptr);  // negative spare counts as 0
  Set_Block_Extra(8);
  // With spare bytes even an empty request makes a (zeroed) block.
  char* block = static_cast<char*>(Alloc_Block(0));
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(all_zero(block, 8));
  Free_Block(&block);

  char* copy = Strdup_Block("Bohrpfahlwand");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Bohrpfahlwand");
  EXPECT_EQ(Get_Block_Count(), 1);
  Free_Block(&copy);
  EXPECT_EQ(Strdup_Block(nullptr), nullptr);
  EXPECT_EQ(Get_Block_Count(), 0);
}

TEST_F(TrackedMemory, RowTablesAndDoubleArrays) {
  EXPECT_EQ(Alloc_Row_Table(nullptr, 0, 4), nullptr);
  EXPECT_EQ(Alloc_Row_Table(nullptr, 3, 0), nullptr);

  double** t = Alloc_Row_Table(nullptr, 3, 4);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t[1] - t[0], 4);
  EXPECT_EQ(t[2] - t[1], 4);
  EXPECT_EQ(t[0][0], 0.0);
  t[2][3] = 7.5;  // the last cell lies inside the block
  t = Alloc_Row_Table(t, 5, 4);
  EXPECT_EQ(t[2][3], 0.0);
  EXPECT_EQ(t[4] - t[0], 16);
  t[4][3] = 1.0;
  Free_Block(&t);

  double* a = nullptr;
  const double v[] = {1.0, 2.0, 3.0};
  Grow_Double_Array(2, &a, v);
  ASSERT_NE(a, nullptr);
  Grow_Double_Array(3, &a, v);
  EXPECT_EQ(a[2], 3.0);
  Grow_Double_Array(0, &a, v);  // nothing to keep: the array stays
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Get_Block_Count(), 1);
  Free_Block(&a);
  EXPECT_EQ(Get_Block_Count(), 0);
}

using TrackedMemoryDeathTest = TrackedMemory;

TEST_F(TrackedMemoryDeathTest, ExhaustionEndsTheProgram) {
  const std::size_t impossible = std::size_t{1} << 60;
  EXPECT_EXIT(Realloc_Block(nullptr, impossible, 0), ::testing::ExitedWithCode(1),
              "Speicher nicht aussreichend!");
  EXPECT_EXIT(Check_Memory(static_cast<void*>(nullptr)), ::testing::ExitedWithCode(1),
              "Speicher nicht aussreichend!");
  int x = 0;
  EXPECT_EQ(Check_Memory(&x), &x);
}

TEST(InterpolateTable, PolylineThroughUnsortedPoints) {
  // Points (2, 20), (0, 0), (1, 10) lie on y = 10 x, so every value, extrapolated
  // along the end segments or not, is 10 x.
  const double x[] = {2, 0, 1};
  const double y[] = {20, 0, 10};
  Reset_Block_Count();
  for (double x0 : {1.5, -1.0, 3.0, 0.0, 2.0}) EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, x0), 10 * x0);
  EXPECT_EQ(Get_Block_Count(), 0);  // the index block is given back

  EXPECT_EQ(Interpolate_Table(0, x, y, 1.0), 0.0);
  EXPECT_EQ(Interpolate_Table(1, x, y, 1.0), 20.0);
}

TEST(InterpolateTable, StepsKeepTheirGivenOrder) {
  const double xs[] = {1, 1};
  const double ys[] = {5, 7};
  EXPECT_EQ(Interpolate_Table(2, xs, ys, 0.5), 1e100);
  EXPECT_EQ(Interpolate_Table(2, xs, ys, -0.5), -1e100);
  const double same[] = {5, 5};
  EXPECT_EQ(Interpolate_Table(2, xs, same, 3.0), 5.0);

  // A jump at x = 1 from 0 to 10: left of it the line runs into the first point of the
  // step, right of it out of the second, whatever order the sort left them in.
  const double x[] = {0, 1, 1, 2};
  const double y[] = {0, 0, 10, 10};
  EXPECT_DOUBLE_EQ(Interpolate_Table(4, x, y, 0.5), 0.0);
  EXPECT_DOUBLE_EQ(Interpolate_Table(4, x, y, 1.5), 10.0);
  const double y_down[] = {10, 10, 0, 0};
  EXPECT_DOUBLE_EQ(Interpolate_Table(4, x, y_down, 0.5), 10.0);
}

TEST(OutputSinks, FileAndConsole) {
  EXPECT_EQ(Fprintf_If_File(nullptr, "%d", 42), 0);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Fprintf_If_File(f, "%s %d\n", "Lage", 3), 7);
  // A format without conversions is written as it stands; "%%" is a conversion.
  EXPECT_EQ(Fprintf_If_File(f, " -1\n"), 4);
  EXPECT_EQ(Fprintf_If_File(f, "100%%\n"), 5);
  std::rewind(f);
  char line[16] = {};
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "Lage 3\n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, " -1\n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "100%\n");
  std::fclose(f);

  testing::internal::CaptureStdout();
  EXPECT_EQ(Console_Printf("an %d\n", 1), 5);
  Set_Console_Switch(0);
  EXPECT_EQ(Console_Printf("aus %d\n", 2), 0);
  Set_Console_Switch(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "an 1\n");
}

// Lines written straight into a stream's buffer come out in their place among the library's
// own writes, whatever the buffering: full (the lists), by line, none, or a buffer smaller
// than a line; also across a seek back and overwriting.
TEST(OutputSinks, WrittenTextKeepsItsPlaceAmongTheLibrarysWrites) {
  Write_If_File(nullptr, "nichts");
  const std::string long_line(5000, 'x');
  struct Case {
    int mode;
    std::size_t size;
  };
  for (const Case c : {Case{_IOFBF, 0}, Case{_IOFBF, 16}, Case{_IOLBF, 0}, Case{_IONBF, 0}}) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::vector<char> buffer(c.size);
    ASSERT_EQ(std::setvbuf(f, c.size == 0 ? nullptr : buffer.data(), c.mode, c.size), 0);
    std::string want;
    for (int i = 0; i < 300; ++i) {
      Write_If_File(f, " 1 0.5 1.25\n");
      std::fprintf(f, "%d;", i);
      std::fputs("ab", f);
      Write_If_File(f, "");
      Write_If_File(f, std::string_view("c\0d", 3));
      want += " 1 0.5 1.25\n" + std::to_string(i) + ";ab" + std::string("c\0d", 3);
    }
    Write_If_File(f, long_line);
    want += long_line;
    EXPECT_EQ(std::ftell(f), static_cast<long>(want.size()));
    // Back to the start, over the first line, and on at the end again.
    ASSERT_EQ(std::fseek(f, 0, SEEK_SET), 0);
    Write_If_File(f, " 2");
    want.replace(0, 2, " 2");
    ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
    Write_If_File(f, "ende\n");
    want += "ende\n";
    std::rewind(f);
    std::string got;
    for (int ch; (ch = std::fgetc(f)) != EOF;) got.push_back(static_cast<char>(ch));
    EXPECT_EQ(got, want) << "mode " << c.mode << ", buffer " << c.size;
    std::fclose(f);
  }
}

}  // namespace
