// Text services: mark-up stripping and the code page 850 to 1252 conversion (expected
// bytes from the published code charts of both code pages), comparison signs, the static
// formatter and the key poll with its question.
#include "printlist/text_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

TEST(TextServices, StripMarkupAndConvertTheCodePage) {
  struct Case {
    const char* text;
    int strip, convert;
    const char* want;
  };
  const Case cases[] = {
      {"a\xCE{L 0 0 1 0\xCE}b", 1, 0, "ab"},  // an inline line object between two letters
      {"\xCE"
       "bFett\xCE"
       "r normal",
       1, 0, "Fett normal"},
      {"x\xCE{R 1 2\ny", 1, 0, "x\ny"},  // no '}' on the line: up to the line feed
      {"ab\xCE", 1, 0, "ab"},
      {"a\xCE"
       "bb",
       0, 0,
       "a\xCE"
       "bb"},
      // CP850 ä ö ü ß Ä É ½ µ -> CP1252
      {"\x84\x94\x81\xE1\x8E\x90\xAB\xE6", 0, 1, "\xE4\xF6\xFC\xDF\xC4\xC9\xBD\xB5"},
      {"\xC4\xB3\xDA\xB0\xCD\xBA", 0, 1, "-\xA6+_-\xA6"},  // box drawing: substitutes
      {"\x0F\x14\x15", 0, 1, "\xA4\xB6\xA7"},
      {"\xCE"
       "b\x8E\xCE"
       "r",
       1, 1, "\xC4"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(std::string(Strip_Markup(text.data(), c.strip, c.convert)), c.want) << c.text;
  }
  EXPECT_EQ(Strip_Markup(nullptr, 1, 1), nullptr);
}

TEST(TextServices, ComparisonSigns) {
  EXPECT_STREQ(Sign_LE_Text(1, 2), "<");
  EXPECT_STREQ(Sign_LE_Text(2, 2), "\xF3");
  EXPECT_STREQ(Sign_LE_Text(3, 2), ">");
  EXPECT_STREQ(Sign_GE_Text(3, 2), ">");
  EXPECT_STREQ(Sign_GE_Text(2, 2), "\xF2");
  EXPECT_STREQ(Sign_GE_Text(1, 2), "<");
}

TEST(TextServices, FormatStaticCutsAtItsBuffer) {
  EXPECT_STREQ(Format_Static("%d kN", 12), "12 kN");
  EXPECT_EQ(std::string(Format_Static("%s", std::string(150, 'x').c_str())).size(),
            static_cast<std::size_t>(kFormatStaticSize - 1));
}

TEST(TextServices, AskOnKeyAsksOnlyWhenTheKeyWaits) {
  struct Case {
    std::vector<const char*> events;
    int want;
    std::size_t boxes;
  };
  const Case cases[] = {
      {{"key 65", "key 27", "answer yes"}, 1, 1},
      {{"key 27", "answer no"}, 0, 1},
      {{"key 65"}, 255, 0},
      {{}, 255, 0},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    for (const char* e : c.events) ASSERT_TRUE(Winlib_Queue(e));
    EXPECT_EQ(Ask_On_Key("Berechnung abbrechen?", KEY_ESC), c.want);
    ASSERT_EQ(Winlib_Boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Berechnung abbrechen?");
    }
    EXPECT_EQ(hitkey(), -1);  // every waiting key was taken
  }
  Winlib_Reset();
}

}  // namespace
