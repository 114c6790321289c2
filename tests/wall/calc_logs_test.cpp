// The calculation logs: rows by flags and kinds, the keyboard poll before every row, the
// user's Esc outside a calculation, the settings of their activation and the error-list
// section they write into a print list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/calc_abort.h"
#include "frame/main_services.h"
#include "platform/grft/info_text.h"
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

}  // namespace
