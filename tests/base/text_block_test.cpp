// Text blocks: the exact bytes written, the pieces of 100 characters, reading back, and a
// reader that stays inside the announced length on damaged blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/text_block.h"
#include "support/file_bytes.h"

namespace {

std::string write_block(const char* text) {
  TestFile f = File_With("");
  EXPECT_EQ(Write_Text_Block(f.get(), text), 0);
  return File_Bytes(f.get());
}

// Reads a block from `bytes`; "<null>" for no text.
std::string read_block(const std::string& bytes, std::string* rest = nullptr) {
  TestFile f = File_With(bytes);
  char* text = Read_Text_Block(f.get());
  std::string out = text != nullptr ? text : "<null>";
  Free_Text_Block(text);
  if (rest != nullptr) *rest = Rest_Of(f.get());
  return out;
}

TEST(TextBlock, WritesTheBlockFormatsBytes) {
  const std::string hundred(100, 'a');
  struct Case {
    const char* text;
    std::string bytes;
  };
  const Case cases[] = {
      {"a\nb", "TXB3\n\xAE" "a\x01" "b\xAF\n"},
      {"x\n", "TXB2\n\xAE" "x\x01\xAF\n"},
      {nullptr, "TXB0\n"},
      {"", "TXB0\n"},
      {hundred.c_str(), "TXB100\n\xAE" + hundred + "\xAF\n"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Bytes_Equal(write_block(c.text), c.bytes));

  const std::string text = hundred + "b";  // 101 characters: two pieces
  EXPECT_TRUE(Bytes_Equal(write_block(text.c_str()),
                          "TXB101\n\xAE" + hundred + "\xAF\n\xAE" "b\xAF\n"));
}

TEST(TextBlock, ReadsBackWhatWasWritten) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += (i % 37 == 36) ? '\n' : static_cast<char>('a' + i % 26);
  text += '\n';
  for (const std::string& t : {std::string("a\nb"), std::string(100, 'z'), text}) {
    std::string rest;
    EXPECT_EQ(read_block("\n  " + write_block(t.c_str()) + "#EOC\n", &rest), t);
    EXPECT_EQ(rest, "\n#EOC\n");  // the line end of the last piece stays
  }
}

TEST(TextBlock, AbsentEmptyOrDamagedBlocks) {
  std::string rest;
  EXPECT_EQ(read_block("TXB0\n#EOC\n", &rest), "");  // the empty text, as it was written
  EXPECT_EQ(rest, "\n#EOC\n");
  EXPECT_EQ(read_block("X TXB3\n", &rest), "<null>");
  EXPECT_EQ(rest, " TXB3\n");  // only the wrong character is consumed
  EXPECT_EQ(read_block("TXB-4\n\xAE" "abcd\xAF\n"), "<null>");
  EXPECT_EQ(read_block("TXBx\n"), "<null>");
  EXPECT_EQ(read_block("TXB99999999999\n\xAE" "a\xAF\n"), "<null>");
  // More bytes than announced: cut to the announced length.
  EXPECT_EQ(read_block("TXB3\n\xAE" "abcdef\xAF\n\xAE" "ghi\xAF\n"), "abc");
  EXPECT_EQ(read_block("TXB4\n\xAE" "ab\xAF\n\xAE" "cdef\xAF\n"), "abcd");
  // Fewer: what was there, and the next line stays whole. A huge announced length
  // reserves nothing up front.
  EXPECT_EQ(read_block("TXB2000000000\n\xAE" "ab\xAF\n#EOC\n", &rest), "ab");
  EXPECT_EQ(rest, "#EOC\n");
}

TEST(TextBlock, CopyAndStorageSize) {
  char* copy = New_Text_Copy("abcdef", 3);
  EXPECT_STREQ(copy, "abc");
  std::free(copy);
  copy = New_Text_Copy("ab", 5);
  EXPECT_STREQ(copy, "ab");
  EXPECT_EQ(copy[5], '\0');
  std::free(copy);
  copy = New_Text_Copy(nullptr, 0);
  EXPECT_STREQ(copy, "\n");
  std::free(copy);
  EXPECT_EQ(Text_Storage_Size("abc"), 4u);
  EXPECT_EQ(Text_Storage_Size(nullptr), 0u);
  EXPECT_EQ(Free_Text_Block(nullptr), nullptr);
}

}  // namespace
