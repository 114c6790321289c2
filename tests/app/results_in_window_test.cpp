// The screen after calculating, as a user sees it in the real window: the user calculates
// the anchored example by clicks, looks at each stage's result sets and prints the results.
// The program runs in its window on the X server there is (the tests' virtual one); the
// user's clicks come from outside its process.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program_process.h"
#include "app/window_user.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/window_cases.h"

namespace {

// The main sheet's places, in screen pixels: the buttons along the top (40 wide from their
// x), the result list, the stage faces of the chooser, the end sheet's confirm button.
constexpr int kCalculateX = 454 + 20, kPrintX = 1050 - 183 + 20, kEndX = 1050 - 48 + 20;
constexpr int kButtonY = 20;
constexpr int kListX = 610, kListY = 24;
constexpr int kStageX = 50;
int stage_y(int stage) { return 40 + 55 + 24 * stage + 12; }
constexpr int kConfirmX = 1050 / 2 + 78, kConfirmY = 750 / 2 + 37;

// The area of the result pane right of the first diagram (eah, x 265 to 387), where the
// diagrams stand side by side: the check's table of a set of other checks (from x 393), the
// further diagrams of the steel and deformation sets.
constexpr int kTableX1 = 400, kTableY1 = 50, kTableX2 = 1030, kTableY2 = 330;
// Its first two columns (LK and one value) end before x = 520.
constexpr int kTwoColumnsX = 520;

// The selection of the result list is shown in blue once the list has entries.
bool selection_blue(unsigned c) {
  return (c & 0xFF) > 150 && (c >> 16 & 0xFF) < 120;
}
bool list_filled(const WindowPicture& p) {
  return Count_Pixels(p, 532, 17, 690, 31, selection_blue) > 300;
}

// The chooser's background below the stage faces.
bool chooser_drawn(const WindowPicture& p) { return p.at(50, 400) == 0xE7F2F5; }

// A table drawn in the table area: text, no curve.
bool table_drawn(const WindowPicture& p) {
  return Count_Pixels(p, kTableX1, kTableY1, kTableX2, kTableY2, Dark_Pixel) > 200 &&
         Count_Pixels(p, kTableX1, kTableY1, kTableX2, kTableY2, Curve_Pixel) == 0;
}
// The deep slip joint's table: the load collectives and their utilisation, two columns.
bool slip_joint_table_drawn(const WindowPicture& p) {
  return table_drawn(p) &&
         Count_Pixels(p, kTwoColumnsX, kTableY1, kTableX2, kTableY2, Dark_Pixel) == 0;
}

// Steps through the result list of the shown stage until the test holds for the screen; the
// number of the entry it holds for, -1 when none of the first `entries` does.
template <typename Test>
int step_until(Display* d, Window w, WindowPicture* shown, int entries, Test test) {
  for (int entry = 0; entry < entries; ++entry) {
    if (test(*shown)) return entry;
    if (!User_Clicks(w, kListX, kListY)) return -1;
    *shown = Grab_When_Settled(d, w, shown, 10000);
  }
  return -1;
}

}  // namespace

// The anchored example calculated by a click: stage 1 (a cantilever) shows the table of its
// earth-resistance check, stage 2 (anchored) the deep slip joint's table, each its own
// although both stages wrote the same check files. "Ergebnisse drucken" then shows a box over
// the sheet and hands the PDF to the desktop's opener (a stand-in on PATH that records its
// arguments); the box's OK and "Ende" end the run.
TEST(ProgramInWindow, CalculatedStagesShowTheirOwnTablesAndThePrintIsOpened) {
  TARNO_REQUIRE_WINDOW();
  XDisplay d = Open_Test_Display();
  ASSERT_TRUE(d) << "X-Server nicht erreichbar";
  TempDir dir("tarno-results");
  const std::string name = "spundwand_verankert";
  dir.write(name + ".INP",
            Read_File_Bytes(std::string(TARNO_EXAMPLES) + "/" + name + "/" + name + ".INP"));
  std::filesystem::create_directory(dir.file("bin"));
  const std::string opened = dir.file("opened");
  const std::string opener =
      dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " + opened + "\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const pid_t pid = Start_Program_In_Window(
      dir.file(name), dir.file("run.log"),
      {"PATH=" + dir.file("bin") + ":" + (path != nullptr ? path : "/usr/bin:/bin")});
  const Window w = Wait_For_Window(d.get(), "tarno_ec", 60000);
  if (!w) {
    ::kill(pid, SIGKILL);
    Finish_Program(pid, 10);
    FAIL() << "kein Fenster: " << Read_File_Bytes(dir.file("run.log"));
  }
  // The user acts once the main sheet stands: its stage chooser is drawn.
  WindowPicture shown = Wait_For_Picture(
      d.get(), w, [](const WindowPicture& p) { return p.width == 1050 && chooser_drawn(p); },
      60000);
  ASSERT_EQ(shown.width, 1050);
  ASSERT_TRUE(chooser_drawn(shown));
  shown = Grab_When_Settled(d.get(), w, nullptr);
  ASSERT_FALSE(list_filled(shown)) << "results before the calculation";

  ASSERT_TRUE(User_Clicks(w, kCalculateX, kButtonY));
  shown = Wait_For_Picture(d.get(), w, list_filled, 120000);
  ASSERT_TRUE(list_filled(shown)) << Read_File_Bytes(dir.file("run.log"));
  shown = Grab_When_Settled(d.get(), w, nullptr);

  ASSERT_TRUE(User_Clicks(w, kStageX, stage_y(0)));
  shown = Grab_When_Settled(d.get(), w, nullptr);
  EXPECT_GE(step_until(d.get(), w, &shown, 6, table_drawn), 1) << "stage 1: no check table";

  ASSERT_TRUE(User_Clicks(w, kStageX, stage_y(1)));
  shown = Grab_When_Settled(d.get(), w, &shown);
  EXPECT_GE(step_until(d.get(), w, &shown, 8, slip_joint_table_drawn), 1)
      << "stage 2: no table of the deep slip joint";

  // The box stands in the middle of the sheet once the PDF is written.
  const WindowPicture sheet = shown;
  const auto box_shown = [&](const WindowPicture& p) {
    int differing = 0;
    for (int y = 330; y <= 420; ++y)
      for (int x = 400; x <= 650; ++x) differing += p.at(x, y) != sheet.at(x, y);
    return differing > 2000;
  };
  ASSERT_TRUE(User_Clicks(w, kPrintX, kButtonY));
  shown = Wait_For_Picture(d.get(), w, box_shown, 60000);
  EXPECT_TRUE(box_shown(shown)) << "no box over the sheet";
  const std::string pdf = dir.file(name + "_all.pdf");
  std::string record;
  for (int waited = 0; record.empty() && waited < 10000; waited += 100) {
    ::usleep(100 * 1000);
    if (std::filesystem::exists(opened)) record = Read_File_Bytes(opened);
  }
  EXPECT_EQ(record, "1|" + pdf);
  EXPECT_EQ(Read_File_Bytes(pdf).substr(0, 5), "%PDF-");

  ASSERT_TRUE(User_Presses("Return"));
  shown = Wait_For_Picture(d.get(), w, [&](const WindowPicture& p) { return !box_shown(p); },
                           10000);
  EXPECT_FALSE(box_shown(shown)) << "the box stays after its OK";
  ASSERT_TRUE(User_Clicks(w, kEndX, kButtonY));
  Grab_When_Settled(d.get(), w, &shown, 10000);
  ASSERT_TRUE(User_Clicks(w, kConfirmX, kConfirmY));
  EXPECT_EQ(Finish_Program(pid, 60), 0) << Read_File_Bytes(dir.file("run.log"));
}

namespace {

// The result pane (259, 40)-(1044, 729) stands a set's diagrams side by side, 122 wide and
// 6 apart from x = 265, less the slider's scroll position; a wheel notch over the pane moves
// it by a fifth of the pane's width (157 pixels).
constexpr int kPaneX = 600, kPaneY = 400;
constexpr int kNotch = 785 / 5;
int column_left(int index, int scroll) { return 265 + 128 * index - scroll; }

bool colour_pixel(unsigned c) { return Curve_Pixel(c); }

}  // namespace

// Stage 2 of the anchored example, its sixth result set "Verformungen" (eah, eav, V, N, M,
// w, the rotation, and the support reactions APY, APZ, AMY), scrolled by four wheel notches
// over the result pane: the slider stops where the set ends (the tenth diagram at the
// pane's right edge, 6 + 10 * 128 + 1 - 785 = 502 pixels, less than four notches), and the
// deflection w with its largest value and depth in its title ("w (max = …") and the three
// support reactions with the anchor force in their titles ("APY (Σ = …)") stand in the
// pane. The next set, chosen in the list, opens at its top: its first diagram at the pane's
// left edge. The user does in the window what a headless run's script does, and the window
// then shows exactly what the headless run showed.
TEST(ProgramInWindow, TheSliderBringsTheDeflectionAndTheAnchorReactionsIntoThePane) {
  TARNO_REQUIRE_WINDOW();
  XDisplay d = Open_Test_Display();
  ASSERT_TRUE(d) << "X-Server nicht erreichbar";
  TempDir dir("tarno-scroll");
  const std::string name = "spundwand_verankert";
  dir.write(name + ".INP",
            Read_File_Bytes(std::string(TARNO_EXAMPLES) + "/" + name + "/" + name + ".INP"));
  constexpr int kListSteps = 5, kNotches = 4;
  const int scroll = std::min(kNotches * kNotch, 6 + 10 * 128 + 1 - 785);

  // What the user does, step by step, as script lines of the headless run.
  std::string script = "button 23\npause\nclick " + std::to_string(kStageX) + " " +
                       std::to_string(stage_y(1)) + "\npause\n";
  for (int i = 0; i < kListSteps; ++i)
    script += "click " + std::to_string(kListX) + " " + std::to_string(kListY) + "\npause\n";
  script += "move " + std::to_string(kPaneX) + " " + std::to_string(kPaneY) + "\nwheel " +
            std::to_string(-kNotches) + "\npause\nshot " + dir.file("scrolled.png") + "\nclick " +
            std::to_string(kListX) + " " + std::to_string(kListY) + "\npause\nshot " +
            dir.file("next.png") + "\nbutton 28\nanswer no\n";
  const ProgramResult headless =
      run_program(dir, dir.file(name), dir.write("SCROLL.script", script));
  ASSERT_EQ(headless.exit_code, 0) << headless.output;
  const WindowPicture wanted = read_png(dir.file("scrolled.png"));
  ASSERT_EQ(wanted.width, 1050);
  // w (the sixth diagram): its curves along the wall; the support reactions (the eighth to
  // tenth): their bars and their titles read upwards along each diagram's right edge; no
  // eleventh diagram: the set is "Verformungen".
  const int w = column_left(5, scroll);
  EXPECT_GT(Count_Pixels(wanted, w + 1, 76, w + 120, 700, colour_pixel), 300);
  for (int reaction = 7; reaction <= 9; ++reaction) {
    SCOPED_TRACE(reaction);
    const int left = column_left(reaction, scroll);
    EXPECT_GT(Count_Pixels(wanted, left + 122 - 20, 50, left + 121, 330, Dark_Pixel), 150);
  }
  EXPECT_GT(Count_Pixels(wanted, column_left(7, scroll) + 1, 76, column_left(7, scroll) + 120,
                         700, colour_pixel),
            20);
  const int eleventh = column_left(10, scroll);
  EXPECT_EQ(Count_Pixels(wanted, eleventh, 46, 1043, 723, Dark_Pixel), 0);
  // The next set at its top: the title of its first diagram along that diagram's right edge.
  const WindowPicture next = read_png(dir.file("next.png"));
  EXPECT_GT(Count_Pixels(next, column_left(0, 0) + 102, 50, column_left(0, 0) + 121, 330,
                         Dark_Pixel),
            150);

  const pid_t pid = Start_Program_In_Window(dir.file(name), dir.file("run.log"), {});
  const Window win = Wait_For_Window(d.get(), "tarno_ec", 60000);
  if (!win) {
    ::kill(pid, SIGKILL);
    Finish_Program(pid, 10);
    FAIL() << "kein Fenster: " << Read_File_Bytes(dir.file("run.log"));
  }
  WindowPicture shown = Wait_For_Picture(
      d.get(), win, [](const WindowPicture& p) { return p.width == 1050 && chooser_drawn(p); },
      60000);
  ASSERT_TRUE(chooser_drawn(shown));
  ASSERT_TRUE(User_Clicks(win, kCalculateX, kButtonY));
  shown = Wait_For_Picture(d.get(), win, list_filled, 120000);
  ASSERT_TRUE(list_filled(shown)) << Read_File_Bytes(dir.file("run.log"));
  shown = Grab_When_Settled(d.get(), win, nullptr);
  ASSERT_TRUE(User_Clicks(win, kStageX, stage_y(1)));
  shown = Grab_When_Settled(d.get(), win, &shown);
  for (int i = 0; i < kListSteps; ++i) {
    ASSERT_TRUE(User_Clicks(win, kListX, kListY));
    shown = Grab_When_Settled(d.get(), win, &shown);
  }
  ASSERT_TRUE(User_Turns_Wheel(win, kPaneX, kPaneY, kNotches));
  EXPECT_EQ(differing_when_shown(d.get(), win, wanted, 30000), 0);
  ASSERT_TRUE(User_Clicks(win, kListX, kListY));
  EXPECT_EQ(differing_when_shown(d.get(), win, next, 30000), 0);

  ASSERT_TRUE(User_Clicks(win, kEndX, kButtonY));
  Grab_When_Settled(d.get(), win, &shown, 10000);
  ASSERT_TRUE(User_Clicks(win, kConfirmX, kConfirmY));
  EXPECT_EQ(Finish_Program(pid, 60), 0) << Read_File_Bytes(dir.file("run.log"));
}
