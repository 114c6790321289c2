// The user's comment sheet: confirming gives a new copy and frees the old comment,
// cancelling and closing give the very pointer back, the editing buffer grows with long
// comments; and texts wrapped into a view area.
#include "dialogkit/user_comment.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/text_block.h"
#include "dialogkit/view_item.h"
#include "tests/dialogkit/view_fixture.h"

namespace {

class CommentSheet : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Reset_User_Comment_Sheet();
  }
  void TearDown() override {
    Reset_User_Comment_Sheet();
    ViewAreaTest::TearDown();
  }

  // The sheet is 600 x 400 around the screen's centre; its view area starts 5 pixels in
  // and 34 down, and its buttons lie 15 pixels down, 120, 80 and 40 pixels from the right.
  static std::string button(int from_right) {
    const int x1 = NPIXEL_X / 2 - 300 + 5, x2 = NPIXEL_X / 2 + 299 - 5;
    const int y1 = NPIXEL_Y / 2 - 200 + 34;
    const int w = x2 - x1 + 1;
    return "click " + std::to_string(x1 + w - from_right + 18) + " " + std::to_string(y1 + 33);
  }
  static std::string editor() {
    return "click " + std::to_string(NPIXEL_X / 2) + " " + std::to_string(NPIXEL_Y / 2 + 100);
  }
};

TEST_F(CommentSheet, CancelAndCloseGiveThePointerBack) {
  char* comment = New_Text_Copy("Anmerkung\n", 10);
  struct Case {
    const char* what;
    std::string events[3];
  } const cases[] = {
      {"closed by the window button (script used up)", {"", "", ""}},
      {"abbrechen", {button(120), "", ""}},
      {"Hilfe, then abbrechen", {button(80), button(120), ""}},
      // The first click outside the editor only ends its editing loop.
      {"typed, then abbrechen", {editor(), "key 120", button(120)}},
  };
  for (const Case& c : cases) {
    for (const std::string& e : c.events) {
      if (e.empty()) continue;
      ASSERT_TRUE(Winlib_Queue(e)) << e;
    }
    EXPECT_EQ(Edit_User_Comment(comment, "Anmerkung"), comment) << c.what;
    EXPECT_EQ(Winlib_Queued_Events(), 0) << c.what;
  }
  // Dialogs edit a copy: the cancelled typing did not reach the comment.
  EXPECT_STREQ(comment, "Anmerkung\n");
  Free_Text_Block(comment);
}

TEST_F(CommentSheet, ConfirmGivesANewCopy) {
  char* comment = New_Text_Copy("abc\n", 4);
  // The first click on "bestätigen" ends the editing loop, the second confirms.
  queue({editor().c_str(), "key 120"});
  ASSERT_TRUE(Winlib_Queue(button(40)));
  ASSERT_TRUE(Winlib_Queue(button(40)));
  char* result = Edit_User_Comment(comment, "Anmerkung");
  ASSERT_NE(result, comment);  // the old one is freed (the sanitizer watches)
  EXPECT_STREQ(result, "abcx\n");
  Free_Text_Block(result);

  // No comment yet: the sheet starts from a single line feed, which prints nothing.
  ASSERT_TRUE(Winlib_Queue(button(40)));
  result = Edit_User_Comment(nullptr, "Anmerkung");
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "\n");
  Free_Text_Block(result);
}

TEST_F(CommentSheet, ADraggedSheetReopensWhereItWasLeft) {
  // Dragged by its title bar by (40, -20), then closed.
  const int x = NPIXEL_X / 2, y = NPIXEL_Y / 2 - 200 + 10;
  queue({("press " + std::to_string(x) + " " + std::to_string(y)).c_str(),
         ("move " + std::to_string(x + 40) + " " + std::to_string(y - 20)).c_str(),
         ("release " + std::to_string(x + 40) + " " + std::to_string(y - 20)).c_str()});
  char* comment = New_Text_Copy("a\n", 2);
  EXPECT_EQ(Edit_User_Comment(comment, "Anmerkung"), comment);
  // The next sheet's confirm button lies moved as well.
  const std::string moved = button(40);
  int bx = 0, by = 0;
  ASSERT_EQ(std::sscanf(moved.c_str(), "click %d %d", &bx, &by), 2);
  ASSERT_TRUE(Winlib_Queue("click " + std::to_string(bx + 40) + " " + std::to_string(by - 20)));
  char* result = Edit_User_Comment(comment, "Anmerkung");
  EXPECT_NE(result, comment);
  Free_Text_Block(result);
}

TEST_F(CommentSheet, LongCommentsGetFourTimesTheirLength) {
  // 2000 characters get room for 8000: two pastes of 4000 fill it to exactly 8000.
  struct Case {
    int length, paste, expected;
  } const cases[] = {{2000, 4000, 8000}, {100, 4000, 5000}};
  for (const Case& c : cases) {
    std::string text(c.length - 1, 'a');
    text += '\n';
    char* comment = New_Text_Copy(text.c_str(), c.length);
    ZEPSetClipboardText(std::string(c.paste, 'b').c_str());
    queue({editor().c_str(), "key 22", "key 22"});
    ASSERT_TRUE(Winlib_Queue(button(40)));
    char* result = Edit_User_Comment(comment, "Anmerkung");
    EXPECT_EQ(std::strlen(result), static_cast<std::size_t>(c.expected)) << c.length;
    Free_Text_Block(result);
  }
}

TEST_F(CommentSheet, WrappedTextInAViewArea) {
  const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  int y = 10;
  Add_Wrapped_Text_to_View_Area(slot, 5, 1000, &y, "a\n\nb", 4096, BLACK_CI, 15);
  EXPECT_EQ(y, 55);  // three lines, the empty one included
  const ViewAreaItem* item = View_Area_Record(slot)->first;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text, "a");
  EXPECT_EQ(item->y1, 10);
  ASSERT_NE(item->next, nullptr);
  EXPECT_EQ(item->next->text, "b");  // no item for the empty line
  EXPECT_EQ(item->next->y1, 40);
  EXPECT_EQ(item->next->next, nullptr);
}

}  // namespace
