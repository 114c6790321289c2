// Masked waits, mouse-only script events, the one-line field editors and line patterns.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class Wait : public ::testing::Test {
 protected:
  void SetUp() override { Winlib_Reset(); }
  void TearDown() override { Winlib_Reset(); }
};

// What ends a wait: an event the mask watches, else the user turns away from the waiting
// code (off-screen move, then off-screen click, then Esc).
TEST_F(Wait, EventsTheMaskWatchesEndTheWaitElseTheUserLeaves) {
  struct Case {
    const char* what;
    const char* event;  // null: the script is used up
    int mask;
    int want, x, y, left, key;
  };
  const Case cases[] = {
      {"click", "click 10 20", 0x84022, ZEP_MSG_LEFT_DOWN, 10, 20, 1, -1},
      {"move", "move 30 40", 0x84022, ZEP_MSG_MOVE, 30, 40, 0, -1},
      {"wheel", "wheel -2", 0x14022, ZEP_MSG_WHEEL, 0, 0, 0, -1},
      {"watched key", "key 65", 0x94022, ZEP_MSG_KEY, 0, 0, 0, 65},
      {"unwatched key: pointer leaves", "key 65", 0x84022, ZEP_MSG_MOVE, -1, -1, 0, 65},
      {"sheet button: pointer leaves", "button 3", 0x84022, ZEP_MSG_MOVE, -1, -1, 0, -1},
      {"script used up, moves watched", nullptr, 0x84022, ZEP_MSG_MOVE, -1, -1, 0, -1},
      {"script used up, presses watched", nullptr, 0x1400A, ZEP_MSG_LEFT_DOWN, -1, -1, 1, -1},
      {"script used up, only keys watched", nullptr, 0x10000, ZEP_MSG_KEY, 0, 0, 0, KEY_ESC},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    if (c.event) {
      ASSERT_TRUE(Winlib_Queue(c.event));
    }
    ZEPMessage record;
    InitZEPMessage(&record);
    EXPECT_EQ(GetZEPMessage(c.mask, &record), c.want) << c.what;
    EXPECT_EQ(record.word[0], c.want) << c.what;
    EXPECT_EQ(M_XPOS, c.x) << c.what;
    EXPECT_EQ(M_YPOS, c.y) << c.what;
    EXPECT_EQ(M_LEFT, c.left) << c.what;
    EXPECT_EQ(hitkey(), c.key) << c.what;
  }
}

TEST_F(Wait, PressHoldsTheButtonThroughMovesUntilTheRelease) {
  for (const char* line : {"press 5 5", "move 50 60", "release 70 80", "pause", "key 66"})
    ASSERT_TRUE(Winlib_Queue(line));
  EXPECT_EQ(GetZEPMessage(ZEP_MSG_LEFT_DOWN, nullptr), ZEP_MSG_LEFT_DOWN);
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_XPOS, 50);
  EXPECT_EQ(Get_Mouse_Event(), 0);
  EXPECT_EQ(M_XPOS, 70);
  EXPECT_EQ(hitkey(), -1);  // the key comes after the pause
  EXPECT_EQ(GetZEPMessage(ZEP_MSG_KEY, nullptr), ZEP_MSG_KEY);
  EXPECT_EQ(getkey(), 66);
}

TEST_F(Wait, MouseStaysInsideItsRestriction) {
  Pop_Mouse_Move_Restriction(100, 100, 200, 200);
  ASSERT_TRUE(Winlib_Queue("move 500 20"));
  GetZEPMessage(ZEP_MSG_MOVE, nullptr);
  EXPECT_EQ(M_XPOS, 200);
  EXPECT_EQ(M_YPOS, 100);
  // A confined mouse cannot leave: the user presses Esc instead.
  EXPECT_EQ(GetZEPMessage(0x14022, nullptr), ZEP_MSG_KEY);
  EXPECT_EQ(getkey(), KEY_ESC);
  Push_Mouse_Move_Restriction();
  msStCu(500, 20);
  EXPECT_EQ(M_XPOS, 500);
}

TEST_F(Wait, ShortEditsTakeTypedTextAndTellWhetherTheUserMovedOn) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> events;
    int scroll_maximum;  // 0: none
    const char* want;
    int result;
    int key;  // LAST_SHEET_EDIT_KEY afterwards
  };
  const Case cases[] = {
      {"typed, Enter", {"type neu", "key enter"}, 0, "neu", 0, KEY_ENTER},
      {"typed, Tab moves on", {"type neu", "key tab"}, 0, "neu", 1, KEY_TAB},
      {"cut to the visible width", {"type abcdefghij"}, 0, "abcde", 0, 0},
      {"scroll mode allows the maximum", {"type abcdefghij"}, 8, "abcdefgh", 0, 0},
      {"Esc keeps the old text", {"type neu", "key esc"}, 0, "alt", 0, KEY_ESC},
      {"keys edit", {"key backspace", "key 88", "key tab"}, 0, "alX", 1, KEY_TAB},
      // Cursor up and down end the edit and leave the next field to the caller.
      {"down ends the edit", {"type neu", "key down"}, 0, "neu", 0, KEY_DOWN},
      {"up ends the edit", {"type neu", "key up"}, 0, "neu", 0, KEY_UP},
      {"a click ends the edit", {"type neu", "click 1 1"}, 0, "neu", 0, 0},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    for (const char* e : c.events) ASSERT_TRUE(Winlib_Queue(e));
    char buffer[16] = "alt";
    if (c.scroll_maximum) Set_Short_Edit_Text_Scrollmode(c.scroll_maximum);
    LAST_SHEET_EDIT_KEY = -1;
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), c.result) << c.what;
    EXPECT_STREQ(buffer, c.want) << c.what;
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.what;
  }
  Winlib_Reset();
  ASSERT_TRUE(Winlib_Queue("type 2,5"));
  double value = 1.0;
  EXPECT_EQ(Short_Edit_Float(10, 10, "%6.2f", &value), 0);
  EXPECT_DOUBLE_EQ(value, 2.5);
  ASSERT_TRUE(Winlib_Queue("type zwei"));
  EXPECT_EQ(Short_Edit_Float(10, 10, "%6.2f", &value), 0);
  EXPECT_DOUBLE_EQ(value, 2.5);  // not a number: unchanged
}

TEST_F(Wait, DottedLinesSetEveryOtherPixel) {
  Init_Grafik_Mode();
  pxFgc(BLACK_CI);
  pxSULn(0xAAAAAAAA);
  pxLine(10, 10, 20, 10);
  pxSLn(0);
  pxLine(10, 12, 20, 12);
  for (int x = 10; x <= 20; ++x) {
    EXPECT_EQ(Winlib_Pixel(x, 10), (x - 10) % 2 == 0 ? 0x000000u : 0xFFFFFFu) << x;
    EXPECT_EQ(Winlib_Pixel(x, 12), 0x000000u) << x;
  }
}

}  // namespace
