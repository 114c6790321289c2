// Token readers and writers: framed names, delimited texts, trimming, bounded copies,
// keyword lines and whole lines, each against the bytes of a small file.
#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/tokens.h"
#include "support/file_bytes.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"

namespace {

TEST(ReadQuoted, ReadsAFramedNameAndLeavesTheFileBehindIt) {
  struct Case {
    std::string input, text;
    int result;
    std::string rest;
  };
  const std::string long_name(120, 'x');
  const Case cases[] = {
      {"  \xAE" "Erdruhedruck\xAF" " 3", "Erdruhedruck", 12, " 3"},
      {"\r\n\t\xAE" "a b\xAF", "a b", 3, ""},
      {"\xAE\xAF" "x", "", 0, "x"},
      {"7\xAE" "a\xAF", "", 0, "\xAE" "a\xAF"},  // no opening mark: that byte is consumed
      {"\xAE" "abc", "abc", 3, ""},              // the file ends inside the name
      // 100 bytes without a closing mark: 99 kept, the rest stays in the file.
      {"\xAE" + long_name + "\xAF", long_name.substr(0, 99), 99, long_name.substr(100) + "\xAF"},
  };
  for (const Case& c : cases) {
    TestFile f = File_With(c.input);
    char buffer[100];
    EXPECT_EQ(Read_Quoted(f.get(), buffer), c.result) << c.input;
    EXPECT_EQ(std::string(buffer), c.text);
    EXPECT_TRUE(Bytes_Equal(Rest_Of(f.get()), c.rest)) << c.input;
  }
}

TEST(ReadQuoted, FullReaderKeepsLongNamesWhole) {
  const std::string long_name(300, 'y');
  TestFile f = File_With(" \xAE" + long_name + "\xAF" "\n\xAE" "b\xAF");
  std::string text;
  EXPECT_EQ(Read_Quoted_Full(f.get(), &text), 300);
  EXPECT_EQ(text, long_name);
  EXPECT_EQ(Read_Quoted_Full(f.get(), &text), 1);
  EXPECT_EQ(text, "b");
}

TEST(ReadDelimited, KeepsSizeMinusOneAndConsumesTheClosingCharacter) {
  TestFile f = File_With(" (abcdefg)x 'it'");
  char buffer[5];
  EXPECT_EQ(Read_Delimited(f.get(), buffer, 5, '(', ')'), 4);
  EXPECT_EQ(std::string(buffer), "abcd");
  EXPECT_EQ(Read_Delimited(f.get(), buffer, 5, '(', ')'), 0);  // 'x' is not the opener
  EXPECT_EQ(std::string(buffer), "");
  EXPECT_EQ(Read_Delimited(f.get(), buffer, 5, '\'', '\''), 2);
  EXPECT_EQ(std::string(buffer), "it");
  EXPECT_EQ(Read_Delimited(f.get(), buffer, 0, '(', ')'), -1);
  EXPECT_EQ(Read_Delimited(nullptr, buffer, 5, '(', ')'), -1);
  EXPECT_EQ(Read_Delimited(f.get(), nullptr, 5, '(', ')'), -1);
}

TEST(WriteQuoted, FramesTheTextWithTheNameBytes) {
  TestFile f = File_With("");
  EXPECT_EQ(Write_Quoted(f.get(), "G 1"), 0);
  EXPECT_EQ(Write_Quoted(f.get(), nullptr), 0);
  EXPECT_EQ(Write_Delimited(f.get(), "x", '\'', '\''), 0);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()), "«G 1»«»'x'"_cp));
  EXPECT_EQ(Write_Quoted(nullptr, "x"), 1);
}

TEST(TrimAndCopy, TrimPadAndCutAsTheFlagsSay) {
  struct Trim {
    const char* text;
    int flags;
    std::string want;
  };
  const Trim trims[] = {
      {"  x\t", 3, "x"}, {"   ", 3, ""}, {"  a b  ", 1, "a b  "}, {"  a b \r\n", 2, "  a b"},
      {"", 3, ""},
  };
  for (const Trim& t : trims) {
    std::string buffer = t.text;
    EXPECT_EQ(Trim_String(buffer.data(), t.flags), static_cast<int>(t.want.size())) << t.text;
    EXPECT_EQ(std::string(buffer.c_str()), t.want) << t.text;
  }
  EXPECT_EQ(Trim_String(nullptr, 3), 0);

  struct Copy {
    const char* source;
    int size, flags;
    std::string want;
  };
  const Copy copies[] = {
      {"abc", 6, 4, "abc  "}, {"abcdefgh", 4, 0, "abc"}, {" ab ", 10, 3, "ab"},
      {" ab ", 10, 1 | 4, "ab       "}, {nullptr, 3, 0, ""}, {"abc", 1, 4, ""},
  };
  for (const Copy& c : copies) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(Copy_String(c.source, buffer, c.size, c.flags), static_cast<int>(c.want.size()));
    EXPECT_EQ(std::string(buffer), c.want);
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer";
  }
  char buffer[4];
  EXPECT_EQ(Copy_String("abc", buffer, 0, 0), 0);
  EXPECT_EQ(Copy_String("abc", nullptr, 4, 0), 0);
}

TEST(SkipToKeywordLine, ComparesTheKeywordsLengthAndStopsBehindTheLine) {
  TestFile f = File_With("#EC\nab\r\n#EOCX 1\r\nnext\n#EOC\nlast\n");
  EXPECT_EQ(Skip_To_Keyword_Line(f.get(), "#EOC", 0), 1);
  EXPECT_EQ(Rest_Of(f.get()), "next\n#EOC\nlast\n");
  EXPECT_EQ(Skip_To_Keyword_Line(f.get(), "#EOC", 1), 1);  // rewound: the first again
  EXPECT_EQ(Rest_Of(f.get()), "next\n#EOC\nlast\n");
  EXPECT_EQ(Skip_To_Keyword_Line(f.get(), "#EC", 0), 0);    // not behind the position
  EXPECT_EQ(Skip_To_Keyword_Line(f.get(), "#EC", 1), 1);
  EXPECT_EQ(Skip_To_Keyword_Line(f.get(), "", 1), 0);
  EXPECT_EQ(Skip_To_Keyword_Line(nullptr, "#EOC", 1), 0);

  TestFile shorter = File_With("ab\nabc\n#E");
  EXPECT_EQ(Skip_To_Keyword_Line(shorter.get(), "#EOC", 1), 0);

  // A keyword longer than 100 characters is compared by its first 100.
  const std::string keyword(100, 'k');
  TestFile long_line = File_With(keyword + "x...\nafter\n");
  EXPECT_EQ(Skip_To_Keyword_Line(long_line.get(), (keyword + "yy").c_str(), 1), 1);
  EXPECT_EQ(Rest_Of(long_line.get()), "after\n");
}

// The line reader takes the bytes the stream holds a run at a time. Against the rule read
// byte by byte (the characters up to the line end, at most size - 1 of them kept, a carriage
// return before the line end dropped when nothing was cut): lines across the ends of stream
// buffers of 1 to 9 bytes, a carriage return as the last byte of a buffer, lines longer than
// the buffer, a pushed-back byte and a file whose last line has no line end.
TEST(ReadLine, TakesTheBytesAsTheyComeWhateverTheStreamsBufferHolds) {
  struct Expected {
    int answer;
    std::string text;
  };
  const auto by_rule = [](const std::string& bytes, std::size_t& at, int size) {
    if (at >= bytes.size()) return Expected{0, ""};
    std::string kept;
    std::size_t total = 0;
    int last = EOF;
    for (; at < bytes.size() && bytes[at] != '\n'; ++at, ++total) {
      if (int(kept.size()) < size - 1) kept.push_back(bytes[at]);
      last = static_cast<unsigned char>(bytes[at]);
    }
    if (at < bytes.size()) ++at;  // the line end
    if (last == '\r' && kept.size() == total) kept.pop_back();
    return Expected{int(kept.size()) + 1, kept};
  };
  const std::string contents[] = {
      "abc\r\ndefghijkl\n\n\r\nx\r\r\n0123456789abcdef\r\nlast",
      "\r\n\r\n\r\r\r\n#NACHWEISE\n#NACHWEISEX\r\nend\n",
      std::string(40, 'k') + "\r\n" + std::string(3, '\r') + "\n\n",
  };
  for (const std::string& bytes : contents)
    for (std::size_t buffer_size = 1; buffer_size <= 9; ++buffer_size)
      for (const int size : {1, 2, 4, 11, 64}) {
        std::vector<char> stream_buffer(buffer_size);  // outlives the stream
        TestFile f = File_With(bytes);
        ASSERT_EQ(std::setvbuf(f.get(), stream_buffer.data(), _IOFBF, buffer_size), 0);
        // A byte taken and given back: the reader takes it from the pushback first.
        const int first = std::getc(f.get());
        ASSERT_EQ(std::ungetc(first, f.get()), first);
        std::size_t at = 0;
        for (int line = 0; line < 20; ++line) {
          const Expected want = by_rule(bytes, at, size);
          std::vector<char> got(std::size_t(size) + 1, '#');
          ASSERT_EQ(Read_Line(f.get(), got.data(), size), want.answer)
              << "buffer " << buffer_size << ", size " << size << ", line " << line;
          EXPECT_EQ(std::string(got.data()), want.text)
              << "buffer " << buffer_size << ", size " << size << ", line " << line;
          EXPECT_EQ(got[std::size_t(size)], '#') << "wrote past the buffer";
          if (want.answer == 0) break;
        }
        f.reset();
      }
}

TEST(RemainingFileBytes, CountsFromThePositionToTheEndAndKeepsThePosition) {
  TestFile f = File_With("0123456789");
  EXPECT_EQ(Remaining_File_Bytes(f.get()), 10);
  for (int i = 0; i < 3; ++i) std::getc(f.get());
  EXPECT_EQ(Remaining_File_Bytes(f.get()), 7);
  EXPECT_EQ(Rest_Of(f.get()), "3456789");
  EXPECT_EQ(Remaining_File_Bytes(f.get()), 0);
  EXPECT_EQ(Remaining_File_Bytes(nullptr), 0);
  // A pipe has no end to tell.
  std::FILE* pipe = popen("echo 12345", "r");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(Remaining_File_Bytes(pipe), 0);
  pclose(pipe);
}

TEST(ReadLine, ReadsWholeLinesIntoBoundedBuffers) {
  TestFile f = File_With("abcdef\nxy\r\n\nend");
  char buffer[4];
  EXPECT_EQ(Read_Line(f.get(), buffer, 4), 4);
  EXPECT_EQ(std::string(buffer), "abc");
  EXPECT_EQ(Read_Line(f.get(), buffer, 4), 3);
  EXPECT_EQ(std::string(buffer), "xy");
  EXPECT_EQ(Read_Line(f.get(), buffer, 4), 1);
  EXPECT_EQ(std::string(buffer), "");
  EXPECT_EQ(Read_Line(f.get(), buffer, 4), 4);
  EXPECT_EQ(std::string(buffer), "end");
  EXPECT_EQ(Read_Line(f.get(), buffer, 4), 0);  // end of file
  EXPECT_EQ(Read_Line(nullptr, buffer, 4), 1);
  EXPECT_EQ(Read_Line(f.get(), buffer, 0), -1);

  TestFile g = File_With("rest of line\nnext");
  EXPECT_EQ(Skip_Line(g.get()), '\n');
  EXPECT_EQ(Skip_Line(g.get()), EOF);
  TestFile h = File_With(" \t\r\n x");
  EXPECT_EQ(Skip_Blanks(h.get()), 'x');
}

}  // namespace

// The window library gets a table that starts with its count and holds fopen first.
TEST(StdioTable, RegisteredTableStartsWithTheCountAndFopen) {
  Register_Stdio_Table();
  const auto* table = static_cast<const std::int32_t*>(ZEPGetStdioFctPtr());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0], 18);
  // The addresses follow the count at the alignment of a pointer.
  const void* const* functions =
      reinterpret_cast<const void* const*>(reinterpret_cast<const char*>(table) + sizeof(void*));
  EXPECT_EQ(functions[0], reinterpret_cast<const void*>(&::fopen));
  EXPECT_EQ(functions[17], reinterpret_cast<const void*>(&::sprintf));
}
