// Event script lines and a whole headless run driven by a script file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/backend.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "support/files.h"

namespace {

TEST(EventScript, LinesParseToEvents) {
  struct Case {
    const char* line;
    bool ok;
    WinlibEvent::Kind kind;
    int code, x, y;
    const char* text;
  };
  const Case cases[] = {
      {"button 23", true, WinlibEvent::Button, 23, 0, 0, ""},
      {"  BUTTON -1\r", true, WinlibEvent::Button, -1, 0, 0, ""},
      {"answer yes", true, WinlibEvent::Answer, 1, 0, 0, ""},
      {"answer nein", true, WinlibEvent::Answer, 0, 0, 0, ""},
      {"key 27", true, WinlibEvent::Key, 27, 0, 0, ""},
      {"key F1", true, WinlibEvent::Key, 315, 0, 0, ""},
      {"key up", true, WinlibEvent::Key, 328, 0, 0, ""},
      {"click 120 45", true, WinlibEvent::Click, 0, 120, 45, ""},
      {"type  zwei Wörter ", true, WinlibEvent::Type, 0, 0, 0, " zwei Wörter "},
      {"shot bild.png", true, WinlibEvent::Shot, 0, 0, 0, "bild.png"},
      {"# Kommentar", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"button", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"button 2x", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"answer vielleicht", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"click 12", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"key Strg", false, WinlibEvent::Button, 0, 0, 0, ""},
      {"wait 10", false, WinlibEvent::Button, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    WinlibEvent ev;
    std::string error;
    ASSERT_EQ(Winlib_Parse_Event(c.line, &ev, &error), c.ok) << c.line;
    if (!c.ok) {
      // Blank and comment lines are no error; anything else says what is wrong.
      EXPECT_EQ(error.empty(), c.line[0] == '#' || c.line[0] == '\0') << c.line;
      continue;
    }
    EXPECT_EQ(ev.kind, c.kind) << c.line;
    EXPECT_EQ(ev.code, c.code) << c.line;
    EXPECT_EQ(ev.x, c.x) << c.line;
    EXPECT_EQ(ev.y, c.y) << c.line;
    EXPECT_EQ(ev.text, c.text) << c.line;
  }
}

// The headless backend reads WINLIB_SCRIPT when it is made: sheets get their codes,
// questions their answers, screenshots are written, and the run ends with the close code.
TEST(EventScript, HeadlessRunFollowsTheScriptFile) {
  TempDir dir("winlib_script");
  const std::string script = dir.file("lauf.txt");
  const std::string shot = dir.file("bild.png");
  FILE* f = std::fopen(script.c_str(), "w");
  std::fprintf(f, "# Berechnen, speichern, Ende\nbutton 23\nanswer no\nshot %s\nbutton 5\n",
               shot.c_str());
  std::fclose(f);
  setenv("WINLIB_SCRIPT", script.c_str(), 1);
  Winlib_Reset();

  Define_Prop_Sheet(0, 0, 1049, 749, 0, 0, nullptr, 250, 1);
  Add_Single_Button_to_PS(10, 10, 1, 23, "Berechnen", nullptr, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 23);
  Init_Message();
  Fill_Message("Eingabedaten sichern ?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  struct stat st;
  EXPECT_EQ(stat(shot.c_str(), &st), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Undefine_Prop_Sheet();

  unsetenv("WINLIB_SCRIPT");
  Winlib_Reset();
}

// A script is all that happens in a headless run: when it asks for no screenshot nobody
// sees the screen, and drawing leaves the pixels alone; everything else (the texts drawn,
// their measured widths, saved rectangles) is as on a screen that is seen. A screenshot
// anywhere in the script keeps the screen painted from the start.
TEST(EventScript, ScreenIsPaintedOnlyWhenTheScriptCanSeeIt) {
  TempDir dir("winlib_unseen");
  const std::string script = dir.file("lauf.txt");
  struct Case {
    const char* lines;
    bool painted;
  };
  const Case cases[] = {
      {"button 23\nbutton 1\n", false},
      {"button 23\nshot %s\nbutton 1\n", true},
  };
  std::vector<int> widths;
  for (const Case& c : cases) {
    FILE* f = std::fopen(script.c_str(), "w");
    std::fprintf(f, c.lines, dir.file("bild.png").c_str());
    std::fclose(f);
    setenv("WINLIB_SCRIPT", script.c_str(), 1);
    Winlib_Reset();
    Winlib_Backend();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 99, 99);
    const int saved = Save_Screen_Rectangle(0, 0, 49, 49);
    pxFgc(RED_CI);
    pxRect(10, 10, 20, 20);
    pxText(30, 60, "Bauzustände"_cp, -1);
    EXPECT_EQ(Winlib_Pixel(15, 15) == 0xD20000u, c.painted) << c.lines;
    ASSERT_FALSE(Winlib_Drawn_Texts().empty());
    EXPECT_EQ(Winlib_Drawn_Texts().back().text, "Bauzustände"_cp);
    widths.push_back(pxQTxX("Bauzustände"_cp, -1, nullptr, nullptr));
    EXPECT_EQ(Winlib_Saved_Rectangles(), 1);
    Restore_Screen_Rectangle(saved);
    EXPECT_EQ(Winlib_Saved_Rectangles(), 0);
    if (c.painted) {
      EXPECT_EQ(Winlib_Pixel(15, 15), 0xFFFFFFu);  // what lay beneath is back
    }
    // A backend installed from outside may show the screen: drawing reaches the pixels.
    Winlib_Set_Backend(Winlib_Make_Headless_Backend());
    pxRect(60, 10, 70, 20);
    EXPECT_EQ(Winlib_Pixel(65, 15), 0xD20000u) << c.lines;
  }
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_GT(widths[0], 0);
  EXPECT_EQ(widths[0], widths[1]);
  unsetenv("WINLIB_SCRIPT");
  Winlib_Reset();
}

// The run end a program registers; here it leaves the child process with the status.
[[noreturn]] void child_end(int status) { ::_exit(status == 0 ? 0 : 3); }

// In a child process with the program's run end: the script is used up, so a sheet and a
// question each take their preselection once; the same one asked again ends the run with a
// failure. Returns the child's exit code (4: nothing ended it).
int run_alone(bool ask_question_twice) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    Winlib_Reset();
    Set_Winlib_Run_End(child_end);
    for (const char* line : {"Speichern fehlgeschlagen.", "Nochmals versuchen?"}) {
      Init_Message();
      Fill_Message(line);
      if (Answer_is_Yes(1) != 1) ::_exit(5);  // the preselection, once each
    }
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "ENDE", 16, 1);
    Set_Windows_Break_Button(7);
    Activate_Prop_Sheet();
    if (Edit_Prop_Sheet() != 7) ::_exit(5);
    Init_Message();
    Fill_Message(ask_question_twice ? "Nochmals versuchen?" : "Ende?");
    Answer_is_Yes(1);
    if (ask_question_twice) ::_exit(4);
    Edit_Prop_Sheet();  // the same sheet again
    ::_exit(4);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EventScript, WhenTheScriptIsUsedUpTheSameQuestionOrSheetEndsTheRun) {
  EXPECT_EQ(run_alone(true), 3);
  EXPECT_EQ(run_alone(false), 3);
}

}  // namespace
