// The main sheet in the real window, as a person leaves it and comes back to it: the wall
// saved with the summary chosen opens again whole; and in one calculated run, what the
// screen shows after each of the person's steps: the hint of the stage chooser's "+", the
// result list's label after a stage change, and no figure of the old calculation after an
// input change. TARNO_SHOTS=<folder> keeps the screens the steps were judged on.
#include <gtest/gtest.h>

#include <signal.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/window_user.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/window_cases.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

// The main sheet's places, in screen pixels: the buttons along the top, the result list,
// the stage faces of the chooser and its "+", the end sheet's confirm button.
constexpr int kButtonY = 20;
constexpr int kCalculateX = 474, kSaveX = 932, kEndX = 1022;
constexpr int kLayersX = 69;
constexpr int kListX = 610, kListY = 24;
constexpr int kStageX = 50;
int stage_y(int stage) { return 107 + 24 * stage; }
int summary_y(int stages) { return 117 + 24 * stages; }
constexpr int kInsertX = 25, kInsertY = 60;
constexpr int kDeleteX = 70, kDeleteY = 60;
constexpr int kPrintX = 1050 - 183 + 20;
constexpr int kConfirmX = 1050 / 2 + 78, kConfirmY = 750 / 2 + 37;
// A question box of one short line is 260 wide and 106 high in the middle of the screen,
// its yes button the first of two 35 wide, 20 apart, centred, 34 above the box's bottom.
constexpr int kYesX = 480 + 17, kYesY = 427 - 34 + 12;

// The result pane (259, 40) to (1044, 729): its middle holds the placeholder's text, the
// band above it the first diagrams or a check's table.
constexpr int kPaneX1 = 262, kPaneY1 = 44, kPaneX2 = 1040, kPaneY2 = 725;
constexpr int kMiddleY1 = 370, kMiddleY2 = 395;

bool selection_blue(unsigned c) { return (c & 0xFF) > 150 && (c >> 16 & 0xFF) < 120; }
bool light(unsigned c) { return (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200; }
// The result list shows a label: its chosen entry in blue with the text in white.
bool list_labelled(const WindowPicture& p) {
  return Count_Pixels(p, 532, 17, 690, 31, selection_blue) > 300 &&
         Count_Pixels(p, 534, 19, 688, 29, light) > 20;
}
bool chooser_drawn(const WindowPicture& p) { return p.at(50, 400) == 0xE7F2F5; }
// Text or lines drawn in the pane outside its middle band: figures of a calculation.
int figures(const WindowPicture& p) {
  return Count_Pixels(p, kPaneX1, kPaneY1, kPaneX2, kMiddleY1 - 1, Dark_Pixel) +
         Count_Pixels(p, kPaneX1, kMiddleY2 + 1, kPaneX2, kPaneY2, Dark_Pixel) +
         Count_Pixels(p, kPaneX1, kPaneY1, kPaneX2, kPaneY2, Curve_Pixel);
}
// The hint box below the "+" (from the mouse 20 pixels down, three lines "neuen /
// Aushubzustand / einfügen") reaches over the chooser's edge into the system pane, where
// the soil is drawn: white there, with the end of its longest line in dark.
bool insert_hint_shown(const WindowPicture& p) {
  return Count_Pixels(p, 103, 82, 120, 122, [](unsigned c) { return c == 0xFFFFFF; }) > 300 &&
         Count_Pixels(p, 103, 82, 120, 122, Dark_Pixel) > 10;
}

// The chooser of a wall with one stage: below the summary face (to y = 156) its background,
// where with two stages the summary's label "fassung" stands.
bool one_stage(const WindowPicture& p) { return Count_Pixels(p, 10, 158, 90, 182, Dark_Pixel) == 0; }
// The placeholder of outdated results: its text in the middle band, no figure around it.
bool placeholder_alone(const WindowPicture& p) {
  return figures(p) == 0 && Count_Pixels(p, 560, kMiddleY1, 745, kMiddleY2, Dark_Pixel) > 50;
}

void keep(const WindowPicture& p, const std::string& name) {
  const char* folder = std::getenv("TARNO_SHOTS");
  if (!folder || p.width <= 0) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
  auto* data = reinterpret_cast<unsigned*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) data[y * stride + x] = p.at(x, y);
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, (std::string(folder) + "/" + name + ".png").c_str());
  cairo_surface_destroy(s);
}

// One run of the program in its window on a copy of an example, ended by the destructor
// when the case did not end it.
class WindowRun {
 public:
  WindowRun(const TempDir& dir, const std::string& name) : dir_(dir), name_(name) {
    dir.write(name + ".INP",
              Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
    display_ = Open_Test_Display();
    if (!display_) return;
    pid_ = Start_Program_In_Window(dir.file(name), dir.file("run.log"), {});
    window_ = Wait_For_Window(display_.get(), "tarno_ec", 60000);
    if (!window_) return;
    shown_ = Wait_For_Picture(
        display_.get(), window_,
        [](const WindowPicture& p) { return p.width == 1050 && chooser_drawn(p); }, 60000);
    shown_ = Grab_When_Settled(display_.get(), window_, nullptr);
  }
  ~WindowRun() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      Finish_Program(pid_, 10);
    }
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  bool Ready() const { return window_ != 0 && shown_.width == 1050 && chooser_drawn(shown_); }
  std::string Log() const { return Read_File_Bytes(dir_.file("run.log")); }
  std::string Input() const { return Read_File_Bytes(dir_.file(name_ + ".INP")); }

  // A click, then the screen once it has settled (and changed, when `changes`).
  bool Clicks(int x, int y, bool changes = false) {
    const WindowPicture before = shown_;
    if (!User_Clicks(window_, x, y)) return false;
    shown_ = Grab_When_Settled(display_.get(), window_, changes ? &before : nullptr, 30000);
    return true;
  }
  void Moves(int x, int y) { user_moves(window_, x, y); }
  bool Types(const std::string& text) {
    user_types(text);
    shown_ = Grab_When_Settled(display_.get(), window_, nullptr, 30000);
    return true;
  }
  bool Presses(const char* key) {
    if (!User_Presses(key)) return false;
    shown_ = Grab_When_Settled(display_.get(), window_, nullptr, 30000);
    return true;
  }
  // The screen once the test holds for it (or after the limit).
  const WindowPicture& Waits_For(const std::function<bool(const WindowPicture&)>& test,
                                 int limit_ms = 30000) {
    shown_ = Wait_For_Picture(display_.get(), window_, test, limit_ms);
    return shown_;
  }
  const WindowPicture& Shown() const { return shown_; }
  int Ends() {
    ended_ = true;
    return Finish_Program(pid_, 60);
  }

 private:
  const TempDir& dir_;
  std::string name_;
  XDisplay display_;
  pid_t pid_ = -1;
  Window window_ = 0;
  WindowPicture shown_;
  bool ended_ = false;
};

}  // namespace

// The anchored example with "Zusammenfassung" chosen, saved by "Eingabedaten sichern" and
// ended by "Ende": its stage head stores the summary (current stage 2 of 2 stages); the next
// start reads the file whole, on the last stage, and its own save writes it again unchanged
// but for the current stage.
TEST(ProgramInWindow, WallSavedWithTheSummaryChosenOpensAgainWhole) {
  TARNO_REQUIRE_WINDOW();
  TempDir dir("tarno-sheet");
  const std::string name = "spundwand_verankert";
  std::string saved;
  {
    WindowRun run(dir, name);
    ASSERT_TRUE(run.Ready()) << run.Log();
    ASSERT_TRUE(run.Clicks(kStageX, summary_y(2)));
    ASSERT_TRUE(run.Clicks(kSaveX, kButtonY));
    ASSERT_TRUE(run.Clicks(kEndX, kButtonY, true));
    ASSERT_TRUE(run.Clicks(kConfirmX, kConfirmY));
    ASSERT_EQ(run.Ends(), 0) << run.Log();
    saved = run.Input();
  }
  ASSERT_NE(saved.find("\n 20 2 2 0\n"), std::string::npos) << saved.substr(0, 900);

  const ProgramResult opened =
      run_program(dir, dir.file(name), dir.write("AGAIN.script", "button 26\nbutton 28\nbutton 1\n"));
  EXPECT_EQ(opened.exit_code, 0) << opened.output;
  EXPECT_EQ(opened.output.find("Fehler beim Lesen"), std::string::npos) << opened.output;
  std::string expected = saved;
  expected.replace(expected.find("\n 20 2 2 0\n"), 11, "\n 20 2 1 0\n");
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file(name + ".INP")), expected));
}

// The anchored example calculated by a click, then one step of the person after the other,
// each judged on the screen it leaves: the "+" shows its hint while the mouse rests on it;
// stage 2's last result set (its sixth entry) chosen, then stage 1 (five entries): the list
// names the set it shows; after φ of the soil changed and confirmed, the result pane shows
// the placeholder alone, no figure of the old calculation.
TEST(ProgramInWindow, MainSheetShowsOnlyWhatBelongsToTheCurrentInput) {
  TARNO_REQUIRE_WINDOW();
  TempDir dir("tarno-sheet");
  WindowRun run(dir, "spundwand_verankert");
  ASSERT_TRUE(run.Ready()) << run.Log();
  ASSERT_TRUE(run.Clicks(kCalculateX, kButtonY));
  const bool calculated = list_labelled(run.Waits_For(list_labelled, 120000));
  keep(run.Shown(), "main_sheet_calculated");
  ASSERT_TRUE(calculated) << run.Log();

  struct Step {
    const char* what;
    std::function<void()> does;
    std::function<bool(const WindowPicture&)> shows;
  };
  const std::vector<Step> steps = {
      {"calculated", [] {},
       [](const WindowPicture& p) { return list_labelled(p) && figures(p) > 1000; }},
      {"hint of +", [&] { run.Moves(kInsertX, kInsertY); }, insert_hint_shown},
      {"hint gone", [&] { run.Moves(600, 400); },
       [](const WindowPicture& p) { return !insert_hint_shown(p); }},
      {"stage 2, its last set",
       [&] {
         run.Clicks(kStageX, stage_y(1), true);
         for (int i = 0; i < 5; ++i) run.Clicks(kListX, kListY, true);
       },
       list_labelled},
      {"stage 1 after stage 2's last set", [&] { run.Clicks(kStageX, stage_y(0), true); },
       [](const WindowPicture& p) { return list_labelled(p) && figures(p) > 1000; }},
      {"stage 2 after phi changed",
       [&] {
         run.Clicks(kStageX, stage_y(1), true);
         run.Clicks(kLayersX, kButtonY, true);
         run.Clicks(386, 352);
         run.Types("33");
         run.Presses("Return");
         run.Clicks(969, 606, true);
       },
       [](const WindowPicture& p) {
         return figures(p) == 0 &&
                Count_Pixels(p, 560, kMiddleY1, 745, kMiddleY2, Dark_Pixel) > 50;
       }},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.what);
    step.does();
    const WindowPicture& shown = run.Waits_For(step.shows, 10000);
    keep(shown, "main_sheet_" + std::to_string(i));
    EXPECT_TRUE(step.shows(shown)) << "figures " << figures(shown) << "\n" << run.Log();
  }
}

// A page of a kit dialog follows the mouse in two ways at once: its view area (the hover
// looks and tips of its items) and the kit's hover tracker (roll-overs and tooltips). The
// bored-pile example's global settings, page "Bildschirmdarstellung": the mouse resting on
// the delete picture of the layer-colour table's row shows its tip "Zeile löschen"; resting
// on the text button "Konturübersicht" shows the button's roll-over look.
TEST(ProgramInWindow, KitPageShowsRowTipsAndRollOversWhereTheMouseRests) {
  TARNO_REQUIRE_WINDOW();
  TempDir dir("tarno-sheet");
  WindowRun run(dir, "bohrpfahlwand_kragarm");
  ASSERT_TRUE(run.Ready()) << run.Log();
  ASSERT_TRUE(run.Clicks(24, kButtonY, true));
  ASSERT_TRUE(run.Clicks(690, 88, true));
  run.Moves(600, 500);
  const WindowPicture page = run.Waits_For([](const WindowPicture&) { return true; });
  const auto changed = [&page](int x1, int y1, int x2, int y2, int least) {
    return [&page, x1, y1, x2, y2, least](const WindowPicture& p) {
      int differing = 0;
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) differing += p.at(x, y) != page.at(x, y);
      return differing > least;
    };
  };
  struct Rest {
    const char* what;
    int x, y;
    std::function<bool(const WindowPicture&)> shows;
  };
  const Rest rests[] = {
      // The tip stands 20 pixels below the mouse: over the row's new-row line.
      {"tip of the row's delete picture", 222, 230, changed(224, 250, 300, 268, 150)},
      {"roll-over of Konturuebersicht", 450, 128, changed(386, 120, 514, 136, 100)},
  };
  for (const Rest& r : rests) {
    SCOPED_TRACE(r.what);
    run.Moves(600, 500);
    run.Waits_For([](const WindowPicture&) { return true; });
    run.Moves(r.x, r.y);
    const WindowPicture& shown = run.Waits_For(r.shows, 10000);
    keep(shown, std::string("kit_page_") + std::to_string(&r - rests));
    EXPECT_TRUE(r.shows(shown)) << run.Log();
  }
}

// The anchored example calculated, then its stages changed with the chooser's "−" and "+":
// "−" asks first, and Enter takes the preselected no (both stages and their figures stay);
// answered yes, the last stage goes and the pane shows the placeholder alone. Calculated
// again, "+" does the same. After each change "Ergebnisse drucken" shows its box and writes
// no PDF: the print of results that belong to other stages is refused.
TEST(ProgramInWindow, AStageDeletedOrInsertedLeavesOnlyThePlaceholder) {
  TARNO_REQUIRE_WINDOW();
  TempDir dir("tarno-sheet");
  const std::string name = "spundwand_verankert";
  const std::string pdf = dir.file(name + "_all.pdf");
  WindowRun run(dir, name);
  ASSERT_TRUE(run.Ready()) << run.Log();
  const auto calculated = [](const WindowPicture& p) {
    return list_labelled(p) && figures(p) > 1000;
  };
  // A box over the middle of the sheet as it stood before the click.
  const auto box_over = [](const WindowPicture& sheet) {
    return [sheet](const WindowPicture& p) {
      int differing = 0;
      for (int y = 330; y <= 420; ++y)
        for (int x = 400; x <= 650; ++x) differing += p.at(x, y) != sheet.at(x, y);
      return differing > 2000;
    };
  };
  const auto clicks_for_box = [&](int x, int y) {
    const WindowPicture sheet = run.Shown();
    run.Clicks(x, y, true);
    const bool shown = box_over(sheet)(run.Shown());
    keep(run.Shown(), "stage_change_box_" + std::to_string(x));
    return shown;
  };

  ASSERT_TRUE(run.Clicks(kCalculateX, kButtonY));
  ASSERT_TRUE(calculated(run.Waits_For(calculated, 120000))) << run.Log();
  ASSERT_TRUE(run.Clicks(kStageX, stage_y(1), true));

  EXPECT_TRUE(clicks_for_box(kDeleteX, kDeleteY)) << "no question before the delete";
  ASSERT_TRUE(run.Presses("Return"));
  EXPECT_TRUE(calculated(run.Waits_For(calculated, 10000))) << "answered no";
  EXPECT_FALSE(one_stage(run.Shown()));

  // After the change: the placeholder alone, the stages there are, and a refused print.
  const auto outdated = [&](const char* what, bool stage_left_alone) {
    SCOPED_TRACE(what);
    const WindowPicture& changed = run.Waits_For(placeholder_alone, 10000);
    keep(changed, std::string("stage_") + what);
    EXPECT_TRUE(placeholder_alone(changed)) << "figures " << figures(changed);
    EXPECT_EQ(one_stage(changed), stage_left_alone);
    EXPECT_TRUE(clicks_for_box(kPrintX, kButtonY)) << "no box for the refused print";
    ASSERT_TRUE(run.Presses("Return"));
    EXPECT_FALSE(std::filesystem::exists(pdf));
  };
  EXPECT_TRUE(clicks_for_box(kDeleteX, kDeleteY));
  ASSERT_TRUE(run.Clicks(kYesX, kYesY, true));
  outdated("deleted", true);

  ASSERT_TRUE(run.Clicks(kCalculateX, kButtonY));
  ASSERT_TRUE(calculated(run.Waits_For(calculated, 120000))) << run.Log();
  ASSERT_TRUE(run.Clicks(kInsertX, kInsertY, true));
  outdated("inserted", false);

  ASSERT_TRUE(run.Clicks(kEndX, kButtonY, true));
  ASSERT_TRUE(run.Clicks(kConfirmX, kConfirmY));
  EXPECT_EQ(run.Ends(), 1) << "the run's last print was refused\n" << run.Log();
}

// The load-structure editor (button 19) of the anchored example: a click on a load case in
// the tree marks that item and shows its page; a click on another moves the mark to it (the
// mark never stays on the item chosen before). "Objekt löschen" then asks about the marked
// item (its name below the question, headless in the editor's model tests); Enter takes the
// preselected no and both load cases stay.
TEST(ProgramInWindow, EditorTreeMarksTheItemClickedLast) {
  TARNO_REQUIRE_WINDOW();
  TempDir dir("tarno-sheet");
  WindowRun run(dir, "spundwand_verankert");
  ASSERT_TRUE(run.Ready()) << run.Log();
  // The tree's rows "1: Bodeneigengewicht" and "3: Flächenlast", the editor's delete button.
  constexpr int kRowX = 330, kSelfWeightY = 228, kSurchargeY = 300;
  constexpr int kDeleteObjectX = 463, kDeleteObjectY = 160;
  const auto marked = [](const WindowPicture& p, int row_y) {
    return Count_Pixels(p, 287, row_y - 6, 430, row_y + 6, [](unsigned c) {
             return (c & 0xFF) > 200 && (c >> 16 & 0xFF) < 60 && (c >> 8 & 0xFF) < 60;
           }) > 300;
  };
  ASSERT_TRUE(run.Clicks(274 + 20, kButtonY, true));
  struct Step {
    int y;        // the row clicked
    int other_y;  // the row that must not stay marked
  };
  for (const Step& step : {Step{kSurchargeY, kSelfWeightY}, Step{kSelfWeightY, kSurchargeY}}) {
    SCOPED_TRACE(step.y);
    ASSERT_TRUE(run.Clicks(kRowX, step.y, true));
    keep(run.Shown(), "editor_tree_" + std::to_string(step.y));
    EXPECT_TRUE(marked(run.Shown(), step.y));
    EXPECT_FALSE(marked(run.Shown(), step.other_y));
  }
  const WindowPicture page = run.Shown();
  ASSERT_TRUE(run.Clicks(kDeleteObjectX, kDeleteObjectY, true));
  keep(run.Shown(), "editor_delete_question");
  int differing = 0;
  for (int y = 300; y <= 450; ++y)
    for (int x = 400; x <= 650; ++x) differing += run.Shown().at(x, y) != page.at(x, y);
  EXPECT_GT(differing, 2000) << "no question before the delete";
  ASSERT_TRUE(run.Presses("Return"));
  const auto stays = [&](const WindowPicture& p) { return marked(p, kSelfWeightY); };
  EXPECT_TRUE(stays(run.Waits_For(stays))) << "answered no: the load case stays marked";
}
