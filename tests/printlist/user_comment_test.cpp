// The user's comment in the print list: the byte stream beside the logo and without it,
// the comments that print nothing, and the wrapping to a pixel width.
#include "printlist/user_comment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/grft/page_layout.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "printlist/golden.h"
#include "printlist/paragraph.h"

namespace {

using golden::Record;
using golden::Sink;

class UserComment : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    OliPara_Reset_State();
    Reset_User_Comment_Print();
    Winlib_Reset();
  }
  Sink sink;
};

std::string flags(int value) {
  return Record([value](FILE* f) { OLI_setFlags(f, value); });
}

TEST_F(UserComment, BesideTheLogo) {
  Print_User_Comment(sink.file(), "a\n\nb");
  const std::string expected =
      flags(0x1000000) + flags(0x8000000) + flags(512) +
      Record([](FILE* f) { OLI_storeYPosition(f, 1); }) +
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
      "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n" +
      Record([](FILE* f) {
        OLI_pushMargins(f);
        OLI_setMarginsCM(f, 1, 1.4f, 0);
        OLI_restoreYPosition(f, 1);
      }) +
      // The empty middle line is one blank behind the paragraph's leading blank.
      "\n#SHOWPARA\n0x0\n4\n-1\n a\n  \n b\n#END_OF_TEXT\n0x2000\n-1\n" +
      Record([](FILE* f) {
        OLI_popMargins(f, 0x100000);
        OLI_setYPositionCM(f, 4, 0);
      }) +
      flags(0x2000000);
  EXPECT_BYTES(sink.take(), expected);
}

TEST_F(UserComment, PlainAndNothingWithoutContent) {
  Print_User_Comment_Plain(sink.file(), "x\xAEy\xAF\r");
  // Typed name brackets and a carriage return never reach the line format.
  EXPECT_BYTES(sink.take(), flags(0x1000000) + flags(0x8000000) + flags(512) +
                                "\n#SHOWPARA\n0x0\n4\n-1\n x<y> \n#END_OF_TEXT\n0x2000\n-1\n" +
                                flags(0x2000000));
  for (const char* comment : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    Print_User_Comment(sink.file(), comment);
    Print_User_Comment_Plain(sink.file(), comment);
    EXPECT_EQ(sink.take(), "") << (comment ? comment : "null");
  }
  Print_User_Comment(nullptr, "a");  // no file: nothing, no crash
  // Two blanks are content.
  Print_User_Comment_Plain(sink.file(), "  ");
  EXPECT_NE(sink.take().find("\n   \n#END_OF_TEXT"), std::string::npos);
}

TEST_F(UserComment, WrapsAtBlanksOrInsideLongWords) {
  Pop_RFont(4096);
  const int abc = pxQTxX("abc", 3, nullptr, nullptr);
  const int ab_c = pxQTxX("ab c", 4, nullptr, nullptr);
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> pieces;
  } const cases[] = {
      // One word too wide: cut after the character that made it too wide.
      {"abcdefghij", abc, {"abcd", "efgh", "ij"}},
      // Back to the last blank; the blank stays at the end of its line.
      {"ab cd ef", ab_c - 1, {"ab ", "cd ", "ef"}},
      // The line feed ending a wrapped line does not make an empty line.
      {"ab cd\nef", ab_c - 1, {"ab ", "cd", "ef"}},
      // Every further line feed is an empty line of its own.
      {"a\n\n\nb\n", 1000, {"a", "", "", "b"}},
      {"\nx", 1000, {"", "x"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Wrap_Text_Pixels(c.text, c.width), c.pieces) << c.text << " / " << c.width;
  Push_RFont();
}

}  // namespace
