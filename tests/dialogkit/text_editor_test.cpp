// The multi-line text editor item: typing and pasting within the maximum length, line
// breaks, the protected final line feed, select all and copy, word wrapping, and special
// characters chosen from the right-click menu.
#include <cstring>
#include <string>

#include "platform/text/cp850.h"
#include "tests/dialogkit/view_fixture.h"

namespace {

using Editor = ViewAreaTest;

// Editor from (10, 10) to (290, 150) in an area at (100, 100): a click at (x, y) of the
// editor's own pixels is at (110 + x, 110 + y) on the screen. A click in the first line
// right of its text puts the cursor before the line's end.
TEST_F(Editor, KeysAndPastesChangeTheTextWithinItsMaximum) {
  struct Case {
    const char* what;
    const char* text;
    int maximum;
    const char* clipboard;
    std::initializer_list<const char*> keys;
    const char* want;
    const char* copied;  // clipboard afterwards, null: unchanged
  };
  const Case cases[] = {
      {"typing", "abc\n", 10, "", {"key 120", "key 121"}, "abcxy\n", nullptr},
      {"typing at the maximum length", "abc\n", 4, "", {"key 120"}, "abc\n", nullptr},
      {"Enter stores a line feed", "abc\n", 10, "", {"key enter"}, "abc\n\n", nullptr},
      {"paste into room for 5", "abc\n", 9, "ABCDEFGHIJKLMNOPQRST", {"key 22"}, "abcABCDE\n",
       nullptr},
      {"pasted CR LF gives two line feeds", "abc\n", 20, "\r\n", {"key 22"}, "abc\n\n\n",
       nullptr},
      {"Delete on the final line feed", "abc\n", 10, "", {"key del"}, "abc\n", nullptr},
      {"Delete before it", "abc\n", 10, "", {"key left", "key del"}, "ab\n", nullptr},
      {"Backspace", "abc\n", 10, "", {"key backspace"}, "ab\n", nullptr},
      {"select all and copy", "ab\ncd\n", 10, "", {"key 1", "key 3"}, "ab\ncd\n", "ab\ncd"},
      {"select all and cut", "ab\ncd\n", 10, "", {"key 1", "key 24"}, "\n", "ab\ncd"},
      {"select all and type", "ab\ncd\n", 10, "", {"key 1", "key 122"}, "z\n", nullptr},
      {"down keeps the column", "ab\nab\n", 10, "", {"key down", "key 120"}, "ab\nabx\n",
       nullptr},
      {"up on the first line stays", "abc\n", 10, "", {"key up", "key 120"}, "abcx\n", nullptr},
      {"Home", "abc\n", 10, "", {"key home", "key 120"}, "xabc\n", nullptr},
      {"Ctrl+Home, then Backspace at the start", "abc\n", 10, "", {"key 375", "key backspace"},
       "abc\n", nullptr},
  };
  for (const Case& c : cases) {
    View_Areas_Reset();
    const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    char buffer[64] = {};
    std::strcpy(buffer, c.text);
    int active = 1;
    Add_Text_Editor_to_View_Area(slot, 10, 10, 290, 150, buffer, c.maximum, BLACK_CI, WHITE_CI,
                                 1, &active);
    Update_View_Area(slot);
    ZEPSetClipboardText(c.clipboard);
    Winlib_Queue("click 380 121");
    for (const char* key : c.keys) Winlib_Queue(key);
    ASSERT_EQ(Edit_Prop_Sheet(), 1) << c.what;
    // The editing loop ends with the first click outside; the script's end is one.
    EXPECT_EQ(Handle_View_Area_Event(slot), 0) << c.what;
    EXPECT_EQ(std::string(buffer), c.want) << c.what;
    char copied[64] = {};
    ZEPGetClipboardText(copied, sizeof copied);
    EXPECT_EQ(std::string(copied), c.copied ? c.copied : c.clipboard) << c.what;
    EXPECT_EQ(std::strlen(buffer + std::strlen(buffer) + 1), 0u) << c.what;  // zero beyond
  }
}

// Lines break after the last blank before the first character that no longer fits; a
// word longer than the line is broken hard. With font 0 a character is 8 pixels (8 n - 3
// for n characters) and the wrap width is the editor's width less 20.
TEST_F(Editor, LongLinesWrapAtBlanksElseHard) {
  // Width 20 + 61: prefixes up to 8 characters fit (8 * 8 - 3 = 61), the 9th breaks.
  const char* text = "abcd efgh ijkl\nabcdefghijklmnop\n";
  struct Case {
    int line;
    std::size_t start;  // where the laid-out line begins in the text
  };
  const Case cases[] = {
      {0, 0},   // "abcd efgh " ends after the blank behind the 9-character prefix
      {1, 10},  // "ijkl\n"
      {2, 15},  // "abcdefghi": no blank, broken after the first prefix wider than the line
      {3, 24},  // "jklmnop\n"
  };
  for (const Case& c : cases) {
    View_Areas_Reset();
    const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    char buffer[64] = {};
    std::strcpy(buffer, text);
    int active = 1;
    Add_Text_Editor_to_View_Area(slot, 10, 10, 91, 200, buffer, 60, BLACK_CI, WHITE_CI, 0,
                                 &active);
    Set_Text_Editor_Font(slot, 0);
    Update_View_Area(slot);
    // A click at the left edge of a line puts the cursor at its start.
    Winlib_Queue("click 113 " + std::to_string(120 + 14 * c.line));
    Winlib_Queue("key 124");
    ASSERT_EQ(Edit_Prop_Sheet(), 1);
    Handle_View_Area_Event(slot);
    std::string want = text;
    want.insert(c.start, "|");
    EXPECT_EQ(std::string(buffer), want) << "line " << c.line;
  }
}

// The right-click menu "Sonderzeichen" opens the chooser where the menu was; a character
// clicked there goes in at the cursor like a typed one, replacing a selection.
TEST_F(Editor, SpecialCharacterFromTheRightClickMenuIsInserted) {
  struct Case {
    const char* what;
    const char* text;
    int maximum;
    const char* before;  // keys before the right click
    bool choose;         // click the degree sign, else Esc
    const char* want;
  };
  const Case cases[] = {
      {"closed with Esc", "abc\n", 10, nullptr, false, "abc\n"},
      {"the degree sign at the cursor", "abc\n", 10, nullptr, true, "abc\xF8\n"},
      {"replacing the selection", "abc\n", 10, "key 1", true, "\xF8\n"},
      {"at the maximum length", "abc\n", 4, nullptr, true, "abc\n"},
  };
  std::string degree_cell;  // learnt from the first case, where the chooser was shown
  for (const Case& c : cases) {
    View_Areas_Reset();
    const int slot = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    char buffer[64] = {};
    std::strcpy(buffer, c.text);
    int active = 1;
    Add_Text_Editor_to_View_Area(slot, 10, 10, 290, 150, buffer, c.maximum, BLACK_CI, WHITE_CI,
                                 1, &active);
    Update_View_Area(slot);
    Winlib_Queue("click 380 121");
    if (c.before) Winlib_Queue(c.before);
    Winlib_Queue("rightclick 380 121");
    Winlib_Queue("button 1");  // the menu's one entry
    Winlib_Queue(c.choose ? degree_cell : "key esc");
    ASSERT_EQ(Edit_Prop_Sheet(), 1) << c.what;
    EXPECT_EQ(Handle_View_Area_Event(slot), 0) << c.what;
    EXPECT_EQ(std::string(buffer), c.want) << c.what;
    // Left over is only the click that ended the editing, given back for the sheet.
    WinlibEvent left;
    EXPECT_EQ(Winlib_Queued_Events(), 1) << c.what;
    EXPECT_TRUE(Winlib_Take_Event(&left) && left.kind == WinlibEvent::Click) << c.what;
    if (degree_cell.empty()) {
      for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
        if (t.text == "°"_cp)
          degree_cell = "click " + std::to_string(t.x + 3) + " " + std::to_string(t.y - 5);
      ASSERT_FALSE(degree_cell.empty()) << "the chooser showed no degree sign";
    }
  }
}

}  // namespace
