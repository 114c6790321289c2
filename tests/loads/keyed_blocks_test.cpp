// Keyed-block temporary files: keys, the start and end lines the block state writes, and
// the copy of every block of a key, on the real component files of a temporary component.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "loads/keyed_blocks.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class KeyedBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Set_Component_Path(dir.file("W1").c_str());
  }
  void TearDown() override { Reset_All_State(); }

  // The whole content of an open file, its position kept.
  static std::string content(std::FILE* file) {
    std::fflush(file);
    const long at = std::ftell(file);
    std::rewind(file);
    std::string out;
    for (int c; (c = std::getc(file)) != EOF;) out.push_back(char(c));
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    return out;
  }
  static std::string copied(std::FILE* source, int object, int part, int code, bool numeric) {
    std::FILE* target = std::tmpfile();
    const int ok = numeric ? Copy_Keyed_Block(source, target, object, part, code)
                           : Copy_NWEP_Block(target, object, part, code);
    EXPECT_EQ(ok, 1);
    std::string out = content(target);
    std::fclose(target);
    return out;
  }

  TempDir dir;
};

TEST_F(KeyedBlocksTest, Keys_By_File_Kind) {
  struct Case {
    bool numeric;
    int object, part, code, kind;
    const char* text;
  } cases[] = {
      {false, 12, 3, 100, 1, "#{000012-03-0100"},
      {false, 12, 3, 100, 2, "#}000012-03-0100"},
      {false, 12, 3, 100, 0, "000012"},
      {false, 12, 3, 100, 7, "#?000012-03-0100"},
      {false, -3, 3, 100, 1, "#{******-03-0100"},
      {true, -3, 3, 100, 1, "#{-000003-03-0100"},
      {true, 12, 3, 100, 2, "#}000012-03-0100"},
  };
  for (const Case& c : cases) {
    const char* text = c.numeric ? Get_NWDP_Key(c.object, c.part, c.code, c.kind)
                                 : Get_NWEP_Key(c.object, c.part, c.code, c.kind);
    EXPECT_STREQ(text, c.text);
  }
}

// Starting the same key twice writes one start line; starting a negative part ends the open
// block and starts none; after a copy has read the file the next block goes to its end.
TEST_F(KeyedBlocksTest, Block_State_Writes_Start_And_End_Lines) {
  EXPECT_EQ(Open_NWEP_Block(12, 3, 100), 0);  // no file yet
  std::FILE* f = Open_NWEP_File(nullptr);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(Component_File_Exists("NWEP.TMP"));
  EXPECT_EQ(Open_NWEP_Block(12, 3, 100), 1);
  std::fputs("a\n", f);
  EXPECT_EQ(Open_NWEP_Block(12, 3, 100), 1);
  std::fputs("b\n", f);
  EXPECT_EQ(Open_NWEP_Block(-3, 3, 101), 1);
  std::fputs("c\n", f);
  EXPECT_EQ(Open_NWEP_Block(0, -1, 0), 0);
  EXPECT_EQ(Close_NWEP_Block_In(f), 1);  // nothing open: nothing written
  EXPECT_EQ(content(f),
            "#{000012-03-0100\na\nb\n#}000012-03-0100\n#{******-03-0101\nc\n#}******-03-0101\n");

  EXPECT_EQ(copied(f, 12, 3, 100, false), "a\nb\n");
  EXPECT_EQ(Open_NWEP_File(nullptr), f);
  EXPECT_EQ(Open_NWEP_Block(12, 3, 100), 1);
  std::fputs("d\n", f);
  EXPECT_EQ(content(f).substr(content(f).size() - 19), "#{000012-03-0100\nd\n");
  EXPECT_EQ(Close_NWEP_File(), 1);
  EXPECT_FALSE(Component_File_Exists("NWEP.TMP"));
  EXPECT_EQ(Close_NWEP_File(), 0);
}

// A key in three blocks apart gives their bodies in order without markers; keys are
// matched on 20 characters, so codes 123456789 and 123456780 are one key; a body line of
// 500 characters whose 200th character starts "#}" is copied whole.
TEST_F(KeyedBlocksTest, Copy_Joins_Every_Block_Of_A_Key) {
  std::FILE* f = Open_NWDP_File(nullptr);
  ASSERT_NE(f, nullptr);
  std::string wide(199, 'x');
  wide += Get_NWDP_Key(7, 1, 100, 2);
  wide.resize(500, 'y');
  Open_NWDP_Block(7, 1, 100);
  std::fputs("one\n", f);
  Open_NWDP_Block(8, 1, 100);
  std::fputs("other\n", f);
  Open_NWDP_Block(7, 1, 100);
  std::fprintf(f, "%s\n", wide.c_str());
  Open_NWDP_Block(70, 1, 100);
  std::fputs("prefix only\n", f);
  Open_NWDP_Block(7, 1, 100);
  std::fputs("three\n", f);
  Open_NWDP_Block(5, 2, 123456789);
  std::fputs("long code\n", f);
  Close_NWDP_Block_In(f);

  EXPECT_EQ(copied(f, 7, 1, 100, true), "one\n" + wide + "\nthree\n");
  EXPECT_EQ(copied(f, 5, 2, 123456780, true), "long code\n");
  EXPECT_EQ(copied(f, 9, 1, 100, true), "");

  std::FILE* target = std::tmpfile();
  EXPECT_EQ(Copy_NWDP_Block(target, 8, 1, 100), 1);
  EXPECT_EQ(content(target), "other\n");
  std::fclose(target);
  EXPECT_EQ(Discard_NWDP_File(), 1);
  EXPECT_FALSE(Component_File_Exists("NWDP.TMP"));
}

// Append copies a file's lines behind a prefix (a last line without its line feed gets
// one); a block started in another file ends the one open in the temporary file, and
// closing the temporary file leaves a block of another file alone.
TEST_F(KeyedBlocksTest, Append_And_Blocks_In_Another_File) {
  EXPECT_EQ(Append_NWEP_File(nullptr, ">"), 0);
  std::FILE* f = Open_NWEP_File("w+");
  ASSERT_NE(f, nullptr);
  std::FILE* lines = std::tmpfile();
  std::fputs("p\nq", lines);
  EXPECT_EQ(Open_NWEP_Block(2, 1, 1), 1);
  EXPECT_EQ(Append_NWEP_File(lines, "> "), 1);
  std::FILE* other = std::tmpfile();
  EXPECT_EQ(Open_NWEP_Block_In(other, 1, 1, 1), 1);
  EXPECT_EQ(content(f), "#{000002-01-0001\n> p\n> q\n#}000002-01-0001\n");
  EXPECT_EQ(Close_NWEP_File(), 1);
  EXPECT_EQ(Close_NWEP_Block_In(other), 1);
  EXPECT_EQ(content(other), "#{000001-01-0001\n#}000001-01-0001\n");
  std::fclose(lines);
  std::fclose(other);
}

TEST(EvalPointFlags, Callback_Filter_Or_Value) {
  NwPointFlags points[] = {{1, 0}, {0, 0}, {1, 0}};
  auto callback = [](NwPointFlags*, int index, void*) -> int32_t { return 10 + index; };
  auto odd = [](NwPointFlags*, int index, void*) -> int32_t { return index % 2 == 0; };
  EXPECT_EQ(Eval_Point_Flags(nullptr, 3, callback, nullptr, nullptr, 5), 0);
  EXPECT_EQ(Eval_Point_Flags(points, 3, nullptr, nullptr, nullptr, 5), 1);
  EXPECT_EQ(points[0].value, 5);
  EXPECT_EQ(points[1].value, 0);
  EXPECT_EQ(Eval_Point_Flags(points, 3, callback, odd, nullptr, 5), 1);
  EXPECT_EQ(points[0].value, 10);
  EXPECT_EQ(points[2].value, 12);
}

}  // namespace
