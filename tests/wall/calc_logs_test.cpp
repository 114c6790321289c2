// The calculation logs: rows by flags and kinds, the keyboard poll before every row, the
// user's Esc outside a calculation, the settings of their activation and the error-list
// section they write into a print list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/calc_abort.h"
#include "frame/main_services.h"
#include "platform/grft/info_text.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "wall/calc_logs.h"
#include "wall/library.h"

namespace {

constexpr const char* kAbort = "**** Abbruch der Berechnung durch den Anwender ****";

class CalcLogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Reset_Info_Texts();
    Reset_Calc_Logs();
  }
  void TearDown() override { Reset_All_State(); }

  static int rows(int log) { return Count_Log_Rows(log); }
  static std::string row(int log, int i) {
    const char* text = getInfoText(Calc_Log_Handle(log), i);
    return text ? text : "<none>";
  }
  static int style(int log, int i) { return getInfoTextStyle(Calc_Log_Handle(log), i); }
};

// The kind table of the rows, and which logs the flags reach.
TEST_F(CalcLogsTest, KindsWriteTheirStylesIntoTheLogsOfTheFlags) {
  struct Case {
    int kind, style;
  };
  const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 0}, {5, 0}, {0, 1}, {6, 1}, {-3, 1}};
  for (const Case& c : cases) {
    Add_Log_Row(kLogProgress | kLogErrors, c.kind, "Zeile");
    EXPECT_EQ(style(1, rows(1) - 1), c.style) << "kind " << c.kind;
    EXPECT_EQ(style(2, rows(2) - 1), c.style) << "kind " << c.kind;
  }
  Add_Log_Row(kLogErrors, 1, "nur Fehler");
  EXPECT_EQ(rows(1), 8);
  EXPECT_EQ(row(2, 8), "nur Fehler");
}

// The overwrite flag appends the first row of an empty log and replaces the last of one
// with rows; it never turns an empty log into a replace.
TEST_F(CalcLogsTest, OverwriteFlagAppendsToAnEmptyLogAndReplacesOtherwise) {
  Add_Log_Row(kLogProgress | kLogOverwrite, 0, "erste");
  ASSERT_EQ(rows(1), 1);
  EXPECT_EQ(row(1, 0), "erste");
  Add_Log_Row(kLogProgress, 0, "zweite");
  Add_Log_Row(kLogProgress | kLogOverwrite, 1, "ersetzt");
  ASSERT_EQ(rows(1), 2);
  EXPECT_EQ(row(1, 1), "ersetzt");
  EXPECT_EQ(style(1, 1), 2);
  EXPECT_EQ(rows(2), 0);
}

// Keys waiting before a row are swallowed by it; Esc asks, and "no" writes the row.
TEST_F(CalcLogsTest, KeysBeforeARowAreSwallowedAndADeclinedEscWritesTheRow) {
  Winlib_Queue("key 65");
  Winlib_Queue("key 13");
  Add_Log_Row(kLogProgress, 0, "Ttest");
  EXPECT_EQ(hitkey(), -1);
  EXPECT_TRUE(Winlib_Boxes().empty());

  Winlib_Queue("key 27");
  Winlib_Queue("answer no");
  Add_Log_Row(kLogProgress, 0, "weiter");
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_TRUE(Winlib_Boxes()[0].question);
  EXPECT_EQ(Winlib_Boxes()[0].preselected, 0);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Soll die Berechnung abgebrochen werden ?");
  EXPECT_EQ(rows(1), 2);
  EXPECT_EQ(row(1, 1), "weiter");
}

// Outside a calculation (the start-up row) a confirmed Esc writes the abort row into both
// logs and throws nothing: there is nothing to abandon. Within one it abandons it.
TEST_F(CalcLogsTest, ConfirmedEscAbandonsOnlyARunningCalculation) {
  Winlib_Queue("key 27");
  Winlib_Queue("answer yes");
  EXPECT_NO_THROW(Add_Log_Row(kLogProgress, 0, "Ttest"));
  for (int log : {1, 2}) {
    ASSERT_EQ(rows(log), 1) << log;
    EXPECT_EQ(row(log, 0), kAbort);
    EXPECT_EQ(style(log, 0), 2);
  }

  Winlib_Queue("key 27");
  Winlib_Queue("answer yes");
  {
    const Wall_Calc_Running_Guard running;
    EXPECT_THROW(Add_Log_Row(kLogProgress, 0, "Zeile"), Calc_Restart);
  }
  EXPECT_EQ(Wall_Calc_Running(), 0);
  EXPECT_EQ(rows(1), 2);
  EXPECT_EQ(row(2, 1), kAbort);
}

// An outside signal (SIGINT, SIGTERM) noted for the calculation: outside one the note waits
// for the signal's sheet and the row is written; within one the next row abandons it with
// the signal's abort row and its box, without asking, and the note is taken.
TEST_F(CalcLogsTest, SignalNoteAbandonsOnlyARunningCalculation) {
  Note_Calc_Stop_Signal();
  EXPECT_NO_THROW(Add_Log_Row(kLogProgress, 0, "Ttest"));
  EXPECT_EQ(row(1, 0), "Ttest");
  {
    const Wall_Calc_Running_Guard running;
    try {
      Add_Log_Row(kLogProgress, 0, "Zeile");
      ADD_FAILURE() << "the row must abandon the calculation";
    } catch (const Calc_Restart& restart) {
      EXPECT_EQ(restart.value, kCalcRestartByUser) << "the whole calculation, not one analysis";
    }
    EXPECT_NO_THROW(Add_Log_Row(kLogProgress, 0, "danach")) << "the note was taken";
  }
  EXPECT_EQ(row(2, 0), "**** Abbruch der Berechnung durch ein Signal ****");
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines.at(0), "Die Berechnung wurde durch ein Signal abgebrochen.");
  EXPECT_FALSE(Take_Calc_Stop_Signal());
}

// The frame writes the start-up row through the wall's services: Register_Wall fills them.
TEST_F(CalcLogsTest, WallRegistersTheLogServicesOfTheMainSheet) {
  Register_Wall();
  const MainSheetServices& s = Main_Sheet_Services();
  ASSERT_NE(s.reset_calc_logs, nullptr);
  ASSERT_NE(s.set_log_activity, nullptr);
  ASSERT_NE(s.add_log_row, nullptr);
  s.reset_calc_logs();
  s.set_log_activity(1, 0);
  s.add_log_row(1, 0, "Ttest");
  EXPECT_EQ(getInfoTextActivity(Calc_Log_Handle(1)), 0);
  EXPECT_EQ(getInfoTextActivity(Calc_Log_Handle(2)), 1);
  EXPECT_EQ(row(1, 0), "Ttest");
}

// Both logs are shown with the flag word 0xd00, their capacities and the five styles.
TEST_F(CalcLogsTest, ActivationKeepsTheSettingsOfBothLogs) {
  Activate_Calc_Logs(10, 20, 300, 400);
  const InfoTextSettings* p = getInfoTextSettings(Calc_Log_Handle(1));
  const InfoTextSettings* e = getInfoTextSettings(Calc_Log_Handle(2));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(p->capacity, 10000);
  EXPECT_EQ(e->capacity, 10010);
  EXPECT_EQ(p->flags, 0xd00);
  EXPECT_EQ(p->style_count, 5);
  EXPECT_EQ(p->x2, 300);
  EXPECT_EQ(p->styles[2].colour, RED_CI);
  EXPECT_EQ(p->styles[4].spacing, 10);
}

// Long texts are cut into rows of 101 characters at most, one row per line at least;
// only the first row overwrites.
TEST_F(CalcLogsTest, MultiLineTextGoesRowByRow) {
  Add_Log_Row(kLogProgress, 0, "alt");
  Add_Log_Text((std::string(150, 'a') + "\nb").c_str(), kLogProgress | kLogOverwrite, 0);
  ASSERT_EQ(rows(1), 3);
  EXPECT_EQ(row(1, 0), std::string(101, 'a'));
  EXPECT_EQ(row(1, 1), std::string(49, 'a'));
  EXPECT_EQ(row(1, 2), "b");
}

// The error log as a print-list chapter: nothing for an empty log; else the chapter head,
// a table of the rows and its end.
TEST_F(CalcLogsTest, ErrorLogSectionWritesTheRowsAsATable) {
  TempDir dir("calc_logs");
  const std::string path = dir.file("list.oli");
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Write_Error_Log_Section(file), 0);
  Add_Log_Row(kLogErrors, 1, "Fehler 1");
  Add_Log_Row(kLogErrors, 0, "Warnung 2");
  EXPECT_EQ(Write_Error_Log_Section(file), 1);
  std::fclose(file);
  EXPECT_EQ(Read_File_Bytes(path),
            "\n#CONTENTS\n Fehlermeldungen und Warnungen\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " Fehler 1\n Warnung 2\n#END_OF_TEXT\n");
}

// The progress texts of a nonlinear check calculation: each call with the rows the progress
// log holds after it. A row of a marked kind replaces the one it wrote last while that is
// still the last row; another kind in between makes it append again.
TEST_F(CalcLogsTest, ProgressTextsOfANonlinearCalculationOverwriteTheirOwnRows) {
  struct Step {
    void (*call)();
    int rows;
    const char* last;
    int style;
  };
  const Step steps[] = {
      {[] { Log_Nonlinear_Start(12); }, 1, "Nichtlineare Berechnung von 12 Lastkollektiven", 0},
      {[] { Log_Check_Start(3, "GZ 1B"); }, 2, "Nachweis 3: GZ 1B", 0},
      {[] { Log_Check_Collective(1, 3, 1, "LK 1"); }, 3,
       "1. Nachweis 3: Lastkollektiv 1: LK 1", 1},
      {[] { Log_Check_Collective_Step(1, 3, 1, "LK 1", 2); }, 3,
       "1. Nachweis 3: Lastkollektiv 1: LK 1 [2]", 1},
      {[] { Log_Collective_Of(2, 12); }, 3, "Lastkollektiv 2 von 12", 1},
      {[] { Log_Check_Point(1, 40); }, 4, "Nachweispunkt 1 von 40", 1},
      {[] { Log_Check_Point(2, 40); }, 4, "Nachweispunkt 2 von 40", 1},
      {[] { Log_Check_Collective_Row(3, 3, "LK 3"); }, 5,
       "Nachweis 3: Lastkollektiv 3: LK 3", 1},
      {[] { Log_Check_Extremierung(3, 1, "max M"); }, 6, "Nachweis 3: Extremierung 1: max M", 1},
      {[] { Log_Check_Generation_Rule(3, 2, "G+Q"); }, 6,
       "Nachweis 3: Generierungsvorschrift 2: G+Q", 1},
      {[] { Log_Collective_Stabilised(4, 0); }, 6,
       "Nachweis 3: Generierungsvorschrift 2: G+Q", 1},
      {[] { Log_Collective_Stabilised(4, 1); }, 7,
       "Lastkollektiv 4 musste stabilisiert werden.", 2},
      {[] { Log_Reinforcement_Step(1, 0); }, 10, "1. iterative Bewehrungserhöhung", 4},
      {[] { Log_Reinforcement_Step(2, 0); }, 11, "2. iterative Bewehrungserhöhung", 4},
      {[] { Log_Reinforcement_Step(2, 1); }, 12,
       "Gewählte Bewehrung wird angepasst und System nochmal berechnet", 4},
      {[] { Log_Reinforcement_End(1, 5); }, 13,
       "Die vorhandene Grundbewehrung ist ausreichend.", 4},
      {[] { Log_Reinforcement_End(6, 5); }, 14,
       "Max. Anzahl an Erhöhungsschritten (5) erreicht ==> Abbruch", 2},
      {[] { Log_Reinforcement_End(3, 5); }, 15,
       "System hält, keine weitere Bewehrungserhöhung notwendig", 4},
  };
  for (const Step& s : steps) {
    s.call();
    ASSERT_EQ(rows(1), s.rows) << s.last;
    EXPECT_EQ(Cp850_To_Utf8(row(1, s.rows - 1)), s.last);
    EXPECT_EQ(style(1, s.rows - 1), s.style) << s.last;
  }
  EXPECT_EQ(row(1, 7), Utf8_To_Cp850("Gewählte Bewehrung reicht nicht aus!"));
  EXPECT_EQ(row(1, 8), "Es wird versucht einen Bewehrungsvorschlag zu ermitteln:");
  EXPECT_EQ(rows(2), 1);  // the stabilised collective only
}

}  // namespace
