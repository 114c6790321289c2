// Formatting of printf-style arguments into texts: the whole text whatever its length, and
// the text cut to the writers' limit, each what the library's formatted print gives.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "printlist/text_format.h"

namespace {

std::string whole(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = "old";
  EXPECT_TRUE(Format_Text_V(&text, format, args));
  va_end(args);
  return text;
}

std::string cut(int max, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format_Cut_V(max, format, args);
  va_end(args);
  return text;
}

// Lengths around the room a text is first formatted in, and far beyond it.
TEST(TextFormat, WholeTextOfEveryLength) {
  for (int length : {0, 1, 200, 509, 510, 511, 512, 513, 4000}) {
    const std::string body(static_cast<std::size_t>(length), 'x');
    const std::string want = "[" + body + "] 7 2.50";
    EXPECT_EQ(whole("[%s] %d %.2f", body.c_str(), 7, 2.5), want) << "length " << length;
  }
}

TEST(TextFormat, CutToTheLimit) {
  const std::string body(3000, 'y');
  struct Case {
    int max;
    std::size_t length;
  };
  for (const Case c : {Case{255, 255}, Case{511, 511}, Case{512, 512}, Case{1000, 1000},
                       Case{5000, 3003}, Case{0, 0}}) {
    const std::string text = cut(c.max, "%s %d", body.c_str(), 42);
    EXPECT_EQ(text.size(), c.length) << "max " << c.max;
    EXPECT_EQ(text, (body + " 42").substr(0, c.length)) << "max " << c.max;
  }
}

}  // namespace

// A number that shows only zeros is written without its minus, in the paragraphs and the
// figures alike (a free-supported stage's C_h,k of -0.001, a diagram's value of -0.04); a
// minus of a number with a digit other than 0, and a hyphen after a letter or a digit, stay.
TEST(TextFormat, NoNumberIsWrittenAsAMinusZero) {
  struct Case {
    const char* given;
    const char* written;
  } cases[] = {
      {"-0.00", "0.00"},
      {"Ch,k = -0.00 kN/m, u = (85.73 - 1/2 * -0.00 * 0.2065)",
       "Ch,k = 0.00 kN/m, u = (85.73 - 1/2 * 0.00 * 0.2065)"},
      {"-0.0", "0.0"},
      {"(-0)", "(0)"},
      {"\xAE-0.0\xAF", "\xAE" "0.0\xAF"},
      {"-0.01 -0.5 -10.00 -0.001", "-0.01 -0.5 -10.00 -0.001"},
      {"A-0.00 1-0 2.-0", "A-0.00 1-0 2.-0"},
      {"a -0.00 b -0.01 c -0.00", "a 0.00 b -0.01 c 0.00"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string room;
    EXPECT_EQ(Without_Minus_Zero(c.given, &room), c.written) << c.given;
  }
}
